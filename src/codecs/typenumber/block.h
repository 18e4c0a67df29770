#pragma once
// What every codec of the type-number families shares: the size and spare slot of
// each family's block, the walk of its address lines into the image with the
// family's keep rules for file data, the block writer, and the small rules of how
// a codec sets controls (the fill flag, spin edits, texts).
#include "model/dispatch.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <span>

class QComboBox;
class QSpinBox;

namespace typenumber {

// How a family's lines name their address.
enum class AddressForm {
    Columns,     // three digits in columns 1-3, ":" in column 4
    BeforeColon, // the digits before the first ":" (addresses from 1000 on have four)
};

struct BlockLayout {
    int count; // addresses 0 .. count - 1
    int spare; // image element of a line whose address does not parse or lies outside
    AddressForm form = AddressForm::Columns;
};

// The layout of a family of this subsystem, by its codec; null for another codec.
const BlockLayout *layoutOf(Codec c);
// The codecs of this subsystem (the write path keeps their identity fields whole).
bool isTypeNumberCodec(Codec c);

// When a byte of an opened file is still taken although its address is kept.
enum class KeepUnless {
    Never,
    DefaultWord,           // while the default parameters are written
    DefaultOrProduction,   // also in production mode
    Production,            // in production mode only
};
// Addresses first..last whose bytes a file does not bring: the image keeps the
// sensor's (identity, calibration, production data).
struct KeepRange {
    int first;
    int last;
    KeepUnless unless = KeepUnless::Never;
};

// One address line: the image element it goes to and its low eight bits. A value that
// is no number reads 0; a line that is missing reads as an empty line (spare slot).
struct ParsedLine {
    int element;
    quint8 value;
};
ParsedLine parseLine(const QString &line, const BlockLayout &layout);

// The family's line walk: Anzahl_Adressen := count, lines 1..count of `memo` into
// Parameter_Abbild, the keep set holding back file bytes while aus_Datei is set.
// Returns the free text after the block (lines count + 1 on).
QStringList readBlock(const QStringList &memo, const BlockLayout &layout, std::span<const KeepRange> keep = {});
// The same walk into a caller's image (at least spare + 1 elements), so that a step
// that only looks at a block leaves Parameter_Abbild as the set in work has it.
// Anzahl_Adressen is left alone.
void walkBlock(const QStringList &memo, const BlockLayout &layout, std::span<quint8> image,
               std::span<const KeepRange> keep = {});

// The image bytes from `address` on, low byte first (up to four).
quint32 imageValue(int address, int bytes);
// The same from a caller's image; an address outside it reads 0.
quint32 imageValue(std::span<const quint8> image, int address, int bytes);
// The same, big-endian.
quint32 imageValueBigEndian(int address, int bytes);

// ---- writing ------------------------------------------------------------------------

// A writer's byte for one address: a value, or nothing for the byte last read.
using ByteSource = std::function<std::optional<int>(int address)>;

// Line 0 `tag`, then exactly `count` lines "ddd:ddd" in address order, 000..255 only.
// An address the source leaves empty takes the image byte. A source raises CodecError
// for a value beyond a byte; the block is built aside, so nothing is half written.
QStringList buildBlock(const QString &tag, const BlockLayout &layout, const ByteSource &source);

// The refusal of a value beyond 0..255 in `field`.
[[noreturn]] void refuseByte(const QString &field, const QString &text);

// A byte typed as a number: nothing when the text is no number, a refusal naming
// `field` when it lies outside 0..255.
std::optional<int> numberByte(const QString &text, const QString &field);
// The item index of a combo box; nothing without a selection.
std::optional<int> itemByte(const QComboBox *combo, const QString &field);
// Character k of a byte text (Latin-1); `pad` past its end (the families fill their
// text fields with blanks or with zeros), "?" for a character the byte cannot hold.
int latin1Byte(const QString &text, int k, quint8 pad);
// Byte k of the text in the "ANSI" code page (Windows-1252, "?" for what it lacks),
// `pad` past its end.
int ansiByte(const QString &text, int k, quint8 pad);

// ---- filling controls ------------------------------------------------------------------

// Every routine of `r` under the fill flag: an update a routine makes to the windows
// never starts a write of its own, also when a writer ticks flag boxes.
FamilyRoutines underFillFlag(const FamilyRoutines &r);

// A spin edit set by a codec: Tag 1 while the value is set, so that its change
// handler leaves the change alone, and 0 again afterwards (also when the value did
// not change and no handler ran).
void setSpinValue(QSpinBox *spin, int value);
// Item `item` of a combo box set by a codec; an index outside the list leaves the box
// without a selection.
void selectItem(QComboBox *combo, qint64 item);

// A byte text (ISO 8859-1) and a UTF-8 text from `count` image bytes; zero bytes
// drop out wherever they stand and the following bytes still count.
QString latin1Text(int first, int count);
QString latin1Text(std::span<const quint8> image, int first, int count);
QString utf8Text(int first, int count);

} // namespace typenumber
