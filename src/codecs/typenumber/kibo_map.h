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

// ---- the writers ----------------------------------------------------------------------

// The three writer columns: kibo and welo (base 0), fyrf and hovf (base 32).
enum class Column { Kibo, Fyrf, Hovf };

// Where a writer column takes a row's bytes from.
enum class From {
    Image,      // the byte read
    Zero,       // "000"
    Mm,         // distance `mm` as a count, the transit-time offset added
    MmPlain,    // the same without the offset
    Variable,   // a variable's value, rounded half to even
    Typed,      // the number typed in `source`, rounded half to even
    Integer,    // the whole number typed in `source`
    Flags,      // the caption of the flag register whose editor `source` names
    Item,       // item index of the main window's combo box `source`
    Text,       // one character a byte of `source`, filled up with zero bytes
    TypeNumber, // Sensor_Typnummer
    Rate,       // Wert_RR, or the number typed in `source`, on the reader's scale
};

// The output whose window mode a switch-point row follows: output 1 (relative 2..9)
// by the main window's D2 window box, output 2 (relative 10..17) by bit 2 of flag
// register 1 (the main window's D1 box stays unticked for these sensors).
enum class PointWindow { None, Output1, Output2 };

struct Out {
    From from = From::Image;
    const char *source = nullptr; // control, or the name a refusal gives a variable
    bool main = false;            // `source` is a main-window control
    const double *mm = nullptr;   // Mm, MmPlain, Rate; a number for Variable
    const quint8 *byte = nullptr; // Variable
    const quint16 *word = nullptr;
    const quint32 *dword = nullptr;
    int width = 1; // bytes of the whole value
    int part = 0;  // which of them lands at the row's first address
    PointWindow window = PointWindow::None;
    const double *alone = nullptr; // out of window mode: this point; null gives "000"
    bool zeroFromFile = false;     // "000" while an opened file is dispatched
    TypeSet types = kEveryType;    // other type numbers: the image bytes
};

struct WriteRow {
    int address;
    int bytes;
    bool relative;
    Out kibo, fyrf, hovf;
    bool hovfForType5 = false; // the type-5 sensor writes this row as a hovf sensor
};

// The fixed part first, then the parameter layout (which overlies it where the
// base puts the layout there).
std::span<const WriteRow> writeRows();

// One caption line per block address (000..127) of the comparison table, each ending
// in a TAB; the captions describe the base-0 layout.
std::span<const char *const> captions();

} // namespace kibo
