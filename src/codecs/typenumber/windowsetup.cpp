/*
 * Copies parts of a decoded sensor set from the expert form to the main window, one function per
 * step. The steps keep no state of their own: they read edits and flag boxes, convert counts or
 * tenths, and set spins, buttons and labels. The caller picks the order and has to fill the expert
 * form first. keepingLocks is meant to wrap the whole sequence, since several steps show or enable
 * controls.
 */
#include "codecs/typenumber/windowsetup.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typenumber/block.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/vrtplusmainpage.h"
#include "shell/sperren.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <climits>
#include <cmath>

namespace typenumber {

namespace {

using editors::formText;
using codecs::integerOf;
using codecs::numberOf;

// ---- the switching channels' spin edits -------------------------------------------------

using Channel = SscChannels::Channel;

// The edit is named by a pointer to member, so one loop can serve both channels.
struct HysteresisCopy {
    int channel;
    QLineEdit *VrtPlusPage::*count;
};
const HysteresisCopy kHystereses[] = {
    {1, &VrtPlusPage::Edit_SSC1_HY},
    {2, &VrtPlusPage::Edit_SSC2_HY},
};

// Tenths of a second in the block, seconds on the main window.
struct DelayCopy {
    int channel;
    SpinEdit *Channel::*spin;
    const char *tenths; // expert-form edit
};
// On and off delay of a channel are separate rows; a further delay needs a row here and no new
// code.
const DelayCopy kDelays[] = {
    {1, &Channel::SpinEdit_OnDelay, "Edit_SSC1_OnDelay"},
    {1, &Channel::SpinEdit_OFFDelay, "Edit_SSC1_OffDelay"},
    {2, &Channel::SpinEdit_OnDelay, "Edit_SSC2_OnDelay"},
    {2, &Channel::SpinEdit_OFFDelay, "Edit_SSC2_OffDelay"},
};

void setVisible(std::initializer_list<QWidget *> widgets, bool on)
{
    for (QWidget *w : widgets)
        w->setVisible(on);
}

} // namespace

void buttonsAndLocks()
{
    // The general locks come first and the two explicit states last, so measuring ends up enabled
    // and the temperature button disabled whatever the calls before have set.
    codecs::applyButtonLocks();
    if (Sperren)
        Sperren->Do_Sperren();
    MainDlg->BitBtn_Messen->setEnabled(true);
    MainDlg->BitBtn_Temp->setEnabled(false);
}

void keepingLocks(const std::function<void()> &steps)
{
    // The guard fires when the function is left, after steps() has returned or thrown, and so has
    // the last word over controls the steps enabled.
    const auto locks = qScopeGuard([] {
        if (Sperren)
            Sperren->disableLocked();
    });
    steps();
}

void commonSetup()
{
    TMainDlg *m = MainDlg;
    buttonsAndLocks();
    Default_wird_geladen = false;
    BeamPanel *b = m->beam;
    setVisible({b->Label_bz, b->Label_bz_Wert, b->Label_FS, b->Edit_FS, b->Bevel_FS, b->Shape_FS, b->Label11,
                b->Edit_DR, m->Button_ADDON},
               true);
    Form1->AbColBitBtn_Online->setVisible(false);
    b->Berechne_Zykluszeit();
    m->addon->PageControl_ADDON_vrtplus->setVisible(true);
    // Hiding CheckBox_MP leaves its check state as it is; a family that needs the limitation off
    // has to uncheck it itself.
    setVisible({m->analog->RadioGroup_IU, m->analog->CheckBox_MP}, false);
}

void takeVersion()
{
    qint64 n = 0;
    // The range check comes before the narrowing to int, so a number too large for int is dropped
    // like a text that is no number.
    if (!expert::parseInt(Form1->Edit_VS->text(), &n) || n < INT_MIN || n > INT_MAX)
        return;
    VS_Nummer = int(n);
    VS_Nummer_Sensor = VS_Nummer;
}

void analogSlope()
{
    AnalogPage *a = MainDlg->analog;
    const bool falling = editors::formChecked("CheckBox_ASC1_Flags_2");
    // An exclusive pair: checking one unchecks the other.
    a->RadioButton_steigend->setChecked(!falling);
    // Qt ignores setChecked(false) on the checked button of an exclusive group. For a falling
    // slope it is therefore this call that moves the check, and both calls are needed to cover
    // both directions.
    a->RadioButton_fallend->setChecked(falling);
    // The page listens to clicked, which setChecked does not emit, so the handler has to be called
    // here.
    a->Handle_steigendfallend();
}

void hysteresisSpins()
{
    for (const HysteresisCopy &h : kHystereses) {
        // A count of 123 at the 0.1 mm unit is 12.3 mm and sets the spin to 12.
        const double mm = numberOf((Form1->TabSheet_vrtplus->*h.count)->text()) * codecs::distanceUnit_vrtplus();
        setSpinValue(MainDlg->ssc->channel(h.channel).SpinEdit_Hy, int(std::nearbyint(mm)));
    }
}

void referenceTemperature()
{
    VrtplusMainPage *page = MainDlg->addon->vrtplusMain;
    // Reads the box on the main window, so that box must already carry the loaded flag.
    const bool shown = !page->CheckBox_vrtplus_Tempkomp->isChecked();
    setVisible({page->SpinEdit_RefTemp, page->Label_RefTemp}, shown);
}

void openerD2()
{
    const SwitchOutputs::Output &d2 = MainDlg->outputs->output(2);
    // An exclusive pair: the closer takes the check the opener gives up.
    if (editors::formChecked("CheckBox_SSC1_Flags_0"))
        d2.Oeffner->setChecked(true);
    else
        d2.Schliesser->setChecked(true);
}

void delaySpins()
{
    for (const DelayCopy &d : kDelays) {
        // The spin takes whole seconds: 25 tenths become 2 and 35 become 4, as halves go to the
        // even neighbour.
        const qint64 tenths = integerOf(formText(d.tenths));
        setSpinValue(MainDlg->ssc->channel(d.channel).*d.spin, int(std::nearbyint(double(tenths) / 10.0)));
    }
}

void delayTabs()
{
    for (int n = 1; n <= 4; ++n) {
        const SwitchOutputs::Output &o = MainDlg->outputs->output(n);
        // The tab is looked up by its page, so its position in the column may change.
        o.modeColumn->setTabVisible(o.modeColumn->indexOf(o.TabSheet_EVAV), true);
    }
}

void channelModes(void (*handleModes)())
{
    // The family's routine must finish first, as the channel handlers then work on the modes it
    // leaves.
    handleModes();
    MainDlg->ssc->ModusChange(1);
    MainDlg->ssc->ModusChange(2);
}

void repetitionRate(double msPerCount)
{
    // 80 counts at 0.4 ms give 32 ms, at 0.1 ms they give 8 ms.
    const double ms = numberOf(formText("Edit_vrtplus_RR")) * msPerCount;
    MainDlg->beam->Label_RR1->setText(codecs::generalText(ms) + QStringLiteral(" ms"));
}

} // namespace typenumber
