#pragma once
// Shared by the libFuzzer targets (tools/fuzz) and the replay of their seed
// corpora: a parameter block text, or a whole parameter file, of any bytes.
#include "model/blocktext.h"
#include "model/family.h"
#include "model/paramfiles.h"
#include "model/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace blocktextfuzz {

inline QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('|')).left(200);
}

// Empty when everything held; else what went wrong.
inline QString exerciseLines(const QStringList &text)
{
    // A text parsed and formatted again is the same text, however the block is
    // walked (an empty text keeps its empty line 0).
    const QStringList expected = text.isEmpty() ? QStringList{QString()} : text;
    for (const int registerLines : {-1, 0, 3, 80}) {
        const BlockText b = BlockText::parse(text, registerLines);
        if (b.toLines() != expected)
            return QStringLiteral("text not kept (%1 register lines): ").arg(registerLines) + joined(text);
        for (const BlockLine &l : b.lines) {
            if (l.isRegister() && (!BlockText::isRegisterLine(l.text()) || l.number() < 0))
                return QStringLiteral("register line not as read: ") + l.text();
        }
    }
    BlockText b = BlockText::parse(text);
    for (const QString &line : text) {
        int address = 0;
        int value = 0;
        for (const int width : {3, 5}) {
            if (BlockText::readLine(line, width, &address, &value) && (address < 0 || value < 0))
                return QStringLiteral("negative positional reading: ") + line;
        }
    }
    // A value written into the block reads back.
    const QList<BlockLine> lines = b.lines;
    for (const BlockLine &l : lines) {
        if (!l.isRegister())
            continue;
        b.setNumber(l.address, 7);
        if (b.number(l.address, -1) != 7)
            return QStringLiteral("value of %1 not set").arg(l.address);
    }
    BlockText::notesBeforeStop(b.header);
    recogniseFamilyTag(text.value(0));
    return {};
}

inline QString exercise(const QByteArray &bytes)
{
    return exerciseLines(textfile::splitLines(textfile::fromAnsi(bytes)));
}

// A parameter file as the chooser reads it and the save writes it.
inline QString exerciseFile(const QByteArray &bytes)
{
    const QString text = textfile::fromAnsi(bytes);
    if (textfile::toAnsi(text) != bytes)
        return QStringLiteral("ANSI text not kept");
    const QStringList lines = textfile::splitLines(text);
    if (const QString bad = exerciseLines(lines); !bad.isEmpty())
        return bad;
    // Saved and read again, a file gives the same lines.
    QByteArray saved;
    for (const QString &line : lines)
        saved += textfile::toAnsi(line) + "\r\n";
    if (textfile::splitLines(textfile::fromAnsi(saved)) != lines)
        return QStringLiteral("lines not kept by a save: ") + joined(lines);
    // The save of a block no writer rebuilt keeps the notes once.
    const BlockText b = BlockText::parse(lines);
    const QStringList notes = {QStringLiteral("notes")};
    const QStringList once = blockWithNotes(lines, notes);
    if (blockWithNotes(once, notes) != once || once != b.blockLines() + notes)
        return QStringLiteral("notes repeated by a save: ") + joined(lines);
    const int number = fileNumberOf(lines.value(0));
    if (number < -1 || number > 99999)
        return QStringLiteral("file number out of range: %1").arg(number);
    vrtTypeOfFileNumber(number);
    return {};
}

} // namespace blocktextfuzz
