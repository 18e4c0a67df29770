// The sensor's one-line answer to a write telegram, and the two timers of the main
// window that follow a transfer.
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/helpers.h"
#include "link/job.h"
#include "link/state.h"
#include "link/statuslamp.h"
#include "link/telegram.h"
#include "model/expert/form1.h"
#include "service/form_etiketten_gavx.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kReplyTimeout = 2000; // ms, both write replies

QString timeoutText() { return QStringLiteral("timeout, keine Antwort vom Sensor"); }

// An accepted write: the lamp goes green and the label names the sensor written.
void writeAccepted()
{
    showWriteResult(true);
    Form1->Label_angSensor->setText(Sensor_Bezeichnung);
}

// Step 4/8 of both replies: a temperature adjustment leaves the progress dialog to
// its caller; a two-telegram write keeps it open, with its Abort, until the second
// telegram's reply.
void finishReply()
{
    MainDlg->MemoCOMM->lines()->clear();
    if (Do_TK)
        Do_TK = false;
    else if (Modus_Wort.intern() != ModusWort::Intern::Default && !MainDlg->Timer_GetParams->isActive())
        ui::startTimer(Form_Kommunikation->Timer_ProgressBar_Max, 100);
}

} // namespace

void TMainDlg::createWriteTimers()
{
    auto make = [this](const char *name, void (TMainDlg::*handler)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setSingleShot(true);
        t->setInterval(2000);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    Timer_GetParams = make("Timer_GetParams", &TMainDlg::Timer_GetParamsTimer);
    Timer_Set_Kommu = make("Timer_Set_Kommu", &TMainDlg::Timer_Set_KommuTimer);
    Timer_Send = make("Timer_Send", &TMainDlg::Timer_SendTimer);
    Timer_Send->setInterval(200);
}

void TMainDlg::Get_Offlineantwort_qelV3()
{
    const QPointer<TMainDlg> self(this);
    Lines *log = MemoCOMM->lines();
    // The log was cleared just before the telegram went out, so every line held
    // came after it; the acknowledge is the line of its form among them, also when
    // a measurement line follows it.
    QString ack;
    auto isReply = [log, &ack] {
        for (const QString &l : log->list())
            if (l == QLatin1String("NC") || l == QLatin1String("OC") || l == QLatin1String("OK")
                || l == QLatin1String("NK")) {
                ack = l;
                return true;
            }
        return false;
    };
    const bool got = WaitUntil(isReply, kReplyTimeout);
    if (!self)
        return;
    Form_Comm->SetBaudrate(2400);
    // An abort is never taken as an answer, even when one arrived meanwhile.
    const QString reply = got && !Abbruch ? ack : QString();
    // Any other answer leaves the sensor's state unknown: the next write reads
    // its identity again.
    if (reply != QLatin1String("OK"))
        Parameter_gelesen = false;

    if (reply == QLatin1String("OK")) {
        if (DW_send) {
            Senden = true;
            ui::startTimer(Timer_GetParams, 2000);
        } else {
            writeAccepted();
        }
    } else {
        showWriteResult(false);
        if (reply == QLatin1String("OC")) {
            ui::showMessage(tr("Bitte lesen Sie den Sensor erneut aus."));
        } else if (reply == QLatin1String("NC")) {
            ui::showMessage(tr("Parameterdatensatz wurde wegen Checksummenfehler vom Sensor abgelehnt."));
            DW_send = false;
        } else if (reply == QLatin1String("NK")) {
            ui::showMessage(tr("Parameterdatensatz wurde wegen Checksummenfehler vom Sensor abgelehnt."));
        } else {
            ui::showMessage(timeoutText());
        }
    }
    if (self)
        finishReply();
}

void TMainDlg::Get_Offlineantwort_welo()
{
    const QPointer<TMainDlg> self(this);
    // The wait for the status reply starts once the telegram has gone out.
    Form_Comm->waitUntilSent();
    if (!self)
        return;
    Lines *log = MemoCOMM->lines();
    // As above: the first RP frame among the lines since the telegram went out.
    QString line;
    const bool got = WaitUntil([log, &line] {
        const qsizetype at = telegram::findRpLine(log->list());
        if (at >= 0)
            line = log->at(int(at));
        return at >= 0;
    }, kReplyTimeout);
    if (!self)
        return;
    if (!got || Abbruch)
        line.clear();

    // The status reply is exactly "RP0002" + status + check; a short or long frame
    // is a check error, whatever its last two characters say.
    constexpr int kStatusReplyLength = 12;
    bool ok = false;
    const int received = line.mid(10, 2).toInt(&ok, 16);
    if (!ok && line.size() == kStatusReplyLength) {
        line.clear();
        MemoCOMM->lines()->clear();
    }
    Form_Comm->SetBaudrate(2400);
    const bool checkBad = !line.isEmpty()
                          && (line.size() != kStatusReplyLength || !ok
                              || build_CHK_welo(line.left(10).toLatin1()) != received);
    const bool teachIn = Form_Etiketten_gavx && Form_Etiketten_gavx->isVisible();
    if (checkBad) {
        if (!teachIn)
            showWriteResult(false);
        ui::showMessage(QStringLiteral("Checksumfehler"));
    }
    if (Debugmodus)
        Memo5->lines()->add(QStringLiteral("Get_Offlineantwort_welo: ") + line);

    const QString status = line.mid(6, 4);
    if (teachIn) {
        // The teach-in wizard reads its state from its Tag.
        static const struct {
            const char *status;
            int tag;
        } kTeachStates[] = {{"0000", 0}, {"0100", 10}, {"0200", 20}, {"0300", 30}, {"0400", 40}};
        for (const auto &row : kTeachStates)
            if (status == QLatin1String(row.status))
                ui::setTag(Form_Etiketten_gavx, row.tag);
    } else if (checkBad) {
        // A damaged status may read "0000"; it never counts as taken over.
        DW_send = false;
        Parameter_gelesen = false;
    } else if (status == QLatin1String("0000")) {
        if (DW_send) {
            Senden = true;
            ui::startTimer(Timer_GetParams, 2000);
        } else {
            writeAccepted();
        }
    } else if (status.size() == 4 && status >= QLatin1String("0001") && status <= QLatin1String("0008")) {
        showWriteResult(false);
        ui::showMessage(tr("Fehler: ") + QLatin1Char(' ') + status + QLatin1Char('\r')
                        + tr("Der Parameterdatensatz wurde vom Sensor abgelehnt."));
        DW_send = false;
        Parameter_gelesen = false;
    } else {
        showWriteResult(false);
        ui::showMessage(timeoutText());
        Parameter_gelesen = false;
    }
    if (self)
        finishReply();
}

void TMainDlg::Timer_GetParamsTimer()
{
    Timer_GetParams->stop();
    closeKommu();
    FormGetPut->Label_Warn->setText(tr("Bitte warten ..."));
    FormGetPut->show();
    const ui::HourglassGuard hourglass;
    Form_Kommunikation->ErkenneSensor();
}

void TMainDlg::Timer_Set_KommuTimer()
{
    Timer_Set_Kommu->stop();
    // A transfer job still running keeps the line to itself, also in the pause before
    // its second telegram.
    if (TransferJob::running() || Timer_GetParams->isActive() || (FormGetPut && FormGetPut->isVisible())) {
        ui::startTimer(Timer_Set_Kommu, 2000);
        return;
    }
    openKommu();
}

void TMainDlg::closeKommu()
{
    Kommu = false;
    ui::startTimer(Timer_Set_Kommu, 2000);
}

void TMainDlg::openKommu()
{
    Timer_Set_Kommu->stop();
    Kommu = true;
    ui::setButtonColour(BitBtn_GetPara, ui::ButtonColour::Idle);
    ui::setButtonColour(BitBtn_PutPara, ui::ButtonColour::Idle);
    // After the job's own scope has ended.
    if (onlineWritePending)
        QTimer::singleShot(0, this, &TMainDlg::runPendingWrite);
}
