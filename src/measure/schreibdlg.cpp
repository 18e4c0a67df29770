#include "measure/schreibdlg.h"

TSchreibDlg::TSchreibDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SchreibDlg"));
    setWindowTitle(tr("Schreiber"));
}
