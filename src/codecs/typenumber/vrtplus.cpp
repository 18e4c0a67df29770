#include "codecs/typenumber/vrtplus.h"

#include "codecs/format.h"
#include "codecs/typenumber/vrtplus_edit.h"
#include "codecs/typenumber/mapfill.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "ui/dialogs.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

using typenumber::imageValue;

namespace vrtplus {

namespace {

using typenumber::KeepRange;
using typenumber::KeepUnless;

constexpr typenumber::BlockLayout kLayout{500, 500};

const KeepRange kKeep[] = {
    {4, 15},   // serial and production numbers
    {47, 50},  // calibration CH, CL
    {77, 97, KeepUnless::DefaultWord}, // temperature compensation
    {315, 317}, // transmit frequency and its adjustment
    {319, 319}, // strobe amplifier adjustment
    {351, 354}, // calibration VH, VL
};


// Types 7 and 21 know three measurement filters; an undefined one is shown as F01.
typenumber::FillRules fillRules()
{
    const bool three = Sensor_Typ == QLatin1String("vrt+") && (Sensor_Typnummer == 7 || Sensor_Typnummer == 21);
    typenumber::FillRules rules;
    rules.filterItems = three ? 3 : 5;
    rules.mendUndefinedFilter = three;
    rules.outputModeAt = 315; // shown beside the block's values, not taken from them
    return rules;
}

} // namespace

const typenumber::BlockLayout &blockLayout() { return kLayout; }

std::span<const KeepRange> keepSet() { return kKeep; }

FamilyRoutines routines()
{
    FamilyRoutines r;
    r.reader = MemoToVars_vrtplus;
    r.filler = VarsToEdits_vrtplus;
    r.setup = DoSettings4vrtplus;
    r.writer = EditToMemoParams_vrtplus;
    r.identity = Get_NR_VS_DI_VH_vrtplus;
    return typenumber::underFillFlag(r);
}

} // namespace vrtplus

void Get_NR_VS_DI_VH_vrtplus() { vrtplus::identityStep(vrtplus::kLayout); }

void vrtplus::identityStep(const typenumber::BlockLayout &layout)
{
    const QStringList notes = typenumber::readBlock(codecs::blockLines(), layout);
    ParamList->Memo_Head->lines()->setList(notes);
    Sensor_Typnummer = quint16(imageValue(2, 2));
    // The main window shows the set in work, which a declined read leaves alone: the
    // reference temperature stays the one shown (and the next write sends that).
    for (auto layout : {vrtplus::headLayout(), vrtplus::fullLayout()})
        for (const vrtplus::MapRow &r : layout)
            if (r.identity && r.window == vrtplus::Window::Form1)
                typenumber::fill(r, vrtplus::fillRules());
}

void MemoToVars_vrtplus()
{
    typenumber::readBlock(codecs::blockLines(), vrtplus::kLayout, vrtplus::kKeep);
    typenumber::fillRows(vrtplus::headLayout(), vrtplus::fillRules());
    // The block's own type number picks the layout (and the filter list), not the
    // one detection reported.
    typenumber::fillRows(vrtplus::layoutFor(Sensor_Typnummer), vrtplus::fillRules());
}
