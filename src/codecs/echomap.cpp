/*
 * Translates between register bytes and the program's variables and edits by means of a family's
 * row table. On reading, decodeLine finds the row that holds an address and decode stores the
 * field's value once, at its first line. On writing, encodeAddress finds the same row and encode
 * returns the text of one byte. Distances pass through the caller's DistanceScale in both
 * directions. Two kinds of failure are kept apart: ConversionError leaves a line out, while
 * CodecError refuses the write. The show functions copy the decoded variables into the edits that
 * the writer later reads.
 */
#include "codecs/echomap.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "model/dispatch.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/outside.h"
#include "model/expert/form1.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace codecs::echo {

namespace {

// A byte typed as a number. One the register cannot hold refuses the write and the
// save: leaving its line out would report a value written that never was.
QString checkedByte(qint64 n, const QString &field, const QString &typed)
{
    if (n < 0 || n > 255)
        throw CodecError(byteRefusalText(field, typed.trimmed()));
    return fmt3(n);
}

// The field's name in a refusal: "Edit_SI" -> "SI".
QString fieldOf(const QLineEdit &e) { return e.objectName().mid(5); }

// Counts of a distance for a 16-bit register. A negative one goes as its two's
// complement; one the register cannot hold at all is refused, not masked.
long checkedCounts(long counts, const QString &field, const QString &typed)
{
    // The limits join the signed and unsigned 16-bit ranges, so -1 and 65535 both pass and end up
    // as the same register pattern.
    if (counts < -32768 || counts > 65535)
        throw CodecError(wordRefusalText(field, typed.trimmed()));
    return counts;
}

// A row without an edit function and one whose edit does not exist yet end alike, in a
// ConversionError, so encode can use the reference unchecked.
const QLineEdit &editOf(const MapRow &r)
{
    const QLineEdit *e = r.edit ? r.edit() : nullptr;
    if (!e)
        throw ConversionError(QStringLiteral("no control"));
    return *e;
}

QString mainText(const char *name)
{
    const auto *e = qobject_cast<QLineEdit *>(expert::mainControl(name));
    if (!e)
        throw ConversionError(QStringLiteral("no control"));
    return e->text();
}

QString outputModeLow()
{
    const QString om = Form1->Edit_OM->text();
    // Checked first because the fourth and fifth characters are read below. With Edit_AI at 1 and
    // those characters 1 and 0, the sum is 4 + 2 + 0 = 6.
    if (om.size() < 5)
        throw ConversionError(QStringLiteral("'%1' has no fifth character").arg(om));
    const qint64 v = integerOf(Form1->TabSheet_qel_14->Edit_AI->text()) * 4 + integerOf(om.mid(3, 1)) * 2
                     + integerOf(om.mid(4, 1));
    return fmt3(v & 0x07); // bits 3 to 7 are written 0
}

// Takes the value from the caption of the editor's label, so what is written is what the window
// shows.
QString flagLabel(const char *editor)
{
    const expert::FlagByteEditor *e = Form1->flagEditor(editor);
    if (!e)
        throw ConversionError(QStringLiteral("no control"));
    const QString text = e->label()->text();
    return checkedByte(integerOf(text), QString::fromLatin1(editor).mid(4), text); // "Set_PCfyr" -> "PCfyr"
}

} // namespace

// Matches a row's start only: for a two-byte row at 10, address 11 gives null here, while rowAt
// returns the row.
const MapRow *rowOf(std::span<const MapRow> map, int address)
{
    for (const MapRow &r : map)
        if (r.address == address)
            return &r;
    return nullptr;
}

// A row of width 2 at address 10 answers for 10 and 11. With overlapping rows the earlier one in
// the table wins.
const MapRow *rowAt(std::span<const MapRow> map, int address)
{
    for (const MapRow &r : map)
        if (address >= r.address && address < r.address + r.width)
            return &r;
    return nullptr;
}

void decode(const MapRow &r, quint8 v, quint32 w, const DistanceScale &scale)
{
    switch (r.in) {
    case In::Ignore:
    case In::Image: break;
    case In::Byte: r.store(v); break;
    case In::Word: r.store(w); break;
    case In::Calibration:
        if (!aus_Datei)
            r.store(w);
        break;
    // A sensor's value is stored in any case; a file's value only in the Default mode, otherwise
    // the variable keeps what it had.
    case In::Trim:
        if (!aus_Datei || Modus_Wort.intern() == ModusWort::Intern::Default)
            r.store(w);
        break;
    case In::Mm: r.store(scale.toMm(w)); break;
    // Uses Wert_BZ as it stands at this moment, so the row that sets Wert_BZ has to be decoded
    // earlier; a later change does not correct Wert_FS.
    case In::FsRelative: Wert_FS = scale.toMm(w) + Wert_BZ; break;
    case In::Hold: r.store(2.0 * w); break;
    case In::KP: Wert_KP = 128; break;
    case In::DeviceId: Form1->Edit_DI->setText(QString::number(r.width == 1 ? v : w)); break;
    case In::Mode:
        // Bit 2 is split off for Wert_AI, while the text is made from the whole byte: 6 gives a
        // Wert_AI of 1.
        Wert_AI = (v >> 2) & 1;
        Wert_OM = outputModeText(v);
        break;
    // 20 stays 20, 21 becomes 0 and 255 stays 255.
    case In::Delay: Einschaltverzoegerung = v <= 20 || v == 255 ? v : 0; break;
    }
}

void decodeLine(std::span<const MapRow> map, int address, quint8 v, quint32 w, const DistanceScale &scale)
{
    const MapRow *r = rowAt(map, address);
    if (!r)
        return;
    // Done for each line of the row, before the first-line test below; otherwise only the first
    // byte of a wider field would reach the image.
    if (r->in == In::Image)
        Abbild(address - 1) = v;
    if (r->address == address)
        decode(*r, v, w, scale);
}

// Here k is the byte's offset within the row, 0 for its first address. Each call converts the
// whole field anew, so both bytes of a word pass the same check.
QString encode(const MapRow &r, int k, const DistanceScale &scale)
{
    switch (r.out) {
    case Out::Fixed: return QLatin1String(r.fixed);
    case Out::Byte: {
        const QLineEdit &e = editOf(r);
        return checkedByte(integerOf(e.text()), fieldOf(e), e.text());
    }
    case Out::RoundedByte: {
        const QLineEdit &e = editOf(r);
        // In the default rounding mode lrint takes halves to the even neighbour: 2.5 becomes 2 and
        // 3.5 becomes 4. The range is checked after rounding, so 255.4 still passes as 255.
        return checkedByte(std::lrint(numberOf(e.text())), fieldOf(e), e.text());
    }
    case Out::FloatStr: {
        const QLineEdit &e = editOf(r);
        return k == 0 ? FloatStrToLo(e.text(), fieldOf(e)) : FloatStrToHi(e.text(), fieldOf(e));
    }
    case Out::MmEdit: {
        const QLineEdit &e = editOf(r);
        return wordByte(checkedCounts(scale.toCounts(numberOf(e.text())), fieldOf(e), e.text()), k);
    }
    case Out::MmValue: {
        const double mm = r.value();
        const long counts = scale.toCounts(mm);
        // The refusal shows the distance as the user sees it, with Nachkommastellen decimals, and
        // not the count that failed.
        if (r.fixed)
            checkedCounts(counts, QLatin1String(r.fixed), distanceText(mm, Nachkommastellen));
        return wordByte(counts, k);
    }
    case Out::WordValue: {
        const QString text = QString::number(qint64(r.value())); // all digits, not six
        const QLineEdit &typed = editOf(r);
        try {
            return k == 0 ? FloatStrToLo(text, fieldOf(typed)) : FloatStrToHi(text, fieldOf(typed));
        } catch (const CodecError &) {
            // The register holds half of what was typed: the refusal shows the typed value.
            throw CodecError(wordRefusalText(fieldOf(typed), typed.text().trimmed()));
        }
    }
    case Out::ByteValue: return fmt3(quint8(r.value()));
    case Out::Item: {
        const double item = r.value();
        // Tested before the cast, because a negative item has no byte value to convert to.
        if (item < 0)
            throw ConversionError(QStringLiteral("no item chosen"));
        return fmt3(quint8(item));
    }
    case Out::FlagLabel: return flagLabel(r.fixed);
    case Out::FsRelative: {
        const QString fs = mainText("Edit_FS");
        // The reverse of decode's FsRelative: the offset is taken off in millimetres before
        // scaling, so 500 with an Edit_BZ of 200 is converted as 300.
        const long counts = scale.toCounts(numberOf(fs) - numberOf(Form1->TabSheet_divs->Edit_BZ->text()));
        return wordByte(checkedCounts(counts, QStringLiteral("FS"), fs), k);
    }
    case Out::RangeClass: {
        // No item chosen (a class the list does not name): the class the block holds.
        const int item = Form1->ComboBox_TY->currentIndex();
        return fmt3(item >= 0 ? item : Reichweitentyp);
    }
    case Out::ModeLow: return outputModeLow();
    case Out::Mode: {
        const QString om = Form1->Edit_OM->text();
        return checkedByte(outputModeByte(om, Form1->TabSheet_qel_14->Edit_AI->text()), QStringLiteral("OM"), om);
    }
    // The same element that decodeLine filled: address r.address + k, less one.
    case Out::Image: return fmt3(Abbild(r.address + k - 1));
    case Out::Word: return wordByte(long(quint16(r.value())), k);
    }
    // Only a value outside the enumeration gets here; it yields the empty text that encodeAddress
    // also gives for an address without a row.
    return {};
}

QString encodeAddress(std::span<const MapRow> map, int address, const DistanceScale &scale)
{
    const MapRow *r = rowAt(map, address);
    return r ? encode(*r, address - r->address, scale) : QString();
}

QString charCode(const QString &text, int k)
{
    return fmt3(k < text.size() ? text.at(k).unicode() & 0xFF : 32);
}

// The rows point at the variables themselves, so each call shows their current values.
void showDistances(std::span<const FormDistance> rows)
{
    for (const FormDistance &d : rows)
        d.edit()->setText(distanceText(*d.value, Nachkommastellen));
}

void showNumbers(std::span<const FormNumber> rows)
{
    // The cast drops any fraction and keeps large numbers in plain digits, where a double could be
    // printed with an exponent.
    for (const FormNumber &n : rows)
        n.edit()->setText(QString::number(qint64(n.value())));
}

void showMapEdits(std::span<const MainDistanceEdit> main, std::span<const FormDistance> distances,
                  std::span<const FormNumber> numbers, int hysteresis)
{
    for (const MainDistanceEdit &d : main)
        expert::setMainText(d.edit, distanceText(*d.value, Nachkommastellen));
    // Limited to the edits that exist, since first() must not be asked for more elements than the
    // span has.
    for (const MainDistanceEdit &d : hysteresisEdits().first(std::min<size_t>(hysteresis, hysteresisEdits().size())))
        expert::setMainText(d.edit, distanceText(*d.value, Nachkommastellen));
    showDistances(distances);
    showNumbers(numbers);
    Form1->Edit_OM->setText(Wert_OM);
    // A class beyond the list selects nothing. Class 7 in a list of five items gives index -1, and
    // encode's RangeClass then writes 7 back from Reichweitentyp.
    Form1->ComboBox_TY->setCurrentIndex(Reichweitentyp < Form1->ComboBox_TY->count() ? Reichweitentyp : -1);
}

} // namespace codecs::echo
