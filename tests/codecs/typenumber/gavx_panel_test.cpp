// The gavx panel of the main window: the display filler and its inverse over the
// panel rows (a value without an item is written back as read, a user's choice writes
// its item), the window set-up's texts and pins, and the writes online programming
// starts.
#include "gavx_fixture.h"

#include "measure/schreibdlg.h"
#include "model/expert/flageditor.h"
#include "model/expert/outside.h"
#include "shell/forms.h"
#include "shell/panels/addonpanel.h"
#include "ui/controls.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The panel control's state: a combo's item, a check box 0/1, a spin's value.
int shown(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentIndex();
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked() ? 1 : 0;
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return s->value();
    return -2;
}

void choose(QWidget *w, int v)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(v);
    else if (auto *b = qobject_cast<QCheckBox *>(w))
        b->setChecked(v != 0);
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        s->setValue(v);
}

TEST_F(GavxTest, PanelShowsTheFieldsAndWritesBackWhatItHasNoItemFor)
{
    const struct {
        const char *name;
        int address, value;
        const char *control;
        int shownAs;  // item, box or spin value; -1 no selection
        int written;  // unedited
        int chosen;   // then the user's choice
        int writtenChosen;
    } cases[] = {
        {"SSC1 mode 130", 30, 130, "ComboBox__SSC1_Mode", 3, 130, 2, 2},
        {"SSC1 mode 134", 30, 134, "ComboBox__SSC1_Mode", -1, 134, 3, 130},
        {"SSC2 mode 134", 41, 134, "ComboBox__SSC2_Mode", 5, 134, 6, 135},
        {"SSC2 mode 99", 41, 99, "ComboBox__SSC2_Mode", -1, 99, 4, 132},
        {"SSC1 logic", 29, 0x81, "ComboBox__SSC1_Logic", 1, 0x81, 0, 0x80},
        {"SSC2 logic", 40, 0x10, "ComboBox__SSC2_Logic", 0, 0x10, 1, 0x11},
        {"LED find me", 106, 0x0C, "ComboBox_gavx_LED", 2, 0x0C, 0, 0x08},
        {"LED bits 2", 106, 0x02, "ComboBox_gavx_LED", -1, 0x02, 1, 0x01},
        {"teach input", 98, 0x0E, "ComboBox_gavx_Button_pin5", 2, 0x0E, 3, 0x0F},
        {"teach method 3", 98, 0x0E, "ComboBox_gavx_Swiftlearn", -1, 0x0E, 1, 0x06},
        {"feedback 7", 78, 7, "ComboBox_gavxTeachIn_Feedback_Modus", -1, 7, 3, 3},
        {"feedback 3", 78, 3, "ComboBox_gavxTeachIn_Feedback_Modus", 3, 3, 0, 0},
        {"splice 60", 93, 60, "SpinEdit_gavx_Schwelle", 50, 50, 5, 5},
        {"off delay", 27, 200, "SpinEdit_gavx_SSC1_AusVerz", 200, 200, 17, 17},
        {"temperature compensation", 76, 0x81, "CheckBox_gavx_Temperaturkompensation", 0, 0x81, 1, 0x83},
        {"synchronisation", 104, 0x03, "CheckBox_gavx_Synchronisation", 1, 0x03, 0, 0x02},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A selection left from the set before must not stand for this one.
        if (auto *combo = main<QComboBox>(c.control))
            combo->setCurrentIndex(0);
        decode(with(block(), c.address, c.value));
        QWidget *w = main(c.control);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shown(w), c.shownAs);
        std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        EXPECT_EQ(value(*written, c.address), c.written);
        choose(w, c.chosen);
        written = write();
        ASSERT_TRUE(written);
        EXPECT_EQ(value(*written, c.address), c.writtenChosen);
    }
}

// Thresholds in percent with the locale's separator; the inverse writes ten times
// the value, rounded half to even; a block value above 102.3 % is refused by the
// edit, which puts back the value it held when last entered.
TEST_F(GavxTest, ThresholdsInPercent)
{
    decode(with(with(block(), 22, 0xE8), 23, 3)); // 1000
    EXPECT_EQ(panel()->Edit__gavx_SSC1_SP1->text(), QStringLiteral("45"));
    EXPECT_EQ(panel()->Edit__gavx_SSC1_SP2->text(), QStringLiteral("100"));
    panel()->Edit__gavx_SSC1_SP1->setText(QStringLiteral("51,2"));
    panel()->Edit__gavx_SSC2_SP2->setText(QStringLiteral("0,05"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->at(21), QStringLiteral("020:000"));
    EXPECT_EQ(w->at(22), QStringLiteral("021:002"));
    EXPECT_EQ(value(*w, 33), 0) << "0.5 rounds to the even 0";
    EXPECT_EQ(formText("Edit_gavx_SSC1_SP1"), QStringLiteral("512"));

    ui::setTag(panel()->Edit__gavx_SSC2_SP1, 5000);
    decode(with(with(block(), 31, 0), 32, 4)); // 1024
    EXPECT_EQ(panel()->Edit__gavx_SSC2_SP1->text(), QStringLiteral("50"));
    w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(value(*w, 31), 0xF4);
    EXPECT_EQ(value(*w, 32), 1);
}

TEST_F(GavxTest, SetUpShowsWorkingModeAndResponseTime)
{
    const struct {
        int flags;
        int mode;
        const char *sentence; // null: the one before stays
        int us;
    } cases[] = {
        {0x00, 0, "Der gav arbeitet als Etikettensensor (dynamisch geteacht)", 300},
        {0x15, 1, "Der gav arbeitet als Etikettensensor (statisch geteacht)", 750},
        {0x2E, 2, "Der gav arbeitet als Spleißsensor", 1950},
        {0x30, 3, nullptr, 300},
        {0x0D, 0, "Der gav arbeitet als Etikettensensor (dynamisch geteacht)", 1950},
    };
    QString before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flags);
        decode(with(block(), 42, c.flags));
        EXPECT_EQ(Schaltschwellen_Modus, c.mode);
        EXPECT_EQ(panel()->Label_Eti_Spl_gavx->text(), c.sentence ? QString::fromUtf8(c.sentence) : before);
        EXPECT_EQ(panel()->Panel14->text(),
                  QStringLiteral("Materialabhängige Ansprechzeit = %1 µs, Achtung! mit Quillbridge fest auf 2 ms.").arg(c.us));
        before = panel()->Label_Eti_Spl_gavx->text();
    }
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("gav IO-Link"));
    EXPECT_TRUE(MainDlg->addon->Panel_ADDON_gavx->isVisibleTo(MainDlg->addon));
    EXPECT_FALSE(Form1->AbColBitBtn_Online->isVisibleTo(Form1));
}

// The recorder stacks the splice thresholds first for a splice sensor (mode 2).
TEST_F(GavxTest, RecorderOrdersThresholdsByWorkingMode)
{
    for (const int flags : {0x2E, 0x15}) {
        SCOPED_TRACE(flags);
        decode(with(block(), 42, flags));
        SchreibDlg->Show_Markierungen();
        int columns = 0;
        for (QVBoxLayout *column : SchreibDlg->findChildren<QVBoxLayout *>()) {
            if (column->indexOf(SchreibDlg->Panel_qrv) < 0)
                continue;
            ++columns;
            EXPECT_EQ(column->indexOf(SchreibDlg->Panel_spleiss) < column->indexOf(SchreibDlg->Panel_qrv), flags != 0x2E);
        }
        EXPECT_EQ(columns, 1);
    }
}

TEST_F(GavxTest, OutputConfigurationSetsPinTextsAndTheSecondChannel)
{
    QTabWidget *tabs = panel()->PageControl_gavx;
    const struct {
        int configuration;
        bool ssc2;
        const char *feedback[4];
        const char *pin[2];
        const char *group;
    } cases[] = {
        {0, false, {"Inaktiv", "-", "-", "Feedback auf Pin 4"}, {"Taste und Pin 2 aktiv", "Nur Pin 2 aktiv"}, "Taste und Pin 2"},
        {1, true, {"Inaktiv", "Feedback auf Pin 2 und Pin 4", "Feedback auf Pin 2", "Feedback auf Pin 4"},
         {"Taste und Pin 5 aktiv", "Nur Pin 5 aktiv"}, "Taste und Pin 5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.configuration);
        decode(with(with(block(), 314, c.configuration), 78, 3));
        EXPECT_EQ(Ausgangskonfiguration, c.configuration);
        EXPECT_EQ(Form1->ComboBox_OT->currentIndex(), c.configuration);
        EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(panel()->TabSheet_gavx_SSC2)), c.ssc2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(panel()->ComboBox_gavxTeachIn_Feedback_Modus->itemText(i), QString::fromUtf8(c.feedback[i]));
        EXPECT_EQ(panel()->ComboBox_gavx_Button_pin5->itemText(1), QLatin1String(c.pin[0]));
        EXPECT_EQ(panel()->ComboBox_gavx_Button_pin5->itemText(2), QLatin1String(c.pin[1]));
        EXPECT_EQ(panel()->GroupBox12->title(), QLatin1String(c.group));
        // The selections survive the new texts.
        EXPECT_EQ(panel()->ComboBox_gavxTeachIn_Feedback_Modus->currentIndex(), 3);
        EXPECT_EQ(panel()->ComboBox_gavx_Button_pin5->currentIndex(), 1);
        std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(value(*w, 314), c.configuration);
    }
}

// Reading or opening a set, and writing it, start no write of their own with online
// programming on; a user's click on a flag box writes once.
TEST_F(GavxTest, OnlineProgrammingWritesOncePerUserChange)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    decode(with(block(), 106, 0x05));
    decode(with(block(), 98, 0x0A), true);
    panel()->ComboBox_gavx_LED->setCurrentIndex(2);
    ASSERT_TRUE(write());
    EXPECT_EQ(writes, 0);
    form<QCheckBox>("CheckBox_gavx_Anzeige_Flags_7")->click();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(formText("Label_gavx_Anzeige_Flags"), QStringLiteral("132"));
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
