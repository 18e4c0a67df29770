#pragma once
// The reader side of an address map: a row's image bytes into its control and its
// variables, as the vrt+ and qelta readers and identity steps do.
#include "codecs/typenumber/maprow.h"

namespace typenumber {

// What a family decides about the rows it fills.
struct FillRules {
    // Items of the measurement filter list.
    int filterItems = 5;
    // A filter code beyond the list is reported and taken as F01; otherwise it leaves
    // the list without a selection.
    bool mendUndefinedFilter = false;
    // The address before whose row the expert form's Edit_OM shows Wert_OM (the block
    // does not change it); -1: nowhere.
    int outputModeAt = -1;
};

// One row: its variables, then its control.
void fill(const MapRow &r, const FillRules &rules);
// The rows in order, Edit_OM where the rules place it.
void fillRows(std::span<const MapRow> rows, const FillRules &rules);

} // namespace typenumber
