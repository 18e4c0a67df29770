#include "link/terminaldlg.h"

TTerminalDlg::TTerminalDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TerminalDlg"));
    setWindowTitle(tr("Quillbridge Terminal"));
}
