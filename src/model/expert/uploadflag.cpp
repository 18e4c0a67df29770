#include "model/expert/uploadflag.h"

#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/job.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/cursor.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <exception>

namespace expert {

namespace {
// Start address A000, one byte, data 00, character check 75.
const char *const kResetTelegram = "WRA00000010075";

void stopWatchdog()
{
    if (MainDlg && MainDlg->measurement)
        MainDlg->measurement->Timer_Refresh->stop();
}
} // namespace

void resetUploadFlag()
{
    if (!MainDlg || !Form_Comm || !Form_Kommunikation || TransferJob::running())
        return;
    stopWatchdog();
    const auto watchdogBack = qScopeGuard([] {
        if (MainDlg && MainDlg->measurement)
            ui::startTimer(MainDlg->measurement->Timer_Refresh, 1500);
    });
    const ui::HourglassGuard hourglass;
    const QPointer<TMainDlg> self(MainDlg);
    try {
        {
            TransferJob job;
            Skip_neues_Protokoll = true;
            const auto detectOnly = qScopeGuard([] { Skip_neues_Protokoll = false; });
            Form_Kommunikation->ErkenneSensor();
            job.settle();
        }
        if (!self || !Form_Comm)
            return;
        // The detection switches it on again at its end.
        stopWatchdog();
        Form_Comm->SetBaudrate(38400);
        Form_Comm->CommWrite(QByteArray(kResetTelegram) + '\r');
        self->Memo3->lines()->add(QLatin1String(kResetTelegram));
        Wait_ms(1000);
    } catch (const std::exception &) {
        // Nothing is reported of this reset; the watchdog and the cursor come back.
    }
}

} // namespace expert
