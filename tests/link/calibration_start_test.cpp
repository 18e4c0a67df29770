// The start of the analog-output calibration: the bytes and the pauses between them.
#include "simlink.h"

#include "ui/controls.h"

#include <QAbstractButton>
#include <QSpinBox>

namespace {

// Runs the calibration start of Form_Kommunikation against a simulated sensor with the silent
// fault and checks what goes onto the line. SetUp hooks a recorder to the sensor that stores each
// received command with its time. A test sets the tags and fields the start reads, calls it, and
// lets sawTail() or drain() run before it looks at the recorded commands.
class CalibrationStart : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        sensor->personality().echoUnknown = false;
        sensor->addFault(sim::Fault::silent());
        clock.start();
        // The clock has to run before this connection, as elapsed() is undefined on an unstarted
        // timer. The sensor is also the context object, so the handler ends with it.
        QObject::connect(sensor.get(), &sim::Sensor::commandReceived, sensor.get(), [this](const sim::Received &r) {
            got.append({r.bytes, clock.elapsed()});
        });
    }

    void setStepTags(int vh, int vl, int ch, int cl)
    {
        ui::setTag(Form1->TabSheet_Abgleich_zefa->Button_zefa_vh, vh);
        ui::setTag(Form1->TabSheet_Abgleich_zefa->Button_zefa_vl, vl);
        ui::setTag(Form1->TabSheet_Abgleich_zefa->Button_zefa_ch, ch);
        ui::setTag(Form1->TabSheet_Abgleich_zefa->Button_zefa_cl, cl);
    }
    // Same order as the parameters of setStepTags (vh, vl, ch, cl), so lists compare by position.
    QList<int> stepTags()
    {
        return {ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_vh), ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_vl),
                ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_ch), ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_cl)};
    }
    QList<QByteArray> commands() const
    {
        QList<QByteArray> out;
        for (const auto &c : got)
            out << c.first;
        return out;
    }

    QElapsedTimer clock;
    QList<QPair<QByteArray, qint64>> got;
};

TEST_F(CalibrationStart, ZefaStepVLAfterVH)
{
    setStepTags(1, 0, 0, 0);
    ui::setTag(Form1->TabSheet_Abgleich_zefa->Button_zefa_Abgleich, 2);
    Form1->TabSheet_Abgleich_zefa->SpinEdit_zefa_vl->setValue(7);
    Form_Kommunikation->Zefa_Abgleich_Schritt();
    ASSERT_TRUE(sawTail("912:00007\r"));
    // Must be an ASSERT: with fewer than three commands the indexing below would read past the
    // end.
    ASSERT_EQ(commands(), (QList<QByteArray>{"113:000\r", "112:001\r", "912:00007\r"}));
    // Only lower bounds are checked, so a slow machine cannot fail the test.
    EXPECT_GE(got[1].second - got[0].second, 190);
    EXPECT_GE(got[2].second - got[1].second, 90);
    EXPECT_EQ(stepTags(), (QList<int>{0, 1, 0, 0}));
    EXPECT_EQ(ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_Abgleich), 0);
}

TEST_F(CalibrationStart, ZefaStepsByTag)
{
    // Tag 3, for example, moves the set step tag from vl to ch and sends 112:000, 113:001, then
    // the ch value. Tag 0 sends 112:000 but leaves the step tags alone.
    struct Case {
        int tag;
        QList<int> before, after;
        QList<QByteArray> sent;
    } cases[] = {
        {1, {0, 0, 0, 0}, {1, 0, 0, 0}, {"113:001\r", "910:00011\r"}},
        {3, {0, 1, 0, 0}, {0, 0, 1, 0}, {"112:000\r", "113:001\r", "914:12345\r"}},
        {4, {0, 0, 1, 0}, {0, 0, 0, 1}, {"113:000\r", "112:001\r", "916:00000\r"}},
        {5, {0, 0, 0, 1}, {0, 0, 0, 0}, {"112:000\r"}},
        {0, {0, 0, 0, 1}, {0, 0, 0, 1}, {"112:000\r"}},
    };
    // Values go out padded to five digits: 11 becomes 00011, and 12345 fills the field.
    Form1->TabSheet_Abgleich_zefa->SpinEdit_zefa_vh->setValue(11);
    Form1->TabSheet_Abgleich_zefa->SpinEdit_zefa_ch->setValue(12345);
    Form1->TabSheet_Abgleich_zefa->SpinEdit_zefa_cl->setValue(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        got.clear();
        setStepTags(c.before[0], c.before[1], c.before[2], c.before[3]);
        ui::setTag(Form1->TabSheet_Abgleich_zefa->Button_zefa_Abgleich, c.tag);
        Form_Kommunikation->Zefa_Abgleich_Schritt();
        drain();
        QList<QByteArray> sent = commands();
        // drain() leaves its own command last in the record, so it must run before this removal.
        sent.removeLast(); // the marker
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(stepTags(), c.after);
        EXPECT_EQ(ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_Abgleich), 0);
    }
}

TEST_F(CalibrationStart, ExStartByBankLimit)
{
    for (bool bank : {true, false}) {
        SCOPED_TRACE(bank);
        Form1->TabSheet_Abgleich_qel->CheckBox_Bank1->setChecked(bank);
        // Set again in each pass, because the start before it ended at 38400.
        Form_Comm->SetBaudrate(2400);
        QElapsedTimer t;
        t.start();
        Form_Kommunikation->Starte_EX_Abgleich();
        EXPECT_GE(t.elapsed(), 100);
        EXPECT_EQ(drain(), bank ? QByteArray("EX711\r") : QByteArray("EX011\r"));
        EXPECT_EQ(sensor->programBaud(), 38400);
        got.clear();
    }
}

TEST_F(CalibrationStart, TimerActsByKind)
{
    // Shown first, so that only the zefa branch can account for the window being hidden at the
    // end.
    FormGetPut->show();
    Sensor_Typ = QStringLiteral("welo");
    Form_Kommunikation->Timer_Start_Abgleich_IUTimer();
    EXPECT_TRUE(FormGetPut->isVisible());
    EXPECT_EQ(drain(), QByteArray());

    Sensor_Typ = QStringLiteral("V3");
    Form_Kommunikation->Timer_Start_Abgleich_IUTimer();
    EXPECT_TRUE(FormGetPut->isVisible());
    // EX011 is the form for an unticked CheckBox_Bank1, which this test leaves as it finds it.
    EXPECT_EQ(drain(), QByteArray("EX011\r"));

    Sensor_Typ = QStringLiteral("zefa");
    ui::setTag(Form1->TabSheet_Abgleich_zefa->Button_zefa_Abgleich, 5);
    Form_Kommunikation->Timer_Start_Abgleich_IUTimer();
    EXPECT_FALSE(FormGetPut->isVisible());
    // The tag falling from 5 to 0 shows that the timer ran the zefa step.
    EXPECT_EQ(ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_Abgleich), 0);
}

} // namespace
