#pragma once
// The vrt+ codec (type numbers 6, 7, 8, 10, 20 and 21; a "zyq" file is type 6): the
// identity step and the reader between the block text in the expert form's
// MemoParams, the image, the decoded values and the controls.
#include "codecs/typenumber/block.h"
#include "model/dispatch.h"

#include <span>

// The image and the sensor's identity, calibration and temperature-compensation
// values from the block in MemoParams, so that the next write sends them back.
void Get_NR_VS_DI_VH_vrtplus();
// The block into the image (an opened file keeps the sensor's protected bytes),
// then the head and the layout that the block's own type number selects into the
// expert form, the main window and the decoded values.
void MemoToVars_vrtplus();

namespace vrtplus {

const typenumber::BlockLayout &blockLayout();
// The addresses a file does not bring.
std::span<const typenumber::KeepRange> keepSet();
// Get_NR_VS_DI_VH_vrtplus over a block of `layout` (vqe's 1280 addresses carry the
// same identity rows; its notes start after them).
void identityStep(const typenumber::BlockLayout &layout);
// The routines the family dispatch runs for the vrt+ codec.
FamilyRoutines routines();

} // namespace vrtplus
