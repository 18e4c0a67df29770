// Time from process start to the main window shown with all 29 windows created.
// Without arguments it starts itself as the program N times (default 10, or the
// first argument) and prints the times; with --child it is the program: the same
// entry as Quillbridge's, in a fresh settings folder, with its dialogs answered
// at once so that no message box stops the clock.
#include "link/state.h"
#include "shell/forms.h"
#include "shell/resourcelib.h"
#include "shell/splashform.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "ui/dialogs.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

int child(int argc, char **argv)
{
    QElapsedTimer inProcess;
    inProcess.start();
    startup::PrepareHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(QB_PRODUCT_NAME));
    // The pictures and the shipped parameter folder lie beside Quillbridge, one folder up.
    const QString programDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    ResourceLibrary::setFileName(programDir + QStringLiteral("/haldeck.rcc"));

    ui::DialogScript::setFailureHandler([](const QString &) {});
    ui::DialogScript answers; // every message is answered at once

    // The language modules lie there too; the main window takes its own folder first.
    Quilb_EXE_Path = programDir + QLatin1Char('/');
    startup::StartProgram();
    Quilb_EXE_Path = programDir + QLatin1Char('/');
    MainDlg->show();
    while (MainDlg->windowHandle() && !MainDlg->windowHandle()->isExposed() && inProcess.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const bool ok = formsCreated() && MainDlg->isVisible() && !Application_Terminated;
    std::printf("%s %lld\n", ok ? "shown" : "failed", static_cast<long long>(inProcess.elapsed()));
    std::fflush(stdout);
    MainDlg->Timer_ErkenneSensordaserstemal->stop();
    destroyAllForms();
    FreeSplashForm();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    QList<qint64> total, inside;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir config;
        QDir().mkpath(config.path() + QStringLiteral("/Quillbridge/ports"));
        QFile::link(QStringLiteral("/nonexistent/tty"), config.path() + QStringLiteral("/Quillbridge/ports/COM1"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QByteArray out;
        while (!out.contains('\n') && program.waitForReadyRead(30000))
            out += program.readAllStandardOutput();
        const qint64 ms = clock.elapsed();
        program.waitForFinished(30000);
        const QList<QByteArray> words = out.trimmed().split(' ');
        if (words.value(0) != "shown") {
            std::fprintf(stderr, "run %d: the program did not show its window (%s)\n", i + 1, out.constData());
            return 1;
        }
        total << ms;
        inside << words.value(1).toLongLong();
    }
    std::sort(total.begin(), total.end());
    std::sort(inside.begin(), inside.end());
    std::printf("start to main window shown, %d runs (ms): min %lld  median %lld  max %lld\n", runs,
                static_cast<long long>(total.first()), static_cast<long long>(total.at(total.size() / 2)),
                static_cast<long long>(total.last()));
    std::printf("of that inside the program, from main(): min %lld  median %lld  max %lld\n",
                static_cast<long long>(inside.first()), static_cast<long long>(inside.at(inside.size() / 2)),
                static_cast<long long>(inside.last()));
    return 0;
}
