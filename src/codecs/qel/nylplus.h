#pragma once
// The nyl+ codec (web-edge sensors of the dump protocol): one address map of the
// 255-address block shared by the reader's window fill, the set-up and the writer.
#include "codecs/dumpmap.h"
#include "model/dispatch.h"

#include <QStringList>
#include <span>

void MemoToArray_nylplus();
void VarsToEdits_nylplus();
void DoSettings4nylplus();
void EditToMemoParams_nylplus();
void Get_NR_VS_DI_VH_nylplus();

namespace nylplus {
std::span<const codecs::dump::Row> map();
// One caption per address, for the comparison table.
QStringList captions();
FamilyRoutines routines();
} // namespace nylplus
