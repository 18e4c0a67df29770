// The zefa and hub+ codec over the shared fixture blocks zefa (version 8.1.3.0,
// device ID 27) and hub+ (version 8.2.1.4, device ID 28).
#include "support/codecfixture.h"

#include "codecs/identity.h"
#include "codecs/typecode/fyr.h"
#include "editors/analogpage.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_zefa_plus.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/state.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <functional>

namespace {

// Loads whole register blocks of the kinds zefa and hub+ into the window and its global values,
// then checks what the controls show and what the writer makes of them. A block is a list with the
// kind as element 0 and the line of address a as element a + 1. The writer works from the
// controls, globals and byte image a load leaves behind, so tests call decode() first, edit
// something if needed, and then call write(). The mode word, the flag aus_Datei and the sensor's
// identity record decide which bytes of a set count, so several tests switch them between loads.
const char kDelayWarning[] = "Die im Sensor eingestellte Einschaltverzögerung wird von Quillbridge nicht unterstützt.";
const char kFilterWarning[] = "Die im Sensor eingestellte Filtermethode wird von Quillbridge nicht unterstützt.";

class ZefaTest : public CodecTest {
protected:
    // The mode word is global and outlives a test. A failed ASSERT leaves the test body early, so
    // clearing the word here is what keeps the default or production mode out of the next test.
    void TearDown() override
    {
        setModusWort(QString());
        CodecTest::TearDown();
    }

    // A fixture ("zefa" or "hub+") with single registers changed; -1 drops the line.
    static QStringList block(const char *kind, const std::map<int, int> &changes = {})
    {
        // The keys of changes are register addresses, not list positions: {{86, 5}} alters the
        // line of address 86, which is element 87.
        return withChanges(fixture(QLatin1String(kind)), changes);
    }

    // Read from the sensor (or, fromFile, opened) as the dispatch decodes it; the
    // warnings the set-up shows are answered.
    void decode(const char *kind, const QStringList &lines, bool fromFile = false, int warnings = 0)
    {
        // The answers are queued ahead because the dialogs come up inside decodeAs, where the test
        // has no chance to react.
        for (int k = 0; k < warnings; ++k)
            dialogs.answer(ui::Answer::Ok);
        // From here on the shown messages belong to this load alone; the set-up test counts them
        // and compares their text.
        dialogs.clearShown();
        decodeAs(kind, lines, fromFile);
        // An answer left in the queue means a warning did not come, and it could be taken by a
        // dialog of a later load.
        EXPECT_EQ(dialogs.pending(), 0) << "fewer warnings than expected";
    }

    // The writer; nothing when it refused.
    static std::optional<QStringList> write()
    {
        // One writer serves both kinds: the hub+ round trips go through it too and expect "hub+"
        // back as the first element.
        if (!runRoutine(familyRoutines(Codec::zefa).writer))
            return std::nullopt;
        // The writer leaves its block in the shared parameter list. The result is returned by
        // value, so a test can still compare it after the next load.
        return params()->list();
    }

    static bool shownContains(const QStringList &messages, const char *text)
    {
        // Compares the beginning only, so a warning may go on after the given text. The constants
        // hold umlauts as UTF-8, which a Latin-1 conversion would turn into two characters each
        // and never match.
        return std::any_of(messages.begin(), messages.end(),
                           [&](const QString &m) { return m.startsWith(QString::fromUtf8(text)); });
    }
};

// ---- round trips -------------------------------------------------------------------

struct RoundTrip {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores
    // and no duplicates; hence "hubplus" beside the kind "hub+".
    const char *name;
    const char *kind;
    std::map<int, int> changes;
    std::map<int, QString> written; // where the write differs from the read
    int warnings;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTrip. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RoundTrip &c, std::ostream *os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class ZefaRoundTrip : public ZefaTest, public ::testing::WithParamInterface<RoundTrip> {};

// Writes straight after the load with no edit between, so a byte may differ only where written
// lists it. In the case "delay", address 86 is read as 005 and expected as 000, and the other 127
// addresses must come back as read.
TEST_P(ZefaRoundTrip, GivesTheBlockReadBack)
{
    const RoundTrip &c = GetParam();
    const QStringList read = block(c.kind, c.changes);
    decode(c.kind, read, false, c.warnings);
    const std::optional<QStringList> w = write();
    // A refused write leaves no list to look at, so the dialog texts are printed as the reason.
    ASSERT_TRUE(w) << dialogs.messages().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(w->size(), 129);
    EXPECT_EQ(w->value(0), QLatin1String(c.kind));
    for (int a = 0; a <= 127; ++a) {
        // The address has three digits with leading zeros and stands at its own place: element 87
        // must begin with "086:".
        EXPECT_EQ(w->at(a + 1).left(4), QString::asprintf("%.3d:", a));
        const QString expected = c.written.count(a) ? c.written.at(a) : valueAt(read, a);
        EXPECT_EQ(valueAt(*w, a).toStdString(), expected.toStdString()) << "address " << a;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sets, ZefaRoundTrip, ::testing::Values(
    RoundTrip{"zefa", "zefa", {}, {}, 0},
    RoundTrip{"hubplus", "hub+", {}, {}, 0},
    // the flag registers and the end-value limit (065 bit 3)
    RoundTrip{"flags", "zefa", {{23, 129}, {29, 9}, {91, 72}}, {}, 0},
    // bit 0 of 090 goes back cleared
    RoundTrip{"gainAgainstNoise", "zefa", {{90, 3}}, {{90, "002"}}, 0},
    RoundTrip{"gainAgainstNoiseHub", "hub+", {{90, 1}}, {{90, "000"}}, 0},
    // a zefa's on-delay and filter method it cannot take
    RoundTrip{"delay", "zefa", {{86, 5}}, {{86, "000"}}, 1},
    RoundTrip{"filterAnalog", "zefa", {{19, 8}, {27, 4}}, {{27, "002"}, {28, "001"}}, 1},
    RoundTrip{"filterSwitching", "zefa", {{27, 4}}, {{27, "001"}, {28, "000"}}, 1},
    // a bad line goes to the spare element, never to a register
    RoundTrip{"unusedAddresses", "zefa", {{99, 17}, {110, 200}, {126, 9}, {127, 255}}, {}, 0}
), [](const ::testing::TestParamInfo<RoundTrip> &i) { return std::string(i.param.name); });
// clang-format on

// ---- reader, filler and set-up -------------------------------------------------------

QComboBox *delay() { return MainDlg->filter->ComboBox_Einschaltverzoegerung; }
// Searches all descendants of the form by object name and gives null for an unknown one. The
// checks use the result directly, so the name must match the box exactly.
QCheckBox *formBox(const char *name) { return Form1->findChild<QCheckBox *>(QLatin1String(name)); }

TEST_F(ZefaTest, ReaderAndSetUpShowTheBlock)
{
    struct Case {
        const char *name;
        const char *kind;
        std::map<int, int> changes;
        int warnings;
        // Runs right after the case's load and gets the messages which that load showed.
        std::function<void(const QStringList &shown)> check;
    };
    const Case cases[] = {
        {"version, serial and device", "zefa", {}, 0, [](const QStringList &) {
             EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("8.1.3.0"));
             EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("Z12345"));
             EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("27"));
             EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("zefa"));
             EXPECT_EQ(Anzahl_Adressen, 128);
             // Words are stored low byte first: addresses 67 and 68 hold 100 and 2, and 100 + 2 *
             // 256 = 612.
             EXPECT_EQ(Form1->TabSheet_zefa_plus->Edit_zefa_67_68->text(), QStringLiteral("612"));
             EXPECT_EQ(Form1->TabSheet_zefa_plus->Edit_zefa_122_123->text(), QStringLiteral("5000"));
             EXPECT_EQ(Form1->TabSheet_zefa_plus->Edit_zefa_125->text(), QStringLiteral("8"));
             EXPECT_TRUE(MainDlg->BitBtn_Temp->isEnabled());
         }},
        {"zefa on-delay warned once", "zefa", {{86, 5}}, 1, [](const QStringList &shown) {
             EXPECT_EQ(shown.size(), 1);
             EXPECT_TRUE(shownContains(shown, kDelayWarning)) << shown.value(0).toStdString();
             // The delay is dropped, not just hidden, which is why the round trip "delay" expects
             // 000 at address 86.
             EXPECT_EQ(Einschaltverzoegerung, 0);
             // isHidden asks about the control itself. isVisible would also depend on its parents
             // being shown on the screen.
             EXPECT_TRUE(delay()->isHidden());
         }},
        {"delay 255 is a delay too", "zefa", {{86, 255}}, 1, [](const QStringList &) {
             // The top value of the byte gets no special meaning such as "none"; it is warned
             // about and dropped like 5.
             EXPECT_EQ(Einschaltverzoegerung, 0);
         }},
        {"hub+ shows its on-delay", "hub+", {{86, 5}}, 0, [](const QStringList &shown) {
             EXPECT_TRUE(shown.isEmpty());
             EXPECT_FALSE(delay()->isHidden());
             EXPECT_EQ(delay()->currentText(), QStringLiteral("t05"));
         }},
        {"hub+ analog output alone hides it", "hub+", {{19, 4}, {86, 5}}, 0, [](const QStringList &) {
             // The kind alone does not decide: with 4 at address 19 the box goes away although
             // address 86 still holds a delay of 5.
             EXPECT_TRUE(delay()->isHidden());
         }},
        {"filter warning, analog", "zefa", {{19, 8}, {27, 4}}, 1, [](const QStringList &shown) {
             EXPECT_TRUE(shownContains(shown, kFilterWarning));
             // The method the zefa cannot take is replaced according to address 19. With 8 there,
             // type 2 and parameter 1 are chosen, and the round trip "filterAnalog" writes them as
             // 002 and 001.
             EXPECT_EQ(MainDlg->filter->ComboBox_Filtertyp->currentIndex(), 2);
             EXPECT_EQ(MainDlg->filter->ComboBox_Filterparameter->currentIndex(), 1);
             EXPECT_EQ(MainDlg->filter->ComboBox_Filtertyp->count(), 3); // F00 to F02
         }},
        {"hub+ keeps F04", "hub+", {{27, 4}}, 0, [](const QStringList &) {
             // The case before left three entries in the same box, so this also checks that the
             // list grows again for a hub+.
             EXPECT_EQ(MainDlg->filter->ComboBox_Filtertyp->count(), 5);
             EXPECT_EQ(MainDlg->filter->ComboBox_Filtertyp->currentIndex(), 4);
         }},
        {"both warnings", "zefa", {{86, 3}, {27, 3}}, 2, [](const QStringList &shown) {
             // The two checks are independent; a block that fails both brings two dialogs, so two
             // answers must be queued.
             EXPECT_EQ(shown.size(), 2);
         }},
        {"end-value limit is XA", "zefa", {{65, 8}}, 0, [](const QStringList &) {
             // The value 8 is bit 3 of address 65 on its own.
             EXPECT_TRUE(MainDlg->analog->CheckBox_MP->isChecked());
             EXPECT_DOUBLE_EQ(Wert_MP, Wert_XA);
         }},
        {"no end-value limit", "zefa", {{65, 0}}, 0, [](const QStringList &) {
             EXPECT_FALSE(MainDlg->analog->CheckBox_MP->isChecked());
             // The value 9999 marks a missing end-value limit.
             EXPECT_EQ(Wert_MP, 9999);
         }},
        {"noise box, hub+ switching", "hub+", {{19, 2}}, 0, [](const QStringList &) {
             // The box needs both conditions, a hub+ and a switching output; the next two cases
             // take away one each.
             EXPECT_FALSE(MainDlg->addon->switches->CheckBox_noise_supression->isHidden());
         }},
        {"noise box, hub+ analog", "hub+", {{19, 8}}, 0, [](const QStringList &) {
             EXPECT_TRUE(MainDlg->addon->switches->CheckBox_noise_supression->isHidden());
         }},
        {"noise box, zefa", "zefa", {{19, 1}}, 0, [](const QStringList &) {
             EXPECT_TRUE(MainDlg->addon->switches->CheckBox_noise_supression->isHidden());
         }},
        {"flag boxes", "zefa", {{23, 129}, {91, 72}, {90, 3}}, 0, [](const QStringList &) {
             // 129 is 128 + 1 and so sets bit 7; 72 is 64 + 8 and sets bit 6 of address 91.
             EXPECT_TRUE(formBox("CheckBox_zefaFlags023_7")->isChecked());
             EXPECT_TRUE(formBox("CheckBox_zefaFlags091_6")->isChecked());
             EXPECT_TRUE(formBox("CheckBox_zefaFlags090_1")->isChecked());
             // Address 90 was read as 3, but bit 0 is cleared on the way in. Bit 1 remains, so the
             // label below shows 2.
             EXPECT_FALSE(formBox("CheckBox_zefaFlags090_0")->isChecked());
             EXPECT_EQ(Form1->flagEditor("Set_zefaFlags090")->label()->text(), QStringLiteral("2"));
         }},
        {"only four hysteresis values", "zefa", {}, 0, [](const QStringList &) {
             // The raw value 73 at 14.555 steps per millimetre gives about 5.02 mm.
             EXPECT_NEAR(Hysterese_HA, 73 / 14.555, 1e-9);
         }},
        {"blind zone in the general form", "zefa", {}, 0, [](const QStringList &) {
             // The field holds the number in the locale's notation with up to 15 digits, so the
             // expected text must be formed the same way; the value is about 59.98.
             EXPECT_EQ(Form1->TabSheet_divs->Edit_BZ->text(), QLocale().toString(873 / 14.555, 'g', 15));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window and load over what the case before left, so a control that a
        // load fails to reset shows up here.
        decode(c.kind, block(c.kind, c.changes), false, c.warnings);
        c.check(dialogs.messages());
    }
}

// The box of the end-value limit parks XA when the user unticks it; a set without the
// limit loaded after one with it keeps its own XA.
TEST_F(ZefaTest, SetWithoutEndValueLimitKeepsItsPointAfterOneWithIt)
{
    decode("zefa", block("zefa"));
    // The unchanged fixture must have the limit set, otherwise the second load would not untick
    // the box and the test would prove nothing.
    ASSERT_TRUE(MainDlg->analog->CheckBox_MP->isChecked());
    const QStringList read = block("zefa", {{65, 0}});
    decode("zefa", read);
    EXPECT_FALSE(MainDlg->analog->CheckBox_MP->isChecked());
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    // These are the addresses the parked XA could spoil; they are compared with the second set,
    // not with the first.
    for (int a : {45, 46, 65, 94})
        EXPECT_EQ(valueAt(*w, a), valueAt(read, a)) << a;
}

TEST_F(ZefaTest, StandardHysteresisByRangeClass)
{
    // The first number is the byte at address 18, the second the standard hysteresis expected for
    // it.
    const std::pair<int, double> cases[] = {{1, 3}, {2, 5}, {3, 20}, {4, 2}};
    for (const auto &[rangeClass, mm] : cases) {
        decode("zefa", block("zefa", {{18, rangeClass}}));
        EXPECT_EQ(Hysterese_Standard, mm) << rangeClass;
    }
    // 7 is none of the four table values, so it can only survive if class 0 assigns nothing.
    Hysterese_Standard = 7;
    decode("zefa", block("zefa", {{18, 0}}));
    EXPECT_EQ(Hysterese_Standard, 7) << "a class without a value leaves it";
}

TEST_F(ZefaTest, DistancesAtTheirOwnScale)
{
    // The scale is 14.555 steps per millimetre: 146 / 14.555 is about 10.03.
    decode("zefa", block("zefa", {{33, 146}, {34, 0}}));
    EXPECT_NEAR(Wert_BZ, 10.03, 0.005);
    // 10 * 14.555 = 145.55 is rounded to 146, which fits the low byte and leaves the high byte 0.
    EXPECT_EQ(MmToLo_zefa(10), QStringLiteral("146"));
    EXPECT_EQ(MmToHi_zefa(10), QStringLiteral("000"));
    // A negative distance gives 0 instead of wrapping round to a large raw value.
    EXPECT_EQ(MmToLo_zefa(-3), QStringLiteral("000"));
    EXPECT_NEAR(RawToMm_zefa(146, 0), 10.03, 0.005);
    // The global and its field are set together so that they agree when the writer runs.
    Wert_BZ = 10;
    Form1->TabSheet_divs->Edit_BZ->setText(QStringLiteral("10"));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 33), QStringLiteral("146"));
    EXPECT_EQ(valueAt(*w, 34), QStringLiteral("000"));
}

TEST_F(ZefaTest, ProtectedAreaLinesAreNeitherDecodedNorNotes)
{
    QStringList b = block("zefa");
    // Address 161 is 128 + 33 and gets 146. If the upper lines were folded onto the lower ones,
    // the blind zone would become 10.03 mm instead of the fixture's 59.98 mm checked below.
    for (int a = 128; a <= 255; ++a)
        b << QString::asprintf("%.3d:%.3d", a, a == 161 ? 146 : 7);
    // The line "<<<" ends the notes, so "danach" must not reach the memo.
    b << QStringLiteral("Halle 3") << QStringLiteral("<<<") << QStringLiteral("danach");
    decode("zefa", b);
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"Halle 3"});
    EXPECT_NEAR(Wert_BZ, 873 / 14.555, 1e-9);
    EXPECT_EQ(codecs::Abbild(128), 0) << "not put in the image";
}

TEST_F(ZefaTest, DefaultWriteHoldsBothBanks)
{
    decode("zefa", block("zefa"));
    setModusWort(ModusWort::Intern::Default);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    // The kind and two banks of 128 lines: 1 + 128 + 128 = 257.
    ASSERT_EQ(w->size(), 257);
    // Each line of the second bank repeats the value of the first under an address 128 higher:
    // element 129 is "128:" and the value of address 0.
    for (int a = 0; a <= 127; ++a)
        EXPECT_EQ(w->at(129 + a), QString::asprintf("%.3d:", a + 128) + w->at(1 + a).mid(4));
}

TEST_F(ZefaTest, FileKeepsTheSensorsOwnValues)
{
    const QStringList sensor = block("zefa");
    decode("zefa", sensor);
    // Another sensor's file: serial, calibration and device values differ.
    const QStringList file = block("zefa", {{4, 65}, {10, 1}, {11, 1}, {69, 99}, {124, 77}});
    auto *page = Form1->TabSheet_zefa_plus;
    // The last argument marks the set as a file, so the values loaded from the sensor before must
    // win at the five changed addresses.
    decode("zefa", file, true);
    EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("Z12345"));
    EXPECT_EQ(Form1->TabSheet_Prod->Edit_VH->text(), QStringLiteral("1124"));
    EXPECT_EQ(page->Edit_zefa_69->text(), QStringLiteral("50"));
    EXPECT_EQ(page->Edit_zefa_124->text(), QStringLiteral("7"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    // The written bytes are checked too, since a field could show the sensor's value while the
    // file's byte went out.
    for (int a : {4, 10, 11, 69, 124})
        EXPECT_EQ(valueAt(*w, a), valueAt(sensor, a)) << a;

    // Default values of the matching designation bring their device values.
    setModusWort(ModusWort::Intern::Default);
    // The same file is loaded again with only the mode word changed, so the mode alone brings in
    // 99 and 77.
    decode("zefa", file, true);
    EXPECT_EQ(page->Edit_zefa_69->text(), QStringLiteral("99"));
    EXPECT_EQ(page->Edit_zefa_124->text(), QStringLiteral("77"));
    // ... but not a hub+ designation's for a zefa kind.
    Sensor_Typ = QStringLiteral("zefa");
    Sensor_Bezeichnung = QStringLiteral("hub+");
    // decode() is bypassed here so that the mismatched type and designation set above reach
    // Handle_Parameter as they are.
    params()->setList(file);
    {
        const QScopedValueRollback<bool> fromFile(aus_Datei, true);
        // The load before left 99, the same value the file holds. Without going back to 50 the
        // check could not tell a kept field from an overwritten one.
        page->Edit_zefa_69->setText(QStringLiteral("50"));
        Handle_Parameter();
    }
    EXPECT_EQ(page->Edit_zefa_69->text(), QStringLiteral("50"));
}

TEST_F(ZefaTest, IdentityReaderOfAFileChangesOnlyFamilyAndCount)
{
    decode("zefa", block("zefa"));
    const QString vs = Form1->Edit_VS->text();
    // Family and count get values the reader must replace, so finding "qel" and 128 afterwards
    // proves that it set them.
    Sensor_Familie = QStringLiteral("vrt");
    Anzahl_Adressen = 7;
    params()->setList(block("zefa", {{1, 55}, {4, 65}, {10, 0}, {69, 1}}));
    const QScopedValueRollback<bool> fromFile(aus_Datei, true);
    // Called alone, without filler or set-up, so the checks below show the effect of the identity
    // reader only.
    Get_NR_VS_DI_VH_zefa();
    EXPECT_EQ(Sensor_Familie, QStringLiteral("qel"));
    EXPECT_EQ(Anzahl_Adressen, 128);
    EXPECT_EQ(Form1->Edit_VS->text(), vs);
    EXPECT_EQ(Softwarestand_Text, vs);
    EXPECT_EQ(FAN1_Text, QStringLiteral("Z12345"));
    EXPECT_EQ(Wert_VH, 1124);
    EXPECT_EQ(Form1->TabSheet_zefa_plus->Edit_zefa_69->text(), QStringLiteral("50"));
}

// ---- writer --------------------------------------------------------------------------

// Mend: a dump sends all 128 values, so outside the production mode the sensor's own
// version, serial number and calibration go back, whatever the set written holds.
TEST_F(ZefaTest, HubKeepsItsOwnIdentityUnderAnotherVersionsFile)
{
    const QStringList sensor = block("hub+");
    // The zefa file has 0 at address 3. Unless the sensor's byte differs, the loop below could not
    // tell whose version was written.
    ASSERT_EQ(valueAt(sensor, 3), QStringLiteral("004"));
    decode("hub+", sensor);
    // A zefa file of version 8.1.3.0 opened for it, with a short serial number
    decode("hub+", block("zefa"), true);
    // The fields are edited as well, to show that outside the production mode neither the file nor
    // the window changes addresses 0 to 17.
    Form1->Edit_VS->setText(QStringLiteral("8.1.3.0"));
    Form1->Edit_FAN1->setText(QStringLiteral("Z1"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    for (int a = 0; a <= 17; ++a)
        EXPECT_EQ(valueAt(*w, a), valueAt(sensor, a)) << a;

    // Production mode: the edits count; a missing character keeps the image byte.
    setModusWort(QStringLiteral("tisk"));
    w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ((QStringList{valueAt(*w, 0), valueAt(*w, 1), valueAt(*w, 2), valueAt(*w, 3)}),
              (QStringList{"008", "049", "051", "000"}));
    // "Z1" supplies 90 and 49 only; the third character is missing, so 50 stays from the image.
    EXPECT_EQ((QStringList{valueAt(*w, 4), valueAt(*w, 5), valueAt(*w, 6)}), (QStringList{"090", "049", "050"}));
    setModusWort(QString());

    // Without the sensor's identity record nothing is written.
    codecs::sensorIdentity().clear();
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    // Taken before the attempt, so that a refusal can be shown to leave the shared list untouched.
    const QStringList before = params()->list();
    EXPECT_FALSE(write());
    EXPECT_EQ(params()->list(), before);
    EXPECT_EQ(dialogs.messages(), QStringList{codecs::identityMissingText()});
}

TEST_F(ZefaTest, WriterConvertsKeepsAndRefuses)
{
    auto *page = Form1->TabSheet_zefa_plus;
    // Each case has an edit, the bytes expected at single addresses, and the field a refusal must
    // name, or null if the write succeeds. Words take 65535 as well as -2, which becomes 65534 =
    // 254 + 255 * 256, while 65536 and -32769 are refused.
    const EditedWrite cases[] = {
        {"device word", [page] { page->Edit_zefa_73_74->setText(QStringLiteral("65535")); }, {{73, "255"}, {74, "255"}}, nullptr},
        {"device word negative", [page] { page->Edit_zefa_78_79->setText(QStringLiteral("-2")); }, {{78, "254"}, {79, "255"}}, nullptr},
        {"device word too big", [page] { page->Edit_zefa_70_71->setText(QStringLiteral("65536")); }, {}, "zefa_70_71"},
        {"device word below", [page] { page->Edit_zefa_122_123->setText(QStringLiteral("-32769")); }, {}, "zefa_122_123"},
        {"device byte too big", [page] { page->Edit_zefa_69->setText(QStringLiteral("256")); }, {}, "zefa_69"},
        {"device byte negative", [page] { page->Edit_zefa_124->setText(QStringLiteral("-1")); }, {}, "zefa_124"},
        {"no number keeps the byte", [page] {
             // Text that is no number and an empty field are not refused; the bytes already loaded
             // stay, here 100 and 2 for 612.
             page->Edit_zefa_67_68->setText(QStringLiteral("x"));
             page->Edit_zefa_116->clear();
         }, {{67, "100"}, {68, "002"}, {116, "001"}}, nullptr},
        {"strobe start", [] { Form1->TabSheet_qel_plus->SpinEdit_Strobetime->setValue(1000); }, {{92, "232"}, {93, "003"}}, nullptr},
        {"temperature value", [] { Form1->TabSheet_qel_family->Edit_TT->setText(QStringLiteral("300")); }, {{61, "044"}, {62, "001"}}, nullptr},
        {"fixed D2 hysteresis", [] { Wert_YA = Wert_XA + 10; }, {{94, "146"}, {95, "000"}}, nullptr},
    };
    // The fixture load is passed in as the starting point, so a case does not build on the edits
    // of another.
    expectEditedWrites(cases, [this] { decode("zefa", block("zefa")); }, write);
}

TEST_F(ZefaTest, NoWriteDuringALoadWithOnlineProgramming)
{
    int writes = 0;
    // Both ways out to the sensor are replaced by counters, so a write by either route is noticed.
    expert::outside().PutPara = [&writes] { ++writes; };
    expert::outside().CommWrite = [&writes](const QByteArray &) { ++writes; };
    // With online programming on, a user's change is sent at once. Filling the controls raises the
    // same change signals, and these must send nothing.
    Form1->AbColBitBtn_Online->setChecked(true);
    // The registers with many set bits make the flag boxes change state during the load, which is
    // when their handlers run.
    decode("zefa", block("zefa", {{23, 129}, {29, 16}, {65, 8}, {90, 3}, {91, 255}}));
    decode("hub+", block("hub+", {{23, 129}, {29, 48}, {65, 29}, {90, 3}, {91, 1}}));
    Form1->AbColBitBtn_Online->setChecked(false);
    EXPECT_EQ(writes, 0);
}

} // namespace
