/*
 * Builds the gavm side form with the shared buildSideForm and rebuilds its table from the caption
 * lines in Memo_gavm.
 */
#include "codecs/qel/form_gavm.h"

#include "codecs/qel/gavm.h"
#include "codecs/sidetable.h"
#include "ui/memo.h"

namespace {
// F2 then toggles this form.
constexpr int kF2Form = 3;
} // namespace

TForm_gavm::TForm_gavm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_gavm"));
    setWindowTitle(QStringLiteral("Form_gavm"));
    // The members must stand in the order of tie(); Memo1 and Memo_gavm have the same type, so the
    // compiler would accept them swapped.
    std::tie(Parameter_Tabelle_gavm, Button1, Button_Copy_gavm, Memo1, Memo_gavm) =
        codecs::buildSideForm(this, "Parameter_Tabelle_gavm", "Button_Copy_gavm", "Memo_gavm", gavm::captions(), [this] { Button1Click(); })
            .tie();
}

void TForm_gavm::Handle_Parameter_Tabelle_gavm() { Parameter_Tabelle_gavm->rebuildFromMemos(Memo_gavm->lines()->list(), kF2Form); }

void TForm_gavm::Button1Click() { Handle_Parameter_Tabelle_gavm(); }

void TForm_gavm::Button_Copy_gavmClick() { Parameter_Tabelle_gavm->copyTo(Memo1); }
