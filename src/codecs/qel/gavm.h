#pragma once
// The gavm codec (label and splice sensors of the dump protocol): one address map of
// the 255-address block shared by the window fill, the set-up and the writer.
#include "codecs/dumpmap.h"
#include "model/dispatch.h"

#include <QStringList>
#include <span>

void MemoToVars_gavm();
void VarsToEdits_gavm();
void DoSettings4gavm();
void EditToMemoParams_gavm();
void Get_NR_VS_DI_VH_gavm();

namespace gavm {
std::span<const codecs::dump::Row> map();
// One caption per address, for the comparison table.
QStringList captions();
FamilyRoutines routines();
} // namespace gavm
