#pragma once
// The vrt+ codec over the shared fixture blocks (type 6 "vrt+", "vrt+_7", "vrt+_20",
// "vrt+_21"), with the shared sensor list loaded (their device ID 5 is listed).
#include "support/codecfixture.h"

#include "codecs/typenumber/vrtplus.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/state.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>

class VrtPlusTest : public CodecTest {
protected:
    // `block` with the value of `address` replaced.
    static QStringList with(QStringList block, int address, int value)
    {
        block[address + 1] = QString::asprintf("%.3d:%.3d", address, value);
        return block;
    }

    // The set decoded as the dispatch does after a read (or, fromFile, an open).
    static void decode(const QStringList &block, bool fromFile = false) { decodeAs("vrt+", block, fromFile); }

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
