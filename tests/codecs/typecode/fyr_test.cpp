/*
 * Loads the shared fyr block, with single registers changed, into the global values and the form's
 * controls, writes it back and compares the register strings address by address. A parametrised
 * suite covers the unedited round trip; the other tests look at what the load shows, what edits do
 * to the write, and when the write refuses. The writer works from the globals and controls that a
 * load has filled, so a write follows a decode. Forms and globals outlive a single decode, which
 * is why several tests load one set after another and check that nothing carries over.
 */
#include "fyr_fixture.h"

#include "codecs/typecode/fyr.h"
#include "editors/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_prod.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// ---- round trips -------------------------------------------------------------------

struct RoundTrip {
    // Doubles as the suffix of the generated test name, so it must be unique and made of letters
    // and digits only.
    const char *name;
    std::map<int, int> changes;
    // Keyed by address, with the three-digit text the write must give. Addresses not listed have
    // to come back exactly as read.
    std::map<int, QString> written; // where the write differs from the read
};

// GoogleTest finds this by argument lookup and prints the name in a failure instead of dumping the
// struct.
void PrintTo(const RoundTrip &c, std::ostream *os) { *os << c.name; }

class FyrRoundTrip : public FyrTest, public ::testing::WithParamInterface<RoundTrip> {};

// Low byte first, 5.822 counts to the millimetre: in windowMode 50 and 18 make 50 + 18 * 256 =
// 4658 counts, about 800 mm. The conversion to millimetres and back must hit the same count, or a
// register differs.
TEST_P(FyrRoundTrip, GivesTheBlockReadBack)
{
    const RoundTrip &c = GetParam();
    const QStringList read = block(c.changes);
    decode(read);
    const std::optional<QStringList> w = write();
    // A refused write returns no list; the messages shown meanwhile then say which value was
    // refused.
    ASSERT_TRUE(w) << dialogs.messages().join(QLatin1Char('|')).toStdString();
    // Entry 0 is the family name, so the register at address a stands at index a + 1.
    EXPECT_EQ(w->value(0), QStringLiteral("fyr"));
    for (int a = 0; a <= 99; ++a) {
        const QString expected = c.written.count(a) ? c.written.at(a) : valueAt(read, a);
        EXPECT_EQ(valueAt(*w, a).toStdString(), expected.toStdString()) << "address " << a;
    }
    // The header and the 100 registers 0 to 99; the loop above would not notice extra lines.
    EXPECT_EQ(w->size(), 101);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sets, FyrRoundTrip, ::testing::Values(
    RoundTrip{"fourOutputs", {}, {}},
    // D2 and D1 in window mode: their far points 800/790 and 900/890 mm
    RoundTrip{"windowMode", {{49, 50}, {50, 18}, {51, 247}, {52, 17}, {57, 120}, {58, 20}, {59, 62}, {60, 20}}, {}},
    // analog output only, falling slope, LO 200 and HI 1000 mm
    RoundTrip{"analog", {{19, 4}, {25, 4}, {41, 140}, {42, 4}, {43, 190}, {44, 22}}, {}},
    // a switch-on delay the sensor does not know is written 0
    RoundTrip{"delay21", {{86, 21}}, {{86, "000"}}},
    RoundTrip{"delay255", {{86, 255}}, {}}
), [](const ::testing::TestParamInfo<RoundTrip> &i) { return std::string(i.param.name); });
// clang-format on

// ---- reader, filler and set-up -------------------------------------------------------

QComboBox *sno() { return Form1->TabSheet_qel_family->ComboBox_SNO; }
QComboBox *delay() { return MainDlg->filter->ComboBox_Einschaltverzoegerung; }

TEST_F(FyrTest, ReaderAndSetUpShowTheBlock)
{
    struct Case {
        const char *name;
        std::map<int, int> changes;
        // Runs after the decode of its own case, so it reads the controls as that load left them.
        std::function<void()> check;
    };
    // Address 87 names the output that is off: 4 selects item 3, while 255 and the odd value 3
    // both fall back to item 0.
    const Case cases[] = {
        {"version and serial", {}, [] {
             EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("6.12"));
             EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("F12345"));
             EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("23"));
             EXPECT_EQ(Hysterese_Standard, 2.0);
         }},
        {"delay 21 reads 0", {{86, 21}}, [] {
             EXPECT_EQ(Einschaltverzoegerung, 0);
             EXPECT_EQ(delay()->currentText(), QStringLiteral("t00"));
         }},
        {"delay 255 kept", {{86, 255}}, [] {
             // The variable keeps 255 although the box shows t00. The round trip delay255 expects
             // that value back, so the box text alone cannot be its source.
             EXPECT_EQ(Einschaltverzoegerung, 255);
             EXPECT_EQ(delay()->currentText(), QStringLiteral("t00"));
         }},
        {"delay 7", {{86, 7}}, [] { EXPECT_EQ(delay()->currentText(), QStringLiteral("t07")); }},
        {"no output off 255", {{87, 255}}, [] { EXPECT_EQ(sno()->currentIndex(), 0); }},
        {"D3 off", {{87, 4}}, [] { EXPECT_EQ(sno()->currentIndex(), 3); }},
        {"odd output off", {{87, 3}}, [] { EXPECT_EQ(sno()->currentIndex(), 0); }},
        {"no FS line", {{39, -1}, {40, -1}}, [] { EXPECT_DOUBLE_EQ(Wert_FS, Wert_BZ); }},
        {"FS relative", {}, [] { EXPECT_NEAR(Wert_FS - Wert_BZ, 116 / 5.822, 1e-9); }},
        {"far points hidden", {}, [] {
             // isHidden() reports the widget's own hide state and so works while the window itself
             // is not on screen, where isVisible() would be false for every control.
             for (const char *n : {"Edit_XB", "Shape_YB", "Edit_XD", "Edit_XF", "Edit_HF", "Edit_XH", "Shape_YH"})
                 EXPECT_TRUE(expert::mainControl(n)->isHidden()) << n;
             EXPECT_FALSE(expert::mainControl("Edit_XA")->isHidden());
         }},
        {"panels", {}, [] {
             EXPECT_FALSE(MainDlg->addon->Panel_ADDON_qel->isHidden());
             EXPECT_FALSE(MainDlg->filter->Panel_Filter->isHidden());
             EXPECT_TRUE(MainDlg->addon->qel->Panel_Display->isHidden());
             EXPECT_TRUE(MainDlg->addon->qel->Panel_Sync_Multiplex->isHidden());
             EXPECT_TRUE(MainDlg->addon->qel->Panel_Stromsparmodus->isHidden());
             EXPECT_FALSE(Form1->AbColBitBtn_Online->isHidden());
             EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("fyr"));
         }},
        {"synchronous", {{97, 0}}, [] {
             EXPECT_EQ(MainDlg->addon->qel->Label_Syncactive->text(), QStringLiteral("Synchronbetrieb"));
         }},
        {"multiplex", {{97, 3}, {98, 5}}, [] {
             EXPECT_EQ(MainDlg->addon->qel->Label_Syncactive->text(), QStringLiteral("Multiplexbetrieb"));
         }},
        // bit 2: the one-way barrier takes fixed pulses and no temperature compensation
        {"one-way barrier", {{29, 7}, {31, 20}}, [] {
             // 7 has bit 2 set. The edit shows the barrier's fixed 8, not the 20 that the block
             // carries at address 31.
             EXPECT_EQ(Form1->TabSheet_divs->Edit_SI->text(), QStringLiteral("8"));
             EXPECT_FALSE(Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_Flags_fyr_0"))->isChecked());
         }},
        {"flag boxes", {{23, 129}}, [] {
             // 129 is 128 + 1, so the box of bit 7 is checked while the label gives the whole byte
             // in decimal.
             EXPECT_TRUE(Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_PCfyr_7"))->isChecked());
             EXPECT_EQ(Form1->flagEditor("Set_PCfyr")->label()->text(), QStringLiteral("129"));
             EXPECT_TRUE(Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_Flags_fyr_1"))->isChecked());
         }},
    };
    // The cases share one form, so each load must also undo what the case before it left in the
    // controls.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        decode(block(c.changes));
        c.check();
    }
}

// The barrier's fixed values belong to a barrier set only, not to the set read after one.
TEST_F(FyrTest, SetReadAfterAOneWayBarrierKeepsItsValues)
{
    decode(block({{29, 7}}));
    // Shows that the barrier's fixed range really took effect; without it the comparison below
    // would prove nothing.
    EXPECT_EQ(Wert_DR, 1204);
    const QStringList read = block();
    decode(read);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    for (int a : {27, 29, 35, 36, 45, 46})
        EXPECT_EQ(valueAt(*w, a), valueAt(read, a)) << a;
}

TEST_F(FyrTest, FileKeepsTheTemperatureOffsetUnlessDefaultsLoad)
{
    // 44 + 1 * 256 = 300, the offset expected once the file's value counts.
    const QStringList file = block({{63, 44}, {64, 1}});
    // A marker different from the file's 300, so an overwritten offset shows.
    Wert_TM = 77;
    decode(file, true);
    EXPECT_EQ(Wert_TM, 77);
    setModusWort(ModusWort::Intern::Default);
    decode(file, true);
    EXPECT_EQ(Wert_TM, 300);
}

TEST_F(FyrTest, IdentityReaderTakesTheVersionNumber)
{
    struct Case {
        const char *name;
        std::map<int, int> changes;
        // Needed for text that is no number, which the integer changes cannot express.
        const char *line1; // replaces line 001 when set
        const char *text;
        int number;
    };
    // The version is stored as character codes. 65 is the letter A, so the third place holds no
    // digit and the whole version falls back to 0.00 with number -1.
    const Case cases[] = {
        {"6.12", {}, nullptr, "6.12", 1},
        {"no third digit", {{2, 65}}, nullptr, "0.00", -1},
        {"version character no number", {}, "001:abc", "0.00", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList b = block(c.changes);
        // Index 2 is address 1, after the header and address 0.
        if (c.line1)
            b[2] = QLatin1String(c.line1);
        params()->setList(b);
        // Called directly, without the dispatch, so only the identity read can have set the two
        // results.
        Get_NR_VS_DI_VH_fyr();
        EXPECT_EQ(Softwarestand_Text, QLatin1String(c.text));
        EXPECT_EQ(VS_Nummer, c.number);
    }
}

TEST_F(FyrTest, NoWriteDuringALoadWithOnlineProgramming)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    // Both changes move controls from code, and the signals of those changes must not count as
    // edits by the user.
    decode(block({{29, 7}, {23, 129}}));
    Form1->AbColBitBtn_Online->setChecked(false);
    EXPECT_EQ(writes, 0);
}

// ---- writer --------------------------------------------------------------------------

TEST_F(FyrTest, WriterConvertsRoundsAndRefuses)
{
    QLineEdit *rr = Form1->TabSheet_divs->Edit_RR;
    // Each case has an edit, the registers expected after it and, for a refusal, the name of the
    // field at fault. Empty or non-numeric text gives an empty register value, whereas a number
    // above 255 refuses the whole write.
    const EditedWrite cases[] = {
        {"negative distance", [] { Wert_LO = -5; }, {{41, "000"}, {42, "000"}}, nullptr},
        {"rate rounded", [rr] { rr->setText(QStringLiteral("59,98")); }, {{37, "060"}}, nullptr},
        {"rate beyond a byte", [rr] { rr->setText(QStringLiteral("300")); }, {}, "RR"},
        {"rate empty", [rr] { rr->clear(); }, {{37, ""}}, nullptr},
        {"LT no number", [] { Form1->TabSheet_qel_family->Edit_LT->setText(QStringLiteral("x")); }, {{66, ""}}, nullptr},
        {"LT beyond a byte", [] { Form1->TabSheet_qel_family->Edit_LT->setText(QStringLiteral("256")); }, {}, "LT"},
        {"RM beyond a byte", [] { Form1->TabSheet_qel_family->Edit_RMfyr->setText(QStringLiteral("300")); }, {}, "RMfyr"},
        {"output mode", [] { Form1->Edit_OM->setText(QStringLiteral("11011")); }, {{25, "027"}}, nullptr},
    };
    // The load is passed as a function so that the helper can start a case from the unedited
    // block.
    expectEditedWrites(cases, [] { decode(block()); }, write);
}

TEST_F(FyrTest, DefaultWriteAddsTheBankCopies)
{
    decode(block());
    setModusWort(ModusWort::Intern::Default);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    // The header, 100 registers and 100 copies.
    ASSERT_EQ(w->size(), 201);
    for (int a = 0; a <= 99; ++a) {
        EXPECT_EQ(w->at(1 + a).left(3).toInt(), a);
        EXPECT_EQ(w->at(101 + a), QStringLiteral("%1:%2").arg(a + 128).arg(w->at(1 + a).mid(4)));
    }
}

// Outside the production mode the sensor keeps its version, serial number and
// calibration whatever the edits show; a failed identity read writes nothing.
TEST_F(FyrTest, IdentityRegistersAreTheSensorsOwn)
{
    decode(block());
    // All three edits differ from the block, so a writer that took them would fail the comparison
    // below.
    Form1->Edit_VS->setText(QStringLiteral("0.00"));
    Form1->Edit_FAN1->setText(QStringLiteral("F123"));
    Form1->TabSheet_Prod->Edit_VH->setText(QStringLiteral("7"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    const QStringList read = block();
    for (int a = 0; a <= 17; ++a)
        EXPECT_EQ(valueAt(*w, a), valueAt(read, a)) << a;

    // Production mode: the edits count, a missing serial character is not written.
    setModusWort(QStringLiteral("tisk"));
    w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ((QStringList{valueAt(*w, 0), valueAt(*w, 1), valueAt(*w, 2), valueAt(*w, 3)}),
              (QStringList{"006", "046", "048", "048"}));
    // The serial edit F123 fills addresses 4 to 7, the last being 051 for the character 3. Nothing
    // is left for 8 and 9, which are marked with a dash instead of a value.
    EXPECT_EQ((QStringList{valueAt(*w, 7), valueAt(*w, 8), valueAt(*w, 9)}), (QStringList{"051", "-", "-"}));
    EXPECT_EQ(valueAt(*w, 10), QStringLiteral("007"));
    // The refusal below is that of a write outside the production mode, so the mode must be
    // cleared first.
    setModusWort(QString());

    // The identity read before a write fails on the version: nothing is written.
    params()->setList(block({{1, -1}, {2, -1}}));
    Get_NR_VS_DI_VH_fyr();
    dialogs.clearShown();
    // Queued before the write, because the refusal opens a message that waits for an answer.
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_EQ(dialogs.messages(), QStringList{codecs::identityMissingText()});
}

} // namespace
