// The vrt+ display filler, the switching channels decoded from the count edits and
// their inverse, over the shared fixture blocks.
#include "vrtplus_fixture.h"

#include "codecs/typenumber/block.h"
#include "codecs/typenumber/state.h"
#include "codecs/typenumber/vrtplus_edit.h"
#include "editors/hooks.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "model/expert/flageditor.h"
#include "model/expert/page_vrtplus.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/vrtplusmainpage.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Drives the conversion between raw count edits and switching points in millimetres, in both
// directions. The display filler moves a decoded block into the edits, Handle_SSC_Modus_vrtplus
// works out the points from them, and EditsToVars_vrtplus carries the points and controls back to
// the count edits and flag boxes. Each test starts from the same decoded type 7 block, changes a
// few inputs, runs one of these routines and checks the globals and widgets. Marker values such as
// -1 or "x" are put in beforehand to tell a field that was rewritten from one left alone.
class VrtPlusChannelsTest : public VrtPlusTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, as the decode fills windows and globals the tests then use.
        VrtPlusTest::SetUp();
        // Type 7 at the 1 mm unit: SSC1 250 / 400 / 5, SSC2 150 / 300 / 5, MBE 800.
        decode(fixture(QStringLiteral("vrt+_7")));
        // One decimal place is what the expected texts such as "200,0" and "650,0" rest on.
        Nachkommastellen = 1;
    }

    static SscChannels::Channel &channel(int c) { return MainDlg->ssc->channel(c); }
    static VrtplusMainPage *addon() { return MainDlg->addon->vrtplusMain; }
    static void setForm(const char *edit, const QString &text) { form<QLineEdit>(edit)->setText(text); }
    static void setForm(const char *edit, int count) { setForm(edit, QString::number(count)); }
    // A text that is no whole number comes back as 0 here, so tests that expect a marker or an
    // error text compare formText instead.
    static int formCount(const char *edit) { return formText(edit).toInt(); }
    static void setBox(const char *box, bool on) { form<QCheckBox>(box)->setChecked(on); }
};

// One row holds the inputs, the expected near point x, y, h, the far point x2, y2, h2, and the
// count edits afterwards. The two values of a point lie one hysteresis apart: y = x + h at the
// near point and y2 = x2 - h2 at the far one, so 500 with 20 gives 520, and 801 gives 781.
struct ChannelCase {
    int channel, mode;
    int sp1, sp2, hy, offset; // counts at 1 mm, offset in per cent
    double x, y, h, x2, y2, h2;
    int sp1After, sp2After; // the count edits afterwards
};

// The points of each mode from the count edits (MBE 800 mm, 1 mm unit).
TEST_F(VrtPlusChannelsTest, ModesPlaceThePointsOfTheirOutput)
{
    // clang-format off
    const ChannelCase cases[] = {
        // Einzelpunkt: the far point 1 mm beyond MBE.
        {1, 1, 500, 700, 20, 10,   500, 520, 20,  801, 781, 20,   500, 700},
        // Fenster: the edits exchange their texts when SP1 lies farther.
        {1, 2, 300, 100, 10, 10,   100, 110, 10,  300, 290, 10,   100, 300},
        {2, 2, 300, 100, 10, 10,   100, 110, 10,  300, 290, 10,   100, 300},
        // Zweipunkt: the distance of the two points is the near hysteresis.
        {2, 3, 160, 100, 8, 10,    100, 160, 60,  801, 793, 8,    160, 100},
        // Offset modes: the set point shifted by its per cent; the window's second
        // shift taken from the first shifted point.
        {1, 4, 200, 400, 5, 10,    220, 225, 5,   801, 796, 5,    200, 400},
        {1, 5, 100, 200, 5, 10,    85,  90,  5,   214, 209, 5,    100, 200},
        {2, 5, 200, 100, 5, 10,    73,  78,  5,   225, 220, 5,    200, 100},
    };
    // clang-format on
    double *const values[2][6] = {{&Wert_XA, &Wert_YA, &Hysterese_HA, &Wert_XB, &Wert_YB, &Hysterese_HB},
                                  {&Wert_XC, &Wert_YC, &Hysterese_HC, &Wert_XD, &Wert_YD, &Hysterese_HD}};
    // Both tables are indexed by channel minus 1, and the six pointers of a row stand in the same
    // order as the expected values below, so the two must be changed together.
    const char *const edits[2][3] = {{"Edit_SSC1_SP1", "Edit_SSC1_SP2", "Edit_SSC1_HY"},
                                     {"Edit_SSC2_SP1", "Edit_SSC2_SP2", "Edit_SSC2_HY"}};
    for (const ChannelCase &c : cases) {
        SCOPED_TRACE(c.channel * 10 + c.mode);
        const int i = c.channel - 1;
        setForm(edits[i][0], c.sp1);
        setForm(edits[i][1], c.sp2);
        setForm(edits[i][2], c.hy);
        channel(c.channel).ComboBox_Modus->setCurrentIndex(c.mode);
        typenumber::setSpinValue(channel(c.channel).SpinEdit_Offset, c.offset);
        // The window offset mode on SSC1 with 100, 200, 5 and 10 per cent: 100 moves out to 90,
        // then 200 moves by 10 per cent of 90 to 209. The hysteresis lies outside these, giving 90
        // - 5 = 85 and 209 + 5 = 214. On SSC2 the larger value 200 comes first: it moves to 220,
        // and 100 moves by 22 to 78.
        Handle_SSC_Modus_vrtplus();
        const double expected[] = {c.x, c.y, c.h, c.x2, c.y2, c.h2};
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(*values[i][k], expected[k]) << "point " << k;
        // The exchange belongs to mode 2, where 300 and 100 come back as 100 and 300. Mode 3 with
        // 160 and 100 also sorts its points, but leaves the edits as they were.
        EXPECT_EQ(formCount(edits[i][0]), c.sp1After);
        EXPECT_EQ(formCount(edits[i][1]), c.sp2After);
        // In the offset modes the unshifted set point must stay available: the variable and the
        // editor show 200, not the shifted 220.
        if (c.mode >= 4) {
            EXPECT_DOUBLE_EQ(c.channel == 1 ? SSC1_SP1 : SSC2_SP1, c.sp1);
            EXPECT_EQ(channel(c.channel).Edit_SP1->text(), QString::number(c.sp1) + QStringLiteral(",0"));
        }
    }
}

TEST_F(VrtPlusChannelsTest, OffModeAndTheTenthMillimetreUnit)
{
    // Clearing this box makes a count a tenth of a millimetre, so 2500 means 250 mm and 50 means 5
    // mm.
    setBox("CheckBox_Messung_Flags_1", false);
    setForm("Edit_SSC1_SP1", 2500);
    setForm("Edit_SSC1_HY", 50);
    setForm("Edit_vrtplus_MBE", 8000);
    channel(1).ComboBox_Modus->setCurrentIndex(1);
    channel(2).ComboBox_Modus->setCurrentIndex(0);
    // Marker values, which the routine would replace if it placed points for the channel that is
    // off.
    Wert_XC = Wert_XD = -1;
    Handle_SSC_Modus_vrtplus();
    EXPECT_DOUBLE_EQ(Wert_XA, 250);
    EXPECT_DOUBLE_EQ(Hysterese_HA, 5);
    // The far point lies 1 mm beyond the range, not one count: 8000 counts are 800 mm, and the
    // result is 801 rather than 800.1.
    EXPECT_DOUBLE_EQ(Wert_XB, 801);
    EXPECT_DOUBLE_EQ(Hysterese_Standard, 5);
    EXPECT_DOUBLE_EQ(Wert_XC, -1) << "a channel that is off keeps its points";
    EXPECT_DOUBLE_EQ(Wert_XD, -1);
}

// The antivalent mode exists for type 10 alone; the SSC2 list keeps its item.
TEST_F(VrtPlusChannelsTest, AntivalentListOfTypeTen)
{
    const struct {
        int type, item;
        int count;
        int itemAfter;
        const char *caption;
    } cases[] = {
        {10, 6, 7, 6, "D1-SSC2 wird antivalent zu D2-SSC1 geschaltet"},
        {10, 3, 7, 3, "D1-SSC2 wird antivalent zu D2-SSC1 geschaltet"},
        {7, 3, 6, 3, "Disabled"},
        {7, 6, 6, -1, "Disabled"},
    };
    // Puts the type number back when the test ends, also when it ends early.
    const QScopedValueRollback<quint16> type(Sensor_Typnummer);
    QComboBox *ssc2 = channel(2).ComboBox_Modus;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type * 10 + c.item);
        // The case before may have shortened the list, and selecting item 6 needs seven items.
        // Running the routine as type 10 first gives each case the same start.
        Sensor_Typnummer = 10; // a list with the item 6 to start from
        Handle_SSC_Modus_vrtplus();
        Sensor_Typnummer = quint16(c.type);
        // Hidden beforehand, so a panel found showing in the antivalent case was shown by this
        // run.
        channel(2).Panel_disabled->setVisible(false);
        ssc2->setCurrentIndex(c.item);
        Handle_SSC_Modus_vrtplus();
        EXPECT_EQ(ssc2->count(), c.count);
        // For type 7 the antivalent item is removed. A selection on it ends as -1 instead of
        // slipping to a neighbour, while a selection on item 3 stays.
        EXPECT_EQ(ssc2->currentIndex(), c.itemAfter);
        EXPECT_EQ(ssc2->itemText(3), QStringLiteral("Zweipunkt"));
        EXPECT_EQ(channel(2).Panel_disabled->text(), QLatin1String(c.caption));
        if (c.count == 7) {
            EXPECT_EQ(ssc2->itemText(6), QStringLiteral("Antivalent"));
        }
        if (c.itemAfter == 6) {
            // MBE 800, SSC2 hysteresis 5.
            EXPECT_FALSE(channel(2).Panel_disabled->isHidden());
            // The near point sits at the end of the range, 800, with 800 + 5 = 805 above it. The
            // far point is 801 with 801 - 5 = 796 below it.
            EXPECT_DOUBLE_EQ(Wert_XC, 800);
            EXPECT_DOUBLE_EQ(Wert_YC, 805);
            EXPECT_DOUBLE_EQ(Wert_XD, 801);
            EXPECT_DOUBLE_EQ(Wert_YD, 796);
        }
    }
}

// Active-low bits check the Öffner buttons and set characters 4 (D2) and 5 (D1) only.
TEST_F(VrtPlusChannelsTest, OutputLogicAndItsCharacters)
{
    // The channels and outputs are crossed: SSC1 acts on output 2 and character 4, SSC2 on output
    // 1 and character 5. The last case has both bits clear, to show that the characters are set to
    // 0 and the buttons released again.
    const struct {
        bool ssc1Low, ssc2Low;
        const char *om;
    } cases[] = {{true, false, "ABC10"}, {false, true, "ABC01"}, {false, false, "ABC00"}};
    SwitchOutputs *outputs = MainDlg->outputs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.om);
        setBox("CheckBox_SSC1_Flags_0", c.ssc1Low);
        setBox("CheckBox_SSC2_Flags_0", c.ssc2Low);
        // Letters stand for an earlier content: "ABC" must survive, while D and E have to give way
        // to digits.
        Wert_OM = QStringLiteral("ABCDE");
        Handle_SSC_Modus_vrtplus();
        EXPECT_EQ(Wert_OM, QLatin1String(c.om));
        EXPECT_EQ(outputs->output(2).Oeffner->isChecked(), c.ssc1Low);
        EXPECT_EQ(outputs->output(1).Oeffner->isChecked(), c.ssc2Low);
    }
}

TEST_F(VrtPlusChannelsTest, LimitsAndDistancesInMillimetres)
{
    // The larger count is put in S1 and the smaller in S2; Wert_LO must end up with 100 and
    // Wert_HI with 400. At the 1 mm unit counts and millimetres are equal, so the expected numbers
    // match the inputs.
    setForm("Edit_ASC_S1", 400);
    setForm("Edit_ASC_S2", 100);
    setForm("Edit_vrtplus_BZ", 45);
    setForm("Edit_vrtplus_FS", 50);
    setForm("Edit_vrtplus_KT", 60);
    setForm("Edit_vrtplus_GT", 700);
    setForm("Edit_vrtplus_DR", 650);
    // The generic blind-zone edit holds another text: Edit_FS shows the decoded value.
    form<QLineEdit>("Edit_BZ")->setText(QStringLiteral("999"));
    // A text the routine would not produce, so that "50,0" afterwards proves a fresh write.
    main<QLineEdit>("Edit_FS")->setText(QStringLiteral("-"));
    Handle_SSC_Modus_vrtplus();
    EXPECT_DOUBLE_EQ(Wert_LO, 100);
    EXPECT_DOUBLE_EQ(Wert_HI, 400);
    EXPECT_DOUBLE_EQ(Wert_BZ, 45);
    EXPECT_EQ(mainText("Label_bz_Wert"), QStringLiteral("45 mm"));
    EXPECT_DOUBLE_EQ(Wert_FS, 50);
    EXPECT_EQ(mainText("Edit_FS"), QStringLiteral("50,0")) << "the decoded foreground suppression";
    EXPECT_DOUBLE_EQ(Wert_KT, 60);
    EXPECT_DOUBLE_EQ(Wert_GT, 700);
    EXPECT_DOUBLE_EQ(Wert_DR, 650);
    EXPECT_EQ(mainText("Edit_DR"), QStringLiteral("650,0"));
}

// "IO-Link-Sync" is offered exactly when the output configuration is not 4.
TEST_F(VrtPlusChannelsTest, SynchronisationList)
{
    // With the flag set, address n selects item n + 1, so 3 gives item 4, and 128 stands for item
    // 12. Under configuration 4 that item is gone and nothing is selected. Address 11 would come
    // to 12 by the sum, but it must not pass for "IO-Link-Sync" and shows item 0, as does a
    // cleared flag.
    const struct {
        quint8 configuration;
        int itemsBefore;
        bool flag;
        int address;
        int items, item;
        bool countShown;
    } cases[] = {
        {4, 13, true, 128, 12, -1, true}, {4, 12, true, 3, 12, 4, true},  {1, 12, true, 128, 13, 12, false},
        {2, 13, true, 0, 13, 1, false},   {2, 13, true, 11, 13, 0, false}, {2, 13, false, 3, 13, 0, false},
    };
    QComboBox *address = addon()->ComboBox_MuxAdresse;
    const QScopedValueRollback<quint8> configuration(Ausgangskonfiguration);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.configuration * 1000 + c.address);
        // Brings the list to the starting length of the case, so both adding the item and removing
        // it are tried, as well as leaving a fitting list alone.
        if (address->count() > c.itemsBefore)
            address->removeItem(12);
        else if (address->count() < c.itemsBefore)
            address->addItem(QStringLiteral("IO-Link-Sync"));
        Ausgangskonfiguration = c.configuration;
        setBox("CheckBox_MFSE_Flags_0", c.flag);
        setForm("Edit_MFSE_MuxAdresse", c.address);
        setForm("Edit_MFSE_MuxAnzahl", 5);
        Handle_SSC_Modus_vrtplus();
        EXPECT_EQ(address->count(), c.items);
        EXPECT_EQ(address->currentIndex(), c.item);
        EXPECT_EQ(!addon()->ComboBox_MuxAnzahl->isHidden(), c.countShown);
        // Five participants are item 3, since the list starts at 2. The item is set even when the
        // list is hidden.
        EXPECT_EQ(addon()->ComboBox_MuxAnzahl->currentIndex(), 3);
    }
}

// A count edit left without a whole number ends the routine there, with a message.
TEST_F(VrtPlusChannelsTest, CountThatIsNoNumberEndsTheRoutine)
{
    // The bad text sits in the second channel, between the work on SSC1 and that on the analog
    // limits, so the markers below show where the routine stopped.
    setForm("Edit_SSC2_SP1", QStringLiteral("12a"));
    setForm("Edit_ASC_S1", 400);
    Wert_LO = -1;
    Wert_XA = -1;
    Wert_XC = -1;
    channel(1).ComboBox_Modus->setCurrentIndex(1);
    // The answer has to be queued before the call, because the message comes up while the hook is
    // running.
    dialogs.answer(ui::Answer::Ok);
    editors::hooks().Handle_SSC_Modus_vrtplus(); // as the window-mode handlers call it
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("'12a' is not a valid integer value")});
    // What was worked out before the bad edit stays in place: there is no rollback, so SSC1 has
    // its new point while SSC2 and the limits keep their markers.
    EXPECT_DOUBLE_EQ(Wert_XA, 250) << "SSC1 came before";
    EXPECT_DOUBLE_EQ(Wert_XC, -1);
    EXPECT_DOUBLE_EQ(Wert_LO, -1);
}

// ---- display filler ----

TEST_F(VrtPlusChannelsTest, FillerModeCodesAndLists)
{
    // Codes are mapped one by one and are not list positions: 128 and 129 give items 4 and 5. 144
    // is item 6 for SSC2 but falls back to 0 for SSC1, as does the unknown code 7.
    const struct {
        int address, value;
        const char *combo;
        int item;
    } cases[] = {
        {30, 7, "ComboBox_SSC1_Modus", 0},   {30, 128, "ComboBox_SSC1_Modus", 4}, {30, 144, "ComboBox_SSC1_Modus", 0},
        {41, 129, "ComboBox_SSC2_Modus", 5}, {41, 144, "ComboBox_SSC2_Modus", 6}, {41, 3, "ComboBox_SSC2_Modus", 3},
        {314, 32, "ComboBox_OT", 3},         {314, 3, "ComboBox_OT", 3},          {314, 2, "ComboBox_OT", 0},
        {46, 3, "ComboBox_Pin2", 0},         {46, 0, "ComboBox_Pin2", 1},         {46, 2, "ComboBox_Pin2", 2},
        {46, 1, "ComboBox_Pin2", 3},
    };
    // Type 10, whose SSC2 list keeps "Antivalent" after the set-up.
    const QStringList block = with(fixture(QStringLiteral("vrt+_7")), 2, 10);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address * 1000 + c.value);
        decode(with(block, c.address, c.value));
        auto *combo = main<QComboBox>(c.combo);
        // Some of the lists belong to the main window and others to the form, so the second is
        // searched when the first has no such name.
        if (!combo)
            combo = form<QComboBox>(c.combo);
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->currentIndex(), c.item);
        if (c.address == 41 && c.value == 144) {
            EXPECT_EQ(combo->currentText(), QStringLiteral("Antivalent"));
        }
    }
    EXPECT_EQ(formText("Edit_OT"), QStringLiteral("2"));
}

TEST_F(VrtPlusChannelsTest, FillerFlagRegistersAndLedBox)
{
    // 5 is binary 101, so the text ends in 101 and boxes 0 and 2 are checked. The text runs from
    // bit 7 on the left to bit 0 on the right.
    decode(with(with(fixture(QStringLiteral("vrt+_7")), 29, 5), 106, 1));
    EXPECT_EQ(Form1->flagEditor("Set_SSC1_Flags")->edit()->text(), QStringLiteral("00000101"));
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(Form1->flagEditor("Set_SSC1_Flags")->box(bit)->isChecked(), bit == 0 || bit == 2) << bit;
    EXPECT_TRUE(addon()->CheckBox_LEDModus->isChecked());
    // Decoding the plain block afterwards shows that the filler also clears the LED box and does
    // not just set it.
    decode(fixture(QStringLiteral("vrt+_7")));
    EXPECT_FALSE(addon()->CheckBox_LEDModus->isChecked());
}

// The set points are taken after the measurement flags, in the unit of the block
// being filled (its caption), not the one the box showed before.
TEST_F(VrtPlusChannelsTest, FillerSetPointsInTheBlocksOwnUnit)
{
    // SSC1 250 / 400, SSC2 150 / 300 counts; the block's unit is 1 mm.
    ASSERT_EQ(form<QLabel>("Label_Messung_Flags")->text(), QStringLiteral("2"));
    auto *unit = form<QCheckBox>("CheckBox_Messung_Flags_1");
    {
        // The box is turned to the wrong unit with its signals held back, so no handler reacts and
        // the flag caption keeps the block's value 2, whose bit 1 means 1 mm.
        const QSignalBlocker quiet(unit);
        unit->setChecked(false);
    }
    VarsToEdits_vrtplus();
    // The filler must set the box from the flags before it converts. With the stale 0.1 mm unit,
    // 250 counts would come out as 25.
    EXPECT_TRUE(unit->isChecked());
    EXPECT_DOUBLE_EQ(SSC1_SP1, 250);
    EXPECT_DOUBLE_EQ(SSC2_SP1, 150);
}

TEST_F(VrtPlusChannelsTest, FillerExchangesTheShortenedBlindZoneOfTypeTwentyOne)
{
    QStringList block = fixture(QStringLiteral("vrt+_21"));
    // Normal and shortened values are made clearly different: 120 against 60 at addresses 54 and
    // 436, and 70 against 35 at 56 and 438. An exchange that was left out or done twice would
    // show.
    block = with(with(with(with(block, 54, 120), 436, 60), 56, 70), 438, 35);
    decode(block);
    // For type 21 the shortened value takes the normal edit and the normal one moves to the "_ret"
    // edit: 60 in the first, 120 in the second.
    const struct {
        const char *edit, *text;
    } shown[] = {
        {"Edit_vrtplus_BZ", "60"}, {"Edit_BZ_ret", "120"}, {"Edit_vrtplus_FS", "35"},           {"Edit_VGA_ret", "70"},
        {"Edit_vrtplus_KT", "28"}, {"Edit_KTW_ret", "32"}, {"Edit_Umschaltpunkt_in_BZ", "20"},
    };
    for (const auto &s : shown)
        EXPECT_EQ(formText(s.edit), QLatin1String(s.text)) << s.edit;
    // Type 7 shows the shortened values beside the normal ones.
    decode(with(block, 2, 7));
    EXPECT_EQ(formText("Edit_vrtplus_BZ"), QStringLiteral("120"));
    EXPECT_EQ(formText("Edit_Blindzone_in_BZ"), QStringLiteral("60"));
}

TEST_F(VrtPlusChannelsTest, FillerLeavesTypeTwentyAlone)
{
    decode(fixture(QStringLiteral("vrt+_20")));
    // Samples from the form and the main window. They are marked after the decode, so just the
    // direct call of the filler below could change them.
    const char *const formEdits[] = {"Edit_Blindzone_in_BZ", "Edit_vrtplus_BZ", "Edit_OT"};
    const char *const mainEdits[] = {"Edit_XA", "Edit_HC"};
    for (const char *e : formEdits)
        setForm(e, QStringLiteral("x"));
    for (const char *e : mainEdits)
        main<QLineEdit>(e)->setText(QStringLiteral("x"));
    SSC1_SP1 = -1;
    VarsToEdits_vrtplus();
    for (const char *e : formEdits)
        EXPECT_EQ(formText(e), QStringLiteral("x")) << e;
    for (const char *e : mainEdits)
        EXPECT_EQ(mainText(e), QStringLiteral("x")) << e;
    EXPECT_DOUBLE_EQ(SSC1_SP1, -1);
}

// D1's points show for configuration 1, the analog limits for 4 or 8, exactly: a
// configuration byte that merely shares a bit with them shows neither.
TEST_F(VrtPlusChannelsTest, FillerDistanceEditsByOutputConfiguration)
{
    // 3, 5 and 12 are the telling cases: 3 and 5 contain bit 0, and 5 and 12 contain the bit of 4.
    // A test by mask instead of equality would show points or limits for them.
    const struct {
        int configuration;
        bool points, limits;
    } cases[] = {
        {1, true, false}, {4, false, true}, {8, false, true}, {2, false, false},
        {3, false, false}, {5, false, false}, {12, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.configuration);
        decode(with(fixture(QStringLiteral("vrt+_7")), 314, c.configuration));
        // The decode has filled these edits already, so they are marked with "x" and the filler
        // runs again. Edit_XA is the control: it must be rewritten whatever the configuration.
        for (const char *e : {"Edit_XC", "Edit_LO", "Edit_XA"})
            main<QLineEdit>(e)->setText(QStringLiteral("x"));
        VarsToEdits_vrtplus();
        EXPECT_EQ(mainText("Edit_XC") != QStringLiteral("x"), c.points);
        EXPECT_EQ(mainText("Edit_LO") != QStringLiteral("x"), c.limits);
        EXPECT_NE(mainText("Edit_XA"), QStringLiteral("x"));
    }
}

// ---- inverse ----

// Decoding a mode and carrying the editors back gives the count edits decoded.
TEST_F(VrtPlusChannelsTest, InverseGivesBackTheCountEditsOfEveryMode)
{
    const char *const edits[] = {"Edit_SSC1_SP1", "Edit_SSC1_SP2", "Edit_SSC1_HY", "Edit_SSC2_SP1",
                                 "Edit_SSC2_SP2", "Edit_SSC2_HY",  "Edit_ASC_S1",  "Edit_ASC_S2"};
    // Both channels get the same code. For 128 and 129 the inverse must return the set points
    // before their shift, or each pass would move them a little further.
    for (const char *name : {"vrt+", "vrt+_7"}) // 0.1 mm and 1 mm
        for (int code : {0, 1, 2, 3, 128, 129}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(code));
            decode(with(with(fixture(QLatin1String(name)), 30, code), 41, code));
            Handle_SSC_Modus_vrtplus();
            // The counts are noted after the routine has run, not taken from the block, since the
            // window mode may exchange the two set points.
            QList<int> decoded;
            for (const char *e : edits)
                decoded << formCount(e);
            EditsToVars_vrtplus();
            for (int k = 0; k < int(std::size(edits)); ++k)
                EXPECT_EQ(formCount(edits[k]), decoded[k]) << edits[k];
        }
}

TEST_F(VrtPlusChannelsTest, InverseTakesTheEditedPoints)
{
    channel(1).ComboBox_Modus->setCurrentIndex(2);
    // The points are changed directly, as an editor would leave them, while the count edits still
    // hold the old 250, 400 and 5.
    Wert_XA = 123;
    Wert_XB = 456;
    Hysterese_HA = 7;
    EditsToVars_vrtplus();
    EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("123"));
    EXPECT_EQ(formText("Edit_SSC1_SP2"), QStringLiteral("456"));
    // The count is written with at least three digits, so 7 becomes "007".
    EXPECT_EQ(formText("Edit_SSC1_HY"), QStringLiteral("007"));
}

TEST_F(VrtPlusChannelsTest, InverseSynchronisation)
{
    // Item n goes back as address n - 1, so items 0 and 1 both give "0" and the flag alone tells
    // off from address 0. Item 12 gives 128. The participants are the item plus 2: item 8 is "10".
    const struct {
        int item, count;
        const char *address, *participants;
        bool flag;
    } cases[] = {
        {0, 0, "0", "2", false}, {1, 1, "0", "3", true}, {4, 8, "3", "10", true}, {12, 0, "128", "2", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        addon()->ComboBox_MuxAdresse->setCurrentIndex(c.item);
        addon()->ComboBox_MuxAnzahl->setCurrentIndex(c.count);
        EditsToVars_vrtplus();
        EXPECT_EQ(formText("Edit_MFSE_MuxAdresse"), QLatin1String(c.address));
        EXPECT_EQ(formText("Edit_MFSE_MuxAnzahl"), QLatin1String(c.participants));
        EXPECT_EQ(form<QCheckBox>("CheckBox_MFSE_Flags_0")->isChecked(), c.flag);
    }
}

TEST_F(VrtPlusChannelsTest, InverseFlagBits)
{
    // The two cases are opposites in each field, so every flag is seen both set and cleared.
    const struct {
        bool falling, tempComp, d2Closed, d1Closed;
    } cases[] = {{true, false, true, false}, {false, true, false, true}};
    for (const auto &c : cases) {
        main<QRadioButton>(c.falling ? "RadioButton_fallend" : "RadioButton_steigend")->setChecked(true);
        addon()->CheckBox_vrtplus_Tempkomp->setChecked(c.tempComp);
        MainDlg->outputs->output(2).Oeffner->setChecked(c.d2Closed);
        // Both buttons of a pair are set explicitly, so the pair is consistent whatever the case
        // before left.
        MainDlg->outputs->output(2).Schliesser->setChecked(!c.d2Closed);
        MainDlg->outputs->output(1).Oeffner->setChecked(c.d1Closed);
        MainDlg->outputs->output(1).Schliesser->setChecked(!c.d1Closed);
        // The boxes stand the other way: the inverse alone sets them.
        setBox("CheckBox_ASC1_Flags_2", !c.falling);
        setBox("CheckBox_TK_Flags_1", !c.tempComp);
        // Crossed as in the decoding direction: output 2 belongs to SSC1 and output 1 to SSC2.
        setBox("CheckBox_SSC1_Flags_0", !c.d2Closed);
        setBox("CheckBox_SSC2_Flags_0", !c.d1Closed);
        EditsToVars_vrtplus();
        EXPECT_EQ(form<QCheckBox>("CheckBox_ASC1_Flags_2")->isChecked(), c.falling);
        EXPECT_EQ(form<QCheckBox>("CheckBox_TK_Flags_1")->isChecked(), c.tempComp);
        EXPECT_EQ(form<QCheckBox>("CheckBox_SSC1_Flags_0")->isChecked(), c.d2Closed);
        EXPECT_EQ(form<QCheckBox>("CheckBox_SSC2_Flags_0")->isChecked(), c.d1Closed);
        // Checking the box is not enough: the number in the register's caption must follow, and
        // its bit 0 is compared here.
        EXPECT_EQ(form<QLabel>("Label_SSC1_Flags")->text().toInt() & 1, c.d2Closed ? 1 : 0);
    }
}

// Type 10 sends teach-in flags 6 as 7; other types as they stand.
TEST_F(VrtPlusChannelsTest, InverseTeachInFlagsOfTypeTen)
{
    for (int type : {10, 7}) {
        SCOPED_TRACE(type);
        // Address 2 holds the type and 98 the teach-in flags. The rest of the block is the same
        // for both types, so the difference between 7 and 6 comes from the type.
        decode(with(with(fixture(QStringLiteral("vrt+_7")), 2, type), 98, 6));
        EditsToVars_vrtplus();
        EXPECT_EQ(form<QLabel>("Label_TeachIn_Flags")->text(), type == 10 ? QStringLiteral("7") : QStringLiteral("6"));
    }
}

} // namespace
