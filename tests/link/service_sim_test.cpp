// The service commands through the simulated sensor: the default load, the
// battery-sensor telegrams, the dump areas and the direct send.
#include "simlink.h"

#include "link/job.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_qel_plus_renesas.h"
#include "model/expert/page_zefa_plus.h"
#include "model/open_dlg.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "sim/frames.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Presses the service buttons and checks which telegrams reach the simulated sensor, what its
// image holds afterwards and which questions were asked. The usual path is pressRead, which also
// empties the sensor's record, then openInterlock, the click, a wait until busy() is false, and a
// count of the received commands by rule. The tests directly on this fixture replace the family
// codecs with empty ones, so values a codec would set are set by hand. DefaultLoad derives from
// it, keeps the real codec and works on a temporary copy of the parameter files.
class ServiceSim : public SimLinkTest {
protected:
    void TearDown() override
    {
        // These stop before the base class closes the port and drops the sensor; a timer firing
        // later would start work without either.
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_DoDefault->stop();
        // Looked up by object name through the whole child tree; findChild returns null if there
        // is none.
        if (QTimer *t = MainDlg->findChild<QTimer *>(QStringLiteral("Timer_Refresh")))
            t->stop();
        // Undoes silentCodecs, whose registrations would otherwise outlast the test that made
        // them.
        resetCodecs();
        SimLinkTest::TearDown();
    }

    // The family codecs do nothing: these tests are about what goes onto the line.
    static void silentCodecs()
    {
        // Relies on the enumerators running from 0 without gaps and on gavx being the last: a
        // codec added behind it would keep its real functions.
        for (int i = 0; i <= int(Codec::gavx); ++i)
            registerCodec(Codec(i), {[] {}, [] {}, [] {}, [] {}, [] {}});
    }

    static bool busy()
    {
        // A job passes through several stages, and between two of them perhaps only a timer is
        // active. A default load waiting on Timer_DoDefault, for example, has no transfer running
        // yet.
        const TForm_Kommunikation *k = Form_Kommunikation;
        return TransferJob::running() || k->detectionPending() || k->Timer_Get->isActive()
               || k->Timer_send_HR->isActive() || MainDlg->Timer_GetParams->isActive()
               || MainDlg->Timer_DoDefault->isActive() || FormGetPut->isVisible();
    }

    void pressRead()
    {
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
        // Boxes and telegrams of the read are dropped, so that later counts cover only what the
        // test itself triggers.
        dialogs.clearShown();
        sensor->clearReceived();
    }

    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void waitIdle() { ASSERT_TRUE(eventually([] { return !busy(); }, 30000)) << "the job never ended"; }

    int count(const char *rule) const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String(rule);
        return n;
    }

    // Both are checked, since a lamp that is on may still have another colour.
    static bool lampGreen() { return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green); }
};

TEST_F(ServiceSim, TransportModeAndBatteryOnAVrtPlusTypeTwenty)
{
    silentCodecs();
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt+"));
    p.typeNumber = 20;
    plug(p);
    ASSERT_NO_FATAL_FAILURE(pressRead());
    ASSERT_EQ(Sensor_Bezeichnung, QStringLiteral("vrt+"));

    const struct {
        QPushButton *button;
        QByteArray telegramStart;
        // The first start text is 12 characters long and thus the whole telegram. The second
        // covers 12 of 22, so the last ten are checked by length only.
        int length; // without the CR
    } rows[] = {
        {MainDlg->BitBtn_SensorimTransportmodus, "WRB000000077", 12},
        {MainDlg->BitBtn_Batterie_eingesetzt, "WR00DB000501", 22},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        // Switched off for each row, or the green left by the first button would pass for the
        // second.
        Form1->AbLED1->setOn(false);
        sensor->clearReceived();
        openInterlock();
        r.button->click();
        ASSERT_NO_FATAL_FAILURE(waitIdle());
        ASSERT_EQ(count("WR"), 1);
        QByteArray wr;
        for (const sim::Received &c : sensor->received())
            if (c.rule == QLatin1String("WR"))
                wr = c.bytes;
        EXPECT_TRUE(wr.startsWith(r.telegramStart)) << wr.toStdString();
        EXPECT_EQ(wr.trimmed().size(), r.length) << wr.toStdString();
        EXPECT_TRUE(lampGreen());
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.messages().join('|').toStdString();
        // Nothing of the job may stay behind: a leftover dump or a set Senden would carry over
        // into the next press.
        EXPECT_TRUE(dump_Arbeitsbereich.isEmpty());
        EXPECT_FALSE(Senden);
    }
    EXPECT_EQ(sensor->image().value(0xDB), 1);
    EXPECT_FALSE(MainDlg->Label_Batterie_eingesetzt->text().isEmpty());
}

TEST_F(ServiceSim, DumpAreasOfAQelV3)
{
    silentCodecs();
    plug(sim::Personality::forFamily(QStringLiteral("qelV3")));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("qelV3"))));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    Sensor_Typ = QStringLiteral("V3"); // as the V3 codec's reader leaves it

    // XR declined: the next ordinary read takes the X area.
    dialogs.answer(ui::Answer::No);
    Form1->TabSheet_qel_plus_Renesas->XR_Renesas->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
    EXPECT_EQ(count("XR"), 0);
    // This read uses the request up, as XR_send is false afterwards.
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_FALSE(XR_send);

    // XW: the X area written without a question.
    Lines *params = Form1->TabSheet_parameter->MemoParams->lines();
    QStringList block = Form1->TabSheet_parameter->MemoSensor->lines()->list().mid(0, 101);
    for (int a = int(block.size()) - 1; a < 500; ++a)
        block.append(QString::asprintf("%.3d:%.3d", a, (a * 7) & 0xFF));
    block[20] = QStringLiteral("019:077");
    params->setList(block);
    // Both memos hold the same block, so the XW telegram goes out even though nothing differs
    // between them.
    Form1->TabSheet_parameter->MemoSensor->lines()->setList(block);
    // Another read with empty codecs lies in between, so the type is set by hand again.
    Sensor_Typ = QStringLiteral("V3");
    openInterlock();
    Form1->TabSheet_qel_plus_Renesas->XW_Renesas->click();
    ASSERT_NO_FATAL_FAILURE(waitIdle());
    EXPECT_FALSE(dialogs.messages().contains(QStringLiteral("Parameter in Sensor schreiben?")));
    ASSERT_EQ(count("XW"), 1);
    EXPECT_EQ(count("HW") + count("DW"), 0);
    EXPECT_TRUE(sensor->received().last().bytes.startsWith("XW500"));
    EXPECT_EQ(sensor->image().value(sim::XArea + 19), 77);
    EXPECT_FALSE(XW_send);
}

TEST_F(ServiceSim, ProtectedReadOfAHubPlusIsTheDefaultDump)
{
    silentCodecs();
    plug(sim::Personality::forFamily(QStringLiteral("hub+")));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    Sensor_Bezeichnung = QStringLiteral("hub+");
    // Cleared because the first read has set it; the wait below could otherwise end before the
    // protected read has begun.
    Parameter_gelesen = false;
    openInterlock();
    dialogs.answer(ui::Answer::Yes);
    Form1->TabSheet_zefa_plus->Button_zefa_geschuetzter_Bereich->click();
    ASSERT_TRUE(eventually([] { return Parameter_gelesen && !busy(); }, 30000));
    EXPECT_EQ(count("DR"), 1);
    EXPECT_EQ(count("HR"), 0);
    EXPECT_EQ(ui::tag(Form1->TabSheet_zefa_plus->Button_zefa_geschuetzter_Bereich), 0);
}

TEST_F(ServiceSim, DirectSendOfAClassicBlockWaitsForAQuietLine)
{
    silentCodecs();
    plug(sim::Personality::forFamily(QStringLiteral("qel")));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("qel"))));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    Form1->TabSheet_parameter->MemoParams->lines()->setList(Form1->TabSheet_parameter->MemoSensor->lines()->list());
    // Puts at least one line into the log, so that the count of 0 after the click proves it was
    // emptied.
    if (comm()->count() == 0)
        comm()->add(QStringLiteral("073"));

    openInterlock();
    Form1->TabSheet_parameter->Button_direkt_senden->click();
    EXPECT_EQ(FormGetPut->Label_Warn->text(), QStringLiteral("Betätigen Sie die RESET-Taste am Quillbridge-Adapter."));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(comm()->count(), 0);
    // drain sends a marker and returns what arrived before it. Empty means that the click has sent
    // nothing so far and is still waiting for the adapter's reset.
    EXPECT_TRUE(drain().isEmpty());
    FormGetPut->close();
}

// A second press while the first direct send is still on the line sends nothing.
TEST_F(ServiceSim, DirectSendDoesNotOverlapARunningTransfer)
{
    silentCodecs();
    plug(sim::Personality::forFamily(QStringLiteral("welo")));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("welo"))));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    Lines *params = Form1->TabSheet_parameter->MemoParams->lines();
    params->setList(Form1->TabSheet_parameter->MemoSensor->lines()->list());
    params->setLine(11, QStringLiteral("010:200"));
    ASSERT_EQ(params->at(11).left(4), QStringLiteral("010:"));

    bool pressed = false;
    const auto hook = QObject::connect(sensor.get(), &sim::Sensor::commandReceived, MainDlg,
                                       [&pressed](const sim::Received &r) {
                                           // Presses once, at the first WR the sensor receives,
                                           // when the first transfer is certainly under way.
                                           if (r.rule != QLatin1String("WR") || pressed)
                                               return;
                                           pressed = true;
                                           Form1->TabSheet_parameter->Button_direkt_senden->click();
                                       });
    openInterlock();
    Form1->TabSheet_parameter->Button_direkt_senden->click();
    ASSERT_NO_FATAL_FAILURE(waitIdle());
    // The lambda holds a reference to the local `pressed`, while the sensor lives on until
    // TearDown.
    QObject::disconnect(hook);
    // Without this check a hook that never fired would also give one WR, and the test would prove
    // nothing.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(count("WR"), 1);
    EXPECT_EQ(sensor->image().value(10), 200);
    EXPECT_TRUE(lampGreen());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.messages().join('|').toStdString();
}

// With the real qelV3 codec: the sensor's default file is decoded, written a second
// later after one more question, into both areas, with the sensor's own identity.
class DefaultLoad : public ServiceSim {
protected:
    // Read by the base SetUp when it plugs in the first sensor, so no second plug is needed.
    QString family() const override { return QStringLiteral("qelV3"); }
    void SetUp() override
    {
        ServiceSim::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
    }
    QTemporaryDir tmp;
};

TEST_F(DefaultLoad, BothAreasTakeTheDefaultBlock)
{
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(family())));
    ASSERT_TRUE(sensor->loadBlock(QStringLiteral("qelV3\n004:090\n005:057\n019:007\n030:033\n")));
    // The working area now has 7 and 33 at addresses 19 and 30, the default area 8 and 34. Neither
    // has the 1 and 17 expected at the end, so both areas must really be written.
    ASSERT_TRUE(sensor->loadBlock(QStringLiteral("qelV3\n019:008\n030:034\n"), sim::DefaultArea));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    ASSERT_EQ(MainDlg->StatusBar1->text(1), QStringLiteral("qel V3 350 D"));
    const QString article = Form1->Edit_FAN1->text();

    openInterlock();
    dialogs.answer(ui::Answer::Yes);
    MainDlg->BitBtn_DF->click();
    // The state between the two questions: the file is decoded and the timer armed, but nothing
    // has been sent and the article field is unchanged.
    EXPECT_EQ(Modus_Wort.intern(), ModusWort::Intern::Default);
    EXPECT_TRUE(MainDlg->Timer_DoDefault->isActive());
    EXPECT_EQ(Form1->Edit_FAN1->text(), article);
    EXPECT_EQ(Form1->TabSheet_parameter->MemoDatei->lines()->at(20), QStringLiteral("019:001"));
    EXPECT_EQ(count("DW") + count("HW"), 0);

    // Scripted only now, because the second question appears when the timer fires during the wait.
    dialogs.answer(ui::Answer::Yes);
    // No pending answer means the question has come up; not busy means the write behind it has
    // ended. Either alone could hold too early.
    ASSERT_TRUE(eventually([this] { return dialogs.pending() == 0 && !busy(); }, 30000)) << "the write never ended";
    EXPECT_EQ(dialogs.messages(), (QStringList{"Wollen Sie die Parameter für die Grundeinstellung des gewählten Sensor laden?",
                                               "Parameter in Sensor schreiben?"}));
    EXPECT_EQ(count("DW"), 1);
    EXPECT_EQ(count("HW"), 1);
    for (int base : {0, sim::DefaultArea}) {
        SCOPED_TRACE(base);
        EXPECT_EQ(sensor->image().value(base + 19), 1);
        EXPECT_EQ(sensor->image().value(base + 30), 17);
        // Addresses 4 and 5 keep the sensor's own 90 and 57, and the default area receives them
        // too, while 19 and 30 come from the file.
        EXPECT_EQ(sensor->image().value(base + 4), 90);
        EXPECT_EQ(sensor->image().value(base + 5), 57);
    }
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_TRUE(lampGreen());
}

} // namespace
