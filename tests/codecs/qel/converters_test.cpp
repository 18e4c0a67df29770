#include "qelv3_fixture.h"

#include "link/helpers.h"
#include "model/expert/page_qel_plus.h"
#include "model/workflow.h"
#include "shell/state.h"

#include <QLabel>
#include <QLineEdit>

namespace {

TEST(QelV3Converters, DistancesAndSignedMillimetres)
{
    // 582 is 2 * 256 + 70, hence 070 and 002. Converting 99.6 mm directly would give 580 + 1 and a
    // low byte of 069, so 071 proves that the millimetres are rounded first. A negative distance
    // becomes 0 before the one is added.
    const struct {
        QString (*converter)(double);
        double mm;
        const char *expected;
    } distances[] = {
        {MmToLo_qelV3, 100.0, "070"},       {MmToHi_qelV3, 100.0, "002"}, // 582.2 rounds to 582
        {MmToLoPlus1_qelV3, 99.6, "071"},   {MmToHiPlus1_qelV3, 99.6, "002"}, // 100 mm first: 582 + 1
        {MmToLo_qelV3, -5.0, "000"},        {MmToHi_qelV3, -5.0, "000"},
        {MmToLoPlus1_qelV3, -5.0, "001"},
    };
    for (const auto &c : distances)
        EXPECT_EQ(c.converter(c.mm), QLatin1String(c.expected)) << c.mm;

    // Signed values are split as 16-bit two's complement: -1 is 255 in both bytes, 300 is 1 * 256
    // + 44.
    EXPECT_EQ(SignedToLo_kzr("-1"), "255");
    EXPECT_EQ(SignedToHi_kzr("-1"), "255");
    EXPECT_EQ(SignedToLo_kzr("300"), "044");
    EXPECT_EQ(SignedToHi_kzr("300"), "001");
    EXPECT_THROW(SignedToLo_kzr("abc"), ConversionError);

    // The kzr form reads the bytes as signed and adds Wert_VN5: 255, 255 is -1, so 99 mm.
    Wert_VN5 = 100;
    EXPECT_DOUBLE_EQ(RawToMm_kzr(255, 255), 99.0);
    EXPECT_DOUBLE_EQ(RawToMm_kzr(50, 0), 150.0);
    Wert_VN5 = 0;
    EXPECT_NEAR(RawToMm_qelV3(70, 2), 582 / 5.822, 1e-9);
}

TEST(QelV3Converters, ModelByTheFourthCharacter)
{
    // "3.2 " counts with its trailing blank as fourth character; "5.0" has no fourth character and
    // falls to "?".
    const struct {
        const char *version;
        const char *model;
    } cases[] = {
        {"3.2 ", "qel+"}, {"5.00", "qel+"}, {"5.01", "qel-M"}, {"5.02", "qel-R1"}, {"5.03", "qel+DDD"},
        {"5.04", "qel-SyncLeader"}, {"5.05", "kzr"}, {"5.06", "?"}, {"5.0", "?"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Modellname_qelV3(QLatin1String(c.version)), QLatin1String(c.model)) << c.version;
}

using QelV3Identity = QelV3Test;

// The pre-parse of a block's identity: version, model and variant.
TEST_F(QelV3Identity, VersionModelAndVariant)
{
    // The codes are the version's characters, and the number joins the digits around the point:
    // "5.05" gives 50. The second row shows that a version 5 text alone does not make V5_Protokoll
    // true.
    const struct {
        int codes[4];
        int adr65;
        const char *text;
        int number;
        const char *model;
        const char *variant;
        bool v5;
    } cases[] = {
        {{53, 46, 48, 53}, 0, "5.05", 50, "kzr", "V5", true},
        {{53, 46, 48, 49}, 7, "5.01", 50, "qel-M", "V5-3", false},
        {{51, 46, 50, 32}, 0, "3.2 ", 32, "qel+", "V3", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QStringList block{"qelV3"};
        for (int a = 0; a < 100; ++a)
            block << QString::asprintf("%.3d:%.3d", a, a < 4 ? c.codes[a] : a == 65 ? c.adr65 : 0);
        params()->setList(block);
        Get_NR_VS_DI_VH_qelV3();
        EXPECT_EQ(Softwarestand_Text, QLatin1String(c.text));
        EXPECT_EQ(Form1->Edit_VS->text(), QLatin1String(c.text));
        EXPECT_EQ(VS_Nummer_Sensor, c.number);
        EXPECT_EQ(Modellvariante, QLatin1String(c.model));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QLatin1String(c.model));
        EXPECT_EQ(V5_Variante, QLatin1String(c.variant));
        EXPECT_EQ(V5_Protokoll, c.v5);
        EXPECT_EQ(Form1->Label_angSensor->text(), c.v5 ? "V5" : "V3");
    }
}

// Version 3.0 keeps TT at address 65 and TM / 10 at address 64; its writer
// fills 61 to 63 with 255.
TEST_F(QelV3Identity, VersionThirtyKeepsTemperatureInItsOwnForm)
{
    // The codes at 0 to 3 spell "3.0 ", the version that selects this layout.
    QStringList block = fixture("qelV3");
    const int values[][2] = {{0, 51}, {1, 46}, {2, 48}, {3, 32}, {61, 255}, {62, 255}, {63, 255}, {64, 12}, {65, 7}};
    for (const auto &v : values)
        block[v[0] + 1] = QString::asprintf("%.3d:%.3d", v[0], v[1]);
    decode(block);
    EXPECT_EQ(VS_Nummer, 30);
    EXPECT_EQ(Wert_TT, 7);
    EXPECT_EQ(Wert_TM, 120);
    EXPECT_EQ(Form1->TabSheet_qel_family->Edit_TM->text(), "120");

    // Address 64 holds whole tens only, so 125 is written as 012 and the units are lost.
    Form1->TabSheet_qel_family->Edit_TM->setText("125");
    Form1->TabSheet_qel_family->Edit_TT->setText("7");
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    for (int a : {61, 62, 63})
        EXPECT_EQ(at(*written, a), "255") << a;
    EXPECT_EQ(at(*written, 64), "012");
    EXPECT_EQ(at(*written, 65), "007");
}

} // namespace

namespace {

using QelV3Display = QelV3Test;

// The range variant counts only in a V5 block and not for 151 to 155; the range
// class gives the default hysteresis, a class beyond the table leaves it as it was.
TEST_F(QelV3Display, RangeVariantAndRangeClass)
{
    // The order of the rows matters: class 7 is beyond the table, so its 5.0 is what the class 1
    // row before it left behind.
    const struct {
        const char *fixture;
        int variant;
        int rangeClass;
        const char *shown;
        double hysteresis;
    } cases[] = {
        {"qelV3_V5", 42, 6, "42", 2.0}, {"qelV3_V5", 152, 1, "0", 5.0},
        {"qelV3_V5", 156, 7, "156", 5.0}, {"qelV3", 42, 0, "0", 3.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.variant));
        QStringList block = fixture(QLatin1String(c.fixture));
        block[19] = QString::asprintf("018:%.3d", c.rangeClass);
        if (block.size() > 224)
            block[224] = QString::asprintf("223:%.3d", c.variant);
        else
            Wert_TY_hps = quint8(c.variant); // a V3 block does not carry it
        decode(block);
        EXPECT_EQ(Form1->TabSheet_qelV5->Edit_TY_hps->text(), QLatin1String(c.shown));
        EXPECT_EQ(Hysterese_Standard, c.hysteresis);
    }
}

} // namespace
