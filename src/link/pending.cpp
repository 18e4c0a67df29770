#include "link/pending.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/indicators.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace linkpending {

namespace {

template <class T>
T *create(QWidget *parent)
{
    return new T(parent);
}
template <>
LevelBar *create<LevelBar>(QWidget *parent)
{
    return new LevelBar(Qt::Horizontal, parent);
}

// The control named `name` on `window`, or a hidden stand-in of that name.
template <class Find, class Make = Find>
Find *control(QWidget *window, const char *name, void (*init)(Make *) = nullptr)
{
    if (!window)
        return nullptr;
    if (Find *c = window->findChild<Find *>(QLatin1String(name)))
        return c;
    Make *c = create<Make>(window);
    c->setObjectName(QLatin1String(name));
    c->hide();
    if (init)
        init(c);
    return c;
}

void noLimits(SpinEdit *s) { s->setLimits(0, 0); }

} // namespace

QAbstractButton *CheckBox_Messwerte() { return control<QAbstractButton, QCheckBox>(MainDlg, "CheckBox_Messwerte"); }
QWidget *Panel_Messung() { return control<QWidget>(MainDlg, "Panel_Messung"); }
QWidget *Panel_Target() { return control<QWidget>(MainDlg, "Panel_Target"); }
QWidget *Panel_Label_Target() { return control<QWidget>(MainDlg, "Panel_Label_Target"); }
QLabel *Label_Target() { return control<QLabel>(MainDlg, "Label_Target"); }
LevelBar *AbBar_Amplitude() { return control<LevelBar>(MainDlg, "AbBar_Amplitude"); }
LevelBar *AbBar_Guete() { return control<LevelBar>(MainDlg, "AbBar_Guete"); }

QLabel *Label_Echolaufzeit() { return control<QLabel>(TempDlg, "Label_Echolaufzeit"); }
QLabel *Label_qel_Temp() { return control<QLabel>(TempDlg, "Label_qel_Temp"); }
QSpinBox *SpinEdit_Entfernung() { return control<QSpinBox, SpinEdit>(TempDlg, "SpinEdit_Entfernung", noLimits); }

bool DR_Vergleich = false;
QString Teach_Befehl;

void reset()
{
    DR_Vergleich = false;
    Teach_Befehl.clear();
}

void LEDS(double Wert)
{
    if (MainDlg)
        MainDlg->LEDS(Wert);
}
void NumericDlg_DoMeasure() {}
void SchreibDlg_DoMeasure() {}

} // namespace linkpending
