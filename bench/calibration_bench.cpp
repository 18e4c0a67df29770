// CPU share of one core while a nyl+ "Voll-Abgleich" waits, at real time, for the
// sensor's "OK" that comes after 10 s: the wait must sleep between its looks at the
// log, not spin. The paced simulated sensor runs in this process and counts too.
// Prints the share and fails above 0.05 or when the run did not succeed.
#include "sim_bench.h"

#include "measure/measurementpanel.h"
#include "shell/panels/webedgecalib.h"

#include <QElapsedTimer>

namespace {

constexpr int kAnswerMs = 10000;

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchEnvironment(home);
    QApplication app(argc, argv);
    ui::DialogScript dialogs;
    startProgram(20);

    sim::Sensor sensor(QStringLiteral("nyl+"));
    sensor.personality().colonDelayMs = kAnswerMs;
    if (!plugPaced(sensor, "Voll-Abgleich"))
        return 1;
    dialogs.clearShown(); // what the start showed
    dialogs.answer(ui::Answer::Ok); // the prompt
    dialogs.answer(ui::Answer::Ok); // the outcome

    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    MainDlg->webedgeCal->LbButton_100AbgleichClick();
    const double seconds = double(wall.elapsed()) / 1000.0;
    const double share = (cpuSeconds() - cpu0) / seconds;
    Form_Comm->CommClose();

    const QStringList shown = dialogs.messages();
    const bool succeeded = shown.size() == 2 && shown.last() == QStringLiteral("Voll-Abgleich erfolgreich durchgeführt");
    if (!succeeded)
        printFailure("Voll-Abgleich", "the calibration did not report success", dialogs);
    std::printf("Voll-Abgleich answered after %d ms: %.1f s, CPU share of one core %.3f (limit 0.05)\n", kAnswerMs,
                seconds, share);
    MainDlg->measurement->Timer_Refresh->stop();
    return succeeded && share <= 0.05 ? 0 : 1;
}
