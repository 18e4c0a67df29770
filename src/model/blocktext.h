#pragma once
// The parameter block text: the one text form in which every parameter set is
// read, written, compared and stored.
//
//   line 0       the family tag ("qelV3", "vrt+", "kibo", ...)
//   lines 1..n   register lines "%.3d:%.3d" (values "%.5d" in the pef family;
//                addresses from 1000 on get four digits); the value "-" marks
//                a register that is not written
//   after them   free header text (the user's notes)
//
// The value type keeps every line as it stands, so parsing and formatting a
// text gives the same text back.
#include <QList>
#include <QString>
#include <QStringList>

struct BlockLine {
    int address = -1; // -1: the line carries no register; `value` then holds the whole line
    QString value;    // as written: "042", "-", "" or anything else

    bool isRegister() const { return address >= 0; }
    // "-" and an empty value: the write path leaves the register alone.
    bool isSkip() const;
    // The value as a number; what does not convert (also "-") reads as 0.
    int number() const;
    QString text() const;
};

class BlockText {
public:
    BlockText() = default;
    explicit BlockText(const QString &familyTag) : tag(familyTag) {}

    QString tag;
    QList<BlockLine> lines; // lines 1..n
    QStringList header;

    // Five digits in the pef family, three everywhere else.
    static int valueWidth(const QString &familyTag);

    // registerLines >= 0: exactly that many lines after line 0 form the block,
    // as a family reader walks it. registerLines < 0: the block runs while the
    // lines are register lines.
    static BlockText parse(const QStringList &text, int registerLines = -1);
    QStringList toLines() const;
    // Line 0 and the register lines, without the header.
    QStringList blockLines() const;

    void append(int address, int value);
    // A register that is not to be written ("-").
    void appendSkip(int address);
    // The first line of `address`, or null.
    const BlockLine *find(int address) const;
    int number(int address, int fallback = 0) const;
    // Sets the value of an existing register line, else appends one.
    void setNumber(int address, int value);

    // A register line in the writers' form.
    static QString formatLine(int address, int value, int width = 3);
    // A register line as the block is written: a canonical address of at least
    // three digits, ":" right after it.
    static bool isRegisterLine(const QString &line);
    // The family readers' positional reading: the address in columns 1-3, ":" in
    // column 4, the value from column 5 (`width` characters). False when the
    // address does not convert or column 4 is not ":"; *value is 0 when the value
    // does not convert.
    static bool readLine(const QString &line, int width, int *address, int *value);
    // Header lines before a line "<<<"; some readers ignore what follows it.
    static QStringList notesBeforeStop(const QStringList &header);
};
