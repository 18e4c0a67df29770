#include "codecs/qel/form_gavm.h"

TForm_gavm::TForm_gavm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_gavm"));
    setWindowTitle(tr("gavm"));
}
