#include "shell/form_konv.h"

TForm_Konv::TForm_Konv(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Konv"));
    setWindowTitle(tr("Konvertierung"));
}
