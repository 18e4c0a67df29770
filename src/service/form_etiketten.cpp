#include "service/form_etiketten.h"

TForm_Etiketten::TForm_Etiketten(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Etiketten"));
    setWindowTitle(tr("Einlernen"));
}
