/*
 * Gives an otherwise empty dialog its object name and title.
 */
#include "service/form_etiketten_gavx.h"

TForm_Etiketten_gavx::TForm_Etiketten_gavx(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Etiketten_gavx"));
    setWindowTitle(tr("Einlernen"));
}
