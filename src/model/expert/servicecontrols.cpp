#include "model/expert/servicecontrols.h"

#include "link/job.h"
#include "link/registerwrite.h"
#include "link/state.h"
#include "model/defaults.h"
#include "model/expert/form1.h"
#include "model/expert/page_fyr.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qel_plus_renesas.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_zefa_plus.h"
#include "model/family.h"
#include "model/open_dlg.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/memo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>

namespace expert {

namespace {

bool oneOf(const QString &s, std::initializer_list<const char *> list)
{
    for (const char *t : list)
        if (s == QLatin1String(t))
            return true;
    return false;
}

// The read button of the main window: asks, and reads only while Kommu is set.
void read() { MainDlg->BitBtn_GetParaClick(); }

// The six dump flags: the chosen one set, the other five cleared.
void chooseDumpFlag(const bool &chosen)
{
    static bool *const kDumpFlags[] = {&DW_send, &DR_send, &XR_send, &XW_send, &YR_send, &YW_send};
    for (bool *flag : kDumpFlags)
        *flag = flag == &chosen;
}

// The kinds whose block goes out as one telegram; the others are written register
// by register and need a quiet line.
bool blockKind()
{
    return oneOf(Sensor_Typ, {"V3", "nyl+", "zefa", "hub+", "kibo", "welo", "fyr", "fyrf", "hovf", "gavm", "gavx",
                              "vrt+", "q_ta", "vqe"})
           || (Sensor_Familie == QLatin1String("vrt") && oneOf(Typcode_vrt, {"009", "011", "012"}));
}

void focusAndSelect(Memo *memo)
{
    memo->setFocus();
    memo->selectAll();
}

// Panel7 is a frame: its click is a mouse release on it.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, void (*handler)()) : QObject(parent), m_handler(handler) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            m_handler();
        return false;
    }

private:
    void (*m_handler)();
};

} // namespace

void connectServiceControls(TForm1 *form)
{
    struct ButtonRow {
        QPushButton *button;
        void (*handler)();
    };
    ParameterPage *p = form->TabSheet_parameter;
    QelPlusRenesasPage *r = form->TabSheet_qel_plus_Renesas;
    const ButtonRow rows[] = {
        {p->Button_direkt_senden, Button_direkt_sendenClick},
        {form->TabSheet_qel_plus->Button_HR, Button_HRClick},
        {r->XR_Renesas, XR_RenesasClick},
        {r->XW_Renesas, XW_RenesasClick},
        {r->YR_Renesas, YR_RenesasClick},
        {r->YW_Renesas, YW_RenesasClick},
        {form->TabSheet_vrt->Button_vrt_geschuetzter_Bereich, Button_vrt_geschuetzter_BereichClick},
        {form->TabSheet_fyr->Button_fyr_geschuetzter_Bereich, Button_fyr_geschuetzter_BereichClick},
        {form->TabSheet_zefa_plus->Button_zefa_geschuetzter_Bereich, Button_zefa_geschuetzter_BereichClick},
        {form->TabSheet_kibo->Button_kibo_geschuetzter_Bereich, Button_kibo_geschuetzter_BereichClick},
        {p->LbButton_Load_default, LbButton_Load_defaultClick},
        {p->Button_Default, Button_DefaultClick},
        {p->Button_file, Button_fileClick},
        {p->Button4, Button4Click},
        {p->Button3, Button3Click},
    };
    for (const ButtonRow &row : rows)
        QObject::connect(row.button, &QPushButton::clicked, form, row.handler);
    p->Panel7->installEventFilter(new ClickFilter(p->Panel7, Panel7Click));
}

void Button_direkt_sendenClick()
{
    // Like the read button: a transfer still on the line is never overlapped.
    if (!Kommu || TransferJob::running())
        return;
    registerwrite::sendAsJob(blockKind());
}

void Button_HRClick()
{
    chooseDumpFlag(DR_send);
    read();
}

void XR_RenesasClick()
{
    chooseDumpFlag(XR_send);
    read();
}

void XW_RenesasClick()
{
    chooseDumpFlag(XW_send);
    Button_direkt_sendenClick();
    // The send has settled (or never started): the next ordinary write must not go to this area.
    XW_send = false;
}

void YR_RenesasClick()
{
    chooseDumpFlag(YR_send);
    read();
}

void YW_RenesasClick()
{
    chooseDumpFlag(YW_send);
    Button_direkt_sendenClick();
    // The send has settled (or never started): the next ordinary write must not go to this area.
    YW_send = false;
}

void Button_vrt_geschuetzter_BereichClick()
{
    ui::setTag(Form1->TabSheet_vrt->Button_vrt_geschuetzter_Bereich, 1);
    read();
}

void Button_fyr_geschuetzter_BereichClick() { read(); }

void Button_zefa_geschuetzter_BereichClick()
{
    if (Sensor_Bezeichnung == QLatin1String("hub+"))
        DR_send = true;
    else
        ui::setTag(Form1->TabSheet_zefa_plus->Button_zefa_geschuetzter_Bereich, 1);
    read();
}

void Button_kibo_geschuetzter_BereichClick()
{
    ui::setTag(Form1->TabSheet_kibo->Button_kibo_geschuetzter_Bereich, 1);
    read();
}

void LbButton_Load_defaultClick()
{
    const QString name = defaults::loadDefaultFile();
    if (name.isEmpty())
        return;
    ParameterPage *p = Form1->TabSheet_parameter;
    p->Button_Default->setText(QStringLiteral("Default\n") + name);
    p->MemoDefault->lines()->setList(Open_Dlg->MemoDatei->lines()->list());
    Sensor_Familie = GetFamandVSfromLine1();
    if (Sensor_Familie.isEmpty())
        ui::showMessage(QCoreApplication::translate("TMainDlg", "Sensor unbekannt"));
}

void Button_DefaultClick() { focusAndSelect(Form1->TabSheet_parameter->MemoDefault); }
void Button_fileClick() { focusAndSelect(Form1->TabSheet_parameter->MemoDatei); }
void Button4Click() { focusAndSelect(Form1->TabSheet_parameter->MemoSensor); }
void Button3Click() { focusAndSelect(Form1->TabSheet_parameter->MemoParams); }
void Panel7Click() { Form1->TabSheet_parameter->MemoSensor->selectAll(); }

} // namespace expert
