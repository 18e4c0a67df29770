// A full parameter read against the paced simulated sensor: a 500-byte block at
// 38400 baud, a qelV3 dump and the vrt's register map at 2400 baud. Prints the time next to the line's own minimum
// (every byte at 10 bits, plus the waits the read prescribes) and their ratio.
#include "measure/measurementpanel.h"
#include "line_meter.h"
#include "sim_bench.h"

#include "link/commport.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/read.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "shell/appsettings.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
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
    QList<int> alongside; // per command of the read, the wait that runs with it
    int aloneMs;          // waits while nothing travels
};

ui::DialogScript *g_dialogs = nullptr;

// The vrt read's commands: probe, CR, type query, variant query, then the map.
QList<int> vrtRead()
{
    QList<int> waits{200, kWaitMs, kWaitMs, kWaitMs};
    for (int a = 0; a < 256; ++a)
        if (Registersatz_vrt.test(size_t(a)))
            waits.append(0);
    return waits;
}

// False, with the reason printed, when the row did not complete.
bool runOne(const Run &run)
{
    auto sensor = benchSensor(run.personality);
    if (!plugPaced(*sensor, run.name))
        return false;
    Abfrage_Sensor_einlesen = false;
    Parameter_gelesen = false;
    g_dialogs->clearShown();
    sensor->clearReceived();
    sensor->clearSent();
    LineMeter line(*sensor);
    QElapsedTimer clock;
    clock.start();
    Form_Kommunikation->ErkenneSensor();
    const bool ended = WaitUntil([] { return !detecting(); }, 60000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    Form_Comm->CommClose();
    if (!ended || !Parameter_gelesen) {
        printFailure(run.name, !ended ? "the read did not end within 60 s" : "the read ended without a decoded block",
                     *g_dialogs);
        return false;
    }
    printRun(run.name, "read  ", ms, line.minimum(run.alongside, run.aloneMs));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchEnvironment(home);
    QApplication app(argc, argv);
    ui::DialogScript dialogs; // no message box may stop the clock
    g_dialogs = &dialogs;
    startProgram(kWaitMs);

    sim::Personality block = sim::Personality::forFamily(QStringLiteral("vrt+"));
    block.typeNumber = 22;
    const Run runs[] = {
        // Probe, then the RD frame with Timer_Get running while the reply travels.
        // Alone: the wait before the probe.
        {"block read, 500 bytes", block, {0, 100}, kWaitMs},
        // Probe (its reply awaited 200 ms in vain), wake-up CR and type query at 2400
        // (each followed by the wait), HR with Timer_Get. Alone: the wait before the
        // probe, the pause before the older protocol, the wait between CR and query,
        // Timer_send_HR.
        {"dump read, qelV3", sim::Personality::forFamily(QStringLiteral("qelV3")), {200, kWaitMs, kWaitMs, 10},
         kWaitMs + 200 + kWaitMs + 100},
        // Detection as for the dump, then the variant query (followed by the wait) and
        // one request per register of the map, each answered at once. Alone: as for
        // the dump, with Timer_Get's 10 ms in place of Timer_send_HR.
        {"register read, vrt", sim::Personality::forFamily(QStringLiteral("vrt")), vrtRead(),
         kWaitMs + 200 + kWaitMs + 10},
    };
    int failed = 0;
    for (const Run &run : runs)
        failed += runOne(run) ? 0 : 1;
    MainDlg->measurement->Timer_Refresh->stop();
    return failed ? 1 : 0;
}
