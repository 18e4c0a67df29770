#include "shell/startup.h"
#include "shell/forms.h"
#include "shell/splashform.h"
#include "shell/state.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <cmath>

namespace startup {
namespace {
double g_total = 0.0;
double g_stepSize = 0.0;

void showPercent(const QString &text, const StepObserver &observer)
{
    SplashForm->Label_percent->setText(text);
    SplashForm->Label_percent->repaint();
    if (observer)
        observer(text);
}

void gaugeStep(const StepObserver &observer)
{
    SplashForm->Gauge1->setValue(SplashForm->Gauge1->value() + 1);
    g_total += g_stepSize;
    showPercent(QString::number(std::nearbyint(g_total)) + QStringLiteral(" %"), observer);
}
} // namespace

void StartProgram(const StepObserver &observer)
{
    FreeSplashForm();
    SplashForm = new TSplashForm;
    SplashForm->Gauge1->setRange(0, 30);
    SplashForm->Gauge1->setValue(0);
    g_total = 0.0;
    SplashForm->show();
    SplashForm->repaint();
    // No events are processed while the windows are created; let the window
    // system put the splash on screen once before that.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SplashForm->repaint();
    QApplication::setApplicationName(QStringLiteral(QB_PRODUCT_NAME));

    StartedByEntry = true;
    g_stepSize = 100.0 / SplashForm->Gauge1->maximum();
    gaugeStep(observer);
    createAllForms([&observer] { gaugeStep(observer); });

    // After the last window the gauge moves on, but the label jumps to 100 %.
    SplashForm->Gauge1->setValue(SplashForm->Gauge1->value() + 1);
    g_total = 100.0;
    SplashForm->Gauge1->setValue(SplashForm->Gauge1->maximum());
    showPercent(QStringLiteral("100 %"), observer);
}

int RunProgram()
{
    QTimer::singleShot(0, MainDlg, [] { MainDlg->show(); });
    const int rc = QApplication::exec();
    FreeSplashForm();
    return Application_Terminated ? 1 : rc;
}

} // namespace startup

void Application_Terminate()
{
    Application_Terminated = true;
    QCoreApplication::exit(1);
}
