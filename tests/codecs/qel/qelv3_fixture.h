#pragma once
// The qelV3 codec over the shared fixtures ("qelV3", "qelV3_V5", "qelV3_V5-3",
// "qelV3_kzr"); device ID 1 is listed.
#include "support/codecfixture.h"

#include "codecs/qel/qelv3.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qelv5.h"
#include "model/open_dlg.h"
#include "model/state.h"
#include "sim/frames.h"
#include "ui/memo.h"

#include <QScopedValueRollback>

class QelV3Test : public CodecTest {
protected:
    // The set decoded as the dispatch does after a read (or, fromFile, an open).
    static void decode(const QStringList &block, bool fromFile = false) { decodeAs("V3", block, fromFile); }

    // The writer of the connected sensor's kind; the block it built, or nothing
    // when it refused.
    static std::optional<QStringList> write()
    {
        const std::optional<Codec> c = writeCodec();
        if (!c || !runRoutine(familyRoutines(*c).writer))
            return std::nullopt;
        return params()->list();
    }

    // The value text of an address in a block written by the family.
    static QString at(const QStringList &block, int address) { return block.value(address + 1).mid(4); }
};
