/*
 * Translates between the address lines of the parameter memo, the global values and the controls,
 * driven by the register table and scales of a Codec. readMap keeps the bytes it walks in Abbild
 * and hands those that start a table row to that row's variable; fillEdits then shows the
 * variables. writeMap goes the other way, asking valueOf for the text of each address and
 * replacing the memo when the whole list is built. Since some rows are written from Abbild or from
 * the identity recorded by readIdentity, a sensor has to be read before it is written.
 */
#include "codecs/typecode/vrtgroup.h"

#include "codecs/format.h"
#include "codecs/identity.h"
#include "codecs/qelsetup.h"
#include "codecs/typenumber/block.h"
#include "codecs/values.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/blocktext.h"
#include "model/dispatch.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_vrt.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace vrt {

namespace {

constexpr int kSpare = 255;     // matches no register: the line is ignored
constexpr int kFirst = 27;
constexpr int kLast = 79;       // 72 to 79 have no source and yield no line
constexpr int kCopyFirst = 32;  // the default bank holds 32 to 79 at address + 48
constexpr int kCopyOffset = 48;
const QString kIdentityTag = QStringLiteral("vrt");

Lines *memo() { return Form1->TabSheet_parameter->MemoParams->lines(); }

// The block's address lines: the notes after them are the dispatch's.
QStringList blockLines() { return BlockText::parse(memo()->list()).blockLines(); }

// The serial number: the last two digits of lines i to i + 2; "-" when one of them
// is missing or no number.
QString serialText(const QStringList &lines, int i)
{
    QString text;
    for (int k = 0; k < 3; ++k) {
        const std::optional<int> v = codecs::lineValue(lines, i + k);
        if (!v)
            return QStringLiteral("-");
        // Lines with 12, 7 and 156 give "120756": two digits per register, padded with a zero,
        // hundreds dropped. serialByte relies on this fixed width.
        text += QString::asprintf("%02d", *v % 100);
    }
    return text;
}

// 27 to 29 carry the serial number and 30 and 31 the device ID; the version register is a
// parameter because its address can differ between callers.
bool isIdentityAddress(int a, int versionAddress) { return (a >= 27 && a <= 31) || a == versionAddress; }

// Finds the row that covers the address, not just the one that starts there: 51 yields the row
// {50, 2}. Null means that the table has no such register, so the reader stores no variable and
// the writer has no text for it.
const MapRow *rowAt(std::span<const MapRow> map, int a)
{
    for (const MapRow &r : map)
        if (a >= r.address && a < r.address + r.width)
            return &r;
    return nullptr;
}

// ---- writing -------------------------------------------------------------------------

QString imageText(int a) { return fmt3(codecs::Abbild(a - 1)); }

// The sensor's own byte at `a`; a write without it would send another sensor's.
QString recordedByte(int a)
{
    const std::optional<quint8> b = codecs::sensorIdentity().byte(kIdentityTag, a);
    if (!b)
        throw CodecError(codecs::identityMissingText());
    return fmt3(*b);
}

// A byte typed as a number; a text that is no number leaves the line out.
QString typedByte(const QString &text, const char *field)
{
    const std::optional<int> b = typenumber::numberByte(text, QLatin1String(field));
    if (!b)
        throw ConversionError(QStringLiteral("'%1' is not a number").arg(text));
    return fmt3(*b);
}

// Byte k of a 16-bit number typed: no number leaves the line out, a number the word
// cannot hold refuses the set.
QString typedWord(const QString &text, const char *field, int k)
{
    // Called for its exception only: a text that is no number must raise ConversionError before
    // the range check of the conversion below.
    codecs::numberOf(text);
    return k == 0 ? FloatStrToLo(text, QLatin1String(field)) : FloatStrToHi(text, QLatin1String(field));
}

// Accepts the signed and the unsigned 16-bit range together, -32768 to 65535; 65536 is refused.
// The text `shown` serves the message alone and does not affect the check.
long checkedWord(long counts, const char *field, const QString &shown)
{
    if (counts < -32768 || counts > 65535)
        throw CodecError(codecs::wordRefusalText(QLatin1String(field), shown.trimmed()));
    return counts;
}

QString distanceByte(const codecs::DistanceScale &scale, double mm, const char *field, int k)
{
    // Each byte is cut from the full count, worked out anew, so both halves come from one value:
    // 1000 counts give 232 for k = 0 and 3 for k = 1. An unfit value is refused at the first byte
    // already.
    const long counts = scale.toCounts(mm);
    return codecs::wordByte(checkedWord(counts, field, codecs::distanceText(mm, Nachkommastellen)), k);
}

// A missing control, or one that is no check box, counts as unchecked, which makes pointByte
// choose the normal-mode layout.
bool mainChecked(const char *name)
{
    const auto *b = qobject_cast<QCheckBox *>(expert::mainControl(name));
    return b && b->isChecked();
}

// 32 to 47 by the window rules: a normal-mode output keeps its points in the far pair
// and "000" in the near one; an analog output has its values at 32 to 39.
enum class Pair { D2Window, D2Normal, D1Window, D1Normal, Analog };
// A row covers two registers from an even address. The pointers lead to the global values, so the
// constant table still delivers what they hold at the time of the write.
struct PointRow {
    Pair pair;
    int address;
    double *value; // null: "000" (Analog 34: the NT word)
    const char *field;
};
// clang-format off
const PointRow kPoints[] = {
    {Pair::D2Window, 40, &Wert_XA, "XA"}, {Pair::D2Window, 42, &Wert_YA, "YA"},
    {Pair::D2Window, 44, &Wert_YB, "YB"}, {Pair::D2Window, 46, &Wert_XB, "XB"},
    {Pair::D2Normal, 40, nullptr, ""},    {Pair::D2Normal, 42, nullptr, ""},
    {Pair::D2Normal, 44, &Wert_XA, "XA"}, {Pair::D2Normal, 46, &Wert_YA, "YA"},
    {Pair::D1Window, 32, &Wert_XC, "XC"}, {Pair::D1Window, 34, &Wert_YC, "YC"},
    {Pair::D1Window, 36, &Wert_YD, "YD"}, {Pair::D1Window, 38, &Wert_XD, "XD"},
    {Pair::D1Normal, 32, nullptr, ""},    {Pair::D1Normal, 34, nullptr, ""},
    {Pair::D1Normal, 36, &Wert_XC, "XC"}, {Pair::D1Normal, 38, &Wert_YC, "YC"},
    {Pair::Analog,   32, nullptr, ""},    {Pair::Analog,   34, nullptr, "NT"},
    {Pair::Analog,   36, &Wert_LO, "LO"}, {Pair::Analog,   38, &Wert_HI, "HI"},
};
// clang-format on

bool analogOutput() { return Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8; }

// Chooses the layout of the output first, then looks up the register pair in kPoints. The check
// boxes of the main window decide between window and normal mode, not the flag bytes.
QString pointByte(const Codec &codec, int a)
{
    // D2's pairs where the codec keeps them; the table is laid out for 40.
    if (codec.d2Points != 40) {
        // With the D2 points at 32, for example, address 35 becomes 43, the high byte of YA. After
        // the shift the address lies in 40 to 47, so the D1 and analog layouts are not reached for
        // such a codec; other addresses get an empty text.
        if (a < codec.d2Points || a >= codec.d2Points + 8)
            return {};
        a += 40 - codec.d2Points;
    }
    Pair pair;
    if (a >= 40)
        pair = mainChecked("CheckBox_D2Fenster") ? Pair::D2Window : Pair::D2Normal;
    else if (analogOutput())
        pair = Pair::Analog;
    else
        pair = mainChecked("CheckBox_D1Fenster") ? Pair::D1Window : Pair::D1Normal;
    // Splits the address into the even start of the pair and the byte within it: 45 becomes 44 and
    // k = 1.
    const int first = a & ~1;
    const int k = a - first;
    // Such a codec writes zeros to all of 32 to 39 in D1 normal mode, so the rows that would put
    // XC and YC at 36 to 39 must not be reached.
    if (pair == Pair::D1Normal && codec.d1NormalAllZero)
        return QStringLiteral("000");
    for (const PointRow &p : kPoints) {
        if (p.pair != pair || p.address != first)
            continue;
        if (p.value)
            return distanceByte(codec.distance, *p.value, p.field, k);
        // A codec with its own NT calculation takes precedence over the typed text, which is then
        // quoted only in a refusal. This test and the next tell the NT row from the plain zero
        // rows by the field name, as both have a null value.
        if (*p.field && codec.analogNt)
            return codecs::wordByte(checkedWord(codec.analogNt(), p.field, Form1->TabSheet_vrt->Edit_NT->text()), k);
        if (*p.field)
            return typedWord(Form1->TabSheet_vrt->Edit_NT->text(), p.field, k);
        return QStringLiteral("000");
    }
    return {};
}

QString flagByte(const QString &bits, const char *field)
{
    const int v = binToByte(bits).toInt();
    if (v > 255)
        throw CodecError(codecs::byteRefusalText(QLatin1String(field), bits.trimmed()));
    return fmt3(v);
}

// Inverse of the rate formula in readMap, (code + 1) * step + offset. With a step of 0.5 and an
// offset of 0, say, a typed 5 gives code 9; 0.2 rounds to -1 and is refused.
QString rateCode(const RateScale &rate, const QString &text)
{
    const long code = std::lrint((codecs::numberOf(text) - rate.offset) / rate.step - 1);
    if (code < 0 || code > 255)
        throw CodecError(codecs::byteRefusalText(QStringLiteral("RR"), text.trimmed()));
    return fmt3(code);
}

// Serial registers are filled in production mode only. From "123456" byte 1 takes "34" and returns
// "034"; the "-" that serialText leaves for an unreadable number is too short and gives "-" again.
QString serialByte(int k)
{
    if (!Modus_Wort.isProduktion())
        return QStringLiteral("-");
    // A serial number that did not convert fills no register.
    if (FAN1_Text.size() < 2 * k + 2)
        return QStringLiteral("-");
    return QLatin1Char('0') + FAN1_Text.mid(2 * k, 2);
}

// Decides by the row's output kind where the text of one register comes from: a control, a
// variable, the image or the recorded identity. An empty result means no line for the address.
QString valueOf(const Codec &codec, int a)
{
    const MapRow *r = rowAt(codec.map, a);
    if (!r)
        return {};
    const int k = a - r->address;
    const auto source = [r] { return r->source ? r->source() : QString(); };
    switch (r->out) {
    case Out::Serial: return serialByte(k);
    case Out::DeviceId:
        // Production and Save As may set a new device ID from the edit; any other write has to
        // repeat the ID recorded from the sensor and is refused without it.
        if (Modus_Wort.isProduktion() || Speichern_unter_aktiv)
            return typedWord(Form1->Edit_DI->text(), "DI", k);
        return recordedByte(a);
    case Out::Points: return pointByte(codec, a);
    case Out::Flags: return flagByte(source(), r->field);
    case Out::Trim:
        if (!Modus_Wort.isProduktion())
            return QStringLiteral("-");
        return typedByte(source(), r->field);
    case Out::TrimAlways:
    case Out::Byte: return typedByte(source(), r->field);
    case Out::BlindZone: {
        // The word comes from the codec's own function, which may raise ConversionError for a text
        // that is no number; the range check follows here, for both bytes.
        const long word = codec.blindzoneWord();
        return codecs::wordByte(checkedWord(word, r->field, Form1->TabSheet_divs->Edit_BZ->text()), k);
    }
    case Out::Distance: return distanceByte(codec.distance, r->distance(), r->field, k);
    case Out::Rate: return rateCode(codec.rate, source());
    case Out::Word: return typedWord(source(), r->field, k);
    case Out::MaxDiff: {
        const QString text = source();
        return codecs::wordByte(checkedWord(std::lrint(codecs::numberOf(text) / codec.mdFactor), r->field, text), k);
    }
    case Out::MaxDiffPerRate: {
        if (Wert_RR == 0) // no rate read: the sensor keeps its own
            return imageText(a);
        const QString text = source();
        // Reverses the division by the rate in readMap. With a factor of 0.5 and a rate of 10,
        // word 200 reads as 10, and 10 * 10 / 0.5 gives 200 again.
        return codecs::wordByte(checkedWord(std::lrint(codecs::numberOf(text) * Wert_RR / codec.mdFactor), r->field, text), k);
    }
    case Out::Type:
        // Save As writes the type byte of the block last read; a write to the sensor takes the
        // recorded one, so that a file opened in between cannot change the type.
        if (Speichern_unter_aktiv)
            return imageText(a);
        return recordedByte(a);
    case Out::Image: return imageText(a);
    }
    return {};
}

// ---- output configuration -----------------------------------------------------------

struct OutputRow {
    quint8 high[2]; // the type byte AND 0xF0
    int short000, yqs, ssi; // -1: unchanged
};
// High nibbles 0x1 to 0x9 have no row and therefore leave the configuration unchanged, like the -1
// entry.
const OutputRow kOutputs[] = {
    {{0x00, 0x00}, 2, -1, 1},
    {{0xA0, 0xB0}, 1, 1, 1},
    {{0xC0, 0xD0}, 8, 8, 8},
    {{0xE0, 0xF0}, 4, 4, 4},
};

// ---- display --------------------------------------------------------------------------

struct MainDistance {
    const char *edit;
    double *value;
};
const MainDistance kD2Edits[] = {{"Edit_XA", &Wert_XA}, {"Edit_YA", &Wert_YA}, {"Edit_XB", &Wert_XB}, {"Edit_YB", &Wert_YB}};
const MainDistance kD1Edits[] = {{"Edit_XC", &Wert_XC}, {"Edit_YC", &Wert_YC}, {"Edit_XD", &Wert_XD}, {"Edit_YD", &Wert_YD}};

void showDistances(std::span<const MainDistance> edits)
{
    for (const MainDistance &d : edits)
        expert::setMainText(d.edit, codecs::distanceText(*d.value, Nachkommastellen));
}

void showHysteresis()
{
    for (const codecs::MainDistanceEdit &d : codecs::hysteresisEdits().first(4))
        expert::setMainText(d.edit, codecs::distanceText(*d.value, Nachkommastellen));
}

QString bit(quint8 v, int n) { return QLatin1String(v & (1u << n) ? "1" : "0"); }

} // namespace

// The constants multiply to 0.069 mm per count, and one count of the word weighs 6 of them, or
// 0.414 mm. Word 1000 with SI 10 and constant 18 gives 6098 * 0.069 = 420.762 mm.
double blindzoneMm(quint32 word, double si, int c)
{
    return (8 * si + 6.0 * word + c) * 0.0000004 * 69 / 0.4 * 1000;
}

// Solves the formula above for the word and rounds to the nearest one, so a distance read back
// after a write may differ from the typed one by up to 0.207 mm.
long blindzoneWord(double mm, double si, int c)
{
    const double a = mm * 0.4 / 69 / 1000;
    return std::lrint((a / 0.0000004 - 8 * si - c) / 6);
}

// The same formula with the weight of SI, the constant and the mm per count taken from the rule; a
// weight of 8 and 0.069 mm per count give the fixed version.
double blindzoneMm(quint32 word, double si, const BlindzoneRule &rule)
{
    return (rule.si * si + 6.0 * word + rule.c) * rule.mmPerCount;
}

// Divides by the rule's mm per count, which therefore must not be zero.
long blindzoneWord(double mm, double si, const BlindzoneRule &rule)
{
    return std::lrint((mm / rule.mmPerCount - rule.si * si - rule.c) / 6);
}

// Works on the typed texts, so changes not yet taken into Wert_BZ or Wert_SI count. Whether the
// word fits its register is checked later, in valueOf.
int blindzoneWordOfEdits(int c)
{
    const double bz = codecs::numberOf(Form1->TabSheet_divs->Edit_BZ->text());
    const double si = codecs::numberOf(Form1->TabSheet_divs->Edit_SI->text());
    return int(blindzoneWord(bz, si, c));
}

// withDeviceId governs only Wert_DI and Edit_DI; the bytes at 30 and 31 are recorded in both
// cases, because the writer needs them.
void readIdentity(bool withDeviceId, int versionAddress)
{
    const QStringList lines = blockLines();
    codecs::SensorIdentity identity;
    identity.begin(kIdentityTag);
    codecs::walkLines(lines, int(lines.size()) - 1, kSpare, [&](const codecs::WalkedLine &l) {
        const int a = l.address & 0xFF;
        // A line without a readable number is not recorded. recordedByte then finds no byte and
        // refuses the write instead of sending a made-up one.
        if (isIdentityAddress(a, versionAddress) && codecs::lineValue(lines, l.index))
            identity.record(a, l.value);
        // The whole serial number is put together at 27 from this line and the next two, so 28 and
        // 29 need no branch of their own.
        if (a == 27)
            FAN1_Text = serialText(lines, l.index);
        else if (a == 30 && withDeviceId) {
            Wert_DI = qint32(l.word);
            Form1->Edit_DI->setText(QString::number(l.word));
        } else if (a == versionAddress)
            Form1->Edit_VS->setText(QString::number(l.value));
    });
    // A file's identity is not the sensor's: a write keeps the one last read.
    if (!aus_Datei)
        codecs::sensorIdentity() = identity;
    Form1->Edit_FAN1->setText(FAN1_Text);
}

// Returns the raw blind-zone word, or 0 without such a line. The caller converts it after the
// walk, because the formula needs SI, which stands behind the blind zone in the block.
quint32 readMap(const Codec &codec)
{
    const QStringList lines = blockLines();
    quint32 bzw = 0;
    codecs::walkLines(lines, int(lines.size()) - 1, kSpare, [&](const codecs::WalkedLine &l) {
        const int a = l.address & 0xFF;
        // Abbild counts from 0, so address 0 would index before its start.
        if (a == 0)
            return;
        // Stored before the table is consulted: ignored rows, second bytes and addresses without a
        // row must be in the image too, since distanceAt and imageText read them there.
        codecs::Abbild(a - 1) = l.value;
        const MapRow *r = rowAt(codec.map, a);
        // A row acts on its first address only. Its word already contains the second byte, and
        // acting again at that address would store a word shifted by one register.
        if (!r || r->address != a)
            return;
        switch (r->in) {
        case In::Ignore: break;
        case In::Serial: FAN1_Text = serialText(lines, l.index); break;
        case In::DeviceId: Form1->Edit_DI->setText(QString::number(l.word)); break;
        case In::Distance: r->store(codec.distance.toMm(l.word)); break;
        case In::Byte: r->store(l.value); break;
        case In::Word: r->store(l.word); break;
        case In::BlindZone: bzw = l.word; break;
        // Code 0 means one step above the offset, not a rate of zero. rateCode must be changed
        // together with this line.
        case In::Rate: Wert_RR = (l.value + 1) * codec.rate.step + codec.rate.offset; break;
        case In::MaxDiff: r->store(l.word * codec.mdFactor); break;
        // Uses the rate stored so far, so the line of the rate has to be walked before the line of
        // the difference.
        case In::MaxDiffPerRate:
            if (Wert_RR != 0) // a block without a rate keeps the last difference
                r->store(l.word * codec.mdFactor / Wert_RR);
            break;
        case In::Type: Sensor_Typ = QString::number(l.value); break;
        }
    });
    return bzw;
}

// Builds the full list before touching the memo, so an exception that refuses the set leaves the
// old block in place.
void writeMap(const Codec &codec)
{
    QStringList out = codecs::writeAddresses(codec.tag(), kFirst, kLast, [&codec](int a) { return valueOf(codec, a); });
    if (Modus_Wort.isProduktion() || Modus_Wort.intern() == ModusWort::Intern::Default) {
        // Counted before the loop because the loop appends to the same list. Index 0 is skipped,
        // as the address lines start at 1.
        const int count = int(out.size());
        for (int i = 1; i < count; ++i) {
            const int a = out.at(i).left(3).toInt();
            // Takes the line apart by position: three digits of address, a colon, three characters
            // of value. "050:123" gets the copy "098:123" for the default bank.
            if (a >= kCopyFirst && a <= codec.copyLast)
                out << fmt3(a + kCopyOffset) + QLatin1Char(':') + out.at(i).mid(4, 3);
        }
    }
    memo()->setList(out);
}

// Looks at the high nibble only: type 179 (0xB3) falls under 0xB0 and gives 1. Without a result
// the caller keeps its present configuration.
std::optional<quint8> outputConfiguration(quint8 typeByte, OutputColumn column)
{
    const quint8 high = typeByte & 0xF0;
    for (const OutputRow &r : kOutputs) {
        if (high != r.high[0] && high != r.high[1])
            continue;
        const int v = column == OutputColumn::Short000 ? r.short000 : column == OutputColumn::Yqs ? r.yqs : r.ssi;
        // For the yqs column a type byte of 0x05 ends here: the row matches, but it is marked
        // unchanged.
        if (v < 0)
            return std::nullopt;
        return quint8(v);
    }
    return std::nullopt;
}

// A name such as "vrt" in place of a number gives no type byte. Larger numbers are cut to their
// low byte, so 261 gives 5.
std::optional<quint8> typeByteOf(const QString &sensorTyp)
{
    bool ok = false;
    const int v = sensorTyp.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return quint8(v & 0xFF);
}

QCheckBox *flagBox(int n, int bitNo)
{
    expert::FlagByteEditor *e = Form1->flagEditor(QStringLiteral("Set_F%1").arg(n).toLatin1().constData());
    return e ? e->box(bitNo) : nullptr;
}

// In normal mode the reader has put the two points into YB and XB, as they lie in the far
// registers; here they move to the near pair. YB 300 and XB 320 become XA 300 and YA 320, with
// 9998 and 9999 left behind. Run it once per read: a second run would move these fillers forward.
// pointByte reverses the move on writing.
void placeSwitchPoints(int d2Bit, int d1Bit)
{
    const QCheckBox *d2 = flagBox(1, d2Bit);
    const QCheckBox *d1 = d1Bit >= 0 ? flagBox(1, d1Bit) : nullptr;
    // A missing flag box is treated like an unchecked one, that is, as normal mode.
    if (!d2 || !d2->isChecked()) {
        Wert_XA = Wert_YB;
        Wert_YA = Wert_XB;
        Wert_YB = 9998;
        Wert_XB = 9999;
        showDistances(kD2Edits);
    }
    // A negative d1Bit means that the caller has no D1 window bit; the D1 points then stay as
    // read.
    if (d1Bit >= 0 && (!d1 || !d1->isChecked())) {
        Wert_XC = Wert_YD;
        Wert_YC = Wert_XD;
        Wert_YD = 9998;
        Wert_XD = 9999;
        showDistances(kD1Edits);
    }
    // Has to follow both moves, since the hysteresis comes from the points in their final places.
    codecs::hysteresisFromPoints();
    showHysteresis();
}

// Copies the variables into the controls and derives a few more values from the flag bytes on the
// way, so the map must have been read first.
void fillEdits(bool ddByF1Bit4)
{
    Form1->Edit_FAN1->setText(FAN1_Text);
    showDistances(kD2Edits);
    // Tested before ddByF1Bit4 can turn configuration 1 into 2 further down, so the D1 edits are
    // filled in that case too.
    if (Ausgangskonfiguration == 1)
        showDistances(kD1Edits);
    if (analogOutput()) {
        Form1->TabSheet_vrt->Edit_NT->setText(codecs::distanceText(Wert_NT, Nachkommastellen));
        expert::setMainText("Edit_LO", codecs::distanceText(Wert_LO, Nachkommastellen));
        expert::setMainText("Edit_HI", codecs::distanceText(Wert_HI, Nachkommastellen));
    }
    showHysteresis();
    DivsPage *d = Form1->TabSheet_divs;
    d->Edit_TR->setText(QString::number(Wert_TR));
    d->Edit_BZ->setText(expert::fixedText(Wert_BZ, 3));
    d->Edit_RR->setText(expert::fixedText(Wert_RR, 3));
    Form1->TabSheet_vrt->Edit_RM->setText(QString::number(Wert_RM));
    d->Edit_HU->setText(QString::number(Haltezeit_groesser));
    d->Edit_HD->setText(QString::number(Haltezeit_kleiner));
    d->Edit_MD->setText(expert::fixedText(Wert_MD, 3));
    d->Edit_SI->setText(QString::number(Wert_SI));
    Form1->Edit_VS->setText(Sensor_Typ);
    d->Edit_AT->setText(QString::number(Wert_AT));
    expert::setMainText("Edit_DR", codecs::distanceText(Wert_DR, Nachkommastellen));
    expert::setMainText("Label_TB", QString::number(Wert_TB));
    codecs::noUnitPairOrPoint();
    const char *const editors[] = {"Set_F1", "Set_F2", "Set_F3"};
    const quint8 flags[] = {Flags_F1, Flags_F2, Flags_F3};
    for (int n = 0; n < 3; ++n)
        if (expert::FlagByteEditor *e = Form1->flagEditor(editors[n]))
            e->edit()->setText(codecs::flagString(flags[n]));
    // Must come before Edit_OT is set, which would otherwise still show 1 when bit 4 of F1 is
    // clear.
    if (ddByF1Bit4 && Ausgangskonfiguration == 1 && !(Flags_F1 & 0x10))
        Ausgangskonfiguration = 2;
    Form1->Edit_OT->setText(QString::number(Ausgangskonfiguration));
    Wert_FS = Wert_BZ;
    // Takes the text of Edit_BZ, already rounded to three decimals, so both edits show the same
    // digits.
    expert::setMainText("Edit_FS", d->Edit_BZ->text());
    // Bit 0 of F1 comes before bit 1 in the text: F1 = 1 gives "00010" and F1 = 2 gives "00001".
    Wert_OM = QStringLiteral("000") + bit(Flags_F1, 0) + bit(Flags_F1, 1);
    Form1->Edit_OM->setText(Wert_OM);
    Form1->TabSheet_vrt->Edit_MS->setText(QString::number(Wert_MS));
    Form1->MSChange();
    // Bit 6 of F2 selects between the two values; setupMenusAndButtons later picks the baud menu
    // item by the result.
    Wert_BD = (Flags_F2 & 0x40) ? 8 : 5;
    d->Edit_BD->setText(QString::number(Wert_BD));
    d->Edit_TC->setText(bit(Flags_F2, 1));
    Wert_AI = Flags_F1 & 1;
    Form1->TabSheet_qel_14->Edit_AI->setText(QString::number(Wert_AI));
}

// Call it after fillEdits, which sets Wert_BD for the baud choice. The loading flag is cleared as
// the last step, so it still holds while the menus, locks and cycle time are updated.
void setupMenusAndButtons()
{
    codecs::chooseUnitItem(Form1->TabSheet_qel_14->Edit_PC->text());
    static const quint8 kHidden[] = {6, 7}; // 4800 and 9600 baud
    codecs::chooseBaudItem(Wert_BD, kHidden);
    codecs::applyButtonLocks();
    MainDlg->BitBtn_Temp->setEnabled(false);
    expert::call(expert::outside().Berechne_Zykluszeit);
    Default_wird_geladen = false;
}

// placeSwitchPoints looks at the check boxes, not at Flags_F1, so the boxes have to agree with the
// flag bytes before it runs.
void syncFlagBoxes()
{
    for (const char *e : {"Set_F1", "Set_F2", "Set_F3"})
        codecs::syncFlagEditor(e);
}

} // namespace vrt
