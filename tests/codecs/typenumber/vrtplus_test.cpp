// The vrt+ conversions, identity step and reader over the shared fixture blocks.
#include "vrtplus_fixture.h"

#include "codecs/typenumber/state.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/state.h"
#include "measure/measurement.h"
#include "model/paramlist.h"
#include "model/workflow.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>

namespace {

// A control by its name and the text it is to show.
struct Shown {
    const char *control;
    const char *text;
};

// Each control the address map names exists once in its window, of a kind the reader
// fills: the reader passes over a name it does not find without a word.
TEST_F(VrtPlusTest, MapNamesControlsThatExistOnce)
{
    using vrtplus::Kind;
    for (auto layout : {vrtplus::headLayout(), vrtplus::fullLayout(), vrtplus::type20Layout()})
        for (const vrtplus::MapRow &r : layout) {
            // A row without a target has no control to look up, so there is nothing to check for
            // it here.
            if (!r.target)
                continue;
            SCOPED_TRACE(r.target);
            // A flag row names a flag editor, which is found through Form1->flagEditor() and not
            // as a child widget of that name. The count and the type checks below therefore do not
            // apply to it.
            if (r.kind == Kind::Flags) {
                EXPECT_TRUE(Form1->flagEditor(r.target));
                continue;
            }
            // MainDlg and Form1 have different classes; the cast gives both branches of the
            // conditional the common type QWidget *.
            const QWidget *window = r.window == vrtplus::Window::Main ? static_cast<QWidget *>(MainDlg) : Form1;
            const QList<QWidget *> found = window->findChildren<QWidget *>(QLatin1String(r.target));
            // This has to be an ASSERT: first() on an empty list is undefined. It also ends the
            // whole test, so the rows after a missing or doubled name are not looked at in that
            // run.
            ASSERT_EQ(found.size(), 1);
            const QWidget *w = found.first();
            switch (r.kind) {
            case Kind::Spin:
            case Kind::SignedSpin: EXPECT_TRUE(qobject_cast<const QSpinBox *>(w)); break;
            case Kind::Item:
            case Kind::FilterType: EXPECT_TRUE(qobject_cast<const QComboBox *>(w)); break;
            case Kind::MemoBytes: EXPECT_TRUE(qobject_cast<const Memo *>(w)); break;
            default:
                // The remaining kinds show plain text. A line edit serves in either window, a
                // label only in the main window, as with Label_bz_Wert of type 20.
                EXPECT_TRUE(qobject_cast<const QLineEdit *>(w)
                            || (r.window == vrtplus::Window::Main && qobject_cast<const QLabel *>(w)));
            }
        }
}

// The conversions turn millimetres into a count of the sensor's unit, keep its low 16 bits and
// give the low byte, the high byte or the whole word as decimal text of at least three digits.
// Example: 1000.0 mm at 0.1 mm is 10000 counts, which is 39 * 256 + 16, so the texts are "016",
// "039" and "10000".
TEST_F(VrtPlusTest, DistanceConversionsAtTheSensorsUnit)
{
    auto *unit = form<QCheckBox>("CheckBox_Messung_Flags_1");
    ASSERT_TRUE(unit);
    // The cases sit on the edges. 2.5 gives 2 and 3.5 gives 4, so a half goes to the even
    // neighbour. 6553.5 mm at 0.1 mm is 65535, the largest word, and 6553.6 wraps round to 0. A
    // distance of -1 becomes 65535, its two's complement in 16 bits.
    const struct {
        bool oneMm;
        double mm;
        const char *lo, *hi, *word;
    } cases[] = {
        {true, 2.5, "002", "000", "002"},       {true, 3.5, "004", "000", "004"},
        {false, 12.34, "123", "000", "123"},    {false, 1000.0, "016", "039", "10000"},
        {false, 6553.6, "000", "000", "000"},   {false, 6553.5, "255", "255", "65535"},
        {true, -1.0, "255", "255", "65535"},    {true, 300.0, "044", "001", "300"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.mm) + (c.oneMm ? " at 1 mm" : " at 0.1 mm"));
        // The conversions take no unit argument and follow this box, so it has to be set before
        // they are called.
        unit->setChecked(c.oneMm);
        EXPECT_EQ(MmToLoStr_vrtplus(c.mm), QLatin1String(c.lo));
        EXPECT_EQ(MmToHiStr_vrtplus(c.mm), QLatin1String(c.hi));
        EXPECT_EQ(MmToWordStr_vrtplus(c.mm), QLatin1String(c.word));
    }
}

// The identity step takes the sensor's identity, calibration and compensation values
// and leaves what the reader shows (device ID, version, decoded values, the main
// window) alone.
TEST_F(VrtPlusTest, IdentityStepCopiesTheSensorsOwnValues)
{
    // Address 75 is the reference temperature, which the reader would show as -6. The 250 is there
    // to differ from the 20 put into the main window below.
    QStringList block = with(fixture(QStringLiteral("vrt+_7")), 75, 250);
    // Element 0 of the block is the tag, so address 29 is element 30. "12A" is no number, so the
    // 45 lands in Parameter_Abbild[500], one place behind the 500 addresses, and
    // Parameter_Abbild[29] is not set from the block.
    block[30] = QStringLiteral("12A:045"); // address 29 damaged: its byte goes to the spare slot
    // A line after the 500 address lines belongs to no address; it is taken as a note and turns up
    // in Memo_Head.
    block << QStringLiteral("Halle 3, Linie 2");
    // Edit_DI, Edit_VS, Wert_DR and the spin box get markers that must survive the step.
    // Sensor_Typnummer is the opposite case: it starts at 6 and has to follow the block to 7.
    Form1->Edit_DI->setText(QStringLiteral("1"));
    Form1->Edit_VS->setText(QStringLiteral("earlier"));
    Wert_DR = 123.0;
    main<QSpinBox>("SpinEdit_RefTemp")->setValue(20);
    Sensor_Typnummer = 6;
    params()->setList(block);
    ASSERT_TRUE(runIdentity(Codec::vrtplus));

    const Shown fields[] = {
        {"Edit_serial", "21034568"}, {"Edit_FAN1", "123456789"}, {"Edit_FAN2", "20210"},
        {"Edit_CH", "812"}, {"Edit_CL", "203"}, {"Edit_TK_timeAuswahl", "300"},
        {"Edit_TK_stat_p_deltaTempHubRef", "3"}, {"Edit_TK_stat_p_deltaTempHubPowerOnMin", "2"},
        {"Edit_TK_stat_p_Tau", "600"}, {"Edit_TK_dyn_p1_Tau", "1200"}, {"Edit_TK_dyn_p2_deltaTempHubRef", "5"},
        {"Edit_TK_dyn_ab2_deltaTempHub", "5"}, {"Edit_Sendefrequenz", "200"},
        {"Edit_Sendefrequenz_abgleich_fertig", "1"}, {"Edit_VH", "3900"}, {"Edit_VL", "120"},
        // untouched
        {"Edit_DI", "1"}, {"Edit_VS", "earlier"}, {"Edit_SSC1_SP1", "0"},
    };
    for (const Shown &f : fields)
        EXPECT_EQ(formText(f.control), QLatin1String(f.text)) << f.control;
    EXPECT_EQ(form<QLabel>("Label_TK_Flags")->text(), QStringLiteral("1"));
    EXPECT_EQ(main<QSpinBox>("SpinEdit_RefTemp")->value(), 20) << "the main window keeps the shown set";
    EXPECT_EQ(Sensor_Typnummer, 7);
    EXPECT_EQ(Wert_DR, 123.0);
    EXPECT_EQ(Anzahl_Adressen, 500);
    EXPECT_EQ(Parameter_Abbild[29], 0) << "the damaged line's address keeps the image's byte";
    EXPECT_EQ(Parameter_Abbild[500], 45);
    // The image takes this byte from the block. It is checked here because the short block below
    // has no line for address 145 and must leave the 1 standing.
    EXPECT_EQ(Parameter_Abbild[145], 1);
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"Halle 3, Linie 2"});

    // A block of fewer lines leaves the rest of the image, and no notes.
    params()->setList({QStringLiteral("vrt+"), QStringLiteral("000:009")});
    ASSERT_TRUE(runIdentity(Codec::vrtplus));
    EXPECT_EQ(Parameter_Abbild[0], 9);
    EXPECT_EQ(Parameter_Abbild[145], 1);
    // An empty line has no readable address, so it goes the way of the damaged one: its value 0 is
    // stored in the spare slot and replaces the 45 left by the first block.
    EXPECT_EQ(Parameter_Abbild[500], 0) << "the missing lines read as empty ones";
    EXPECT_TRUE(ParamList->Memo_Head->lines()->isEmpty());
}

// Online programming on: what the codec ticks and sets writes nothing.
TEST_F(VrtPlusTest, CodecUpdatesStartNoWrite)
{
    int writes = 0;
    // The call that would send a parameter to the sensor is replaced by a counter. With the online
    // button down, a control change not marked as a fill would be counted here.
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    // The identity step runs outside the dispatch's fill: its own flag must hold.
    QList<bool> filling;
    // QLineEdit emits textChanged only when the text differs from the one it holds. The "-" makes
    // sure that setting the serial number is seen exactly once.
    Form1->Edit_serial->setText(QStringLiteral("-"));
    // The flag is read at the very moment the edit changes, since it is down again by the time the
    // step returns.
    const QMetaObject::Connection seen = QObject::connect(Form1->Edit_serial, &QLineEdit::textChanged,
                                                          [&filling] { filling << fillingWindow; });
    // 0xA5 sets bits 0, 2, 5 and 7 of the flag byte at address 76, so the step has several boxes
    // to tick. The label shows the same byte in decimal, 165.
    params()->setList(with(fixture(QStringLiteral("vrt+")), 76, 0xA5));
    ASSERT_TRUE(runIdentity(Codec::vrtplus));
    // Only the identity step is observed; without this, a later change of the serial number could
    // add entries to the list.
    QObject::disconnect(seen);
    EXPECT_EQ(filling, QList<bool>{true});
    EXPECT_EQ(form<QLabel>("Label_TK_Flags")->text(), QStringLiteral("165"));
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::vrtplus).reader));
    EXPECT_EQ(form<QLabel>("Label_SSC1_Flags")->text(), QStringLiteral("1"));
    // Type 20 fills main-window fields of its own.
    params()->setList(fixture(QStringLiteral("vrt+_20")));
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::vrtplus).reader));
    EXPECT_EQ(mainText("Edit_FS"), QStringLiteral("400"));
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(MainDlg->onlineWritePending) << "nor is a write held back for later";
    // The flag must also come down again, or the user's own edits would afterwards be taken for a
    // fill and not be written.
    EXPECT_FALSE(fillingWindow);
    Form1->AbColBitBtn_Online->setChecked(false);
}

// One decoded block is checked at its three destinations: the controls of Form1, those of the main
// window, and the global variables. Words and longer numbers lie low byte first, so the device ID
// 131073 comes from the bytes 1, 0 and 2: 1 + 2 * 65536.
TEST_F(VrtPlusTest, ReaderFillsTheFullLayout)
{
    decode(fixture(QStringLiteral("vrt+")));
    EXPECT_EQ(Sensor_Typnummer, 6);
    const Shown formFields[] = {
        {"Edit_DI", "5"}, {"Edit_SensorID", "6"}, {"Edit_serial", "21034567"}, {"Edit_FAN1", "123456789"},
        {"Edit_VS", "197121"}, {"Edit_SSC1_SP1", "2500"}, {"Edit_SSC1_SP2", "4000"}, {"Edit_SSC1_HY", "50"},
        {"Edit_SSC1_OffDelay", "2"}, {"Edit_SSC2_SP1", "1500"}, {"Edit_ASC_S2", "5000"}, {"Edit_CL", "203"},
        {"Edit_vrtplus_RR", "10"}, {"Edit_vrtplus_SL", "40"}, {"Edit_Wandleroffset", "12"}, {"Edit_vrtplus_BZ", "300"},
        {"Edit_vrtplus_FS", "400"}, {"Edit_vrtplus_KT", "320"}, {"Edit_vrtplus_GT", "6000"}, {"Edit_vrtplus_DR", "6000"},
        {"Edit_vrtplus_MBE", "8000"}, {"Edit_TK_timeAuswahl", "300"}, {"Edit_TK_dyn_p2_Tau", "1800"},
        {"Edit_MFSE_MuxAnzahl", "2"}, {"Edit_IO_Link_CRC", "4660"}, {"Edit_IO_Link_Vendor_ID", "1234"},
        {"Edit_IO_Link_Device_ID", "131073"}, {"Edit_IO_Link_Capabilitys", "3"},
        {"Edit_IO_Link_VendorName", "haldeck GmbH"}, {"Edit_IO_Link_VendorText", "www.example.com"},
        {"Edit_IO_Link_ProductText", "Ultraschallsensor"}, {"Edit_IO_Link_ProductName", "vrt+ 600/D"},
        {"Edit_IO_Link_ProduktID", "53001"}, {"Edit1_Umrechnung_Messwert", "1000"}, {"Edit_Sendefrequenz", "200"},
        {"Edit_strobe_verstaerkerabgleich", "128"}, {"Edit_strobebreite_breit", "80"}, {"Edit_strobe_flags", "0"},
        {"Edit_strobe_reflexmuteendpunkt", "500"}, {"Edit_VH", "3900"}, {"Edit_VL", "120"}, {"Edit_Guetefilter", "5"},
    };
    for (const Shown &f : formFields)
        EXPECT_EQ(formText(f.control), QString::fromUtf8(f.text)) << f.control;
    // The edit and its hint show the same bytes in two ways: 1 + 2 * 256 + 3 * 65536 is 197121,
    // and byte by byte this reads 1.2.3.
    EXPECT_EQ(Form1->Edit_VS->toolTip(), QStringLiteral("1.2.3"));
    EXPECT_EQ(Softwarestand_Text, QStringLiteral("197121"));

    EXPECT_EQ(mainText("Edit_IO_Link_AST"), QStringLiteral("Linie 3 Füllstand"));
    EXPECT_EQ(mainText("Edit_IO_Link_FunctionTag"), QStringLiteral("Tank 1"));
    EXPECT_EQ(mainText("Edit_IO_Link_LocationTag"), QStringLiteral("Halle B"));
    // Address 71 counts tenths, and the text has a decimal comma: a byte of 25 is shown as 2,5.
    // The writer goes the other way and makes 15 of 1,5.
    EXPECT_EQ(mainText("Edit_vrtplus_MD"), QStringLiteral("2,5"));

    // A flag label shows its whole byte in decimal, so the 3 of Label_TeachIn_Flags means that
    // bits 0 and 1 are set.
    for (const auto &[label, caption] : {std::pair{"Label_SSC1_Flags", "1"}, std::pair{"Label_TeachIn_Flags", "3"},
                                         std::pair{"Label_TK_Flags", "1"}, std::pair{"Label_Messung_Flags", "0"}})
        EXPECT_EQ(form<QLabel>(label)->text(), QLatin1String(caption)) << label;
    EXPECT_FALSE(form<QCheckBox>("CheckBox_Messung_Flags_1")->isChecked()) << "counts of 0.1 mm";

    for (const auto &[spin, value] : {std::pair{"SpinEdit_SSC1_Offset", 5}, std::pair{"SpinEdit_SSC2_Offset", 10},
                                      std::pair{"SpinEdit_RefTemp", 22}}) {
        auto *s = main<QSpinBox>(spin);
        ASSERT_TRUE(s) << spin;
        EXPECT_EQ(s->value(), value) << spin;
        EXPECT_EQ(ui::tag(s), 0) << spin;
    }
    EXPECT_EQ(form<QSpinBox>("SpinEdit_strobe_empfindlichkeithystereseStaerke")->value(), 3);
    EXPECT_EQ(Form1->ComboBox_TY->currentIndex(), 4);
    EXPECT_EQ(form<QComboBox>("ComboBox_LCtrl_1_Messdatensatz")->currentIndex(), 1);
    EXPECT_EQ(form<QComboBox>("ComboBox_LCtrl_2_Messdatensatz")->currentIndex(), 0);
    EXPECT_EQ(main<QComboBox>("ComboBox_vrtplus_Filterstaerke")->currentIndex(), 3);
    // The memo gets one line for each byte, twelve in all, so index 11 below is the last point.
    EXPECT_EQ(form<Memo>("Memo_strobe_stuetzpunkte_X")->lines()->list(),
              (QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110"}));
    EXPECT_EQ(form<Memo>("Memo_strobe_stuetzpunkte_Y")->lines()->at(11), QStringLiteral("5"));

    // The reader fills these variables beside the controls. Where a variable has a list as well,
    // as Reichweitentyp with ComboBox_TY, both must come from the same byte.
    EXPECT_EQ(SSC1_Modus, 1);
    EXPECT_EQ(SSC2_Modus, 2);
    EXPECT_EQ(Ausgangskonfiguration, 2);
    EXPECT_EQ(Reichweitentyp, 4);
    EXPECT_EQ(Filtertyp, 1);
    EXPECT_EQ(Filterparameter, 3);
    EXPECT_EQ(Blindzone_in_BZ, 250);
    EXPECT_EQ(VGA_in_BZ, 12);
    EXPECT_EQ(KTW_in_BZ, 280);

    // The measured value's divisor is the expert form's.
    EXPECT_EQ(measure::currentDecodeContext().Edit1_Umrechnung_Messwert, QStringLiteral("1000"));
    EXPECT_EQ(dialogs.messages(), QStringList());

    // The reader leaves the zones in counts; the window set-up turns them into millimetres.
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::vrtplus).reader));
    EXPECT_EQ(Form1->Edit_OM->text(), Wert_OM);
    // These are counts of 0.1 mm, so 1000 stands for 100 mm and 300 for 30 mm. They can be seen
    // here because the reader has just run alone, while decode() has the window set-up follow it.
    EXPECT_EQ(FZA1_Start, 1000.0);
    EXPECT_EQ(FZA1_Breite, 300.0);
    EXPECT_EQ(FZA1_Staerke, 2.0);
    EXPECT_EQ(FZA2_Start, 0.0);
}

// An opened file brings neither identity nor calibration: the next write sends the
// sensor's bytes. Its temperature compensation counts only while defaults are written.
TEST_F(VrtPlusTest, FileKeepsTheSensorsProtectedBytes)
{
    const QStringList sensorBlock = fixture(QStringLiteral("vrt+"));
    decode(sensorBlock);
    QStringList file = sensorBlock;
    // The file gets 99 at these addresses, so a value taken from it by mistake differs from the
    // sensor's. At address 80 the low byte of the word 600, which is 88 + 2 * 256, becomes 99, and
    // the word becomes 611: the value expected while defaults are written.
    for (int a : {4, 9, 14, 47, 50, 80, 97, 315, 317, 319, 351, 354})
        file = with(file, a, 99);
    // Two changes that must come through: byte 18 makes the file's version 1.2.4, and byte 20
    // turns the set point 2500, which is 196 + 9 * 256, into 7 + 9 * 256 = 2311.
    file = with(with(file, 18, 4), 20, 7);

    const struct {
        ModusWort::Intern mode;
        const char *tau; // Edit_TK_stat_p_Tau
    } cases[] = {{ModusWort::Intern::None, "600"}, {ModusWort::Intern::Default, "611"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.mode));
        // The mode decides during decoding which bytes of the file count, so it has to be set
        // first.
        setModusWort(c.mode);
        decode(file, true);
        EXPECT_EQ(formText("Edit_serial"), QStringLiteral("21034567"));
        EXPECT_EQ(formText("Edit_FAN1"), QStringLiteral("123456789"));
        EXPECT_EQ(formText("Edit_FAN2"), QStringLiteral("20210"));
        EXPECT_EQ(formText("Edit_CH"), QStringLiteral("812"));
        EXPECT_EQ(formText("Edit_CL"), QStringLiteral("203"));
        EXPECT_EQ(formText("Edit_Sendefrequenz"), QStringLiteral("200"));
        EXPECT_EQ(formText("Edit_strobe_verstaerkerabgleich"), QStringLiteral("128"));
        EXPECT_EQ(formText("Edit_VL"), QStringLiteral("120"));
        EXPECT_EQ(formText("Edit_TK_stat_p_Tau"), QLatin1String(c.tau));
        EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("2311")) << "other bytes are the file's";
        // The file's version goes beside the sensor's.
        EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("197121"));
        EXPECT_EQ(Form1->Edit_VS_file->text(), QStringLiteral("262657"));
        EXPECT_EQ(Form1->Edit_VS_file->toolTip(), QStringLiteral("1.2.4.0"));
        EXPECT_EQ(Softwarestand_Text, QStringLiteral("197121"));
        // The image is mixed byte by byte: 71 is the low byte of the sensor's serial number
        // 21034567, while the 7 is the file's. Checking the edits alone would not show this.
        EXPECT_EQ(Parameter_Abbild[4], 71);
        EXPECT_EQ(Parameter_Abbild[20], 7);
        // Back to the sensor for the next case.
        setModusWort(ModusWort::Intern::None);
        decode(sensorBlock);
    }
}

TEST_F(VrtPlusTest, VersionHintOfSensorAndFile)
{
    QStringList block = fixture(QStringLiteral("vrt+"));
    // Addresses 16 to 19 hold the version, and here all four bytes are fixed by the test, so the
    // hints do not depend on the fixture.
    for (int k = 0; k < 4; ++k)
        block = with(block, 16 + k, QList<int>{1, 2, 3, 0}[k]);
    decode(block);
    EXPECT_EQ(Form1->Edit_VS->toolTip(), QStringLiteral("1.2.3"));
    // A file's version is shown as four single bytes, so the 1 at address 19 appears as a part of
    // its own. The sensor's hint must stay as it was.
    decode(with(block, 19, 1), true);
    EXPECT_EQ(Form1->Edit_VS_file->toolTip(), QStringLiteral("1.2.3.1"));
    EXPECT_EQ(Form1->Edit_VS->toolTip(), QStringLiteral("1.2.3"));
    decode(with(block, 19, 1));
    // The same byte read from a sensor is the high half of the third part: 3 + 1 * 256 = 259.
    EXPECT_EQ(Form1->Edit_VS->toolTip(), QStringLiteral("1.2.259")) << "a sensor's third part is the word 18/19";
}

// The block's own type number picks the layout.
TEST_F(VrtPlusTest, TypeTwentyHasItsShortLayout)
{
    // The type number starts out as 6, so a layout chosen from the earlier sensor instead of the
    // block would fail the checks below.
    Sensor_Typnummer = 6;
    decode(fixture(QStringLiteral("vrt+_20")));
    EXPECT_EQ(Sensor_Typnummer, 20);
    const Shown mainFields[] = {
        {"Edit_MessungWiederholrateECHO", "100"}, {"Edit_MessungWiederholrateNOECHO", "500"},
        {"Edit_SendeImpulsAnzahl", "8"}, {"Edit_Sendefrequenz", "200"}, {"Edit_Wandleroffset", "12"},
        {"Edit_FS", "400"}, {"Edit_DR", "4000"}, {"Edit_MBE", "4500"}, {"Edit_Flags", "0"}, {"Edit_TK", "1"},
        {"Edit_Strobestart", "350"}, {"Edit_SAmpDISminTime", "20"},
        {"Label_Batterie_eingesetzt", "13.09.20 12:26:40"},
    };
    for (const auto &f : mainFields)
        EXPECT_EQ(mainText(f.control), QLatin1String(f.text)) << f.control;
    // Only the start is compared, so the label is free to carry more text behind the number.
    EXPECT_TRUE(mainText("Label_bz_Wert").startsWith(QStringLiteral("300")));
    // The blind zone has three places to reach: the label in the main window, the edit on Form1
    // and the variable Wert_BZ.
    EXPECT_EQ(formText("Edit_vrtplus_BZ"), QStringLiteral("300"));
    EXPECT_EQ(Wert_BZ, 300.0);
    EXPECT_EQ(Wert_KT, 300.0);
    EXPECT_EQ(Wert_FS, 400.0);
    EXPECT_EQ(Wert_DR, 4000.0);
    for (const auto &[combo, item] : {std::pair{"ComboBox_Buzzer", 1}, std::pair{"ComboBox_Led", 2},
                                      std::pair{"ComboBox_Schaltausgang", 1}})
        EXPECT_EQ(main<QComboBox>(combo)->currentIndex(), item) << combo;
    EXPECT_EQ(Form1->ComboBox_TY->currentIndex(), 4);
    EXPECT_EQ(Reichweitentyp, 4);
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("21034580"));
    EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("0")) << "the full layout's fields are not filled";

    // Type 20 in a block whose sensor reported type 6 and the other way round.
    decode(with(with(fixture(QStringLiteral("vrt+_20")), 2, 6), 33, 77));
    EXPECT_EQ(Sensor_Typnummer, 6);
    // Address 33 was set to 77 and address 34 holds 1 in this block, which the full layout reads
    // as one word: 77 + 1 * 256 = 333.
    EXPECT_EQ(formText("Edit_SSC2_SP2"), QStringLiteral("333")) << "addresses 33/34 in the full layout";
}

TEST_F(VrtPlusTest, UndefinedFilterOfTheThreeFilterTypes)
{
    // The literal holds a backslash followed by an r, not a carriage return, and the dialog's text
    // is compared in just that form.
    const QString message = QStringLiteral("Undefinierter Messwertfilter in den Parametern,\\rsetze Messwertfilter um auf F01");
    // Types 7 and 21 offer three filters, so codes 3 and 4 bring the message and the list falls
    // back to F01, while code 2 still fits. Types 6, 8 and 10 offer five, so code 4 shows F04
    // without a message.
    const struct {
        int type, code;
        bool message;
        int items;
        const char *shown;
    } cases[] = {
        {7, 4, true, 3, "F01"}, {21, 3, true, 3, "F01"}, {7, 2, false, 3, "F02"},
        {8, 4, false, 5, "F04"}, {6, 0, false, 5, "F00"}, {10, 3, false, 5, "F03"},
    };
    auto *combo = main<QComboBox>("ComboBox_vrtplus_Filtertyp");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type * 100 + c.code);
        dialogs.clearShown();
        // An answer is queued only where a dialog is expected.
        if (c.message)
            dialogs.answer(ui::Answer::Ok);
        decode(with(with(fixture(QStringLiteral("vrt+")), 2, c.type), 69, c.code));
        EXPECT_EQ(dialogs.messages(), c.message ? QStringList{message} : QStringList());
        EXPECT_EQ(combo->count(), c.items);
        EXPECT_EQ(combo->currentText(), QLatin1String(c.shown));
        EXPECT_EQ(Parameter_Abbild[69], c.code) << "the image keeps the block's byte";
    }
}

TEST_F(VrtPlusTest, ItemBeyondTheListLeavesNoSelection)
{
    // The bytes 40 and 17 exceed what the two lists offer. An index of -1 means no selection; the
    // variable and the image still hold the 40, so the sensor's value is not lost by being shown.
    decode(with(with(fixture(QStringLiteral("vrt+")), 313, 40), 99, 17));
    EXPECT_EQ(Form1->ComboBox_TY->currentIndex(), -1);
    EXPECT_EQ(form<QComboBox>("ComboBox_LCtrl_1_Messdatensatz")->currentIndex(), -1);
    EXPECT_EQ(Reichweitentyp, 40);
    EXPECT_EQ(Parameter_Abbild[313], 40);
}

TEST_F(VrtPlusTest, ReferenceTemperatureIsASignedByte)
{
    // The byte is read as two's complement: 250 - 256 = -6.
    decode(with(fixture(QStringLiteral("vrt+")), 75, 250));
    EXPECT_EQ(main<QSpinBox>("SpinEdit_RefTemp")->value(), -6);
}

TEST_F(VrtPlusTest, ByteTextsDropZeroBytes)
{
    QStringList block = fixture(QStringLiteral("vrt+"));
    for (int a = 149; a < 181; ++a)
        block = with(block, a, 0);
    // Of the 32 cleared bytes only the first and third get a letter. The zero between them must be
    // skipped and not end the text, or only "A" would be shown.
    block = with(with(block, 149, 65), 151, 66);
    decode(block);
    EXPECT_EQ(formText("Edit_IO_Link_VendorName"), QStringLiteral("AB"));
}

} // namespace
