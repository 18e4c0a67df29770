#include "link/terminaldlg.h"
#include "ui/memo.h"

TTerminalDlg::TTerminalDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TerminalDlg"));
    setWindowTitle(tr("Quillbridge Terminal"));
    RxMemo = new Memo(this);
    RxMemo->setObjectName(QStringLiteral("RxMemo"));
}
