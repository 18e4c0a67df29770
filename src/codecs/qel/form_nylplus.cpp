#include "codecs/qel/form_nylplus.h"

TForm_nylplus::TForm_nylplus(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_nylplus"));
    setWindowTitle(tr("nyl+"));
}
