/*
 * Builds the nyl+ side form with the shared buildSideForm and rebuilds its comparison table from
 * the caption lines in Memo_nylplus, on the button or when called directly.
 */
#include "codecs/qel/form_nylplus.h"

#include "codecs/qel/nylplus.h"
#include "codecs/sidetable.h"
#include "ui/memo.h"

namespace {
// F2 then toggles this form.
constexpr int kF2Form = 1;
} // namespace

TForm_nylplus::TForm_nylplus(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_nylplus"));
    setWindowTitle(QStringLiteral("Form_nylplus"));
    std::tie(Parameter_Tabelle, Button1, Button_Copy_nylplus, Memo1, Memo_nylplus) =
        codecs::buildSideForm(this, "Parameter_Tabelle", "Button_Copy_nylplus", "Memo_nylplus", nylplus::captions(), [this] { Button1Click(); })
            .tie();
}

void TForm_nylplus::Handle_Parameter_Tabelle_nylplus()
{
    // The captions are taken from the memo's present lines on each rebuild, so a changed line
    // shows at the next one.
    Parameter_Tabelle->rebuildFromMemos(Memo_nylplus->lines()->list(), kF2Form);
}

void TForm_nylplus::Button1Click() { Handle_Parameter_Tabelle_nylplus(); }

void TForm_nylplus::Button_Copy_nylplusClick() { Parameter_Tabelle->copyTo(Memo1); }
