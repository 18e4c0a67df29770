#pragma once
// The qelta codec (type number 19, family tag "q_ta"): the vrt+ block with its own
// differences, read and written through the same address-map rows, shown with its
// sensitivity levels and the variable gain ramp.
#include "codecs/typenumber/block.h"
#include "codecs/typenumber/maprow.h"
#include "model/dispatch.h"

#include <span>

// The image and the sensor's identity, calibration and compensation values from the
// block in MemoParams into the expert form (the reference temperature stays).
void Get_NR_VS_DI_VH_qelta();
void MemoToVars_qelta();
void VarsToEdits_qelta();
void Handle_SSC_Modus_qelta();
void EditsToVars_qelta();
void DoSettings4qelta();
void EditToMemoParams_qelta();

namespace qelta {

const typenumber::BlockLayout &blockLayout();
std::span<const typenumber::KeepRange> keepSet();
// The rows of the qelta block in address order: the vrt+ map with qelta's differences.
std::span<const typenumber::MapRow> layout();
FamilyRoutines routines();

} // namespace qelta
