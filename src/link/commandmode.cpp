/*
 * Switches a sensor into command mode, sends it text commands and waits for their replies. A
 * session begins with start, which runs the detection with TM and sets 38400 baud, goes on with
 * send or the main window's wrappers, and ends with gavm_stop, which sends NM and returns to 2400
 * baud. The waits can outlast the windows, so pointers are tested again after several of them.
 */
#include "link/commandmode.h"

#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/job.h"
#include "link/registerwrite.h"
#include "link/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace commandmode {

namespace {
void logCommand(const QString &command)
{
    if (MainDlg)
        MainDlg->Memo3->lines()->add(command);
}
} // namespace

bool takesTM(const QString &kind)
{
    return kind == QLatin1String("nyl+") || kind == QLatin1String("hub+") || kind == QLatin1String("gavm");
}

bool detectSendingTmOnly()
{
    // Collects an abort seen at any poll, because the flag alone may already be cleared when the
    // wait ends.
    bool aborted = false;
    Form_Kommunikation->setTmOnly(true);
    // Resets the mode on every way out, provided the form still exists by then.
    const auto done = qScopeGuard([] {
        if (Form_Kommunikation)
            Form_Kommunikation->setTmOnly(false);
    });
    Form_Kommunikation->ErkenneSensor();
    // The abort flag is cleared again a second after an abort: note it while waiting.
    WaitUntilEvenOnAbort([&aborted] {
        aborted = aborted || Abbruch;
        return TransferJob::settled();
    }, TransferJob::kSettleMs);
    return !(aborted || Abbruch);
}

bool start()
{
    if (!Form_Kommunikation || !Form_Comm)
        return false;
    bool aborted = false;
    {
        // Detection answers "TM" by itself; a sensor that does not know it gets nothing.
        TransferJob job;
        Do_TM = true;
        Senden = true;
        aborted = !detectSendingTmOnly();
        // Inside a caller's job the flags would otherwise outlive the start.
        Do_TM = false;
        Senden = false;
    }
    // Tested again because the form may have gone during the detection. The rate is set after an
    // abort too.
    if (Form_Comm)
        Form_Comm->SetBaudrate(38400);
    return !aborted;
}

Answer send(const QString &command, int ms)
{
    if (!MainDlg || !Form_Comm)
        return Answer::None;
    Form_Comm->SetBaudrate(38400);
    const Lines *log = MainDlg->MemoCOMM->lines();
    // The mark is taken before the command is written, so a fast reply is not missed and an OK
    // from an earlier command does not count.
    const qint64 mark = log->mark();
    Form_Comm->CommWrite(command + QLatin1Char('\r'));
    logCommand(command);
    QString found;
    const bool got = WaitForExactLine(*log, mark, {QStringLiteral("OK"), QStringLiteral("nOK")}, ms, &found);
    // An abort is reported ahead of whatever the wait found, even if a reply had come in.
    if (Abbruch)
        return Answer::Aborted;
    if (!got)
        return Answer::None;
    return found == QLatin1String("OK") ? Answer::Ok : Answer::Refused;
}

} // namespace commandmode

// ---- the main window's command-mode routines ----------------------------------------

void TMainDlg::gavm_start()
{
    const ui::HourglassGuard hourglass;
    commandmode::start();
}

void TMainDlg::gavm_send_keine_Antwort(const QString &Befehl, quint16 timeout)
{
    const ui::HourglassGuard hourglass;
    // The timeout is given in seconds: 5 waits 5000 ms.
    Form_Comm->SetBaudrate(38400);
    Form_Comm->CommWrite(Befehl + QLatin1Char('\r'));
    Memo3->lines()->add(Befehl);
    // The whole time, whatever the sensor says, unless the user aborts.
    Wait_ms(quint32(timeout) * 1000);
}

bool TMainDlg::gavm_send_mit_Antwort(const QString &Befehl, const QString &Erfolg, const QString &Fehler,
                                     quint16 timeout)
{
    // The window may be destroyed while send waits; self then turns null and no message is shown.
    const QPointer<TMainDlg> self(this);
    const ui::HourglassGuard hourglass;
    const bool ok = commandmode::send(Befehl, int(timeout) * 1000) == commandmode::Answer::Ok;
    if (!self)
        return false;
    ui::showMessage(ok ? Erfolg : Fehler);
    return ok;
}

void TMainDlg::gavm_stop()
{
    const QPointer<TMainDlg> self(this);
    Form_Comm->CommWrite(QByteArray("NM\r"));
    Memo3->lines()->add(QStringLiteral("NM"));
    // Gives NM time to go out at the old rate before the port changes to 2400 baud.
    Wait_ms(200);
    if (!self || !Form_Comm)
        return;
    Form_Comm->SetBaudrate(2400);
    Wait_ms(800);
}

bool TMainDlg::SendCommand(QObject *Sender)
{
    // A null or unknown sender keeps the code from BK_tempo. The null test on each branch keeps a
    // null Sender from matching a button that has not been created yet.
    int code = BK_tempo;
    if (Sender && Sender == LbButton_gak_setC1)
        code = 3;
    else if (Sender && Sender == LbButton_gak_relC1)
        code = 4;
    else if (Sender && Sender == B_34)
        code = 5;
    else if (Sender && Sender == Button_gak_send)
        code = 6;
    return registerwrite::specialWrite(code);
}

void TMainDlg::buildCommandButtons()
{
    // The buttons are children of the window, which deletes them, and they start hidden.
    auto hidden = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->hide();
        return b;
    };
    LbButton_gak_setC1 = hidden("LbButton_gak_setC1", tr("set C1"));
    LbButton_gak_relC1 = hidden("LbButton_gak_relC1", tr("rel C1"));
    B_34 = hidden("B_34", QString());
    Button_gak_send = hidden("Button_gak_send", tr("gak send"));
    // The button is captured by value and passed on as the sender, from which SendCommand picks
    // the code.
    for (QPushButton *b : {LbButton_gak_setC1, LbButton_gak_relC1, B_34})
        connect(b, &QPushButton::clicked, this, [this, b] { SendCommand(b); });
}
