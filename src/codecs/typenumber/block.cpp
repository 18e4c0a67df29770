/*
 * Moves parameter blocks between text lines and the byte image for the type-number codecs. On
 * reading, each line is parsed, checked against the keep ranges and stored under the address it
 * names; numbers and texts are then picked from the image. On writing, buildBlock asks a source
 * for each address and falls back on Parameter_Abbild, so a block should have been read first. The
 * byte helpers turn control contents into values such a source can return. Whether a file byte is
 * held back depends on the shared aus_Datei and Modus_Wort.
 */
#include "codecs/typenumber/block.h"

#include "codecs/format.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QSpinBox>
#include <algorithm>

namespace typenumber {

namespace {

struct FamilyRow {
    Codec codec;
    BlockLayout layout;
};
// Each spare slot lies at or beyond the block's count (255 for 128, 500 for 500), so an unreadable
// line never overwrites a real address.
const FamilyRow kFamilies[] = {
    {Codec::kibo, {128, 255}},    {Codec::fyrf, {128, 255}},   {Codec::hovf, {128, 255}},
    {Codec::vrtplus, {500, 500}}, {Codec::nyl113, {500, 500}}, {Codec::gavx, {500, 500}},
    {Codec::qelta, {500, 500}},   {Codec::qrvplus, {1280, 1280, AddressForm::BeforeColon}},
};

// The number of a run of decimal digits; nothing when it is empty or holds another sign.
std::optional<int> digits(QStringView s)
{
    // all_of is true for an empty run, hence the separate test. isDigit also accepts digits of
    // other scripts, hence the limit of 128; signs and blanks, which toInt would accept, are
    // refused too.
    const bool all = !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    return all ? std::optional<int>(s.toInt()) : std::nullopt;
}

// The address of a line in the four-digit form (the digits before the first ":"),
// when it names one, and its value (the three characters after the colon; 0 when
// they are no number).
std::optional<int> addressBeforeColon(const QString &line, int *value)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    *value = colon >= 0 ? digits(QStringView(line).mid(colon + 1, 3)).value_or(0) : 0;
    // Only three or four digits count as an address: "1279:007" is address 1279 with value 7,
    // while "12:005" names none.
    if (colon != 3 && colon != 4)
        return std::nullopt;
    return digits(QStringView(line).left(colon));
}

bool kept(int address, std::span<const KeepRange> keep)
{
    // Data read from the sensor is never held back.
    if (!aus_Datei)
        return false;
    // The first range that contains the address decides, so where ranges overlap their order
    // matters.
    for (const KeepRange &k : keep) {
        if (address < k.first || address > k.last)
            continue;
        const bool defaults = Modus_Wort.intern() == ModusWort::Intern::Default;
        switch (k.unless) {
        case KeepUnless::Never: return true;
        case KeepUnless::DefaultWord: return !defaults;
        case KeepUnless::DefaultOrProduction: return !defaults && !Modus_Wort.isProduktion();
        case KeepUnless::Production: return !Modus_Wort.isProduktion();
        }
    }
    return false;
}

} // namespace

const BlockLayout *layoutOf(Codec c)
{
    for (const FamilyRow &f : kFamilies)
        if (f.codec == c)
            return &f.layout;
    return nullptr;
}

bool isTypeNumberCodec(Codec c) { return layoutOf(c) != nullptr; }

ParsedLine parseLine(const QString &line, const BlockLayout &layout)
{
    int element = layout.spare;
    int value = 0;
    if (layout.form == AddressForm::Columns) {
        const codecs::AddressLine l = codecs::addressLine(line, layout.spare);
        element = l.address;
        value = l.value;
    } else if (const std::optional<int> a = addressBeforeColon(line, &value)) {
        element = *a;
    }
    // An address outside the block is no address of it: the spare slot takes it.
    if (element >= layout.count)
        element = layout.spare;
    // Only the low eight bits survive: a value of 300 is stored as 44.
    return {element, quint8(value & 0xFF)};
}

void walkBlock(const QStringList &memo, const BlockLayout &layout, std::span<quint8> image, std::span<const KeepRange> keep)
{
    for (int i = 1; i <= layout.count; ++i) {
        const ParsedLine l = parseLine(memo.value(i), layout);
        if (!kept(l.element, keep) && size_t(l.element) < image.size())
            image[size_t(l.element)] = l.value;
    }
}

QStringList readBlock(const QStringList &memo, const BlockLayout &layout, std::span<const KeepRange> keep)
{
    Anzahl_Adressen = layout.count;
    walkBlock(memo, layout, Parameter_Abbild, keep);
    return memo.mid(layout.count + 1);
}

quint32 imageValue(int address, int bytes)
{
    quint32 v = 0;
    // More than four bytes would shift by 32 or more, which is undefined for this type.
    for (int k = 0; k < bytes; ++k)
        v |= quint32(codecs::Abbild(address + k)) << (8 * k);
    return v;
}

quint32 imageValue(std::span<const quint8> image, int address, int bytes)
{
    quint32 v = 0;
    // A byte outside the image adds nothing, but the others keep their place in the number.
    for (int k = 0; k < bytes; ++k)
        if (address + k >= 0 && size_t(address + k) < image.size())
            v |= quint32(image[size_t(address + k)]) << (8 * k);
    return v;
}

quint32 imageValueBigEndian(int address, int bytes)
{
    quint32 v = 0;
    for (int k = 0; k < bytes; ++k)
        v = (v << 8) | codecs::Abbild(address + k);
    return v;
}

QStringList buildBlock(const QString &tag, const BlockLayout &layout, const ByteSource &source)
{
    QStringList out{tag};
    out.reserve(layout.count + 1);
    for (int a = 0; a < layout.count; ++a) {
        // An empty source must not be called, as std::function would throw; the block then repeats
        // the image.
        const std::optional<int> v = source ? source(a) : std::nullopt;
        // A source that lets a value beyond a byte through would break the line form.
        if (v && (*v < 0 || *v > 255))
            refuseByte(QString::number(a), QString::number(*v));
        out << fmt3(a) + QLatin1Char(':') + fmt3(v ? *v : codecs::Abbild(a));
    }
    return out;
}

void refuseByte(const QString &field, const QString &text)
{
    throw CodecError(codecs::byteRefusalText(field, text));
}

std::optional<int> numberByte(const QString &text, const QString &field)
{
    qint64 n = 0;
    if (!expert::parseInt(text, &n))
        return std::nullopt;
    // Checked at 64 bits, before narrowing: 4294967301 would otherwise become 5 as an int.
    if (n < 0 || n > 255)
        refuseByte(field, text.trimmed());
    return int(n);
}

std::optional<int> itemByte(const QComboBox *combo, const QString &field)
{
    if (!combo || combo->currentIndex() < 0)
        return std::nullopt;
    if (combo->currentIndex() > 255)
        refuseByte(field, QString::number(combo->currentIndex()));
    return combo->currentIndex();
}

int latin1Byte(const QString &text, int k, quint8 pad)
{
    if (k >= text.size())
        return pad;
    // A character the byte cannot hold is sent as "?", as the UTF-8 texts send it:
    // the old byte would leave a stale letter inside the text typed.
    const ushort code = text.at(k).unicode();
    return code <= 255 ? int(code) : int('?');
}

int ansiByte(const QString &text, int k, quint8 pad)
{
    const QByteArray bytes = textfile::toAnsi(text);
    // The cast matters where char is signed: the euro sign, 0x80, would come out as -128 and be
    // refused by buildBlock instead of giving 128.
    return k < bytes.size() ? quint8(bytes.at(k)) : pad;
}

FamilyRoutines underFillFlag(const FamilyRoutines &r)
{
    auto wrap = [](const std::function<void()> &fn) -> std::function<void()> {
        // A missing routine stays empty, so a test for it still works after wrapping.
        if (!fn)
            return {};
        return [fn] {
            // Held until fn returns or throws. The lambda owns a copy of fn, so it may outlive
            // `r`.
            const expert::FillScope filling;
            fn();
        };
    };
    return {wrap(r.reader), wrap(r.filler), wrap(r.setup), wrap(r.writer), wrap(r.identity)};
}

void setSpinValue(QSpinBox *spin, int value)
{
    if (!spin)
        return;
    ui::setTag(spin, 1);
    spin->setValue(value);
    ui::setTag(spin, 0);
}

void selectItem(QComboBox *combo, qint64 item)
{
    if (combo)
        combo->setCurrentIndex(item >= 0 && item < combo->count() ? int(item) : -1);
}

namespace {
QByteArray nonZeroBytes(std::span<const quint8> image, int first, int count)
{
    QByteArray bytes;
    // `count` is the number of addresses looked at, not of characters: 65, 0, 66 gives "AB" from
    // three.
    for (int a = first; a < first + count; ++a)
        if (a >= 0 && size_t(a) < image.size() && image[size_t(a)] != 0)
            bytes.append(char(image[size_t(a)]));
    return bytes;
}
} // namespace

QString latin1Text(int first, int count) { return latin1Text(Parameter_Abbild, first, count); }

QString latin1Text(std::span<const quint8> image, int first, int count)
{
    return QString::fromLatin1(nonZeroBytes(image, first, count));
}

QString utf8Text(int first, int count) { return QString::fromUtf8(nonZeroBytes(Parameter_Abbild, first, count)); }

} // namespace typenumber
