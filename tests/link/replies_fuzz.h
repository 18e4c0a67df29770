#pragma once
// Shared by the libFuzzer targets (tools/fuzz) and the replay of their seed
// corpora: received lines of any bytes taken as RP frames, dump or register replies.
#include "link/telegram.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace repliesfuzz {

// The lines as the receiver splits them: Latin-1, CR ends a line.
inline QStringList receivedLines(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes).split(QLatin1Char('\r'));
}

inline bool allDigits(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Empty when everything held; else what went wrong.
inline QString exerciseRp(const QByteArray &bytes)
{
    const QStringList lines = receivedLines(bytes);
    for (const QString &line : lines) {
        const telegram::RpFrame f = telegram::parseRp(line);
        telegram::statusCode(f);
        if (!f.sound()) {
            continue;
        }
        if (!f.isRp || f.count < 0 || f.data.size() != 2 * f.count || line.size() != 2 * f.count + 8)
            return QStringLiteral("sound frame of the wrong form: ") + line.left(80);
        for (int i = 0; i < f.count; ++i) {
            const std::optional<int> b = f.byteAt(i);
            if (!b || *b < 0 || *b > 255)
                return QStringLiteral("byte %1 of a sound frame missing").arg(i);
        }
        const std::optional<QStringList> block = telegram::rpBlockLines(f.data, 16);
        if (!block || block->size() != f.count)
            return QStringLiteral("block lines of a sound frame missing");
        if (const std::optional<int> t = telegram::typeNumber(f); t && (f.count != 2 || *t < 0 || *t > 0xFFFF))
            return QStringLiteral("type number from a frame that holds none");
    }
    for (qsizetype from = 0; from <= lines.size(); ++from) {
        const qsizetype i = telegram::findRpLine(lines, from);
        if (i != -1 && (i < from || i >= lines.size() || !lines.at(i).startsWith(QLatin1String("RP"))))
            return QStringLiteral("RP line found where none is");
    }
    // A frame built from the input's bytes is sound and gives them back.
    const QByteArray payload = bytes.left(64);
    const QString body = QStringLiteral("RP") + telegram::hex(int(payload.size()), 4)
                         + QString::fromLatin1(payload.toHex().toUpper());
    const telegram::RpFrame built = telegram::parseRp(body + telegram::xorCheck(body));
    if (!built.sound() || built.count != payload.size())
        return QStringLiteral("built frame not sound");
    for (int i = 0; i < built.count; ++i)
        if (built.byteAt(i) != quint8(payload.at(i)))
            return QStringLiteral("built frame byte %1 differs").arg(i);
    return {};
}

// Empty when everything held; else what went wrong.
inline QString exerciseDump(const QByteArray &bytes)
{
    const QStringList lines = receivedLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const telegram::DumpReply r = telegram::parseDumpReply(
            telegram::joinDumpReply(lines.at(i), lines.value(i + 1)));
        if (r.count >= 0)
            telegram::dumpBlockLines(r.values, r.count);
        telegram::dumpXor(lines.at(i));
    }
    for (qsizetype from = 0; from < lines.size(); ++from) {
        const telegram::DumpReplyLines found = telegram::findDumpReply(lines.mid(from));
        if (found.state != telegram::DumpReplyLines::State::Whole)
            continue;
        const QString &j = found.joined;
        if (!allDigits(j) || j.size() < 6)
            return QStringLiteral("whole reply not of digits: ") + j.left(80);
        const telegram::DumpReply r = telegram::parseDumpReply(j);
        if (r.count < 0 || j.size() != 3 * r.count + 6 || r.values.size() != 3 * r.count || r.check < 0)
            return QStringLiteral("whole reply of the wrong length: ") + j.left(80);
        if (telegram::dumpBlockLines(r.values, r.count).size() != r.count)
            return QStringLiteral("block lines of a whole reply missing");
    }
    // Register replies are decimal lines too: a value taken is a byte in three digits
    // that stands after its echo.
    for (qsizetype e = 0; e < lines.size() && e < 16; ++e) {
        const std::optional<telegram::RegisterReply> r
            = telegram::findRegisterReply(lines, lines.at(e).toLatin1() + '\r');
        if (!r)
            continue;
        const QString v = r->line.trimmed();
        if (v.size() != 3 || !allDigits(v) || r->value != v.toInt() || r->value > 255)
            return QStringLiteral("register value of another form taken: ") + r->line.left(80);
        if (lines.indexOf(r->line, lines.indexOf(r->echo) + 1) < 0)
            return QStringLiteral("register value taken from before its echo");
    }
    // A reply built from the input's bytes passes its check and gives them back.
    const QByteArray payload = bytes.left(99);
    QString values;
    for (const char b : payload)
        values += QString::asprintf("%.3d", int(quint8(b)));
    const QString reply = QString::asprintf("%.3d", int(payload.size())) + values
                          + QString::asprintf("%.3d", telegram::dumpXor(values));
    const telegram::DumpReply built = telegram::parseDumpReply(reply);
    if (built.count != payload.size() || !built.checkOk() || built.values != values)
        return QStringLiteral("built reply does not read back");
    const telegram::DumpReplyLines split = telegram::findDumpReply(
        {QStringLiteral("HR"), reply.left(reply.size() / 2 + 3), reply.mid(reply.size() / 2 + 3)});
    if (split.state != telegram::DumpReplyLines::State::Whole || split.joined != reply)
        return QStringLiteral("split reply not joined");
    return {};
}

} // namespace repliesfuzz
