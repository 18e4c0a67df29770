#pragma once
// The writer side of an address map: a row's bytes from its source control or
// variable, and a whole block from the writer column of a family's layouts.
#include "codecs/typenumber/block.h"
#include "codecs/typenumber/maprow.h"

#include <QStringList>
#include <initializer_list>
#include <optional>

namespace typenumber {

// What a family decides about the rows it writes.
struct ProduceRules {
    double unit = 1.0;                   // the distance unit of Put::PerUnit and Put::Millimetres
    quint8 textPad = ' ';                // Put::Characters past the text's end
    bool refuseWideCharacters = false;   // Put::Characters: a character beyond a byte refuses (else "?")
    quint8 tagPad = ' ';                 // Put::Utf8 past the text's end
    std::span<const ModeCode> modeCodes; // Put::ModeCode; an item not listed is its own code
};

// The bytes of one row, low byte first; nothing leaves the image byte.
using Bytes = std::span<std::optional<int>>;

// One row's bytes from its source; a value they cannot hold raises CodecError.
void produce(const MapRow &r, const ProduceRules &rules, Bytes out);

// The block of type number `type` from the writer column of `layouts`, in order;
// built aside, so that a refusal leaves the block in work as it was.
QStringList producedBlock(const QString &tag, const BlockLayout &layout,
                          std::initializer_list<std::span<const MapRow>> layouts, int type,
                          const ProduceRules &rules);

} // namespace typenumber
