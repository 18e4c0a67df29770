/*
 * Composes the parameter list as lines of text from what the controls of the main window and Form1
 * display. parameterList first lets internalBlock run the set's writer and put the memo back, then
 * a ListBuilder appends the header, one section chosen by sensor family and kind, and the block's
 * rows. Controls are found by object name, and a missing one yields an empty text or an unchecked
 * state. The sections depend on the shared sensor variables and on controls that already show the
 * set.
 */
#include "model/listsections.h"

#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/listtext.h"
#include "model/paramfiles.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "shell/versioninfo.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "version.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <exception>
#include <span>

namespace listtext {

namespace {

// Tells which window is searched for a name.
enum class Form { Main, Expert };

// The form defaults to the main window, so a bare {"Edit_DR"} is enough there; controls of Form1
// must say Form::Expert.
struct Ctl {
    const char *name;
    Form form = Form::Main;
};

// Searches the whole widget tree below the window. A name that no longer matches the control's
// object name gives null, not an error, so renaming a control silently empties its item in the
// list.
QWidget *find(Ctl c)
{
    QWidget *root = c.form == Form::Main ? static_cast<QWidget *>(MainDlg) : static_cast<QWidget *>(Form1);
    return root && c.name ? root->findChild<QWidget *>(QLatin1String(c.name)) : nullptr;
}

// Tries the widget types that carry a caption of their own first, and treats what is left as a
// possible tab page.
QString captionOf(Ctl c)
{
    QWidget *w = find(c);
    if (!w)
        return {};
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    // A tab sheet: its tab's text (the page lies in the tab widget's stack).
    for (QWidget *p = w->parentWidget(); p && p != w->window(); p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p)) {
            // The index is -1 when the widget lies somewhere inside a page and is not the page
            // itself; the caption is then empty.
            const int i = tabs->indexOf(w);
            return i >= 0 ? tabs->tabText(i) : QString();
        }
    return w->windowTitle();
}

// The text a control shows: an edit's text, the selected item of a combo box or
// radio group (empty without a selection), a spin edit's or scroll bar's value.
QString valueOf(Ctl c)
{
    // A null from find needs no test of its own: qobject_cast passes null through, each branch
    // fails and the empty text at the end is returned.
    QWidget *w = find(c);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText();
    if (auto *r = qobject_cast<RadioGroup *>(w))
        return r->items().value(r->itemIndex());
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return QString::number(s->value());
    // Uses the default locale's decimal sign and the spin box's own number of decimals: 1.5 with
    // two decimals reads "1,50" in a German locale.
    if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
        return QLocale().toString(d->value(), 'f', d->decimals());
    if (auto *a = qobject_cast<QAbstractSlider *>(w))
        return QString::number(a->value());
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    return {};
}

// A missing control counts as not checked, so its item reads "Nein" or "AUS".
bool checked(Ctl c)
{
    const auto *b = qobject_cast<QAbstractButton *>(find(c));
    return b && b->isChecked();
}

// The control's own visibility, whether or not its window is shown.
bool shown(Ctl c)
{
    // isVisible() would be false for controls on a tab page that is not in front; isHidden() is
    // true only for a control that is itself hidden.
    const QWidget *w = find(c);
    return w && !w->isHidden();
}

// Gives -1 for a missing control as well as for no selection, so callers must let -1 fall through
// their range tests and switches.
int indexOf(Ctl c)
{
    QWidget *w = find(c);
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentIndex();
    if (auto *r = qobject_cast<RadioGroup *>(w))
        return r->itemIndex();
    return -1;
}

// These tests read the shared variables at each call, so the choice of section follows the set
// that is current when the list is built.
bool vrtGroup() { return Sensor_Familie == QLatin1String("vrt"); }
bool code(const char *c) { return Typcode_vrt == QLatin1String(c); }
bool kind(const char *k) { return Sensor_Typ == QLatin1String(k); }
// The kinds whose outputs are the switching channels SSC1 and SSC2.
bool sscKind() { return kind("vrt+") || kind("q_ta"); }

// Each switching output's block: the configurations that show it and its controls.
struct OutputBlock {
    int configs[6]; // 0: unused place
    // Blocks without a heading name their output in outputSuffix instead, as in "D3:".
    const char *heading;    // null: none
    const char *sscHeading; // appended for the SSC kinds
    const char *outputSuffix;
    const char *schliesser, *fenster;
    const char *nearPoint, *farPoint;
    const char *hysteresisBox, *hysteresisNear, *hysteresisFar, *pointNear, *pointFar;
    // SSC kinds only (null for D3 and D4).
    const char *sscModusGroup, *sscModus, *sscSp1, *sscOffsetGroup, *sscOffset;
    // Items 2 to 5 are left out while the SSC2 mode has item 6.
    bool leftOutByModus6;
};

// The row order is the printing order, so D2 comes before D1. Configuration 2 lists D2 alone, 1
// lists D2 and D1, 64 adds D3, and 32 lists all four. Configuration 4 is in no row, since it has
// only the analogue block.
const OutputBlock kOutputBlocks[] = {
    {{1, 2, 8, 16, 32, 64}, "D2", "- SSC1", "", "RadioButton_D2Schliesser", "CheckBox_D2Fenster", "Edit_XA", "Edit_XB",
     "CheckBox_Hysterese_D2", "Edit_HA", "Edit_HB", "Edit_YA", "Edit_YB", "GroupBox_SSC1_Modus", "ComboBox_SSC1_Modus",
     "Edit_SSC1_SP1", "GroupBox_SSC1_Offset", "SpinEdit_SSC1_Offset", false},
    {{1, 16, 32, 64}, "D1", "- SSC2", "", "RadioButton_D1Schliesser", "CheckBox_D1Fenster", "Edit_XC", "Edit_XD",
     "CheckBox_Hysterese_D1", "Edit_HC", "Edit_HD", "Edit_YC", "Edit_YD", "GroupBox_SSC2_Modus", "ComboBox_SSC2_Modus",
     "Edit_SSC2_SP1", "GroupBox_SSC2_Offset", "SpinEdit_SSC2_Offset", true},
    {{32, 64}, nullptr, nullptr, "D3:", "RadioButton_D3Schliesser", "CheckBox_D3Fenster", "Edit_XG", "Edit_XH",
     "CheckBox_Hysterese_D3", "Edit_HG", "Edit_HH", "Edit_YG", "Edit_YH", nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {{32}, nullptr, nullptr, "D4:", "RadioButton_D4Schliesser", "CheckBox_D4Fenster", "Edit_XE", "Edit_XF",
     "CheckBox_Hysterese_D4", "Edit_HE", "Edit_HF", "Edit_YE", "Edit_YF", nullptr, nullptr, nullptr, nullptr, nullptr, false},
};

// The switching delays of the SSC kinds: caption group box, suffix, spin edit.
const struct {
    const char *group;
    // Starts with a blank because it is appended directly to the group box's caption.
    const char *suffix;
    const char *spin;
} kSscDelays[] = {
    {"GroupBox_SSC1_OnDelay", " SSC1", "SpinEdit_SSC1_OnDelay"},
    {"GroupBox_SSC1_OFFDelay", " SSC1", "SpinEdit_SSC1_OFFDelay"},
    {"GroupBox_SSC2_OnDelay", " SSC2", "SpinEdit_SSC2_OnDelay"},
    {"GroupBox_SSC2_OFFDelay", " SSC2", "SpinEdit_SSC2_OFFDelay"},
};

// The four material blocks of the qrv section.
const struct {
    // The numbers in the control names do not follow the material: M3 uses VF0, SS0 and SI0, and
    // M4 mixes VF4 with SS3 and SI3. The threshold of M4 lies on Form1, those of the other three
    // on the main window.
    const char *label;
    Ctl first, gain, threshold, pulses;
} kQrvMaterials[] = {
    {"Label_M1", {"SpinEdit_standard"}, {"SpinEdit_VF1", Form::Expert}, {"SpinEdit_SS1"}, {"SpinEdit_SI1", Form::Expert}},
    {"Label_M2", {"SpinEdit_G2"}, {"SpinEdit_VF2", Form::Expert}, {"SpinEdit_SS2"}, {"SpinEdit_SI2", Form::Expert}},
    {"Label_M3", {"SpinEdit_G3"}, {"SpinEdit_VF0", Form::Expert}, {"SpinEdit_SS0"}, {"SpinEdit_SI0", Form::Expert}},
    {"Label_M4", {"SpinEdit_TW"}, {"SpinEdit_VF4", Form::Expert}, {"SpinEdit_SS3", Form::Expert},
     {"SpinEdit_SI3", Form::Expert}},
};

// The label and splice kinds gak/gav and gavm list the same items from their own panels.
struct Pair {
    // Both names are looked up on the main window, because pair(Pair) passes no form.
    const char *caption;
    const char *value;
};
struct SpliceSection {
    Pair functions[2]; // a null caption: no item
    Pair response, flag, threshold;
    const char *edgesGroup, *upperEdge, *lowerEdge;
    const char *sync, *keyLock;
    // True limits the key lock item to type code "012"; false lists it in every case.
    bool keyLockOnly012;
};
// Serves the type codes "011" and "012". A radio group appears as caption and value at once: its
// title and its selected item.
const SpliceSection kGak{{{"RadioGroup_gav_Funktion_D2", "RadioGroup_gav_Funktion_D2"},
                          {"RadioGroup_gav_Funktion_C2", "RadioGroup_gav_Funktion_C2"}},
                         {"GroupBox_Ansprechzeit", "ComboBox_Ansprechzeit"},
                         {"GroupBox_Schaltfahne", "SpinEdit_gav_AusVerz"},
                         {"GroupBox_Schaltschwelle", "SpinEdit_gak_Schaltschwelle"},
                         "GroupBox_Spleissschaltetauf",
                         "CheckBox_obererGW",
                         "CheckBox_untererGW",
                         "CheckBox_gakSync",
                         "CheckBox_gavTastergesperrt",
                         true};
// This panel has a single function, so the second pair is null and splice() skips it.
const SpliceSection kGavm{{{"GroupBox_gavm_Funktion_D2", "ComboBox_gavm_Funktion_D2"}, {nullptr, nullptr}},
                          {"GroupBox_gavm_Ansprechzeit", "ComboBox_gavm_Ansprechzeit"},
                          {"GroupBox_gavm_Schaltfahne", "SpinEdit_gavm_AusVerzS1"},
                          {"GroupBox_gavm_Schaltschwelle", "SpinEdit_gavm_Schaltschwelle"},
                          "GroupBox_gavm_Spleissschaltet_auf",
                          "CheckBox_gavm_obererGW",
                          "CheckBox_gavm_untererGW",
                          "CheckBox_gavm_Sync",
                          "CheckBox_gavm_Tastergesperrt",
                          false};

// Collects the list in the order of the calls: each method appends to lines and none goes back. A
// builder therefore serves one list, and the caller keeps the order header, family section,
// internal block.
class ListBuilder {
    // Sets the translation context to TParamList, not the class name. staleSetNotice names the
    // same context by hand; the two must stay equal to the one in the translation files.
    Q_DECLARE_TR_FUNCTIONS(TParamList)
public:
    // Public because parameterList puts the notice before the header and the notes after the
    // block.
    QStringList lines;

    void header()
    {
        sep();
        lines << QStringLiteral(QB_COMPANY_NAME);
        lines << QStringLiteral(QB_PRODUCT_NAME " ") + tr("Version ") + versioninfo::programVersion();
        sep();
        // Without a main window the items stay in the list with empty values, so the header keeps
        // its shape.
        const StatusPanels *bar = MainDlg ? MainDlg->StatusBar1 : nullptr;
        add(tr("Artikelnummer"), bar ? bar->text(0) : QString());
        add(tr("Sensortyp"), bar ? bar->text(1) : QString());
        add(tr("Chargennummer"), valueOf({"Edit_FAN1", Form::Expert}));
    }

    void familySection();

    void internal(const QStringList &block)
    {
        sep();
        lines << tr("interne Parameter");
        lines << tr("Firmware") + QStringLiteral(": ") + valueOf({"Edit_VS", Form::Expert});
        lines << blockRows(block);
        sep();
    }

private:
    void sep() { lines << separator(); }
    void add(const QString &caption, const QString &value) { lines << item(caption, value); }
    // The unit is joined to the text as displayed; the number is neither parsed nor converted.
    void addMm(const QString &caption, const QString &value) { add(caption, value + QStringLiteral(" mm")); }
    // Caption of one control, value of another (often the same control).
    void pair(Ctl caption, Ctl value) { add(captionOf(caption), valueOf(value)); }
    void pair(const char *both) { pair({both}, {both}); }
    void pair(Pair p) { pair({p.caption}, {p.value}); }
    // Takes a span so that the tables of different lengths can be passed without a separate count.
    void pairs(std::span<const Pair> ps)
    {
        for (const Pair &p : ps)
            pair(p);
    }
    QString jaNein(bool on) const { return on ? tr("Ja") : tr("Nein"); }
    QString anAus(bool on) const { return on ? tr("AN") : tr("AUS"); }
    void boxJaNein(Ctl box) { add(captionOf(box), jaNein(checked(box))); }
    void boxAnAus(Ctl box) { add(captionOf(box), anAus(checked(box))); }
    // The number of participants is listed only for address items 2 to 11. The count box starts at
    // two, so its index 0 prints 2 and index 3 prints 5; without a selection the value stays
    // empty.
    void multiplex(Ctl address, Ctl count)
    {
        add(tr("Sync/Multiplex"), valueOf(address));
        const int i = indexOf(address);
        if (i >= 2 && i <= 11) {
            const int n = indexOf(count);
            add(tr("Anz. Multiplexteilnehmer"), n >= 0 ? QString::number(n + 2) : QString());
        }
    }

    void general();
    void filterBlock(bool ssc);
    void sscBlock();
    void sensitivityBlock();
    void outputBlock(const OutputBlock &b, bool ssc);
    void analogBlock();
    void nyl();
    void nylplus();
    void nyl113();
    void qrv();
    void splice(const SpliceSection &s);
    void gak() { splice(kGak); }
    void gavm() { splice(kGavm); }
    void gavx();

    // Couples a test without captures to the member function that builds the section. A new kind
    // needs a row in kSections and a method, and familySection stays as it is.
    struct SectionRow {
        bool (*matches)();
        void (ListBuilder::*build)();
    };
    static const SectionRow kSections[];
};

// First matching row chooses the section.
const ListBuilder::SectionRow ListBuilder::kSections[] = {
    {[] { return vrtGroup() && code("005"); }, &ListBuilder::nyl},
    {[] { return kind("nyl+"); }, &ListBuilder::nylplus},
    {[] { return kind("vrt+") && Sensor_Typnummer == 22; }, &ListBuilder::nyl113},
    {[] { return vrtGroup() && code("009"); }, &ListBuilder::qrv},
    {[] { return vrtGroup() && (code("011") || code("012")); }, &ListBuilder::gak},
    {[] { return kind("gavm"); }, &ListBuilder::gavm},
    {[] { return kind("gavx"); }, &ListBuilder::gavx},
    {[] { return true; }, &ListBuilder::general},
};

// The row order matters: "vrt+" with Sensor_Typnummer 22 is caught by the nyl113 row, while any
// other "vrt+" falls through to general(). The last row matches unconditionally, so there is
// always a section.
void ListBuilder::familySection()
{
    for (const SectionRow &row : kSections)
        if (row.matches()) {
            (this->*row.build)();
            // Going on would reach the last row too and add the general section to a special one.
            return;
        }
}

void ListBuilder::general()
{
    // SSC kinds have their own controls for several items, so this one flag picks the control
    // names here and in the blocks below.
    const bool ssc = sscKind();
    addMm(tr("Grenztastweite"), valueOf({"Edit_DR"}));
    if (!vrtGroup())
        addMm(tr("Vordergrundausblendung"), valueOf({"Edit_FS"}));
    add(tr("Temperaturkompensation"), jaNein(checked({ssc ? "CheckBox_vrtplus_Tempkomp" : "CheckBox_TC"})));
    // SSC kinds always list this item; for the others it depends on the box being shown for the
    // current sensor.
    if (ssc)
        add(tr("TapSense"), jaNein(checked({"CheckBox_vrtplus_Teach_Pin5"})));
    else if (shown({"CheckBox_TapSense"}))
        add(tr("TapSense"), jaNein(checked({"CheckBox_TapSense"})));
    if (IsClassic_qel())
        add(tr("PairCopy Master"), jaNein(checked({"CheckBox_DN"})));
    filterBlock(ssc);
    if (ssc)
        sscBlock();
    if (kind("V3"))
        sensitivityBlock();
    // Each block names the configurations it belongs to, so several can match: 16 gives D2 and D1
    // here and the analogue block below.
    for (const OutputBlock &b : kOutputBlocks)
        if (std::find(std::begin(b.configs), std::end(b.configs), int(Ausgangskonfiguration)) != std::end(b.configs))
            outputBlock(b, ssc);
    // Configuration 4 has the analogue output alone; 8 and 16 have it after their switching
    // outputs.
    if (Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8 || Ausgangskonfiguration == 16)
        analogBlock();
}

void ListBuilder::filterBlock(bool ssc)
{
    sep();
    // Wider than vrtGroup(): any family other than "qel" counts here, also an empty one. Because
    // this branch is tested first, the SSC filter controls are read only for sets of the "qel"
    // family.
    const bool vrt = Sensor_Familie != QLatin1String("qel");
    if (vrt || IsClassic_qel()) {
        add(tr("Filtertyp"), valueOf({"ComboBox_EM"}));
        // vrt group: 1 all four, 2 both intensities, 3 the mean filter; classic qel: 2 and 3 alike, 1 nothing.
        const bool all = vrt && Wert_EM == 1;
        // Separate tests and no else, because value 1 of the vrt group has to pass all three: it
        // lists both intensities, the mean filter and the tolerance band. Value 3 passes only the
        // middle one.
        if (all || Wert_EM == 2) {
            add(tr("Filterintensität(Entfernung)"), valueOf({"ScrollBar_OffDelay"}));
            add(tr("Filterintensität(Näherung)"), valueOf({"ScrollBar_OnDelay"}));
        }
        // The number comes from the variable Wert_AT, not from a control like its neighbours.
        if (all || Wert_EM == 3)
            add(tr("Mittelwertfilter"), QString::number(Wert_AT));
        if (all)
            add(tr("Toleranzbandfilter"), valueOf({"ScrollBar_TB"}));
    } else if (ssc) {
        add(tr("Filtertyp"), valueOf({"ComboBox_vrtplus_Filtertyp"}));
        add(tr("Filterstärke"), valueOf({"ComboBox_vrtplus_Filterstaerke"}));
    } else {
        add(tr("Filtertyp"), valueOf({"ComboBox_Filtertyp"}));
        add(tr("Filterstärke"), valueOf({"ComboBox_Filterparameter"}));
        // This delay is left out when its box is hidden for the current sensor.
        if (shown({"ComboBox_Einschaltverzoegerung"}))
            add(tr("Einschaltverzögerung"), valueOf({"ComboBox_Einschaltverzoegerung"}));
    }
}

void ListBuilder::sscBlock()
{
    sep();
    multiplex({"ComboBox_MuxAdresse"}, {"ComboBox_MuxAnzahl"});
    // The repetition rate is displayed in a label, so its value is read as a caption.
    add(tr("Wiederholrate"), captionOf({"Label_RR1"}));
    for (const auto &d : kSscDelays)
        add(captionOf({d.group}) + QLatin1String(d.suffix), valueOf({d.spin}));
}

void ListBuilder::sensitivityBlock()
{
    sep();
    const int i = indexOf({"ComboBox_Empfindlichkeit"});
    QString level;
    switch (i) {
    case 0: level = tr("hoch"); break;
    case 1: level = tr("standard"); break;
    // The third item has two meanings: ST_Flag decides between a variable and a low sensitivity.
    case 2: level = ST_Flag ? tr("variabel") : tr("gering"); break;
    default: break;
    }
    add(tr("Empfindlichkeit"), level);
    // Only the variable setting has these two distances. Here i is the index found above, so -1
    // ends with an empty level and no further items.
    if (i == 2 && ST_Flag) {
        addMm(captionOf({"Label21"}), valueOf({"SpinEdit_StrobeWay"}));
        addMm(captionOf({"Label24"}), valueOf({"ComboBox_VH_End"}));
    }
}

// Lists one switching output. Which items appear depends on three things: whether the kind is an
// SSC one, whether window mode is on, and whether the hysteresis is given as a width or as a
// point.
void ListBuilder::outputBlock(const OutputBlock &b, bool ssc)
{
    sep();
    if (b.heading)
        lines << QLatin1String(b.heading) + (ssc ? QLatin1String(b.sscHeading) : QLatin1String());
    // D3 and D4 have no SSC controls; without the second test they would get items with empty
    // captions for an SSC kind.
    const bool sscItems = ssc && b.sscModus;
    if (sscItems)
        pair({b.sscModusGroup}, {b.sscModus});
    // Comes after the mode item on purpose: with the seventh mode selected an SSC kind still shows
    // the heading and the mode of D1, but no switching points that do not apply.
    if (b.leftOutByModus6 && indexOf({"ComboBox_SSC2_Modus"}) == 6)
        return;
    const bool window = checked({b.fenster});
    add(tr("Schaltausgang ") + QLatin1String(b.outputSuffix),
        (checked({b.schliesser}) ? tr("Schließer") : tr("Öffner"))
            + (window ? QStringLiteral(", ") + tr("Fensterbetrieb") : QString()));
    // Decides for both ends: checked lists the hysteresis from the Edit_H fields, unchecked the
    // hysteresis point from the Edit_Y fields. With window mode off and the box checked, D2 lists
    // Edit_XA and Edit_HA.
    const bool hysteresis = checked({b.hysteresisBox});
    addMm(tr("sensornaher Schaltpunkt"), valueOf({b.nearPoint}));
    if (hysteresis)
        addMm(tr("sensornahe Hysterese"), valueOf({b.hysteresisNear}));
    else
        addMm(tr("sensornaher Hysteresepunkt"), valueOf({b.pointNear}));
    // Only window mode has a far switching point; otherwise the far edits are not listed, whatever
    // they contain.
    if (window) {
        addMm(tr("sensorferner Schaltpunkt"), valueOf({b.farPoint}));
        if (hysteresis)
            addMm(tr("sensorferne Hysterese"), valueOf({b.hysteresisFar}));
        else
            addMm(tr("sensorferner Hysteresepunkt"), valueOf({b.pointFar}));
    }
    if (sscItems) {
        addMm(QStringLiteral("SP1"), valueOf({b.sscSp1}));
        pair({b.sscOffsetGroup}, {b.sscOffset});
    }
}

void ListBuilder::analogBlock()
{
    sep();
    // Only the rising button is read; when it is not checked the characteristic is listed as
    // falling.
    add(tr("Analogausgang"), checked({"RadioButton_steigend"}) ? tr("steigende Kennlinie") : tr("fallende Kennlinie"));
    addMm(tr("sensornahe Fenstergrenze"), valueOf({"Edit_LO"}));
    addMm(tr("sensorferne Fenstergrenze"), valueOf({"Edit_HI"}));
    if (checked({"CheckBox_MP"}))
        addMm(tr("Endwertbegrenzung"), valueOf({"Edit_MP"}));
    // The automatic type gets a caption, voltage and current stand as bare lines, and no selection
    // adds nothing.
    switch (indexOf({"RadioGroup_IU"})) {
    case 0: add(tr("Ausgangstyp"), tr("I/U automatisch")); break;
    case 1: lines << tr("Spannung"); break;
    case 2: lines << tr("Strom"); break;
    default: break;
    }
}

void ListBuilder::nyl()
{
    sep();
    // The two distances belong to a panel that is hidden for some sensors; the panel's own state
    // decides for both.
    if (shown({"Panel_nyl_D"})) {
        pair({"Label17"}, {"Edit_D1"});
        pair({"Label18"}, {"Edit_D2"});
    }
    // The selected item speaks for itself and is listed as a line without a caption.
    lines << valueOf({"RadioGroup_nyl_Oeffner_Schliesser"});
    sep();
    pair({"GroupBox_nyl_Filter"}, {"SpinEdit_nyl_Filter"});
    boxAnAus({"CheckBox_nyl_AutoShutdown"});
    boxAnAus({"CheckBox_nyl_Linearisierung"});
}

void ListBuilder::nylplus()
{
    sep();
    pair("RadioGroup_nylplus_schalt");
    // Centre and width are computed displays held in labels, so captionOf supplies the value as
    // well as the caption.
    addMm(captionOf({"GroupBox_nylplus_Mitte_Schaltfenster"}), captionOf({"Label_nylplus_Mittelpunkt"}));
    addMm(captionOf({"GroupBox_nylplus_Breite_Schaltfenster"}), captionOf({"Label_nylplus_Breite"}));
    sep();
    pair("RadioGroup_nylplus_analog");
    sep();
    pair({"GroupBox_nylplus_Filtertyp"}, {"SpinEdit_nylplus_Filtertyp"});
    pair({"GroupBox_nylplus_Filter"}, {"SpinEdit_nylplus_Filter"});
    boxAnAus({"CheckBox_nylplus_autoshutdown"});
    boxAnAus({"CheckBox_nylplus_Linearisierung"});
}

void ListBuilder::nyl113()
{
    // The order of the rows is the order in the list. Group boxes carry the captions and the
    // controls inside them the values; the radio groups supply both.
    static const Pair kSwitching[] = {
        {"GroupBox_nyl113_modus", "ComboBox_SSC_modus"}, {"RadioGroup_Logik", "RadioGroup_Logik"},
        {"GroupBox_SSC_SP1", "SpinEdit_SSC_sp1"},         {"GroupBox_SSC_SP2", "SpinEdit_SSC_sp2"},
        {"GroupBox_SSC_hysterese", "SpinEdit_SSC_hysterese"}, {"GroupBox_Einschaltverzug", "SpinEdit_onDelay"},
        {"GroupBox_Ausschaltverzug", "SpinEdit_offDelay"},
    };
    static const Pair kAnalog[] = {
        {"GroupBox_ASC_sp1", "SpinEdit_ASC_sp1"},
        {"GroupBox_ASC_sp2", "SpinEdit_ASC_sp2"},
        {"RadioGroup_nyl113_IU", "RadioGroup_nyl113_IU"},
        {"RadioGroup_nyl113_charakteristik", "RadioGroup_nyl113_charakteristik"},
    };
    sep();
    pairs(kSwitching);
    sep();
    pairs(kAnalog);
    sep();
    boxAnAus({"CheckBox_Tempkomp"});
    // Listed only while checked, and then as a caption without a value.
    if (checked({"CheckBox_LEDs"}))
        add(captionOf({"CheckBox_LEDs"}), QString());
    // The box's own state, not the temperature compensation's.
    if (checked({"CheckBox_Linearisierung"}))
        boxAnAus({"CheckBox_Linearisierung"});
    lines << valueOf({"ComboBox_teachin"});
    sep();
    pair({"GroupBox_Filtertyp"}, {"SpinEdit_Filtertyp_nyl113"});
    pair({"GroupBox_Filterstaerke"}, {"SpinEdit_Filter_Staerke"});
    sep();
    // Uses the boxes of the nyl113 page, not those sscBlock reads, though both share the same
    // index rules.
    multiplex({"ComboBox_MuxAdresse_nyl113"}, {"ComboBox_MuxAnzahl_nyl113"});
}

void ListBuilder::qrv()
{
    sep();
    addMm(captionOf({"Label_MontAb"}), captionOf({"Label_Montageabstand"}));
    // The caption belongs to a tab page, so captionOf finds it through the enclosing tab widget.
    pair({"TabSheet_Betriebsart"}, {"RadioGroup_Betriebsart"});
    pair("RadioGroup_Triggermode");
    sep();
    pair("RadioGroup_D1");
    pair("RadioGroup_D2");
    // Every material gets its own separator and repeats the tab's caption as a heading, so each
    // block can be read alone.
    for (const auto &m : kQrvMaterials) {
        sep();
        lines << captionOf({"TabSheet_Eingangsfunktionen"});
        add(captionOf({"Label_Material_ID"}) + QLatin1Char(' ') + captionOf({m.label}), valueOf(m.first));
        add(tr("Verstärkung"), valueOf(m.gain));
        add(tr("Schaltschwelle"), valueOf(m.threshold));
        add(tr("Sendeimpulse"), valueOf(m.pulses));
    }
    sep();
    lines << tr("Ausschaltverzögerung");
    // The caption "Doppelbogen" appears twice; only the heading line above tells the switch-off
    // delay from the switch-on delay.
    add(tr("Doppelbogen"), valueOf({"SpinEdit_PH_DB"}));
    lines << QString();
    lines << tr("Einschaltverzögerung");
    add(tr("Doppelbogen"), valueOf({"SpinEdit_Filter_DB"}));
    // From here on the delays lie on Form1; without Form::Expert the main window would be searched
    // and the value would be empty.
    add(tr("Einzelbogen"), valueOf({"SpinEdit_Filter_EB", Form::Expert}));
    add(tr("Fehlbogen"), valueOf({"SpinEdit_Filter_FB", Form::Expert}));
    add(tr("Übersteuerung"), valueOf({"SpinEdit_Filter_US", Form::Expert}));
    sep();
    boxJaNein({"CheckBox_AGC", Form::Expert});
}

// One routine serves both splice panels. What differs between them, the control names, the number
// of functions and the key lock rule, comes from the section table, so a change here affects gak,
// gav and gavm.
void ListBuilder::splice(const SpliceSection &s)
{
    sep();
    lines << captionOf({"Label_Eti_Spl"});
    addMm(captionOf({"Label30"}), captionOf({"Label_Montageabstand_gak"}));
    for (const Pair &f : s.functions)
        if (f.caption)
            pair(f);
    pair(s.response);
    pair(s.flag);
    pair(s.threshold);
    const bool upper = checked({s.upperEdge});
    const bool lower = checked({s.lowerEdge});
    QStringList edges;
    if (upper)
        edges << captionOf({s.upperEdge});
    if (lower)
        edges << captionOf({s.lowerEdge});
    // The captions of the checked edges are joined with "+": both checked gives the upper one, "+"
    // and the lower one; one checked gives its caption alone, and none an empty value.
    add(captionOf({s.edgesGroup}), edges.join(QLatin1Char('+')));
    boxJaNein({s.sync});
    // For kGavm the first operand is already true, so the item is always listed; for kGak only
    // type code "012" lets it through.
    if (!s.keyLockOnly012 || code("012"))
        boxJaNein({s.keyLock});
}

void ListBuilder::gavx()
{
    static const Pair kSsc1[] = {
        {"GroupBox17", "ComboBox__SSC1_Mode"},        {"GroupBox15", "ComboBox__SSC1_Logic"},
        {"GroupBox14", "SpinEdit_gavx_SSC1_AusVerz"}, {"GroupBox19", "Edit_gavx_SSC1_SP1"},
        {"GroupBox20", "Edit_gavx_SSC1_SP2"},
    };
    // The box numbers do not run in step with the items: GroupBox26 belongs to SP1 and GroupBox25
    // to SP2. The double underscore in the mode and logic names is part of the object name.
    static const Pair kSsc2[] = {
        {"GroupBox22", "ComboBox__SSC2_Mode"},        {"GroupBox23", "ComboBox__SSC2_Logic"},
        {"GroupBox24", "SpinEdit_gavx_SSC2_AusVerz"}, {"GroupBox26", "Edit_gavx_SSC2_SP1"},
        {"GroupBox25", "Edit_gavx_SSC2_SP2"},
    };
    static const Pair kTeach[] = {
        {"GroupBox21", "ComboBox_gavx_Swiftlearn"},
        {"GroupBox27", "ComboBox_gavxTeachIn_Feedback_Modus"},
        {"GroupBox13", "ComboBox_gavx_LED"},
        {"GroupBox16", "SpinEdit_gavx_Schwelle"},
    };
    sep();
    lines << captionOf({"Label_Eti_Spl_gavx"});
    lines << QStringLiteral("SSC1 ----------");
    pairs(kSsc1);
    lines << QStringLiteral("SSC2 ----------");
    pairs(kSsc2);
    sep();
    // The caption is put together from two group boxes, which is why this item is not in the
    // table.
    add(captionOf({"GroupBox12"}) + QLatin1Char(' ') + captionOf({"GroupBox18"}), valueOf({"ComboBox_gavx_Button_pin5"}));
    pairs(kTeach);
    sep();
    boxJaNein({"CheckBox_gavx_Temperaturkompensation"});
    boxJaNein({"CheckBox_gavx_Synchronisation"});
}

} // namespace

// A free function has no tr() of its own, so the context is named explicitly.
QString staleSetNotice()
{
    return QCoreApplication::translate("TParamList", "Achtung: Die Liste zeigt den letzten gültigen Parametersatz.");
}

// Returns the block text the writer would produce now, without leaving a trace: the writer works
// on the shared MemoParams, so the text is copied out and the old content put back. refused may be
// null; it becomes true only when the writer throws.
QStringList internalBlock(bool *refused)
{
    // Set before the first return, so the caller's flag is defined even without Form1.
    if (refused)
        *refused = false;
    if (!Form1)
        return {};
    Lines *params = Form1->TabSheet_parameter->MemoParams->lines();
    // A copy, because the writer changes the memo behind params.
    const QStringList before = params->list();
    // A writer settles the block size when none is known yet; the list keeps it unknown.
    const QScopedValueRollback<int> size(Anzahl_Adressen);
    // Stays the result when there is no writer or when it throws before the new text is taken.
    QStringList block = before;
    // The save sends welo through the kibo writer; the list rebuilds kibo sets only.
    const bool welo = Sensor_Typ == QLatin1String("welo");
    // An empty function means there is nothing to rebuild, and the memo's text is listed
    // unchanged.
    if (const std::function<void()> rebuild = welo ? nullptr : writerFunction(writerForIdentity())) {
        // Quiet: the list is rebuilt on every activation, and a message box would
        // activate it again. A refused set is listed as it stands.
        try {
            rebuild();
            block = params->list();
        } catch (const std::exception &) {
            if (refused)
                *refused = true;
        }
        // Stands after the catch so that a text half written by a refusing writer is undone too.
        // The comparison spares the memo a needless change when nothing differs.
        if (params->list() != before)
            params->setList(before);
    }
    return block;
}

// The block is fetched before any line is added, because only then is it known whether the notice
// has to stand at the very top. The notes follow the closing separator and appear on paper only.
QStringList parameterList(bool printing, const QStringList &notes)
{
    bool refused = false;
    const QStringList block = internalBlock(&refused);
    ListBuilder b;
    // The controls show a set the writer refused: the block below is the one before.
    if (refused)
        b.lines << staleSetNotice();
    b.header();
    b.familySection();
    b.internal(block);
    if (printing)
        b.lines << notes;
    return b.lines;
}

} // namespace listtext
