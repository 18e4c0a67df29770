/*
 * Produces the text and the timing of a tab-separated measurement log. The sensor type selects a
 * column set, and header and rows are both built from that set's one list, which keeps them
 * aligned. RowCycle decides whether a line is due, measured from the moment given to start, which
 * must therefore be called first. ProtocolFile gathers the finished lines in memory and puts them
 * on disk only at flush or close.
 */
#include "measure/protocol.h"

#include "codecs/format.h"
#include "model/textfile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace measure {

namespace {

constexpr qint64 kDayMs = 86'400'000;

QString oneDecimal(double v) { return codecs::distanceText(v, 1); }
// Divides by 9 and rounds to a whole number: 100 gives 11. In the default rounding mode a half
// goes to the even neighbour, so 13.5 and 22.5 both give 2.
QString ninth(double v) { return QString::number(qint64(std::nearbyint(v / 9))); }

enum class Col { Zaehler, Ungefiltert, Gefiltert, Temperatur, Amplitude, Guete, Aufheizphase, DatumUhrzeit, Timestamp,
                 Rohdaten };

// The headers are part of the file's format: the same whatever language the program shows.
struct Column {
    Col col;
    const char *header; // UTF-8
    bool withUnit;
    QString (*value)(const RowValues &);
};

// Found by col, so the order here does not affect the file. Timestamp counts milliseconds since
// midnight and starts again at 0 each day.
const Column kColumns[] = {
    {Col::Zaehler, "Zähler", false,
     [](const RowValues &v) { return QString::number(v.zaehler); }},
    {Col::Ungefiltert, "ungefiltert", true,
     [](const RowValues &v) { return oneDecimal(v.ungefiltert); }},
    {Col::Gefiltert, "gefiltert", true,
     [](const RowValues &v) { return oneDecimal(v.gefiltert); }},
    {Col::Temperatur, "Temperatur [°C]", false,
     [](const RowValues &v) { return QString(v.vorzeichen) + oneDecimal(v.temperatur); }},
    {Col::Amplitude, "Amplitude", false,
     [](const RowValues &v) { return ninth(v.amplitude); }},
    {Col::Guete, "Güte", false, [](const RowValues &v) { return ninth(v.guete); }},
    {Col::Aufheizphase, "Aufheizphase", false,
     [](const RowValues &v) { return v.aufheizphase; }},
    {Col::DatumUhrzeit, "Datum/Uhrzeit", false,
     [](const RowValues &v) { return dateTimeText(v.now); }},
    {Col::Timestamp, "Timestamp", false,
     [](const RowValues &v) { return QString::number(v.now.time().msecsSinceStartOfDay()); }},
    {Col::Rohdaten, "Rohdaten", false, [](const RowValues &v) { return v.rohdaten; }},
};

// A Col without a table row would silently be written as the counter column, so each new Col needs
// its row.
const Column &column(Col c)
{
    for (const Column &k : kColumns)
        if (k.col == c)
            return k;
    return kColumns[0];
}

// The order in these lists is the order in the file. Standard is the VrtPlusQuality list without
// Amplitude; Gavx has no measured-value columns besides the raw data. The lists are static, so the
// returned reference stays valid.
const std::vector<Col> &columnsOf(ColumnSet set)
{
    static const std::vector<Col> a{Col::Zaehler, Col::Ungefiltert, Col::Gefiltert, Col::Temperatur, Col::Amplitude,
                                    Col::Guete, Col::Aufheizphase, Col::DatumUhrzeit, Col::Timestamp, Col::Rohdaten};
    static const std::vector<Col> b{Col::Zaehler, Col::DatumUhrzeit, Col::Timestamp, Col::Rohdaten};
    static const std::vector<Col> c{Col::Zaehler, Col::Ungefiltert, Col::Gefiltert, Col::Temperatur, Col::Guete,
                                    Col::Aufheizphase, Col::DatumUhrzeit, Col::Timestamp, Col::Rohdaten};
    switch (set) {
    case ColumnSet::VrtPlusQuality: return a;
    case ColumnSet::Gavx: return b;
    case ColumnSet::Standard: break;
    }
    return c;
}

bool oneOf(const QString &s, std::initializer_list<const char *> values)
{
    for (const char *v : values)
        if (s == QLatin1String(v))
            return true;
    return false;
}

enum class Is { Set, Clear, Any };
enum class Cycle { Every, Timed, Any };
struct ModeRow {
    Is fast;
    Is open;
    Cycle cycle;
    bool overlay;
    unsigned teiler;
};
// The first fitting row wins. Together the rows cover every combination: a fast stream with an
// open file splits by cycle, with no file the cycle is ignored, and a slow stream always takes the
// last row.
const ModeRow kModeRows[] = {
    {Is::Set, Is::Set, Cycle::Every, true, 0},
    {Is::Set, Is::Set, Cycle::Timed, false, 10},
    {Is::Set, Is::Clear, Cycle::Any, false, 10},
    {Is::Clear, Is::Any, Cycle::Any, false, 0},
};

// For Set the value must be true, for Clear it must be false.
bool fits(Is want, bool value) { return want == Is::Any || (want == Is::Set) == value; }

} // namespace

// The position is the cycleIndex used by RowCycle::due and protocolMode, and both depend on entry
// 0 being the one without an interval.
const CycleItem kCycleItems[6] = {
    {QT_TRANSLATE_NOOP("TTimeDlg", "jede Messung"), 0},
    {QT_TRANSLATE_NOOP("TTimeDlg", "1 Sekunde"), 1'000},
    {QT_TRANSLATE_NOOP("TTimeDlg", "10 Sekunden"), 10'000},
    {QT_TRANSLATE_NOOP("TTimeDlg", "1 Minute"), 60'000},
    {QT_TRANSLATE_NOOP("TTimeDlg", "10 Minuten"), 600'000},
    {QT_TRANSLATE_NOOP("TTimeDlg", "1 Stunde"), 3'600'000},
};

ColumnSet columnSet(const QString &typ, int typnummer)
{
    if (typ == QLatin1String("vrt+") && (typnummer == 7 || typnummer == 21))
        return ColumnSet::VrtPlusQuality;
    if (typ == QLatin1String("gavx"))
        return ColumnSet::Gavx;
    return ColumnSet::Standard;
}

QString distanceUnit(const QString &familie, const QString &typ, const QString &typcode, int typnummer)
{
    const bool none = oneOf(typ, {"nyl+", "pef"}) || (typ == QLatin1String("vrt+") && typnummer == 22)
        || (familie == QLatin1String("vrt") && oneOf(typcode, {"005", "009", "011", "012"}));
    // The leading space separates the unit from the column name, as in "gefiltert [mm]".
    return none ? QString() : QStringLiteral(" [mm]");
}

QString columnHeader(ColumnSet set, const QString &unit)
{
    QStringList fields;
    for (Col c : columnsOf(set)) {
        const Column &k = column(c);
        fields << QString::fromUtf8(k.header) + (k.withUnit ? unit : QString());
    }
    return fields.join(QLatin1Char('\t'));
}

// Must be given the same set as columnHeader, or the fields no longer stand under their headings.
QString rowText(ColumnSet set, const RowValues &v)
{
    QStringList fields;
    for (Col c : columnsOf(set))
        fields << column(c).value(v);
    return fields.join(QLatin1Char('\t'));
}

// Removes a free-standing run of t together with the blanks before it: "HH:mm:ss t" becomes
// "HH:mm:ss".
QString longTimeText(const QTime &t)
{
    // The locale's long form names the time zone; the system's long time has none.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(zone);
    return locale.toString(t, format.trimmed());
}

QString dateTimeText(const QDateTime &t)
{
    return QLocale().toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ') + longTimeText(t.time());
}

// Counts as the last row's time, so with a timed cycle the first row comes one full interval
// later.
void RowCycle::start(const QDateTime &t)
{
    Protokoll_Zeit = t.time().msecsSinceStartOfDay();
    Protokoll_Datum = t.date().toJulianDay();
    Protokoll_Mitternacht = 0;
}

bool RowCycle::due(int cycleIndex, const QDateTime &t)
{
    const qint64 d = t.date().toJulianDay();
    const qint32 ms = t.time().msecsSinceStartOfDay();
    // The time of day drops to 0 at midnight, so a day is added until the next row is written.
    // With a last row at 23:59:55 (86395000) and a 10 s cycle, 00:00:05 gives 5000 + 86400000 =
    // 86405000, exactly the due time. The day is kept in a member because the date is updated at
    // once and this branch is not entered again.
    if (d - Protokoll_Datum > 0) {
        Protokoll_Mitternacht = quint32(kDayMs);
        Protokoll_Datum = d;
    }
    // An index outside the table behaves like entry 0: every line is due.
    const qint64 interval = cycleIndex >= 0 && cycleIndex < 6 ? kCycleItems[cycleIndex].intervalMs : 0;
    if (interval == 0)
        return true;
    if (qint64(ms) + Protokoll_Mitternacht < qint64(Protokoll_Zeit) + interval)
        return false;
    // Cut to the full second so that small delays do not add up: a row written at 12:00:01.040
    // counts as 12:00:01, and with a 1 s cycle the next is due at 12:00:02.000.
    Protokoll_Zeit = ms / 1000 * 1000;
    Protokoll_Mitternacht = 0;
    return true;
}

ProtocolMode protocolMode(bool schnellerMesswertstrom, bool fileIsOpen, int cycleIndex)
{
    for (const ModeRow &r : kModeRows) {
        const bool cycleFits = r.cycle == Cycle::Any || (r.cycle == Cycle::Every) == (cycleIndex == 0);
        if (fits(r.fast, schnellerMesswertstrom) && fits(r.open, fileIsOpen) && cycleFits)
            return {r.overlay, r.teiler};
    }
    return {false, 0};
}

bool ProtocolFile::create(const QString &path)
{
    // Lines still waiting for an earlier file must not end up in the new one, whose previous
    // content is discarded too.
    m_pending.clear();
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Takes the line without its end. The file is not opened in text mode, so the CR LF added here
// reaches the disk unchanged.
void ProtocolFile::write(const QString &line)
{
    m_pending += textfile::toAnsi(line);
    m_pending += "\r\n";
}

// Without an open file it returns false and the collected lines stay in memory. An empty buffer is
// no failure.
bool ProtocolFile::flush()
{
    if (!m_file.isOpen())
        return false;
    if (!m_pending.isEmpty()) {
        const qint64 n = m_file.write(m_pending);
        if (n != m_pending.size())
            return false;
        m_pending.clear();
    }
    return m_file.flush();
}

bool ProtocolFile::close()
{
    const bool ok = flush();
    m_file.close();
    m_pending.clear();
    // Both are needed: ok covers the last lines, the error state covers the closing itself.
    // Closing when no file is open returns false.
    return ok && m_file.error() == QFileDevice::NoError;
}

} // namespace measure
