/*
 * Builds a vertical scroll bar with a picture and a millimetre label, and ties its position to one
 * element of Parameter_Abbild. A user's move runs through change(), which redraws picture and
 * label and stores the register value. show() goes the other way, from a register value to the
 * bar, and then runs change() itself. Both share Montageabstand_Offset and the main window's
 * MontageabstandChange flag.
 */
#include "shell/panels/mounting.h"
#include "editors/hooks.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/panelrules.h"
#include "shell/splashform.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <cmath>

namespace {
constexpr int kBarHeight = 100;
constexpr int kRegister44Element = 43; // gak/gav and qrv keep register a at element a − 1
} // namespace

MountingDistance::MountingDistance(const Names &names, int maximum, QWidget *parent)
    : QFrame(parent), m_modelBox(names.modelBox)
{
    setObjectName(QLatin1String(names.frame));
    setFixedSize(150, kBarHeight + 40);
    auto *caption = new QLabel(tr("Montageabstand"), this);
    caption->setGeometry(0, 0, 150, 16);
    scrollBar = expert::named<QScrollBar>(names.scrollBar, this);
    scrollBar->setOrientation(Qt::Vertical);
    scrollBar->setRange(0, maximum);
    scrollBar->setValue(maximum);
    scrollBar->setGeometry(0, 18, 17, kBarHeight);
    scrollBar->setFocusPolicy(Qt::StrongFocus);
    picture = expert::named<QLabel>(names.picture, this);
    picture->setGeometry(24, panels::mountingPictureTop(maximum), 40, 24);
    (void)TSplashForm::lade_bmp(QStringLiteral("mounting"), picture);
    distance = expert::named<QLabel>(names.label, this);
    distance->setGeometry(70, 50, 40, 16);
    auto *unit = new QLabel(QStringLiteral("mm"), this);
    unit->setGeometry(112, 50, 36, 16);

    ui::onEnter(scrollBar, [] {
        if (MainDlg)
            MainDlg->MontageabstandChange = true;
    });
    ui::onExit(scrollBar, [] {
        if (MainDlg)
            MainDlg->MontageabstandChange = false;
    });
    // Connected after the initial setValue, so building the bar stores nothing.
    connect(scrollBar, &QScrollBar::valueChanged, this, [this] { panels::asUserChange([this] { change(); }); });
}

void MountingDistance::change()
{
    // The flag is set while the bar has focus, so a value set by code at other times leaves the
    // parameter image alone.
    if (!MainDlg || !MainDlg->MontageabstandChange)
        return;
    const int position = scrollBar->value();
    picture->move(picture->x(), panels::mountingPictureTop(position));
    const int d = panels::mountingDistance(scrollBar->maximum(), Montageabstand_Offset, position);
    distance->setText(QString::number(d));
    // A set alternativeFormula callback takes precedence over the check box named by m_modelBox.
    const bool alternative = alternativeFormula ? alternativeFormula() : editors::formChecked(m_modelBox);
    Parameter_Abbild[kRegister44Element] = panels::mountingRegister(d, alternative);
}

// For b = 100 this gives about 39.9 mm, or about 33.3 mm with the alternative formula.
double MountingDistance::distanceMm(int b, bool alternative)
{
    return alternative ? ((b + 40) * 0.8138 - 10.67) / 3.1025 : (b + 22.307) / 3.066;
}

// With 20 to 60 mm and b = 100 in the normal formula, d is 40, the range 0 to 40 and the position
// 20; position 0 is the largest distance.
void MountingDistance::show(int smallest, int largest, int b, bool alternative)
{
    Montageabstand_Offset = smallest;
    Montageabstand_Ende = largest;
    const long d = std::lrint(distanceMm(b, alternative));
    scrollBar->setMaximum(largest - smallest);
    distance->setText(QString::number(d));
    // Qt clamps a position outside the range, so the label may change again in change().
    scrollBar->setValue(int(largest - d));
    picture->move(picture->x(), panels::mountingPictureTop(scrollBar->value()));
    if (!MainDlg)
        return;
    // change() needs the flag; the rollback then restores its earlier value, which keeps it set if
    // the bar has focus.
    const QScopedValueRollback<bool> changing(MainDlg->MontageabstandChange, true);
    change();
}
