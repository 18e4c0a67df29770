// Read, shown, set up and written again, a vrt group set gives the block read, but
// for the serial number (and, on 000, the trim value) that only the production mode
// writes; the yq4 writes up to 65.
#include "vrt_fixture.h"

namespace {

struct RoundTrip {
    const char *name;
    const char *fixture;
    std::map<int, int> changes;
    QList<int> dashed; // addresses written "-" outside production
    int last = 71;     // the writer's last address
};

void PrintTo(const RoundTrip &c, std::ostream *os) { *os << c.name; }

class VrtRoundTrip : public VrtTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(VrtRoundTrip, GivesTheBlockReadBack)
{
    const RoundTrip &c = GetParam();
    const QStringList read = block(c.fixture, c.changes);
    decode(c.fixture, read);
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written) << dialogs.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(written->value(0), read.value(0));
    for (int a = 27; a <= c.last; ++a) {
        const QString expected = c.dashed.contains(a) ? QStringLiteral("-") : valueAt(read, a);
        EXPECT_EQ(valueAt(*written, a).toStdString(), expected.toStdString()) << "address " << a;
    }
    for (int a = c.last + 1; a <= 127; ++a)
        EXPECT_EQ(valueAt(*written, a), QString()) << "address " << a;
}

const QList<int> kDashed000{27, 28, 29, 49};
const QList<int> kDashedSsi{27, 28, 29};
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sets, VrtRoundTrip, ::testing::Values(
    RoundTrip{"short164", "vrt", {}, kDashed000},
    // 0xE0: analog output; NT 300, LO 200 mm, HI 900 mm (on whole counts)
    RoundTrip{"shortAnalog", "vrt", {{63, 0xE0}, {48, 0x2C}, {34, 44}, {35, 1}, {36, 0x3A}, {37, 0x0B}, {38, 0x02}, {39, 0x33}}, kDashed000},
    RoundTrip{"pic", "pic", {}, kDashed000},
    RoundTrip{"ssi", "ssi", {}, kDashedSsi},
    // Blind-zone words on which the two constants of the older writer drifted apart;
    // 539 is a blind zone of 224 mm, so D2 starts beyond it (273 mm).
    RoundTrip{"shortBzw104", "vrt", {{50, 104}}, kDashed000},
    RoundTrip{"shortBzw539", "vrt", {{50, 27}, {51, 2}, {40, 160}, {41, 15}, {42, 4}, {43, 16}}, kDashed000},
    RoundTrip{"picBzw539", "pic", {{50, 27}, {51, 2}, {40, 160}, {41, 15}, {42, 4}, {43, 16}}, kDashed000},
    RoundTrip{"ssiBzw539", "ssi", {{50, 27}, {51, 2}}, kDashedSsi},
    RoundTrip{"yqs15", "yqs", {}, kDashedSsi},
    RoundTrip{"yqs24", "yqs24", {}, kDashedSsi},
    // Analog: NT 682 is the blind zone of 38.296 mm; LO 60 mm, HI 240 mm.
    RoundTrip{"yqsAnalog", "yqs", {{63, 0xE0}, {48, 0x61}, {34, 170}, {35, 2}, {36, 72}, {37, 4}, {38, 205}, {39, 16}}, kDashedSsi},
    RoundTrip{"yq4Window", "yq4", {}, kDashedSsi, 65},
    RoundTrip{"yq4Normal", "yq4", {{40, 0x40}, {32, 0}, {33, 0}, {34, 0}, {35, 0}}, kDashedSsi, 65}
), [](const ::testing::TestParamInfo<RoundTrip> &i) { return std::string(i.param.name); });
// clang-format on

} // namespace
