// What a qelV3 write sends for registers the user did not touch: the sensor's own
// value wherever the window shows it otherwise or not at all.
#include "qelv3_fixture.h"

#include <QLineEdit>

namespace {

using QelV3Unedited = QelV3Test;

// `block` with the values of `changes` at their addresses.
QStringList with(QStringList block, std::initializer_list<std::pair<int, int>> changes)
{
    for (const auto &[a, v] : changes)
        block[a + 1] = QString::asprintf("%.3d:%.3d", a, v);
    return block;
}

TEST_F(QelV3Unedited, RegistersShownOtherwiseGoBackAsRead)
{
    const struct {
        const char *what;
        std::initializer_list<std::pair<int, int>> held;
        int address;
        const char *expected;
    } cases[] = {
        // The range variants 151..155 are shown as 0.
        {"range variant 152", {{223, 152}}, 223, "152"},
        {"range variant 155", {{223, 155}}, 223, "155"},
        // A block of 255 registers that address 65 marks as the V3 layout.
        {"range variant of a V5-3 block", {{65, 7}}, 223, "042"},
        // Without a filter the strength is hidden and shows P00.
        {"strength without a filter", {{27, 0}, {28, 4}}, 28, "004"},
        // D1's points the other way round (YC 820 mm below XC 835 mm): the fixed
        // hysteresis has no value the register could hold.
        {"D1 hysteresis, low byte", {{53, 254}}, 236, "020"},
        {"D1 hysteresis, high byte", {{53, 254}}, 237, "000"},
        {"D2 hysteresis, low byte", {{45, 254}, {46, 23}}, 228, "020"},
        // Bits 5 to 7 of the output modes are shown nowhere.
        {"output modes with bits 5 to 7", {{25, 251}}, 25, "251"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        decode(with(fixture("qelV3_V5"), c.held));
        const std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        EXPECT_EQ(at(*written, c.address), QLatin1String(c.expected));
    }
}

// The range variant 152 is shown as 0 and kept; a variant the window shows goes back
// as it was too.
TEST_F(QelV3Unedited, RangeVariantIsShownAsNoneButKept)
{
    decode(with(fixture("qelV3_V5"), {{223, 152}}));
    EXPECT_EQ(Form1->TabSheet_qelV5->Edit_TY_hps->text(), "0");
    EXPECT_EQ(Wert_TY_hps, 152);
    decode(with(fixture("qelV3_V5"), {{223, 101}}));
    EXPECT_EQ(Form1->TabSheet_qelV5->Edit_TY_hps->text(), "101");
    EXPECT_EQ(at(*write(), 223), "101");
}

} // namespace
