#include "editors/hooks.h"
#include "model/expert/flageditor.h"
#include "model/expert/outside.h"
#include "shell/forms.h"

#include <QCheckBox>

namespace editors {

Hooks &hooks()
{
    static Hooks h;
    return h;
}

void resetHooks() { hooks() = Hooks(); }

bool onlineProgramming() { return Form1 && Form1->AbColBitBtn_Online->isChecked(); }

void writeIfOnline()
{
    if (onlineProgramming())
        expert::writeAtOnce();
}

} // namespace editors
