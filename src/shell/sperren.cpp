#include "shell/sperren.h"

TSperren::TSperren(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Sperren"));
    setWindowTitle(tr("Eingaben sperren"));
}
