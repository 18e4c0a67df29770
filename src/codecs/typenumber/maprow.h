#pragma once
// The row of an address map of a type-number block: which bytes go to which control or
// variable when a block is read, and where the writer takes them from. The vrt+ and
// qelta maps are tables of these rows; mapfill.h reads them, mapproduce.h writes them.
#include <QtGlobal>
#include <span>

class QWidget;

namespace typenumber {

enum class Window { Form1, Main };

// How the bytes of a row become the target's content.
enum class Kind {
    Number,     // decimal text of the unsigned little-endian value
    Signed32,   // decimal text of the value as a signed 32-bit number
    Version,    // the firmware version edit and its hint (by aus_Datei)
    Spin,       // spin-edit value, set through the codec's spin rule
    SpinOfTenths, // as Spin, the byte's tenths in whole units (byte div 10)
    SignedSpin, // as Spin, the byte read as signed (128..255 are -128..-1)
    Flags,      // flag register: `target` is its editor on the expert form
    Item,       // combo-box item index (value - itemBase)
    Radio,      // radio-group item index (value - itemBase); past the last item the last
    FilterType, // the measurement filter list and its item (with its check)
    Tenths,     // value / 10 with one decimal
    Latin1Text, // byte text
    Utf8Text,   // UTF-8 text
    MemoBytes,  // one memo line per byte, in address order
    BatteryTime,// big-endian seconds since 1970 as the platform's date and time
    None,       // variables only
    Unread,     // a row of the writer column alone: the reader passes over it
};

// How the writer makes a row's bytes from its source. What does not convert (no
// number, no selection, a missing memo line, a missing control) gives the image
// byte; a value the row's bytes cannot hold refuses the block, naming the source.
enum class Put {
    Image,       // no control writes it back: the image bytes
    Number,      // number typed in the source, rounded half to even, low byte first
    PerUnit,     // millimetres typed in the source, divided by the distance unit, as Number
    Integer,     // whole number typed in the source, signed or unsigned, low byte first
    Byte,        // whole number typed in the source
    FlagByte,    // the caption of the flag register's label (source: its editor)
    Value,       // spin-edit value
    TenfoldValue,// spin-edit value times ten
    SignedValue, // spin-edit value, a negative one plus 256
    Item,        // combo-box or radio-group item index + itemBase; below 0 the image byte
    ModeCode,    // combo-box item as the channel's mode code
    Tenfold,     // number typed in the source times ten, rounded half to even
    Characters,  // byte text (one character a byte), filled up with the family's pad
    Utf8,        // text through the "ANSI" code page, filled up with the family's pad, as UTF-8
    MemoLines,   // one whole number per memo line
    Millimetres, // the row's decoded distance in counts of the distance unit
    Variable,    // the row's variable, rounded, low byte first
};

// The type numbers the writer writes a row for; bit 31 stands for every number above 30.
using TypeSet = quint32;
constexpr TypeSet typeBit(int type) { return type >= 0 && type < 31 ? TypeSet(1) << type : TypeSet(1) << 31; }
inline constexpr TypeSet kEveryType = ~TypeSet(0);
constexpr bool writtenFor(TypeSet types, int type) { return (types & typeBit(type)) != 0; }

// The writer column of a row.
struct Write {
    Put put = Put::Image;
    const char *source = nullptr; // the control it reads; null: the row's target
    Window window = Window::Form1; // the window of `source`
    TypeSet types = kEveryType;
};

// Where a family page makes a control: an inner page of the expert form's family page,
// "addon" (compared as text) for the main window's add-on page; null where another
// part of the program makes it.
inline constexpr const char *kAddonPage = "addon";

struct MapRow {
    int first;
    int bytes;
    Kind kind;
    Window window;
    const char *target; // control, or the flag register's editor; null: variables only
    const char *page;
    bool identity; // the identity step copies it as well (sensor identity, calibration, compensation)
    Write write;
    // Variables the row also sets (and Put::Millimetres and Put::Variable read), as far
    // as it names any.
    quint8 *byte = nullptr;
    quint16 *word = nullptr;
    double *number = nullptr;
    int *integer = nullptr;
    // The value that item 0 of the row's list stands for (Kind::Item, Kind::Radio, Put::Item).
    int itemBase = 0;
};

// A control of `window` by its name; null while that window has none.
QWidget *control(Window window, const char *name);
inline QWidget *control(const MapRow &r) { return control(r.window, r.target); }

// The mode code of a channel byte by the item of the channel's mode list.
struct ModeCode {
    int item;
    quint8 code;
    bool ssc2Only = false;
};

} // namespace typenumber
