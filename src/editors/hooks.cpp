/*
 * Supplies the default routines behind the editors' hooks and the helpers that reach the expert
 * form's controls by name. Callers go through hooks(), whose single table is built on first use
 * and can be changed entry by entry until resetHooks() restores it. The defaults look up windows
 * and sensor type when they run, not when they are installed, so the table may exist before the
 * main window does. The form helpers likewise accept a form that isn't there yet.
 */
#include "editors/hooks.h"
#include "codecs/qel/qelv3_setup.h"
#include "codecs/typenumber/qelta.h"
#include "codecs/typenumber/vrtplus_edit.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/fzazones.h"
#include "editors/outputpages.h"
#include "editors/sscchannels.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/flageditor.h"
#include "model/expert/outside.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/vrtplusmainpage.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

namespace editors {

namespace {
// The gain-ramp rebuild of the qel or the qelta sensitivity panel.
template <class Panel>
void valueHold(Panel *AddonArea::*panel)
{
    if (MainDlg)
        (MainDlg->addon->*panel)->sensitivity->Handle_Value_Hold();
}

Hooks defaults()
{
    Hooks h;
    h.Handle_Value_Hold = [] { valueHold(&AddonArea::qel); };
    h.Handle_Value_Hold_qelta = [] { valueHold(&AddonArea::vrtplusMain); };
    h.Handle_Stromsparmodus_qelV3 = &Handle_Stromsparmodus_qelV3;
    h.Draw_Verstaerkungsband = &panels::Draw_Verstaerkungsband;
    h.ParamStrToMm_vrtplus = &ParamStrToMm_vrtplus;
    h.MmToWordStr_vrtplus = &MmToWordStr_vrtplus;
    // The loaded kind's channel rules: qelta's sensors share the vrt+ windows.
    h.Handle_SSC_Modus_vrtplus = [] {
        runRoutine(Sensor_Typ == QLatin1String("q_ta") ? &Handle_SSC_Modus_qelta : &Handle_SSC_Modus_vrtplus);
    };
    h.Handle_Value_Hold_rwm = &panels::Handle_Value_Hold_rwm;
    h.Draw_FZA = [] {
        if (MainDlg)
            MainDlg->PageControl_Main->fza->Draw_FZA();
    };
    h.startFZAShapes = [] {
        if (MainDlg)
            ui::startTimer(MainDlg->PageControl_Main->fza->Timer_FZA_Shapes, 1);
    };
    h.Set_Pos_SSC1_SP1 = [] {
        if (MainDlg && MainDlg->ssc)
            MainDlg->ssc->Set_Pos_SP1(1);
    };
    h.Set_Pos_SSC2_SP1 = [] {
        if (MainDlg && MainDlg->ssc)
            MainDlg->ssc->Set_Pos_SP1(2);
    };
    h.Show_MWTime = [] {
        if (MainDlg && MainDlg->filter)
            MainDlg->filter->Show_MWTime();
    };
    return h;
}
} // namespace

// Returns the shared table itself, so an assignment through the reference takes effect for all
// later callers.
Hooks &hooks()
{
    static Hooks h = defaults();
    return h;
}

// Overwrites the table in place: references to it stay valid, but installed replacements are lost.
void resetHooks() { hooks() = defaults(); }

// The search covers nested children, and a widget of that name but another type also gives null.
QCheckBox *formBox(const char *name)
{
    return Form1 && name ? Form1->findChild<QCheckBox *>(QLatin1String(name)) : nullptr;
}

bool formChecked(const char *name)
{
    const QCheckBox *b = formBox(name);
    return b && b->isChecked();
}

// Qt emits toggled only when the state really changes, so setting a box to the state it already
// has triggers nothing.
void setFormBox(const char *name, bool on)
{
    if (QCheckBox *b = formBox(name))
        b->setChecked(on);
}

QLineEdit *formEdit(const char *name)
{
    return Form1 && name ? Form1->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
}

QString formText(const char *name)
{
    const QLineEdit *e = formEdit(name);
    return e ? e->text() : QString();
}

bool onlineProgramming() { return Form1 && Form1->AbColBitBtn_Online->isChecked(); }

// Calls may be nested: the inner one finds the box unticked and leaves it so, and only the
// outermost restores the tick.
void withOnlineOff(const std::function<void()> &fn)
{
    if (!Form1) {
        fn();
        return;
    }
    QCheckBox *online = Form1->AbColBitBtn_Online;
    const bool wasOnline = online->isChecked();
    online->setChecked(false);
    fn();
    online->setChecked(wasOnline);
}

// The box is read at the moment of the call, so inside withOnlineOff this does nothing.
void writeIfOnline()
{
    if (onlineProgramming())
        expert::writeAtOnce();
}

} // namespace editors
