#include "editors/hooks.h"
#include "shell/forms.h"

#include <QCheckBox>

namespace editors {

namespace {
Hooks defaults()
{
    Hooks h;
    h.PutPara = [] {
        if (MainDlg)
            MainDlg->PutPara();
    };
    return h;
}
} // namespace

Hooks &hooks()
{
    static Hooks h = defaults();
    return h;
}

void resetHooks() { hooks() = defaults(); }

bool onlineProgramming() { return Form1 && Form1->AbColBitBtn_Online->isChecked(); }

void writeIfOnline()
{
    if (onlineProgramming() && hooks().PutPara)
        hooks().PutPara();
}

} // namespace editors
