/*
 * Sets up a titled dialog and derives the response time from one parameter register and a check
 * box.
 */
#include "service/form_etiketten.h"
#include "editors/hooks.h"
#include "model/state.h"
#include "shell/panels/panelrules.h"

TForm_Etiketten::TForm_Etiketten(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Etiketten"));
    setWindowTitle(tr("Einlernen"));
}

int TForm_Etiketten::Get_Ansprechzeit() const
{
    // The image counts from 0, so register 57 is index 56.
    constexpr int kRegister57 = 56;
    return panels::responseTimeGak(Parameter_Abbild[kRegister57], editors::formChecked("F1gak_0"));
}
