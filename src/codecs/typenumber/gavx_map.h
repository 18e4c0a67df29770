#pragma once
// The address map of the gavx block and the rows of its main-window panel. The reader
// walks the map, the writer its writer column; the gavx page of the expert form makes
// the controls that the `page` column names. The panel rows join a main-window control
// to its expert-form field, so that the display filler and its inverse read one table.
#include "codecs/typenumber/maprow.h"

#include <span>

namespace gavx {

std::span<const typenumber::MapRow> layout();

// How a panel control shows its expert-form field.
enum class Shown {
    Tenths, // threshold edit: the raw value / 10 in percent, written back times ten
    Spin,   // spin edit: the raw value (the spin holds it to its range)
    Choice, // combo box or check box: the item whose code the field holds
};

// One item of a choice and the code it stands for.
struct ItemCode {
    int item;
    int code;
};

struct PanelRow {
    const char *control; // main window
    Shown shown;
    // The expert-form field: an edit (mask 0) or the bits `mask` of a flag register
    // (the editor's name).
    const char *field;
    int mask;
    std::span<const ItemCode> codes; // Choice: the items; a code without an item shows none
};

std::span<const PanelRow> panelRows();

} // namespace gavx
