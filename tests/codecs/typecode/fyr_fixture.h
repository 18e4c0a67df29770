#pragma once
// The fyr codec over the shared fixture block fyr (version 6.12, four outputs in
// normal mode, device ID 23).
#include "support/codecfixture.h"

#include "codecs/identity.h"
#include "link/state.h"
#include "shell/state.h"

#include <map>
#include <optional>

class FyrTest : public CodecTest {
protected:
    void TearDown() override
    {
        setModusWort(QString());
        CodecTest::TearDown();
    }

    // The fixture with single registers changed; -1 drops the line.
    static QStringList block(const std::map<int, int> &changes = {})
    {
        QStringList out;
        for (const QString &line : fixture(QStringLiteral("fyr"))) {
            const int a = out.isEmpty() ? -1 : line.left(3).toInt();
            const auto it = changes.find(a);
            if (it == changes.end())
                out << line;
            else if (it->second >= 0)
                out << QStringLiteral("%1:%2").arg(a, 3, 10, QLatin1Char('0')).arg(it->second, 3, 10, QLatin1Char('0'));
        }
        return out;
    }

    // Read from the sensor (or, fromFile, opened) as the dispatch decodes it.
    static void decode(const QStringList &lines, bool fromFile = false) { decodeAs("fyr", lines, fromFile); }

    // The writer; nothing when it refused.
    static std::optional<QStringList> write()
    {
        if (!runRoutine(familyRoutines(Codec::fyr).writer))
            return std::nullopt;
        return params()->list();
    }

    static QString valueAt(const QStringList &lines, int address)
    {
        for (int i = 1; i < lines.size(); ++i)
            if (lines.at(i).left(4) == QStringLiteral("%1:").arg(address, 3, 10, QLatin1Char('0')))
                return lines.at(i).mid(4);
        return {};
    }
};
