// The kibo-group conversions, identity step, reader and comparison table over the
// shared fixture blocks (welo, welo_2, fyrf, hovf, hovf_5, kibo; device ID 3 is listed).
#include "support/codecfixture.h"

#include "codecs/qel/qel14.h"
#include "codecs/sidetable.h"
#include "codecs/typenumber/form_kibo.h"
#include "codecs/typenumber/kibo.h"
#include "codecs/typenumber/state.h"
#include "editors/state.h"
#include "link/state.h"
#include "measure/decode.h"
#include "measure/measurement.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_prod.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Common ground of the tests below: each one runs with a cut-down registration of the kibo codec,
// and the helpers give a block with one address changed, the text of an edit on Form1 and the two
// memos the comparison table is filled from.
class KiboTest : public CodecTest {
protected:
    // The reader alone: the display filler and the window set-up park points and
    // apply the filter panel's rules, which kibo_edit_test.cpp covers.
    void SetUp() override
    {
        // The base set-up comes first; the codec is then registered again with two routines
        // emptied. The other routines in r go back unchanged, so runIdentity still finds the
        // identity step.
        CodecTest::SetUp();
        FamilyRoutines r = familyRoutines(Codec::kibo);
        r.filler = {};
        r.setup = {};
        registerCodec(Codec::kibo, r);
    }
    void TearDown() override
    {
        // The registration is global and outlives the test object, so it is put back here.
        // Otherwise later tests in the same program would run without filler and set-up.
        resetCodecs();
        CodecTest::TearDown();
    }
    // Takes the block by value, so the caller's list stays as it was and calls can be nested to
    // change several addresses.
    static QStringList with(QStringList block, int address, int value)
    {
        block[address + 1] = QString::asprintf("%.3d:%.3d", address, value);
        return block;
    }
    // A wrong object name gives "<missing>", so the comparison fails with a readable text instead
    // of a crash on a null pointer.
    static QString text(const char *name)
    {
        const auto *e = Form1->findChild<QLineEdit *>(QLatin1String(name));
        return e ? e->text() : QStringLiteral("<missing>");
    }
    static KiboPage *page() { return Form1->TabSheet_kibo; }
    static Lines *sensorMemo() { return Form1->TabSheet_parameter->MemoSensor->lines(); }
    static Lines *fileMemo() { return Form1->TabSheet_parameter->MemoDatei->lines(); }
};

// Both factors multiply a 16-bit count. A high byte of 1 alone is 256 counts: 17.5832064 mm with
// the first and 14.375000064 mm with the second, the values in the conversion test.
constexpr double kOld = 0.0686844;    // mm per count, type numbers 1 and 13
constexpr double kNew = 0.056152344;  // every other type number

TEST_F(KiboTest, ConversionsAtTheEdges)
{
    // The count is lo + 256 * hi; with offset set, Wert_LT is taken off before the factor is
    // applied. Low 0, high 1 and an offset of 10 leave 246 counts. With offset false, Wert_LT has
    // no part in the result.
    const struct {
        int type;
        int lt;
        quint8 lo, hi;
        bool offset;
        double mm;
    } toMm[] = {
        {3, 10, 5, 0, true, 0.0},          // below the offset: no negative distance
        {13, 0, 0, 1, false, 17.5832064},
        {3, 0, 0, 1, false, 14.375000064},
        {1, 10, 0, 1, true, 246 * kOld},
        {4, 10, 10, 0, true, 0.0},
    };
    for (const auto &c : toMm) {
        SCOPED_TRACE(c.type);
        // The conversions take type number and offset from these globals, not as arguments, so
        // both have to be set before each call.
        Sensor_Typnummer = quint16(c.type);
        Wert_LT = quint8(c.lt);
        EXPECT_NEAR(RawToMm_kibo(c.lo, c.hi, c.offset), c.mm, 1e-9);
    }
    // The way back divides by the factor, rounds, and adds Wert_LT if offset is set. For -10 mm,
    // -10 / 0.056152344 rounds to -178; 65536 - 178 = 65358 = 255 * 256 + 78, hence the bytes
    // "078" and "255".
    const struct {
        int type;
        int lt;
        bool offset;
        double mm;
        const char *lo, *hi;
    } toBytes[] = {
        {3, 12, true, 0.0, "012", "000"},
        {3, 0, false, -10.0, "078", "255"},  // -178 as 16-bit two's complement
        {13, 0, false, 17.5832064, "000", "001"},
        {1, 5, true, 1.0, "020", "000"},     // 14.56 counts round to 15, plus 5
        {3, 0, false, 1e300, "000", "000"},  // no count at all: nothing undefined
    };
    for (const auto &c : toBytes) {
        SCOPED_TRACE(c.mm);
        Sensor_Typnummer = quint16(c.type);
        Wert_LT = quint8(c.lt);
        EXPECT_EQ(MmToLoStr_kibo(c.offset, c.mm), QLatin1String(c.lo));
        EXPECT_EQ(MmToHiStr_kibo(c.offset, c.mm), QLatin1String(c.hi));
    }
}

TEST_F(KiboTest, BytesToMillimetresAndBackForEveryCount)
{
    Wert_LT = 37;
    // One type number for each of the two factors is enough here.
    for (int type : {1, 3}) {
        Sensor_Typnummer = quint16(type);
        // With the offset the loop starts at Wert_LT: the counts 0 to 36 would be held at 0 mm and
        // come back as 37, so they have no way back.
        for (bool offset : {false, true})
            for (int n = offset ? Wert_LT : 0; n <= 0xFFFF; ++n) {
                // The cast to quint8 keeps the low eight bits: count 1000 goes in as 232 and 3,
                // and 232 + 3 * 256 is 1000 again.
                const double mm = RawToMm_kibo(quint8(n), quint8(n >> 8), offset);
                const int back = MmToLoStr_kibo(offset, mm).toInt() + 256 * MmToHiStr_kibo(offset, mm).toInt();
                // A plain comparison keeps some 262,000 passes free of test macros, and FAIL
                // leaves the test at the first count that does not match.
                if (back != n)
                    FAIL() << "type " << type << " count " << n << " came back as " << back;
            }
    }
}

// The reader over each fixture, as a read from the sensor decodes it.
TEST_F(KiboTest, ReaderTakesEachKindsLayout)
{
    // The distances are given as counts after the offset is taken off: the welo block holds 1466
    // with Wert_LT 10, hence 1456. The column rr depends on the type: 100 for types 1 and 13,
    // about 81.38 for 2 and 3, and 25000 for 4 and 5.
    const struct {
        const char *fixture;
        const char *kind;
        int type;      // from relative byte 0
        double xa, dr, gt, rr;
        quint32 onDelay;
        double ha, hb;
        const char *vs, *product, *deviceId, *productId;
    } cases[] = {
        // GT beyond DR comes back as DR; bit 6 of register 1 clear doubles the on-delay.
        {"welo", "welo", 1, 1456 * kOld, 8736 * kOld, 8736 * kOld, 100, 100, 146 * kOld, 146 * kOld, "23",
         "<kept>", "<kept>", "<kept>"},
        {"welo_2", "welo", 2, 1456 * kNew, 8736 * kNew, 8736 * kNew, 250 * 0.3255208, 50, 146 * kNew, 146 * kNew,
         "24", "<kept>", "<kept>", "<kept>"},
        {"fyrf", "fyrf", 3, 1454 * kNew, 10672 * kNew, 8988 * kNew, 250 * 0.3255208, 100, 146 * kNew, 146 * kNew,
         "23", "fyrf 340 IU", "7", "1084687"},
        // Type 4: both hystereses from relative 40 without offset.
        {"hovf", "hovf", 4, 1456 * kNew, 8736 * kNew, 8736 * kNew, 25000, 100, 36 * kNew, 36 * kNew, "23",
         "hovf 600 IU", "9", "123456"},
        {"hovf_5", "hovf", 5, 1456 * kNew, 8736 * kNew, 8736 * kNew, 25000, 50, 146 * kNew, 146 * kNew, "23",
         "hovf 350 D", "5", "654321"},
        // Base 0: the product id of absolute 47..49 lies in the window limits.
        {"kibo", "kibo", 13, 1456 * kOld, 8736 * kOld, 8736 * kOld, 100, 100, 146 * kOld, 146 * kOld, "31",
         "kibo 600 D2", "2", "2304034"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        // A marker text goes into the three edits before each decode. The two welo sets must leave
        // it there; without it, a text left over from the previous set could pass as a result.
        for (const char *name : {"Edit_Produktname_hov", "Edit_Device_ID_hov", "MaskEdit_Product_ID"})
            Form1->findChild<QLineEdit *>(QLatin1String(name))->setText(QStringLiteral("<kept>"));
        // Distances are held at 0 or above, so -1 cannot come from a block. Finding it after the
        // decode proves that the reader left the point alone.
        Wert_XC = Wert_YC = Wert_YD = Wert_XD = -1;
        decodeAs(c.kind, fixture(QLatin1String(c.fixture)), false);
        EXPECT_EQ(Sensor_Typnummer, c.type);
        EXPECT_NEAR(Wert_XA, c.xa, 1e-9);
        EXPECT_NEAR(Wert_DR, c.dr, 1e-9);
        EXPECT_NEAR(Wert_GT, c.gt, 1e-9);
        EXPECT_NEAR(Wert_RR, c.rr, 1e-9);
        EXPECT_EQ(Haltezeit_kleiner, c.onDelay);
        EXPECT_EQ(Haltezeit_groesser, 20u);
        EXPECT_NEAR(Hysterese_HA, c.ha, 1e-9);
        EXPECT_NEAR(Hysterese_HB, c.hb, 1e-9);
        EXPECT_EQ(Form1->Edit_VS->text(), QLatin1String(c.vs));
        EXPECT_EQ(VS_Nummer_Sensor, QByteArray(c.vs).toInt());
        EXPECT_EQ(text("Edit_Produktname_hov"), QLatin1String(c.product));
        EXPECT_EQ(text("Edit_Device_ID_hov"), QLatin1String(c.deviceId));
        EXPECT_EQ(text("MaskEdit_Product_ID"), QLatin1String(c.productId));
        EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("3"));
        // From here to the production numbers the fixtures agree, so the values stand here and not
        // in the table.
        EXPECT_EQ(Wert_MD, 30.0);
        EXPECT_EQ(Wert_TB, 5);
        EXPECT_EQ(Wert_TAU, 1200);
        EXPECT_EQ(Wert_Frei51, 51);
        EXPECT_EQ(FAN1_Nummer, 4711001u);
        EXPECT_EQ(FAN2_Nummer, 4711002u);
        const bool hovf = c.type == 4 || c.type == 5;
        if (hovf) {
            // Output 2 holds other values: its points stay as they were.
            EXPECT_EQ(Wert_XC, -1);
            EXPECT_EQ(Wert_XD, -1);
        } else {
            // The offset is the one just read from the block, so a set with another Wert_LT needs
            // no figure of its own. With 10 it is 3206 counts, about 220.2 mm at the older factor.
            EXPECT_NEAR(Wert_XC, (3216 - Wert_LT) * (c.type == 1 || c.type == 13 ? kOld : kNew), 1e-9);
        }
        // Its hystereses of output 2 from the points before the block.
        if (c.type == 5) {
            // The points it is formed from were both set to -1 above, so their difference is 0.
            EXPECT_EQ(Hysterese_HC, 0.0);
        }
    }
    // Checked after the loop, when the kibo set has been decoded last: the values of the hovf sets
    // must survive the decode of a type that does not have them.
    EXPECT_EQ(hovf_Wort10, 2222);
    EXPECT_EQ(hovf_Wort12, 3333);
    EXPECT_EQ(hovf_Byte14, 0x55);
}

TEST_F(KiboTest, WeloReaderTakesCalibrationAndCompensation)
{
    decodeAs("welo", fixture(QStringLiteral("welo")), false);
    EXPECT_EQ(Wert_VL, 512);
    EXPECT_EQ(Wert_VH, 3900);
    EXPECT_EQ(Wert_CL, 700);
    EXPECT_EQ(Wert_CH, 3600);
    EXPECT_EQ(Wert_poti, 128);
    EXPECT_EQ(Wert_TM, 300);
    EXPECT_EQ(Wert_TKF9Ref, 40);
    EXPECT_EQ(Wert_TKF0Ref, 41);
    EXPECT_EQ(Wert_TKF45, 45);
    EXPECT_EQ(Wert_TOFF, 3);
    EXPECT_EQ(Wert_TKF9, 9);
    EXPECT_EQ(Wert_TKF0, 7);
    EXPECT_EQ(Wert_LT, 10);
    EXPECT_EQ(Flags_F1, 0x01);
    EXPECT_EQ(Flags_F2, 0x02);
    EXPECT_EQ(Flags_F8, 0x10);
    EXPECT_EQ(Flags_FA, 0x20);
    EXPECT_EQ(Filtertyp, 2);
    EXPECT_EQ(Filterparameter, 5);
    EXPECT_NEAR(Wert_HY, 29 * kOld, 1e-9);
    EXPECT_NEAR(Wert_KT, 874 * kOld, 1e-9);
    EXPECT_NEAR(Wert_BZ, 874 * kOld, 1e-9);
    // The measurement lines decode with this block's offset.
    const measure::DecodedLine line = measure::decodeLine(u"01466 01466 00512", measure::currentDecodeContext(), {});
    // The context is taken after the decode and so carries its type and offset: 1466 - 10 = 1456
    // counts, about 100.00 mm, the same distance as Wert_XA of this block.
    EXPECT_TRUE(line.decoded);
    EXPECT_NEAR(line.values.Messwert, 1456 * kOld, 1e-6);
}

// The tag places the layout; relative byte 0 only picks factor and branches.
TEST_F(KiboTest, HovfTagKeepsBase32WhateverItsTypeByteSays)
{
    // Address 32 is relative byte 0 of the base-32 layout. Type 1 there selects the older factor
    // and the branch without hovf values, while the addresses read stay those of base 32.
    decodeAs("hovf", with(fixture(QStringLiteral("hovf")), 32, 1), false);
    EXPECT_EQ(Sensor_Typnummer, 1);
    EXPECT_NEAR(Wert_XA, 1456 * kOld, 1e-9);
    EXPECT_NEAR(Wert_XC, (1234 - 10) * kOld, 1e-9); // output 2 read as switch points
    // With its own type byte 4 the same block gives 25000 here.
    EXPECT_NEAR(Wert_RR, 100, 1e-9);
}

TEST_F(KiboTest, AnOpenedFileKeepsTheSensorsProtectedValues)
{
    // The sensor's block is decoded first, so that there are protected values for the file to
    // leave alone.
    decodeAs("welo", fixture(QStringLiteral("welo")), false);
    QStringList file = fixture(QStringLiteral("welo"));
    for (const auto &[address, value] : std::initializer_list<std::pair<int, int>>{
             {36, 99}, {54, 1}, {57, 2}, {60, 3}, {96, 4}, {110, 5}, {116, 6}, {63, 77}, {2, 200}})
        file = with(file, address, value);

    struct {
        // The order of the two cases matters: the second lets the file's values in, and after it
        // the sensor's 300 would be gone. Only low bytes were changed, so TM becomes 99 + 256 =
        // 355 and TAU 3 + 4 * 256 = 1027.
        bool defaults;
        int tm, tkf9Ref, toff, tau;
    } const cases[] = {{false, 300, 40, 3, 1200}, {true, 99 + 256, 1, 2, 3 + 4 * 256}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.defaults);
        setModusWort(c.defaults ? ModusWort::Intern::Default : ModusWort::Intern::None);
        decodeAs("welo", file, true);
        // Set back at once, so that the mode covers this one decode and does not reach the next
        // case or test.
        setModusWort(ModusWort::Intern::None);
        EXPECT_EQ(Wert_TM, c.tm);
        EXPECT_EQ(Wert_TKF9Ref, c.tkf9Ref);
        EXPECT_EQ(Wert_TOFF, c.toff);
        EXPECT_EQ(Wert_TAU, c.tau);
        // Calibration, potentiometer and production numbers never come from a file.
        EXPECT_EQ(Wert_VL, 512);
        EXPECT_EQ(Wert_poti, 128);
        EXPECT_EQ(FAN1_Nummer, 4711001u);
        // The image is the file's; the version goes to the file's edit.
        EXPECT_EQ(Parameter_Abbild[36], 99);
        // Address 96 is the low byte of Wert_VL: the image takes the file's 4 while the live value
        // above stays 512. The two may differ after a file is opened.
        EXPECT_EQ(Parameter_Abbild[96], 4);
        EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("23"));
        EXPECT_EQ(Form1->Edit_VS_file->text(), QStringLiteral("77"));
        EXPECT_EQ(VS_Nummer_Datei, 77);
        EXPECT_NEAR(Wert_XA, (200 + 5 * 256 - 10) * kOld, 1e-9);
    }
}

TEST_F(KiboTest, AnAddressBeyondTheBlockChangesNoLiveAddress)
{
    const QStringList block = fixture(QStringLiteral("welo"));
    decodeAs("welo", block, false);
    // A marker: the line for address 5 is replaced below, so nothing may write this byte.
    Parameter_Abbild[5] = 0xEE;
    QStringList bad = block;
    bad[6] = QStringLiteral("300:007");
    bad[8] = QStringLiteral("07:123"); // colon in column 3
    decodeAs("welo", bad, false);
    EXPECT_EQ(Parameter_Abbild[44], 116); // 300 modulo 256 would have hit it
    EXPECT_EQ(Parameter_Abbild[5], 0xEE);
    // The first three columns, "07:", are no number, and the value ends up in byte 255, beyond the
    // 128 addresses of a block.
    EXPECT_EQ(Parameter_Abbild[255], 23); // the value columns 5..7 of "07:123"
    EXPECT_EQ(Parameter_Abbild[4], 0x4C);
}

// The identity step copies the identity into the expert form and leaves the image
// (the set in work) alone.
TEST_F(KiboTest, IdentityStepCopiesTheIdentityOfEachKind)
{
    const struct {
        const char *fixture;
        int type;
        const char *ast, *product, *productId, *vh, *vs;
    } cases[] = {
        {"welo", 1, "", "", "1084687", "3900", "23"}, // relative 15 is address 015
        {"welo_2", 2, "", "", "1084687", "3900", "24"},
        {"fyrf", 3, "Halle 2 Linie 7", "fyrf 340 IU", "1084687", "1111", "23"},
        {"hovf", 4, "Presse 4", "hovf 600 IU", "123456", "1111", "23"}, // address 047
        {"hovf_5", 5, "Waage", "hovf 350 D", "654321", "1111", "23"},
        {"kibo", 13, "", "kibo 600 D2", "1084687", "1111", "31"}, // no AST before a base-0 layout
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        // Neither this nor "alt" occurs in the fixtures. The welo sets must replace 1111 by 3900
        // from their block, the others show it unchanged, and an AST expected to be empty has to
        // be cleared actively.
        Wert_VH = 1111;
        page()->Edit_AST_hov->setText(QStringLiteral("alt"));
        // A pattern in which neighbouring bytes differ, wrapping at 256: byte 40 gets 280 - 256 =
        // 24. A stray write into the image would then show in the comparison below.
        for (size_t i = 0; i < Parameter_Abbild.size(); ++i)
            Parameter_Abbild[i] = quint8(i * 7);
        const auto image = Parameter_Abbild;
        Sensor_Typnummer = quint16(c.type);
        params()->setList(fixture(QLatin1String(c.fixture)));
        ASSERT_TRUE(runIdentity(Codec::kibo));
        EXPECT_EQ(Parameter_Abbild, image);
        EXPECT_EQ(Anzahl_Adressen, 128);
        EXPECT_EQ(page()->Edit_AST_hov->text(), QLatin1String(c.ast));
        EXPECT_EQ(page()->Edit_Produktname_hov->text(), QLatin1String(c.product));
        EXPECT_EQ(page()->MaskEdit_Product_ID->text(), QLatin1String(c.productId));
        EXPECT_EQ(Form1->TabSheet_Prod->Edit_VH->text(), QLatin1String(c.vh));
        EXPECT_EQ(Form1->Edit_VS->text(), QLatin1String(c.vs));
        EXPECT_EQ(Softwarestand_Text, QLatin1String(c.vs));
        EXPECT_EQ(Form1->Edit_serial->text(), QStringLiteral("2026001"));
        EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("4711001"));
        EXPECT_EQ(Form1->Edit_FAN2->text(), QStringLiteral("4711002"));
        EXPECT_EQ(page()->Edit_kibo_TM->text(), QLatin1String(c.type == 13 ? "280" : "300"));
        EXPECT_EQ(page()->Edit_TKF9Ref->text(), QStringLiteral("40"));
        EXPECT_EQ(page()->Edit_TOFF->text(), QStringLiteral("3"));
        EXPECT_EQ(page()->Edit_TAU->text(), QStringLiteral("1200"));
    }
}

// The identity re-read of a write leaves the AST the user typed: the write sends it.
TEST_F(KiboTest, IdentityBeforeAWriteKeepsTheTypedAst)
{
    decodeAs("hovf", fixture(QStringLiteral("hovf")), false);
    page()->Edit_AST_hov->setText(QStringLiteral("Neue Presse"));
    Sensor_Typnummer = 4;
    params()->setList(fixture(QStringLiteral("hovf")));
    // The flag tells the identity step that a write is under way. The rollback restores it when
    // the test ends, also when the ASSERT below leaves early.
    const QScopedValueRollback<bool> write(nur_auslesen, true);
    ASSERT_TRUE(runIdentity(Codec::kibo));
    EXPECT_EQ(page()->Edit_AST_hov->text(), QStringLiteral("Neue Presse"));
    // Just the AST is spared; the product name is still taken from the block.
    EXPECT_EQ(page()->Edit_Produktname_hov->text(), QStringLiteral("hovf 600 IU"));
}

// ---- the comparison table ------------------------------------------------------------

TEST_F(KiboTest, ComparisonTableMarksWhereSensorAndFileDiffer)
{
    const QStringList sensor = fixture(QStringLiteral("welo"));
    const QStringList file = with(sensor, 18, 255);
    // Both memos are filled before the decode, since the table is built from their texts during
    // it. They differ at address 18 alone.
    sensorMemo()->setList(with(sensor, 18, 0));
    fileMemo()->setList(file);
    // Cleared so that the 4 below has to come from this decode.
    F2_Formular = 0;
    decodeAs("welo", sensor, false);
    EXPECT_EQ(F2_Formular, 4);
    const codecs::SideTable *t = Form_kibo->Parameter_Tabelle;
    // One header row and 128 addresses, so address n stands in row n + 1: address 18 in row 19.
    ASSERT_EQ(t->rowCount(), 129);
    // A cell that was never filled has no item; it reads as an empty text here instead of a null
    // pointer.
    auto cell = [t](int row, int column) { return t->item(row, column) ? t->item(row, column)->text() : QString(); };
    EXPECT_EQ(cell(0, 1), QStringLiteral("Adresse"));
    EXPECT_EQ(cell(19, 0), QStringLiteral("Flagregister 1\t"));
    EXPECT_EQ(cell(19, 1), QStringLiteral("018"));
    EXPECT_EQ(cell(19, 2), QStringLiteral("000"));
    EXPECT_EQ(cell(19, 3), QStringLiteral("255"));
    EXPECT_EQ(cell(19, 4), QStringLiteral("x"));
    EXPECT_EQ(t->item(19, 4)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(cell(20, 4), QString()); // 019 equal
    EXPECT_EQ(t->item(20, 4)->background().style(), Qt::NoBrush);
    EXPECT_EQ(cell(97, 0), QStringLiteral(" low Byte unterer Abgleichwert Spannung\t"));

    // Without a file every row with a sensor value differs.
    fileMemo()->clear();
    // Clearing the memo does not rebuild the table, the button does. A sensor value of "000"
    // counts as different from a missing one, so the marks must stand in all 128 rows.
    Form_kibo->Button1->click();
    for (int row = 1; row < t->rowCount(); ++row)
        ASSERT_EQ(cell(row, 4), QStringLiteral("x")) << row;

    // The copy: the header and one line per address, the caption column left out.
    Form_kibo->Button_Copy_kibo->click();
    const QStringList copied = Form_kibo->Memo1->lines()->list();
    ASSERT_EQ(copied.size(), 129);
    EXPECT_EQ(copied.first(), QStringLiteral("Adresse\tSensor\tDatei\tungleich"));
    // The empty file column leaves two tabs in a row, so "x" stays in the fourth column when the
    // text is pasted elsewhere.
    EXPECT_EQ(copied.at(19), QStringLiteral("018\t000\t\tx"));
    EXPECT_EQ(QApplication::clipboard()->text().split(QLatin1Char('\n')), copied);
}

// fyrf and hovf blocks are listed by absolute address under the base-0 captions.
TEST_F(KiboTest, FyrfRowsStandUnderTheBaseZeroCaptions)
{
    const QStringList block = fixture(QStringLiteral("fyrf"));
    sensorMemo()->setList(block);
    fileMemo()->setList(block);
    decodeAs("fyrf", block, false);
    const codecs::SideTable *t = Form_kibo->Parameter_Tabelle;
    EXPECT_EQ(t->item(51, 0)->text(), QStringLiteral("frei\t"));
    // Row 51 is address 50, which is base 32 plus relative 18.
    EXPECT_EQ(t->item(51, 2)->text(), QStringLiteral("001")); // flag register 1 of the fyrf layout
    EXPECT_EQ(t->item(51, 4)->text(), QString());
}

TEST_F(KiboTest, F2ShowsAndHidesTheFormAfterADecode)
{
    MainDlg->show();
    decodeAs("welo", fixture(QStringLiteral("welo")), false);
    QWidget *control = MainDlg->BitBtn_Open;
    // The key goes to a button, not to the window itself, so F2 has to work from a control inside
    // it. The decode before it has chosen the form that F2 shows.
    QTest::keyRelease(control, Qt::Key_F2);
    EXPECT_TRUE(Form_kibo->isVisible());
    QTest::keyRelease(control, Qt::Key_F2);
    EXPECT_FALSE(Form_kibo->isVisible());
}

} // namespace
