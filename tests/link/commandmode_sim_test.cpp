// The colon command mode and the special writes of the label sensors against the
// simulated sensor: the start ("TM" and nothing else), answered and unanswered
// commands, the end, and SendCommand's writes through the transfer interlock.
#include "simlink.h"

#include "link/commandmode.h"
#include "link/job.h"
#include "measure/measurementpanel.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "shell/mainwindow.h"
#include "shell/state.h"

#include <QGuiApplication>

namespace {

class CommandMode : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("gavm"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        // The codecs stand aside: these tests are about what goes onto the line.
        for (int i = 0; i <= int(Codec::gavx); ++i)
            registerCodec(Codec(i), {[] {}, [] {}, [] {}, [this] {
                                         if (edit)
                                             edit(Form1->TabSheet_parameter->MemoParams->lines());
                                     },
                                     [] {}});
    }

    void TearDown() override
    {
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->measurement->Timer_Refresh->stop();
        resetCodecs();
        SimLinkTest::TearDown();
    }

    QList<QByteArray> commands() const
    {
        QList<QByteArray> got;
        for (const sim::Received &r : sensor->received())
            got << r.bytes;
        return got;
    }

    static bool flagsClear() { return !Do_TM && !Senden && !TransferJob::running() && MainDlg->BK_tempo == 0; }

    std::function<void(Lines *)> edit;
};

const QByteArray kProbe = QByteArray(40, '0') + '\r';

TEST_F(CommandMode, StartSendsOnlyTMAlsoInProductionMode)
{
    for (const char *mode : {"", "tisk"}) {
        SCOPED_TRACE(mode);
        setModusWort(QLatin1String(mode));
        dump = "003001002003000000"; // a prepared telegram is never sent in its place
        sensor->clearReceived();
        MainDlg->gavm_start();
        EXPECT_EQ(commands(), (QList<QByteArray>{kProbe, "\r", "000\r", "TM\r"}));
        EXPECT_TRUE(sensor->state().value(QStringLiteral("testMode")).toBool());
        EXPECT_TRUE(flagsClear());
        EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        MainDlg->gavm_stop();
    }
    setModusWort(QString());

    // A sensor that does not know "TM" is told so and sent nothing.
    plug(sim::Personality::forFamily(QStringLiteral("qelV3")));
    sensor->clearReceived();
    dialogs.answer(ui::Answer::Ok);
    MainDlg->gavm_start();
    EXPECT_EQ(dialogs.messages(), QStringList{"Der Sensor kennt den Befehl TM nicht, es wurde nichts gesendet."});
    EXPECT_EQ(commands(), (QList<QByteArray>{kProbe, "\r", "000\r"}));
    EXPECT_TRUE(flagsClear());
}

TEST_F(CommandMode, AnsweredCommandTakesOnlyAnExactFreshAnswer)
{
    ui::TimeScaleGuard fast(0.05); // the 10 s limit
    MainDlg->gavm_start();
    const struct {
        const char *name;
        QByteArray answer;
        int delayMs;
        bool abort; // the user aborts while the command waits
        bool success;
    } cases[] = {
        {"OK", "OK", 0, false, true},
        {"nOK", "nOK", 0, false, false},
        {"silent sensor after a left-over OK", "", 0, false, false},
        {"abort", "OK", 60000, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sensor->personality().colonAnswer = c.answer;
        sensor->personality().colonDelayMs = c.delayMs;
        QMetaObject::Connection hook;
        if (c.abort)
            hook = QObject::connect(sensor.get(), &sim::Sensor::commandReceived, MainDlg,
                                    [](const sim::Received &r) {
                                        if (r.rule == QLatin1String("colon"))
                                            Abbruch = true;
                                    });
        // An "OK" left over from the start or an earlier exchange never answers.
        comm()->add(QStringLiteral("OK"));
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        QElapsedTimer clock;
        clock.start();
        const bool ok = MainDlg->gavm_send_mit_Antwort(QStringLiteral(":TEACHIN:ETBASST"), QStringLiteral("gut"),
                                                      QStringLiteral("schlecht"), 10);
        QObject::disconnect(hook);
        Abbruch = false;
        EXPECT_EQ(ok, c.success);
        EXPECT_EQ(dialogs.messages(), QStringList{c.success ? "gut" : "schlecht"});
        EXPECT_EQ(MainDlg->Memo3->lines()->last(), QStringLiteral(":TEACHIN:ETBASST"));
        if (c.abort) {
            EXPECT_LT(clock.elapsed(), 5000); // ended by the abort, long before the answer
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(CommandMode, UnansweredCommandWaitsItsWholeTimeAndTheStopEndsTheMode)
{
    ui::TimeScaleGuard fast(0.02); // 10 s become 200 ms
    MainDlg->gavm_start();
    sensor->clearReceived();
    QElapsedTimer clock;
    clock.start();
    MainDlg->gavm_send_keine_Antwort(QStringLiteral(":TEACHIN:ETDYNST"), 10);
    EXPECT_GE(clock.elapsed(), 200); // the sensor's "OK" came long before
    EXPECT_EQ(comm()->last(), QStringLiteral("OK"));

    MainDlg->gavm_stop();
    EXPECT_EQ(commands(), (QList<QByteArray>{":TEACHIN:ETDYNST\r", "NM\r"}));
    EXPECT_EQ(sensor->received().last().baud, 38400);
    EXPECT_FALSE(sensor->state().value(QStringLiteral("testMode")).toBool());
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_EQ(MainDlg->Memo3->lines()->last(), QStringLiteral("NM"));
}

// ---- SendCommand ----------------------------------------------------------------

class SpecialWrites : public CommandMode {
protected:
    QString family() const override { return QStringLiteral("gak"); }

    void SetUp() override
    {
        CommandMode::SetUp();
        fillDistinct(sensor->personality(), 120);
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] {
            const TForm_Kommunikation *k = Form_Kommunikation;
            return !TransferJob::running() && !k->detectionPending() && !FormGetPut->isVisible();
        }));
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->openKommu();
    }

    QStringList writes() const
    {
        QStringList got;
        for (const sim::Received &r : sensor->received())
            if (r.rule == QLatin1String("write"))
                got << QString::fromLatin1(r.bytes.trimmed());
        return got;
    }
};

TEST_F(SpecialWrites, EachHiddenButtonWritesItsRegister)
{
    ui::TimeScaleGuard fast(0.1);
    // The block write: one register of the set changed.
    const QString changed = Form1->TabSheet_parameter->MemoParams->lines()->at(30).left(4) + QStringLiteral("123");
    ASSERT_NE(Form1->TabSheet_parameter->MemoParams->lines()->at(30), changed);
    edit = [changed](Lines *block) { block->setLine(30, changed); };
    const struct {
        QPushButton *TMainDlg::*button;
        QString write; // the address and value written; only the address where "AAA:"
    } cases[] = {
        {&TMainDlg::Button_gak_send, changed},
        {&TMainDlg::LbButton_gak_setC1, "839:002"},
        {&TMainDlg::LbButton_gak_relC1, "839:000"},
        {&TMainDlg::B_34, "034:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.write.toStdString());
        sensor->clearReceived();
        MainDlg->BK_tempo = 0;
        EXPECT_TRUE(MainDlg->SendCommand(MainDlg->*c.button));
        const QStringList got = writes();
        ASSERT_EQ(got.size(), 1) << got.join(' ').toStdString();
        EXPECT_TRUE(got.first().startsWith(c.write));
        EXPECT_EQ(MainDlg->BK_tempo, 0);
        EXPECT_FALSE(Senden);
        EXPECT_TRUE(Form_Kommunikation->Error.isEmpty());
        EXPECT_TRUE(Abfrage_Sensor_einlesen);
    }
}

TEST_F(SpecialWrites, AClosedInterlockDelaysTheWriteAndAnAbortDropsIt)
{
    ui::TimeScaleGuard fast(0.1); // the 2000 ms interlock
    // Right after a transfer: the write goes out once the interlock opens.
    MainDlg->closeKommu();
    sensor->clearReceived();
    EXPECT_TRUE(MainDlg->SendCommand(MainDlg->LbButton_gak_setC1));
    EXPECT_EQ(writes(), QStringList{"839:002"});
    EXPECT_EQ(MainDlg->BK_tempo, 0);

    // An abort while it waits: nothing written, a failure for the caller.
    MainDlg->closeKommu();
    sensor->clearReceived();
    QTimer::singleShot(20, MainDlg, [] { Abbruch = true; });
    EXPECT_FALSE(MainDlg->SendCommand(MainDlg->LbButton_gak_relC1));
    EXPECT_TRUE(Abbruch);
    Abbruch = false;
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(MainDlg->BK_tempo, 0);
    // The interlock opens as usual afterwards.
    ASSERT_TRUE(eventually([] { return Kommu; }));
}

} // namespace
