#pragma once
// The classic qel codec over a small block of its own: every register holds a value
// a sensor could hold, with distances on whole millimetres.
#include "model/paramdir.h"

#include "codecs/qel/qel14.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/open_dlg.h"
#include "model/state.h"
#include "ui/memo.h"

#include <QScopedValueRollback>
#include <map>

class Qel14Test : public ParamDirTest {
public:
    void SetUp() override
    {
        ParamDirTest::SetUp();
        ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
        Nachkommastellen = 2;
    }

    // "qel", then 000 to 099; `changes` replace single registers.
    static QStringList block(const std::map<int, int> &changes = {})
    {
        // clang-format off
        static const std::map<int, int> kValues = {
            {0, 49}, {1, 46}, {2, 52}, {3, 32},                          // "1.4 "
            {4, 65}, {5, 49}, {6, 50}, {7, 51}, {8, 52}, {9, 53},        // "A12345"
            {10, 1}, {11, 255}, {12, 100}, {13, 4}, {14, 20}, {16, 200}, {17, 3}, {18, 30},
            {20, 2}, {21, 1}, {22, 13}, {25, 5}, {26, 6}, {27, 128}, {28, 1},
            {29, 255}, {30, 255}, {31, 255}, {32, 1}, {33, 5}, {34, 10}, {35, 3}, {36, 2}, {37, 2},
            {39, 4}, {40, 200}, {41, 0}, {42, 7}, {43, 8}, {44, 255}, {45, 255}, {46, 9},
            {47, 10}, {48, 255}, {49, 255}, {50, 12},
            {52, 70}, {53, 2},     // BZ 100 mm
            {54, 145}, {55, 29},   // DR 1300 mm
            {56, 50},              // RR
            {58, 35}, {59, 1},     // FS 150 mm
            {60, 140}, {61, 4},    // LO 200 mm
            {62, 190}, {63, 22},   // HI 1000 mm
            {64, 211}, {65, 6},    // XA 300 mm
            {66, 13}, {67, 7},     // YA 310 mm
            {68, 50}, {69, 18},    // XB 800 mm
            {70, 247}, {71, 17},   // YB 790 mm
            {72, 25}, {73, 9},     // XC 400 mm
            {74, 83}, {75, 9},     // YC 410 mm
            {76, 120}, {77, 20},   // XD 900 mm
            {78, 62}, {79, 20},    // YD 890 mm
            {80, 255}, {81, 255}, {82, 255}, {83, 255},
            {86, 190}, {87, 22},   // MH 1000 mm
            {88, 4}, {89, 25},     // MP 1100 mm
            {90, 145}, {91, 29},   // SU 1300 mm
            {92, 145}, {93, 29},   // SD 1300 mm
            {94, 5}, {96, 10}, {98, 20},
        };
        // clang-format on
        QStringList lines{QStringLiteral("qel")};
        for (int a = 0; a < 100; ++a) {
            int v = kValues.count(a) ? kValues.at(a) : 0;
            if (changes.count(a))
                v = changes.at(a);
            lines << QStringLiteral("%1:%2").arg(a, 3, 10, QLatin1Char('0')).arg(v, 3, 10, QLatin1Char('0'));
        }
        return lines;
    }

protected:
    static Lines *params() { return Form1->TabSheet_parameter->MemoParams->lines(); }

    // The set decoded as the dispatch does after a read (or, fromFile, an open).
    static void decode(const QStringList &lines, bool fromFile = false)
    {
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("1.4 ");
        Sensor_Bezeichnung = QStringLiteral("1.4 ");
        params()->setList(lines);
        const QScopedValueRollback<bool> file(aus_Datei, fromFile);
        Handle_Parameter();
    }

    // The writer of the family; the block it built, or nothing when it refused.
    static std::optional<QStringList> write()
    {
        if (!runRoutine(familyRoutines(Codec::qel14).writer))
            return std::nullopt;
        return params()->list();
    }

    static QString at(const QStringList &lines, int address)
    {
        const QString key = QStringLiteral("%1:").arg(address, 3, 10, QLatin1Char('0'));
        for (const QString &l : lines.mid(1))
            if (l.startsWith(key))
                return l.mid(4);
        return QString();
    }
};
