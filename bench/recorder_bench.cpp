// The recorder's plot engine offscreen: 100,000 measured values through the window's
// per-line step (trigger, curves into the backing pictures, lamps), then the time of one
// full redraw of the shown recorder (the paint of both charts), against a goal of 5 ms.
// Lines per second are also given as a multiple of the fastest stream a sensor sends:
// 38400 baud of 10-byte lines (10 bits a byte) is 384 lines a second.
#include "bench_env.h"
#include "editors/state.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "measure/recorderchart.h"
#include "measure/state.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kFastestStream = 38400.0 / 10 / 10;
constexpr int kPoints = 100000;

// Lines per second through DoMeasure; with events, the window's repaints are handled
// after every 64 lines, as the serial polling lets the event loop run.
double feed(bool events)
{
    const double scale = SchreibDlg->MaxMWert; // the curves stay on the chart
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kPoints; ++i) {
        Messwert = scale * (0.5 + 0.4 * std::sin(i / 50.0));
        Messwert_ungefiltert = Messwert + scale * 0.02 * std::sin(i / 3.0);
        Messwert_Amplitude = 33 + 30 * std::sin(i / 80.0);
        Messwert_Guete = quint8(40 + 20 * std::sin(i / 60.0));
        SchreibDlg->DoMeasure();
        if (events && i % 64 == 63)
            QCoreApplication::processEvents();
    }
    return kPoints * 1000.0 / std::max<qint64>(1, clock.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir home;
    benchEnvironment(home);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbridge"));

    ui::DialogScript dialogs; // no message box may stop the clock
    ui::DialogScript::setFailureHandler([](const QString &) {});
    resetProgramState();
    createAllForms();
    erster_Start = false;
    MainDlg->measurement->Timer_Refresh->stop();

    // A vrt+ type 21: both charts drawn, the quality strip included.
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("vrt+");
    Sensor_Bezeichnung = QStringLiteral("vrt+");
    Sensor_Typnummer = 21;
    Ausgangskonfiguration = 8;
    Wert_DR = 3500;
    Wert_XA = 500, Wert_YA = 510, Wert_YB = 2000, Wert_XB = 2010;
    Nachkommastellen = 1;
    // The expert form's range edit gives the vrt+ scale.
    auto *range = new QLineEdit(QStringLiteral("35000"), Form1);
    range->setObjectName(QStringLiteral("Edit_vrtplus_MBE"));
    SchreibDlg->show();
    MainDlg->measurement->Timer_Refresh->stop();
    SchreibDlg->Timer_Start->stop();
    QCoreApplication::processEvents();

    std::printf("scale 0..%d\n", SchreibDlg->MaxMWert);
    std::printf("%-34s %12s %12s\n", "plot engine, 100,000 points", "lines/s", "x fastest");
    for (bool events : {false, true}) {
        const double rate = feed(events);
        std::printf("%-34s %12.0f %11.0fx\n", events ? "  repainted every 64 lines" : "  per line", rate,
                    rate / kFastestStream);
    }

    // One full redraw: both charts painted whole from their backing pictures.
    QPixmap target(SchreibDlg->PaintBox1->size());
    QPixmap strip(SchreibDlg->PaintBox_Guete->size());
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer clock;
        clock.start();
        SchreibDlg->PaintBox1->render(&target);
        SchreibDlg->PaintBox_Guete->render(&strip);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s %9.3f ms median, %.3f ms worst   (goal <= 5 ms)\n", "full redraw of the charts",
                ms[ms.size() / 2], ms.back());

    // The whole window repainted, labels and controls included.
    QPixmap window(SchreibDlg->size());
    ms.clear();
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer clock;
        clock.start();
        SchreibDlg->render(&window);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s %9.3f ms median\n", "full redraw of the window", ms[ms.size() / 2]);
    SchreibDlg->hide();
    destroyAllForms();
    return 0;
}
