#include "measure/messaskdlg.h"

TMessaskDlg::TMessaskDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MessaskDlg"));
    setWindowTitle(tr("Messwerte"));
}
