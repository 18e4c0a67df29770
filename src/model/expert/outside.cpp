/*
 * Connects the expert form to the main window, the serial front end and the codecs without
 * requiring them to exist. One table of replaceable hooks, built on first use, carries the routine
 * calls; the call helpers skip a hook that is empty. Controls of the main window are instead
 * looked up by object name on each access, and a missing one or one of another type makes the
 * access do nothing or return -1. Nothing is cached, so windows may be created after the table.
 */
#include "model/expert/outside.h"
#include "codecs/typecode/typecode.h"
#include "editors/beampanel.h"
#include "editors/outputlayout.h"
#include "editors/switchoutputs.h"
#include "link/commport.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_divs.h"
#include "link/helpers.h"
#include "model/expert/page_vrtfilter.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "shell/forms.h"
#include "shell/versioninfo.h"
#include "ui/statuspanels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>

namespace expert {
namespace {
OutsideHooks defaults()
{
    OutsideHooks h;
    h.ReadVersionInfo = [] {
        VersionInfo v;
        ReadVersionInfo(QCoreApplication::applicationFilePath(), v);
        // The order is the interface, since the list carries no keys: FileVersion, for example, is
        // index 2.
        return QStringList{v.CompanyName, v.FileDescription, v.FileVersion, v.InternalName,
                           v.LegalCopyright, v.LegalTrademarks, v.OriginalFilename, v.ProductName,
                           v.ProductVersion, v.Comments};
    };
    h.setStatusPanel = [](int panel, const QString &text) {
        if (MainDlg)
            MainDlg->StatusBar1->setText(panel, text);
    };
    // The colour is read at each call; while none has been set it is invalid, and the
    // application's button colour stands in.
    h.Fensterfarbe = [] {
        return Fensterfarbe.isValid() ? Fensterfarbe : QApplication::palette().color(QPalette::Button);
    };
    h.SetBaudrate = [](int baud) {
        if (Form_Comm)
            Form_Comm->SetBaudrate(baud);
    };
    h.setPortSpeed = [](int baud) {
        if (Form_Comm)
            Form_Comm->Comm->setBaudRate(baud);
    };
    h.CommWrite = [](const QByteArray &bytes) {
        if (Form_Comm)
            Form_Comm->CommWrite(bytes);
    };
    h.PutPara = [] {
        if (MainDlg)
            MainDlg->PutPara();
    };
    h.Handle_IU_D1_D2 = [](QObject *Sender) { editors::Handle_IU_D1_D2(Sender); };
    h.Berechne_Zykluszeit = [] {
        if (MainDlg)
            MainDlg->beam->Berechne_Zykluszeit();
    };
    // The NO/NC and window handlers of an output of the main window.
    auto ofOutput = [](void (SwitchOutputs::*handler)(int, QObject *), int n) {
        // Handler and number are captured by value because the returned hook outlives this call;
        // the main window is looked up only when the hook runs.
        return [handler, n](QObject *Sender) {
            if (SwitchOutputs *outputs = MainDlg ? MainDlg->outputs : nullptr)
                (outputs->*handler)(n, Sender);
        };
    };
    h.Handle_D1nonc = ofOutput(&SwitchOutputs::Handle_nonc, 1);
    h.Handle_D2nonc = ofOutput(&SwitchOutputs::Handle_nonc, 2);
    h.Handle_D1Windowmode = ofOutput(&SwitchOutputs::Handle_Windowmode, 1);
    h.Handle_D2Windowmode = ofOutput(&SwitchOutputs::Handle_Windowmode, 2);
    h.Handle_TempComp = [](QObject *Sender) {
        if (Form1)
            Form1->Handle_TempComp(Sender);
    };
    h.Handle_TapSense = [](QObject *Sender) {
        if (MainDlg)
            MainDlg->Handle_TapSense(Sender);
    };
    h.ComboBox_EMChange = [] {
        if (MainDlg && MainDlg->filter)
            MainDlg->filter->ComboBox_EMChange();
    };
    // Leaving Edit_BZ shows the word; a text that is no number leaves the label as it is.
    auto blindzone = [](int (*word)()) {
        return [word] {
            try {
                return word();
            } catch (const ConversionError &) {
                // Returning the number already shown means that writing the result back changes
                // nothing; without the form, or with a label that is no number, it is 0.
                return Form1 ? Form1->TabSheet_divs->Label_BZ->text().toInt() : 0;
            }
        };
    };
    h.BlindzoneToRegister_vrt000 = blindzone(BlindzoneToRegister_vrt000);
    h.BlindzoneToRegister_ssi = blindzone(BlindzoneToRegister_ssi);
    h.BlindzoneToRegister_yqs = blindzone(BlindzoneToRegister_yqs);
    h.BlindzoneToRegister_yq4 = blindzone(BlindzoneToRegister_yq4);
    h.Set_old_vrt_Filter = [](QObject *Sender) {
        if (Form1)
            Form1->TabSheet_vrtFilter->Set_old_vrt_Filter(Sender);
    };
    return h;
}

OutsideHooks &hooks()
{
    static OutsideHooks h = defaults();
    return h;
}
} // namespace

OutsideHooks &outside() { return hooks(); }

// Assigns into the same object, so references obtained from outside() stay valid, but hooks
// installed earlier are lost.
void resetOutside() { hooks() = defaults(); }

void call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

std::optional<int> callInt(const std::function<int()> &hook)
{
    // An empty result keeps a missing hook distinct from a hook that returned 0.
    if (!hook)
        return std::nullopt;
    return hook();
}

void call(const std::function<void(QObject *)> &hook, QObject *Sender)
{
    if (hook)
        hook(Sender);
}

QWidget *mainControl(const char *name)
{
    // The search covers nested children too, so a control may sit on any panel or tab of the main
    // window.
    return MainDlg ? MainDlg->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

void setMainText(const char *name, const QString &text)
{
    QWidget *w = mainControl(name);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
}

void selectMainItem(const char *name, int index)
{
    if (auto *c = qobject_cast<QComboBox *>(mainControl(name)))
        c->setCurrentIndex(index);
}

void setMainChecked(const char *name, bool checked)
{
    if (auto *b = qobject_cast<QAbstractButton *>(mainControl(name)))
        b->setChecked(checked);
}

void setMainVisible(const char *name, bool visible)
{
    if (QWidget *w = mainControl(name))
        w->setVisible(visible);
}

} // namespace expert

namespace expert {

int mainItemIndex(const char *name)
{
    auto *c = qobject_cast<QComboBox *>(mainControl(name));
    // -1 also comes back from an existing combo with nothing selected, so it does not prove that
    // the control is missing.
    return c ? c->currentIndex() : -1;
}

void setMainPosition(const char *name, int value)
{
    // The scroll bar clamps the value to its current range: with a maximum of 50, setting 80 gives
    // 50. Raise the maximum before setting a larger position.
    if (auto *b = qobject_cast<QScrollBar *>(mainControl(name)))
        b->setValue(value);
}

void setMainMaximum(const char *name, int maximum)
{
    // Lowering the maximum below the current position pulls the position down with it, which
    // counts as a value change as well.
    if (auto *b = qobject_cast<QScrollBar *>(mainControl(name)))
        b->setMaximum(maximum);
}

} // namespace expert
