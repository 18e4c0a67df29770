/*
 * Pins down when a control's handler runs: check box, radio group, spin edit, scroll bar and line
 * edit report changes made by code, while the combo box's activated signal waits for the user. The
 * event tests hook a counter or a list to the control, drive it by code or simulated input, and
 * compare what was recorded. The last two tests cover tags, button colours, the lamp and the level
 * bar.
 */
#include "ui/controls.h"
#include "ui/indicators.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(EventRules, CheckBoxRunsOnEveryStateChangeByCode)
{
    QCheckBox box;
    int runs = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++runs; });
    box.setChecked(true);
    box.setChecked(true); // no change, no run
    box.setChecked(false);
    EXPECT_EQ(runs, 2);
}

// Setting the index reports it just as a click does, but setting the same index again does not, so
// the second 2 is absent from the list. Clearing with -1 is reported as well.
TEST(EventRules, RadioGroupRunsWhenIndexIsSet)
{
    RadioGroup group(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QList<int> seen;
    QObject::connect(&group, &RadioGroup::clicked, [&](int i) { seen << i; });
    group.setItemIndex(2);
    group.setItemIndex(2);
    group.show();
    QTest::mouseClick(group.button(0), Qt::LeftButton);
    group.setItemIndex(-1);
    EXPECT_EQ(seen, (QList<int>{2, 0, -1}));
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(0)->isChecked());
    group.setItemIndex(7); // out of range clears
    EXPECT_EQ(group.itemIndex(), -1);
}

// The value is clamped before the handler runs, so the list holds 10 and never the 25 that was
// set.
TEST(EventRules, SpinEditClampsThenRuns)
{
    SpinEdit spin;
    spin.setLimits(0, 10);
    QList<int> seen;
    QObject::connect(&spin, &QSpinBox::valueChanged, [&](int v) { seen << v; });
    spin.setValue(25);
    EXPECT_EQ(spin.value(), 10);
    spin.setLimits(0, 5); // a narrower range clamps the value, which runs the handler
    EXPECT_EQ(seen, (QList<int>{10, 5}));
    spin.setLimits(3, 3); // equal limits: no limits
    // Far outside both 3..3 and the earlier 0..5, so it is kept only if equal limits really open
    // the range.
    spin.setValue(-40000);
    EXPECT_EQ(spin.value(), -40000);
}

TEST(EventRules, ScrollBarAndEditRunOnChangeByCode)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    QLineEdit edit;
    int barRuns = 0, editRuns = 0;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&] { ++barRuns; });
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { ++editRuns; });
    bar.setValue(40);
    edit.setText(QStringLiteral("123"));
    EXPECT_EQ(barRuns, 1);
    EXPECT_EQ(editRuns, 1);
}

TEST(EventRules, ComboBoxRunsOnlyForTheUser)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    int runs = 0;
    QObject::connect(&combo, &QComboBox::activated, [&] { ++runs; });
    // The index does change here, yet activated stays silent; the key press below moves it from 2
    // to 1 and does count.
    combo.setCurrentIndex(2);
    EXPECT_EQ(runs, 0);
    combo.show();
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(EventRules, EnterAndExitFollowFocus)
{
    QWidget window;
    auto *a = new QLineEdit(&window);
    auto *b = new QLineEdit(&window);
    QStringList log;
    ui::onEnter(a, [&] { log << QStringLiteral("enter a"); });
    ui::onExit(a, [&] { log << QStringLiteral("exit a"); });
    window.show();
    window.activateWindow();
    // Focus events reach a widget only in an active window, so going on without one would leave
    // the log empty.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    a->setFocus();
    // Taking the focus to b is what makes a report its exit.
    b->setFocus();
    EXPECT_EQ(log, (QStringList{QStringLiteral("enter a"), QStringLiteral("exit a")}));
}

TEST(Controls, TagAndButtonColour)
{
    QCheckBox box;
    EXPECT_EQ(ui::tag(&box), 0);
    ui::setTag(&box, 42);
    EXPECT_EQ(ui::tag(&box), 42);
    EXPECT_EQ(ui::buttonColour(&box), ui::ButtonColour::Idle);
    for (auto c : {ui::ButtonColour::Yellow, ui::ButtonColour::Red, ui::ButtonColour::Green, ui::ButtonColour::Idle}) {
        ui::setButtonColour(&box, c);
        EXPECT_EQ(ui::buttonColour(&box), c);
    }
    // The red byte is the lowest: 8421631 is 0x8080FF, which gives red FF, green 80 and blue 80.
    EXPECT_EQ(ui::bgr(8421631), QColor(0xFF, 0x80, 0x80));
}

TEST(Indicators, LampAndBar)
{
    LedLamp led;
    led.setOnColour(Qt::red);
    led.setOffColour(Qt::gray);
    EXPECT_EQ(led.shownColour(), QColor(Qt::gray));
    led.setOn(true);
    EXPECT_EQ(led.shownColour(), QColor(Qt::red));
    led.setFlashing(true, 10);
    // A lamp that is on can show its off colour only through flashing, so seeing grey once proves
    // that it flashes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return led.shownColour() == QColor(Qt::gray); }, 1000));
    led.setFlashing(false);
    // The lamp is still on, so it must return to red whichever phase the flashing stopped in.
    EXPECT_EQ(led.shownColour(), QColor(Qt::red));

    LevelBar bar(Qt::Vertical);
    bar.setRange(0, 200);
    bar.setValue(50);
    EXPECT_DOUBLE_EQ(bar.fraction(), 0.25);
    bar.setValue(500);
    EXPECT_DOUBLE_EQ(bar.fraction(), 1.0);
    // An empty range has no span to divide by and must read as 0.
    bar.setRange(5, 5);
    EXPECT_DOUBLE_EQ(bar.fraction(), 0.0);
}

} // namespace
