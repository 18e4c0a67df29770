// What the window set-up leaves in the main window and the expert form after a
// qelV3 or kzr set was decoded, with the real panels.
#include "qelv3_fixture.h"

#include "codecs/qel/qelv3_setup.h"
#include "editors/analogpage.h"
#include "editors/hooks.h"
#include "editors/beampanel.h"
#include "editors/switchoutputs.h"
#include "editors/virtualzero.h"
#include "editors/widgets.h"
#include "model/expert/flageditor.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_plus.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/sperren.h"
#include "ui/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class QelV3Setup : public QelV3Test {
protected:
    // A fixture with register values replaced (whole blocks: address a on line a + 1).
    static QStringList block(const char *name, std::initializer_list<std::pair<int, int>> values = {})
    {
        QStringList lines = fixture(QLatin1String(name));
        for (const auto &[address, value] : values)
            lines[address + 1] = QStringLiteral("%1:%2").arg(address, 3, 10, QLatin1Char('0')).arg(value, 3, 10, QLatin1Char('0'));
        return lines;
    }

    static QelAddonPanel *qel() { return MainDlg->addon->qel; }
    static SensitivityPanel *ramp() { return MainDlg->addon->qel->sensitivity; }
    static bool shown(const QWidget *w) { return !w->isHidden(); }
    static bool box(const char *name) { return editors::formChecked(name); }
    static bool tabShown(int n)
    {
        const SwitchOutputs::Output &o = MainDlg->outputs->output(n);
        return o.modeColumn->isTabVisible(o.modeColumn->indexOf(o.TabSheet_EVAV));
    }
};

// The three fixtures as a sensor's sets: pages, panels, captions and values.
TEST_F(QelV3Setup, WhatEachFixtureLeaves)
{
    const struct {
        const char *fixture;
        const char *model;
        bool syncPanel, powerSaving, virtualZero, rampItemVariable;
        const char *fr17Caption;
        bool delayCombo;
        bool windowD2; // the far points of D2 lie within the range
    } cases[] = {
        {"qelV3", "qel+", true, true, false, false, "Messwertausgabe in 125 ns (nur qel+25/35)", true, false},
        {"qelV3_V5", "qel+DDD", false, false, false, true, "---", true, false},
        {"qelV3_kzr", "kzr", true, true, true, true, nullptr, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        decode(fixture(QLatin1String(c.fixture)));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QLatin1String(c.model));
        EXPECT_TRUE(shown(MainDlg->addon->Panel_ADDON_qel));
        EXPECT_TRUE(shown(MainDlg->Button_ADDON));
        EXPECT_TRUE(shown(MainDlg->filter->Panel_Filter));
        EXPECT_FALSE(shown(qel()->Panel_Display)); // configuration 1 has no analog output
        EXPECT_EQ(shown(qel()->Panel_Sync_Multiplex), c.syncPanel);
        EXPECT_EQ(shown(qel()->Panel_Stromsparmodus), c.powerSaving);
        EXPECT_EQ(shown(MainDlg->zero->Edit_VN[0]), c.virtualZero);
        EXPECT_EQ(shown(MainDlg->zero->Shape_VN[4]), c.virtualZero);
        EXPECT_TRUE(shown(ramp()));
        // Synchronisation bit clear in every fixture: the multiplex controls are hidden;
        // behind a hidden panel the address goes back as read.
        EXPECT_EQ(qel()->CheckBox_SyncMux_active->isChecked(), !c.syncPanel);
        EXPECT_FALSE(shown(qel()->SpinEdit_MA));
        EXPECT_EQ(qel()->ComboBox_Stromsparmodus->count(), 3);
        EXPECT_EQ(qel()->ComboBox_Stromsparmodus->currentIndex(), 0); // display on, not dimmed
        EXPECT_EQ(ramp()->ComboBox_Empfindlichkeit->currentIndex(), 1);
        EXPECT_EQ(ramp()->ComboBox_Empfindlichkeit->itemText(2), QLatin1String(c.rampItemVariable ? "variabel" : "gering"));
        EXPECT_EQ(MainDlg->tempcomp->CheckBox_TapSense->text(), "TapSense");
        EXPECT_TRUE(MainDlg->tempcomp->CheckBox_TapSense->isEnabled());
        if (c.fr17Caption) {
            EXPECT_EQ(editors::formBox("CheckBox_qel_FR1_7")->text(), QString::fromUtf8(c.fr17Caption));
        }
        EXPECT_EQ(shown(MainDlg->filter->ComboBox_Einschaltverzoegerung), c.delayCombo);
        EXPECT_EQ(Form1->ComboBox_OT->currentText(), "/DD");
        EXPECT_EQ(Form1->ComboBox_DI->currentIndex(), 1);
        EXPECT_TRUE(MainDlg->Menu_BD5->isChecked()); // baud code 5
        EXPECT_TRUE(MainDlg->Menu_BD9->isVisible());
        EXPECT_FALSE(Form1->AbColBitBtn_Online->isHidden());
        EXPECT_TRUE(MainDlg->BitBtn_PutPara->isEnabled());
        EXPECT_TRUE(MainDlg->BitBtn_Save->isEnabled());
        EXPECT_TRUE(MainDlg->Speichernunter->isEnabled());
        EXPECT_FALSE(shown(MainDlg->startScreen));
        for (const char *far : {"Edit_XB", "Edit_YB", "Shape_XB"})
            EXPECT_EQ(shown(expert::mainControl(far)), c.windowD2) << far;
        EXPECT_EQ(MainDlg->outputs->output(2).Fenster->isChecked(), c.windowD2);
        if (Modellvariante != QLatin1String("kzr")) {
            for (int n = 1; n <= 4; ++n)
                EXPECT_FALSE(tabShown(n)) << "D" << n;
        }
        EXPECT_EQ(dialogs.messages(), QStringList());
    }
}

// Model, version and flag cases on a sensor's set.
TEST_F(QelV3Setup, ModelVersionAndFlagCases)
{
    // qel-M with a V5 block: sync panel without "aktiv", "Ext.Teach", no power saving.
    decode(block("qelV3_V5", {{3, '1'}}));
    ASSERT_EQ(Modellvariante, "qel-M");
    ASSERT_TRUE(V5_Protokoll);
    EXPECT_TRUE(shown(qel()->Panel_Sync_Multiplex));
    EXPECT_FALSE(shown(qel()->CheckBox_SyncMux_active));
    EXPECT_EQ(MainDlg->tempcomp->CheckBox_TapSense->text(), "Ext.Teach");
    EXPECT_EQ(MainDlg->tempcomp->CheckBox_TapSense->toolTip(), "Bei deaktiviertem ext. Teach, ist die Synchronisation aktiv.");
    EXPECT_FALSE(shown(qel()->Panel_Stromsparmodus));

    // The variable ramp start by version, for a qel+ V3 block.
    const struct {
        int minor;
        bool st;
        const char *third;
    } versions[] = {{5, true, "variabel"}, {7, false, "gering"}};
    for (const auto &v : versions) {
        SCOPED_TRACE(v.minor);
        decode(block("qelV3", {{0, '4'}, {2, '0' + v.minor}}));
        ASSERT_EQ(VS_Nummer, 40 + v.minor);
        EXPECT_EQ(ST_Flag, v.st);
        EXPECT_EQ(ramp()->ComboBox_Empfindlichkeit->itemText(2), QLatin1String(v.third));
    }

    // Wert_MA 11 with the synchronisation bit set and the panel visible.
    decode(block("qelV3", {{29, 0b10101}}));
    EXPECT_TRUE(shown(qel()->Panel_Sync_Multiplex));
    EXPECT_FALSE(box("CheckBox_qel_FR1_4"));
    EXPECT_FALSE(qel()->CheckBox_SyncMux_active->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{qel()->SpinEdit_MA, qel()->SpinEdit_MM, qel()->Label_AdrMUX,
                                                        qel()->Label_MM, qel()->Label_Syncactive})
        EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
    // A multiplex address with the bit set shows them.
    decode(block("qelV3", {{29, 0b10101}, {97, 4}}));
    EXPECT_TRUE(box("CheckBox_qel_FR1_4"));
    EXPECT_TRUE(shown(qel()->SpinEdit_MA));
    EXPECT_EQ(qel()->SpinEdit_MA->value(), 4);
    EXPECT_EQ(qel()->Label_Syncactive->text(), "Multiplexbetrieb");

    // Measured-value unit 12: "mm" ticked, and the flag string gives the edit back.
    decode(block("qelV3", {{23, 12}}));
    EXPECT_TRUE(MainDlg->Menu_PC1->isChecked());
    EXPECT_FALSE(MainDlg->Menu_PC0->isChecked());
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_PC->text(), "12");
    EXPECT_EQ(Wert_PC, 12);
}

// The deactivated output: the qelV3 list is by number, the kzr list by bit.
TEST_F(QelV3Setup, DeactivatedOutputByModel)
{
    const struct {
        const char *fixture;
        int sno;
        int item;
        bool syncPanel;
    } cases[] = {
        {"qelV3", 3, 3, false}, {"qelV3", 255, 0, true}, {"qelV3", 7, 0, true},
        {"qelV3_kzr", 3, 0, true}, {"qelV3_kzr", 4, 3, true}, {"qelV3_kzr", 8, 4, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.sno));
        decode(block(c.fixture, {{87, c.sno}}));
        EXPECT_EQ(Form1->TabSheet_qel_family->ComboBox_SNO->currentIndex(), c.item);
        EXPECT_EQ(shown(qel()->Panel_Sync_Multiplex), c.syncPanel);
    }
}

// Display and synchronisation flags before and after firmware 32.
TEST_F(QelV3Setup, PowerSavingFromAndIntoTheFlagBits)
{
    // 31, every display flag clear: not allowed, the panel hidden, the item kept.
    dialogs.answer(ui::Answer::Ok);
    decode(block("qelV3", {{2, '1'}, {29, 0b00001}}));
    EXPECT_EQ(dialogs.messages(), QStringList{"nicht erlaubt"});
    EXPECT_FALSE(shown(qel()->Panel_Sync_Multiplex));
    EXPECT_EQ(qel()->ComboBox_Stromsparmodus->count(), 4);

    // 31 with display and sync off: the fourth item.
    dialogs.clearShown();
    decode(block("qelV3", {{2, '1'}, {29, 0b00101}}));
    EXPECT_EQ(qel()->ComboBox_Stromsparmodus->currentIndex(), 3);
    EXPECT_FALSE(shown(qel()->Panel_Sync_Multiplex));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // 33: three items; "aus" clears display and dimming, the sync bit stays.
    decode(block("qelV3", {{2, '3'}, {29, 0b11101}, {97, 0}}));
    QComboBox *combo = qel()->ComboBox_Stromsparmodus;
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 1); // on and dimmed
    // The user's choice reaches an online sensor in one write.
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(writes, 1);
    Form1->AbColBitBtn_Online->setChecked(false);
    EXPECT_FALSE(box("CheckBox_qel_FR1_2"));
    EXPECT_FALSE(box("CheckBox_qel_FR1_3"));
    EXPECT_TRUE(box("CheckBox_qel_FR1_4"));
    EXPECT_EQ(Form1->flagEditor("Set_qel_FR1")->edit()->text(), "00010001");

    // Before 32 the choice carries the sync bit: "+Sync aus" clears it.
    decode(block("qelV3", {{2, '1'}, {29, 0b10101}}));
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    EXPECT_TRUE(box("CheckBox_qel_FR1_2"));
    EXPECT_FALSE(box("CheckBox_qel_FR1_4"));
}

// An unknown model is named once; the window stays usable.
TEST_F(QelV3Setup, UnknownModelIsNamedAndTheWindowStaysUsable)
{
    dialogs.answer(ui::Answer::Ok);
    decode(block("qelV3", {{3, '9'}}));
    ASSERT_EQ(Modellvariante, "?");
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Der angeschlossene Sensor wird von dieser\rQuillbridge Softwareversion nicht unterstützt."});
    EXPECT_TRUE(MainDlg->BitBtn_PutPara->isEnabled());
    EXPECT_TRUE(shown(MainDlg->addon->Panel_ADDON_qel));
    EXPECT_TRUE(write().has_value());
}

// Nothing written during a load with online programming on, also by the handlers
// that end in a write (display unit, FR6, filter type), nor through PutPara.
TEST_F(QelV3Setup, LoadWithOnlineProgrammingWritesNothing)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const char *f : {"qelV3", "qelV3_V5", "qelV3_kzr"}) {
        SCOPED_TRACE(f);
        decode(fixture(QLatin1String(f)));
        decode(fixture(QLatin1String(f)), true);
    }
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(fillingWindow);
    // Outside the load the same handler writes.
    QCheckBox *fr6 = editors::formBox("CheckBox_qel_FR6_0");
    ASSERT_TRUE(fr6);
    fr6->setChecked(!fr6->isChecked());
    EXPECT_EQ(writes, 1);
}

// A device ID that is no number ends the set-up; the locks still hold.
TEST_F(QelV3Setup, NonNumberDeviceIdStillLeavesTheLocks)
{
    decode(fixture(QStringLiteral("qelV3")));
    const QSignalBlocker quiet(Sperren->box(QStringLiteral("_PutPara")));
    Sperren->box(QStringLiteral("_PutPara"))->setChecked(false);
    Sperren->box(QStringLiteral("_Filter"))->setChecked(false);
    MainDlg->filter->ComboBox_Filtertyp->setEnabled(true);
    Form1->Edit_DI->setText(QStringLiteral("x1"));
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(runRoutine(DoSettings4qelV3));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(MainDlg->BitBtn_PutPara->isEnabled());
    EXPECT_FALSE(MainDlg->filter->ComboBox_Filtertyp->isEnabled());
    EXPECT_FALSE(fillingWindow);
}

// The TapSense lock holds although the set-up enables the box after the locks.
TEST_F(QelV3Setup, LocksAreAppliedLast)
{
    Sperren->box(QStringLiteral("_TapSense"))->setChecked(false);
    Sperren->box(QStringLiteral("_Tempkomp"))->setChecked(false);
    decode(fixture(QStringLiteral("qelV3")));
    EXPECT_FALSE(MainDlg->tempcomp->CheckBox_TapSense->isEnabled());
    EXPECT_FALSE(MainDlg->tempcomp->CheckBox_TC->isEnabled());
}

// The ramp list and the "gering" pair follow the block; the ramp shows for
// "variabel" in every language, by state.
TEST_F(QelV3Setup, GainRampFromTheBlock)
{
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    ASSERT_GT(plus->ComboBox_Value->count(), 3);
    const int row = 3;
    const int value = plus->ComboBox_Value->itemText(row).toInt();
    const int hold = plus->ComboBox_Hold->itemText(row).toInt();
    // V5 (ramp start variable), sensitivity 3, strobe time 2329 counts = 400 mm,
    // beyond the foreground suppression.
    decode(block("qelV3_V5", {{94, hold}, {95, value}, {96, 3}, {88, 2329 % 256}, {89, 2329 / 256}}));
    EXPECT_EQ(ramp()->SpinEdit_StrobeWay->value(), 400);
    EXPECT_EQ(ramp()->ComboBox_Empfindlichkeit->currentIndex(), 2);
    EXPECT_TRUE(shown(ramp()->SpinEdit_StrobeWay));
    EXPECT_TRUE(shown(ramp()->ComboBox_VH_End));
    EXPECT_EQ(plus->ComboBox_Value->currentText().toInt(), value);
    EXPECT_EQ(plus->ComboBox_Hold->currentText().toInt(), hold);
    const int chosen = plus->ComboBox_Value->currentIndex();
    EXPECT_EQ(ramp()->ComboBox_VH_End->currentIndex(), chosen);
    EXPECT_EQ(ramp()->ComboBox_VH_End->currentText().toInt(), plus->ComboBox_VH_length->itemText(chosen).toInt() + 400);
    EXPECT_EQ(plus->SpinEdit_Value_gering->value(), value);
    EXPECT_EQ(plus->SpinEdit_Hold_gering->value(), hold);

    // Whatever the third item reads, the state decides.
    ramp()->ComboBox_Empfindlichkeit->setItemText(2, QStringLiteral("variable"));
    ramp()->ComboBox_Empfindlichkeit->setCurrentIndex(1);
    emit ramp()->ComboBox_Empfindlichkeit->activated(1);
    ramp()->ComboBox_Empfindlichkeit->setCurrentIndex(2);
    emit ramp()->ComboBox_Empfindlichkeit->activated(2);
    EXPECT_TRUE(shown(ramp()->SpinEdit_StrobeWay));
}

// Narrowed multiplex limits of an earlier entry do not clamp the next read.
TEST_F(QelV3Setup, MultiplexLimitsDoNotClampARead)
{
    qel()->SpinEdit_MM->setValue(3);
    qel()->SpinEdit_MAEnter(); // the user enters the address: 0 .. 3
    decode(block("qelV3", {{29, 0b10101}, {97, 9}, {98, 10}}));
    EXPECT_EQ(qel()->SpinEdit_MA->value(), 9);
    EXPECT_EQ(qel()->SpinEdit_MM->value(), 10);
    EXPECT_EQ(Wert_MA, 9);
    EXPECT_EQ(write()->at(98), "097:009");
}

} // namespace
