// The calibration pages of the expert form against the simulated sensors: what
// reaches the sensor (bytes, pauses, rate) and what the page shows.
#include "simlink.h"

#include "link/job.h"
#include "shell/panels/gainramppanel.h"
#include "sim/kibocal.h"

#include <QToolButton>

namespace {

// The commands the sensor took from index `from` on.
QList<QByteArray> commandsFrom(const sim::Sensor &s, int from)
{
    QList<QByteArray> out;
    for (int i = from; i < s.received().size(); ++i)
        out << s.received().at(i).bytes;
    return out;
}

class KiboCalibration : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        setModusWort(QStringLiteral("tisk"));
        page = Form1->TabSheet_kibo->TabSheet_Abgleich_kibo;
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }

    // Transmitter start with a sensor that answers; the index of its "MO0103".
    int startTransmitter()
    {
        sensor->clearReceived();
        page->Abgleich_kibo_Sender_Start->click();
        EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Red);
        const QList<QByteArray> got = commandsFrom(*sensor, 0);
        const int at = int(got.indexOf("MO0103\r"));
        EXPECT_GE(at, 0) << "no MO0103";
        if (at >= 0) {
            EXPECT_EQ(sensor->received().at(at).baud, 38400);
        }
        return at;
    }

    const sim::Received &lastReceived() { return sensor->received().last(); }

    AbgleichKiboPage *page = nullptr;
};

TEST_F(KiboCalibration, TransmitterStartWaitsForTheSensorsCalibrationReply)
{
    ui::TimeScaleGuard fast(0.2);
    const struct {
        const char *name;
        bool answers;
        ui::ButtonColour after;
        int baudAfter;
    } cases[] = {
        {"answering sensor", true, ui::ButtonColour::Red, 0},
        {"silent sensor", false, ui::ButtonColour::Idle, 2400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui::setButtonColour(page->Abgleich_kibo_Sender_Start, ui::ButtonColour::Idle);
        sensor->clearFaults();
        if (!c.answers) {
            sensor->addFault(sim::Fault::silent(QStringLiteral("MO"), true));
            // The detection's write step reports its missing reply, then the page.
            dialogs.answer(ui::Answer::Ok);
            dialogs.answer(ui::Answer::Ok);
        }
        dialogs.clearShown();
        sensor->clearReceived();
        page->Abgleich_kibo_Sender_Start->click();
        EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), c.after);
        ASSERT_TRUE(commandsFrom(*sensor, 0).contains("MO0103\r"));
        if (c.answers) {
            EXPECT_TRUE(sensor->state().value(QStringLiteral("letterMode")).toBool());
        }
        // The six buttons stay enabled either way.
        EXPECT_TRUE(page->Abgleich_kibo_UP->isEnabled());
        EXPECT_TRUE(page->kibo_lesen->isEnabled());
        if (c.answers) {
            EXPECT_FALSE(dialogs.messages().contains(QStringLiteral("Sensor ist nicht im Senderabgleich")));
        } else {
            ASSERT_FALSE(dialogs.messages().isEmpty());
            EXPECT_EQ(dialogs.messages().last(), QStringLiteral("Sensor ist nicht im Senderabgleich"));
            EXPECT_EQ(Form_Comm->GetBaudrate(), c.baudAfter);
        }
        EXPECT_FALSE(TransferJob::running());
        EXPECT_FALSE(Senden);
    }

    // Pressed again while red: the page resets and asks for a restart.
    ui::setButtonColour(page->Abgleich_kibo_Sender_Start, ui::ButtonColour::Red);
    sensor->clearReceived();
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    page->Abgleich_kibo_Sender_Start->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"kibo neu starten!"});
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Idle);
    for (QPushButton *b : {page->Abgleich_kibo_UP, page->Abgleich_kibo_DOWN, page->Abgleich_kibo_Save,
                           page->kibo_schreiben, page->kibo_lesen, page->Abgleich_kibo_Quit})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(drain().isEmpty());
}

TEST_F(KiboCalibration, StartButtonsActOnlyInProductionMode)
{
    setModusWort(QStringLiteral("jwz"));
    EXPECT_FALSE(page->Abgleich_kibo_Sender_Start->isEnabled());
    EXPECT_FALSE(page->Abgleich_kibo_IU_Start->isEnabled());
    dump_Arbeitsbereich = "WR0000000100FF"; // a prepared telegram must not go out in their place
    page->Start_Abgleich_kiboClick();
    page->Abgleich_kibo_IU_StartClick();
    EXPECT_TRUE(drain().isEmpty());
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Idle);
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_IU_Start), ui::ButtonColour::Idle);
    setModusWort(QStringLiteral("tisk"));
    EXPECT_TRUE(page->Abgleich_kibo_Sender_Start->isEnabled());
    EXPECT_TRUE(page->Abgleich_kibo_IU_Start->isEnabled());
}

// End to end: start, hold Up for a second (unscaled), save.
TEST_F(KiboCalibration, HeldUpRaisesTheLevelAndSaveStoresIt)
{
    const int before = sensor->image().value(sim::KiboCalibrationByte);
    const int mo = startTransmitter();
    ASSERT_GE(mo, 0);
    QElapsedTimer held;
    QTest::mousePress(page->Abgleich_kibo_UP, Qt::LeftButton);
    held.start();
    ASSERT_TRUE(eventually([&held] { return held.elapsed() >= 1000; }, 5000));
    QTest::mouseRelease(page->Abgleich_kibo_UP, Qt::LeftButton);
    page->Abgleich_kibo_Save->click();
    ASSERT_TRUE(sawTail("s"));
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Green);

    const QList<sim::Received> &got = sensor->received();
    QList<QByteArray> letters;
    for (int i = mo + 1; i < got.size(); ++i) {
        letters << got.at(i).bytes;
        EXPECT_EQ(got.at(i).baud, 38400) << i;
    }
    ASSERT_GE(letters.size(), 2);
    EXPECT_EQ(letters.last(), "s");
    letters.removeLast();
    const int ups = int(letters.size());
    EXPECT_EQ(letters, QList<QByteArray>(ups, "u")); // nothing but "u" letters
    // About twenty, one every 50 ms (a busy machine makes fewer, never more).
    EXPECT_GE(ups, 8);
    EXPECT_LE(ups, 22);
    const qint64 span = got.at(mo + ups).atMs - got.at(mo + 1).atMs;
    EXPECT_GE(span, 40 * (ups - 1));
    EXPECT_EQ(sensor->image().value(sim::KiboCalibrationByte), qMin(255, before + ups));
}

TEST_F(KiboCalibration, WriteAndReadTheCalibrationByteThroughTheLetterB)
{
    ASSERT_GE(startTransmitter(), 0);
    sensor->clearReceived();
    page->SpinEdit1->setValue(80);
    page->kibo_schreiben->click();
    ASSERT_TRUE(sawTail("WR006E00015072\r"));
    const QList<sim::Received> &w = sensor->received();
    ASSERT_EQ(commandsFrom(*sensor, 0), (QList<QByteArray>{"b", "WR006E00015072\r"}));
    EXPECT_GE(w.at(1).atMs - w.at(0).atMs, 45);
    EXPECT_EQ(w.at(0).baud, 38400);
    EXPECT_EQ(w.at(1).baud, 38400);
    EXPECT_EQ(sensor->image().value(sim::KiboCalibrationByte), 80);
    EXPECT_EQ(Letzte_CHK, 0x72);

    // Read: the RP frame is the second-to-last line since the request.
    sensor->image().set(sim::KiboCalibrationByte, 0x4B);
    sensor->clearReceived();
    page->kibo_lesen->click();
    EXPECT_EQ(commandsFrom(*sensor, 0), (QList<QByteArray>{"b", "RD006E000164\r"}));
    EXPECT_EQ(sensor->received().last().baud, 38400);
    EXPECT_TRUE(comm()->list().contains(QStringLiteral("RP00014B75")));
    EXPECT_EQ(page->SpinEdit2->value(), 75);
    EXPECT_EQ(ui::buttonColour(page->SpinEdit2), ui::ButtonColour::Idle);

    // A silent sensor: the frame left in the log from before never answers.
    sensor->addFault(sim::Fault::silent(QStringLiteral("RD")));
    page->SpinEdit2->setValue(9);
    page->kibo_lesen->click();
    EXPECT_TRUE(comm()->list().contains(QStringLiteral("RP00014B75")));
    EXPECT_EQ(page->SpinEdit2->value(), 0);
    EXPECT_EQ(ui::buttonColour(page->SpinEdit2), ui::ButtonColour::Red);
}

TEST_F(KiboCalibration, AnalogValuesGoOutOnlyWhileItsStartIsRed)
{
    // Not running: nothing is sent.
    page->SpinEdit_kibo_vl->setValue(10);
    page->SpinEdit_kibo_cl->setValue(4000);
    EXPECT_TRUE(drain().isEmpty());

    page->Abgleich_kibo_IU_Start->click();
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_IU_Start), ui::ButtonColour::Red);
    ASSERT_TRUE(sensor->received().size() > 0);
    EXPECT_TRUE(commandsFrom(*sensor, 0).contains("MO0200\r"));
    EXPECT_TRUE(sensor->state().value(QStringLiteral("analogMode")).toBool());

    const struct {
        const char *name;
        std::function<void()> change;
        QList<QByteArray> sent;
        SpinEdit *AbgleichKiboPage::*yellow;
    } cases[] = {
        {"VL 300", [this] { page->SpinEdit_kibo_vl->setValue(300); }, {"WR006000012C73\r", "WR0061000101" "02\r"},
         &AbgleichKiboPage::SpinEdit_kibo_vl},
        {"SpinButton14 up on CL at 4000", [this] { page->SpinButton14->upButton->click(); },
         {"WR0064000" "1FF", "WR0065000" "10F"}, &AbgleichKiboPage::SpinEdit_kibo_cl},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sensor->clearReceived();
        c.change();
        ASSERT_TRUE(eventually([&] { return sensor->received().size() >= 2; }));
        const QList<sim::Received> &got = sensor->received();
        ASSERT_EQ(got.size(), 2);
        EXPECT_TRUE(got.at(0).bytes.startsWith(c.sent.at(0))) << got.at(0).bytes.constData();
        EXPECT_TRUE(got.at(1).bytes.startsWith(c.sent.at(1))) << got.at(1).bytes.constData();
        EXPECT_GE(got.at(1).atMs - got.at(0).atMs, 190);
        EXPECT_EQ(got.at(0).baud, 38400);
        for (SpinEdit *s : {page->SpinEdit_kibo_vl, page->SpinEdit_kibo_vh, page->SpinEdit_kibo_cl,
                            page->SpinEdit_kibo_ch})
            EXPECT_EQ(ui::buttonColour(s), s == page->*c.yellow ? ui::ButtonColour::Yellow : ui::ButtonColour::Idle);
    }
    EXPECT_EQ(page->SpinEdit_kibo_cl->value(), 4095);
    EXPECT_EQ(sensor->image().value(0x60), 0x2C);
    EXPECT_EQ(sensor->image().value(0x61), 0x01);

    // Pressed again: the restart request, back to 2400.
    dialogs.answer(ui::Answer::Ok);
    page->Abgleich_kibo_IU_Start->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"kibo neu starten!"});
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_IU_Start), ui::ButtonColour::Idle);
}

} // namespace
