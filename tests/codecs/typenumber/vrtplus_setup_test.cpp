// The vrt+ window set-up over the shared fixture blocks: what it shows by type number,
// the values it takes from the expert form, and the interference-echo zones.
#include "vrtplus_fixture.h"

#include "codecs/typenumber/state.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/fzazones.h"
#include "editors/outputpages.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "measure/measurement.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/vrtplusmainpage.h"
#include "shell/sperren.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

QStringList withAll(QStringList block, std::initializer_list<std::pair<int, int>> bytes)
{
    for (const auto &[address, value] : bytes)
        block[address + 1] = QString::asprintf("%.3d:%.3d", address, value);
    return block;
}

bool tabShown(int output)
{
    const SwitchOutputs::Output &o = MainDlg->outputs->output(output);
    return o.modeColumn->isTabVisible(o.modeColumn->indexOf(o.TabSheet_EVAV));
}

QString cell(int row, int column)
{
    const QTableWidgetItem *item = MainDlg->PageControl_Main->StringGrid_zdr->item(row, column);
    return item ? item->text() : QString();
}

// Type 20 lays out its diagnostics and nothing of the measuring types; the
// measurement fills the grid's second column from then on.
TEST_F(VrtPlusTest, TypeTwentyShowsItsDiagnosticsGrid)
{
    Ausgangskonfiguration = 2;
    Default_wird_geladen = true;
    FZA1_Start = 123;
    MainDlg->beam->Label_RR1->setText(QStringLiteral("unchanged"));
    MainDlg->outputs->CheckBox_Mute->setVisible(true);
    const SwitchOutputs::Output &d1 = MainDlg->outputs->output(1);
    d1.modeColumn->setTabVisible(d1.modeColumn->indexOf(d1.TabSheet_EVAV), false);
    decode(fixture(QStringLiteral("vrt+_20")));

    const char *const names[] = {"Anzahl Echos", "Trigger1 State", "Trigger2 State", "Batterie Spannung",
                                 "Ladezustand mAh", "System State", "chargeState", "chargeHostState",
                                 "versorgung Pfad"};
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(cell(row, 0), QLatin1String(names[row])) << row;
    EXPECT_EQ(MainDlg->PageControl_Main->StringGrid_zdr->columnWidth(0), 150);
    EXPECT_EQ(Ausgangskonfiguration, 0);
    EXPECT_TRUE(MainDlg->Button_ADDON->isHidden());
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("vrt+"));
    EXPECT_TRUE(MainDlg->startScreen->isHidden());
    EXPECT_FALSE(Default_wird_geladen);
    // Nothing of the other types' steps.
    EXPECT_EQ(MainDlg->beam->Label_RR1->text(), QStringLiteral("unchanged"));
    EXPECT_FALSE(MainDlg->outputs->CheckBox_Mute->isHidden());
    EXPECT_EQ(FZA1_Start, 123.0);
    EXPECT_FALSE(tabShown(1));

    QString s1, s2, s3, s4, s5;
    QChar sign;
    measure::encrypt_zeile(QStringLiteral("05822116440003203AB37000251234"), s1, s2, s3, s4, s5, sign);
    EXPECT_EQ(cell(3, 1), QStringLiteral("3,7 mV"));
    EXPECT_EQ(cell(8, 1), QStringLiteral("4"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("Batterie Spannung")) << "the captions stay";
}

// The add-on controls and panels by type number and output configuration. Type 8
// follows type 6 here: the pin-2 caption of one sensor must not stay for the next.
TEST_F(VrtPlusTest, PanelsByTypeNumber)
{
    const struct {
        int type, configuration;
        const char *teachCaption;
        bool teachButton, mute, pin2, sensitivity;
    } cases[] = {
        {6, 2, "ext. Teach Pin 2", false, true, false, true},
        {8, 1, "ext. Teach Pin 5", false, false, false, false},
        {7, 1, "ext. Teach Pin 5", true, true, true, true},
        {10, 1, "ext. Teach Pin 5", true, true, false, true},
        {21, 1, "ext. Teach Pin 5", true, true, true, true},
        {21, 2, "ext. Teach Pin 5", true, true, false, true},
    };
    VrtplusMainPage *page = MainDlg->addon->vrtplusMain;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type * 10 + c.configuration);
        decode(withAll(fixture(QStringLiteral("vrt+")), {{2, c.type}, {314, c.configuration}}));
        ASSERT_EQ(Ausgangskonfiguration, c.configuration);
        EXPECT_EQ(page->CheckBox_vrtplus_Teach_Pin5->text(), QLatin1String(c.teachCaption));
        EXPECT_EQ(!page->CheckBox_vrtplus_Teach_Taster->isHidden(), c.teachButton);
        EXPECT_EQ(!MainDlg->outputs->CheckBox_Mute->isHidden(), c.mute);
        EXPECT_EQ(!page->Panel_RWM_Pin2->isHidden(), c.pin2);
        EXPECT_EQ(!MainDlg->addon->rwm->isHidden(), c.sensitivity);
        EXPECT_FALSE(MainDlg->addon->PageControl_ADDON_vrtplus->isHidden());
        EXPECT_FALSE(MainDlg->Button_ADDON->isHidden());
        for (int n = 1; n <= 4; ++n)
            EXPECT_TRUE(tabShown(n)) << n;
    }
}

// The add-on switches show the flag bits (a set teach-in flag switches its input off)
// and leave the loaded flags as they are.
TEST_F(VrtPlusTest, AddonSwitchesShowTheFlagsAndKeepThem)
{
    const struct {
        int tk, teachIn;
        bool tempkomp, pin5, button;
    } cases[] = {
        {2, 3, true, false, false},
        {0, 1, false, false, true},
        {0, 2, false, true, false},
    };
    VrtplusMainPage *page = MainDlg->addon->vrtplusMain;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tk * 10 + c.teachIn);
        decode(withAll(fixture(QStringLiteral("vrt+_7")), {{76, c.tk}, {98, c.teachIn}}));
        EXPECT_EQ(page->CheckBox_vrtplus_Tempkomp->isChecked(), c.tempkomp);
        EXPECT_EQ(page->SpinEdit_RefTemp->isHidden(), c.tempkomp);
        EXPECT_EQ(page->Label_RefTemp->isHidden(), c.tempkomp);
        EXPECT_EQ(page->CheckBox_vrtplus_Teach_Pin5->isChecked(), c.pin5);
        EXPECT_EQ(page->CheckBox_vrtplus_Teach_Taster->isChecked(), c.button);
        EXPECT_EQ(form<QLabel>("Label_TK_Flags")->text(), QString::number(c.tk));
        EXPECT_EQ(form<QLabel>("Label_TeachIn_Flags")->text(), QString::number(c.teachIn));
    }
}

// Counts of the expert form into the main window's spin edits, labels and lists:
// delays in tenths of a second to seconds and hystereses in counts of 0.1 mm to
// millimetres, both rounded half to even.
TEST_F(VrtPlusTest, ExpertValuesIntoTheMainWindow)
{
    decode(withAll(fixture(QStringLiteral("vrt+")), {{26, 15}, {27, 25}, {37, 35}, {38, 5}, {24, 25}, {25, 0},
                                                     {35, 35}, {36, 0}, {318, 2}, {29, 1}, {46, 4}}));
    const struct {
        const char *spin;
        int value;
    } spins[] = {
        {"SpinEdit_SSC1_OnDelay", 2}, {"SpinEdit_SSC1_OFFDelay", 2}, {"SpinEdit_SSC2_OnDelay", 4},
        {"SpinEdit_SSC2_OFFDelay", 0}, {"SpinEdit_SSC1_Hy", 2},       {"SpinEdit_SSC2_Hy", 4},
    };
    for (const auto &s : spins) {
        auto *spin = main<QSpinBox>(s.spin);
        ASSERT_TRUE(spin) << s.spin;
        EXPECT_EQ(spin->value(), s.value) << s.spin;
        EXPECT_EQ(ui::tag(spin), 0) << s.spin;
    }
    EXPECT_EQ(MainDlg->addon->rwm->ComboBox_rwm_Empfindlichkeit->currentIndex(), 2);
    EXPECT_TRUE(MainDlg->outputs->output(2).Oeffner->isChecked());
    EXPECT_TRUE(MainDlg->analog->RadioButton_fallend->isChecked());
    EXPECT_FALSE(MainDlg->analog->RadioButton_steigend->isChecked());
    EXPECT_EQ(VS_Nummer, 197121);
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("vrt+"));
}

TEST_F(VrtPlusTest, RepetitionRateInTheUnitsOfTheFlags)
{
    const struct {
        int flags, rate;
        const char *shown;
    } cases[] = {
        {2, 25, "10 ms"}, // 1 mm counts: 0.4 ms per step
        {0, 25, "2,5 ms"},
    };
    for (const auto &c : cases) {
        decode(withAll(fixture(QStringLiteral("vrt+")), {{66, c.flags}, {51, c.rate}}));
        EXPECT_EQ(MainDlg->beam->Label_RR1->text(), QLatin1String(c.shown)) << c.flags;
    }
}

// Zone counts become millimetres once per load; a zone that starts at 0 gets its
// default after the foreground suppression or before the GT value.
TEST_F(VrtPlusTest, ZonesInMillimetresWithTheirDefaults)
{
    FzaPage *fza = MainDlg->PageControl_Main->fza;
    const auto shown = [fza](int n) {
        const ValueEdit *start[] = {fza->Edit_FZA_1a, fza->Edit_FZA_2a, fza->Edit_FZA_3a};
        const ValueEdit *width[] = {fza->Edit_FZA_1b, fza->Edit_FZA_2b, fza->Edit_FZA_3b};
        return start[n - 1]->text() + QLatin1Char('/') + width[n - 1]->text();
    };

    // The expert form converts FS as the reader fills it, at the unit the form shows
    // then: the unit of the block's own flags, as after a load of the same sensor.
    auto *unit = form<QCheckBox>("CheckBox_Messung_Flags_1");
    // Counts of 1 mm; GT 800 mm, FS 200 mm; zone 3 at the GT value keeps its start.
    unit->setChecked(true);
    Wert_GT = 800; // as the channel decoding takes it from the block
    decode(withAll(fixture(QStringLiteral("vrt+_7")),
                   {{60, 32}, {61, 3}, {56, 200}, {57, 0}, {355, 0}, {356, 0}, {357, 77}, {360, 0}, {361, 0},
                    {362, 99}, {365, 32}, {366, 3}, {367, 20}, {364, 4}}));
    ASSERT_EQ(Wert_FS, 200.0);
    EXPECT_EQ(FZA1_Start, 230.0);
    EXPECT_EQ(FZA1_Breite, 30.0);
    EXPECT_EQ(FZA2_Start, 770.0);
    EXPECT_EQ(FZA2_Breite, 30.0);
    EXPECT_EQ(shown(1), QStringLiteral("230/30"));
    EXPECT_EQ(shown(2), QStringLiteral("770/30"));
    EXPECT_EQ(fza->ComboBox_FZA_2->currentIndex(), 4);

    // Counts of 0.1 mm: zone 1 at 1000/300 counts; a second set-up scales nothing again.
    unit->setChecked(false);
    Wert_GT = 600;
    decode(fixture(QStringLiteral("vrt+")));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(FZA1_Start, 100.0);
        EXPECT_EQ(FZA1_Breite, 30.0);
        EXPECT_EQ(shown(1), QStringLiteral("100/30"));
        EXPECT_EQ(fza->ComboBox_FZA_1->currentIndex(), 2);
        ASSERT_TRUE(runRoutine(familyRoutines(Codec::vrtplus).setup));
    }
}

// A count the user left without a number ends the set-up at its step with the
// conversion message; the locks hold all the same.
TEST_F(VrtPlusTest, ConversionEndsTheSetUpUnderTheLocks)
{
    decode(with(fixture(QStringLiteral("vrt+")), 27, 30));
    Sperren->box(QStringLiteral("_Messen"))->setChecked(false);
    form<QLineEdit>("Edit_SSC2_OnDelay")->setText(QStringLiteral("1,5"));
    MainDlg->PageControl_Main->fza->Edit_FZA_1a->setText(QStringLiteral("untouched"));
    MainDlg->outputs->CheckBox_Mute->setVisible(false);
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(runRoutine(familyRoutines(Codec::vrtplus).setup));
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("'1,5' is not a valid integer value")});
    EXPECT_EQ(main<QSpinBox>("SpinEdit_SSC1_OFFDelay")->value(), 3) << "the delays before it are set";
    EXPECT_EQ(MainDlg->PageControl_Main->fza->Edit_FZA_1a->text(), QStringLiteral("untouched"));
    EXPECT_TRUE(MainDlg->outputs->CheckBox_Mute->isHidden());
    EXPECT_FALSE(MainDlg->BitBtn_Messen->isEnabled()) << "enabled by the set-up, locked on its way out";
    EXPECT_FALSE(MainDlg->BitBtn_Temp->isEnabled());
}

} // namespace
