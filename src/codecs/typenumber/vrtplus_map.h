#pragma once
// The address map of the vrt+ block, one table per layout: the common head, the full
// layout (every type number but 20) and the short layout of type 20. The reader walks
// them, the writer walks their writer column; the vrt+ page of the expert form and the
// vrt+ add-on page of the main window make the controls they name where the `page`
// column says so.
#include "codecs/typenumber/maprow.h"

#include <span>

namespace vrtplus {

// The row types live in the type-number layer (maprow.h); these names stay for the
// code that knows them as vrt+'s.
using typenumber::Window;
using typenumber::Kind;
using typenumber::Put;
using typenumber::TypeSet;
using typenumber::typeBit;
using typenumber::kEveryType;
using typenumber::writtenFor;
using typenumber::Write;
using typenumber::kAddonPage;
using typenumber::MapRow;
using typenumber::ModeCode;
using typenumber::control;

std::span<const MapRow> headLayout();
std::span<const MapRow> fullLayout();
std::span<const MapRow> type20Layout();
// The layout a block of type number `type` has (type 20 the short one).
inline constexpr int kShortLayoutType = 20;
std::span<const MapRow> layoutFor(int type);

// The mode codes of the channel bytes (30, 41) by the item of the channels' mode lists;
// "Antivalent" (item 6) only SSC2 of type 10 offers.
std::span<const ModeCode> modeCodes();

} // namespace vrtplus
