// The parameter read against the simulated sensor: block, dump and register
// replies into the expert form's memos, their failures and the end step.
#include "measure/measurementpanel.h"
#include "simlink.h"

#include "model/dispatch.h"

#include "link/job.h"

#include "editors/state.h"
#include "link/read.h"
#include "measure/state.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_vrt.h"
#include "model/paramlist.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"

namespace {

class Read : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        readpending::reset();
        // A read the user asked for, unless a test says otherwise.
        Abfrage_Sensor_einlesen = false;
        sensorMemo()->setList({QStringLiteral("previous"), QStringLiteral("000:001")});
        paramsMemo()->setList({QStringLiteral("previous"), QStringLiteral("000:002")});
    }

    void TearDown() override
    {
        if (MainDlg) {
            MainDlg->measurement->Timer_Refresh->stop();
            MainDlg->Timer_GetParams->stop();
        }
        SimLinkTest::TearDown();
    }

    Lines *sensorMemo() { return Form1->TabSheet_parameter->MemoSensor->lines(); }
    Lines *paramsMemo() { return Form1->TabSheet_parameter->MemoParams->lines(); }

    static bool busy()
    {
        TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive();
    }

    // Detection, request and reply step, up to the first thing that is not a read
    // step (a restarted detection is left scheduled).
    void read()
    {
        Form_Kommunikation->ErkenneSensor();
        ASSERT_TRUE(eventually([] {
            TForm_Kommunikation *k = Form_Kommunikation;
            return (!k->Timer_Get->isActive() && !k->Timer_send_HR->isActive() && k->Timer_ErkenneSensor->isActive())
                || !busy();
        }, 30000));
    }

    void expectUnchanged()
    {
        EXPECT_EQ(sensorMemo()->list(), QStringList({"previous", "000:001"}));
        EXPECT_EQ(paramsMemo()->list(), QStringList({"previous", "000:002"}));
        EXPECT_FALSE(Parameter_gelesen);
    }

    QString image(const QString &tag, int first, int count) { return sensor->image().blockText(tag, first, count); }
};

// ---- block replies -------------------------------------------------------------

TEST_F(Read, BlockReplyFillsBothMemosLineByLine)
{
    struct Case {
        const char *personality;
        int typeNumber;
        const char *tag;
        int count;
        int baud; // after the end step: vqe does not stream at the fast rate
    } cases[] = {
        {"welo", 1, "welo", 128, 38400},
        {"vrt+", 22, "vrt+", 500, 38400},
        {"vqe", 11, "vqe", 1280, 2400},
    };
    // The read is under test, not the decoding (which would look the sensor up in a
    // list these tests do not load).
    registerCodec(Codec::vrtplus, {});
    registerCodec(Codec::nyl113, {});
    registerCodec(Codec::qrvplus, {});
    registerCodec(Codec::kibo, {});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.personality);
        sim::Personality p = sim::Personality::forFamily(QLatin1String(c.personality));
        p.typeNumber = c.typeNumber;
        plug(p);
        if (c.count == 1280)
            for (int a = 0; a < c.count; ++a)
                sensor->image().set(a, (a * 37 + 11) & 0xFF);
        Abfrage_Sensor_einlesen = false;
        Parameter_gelesen = false;
        read();
        EXPECT_EQ(sensorMemo()->text(), image(QLatin1String(c.tag), 0, c.count));
        EXPECT_EQ(paramsMemo()->list(), sensorMemo()->list());
        EXPECT_TRUE(Parameter_gelesen);
        EXPECT_EQ(sensorMemo()->count(), c.count + 1);
        EXPECT_EQ(Form_Comm->GetBaudrate(), c.baud);
        EXPECT_TRUE(MainDlg->measurement->Timer_Refresh->isActive());
        EXPECT_TRUE(Abfrage_Sensor_einlesen);
        EXPECT_TRUE(comm()->isEmpty());
    }
    resetCodecs();
}

TEST_F(Read, BlockReplyWithWrongCheckTakesNothingOver)
{
    sensor->addFault(sim::Fault::wrongCheck(QStringLiteral("RD")).once());
    dialogs.answer(ui::Answer::Ok);
    read();
    EXPECT_EQ(dialogs.messages(), QStringList{"CRC n.i.O."});
    expectUnchanged();
    EXPECT_TRUE(Abfrage_Sensor_einlesen); // the end step ran
}

TEST_F(Read, SilentBlockSensorRestartsTheDetection)
{
    ui::TimeScaleGuard fast(0.25);
    sensor->addFault(sim::Fault::silent(QStringLiteral("RD"), true).once());
    read();
    EXPECT_TRUE(Form_Kommunikation->Timer_ErkenneSensor->isActive());
    EXPECT_TRUE(MainDlg->measurement->Timer_Refresh->isActive());
    expectUnchanged();
    stopTimers();
}

// The user's Abort ends a read at once: the silent sensor is not probed again.
TEST_F(Read, AbortEndsARequestedReadWithoutARestart)
{
    ui::TimeScaleGuard fast(0.25);
    sensor->addFault(sim::Fault::silent(QStringLiteral("RD")));
    FormGetPut->show();
    Form_Kommunikation->beginRequestedRead();
    Form_Kommunikation->ErkenneSensor();
    ASSERT_TRUE(sawTail("RD000000801E\r"));
    FormGetPut->LbButton1->click();
    // WaitUntil itself ends on the abort flag; the test waits past it.
    ASSERT_TRUE(QTest::qWaitFor([] { return !busy(); }, 10000));
    EXPECT_FALSE(Form_Kommunikation->Timer_ErkenneSensor->isActive());
    EXPECT_FALSE(Form_Kommunikation->requestedRead());
    EXPECT_FALSE(FormGetPut->isVisible());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    expectUnchanged();
    FormGetPut->TimerAbbruch->stop();
}

TEST_F(Read, IdentityOnlyReadLeavesTheDecodedControlsAlone)
{
    // The family dispatch moves the notes after the block to the notes memo; an
    // identity re-read for a write must not run it.
    ParamList->Memo_Head->lines()->setList({QStringLiteral("user's notes")});
    registerCodec(Codec::kibo, {}); // the decoding would look the welo up in a list not loaded
    {
        TransferJob write;
        nur_auslesen = true;
        read();
        EXPECT_TRUE(Parameter_gelesen);
        EXPECT_EQ(paramsMemo()->list(), sensorMemo()->list());
        EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"user's notes"});
        EXPECT_TRUE(nur_auslesen); // the write's job still runs
    }
    EXPECT_FALSE(nur_auslesen);

    Abfrage_Sensor_einlesen = false;
    read();
    resetCodecs();
    EXPECT_TRUE(ParamList->Memo_Head->lines()->isEmpty());
}

TEST_F(Read, UnrequestedBlockReadAsksFirst)
{
    // No: only the identity reader of the kind runs.
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt+"));
    p.typeNumber = 22;
    plug(p);
    ParamList->Memo_Head->lines()->setList({QStringLiteral("notes")});
    QStringList identities;
    for (Codec c : {Codec::nyl113, Codec::vrtplus})
        registerCodec(c, {{}, {}, {}, {}, [&identities, c] { identities << codecName(c); }});
    Abfrage_Sensor_einlesen = true;
    dialogs.answer(ui::Answer::No);
    read();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?"});
    EXPECT_EQ(identities, QStringList{"nyl113"});
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"notes"});
    EXPECT_TRUE(Form_Comm->Comm->isConnected());

    // Yes: the set is decoded.
    dialogs.answer(ui::Answer::Yes);
    identities.clear();
    read();
    resetCodecs();
    EXPECT_TRUE(identities.isEmpty());
    EXPECT_TRUE(ParamList->Memo_Head->lines()->isEmpty());
    EXPECT_EQ(Sensor_Typ, QLatin1String("vrt+"));
    EXPECT_TRUE(Form_Comm->Comm->isConnected());
}

// ---- dump replies -------------------------------------------------------------

class DumpRead : public Read {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }
    // The read is under test, not the decoding (which would look the sensor up in a
    // list these tests do not load).
    void SetUp() override
    {
        Read::SetUp();
        for (Codec c : {Codec::qelV3, Codec::kzr})
            registerCodec(c, {});
    }
    void TearDown() override
    {
        resetCodecs();
        Read::TearDown();
    }
};

TEST_F(DumpRead, WholeAndSplitRepliesGiveTheImage)
{
    for (int split : {-1, 0, 50, 303}) {
        SCOPED_TRACE(split);
        sim::Personality p = sim::Personality::forFamily(QStringLiteral("qelV3"));
        p.dumpSplitAt = split;
        plug(p);
        Abfrage_Sensor_einlesen = false;
        read();
        EXPECT_EQ(sensorMemo()->text(), image(QStringLiteral("qelV3"), 0, 100));
        EXPECT_EQ(paramsMemo()->list(), sensorMemo()->list());
        EXPECT_TRUE(Parameter_gelesen);
        EXPECT_EQ(Anzahl_Adressen, 100);
        EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
        EXPECT_TRUE(MainDlg->measurement->Timer_Refresh->isActive());
    }
    const QList<QPair<QByteArray, int>> hr = [this] {
        QList<QPair<QByteArray, int>> out;
        for (const sim::Received &r : sensor->received())
            if (r.bytes == "HR\r")
                out.append({r.bytes, r.baud});
        return out;
    }();
    EXPECT_EQ(hr, (QList<QPair<QByteArray, int>>{{"HR\r", 38400}}));
}

TEST_F(DumpRead, RequestFollowsTheAreaFlags)
{
    XR_send = true;
    Form_Kommunikation->Timer_send_HRTimer();
    EXPECT_TRUE(sawTail("XR\r"));
    EXPECT_FALSE(XR_send);
    EXPECT_EQ(MainDlg->Memo3->lines()->last(), QLatin1String("XR"));
    EXPECT_TRUE(Form_Kommunikation->Timer_Get->isActive());
    stopTimers();
}

TEST_F(DumpRead, ShortReplyIsNotDecodedAndTheDetectionRestarts)
{
    ui::TimeScaleGuard fast(0.1);
    sensor->addFault(sim::Fault::dropByte(QStringLiteral("HR"), 10).once());
    read();
    EXPECT_TRUE(Form_Kommunikation->Timer_ErkenneSensor->isActive());
    EXPECT_FALSE(MainDlg->Timer_GetParams->isActive());
    expectUnchanged();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    stopTimers();
}

// A dump reply without a readable check fails its check: the check that the previous
// block reported must not stand in for it, and the memo keeps what it held.
TEST_F(DumpRead, MissingCheckFieldFailsTheCheck)
{
    for (const char *reply : {"002007009", "00200700901x"}) {
        SCOPED_TRACE(reply);
        Sensor_CHK = 14; // 007 ^ 009
        Sendeversuche = 0;
        Form_Kommunikation->HexRead = QLatin1String(reply);
        Anzahl_Adressen = 2;
        Memo1HRToMemoForm();
        EXPECT_TRUE(MainDlg->Timer_GetParams->isActive()); // read again
        EXPECT_EQ(Sensor_CHK, 14);
        expectUnchanged();
        MainDlg->Timer_GetParams->stop();
    }
}

TEST_F(DumpRead, WrongCheckReadsAgainThenGivesUp)
{
    sensor->addFault(sim::Fault::wrongCheck(QStringLiteral("HR")).once());
    read();
    EXPECT_TRUE(MainDlg->Timer_GetParams->isActive());
    EXPECT_EQ(Sendeversuche, 1);
    EXPECT_EQ(paramsMemo()->list(), QStringList({"previous", "000:002"}));
    EXPECT_FALSE(Parameter_gelesen);
    MainDlg->Timer_GetParams->stop();

    // The fifth failed re-read ends with the message.
    Sendeversuche = 5;
    sensor->addFault(sim::Fault::wrongCheck(QStringLiteral("HR")).once());
    dialogs.answer(ui::Answer::Ok);
    Abfrage_Sensor_einlesen = false;
    read();
    EXPECT_EQ(dialogs.messages(), QStringList{"Checksumme falsch\rDatenübertragung fehlgeschlagen, "
                                              "\rParameter konnten nicht ausgelesen werden"});
    EXPECT_EQ(Sendeversuche, 0);
    EXPECT_FALSE(MainDlg->Timer_GetParams->isActive());
    EXPECT_EQ(paramsMemo()->list(), QStringList({"previous", "000:002"}));
}

// ---- register replies -----------------------------------------------------------

class RegisterRead : public Read {
protected:
    QString family() const override { return QStringLiteral("vrt"); }

    // The read is under test here, not the vrt codecs that decode it.
    void SetUp() override
    {
        Read::SetUp();
        for (Codec c : {Codec::vrt, Codec::vrt000, Codec::ssi})
            registerCodec(c, {});
    }
    void TearDown() override
    {
        resetCodecs();
        Read::TearDown();
    }

    QByteArrayList registerCommands() const
    {
        QByteArrayList out;
        for (const sim::Received &r : sensor->received())
            if (r.bytes.size() == 4 && r.bytes.endsWith('\r') && r.bytes.left(3).toInt() > 0)
                out << r.bytes;
        return out;
    }
};

TEST_F(RegisterRead, VrtAndClassicQelForms)
{
    Wert_DR = 500;
    read();
    EXPECT_EQ(sensorMemo()->text(), image(QStringLiteral("vrt"), 27, 45));
    EXPECT_EQ(paramsMemo()->list(), sensorMemo()->list());
    EXPECT_TRUE(Parameter_gelesen);
    EXPECT_EQ(MainDlg->Memo2->lines()->count(), 90);
    // End step of a kind that does not stream: the slow rate, no watchdog.
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_DOUBLE_EQ(Messwert, 550);
    EXPECT_FALSE(MainDlg->measurement->Timer_Refresh->isActive());

    plug(sim::Personality::forFamily(QStringLiteral("qel")));
    sensor->clearReceived();
    Abfrage_Sensor_einlesen = false;
    // The read is under test here, not the family codec that decodes it.
    registerCodec(Codec::qel14, {});
    read();
    resetCodecs();
    EXPECT_EQ(sensorMemo()->text(), image(QStringLiteral("qel"), 0, 100));
    EXPECT_TRUE(sensor->receivedBytes().contains("rd000\rrd001\r"));
    EXPECT_TRUE(sensor->receivedBytes().endsWith("rd099\r"));
}

TEST_F(RegisterRead, ProtectedAreaIsReadOnceOnRequest)
{
    QPushButton *button = Form1->TabSheet_vrt->Button_vrt_geschuetzter_Bereich;
    ui::setTag(button, 1);
    read();
    EXPECT_EQ(sensorMemo()->count(), 1 + 93);
    EXPECT_EQ(sensorMemo()->at(93), QLatin1String("119:") + QString::asprintf("%.3d", sensor->image().value(119)));
    EXPECT_EQ(ui::tag(button), 0);
}

TEST_F(RegisterRead, UnrequestedReadAsksThroughTheSeam)
{
    Abfrage_Sensor_einlesen = true;
    dialogs.answer(ui::Answer::No);
    read();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?"});
    expectUnchanged();
    EXPECT_TRUE(Abfrage_Sensor_einlesen);
    EXPECT_TRUE(Form_Comm->Comm->isConnected());

    dialogs.answer(ui::Answer::Yes);
    read();
    EXPECT_EQ(sensorMemo()->text(), image(QStringLiteral("vrt"), 27, 45));
    EXPECT_TRUE(Parameter_gelesen);
    EXPECT_TRUE(Form_Comm->Comm->isConnected());
}

// A register answered only by lines of other forms until its time-out (a value above
// a byte among them) fails the read: nothing of it reaches the memos.
TEST_F(RegisterRead, RegisterWithoutAValueOfItsFormIsATimeOut)
{
    ui::TimeScaleGuard fast(0.1);
    sim::Rule *rule = sensor->personality().rule(QStringLiteral("read"));
    const sim::Handler plain = rule->handler;
    rule->handler = [plain](sim::Sensor &s, const sim::Command &c) {
        sim::Response r = plain(s, c);
        if (c.line == "030")
            r.lines = {"256", "1000", "01000", "00600 00600 +025"};
        return r;
    };
    MainDlg->Memo2->lines()->setList({QStringLiteral("027"), QStringLiteral("011")});
    dialogs.answer(ui::Answer::Ok);
    read();
    EXPECT_EQ(dialogs.messages(), QStringList{"Timeout, Parameter konnten nicht gelesen werden."});
    expectUnchanged();
    EXPECT_EQ(MainDlg->Memo2->lines()->list(), QStringList({"027", "011"}));
    EXPECT_TRUE(sensor->receivedBytes().endsWith("030\r")); // no register after it was asked for
}

TEST_F(RegisterRead, UnansweredRegisterIsATimeOut)
{
    ui::TimeScaleGuard fast(0.1);
    sensor->addFault(sim::Fault::silent(QStringLiteral("read")).once());
    dialogs.answer(ui::Answer::Ok);
    read();
    EXPECT_EQ(dialogs.messages(), QStringList{"Timeout, Parameter konnten nicht gelesen werden."});
    expectUnchanged();
    EXPECT_TRUE(wait4blah);
    EXPECT_FALSE(FormGetPut->isVisible());
}

} // namespace
