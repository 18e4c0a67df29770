#include "link/job.h"

#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/wait.h"

#include <QTimer>

namespace {
TransferJob *g_current = nullptr;

// The timers through which a job goes on after the call that started it.
QList<QTimer *> jobTimers()
{
    QList<QTimer *> timers;
    if (const TForm_Kommunikation *k = Form_Kommunikation)
        timers << k->Timer_ErkenneSensor << k->Timer_hole_vrtAntwort_auf_000 << k->Timer_Get << k->Timer_send_HR
               << k->Timer_Start_Abgleich_IU << k->Timer_ProgressBar_Max;
    if (MainDlg)
        timers << MainDlg->Timer_GetParams;
    return timers;
}
} // namespace

namespace linkjob {
void clearJobFlags()
{
    Senden = false;
    nur_auslesen = false;
    Do_TM = false;
    DW_send = false;
    if (MainDlg)
        MainDlg->BK_tempo = 0;
    dump.clear();
    dump_Arbeitsbereich.clear();
    dump_Default.clear();
}
} // namespace linkjob

TransferJob::TransferJob()
{
    // A job started inside another one is part of it: the outer job ends it all.
    m_nested = g_current != nullptr;
    if (m_nested)
        return;
    g_current = this;
    if (MainDlg)
        MainDlg->closeKommu();
}

TransferJob::~TransferJob()
{
    if (m_nested)
        return;
    // A step still scheduled would act on a job that is over (a late read would
    // decode over the user's edits, a second telegram would go out unasked).
    for (QTimer *t : jobTimers())
        t->stop();
    linkjob::clearJobFlags();
    // The next sensor that announces itself is asked about before it is taken over.
    Abfrage_Sensor_einlesen = true;
    if (FormGetPut && !m_keepHint)
        FormGetPut->close();
    g_current = nullptr;
    if (MainDlg)
        MainDlg->openKommu();
}

bool TransferJob::running() { return g_current != nullptr; }

bool TransferJob::settled()
{
    if (Form_Kommunikation && Form_Kommunikation->detectionPending())
        return false;
    for (const QTimer *t : jobTimers())
        if (t->isActive())
            return false;
    return true;
}

void TransferJob::settle(int ms)
{
    WaitUntilEvenOnAbort([] { return settled(); }, ms);
}

void TransferJob::keepHint()
{
    if (g_current)
        g_current->m_keepHint = true;
}
