#include "model/formerror.h"

TFormError::TFormError(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormError"));
    setWindowTitle(tr("Fehlerliste"));
}
