#pragma once
// What the codecs of the vrt group share: the identity reader, the register maps of
// the type codes 000, 003, yqs and yq4 read and written through one table each, the output
// configuration from the type byte, the placement of the switch points in window and
// normal mode and the steps of the display fillers and window set-ups alike.
#include "codecs/registermap.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <span>

class QCheckBox;

namespace vrt {

// Distance registers of the group: 0.0686844 mm a count, 1.518 mm less; no negative
// distance.
inline constexpr codecs::DistanceScale kDistance{0.0686844, true, 1.518, codecs::DistanceScale::Negative::Zero};
inline constexpr double kMdFactor = 0.0686844; // the filter's maximum difference, no offset

// The repetition rate of a controller's clock: (code + 1) x step + offset.
struct RateScale {
    double step;
    double offset;
};
inline constexpr RateScale kRate{0.1024, 0.0086};

// A blind-zone timer of the yqs controllers: (si x SI + 6 word + c) x mm a count.
struct BlindzoneRule {
    int si;
    int c;
    double mmPerCount;
};
double blindzoneMm(quint32 word, double si, const BlindzoneRule &rule);
// The word of BZ millimetres: the rule solved for it, nearest integer.
long blindzoneWord(double mm, double si, const BlindzoneRule &rule);

// What the reader makes of a row's value v (and the word v + 256 w).
enum class In {
    Ignore,    // kept in the image only
    Serial,    // FAN1_Text from the last two digits of this and the next two lines
    DeviceId,  // Edit_DI := word
    Distance,  // store(distance of the word)
    Byte,      // store(v)
    Word,      // store(word)
    BlindZone, // the blind-zone word, converted after the walk
    Rate,      // Wert_RR := (v + 1) x step + offset of the codec's clock
    MaxDiff,   // store(word x the codec's difference factor)
    MaxDiffPerRate, // store(word x factor / Wert_RR); kept while Wert_RR is 0
    Type,      // Sensor_Typ := decimal text of v
};

// Where the writer takes a row's bytes from.
enum class Out {
    Serial,    // "-" outside production; "0" + two characters of FAN1_Text
    DeviceId,  // the sensor's own (identity record); Edit_DI in production and Save As
    Points,    // the switch points or analog values by the window rules
    Flags,     // bit string of the source text to a byte
    Trim,      // a byte typed in the source, in production mode only ("-" otherwise)
    TrimAlways,// a byte typed in the source
    BlindZone, // the codec's blind-zone word
    Distance,  // the source's variable in distance counts
    Rate,      // the rate code of the number typed in the source
    Byte,      // a byte typed in the source
    Word,      // a 16-bit number, the source's text
    MaxDiff,   // nearest(number typed / 0.0686844)
    MaxDiffPerRate, // nearest(number typed x Wert_RR / 0.0686844)
    Type,      // the sensor's own type byte (identity record); the set's in Save As
    Image,     // as read
};

struct MapRow {
    int address;
    int width; // bytes
    In in;
    Out out;
    void (*store)(double);   // reader target of Distance, Byte, Word, MaxDiff
    QString (*source)();     // writer source text
    double (*distance)();    // writer source of Distance
    const char *field;       // the field a refusal names
};

// A codec of the group: its table, its tag and its blind-zone word; the rest are
// the 000 codec's unless a controller differs.
struct Codec {
    std::span<const MapRow> map;
    QString (*tag)();
    int (*blindzoneWord)();
    double (*blindzoneMm)(quint32 word);
    codecs::DistanceScale distance = kDistance;
    RateScale rate = kRate;
    double mdFactor = kMdFactor;
    // First of D2's four point pairs (yq4: 32, where it has no D1).
    int d2Points = 40;
    // D1 in normal mode writes "000" at all of 32 to 39 (yqs).
    bool d1NormalAllZero = false;
    // The analog NT word at 34/35; null: the number in Edit_NT.
    int (*analogNt)() = nullptr;
    // Last address the default bank copies (gak and gav: 62).
    int copyLast = 79;
};

// Blind zone of the group: (8 SI + 6 word + c) x 0.0000004 x 69 / 0.4 x 1000 mm, the
// constant c by the controller (short vrt 18, pic 12, ssi 19).
double blindzoneMm(quint32 word, double si, int c);
// The word of BZ millimetres: the reader's formula solved for it, nearest integer.
long blindzoneWord(double mm, double si, int c);
// The word of the numbers in Edit_BZ and Edit_SI; raises ConversionError when one of
// them holds none.
int blindzoneWordOfEdits(int c);

// The identity registers of the block in MemoParams: FAN1_Text, Edit_DI (and
// Wert_DI when `withDeviceId`), the type byte recorded; from a sensor they become the
// record a write gives back. Edit_VS shows the byte at `versionAddress`, which is
// recorded too: the type byte (63; yq4 55) or the firmware version (71 of qrv, gak, gav).
void readIdentity(bool withDeviceId, int versionAddress = 63);

// Walks the block of MemoParams by `codec`'s map, every byte kept in the image at
// element N - 1. Returns the blind-zone word (0 when the block has none).
quint32 readMap(const Codec &codec);

// MemoParams := the block that `codec`'s map writes from the controls, with the
// default-bank copies in production mode and with "Default". A refusal leaves
// MemoParams as it was.
void writeMap(const Codec &codec);

// The output configuration of a type byte by the column of the type code; nothing
// where the table leaves it unchanged.
enum class OutputColumn { Short000, Yqs, Ssi };
std::optional<quint8> outputConfiguration(quint8 typeByte, OutputColumn column);
// Sensor_Typ as a type byte; nothing when it holds no number.
std::optional<quint8> typeByteOf(const QString &sensorTyp);

// Switch points of an output in normal mode are parked far (9998, 9999); then the
// hysteresis values and the edits.
// The window bits of F1 are `d2Bit` and `d1Bit` (-1: no D1 to place).
void placeSwitchPoints(int d2Bit = 3, int d1Bit = 2);

// The filler's steps alike in 000 and 003 (and yqs, yq4 without `ddByF1Bit4`: the
// rule that "/DD" needs bit 4 of F1).
void fillEdits(bool ddByF1Bit4 = true);

// The set-up steps alike in 000 and 003: menus, buttons, locks, cycle time.
void setupMenusAndButtons();

// The flag editors' boxes from their bit strings.
void syncFlagBoxes();

// The controllers of the codes 000 (short and pic), 003, 001/002/007 and 004, as the
// window set-ups tell them apart.
enum class Kind { Short, Pic, Ssi, Yqs, Yq4 };
// The window set-up of a controller of the group.
void setUp(Kind kind);

// Item `bit` of flag editor "Set_F<n>".
QCheckBox *flagBox(int n, int bit);

} // namespace vrt
