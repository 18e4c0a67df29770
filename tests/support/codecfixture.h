#pragma once
// A family codec over the shared fixture blocks (tests/support/blocks), with the
// sensor list of the shared parameter folder loaded.
#include "model/paramdir.h"

#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/open_dlg.h"
#include "model/state.h"
#include "sim/frames.h"
#include "ui/memo.h"

#include <QScopedValueRollback>

class CodecTest : public ParamDirTest {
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

    // A shared block fixture as its lines.
    static QStringList fixture(const QString &name)
    {
        QStringList lines = sim::readBlockFile(sim::fixtureBlockPath(name)).split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    static Lines *params() { return Form1->TabSheet_parameter->MemoParams->lines(); }

    // `block` decoded as the dispatch does after a read (or, fromFile, an open) from a
    // block-protocol or dump sensor of kind and designation `kind`.
    static void decodeAs(const char *kind, const QStringList &block, bool fromFile)
    {
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QLatin1String(kind);
        Sensor_Bezeichnung = QLatin1String(kind);
        params()->setList(block);
        const QScopedValueRollback<bool> file(aus_Datei, fromFile);
        Handle_Parameter();
    }
};
