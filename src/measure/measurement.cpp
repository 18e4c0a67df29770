/*
 * Carries the program-wide measuring state into the decoder and the lamp model and writes the
 * outcome back. For a received line, the settings and previous values are gathered into plain
 * structs, decodeLine works from these, and its result goes to the globals, the caller's texts and
 * whichever windows exist. For the lamps the globals are gathered afresh, so decoding a line
 * before calling LEDS lets the lamps see the output states stored from it. Windows may be absent,
 * in which case the struct defaults stand.
 */
#include "measure/measurement.h"

#include "editors/outputpages.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "link/state.h"
#include "measure/state.h"
#include "model/dispatch.h"
#include "model/expert/outside.h"
#include "model/expert/page_snyl.h"
#include "model/expert/page_gavx.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/vrtplusmainpage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace measure {

namespace {

// Must cover the same fields as storeProgramValues. The decoder's result is written back whole, so
// a field left out here would reach the decoder as the struct's default instead of the value from
// earlier lines.
MeasuredValues programValues()
{
    MeasuredValues v;
    v.Messwert = Messwert;
    v.Messwert_ungefiltert = Messwert_ungefiltert;
    v.Messwert_Temperatur = Messwert_Temperatur;
    v.Messwert_Amplitude = Messwert_Amplitude;
    v.Messwert_Guete = Messwert_Guete;
    v.Aufwaermphase = Aufwaermphase;
    v.Schaltzustand = {Schaltzustand_D1, Schaltzustand_D2, Schaltzustand_D3, Schaltzustand_D4};
    return v;
}

void storeProgramValues(const MeasuredValues &v)
{
    Messwert = v.Messwert;
    Messwert_ungefiltert = v.Messwert_ungefiltert;
    Messwert_Temperatur = v.Messwert_Temperatur;
    Messwert_Amplitude = v.Messwert_Amplitude;
    Messwert_Guete = v.Messwert_Guete;
    Aufwaermphase = v.Aufwaermphase;
    // Index 0 is D1 and index 3 is D4, the order in which programValues and currentLampContext
    // fill the array.
    Schaltzustand_D1 = v.Schaltzustand[0];
    Schaltzustand_D2 = v.Schaltzustand[1];
    Schaltzustand_D3 = v.Schaltzustand[2];
    Schaltzustand_D4 = v.Schaltzustand[3];
}

// A named button of a window, looked up once per window: every received line asks for
// it, and a name search walks the whole window. The controls live as long as their
// window, so the answer holds until another window (or none) takes its place.
class NamedButton {
public:
    explicit NamedButton(const char *name) : m_name(name) {}

    bool ticked(QObject *window)
    {
        // Searches when the window changed or when a button found earlier has been destroyed. A
        // search that found nothing leaves m_found false, so it is not repeated for the same
        // window.
        if (window != m_window || (m_found && !m_button)) {
            m_window = window;
            m_button = window ? window->findChild<QAbstractButton *>(QLatin1String(m_name)) : nullptr;
            m_found = !m_button.isNull();
        }
        return m_button && m_button->isChecked();
    }

private:
    const char *m_name;
    // QPointer turns null when the window is destroyed, so a new window that happens to get the
    // same address still counts as different and is searched.
    QPointer<QObject> m_window;
    QPointer<QAbstractButton> m_button;
    bool m_found = false;
};

// A box of the expert form's flag editors; unticked while the form does not exist.
bool formBoxTicked(NamedButton &box)
{
    return box.ticked(Form1);
}

// Column 1 of the main window's zdr grid, shown or not.
void showZdrColumn(const std::array<QString, kZdrRows> &cells)
{
    if (!MainDlg || !MainDlg->PageControl_Main)
        return;
    for (int row = 0; row < kZdrRows; ++row)
        setGridCell(MainDlg->PageControl_Main->StringGrid_zdr, row, 1, cells[size_t(row)]);
}

} // namespace

SensorIdentity currentIdentity()
{
    SensorIdentity id;
    id.Sensor_Typ = Sensor_Typ;
    id.Sensor_Familie = Sensor_Familie;
    id.Typcode_vrt = Typcode_vrt;
    id.Sensor_Bezeichnung = Sensor_Bezeichnung;
    id.Sensor_Typnummer = Sensor_Typnummer;
    id.Flag_pym = Flag_pym;
    id.classicQel = IsClassic_qel();
    id.V5_Protokoll = V5_Protokoll;
    return id;
}

DecodeContext currentDecodeContext()
{
    DecodeContext ctx;
    ctx.id = currentIdentity();
    ctx.Wert_PC = Wert_PC;
    // Static, so that the lookup outlives the call; a plain local would search the form again each
    // time. Each box needs its own object because one remembers a single name and button.
    static NamedButton fr1_7("CheckBox_qel_FR1_7");
    static NamedButton fr5_0("CheckBox_qel_FR5_0");
    static NamedButton gav18("CheckBox_Flags0_gav_18");
    ctx.CheckBox_qel_FR1_7 = formBoxTicked(fr1_7);
    ctx.CheckBox_qel_FR5_0 = formBoxTicked(fr5_0);
    ctx.CheckBox_Flags0_gav_18 = formBoxTicked(gav18);
    if (Form1) {
        ctx.ComboBox_LCtrl_1_Messdatensatz = Form1->TabSheet_vrtplus->ComboBox_LCtrl_1_Messdatensatz->currentIndex();
        ctx.Edit1_Umrechnung_Messwert = Form1->TabSheet_vrtplus->Edit1_Umrechnung_Messwert->text();
        ctx.Edit_gavx_Umrechnungsfaktor = Form1->TabSheet_gavx->Edit_gavx_Umrechnungsfaktor->text();
    }
    ctx.Wert_LT = Wert_LT; // the kibo group's transit-time offset, as its reader set it
    return ctx;
}

LampContext currentLampContext()
{
    LampContext ctx;
    ctx.id = currentIdentity();
    // The braces follow the member order X, Y, Y2, X2, so the far switch comes last: for D2, XA is
    // near, YA and YB are the hysteresis points and XB is far.
    ctx.D2 = {Wert_XA, Wert_YA, Wert_YB, Wert_XB};
    ctx.D1 = {Wert_XC, Wert_YC, Wert_YD, Wert_XD};
    ctx.D3 = {Wert_XG, Wert_YG, Wert_YH, Wert_XH};
    ctx.Schaltzustand = {Schaltzustand_D1, Schaltzustand_D2, Schaltzustand_D3, Schaltzustand_D4};
    ctx.Ausgangskonfiguration = Ausgangskonfiguration;
    ctx.Wert_MP = Wert_MP;
    ctx.Wert_OM = Wert_OM;
    ctx.Wert_LO = Wert_LO;
    ctx.Wert_HI = Wert_HI;
    ctx.Wert_AI = Wert_AI;
    static NamedButton fallend("RadioButton_fallend");
    ctx.RadioButton_fallend = fallend.ticked(MainDlg);
    if (MainDlg)
        ctx.ComboBox_Pin2 = MainDlg->addon->vrtplusMain->ComboBox_Pin2->currentIndex();
    if (Form1) {
        ctx.SpinEdit_Fenstermitte = Form1->TabSheet_snyl->SpinEdit_Fenstermitte->value();
        ctx.SpinEdit_Fensterbreite = Form1->TabSheet_snyl->SpinEdit_Fensterbreite->value();
    }
    return ctx;
}

void encrypt_zeile(const QString &Zeile, QString &str1, QString &str2, QString &str3,
                   QString &str4, QString &str5, QChar &Vorzeichen)
{
    encrypt_zeile(currentDecodeContext(), Zeile, str1, str2, str3, str4, str5, Vorzeichen);
}

void encrypt_zeile(const DecodeContext &ctx, const QString &Zeile, QString &str1, QString &str2,
                   QString &str3, QString &str4, QString &str5, QChar &Vorzeichen)
{
    // The caller's strings are overwritten only after decoding, so str2 and Vorzeichen still hold
    // their incoming content while the line is read.
    const DecodedLine r = decodeLine(Zeile, ctx, programValues(),
                                     LineTexts{str1, str2, str3, str4, str5, Vorzeichen});
    storeProgramValues(r.values);
    str1 = r.texts.str1;
    str2 = r.texts.str2;
    str3 = r.texts.str3;
    str4 = r.texts.str4;
    str5 = r.texts.str5;
    Vorzeichen = r.texts.Vorzeichen;

    // The recorder's labels are written whether or not it is shown.
    if (SchreibDlg) {
        // An unset result leaves the label's earlier text standing.
        if (r.pinLabel)
            SchreibDlg->Label_Pin2_Pin4->setText(*r.pinLabel);
        if (r.teachPhase)
            SchreibDlg->Label_TK_Phase->setText(*r.teachPhase);
    }
    if (r.zdrColumn)
        showZdrColumn(*r.zdrColumn);
}

void LEDS(double Wert, LampPanel &panel)
{
    LEDS(Wert, currentLampContext(), panel);
}

} // namespace measure
