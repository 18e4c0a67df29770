/*
 * Shows the bytes of a parameter block on the forms. fillRows walks a table in order and fill
 * handles one row: it assembles the value from the image, stores it in the variables the row
 * names, then lets the row's kind choose how the control displays it. Version and filter rows also
 * set the shared state Softwarestand_Text and Filtertyp. Form1 must exist before version or flag
 * rows are filled.
 */
#include "codecs/typenumber/mapfill.h"

#include "codecs/format.h"
#include "codecs/typenumber/block.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "link/state.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

namespace typenumber {

namespace {

// The text of a row's edit (or, in the main window, also of its label).
void setText(const MapRow &r, const QString &text)
{
    if (r.window == Window::Main)
        expert::setMainText(r.target, text);
    else if (auto *e = qobject_cast<QLineEdit *>(control(r)))
        e->setText(text);
}

// The version of a sensor as a.b.c (c the 16-bit value), of a file as a.b.c.d.
void showVersion(quint32 v)
{
    const quint8 a = quint8(v), b = quint8(v >> 8), c = quint8(v >> 16), d = quint8(v >> 24);
    QLineEdit *edit = aus_Datei ? Form1->Edit_VS_file : Form1->Edit_VS;
    edit->setText(QString::number(v));
    edit->setToolTip(aus_Datei ? QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d)
                               : QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(quint32(c) + 256u * d));
    // A file's version leaves the sensor's in place.
    Softwarestand_Text = Form1->Edit_VS->text();
}

void showFilter(QComboBox *combo, quint8 code, const FillRules &rules)
{
    // Stored before the control check, so Filtertyp follows the image even without a list; the
    // mending below then does not run.
    Filtertyp = code;
    if (!combo)
        return;
    combo->clear();
    for (int i = 0; i < rules.filterItems; ++i)
        combo->addItem(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    // With five items, code 7 becomes 1 in both Filtertyp and the list; the image byte itself is
    // not changed here.
    if (rules.mendUndefinedFilter && Filtertyp >= rules.filterItems) {
        // The text keeps its backslash and r as they stand.
        ui::error(QCoreApplication::translate("Codec", "Undefinierter Messwertfilter in den Parametern,\\rsetze Messwertfilter um auf F01"));
        Filtertyp = 1;
    }
    combo->setCurrentIndex(Filtertyp);
}

QString batteryText(quint32 seconds)
{
    // Counted without time zone.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    const QLocale locale;
    return locale.toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(t.time(), QStringLiteral("HH:mm:ss"));
}

} // namespace

void fill(const MapRow &r, const FillRules &rules)
{
    // Leaves before the variables are touched, so a writer-only row cannot overwrite them.
    if (r.kind == Kind::Unread)
        return;
    // Four bytes fill the 32-bit value; the text and memo kinds read their full length from the
    // image again.
    const quint32 v = imageValue(r.first, qMin(r.bytes, 4));
    if (r.byte)
        *r.byte = quint8(v);
    if (r.word)
        *r.word = quint16(v);
    if (r.number)
        *r.number = double(v);
    if (r.integer)
        *r.integer = int(v);
    QWidget *w = control(r);
    switch (r.kind) {
    case Kind::Number: setText(r, QString::number(v)); break;
    case Kind::Signed32: setText(r, QString::number(qint32(v))); break;
    case Kind::Version: showVersion(v); break;
    case Kind::Spin: setSpinValue(qobject_cast<QSpinBox *>(w), int(v)); break;
    // The cast to qint8 gives the sign: byte 200 becomes -56.
    case Kind::SignedSpin: setSpinValue(qobject_cast<QSpinBox *>(w), int(qint8(quint8(v)))); break;
    case Kind::Flags:
        if (expert::FlagByteEditor *e = Form1->flagEditor(r.target))
            e->fill(v);
        break;
    case Kind::SpinOfTenths: setSpinValue(qobject_cast<QSpinBox *>(w), int(v / 10)); break;
    // Subtracting in 64 bits lets a value below the base go negative instead of wrapping: 0 with
    // base 1 gives -1.
    case Kind::Item: selectItem(qobject_cast<QComboBox *>(w), qint64(v) - r.itemBase); break;
    case Kind::Radio:
        if (auto *g = qobject_cast<RadioGroup *>(w))
            g->setItemIndex(int(qMin<qint64>(qint64(v) - r.itemBase, g->count() - 1)));
        break;
    case Kind::FilterType: showFilter(qobject_cast<QComboBox *>(w), quint8(v), rules); break;
    case Kind::Tenths: setText(r, QLocale().toString(v / 10.0, 'f', 1)); break;
    case Kind::Latin1Text: setText(r, latin1Text(r.first, r.bytes)); break;
    case Kind::Utf8Text: setText(r, utf8Text(r.first, r.bytes)); break;
    case Kind::MemoBytes:
        if (auto *m = qobject_cast<Memo *>(w)) {
            QStringList lines;
            for (int a = r.first; a < r.first + r.bytes; ++a)
                lines << QString::number(codecs::Abbild(a));
            m->lines()->setList(lines);
        }
        break;
    // Reads the image anew because v was assembled low byte first.
    case Kind::BatteryTime: setText(r, batteryText(imageValueBigEndian(r.first, 4))); break;
    case Kind::None:
    case Kind::Unread: break;
    }
}

void fillRows(std::span<const MapRow> rows, const FillRules &rules)
{
    for (const MapRow &r : rows) {
        // Matches the row's first byte only, so the address must begin a row.
        if (r.first == rules.outputModeAt)
            Form1->Edit_OM->setText(Wert_OM);
        fill(r, rules);
    }
}

} // namespace typenumber
