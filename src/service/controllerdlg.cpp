#include "service/controllerdlg.h"

TControllerDlg::TControllerDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ControllerDlg"));
    setWindowTitle(tr("Controller"));
}
