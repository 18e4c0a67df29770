#pragma once
// The block of the kibo group (kibo, welo, fyrf, hovf): 128 addresses, a 64-byte
// parameter layout at the layout base and a fixed part at absolute addresses. The
// reader and the identity step walk these tables; the writers add their columns to
// the same rows.
#include "codecs/typenumber/vrtplus_map.h"

#include <QtGlobal>
#include <span>

namespace kibo {

using vrtplus::TypeSet;
using vrtplus::typeBit;
using vrtplus::kEveryType;
using vrtplus::writtenFor;

inline constexpr TypeSet kWelo = typeBit(1) | typeBit(2);
inline constexpr TypeSet kNotWelo = ~kWelo;
inline constexpr TypeSet kHovf = typeBit(4) | typeBit(5);
inline constexpr TypeSet kNotHovf = ~kHovf;

// How a row's bytes become its variable or edit.
enum class Take {
    TypeNumber, // Sensor_Typnummer
    MmOffset,   // distance, the transit-time offset taken off
    MmPlain,    // distance, without the offset
    Raw,        // the count as it stands
    RepetitionRate, // the count times the type number's scale
    Version,    // software version: the sensor's or the file's
    Text,       // one Latin-1 character a byte into the edit
    Signed,     // signed 32-bit decimal text into the edit
};

// Whose value a row takes while an opened file is decoded (aus_Datei).
enum class FromFile {
    Taken,
    UnderDefault, // only while the default parameters are written
    Never,        // calibration, potentiometer and production data stay the sensor's
};

struct Row {
    int address;    // relative to the layout base, or absolute (see `relative`)
    int bytes;
    Take take;
    bool relative;
    TypeSet types = kEveryType; // the type numbers the row is read for
    FromFile fromFile = FromFile::Taken;
    // Targets, as far as the row names any; `edit` is a line edit of the expert form
    // that shows the value as decimal text (or as the text itself).
    double *number = nullptr;
    quint8 *byte = nullptr;
    quint16 *word = nullptr;
    quint32 *dword = nullptr;
    const char *edit = nullptr;
};

// The parameter layout (relative addresses 0..63), in reading order.
std::span<const Row> parameterLayout();
// The fixed part (absolute addresses).
std::span<const Row> fixedPart();
// What the identity step copies from a block just read.
std::span<const Row> identityRows();

// Absolute address of relative address 0 for a type number (32 for fyrf and hovf).
int layoutBase(int type);
// Millimetres per count.
double distanceFactor(int type);
// Wert_RR per repetition-rate count.
double repetitionScale(int type);

// The AST text (absolute 0..31), held only by blocks with layout base 32.
inline constexpr int kAstFirst = 0;
inline constexpr int kAstLength = 32;

// One caption line per block address (000..127) of the comparison table, each ending
// in a TAB; the captions describe the base-0 layout.
std::span<const char *const> captions();

} // namespace kibo
