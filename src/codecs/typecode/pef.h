#pragma once
// The codec of the pef sensors: ten raw 16-bit values (addresses 0 to 9, five
// digits each), kept only in the edits of the main window's pef page.
#include "model/dispatch.h"

void MemoToVars_pef();
void VarsToEdits_pef();
void DoSettings4pef();
// Raises CodecError, naming the edit, for a value beyond 16 bits; MemoParams then
// stays as it was.
void EditToMemoParams_pef();

namespace pef {
FamilyRoutines routines();
} // namespace pef
