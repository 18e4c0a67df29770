/*
 * Gives the gavx tests a cycle of patching a text block, decoding it into the window and expert
 * form, editing controls and writing a block back. The decoded state lives in the global forms and
 * parameter list, so write() reflects the last decode plus later edits.
 */
#pragma once
// The gavx codec over its shared fixture block (tests/support/blocks/gavx.txt, made by
// gavx_block.py; device ID 15 is listed).
#include "support/codecfixture.h"

#include "codecs/typenumber/gavx.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/labelpanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <optional>

class GavxTest : public CodecTest {
protected:
    static QStringList block() { return fixture(QStringLiteral("gavx")); }
    static QStringList with(QStringList block, int address, int value)
    {
        block[address + 1] = QString::asprintf("%.3d:%.3d", address, value);
        return block;
    }
    // Skips the four characters "042:"; a missing line or non-numeric value gives 0.
    static int value(const QStringList &block, int address) { return block.value(address + 1).mid(4).toInt(); }

    // The set decoded as the dispatch does after a read (or, fromFile, an open).
    static void decode(const QStringList &block, bool fromFile = false) { decodeAs("gavx", block, fromFile); }

    static std::optional<QStringList> write()
    {
        // A failed writer yields nullopt, so callers assert before dereferencing.
        if (!runRoutine(familyRoutines(Codec::gavx).writer))
            return std::nullopt;
        return params()->list();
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
        if (const auto *e = form<QLineEdit>(name))
            return e->text();
        if (const auto *l = form<QLabel>(name))
            return l->text();
        // An absent control fails the text comparison instead of dereferencing null.
        return QStringLiteral("<missing>");
    }
    static LabelPanels *panel() { return MainDlg->labels; }
};
