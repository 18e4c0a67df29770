#pragma once
// The measurement protocol file as values: its column sets, header and row texts, the
// row cycle with its midnight rule, the performance mode, and the file writer that
// appends in the program's text form. No widget: the recorder calls these.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

namespace measure {

// A: vrt+ with type number 7 or 21 (quality columns); B: gavx; C: every other kind.
enum class ColumnSet { VrtPlusQuality, Gavx, Standard };
ColumnSet columnSet(const QString &typ, int typnummer);

// " [mm]" after "ungefiltert" and "gefiltert", or empty for the kinds whose values are
// no millimetres.
QString distanceUnit(const QString &familie, const QString &typ, const QString &typcode, int typnummer);

// The column header line.
QString columnHeader(ColumnSet set, const QString &unit);

struct RowValues {
    quint32 zaehler = 0;
    double ungefiltert = 0, gefiltert = 0, temperatur = 0, amplitude = 0;
    quint8 guete = 0;
    QChar vorzeichen;     // written as it is; a blank when the line carried none
    QString aufheizphase; // set A: the recorder's TK phase label; set C: the warm-up text
    QDateTime now;
    QString rohdaten;     // the received line, unchanged
};
QString rowText(ColumnSet set, const RowValues &v);

// Short date, a blank and the long time, in the locale; the long time without a zone.
QString dateTimeText(const QDateTime &t);
QString longTimeText(const QTime &t);

// The cycle items of the protocol dialog: their texts and row intervals (0: every line).
struct CycleItem {
    const char *text; // translated in the context "TTimeDlg"
    qint64 intervalMs;
};
extern const CycleItem kCycleItems[6];

// When a row is due: the reference time of the cycle, moved on by every row, and the
// day seen last, so that the first row after midnight counts the day that passed.
struct RowCycle {
    qint32 Protokoll_Zeit = 0;         // ms since midnight
    qint64 Protokoll_Datum = 0;        // day number
    quint32 Protokoll_Mitternacht = 0; // 0, or one day in ms after a date change

    void start(const QDateTime &t);
    // The line at t writes a row (and moves the reference on when it does).
    bool due(int cycleIndex, const QDateTime &t);
};

// The performance mode: the overlay that switches the recorder's graphics off, and
// the decimation of the measurement stream.
struct ProtocolMode {
    bool overlay;
    unsigned teiler;
};
ProtocolMode protocolMode(bool schnellerMesswertstrom, bool fileIsOpen, int cycleIndex);

// The open protocol file: created empty, lines appended in the program's text form
// (Windows-1252, CR LF) into a buffer that flush() writes out.
class ProtocolFile {
public:
    bool create(const QString &path);
    bool isOpen() const { return m_file.isOpen(); }
    void write(const QString &line);
    // False when the buffered lines could not be written.
    bool flush();
    // Flushes and closes; false when the last lines could not be written.
    bool close();
    QString path() const { return m_file.fileName(); }
    QString errorString() const { return m_file.errorString(); }

private:
    QFile m_file;
    QByteArray m_pending;
};

} // namespace measure
