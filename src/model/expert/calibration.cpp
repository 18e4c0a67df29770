/*
 * Serves the calibration pages: sensor exchanges run one after another, log lines are collected
 * while they wait, and raw bytes and baud rates go to hooks, with nothing sent when a hook is
 * unset.
 */
#include "model/expert/calibration.h"

#include "model/expert/outside.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/memo.h"

#include <QScopedValueRollback>

namespace expert {

void ExchangeQueue::request(int key)
{
    if (m_busy) {
        if (!m_pending.contains(key))
            m_pending.append(key);
        return;
    }
    const QScopedValueRollback<bool> busy(m_busy, true);
    m_run(key);
    // Keys 1, 2 and 2 requested meanwhile wait as 1, 2. A key leaves the list before its run, so a
    // request for it during that run is queued again.
    while (!m_pending.isEmpty())
        m_run(m_pending.takeFirst());
}

LineCollector::LineCollector()
{
    if (MainDlg)
        m_connection = QObject::connect(MainDlg->MemoCOMM->lines(), &Lines::added,
                                        [this](const QString &line) { m_lines.append(line); });
}

LineCollector::~LineCollector()
{
    QObject::disconnect(m_connection);
}

QString firstLineBut(const QStringList &lines, const QString &echo)
{
    for (const QString &line : lines)
        if (line != echo)
            return line;
    return QString();
}

void setTransferButtonsEnabled(bool on)
{
    for (const char *name : {"BitBtn_GetPara", "BitBtn_PutPara"})
        if (QWidget *b = mainControl(name))
            b->setEnabled(on);
}

void sendRaw(const QByteArray &bytes)
{
    if (outside().CommWrite)
        outside().CommWrite(bytes);
}

void setBaud(int baud)
{
    if (outside().SetBaudrate)
        outside().SetBaudrate(baud);
}

} // namespace expert
