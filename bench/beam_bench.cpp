// CPU share of one core while the shown main window runs the beam animation for
// 10 s (optional first argument: seconds), with a target standing on the beam.
// The animation's timer is the only load: the program is not started, no port is
// open. Prints the share and fails above 0.1.
#include "bench_env.h"

#include "editors/beamanimation.h"
#include "editors/beampanel.h"
#include "measure/state.h"
#include "model/state.h"
#include "editors/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/resourcelib.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchEnvironment(home);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    const QString programDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    ResourceLibrary::setFileName(programDir + QStringLiteral("/haldeck.rcc"));
    ui::DialogScript::setFailureHandler([](const QString &) {});
    ui::DialogScript answers;

    createAllForms();
    Wert_BZ = 100;
    Wert_DR = 636;
    Messwert = 400;
    MainDlg->show();
    {
        QEventLoop settle; // the window's first showing and painting
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();
    }

    editors::BeamAnimation *anim = MainDlg->beamAnimation;
    if (qEnvironmentVariableIsEmpty("QB_BEAM_IDLE"))
        anim->start();
    int frames = 0;
    QObject::connect(anim->Timer_Beam, &QTimer::timeout, [&frames] { ++frames; });
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double share = (cpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
    anim->stop();
    std::printf("beam animation: %d frames in %lld ms, CPU share of one core %.3f (limit 0.1)\n", frames,
                static_cast<long long>(wall.elapsed()), share);
    destroyAllForms();
    return share <= 0.1 ? 0 : 1;
}
