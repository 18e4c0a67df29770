#pragma once
// A simulated sensor on the program's port "COM7", with the main window shown and
// active so that received lines are dispatched and banners answered.
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/job.h"
#include "link/pending.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "model/expert/form1.h"
#include "model/expert/page_abgleich_kibo.h"
#include "model/expert/page_abgleich_qel.h"
#include "model/expert/page_abgleich_zefa.h"
#include "model/expert/page_kibo.h"
#include "model/open_dlg.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "shell/appsettings.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "sim/sensor.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The addresses where a sensor's image differs from `before`.
inline QList<int> changedSince(const QList<int> &before, const QList<int> &after)
{
    QList<int> changed;
    for (int a = 0; a < qMin(before.size(), after.size()); ++a)
        if (before.at(a) != after.at(a))
            changed << a;
    return changed;
}

class SimLinkTest : public FormsTest {
protected:
    // The personality the test starts with; a test may replace the sensor with plug().
    virtual QString family() const { return QStringLiteral("welo"); }

    void SetUp() override
    {
        FormsTest::SetUp();
        erster_Start = false;
        plug(sim::Personality::forFamily(family()));
        ComPort_Nr = 7;
        Form_Comm->Comm->setPort(7);
        Form_Comm->SetBaudrate(2400);
        ASSERT_TRUE(Form_Comm->CommOpen());
        MainDlg->show();
        MainDlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
        Form1->SpinEdit_Wait->setValue(20);
        Form1->SpinEdit_WaitEsc->setValue(1);
    }

    void TearDown() override
    {
        stopTimers();
        Form_Comm->CommClose();
        sensor.reset();
        FormsTest::TearDown();
    }

    // A new sensor on the same port (the port stays open on the link's target).
    // Registers all distinct from their neighbours; a block sensor's type word
    // (addresses 2/3) names its own type number.
    void fillDistinct(const sim::Personality &p, int count)
    {
        for (int a = 0; a < count; ++a)
            sensor->image().set(a, (a * 37 + 11) & 0xFF);
        if (p.protocol == sim::Protocol::Block) {
            sensor->image().set(2, p.typeNumber & 0xFF);
            sensor->image().set(3, p.typeNumber >> 8);
        }
    }

    void plug(const sim::Personality &p)
    {
        const bool wasOpen = Form_Comm->Comm->isConnected();
        if (wasOpen)
            Form_Comm->CommClose();
        sensor = std::make_unique<sim::Sensor>(p);
        sensor->setFullSpeed(true);
        ASSERT_TRUE(sensor->isOpen()) << sensor->errorString().toStdString();
        ASSERT_TRUE(sensor->createLink(appsettings::settingsFolder() + QStringLiteral("/ports/COM7")));
        if (wasOpen) {
            ASSERT_TRUE(Form_Comm->CommOpen());
        }
    }

    // `p` plugged in, holding the fixture block of its family and type number.
    void plugWithFixture(const sim::Personality &p)
    {
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
    }

    // A detection or transfer still runs, or its progress dialog is up.
    static bool transferBusy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible();
    }

    Lines *comm() { return MainDlg->MemoCOMM->lines(); }

    // The shipped parameter files copied into a folder of `tmp`, which becomes the
    // parameter folder, with the sensor list read from it.
    void useParameterFolder(const QTemporaryDir &tmp)
    {
        ASSERT_TRUE(tmp.isValid());
        const QString folder = tmp.filePath(QStringLiteral("Parameter"));
        QDir().mkpath(folder);
        const QDir src(QStringLiteral(QB_SUPPORT_DIR "/params"));
        for (const QString &f : src.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(src.filePath(f), QDir(folder).filePath(f)));
        Parameter_Path = folder + QLatin1Char('/');
        ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    }

    // The sensor's fixture block read through the read button, as the user does, with
    // the shipped parameter files in a folder of `tmp`.
    void readFixtureBlock(const QTemporaryDir &tmp)
    {
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(family())));
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(WaitUntil([] {
            const TForm_Kommunikation *k = Form_Kommunikation;
            return Parameter_gelesen && !k->detectionPending() && !k->Timer_Get->isActive()
                   && !k->Timer_send_HR->isActive() && !FormGetPut->isVisible();
        }, 30000)) << "the read never ended";
    }

    // Timer_Set_Kommu fires now instead of two seconds after the last job.
    static void openInterlock()
    {
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        ASSERT_TRUE(Kommu);
    }

    // The read button, answered Yes, until the read was taken over and `idle` holds.
    void pressReadUntil(const std::function<bool()> &idle)
    {
        openInterlock();
        Parameter_gelesen = false;
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(eventually([&idle] { return Parameter_gelesen && idle(); }, 30000)) << "the read never ended";
    }

    // Every timer of the detection window stopped (nothing runs on after a check).
    void stopTimers()
    {
        if (!Form_Kommunikation)
            return;
        for (QTimer *t : {Form_Kommunikation->Timer_ErkenneSensor, Form_Kommunikation->Timer_hole_vrtAntwort_auf_000,
                          Form_Kommunikation->Timer_Get, Form_Kommunikation->Timer_send_HR,
                          Form_Kommunikation->Timer_Start_Abgleich_IU, Form_Kommunikation->Timer_ProgressBar_Max})
            t->stop();
    }

    // The bytes the program sent, in order (the sensor's record).
    QByteArray sent() const { return sensor->receivedBytes(); }

    // Waits until the sensor has seen `bytes` at the end of what it received.
    bool sawTail(const QByteArray &bytes, int ms = 3000)
    {
        return eventually([&] { return sensor->receivedBytes().endsWith(bytes); }, ms);
    }

    // Everything the program sent up to now: a marker goes out last, and the bytes
    // before it are returned (the marker is dropped from the record).
    QByteArray drain()
    {
        const QByteArray marker("#~#\r");
        Form_Comm->CommWrite(marker);
        const bool ok = sawTail(marker);
        EXPECT_TRUE(ok) << "marker never arrived";
        QByteArray all = sensor->receivedBytes();
        sensor->clearReceived();
        return ok ? all.left(all.size() - marker.size()) : all;
    }

    // One way a measuring window starts the stream of the older kinds.
    struct StreamStart {
        const char *name;
        const char *familie, *typ;
        bool transfer; // a transfer runs while the window opens
        QByteArray sent;
        int commands; // how many start commands go out, each at 2400 baud
    };

    // Opens `window` for the kind of `c` and checks the start commands it sends; the
    // window is left open for the caller's own checks.
    void openStreamingWindow(QWidget *window, const QWidget *alert, const StreamStart &c)
    {
        Sensor_Familie = QLatin1String(c.familie);
        Sensor_Typ = QLatin1String(c.typ);
        drain();
        FormGetPut->setVisible(c.transfer);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        if (c.commands) {
            ASSERT_TRUE(eventually([&] { return sensor->received().size() >= c.commands; }));
            for (int i = 0; i < c.commands; ++i)
                EXPECT_EQ(sensor->received().at(i).baud, 2400) << i;
        }
        // The commands' waits have ended once the window took 38400 again.
        if (!c.transfer) {
            ASSERT_TRUE(eventually([alert] { return alert->isHidden(); }));
        }
        EXPECT_EQ(drain(), c.sent);
    }

    std::unique_ptr<sim::Sensor> sensor;
};

// A sim test over the shipped parameter files in a folder of its own; the main
// window's timers stop at its end.
class ParameterSimTest : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }

    void pressRead() { pressReadUntil([] { return !transferBusy(); }); }

    // A transfer, or the job around it, still running.
    static bool busy() { return transferBusy() || TransferJob::running(); }

    // The write button pressed and confirmed, until `image()` differs from `before` and
    // the job has ended.
    void pressWriteUntilChanged(const QList<int> &before, const std::function<QList<int>()> &image)
    {
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        sensor->clearReceived();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return !changedSince(before, image()).isEmpty() && !busy(); }, 30000))
            << "nothing was written: " << dialogs.messages().join(QLatin1Char('|')).toStdString();
    }

    // The set in work saved as `name` in tmp: under `tag`, its first `count` addresses
    // each the sensor's.
    void saveMatchingSensor(const QString &name, const char *tag, int count, QStringList *saved)
    {
        dialogs.answerFile(tmp.filePath(name));
        SpeichernunterClick();
        ASSERT_TRUE(textfile::readLines(tmp.filePath(name), saved));
        ASSERT_GT(saved->size(), count);
        EXPECT_EQ(saved->at(0), QLatin1String(tag));
        for (int a = 0; a < count; ++a)
            EXPECT_EQ(saved->at(a + 1).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
    }

    // A sensor connected anew is detected and "No" is answered to reading it.
    void declineNewSensor()
    {
        dialogs.clearShown();
        Abfrage_Sensor_einlesen = true;
        dialogs.answer(ui::Answer::No);
        Form_Kommunikation->ErkenneSensor();
        ASSERT_TRUE(eventually([this] {
            return !dialogs.messages().isEmpty() && !transferBusy() && Form_Comm->Comm->isConnected();
        }, 30000));
        ASSERT_EQ(dialogs.messages(),
                  QStringList{"Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?"});
    }

    QTemporaryDir tmp;
};
