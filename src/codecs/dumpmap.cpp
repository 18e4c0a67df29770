/*
 * Moves a block of 255 address lines between its text, the byte image and the window controls,
 * guided by a family's table of rows. Reading parses the lines into the image, and the fill
 * functions then set the controls from it. Writing goes the other way: for each address a special
 * answer comes first, then the control of the covering row, then the image byte. The image is
 * therefore both the source of the display and the fallback of the writer, so it has to be read
 * before either. The flag aus_Datei decides which controls, version fields and identity record a
 * block may change.
 */
#include "codecs/dumpmap.h"

#include "codecs/format.h"
#include "codecs/identity.h"
#include "codecs/typenumber/windowsetup.h"
#include "link/helpers.h"
#include "model/blocktext.h"
#include "model/dispatch.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "link/state.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace codecs::dump {

namespace {

// One past the last real address 254, so a line that does not parse cannot overwrite a register.
constexpr int kSpare = 255;

QString imageText(int a) { return fmt3(image(a)); }

// The field's name in a refusal: the control's name without its kind.
QString fieldName(const Row &r)
{
    // Cuts at the first underscore only, so later ones stay in the name; a name without one is
    // used whole.
    const QString name = QLatin1String(r.name);
    const int cut = name.indexOf(QLatin1Char('_'));
    return cut >= 0 ? name.mid(cut + 1) : name;
}

// Byte k of a value the row's bytes hold; a refusal for one they cannot hold.
QString byteOfValue(const Row &r, qint64 v, int k, const QString &shown)
{
    // One byte allows 0 to 255, two bytes 0 to 65535. Four bytes also accept negatives down to
    // -2147483648, because such a field may be shown as a signed number.
    const qint64 max = r.bytes >= 4 ? 0xFFFFFFFFLL : (qint64(1) << (8 * r.bytes)) - 1;
    const qint64 min = r.bytes >= 4 ? -0x80000000LL : 0;
    if (v < min || v > max)
        throw CodecError(r.bytes == 1 ? codecs::byteRefusalText(fieldName(r), shown)
                                      : codecs::wordRefusalText(fieldName(r), shown));
    // The cast comes before the shift so that a negative value yields its two's-complement bytes:
    // -2 gives 254, then 255 for the other three. A two-byte 300 gives 44 for k = 0 and 1 for k =
    // 1.
    return fmt3((quint64(v) >> (8 * k)) & 0xFF);
}

// A decimal text: the image byte when it is no number.
QString byteOfText(const Row &r, const QString &text, int a)
{
    qint64 n = 0;
    // Only text that is no number falls back to the image; a number out of range goes on to
    // byteOfValue and is refused there.
    if (!expert::parseInt(text, &n))
        return imageText(a);
    return byteOfValue(r, n, a - r.first, text.trimmed());
}

} // namespace


void beginBlock(const QString &tag)
{
    Sensor_Typ = tag;
    Sensor_Familie = QStringLiteral("qel");
    Anzahl_Adressen = kAddresses;
}

// Returned by reference, so the reader stores through the same call that the writer reads with.
quint8 &image(int address) { return codecs::Abbild(address); }

// Bytes 44 and 1 give 44 + 256 = 300. At most four bytes may be asked for, since a fifth would
// shift by 32, the full width of the type.
quint32 imageValue(int first, int bytes)
{
    quint32 v = 0;
    for (int k = 0; k < bytes; ++k)
        v |= quint32(image(first + k)) << (8 * k);
    return v;
}

void readImage(const QStringList &lines)
{
    for (int i = 1; i <= kAddresses; ++i) {
        const codecs::AddressLine l = codecs::addressLine(lines, i, kSpare);
        // Stored under the address the line itself names, not under its position, so lines in
        // another order still land correctly and the last of two equal addresses wins.
        image(l.address) = l.value;
    }
    // A saved file's first note (line 256) is no register.
    ParamList->Memo_Head->lines()->setList(BlockText::notesBeforeStop(lines.mid(kAddresses + 1)));
}

quint32 lineNumber(const QStringList &lines, int i, int bytes) { return codecs::lineField(lines, i, bytes); }

// Looks the control up by name on each call. Callers pass the result through qobject_cast, so a
// null and a control of another class are both treated as missing.
QWidget *control(const Row &r)
{
    if (!r.name)
        return nullptr;
    if (r.window == Window::Main)
        return expert::mainControl(r.name);
    return Form1 ? Form1->findChild<QWidget *>(QLatin1String(r.name)) : nullptr;
}

bool fills(const Row &r)
{
    switch (r.filled) {
    case Filled::Always: return true;
    case Filled::NotFromFile: return !aus_Datei;
    case Filled::NotFromFileExceptProduction: return !aus_Datei || Modus_Wort.isProduktion();
    case Filled::Never: return false;
    }
    return false;
}

void fill(const Row &r)
{
    // Longer rows are character or memo fields that read the image byte by byte; for them v stays
    // 0 and imageValue is not called beyond its four bytes.
    const quint32 v = r.bytes <= 4 ? imageValue(r.first, r.bytes) : 0;
    QWidget *w = control(r);
    switch (r.control) {
    case Control::Spin:
        // A four-byte pattern 0xFFFFFFFE is shown as -2; produce turns it back into the same
        // pattern.
        if (auto *s = qobject_cast<QSpinBox *>(w))
            s->setValue(r.bytes >= 4 ? qint32(v) : int(v));
        break;
    case Control::Number:
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(QString::number(v));
        break;
    case Control::Characters:
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            QString text;
            for (int k = 0; k < r.bytes; ++k)
                text += QChar(image(r.first + k));
            e->setText(text);
        }
        break;
    case Control::MemoLines:
        if (auto *m = qobject_cast<Memo *>(w)) {
            QStringList lines;
            for (int k = 0; k < r.bytes; ++k)
                lines << QString::number(image(r.first + k));
            m->lines()->setList(lines);
        }
        break;
    case Control::Flags:
        // Found by r.editor, not by the control w: r.name is the label that the writer reads.
        if (expert::FlagByteEditor *e = Form1->flagEditor(r.editor))
            e->fill(v);
        break;
    case Control::Image: break;
    }
}

void fillRows(std::span<const Row> rows)
{
    for (const Row &r : rows)
        if (fills(r))
            fill(r);
}

// Expects an address inside the row, which writeBlock checks before calling. Each call converts
// the whole field and returns one byte of it, so an unfit value is already refused at the row's
// first address.
QString produce(const Row &r, int a)
{
    QWidget *w = control(r);
    const int k = a - r.first;
    switch (r.control) {
    case Control::Spin:
        if (auto *s = qobject_cast<QSpinBox *>(w)) {
            // A 32-bit field goes back as the pattern its int holds.
            const qint64 v = r.bytes >= 4 ? qint64(quint32(s->value())) : qint64(s->value());
            return byteOfValue(r, v, k, QString::number(s->value()));
        }
        break;
    case Control::Number:
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return byteOfText(r, e->text(), a);
        break;
    case Control::Characters:
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            const QString text = e->text();
            if (k >= text.size())
                return fmt3(' '); // the edit mask fills up with blanks
            const ushort code = text.at(k).unicode();
            // A character beyond Latin-1 has no single-byte code, so it is refused instead of
            // being cut down.
            if (code > 255)
                throw CodecError(codecs::byteRefusalText(fieldName(r), text.at(k)));
            return fmt3(code);
        }
        break;
    case Control::MemoLines:
        if (auto *m = qobject_cast<Memo *>(w)) {
            const QStringList lines = m->lines()->list();
            // A memo with fewer lines than the field has bytes leaves the remaining addresses at
            // their image bytes.
            if (k >= lines.size())
                return imageText(a);
            // Each memo line is a value of its own, so a one-byte row starting at a is passed: the
            // limit becomes 255 and the byte index 0. The kept name still identifies the memo in a
            // refusal.
            return byteOfText(Row{a, 1, r.control, r.window, r.name, r.filled}, lines.at(k), a);
        }
        break;
    case Control::Flags:
        if (auto *l = Form1->findChild<QLabel *>(QLatin1String(r.name)))
            return byteOfText(r, l->text(), a);
        break;
    case Control::Image: break;
    }
    // Reached when the control is missing or of another class, and for Image rows; the byte goes
    // back as it was read.
    return imageText(a);
}

void writeBlock(const QString &tag, std::span<const Row> rows,
                const std::function<std::optional<QString>(int)> &special)
{
    Anzahl_Adressen = kAddresses;
    QStringList out{tag};
    for (int a = 0; a < kAddresses; ++a) {
        // An answer here skips the row search, so a fixed or identity byte wins over what a
        // control shows.
        std::optional<QString> v = special(a);
        if (!v) {
            for (const Row &r : rows)
                if (a >= r.first && a < r.first + r.bytes) {
                    // The first row that covers the address decides; a later overlapping row is
                    // not consulted.
                    v = produce(r, a);
                    break;
                }
        }
        out << fmt3(a) + QLatin1Char(':') + v.value_or(imageText(a));
    }
    Form1->TabSheet_parameter->MemoParams->lines()->setList(out);
}

// A file's version leaves the sensor's number and edit alone. A sensor's version is shown in both
// edits, while VS_Nummer_Datei keeps its value.
void showVersion(quint32 v)
{
    VS_Nummer = int(v);
    const QString text = QString::number(v);
    if (aus_Datei) {
        VS_Nummer_Datei = int(v);
        Form1->Edit_VS_file->setText(text);
    } else {
        VS_Nummer_Sensor = int(v);
        Form1->Edit_VS->setText(text);
        Form1->Edit_VS_file->setText(text);
    }
}

void recordIdentity(const QString &tag, const QStringList &lines, int first, int last)
{
    if (aus_Datei)
        return;
    // Collected in a fresh record that replaces the old one as a whole at the end, so no byte of
    // an earlier sensor survives in it.
    codecs::SensorIdentity identity;
    identity.begin(tag);
    for (int i = 1; i <= kAddresses; ++i) {
        const codecs::AddressLine l = codecs::addressLine(lines, i, kSpare);
        if (l.address >= first && l.address <= last && codecs::lineValue(lines, i))
            identity.record(l.address, l.value);
    }
    codecs::sensorIdentity() = identity;
}

// Meant to be asked from writeBlock's special function: an empty answer passes the address on to
// its row or the image, and a refusal ends the write before MemoParams changes.
std::optional<QString> identityByte(const QString &tag, int a)
{
    if (Modus_Wort.isProduktion() || Speichern_unter_aktiv)
        return std::nullopt;
    const std::optional<quint8> b = codecs::sensorIdentity().byte(tag, a);
    // The edits may still show another sensor's identity.
    if (!b)
        throw CodecError(codecs::identityMissingText());
    return fmt3(*b);
}

void buildControls(std::span<const Row> rows, QWidget *parent, const char *prefix,
                   const std::function<void(QWidget *)> &place)
{
    for (const Row &r : rows) {
        if (r.window != Window::Form1 || !r.name || !QLatin1String(r.name).startsWith(QLatin1String(prefix)))
            continue;
        // Controls already present are kept and not passed to place, so calling this again for the
        // same page adds no duplicates.
        if (parent->findChild<QWidget *>(QLatin1String(r.name)))
            continue;
        if (r.control == Control::Spin) {
            auto *s = ui::named<SpinEdit>(QLatin1String(r.name), parent);
            // One byte gives 0 to 255, two bytes 0 to 65535. Four-byte fields are left out because
            // the shift would overflow an int and their spin edit also shows negatives.
            if (r.bytes < 4)
                s->setLimits(0, (1 << (8 * r.bytes)) - 1);
            place(s);
        } else if (r.control == Control::Number) {
            auto *e = ui::named<QLineEdit>(QLatin1String(r.name), parent);
            // The text is a valid number from the start, so until it is filled the writer takes 0
            // from this edit and not the image byte.
            e->setText(QStringLiteral("0"));
            place(e);
        }
    }
}

void setupStart(QWidget *addonPanel)
{
    typenumber::buttonsAndLocks();
    Default_wird_geladen = false;
    // The controls are named by text, so renaming one in the main window is not caught at compile
    // time.
    for (const char *n : {"Label_bz", "Label_bz_Wert", "Label_FS", "Edit_FS", "Bevel_FS", "Shape_FS", "Label11",
                          "Edit_DR", "Label_RR1", "CheckBox_noise_supression", "CheckBox_DN"})
        expert::setMainVisible(n, false);
    Form1->AbColBitBtn_Online->setVisible(false);
    MainDlg->Button_ADDON->setVisible(true);
    addonPanel->setVisible(true);
}

} // namespace codecs::dump
