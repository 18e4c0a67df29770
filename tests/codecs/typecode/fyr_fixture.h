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
        return withChanges(fixture(QStringLiteral("fyr")), changes);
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
};
