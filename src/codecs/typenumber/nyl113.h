#pragma once
// The nyl113 codec (the web-edge sensor of type number 22 under the family tag
// "vrt+"): one address map that the window set-up shows and the writer reads back.
// The reader only rebuilds the image; the display filler has nothing to do.
#include "codecs/typenumber/block.h"
#include "codecs/typenumber/maprow.h"
#include "model/dispatch.h"

#include <span>

// The image, the notes and the sensor's own serial, production, calibration and
// transducer values, so that the next write sends them back.
void Get_NR_VS_DI_VH_nyl113();
void MemoToVars_nyl113();
void VarsToEdits_nyl113();
void DoSettings4nyl113();
void EditToMemoParams_nyl113();

namespace nyl113 {

inline constexpr int kTypeNumber = 22;
const typenumber::BlockLayout &blockLayout();
std::span<const typenumber::KeepRange> keepSet();
// The rows after the identity head (vrt+'s head, addresses 0..19), in address order.
std::span<const typenumber::MapRow> layout();
// The items of ComboBox_teachin (untranslated; context "TMainDlg").
std::span<const char *const> teachInItems();
FamilyRoutines routines();

} // namespace nyl113
