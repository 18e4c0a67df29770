// A full parameter read against the paced simulated sensor: a 500-byte block at
// 38400 baud and a qelV3 dump. Prints the time next to the line's own minimum
// (every byte at 10 bits, plus the waits the read prescribes) and their ratio.
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/read.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "shell/appsettings.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "sim/sensor.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kWaitMs = 20; // SpinEdit_Wait during the bench

struct Run {
    const char *name;
    sim::Personality personality;
    int prescribedMs; // waits of detection and read that no sensor can shorten
};

bool busy()
{
    TForm_Kommunikation *k = Form_Kommunikation;
    return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive();
}

void runOne(const Run &run)
{
    auto sensor = std::make_unique<sim::Sensor>(run.personality);
    sensor->setFullSpeed(false);
    sensor->createLink(appsettings::settingsFolder() + QStringLiteral("/ports/COM7"));
    ComPort_Nr = 7;
    Form_Comm->Comm->setPort(7);
    Form_Comm->SetBaudrate(2400);
    if (!Form_Comm->CommOpen()) {
        std::printf("%s: port not opened\n", run.name);
        return;
    }
    Abfrage_Sensor_einlesen = false;
    Parameter_gelesen = false;
    QElapsedTimer clock;
    clock.start();
    Form_Kommunikation->ErkenneSensor();
    WaitUntil([] { return !busy(); }, 60000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    double lineMs = 0;
    for (const sim::Received &r : sensor->received())
        lineMs += r.bytes.size() * 10.0 * 1000.0 / (r.baud > 0 ? r.baud : 38400);
    // The sensor's bytes counted at the fast rate: a lower bound of their time.
    lineMs += sensor->sentBytes().size() * 10.0 * 1000.0 / 38400;
    const double minimum = lineMs + run.prescribedMs;
    std::printf("%-26s %s  %8.1f ms   minimum %8.1f ms   ratio %5.2f\n", run.name,
                Parameter_gelesen ? "read  " : "FAILED", ms, minimum, ms / minimum);
    Form_Comm->CommClose();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbridge"));
    ui::DialogScript dialogs; // no message box may stop the clock
    ui::DialogScript::setFailureHandler([](const QString &) {});
    resetProgramState();
    createAllForms();
    erster_Start = false;
    MainDlg->show();
    Form1->SpinEdit_Wait->setValue(kWaitMs);
    Form1->SpinEdit_WaitEsc->setValue(1);

    sim::Personality block = sim::Personality::forFamily(QStringLiteral("vrt+"));
    block.typeNumber = 22;
    const Run runs[] = {
        // Wait before the zero probe, Timer_Get.
        {"block read, 500 bytes", block, kWaitMs + 100},
        // Wait before the probe, 200 ms after it and three waits of the older
        // protocol around the 2400-baud type query, Timer_send_HR, Timer_Get.
        {"dump read, qelV3", sim::Personality::forFamily(QStringLiteral("qelV3")), kWaitMs + 200 + 3 * kWaitMs + 100 + 10},
    };
    for (const Run &run : runs)
        runOne(run);
    readpending::Timer_Refresh()->stop();
    return 0;
}
