#pragma once
// The expert form among all windows, with probes in place of the routines of other
// windows and stand-ins for the main-window controls the form writes.
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>

class ExpertForm : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Reset first, so that hooks a test does not set are in their default state and not left
        // from an earlier test.
        expert::resetOutside();
        expert::OutsideHooks &o = expert::outside();
        o.Handle_IU_D1_D2 = [this](QObject *) { calls << QStringLiteral("Handle_IU_D1_D2"); };
        o.Berechne_Zykluszeit = [this] { calls << QStringLiteral("Berechne_Zykluszeit"); };
        // Keeps only the latest text of each panel, unlike calls and sent, which keep the whole
        // sequence.
        o.setStatusPanel = [this](int panel, const QString &text) { status[panel] = text; };
        o.SetBaudrate = [this](int baud) { calls << QStringLiteral("SetBaudrate %1").arg(baud); };
        o.setPortSpeed = [this](int baud) { calls << QStringLiteral("port speed %1").arg(baud); };
        o.CommWrite = [this](const QByteArray &bytes) { sent << bytes; };

        Label_bz_Wert = mainStandIn<QLabel>("Label_bz_Wert");
        Edit_FS = mainStandIn<QLineEdit>("Edit_FS");
        Edit_DR = mainStandIn<QLineEdit>("Edit_DR");
        Edit_BZ = mainStandIn<QLineEdit>("Edit_BZ");
        ComboBox_VH_End = mainStandIn<QComboBox>("ComboBox_VH_End");
        ComboBox_qelta_VH_End = mainStandIn<QComboBox>("ComboBox_qelta_VH_End");
        // Items 0 to 250, so that an index and the number it shows are the same.
        for (int i = 0; i < 251; ++i) {
            ComboBox_VH_End->addItem(QString::number(i));
            ComboBox_qelta_VH_End->addItem(QString::number(i));
        }
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they go before the base class tears down.
        expert::resetOutside();
        FormsTest::TearDown();
    }

    template <class T>
    T *mainStandIn(const char *name)
    {
        // The parent owns the widget; a test must not delete it.
        T *w = new T(MainDlg);
        w->setObjectName(QLatin1String(name));
        return w;
    }

    static void focusIn(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusIn);
        QCoreApplication::sendEvent(w, &e);
    }
    static void focusOut(QWidget *w)
    {
        QFocusEvent e(QEvent::FocusOut);
        QCoreApplication::sendEvent(w, &e);
    }
    // The user's choice of an item.
    static void choose(QComboBox *c, int index)
    {
        // Qt emits activated only for a choice made by the user, so setting the index alone would
        // not reach slots connected to it.
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    static QStringList visibleCaptions(const QTabWidget *pages)
    {
        QStringList l;
        // Hidden tabs still count and keep their index, hence the test for visibility.
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                l << pages->tabText(i);
        return l;
    }

    QStringList calls;
    QMap<int, QString> status;
    QList<QByteArray> sent;
    QLabel *Label_bz_Wert = nullptr;
    QLineEdit *Edit_FS = nullptr;
    QLineEdit *Edit_DR = nullptr;
    QLineEdit *Edit_BZ = nullptr;
    QComboBox *ComboBox_VH_End = nullptr;
    QComboBox *ComboBox_qelta_VH_End = nullptr;
};
