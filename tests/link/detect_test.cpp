// Sensor detection against the simulated sensor: block protocol, older protocols,
// retries and failures, and the start of the prepared write.
#include "simlink.h"

#include "link/helpers.h"
#include "model/paramfiles.h"
#include "shell/state.h"
#include "sim/frames.h"
#include "ui/controls.h"

#include <QLabel>
#include <QProgressBar>

namespace {

// The mode word as the cases spell it: "" (none), "tisk" (typed) or the internal "Default".
ModusWort modeWord(const QString &spelled)
{
    // The spelling "Default" stands for the internal value, which has its own type. Passed on as a
    // string it would count as a typed word, so it takes this separate branch. The empty word goes
    // in first, so nothing typed in a preceding case is left when the internal value is set.
    if (spelled == QLatin1String("Default")) {
        setModusWort(QString());
        setModusWort(ModusWort::Intern::Default);
    } else {
        setModusWort(spelled);
    }
    return Modus_Wort;
}

// Forty '0' characters and the closing CR, 41 bytes. The tests compare whole commands, so the CR
// belongs to the constant, while the rule patterns below match the zeros alone.
const QByteArray ZERO_PROBE = QByteArray(40, '0') + '\r';

// Takes the rates and the handler by value and moves them into the rule, so a call can pass a
// braced list and a lambda directly.
sim::Rule rule(const char *name, const char *pattern, QList<int> rates, sim::Handler h)
{
    return sim::Rule{QLatin1String(name), QRegularExpression(QLatin1String(pattern)), std::move(rates),
                     std::move(h)};
}

// Base fixture of the detection cases. The tests set the globals to stale values, run detect(),
// and then compare the globals, the widgets and the commands the simulated sensor logged.
class Detect : public SimLinkTest {
protected:
    // Runs one detection with its retries to the end.
    void detect()
    {
        // The call only starts the detection; the retries run later from the event loop, so the
        // helper waits until nothing is pending. A failed ASSERT leaves this helper but not the
        // calling test, whose own checks still run after a time-out.
        Form_Kommunikation->ErkenneSensor();
        ASSERT_TRUE(eventually([] { return !Form_Kommunikation->detectionPending(); }, 30000));
    }

    // The commands the sensor received, each with its rate.
    QList<QPair<QByteArray, int>> commands() const
    {
        // Keeps the order of arrival, so one comparison with an expected list catches a missing
        // command, an extra one, a wrong order and a wrong rate alike.
        QList<QPair<QByteArray, int>> out;
        for (const sim::Received &r : sensor->received())
            out.append({r.bytes, r.baud});
        return out;
    }

    // Counts exact matches, CR included: "000\r" does not count the forty-zero probe, although
    // that also ends in "000\r".
    int count(const QByteArray &command) const
    {
        int n = 0;
        // The comparison yields 0 or 1, which is added directly.
        for (const sim::Received &r : sensor->received())
            n += r.bytes == command;
        return n;
    }
};

using Commands = QList<QPair<QByteArray, int>>;

// Each row plugs a sensor that differs only in its type number. The probe at 38400 has to be
// enough: the expected list has one probe and one read, without the 2400 fallback.
TEST_F(Detect, BlockProtocolTypeNumbers)
{
    struct Case {
        // The number selects designation and kind separately. Number 5, for example, is shown as
        // "fyrf" but handled as kind "hovf".
        int number;
        const char *bezeichnung;
        const char *typ;
        // Depends on the kind, not on the designation: "welo", "hovf" and "fyrf" share one read
        // frame, "q_ta" and "vrt+" share another, and "vqe" has its own.
        QByteArray frame;
    } cases[] = {
        {1, "welo", "welo", "RD000000801E\r"},
        {5, "fyrf", "hovf", "RD000000801E\r"},
        {11, "vqe", "vqe", "RD0000050013\r"},
        {19, "q_ta", "q_ta", "RD000001F465\r"},
        {22, "vrt+", "vrt+", "RD000001F465\r"},
        {1024, "fyrf", "fyrf", "RD000000801E\r"},
        // Outside the map: designation and kind stay, the frame follows the kind.
        {300, "earlier", "vqe", "RD0000050013\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        sim::Personality p = sim::Personality::forFamily(QStringLiteral("welo"));
        p.typeNumber = c.number;
        plug(p);
        // Stale identity for every row. Known numbers must replace all three values. Number 300
        // replaces only the family, so "earlier" and "vqe" survive and the "vqe" frame
        // RD0000050013 is read.
        Sensor_Familie = QStringLiteral("vrt");
        Sensor_Bezeichnung = QStringLiteral("earlier");
        Sensor_Typ = QStringLiteral("vqe");
        detect();
        EXPECT_EQ(Sensor_Familie, QLatin1String("qel"));
        EXPECT_EQ(Sensor_Typnummer, c.number);
        EXPECT_EQ(Sensor_Bezeichnung, QLatin1String(c.bezeichnung));
        EXPECT_EQ(Sensor_Typ, QLatin1String(c.typ));
        EXPECT_EQ(Form1->Label_angSensor->text(), QLatin1String(c.bezeichnung));
        EXPECT_EQ(Form_Kommunikation->Timer_Get->interval(), 100);
        EXPECT_TRUE(Form_Kommunikation->Timer_Get->isActive());
        // Stopped once its state has been checked, so that it cannot fire during the comparisons
        // that follow.
        stopTimers();
        EXPECT_EQ(Form_Kommunikation->Adresse, 0);
        EXPECT_EQ(Form_Kommunikation->Error, QString());
        // Guards the full comparison below, which would see too short a list if the read frame had
        // not arrived. Being an ASSERT inside the loop, a failure here also skips the remaining
        // rows.
        ASSERT_TRUE(sawTail(c.frame));
        EXPECT_EQ(commands(), (Commands{{ZERO_PROBE, 38400}, {c.frame, 38400}}));
    }
}

TEST_F(Detect, ProtectedAreaIsReadOnce)
{
    // The tag is a one-shot request. Set to 1, it replaces the usual first read with the frame for
    // the protected area, and the detection sets it back to 0 so that the next one reads normally
    // again.
    ui::setTag(Form1->TabSheet_kibo->Button_kibo_geschuetzter_Bereich, 1);
    detect();
    stopTimers();
    ASSERT_TRUE(sawTail("RD0080008016\r"));
    EXPECT_EQ(ui::tag(Form1->TabSheet_kibo->Button_kibo_geschuetzter_Bereich), 0);
}

TEST_F(Detect, DetectOnlyTakesTheTypeNumber)
{
    // With this flag the detection ends after the type number. Number 1 would otherwise give the
    // designation "welo", so the surviving "earlier" shows that the lookup was skipped.
    Skip_neues_Protokoll = true;
    Sensor_Bezeichnung = QStringLiteral("earlier");
    detect();
    EXPECT_EQ(Sensor_Typnummer, 1);
    EXPECT_EQ(Sensor_Bezeichnung, QLatin1String("earlier"));
    EXPECT_FALSE(Form_Kommunikation->Timer_Get->isActive());
    // The probe alone: no read frame followed it.
    EXPECT_EQ(drain(), ZERO_PROBE);
}

// A sensor that answers the probe with an empty frame is present but gives no type. It is asked
// again at intervals of about a second, four times in all, and then the user is told to press the
// reset key.
TEST_F(Detect, CountZeroIsProbedFourTimesThenReset)
{
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("welo"));
    // Replaces the answer to the zero probe at 38400 with a frame that has no payload.
    p.addRule(rule("probe0", "^0{40,}$", {38400}, [](sim::Sensor &, const sim::Command &) {
        sim::Response r;
        r.lines = {sim::rpFrame(QByteArray())};
        return r;
    }));
    plug(p);
    QList<qint64> at;
    QElapsedTimer clock;
    clock.start();
    // Notes the arrival time of each probe and ignores other commands, so the gaps below are
    // between probes only.
    QObject::connect(sensor.get(), &sim::Sensor::commandReceived, sensor.get(), [&](const sim::Received &r) {
        if (r.bytes == ZERO_PROBE)
            at.append(clock.elapsed());
    });
    // Shown beforehand because the test expects the window to stay open with the reset hint in it.
    FormGetPut->show();
    detect();
    // Has to be fatal, since the loop below indexes up to at[3].
    ASSERT_EQ(at.size(), 4);
    for (int i = 1; i < 4; ++i) {
        // Four probes give three gaps. The lower bound proves that there is a real pause between
        // them; the wider upper bound leaves room for a slow machine.
        EXPECT_GE(at[i] - at[i - 1], 950) << i;
        EXPECT_LE(at[i] - at[i - 1], 1600) << i;
    }
    EXPECT_EQ(FormGetPut->Label_Warn->text(), QStringLiteral("Betätigen Sie die RESET-Taste am Quillbridge-Adapter."));
    EXPECT_TRUE(FormGetPut->isVisible());
    EXPECT_EQ(Form_Kommunikation->Stoerversuch, 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(count("\r"), 0); // never fell back to the older probes
}

TEST_F(Detect, TypeReplyFollowedByAMeasurementLine)
{
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("welo"));
    p.addRule(rule("probe+", "^0{40,}$", {38400}, [](sim::Sensor &, const sim::Command &) {
        sim::Response r;
        // Both lines come as one response, so the measurement line is already there when the type
        // reply is evaluated. It must not hide or replace the type number 4.
        r.lines = {sim::typeReply(4), "01234 01230 +025"};
        return r;
    }));
    plug(p);
    detect();
    EXPECT_EQ(Sensor_Typnummer, 4);
    EXPECT_EQ(Sensor_Bezeichnung, QLatin1String("hovf"));
    stopTimers();
    ASSERT_TRUE(sawTail("RD000000801E\r"));
}

// One row per older sensor: what the simulated sensor is, the identity the detection has to store,
// and the timer that has to run afterwards.
struct OlderCase {
    const char *family;
    const char *typeAnswer;   // null: the personality's own
    // "=" means that the detection leaves the field alone, so the preset "T?" or "C?" must still
    // be there.
    const char *familie, *typ, *typcode, *bezeichnung;
    bool flagPic;
    bool variant;             // "078" was asked
    int progressMax;          // 0: not set
    const char *timer;
    // The interval that timer must have: 100 for the "qelV3" row, 10 for the others.
    int interval;
};

// clang-format off
const OlderCase kOlder[] = {
    {"qelV3", nullptr, "qel", "=",    "=",   "V3",         false, false, 0,   "Timer_send_HR", 100},
    {"qel",   nullptr, "qel", "1.4 ", "=",   "1.4 ",       false, false, 200, "Timer_Get", 10},
    {"yqs",   nullptr, "vrt", "000",  "001", "yqs-15",     false, false, 80,  "Timer_Get", 10},
    {"pic",   "255",   "vrt", "000",  "000", "langer vrt", true,  true,  80,  "Timer_Get", 10},
    {"vrt",   nullptr, "vrt", "000",  "000", "kurzer vrt", false, true,  80,  "Timer_Get", 10},
    {"kibo",  nullptr, "qel", "kibo", "=",   "kibo",       false, false, 80,  "Timer_Get", 10},
    {"pef",   nullptr, "qel", "pef",  "=",   "pef",        false, false, 18,  "Timer_Get", 10},
    {"fyr",   nullptr, "qel", "fyr",  "=",   "fyr",        false, false, 80,  "Timer_Get", 10},
    {"fyr",   "227",   "qel", "fyr",  "=",   "fyr",        false, false, 80,  "Timer_Get", 10},
    {"zefa",  nullptr, "qel", "zefa", "=",   "zefa",       false, false, 80,  "Timer_Get", 10},
};
// clang-format on

TEST_F(Detect, OlderProtocolsByTypeAnswer)
{
    // No row answers the block probe usefully, so each goes through the fallback to 2400 and is
    // identified by its answer to "000".
    for (const OlderCase &c : kOlder) {
        SCOPED_TRACE(c.family);
        sim::Personality p = sim::Personality::forFamily(QLatin1String(c.family));
        if (c.typeAnswer)
            p.typeAnswer = c.typeAnswer;
        plug(p);
        // Placeholders that no sensor reports, so an untouched field can be told from one that was
        // written with the right value.
        Sensor_Typ = QStringLiteral("T?");
        Typcode_vrt = QStringLiteral("C?");
        // Preset to the opposite of the expected value, so the detection has to write the flag in
        // both directions.
        Flag_pic = !c.flagPic;
        // Odd starting values: the bar can only show the expected maximum and 0 if the detection
        // set them.
        FormGetPut->ProgressBar1->setMaximum(999);
        FormGetPut->ProgressBar1->setValue(5);
        detect();
        EXPECT_EQ(Sensor_Familie, QLatin1String(c.familie));
        // strcmp gives 0 for "=", which selects the placeholder; anything else is the expected
        // text itself. For "qel" that is "1.4 " with its trailing blank.
        EXPECT_EQ(Sensor_Typ, QLatin1String(strcmp(c.typ, "=") ? c.typ : "T?"));
        EXPECT_EQ(Typcode_vrt, QLatin1String(strcmp(c.typcode, "=") ? c.typcode : "C?"));
        EXPECT_EQ(Sensor_Bezeichnung, QLatin1String(c.bezeichnung));
        EXPECT_EQ(Flag_pic, c.flagPic);
        // Skipped for "qelV3" only, whose row expects no setting of the bar.
        if (c.progressMax) {
            EXPECT_EQ(FormGetPut->ProgressBar1->maximum(), c.progressMax);
            EXPECT_EQ(FormGetPut->ProgressBar1->value(), 0);
            EXPECT_EQ(FormGetPut->Label_Warn->text(), QLatin1String("Bitte warten ..."));
            EXPECT_EQ(Form1->Label_angSensor->text(), QLatin1String(c.bezeichnung));
        }
        QTimer *t = Form_Kommunikation->findChild<QTimer *>(QLatin1String(c.timer));
        // Fatal, because the timer is looked up by its object name and dereferenced in the next
        // checks.
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isActive());
        EXPECT_EQ(t->interval(), c.interval);
        stopTimers();
        // The fallback sequence: the block probe at 38400, then a bare CR and the type query, both
        // at 2400. The "pic" and "vrt" rows need one more question to tell the long from the short
        // variant.
        Commands expected{{ZERO_PROBE, 38400}, {"\r", 2400}, {"000\r", 2400}};
        if (c.variant)
            expected.append({"078\r", 2400});
        EXPECT_EQ(commands(), expected);
        // strcmp is nonzero for every family but "qelV3", so that one must be back at 38400 while
        // the others stay at 2400.
        EXPECT_EQ(Form_Comm->GetBaudrate(), strcmp(c.family, "qelV3") ? 2400 : 38400);
        EXPECT_EQ(Form_Kommunikation->Stoerversuch, 0);
    }
}

// The kind of the sensor detected before must not stay: a fyr after a classic qel
// would be written in the classic form, a zefa after a fyr saved by the fyr writer.
TEST_F(Detect, TypeAnswerReplacesTheKindBefore)
{
    // Family and kind of a classic qel, as an earlier detection would have left them.
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("1.4 ");
    plug(sim::Personality::forFamily(QStringLiteral("fyr")));
    detect();
    stopTimers();
    EXPECT_FALSE(IsClassic_qel());
    EXPECT_EQ(writerForIdentity(), FamilyWriter::fyr);

    // Relies on the first half: the stale kind is now the "fyr" that the previous detection
    // stored.
    plug(sim::Personality::forFamily(QStringLiteral("zefa")));
    detect();
    stopTimers();
    EXPECT_EQ(Sensor_Typ, QLatin1String("zefa"));
    EXPECT_EQ(writerForIdentity(), FamilyWriter::zefa);
}

// An answer that arrives but fits no type is retried up to five queries. Only then does one
// message appear, and the progress window closes and the pending write is dropped.
TEST_F(Detect, UnrecognisedAnswerFiveTimes)
{
    // Scales the program's waits for the length of this test, since five full attempts would take
    // long.
    ui::TimeScaleGuard faster(0.5);
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt"));
    p.typeAnswer = "01"; // not a known answer
    plug(p);
    Senden = true;
    FormGetPut->show();
    // Queued before the detection starts, because the message box opens while detect() is still
    // waiting.
    dialogs.answer(ui::Answer::Ok);
    detect();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Sensor nicht erkannt")});
    EXPECT_EQ(Form_Kommunikation->Error, QLatin1String("Sensor nicht erkannt"));
    EXPECT_FALSE(FormGetPut->isVisible());
    EXPECT_FALSE(Senden);
    EXPECT_EQ(count("000\r"), 5);
    EXPECT_EQ(Form_Kommunikation->Stoerversuch, 0);
}

// Without any answer the user gets the reset hint in the open progress window instead of a message
// box, though the error text is the same as for an unknown answer.
TEST_F(Detect, SilentSensorFiveTimes)
{
    ui::TimeScaleGuard faster(0.5);
    sensor->addFault(sim::Fault::silent());
    // Set to the opposite of what is expected at the end: the failure must cancel the write and
    // switch the automatic query back on.
    Senden = true;
    Abfrage_Sensor_einlesen = false;
    FormGetPut->show();
    detect();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(FormGetPut->Label_Warn->text(), QStringLiteral("Betätigen Sie die RESET-Taste am Quillbridge-Adapter."));
    EXPECT_TRUE(FormGetPut->isVisible());
    EXPECT_EQ(Form_Kommunikation->Error, QLatin1String("Sensor nicht erkannt"));
    EXPECT_TRUE(Abfrage_Sensor_einlesen);
    EXPECT_FALSE(Senden);
    // Five of each: every attempt starts again with the block probe before it falls back to the
    // type query.
    EXPECT_EQ(count(ZERO_PROBE), 5);
    EXPECT_EQ(count("000\r"), 5);
}

TEST_F(Detect, SilentAtFirstStartClosesQuietly)
{
    sensor->addFault(sim::Fault::silent());
    // At the first start a missing sensor is no error. A single attempt is made, the window
    // closes, and neither a message nor an error text is left behind.
    erster_Start = true;
    Abfrage_Sensor_einlesen = false;
    FormGetPut->show();
    detect();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(FormGetPut->isVisible());
    EXPECT_TRUE(Abfrage_Sensor_einlesen);
    EXPECT_EQ(count("000\r"), 1);
    EXPECT_EQ(Form_Kommunikation->Error, QString());
}

TEST_F(Detect, LinesAfterTheWakeUpMeanAStuckSensor)
{
    plug(sim::Personality::forFamily(QStringLiteral("vrt")));
    // The rate of the wake-up and the type query, so the lines are readable once the detection has
    // fallen back from 38400.
    sensor->personality().measureBaud = 2400;
    sensor->startMeasurements(15);
    // The wake-up pause must be long against the stream's period, or on a busy
    // machine no line may fall into it.
    Form1->SpinEdit_Wait->setValue(300);
    FormGetPut->show();
    detect();
    sensor->stopMeasurements();
    EXPECT_EQ(FormGetPut->Label_Warn->text(), QStringLiteral("Betätigen Sie die RESET-Taste am Quillbridge-Adapter."));
    // Lines that arrive in the pause after the wake-up end the sequence before the type query is
    // sent.
    EXPECT_EQ(count("000\r"), 0);
}

TEST_F(Detect, AcknowledgeAfterYQ12RunsTheTypeQuery)
{
    plug(sim::Personality::forFamily(QStringLiteral("yq4")));
    // The handler looks at the last line of the log, so the acknowledge is placed there and the
    // handler is called directly instead of waiting for its timer.
    comm()->add(QStringLiteral("!"));
    Form_Kommunikation->Timer_hole_vrtAntwort_auf_000Timer();
    EXPECT_EQ(Sensor_Familie, QLatin1String("vrt"));
    EXPECT_EQ(Sensor_Typ, QLatin1String("000"));
    EXPECT_EQ(Typcode_vrt, QLatin1String("004"));
    EXPECT_EQ(Sensor_Bezeichnung, QLatin1String("yq4"));
    EXPECT_TRUE(Form_Kommunikation->Timer_Get->isActive());
    stopTimers();
    // The handler itself sends the type query and evaluates the answer, "004" here, before it
    // returns; nothing else is sent.
    EXPECT_EQ(commands(), (Commands{{"000\r", 2400}}));

    // Any other last line: nothing happens.
    sensor->clearReceived();
    // Begins like the acknowledge but is longer, so a mere prefix match would fail here.
    comm()->add(QStringLiteral("!x"));
    Form_Kommunikation->Timer_hole_vrtAntwort_auf_000Timer();
    EXPECT_FALSE(Form_Kommunikation->Timer_Get->isActive());
    EXPECT_EQ(drain(), QByteArray());
}

// ---- the prepared write after the detection ----------------------------------

class DetectWrite : public Detect {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }
    void SetUp() override
    {
        // Comes first, since the sensor changed below is set up by the base fixture.
        Detect::SetUp();
        sensor->personality().echoUnknown = false;
        sensor->addFault(sim::Fault::silent());
        // Three prepared telegrams. The older protocols send the first behind a two-letter prefix;
        // the block protocol sends one of the other two as it stands.
        dump = "003001002003000000";
        dump_Arbeitsbereich = "WR000000020102A1";
        dump_Default = "WR008000020102B2";
    }
    QStringList memo3() const { return MainDlg->Memo3->lines()->list(); }
    // The silent sensor leaves every write reply to its time-out (shortened here).
    void expectTimeouts(int n)
    {
        // One answer for each write, queued in advance, because the time-out box opens inside the
        // call under test.
        for (int i = 0; i < n; ++i)
            dialogs.answer(ui::Answer::Ok);
    }
    // As a member it is active before SetUp runs and until the fixture is destroyed, so it covers
    // the whole of each test.
    ui::TimeScaleGuard fast{0.05};
};

// Checks which prefix the dump gets. HW is the normal write, and TK and XW come from their flags.
// With a mode word DW goes first and sets DW_send; if DW_send is already set, HW follows and
// clears it.
TEST_F(DetectWrite, DumpWriteByModeAndFlags)
{
    const QString produktion = QStringLiteral("tisk");
    struct Case {
        const char *answer;
        QString mode;
        bool doTK, xw, doTM, dwBefore;
        QByteArray sent;
        bool dwAfter;
        // Follows DW_send after the write: 127 if it is set, as only half of the work is done;
        // otherwise 200 for "qelV3" and 256 for the TM kinds.
        int position;
    } cases[] = {
        {"qelV3", QString(), false, false, false, false, "HW003001002003000000\r", false, 200},
        {"qelV3", QString(), false, false, false, true, "HW003001002003000000\r", false, 200},
        {"qelV3", QString(), true, false, false, false, "TK003001002003000000\r", false, 200},
        {"qelV3", QString(), false, true, false, false, "XW003001002003000000\r", false, 200},
        {"qelV3", produktion, false, false, false, false, "DW003001002003000000\r", true, 127},
        {"qelV3", produktion, false, false, false, true, "HW003001002003000000\r", false, 200},
        {"qelV3", QStringLiteral("Default"), false, false, false, false, "DW003001002003000000\r", true, 127},
        {"nyl+", QString(), false, false, false, false, "HW003001002003000000\r", false, 256},
        {"gavm", QString(), false, false, true, false, "TM\r", false, 256},
        // "TM" never becomes a parameter write, whatever the mode.
        {"hub+", produktion, false, false, true, false, "TM\r", false, 256},
        {"nyl+", QStringLiteral("Default"), false, false, true, true, "TM\r", true, 127},
        {"nyl+", produktion, false, false, false, false, "DW003001002003000000\r", true, 127},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + c.mode.toStdString() + " " + c.sent.toStdString());
        // Kept for the comparison at the end of the loop, which shows that one telegram leaves the
        // mode as it was.
        const ModusWort mode = modeWord(c.mode);
        // All flags are set anew for each row, because the write uses them up.
        Senden = true;
        Do_TK = c.doTK;
        XW_send = c.xw;
        Do_TM = c.doTM;
        DW_send = c.dwBefore;
        // An arbitrary value that has to turn up in Sensor_CHK after the write.
        Letzte_CHK = 42;
        MainDlg->Memo3->lines()->clear();
        expectTimeouts(1);
        Form_Kommunikation->Werte_Antwort_auf_000_aus(QLatin1String(c.answer));
        stopTimers();
        EXPECT_EQ(drain(), c.sent);
        EXPECT_FALSE(Senden);
        EXPECT_FALSE(Do_TK);
        EXPECT_FALSE(XW_send);
        EXPECT_FALSE(Do_TM);
        EXPECT_EQ(DW_send, c.dwAfter);
        EXPECT_EQ(FormGetPut->ProgressBar1->maximum(), 256);
        EXPECT_EQ(FormGetPut->ProgressBar1->value(), c.position);
        EXPECT_EQ(Sensor_CHK, 42);
        // For TM only the bare command goes out, yet the log gets the prefix with the whole dump.
        // In the other rows the log holds what was sent without the CR, 20 of 21 characters.
        const QString logged = c.doTM ? QStringLiteral("TM003001002003000000")
                                      : QString::fromLatin1(c.sent.left(c.sent.size() - 1));
        EXPECT_EQ(memo3(), QStringList{logged});
        EXPECT_EQ(Form_Comm->GetBaudrate(), 2400); // the write reply ends at 2400
        EXPECT_TRUE(Modus_Wort == mode); // "Default" stays until the work area is written
    }
}

TEST_F(DetectWrite, ProductionWritesDefaultAreaThenWorkArea)
{
    modeWord(QStringLiteral("Default"));
    Senden = true;
    // Two writes follow, each with its own time-out.
    expectTimeouts(2);
    Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("qelV3"));
    Senden = true; // the write reply asks for the second telegram
    Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("qelV3"));
    // Nothing was drained in between, so this shows both telegrams and their order: DW first, then
    // HW because the first write left DW_send set.
    EXPECT_EQ(drain(), QByteArray("DW003001002003000000\rHW003001002003000000\r"));
    EXPECT_FALSE(DW_send);
    EXPECT_TRUE(Modus_Wort.isEmpty()); // the default write is over
}

TEST_F(DetectWrite, WithoutAWriteTheDumpIsRead)
{
    Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("qelV3"));
    EXPECT_TRUE(Form_Kommunikation->Timer_send_HR->isActive());
    stopTimers();
    // With this tag the same answer starts the calibration instead of the read.
    ui::setTag(Form1->TabSheet_Abgleich_qel->Button_qel_Abgleich_Unterbrechung, 1);
    Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("qelV3"));
    EXPECT_TRUE(Form_Kommunikation->Timer_Start_Abgleich_IU->isActive());
    stopTimers();
    // The calibration tag does not concern the TM kinds.
    Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("nyl+"));
    EXPECT_TRUE(Form_Kommunikation->Timer_send_HR->isActive());
    stopTimers(); // the read it starts would otherwise race the drain's marker
    EXPECT_EQ(drain(), QByteArray());
}

TEST_F(DetectWrite, RegisterKindsAreNotReadWhileWriting)
{
    Senden = true;
    Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("011"));
    EXPECT_FALSE(Form_Kommunikation->Timer_Get->isActive());
    EXPECT_TRUE(Senden); // the write engine writes the registers itself
    // Senden is still set here, so the pending write holds back the read after "011" but not after
    // "001".
    Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("001"));
    EXPECT_TRUE(Form_Kommunikation->Timer_Get->isActive());
}

// The block protocol makes the same choice between default and work area from mode and DW_send,
// but sends a different prepared frame instead of another prefix. A yellow sender button overrides
// both with an MO command.
TEST_F(DetectWrite, BlockWriteByMode)
{
    const QString produktion = QStringLiteral("tisk");
    struct Case {
        QString mode;
        bool dwBefore;
        // The yellow sender button triggers the MO command and the first colour selects which: red
        // gives MO0200, idle gives MO0103. Red alone, as in the first row, leaves the normal write
        // in place.
        ui::ButtonColour iu, sender;
        quint16 number;
        QByteArray sent;
        bool dwAfter;
        // 127 after the default area. After the work area it depends on the type number: 256 for
        // number 1, 220 for number 6. The MO commands do not move the bar.
        int position;
        QString logged;
    } cases[] = {
        {QString(), true, ui::ButtonColour::Red, ui::ButtonColour::Idle, 1, "WR000000020102A1\r", false, 256,
         QStringLiteral("WR000000020102A1")},
        {QString(), false, ui::ButtonColour::Idle, ui::ButtonColour::Idle, 6, "WR000000020102A1\r", false, 220,
         QStringLiteral("WR000000020102A1")},
        {produktion, false, ui::ButtonColour::Idle, ui::ButtonColour::Idle, 1, "WR008000020102B2\r", true, 127,
         QStringLiteral("WR008000020102B2")},
        {produktion, true, ui::ButtonColour::Idle, ui::ButtonColour::Idle, 1, "WR000000020102A1\r", false, 256,
         QStringLiteral("WR000000020102A1")},
        {produktion, false, ui::ButtonColour::Red, ui::ButtonColour::Yellow, 1, "MO0200\r", false, 0, QString()},
        {produktion, false, ui::ButtonColour::Idle, ui::ButtonColour::Yellow, 1, "MO0103\r", false, 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sent.toStdString());
        modeWord(c.mode);
        DW_send = c.dwBefore;
        Senden = true;
        // Must be cleared by the write but has no effect on the frame, unlike in the older
        // protocols.
        Do_TK = true;
        ui::setButtonColour(Form1->TabSheet_kibo->TabSheet_Abgleich_kibo->Abgleich_kibo_IU_Start, c.iu);
        ui::setButtonColour(Form1->TabSheet_kibo->TabSheet_Abgleich_kibo->Abgleich_kibo_Sender_Start, c.sender);
        Sensor_Typnummer = c.number;
        // Back to 0, so that the MO rows can show the bar was left alone.
        FormGetPut->ProgressBar1->setValue(0);
        MainDlg->Memo3->lines()->clear();
        expectTimeouts(1);
        Form_Kommunikation->Werte_neues_Protokoll_aus();
        stopTimers();
        EXPECT_EQ(drain(), c.sent);
        EXPECT_FALSE(Senden);
        EXPECT_FALSE(Do_TK);
        EXPECT_EQ(DW_send, c.dwAfter);
        EXPECT_EQ(FormGetPut->ProgressBar1->value(), c.position);
        // An empty text stands for no log entry at all; a list holding one empty string would not
        // equal an empty list.
        EXPECT_EQ(memo3(), c.logged.isEmpty() ? QStringList() : QStringList{c.logged});
        EXPECT_FALSE(Form_Kommunikation->Timer_Get->isActive());
    }
}

TEST_F(DetectWrite, WaitingTeachCommandGoesOutInsteadOfARead)
{
    Sensor_Typnummer = 9;
    // Stored without the CR, which is added on sending. Senden is not set, so the waiting command
    // alone has to turn the read into a write.
    linkpending::Teach_Befehl = QStringLiteral("WRE0040001018E");
    expectTimeouts(1);
    Form_Kommunikation->Werte_neues_Protokoll_aus();
    stopTimers();
    EXPECT_EQ(drain(), QByteArray("WRE0040001018E\r"));
    // Used up by the sending, so the next evaluation does not send it again.
    EXPECT_TRUE(linkpending::Teach_Befehl.isEmpty());
    EXPECT_FALSE(Form_Kommunikation->Timer_Get->isActive());
    EXPECT_EQ(FormGetPut->ProgressBar1->value(), 256);
}

} // namespace
