#include "codecs/qel/conversion.h"

#include "codecs/format.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/outputlayout.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/tempcomppanel.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

KonvAbbild Konv_Abbild;

namespace {

// The saved distances, the main-window edit each comes from and the model value
// it goes to.
struct SavedDistance {
    const char *edit;
    double KonvAbbild::*saved;
    double *model;
};
const SavedDistance kDistances[] = {
    {"Edit_XC", &KonvAbbild::XC, &Wert_XC}, {"Edit_HC", &KonvAbbild::HC, &Hysterese_HC},
    {"Edit_YC", &KonvAbbild::YC, &Wert_YC}, {"Edit_XD", &KonvAbbild::XD, &Wert_XD},
    {"Edit_HD", &KonvAbbild::HD, &Hysterese_HD}, {"Edit_YD", &KonvAbbild::YD, &Wert_YD},
    {"Edit_XA", &KonvAbbild::XA, &Wert_XA}, {"Edit_HA", &KonvAbbild::HA, &Hysterese_HA},
    {"Edit_YA", &KonvAbbild::YA, &Wert_YA}, {"Edit_XB", &KonvAbbild::XB, &Wert_XB},
    {"Edit_HB", &KonvAbbild::HB, &Hysterese_HB}, {"Edit_YB", &KonvAbbild::YB, &Wert_YB},
    {"Edit_XG", &KonvAbbild::XG, &Wert_XG}, {"Edit_HG", &KonvAbbild::HG, &Hysterese_HG},
    {"Edit_YG", &KonvAbbild::YG, &Wert_YG}, {"Edit_XH", &KonvAbbild::XH, &Wert_XH},
    {"Edit_HH", &KonvAbbild::HH, &Hysterese_HH}, {"Edit_YH", &KonvAbbild::YH, &Wert_YH},
    {"Edit_XE", &KonvAbbild::XE, &Wert_XE}, {"Edit_HE", &KonvAbbild::HE, &Hysterese_HE},
    {"Edit_YE", &KonvAbbild::YE, &Wert_YE}, {"Edit_XF", &KonvAbbild::XF, &Wert_XF},
    {"Edit_HF", &KonvAbbild::HF, &Hysterese_HF}, {"Edit_YF", &KonvAbbild::YF, &Wert_YF},
    {"Edit_LO", &KonvAbbild::LO, &Wert_LO}, {"Edit_HI", &KonvAbbild::HI, &Wert_HI},
};

// Averaging table: scroll-bar position -> value.
const int kAveraging[] = {0,   15,  45,  70,  95,  115, 125, 140, 150, 160, 167, 173, 179,
                          183, 188, 192, 195, 198, 201, 203, 206, 208, 210, 212, 215, 219};

// A parameter for the values from `from` on (rows ascending; the last row's `to`
// ends the table, beyond it the parameter is 0).
struct Step {
    int from;
    int to;
    int parameter;
};
const Step kOffDelaySteps[] = {
    {0, 3, 0},     {4, 6, 1},      {7, 9, 2},       {10, 11, 3},     {12, 22, 4},
    {23, 49, 5},   {50, 99, 6},    {100, 182, 7},   {183, 347, 8},   {348, 2000, 9},
};
const Step kAveragingClass0[] = {
    {INT_MIN, 125, 0}, {126, 173, 1}, {174, 198, 2}, {199, 208, 3}, {209, 226, 4},
    {227, 239, 5},     {240, 246, 6}, {247, 251, 7}, {252, 253, 8}, {254, 255, 9},
};
const Step kAveragingOther[] = {
    {INT_MIN, 160, 0}, {161, 201, 1}, {202, 219, 2}, {220, 224, 3}, {225, 235, 4},
    {236, 244, 5},     {245, 249, 6}, {250, 253, 7}, {254, 254, 8}, {255, 255, 9},
};

template <size_t N>
int stepOf(const Step (&table)[N], int v)
{
    for (const Step &s : table)
        if (v >= s.from && v <= s.to)
            return s.parameter;
    return 0;
}

// The values compared per output configuration.
enum Group { D1 = 1, D2 = 2, D3 = 4, D4 = 8, Analog = 16 };
struct CheckRow {
    quint8 configuration;
    int groups;
};
const CheckRow kChecks[] = {
    {1, D1 | D2}, {2, D2}, {4, Analog}, {8, D2 | Analog}, {64, D1 | D2 | D3}, {32, D1 | D2 | D3 | D4},
};
// The distances of each group, as rows of kDistances.
struct GroupRows {
    int group;
    int first;
    int count;
};
const GroupRows kGroupRows[] = {{D1, 0, 6}, {D2, 6, 6}, {D3, 12, 6}, {D4, 18, 6}, {Analog, 24, 2}};

// Equal as the window shows them: the editors recompute a point from its neighbour and
// the hysteresis, which leaves noise below the decimals shown.
bool sameAsShown(double a, double b)
{
    return codecs::distanceText(a, Nachkommastellen) == codecs::distanceText(b, Nachkommastellen);
}

double saved(int row) { return Konv_Abbild.*kDistances[row].saved; }

// The hysteresis points the editors compute from their switch point and hysteresis, as
// rows of kDistances: near Y = X + H, far Y' = X' - H'.
struct Derived {
    int y, x, h;
    int sign;
};
const Derived kDerived[] = {
    {2, 0, 1, 1}, {5, 3, 4, -1}, {8, 6, 7, 1}, {11, 9, 10, -1},
    {14, 12, 13, 1}, {17, 15, 16, -1}, {20, 18, 19, 1}, {23, 21, 22, -1},
};

// Row `row` is a hysteresis point the editors made of the saved switch point and
// hysteresis: the shown values were each rounded, so it may differ from the shown
// point in the last decimal without any setting having changed.
bool derivedAsSaved(int row)
{
    for (const Derived &d : kDerived)
        if (d.y == row)
            return sameAsShown(*kDistances[row].model, saved(d.x) + d.sign * saved(d.h));
    return false;
}

double mainNumber(const char *name)
{
    const auto *e = qobject_cast<QLineEdit *>(expert::mainControl(name));
    double v = 0;
    if (!e || !parseLocaleDouble(e->text(), &v))
        return 0;
    return v;
}

} // namespace

namespace conversion {

int averagingValue(int position)
{
    const int n = int(std::size(kAveraging));
    if (position < 0)
        return 0;
    return position < n ? kAveraging[position] : kAveraging[n - 1] + (position - (n - 1));
}

int offDelayParameter(int step) { return stepOf(kOffDelaySteps, step); }

int averagingParameter(int value, int rangeClass)
{
    return rangeClass == 0 ? stepOf(kAveragingClass0, value) : stepOf(kAveragingOther, value);
}

std::optional<int> switchOnItem(double delay)
{
    if (delay < 0 || std::isnan(delay))
        return std::nullopt;
    if (delay >= 19.5)
        return 20;
    return int(std::floor(delay + 0.5));
}

} // namespace conversion

void Merke_Einstellungen()
{
    TMainDlg *m = MainDlg;
    KonvAbbild &k = Konv_Abbild;
    k.Reichweitentyp = Reichweitentyp;
    k.Ausgangskonfiguration = Ausgangskonfiguration;
    for (const SavedDistance &d : kDistances)
        k.*d.saved = mainNumber(d.edit);
    for (int n = 1; n <= 4; ++n) {
        k.Schliesser[size_t(n - 1)] = m->outputs->output(n).Schliesser->isChecked();
        k.Fenster[size_t(n - 1)] = m->outputs->output(n).Fenster->isChecked();
    }
    k.steigend = m->analog->RadioButton_steigend->isChecked();
    k.IU = m->analog->RadioGroup_IU->itemIndex();
    k.DR = mainNumber("Edit_DR");
    k.FS = mainNumber("Edit_FS");
    k.TC = m->tempcomp->CheckBox_TC->isChecked();
    k.TapSense = m->tempcomp->CheckBox_TapSense->isChecked();
    k.OffDelay = m->filter->ScrollBar_OffDelay->value();
    k.Mittelwert = conversion::averagingValue(m->filter->ScrollBar_MW->value());
    k.Einschaltverzoegerung = Haltezeit_kleiner * 2.0 * m->beam->Zykluszeit / 1000000.0;
}

void Setze_Einstellungen()
{
    TMainDlg *m = MainDlg;
    const KonvAbbild &k = Konv_Abbild;
    // 1. Points and analog limits, also into the edits: the editors take a value from
    // its edit, and clamp there what the new type does not allow.
    for (const SavedDistance &d : kDistances) {
        *d.model = k.*d.saved;
        expert::setMainText(d.edit, codecs::distanceText(k.*d.saved, Nachkommastellen));
    }
    // 2. NO/NC, window modes, slope
    for (int n = 1; n <= 4; ++n) {
        const SwitchOutputs::Output &o = m->outputs->output(n);
        (k.Schliesser[size_t(n - 1)] ? o.Schliesser : o.Oeffner)->setChecked(true);
        o.Fenster->setChecked(k.Fenster[size_t(n - 1)]);
    }
    (k.steigend ? m->analog->RadioButton_steigend : m->analog->RadioButton_fallend)->setChecked(true);
    // 3. Output type
    m->analog->RadioGroup_IU->setItemIndex(k.IU);
    m->analog->RadioGroup_IUClick();
    // 4. Detect range and foreground suppression; a text that does not take is ignored
    try {
        m->beam->Edit_DR->setText(codecs::distanceText(k.DR, Nachkommastellen));
        m->beam->Handle_DR();
    } catch (const ConversionError &) {
    }
    try {
        m->beam->Edit_FS->setText(codecs::distanceText(k.FS, Nachkommastellen));
        double fs = 0;
        if (parseLocaleDouble(m->beam->Edit_FS->text(), &fs)) {
            Wert_FS = fs;
            m->beam->Set_Pos_FS();
        }
    } catch (const ConversionError &) {
    }
    // 5. Temperature compensation and touch key
    QCheckBox *tc = m->tempcomp->CheckBox_TC;
    tc->setChecked(k.TC);
    m->BitBtn_Temp->setEnabled(tc->isChecked()
                               && (Sensor_Typ == QLatin1String("V3") || Sensor_Typ == QLatin1String("zefa")
                                   || Sensor_Typ == QLatin1String("hub+")));
    Form1->Handle_TempComp(tc);
    m->tempcomp->CheckBox_TapSense->setChecked(k.TapSense);
    m->Handle_TapSense(m->tempcomp->CheckBox_TapSense);
    // 6. Filter mapping by the filter method of the classic set
    switch (m->filter->ComboBox_EM->currentIndex()) {
    case 0:
    case 1:
        Filtertyp = 0;
        Filterparameter = 0;
        break;
    case 2:
        Filtertyp = 1;
        Filterparameter = quint8(conversion::offDelayParameter(k.OffDelay));
        if (const std::optional<int> item = conversion::switchOnItem(k.Einschaltverzoegerung))
            m->filter->ComboBox_Einschaltverzoegerung->setCurrentIndex(*item);
        break;
    case 3:
        Filtertyp = 2;
        Filterparameter = quint8(conversion::averagingParameter(k.Mittelwert, Reichweitentyp));
        break;
    default:
        break;
    }
    // 7.
    m->filter->ComboBox_Filterparameter->setCurrentIndex(Filterparameter);
    m->filter->ComboBox_Filtertyp->setCurrentIndex(Filtertyp);
    m->filter->ComboBox_FiltertypChange(m->filter->ComboBox_Filtertyp);
    // 8. Flag bits and drawing in step with the controls
    editors::Handle_IU_D1_D2();
    m->analog->Handle_steigendfallend();
    for (int n = 1; n <= 4; ++n)
        m->outputs->Handle_nonc(n, m->outputs->output(n).Schliesser);
    for (int n = 1; n <= 4; ++n)
        m->outputs->Handle_Windowmode(n, m->outputs->output(n).Fenster);
}

bool Pruefe_Konvertierung()
{
    int groups = 0;
    for (const CheckRow &c : kChecks)
        if (c.configuration == Ausgangskonfiguration)
            groups = c.groups;
    // A classic block holds no D3 and D4 points: what the window showed of them is no
    // setting of the set, and the new type's editors park their far points.
    groups &= D1 | D2 | Analog;
    for (const GroupRows &g : kGroupRows) {
        if (!(groups & g.group))
            continue;
        for (int i = g.first; i < g.first + g.count; ++i)
            if (!sameAsShown(*kDistances[i].model, Konv_Abbild.*kDistances[i].saved) && !derivedAsSaved(i))
                return false;
    }
    return true;
}
