#pragma once
// The nyl+ and gavm codecs over their shared fixtures ("nyl+", "gavm").
#include "support/codecfixture.h"

#include "model/dispatch.h"

class NylGavmTest : public CodecTest {
public:
    // The set decoded as the dispatch does after a read (or, fromFile, an open).
    static void decode(const char *kind, const QStringList &block, bool fromFile = false)
    {
        decodeAs(kind, block, fromFile);
    }

    static std::optional<QStringList> write()
    {
        const std::optional<Codec> c = writeCodec();
        if (!c || !runRoutine(familyRoutines(*c).writer))
            return std::nullopt;
        return params()->list();
    }

    // A fixture with register values replaced (address a on line a + 1).
    static QStringList with(const char *name, std::initializer_list<std::pair<int, int>> values)
    {
        QStringList lines = fixture(QLatin1String(name));
        for (const auto &[address, value] : values)
            lines[address + 1] = QString::asprintf("%.3d:%.3d", address, value);
        return lines;
    }

    static QString at(const QStringList &block, int address) { return block.value(address + 1).mid(4); }
};
