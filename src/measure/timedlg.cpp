/*
 * Builds the protocol dialog in code and turns its three spin boxes into a duration in seconds.
 * Showing the dialog sets Protokoll_abgebrochen, and within the dialog only the OK handler clears
 * it, so leaving it by any other way counts as cancelled. The hour box lets a number above
 * kMaxHours be typed, and its change handler pulls it back to the maximum.
 */
#include "measure/timedlg.h"

#include "link/state.h"
#include "measure/protocol.h"
#include "measure/state.h"
#include "shell/help.h"
#include "ui/controls.h"
#include "ui/windowcolour.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kHelpContext = 2;
}

TTimeDlg::TTimeDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TimeDlg"));
    setWindowTitle(tr("Messwertprotokoll"));
    setHelpContext(this, kHelpContext);
    setFixedSize(380, 212);

    GroupBox1 = new QGroupBox(tr("Protokolldauer"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Needs GroupBox1 to exist already, because the boxes are created as its children.
    auto spin = [this](const char *name, int max, int value) {
        auto *s = new SpinEdit(GroupBox1);
        s->setObjectName(QLatin1String(name));
        s->setLimits(0, max);
        s->setValue(value);
        return s;
    };
    // The hours take three digits, so that a number above the maximum can be typed and
    // is then shown corrected.
    SpinEdit_h = spin("SpinEdit_h", 999, 0);
    // With 0 hours and 0 seconds beside it, this 1 makes the dialog start at a duration of 60
    // seconds.
    SpinEdit_m = spin("SpinEdit_m", 59, 1);
    SpinEdit_s = spin("SpinEdit_s", 59, 0);
    auto *g = new QGridLayout(GroupBox1);
    g->addWidget(SpinEdit_h, 0, 0);
    g->addWidget(SpinEdit_m, 0, 1);
    g->addWidget(SpinEdit_s, 0, 2);
    g->addWidget(new QLabel(tr("Stunden"), GroupBox1), 1, 0);
    g->addWidget(new QLabel(tr("Minuten"), GroupBox1), 1, 1);
    g->addWidget(new QLabel(tr("Sekunden"), GroupBox1), 1, 2);

    QStringList items;
    for (const measure::CycleItem &c : measure::kCycleItems)
        items << tr(c.text);
    RadioGroup_Protokollzyklus = new RadioGroup(tr("Zyklus"), items, this);
    RadioGroup_Protokollzyklus->setObjectName(QStringLiteral("RadioGroup_Protokollzyklus"));
    RadioGroup_Protokollzyklus->setColumns(2);
    RadioGroup_Protokollzyklus->setItemIndex(0);

    OKButton = new QPushButton(tr("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    HelpBtn = new QPushButton(tr("&Hilfe"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    // With autoDefault left on, QDialog would make this button the default one while it has the
    // focus, and Enter would open the help instead of confirming.
    HelpBtn->setAutoDefault(false);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(HelpBtn);
    buttons->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(RadioGroup_Protokollzyklus);
    auto *lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, &TTimeDlg::OKButtonClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TTimeDlg::HelpBtnClick);
    // Connected after the start values are set, so filling the boxes does not run the handler.
    connect(SpinEdit_h, &QSpinBox::valueChanged, this, &TTimeDlg::SpinEdit_hChange);

    // primaryScreen() is null when there is no screen, and the dialog then keeps its default
    // position. For 380 x 212 pixels rect().center() is (189, 105), which puts the middle of the
    // dialog on the middle of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
}

void TTimeDlg::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TTimeDlg::FormShow()
{
    ui::useWindowColour(this, Fensterfarbe);
    Protokoll_abgebrochen = true;
}

void TTimeDlg::OKButtonClick()
{
    // Cleared before accept(), which emits accepted and finished, so a slot on those signals
    // already sees the confirmed state.
    Protokoll_abgebrochen = false;
    accept();
}

void TTimeDlg::HelpBtnClick() { ShowHelpContext(kHelpContext); }

// An entry of 120 becomes 99 in red; the next change to a value of 99 or less turns the text black
// again.
void TTimeDlg::SpinEdit_hChange()
{
    QPalette p = SpinEdit_h->palette();
    if (SpinEdit_h->value() > kMaxHours) {
        // Keeps setValue from calling this handler again from within itself. Other listeners of
        // the box are not told of the corrected value either.
        const QSignalBlocker block(SpinEdit_h);
        SpinEdit_h->setValue(kMaxHours);
        p.setColor(QPalette::Text, Qt::red);
    } else {
        p.setColor(QPalette::Text, Qt::black);
    }
    SpinEdit_h->setPalette(p);
}

qint64 TTimeDlg::durationSeconds() const
{
    // The largest entry, 99:59:59, gives 59 + 3540 + 356400 = 359999 seconds.
    return SpinEdit_s->value() + 60 * qint64(SpinEdit_m->value()) + 3600 * qint64(SpinEdit_h->value());
}
