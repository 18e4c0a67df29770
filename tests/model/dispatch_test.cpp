/*
 * Checks how a parameter block finds its codec and what follows from the chosen kind.
 * Handle_Parameter reads the block from the parameter memo and picks the routines from its first
 * line and from global sensor variables such as Sensor_Familie, Sensor_Typ and Typcode_vrt. The
 * Dispatch fixture puts recording fakes in place of the codecs, so most tests set the globals,
 * call run and compare the recorded calls or the globals afterwards. The globals keep their values
 * from one table row to the next, so a row has to set those its result depends on. The last two
 * tests query the tables directly, without a block.
 */
#include "paramdir.h"

#include "link/pending.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/paramlist.h"
#include "measure/timedlg.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/startscreen.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

namespace {

// Every codec is a fake that records its calls as "<routine>:<codec>".
class Dispatch : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The loop counts on the codecs being numbered from 0 up to gavx. One added behind gavx
        // would not get a fake here.
        for (int i = 0; i <= int(Codec::gavx); ++i) {
            const Codec c = Codec(i);
            const QString n = codecName(c);
            // The routines are given in the order reader, filler, setup, writer, identity. The
            // name is captured by value because the lambdas outlive the loop pass, and this is
            // captured so that they can write to calls.
            registerCodec(c, {[this, n] { calls << "reader:" + n; }, [this, n] { calls << "filler:" + n; },
                              [this, n] { calls << "setup:" + n; }, [this, n] { calls << "writer:" + n; },
                              [this, n] { calls << "identity:" + n; }});
        }
    }
    void TearDown() override
    {
        // The fakes point to this fixture, so they leave the table before the fixture goes.
        resetCodecs();
        FormsTest::TearDown();
    }
    // Loads the memo and dispatches it. The calls are cleared first, so that they belong to this
    // run alone; the sensor globals have to be set beforehand.
    void run(const QStringList &memo)
    {
        calls.clear();
        Form1->TabSheet_parameter->MemoParams->lines()->setList(memo);
        Handle_Parameter();
    }
    // The sequence expected when a set is decoded. The writer is not part of it, and an identity
    // step, where there is one, is put in front by the caller.
    static QStringList three(const QString &codec)
    {
        return {"reader:" + codec, "filler:" + codec, "setup:" + codec};
    }
    QStringList calls;
};

// The identity step runs for qelV3 and for the vrt family, and before the reader. Some kinds share
// a codec: hub+ uses that of zefa, and welo and fyrf use that of kibo. Type code 013 stops after
// the identity step, and the first line "qelV3a" runs nothing at all.
TEST_F(Dispatch, EachFamilyRowRunsItsRoutinesInOrder)
{
    const struct {
        const char *familie, *typ, *typcode;
        int typnummer;
        const char *line0;
        QStringList expected;
    } cases[] = {
        {"qel", "1.4 ", "", 0, "qel", three("qel14")},
        {"qel", "V3", "", 0, "qelV3", QStringList{"identity:qelV3"} + three("qelV3")},
        {"qel", "nyl+", "", 0, "nyl+", three("nylplus")},
        {"qel", "hub+", "", 0, "hub+", three("zefa")},
        {"qel", "gavm", "", 0, "gavm", three("gavm")},
        {"qel", "fyr", "", 0, "fyr", three("fyr")},
        {"qel", "zefa", "", 0, "zefa", three("zefa")},
        {"qel", "kibo", "", 0, "kibo", three("kibo")},
        {"qel", "pef", "", 0, "pef", three("pef")},
        {"qel", "1.4 ", "", 0, "qelV3a", {}},
        {"vrt", "", "000", 0, "vrt", QStringList{"identity:vrt"} + three("vrt000")},
        {"vrt", "", "002", 0, "vrt", QStringList{"identity:vrt"} + three("yqs")},
        {"vrt", "", "007", 0, "vrt", QStringList{"identity:vrt"} + three("yqs")},
        {"vrt", "", "003", 0, "ssi", QStringList{"identity:vrt"} + three("ssi")},
        {"vrt", "", "004", 0, "vrt", QStringList{"identity:vrt"} + three("yq4")},
        {"vrt", "", "005", 0, "vrt", QStringList{"identity:vrt"} + three("nyl")},
        {"vrt", "", "009", 0, "vrt", QStringList{"identity:vrt"} + three("qrv")},
        {"vrt", "", "012", 0, "vrt", QStringList{"identity:vrt"} + three("gak")},
        {"vrt", "", "013", 0, "vrt", {"identity:vrt"}},
        {"qel", "welo", "", 0, "welo", three("kibo")},
        {"qel", "fyrf", "", 0, "fyrf", three("kibo")},
        {"qel", "vrt+", "", 7, "vrt+", three("vrtplus")},
        {"qel", "vrt+", "", 22, "vrt+", three("nyl113")},
        {"qel", "q_ta", "", 0, "q_ta", three("qelta")},
        {"", "vqe", "", 0, "vqe", three("qrvplus")},
        {"qel", "gavx", "", 0, "gavx", three("gavx")},
    };
    for (const auto &c : cases) {
        Sensor_Familie = c.familie;
        Sensor_Typ = c.typ;
        Typcode_vrt = c.typcode;
        Sensor_Typnummer = quint16(c.typnummer);
        run({c.line0, "000:001"});
        EXPECT_EQ(calls, c.expected) << c.familie << "/" << c.line0 << "/" << c.typcode;
    }
    // The rows that decode nothing end without a message too.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The type number must be in place before the reader runs, so it is noted inside the reader and
// not after the dispatch.
TEST_F(Dispatch, TypeNumbersGoToTheReaderAndZyqBecomesVrtPlus)
{
    quint16 seen = 0;
    // Only the reader is given; the other routines are empty, and the dispatch has to pass over
    // them.
    registerCodec(Codec::kibo, {[&] { seen = Sensor_Typnummer; }, {}, {}, {}, {}});
    Sensor_Familie = "qel";
    Sensor_Typ = "hovf";
    run({"hovf"});
    EXPECT_EQ(seen, 4);

    QString typ;
    registerCodec(Codec::vrtplus, {[&] {
                                       seen = Sensor_Typnummer;
                                       typ = Sensor_Typ;
                                   },
                                   {}, {}, {}, {}});
    // The type is set to another kind on purpose: the first line "zyq" must replace it with "vrt+"
    // and set number 6 before the reader starts.
    Sensor_Typ = "kibo";
    run({"zyq"});
    EXPECT_EQ(seen, 6);
    EXPECT_EQ(typ, "vrt+");
}

// Both codecs share the first line "vrt+", so the type number separates them: 22 leads to nyl113
// and 7 to vrtplus. The number stored in the set goes before the current one, which is used only
// if the set's word is unreadable or absent.
TEST_F(Dispatch, VrtPlusFileChoosesItsCodecByItsOwnTypeWord)
{
    // After a nyl113 sensor (type number 22) the file's word at 2/3 decides.
    const struct {
        QStringList memo;
        QString codec;
    } cases[] = {
        {{"vrt+", "000:001", "001:000", "002:007", "003:000"}, "vrtplus"},
        {{"vrt+", "000:001", "001:000", "002:022", "003:000"}, "nyl113"},
        {{"vrt+", "000:001", "001:000", "002:-", "003:000"}, "nyl113"}, // unreadable: the current number
        {{"vrt+", "000:001"}, "nyl113"},
    };
    for (const auto &c : cases) {
        Sensor_Familie = "qel";
        Sensor_Typ = "vrt+";
        // Set again for each row, because the dispatch of the row before may have changed it.
        Sensor_Typnummer = 22;
        run(c.memo);
        EXPECT_EQ(calls, three(c.codec)) << c.memo.join(' ').toStdString();
    }
    // Address 002 holds the low byte and 003 the high byte: 1 + 1 * 256 is 257.
    EXPECT_EQ(typeWordOf({"vrt+", "002:001", "003:001"}), 257);
}

// The identity step may change the model, so the codec for reading has to be chosen after it. Here
// it sets "kzr", and the routines of kzr run instead of those of qelV3.
TEST_F(Dispatch, KzrModelChosenByTheIdentityStep)
{
    registerCodec(Codec::qelV3, {{}, {}, {}, {}, [this] {
                                     calls << "identity:qelV3";
                                     Modellvariante = "kzr";
                                 }});
    Sensor_Familie = "qel";
    Sensor_Typ = "V3";
    run({"qelV3"});
    EXPECT_EQ(calls, QStringList{"identity:qelV3"} + three("kzr"));
}

// A pym sensor is handled as family qel, and the difference is kept only in Flag_pym and its check
// box. The family is overwritten during the dispatch, so the flag is what is left to tell them
// apart.
TEST_F(Dispatch, PymBecomesQelWithTheFlag)
{
    Sensor_Familie = "pym";
    Sensor_Typ = "1.4 ";
    run({"qel", "000:001"});
    EXPECT_EQ(calls, three("qel14"));
    EXPECT_EQ(Sensor_Familie, "qel");
    EXPECT_TRUE(Flag_pym);
    EXPECT_TRUE(Form1->CheckBox_pym->isChecked());

    // A set of the plain family must clear the flag left by the run before.
    Sensor_Familie = "qel";
    run({"qel"});
    EXPECT_FALSE(Flag_pym);
}

TEST_F(Dispatch, FamilyWithoutCodecDecodesNothingAndSaysSo)
{
    // The fakes are removed first, so that only zefa is without routines.
    resetCodecs();
    registerCodec(Codec::zefa, {}); // every family has its codec now: one taken away
    Sensor_Familie = "qel";
    Sensor_Typ = "zefa";
    // The last line is no register line and so counts as a note. It has to arrive even though the
    // values are not decoded.
    run({"zefa", "000:001", "Notiz"});
    // The start picture covers the editors and names the kind; nothing can be written.
    EXPECT_FALSE(MainDlg->startScreen->isHidden());
    EXPECT_TRUE(MainDlg->startScreen->Label_nichtDekodiert->text().contains("zefa"));
    EXPECT_EQ(MainDlg->StatusBar1->text(1), "zefa");
    EXPECT_FALSE(MainDlg->BitBtn_PutPara->isEnabled());
    EXPECT_TRUE(undecodedSet);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The notes still reach their memo.
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"Notiz"});
}

// Builds on ParamDirTest instead of Dispatch, because the check of the device ID needs a sensor
// list. No recording fakes are installed here.
class DispatchWithList : public ParamDirTest {};

TEST_F(DispatchWithList, UnlistedDeviceIdIsReported)
{
    // The reader stands in for a set with device ID 4711, which the sensor list does not contain.
    registerCodec(Codec::qel14, {[] { Form1->Edit_DI->setText("4711"); }, {}, {}, {}, {}});
    Sensor_Familie = "qel";
    dialogs.answer(ui::Answer::Ok); // the expert form's own note on the ID
    dialogs.answer(ui::Answer::Ok);
    Form1->TabSheet_parameter->MemoParams->lines()->setList({"qel"});
    Handle_Parameter();
    // Calling last() on an empty list is not allowed, so the test stops here if no message came.
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // Only the start is compared; the text after the carriage return is left open.
    EXPECT_TRUE(dialogs.messages().last().startsWith("Sensor unbekannt\r"));
    // This fixture adds no teardown of its own, so the test takes its reader out of the table
    // itself.
    resetCodecs();
}

// The fast kinds get a divider of 10 and no comparison through DR_Vergleich; the others get the
// comparison and a divider of 0. For vrt the type code decides, for vrt+ the type number: 22 is
// fast, 7 is not.
TEST_F(Dispatch, MeasurementSettingsFollowTheKind)
{
    const struct {
        const char *familie, *typ, *typcode;
        int typnummer;
        bool drVergleich, fast;
        unsigned teiler;
    } cases[] = {
        {"qel", "V3", "", 0, true, false, 0},
        {"qel", "gavx", "", 0, false, true, 10},
        {"vrt", "", "009", 0, false, true, 10},
        {"vrt", "", "000", 0, true, false, 0},
        {"qel", "vrt+", "", 22, false, true, 10},
        {"qel", "vrt+", "", 7, true, false, 0},
    };
    for (const auto &c : cases) {
        Sensor_Familie = c.familie;
        Sensor_Typ = c.typ;
        Typcode_vrt = c.typcode;
        Sensor_Typnummer = quint16(c.typnummer);
        // With the first line "none" the test is about the settings derived from the globals, not
        // about decoding.
        run({"none"});
        EXPECT_EQ(DR_Vergleich, c.drVergleich) << c.typ << c.typcode;
        EXPECT_EQ(schneller_Messwertstrom, c.fast) << c.typ << c.typcode;
        EXPECT_EQ(Messwert_Teiler, c.teiler) << c.typ << c.typcode;
    }
}

// A set taken over while a protocol runs: the performance mode follows the new kind,
// the open file and the protocol's cycle.
TEST_F(Dispatch, ProtocolModeFollowsTheOpenFileAndTheCycle)
{
    // The overlay appears only if a fast kind, an open file and cycle 0 come together, and the
    // divider then drops from 10 to 0. If the file is closed or the cycle is timed, gavx stays at
    // 10. V3 is not fast, so an open file changes nothing for it.
    const struct {
        const char *typ;
        bool open;
        int cycle;
        bool overlay;
        unsigned teiler;
    } cases[] = {
        {"gavx", true, 0, true, 0},   // fast, logging every measurement
        {"gavx", true, 2, false, 10}, // fast, a timed cycle
        {"gavx", false, 0, false, 10},
        {"V3", true, 0, false, 0},
    };
    Sensor_Familie = "qel";
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.typ << c.open << c.cycle);
        Sensor_Typ = c.typ;
        // Only the flag is set, no file is opened; the dispatch looks at nothing more than this
        // and the cycle.
        SchreibDlg->FileIsOpen = c.open;
        TimeDlg->RadioGroup_Protokollzyklus->setItemIndex(c.cycle);
        run({"none"});
        EXPECT_EQ(!SchreibDlg->Panel_Protokoll->isHidden(), c.overlay);
        EXPECT_EQ(Messwert_Teiler, c.teiler);
    }
    // The flag was set by hand with no protocol behind it, so it is put back before the forms are
    // torn down.
    SchreibDlg->FileIsOpen = false;
}

// The number of captions is the number of lamps, and an empty string is a lamp without text. For
// V3 and gavm the output configuration decides: V3 shows four lamps at 32 and three at 64, gavm
// none at 1 and two at 8. A kibo set keeps its lamp at configuration 4.
TEST_F(Dispatch, LampCaptions)
{
    const struct {
        const char *typ, *typcode;
        int typnummer, konfiguration;
        QStringList captions;
    } cases[] = {
        {"nyl+", "", 0, 1, {"+", "0", "-"}},
        {"kibo", "", 0, 4, {"", "D"}}, // a kibo set keeps its single lamp
        {"vrt+", "", 6, 1, {"", "D"}},
        {"zefa", "", 0, 1, {"D1", "D2"}},
        {"V3", "", 0, 32, {"D1", "D2", "D3", "D4"}},
        {"V3", "", 0, 64, {"D1", "D2", "D3"}},
        {"gavm", "", 0, 1, {}},
        {"gavm", "", 0, 8, {"D1", "D2"}},
    };
    for (const auto &c : cases) {
        Sensor_Typ = c.typ;
        Typcode_vrt = c.typcode;
        Sensor_Typnummer = quint16(c.typnummer);
        Ausgangskonfiguration = quint8(c.konfiguration);
        EXPECT_EQ(lampCaptions(), c.captions) << c.typ << " " << c.konfiguration;
    }
}

// Writing and identifying are looked up separately and may differ for one sensor: hovf has a
// writer of its own but is identified through kibo. An empty optional means that no codec writes
// this sensor, as for type codes 006 and 007 or for an empty family.
TEST_F(Dispatch, WriteAndIdentityTables)
{
    const struct {
        const char *familie, *typ, *bezeichnung, *typcode;
        int typnummer;
        std::optional<Codec> writer;
        Codec identity;
    } cases[] = {
        {"vrt", "", "kurzer vrt", "000", 0, Codec::vrt000, Codec::vrt},
        {"vrt", "", "yqs-15", "006", 0, std::nullopt, Codec::vrt},
        {"vrt", "", "yqs-15", "007", 0, std::nullopt, Codec::vrt},
        {"vrt", "", "ssi", "003", 0, Codec::ssi, Codec::ssi},
        {"vrt", "", "gak", "011", 0, Codec::gak, Codec::gak},
        // The writer follows the connected sensor, not the set's kind.
        {"qel", "1.4 ", "V3", "", 0, Codec::qelV3, Codec::qel14},
        {"qel", "hub+", "hub+", "", 0, Codec::zefa, Codec::zefa},
        {"qel", "welo", "welo", "", 0, Codec::kibo, Codec::kibo},
        {"qel", "hovf", "hovf", "", 0, Codec::hovf, Codec::kibo},
        {"qel", "vrt+", "vrt+", "", 7, Codec::vrtplus, Codec::vrtplus},
        {"qel", "vrt+", "vrt+", "", 22, Codec::nyl113, Codec::nyl113},
        {"qel", "q_ta", "q_ta", "", 19, Codec::qelta, Codec::qelta},
        {"qel", "1.4 ", "1.4 ", "", 0, Codec::qel14, Codec::qel14},
        {"", "1.4 ", "1.4 ", "", 0, std::nullopt, Codec::qel14},
    };
    // All five globals are set in each row, since the two lookups use different ones. In the row
    // with type "1.4 " and designation "V3" the writer follows the designation and the identity
    // follows the type.
    for (const auto &c : cases) {
        Sensor_Familie = c.familie;
        Sensor_Typ = c.typ;
        Sensor_Bezeichnung = c.bezeichnung;
        Typcode_vrt = c.typcode;
        Sensor_Typnummer = quint16(c.typnummer);
        EXPECT_EQ(writeCodec(), c.writer) << c.bezeichnung << c.typcode;
        EXPECT_EQ(identityCodec(), c.identity) << c.bezeichnung << c.typcode;
    }
}

} // namespace
