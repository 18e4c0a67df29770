/*
 * Checks both directions of the conversion between count text and millimetres, with the unit set
 * by a check box on the form. Ticked, one count is 1 mm; unticked, it is 0.1 mm, so the text 250
 * gives 250 or 25. Each row sets the box before it converts, and the last part repeats the check
 * through the editor hooks.
 */
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/hooks.h"
#include "model/expert/form1.h"
#include "shell/forms.h"
#include "support/fixtures.h"

#include <QCheckBox>

namespace {

class VrtPlusUnits : public FormsTest {
protected:
    void setUnit(bool oneMm) const
    {
        Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_Messung_Flags_1"))->setChecked(oneMm);
    }
};

// The unit is read at each conversion, from the measurement flag box of the form.
TEST_F(VrtPlusUnits, CountsAndMillimetresAtTheSensorsUnit)
{
    // Negative counts end at 0, while empty, fractional, partly numeric or hexadecimal text gives
    // no value.
    const struct {
        bool oneMm;
        const char *text;
        std::optional<double> mm;
    } toMm[] = {
        {true, "250", 250.0}, {false, "250", 25.0}, {true, "-5", 0.0}, {false, "-5", 0.0},
        {true, "", std::nullopt}, {true, "2,5", std::nullopt}, {false, "1a", std::nullopt}, {true, "0x10", std::nullopt},
    };
    for (const auto &c : toMm) {
        setUnit(c.oneMm);
        EXPECT_EQ(ParamStrToMm_vrtplus(QLatin1String(c.text)), c.mm) << c.text << " " << c.oneMm;
    }

    // Halves go to the even count (2.5 to 002, 3.5 to 004). Counts wrap at 16 bits: 6553.6 mm is
    // 65536 tenths, hence 000.
    const struct {
        bool oneMm;
        double mm;
        const char *word;
    } toCount[] = {
        {true, 2.5, "002"}, {true, 3.5, "004"}, {false, 12.34, "123"}, {false, 1000.0, "10000"},
        {false, 6553.6, "000"}, {true, -1.0, "65535"}, {true, 1e30, "000"},
    };
    for (const auto &c : toCount) {
        setUnit(c.oneMm);
        EXPECT_EQ(MmToWordStr_vrtplus(c.mm), QLatin1String(c.word)) << c.mm << " " << c.oneMm;
    }

    // The distance editors reach the same routines, also after their hooks are reset.
    editors::resetHooks();
    setUnit(false);
    EXPECT_EQ(editors::hooks().ParamStrToMm_vrtplus(QStringLiteral("1205")), 120.5);
    EXPECT_EQ(editors::hooks().MmToWordStr_vrtplus(120.5), QStringLiteral("1205"));
}

} // namespace
