/*
 * Rebuilds the editor area of the main window for the connected sensor: pictures, visible pages,
 * channel controls and marker positions. currentSensorKind takes a snapshot of the globals, and
 * ordered tables turn it into a picture and a family page, while the output configuration selects
 * the output tabs. Handle_IU_D1_D2 drives it all: it first hides every page and restores defaults,
 * then lets the sensor-specific steps override them, and finally applies the locks again. That
 * order matters because several steps set the same widget and the last one wins. MainDlg must
 * exist; the two public handlers return at once without it.
 */
#include "editors/outputlayout.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/fzazones.h"
#include "editors/hooks.h"
#include "editors/limits.h"
#include "editors/outputpages.h"
#include "editors/switchoutputs.h"
#include "editors/virtualzero.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/betriebsartsheet.h"
#include "shell/sperren.h"
#include "shell/splashform.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringList>

namespace editors {

namespace {

bool is(const QString &s, const char *t) { return textIs(s, t); }
// The type codes count within the vrt family only, so a code left in the snapshot for another
// family cannot match.
bool codeIn(const SensorKind &k, std::initializer_list<const char *> codes)
{
    if (!is(k.familie, "vrt"))
        return false;
    for (const char *c : codes)
        if (is(k.typcode, c))
            return true;
    return false;
}
bool v3Plain(const SensorKind &k) { return is(k.typ, "V3") && !k.pym; }
bool qelPlusGroup(const SensorKind &k)
{
    return is(k.modell, "qel+") || is(k.modell, "kzr") || is(k.modell, "qel+DDD");
}
// Both ends are included.
bool rangeIn(const SensorKind &k, int lo, int hi) { return k.reichweitentyp >= lo && k.reichweitentyp <= hi; }
bool vrtPlus(const SensorKind &k, int n) { return is(k.typ, "vrt+") && k.typnummer == n; }

// The picture by the first matching row.
struct PictureRow {
    // Rows are tried from the top, so a special case has to stand above the general one that would
    // also accept it.
    bool (*matches)(const SensorKind &);
    const char *picture;
    // The web-edge pages: their sensor picture (with nylplus_F0_1_6 the wide one) and sheet.
    const char *pageLabel = nullptr;
    // Must be set whenever pageLabel is, as must sheet, because both are read without a test.
    // pageWide may stay null, and the normal page picture is then used for both widths.
    const char *page = nullptr;
    const char *pageWide = nullptr;
    const char *sheetLabel = nullptr;
    const char *sheet = nullptr;
};
// The numbered vrt+ rows stand before the plain vrt+ row, which takes all remaining numbers; moved
// below it they would never be reached. A sensor that matches no row keeps Sensor_default.
const PictureRow kPictures[] = {
    {[](const SensorKind &k) { return v3Plain(k) && qelPlusGroup(k) && k.reichweitentyp == 4; }, "qel600"},
    {[](const SensorKind &k) { return v3Plain(k) && qelPlusGroup(k) && k.reichweitentyp == 3; }, "qel340"},
    {[](const SensorKind &k) { return v3Plain(k) && qelPlusGroup(k) && rangeIn(k, 0, 2); }, "qel130"},
    {[](const SensorKind &k) { return v3Plain(k) && is(k.modell, "qel-M") && k.reichweitentyp == 4; }, "qel_600"},
    {[](const SensorKind &k) { return v3Plain(k) && is(k.modell, "qel-M") && k.reichweitentyp == 3; }, "qel_340"},
    {[](const SensorKind &k) { return v3Plain(k) && is(k.modell, "qel-M") && rangeIn(k, 0, 2); }, "qel_130"},
    {[](const SensorKind &k) { return v3Plain(k) && is(k.modell, "qel-R1") && rangeIn(k, 0, 4); }, "Sensor_default"},
    {[](const SensorKind &k) { return is(k.typ, "V3") && k.pym && !k.v5; }, "pym"},
    {[](const SensorKind &k) { return is(k.typ, "V3") && k.pym && k.v5; }, "pym_plus"},
    {[](const SensorKind &k) { return codeIn(k, {"000"}) && !k.pic; }, "vrt_kurz"},
    {[](const SensorKind &k) { return codeIn(k, {"000"}) && k.pic; }, "Sensor_default"},
    {[](const SensorKind &k) { return codeIn(k, {"001", "002"}); }, "yqs"},
    {[](const SensorKind &k) { return codeIn(k, {"003"}); }, "ssi"},
    {[](const SensorKind &k) { return codeIn(k, {"004"}); }, "fyr"},
    {[](const SensorKind &k) { return is(k.typ, "welo") && k.typnummer == 2; }, "fyr"},
    {[](const SensorKind &k) { return is(k.typ, "welo") && k.typnummer == 1; }, "kibo"},
    {[](const SensorKind &k) { return vrtPlus(k, 10); }, "yqs"},
    {[](const SensorKind &k) { return vrtPlus(k, 6); }, "kibo"},
    {[](const SensorKind &k) { return vrtPlus(k, 7) || vrtPlus(k, 21); }, "rwm"},
    {[](const SensorKind &k) { return is(k.typ, "vrt+"); }, "vrt_kurz"},
    {[](const SensorKind &k) { return is(k.typ, "q_ta"); }, "qel130"},
    {[](const SensorKind &k) {
         // Number 5 covers both kinds but number 3 only fyrf; hovf number 4 has its own row next.
         return (is(k.typ, "fyrf") && k.typnummer == 3) || ((is(k.typ, "fyrf") || is(k.typ, "hovf")) && k.typnummer == 5);
     },
     "fyr"},
    {[](const SensorKind &k) { return is(k.typ, "hovf") && k.typnummer == 4; }, "hov"},
    {[](const SensorKind &k) { return codeIn(k, {"005"}); }, "Sensor_default", "Image_nyl", "nyl", nullptr,
     "Image_nyl_sheet", "nyl_sheet"},
    {[](const SensorKind &k) { return is(k.typ, "nyl+"); }, "Sensor_default", "Image_nylplus", "snyl_30", "snyl_60",
     "Image_nylplus_sheet", "nyl_sheet"},
    {[](const SensorKind &k) { return is(k.typ, "gavm"); }, "Sensor_default", "Image_nylplus", "snyl_30", nullptr,
     "Image_nylplus_sheet", "nyl_sheet"},
    {[](const SensorKind &k) { return codeIn(k, {"009", "011", "012", "007"}); }, "Sensor_default"},
    {[](const SensorKind &k) { return is(k.familie, "qel") && is(k.typ, "fyr"); }, "fyr"},
    {[](const SensorKind &k) { return zefaOrHub(k.typ); }, "zefa"},
};

constexpr int kBeamHigh = BeamPanel::kHeight;
// Replaces the full height for family pages whose row asks for it.
constexpr int kBeamLow = 30;

// Step 7: a family page that replaces the output tabs, first match.
struct FamilyPageRow {
    bool (*matches)(const SensorKind &);
    // A pointer to member, since the pages object exists only at run time while the table is
    // constant.
    QWidget *OutputPages::*page;
    int beamHeight;
    bool placesFs; // the ssi page shows the foreground suppression
};
// Of the vrt+ kinds only number 22 has a page here; the others go on to the output tabs.
const FamilyPageRow kFamilyPages[] = {
    {[](const SensorKind &k) { return codeIn(k, {"003"}); }, &OutputPages::TabSheet_SSI, kBeamHigh, true},
    {[](const SensorKind &k) { return codeIn(k, {"005"}); }, &OutputPages::TabSheet_nyl, kBeamLow, false},
    {[](const SensorKind &k) { return is(k.typ, "nyl+"); }, &OutputPages::TabSheet_nylplus, kBeamLow, false},
    {[](const SensorKind &k) { return vrtPlus(k, 22); }, &OutputPages::TabSheet_nyl113, kBeamLow, false},
    {[](const SensorKind &k) { return is(k.typ, "gavm"); }, &OutputPages::TabSheet_gavm, kBeamLow, false},
    {[](const SensorKind &k) { return is(k.typ, "gavx"); }, &OutputPages::TabSheet_gavX, kBeamLow, false},
    {[](const SensorKind &k) { return codeIn(k, {"009"}); }, &OutputPages::TabSheet_qrv, kBeamHigh, false},
    {[](const SensorKind &k) { return codeIn(k, {"011", "012"}); }, &OutputPages::TabSheet_gak, kBeamLow, false},
    {[](const SensorKind &k) { return is(k.typ, "pef"); }, &OutputPages::TabSheet_pef, kBeamHigh, false},
    {[](const SensorKind &k) { return is(k.typ, "vqe"); }, &OutputPages::TabSheet_qrvplus, kBeamHigh, false},
};

// Step 8: the output tabs by Ausgangskonfiguration.
enum class Out { None, D1, D2, D3, D4, IU };
// Zero-filled entries mean Out::None, because None is the first enumerator. Rows with fewer than
// four tabs rely on this.
struct TabShown {
    Out out;
    const char *caption; // null: the caption stays as it is
};
// Keeps three things apart: which tabs are shown, which one is selected and in what order the
// outputs are placed.
struct ConfigRow {
    int config;
    std::array<TabShown, 4> tabs;
    Out active;
    std::array<Out, 4> work; // placed in this order
    int tabWidth;
};
// Matched by equality with Ausgangskonfiguration. The single D2 output of configurations 2 and 8
// is captioned "D", whereas configurations with several switching outputs number them. The rows
// for three and four switching outputs use the narrow tab width of 22.
const ConfigRow kConfigs[] = {
    {1, {{{Out::D1, "D1"}, {Out::D2, "D2"}}}, Out::D1, {Out::D2, Out::D1}, 54},
    {2, {{{Out::D2, "D"}}}, Out::D2, {Out::D2}, 54},
    {4, {{{Out::IU, "IU"}}}, Out::IU, {Out::IU}, 54},
    {8, {{{Out::D2, "D"}, {Out::IU, "IU"}}}, Out::D2, {Out::D2, Out::IU}, 54},
    {16, {{{Out::D1, nullptr}, {Out::D2, "D2"}, {Out::IU, "IU"}}}, Out::D1, {Out::D2, Out::D1, Out::IU}, 54},
    {32, {{{Out::D2, "D2"}, {Out::D1, "D1"}, {Out::D3, "D3"}, {Out::D4, "D4"}}}, Out::D1,
     {Out::D2, Out::D1, Out::D3, Out::D4}, 22},
    {64, {{{Out::D2, "D2"}, {Out::D1, "D1"}, {Out::D3, "D3"}}}, Out::D1, {Out::D2, Out::D1, Out::D3}, 22},
};

// Returns null for None, so callers that use the page have to filter that value out first.
QWidget *pageOf(OutputPages *pages, Out o)
{
    switch (o) {
    case Out::D1: return pages->TabSheet_D1;
    case Out::D2: return pages->TabSheet_D2;
    case Out::D3: return pages->TabSheet_D3;
    case Out::D4: return pages->TabSheet_D4;
    case Out::IU: return pages->TabSheet_IU;
    case Out::None: break;
    }
    return nullptr;
}

// Searches all descendants of the main window by object name and returns null when none has both
// the name and the type T.
template <class T = QWidget>
T *mainChild(const char *name)
{
    return MainDlg->findChild<T *>(QLatin1String(name));
}
// Lets the layout name controls that may be absent; such a name is simply passed over.
void setVisibleIfAny(const char *name, bool on)
{
    if (QWidget *w = mainChild(name))
        w->setVisible(on);
}
// Sets the two window limits and the end value before asking for a repaint. update only schedules
// the painting, so the curve is drawn once with all three in place.
void placeIU(AnalogPage *a)
{
    a->Set_Pos_LO();
    a->Set_Pos_HI();
    a->Set_Pos_MP();
    a->Panel_IU->setVisible(true);
    a->page->paintBox->update();
}

// Step 5: the switching-channel controls.
void channelControls(const SensorKind &k)
{
    BeamPanel *beam = MainDlg->beam;
    OutputPages *pages = MainDlg->PageControl_Main;
    SwitchOutputs *outputs = MainDlg->outputs;
    // Mode boxes take the place of the window and hysteresis choice on outputs 1 and 2.
    if ((is(k.typ, "vrt+") && k.typnummer != 20) || is(k.typ, "q_ta")) {
        setVisibleIfAny("GroupBox_SSC1_Modus", true);
        setVisibleIfAny("GroupBox_SSC2_Modus", true);
        for (int n : {1, 2}) {
            outputs->output(n).Fenster->setVisible(false);
            outputs->output(n).Hysterese->setVisible(false);
        }
        // Overrides the enabling done by the caller, which is why this function has to run after
        // it.
        beam->Edit_DR->setEnabled(false);
        return;
    }
    // Number 20 gets its own page, and the controls handled in the other two branches are left as
    // they are.
    if (vrtPlus(k, 20)) {
        pages->setPageVisible(pages->TabSheet_zdr, true);
        return;
    }
    // Kinds without switching channels: everything the first branch may have shown for an earlier
    // sensor is hidden again.
    for (const char *box : {"GroupBox_SSC1_Modus", "GroupBox_SSC2_Modus", "GroupBox_SSC1_Hy", "GroupBox_SSC2_Hy",
                            "GroupBox_SSC1_Offset", "GroupBox_SSC2_Offset"})
        setVisibleIfAny(box, false);
    for (int n : {1, 2}) {
        SwitchOutputs::Output &o = outputs->output(n);
        o.Fenster->setVisible(true);
        o.Hysterese->setVisible(true);
        // Each rebuild starts these outputs in hysteresis mode, before they are placed.
        o.Hysterese->setChecked(true);
        // Enabled only where the lock allows it: the shapes of a locked output stay locked.
        for (SwitchPoint p : {SwitchPoint::X, SwitchPoint::Y, SwitchPoint::Y2, SwitchPoint::X2})
            o.shape[size_t(p)]->setEnabled(sperren::inputAllowed(o.editName[size_t(p)].constData()));
    }
    setVisibleIfAny("Panel_D1_disabled", false);
    setVisibleIfAny("Panel_D2_disabled", false);
}

// Moves the markers of one output to the model's values; None does nothing.
void place(Out o)
{
    switch (o) {
    case Out::D1: MainDlg->outputs->place(1); break;
    case Out::D2: MainDlg->outputs->place(2); break;
    case Out::D3: MainDlg->outputs->place(3); break;
    case Out::D4: MainDlg->outputs->place(4); break;
    case Out::IU: placeIU(MainDlg->analog); break;
    case Out::None: break;
    }
}

// With a configuration that has no row, nothing is shown or placed, and the pages stay hidden as
// the caller left them.
void outputTabs(const SensorKind &k)
{
    OutputPages *pages = MainDlg->PageControl_Main;
    for (const ConfigRow &row : kConfigs) {
        if (row.config != Ausgangskonfiguration)
            continue;
        for (const TabShown &t : row.tabs) {
            // Skips the unused entries, for which pageOf would return null.
            if (t.out == Out::None)
                continue;
            QWidget *page = pageOf(pages, t.out);
            pages->setPageVisible(page, true);
            // The index is looked up after the page has been made visible.
            if (t.caption)
                pages->setTabText(pages->indexOf(page), QString::fromLatin1(t.caption));
        }
        // The caller has set 54 beforehand, so in practice this changes the width for the narrow
        // rows.
        if (row.tabWidth != pages->tabWidth())
            pages->setTabWidth(row.tabWidth);
        Out active = row.active;
        // For type number 10 in configuration 1, D2 is opened in place of D1 while the second
        // channel's mode is item 6. Without the combo the row's choice stands.
        if (row.config == 1 && k.typnummer == 10) {
            const auto *ssc2 = mainChild<QComboBox>("ComboBox_SSC2_Modus");
            if (ssc2 && ssc2->currentIndex() == 6)
                active = Out::D2;
        }
        pages->setCurrentWidget(pageOf(pages, active));
        for (Out o : row.work) {
            // In configuration 8 the panel of D2 is shown before its markers are placed.
            if (o == Out::D2 && row.config == 8)
                setVisibleIfAny("Panel_D2", true);
            place(o);
        }
        return;
    }
}

} // namespace

// Gathers the globals in one value, so the table predicates depend on their argument and a rebuild
// works with the same kind throughout.
SensorKind currentSensorKind()
{
    SensorKind k;
    k.familie = Sensor_Familie;
    k.typ = Sensor_Typ;
    k.typcode = Typcode_vrt;
    k.typnummer = Sensor_Typnummer;
    k.modell = Modellvariante;
    k.pym = Flag_pym;
    k.pic = Flag_pic;
    k.v5 = V5_Protokoll;
    k.reichweitentyp = Reichweitentyp;
    k.snyl60 = formChecked("nylplus_F0_1_6");
    return k;
}

// Does not touch any widget. The label names stay null unless the row has a page, and
// Handle_Sensor_BMP uses that to decide what to load.
SensorPictures sensorPictures(const SensorKind &k)
{
    SensorPictures p;
    p.sensor = QStringLiteral("Sensor_default");
    for (const PictureRow &row : kPictures) {
        if (!row.matches(k))
            continue;
        p.sensor = QLatin1String(row.picture);
        if (row.pageLabel) {
            p.pageLabel = row.pageLabel;
            // For nyl+ this gives snyl_60 with the wide flag and snyl_30 without it. gavm has no
            // wide picture and stays at snyl_30 either way.
            p.page = QLatin1String(k.snyl60 && row.pageWide ? row.pageWide : row.page);
            p.sheetLabel = row.sheetLabel;
            p.sheet = QLatin1String(row.sheet);
        }
        break;
    }
    return p;
}

// Collects every picture name the table can yield, each once and with the default first. snyl_30,
// for example, stands in two rows but is added a single time.
QStringList sensorPictureNames()
{
    QStringList names{QStringLiteral("Sensor_default")};
    auto add = [&names](const char *name) {
        // Most rows leave the page and sheet names null, and those are passed over.
        if (name && !names.contains(QLatin1String(name)))
            names << QLatin1String(name);
    };
    for (const PictureRow &row : kPictures)
        for (const char *name : {row.picture, row.page, row.pageWide, row.sheet})
            add(name);
    return names;
}

void Handle_Sensor_BMP()
{
    if (!MainDlg)
        return;
    const SensorPictures p = sensorPictures(currentSensorKind());
    // The page pictures are a decoration: a failure there is ignored.
    if (p.pageLabel)
        (void)TSplashForm::lade_bmp(p.page, mainChild<QLabel>(p.pageLabel));
    if (p.sheetLabel)
        (void)TSplashForm::lade_bmp(p.sheet, mainChild<QLabel>(p.sheetLabel));
    // Unlike the page pictures, a sensor picture that does not load is reported to the user.
    if (TSplashForm::lade_bmp(p.sensor, MainDlg->betriebsart->Image_Sensor) != TSplashForm::BmpResult::Loaded)
        ui::showMessage(QStringLiteral("no image"));
}

// Sender matters only when it is the detect range edit: the open page is then kept and the zero
// point is limited anew. Any other sender means a full rebuild with the default page.
void Handle_IU_D1_D2(QObject *Sender)
{
    if (!MainDlg)
        return;
    OutputPages *pages = MainDlg->PageControl_Main;
    BeamPanel *beam = MainDlg->beam;
    VirtualZero *zero = MainDlg->zero;
    const SensorKind k = currentSensorKind();
    // The pages change under the program's hand here: no page is left by the user.
    const QScopedValueRollback<bool> rebuilding(zero->pagesRebuilding, true);

    // Has to be read before the pages are hidden, since hiding them can change the current page.
    QWidget *remembered = Sender == beam->Edit_DR ? pages->currentWidget() : nullptr;
    Handle_Sensor_BMP();

    // Back to the full height first, because an earlier sensor may have left the panel low.
    beam->setFixedHeight(kBeamHigh);
    // Hides every page that a later step can show. A new page has to be added here too, or it
    // would stay visible after a change of sensor.
    for (QWidget *page : {static_cast<QWidget *>(pages->TabSheet_D1), static_cast<QWidget *>(pages->TabSheet_D2),
                          static_cast<QWidget *>(pages->TabSheet_D3), static_cast<QWidget *>(pages->TabSheet_D4),
                          static_cast<QWidget *>(pages->TabSheet_IU), pages->TabSheet_SSI, pages->TabSheet_nyl,
                          pages->TabSheet_qrv, pages->TabSheet_gak, pages->TabSheet_pef, pages->TabSheet_nylplus,
                          pages->TabSheet_gavm, pages->TabSheet_gavX, pages->TabSheet_qrvplus, pages->TabSheet_nyl113,
                          pages->TabSheet_Festzielausblendung, pages->TabSheet_zdr})
        pages->setPageVisible(page, false);
    beam->Label_RR1->setVisible(true);
    // Only the lock decides at this point; channelControls may still disable the edit afterwards.
    beam->Edit_DR->setEnabled(sperren::inputAllowed("Edit_DR"));
    MainDlg->addon->Panel_div->setVisible(ui::tag(MainDlg->Button_ADDON) != 0);
    MainDlg->addon->showTypeFields();

    // Comes after the general hiding, which includes this page.
    if (vrtPlus(k, 7) || vrtPlus(k, 21)) {
        // A new detect range moves every zone on the page's scale.
        for (int n = 1; n <= 3; ++n)
            pages->fza->Edit_FZA_a_Handle(n);
        pages->setPageVisible(pages->TabSheet_Festzielausblendung, true);
    }
    channelControls(k);
    // The default width; outputTabs changes it afterwards where its row differs.
    pages->setTabWidth(54);

    bool familyPage = false;
    for (const FamilyPageRow &row : kFamilyPages) {
        if (!row.matches(k))
            continue;
        // A family page excludes the output tabs and the zero point and set point steps that go
        // with them.
        QWidget *page = pages->*row.page;
        pages->setPageVisible(page, true);
        pages->setCurrentWidget(page);
        beam->setFixedHeight(row.beamHeight);
        if (row.placesFs)
            beam->Set_Pos_FS();
        familyPage = true;
        break;
    }

    if (!familyPage) {
        outputTabs(k);
        // Corrects what outputTabs has just shown. With either ASC1 flag set, D1 is hidden,
        // otherwise IU; D2 is selected in both cases.
        if (vrtPlus(k, 7) || vrtPlus(k, 21)) {
            const bool asc = formChecked("CheckBox_ASC1_Flags_0") || formChecked("CheckBox_ASC1_Flags_1");
            pages->setPageVisible(asc ? static_cast<QWidget *>(pages->TabSheet_D1) : pages->TabSheet_IU, false);
            pages->setCurrentWidget(pages->TabSheet_D2);
        }
        // Runs for all sensors with output tabs, after their outputs have been placed. Among the
        // family pages only ssi has this step.
        beam->Set_Pos_FS();
        zero->showForModel();
        // A new detect range may push the zero point back into range; any other
        // rebuild (a read above all) shows it as the sensor holds it.
        if (Sender == beam->Edit_DR)
            zero->Set_Pos_VN();
        else
            zero->showVn();
        // The set point routines are optional hooks, and calling an unset one would fail.
        if (hooks().Set_Pos_SSC1_SP1)
            hooks().Set_Pos_SSC1_SP1();
        if (hooks().Set_Pos_SSC2_SP1)
            hooks().Set_Pos_SSC2_SP1();
        // Comes last so that it overrides the tabs selected above. A page that no longer belongs
        // to the control is not restored, and the default selection stays.
        if (remembered && pages->indexOf(remembered) >= 0)
            pages->setCurrentWidget(remembered);
    }
    // Enabling the controls above must not undo a lock; what was disabled for
    // other reasons stays disabled.
    if (Sperren)
        Sperren->disableLocked();
}

} // namespace editors
