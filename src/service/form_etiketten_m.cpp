#include "service/form_etiketten_m.h"
#include "editors/hooks.h"
#include "shell/panels/panelrules.h"

TForm_Etiketten_m::TForm_Etiketten_m(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Etiketten_m"));
    setWindowTitle(tr("Einlernen"));
}

int TForm_Etiketten_m::Get_Ansprechzeit() const
{
    // The gavm codec fills MaskEdit_Rezeptspeicher0; until then its text is empty (code 0).
    return panels::responseTimeGavm(editors::formText("MaskEdit_Rezeptspeicher0"));
}
