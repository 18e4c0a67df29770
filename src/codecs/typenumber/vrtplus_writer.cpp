#include "codecs/typenumber/vrtplus_edit.h"

#include "codecs/typenumber/mapproduce.h"
#include "codecs/typenumber/vrtplus.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/forms.h"
#include "ui/memo.h"

void EditToMemoParams_vrtplus()
{
    const int type = Sensor_Typnummer;
    // The unit as the block in work has it, before the first step touches a flag byte.
    const double unit = codecs::distanceUnit_vrtplus();
    if (type != vrtplus::kShortLayoutType)
        EditsToVars_vrtplus();
    // Type 21: the rows of the shortened blind zone take the values the main window
    // shows, those of 54..59 the normal ones kept aside; no edit changes, so a save
    // or a list between two writes sends the same block.
    typenumber::ProduceRules rules;
    rules.unit = unit;
    rules.modeCodes = vrtplus::modeCodes();
    const QStringList block = typenumber::producedBlock(Sensor_Typ, vrtplus::blockLayout(),
                                                        {vrtplus::headLayout(), vrtplus::layoutFor(type)}, type, rules);
    Anzahl_Adressen = vrtplus::blockLayout().count;
    Form1->TabSheet_parameter->MemoParams->lines()->setList(block);
}
