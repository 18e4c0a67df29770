#include "codecs/typenumber/form_kibo.h"

TForm_kibo::TForm_kibo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_kibo"));
    setWindowTitle(tr("kibo"));
}
