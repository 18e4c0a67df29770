#include "shell/mainwindow.h"

TMainDlg::TMainDlg(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainDlg"));
    setWindowTitle(tr("Quillbridge"));
}
