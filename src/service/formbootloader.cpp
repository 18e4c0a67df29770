#include "service/formbootloader.h"
#include "ui/memo.h"

TFormBootloader::TFormBootloader(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBootloader"));
    setWindowTitle(tr("Bootloader"));
    Memo_Bootloader = new Memo(this);
    Memo_Bootloader->setObjectName(QStringLiteral("Memo_Bootloader"));
}
