#pragma once
// The address map of the register families that count echo time (the classic qel and
// the fyr sensors): one row per field, whose reader column says what its value
// becomes and whose writer column says where the value text comes from. The walk and
// the writers' loop are registermap.h's; a family keeps its rows and its scale.
#include "codecs/qelsetup.h"
#include "codecs/registermap.h"

#include <QString>
#include <QtGlobal>
#include <span>

class QLineEdit;

namespace codecs::echo {

// What a field's value becomes (v the byte, w the word of the field).
enum class In {
    Ignore,
    Byte,        // store(v)
    Word,        // store(w)
    Calibration, // store(w), not from a file
    Trim,        // store(w), from a file only while default values are loaded
    Mm,          // store(mm)
    FsRelative,  // Wert_FS := mm + Wert_BZ
    Hold,        // store(2 w)
    KP,          // Wert_KP := 128, whatever the register holds
    DeviceId,    // Edit_DI shows v (a one-byte field) or w
    Mode,        // Wert_AI, Wert_OM
    Delay,       // Einschaltverzoegerung := v up to 20, 255 kept, else 0
    Image,       // every byte kept in the image at element address - 1
};

// Where a field's value text comes from.
enum class Out {
    Fixed,       // the constant text
    Byte,        // the edit as an integer 0..255
    RoundedByte, // the edit's number to the nearest integer 0..255
    FloatStr,    // the edit through FloatStrToLo / FloatStrToHi
    MmEdit,      // the edit, millimetres to counts
    MmValue,     // the variable, millimetres to counts (refused beyond 16 bits when the
                 // row names its field in `fixed`)
    WordValue,   // the variable through FloatStrToLo / FloatStrToHi (typed in the row's edit)
    ByteValue,   // the variable
    Item,        // the variable is a list's item; none chosen leaves the line out
    FlagLabel,   // the decimal caption of the flag editor named in `fixed`
    FsRelative,  // (Edit_FS - Edit_BZ), millimetres to counts
    RangeClass,  // item index of ComboBox_TY
    ModeLow,     // Edit_AI x 4 + character 4 of Edit_OM x 2 + character 5
    Mode,        // outputModeByte(Edit_OM, Edit_AI)
    Image,       // as read
    Word,        // the variable's 16 bits (a spin edit's value, 0..65535)
};

struct MapRow {
    int address;
    int width; // bytes
    In in;
    Out out;
    void (*store)(double);  // reader: Byte, Word, Calibration, Trim, Mm, Hold
    QLineEdit *(*edit)();   // writer: Byte, RoundedByte, FloatStr, MmEdit; WordValue: where it was typed
    double (*value)();      // writer: MmValue, WordValue, ByteValue, Item
    const char *fixed;      // writer: Fixed, FlagLabel; MmValue: the field a refusal names
};

// The row that starts at `address`, or that holds it.
const MapRow *rowOf(std::span<const MapRow> map, int address);
const MapRow *rowAt(std::span<const MapRow> map, int address);

// The reader's step for a row's first line.
void decode(const MapRow &r, quint8 v, quint32 w, const DistanceScale &scale);
// The walk's step for any line: the image byte of an Image row, the row's decoding
// at its first line.
void decodeLine(std::span<const MapRow> map, int address, quint8 v, quint32 w, const DistanceScale &scale);

// The value text of byte k of a row. Raises ConversionError for a text that leaves
// the line out, CodecError for a value the register cannot hold.
QString encode(const MapRow &r, int k, const DistanceScale &scale);
// The value text of `address` by the map; empty for an address without a row.
QString encodeAddress(std::span<const MapRow> map, int address, const DistanceScale &scale);

// Character k (from 0) of a text as its code; a short text gives blanks beyond its end.
QString charCode(const QString &text, int k);

// The display fillers' rows: an expert-form edit and the value it shows.
struct FormDistance {
    QLineEdit *(*edit)();
    double *value;
};
struct FormNumber {
    QLineEdit *(*edit)();
    double (*value)();
};
// Distances in the distance display form, numbers as whole decimals.
void showDistances(std::span<const FormDistance> rows);
void showNumbers(std::span<const FormNumber> rows);
// What the fillers of these families show alike: the main window's distances and
// the first `hysteresis` hysteresis edits (HA on), the expert form's distances and
// numbers, Wert_OM and the range class.
void showMapEdits(std::span<const MainDistanceEdit> main, std::span<const FormDistance> distances,
                  std::span<const FormNumber> numbers, int hysteresis = 8);

} // namespace codecs::echo
