// The calibration runs of the web-edge sensors against the simulated sensor: the
// nyl+ command-mode exchange and the nyl113 command with its status read, with
// every way out leaving the line, the watchdog and the cursor as they were.
#include "simlink.h"

#include "link/job.h"
#include "measure/measurementpanel.h"
#include "model/expert/page_nyl113.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "shell/panels/webedgecalib.h"

#include <QGuiApplication>
#include <QLabel>

namespace {

// Each test plugs in a simulated sensor, queues the dialog answers, then starts a calibration and
// checks what the sensor received, which messages came up and what state was left. The answers
// have to be queued before the start, because the calibration call returns only when the run is
// over.
class WebEdgeCalibrationSim : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("nyl+"); }

    // Timer_Refresh has to be active when a run ends, so it is still ticking when a test finishes.
    // It is stopped here before the base class takes its part down.
    void TearDown() override
    {
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->measurement->Timer_Refresh->stop();
        SimLinkTest::TearDown();
    }

    WebEdgeCalibration *cal() const { return MainDlg->webedgeCal; }

    // Drops what is not part of a calibration: type queries, lone carriage returns and telegrams
    // that begin with ten zeros. The rest keeps its order of arrival, so the tests can compare
    // whole sequences.
    QList<QByteArray> commandsAfterDetection() const
    {
        QList<QByteArray> got;
        for (const sim::Received &r : sensor->received())
            if (r.rule != QLatin1String("type") && r.bytes != "\r" && !r.bytes.startsWith("0000000000"))
                got << r.bytes;
        return got;
    }

    // Whatever way a run ended: nothing of it is left behind.
    void expectRestored(int baud)
    {
        // The tests start this timer just before each run, so a run that paused it and did not
        // start it again fails here.
        EXPECT_TRUE(MainDlg->measurement->Timer_Refresh->isActive());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(Do_TM);
        EXPECT_FALSE(Senden);
        EXPECT_FALSE(TransferJob::running());
        EXPECT_FALSE(FormGetPut->isVisible());
        // The rate differs by family: 2400 after a nyl+ run, 38400 after a nyl113 run.
        EXPECT_EQ(Form_Comm->GetBaudrate(), baud);
    }

    // Cancel on the progress dialog as soon as the sensor took `rule`'s command.
    QMetaObject::Connection cancelOn(const char *rule)
    {
        // The click is posted with a zero timer instead of being made in the handler, so it
        // arrives from the event loop while the calibration is already waiting. The lambda keeps
        // the bare pointer `rule`, so callers pass string literals. They also disconnect the
        // returned connection, or the next case would be cancelled too.
        return QObject::connect(sensor.get(), &sim::Sensor::commandReceived, MainDlg, [rule](const sim::Received &r) {
            if (r.rule == QLatin1String(rule))
                QTimer::singleShot(0, FormGetPut, [] { QTest::mouseClick(FormGetPut->LbButton1, Qt::LeftButton); });
        });
    }
};

TEST_F(WebEdgeCalibrationSim, NylPlusRunsEndTheCommandModeWhateverTheAnswer)
{
    // The first two rows use the same 600 ms delay on either side of a limit: the clear
    // calibration has 900 ms and accepts the OK, the full one has 400 ms and has given up by then.
    // The answer must match exactly, so "OK " with a blank counts as a failure.
    const struct {
        const char *name;
        void (WebEdgeCalibration::*press)();
        QByteArray command;
        QByteArray answer;
        int delayMs; // real time before the sensor answers
        bool cancel;
        const char *message;
    } cases[] = {
        {"clear, OK late but in its limit", &WebEdgeCalibration::LbButton_0AbgleichClick, ":VERSTA:ABGL0\r", "OK", 600, false,
         "Frei-Abgleich erfolgreich durchgeführt"},
        {"full, the same delay beyond its limit", &WebEdgeCalibration::LbButton_100AbgleichClick, ":VERSTA:ABGL100\r", "OK",
         600, false, "Fehler beim Voll-Abgleich!"},
        {"50 %, without the colon", &WebEdgeCalibration::LbButton_50AbgleichClick, "VERSTA:ABGL50\r", "OK", 0, false,
         "50%-Abgleich erfolgreich durchgeführt"},
        {"refused", &WebEdgeCalibration::LbButton_0AbgleichClick, ":VERSTA:ABGL0\r", "nOK", 0, false,
         "Fehler beim Frei-Abgleich!"},
        {"trailing blank", &WebEdgeCalibration::LbButton_100AbgleichClick, ":VERSTA:ABGL100\r", "OK ", 0, false,
         "Fehler beim Voll-Abgleich!"},
        {"silent after the start's OK", &WebEdgeCalibration::LbButton_100AbgleichClick, ":VERSTA:ABGL100\r", "", 0, false,
         "Fehler beim Voll-Abgleich!"},
        {"cancel while waiting", &WebEdgeCalibration::LbButton_0AbgleichClick, ":VERSTA:ABGL0\r", "OK", 60000, true,
         "Fehler beim Frei-Abgleich!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        plug(sim::Personality::forFamily(QStringLiteral("nyl+")));
        // Set after plugging in, because every case gets a sensor with a fresh personality.
        sensor->personality().colonAnswer = c.answer;
        sensor->personality().colonDelayMs = c.delayMs;
        MainDlg->measurement->Timer_Refresh->start();
        // Without a cancel this is an empty connection, which disconnect() below accepts without
        // effect.
        const QMetaObject::Connection hook = c.cancel ? cancelOn("colon") : QMetaObject::Connection();
        // Detection at real time; from the test mode on the limits of 45 s and 20 s
        // become 900 and 400 ms.
        const ui::TimeScaleGuard scale(1.0);
        const QMetaObject::Connection fast
            = QObject::connect(sensor.get(), &sim::Sensor::commandReceived, MainDlg, [](const sim::Received &r) {
                  if (r.rule == QLatin1String("TM"))
                      ui::setTimeScale(0.02);
              });
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok); // the prompt
        dialogs.answer(ui::Answer::Ok); // the outcome
        (cal()->*c.press)();
        QObject::disconnect(hook);
        QObject::disconnect(fast);
        // The closing NM is expected in every row, also after a refusal, a silence or a cancel.
        EXPECT_EQ(commandsAfterDetection(), (QList<QByteArray>{"TM\r", c.command, "NM\r"}));
        // The last bytes still arrive at 38400 while the program ends at 2400, so the rate is
        // lowered only after the command mode has been left.
        EXPECT_EQ(sensor->received().last().baud, 38400);
        ASSERT_EQ(dialogs.messages().size(), 2) << dialogs.messages().join('|').toStdString();
        EXPECT_EQ(dialogs.messages().last(), QString::fromUtf8(c.message));
        expectRestored(2400);
        // A cancelled run leaves Abbruch set for a while. Waiting here keeps it from reaching into
        // the next case.
        ASSERT_TRUE(eventually([] { return !Abbruch; })); // the abort flag clears itself
    }

    // Cancel in the prompt: nothing is sent.
    sensor->clearReceived();
    // The last case's sensor is still plugged in, so a command sent despite the Cancel would reach
    // it.
    dialogs.answer(ui::Answer::Cancel);
    cal()->LbButton_0AbgleichClick();
    EXPECT_EQ(drain(), QByteArray());
}

TEST_F(WebEdgeCalibrationSim, Nyl113RunReadsItsStatusAfterTheHousingsTime)
{
    SpinEdit *housing = Form1->TabSheet_nyl113->SpinEdit_Messung_gehaeuse;
    // A result of 3 is reported as success and 2 as failure, while 4 brings no message at all. A
    // run time of 60000 ms far outlasts the scaled wait, so the read finds the calibration still
    // going.
    const struct {
        const char *name;
        int housing;
        int result;      // the status the sensor ends with
        int runMs;       // real time the sensor's calibration runs
        bool silentRead; // the status read is not answered
        bool cancel;
        const char *message; // empty: none
    } cases[] = {
        {"done, housing 0", 0, 3, 0, false, false, "Voll-Abgleich erfolgreich durchgeführt"},
        {"done, housing 1", 1, 3, 0, false, false, "Voll-Abgleich erfolgreich durchgeführt"},
        {"failed", 0, 2, 0, false, false, "Fehler beim Voll-Abgleich!"},
        {"still running", 0, 3, 60000, false, false, "Abgleich läuft noch"},
        {"unknown status", 0, 4, 0, false, false, ""},
        {"no status reply", 0, 3, 0, true, false, "Kommunikationsfehler"},
        {"cancel while waiting", 1, 3, 0, false, true, "Fehler beim Voll-Abgleich!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sim::Personality p = sim::Personality::forFamily(QStringLiteral("nyl113"));
        p.calibrationResult = c.result;
        p.calibrationMs = c.runMs;
        plug(p);
        if (c.silentRead)
            sensor->addFault(sim::Fault::silent(QStringLiteral("RD")));
        housing->setValue(c.housing);
        MainDlg->measurement->Timer_Refresh->start();
        // Only the calibration's wait is scaled (3 s: 150 ms, 12 s: 600 ms): from the
        // moment the command is logged up to the second detection.
        const ui::TimeScaleGuard scale(1.0);
        // The log line carries no carriage return, unlike the bytes the sensor receives.
        const QMetaObject::Connection fast
            = QObject::connect(MainDlg->Memo3->lines(), &Lines::added, MainDlg, [](const QString &line) {
                  if (line == QLatin1String("WRA00000010376"))
                      ui::setTimeScale(0.05);
              });
        bool commandSeen = false;
        bool panelShown = false;
        // The handler writes to the two locals above by reference, so it must be disconnected
        // before this pass of the loop ends.
        const QMetaObject::Connection realTime = QObject::connect(
            sensor.get(), &sim::Sensor::commandReceived, MainDlg, [&](const sim::Received &r) {
                if (r.rule == QLatin1String("calibration")) {
                    commandSeen = true;
                    // Sampled while the command is being received, since the panel is hidden again
                    // by the time the click handler returns. isHidden() looks at the panel's own
                    // flag and does not depend on its parents being visible.
                    panelShown = !MainDlg->webedgeCal->Panel_Abgleich_aktiv_nyl113->isHidden();
                } else if (r.bytes.startsWith("0000000000") && commandSeen) {
                    // Telegrams of zeros before the command belong to the first detection and are
                    // ignored. From the second one on, detection and status read get their real
                    // time-outs again.
                    ui::setTimeScale(1.0);
                }
            });
        const QMetaObject::Connection hook = c.cancel ? cancelOn("calibration") : QMetaObject::Connection();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        // A row without a message queues only the answer to the prompt, so no answer is left over
        // for the next case.
        if (*c.message)
            dialogs.answer(ui::Answer::Ok);
        cal()->LbButton_Voll_AbgleichClick();
        QObject::disconnect(hook);
        QObject::disconnect(fast);
        QObject::disconnect(realTime);

        const QList<QByteArray> sent = commandsAfterDetection();
        const QStringList expectedMessages = *c.message ? QStringList{"Bitte bringen Sie das Material vollständig in die Sensorgabel und bestätigen mit OK", QString::fromUtf8(c.message)} : QStringList{"Bitte bringen Sie das Material vollständig in die Sensorgabel und bestätigen mit OK"};
        EXPECT_EQ(dialogs.messages(), expectedMessages);
        EXPECT_TRUE(panelShown);
        EXPECT_TRUE(MainDlg->webedgeCal->Panel_Abgleich_aktiv_nyl113->isHidden());
        expectRestored(38400);
        // A cancel during the wait means the status is never asked for, so there is no read to
        // time.
        if (c.cancel) {
            EXPECT_EQ(sent, QList<QByteArray>{"WRA00000010376\r"});
            ASSERT_TRUE(eventually([] { return !Abbruch; }));
            continue;
        }
        // Holds for the unanswered read too, since the sensor logs a command even when it stays
        // silent. Both entries must exist before their times are compared.
        ASSERT_EQ(sent, (QList<QByteArray>{"WRA00000010376\r", "RDA000000166\r"}));
        // The status is read the housing's time after the command, not sooner.
        const QList<sim::Received> &got = sensor->received();
        qint64 command = -1, read = -1;
        for (const sim::Received &r : got) {
            if (r.bytes == "WRA00000010376\r")
                command = r.atMs;
            if (r.bytes == "RDA000000166\r")
                read = r.atMs;
        }
        // Only a lower bound, so a slow machine cannot fail it. With housing 1, a read after the
        // 150 ms of housing 0 would.
        EXPECT_GE(read - command, c.housing == 0 ? 150 : 600);
    }
}

// Goes through the real button instead of calling its handler, so the button's connection is
// covered as well, and no time scale is set here.
TEST_F(WebEdgeCalibrationSim, ClearCalibrationEndToEnd)
{
    plug(sim::Personality::forFamily(QStringLiteral("nyl+")));
    dialogs.answer(ui::Answer::Ok);
    dialogs.answer(ui::Answer::Ok);
    EXPECT_EQ(cal()->LbButton_0Abgleich->toolTip(), QStringLiteral("Abgleich bei freigeräumter Sensorgabel"));
    EXPECT_EQ(helpContext(cal()->LbButton_0Abgleich), 39);
    cal()->LbButton_0Abgleich->click();
    EXPECT_EQ(commandsAfterDetection(), (QList<QByteArray>{"TM\r", ":VERSTA:ABGL0\r", "NM\r"}));
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("Frei-Abgleich erfolgreich durchgeführt"));
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    // Program and sensor are checked separately: both must be back at 2400, or the next exchange
    // would not be understood.
    EXPECT_EQ(sensor->programBaud(), 2400);
    EXPECT_FALSE(sensor->state().value(QStringLiteral("testMode")).toBool());
}

} // namespace
