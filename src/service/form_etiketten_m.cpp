#include "service/form_etiketten_m.h"

TForm_Etiketten_m::TForm_Etiketten_m(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Etiketten_m"));
    setWindowTitle(tr("Einlernen"));
}
