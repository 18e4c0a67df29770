#pragma once
// The sensor's side of the message forms: checks, reply frames and the register
// image with its block text. Written independently of the program's own telegram
// code so that tests compare two implementations, not one with itself.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace sim {

// XOR of all byte codes (the block protocol's character check).
quint8 xorCheck(const QByteArray &text);
// Upper-case hexadecimal / decimal, zero-padded to at least `width` digits.
QByteArray hex(int value, int width);
QByteArray dec(int value, int width);

// "RP" + count (4 hex) + data (2 hex per byte) + character check.
QByteArray rpFrame(const QByteArray &data);
// Type reply to the zero probe: count 2, the type number low byte first.
QByteArray typeReply(int typeNumber);
// Status reply to a WR telegram: count 2, the code as four hex digits ("0000" = taken).
QByteArray statusReply(int code);

// XOR of the values taken as bytes (the dump protocol's check).
int dumpCheck(const QList<int> &values);
// Count (3 digits) + the values (3 digits each) + check (3 digits).
QByteArray dumpLine(const QList<int> &values);

// The sensor's memory: one value per address over the whole 16-bit address space,
// 0 where nothing was stored.
class RegisterImage {
public:
    int value(int address) const { return m_values.value(address, 0); }
    void set(int address, int value) { m_values.insert(address, value); }
    void clear() { m_values.clear(); }
    QList<int> values(int first, int count) const;

    // Loads a parameter block text (line 0 the family tag, then "AAA:VVV" lines) at
    // `base` + address. Values "-" and lines that are no register line (header text)
    // are skipped. Returns the number of registers stored; the tag goes to *tag.
    int load(const QString &text, int base = 0, QString *tag = nullptr);
    // The block text of `count` addresses from `first` (read at base + address).
    QString blockText(const QString &tag, int first, int count, int base = 0,
                      int digits = 3) const;

private:
    QHash<int, int> m_values;
};

// The shared parameter block fixtures (tests/support/blocks/<name>.txt).
QString fixtureBlockPath(const QString &name);
// The text of a block file (Latin-1, CR LF or LF); empty when it cannot be read.
QString readBlockFile(const QString &path);

} // namespace sim
