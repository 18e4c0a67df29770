/*
 * Runs the edge calibrations of the nyl+ and nyl113 sensors from six buttons. A click looks up its
 * row in kButtons, asks the user to prepare the fork and hands command, messages and time limit to
 * one of two TMainDlg methods. nyl+ is addressed in command mode and its answer decides the
 * result; nyl113 gets the command, a fixed wait and a new detection before its status is read. A
 * wait can end with an abort or with windows gone, so both are checked again before the next step,
 * and scope guards do the closing work on early returns too.
 */
#include "shell/panels/webedgecalib.h"

#include "editors/outputpages.h"
#include "link/commandmode.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/job.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "model/expert/form1.h"
#include "model/expert/page_nyl113.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

const char *const WebEdgeCalibration::kNylplusHalf = "VERSTA:ABGL50";

namespace {

// Uses the context in which the literals below are marked; with another context the lookup would
// not find their translations and would return the German text.
QString trMain(const char *text) { return QCoreApplication::translate("TMainDlg", text); }

struct CalibrationButton {
    QPushButton *WebEdgeCalibration::*button;
    const char *name;
    bool nyl113;
    const char *caption;
    const char *hint;
    const char *prompt;
    const char *command;
    const char *success;
    const char *failure;
    quint16 timeout; // seconds; nyl113_Abgleich takes its time from the housing setting
};

// The macro only marks a literal for translation and leaves it as it is; trMain translates it at
// use, when a translator can already be installed.
const char *const kFreiPrompt = QT_TRANSLATE_NOOP("TMainDlg", "Bitte räumen Sie die Sensorgabel frei und bestätigen mit OK");
const char *const kVollPrompt = QT_TRANSLATE_NOOP(
    "TMainDlg", "Bitte bringen Sie das Material vollständig in die Sensorgabel und bestätigen mit OK");
const char *const kHalbPrompt = QT_TRANSLATE_NOOP("TMainDlg", "Bitte bringen Sie die Bahnkante mittig in die Sensorgabel.");
const char *const kFreiHint = QT_TRANSLATE_NOOP("TMainDlg", "Abgleich bei freigeräumter Sensorgabel");
const char *const kVollHint = QT_TRANSLATE_NOOP("TMainDlg", "Abgleich bei 100% abgedeckter Sensorgabel");
const char *const kHalbHint = QT_TRANSLATE_NOOP("TMainDlg", "Abgleich bei 50% abgedeckter Sensorgabel");
const char *const kFreiOk = QT_TRANSLATE_NOOP("TMainDlg", "Frei-Abgleich erfolgreich durchgeführt");
const char *const kVollOk = QT_TRANSLATE_NOOP("TMainDlg", "Voll-Abgleich erfolgreich durchgeführt");
const char *const kHalbOk = QT_TRANSLATE_NOOP("TMainDlg", "50%-Abgleich erfolgreich durchgeführt");
const char *const kFreiFail = QT_TRANSLATE_NOOP("TMainDlg", "Fehler beim Frei-Abgleich!");
const char *const kVollFail = QT_TRANSLATE_NOOP("TMainDlg", "Fehler beim Voll-Abgleich!");
const char *const kHalbFail = QT_TRANSLATE_NOOP("TMainDlg", "Fehler beim 50%-Abgleich!");
const char *const kFrei = QT_TRANSLATE_NOOP("TMainDlg", "Frei-Abgleich");
const char *const kVoll = QT_TRANSLATE_NOOP("TMainDlg", "Voll-Abgleich");
const char *const kHalb = QT_TRANSLATE_NOOP("TMainDlg", "50%-Abgleich");

using W = WebEdgeCalibration;
const CalibrationButton kButtons[] = {
    {&W::LbButton_0Abgleich, "LbButton_0Abgleich", false, kFrei, kFreiHint, kFreiPrompt, ":VERSTA:ABGL0", kFreiOk, kFreiFail, 45},
    {&W::LbButton_100Abgleich, "LbButton_100Abgleich", false, kVoll, kVollHint, kVollPrompt, ":VERSTA:ABGL100", kVollOk, kVollFail, 20},
    {&W::LbButton_50Abgleich, "LbButton_50Abgleich", false, kHalb, kHalbHint, kHalbPrompt, W::kNylplusHalf, kHalbOk, kHalbFail, 20},
    {&W::LbButton_Frei_Abgleich, "LbButton_Frei_Abgleich", true, kFrei, kFreiHint, kFreiPrompt, "WRA00000010174", kFreiOk, kFreiFail, 20},
    {&W::LbButton_Voll_Abgleich, "LbButton_Voll_Abgleich", true, kVoll, kVollHint, kVollPrompt, "WRA00000010376", kVollOk, kVollFail, 20},
    {&W::LbButton_50_Abgleich, "LbButton_50_Abgleich", true, kHalb, kHalbHint, kHalbPrompt, "WRA00000010277", kHalbOk, kHalbFail, 20},
};

constexpr int kButtonTop = 142;
constexpr int kButtonWidth = 150;
constexpr int kHelpContext = 39;

// The stream watchdog stays off while a calibration talks to the sensor, and runs
// again afterwards if it ran before, on every way out.
class WatchdogPause {
public:
    WatchdogPause() : m_timer(MainDlg && MainDlg->measurement ? MainDlg->measurement->Timer_Refresh : nullptr)
    {
        m_wasActive = m_timer && m_timer->isActive();
        if (m_timer)
            m_timer->stop();
    }
    ~WatchdogPause()
    {
        if (m_timer && m_wasActive)
            m_timer->start();
    }
    WatchdogPause(const WatchdogPause &) = delete;
    WatchdogPause &operator=(const WatchdogPause &) = delete;

private:
    // Clears itself if the timer is destroyed during the exchange, so the destructor touches no
    // dead object.
    QPointer<QTimer> m_timer;
    bool m_wasActive = false;
};

// Before each wait: notes an abort, else shows the progress dialog again (a
// detection may have closed it) so that Cancel and Esc can end the wait.
bool stillGoing(bool &aborted)
{
    // aborted stays set once it is, even if Abbruch is reset by a later step. A missing form also
    // ends the exchange but leaves aborted as it was, so nyl113 then reports a communication error
    // and not a failed calibration.
    aborted = aborted || Abbruch;
    if (aborted || !MainDlg || !FormGetPut || !Form_Comm || !Form_Kommunikation)
        return false;
    if (!FormGetPut->isVisible())
        FormGetPut->show();
    return true;
}

void sendLogged(const QString &command)
{
    // The rate is set before each command, so it does not matter which one the step before left.
    // The carriage return goes to the port only; the log gets the bare command. Callers must have
    // passed stillGoing, since no pointer is tested here.
    Form_Comm->SetBaudrate(38400);
    Form_Comm->CommWrite(command + QLatin1Char('\r'));
    MainDlg->Memo3->lines()->add(command);
}

// nyl113: detection only (no parameter read), waited for to its end.
void detectOnly(bool &aborted)
{
    // Only Skip_neues_Protokoll is taken back here, by the guard and on each way out; this
    // function leaves Do_TM and Senden as the detection left them.
    Skip_neues_Protokoll = true;
    Do_TM = true;
    Senden = true;
    const auto done = qScopeGuard([] { Skip_neues_Protokoll = false; });
    if (!commandmode::detectSendingTmOnly())
        aborted = true;
}

// The status line of the read of A000: the first line after its echo that holds "RP000".
std::optional<QString> statusLine(const QStringList &lines)
{
    // The echo must match a whole line, the answer only a part of one. Without an echo, or before
    // the answer has come, the result is empty, and the waiting caller tries again with the lines
    // received by then.
    const qsizetype echo = lines.indexOf(QStringLiteral("RDA000000166"));
    if (echo < 0)
        return std::nullopt;
    for (qsizetype i = echo + 1; i < lines.size(); ++i)
        if (lines.at(i).contains(QLatin1String("RP000")))
            return lines.at(i);
    return std::nullopt;
}

} // namespace

WebEdgeCalibration::WebEdgeCalibration(OutputPages *pages, QObject *parent) : QObject(parent)
{
    // nyl+ places its buttons in a row under the window bars; the nyl113 page lays
    // its outputs out side by side, so its buttons are a column beside them.
    auto *nyl113Column = new QWidget(pages->TabSheet_nyl113);
    nyl113Column->setObjectName(QStringLiteral("Panel_nyl113_Abgleich"));
    auto *columnLay = new QVBoxLayout(nyl113Column);
    columnLay->setContentsMargins(0, 0, 0, 0);
    // The nyl+ buttons have fixed places: 150 wide with a gap of 10, they start at 230, 390 and
    // 550.
    int left = 230;
    for (const CalibrationButton &b : kButtons) {
        QWidget *page = b.nyl113 ? nyl113Column : pages->TabSheet_nylplus;
        auto *button = new QPushButton(trMain(b.caption), page);
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(trMain(b.hint));
        button->setAutoDefault(false);
        if (b.nyl113) {
            columnLay->addWidget(button);
        } else {
            button->setGeometry(left, kButtonTop, kButtonWidth, 26);
            left += kButtonWidth + 10;
        }
        setHelpContext(button, kHelpContext);
        this->*b.button = button;
        // b refers into kButtons, so the difference of addresses is the row; a loop over copies
        // would break this. The click handler captures the number.
        const int row = int(&b - kButtons);
        connect(button, &QPushButton::clicked, this, [this, row] { press(row); });
    }
    Panel_Abgleich_aktiv_nyl113 = new QLabel(trMain("Bitte Warten, Abgleich läuft"), nyl113Column);
    Panel_Abgleich_aktiv_nyl113->setObjectName(QStringLiteral("Panel_Abgleich_aktiv_nyl113"));
    Panel_Abgleich_aktiv_nyl113->setAlignment(Qt::AlignCenter);
    Panel_Abgleich_aktiv_nyl113->setWordWrap(true);
    // A label paints no background of its own by default; without this the yellow would not show.
    // The text colour is set as well so that it stays readable under a dark theme.
    Panel_Abgleich_aktiv_nyl113->setAutoFillBackground(true);
    QPalette yellow = Panel_Abgleich_aktiv_nyl113->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    yellow.setColor(QPalette::WindowText, Qt::black);
    Panel_Abgleich_aktiv_nyl113->setPalette(yellow);
    Panel_Abgleich_aktiv_nyl113->setMinimumHeight(56);
    Panel_Abgleich_aktiv_nyl113->hide();
    columnLay->addWidget(Panel_Abgleich_aktiv_nyl113);
    columnLay->addStretch(1);
    ui::addToArea(pages->TabSheet_nyl113, nyl113Column);
}

void WebEdgeCalibration::press(int row)
{
    const CalibrationButton &b = kButtons[row];
    if (!MainDlg
        || ui::messageBox(ui::MsgKind::Confirmation, trMain(b.prompt), ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    const QString command = QLatin1String(b.command);
    if (b.nyl113)
        MainDlg->nyl113_Abgleich(command, trMain(b.success), trMain(b.failure), b.timeout);
    else
        MainDlg->nylplus_Abgleich(command, trMain(b.success), trMain(b.failure), b.timeout);
}

// ---- the calibration exchanges --------------------------------------------------------

void TMainDlg::nylplus_Abgleich(const QString &Befehl, const QString &Erfolg, const QString &Fehler, quint16 timeout)
{
    // One exchange at a time: nothing else may talk between start and end.
    if (!Form_Kommunikation || !Form_Comm || !FormGetPut || TransferJob::running())
        return;
    // The main window may be destroyed while a wait below processes events; self then turns null,
    // and no member may be used any more.
    const QPointer<TMainDlg> self(this);
    // The guards end in reverse order: command mode is left first, while the job still keeps other
    // exchanges out, then the job, the cursor and the watchdog pause end.
    const WatchdogPause watchdog;
    const ui::HourglassGuard hourglass;
    TransferJob job;
    // The end of the command mode, whatever happened before.
    const auto end = qScopeGuard([self] {
        if (!self || !Form_Comm)
            return;
        Wait_ms(100);
        if (!self || !Form_Comm)
            return;
        Form_Comm->CommWrite(QByteArray("NM\r"));
        self->Memo3->lines()->add(QStringLiteral("NM"));
        Form_Comm->SetBaudrate(2400);
    });

    FormGetPut->show();
    // If command mode does not start, aborted is set, stillGoing returns false, nothing is sent
    // and ok stays false, which leads to the failure text.
    bool aborted = !commandmode::start();
    bool ok = false;
    if (self && stillGoing(aborted)) {
        const commandmode::Answer answer = commandmode::send(Befehl, int(timeout) * 1000);
        ok = answer == commandmode::Answer::Ok;
    }
    if (!self)
        return;
    if (FormGetPut)
        FormGetPut->close();
    // A time-out, a refusal and an abort all show the failure.
    ui::showMessage(ok ? Erfolg : Fehler);
}

// The command itself brings no result here, so the steps are: detect, send, wait, detect again,
// then read the status. Each step after the first runs only if stillGoing allows it, so an abort
// skips all later ones.
void TMainDlg::nyl113_Abgleich(const QString &Befehl, const QString &Erfolg, const QString &Fehler, quint16)
{
    if (!Form_Kommunikation || !Form_Comm || !FormGetPut || TransferJob::running())
        return;
    const QPointer<TMainDlg> self(this);
    const WatchdogPause watchdog;
    const ui::HourglassGuard hourglass;
    QPointer<QLabel> busy = webedgeCal ? webedgeCal->Panel_Abgleich_aktiv_nyl113 : nullptr;
    if (busy)
        busy->show();
    const auto hideBusy = qScopeGuard([busy] {
        if (busy)
            busy->hide();
    });
    TransferJob job;

    FormGetPut->show();
    bool aborted = false;
    detectOnly(aborted);
    // The sensor needs this long for a calibration, depending on its housing.
    const int wait = Form1 && Form1->TabSheet_nyl113->SpinEdit_Messung_gehaeuse->value() != 0 ? 12000 : 3000;
    // The wait is 12 seconds for a housing value other than 0 and 3 seconds otherwise, also
    // without Form1.
    if (self && stillGoing(aborted)) {
        sendLogged(Befehl);
        Wait_ms(quint32(wait));
    }
    if (self && stillGoing(aborted))
        detectOnly(aborted);
    std::optional<QString> status;
    if (self && stillGoing(aborted)) {
        const Lines *log = MemoCOMM->lines();
        // The mark is taken before the command goes out, so that a status line left in the log by
        // an earlier read is not taken for this answer.
        const qint64 mark = log->mark();
        sendLogged(QStringLiteral("RDA000000166"));
        WaitUntil([&] {
            status = statusLine(log->linesSince(mark));
            return status.has_value();
        }, 100);
        // An abort during this wait counts even if a status came in, and leads to the failure
        // text.
        aborted = aborted || Abbruch;
    }
    if (!self)
        return;
    if (FormGetPut)
        FormGetPut->close();
    if (aborted) {
        ui::showMessage(Fehler);
        return;
    }
    if (!status) {
        ui::showMessage(trMain("Kommunikationsfehler"));
        return;
    }
    // The lower digit of the data byte: 0 idle, 1 still running, 2 failed, 3 done.
    switch (status->size() >= 8 ? status->at(7).toLatin1() : '\0') {
    // The digit is the eighth character: a line "RP000003" gives '3' and reports success. A
    // shorter line gives a null character, which matches no case and shows no message.
    case '0':
        ui::showMessage(trMain("Idle"));
        break;
    case '1':
        ui::showMessage(trMain("Abgleich läuft noch"));
        break;
    case '2':
        ui::showMessage(Fehler);
        break;
    case '3':
        ui::showMessage(Erfolg);
        break;
    default:
        break;
    }
}
