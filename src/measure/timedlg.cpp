#include "measure/timedlg.h"

TTimeDlg::TTimeDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TimeDlg"));
    setWindowTitle(tr("Messprotokoll"));
}
