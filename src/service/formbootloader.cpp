#include "service/formbootloader.h"

TFormBootloader::TFormBootloader(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBootloader"));
    setWindowTitle(tr("Bootloader"));
}
