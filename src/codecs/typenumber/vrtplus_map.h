#pragma once
// The address map of the vrt+ block, one table per layout: the common head, the full
// layout (every type number but 20) and the short layout of type 20. The reader walks
// them; the vrt+ page of the expert form and the vrt+ add-on page of the main window
// make the controls they name where the `page` column says so.
#include <QtGlobal>
#include <span>

namespace vrtplus {

enum class Window { Form1, Main };

// How the bytes of a row become the target's content.
enum class Kind {
    Number,     // decimal text of the unsigned little-endian value
    Signed32,   // decimal text of the value as a signed 32-bit number
    Version,    // the firmware version edit and its hint (by aus_Datei)
    Spin,       // spin-edit value, set through the codec's spin rule
    SignedSpin, // as Spin, the byte read as signed (128..255 are -128..-1)
    Flags,      // flag register: `target` is its editor on the expert form
    Item,       // combo-box item index
    FilterType, // the measurement filter list and its item (with its check)
    Tenths,     // value / 10 with one decimal
    Latin1Text, // byte text
    Utf8Text,   // UTF-8 text
    MemoBytes,  // one memo line per byte, in address order
    BatteryTime,// big-endian seconds since 1970 as the platform's date and time
    None,       // variables only
};

// Where the vrt+ pages make a control: an inner page of the expert form's vrt+ page,
// "addon" (compared as text) for the main window's vrt+ add-on page; null where
// another part of the program makes it.
inline constexpr const char *kAddonPage = "addon";

struct MapRow {
    int first;
    int bytes;
    Kind kind;
    Window window;
    const char *target; // control, or the flag register's editor; null: variables only
    const char *page;
    bool identity; // the identity step copies it as well (sensor identity, calibration, compensation)
    // Variables the row also sets, as far as it names any.
    quint8 *byte = nullptr;
    quint16 *word = nullptr;
    double *number = nullptr;
};

std::span<const MapRow> headLayout();
std::span<const MapRow> fullLayout();
std::span<const MapRow> type20Layout();

} // namespace vrtplus
