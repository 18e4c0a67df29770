#pragma once
// The vrt+ codec over the shared fixture blocks (type 6 "vrt+", "vrt+_7", "vrt+_20",
// "vrt+_21"), with the shared sensor list loaded (their device ID 5 is listed).
#include "model/paramdir.h"

#include "codecs/typenumber/vrtplus.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/open_dlg.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "sim/frames.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>

class VrtPlusTest : public ParamDirTest {
protected:
    void SetUp() override
    {
        ParamDirTest::SetUp();
        // The reader alone: the output editors' placing has tests of its own.
        expert::outside().Handle_IU_D1_D2 = [](QObject *) {};
        ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    }
    void TearDown() override
    {
        expert::resetOutside();
        ParamDirTest::TearDown();
    }

    static QStringList fixture(const QString &name)
    {
        QStringList lines = sim::readBlockFile(sim::fixtureBlockPath(name)).split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // `block` with the value of `address` replaced.
    static QStringList with(QStringList block, int address, int value)
    {
        block[address + 1] = QString::asprintf("%.3d:%.3d", address, value);
        return block;
    }

    static Lines *params() { return Form1->TabSheet_parameter->MemoParams->lines(); }

    // The set decoded as the dispatch does after a read (or, fromFile, an open).
    static void decode(const QStringList &block, bool fromFile = false)
    {
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("vrt+");
        Sensor_Bezeichnung = QStringLiteral("vrt+");
        params()->setList(block);
        const QScopedValueRollback<bool> file(aus_Datei, fromFile);
        Handle_Parameter();
    }

    template <class T = QWidget>
    static T *form(const char *name)
    {
        return Form1->findChild<T *>(QLatin1String(name));
    }
    template <class T = QWidget>
    static T *main(const char *name)
    {
        return MainDlg->findChild<T *>(QLatin1String(name));
    }
    static QString formText(const char *name)
    {
        const auto *e = form<QLineEdit>(name);
        return e ? e->text() : QStringLiteral("<missing>");
    }
    static QString mainText(const char *name)
    {
        if (const auto *e = main<QLineEdit>(name))
            return e->text();
        if (const auto *l = main<QLabel>(name))
            return l->text();
        return QStringLiteral("<missing>");
    }
};
