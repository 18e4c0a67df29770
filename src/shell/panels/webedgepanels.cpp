/*
 * Builds the setting controls and page widgets of the nyl, nyl+ and nyl113 web-edge sensors and
 * passes user input on to the fields of Form1 and to the Wert_ globals. The constructor runs one
 * build method per sensor, then ties the controls listed in kControlBits to their register bits,
 * which works by object name and so needs the controls to exist first. Signals are wired to the
 * handlers through panels::asUserChange, and the arithmetic and limits come from the panels rule
 * functions. The handlers also keep the display in step: captions, scale texts, characteristic
 * pictures and the partner scroll bar. Separately, an event filter lets the user drag the nyl
 * sheet picture, with the drag state held in the picture's tag, Xold, Pos_1 and Pos_nyl_Sheet.
 */
#include "shell/panels/webedgepanels.h"
#include "editors/hooks.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/panelrules.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/vrtplusmainpage.h"
#include "shell/splashform.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QGridLayout>
#include <QVBoxLayout>
#include <cmath>

namespace {


// The cast relies on scrolledColumn giving its column a QVBoxLayout. Callers take
// lay->parentWidget() as the parent for new controls, so that they live inside the scrolled column
// and not directly in the area.
QVBoxLayout *column(QWidget *area) { return static_cast<QVBoxLayout *>(panels::scrolledColumn(area)->layout()); }

// The spin edit's direct parent is the new group box, and buildNyl113 depends on that when it
// names the boxes through parentWidget(). The limits are set here, before the caller connects
// valueChanged, so no handler sees a clamping change.
SpinEdit *spinInGroup(const char *name, const QString &caption, int lo, int hi, QWidget *parent, QBoxLayout *lay)
{
    auto *g = new QGroupBox(caption, parent);
    auto *s = expert::named<SpinEdit>(name, g);
    s->setLimits(lo, hi);
    (new QVBoxLayout(g))->addWidget(s);
    lay->addWidget(g);
    return s;
}

// The object name matters beyond lookup in the debugger: kControlBits refers to the bit-bound
// check boxes by exactly this string, so a renamed box must be renamed there as well.
QCheckBox *check(const char *name, const QString &caption, QWidget *parent, QBoxLayout *lay)
{
    auto *b = expert::named<QCheckBox>(name, parent);
    b->setText(caption);
    lay->addWidget(b);
    return b;
}

// Unlike spinInGroup and check, this does not place the group; the caller adds it to a layout or
// sets its geometry. The order of the items is part of the contract, because the handlers decide
// by item index, for example index 1 of RadioGroup_Analogausgang means voltage.
RadioGroup *radio(const char *name, const QString &caption, const QStringList &items, QWidget *parent)
{
    auto *g = new RadioGroup(caption, items, parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

// Serves both for texts and for pictures. The geometry is relative to the given parent, so a label
// inside a panel or group box moves along with it.
QLabel *label(const char *name, QWidget *parent, const QRect &geometry)
{
    auto *l = expert::named<QLabel>(name, parent);
    l->setGeometry(geometry);
    return l;
}

// Returns null while Form1 does not exist or when it has no spin edit of that name, so callers
// have to test the result before using it.
SpinEdit *formSpin(const char *name)
{
    return Form1 ? Form1->findChild<SpinEdit *>(QLatin1String(name)) : nullptr;
}

// A missing form or field makes this a silent no-op, which lets the handlers run before Form1 has
// been created.
void setFormSpin(const char *name, int value)
{
    if (SpinEdit *s = formSpin(name))
        s->setValue(value);
}

// The nyl characteristic's scale labels by output type and direction.
struct NylScale {
    // Text for Label_L; the second member is for Label_R. Both are shown through QLatin1String, so
    // the table must stay within Latin-1.
    const char *left;
    const char *right;
};
// Indexed as [voltage][rising], with false as 0 and true as 1. A rising voltage output is
// kNylScale[1][1] and gives " 0 V" on the left and "10 V" on the right.
const NylScale kNylScale[2][2] = {
    {{"20 mA", " 4 mA"}, {" 4 mA", "20 mA"}}, // current: falling, rising
    {{"10 V", " 0 V"}, {" 0 V", "10 V"}},     // voltage: falling, rising
};

// clang-format off
const panels::ControlBit kControlBits[] = {
    {"CheckBox_nyl_AutoShutdown",       "F2_6"},
    {"CheckBox_nyl_Linearisierung",     "F1_7", false, nullptr, "F1_2"},
    {"RadioGroup_nylplus_schalt",       "nylplus_F0_1_0"},
    {"CheckBox_nylplus_autoshutdown",   "nylplus_F0_1_2"},
    {"CheckBox_nylplus_Linearisierung", "nylplus_F0_0_2"},
};
// clang-format on

constexpr int kSheetHome = 41;

} // namespace

// The order matters: kControlBits names controls created by buildNyl and buildNylplus, so the
// binding comes last. tempcomp must already have its GroupBox_nyl113, because buildNyl113 moves
// that box into its own column.
WebEdgePanels::WebEdgePanels(AddonArea *addon, OutputPages *pages, TempCompPanel *tempcomp, QObject *parent)
    : QObject(parent), m_pages(pages), m_area(addon)
{
    setObjectName(QStringLiteral("webEdgePanels"));
    buildNyl(addon->Panel_ADDON_nyl, pages->TabSheet_nyl);
    buildNylplus(addon->Panel_ADDON_nylplus, pages->TabSheet_nylplus);
    buildNyl113(addon->TabSheet_ADDON_nyl113, pages->TabSheet_nyl113, tempcomp);
    panels::bindControlBits(m_area, kControlBits, int(std::size(kControlBits)), this);
}

// The settings go into the scrolled column of the add-on area, while the widgets on the page have
// fixed pixel positions. The connections come at the end, after ranges and limits are set, so
// building the controls does not trigger the handlers.
void WebEdgePanels::buildNyl(QWidget *area, QWidget *page)
{
    QVBoxLayout *lay = column(area);
    QWidget *inner = lay->parentWidget();
    SpinEdit_nyl_Filter = spinInGroup("SpinEdit_nyl_Filter", QCoreApplication::translate("TMainDlg", "Filterstärke"), 0, 255, inner, lay);
    SpinEdit_nyl_Filter->setToolTip(QCoreApplication::translate("TMainDlg", "Filterstärke 0...255"));
    CheckBox_nyl_AutoShutdown = check("CheckBox_nyl_AutoShutdown", QCoreApplication::translate("TMainDlg", "LEDs aus 30 Sekunden nach letztem Tastendruck"), inner, lay);
    CheckBox_nyl_Linearisierung = check("CheckBox_nyl_Linearisierung", QCoreApplication::translate("TMainDlg", "Kennlinienlinearisierung"), inner, lay);
    RadioGroup_Analogausgang = radio("RadioGroup_Analogausgang", QCoreApplication::translate("TMainDlg", "Analogausgang"), {QCoreApplication::translate("TMainDlg", "Strom"), QCoreApplication::translate("TMainDlg", "Spannung")}, inner);
    lay->addWidget(RadioGroup_Analogausgang);
    lay->addStretch(1);

    // The page: fork and web at the left (beam animation), the characteristic, the
    // output's characteristic choice and the foreground limits.
    RadioGroup_nyl_Oeffner_Schliesser = radio("RadioGroup_nyl_Oeffner_Schliesser", QCoreApplication::translate("TMainDlg", "Schaltausgang / Analogausgang"),
                                              {QCoreApplication::translate("TMainDlg", "Öffner / invertiert"), QCoreApplication::translate("TMainDlg", "Schließer / nicht invertiert")}, page);
    RadioGroup_nyl_Oeffner_Schliesser->setGeometry(230, 4, 300, 80);
    // The characteristic of an analog output and the limits of a switching one: the
    // set-up shows one of the two panels.
    Panel_nyl_IU = expert::named<QWidget>("Panel_nyl_IU", page);
    Panel_nyl_IU->setGeometry(540, 0, 220, 145);
    Image_nyl_kennlinie = label("Image_nyl_kennlinie", Panel_nyl_IU, QRect(40, 20, 120, 120));
    Label_L = label("Label_L", Panel_nyl_IU, QRect(0, 112, 40, 16));
    Label_R = label("Label_R", Panel_nyl_IU, QRect(165, 24, 50, 16));
    Panel_nyl_D = expert::named<QWidget>("Panel_nyl_D", page);
    Panel_nyl_D->setGeometry(230, 96, 280, 56);
    // Creates one row of caption, scroll bar and edit. The bar is the return value and the edit
    // comes back through the reference parameter, so both members are filled by one call. The bar
    // counts in tenths of what the edit shows.
    auto bar = [this](const char *name, const char *caption, int lo, int hi, int top, QLineEdit *&edit,
                      const char *editName) {
        auto *l = new QLabel(QLatin1String(caption), Panel_nyl_D);
        l->setGeometry(0, top, 24, 20);
        auto *b = expert::named<QScrollBar>(name, Panel_nyl_D);
        b->setOrientation(Qt::Horizontal);
        b->setRange(lo, hi);
        b->setGeometry(26, top, 180, 18);
        edit = expert::named<QLineEdit>(editName, Panel_nyl_D);
        edit->setGeometry(212, top, 60, 20);
        return b;
    };
    // With tenths as the unit, D1 covers 0.0 to 3.0 and D2 covers -3.0 to 0.0. The two ranges meet
    // at 0.
    ScrollBar_D1 = bar("ScrollBar_D1", "D1", 0, 30, 4, Edit_D1, "Edit_D1");
    ScrollBar_nyl_D2 = bar("ScrollBar_nyl_D2", "D2", -30, 0, 34, Edit_D2, "Edit_D2");

    connect(RadioGroup_Analogausgang, &RadioGroup::clicked, this,
            [this] { panels::asUserChange([this] { RadioGroup_AnalogausgangClick(true); }); });
    connect(RadioGroup_nyl_Oeffner_Schliesser, &RadioGroup::clicked, this,
            [this] { panels::asUserChange([this] { RadioGroup_nyl_Oeffner_SchliesserClick(true); }); });
    // This filter value goes straight into Wert_AT and not through a field of Form1. The limits 0
    // to 255 set above keep the cast to quint16 lossless.
    connect(SpinEdit_nyl_Filter, &QSpinBox::valueChanged, this,
            [this](int v) { panels::asUserChange([v] { Wert_AT = quint16(v); }); });
    connect(ScrollBar_D1, &QScrollBar::valueChanged, this, [this] { panels::asUserChange([this] { ScrollBar_D1Change(); }); });
    connect(ScrollBar_nyl_D2, &QScrollBar::valueChanged, this,
            [this] { panels::asUserChange([this] { ScrollBar_nyl_D2Change(); }); });
    // Typed numbers are taken over when the edit loses the user's attention, not on each
    // keystroke, so a half-typed number does not move the bar.
    ui::onExit(Edit_D1, [this] { Edit_D1Exit(); });
    ui::onExit(Edit_D2, [this] { Edit_D2Exit(); });
    m_sheet = m_pages->Image_nyl_sheet;
    // The sheet is a widget of the pages, so its mouse events are picked up by a filter on this
    // object; see eventFilter for the drag.
    m_pages->Image_nyl_sheet->installEventFilter(this);
    m_pages->Image_nyl_sheet->setCursor(Qt::SizeHorCursor);
}

// Same split as for nyl: column for the settings, fixed positions on the page. The switch output
// and the two check boxes get no connection here because kControlBits covers them; the remaining
// controls have their own handlers.
void WebEdgePanels::buildNylplus(QWidget *area, QWidget *page)
{
    QVBoxLayout *lay = column(area);
    QWidget *inner = lay->parentWidget();
    RadioGroup_nylplus_schalt = radio("RadioGroup_nylplus_schalt", QCoreApplication::translate("TMainDlg", "Schaltausgang"), {QCoreApplication::translate("TMainDlg", "Schließer"), QCoreApplication::translate("TMainDlg", "Öffner")}, inner);
    lay->addWidget(RadioGroup_nylplus_schalt);
    CheckBox_nylplus_autoshutdown = check("CheckBox_nylplus_autoshutdown", QCoreApplication::translate("TMainDlg", "LEDs aus 30 Sekunden nach letztem Tastendruck"), inner, lay);
    CheckBox_nylplus_Linearisierung = check("CheckBox_nylplus_Linearisierung", QCoreApplication::translate("TMainDlg", "Kennlinienlinearisierung"), inner, lay);
    SpinEdit_nylplus_Filtertyp = spinInGroup("SpinEdit_nylplus_Filtertyp", QCoreApplication::translate("TMainDlg", "Filtertyp"), 0, 2, inner, lay);
    SpinEdit_nylplus_Filtertyp->setToolTip(QCoreApplication::translate("TMainDlg", "Filtertyp 0=Filter aus, 1=gleitender Mittelwert, 2=Medianfilter"));
    SpinEdit_nylplus_Filter = spinInGroup("SpinEdit_nylplus_Filter", QCoreApplication::translate("TMainDlg", "Filterstärke"), 0, 9, inner, lay);
    SpinEdit_nylplus_Filter->setToolTip(QCoreApplication::translate("TMainDlg", "Filterstärke 0...9"));
    lay->addStretch(1);

    auto *centre = new QGroupBox(QCoreApplication::translate("TMainDlg", "Mitte Schaltfenster"), page);
    centre->setGeometry(230, 4, 260, 56);
    ScrollBar_nylplus_Mittelpunkt = expert::named<QScrollBar>("ScrollBar_nylplus_Mittelpunkt", centre);
    ScrollBar_nylplus_Mittelpunkt->setOrientation(Qt::Horizontal);
    // Whole millimetres to either side of zero. Moving this bar can also lower the upper end of
    // the width bar, see ScrollBar_nylplus_MittelpunktChange.
    ScrollBar_nylplus_Mittelpunkt->setRange(-15, 15);
    ScrollBar_nylplus_Mittelpunkt->setGeometry(8, 24, 170, 18);
    Label_nylplus_Mittelpunkt = label("Label_nylplus_Mittelpunkt", centre, QRect(184, 24, 36, 18));
    (new QLabel(QStringLiteral("mm"), centre))->setGeometry(222, 24, 30, 18);
    auto *width = new QGroupBox(QCoreApplication::translate("TMainDlg", "Breite Schaltfenster (gilt auch für LEDs)"), page);
    width->setGeometry(230, 66, 260, 56);
    ScrollBar_nylplus_Breite = expert::named<QScrollBar>("ScrollBar_nylplus_Breite", width);
    ScrollBar_nylplus_Breite->setOrientation(Qt::Horizontal);
    // 25 is only the starting maximum; each change of the centre sets a new one.
    ScrollBar_nylplus_Breite->setRange(1, 25);
    ScrollBar_nylplus_Breite->setGeometry(8, 24, 170, 18);
    Label_nylplus_Breite = label("Label_nylplus_Breite", width, QRect(184, 24, 36, 18));
    (new QLabel(QStringLiteral("mm"), width))->setGeometry(222, 24, 30, 18);
    // The item index selects the row in panels::nylplusAnalog, so the order of these four texts
    // has to match the order of that table.
    RadioGroup_nylplus_analog = radio("RadioGroup_nylplus_analog", QCoreApplication::translate("TMainDlg", "Analogausgang"),
                                      {QCoreApplication::translate("TMainDlg", "Spannung steigend"), QCoreApplication::translate("TMainDlg", "Spannung fallend"), QCoreApplication::translate("TMainDlg", "Strom steigend"),
                                       QCoreApplication::translate("TMainDlg", "Strom fallend")},
                                      page);
    RadioGroup_nylplus_analog->setGeometry(500, 4, 170, 130);
    Image_nylplus_Kennlinie = label("Image_nylplus_Kennlinie", page, QRect(680, 10, 70, 70));
    Label_nylplus_sensornah = label("Label_nylplus_sensornah", page, QRect(752, 54, 46, 16));
    LabelLabel_nylplus_sensorfern = label("LabelLabel_nylplus_sensorfern", page, QRect(752, 9, 46, 16));

    connect(ScrollBar_nylplus_Mittelpunkt, &QScrollBar::valueChanged, this,
            [this] { panels::asUserChange([this] { ScrollBar_nylplus_MittelpunktChange(); }); });
    connect(ScrollBar_nylplus_Breite, &QScrollBar::valueChanged, this,
            [this] { panels::asUserChange([this] { ScrollBar_nylplus_BreiteChange(); }); });
    connect(RadioGroup_nylplus_analog, &RadioGroup::clicked, this,
            [this] { panels::asUserChange([this] { RadioGroup_nylplus_analogClick(); }); });
    connect(SpinEdit_nylplus_Filtertyp, &QSpinBox::valueChanged, this,
            [this] { panels::asUserChange([this] { SpinEdit_nylplus_FiltertypChange(); }); });
    connect(SpinEdit_nylplus_Filter, &QSpinBox::valueChanged, this,
            [this] { panels::asUserChange([this] { SpinEdit_nylplus_FilterChange(); }); });
}

// Besides its own controls this takes over a group box built by the temperature compensation
// panel. On the page, the analog controls are gathered in one grid widget that is handed to
// ui::addToArea, instead of being placed by pixel.
void WebEdgePanels::buildNyl113(QWidget *area, QWidget *page, TempCompPanel *tempcomp)
{
    QVBoxLayout *lay = column(area);
    QWidget *inner = lay->parentWidget();
    SpinEdit_Filtertyp_nyl113 = spinInGroup("SpinEdit_Filtertyp_nyl113", QCoreApplication::translate("TMainDlg", "Filtertyp"), 0, 2, inner, lay);
    // The group box made by spinInGroup has no name of its own, so it is given one here through
    // the spin edit's parent.
    SpinEdit_Filtertyp_nyl113->parentWidget()->setObjectName(QStringLiteral("GroupBox_Filtertyp"));
    SpinEdit_Filter_Staerke = spinInGroup("SpinEdit_Filter_Staerke", QCoreApplication::translate("TMainDlg", "Filterstärke"), 0, 9, inner, lay);
    SpinEdit_Filter_Staerke->parentWidget()->setObjectName(QStringLiteral("GroupBox_Filterstaerke"));
    CheckBox_LEDs = check("CheckBox_LEDs", QCoreApplication::translate("TMainDlg", "LEDs aus 30 Sekunden nach letztem Tastendruck"), inner, lay);
    auto *mux = new QGroupBox(QCoreApplication::translate("TMainDlg", "Sync/Multiplex"), inner);
    ComboBox_MuxAdresse_nyl113 = expert::named<QComboBox>("ComboBox_MuxAdresse_nyl113", mux);
    ComboBox_MuxAnzahl_nyl113 = expert::named<QComboBox>("ComboBox_MuxAnzahl_nyl113", mux);
    panels::fillMuxCombos(ComboBox_MuxAdresse_nyl113, ComboBox_MuxAnzahl_nyl113, true);
    auto *muxLay = new QVBoxLayout(mux);
    muxLay->addWidget(ComboBox_MuxAdresse_nyl113);
    muxLay->addWidget(ComboBox_MuxAnzahl_nyl113);
    lay->addWidget(mux);
    // Temperature compensation and linearisation of the measurement flags.
    tempcomp->GroupBox_nyl113->setParent(inner);
    lay->addWidget(tempcomp->GroupBox_nyl113);
    // Changing the parent hides a widget in Qt, so it has to be shown again. From here on the
    // column's widget owns the box, while tempcomp still points to it.
    tempcomp->GroupBox_nyl113->show();
    lay->addStretch(1);
    // Run once by hand so that the count box fits the initial address; the connection further down
    // only reacts to later choices by the user.
    ComboBox_MuxAdresse_nyl113Change();

    // The analog output beside the switching output, in the page's row.
    auto *analog = new QWidget(page);
    analog->setObjectName(QStringLiteral("Panel_nyl113_analog"));
    auto *grid = new QGridLayout(analog);
    grid->setContentsMargins(0, 0, 0, 0);
    RadioGroup_nyl113_IU = radio("RadioGroup_nyl113_IU", QCoreApplication::translate("TMainDlg", "Ausgangstyp"), {QCoreApplication::translate("TMainDlg", "Strom"), QCoreApplication::translate("TMainDlg", "Spannung")}, analog);
    RadioGroup_nyl113_charakteristik = radio("RadioGroup_nyl113_charakteristik", QCoreApplication::translate("TMainDlg", "Charakteristik"),
                                             {QCoreApplication::translate("TMainDlg", "steigend"), QCoreApplication::translate("TMainDlg", "fallend")}, analog);
    // Local variant of spinInGroup that also names the group box. It leaves the placing to the
    // grid, which receives the boxes through parentWidget().
    auto spinBox = [analog](const char *group, const char *name, const char *caption) {
        auto *g = expert::groupBox(group, QLatin1String(caption), analog);
        auto *s = expert::named<SpinEdit>(name, g);
        s->setLimits(0, 4095);
        (new QVBoxLayout(g))->addWidget(s);
        return s;
    };
    SpinEdit_ASC_sp1 = spinBox("GroupBox_ASC_sp1", "SpinEdit_ASC_sp1", "ASC_sp1");
    SpinEdit_ASC_sp2 = spinBox("GroupBox_ASC_sp2", "SpinEdit_ASC_sp2", "ASC_sp2");
    grid->addWidget(RadioGroup_nyl113_IU, 0, 0);
    grid->addWidget(RadioGroup_nyl113_charakteristik, 1, 0);
    grid->addWidget(SpinEdit_ASC_sp1->parentWidget(), 0, 1);
    grid->addWidget(SpinEdit_ASC_sp2->parentWidget(), 1, 1);
    // The empty third row takes up spare height, so the four groups stay together at the top.
    grid->setRowStretch(2, 1);
    ui::addToArea(page, analog);

    connect(SpinEdit_Filtertyp_nyl113, &QSpinBox::valueChanged, this, [this] { panels::asUserChange([this] { SpinEdit_nylplus_FiltertypChange(); }); });
    connect(SpinEdit_Filter_Staerke, &QSpinBox::valueChanged, this,
            [this] { panels::asUserChange([this] { SpinEdit_nylplus_FilterChange(); }); });
    // The LED setting shares a form field with other content: nyl113Leds receives the field's
    // current value along with the new state, and its result is written back.
    connect(CheckBox_LEDs, &QCheckBox::toggled, this, [this](bool on) {
        panels::asUserChange([on] {
            if (SpinEdit *s = formSpin("SpinEdit_LEDs_aus_nyl113"))
                s->setValue(panels::nyl113Leds(s->value(), on));
        });
    });
    // A negative index means that no item is selected, and the flags are then left as they are.
    // This group and the characteristic group below both modify SpinEdit_ASC_flags, so each starts
    // from the field's present value instead of writing a fresh one.
    connect(RadioGroup_nyl113_IU, &RadioGroup::clicked, this, [](int index) {
        if (index < 0)
            return;
        panels::asUserChange([index] {
            if (SpinEdit *s = formSpin("SpinEdit_ASC_flags"))
                s->setValue(panels::nyl113AscFlags(s->value(), index));
        });
    });
    // Index 0 is "steigend" and index 1 is "fallend", so the flag passed to nyl113Characteristic
    // is true for falling.
    connect(RadioGroup_nyl113_charakteristik, &RadioGroup::clicked, this, [](int index) {
        if (index < 0)
            return;
        panels::asUserChange([index] {
            if (SpinEdit *s = formSpin("SpinEdit_ASC_flags"))
                s->setValue(panels::nyl113Characteristic(s->value(), index != 0));
        });
    });
    // The two limits are stored directly in globals, without a field of Form1 in between.
    connect(SpinEdit_ASC_sp1, &QSpinBox::valueChanged, this, [](int v) { panels::asUserChange([v] { Wert_LO = v; }); });
    connect(SpinEdit_ASC_sp2, &QSpinBox::valueChanged, this, [](int v) { panels::asUserChange([v] { Wert_HI = v; }); });
    panels::onUserChoice(ComboBox_MuxAdresse_nyl113, [this] { ComboBox_MuxAdresse_nyl113Change(); });
    // Choosing a count needs no follow-up in this class; the empty handler just registers the box
    // as a user choice.
    panels::onUserChoice(ComboBox_MuxAnzahl_nyl113, [] {});
}

// Shows the chosen output type and writes it to the form. F1_0 is written on every call, F1_3 only
// when byGroup is set, so a caller that passes false leaves F1_3 untouched. Any index other than
// 1, including no selection, counts as current: F1_0 becomes true and the scale comes from
// kNylScale[0].
void WebEdgePanels::RadioGroup_AnalogausgangClick(bool byGroup)
{
    const bool voltage = RadioGroup_Analogausgang->itemIndex() == 1;
    const QString base = voltage ? QCoreApplication::translate("TMainDlg", "Spannung") : QCoreApplication::translate("TMainDlg", "Strom");
    // The captions are replaced only when both buttons exist, since button(0) and button(1) are
    // used without a further test. For current they read "Strom fällt bei höherer Abdeckung" and
    // "Strom steigt bei höherer Abdeckung".
    if (RadioGroup_nyl_Oeffner_Schliesser->count() == 2) {
        RadioGroup_nyl_Oeffner_Schliesser->button(0)->setText(base + QCoreApplication::translate("TMainDlg", " fällt bei höherer Abdeckung"));
        RadioGroup_nyl_Oeffner_Schliesser->button(1)->setText(base + QCoreApplication::translate("TMainDlg", " steigt bei höherer Abdeckung"));
    }
    editors::setFormBox("F1_0", !voltage);
    if (byGroup)
        editors::setFormBox("F1_3", !voltage);
    const NylScale &scale = kNylScale[voltage][RadioGroup_nyl_Oeffner_Schliesser->itemIndex() == 1];
    Label_L->setText(QLatin1String(scale.left));
    Label_R->setText(QLatin1String(scale.right));
    // The register's editor runs once more, whether or not the box changed.
    if (Form1)
        if (auto *editor = Form1->findChild<expert::FlagByteEditor *>(QStringLiteral("Set_F1")))
            editor->run(editors::formBox("F1_0"));
}

// Counterpart of RadioGroup_AnalogausgangClick for the direction. With byGroup false only the
// picture and labels are refreshed and F1_1 keeps its value. Both handlers read the other group's
// index for the scale, so the texts are right whichever group changed last.
void WebEdgePanels::RadioGroup_nyl_Oeffner_SchliesserClick(bool byGroup)
{
    const bool rising = RadioGroup_nyl_Oeffner_Schliesser->itemIndex() == 1;
    if (byGroup)
        editors::setFormBox("F1_1", rising);
    (void)TSplashForm::lade_bmp(rising ? QStringLiteral("nyl_steigend") : QStringLiteral("nyl_fallend"), Image_nyl_kennlinie);
    // The labels follow the ends of the drawn line. Rising puts the left label low at y 112 and
    // the right one high at y 24; falling swaps them. For a rising current that is " 4 mA" at the
    // bottom left and "20 mA" at the top right.
    Label_L->move(Label_L->x(), rising ? 112 : 24);
    Label_R->move(Label_R->x(), rising ? 24 : 112);
    const NylScale &scale = kNylScale[RadioGroup_Analogausgang->itemIndex() == 1][rising];
    Label_L->setText(QLatin1String(scale.left));
    Label_R->setText(QLatin1String(scale.right));
}

// Shows the bar's tenths in the user's number format, so 15 appears as 1.5 or 1,5, then lets
// nylD1After correct the value with regard to D2. The bar is written only if the result differs;
// that stops the repeated valueChanged once the rule accepts the value.
void WebEdgePanels::ScrollBar_D1Change()
{
    Edit_D1->setText(QLocale().toString(ScrollBar_D1->value() / 10.0, 'f', 1));
    const int d1 = panels::nylD1After(ScrollBar_D1->value(), ScrollBar_nyl_D2->value());
    if (d1 != ScrollBar_D1->value())
        ScrollBar_D1->setValue(d1);
}

// Mirror image of ScrollBar_D1Change: here D1 stays fixed and D2 gives way. nylD2After takes D1
// first and D2 second, like nylD1After.
void WebEdgePanels::ScrollBar_nyl_D2Change()
{
    Edit_D2->setText(QLocale().toString(ScrollBar_nyl_D2->value() / 10.0, 'f', 1));
    const int d2 = panels::nylD2After(ScrollBar_D1->value(), ScrollBar_nyl_D2->value());
    if (d2 != ScrollBar_nyl_D2->value())
        ScrollBar_nyl_D2->setValue(d2);
}

namespace {
// Leaving the edit: its number to the bar (tenths, half to even); a text without a
// number shows the bar's value again.
void editExit(QLineEdit *edit, QScrollBar *bar)
{
    bool ok = false;
    const double v = QLocale().toDouble(edit->text().trimmed(), &ok);
    // QLocale also accepts texts for infinity and not-a-number as valid, and those cannot be
    // rounded to an int, so they are treated like a text without a number.
    if (!ok || !std::isfinite(v)) {
        edit->setText(QLocale().toString(bar->value() / 10.0, 'f', 1));
        return;
    }
    const int before = bar->value();
    // The clamp to a million keeps the conversion to int in range; the bar then limits the value
    // to its own range. In the D1 edit, 1.25 gives 12.5 and is rounded to 12, shown as 1.2, while
    // 7 gives 70 and ends at 30, shown as 3.0.
    bar->setValue(int(std::lrint(std::clamp(v * 10, -1e6, 1e6))));
    // A value the bar already had, or clamped to it, still shows what the bar holds.
    if (bar->value() == before)
        edit->setText(QLocale().toString(bar->value() / 10.0, 'f', 1));
}
} // namespace

// The D1 bar starts at 0, so a negative entry ends up as 0.0.
void WebEdgePanels::Edit_D1Exit() { editExit(Edit_D1, ScrollBar_D1); }

// The D2 bar ends at 0, so the minus sign has to be typed: -1.2 becomes bar position -12, while
// 1.2 ends up as 0.0.
void WebEdgePanels::Edit_D2Exit() { editExit(Edit_D2, ScrollBar_nyl_D2); }

// Starts a drag. Tag 1 on the picture marks it as held, and Xold keeps the grabbed point in the
// picture's own coordinates.
void WebEdgePanels::Image_nylplus_sheetMouseDown(int x)
{
    ui::setTag(m_pages->Image_nyl_sheet, 1);
    Xold = x;
}

void WebEdgePanels::Image_nylplus_sheetMouseMove(int x)
{
    if (ui::tag(m_pages->Image_nyl_sheet) != 1)
        return;
    // x is relative to the picture, which itself moves during the drag. Adding the picture's
    // present left edge and subtracting the grabbed point gives the new left edge, so the same
    // spot stays under the cursor.
    Pos_1 = m_pages->Image_nyl_sheet->x() + x - Xold;
    // The position counts 100 per pixel from the home edge at 41. Grabbed at 10 with the left edge
    // at 41, a move to 13 gives Pos_1 = 44 and Pos_nyl_Sheet = 300.
    Pos_nyl_Sheet = (Pos_1 - kSheetHome) * 100.0;
    Set_Pos_nyl_Sheet();
}

void WebEdgePanels::Image_nylplus_sheetMouseUp()
{
    // Releasing the mouse ends the drag; a later move without a press does nothing.
    ui::setTag(m_pages->Image_nyl_sheet, 0);
}

// Places the picture according to Pos_nyl_Sheet, which the caller sets beforehand. Pos_1 is
// derived again from the limited position, so after this call both agree even if the mouse went
// past the end. Only the horizontal position changes, and raise() keeps the sheet in front of its
// siblings.
void WebEdgePanels::Set_Pos_nyl_Sheet()
{
    Pos_nyl_Sheet = panels::nylSheetClamp(Pos_nyl_Sheet);
    Pos_1 = panels::nylSheetLeft(Pos_nyl_Sheet);
    m_pages->Image_nyl_sheet->move(Pos_1, m_pages->Image_nyl_sheet->y());
    m_pages->Image_nyl_sheet->raise();
}

bool WebEdgePanels::eventFilter(QObject *watched, QEvent *event)
{
    // Compared, not reached through the pages: they may be going already.
    if (watched == m_sheet) {
        // Kept as a lambda so that the cast to QMouseEvent is made only in the three mouse cases;
        // other event types arrive here too.
        auto x = [event] { return int(static_cast<QMouseEvent *>(event)->position().x()); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Image_nylplus_sheetMouseDown(x());
            // Returning true ends the handling, so the picture does not process the three mouse
            // events itself. Everything else goes on to the base class.
            return true;
        case QEvent::MouseMove:
            Image_nylplus_sheetMouseMove(x());
            return true;
        case QEvent::MouseButtonRelease:
            Image_nylplus_sheetMouseUp();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Converts the centre from millimetres to the form's value and adapts the width bar to it. The
// range depends on the form's nylplus_F0_1_6 box and is read afresh on each call, so a change of
// that box takes effect at the next movement.
void WebEdgePanels::ScrollBar_nylplus_MittelpunktChange()
{
    const int r = panels::nylplusRange(editors::formChecked("nylplus_F0_1_6"));
    const int position = ScrollBar_nylplus_Mittelpunkt->value();
    Label_nylplus_Mittelpunkt->setText(QString::number(position));
    const panels::NylplusCentre c = panels::nylplusCentre(position, r);
    setFormSpin("SpinEdit_Fenstermitte", c.fenstermitte);
    // Qt pulls the bar's value down when the new maximum lies below it, so the width label is
    // written again afterwards. If the maximum drops to 12 with the width at 20, bar and label
    // both end at 12.
    ScrollBar_nylplus_Breite->setMaximum(c.widthMaximum);
    Label_nylplus_Breite->setText(QString::number(ScrollBar_nylplus_Breite->value()));
}

// The label shows the bar's millimetres, while the form receives the value that nylplusWidth
// calculates from them and the same range as for the centre.
void WebEdgePanels::ScrollBar_nylplus_BreiteChange()
{
    const int r = panels::nylplusRange(editors::formChecked("nylplus_F0_1_6"));
    const int position = ScrollBar_nylplus_Breite->value();
    Label_nylplus_Breite->setText(QString::number(position));
    setFormSpin("SpinEdit_Fensterbreite", panels::nylplusWidth(position, r));
}

void WebEdgePanels::RadioGroup_nylplus_analogClick()
{
    // One table row holds everything that belongs to a choice: picture, label heights, label texts
    // and the three register bits. An index without a row returns null, and then neither the
    // display nor the bits change.
    const panels::NylplusAnalog *row = panels::nylplusAnalog(RadioGroup_nylplus_analog->itemIndex());
    if (!row)
        return;
    (void)TSplashForm::lade_bmp(QLatin1String(row->picture), Image_nylplus_Kennlinie);
    Label_nylplus_sensornah->move(Label_nylplus_sensornah->x(), row->nahTop);
    Label_nylplus_sensornah->setText(QLatin1String(row->nahText));
    LabelLabel_nylplus_sensorfern->move(LabelLabel_nylplus_sensorfern->x(), row->fernTop);
    LabelLabel_nylplus_sensorfern->setText(QLatin1String(row->fernText));
    editors::setFormBox("nylplus_F0_0_5", row->bit5);
    editors::setFormBox("nylplus_F0_0_6", row->bit6);
    editors::setFormBox("nylplus_F0_0_7", row->bit7);
}

// The panel's spin edit and the form's field share one object name: the member is the panel's
// control, while setFormSpin searches below Form1.
void WebEdgePanels::SpinEdit_nylplus_FiltertypChange()
{
    // The nyl113 spin edits share this handler; the nyl113 writer reads its own.
    setFormSpin("SpinEdit_nylplus_Filtertyp", SpinEdit_nylplus_Filtertyp->value());
}

void WebEdgePanels::SpinEdit_nylplus_FilterChange()
{
    setFormSpin("SpinEdit_nylplus_Filterstaerke", SpinEdit_nylplus_Filter->value());
}

// Called once while building and again after each address choice by the user, so that the count
// box suits the selected address.
void WebEdgePanels::ComboBox_MuxAdresse_nyl113Change()
{
    panels::showMuxCount(ComboBox_MuxAdresse_nyl113, ComboBox_MuxAnzahl_nyl113);
}
