#pragma once
// The gavx codec (type number 9, family tag "gavx"): the label and splice sensor with
// an IO-Link interface. Its block is read and written through the rows of gavx_map.h;
// the main window's panel shows the expert form's raw fields through the panel rows.
#include "codecs/typenumber/block.h"
#include "model/dispatch.h"

#include <span>

// The block in MemoParams into the image, nothing else: the next write sends the
// sensor's current bytes at the addresses no control holds.
void Get_NR_VS_DI_VH_gavx();
// The block into the image (a file keeps the sensor's serial and production numbers
// outside production mode), the head, and every mapped value into the expert form.
void MemoToVars_gavx();
// The flag bytes into their boxes, then the expert-form fields into the panel.
void VarsToEdits_gavx();
// The panel back into the expert-form fields: the writer's first step.
void EditsToVars_gavx();
// The main window and the teach page laid out for a gavx sensor.
void DoSettings4gavx();
// MemoParams rebuilt from the controls, 500 address lines.
void EditToMemoParams_gavx();

namespace gavx {

const typenumber::BlockLayout &blockLayout();
std::span<const typenumber::KeepRange> keepSet();
FamilyRoutines routines();

} // namespace gavx
