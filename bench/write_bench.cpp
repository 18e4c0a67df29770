// A full parameter write against the paced simulated sensor: a 500-byte block (and
// vqe's of 1280 bytes) in the WR pair's work-area telegram at 38400 baud, a qelV3 dump,
// and one vrt register at 2400 baud with its acknowledge and read-back. Each sensor is read first (not timed),
// so the write starts from the identity and block a read leaves; then the block read
// (for the register row with one value changed) is written back the way PutPara hands
// it over. Prints the time
// until the reply handling closed the progress dialog with nothing left scheduled,
// the line's own minimum (every byte at 10 bits at its rate, plus the waits the write
// prescribes) and their ratio, and whether the write ended green.
#include "measure/measurementpanel.h"
#include "line_meter.h"
#include "sim_bench.h"

#include "link/commport.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/read.h"
#include "link/registerwrite.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "shell/appsettings.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "sim/sensor.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kWaitMs = 20;        // SpinEdit_Wait during the bench
constexpr int kEndTimerMs = 100;   // Timer_ProgressBar_Max
constexpr int kStoreWaitMs = 2000; // four 500 ms steps while a V5 or vrt+ sensor stores

struct Run {
    const char *name;
    sim::Personality personality;
    QList<int> alongside; // per command of the write, the wait that runs with it
    int aloneMs;          // waits while nothing travels, before the end of the write
    const char *changed = nullptr; // the register given a new value ("AAA"); none: the block as read
};

bool writeRunning()
{
    return FormGetPut->isVisible() || MainDlg->Timer_GetParams->isActive()
           || Form_Kommunikation->Timer_ProgressBar_Max->isActive() || detecting();
}

ui::DialogScript *g_dialogs = nullptr;

bool lampGreen()
{
    return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green);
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
    Form_Kommunikation->ErkenneSensor();
    WaitUntil([] { return !detecting(); }, 60000);
    MainDlg->measurement->Timer_Refresh->stop();
    if (!Parameter_gelesen) {
        Form_Comm->CommClose();
        printFailure(run.name, "the read before the write ended without a decoded block", *g_dialogs);
        return false;
    }
    ParameterPage *page = Form1->TabSheet_parameter;
    QStringList block = page->MemoSensor->lines()->list();
    if (run.changed) {
        const QString address = QLatin1String(run.changed);
        const int at = registerwrite::lineOf(block, address);
        if (at < 0) {
            Form_Comm->CommClose();
            printFailure(run.name, "the read left no line for the register", *g_dialogs);
            return false;
        }
        const int value = (registerwrite::valueAt(block, address).toInt() + 1) % 256;
        block[at] = address + QLatin1Char(':') + QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
    }
    page->MemoParams->lines()->setList(block);
    Form1->AbLED1->setOn(false);
    g_dialogs->clearShown();
    sensor->clearReceived();
    sensor->clearSent();
    LineMeter line(*sensor);

    // What PutPara does before it hands the block over.
    Senden = true;
    Kommu = false;
    FormGetPut->show();
    // The simulator shares the program's thread: the dialog's first paint, which on a
    // real line runs while the first command travels, would hold the sensor's reading
    // of it back.
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    MainDlg->SendParameter();
    const bool ended = WaitUntil([] { return !writeRunning(); }, 20000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    // The end of a write waits while the sensor stores the block (see the progress dialog).
    const bool storeWait = V5_Protokoll || Sensor_Typ == QLatin1String("vrt+") || Sensor_Typ == QLatin1String("q_ta");
    const LineMinimum minimum = line.minimum(run.alongside, run.aloneMs + (storeWait ? kStoreWaitMs : 0));
    Form_Comm->CommClose();
    if (!ended || !lampGreen()) {
        printFailure(run.name, !ended ? "the write did not end within 20 s" : "the write did not end green", *g_dialogs);
        return false;
    }
    printRun(run.name, "green ", ms, minimum);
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

    const Run runs[] = {
        // The probe preparation's wait and the wait before detection's probe; the
        // probe and the WR telegram are each answered at once.
        // Alone also: the end timer the reply handling starts.
        {"block write, 500 bytes", sim::Personality::forFamily(QStringLiteral("vrt+")), {0, 0}, 2 * kWaitMs + kEndTimerMs},
        // Probe (its reply awaited 200 ms in vain), wake-up CR and type query at 2400
        // (each followed by the wait), HW dump. Alone: the wait before the probe, the
        // pause before the older protocol, the wait between CR and query and the end timer.
        {"dump write, qelV3", sim::Personality::forFamily(QStringLiteral("qelV3")), {200, kWaitMs, kWaitMs, 0},
         kWaitMs + 200 + kWaitMs + kEndTimerMs},
        // Only the changed register goes out: its write, answered by the acknowledge,
        // and its read-back, answered by echo and value; neither prescribes a wait, and
        // the register loop closes the progress dialog without the end timer.
        {"register write, vrt", sim::Personality::forFamily(QStringLiteral("vrt")), {0, 0}, 0, "052"},
        // As the 500-byte block: the vqe block of 1280 bytes, four-digit addresses.
        {"block write, vqe 1280 bytes", sim::Personality::forFamily(QStringLiteral("vqe")), {0, 0}, 2 * kWaitMs + kEndTimerMs},
    };
    int failed = 0;
    for (const Run &run : runs)
        failed += runOne(run) ? 0 : 1;
    return failed ? 1 : 0;
}
