/*
 * Drives two small dialogs through their real controls and checks what a user sees. In the about
 * box, Timer1 waits after a showing and then gives way to Timer_Roll, which scrolls the credits
 * while the tag of PaintBox1 is 1. Closing the box has to stop both timers, and Schliessen records
 * whether one of its buttons closed it. Form_Konv leaves its answer in its own tag, 1 for writing
 * and 0 for everything else. Dialog answers are set up before the click that needs them, because
 * the results are checked as soon as the click returns.
 */
#include "support/fixtures.h"
#include "shell/appsettings.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class About : public FormsTest {
protected:
    // The tag of the paint box doubles as the running flag: 1 during a roll, back to 0 when the
    // credits end or the box closes.
    bool rolling() const { return ui::tag(AboutBox->PaintBox1) == 1; }
    void clickLogo() { QTest::mouseClick(AboutBox->PaintBox1, Qt::LeftButton); }
};

TEST_F(About, ShowsProductVersionAndMakerAndEmptiesTheInfoLines)
{
    Programmversion = QStringLiteral("1.0.0.0.12");
    // The text has to be there before show(), so that an empty line afterwards proves that showing
    // clears it.
    AboutBox->Info1->setText(QStringLiteral("x"));
    AboutBox->show();
    EXPECT_EQ(AboutBox->Version->text(), QLatin1String("Quillbridge 1.0.0.0.12"));
    EXPECT_EQ(AboutBox->About1->text(), QStringLiteral("Parametrisierungssoftware f\u00fcr"));
    EXPECT_EQ(AboutBox->About2->text(), QLatin1String("haldeck Ultraschall-Sensoren"));
    EXPECT_EQ(AboutBox->Adresse1->text(), QLatin1String("haldeck GmbH"));
    EXPECT_TRUE(AboutBox->Tel->text().startsWith(QLatin1String("T ")));
    EXPECT_TRUE(AboutBox->Email->text().startsWith(QLatin1String("E ")));
    EXPECT_TRUE(AboutBox->Info1->text().isEmpty());
    EXPECT_TRUE(AboutBox->Timer1->isActive());
    EXPECT_FALSE(rolling());
    AboutBox->hide();
    EXPECT_FALSE(AboutBox->Timer1->isActive());
}

TEST_F(About, TenSecondsAfterShowingTheCreditsRollOnce)
{
    // At this scale the ten seconds of waiting shrink to about 10 ms.
    const ui::TimeScaleGuard fast(0.001);
    AboutBox->show();
    // Fatal on failure, because the later wait for the end would pass at once if no roll had
    // begun.
    ASSERT_TRUE(eventually([this] { return rolling(); }));
    EXPECT_FALSE(AboutBox->Timer1->isActive());
    ASSERT_TRUE(eventually([this] { return !rolling(); }));
    EXPECT_FALSE(AboutBox->Timer_Roll->isActive());
    EXPECT_FALSE(AboutBox->Timer1->isActive()) << "one roll per showing";
    AboutBox->hide();
}

TEST_F(About, ClickOnTheLogoStartsOneRollAtOneRowPer50Ms)
{
    AboutBox->show();
    const QImage logoShown = AboutBox->PaintBox1->Canvas.toImage();
    QElapsedTimer began;
    // Started before the click, so the measured time can't come out shorter than the roll itself.
    began.start();
    clickLogo();
    ASSERT_TRUE(rolling());
    ASSERT_TRUE(eventually([] { return AboutBox->rollRow() >= 4; }));
    EXPECT_GE(began.elapsed(), 4 * 50 - 10); // timer precision is a few milliseconds
    // A second click while the roll runs starts nothing.
    const int row = AboutBox->rollRow();
    clickLogo();
    // The row may have moved on meanwhile, but a restarted roll would fall back below it.
    EXPECT_GE(AboutBox->rollRow(), row);
    EXPECT_NE(AboutBox->PaintBox1->Canvas.toImage(), logoShown) << "the credits scroll through the logo area";
    AboutBox->hide();
}

TEST_F(About, EveryWayOfClosingStopsTheRoll)
{
    const struct {
        const char *name;
        std::function<void()> close;
        bool schliessen;
    } cases[] = {
        {"OK", [] { AboutBox->LbButton1->click(); }, true},
        {"Esc", [] { QTest::keyClick(AboutBox, Qt::Key_Escape); }, false},
        {"close box", [] { AboutBox->close(); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The OK case leaves this true, and the cases after it expect false.
        AboutBox->Schliessen = false;
        AboutBox->show();
        QApplication::setActiveWindow(AboutBox);
        clickLogo();
        ASSERT_TRUE(rolling());
        c.close();
        EXPECT_FALSE(AboutBox->isVisible());
        EXPECT_FALSE(AboutBox->Timer_Roll->isActive());
        EXPECT_FALSE(AboutBox->Timer1->isActive());
        EXPECT_FALSE(rolling());
        EXPECT_EQ(AboutBox->Schliessen, c.schliessen);
    }
}

TEST_F(About, HomePageThatCannotBeOpenedIsReportedAndTheBoxCloses)
{
    AboutBox->show();
    dialogs.answerExternal(false);
    dialogs.answer(ui::Answer::Ok);
    AboutBox->LbButton2->click();
    // The attempt to open the page counts as one shown dialog and comes first; the error message
    // is the second.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(0).text, appsettings::Update_Homepage());
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Es ist ein Fehler aufgetreten.")});
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_TRUE(AboutBox->Schliessen);

    // A home page that is no web address is never handed to the desktop.
    for (const char *home : {"file:///etc/passwd", "/usr/bin/xterm"}) {
        appsettings::setValue(QStringLiteral("Update_Homepage"), QLatin1String(home));
        dialogs.clearShown();
        AboutBox->show();
        dialogs.answer(ui::Answer::Ok);
        AboutBox->LbButton2->click();
        EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Es ist ein Fehler aufgetreten.")}) << home;
        // One entry instead of the two above: the error alone, with no attempt to open anything.
        EXPECT_EQ(dialogs.shown().size(), 1) << home;
    }
}

class Konv : public FormsTest {};

TEST_F(Konv, OnlyTheWriteButtonAnswersWriteNow)
{
    const struct {
        const char *name;
        std::function<void()> answer;
        int tag;
    } cases[] = {
        {"Pruefen", [] { Form_Konv->Button_pruefen->click(); }, 0},
        {"Schreiben", [] { Form_Konv->Button_schreiben->click(); }, 1},
        {"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, 0},
        {"Esc", [] { QTest::keyClick(Form_Konv, Qt::Key_Escape); }, 0},
        {"close box", [] { Form_Konv->close(); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui::setTag(Form_Konv, 1); // the answer of an earlier showing
        Form_Konv->show();
        QApplication::setActiveWindow(Form_Konv);
        // The Enter case sends its key to whatever has the focus, so it depends on the check
        // button having it first.
        ASSERT_TRUE(eventually([] { return QApplication::focusWidget() == Form_Konv->Button_pruefen; }));
        // Showing resets the tag, so closing without a button can't repeat an old 1.
        EXPECT_EQ(ui::tag(Form_Konv), 0);
        c.answer();
        EXPECT_FALSE(Form_Konv->isVisible());
        EXPECT_EQ(ui::tag(Form_Konv), c.tag);
    }
}

} // namespace
