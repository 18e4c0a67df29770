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
#include <functional>
#include <map>
#include <optional>
#include <span>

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

    // A block with single registers changed (three-digit values); -1 drops the line.
    static QStringList withChanges(const QStringList &lines, const std::map<int, int> &changes)
    {
        QStringList out;
        for (const QString &line : lines) {
            const int a = out.isEmpty() ? -1 : line.left(3).toInt();
            const auto it = changes.find(a);
            if (it == changes.end())
                out << line;
            else if (it->second >= 0)
                out << QStringLiteral("%1:%2").arg(a, 3, 10, QLatin1Char('0')).arg(it->second, 3, 10, QLatin1Char('0'));
        }
        return out;
    }

    // The value text of `address` in a block; empty without its line.
    static QString valueAt(const QStringList &lines, int address)
    {
        for (int i = 1; i < lines.size(); ++i)
            if (lines.at(i).left(4) == QStringLiteral("%1:").arg(address, 3, 10, QLatin1Char('0')))
                return lines.at(i).mid(4);
        return {};
    }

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

    // One edit before a write. With `refusal` the writer refuses with one message that
    // names that field and leaves MemoParams as it was; else each `expected` value stands
    // at its address (an empty text: no line).
    struct EditedWrite {
        const char *name;
        std::function<void()> edit;
        std::map<int, QString> expected;
        const char *refusal;
    };
    // Each case from a freshly decoded block (`decode`) through the writer (`write`: the
    // written lines, nothing when it refused).
    void expectEditedWrites(std::span<const EditedWrite> cases, const std::function<void()> &decode,
                            const std::function<std::optional<QStringList>()> &write)
    {
        for (const EditedWrite &c : cases) {
            SCOPED_TRACE(c.name);
            decode();
            const QStringList before = params()->list();
            c.edit();
            dialogs.clearShown();
            if (c.refusal)
                dialogs.answer(ui::Answer::Ok);
            const std::optional<QStringList> w = write();
            if (c.refusal) {
                EXPECT_FALSE(w);
                EXPECT_EQ(params()->list(), before);
                ASSERT_EQ(dialogs.messages().size(), 1);
                EXPECT_TRUE(dialogs.messages().first().contains(QLatin1String(c.refusal)))
                    << dialogs.messages().first().toStdString();
                continue;
            }
            ASSERT_TRUE(w);
            for (const auto &[a, v] : c.expected)
                EXPECT_EQ(valueAt(*w, a), v) << a;
        }
    }
};
