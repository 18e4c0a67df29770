#pragma once
// The qelV3 codec over the shared fixtures, with the sensor list of the shared
// parameter folder loaded (device ID 1 is listed).
#include "model/paramdir.h"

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

class QelV3Test : public ParamDirTest {
protected:
    void SetUp() override
    {
        ParamDirTest::SetUp();
        // The codec alone: placing the decoded points on the output pages applies
        // the editors' limits to them, which the editors' own tests cover.
        expert::outside().Handle_IU_D1_D2 = [](QObject *) {};
        ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    }
    void TearDown() override
    {
        expert::resetOutside();
        ParamDirTest::TearDown();
    }

    // A shared block fixture as its lines ("qelV3", "qelV3_V5", "qelV3_V5-3", "qelV3_kzr").
    static QStringList fixture(const QString &name)
    {
        QStringList lines = sim::readBlockFile(sim::fixtureBlockPath(name)).split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    static Lines *params() { return Form1->TabSheet_parameter->MemoParams->lines(); }

    // The set decoded as the dispatch does after a read (or, fromFile, an open).
    static void decode(const QStringList &block, bool fromFile = false)
    {
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("V3");
        Sensor_Bezeichnung = QStringLiteral("V3");
        params()->setList(block);
        const QScopedValueRollback<bool> file(aus_Datei, fromFile);
        Handle_Parameter();
    }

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
