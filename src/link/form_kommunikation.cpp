#include "link/form_kommunikation.h"

TForm_Kommunikation::TForm_Kommunikation(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Kommunikation"));
    setWindowTitle(tr("Kommunikation"));
}
