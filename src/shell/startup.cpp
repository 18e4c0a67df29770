#include "shell/startup.h"
#include "shell/download/languagemodule.h"
#include "shell/download/updatesettings.h"
#include "shell/forms.h"
#include "shell/language.h"
#include "shell/splashform.h"
#include "shell/state.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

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

namespace {

// The windows are built in the language the first showing of the main window will
// choose (the settings file's language line, else the system's), so that showing
// does not re-read every text of every window. A guess the showing does not confirm
// is mended there as a menu switch would be; the splash stays as it was.
void loadStartLanguage()
{
    if (Quilb_EXE_Path.isEmpty())
        Quilb_EXE_Path = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString sprache = download::settingsLanguageLine({download::settingsFolder(), Quilb_EXE_Path});
    const int localeId = download::startLanguageId(sprache, download::localeIdentifier(QLocale::system()));
    constexpr int kGerman = 1031; // the language the windows are written in
    if (localeId != kGerman)
        (void)language::LoadLanguageModule(localeId);
}

} // namespace

void PrepareHeap()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Keep a large reserve at the top of the heap, take it at once and ask for large
    // pages there. Freed memory goes back to the reserve, not to the system, so the
    // region stays while the windows live.
    constexpr std::size_t kReserve = std::size_t(64) << 20;
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    if (mallopt(M_TOP_PAD, int(kReserve)) != 1)
        return;
    const auto breakNow = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = breakNow();
    // Blocks below the size malloc maps on its own come from the heap; the first one
    // the heap's top cannot hold makes it grow by the reserve.
    std::vector<void *> probes;
    while (breakNow() == before && probes.size() < 64)
        probes.push_back(std::malloc(64 * 1024));
    const std::uintptr_t after = breakNow();
    for (void *p : probes)
        std::free(p);
    if (after <= before || after - before < kReserve)
        return;
    const std::uintptr_t begin = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = after & ~(kLargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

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
    loadStartLanguage();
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
