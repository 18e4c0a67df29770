// The read and write workflow from the main window's buttons through the simulated
// sensor to the family codecs, which are recording fakes here.
#include "simlink.h"

#include "link/job.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "shell/mainwindow.h"
#include "shell/panels/debugsheet.h"
#include "shell/state.h"
#include "ui/indicators.h"

#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

class WorkflowSim : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        for (int i = 0; i <= int(Codec::gavx); ++i) {
            const QString n = codecName(Codec(i));
            registerCodec(Codec(i), {[this, n] { calls << "reader:" + n; }, [this, n] { calls << "filler:" + n; },
                                     [this, n] { calls << "setup:" + n; },
                                     [this, n] {
                                         calls << "writer:" + n;
                                         if (edit)
                                             edit(Form1->TabSheet_parameter->MemoParams->lines());
                                     },
                                     [this, n] { calls << "identity:" + n; }});
        }
    }

    void TearDown() override
    {
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        if (QTimer *t = MainDlg->findChild<QTimer *>(QStringLiteral("Timer_Refresh")))
            t->stop();
        resetCodecs();
        SimLinkTest::TearDown();
    }

    // A sensor of `family` whose registers are all distinct from their neighbours;
    // a block sensor's type word (addresses 2/3) names its own type number.
    void plugFilled(const QString &family, int count)
    {
        const sim::Personality p = sim::Personality::forFamily(family);
        ASSERT_FALSE(p.name.isEmpty()) << family.toStdString();
        plug(p);
        fillDistinct(p, count);
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || k->Timer_ProgressBar_Max->isActive() || FormGetPut->isVisible();
    }

    // The read button, answered Yes, up to the end of the read.
    void pressRead()
    {
        openInterlock();
        calls.clear();
        dialogs.clearShown();
        Parameter_gelesen = false;
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(WaitUntil([] { return Parameter_gelesen && !busy(); }, 30000)) << "the read never ended";
    }

    // The write button, answered Yes (and the messages that follow with `then`), up
    // to the end of the job.
    void pressWrite(std::initializer_list<ui::Answer> then = {})
    {
        openInterlock();
        calls.clear();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        for (ui::Answer a : then)
            dialogs.answer(a);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(WaitUntil([] { return !busy(); }, 30000)) << "the write never ended";
    }

    // Timer_Set_Kommu fires now instead of two seconds after the last job.
    static void openInterlock()
    {
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        ASSERT_TRUE(Kommu);
    }

    static bool lampGreen() { return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green); }

    static QStringList three(const QString &codec) { return {"reader:" + codec, "filler:" + codec, "setup:" + codec}; }

    QStringList calls;
    std::function<void(Lines *)> edit; // what the fake writers change in MemoParams
};

TEST_F(WorkflowSim, ReadButtonHandsTheSetToItsFamilyCodec)
{
    const struct {
        const char *family;
        int count; // registers filled
        QStringList expected;
    } cases[] = {
        // block kinds
        {"welo", 128, three("kibo")},
        {"vrt+", 500, three("vrtplus")},
        {"nyl113", 500, three("nyl113")},
        {"q_ta", 500, three("qelta")},
        {"gavx", 500, three("gavx")},
        {"vqe", 1280, three("qrvplus")},
        // dump kinds
        {"qelV3", 100, QStringList{"identity:qelV3"} + three("qelV3")},
        {"nyl+", 255, three("nylplus")},
        {"hub+", 128, three("zefa")},
        {"gavm", 255, three("gavm")},
        // register kinds
        {"qel", 100, three("qel14")},
        {"vrt", 120, QStringList{"identity:vrt"} + three("vrt000")},
        {"qrv", 120, QStringList{"identity:vrt"} + three("qrv")},
        {"pef", 100, three("pef")},
        {"fyr", 120, three("fyr")},
        {"zefa", 120, three("zefa")},
        {"kibo", 120, three("kibo")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        plugFilled(QLatin1String(c.family), c.count);
        pressRead();
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
    }
}

// After a nyl113 sensor the type number is 22; a vrt+ file's own type word decides
// its codec, and only a file without one falls back to that number.
TEST_F(WorkflowSim, VrtPlusFileAfterANyl113Sensor)
{
    plugFilled(QStringLiteral("nyl113"), 500);
    pressRead();
    ASSERT_EQ(calls, three("nyl113"));
    ASSERT_EQ(Sensor_Typnummer, 22);

    QTemporaryDir dir;
    const struct {
        QStringList block;
        QString codec;
    } cases[] = {
        {{"vrt+", "000:011", "001:048"}, "nyl113"},
        {{"vrt+", "000:011", "001:048", "002:007", "003:000", "004:122"}, "vrtplus"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codec.toStdString());
        const QString path = dir.filePath(QStringLiteral("sensor.QE1"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.block.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        f.close();
        calls.clear();
        ASSERT_TRUE(openCommandLineFile(path));
        EXPECT_EQ(calls, three(c.codec));
    }
}

// Read through the simulator, written back through the write button: the sensor's
// image afterwards differs from before exactly where the writer changed the block.
class WriteBack : public WorkflowSim {
protected:
    struct Case {
        const char *family;
        int count;        // registers the read returns
        int address = -1; // the register the writer changes; -1: none
    };

    void writeBack(const Case &c)
    {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.address));
        plugFilled(QLatin1String(c.family), c.count);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        const QList<int> before = sensor->image().values(0, 0x4000);
        const int newValue = (sensor->image().value(c.address) + 100) & 0xFF;
        edit = [&](Lines *params) {
            if (c.address < 0)
                return;
            const QString key = QString::asprintf("%.3d:", c.address);
            for (int i = 1; i < params->count(); ++i)
                if (params->at(i).startsWith(key))
                    params->setLine(i, key + QString::asprintf("%.3d", newValue));
        };
        sensor->clearReceived();
        Form1->AbLED1->setOn(false);
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        edit = nullptr;

        const QList<int> after = sensor->image().values(0, 0x4000);
        QList<int> changed;
        for (int a = 0; a < after.size(); ++a)
            if (after.at(a) != before.at(a))
                changed << a;
        EXPECT_EQ(changed, c.address < 0 ? QList<int>() : QList<int>{c.address});
        if (c.address >= 0) {
            EXPECT_EQ(after.at(c.address), newValue);
        }
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
        EXPECT_TRUE(lampGreen());
        EXPECT_FALSE(Senden);
    }
};

TEST_F(WriteBack, BlockAndDumpKinds)
{
    const Case cases[] = {
        {"welo", 128},
        {"welo", 128, 10},
        {"vrt+", 500, 300},
        {"hub+", 128, 17},
    };
    for (const Case &c : cases)
        writeBack(c);
}

TEST_F(WriteBack, RegisterKinds)
{
    const Case cases[] = {
        {"vrt", 120},
        {"vrt", 120, 40},
    };
    for (const Case &c : cases) {
        writeBack(c);
        if (c.address < 0) { // a register sensor receives no write at all
            for (const sim::Received &r : sensor->received())
                EXPECT_NE(r.rule, QStringLiteral("write")) << r.bytes.toStdString();
        }
    }
}

// ---- every way out of a job ------------------------------------------------

class Jobs : public WorkflowSim {
protected:
    // Changes register `address` of the block the writer rebuilds.
    void editRegister(int address, int value)
    {
        edit = [address, value](Lines *params) {
            const QString key = QString::asprintf("%.3d:", address);
            for (int i = 1; i < params->count(); ++i)
                if (params->at(i).startsWith(key))
                    params->setLine(i, key + QString::asprintf("%.3d", value));
        };
    }

    // Runs `action` once, as soon as `cond` holds, while the program goes on.
    void onceWhen(std::function<bool()> cond, std::function<void()> action)
    {
        auto *poll = new QTimer(MainDlg);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, cond, action] {
            if (!cond())
                return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        poll->start(5);
    }

    bool wroteTelegram() const
    {
        for (const sim::Received &r : sensor->received())
            if (r.rule == QLatin1String("WR"))
                return true;
        return false;
    }

public:
    // The ways out of a job, each with what the user is shown and what reached the
    // sensor (public: the test's table points at them).

    // Refusal: the block to write is another sensor's; a second welo sensor that
    // then announces itself is read (the user declines), never written.
    void refusedWriteThenASecondSensor()
    {
        plugFilled(QStringLiteral("welo"), 128);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        editRegister(125, 99); // a type line
        ASSERT_NO_FATAL_FAILURE(pressWrite({ui::Answer::Ok}));
        EXPECT_EQ(dialogs.messages(), (QStringList{"Parameter in Sensor schreiben?",
                                                   "Sensortypen sind ungleich\rSensor wird nicht parametrisiert"}));
        edit = nullptr;
        Form1->AbLED1->setOn(false);

        plugFilled(QStringLiteral("welo"), 128);
        dialogs.clearShown();
        dialogs.answer(ui::Answer::No);
        sensor->sendLine("welo"); // its banner, at the rate the program listens at
        ASSERT_TRUE(eventually([this] { return dialogs.messages().size() == 1 && !busy(); }, 10000));
        EXPECT_EQ(dialogs.messages(), QStringList{"Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?"});
        EXPECT_FALSE(wroteTelegram());
        EXPECT_FALSE(lampGreen());
    }

    // Bad check: the block reply of a read fails its check.
    void readWithABadCheck()
    {
        plugFilled(QStringLiteral("welo"), 128);
        sensor->addFault(sim::Fault::wrongCheck(QStringLiteral("RD")).once());
        openInterlock();
        dialogs.answer(ui::Answer::Yes);
        dialogs.answer(ui::Answer::Ok);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(eventually([] { return !busy(); }, 10000));
        EXPECT_EQ(dialogs.messages(), (QStringList{"Parameter aus Sensor lesen?", "CRC n.i.O."}));
    }

    // Bad dump check during a write's identity read: read again without a question
    // and without decoding, then the user's edits are written.
    void badCheckDuringTheIdentityRead()
    {
        plugFilled(QStringLiteral("qelV3"), 100);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        Sensor_Typ = QStringLiteral("V3"); // as the V3 codec's reader leaves it
        Parameter_gelesen = false;
        sensor->addFault(sim::Fault::wrongCheck(QStringLiteral("HR")).once());
        editRegister(30, 77);
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        EXPECT_EQ(calls, QStringList({"identity:qelV3", "writer:qelV3"}));
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
        EXPECT_EQ(sensor->image().value(30), 77);
        EXPECT_TRUE(lampGreen());
    }

    // Time-out: the sensor falls silent before a write's identity read; once it
    // answers again, the read button's read is decoded.
    void silentSensorDuringAWrite()
    {
        plugFilled(QStringLiteral("welo"), 128);
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("welo");
        Parameter_gelesen = false;
        sensor->addFault(sim::Fault::silent());
        ASSERT_NO_FATAL_FAILURE(pressWrite({ui::Answer::Ok}));
        EXPECT_EQ(dialogs.messages(), (QStringList{"Parameter in Sensor schreiben?",
                                                   "Timeout, Parameter konnten nicht gelesen werden."}));
        EXPECT_TRUE(calls.isEmpty()) << calls.join(' ').toStdString(); // nothing decoded, nothing written
        sensor->clearFaults();
    }

    // Abort in the pause between the two telegrams of a production write, at real
    // time: the dialog and its Abort are there, and nothing more is sent.
    void abortBetweenTheTelegrams()
    {
        plugFilled(QStringLiteral("welo"), 128);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        setModusWort(QStringLiteral("tisk"));
        editRegister(10, 200);
        bool visibleInTheGap = false;
        onceWhen([] { return MainDlg->Timer_GetParams->isActive(); }, [&visibleInTheGap] {
            // Nothing is scheduled to close the dialog before the second telegram.
            visibleInTheGap = FormGetPut->isVisible() && !Kommu
                              && !Form_Kommunikation->Timer_ProgressBar_Max->isActive();
            MainDlg->BitBtn_PutPara->click(); // the buttons leave the running job alone
            EXPECT_TRUE(DW_send);
            QTest::mouseClick(FormGetPut->LbButton1, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        EXPECT_TRUE(visibleInTheGap);
        int telegrams = 0;
        for (const sim::Received &r : sensor->received())
            telegrams += r.rule == QLatin1String("WR");
        EXPECT_EQ(telegrams, 1);                              // the default area only
        EXPECT_NE(sensor->image().value(10), 200);            // the work area as it was
        EXPECT_EQ(sensor->image().value(0x80 + 10), 200);
        EXPECT_FALSE(lampGreen());
        setModusWort(QString());
    }

    // Nested start: an online change while the identity of a register sensor is
    // being read writes nothing itself; the running write goes on to its end.
    void onlineChangeDuringARegisterIdentityRead()
    {
        plugFilled(QStringLiteral("vrt"), 120);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        Parameter_gelesen = false;
        Form1->AbColBitBtn_Online->setChecked(true);
        editRegister(40, 123);
        int reads = 0;
        int nestedCalls = -1;
        const auto hook = QObject::connect(sensor.get(), &sim::Sensor::commandReceived, MainDlg,
                                           [&](const sim::Received &r) {
                                               if (r.rule != QLatin1String("read") || ++reads != 3)
                                                   return;
                                               const int before = int(calls.size());
                                               MainDlg->PutPara(); // the online change
                                               nestedCalls = int(calls.size()) - before;
                                           });
        calls.clear();
        dialogs.clearShown();
        openInterlock();
        MainDlg->PutPara();
        QObject::disconnect(hook);
        Form1->AbColBitBtn_Online->setChecked(false);
        EXPECT_EQ(nestedCalls, 0);
        EXPECT_EQ(calls, QStringList({"identity:vrt", "writer:vrt000"}));
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(sensor->image().value(40), 123);
        EXPECT_TRUE(lampGreen());
    }

    // A special write of the gak family that fails; the next write is an ordinary one.
    void failedSpecialWriteThenAnOrdinaryWrite()
    {
        plugFilled(QStringLiteral("gak"), 120);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        Timeout_078 = 50; // the unanswered acknowledges
        sensor->addFault(sim::Fault::silent(QStringLiteral("write")).count(10));
        MainDlg->BK_tempo = 3;
        dialogs.answer(ui::Answer::Ok);
        openInterlock();
        dialogs.clearShown();
        MainDlg->PutPara(); // a special write asks no question
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().first().startsWith(QStringLiteral("Fehler beim Verify der Adresse")));
        Timeout_078 = 1000;

        sensor->clearReceived();
        editRegister(40, 123);
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        QStringList writes;
        for (const sim::Received &r : sensor->received())
            if (r.rule == QLatin1String("write"))
                writes << QString::fromLatin1(r.bytes.trimmed());
        EXPECT_EQ(writes, QStringList{"040:123"});
        EXPECT_TRUE(lampGreen());
    }

    // Success: an ordinary write.
    void successfulWrite()
    {
        plugFilled(QStringLiteral("welo"), 128);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        editRegister(10, 200);
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        EXPECT_EQ(sensor->image().value(10), 200);
        EXPECT_TRUE(lampGreen());
    }
};

TEST_F(Jobs, EveryWayOutEndsTheJobAndTheNextOneStartsFresh)
{
    const struct {
        const char *name;
        void (Jobs::*run)();
        QString codec; // the family codec the next read decodes with
    } cases[] = {
        {"refusal", &Jobs::refusedWriteThenASecondSensor, "kibo"},
        {"bad check", &Jobs::readWithABadCheck, "kibo"},
        {"bad check in the identity read", &Jobs::badCheckDuringTheIdentityRead, "qelV3"},
        {"time-out", &Jobs::silentSensorDuringAWrite, "kibo"},
        {"abort", &Jobs::abortBetweenTheTelegrams, "kibo"},
        {"nested start", &Jobs::onlineChangeDuringARegisterIdentityRead, "vrt000"},
        {"failed special write", &Jobs::failedSpecialWriteThenAnOrdinaryWrite, "gak"},
        {"success", &Jobs::successfulWrite, "kibo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        dialogs.clearShown();
        ASSERT_NO_FATAL_FAILURE((this->*c.run)());
        edit = nullptr;
        ASSERT_TRUE(eventually([] { return !busy(); }, 10000));

        EXPECT_FALSE(TransferJob::running());
        EXPECT_FALSE(Senden);
        EXPECT_FALSE(nur_auslesen);
        EXPECT_FALSE(Do_TM);
        EXPECT_FALSE(DW_send);
        EXPECT_EQ(MainDlg->BK_tempo, 0);
        EXPECT_TRUE(dump.isEmpty());
        EXPECT_TRUE(dump_Arbeitsbereich.isEmpty());
        EXPECT_TRUE(dump_Default.isEmpty());
        EXPECT_TRUE(Kommu);
        EXPECT_FALSE(FormGetPut->isVisible());

        // The next job behaves as on a fresh start: the read is decoded.
        ASSERT_NO_FATAL_FAILURE(pressRead());
        EXPECT_TRUE(calls.contains("reader:" + c.codec)) << calls.join(' ').toStdString();
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
    }
}

// ---- damaged replies ---------------------------------------------------------------
//
// Every fault of the line against every transfer, through the real serial path: the
// outcome the user is shown within the transfer's time-outs, the job flags clear and
// the interlock open again, then the same transfer again on the same program run.

enum class Transfer {
    DetectQelV3, DetectVrtPlus, DumpRead, BlockRead, RegisterRead, DumpWrite, BlockWrite, RegisterWrite,
    ClassicQelRead, ClassicQelWrite,
};
// WrongBaud: the sensor hears only another rate; AnswerRate: it answers at another rate,
// so its reply arrives garbled. LineBefore: the sensor's own measurement line before the
// answer; NumberBefore and TextBefore: a four-digit number or a text line between each
// register value's echo and the value (of a read, or of a write's read-back).
enum class Damage {
    Silent, Late, Dropped, Changed, WrongCheck, LineBefore, WrongBaud, AnswerRate, Closed, NumberBefore, TextBefore,
};

// How a transfer meets its sensor: the rule the fault hits, the block a read returns,
// and where the fault's bytes fall in that rule's response.
struct TransferSetup {
    Transfer transfer;
    const char *family;
    const char *rule;
    const char *tag;   // line 0 of the block read
    int first;         // the registers a read returns
    int count;
    int echo;          // bytes of the request's echo with its CR
    int dropAt;        // byte of the answer after the echo
    int changeAt;
    int editAddress;   // the register a write changes; -1: the transfer is a read
    int boundMs;       // the transfer's time-outs and retries added up, unscaled
    const char *valueRule = nullptr; // the rule that answers register values (reads, read-backs)
};
const TransferSetup kSetups[] = {
    // Type answer "qelV3": a letter lost or changed gives no known answer. A read the
    // user asked for gives up after five attempts; each is a detection here: probe
    // (200 ms), wake-up, pauses and type query (250 ms).
    {Transfer::DetectQelV3, "qelV3", "type", "qelV3", 0, 100, 4, 1, 1, -1, 6000},
    // Type reply "RP0002" + type number + check. Five attempts, each a probe (200 ms)
    // and, unanswered, the older protocols' type query; a malformed reply is probed
    // again 1000 ms later.
    {Transfer::DetectVrtPlus, "vrt+", "probe", "vrt+", 0, 500, 41, 8, 7, -1, 10000},
    // Five attempts, each a detection (under 1000 ms) and 2000 ms for the reply.
    {Transfer::DumpRead, "qelV3", "HR", "qelV3", 0, 100, 3, 10, 10, -1, 15000},
    // Five attempts, each the type probe and 2000 ms for the block reply.
    {Transfer::BlockRead, "vrt+", "RD", "vrt+", 0, 500, 13, 100, 100, -1, 12000},
    // The register protocol has no check: a digit turned into another digit cannot be
    // told from a right one, so the byte changed here is the value's line end. The
    // type query, then 2000 ms for the register that fails.
    {Transfer::RegisterRead, "vrt", "read", "vrt", 27, 45, 4, 0, 3, -1, 5000, "read"},
    // "OK" with its 'K' changed ('O' changed would read as the rejection "NK").
    // The identity read, then 2000 ms for the acknowledgement.
    {Transfer::DumpWrite, "hub+", "HW", "hub+", 0, 128, 396, 0, 1, 17, 6000},
    // Status "0000" turned into "0001" under the check of "0000". The type probe, then
    // 2000 ms for the status reply.
    {Transfer::BlockWrite, "vrt+", "WR", "vrt+", 0, 500, 1013, 5, 9, 300, 6000},
    // "!" lost or changed. The type query, then ten tries of the register, each
    // 1000 ms for the acknowledgement and 500 ms for the read-back.
    {Transfer::RegisterWrite, "vrt", "write", "vrt", 27, 45, 8, 0, 0, 40, 18000, "read"},
    // The classic qel's "rd": echo and value of a read, and the read-back of each "wr".
    {Transfer::ClassicQelRead, "qel", "rd", "qel", 0, 100, 6, 0, 3, -1, 5000, "rd"},
    {Transfer::ClassicQelWrite, "qel", "rd", "qel", 0, 100, 6, 0, 3, 40, 18000, "rd"},
};

const char *const kTimeout = "Timeout, Parameter konnten nicht gelesen werden.";
const char *const kUnknown = "Sensor nicht erkannt";
const char *const kCrc = "CRC n.i.O.";
const char *const kBadDump = "Checksumme falsch\rDatenübertragung fehlgeschlagen, \rParameter konnten nicht "
                             "ausgelesen werden";
const char *const kNoReply = "timeout, keine Antwort vom Sensor";
const char *const kBadStatus = "Checksumfehler";
// The register write's failure closes with line 1 of the log: empty when no
// acknowledgement came, the changed acknowledgement " " otherwise.
const char *const kVerify = "Fehler beim Verify der Adresse\rDatenübertragung abgebrochen\rParametrisierung "
                            "unvollständig!\r";
const char *const kVerifyChanged = "Fehler beim Verify der Adresse\rDatenübertragung abgebrochen\rParametrisierung "
                                   "unvollständig!\r ";
const char *const kLost = "Die Verbindung zu COM7 ist unterbrochen.\rIst der Quillbridge Adapter abgezogen worden?";

// What the user is shown after the question; none: success, and the result is exactly
// the sensor's block (a read) or the written register (a write). A reply without a
// check (type answer, register value, "OK", "!") is not touched by a wrong check. A
// late cell's answers arrive after the failure, and the next transfer, met by
// silence, ends with the same message.
struct Cell {
    Transfer transfer;
    Damage damage;
    QStringList messages;
};
const Cell kCells[] = {
    {Transfer::DetectQelV3, Damage::Silent, {kTimeout}},
    {Transfer::DetectQelV3, Damage::Late, {kTimeout}},
    {Transfer::DetectQelV3, Damage::Dropped, {kUnknown}},
    {Transfer::DetectQelV3, Damage::Changed, {kUnknown}},
    {Transfer::DetectQelV3, Damage::WrongCheck, {}},
    {Transfer::DetectQelV3, Damage::LineBefore, {}},
    {Transfer::DetectQelV3, Damage::WrongBaud, {kTimeout}},
    {Transfer::DetectQelV3, Damage::AnswerRate, {kTimeout}},
    {Transfer::DetectQelV3, Damage::Closed, {kLost, kTimeout}},

    // A damaged type reply is no answer, so it never selects another family.
    {Transfer::DetectVrtPlus, Damage::Silent, {kTimeout}},
    {Transfer::DetectVrtPlus, Damage::Late, {kTimeout}},
    {Transfer::DetectVrtPlus, Damage::Dropped, {kTimeout}},
    {Transfer::DetectVrtPlus, Damage::Changed, {kTimeout}},
    {Transfer::DetectVrtPlus, Damage::WrongCheck, {kTimeout}},
    {Transfer::DetectVrtPlus, Damage::LineBefore, {}},
    {Transfer::DetectVrtPlus, Damage::WrongBaud, {kTimeout}},
    {Transfer::DetectVrtPlus, Damage::AnswerRate, {kTimeout}},
    {Transfer::DetectVrtPlus, Damage::Closed, {kLost, kTimeout}},

    // A short reply is read again; a changed value fails the check five re-reads long.
    {Transfer::DumpRead, Damage::Silent, {kTimeout}},
    {Transfer::DumpRead, Damage::Late, {kTimeout}},
    {Transfer::DumpRead, Damage::Dropped, {kTimeout}},
    {Transfer::DumpRead, Damage::Changed, {kBadDump}},
    {Transfer::DumpRead, Damage::WrongCheck, {kBadDump}},
    {Transfer::DumpRead, Damage::LineBefore, {}},
    {Transfer::DumpRead, Damage::WrongBaud, {kTimeout}},
    {Transfer::DumpRead, Damage::AnswerRate, {kTimeout}},
    {Transfer::DumpRead, Damage::Closed, {kLost, kTimeout}},

    {Transfer::BlockRead, Damage::Silent, {kTimeout}},
    {Transfer::BlockRead, Damage::Late, {kTimeout}},
    {Transfer::BlockRead, Damage::Dropped, {kCrc}},
    {Transfer::BlockRead, Damage::Changed, {kCrc}},
    {Transfer::BlockRead, Damage::WrongCheck, {kCrc}},
    {Transfer::BlockRead, Damage::LineBefore, {}},
    {Transfer::BlockRead, Damage::WrongBaud, {kTimeout}},
    {Transfer::BlockRead, Damage::AnswerRate, {kTimeout}},
    {Transfer::BlockRead, Damage::Closed, {kLost, kTimeout}},

    // Each register is answered by its own echo and then a value of three digits; lines
    // of another form are passed over, a register without its value fails the read.
    {Transfer::RegisterRead, Damage::Silent, {kTimeout}},
    {Transfer::RegisterRead, Damage::Late, {kTimeout}},
    {Transfer::RegisterRead, Damage::Dropped, {kTimeout}},
    {Transfer::RegisterRead, Damage::Changed, {kTimeout}},
    {Transfer::RegisterRead, Damage::WrongCheck, {}},
    {Transfer::RegisterRead, Damage::LineBefore, {}},
    {Transfer::RegisterRead, Damage::NumberBefore, {}},
    {Transfer::RegisterRead, Damage::TextBefore, {}},
    {Transfer::RegisterRead, Damage::WrongBaud, {kTimeout}},
    {Transfer::RegisterRead, Damage::AnswerRate, {kTimeout}},
    {Transfer::RegisterRead, Damage::Closed, {kLost, kTimeout}},

    {Transfer::DumpWrite, Damage::Silent, {kNoReply}},
    {Transfer::DumpWrite, Damage::Late, {kNoReply}},
    {Transfer::DumpWrite, Damage::Dropped, {kNoReply}},
    {Transfer::DumpWrite, Damage::Changed, {kNoReply}},
    {Transfer::DumpWrite, Damage::WrongCheck, {}},
    {Transfer::DumpWrite, Damage::LineBefore, {}},
    {Transfer::DumpWrite, Damage::WrongBaud, {kNoReply}},
    {Transfer::DumpWrite, Damage::AnswerRate, {kNoReply}},
    {Transfer::DumpWrite, Damage::Closed, {kLost, kNoReply}},

    // A status reply of the wrong length or check is never taken as success.
    {Transfer::BlockWrite, Damage::Silent, {kNoReply}},
    {Transfer::BlockWrite, Damage::Late, {kNoReply}},
    {Transfer::BlockWrite, Damage::Dropped, {kBadStatus}},
    {Transfer::BlockWrite, Damage::Changed, {kBadStatus}},
    {Transfer::BlockWrite, Damage::WrongCheck, {kBadStatus}},
    {Transfer::BlockWrite, Damage::LineBefore, {}},
    {Transfer::BlockWrite, Damage::WrongBaud, {kNoReply}},
    {Transfer::BlockWrite, Damage::AnswerRate, {kNoReply}},
    {Transfer::BlockWrite, Damage::Closed, {kLost, kNoReply}},

    {Transfer::RegisterWrite, Damage::Silent, {kVerify}},
    {Transfer::RegisterWrite, Damage::Late, {kVerify}},
    {Transfer::RegisterWrite, Damage::Dropped, {kVerify}},
    {Transfer::RegisterWrite, Damage::Changed, {kVerifyChanged}},
    {Transfer::RegisterWrite, Damage::WrongCheck, {}},
    {Transfer::RegisterWrite, Damage::LineBefore, {}},
    {Transfer::RegisterWrite, Damage::WrongBaud, {kVerify}},
    {Transfer::RegisterWrite, Damage::AnswerRate, {kVerify}},
    {Transfer::RegisterWrite, Damage::Closed, {kLost, kVerify}},
    // The read-back proves the value through the lines around it.
    {Transfer::RegisterWrite, Damage::NumberBefore, {}},
    {Transfer::RegisterWrite, Damage::TextBefore, {}},

    // A classic qel streaming its five-digit measured values while it is read and written.
    {Transfer::ClassicQelRead, Damage::LineBefore, {}},
    {Transfer::ClassicQelRead, Damage::NumberBefore, {}},
    {Transfer::ClassicQelRead, Damage::TextBefore, {}},
    {Transfer::ClassicQelWrite, Damage::LineBefore, {}},
    {Transfer::ClassicQelWrite, Damage::NumberBefore, {}},
    {Transfer::ClassicQelWrite, Damage::TextBefore, {}},
};

const char *damageName(Damage d)
{
    static const char *const kNames[] = {"silent", "late", "byte dropped", "byte changed", "wrong check",
                                         "line before the reply", "deaf at the program's rate",
                                         "answer at another rate", "line closed mid-reply",
                                         "a number before the value", "a text before the value"};
    return kNames[int(d)];
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

class DamagedReplies : public WorkflowSim {
protected:
    static constexpr int kBoundMs = 60000; // far beyond every bounded transfer
    static constexpr double kScale = 0.25;
    int newValue = -1; // what a write puts into its register

    sim::Fault faultFor(Damage d, const TransferSetup &s) const
    {
        const QString rule = QLatin1String(s.rule);
        switch (d) {
        case Damage::Silent: return sim::Fault::silent(rule);
        case Damage::Late: return sim::Fault::late(rule, 600000); // held past every time-out
        case Damage::Dropped: return sim::Fault::dropByte(rule, s.dropAt);
        case Damage::Changed: return sim::Fault::corruptByte(rule, s.changeAt);
        case Damage::WrongCheck: return sim::Fault::wrongCheck(rule);
        case Damage::LineBefore: return sim::Fault::strayLine(rule, sensor->personality().measurementLine(0));
        case Damage::WrongBaud: return sim::Fault::listenAt(rule, 9600);
        case Damage::AnswerRate: return sim::Fault::wrongBaud(rule, 9600);
        case Damage::Closed: return sim::Fault::hangUp(rule, s.echo + 2);
        case Damage::NumberBefore: return sim::Fault::strayLine(QLatin1String(s.valueRule), "1000");
        case Damage::TextBefore: return sim::Fault::strayLine(QLatin1String(s.valueRule), "qel Menue");
        }
        return {};
    }

    Lines *sensorMemo() { return Form1->TabSheet_parameter->MemoSensor->lines(); }

    // The fake writer puts newValue, as it stands when the write runs, into `address`.
    void writeNewValueTo(int address)
    {
        edit = [this, address](Lines *params) {
            const QString key = QString::asprintf("%.3d:", address);
            for (int i = 1; i < params->count(); ++i)
                if (params->at(i).startsWith(key))
                    params->setLine(i, key + QString::asprintf("%.3d", newValue));
        };
    }

    // The transfer's button, its question answered Yes and each expected message Ok,
    // up to the end of the job. False when it did not end within the bound.
    bool run(bool write, int messages)
    {
        openInterlock();
        calls.clear();
        dialogs.clearShown();
        Form1->AbLED1->setOn(false);
        dialogs.answer(ui::Answer::Yes);
        for (int i = 0; i < messages; ++i)
            dialogs.answer(ui::Answer::Ok);
        (write ? MainDlg->BitBtn_PutPara : MainDlg->BitBtn_GetPara)->click();
        return WaitUntil([] { return !busy(); }, kBoundMs);
    }

    QString shown() const { return dialogs.messages().join(QLatin1String(" | ")); }

    static bool isWrite(const TransferSetup &s) { return s.editAddress >= 0; }
    static QString question(const TransferSetup &s)
    {
        return QLatin1String(isWrite(s) ? "Parameter in Sensor schreiben?" : "Parameter aus Sensor lesen?");
    }

    void expectSuccess(const TransferSetup &s, int newValue)
    {
        EXPECT_EQ(shown(), question(s));
        if (s.editAddress < 0) {
            EXPECT_EQ(sensorMemo()->text(), sensor->image().blockText(QLatin1String(s.tag), s.first, s.count));
            EXPECT_TRUE(Parameter_gelesen);
        } else {
            EXPECT_TRUE(lampGreen());
            EXPECT_EQ(sensor->image().value(s.editAddress), newValue);
        }
    }

    void expectFailure(const TransferSetup &s, const Cell &c)
    {
        EXPECT_EQ(shown().toStdString(),
                  (QStringList{question(s)} + c.messages).join(QLatin1String(" | ")).toStdString());
        EXPECT_FALSE(lampGreen());
        EXPECT_FALSE(Parameter_gelesen);
    }

    void expectJobClear()
    {
        EXPECT_FALSE(FormGetPut->isVisible());
        EXPECT_FALSE(TransferJob::running());
        EXPECT_FALSE(Senden);
        EXPECT_FALSE(nur_auslesen);
        EXPECT_FALSE(Do_TM);
        EXPECT_FALSE(DW_send);
        EXPECT_FALSE(DR_send || XR_send || YR_send);
        EXPECT_TRUE(dump.isEmpty() && dump_Arbeitsbereich.isEmpty() && dump_Default.isEmpty());
        EXPECT_EQ(MainDlg->BK_tempo, 0);
        EXPECT_FALSE(Form_Kommunikation->requestedRead());
        // The interlock opens again on its own, without the test's help.
        EXPECT_TRUE(eventually([] { return Kommu; }, 10000)) << "Kommu stays closed";
    }

    // The answers a late fault held back reach the program after it gave up on
    // them; a marker line behind them shows they have all been taken in.
    void releaseLateAnswers()
    {
        const QByteArray marker("#~#");
        const qint64 mark = comm()->mark();
        sensor->releaseHeld();
        sensor->sendLine(marker);
        const bool seen = eventually([&] {
            for (const QString &l : comm()->linesSince(mark))
                if (l.endsWith(QLatin1String(marker)))
                    return true;
            return false;
        }, 10000);
        EXPECT_TRUE(seen) << "the late answers never arrived";
        ASSERT_TRUE(WaitUntil([] { return !busy(); }, kBoundMs));
    }

    void runCell(const TransferSetup &s, const Cell &c)
    {
        SCOPED_TRACE(std::string(s.family) + " " + s.rule + ", " + damageName(c.damage));
        plugFilled(QLatin1String(s.family), s.first + s.count);
        newValue = -1;
        if (s.editAddress >= 0) {
            // A write starts from the sensor's block, read without a fault.
            ASSERT_TRUE(run(false, 0));
            ASSERT_TRUE(Parameter_gelesen);
            newValue = (sensor->image().value(s.editAddress) + 100) & 0xFF;
            writeNewValueTo(s.editAddress);
        } else {
            sensorMemo()->setList({QStringLiteral("previous"), QStringLiteral("000:001")});
            Parameter_gelesen = false;
        }
        const QStringList held = sensorMemo()->list();

        sensor->addFault(faultFor(c.damage, s));
        const double cpu = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        ASSERT_TRUE(run(isWrite(s), int(c.messages.size()))) << "the transfer never ended";
        const double wallSeconds = double(wall.elapsed()) / 1000;
        // Within the transfer's own time-outs; the margin is for a busy machine.
        EXPECT_LT(wallSeconds, s.boundMs * kScale / 1000 + 5) << "longer than its time-outs allow";
        expectJobClear();
        if (c.messages.isEmpty()) {
            expectSuccess(s, newValue);
        } else {
            expectFailure(s, c);
            // Nothing rejected or unconfirmed stands where a write or a save takes it.
            EXPECT_EQ(sensorMemo()->list(), held);
            // Waiting sleeps: a failure spends its time in time-outs, not on a core
            // (a tenth of a second for the work of the exchanges themselves).
            EXPECT_LT(cpuSeconds() - cpu, 0.25 * wallSeconds + 0.1) << wallSeconds << " s";
        }

        if (c.damage == Damage::Late) {
            // The held answers arrive now, after their time-out: the next command,
            // met by silence, must not take them for its own.
            ASSERT_NO_FATAL_FAILURE(releaseLateAnswers());
            sensor->clearFaults();
            sensor->addFault(sim::Fault::silent(QLatin1String(s.rule)));
            if (isWrite(s)) { // the late write took effect: the next one has a new value to write
                newValue = (newValue + 1) & 0xFF;
            } else { // a released answer may have been taken for a banner and read
                sensorMemo()->setList(held);
                Parameter_gelesen = false;
            }
            ASSERT_TRUE(run(isWrite(s), int(c.messages.size()))) << "the next transfer never ended";
            expectFailure(s, c);
            if (!isWrite(s)) {
                EXPECT_EQ(sensorMemo()->list(), held);
            }
            expectJobClear();
        }

        // The same transfer again, the line sound (a closed line: the adapter plugged in again).
        sensor->clearFaults();
        if (c.damage == Damage::Closed) {
            plugFilled(QLatin1String(s.family), s.first + s.count);
            if (!Form_Comm->Comm->isConnected()) {
                ASSERT_TRUE(Form_Comm->CommOpen());
            }
        }
        ASSERT_TRUE(run(isWrite(s), 0)) << "the transfer again never ended";
        expectJobClear();
        expectSuccess(s, newValue);
        edit = nullptr;
    }

    void runColumn(Transfer t)
    {
        // Waits and timers shortened; the simulator's held replies are not.
        const ui::TimeScaleGuard fast(kScale);
        const TransferSetup *setup = nullptr;
        for (const TransferSetup &s : kSetups)
            if (s.transfer == t)
                setup = &s;
        ASSERT_TRUE(setup);
        for (const Cell &c : kCells)
            if (c.transfer == t)
                runCell(*setup, c);
    }
};

TEST_F(DamagedReplies, DetectionOfAQelV3Sensor) { runColumn(Transfer::DetectQelV3); }
TEST_F(DamagedReplies, DetectionOfAVrtPlusSensor) { runColumn(Transfer::DetectVrtPlus); }
TEST_F(DamagedReplies, DumpRead) { runColumn(Transfer::DumpRead); }
TEST_F(DamagedReplies, BlockRead) { runColumn(Transfer::BlockRead); }
TEST_F(DamagedReplies, RegisterRead) { runColumn(Transfer::RegisterRead); }
TEST_F(DamagedReplies, DumpWrite) { runColumn(Transfer::DumpWrite); }
TEST_F(DamagedReplies, BlockWrite) { runColumn(Transfer::BlockWrite); }
TEST_F(DamagedReplies, RegisterWrite) { runColumn(Transfer::RegisterWrite); }
TEST_F(DamagedReplies, ClassicQelRead) { runColumn(Transfer::ClassicQelRead); }
TEST_F(DamagedReplies, ClassicQelWrite) { runColumn(Transfer::ClassicQelWrite); }

// A new user's way: the sensor streams a measured value every 100 ms at its own pace
// while the program starts, detects it on its own and is asked to read it; then the
// read button. Every start reads the block whole.
TEST_F(DamagedReplies, StreamingVrtPlusIsReadWholeOnEveryStart)
{
    for (int start = 0; start < 10; ++start) {
        SCOPED_TRACE(start);
        plugFilled(QStringLiteral("vrt+"), 500);
        sensor->setFullSpeed(false);
        sensor->startMeasurements(100);
        Form_Comm->SetBaudrate(2400);
        ASSERT_TRUE(WaitUntil([this] { return sensor->sentBytes().size() > 100; }, 5000));

        Form1->TabSheet_parameter->MemoSensor->lines()->clear();
        erster_Start = true;
        Abfrage_Sensor_einlesen = true;
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->Timer_ErkenneSensordaserstemalTimer();
        ASSERT_TRUE(WaitUntil([] { return !busy(); }, kBoundMs));
        EXPECT_EQ(dialogs.messages(),
                  QStringList{"Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?"});
        EXPECT_EQ(sensorMemo()->text(), sensor->image().blockText(QStringLiteral("vrt+"), 0, 500));

        Form1->TabSheet_parameter->MemoSensor->lines()->clear();
        ASSERT_TRUE(run(false, 0));
        expectSuccess(kSetups[int(Transfer::BlockRead)], -1);
        sensor->stopMeasurements();
    }
}

// A new user's way with a classic qel that goes on measuring while it is read: a
// measured value between the echo of each register read and its value, and from the
// first register on its stream besides (a stream before it would end the detection at
// the wake-up, as a sensor stuck in its stream). The read and a write's read-back take
// the sensor's own values, and a new read shows what was written.
TEST_F(DamagedReplies, ClassicQelMeasuringWhileItIsReadGivesItsOwnValues)
{
    const TransferSetup &read = kSetups[int(Transfer::ClassicQelRead)];
    const TransferSetup &write = kSetups[int(Transfer::ClassicQelWrite)];
    plugFilled(QStringLiteral("qel"), 100);
    sensor->setMeasureInReplies(true);
    bool streaming = false;
    const QMetaObject::Connection startStream
        = QObject::connect(sensor.get(), &sim::Sensor::commandReceived, sensor.get(), [&](const sim::Received &r) {
              if (r.rule == QLatin1String("rd") && !std::exchange(streaming, true))
                  sensor->startMeasurements(20);
          });

    sensorMemo()->clear();
    ASSERT_TRUE(run(false, 0));
    sensor->stopMeasurements();
    QObject::disconnect(startStream);
    // The lines the stream queued still go out; arriving during the write's adapter
    // check, they would pass for a sensor that talks and has to be reset.
    ASSERT_TRUE(WaitUntil([&] { return !sensor->isSending(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(streaming);
    expectSuccess(read, -1);
    for (const QString &line : MainDlg->Memo2->lines()->list())
        EXPECT_TRUE(line.startsWith(QLatin1String("rd")) || line.size() == 3) << line.toStdString();

    newValue = (sensor->image().value(write.editAddress) + 100) & 0xFF;
    writeNewValueTo(write.editAddress);
    ASSERT_TRUE(run(true, 0));
    edit = nullptr;
    expectSuccess(write, newValue);

    ASSERT_TRUE(run(false, 0));
    expectSuccess(read, -1);
    EXPECT_EQ(sensorMemo()->at(1 + write.editAddress), QString::asprintf("%.3d:%.3d", write.editAddress, newValue));
}

} // namespace
