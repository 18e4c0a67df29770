#include "codecs/typenumber/mapproduce.h"

#include "codecs/format.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "link/helpers.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/textfile.h"
#include "shell/forms.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>
#include <vector>

namespace typenumber {

namespace {


QWidget *sourceOf(const MapRow &r)
{
    return r.write.source ? control(r.write.window, r.write.source) : control(r);
}

// The name a refusal gives: the source control, or the address of a variable's row.
QString fieldOf(const MapRow &r)
{
    const char *name = r.write.source ? r.write.source : r.target;
    return name ? QLatin1String(name) : QString::number(r.first);
}

std::optional<QString> textOf(const MapRow &r)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(sourceOf(r)))
        return e->text();
    return std::nullopt;
}

// A whole value over the row's bytes, low byte first (a negative one as its two's
// complement). A byte or a 16-bit value they cannot hold refuses the block: masked,
// it would reach the sensor as another setting. A wider one counts as no number,
// as the qel writers take a serial number.
void spread(const MapRow &r, double value, Bytes out, const QString &text)
{
    const int bits = 8 * int(out.size());
    const bool fits = value >= (bits == 8 ? 0 : -std::ldexp(1.0, bits - 1)) && value <= std::ldexp(1.0, bits) - 1;
    if (!fits && bits == 8)
        refuseByte(fieldOf(r), text);
    if (!fits && bits == 16)
        throw CodecError(codecs::wordRefusalText(fieldOf(r), text));
    if (!fits)
        return;
    const auto v = quint64(qint64(value));
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = int((v >> (8 * k)) & 0xFF);
}

// A number typed with the program's format settings, divided and rounded half to even.
void number(const MapRow &r, double divisor, double factor, Bytes out)
{
    const std::optional<QString> text = textOf(r);
    double v = 0;
    if (text && parseLocaleDouble(*text, &v))
        spread(r, std::nearbyint(v * factor / divisor), out, text->trimmed());
}

void integer(const MapRow &r, Bytes out)
{
    const std::optional<QString> text = textOf(r);
    qint64 n = 0;
    if (text && expert::parseInt(*text, &n))
        spread(r, double(n), out, text->trimmed());
}

void spinValue(const MapRow &r, bool signedByte, Bytes out, double factor = 1.0)
{
    const auto *spin = qobject_cast<const QSpinBox *>(sourceOf(r));
    if (!spin)
        return;
    const int v = signedByte && spin->value() < 0 ? spin->value() + 256 : spin->value();
    spread(r, double(v) * factor, out, QString::number(spin->value()));
}

void modeCode(const MapRow &r, std::span<const ModeCode> codes, Bytes out)
{
    const auto *combo = qobject_cast<const QComboBox *>(sourceOf(r));
    if (!combo || combo->currentIndex() < 0)
        return;
    int code = combo->currentIndex();
    for (const ModeCode &m : codes)
        if (m.item == code) {
            code = m.code;
            break;
        }
    spread(r, code, out, QString::number(code));
}

void flagByte(const MapRow &r, Bytes out)
{
    const expert::FlagByteEditor *editor = Form1->flagEditor(r.write.source ? r.write.source : r.target);
    if (editor && editor->label())
        out[0] = numberByte(editor->label()->text(), editor->label()->objectName());
}

// The tag as it is sent: through the "ANSI" code page (what it lacks becomes "?"),
// filled up with `pad`, as UTF-8 cut to the field at a character's start (a cut
// inside a character would leave the sensor a text that does not decode).
QByteArray tagBytes(const QString &text, int count, quint8 pad)
{
    const QString ansi = textfile::fromAnsi(textfile::toAnsi(text));
    QByteArray utf8 = ansi.leftJustified(count, QChar(pad)).toUtf8();
    if (utf8.size() > count) {
        qsizetype cut = count;
        while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    return utf8.leftJustified(count, char(pad));
}

// The item of a list or radio group plus the row's base; no selection, or an item
// below the field's first value (a list's "off" item), leaves the byte last read.
void item(const MapRow &r, Bytes out)
{
    QWidget *w = sourceOf(r);
    int index = -1;
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        index = combo->currentIndex();
    else if (const auto *radio = qobject_cast<const RadioGroup *>(w))
        index = radio->itemIndex();
    if (index < 0 || index + r.itemBase < 0)
        return;
    spread(r, index + r.itemBase, out, QString::number(index + r.itemBase));
}

void memoLines(const MapRow &r, Bytes out)
{
    const auto *memo = qobject_cast<Memo *>(sourceOf(r));
    if (!memo)
        return;
    const Lines *lines = memo->lines();
    for (int k = 0; k < int(out.size()) && k < lines->count(); ++k)
        out[k] = numberByte(lines->at(k), fieldOf(r));
}

void variable(const MapRow &r, Bytes out)
{
    double v = 0;
    if (r.byte)
        v = *r.byte;
    else if (r.word)
        v = *r.word;
    else if (r.number)
        v = std::nearbyint(*r.number);
    else if (r.integer)
        v = *r.integer;
    else
        return;
    spread(r, v, out, QString::number(v));
}

} // namespace

void produce(const MapRow &r, const ProduceRules &rules, Bytes out)
{
    switch (r.write.put) {
    case Put::Image: break;
    case Put::Number: number(r, 1.0, 1.0, out); break;
    case Put::PerUnit: number(r, rules.unit, 1.0, out); break;
    case Put::Tenfold: number(r, 1.0, 10.0, out); break;
    case Put::Integer: integer(r, out); break;
    case Put::Byte:
        if (const std::optional<QString> text = textOf(r))
            out[0] = numberByte(*text, fieldOf(r));
        break;
    case Put::FlagByte: flagByte(r, out); break;
    case Put::Value: spinValue(r, false, out); break;
    case Put::TenfoldValue: spinValue(r, false, out, 10.0); break;
    case Put::SignedValue: spinValue(r, true, out); break;
    case Put::Item: item(r, out); break;
    case Put::ModeCode: modeCode(r, rules.modeCodes, out); break;
    case Put::Characters:
        if (const std::optional<QString> text = textOf(r))
            for (int k = 0; k < int(out.size()); ++k) {
                if (rules.refuseWideCharacters && k < text->size() && text->at(k).unicode() > 255)
                    refuseByte(fieldOf(r), QString::number(text->at(k).unicode()));
                out[k] = latin1Byte(*text, k, rules.textPad);
            }
        break;
    case Put::Utf8:
        if (const std::optional<QString> text = textOf(r)) {
            const QByteArray bytes = tagBytes(*text, int(out.size()), rules.tagPad);
            for (int k = 0; k < int(out.size()); ++k)
                out[k] = quint8(bytes.at(k));
        }
        break;
    case Put::MemoLines: memoLines(r, out); break;
    case Put::Millimetres:
        if (r.number) {
            const quint16 count = codecs::mmToCount(*r.number, rules.unit);
            out[0] = count & 0xFF;
            out[1] = count >> 8;
        }
        break;
    case Put::Variable: variable(r, out); break;
    }
}

QStringList producedBlock(const QString &tag, const BlockLayout &layout,
                          std::initializer_list<std::span<const MapRow>> layouts, int type,
                          const ProduceRules &rules)
{
    std::vector<std::optional<int>> bytes(size_t(layout.count));
    for (auto rows : layouts)
        for (const MapRow &r : rows)
            if (r.write.put != Put::Image && writtenFor(r.write.types, type))
                produce(r, rules, Bytes(bytes).subspan(size_t(r.first), size_t(r.bytes)));
    return buildBlock(tag, layout, [&bytes](int a) { return bytes[size_t(a)]; });
}

} // namespace typenumber
