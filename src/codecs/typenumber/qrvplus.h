#pragma once
// The qrvplus codec (the vqe double-sheet sensor, type number 11): the main window has
// no editors for its 1280-byte block yet, so the codec carries the block: the image,
// the identity and firmware on the expert form, and every byte written back as read.
#include "codecs/typenumber/block.h"
#include "model/dispatch.h"

void Get_NR_VS_DI_VH_qrvplus();
void MemoToVars_qrvplus();
void VarsToEdits_qrvplus();
void DoSettings4qrvplus();
// Run only before a write: a save keeps the block as it stands.
void EditToMemoParams_qrvplus();

namespace qrvplus {

const typenumber::BlockLayout &blockLayout();
FamilyRoutines routines();

} // namespace qrvplus
