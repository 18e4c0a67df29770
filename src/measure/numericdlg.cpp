#include "measure/numericdlg.h"

TNumericDlg::TNumericDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NumericDlg"));
    setWindowTitle(tr("Messwertanzeige"));
}
