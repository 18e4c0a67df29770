/*
 * Builds the controls for the gak/gav, gavm and gavx label and splice sensors, each as a column in
 * the add-on area plus teach-in buttons on an output page. Choices end up as check boxes of the
 * expert form or as bytes of Parameter_Abbild, either through the kControlBits table or through a
 * handler where one choice sets several things. What a choice means for layout and bits comes from
 * the rule functions in panels; the handlers here apply the result. Sentences that depend on
 * sensor data are kept with their last value, so retranslate can write them again. The controls
 * must exist before the bits are bound.
 */
#include "shell/panels/labelpanels.h"
#include "editors/hooks.h"
#include "editors/outputpages.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/mounting.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/panelrules.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The first items of both gavx mode selectors.
QStringList gavxModeTexts()
{
    // The position in this list is the row in both mode combos. The tab is added after
    // translating, so the lookup uses the text without it.
    return {QCoreApplication::translate("TMainDlg", "Statisch deaktiviert"),
            QCoreApplication::translate("TMainDlg", "Nur niedriger Schwellenwert (SP1) (Etikett/Spleiß)") + QLatin1Char('\t'),
            QCoreApplication::translate("TMainDlg", "Beide Schwellenwerte (SP1 und SP2) (Spleiß)"),
            QCoreApplication::translate("TMainDlg", "Nur hoher Schwellenwert (SP2) (Spleiß)")};
}

// For texts kept in static tables: those are only marked there and get translated when used, since
// no translator is installed yet while the tables are initialised.
QString trMain(const char *text) { return QCoreApplication::translate("TMainDlg", text); }

// Requires that the area already has a QVBoxLayout. The cast is not checked, so another layout or
// none at all would be undefined behaviour.
void add(QWidget *area, QWidget *w) { static_cast<QVBoxLayout *>(area->layout())->addWidget(w); }

// A control in a group box of its own caption.
template <class T>
T *inGroup(const char *name, const QString &caption, QWidget *area)
{
    // The caller gets the control, not the box around it; where the box is needed, as for the
    // SwiftLearn name or the threshold note, it is reached through parentWidget().
    auto *g = new QGroupBox(caption, area);
    auto *w = expert::named<T>(name, g);
    (new QVBoxLayout(g))->addWidget(w);
    add(area, g);
    return w;
}

RadioGroup *radioGroup(const char *name, const QString &caption, const QStringList &items, QWidget *area)
{
    auto *g = new RadioGroup(caption, items, area);
    // The group itself carries the name, which is how the kControlBits table refers to it.
    g->setObjectName(QLatin1String(name));
    add(area, g);
    return g;
}

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *area)
{
    auto *b = expert::named<QCheckBox>(name, area);
    b->setText(caption);
    add(area, b);
    return b;
}

// Shared by the gak and gavm combos. Their handlers work with the row number, so a changed order
// here needs the same change in ansprechzeitRow and kGavmResponseBits.
QStringList responseTimes()
{
    return {QCoreApplication::translate("TMainDlg", "automatisch"), QCoreApplication::translate("TMainDlg", "für senkrechte Montage"), QCoreApplication::translate("TMainDlg", "<= 900 µs"), QCoreApplication::translate("TMainDlg", "<= 450 µs")};
}

// The item texts of the "D geschaltet bei" groups by the output's function.
const char *const kD2Items[][2] = {
    {QT_TRANSLATE_NOOP("TMainDlg", "Trägermaterial vorhanden"), QT_TRANSLATE_NOOP("TMainDlg", "Trägermaterial fehlt")},
    {QT_TRANSLATE_NOOP("TMainDlg", "Teach-in erfolgreich"), QT_TRANSLATE_NOOP("TMainDlg", "Teach-in fehlgeschlagen")},
    {QT_TRANSLATE_NOOP("TMainDlg", "Fehletikett"), QT_TRANSLATE_NOOP("TMainDlg", "Etikett vorhanden")},
};

// The row is not checked here and must be 0 to 2: carrier, teach-in or missing label.
void setD2Items(RadioGroup *g, int row)
{
    // Renamed in place: the chosen item stays chosen.
    for (int i = 0; i < 2 && i < g->count(); ++i)
        g->button(i)->setText(trMain(kD2Items[row][i]));
}

// Handed to the table as a function, so the flag is read at the time of the call and not frozen
// when the table is built.
bool gakFilling() { return gav_Anzeige_wird_gesetzt; }

// clang-format off
const panels::ControlBit kControlBits[] = {
    // gak and gav
    {"RadioGroup_gav_D1_geschaltet_bei",  "F1gak_4"},
    {"RadioGroup_gav_D2_geschaltet_bei",  "F1gak_5"},
    {"RadioGroup_gav_Funktion_C2",        "F1gak_7",                true,  gakFilling},
    {"CheckBox_gav_autnachfuehrung",      "F8gak_4",                false, gakFilling},
    {"CheckBox_gavTastergesperrt",        "F1gak_2"},
    {"CheckBox_gakSync",                  "F1gak_1"},
    // gavm: flag register 0
    {"RadioGroup_gavm_D2_geschaltet_bei", "CheckBox_Flags0_gav_1"},
    {"RadioGroup_gavm_D1_geschaltet_bei", "CheckBox_Flags0_gav_0"},
    {"CheckBox_gavm_Sync",                "CheckBox_Flags0_gav_10"},
    {"CheckBox_gavm_Tastergesperrt",      "CheckBox_Flags0_gav_6",  true},
    {"CheckBox_gavm_autNachfuehrung",     "CheckBox_Flags0_gav_9"},
};
// clang-format on

// The gavm response-time bits 14 and 15 by the combo's index.
const bool kGavmResponseBits[][2] = {{false, false}, {true, false}, {false, true}, {true, true}};

// Composes the name of the flag box on the expert form: bit 14 addresses "CheckBox_Flags0_gav_14".
// The temporary string lives until the call returns.
void setGavBit(int bit, bool on) { editors::setFormBox(("CheckBox_Flags0_gav_" + std::to_string(bit)).c_str(), on); }

// Buttons differ only in their left edge, relative to the parent. Two side by side sit at 9 and
// 211, which leaves 12 pixels after a width of 190.
QPushButton *teachButton(const char *name, const QString &caption, QWidget *parent, int left)
{
    QPushButton *b = expert::button(name, caption, parent);
    b->setGeometry(left, 24, 190, 30);
    return b;
}

} // namespace

// The add-on area, the output pages and the temperature panel must be built before this, because
// their widgets are filled or taken over here.
LabelPanels::LabelPanels(AddonArea *addon, OutputPages *pages, TempCompPanel *tempcomp, QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("labelPanels"));
    m_area = addon;
    m_pages = pages;
    buildGak(panels::scrolledColumn(addon->Panel_ADDON_gak), tempcomp);
    buildGakPage(pages->TabSheet_gak);
    buildGavm(panels::scrolledColumn(addon->Panel_ADDON_gavm));
    buildGavmPage(pages->TabSheet_gavm);
    buildGavx(panels::scrolledColumn(addon->Panel_ADDON_gavx), pages->TabSheet_gavX);
    // Comes last, because the table names controls that the build calls above create.
    connectBitControls();
}

void LabelPanels::buildGak(QWidget *area, TempCompPanel *tempcomp)
{
    RadioGroup_gav_Funktion_D2 = radioGroup("RadioGroup_gav_Funktion_D2", QCoreApplication::translate("TMainDlg", "Funktion D2"),
                                            {QCoreApplication::translate("TMainDlg", "Anzeige Trägermaterial"), QCoreApplication::translate("TMainDlg", "Anzeige Teach-in")}, area);
    RadioGroup_gav_D1_geschaltet_bei = radioGroup("RadioGroup_gav_D1_geschaltet_bei", QCoreApplication::translate("TMainDlg", "D1 geschaltet bei"),
                                                  {QCoreApplication::translate("TMainDlg", "Trägermaterial"), QCoreApplication::translate("TMainDlg", "Etikett/Spleiß")}, area);
    // Starts with the carrier texts of row 0; RadioGroup_gav_Funktion_D2Click renames them when
    // the function changes.
    RadioGroup_gav_D2_geschaltet_bei = radioGroup("RadioGroup_gav_D2_geschaltet_bei", QCoreApplication::translate("TMainDlg", "D2 geschaltet bei"),
                                                  {trMain(kD2Items[0][0]), trMain(kD2Items[0][1])}, area);
    RadioGroup_gav_Funktion_C2 = radioGroup("RadioGroup_gav_Funktion_C2", QCoreApplication::translate("TMainDlg", "Funktion C2"),
                                            {QCoreApplication::translate("TMainDlg", "Master/Slave aktivieren"), QCoreApplication::translate("TMainDlg", "aut. Nachführung aktivieren")}, area);
    CheckBox_gav_autnachfuehrung = checkBox("CheckBox_gav_autnachfuehrung", QCoreApplication::translate("TMainDlg", "autom. Nachführung an"), area);
    CheckBox_gavTastergesperrt = checkBox("CheckBox_gavTastergesperrt", QCoreApplication::translate("TMainDlg", "Taster gesperrt"), area);
    CheckBox_gakSync = checkBox("CheckBox_gakSync", QCoreApplication::translate("TMainDlg", "Synchronisation aktiv"), area);
    ComboBox_Ansprechzeit = inGroup<QComboBox>("ComboBox_Ansprechzeit", QCoreApplication::translate("TMainDlg", "Ansprechzeit"), area);
    ComboBox_Ansprechzeit->addItems(responseTimes());
    SpinEdit_gav_AusVerz = inGroup<SpinEdit>("SpinEdit_gav_AusVerz", QCoreApplication::translate("TMainDlg", "Schaltfahne"), area);
    SpinEdit_gav_AusVerz->setLimits(0, 255);
    // The starting values of this and the next spin edit are set before their signals are
    // connected, so building the panel leaves Parameter_Abbild untouched.
    SpinEdit_gav_AusVerz->setValue(2);
    SpinEdit_gak_Schaltschwelle = inGroup<SpinEdit>("SpinEdit_gak_Schaltschwelle", QCoreApplication::translate("TMainDlg", "Schaltschwelle in %"), area);
    SpinEdit_gak_Schaltschwelle->setLimits(50, 95);
    SpinEdit_gak_Schaltschwelle->setValue(90);
    SpinEdit_gak_Schaltschwelle->setToolTip(QCoreApplication::translate("TMainDlg", "Empfohlen: 80% (gilt nur für Spleißsensor)"));
    // Placed in the group box of the threshold, below the spin edit, by way of the layout that
    // inGroup gave the box.
    auto *note = new QLabel(QCoreApplication::translate("TMainDlg", "Achtung! Änderung wirkt erst nach Teach-in"), SpinEdit_gak_Schaltschwelle->parentWidget());
    note->setWordWrap(true);
    SpinEdit_gak_Schaltschwelle->parentWidget()->layout()->addWidget(note);
    // The splice limit boxes and their handlers stay with the temperature panel.
    tempcomp->GroupBox_Spleiss->setParent(area);
    add(area, tempcomp->GroupBox_Spleiss);
    // Qt hides a widget when it gets a new parent, so without this call the group would stay
    // invisible in its new place.
    tempcomp->GroupBox_Spleiss->show();
    ComboBox_gak_SwiftLearn = inGroup<QComboBox>("ComboBox_gak_SwiftLearn", QCoreApplication::translate("TMainDlg", "SwiftLearn Methode"), area);
    ComboBox_gak_SwiftLearn->parentWidget()->setObjectName(QStringLiteral("GroupBox_SwiftLearnMethode"));
    ComboBox_gak_SwiftLearn->addItems({QCoreApplication::translate("TMainDlg", "Standard Teach-in Methoden"), QCoreApplication::translate("TMainDlg", "SwiftLearn Etikettensensor"),
                                       QCoreApplication::translate("TMainDlg", "SwiftLearn Spleißsensor")});
    mounting = new MountingDistance({"Panel_Montageabstand_gak", "ScrollBar_Montageabstand_gak",
                                     "Label_Montageabstand_gak", "Image_Emp_gak", "F8gak_2"},
                                    20, area);
    add(area, mounting);
    // The stretch takes up the spare height, so the groups stay together at the top of the column.
    static_cast<QVBoxLayout *>(area->layout())->addStretch(1);

    connect(RadioGroup_gav_Funktion_D2, &RadioGroup::clicked, this,
            [this] { panels::asUserChange([this] { RadioGroup_gav_Funktion_D2Click(); }); });
    panels::onUserChoice(ComboBox_Ansprechzeit, [this] { ComboBox_AnsprechzeitChange(); });
    panels::onUserChoice(ComboBox_gak_SwiftLearn, [this] { ComboBox_gak_SwiftLearnChange(); });
    // The writer takes both from the image: the threshold in percent (register 34), the
    // switching-flag time (register 35).
    connect(SpinEdit_gak_Schaltschwelle, &QSpinBox::valueChanged, this,
            [](int v) { panels::asUserChange([v] { Parameter_Abbild[33] = quint8(v); }); });
    // The limits of 0 to 255 fit the byte exactly, so the cast loses nothing.
    connect(SpinEdit_gav_AusVerz, &QSpinBox::valueChanged, this,
            [](int v) { panels::asUserChange([v] { Parameter_Abbild[34] = quint8(v); }); });
}

namespace {
// The teach-in groups of the gak and gavm pages, by their names' suffix.
struct TeachGroups {
    // Only carries the pointers from teachGroups to the page builders; the widgets themselves
    // belong to the page as its Qt children.
    QGroupBox *label, *splice;
    QPushButton *stat, *dyn, *spliceButton;
};
// Creates the same two groups for both pages; the suffix keeps the object names apart. An empty
// suffix gives "Button_Eti_stat", "_m" gives "Button_Eti_stat_m".
TeachGroups teachGroups(QWidget *page, const QString &suffix)
{
    // Returns the byte array by value. Its constData() is valid only within the full expression
    // that calls it, so the pointer must not be stored.
    auto name = [&suffix](const char *base) { return (QLatin1String(base) + suffix).toLatin1(); };
    TeachGroups g{};
    g.label = expert::groupBox(name("GroupBox_TeachInEtikett").constData(), QCoreApplication::translate("TMainDlg", "Teach-in Etikett"), page);
    // The width of 420 holds both buttons, the second of which ends at 401. These are starting
    // positions, which applyTeachLayout moves later.
    g.label->setGeometry(9, 40, 420, 70);
    g.stat = teachButton(name("Button_Eti_stat").constData(), QCoreApplication::translate("TMainDlg", "statisches Teach-in"), g.label, 9);
    g.dyn = teachButton(name("Button_Eti_dyn").constData(), QCoreApplication::translate("TMainDlg", "dynamisches Teach-in"), g.label, 211);
    g.splice = expert::groupBox(name("GroupBox__TeachInSpleiss").constData(), QCoreApplication::translate("TMainDlg", "Teach-in Spleiß"), page);
    g.splice->setGeometry(570, 40, 212, 70);
    g.spliceButton = teachButton(name("Button_Spleiss").constData(), QCoreApplication::translate("TMainDlg", "Teach-in Spleiß"), g.splice, 9);
    return g;
}

// Applies a layout rule to either page. Only widths, left edges and visibility change; heights and
// top edges stay as teachGroups set them.
void applyTeachLayout(const panels::TeachLayout &l, QGroupBox *label, QPushButton *stat, QPushButton *dyn,
                      QGroupBox *splice)
{
    label->setVisible(l.labelGroupVisible);
    // The layout's sizes for a hidden group are not applied, so it comes back with its earlier
    // geometry until a rule shows it again.
    if (l.labelGroupVisible) {
        label->resize(l.labelGroupWidth, label->height());
        stat->setVisible(l.staticVisible);
        dyn->move(l.dynLeft, dyn->y());
    }
    // Handled independently of the label group, so a rule can show either group or both.
    splice->setVisible(l.spliceGroupVisible);
    if (l.spliceGroupVisible)
        splice->setGeometry(l.spliceLeft, splice->y(), l.spliceWidth, splice->height());
}
} // namespace

void LabelPanels::buildGakPage(QWidget *page)
{
    Label_Eti_Spl = expert::named<QLabel>("Label_Eti_Spl", page);
    Label_Eti_Spl->setGeometry(9, 8, 780, 20);
    // The gak page uses the names without a suffix. The pointers are copied into members because
    // Handle_PlainLearnTeach needs them on each change of method.
    const TeachGroups g = teachGroups(page, QString());
    GroupBox_TeachInEtikett = g.label;
    Button_Eti_stat = g.stat;
    Button_Eti_dyn = g.dyn;
    GroupBox__TeachInSpleiss = g.splice;
    Button_Spleiss = g.spliceButton;
    // Stays empty until showResponseTime writes the sensor's response time into it.
    Panel16 = expert::named<QLabel>("Panel16", page);
    Panel16->setGeometry(9, 120, 780, 20);
}

void LabelPanels::buildGavm(QWidget *area)
{
    ComboBox_gavm_Funktion_D2 = inGroup<QComboBox>("ComboBox_gavm_Funktion_D2", QCoreApplication::translate("TMainDlg", "Funktion D"), area);
    // The row number goes to panels::gavmFunction, so these four items must keep their order.
    ComboBox_gavm_Funktion_D2->addItems({QCoreApplication::translate("TMainDlg", "Anzeige Trägermaterial"), QCoreApplication::translate("TMainDlg", "Anzeige Teach-in"), QCoreApplication::translate("TMainDlg", "Statisch"),
                                         QCoreApplication::translate("TMainDlg", "Anzeige Fehletikett")});
    RadioGroup_gavm_D2_geschaltet_bei = radioGroup("RadioGroup_gavm_D2_geschaltet_bei", QCoreApplication::translate("TMainDlg", "D geschaltet bei"),
                                                   {trMain(kD2Items[0][0]), trMain(kD2Items[0][1])}, area);
    RadioGroup_gavm_D1_geschaltet_bei = radioGroup("RadioGroup_gavm_D1_geschaltet_bei", QCoreApplication::translate("TMainDlg", "F geschaltet bei"),
                                                   {QCoreApplication::translate("TMainDlg", "Trägermaterial"), QCoreApplication::translate("TMainDlg", "Etikett/Spleiß")}, area);
    ComboBox_gavm_Ansprechzeit = inGroup<QComboBox>("ComboBox_gavm_Ansprechzeit", QCoreApplication::translate("TMainDlg", "Ansprechzeit"), area);
    ComboBox_gavm_Ansprechzeit->addItems(responseTimes());
    auto *swift = new QGroupBox(QCoreApplication::translate("TMainDlg", "SwiftLearn"), area);
    auto *swiftLay = new QVBoxLayout(swift);
    CheckBox_gavm_PlainLearn = expert::named<QCheckBox>("CheckBox_gavm_PlainLearn", swift);
    CheckBox_gavm_PlainLearn->setText(QCoreApplication::translate("TMainDlg", "SwiftLearn aktiv"));
    RadioButton_Etikett_m = expert::named<QRadioButton>("RadioButton_Etikett_m", swift);
    RadioButton_Etikett_m->setText(QCoreApplication::translate("TMainDlg", "Etikett"));
    // Ticked before the signals are connected, so no handler runs. Qt makes radio buttons with the
    // same parent exclusive, so from here on one of the two is on.
    RadioButton_Etikett_m->setChecked(true);
    RadioButton_Spleiss_m = expert::named<QRadioButton>("RadioButton_Spleiss_m", swift);
    RadioButton_Spleiss_m->setText(QCoreApplication::translate("TMainDlg", "Spleiss"));
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox_gavm_PlainLearn, RadioButton_Etikett_m, RadioButton_Spleiss_m})
        swiftLay->addWidget(w);
    add(area, swift);
    CheckBox_gavm_Sync = checkBox("CheckBox_gavm_Sync", QCoreApplication::translate("TMainDlg", "Synchronisation aktiv"), area);
    // Listed in kControlBits like the boxes for synchronisation and tracking, so it needs no
    // handler here.
    CheckBox_gavm_Tastergesperrt = checkBox("CheckBox_gavm_Tastergesperrt", QCoreApplication::translate("TMainDlg", "Taster gesperrt"), area);
    CheckBox_gavm_autNachfuehrung = checkBox("CheckBox_gavm_autNachfuehrung", QCoreApplication::translate("TMainDlg", "autom. Nachführung an"), area);
    auto *limits = new QGroupBox(QCoreApplication::translate("TMainDlg", "Spleißsensor schaltet auf"), area);
    auto *limitsLay = new QVBoxLayout(limits);
    CheckBox_gavm_obererGW = expert::named<QCheckBox>("CheckBox_gavm_obererGW", limits);
    CheckBox_gavm_obererGW->setText(QCoreApplication::translate("TMainDlg", "oberen Grenzwert"));
    CheckBox_gavm_untererGW = expert::named<QCheckBox>("CheckBox_gavm_untererGW", limits);
    CheckBox_gavm_untererGW->setText(QCoreApplication::translate("TMainDlg", "unteren Grenzwert"));
    limitsLay->addWidget(CheckBox_gavm_obererGW);
    limitsLay->addWidget(CheckBox_gavm_untererGW);
    add(area, limits);
    SpinEdit_gavm_AusVerzS1 = inGroup<SpinEdit>("SpinEdit_gavm_AusVerzS1", QCoreApplication::translate("TMainDlg", "Schaltfahne"), area);
    SpinEdit_gavm_AusVerzS1->setLimits(0, 255);
    SpinEdit_gavm_Schaltschwelle = inGroup<SpinEdit>("SpinEdit_gavm_Schaltschwelle", QCoreApplication::translate("TMainDlg", "Schaltschwelle in %"), area);
    SpinEdit_gavm_Schaltschwelle->setLimits(50, 95);
    static_cast<QVBoxLayout *>(area->layout())->addStretch(1);

    panels::onUserChoice(ComboBox_gavm_Funktion_D2, [this] { ComboBox_gavm_Funktion_D2Change(); });
    panels::onUserChoice(ComboBox_gavm_Ansprechzeit, [this] { ComboBox_gavm_AnsprechzeitChange(); });
    // Also fires when code changes the tick, not just on a click; the handler therefore goes
    // through asUserChange like the others.
    connect(CheckBox_gavm_PlainLearn, &QCheckBox::toggled, this,
            [this] { panels::asUserChange([this] { CheckBox_gavm_PlainLearnClick(); }); });
    // A choice between the two buttons runs the handler once, for the one ticked.
    for (QRadioButton *b : {RadioButton_Etikett_m, RadioButton_Spleiss_m})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                panels::asUserChange([this] { CheckBox_gavm_PlainLearnClick(); });
        });
    // Both boxes share one handler, which looks at the two together instead of at the box that
    // changed.
    for (QCheckBox *b : {CheckBox_gavm_obererGW, CheckBox_gavm_untererGW})
        connect(b, &QCheckBox::toggled, this, &LabelPanels::CheckBox_gavm_obererGWClick);
    // The gavm writer takes both values from these spin edits: a change is written online.
    for (SpinEdit *s : {SpinEdit_gavm_AusVerzS1, SpinEdit_gavm_Schaltschwelle})
        connect(s, &QSpinBox::valueChanged, this, [] { panels::asUserChange([] {}); });
}

void LabelPanels::buildGavmPage(QWidget *page)
{
    const TeachGroups g = teachGroups(page, QStringLiteral("_m"));
    GroupBox_TeachInEtikett_m = g.label;
    Button_Eti_stat_m = g.stat;
    Button_Eti_dyn_m = g.dyn;
    GroupBox__TeachInSpleiss_m = g.splice;
    Button_Spleiss_m = g.spliceButton;
    Label_Eti_Spl_m = expert::named<QLabel>("Label_Eti_Spl_m", page);
    Label_Eti_Spl_m->setGeometry(9, 8, 780, 20);
    Panel15 = expert::named<QLabel>("Panel15", page);
    Panel15->setGeometry(9, 120, 780, 20);
}

// Takes the row of the function combo and picks the texts: 0 and 1 use their own row, 2 and 3 both
// use row 2. Anything else, such as -1 for no selection, leaves the texts as they are.
void LabelPanels::setGavmD2Items(int m)
{
    const int row = m == 3 ? 2 : m;
    if (row >= 0 && row < int(std::size(kD2Items)))
        setD2Items(RadioGroup_gavm_D2_geschaltet_bei, row);
}

// Both channels and all four thresholds are built from tables whose member pointers say which
// field receives the new control. A further control then needs a table row and a field, not
// another block of code.
void LabelPanels::buildGavx(QWidget *area, QWidget *page)
{
    PageControl_gavx = expert::named<QTabWidget>("PageControl_gavx", area);
    add(area, PageControl_gavx);
    // One percent field: the class member to fill, the object names of the edit and its group, the
    // caption and the tab it belongs to, 0 for SSC1 and 1 for SSC2.
    struct Threshold {
        QLineEdit *LabelPanels::*edit;
        const char *name;
        const char *group;
        const char *caption;
        int tab;
    };
    const Threshold thresholds[] = {
        {&LabelPanels::Edit__gavx_SSC1_SP1, "Edit__gavx_SSC1_SP1", "GroupBox19", QT_TRANSLATE_NOOP("TMainDlg", "Schwellenwert 1 (%)"), 0},
        {&LabelPanels::Edit__gavx_SSC1_SP2, "Edit__gavx_SSC1_SP2", "GroupBox20", QT_TRANSLATE_NOOP("TMainDlg", "Schwellenwert 2 (%)"), 0},
        {&LabelPanels::Edit__gavx_SSC2_SP1, "Edit__gavx_SSC2_SP1", "GroupBox26", QT_TRANSLATE_NOOP("TMainDlg", "Schwellenwert 1 (%)"), 1},
        {&LabelPanels::Edit__gavx_SSC2_SP2, "Edit__gavx_SSC2_SP2", "GroupBox25", QT_TRANSLATE_NOOP("TMainDlg", "Schwellenwert 2 (%)"), 1},
    };
    // A control of a channel tab in a group box of its own name.
    auto grouped = [](auto *w, const char *group, const QString &caption, QWidget *tab) {
        QGroupBox *g = expert::groupBox(group, caption, tab);
        // Moves the control out of the parent it was created with and into the new box. Like add,
        // this requires that the tab already has its column layout.
        w->setParent(g);
        (new QVBoxLayout(g))->addWidget(w);
        add(tab, g);
        return w;
    };
    QWidget *tabs[2];
    for (int t = 0; t < 2; ++t) {
        tabs[t] = expert::named<QWidget>(t == 0 ? "TabSheet_gavx_SSC1" : "TabSheet_gavx_SSC2", PageControl_gavx);
        // Needed before the loops below, since grouped adds to this layout.
        new QVBoxLayout(tabs[t]);
        PageControl_gavx->addTab(tabs[t], t == 0 ? QStringLiteral("SSC1") : QStringLiteral("SSC2"));
    }
    TabSheet_gavx_SSC2 = tabs[1];
    const QStringList modes = gavxModeTexts();
    // What differs between the two channels. The names and groups are in the order mode, logic,
    // delay, which the loop below relies on by index.
    struct Channel {
        QComboBox *LabelPanels::*mode;
        QComboBox *LabelPanels::*logic;
        SpinEdit *LabelPanels::*delay;
        const char *names[3];
        const char *groups[3];
        QStringList logicItems;
        QStringList extraModes;
    };
    const Channel channels[] = {
        {&LabelPanels::ComboBox__SSC1_Mode, &LabelPanels::ComboBox__SSC1_Logic, &LabelPanels::SpinEdit_gavx_SSC1_AusVerz,
         {"ComboBox__SSC1_Mode", "ComboBox__SSC1_Logic", "SpinEdit_gavx_SSC1_AusVerz"},
         {"GroupBox17", "GroupBox15", "GroupBox14"},
         {QCoreApplication::translate("TMainDlg", "High aktiv"), QCoreApplication::translate("TMainDlg", "Low aktiv")},
         {}},
        {&LabelPanels::ComboBox__SSC2_Mode, &LabelPanels::ComboBox__SSC2_Logic, &LabelPanels::SpinEdit_gavx_SSC2_AusVerz,
         {"ComboBox__SSC2_Mode", "ComboBox__SSC2_Logic", "SpinEdit_gavx_SSC2_AusVerz"},
         {"GroupBox22", "GroupBox23", "GroupBox24"},
         {QCoreApplication::translate("TMainDlg", "Schließer"), QCoreApplication::translate("TMainDlg", "Öffner")},
         {QCoreApplication::translate("TMainDlg", "Bahnriss"), QCoreApplication::translate("TMainDlg", "Fehlendes Etikett"), QCoreApplication::translate("TMainDlg", "Ungleiche Etikettenlänge")}},
    };
    for (int t = 0; t < 2; ++t) {
        const Channel &c = channels[t];
        QComboBox *mode = grouped(expert::named<QComboBox>(c.names[0], tabs[t]), c.groups[0], QCoreApplication::translate("TMainDlg", "Modus"), tabs[t]);
        // The common modes come first, so rows 0 to 3 mean the same in both combos. SSC2 adds
        // three of its own and ends up with seven.
        mode->addItems(modes + c.extraModes);
        this->*c.mode = mode;
        QComboBox *logic = grouped(expert::named<QComboBox>(c.names[1], tabs[t]), c.groups[1], QCoreApplication::translate("TMainDlg", "Logik"), tabs[t]);
        logic->addItems(c.logicItems);
        this->*c.logic = logic;
        SpinEdit *delay = grouped(expert::named<SpinEdit>(c.names[2], tabs[t]), c.groups[2], QCoreApplication::translate("TMainDlg", "Ausschaltverzögerung"), tabs[t]);
        delay->setLimits(0, 255);
        this->*c.delay = delay;
    }
    for (const Threshold &t : thresholds) {
        QLineEdit *e = grouped(expert::named<QLineEdit>(t.name, tabs[t.tab]), t.group, trMain(t.caption), tabs[t.tab]);
        // Written with one decimal in the user's locale, "100,0" in German for example. It is set
        // before gavxThreshold connects, so this first text is not run through the check.
        e->setText(QLocale().toString(100.0, 'f', 1));
        this->*t.edit = e;
        gavxThreshold(e);
    }
    // Only after the thresholds are in; a stretch added earlier would push them away from the
    // other groups.
    for (QWidget *tab : tabs)
        static_cast<QVBoxLayout *>(tab->layout())->addStretch(1);

    GroupBox12 = expert::groupBox("GroupBox12", QCoreApplication::translate("TMainDlg", "Taste und Pin 5"), area);
    // The two boxes that follow are nested in this one and need its layout to be there.
    new QVBoxLayout(GroupBox12);
    add(area, GroupBox12);
    ComboBox_gavx_Button_pin5 = grouped(expert::named<QComboBox>("ComboBox_gavx_Button_pin5", GroupBox12), "GroupBox18", QCoreApplication::translate("TMainDlg", "Teach-in Eingang"), GroupBox12);
    ComboBox_gavx_Button_pin5->addItems({QCoreApplication::translate("TMainDlg", "Inaktiv"), QCoreApplication::translate("TMainDlg", "Taste und Pin 5 aktiv"), QCoreApplication::translate("TMainDlg", "Nur Pin 5 aktiv"), QCoreApplication::translate("TMainDlg", "Nur Taste aktiv")});
    ComboBox_gavx_Swiftlearn = grouped(expert::named<QComboBox>("ComboBox_gavx_Swiftlearn", GroupBox12), "GroupBox21", QCoreApplication::translate("TMainDlg", "Teach-in Methode"), GroupBox12);
    ComboBox_gavx_Swiftlearn->addItems({QCoreApplication::translate("TMainDlg", "Standard Teach-in Methoden"), QCoreApplication::translate("TMainDlg", "SwiftLearn Etikettensensor"), QCoreApplication::translate("TMainDlg", "SwiftLearn Spleißsensor")});
    ComboBox_gavxTeachIn_Feedback_Modus = grouped(expert::named<QComboBox>("ComboBox_gavxTeachIn_Feedback_Modus", area), "GroupBox27",
                                                  QCoreApplication::translate("TMainDlg", "Teach-in Feedback Modus"), area);
    ComboBox_gavxTeachIn_Feedback_Modus->addItems({QCoreApplication::translate("TMainDlg", "Inaktiv"), QCoreApplication::translate("TMainDlg", "Feedback auf Pin 2 und Pin 4"), QCoreApplication::translate("TMainDlg", "Feedback auf Pin 2"), QCoreApplication::translate("TMainDlg", "Feedback auf Pin 4")});
    ComboBox_gavx_LED = grouped(expert::named<QComboBox>("ComboBox_gavx_LED", area), "GroupBox13", QCoreApplication::translate("TMainDlg", "LED"), area);
    ComboBox_gavx_LED->addItems({QCoreApplication::translate("TMainDlg", "Inaktiv"), QCoreApplication::translate("TMainDlg", "Aktiv"), QCoreApplication::translate("TMainDlg", "Find me!")});
    SpinEdit_gavx_Schwelle = grouped(expert::named<SpinEdit>("SpinEdit_gavx_Schwelle", area), "GroupBox16", QCoreApplication::translate("TMainDlg", "Schwellenwert Spleiß (%)"), area);
    // The splice threshold has its own range here, 5 to 50 percent, unlike the 50 to 95 of the gak
    // and gavm switching thresholds.
    SpinEdit_gavx_Schwelle->setLimits(5, 50);
    CheckBox_gavx_Temperaturkompensation = checkBox("CheckBox_gavx_Temperaturkompensation", QCoreApplication::translate("TMainDlg", "Temperaturkompensation"), area);
    CheckBox_gavx_Synchronisation = checkBox("CheckBox_gavx_Synchronisation", QCoreApplication::translate("TMainDlg", "Synchronisation"), area);
    static_cast<QVBoxLayout *>(area->layout())->addStretch(1);
    panels::onUserChoice(ComboBox_gavxTeachIn_Feedback_Modus, [this] { ComboBox_gavxTeachIn_Feedback_ModusChange(); });

    Label_Eti_Spl_gavx = expert::named<QLabel>("Label_Eti_Spl_gavx", page);
    Label_Eti_Spl_gavx->setGeometry(9, 2, 780, 20);
    // These three buttons stand directly on the page without group boxes, so their left edges
    // count from the page. Their top of 24 puts them just below the sentence, which ends at 22.
    Button_Eti_stat_gavx = teachButton("Button_Eti_stat_gavx", QCoreApplication::translate("TMainDlg", "statisches Teach-in"), page, 9);
    Button_Eti_dyn_gavx = teachButton("Button_Eti_dyn_gavx", QCoreApplication::translate("TMainDlg", "dynamisches Teach-in"), page, 211);
    Button_Spleiss_gavx = teachButton("Button_Spleiss_gavx", QCoreApplication::translate("TMainDlg", "Teach-in Spleiß"), page, 570);
    Panel14 = expert::named<QLabel>("Panel14", page);
    // The material sentence is long and gets two values inserted, so it may wrap within the height
    // of 40.
    Panel14->setWordWrap(true);
    Panel14->setFrameShape(QFrame::Panel);
    Panel14->setGeometry(9, 60, 780, 40);
}

// Lets the user type freely as long as the text is a valid threshold and otherwise puts back the
// value the field had on entry. The edit is also the context of the connection, so the check ends
// with it.
void LabelPanels::gavxThreshold(QLineEdit *edit)
{
    // The value on entry is kept in the edit's tag, which the restore below reads.
    ui::onEnter(edit, [edit] { ui::setTag(edit, panels::gavxThresholdTag(edit->text())); });
    connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (panels::gavxThresholdValid(edit->text()))
            return;
        // Restored once: the text put back is valid and ends the change.
        edit->setText(panels::gavxThresholdRestore(ui::tag(edit)));
        // With everything selected, the next key replaces the restored value instead of adding to
        // it.
        edit->selectAll();
    });
}

void LabelPanels::connectBitControls()
{
    // Works from the add-on area, where the controls of both tables' sections live; the object
    // passed last is this one, not the area.
    panels::bindControlBits(m_area, kControlBits, int(std::size(kControlBits)), this);
}

void LabelPanels::RadioGroup_gav_Funktion_D2Click()
{
    const bool carrier = RadioGroup_gav_Funktion_D2->itemIndex() == 0;
    // The bit is on for the carrier display. Choosing teach-in clears it and gives D2 the texts of
    // row 1; having no item selected would count as teach-in too.
    editors::setFormBox("F1gak_6", carrier);
    setD2Items(RadioGroup_gav_D2_geschaltet_bei, carrier ? 0 : 1);
}

void LabelPanels::ComboBox_AnsprechzeitChange()
{
    // An index without a row, such as no selection, gives null and changes nothing.
    const panels::AnsprechzeitRow *row = panels::ansprechzeitRow(ComboBox_Ansprechzeit->currentIndex());
    if (!row)
        return;
    // Cleared for every row first, then set again only for those with a fixed rate, so nothing is
    // left over from the previous choice.
    editors::setFormBox("F1gak_0", false);
    if (row->fixedRate)
        editors::setFormBox("F1gak_0", true);
    // The image counts from 0 and the registers from 1, so register 61 is byte 60.
    constexpr int kRegister61 = 60;
    // A negative entry means that this row leaves the register alone.
    if (row->register61 >= 0)
        Parameter_Abbild[kRegister61] = quint8(row->register61);
    // Shows the byte from the image and not the one from the row, so the field is right even when
    // the row left the register unchanged.
    if (Form1)
        if (auto *pulses = Form1->findChild<SpinEdit *>(QStringLiteral("SpinEdit_AnzahlSendeimpulse")))
            pulses->setValue(Parameter_Abbild[kRegister61]);
}

void LabelPanels::ComboBox_gak_SwiftLearnChange()
{
    const int i = ComboBox_gak_SwiftLearn->currentIndex();
    if (i < 0 || i > 2)
        return;
    // Row 0 clears F2gak_1 and leaves F2gak_0 as it was. Row 1 sets both, and row 2 sets F2gak_1
    // but clears F2gak_0, which thus tells label from splice only while SwiftLearn is on.
    editors::setFormBox("F2gak_1", i != 0);
    if (i != 0)
        editors::setFormBox("F2gak_0", i == 1);
    Handle_PlainLearnTeach();
}

// Changes only the display and writes no bits, so it can also run after the combo was set from
// sensor data. A row without a layout leaves the page as it is.
void LabelPanels::Handle_PlainLearnTeach()
{
    const panels::TeachLayout *l = panels::gakTeachLayout(ComboBox_gak_SwiftLearn->currentIndex());
    if (!l)
        return;
    applyTeachLayout(*l, GroupBox_TeachInEtikett, Button_Eti_stat, Button_Eti_dyn, GroupBox__TeachInSpleiss);
    // The sentence above the buttons names the method as well, so it has to follow the new row.
    retranslate();
}

// The flags are stored before the texts are made, because gavxMaterialTexts works from the members
// alone; that is what lets retranslate call it without new data.
void LabelPanels::showGavxMaterial(int flags)
{
    m_gavxFlags = flags;
    // A working mode above 2 has no sentence, so the last known mode stays in place and only the
    // response time follows the new flags.
    if (panels::gavxWorkingMode(flags) <= 2)
        m_gavxMode = panels::gavxWorkingMode(flags);
    gavxMaterialTexts();
}

void LabelPanels::gavxMaterialTexts()
{
    // A negative mode means none has been seen yet, and the label stays untouched. Mode 0 is a
    // label sensor taught dynamically, 1 one taught statically, and 2 a splice sensor, which gets
    // no addition.
    if (m_gavxMode >= 0) {
        const QString sentence = m_gavxMode == 2 ? QCoreApplication::translate("TMainDlg", "Der %1 arbeitet als Spleißsensor")
                                                 : QCoreApplication::translate("TMainDlg", "Der %1 arbeitet als Etikettensensor");
        QString text = sentence.arg(QStringLiteral("gav"));
        if (m_gavxMode == 0)
            text += QCoreApplication::translate("TMainDlg", " (dynamisch geteacht)");
        else if (m_gavxMode == 1)
            text += QCoreApplication::translate("TMainDlg", " (statisch geteacht)");
        Label_Eti_Spl_gavx->setText(text);
    }
    // The same rule for the flags: below 0 there is nothing to show. The first placeholder takes
    // the calculated time in µs, the second the fixed 2 ms.
    if (m_gavxFlags >= 0)
        Panel14->setText(QCoreApplication::translate("TMainDlg", "Materialabhängige Ansprechzeit = %1 µs, Achtung! mit Quillbridge fest auf %2 ms.")
                             .arg(panels::gavxResponseTimeUs(m_gavxFlags))
                             .arg(2));
}

void LabelPanels::showResponseTime(int us)
{
    // Kept so that retranslate can write the sentence again; a value below 0 stands for no time
    // reported so far.
    m_gakResponseUs = us;
    Panel16->setText(QCoreApplication::translate("TMainDlg", "Die Ansprechzeit des Sensors beträgt %1 µs").arg(us));
}

// Writes every text that is put together in code once more, from stored values and the present
// choices. The gak sentence comes last because a missing layout ends the method early.
void LabelPanels::retranslate()
{
    gavxMaterialTexts();
    if (m_gakResponseUs >= 0)
        showResponseTime(m_gakResponseUs);
    // The item with the tab is no text of the catalogue: the re-reading leaves it.
    const QStringList modes = gavxModeTexts();
    // Only the common rows are renamed, in place, so the selection and the three extra SSC2 modes
    // are not disturbed.
    for (QComboBox *mode : {ComboBox__SSC1_Mode, ComboBox__SSC2_Mode})
        for (int i = 0; i < modes.size() && i < mode->count(); ++i)
            mode->setItemText(i, modes.at(i));
    const panels::TeachLayout *l = panels::gakTeachLayout(ComboBox_gak_SwiftLearn->currentIndex());
    if (!l)
        return;
    // A layout value of 0 always reads as a label sensor, while 2 leaves it to the box F8gak_7.
    // With 2 and the box clear, or with any other value, the sentence says splice sensor.
    const bool label = l->labelText == 0 || (l->labelText == 2 && editors::formChecked("F8gak_7"));
    // The sensor's name is taken from the tab's caption, so the sentence and the tab agree.
    const QString caption = m_pages->tabText(m_pages->indexOf(m_pages->TabSheet_gak));
    QString text = label ? QCoreApplication::translate("TMainDlg", "Der %1 arbeitet als Etikettensensor") : QCoreApplication::translate("TMainDlg", "Der %1 arbeitet als Spleißsensor");
    if (l->swiftSuffix)
        text += QCoreApplication::translate("TMainDlg", " mit SwiftLearn");
    // The name goes in after the suffix has been added, so the placeholder is still there when it
    // is needed.
    Label_Eti_Spl->setText(text.arg(caption));
}

// The rule function gets the chosen row and the state of flag 18 and returns the whole outcome;
// this handler only carries it out, on the radio group, bits 3 and 4, and the combo.
void LabelPanels::ComboBox_gavm_Funktion_D2Change()
{
    const panels::GavmFunction f = panels::gavmFunction(ComboBox_gavm_Funktion_D2->currentIndex(),
                                                        editors::formChecked("CheckBox_Flags0_gav_18"));
    RadioGroup_gavm_D2_geschaltet_bei->setVisible(f.radioVisible);
    setGavBit(3, f.bit3);
    setGavBit(4, f.bit4);
    // A negative value means the function has no texts of its own, and the old ones stay.
    if (f.items >= 0)
        setD2Items(RadioGroup_gavm_D2_geschaltet_bei, f.items);
    // Set when the rule does not let the choice stand: the combo then moves to the row it names.
    // The bits above were already written from the same result.
    if (f.comboBack >= 0)
        ComboBox_gavm_Funktion_D2->setCurrentIndex(f.comboBack);
}

void LabelPanels::ComboBox_gavm_AnsprechzeitChange()
{
    const int i = ComboBox_gavm_Ansprechzeit->currentIndex();
    if (i < 0 || i > 3)
        return;
    // The two bits hold the row in binary with bit 14 as the lower one: row 1 sets only 14, row 2
    // only 15, row 3 both, and row 0 neither.
    setGavBit(14, kGavmResponseBits[i][0]);
    setGavBit(15, kGavmResponseBits[i][1]);
}

void LabelPanels::CheckBox_gavm_PlainLearnClick()
{
    const bool swift = CheckBox_gavm_PlainLearn->isChecked();
    const bool etikett = RadioButton_Etikett_m->isChecked();
    // At most one of the two bits is on: 12 for a label, 13 for a splice. With SwiftLearn off both
    // are cleared, whichever radio button is ticked.
    setGavBit(12, swift && etikett);
    setGavBit(13, swift && !etikett);
    Handle_gavm_PlainLearnTeach();
}

// The display half of the click handler: it reads the controls and writes no bits. The radio
// buttons show only while SwiftLearn is on, but keep their tick while hidden.
void LabelPanels::Handle_gavm_PlainLearnTeach()
{
    const bool swift = CheckBox_gavm_PlainLearn->isChecked();
    RadioButton_Etikett_m->setVisible(swift);
    RadioButton_Spleiss_m->setVisible(swift);
    const panels::TeachLayout &l = panels::gavmTeachLayout(swift, RadioButton_Etikett_m->isChecked());
    applyTeachLayout(l, GroupBox_TeachInEtikett_m, Button_Eti_stat_m, Button_Eti_dyn_m, GroupBox__TeachInSpleiss_m);
}

void LabelPanels::CheckBox_gavm_obererGWClick()
{
    // One handler for both boxes: the upper box is always tested first.
    const SpliceRow row{CheckBox_gavm_obererGW, CheckBox_gavm_untererGW, true,
                        {{"CheckBox_Flags0_gav_16", [](bool upper, bool) { return upper; }},
                         {"CheckBox_Flags0_gav_17", [](bool, bool lower) { return lower; }}}};
    // The row is a local that ends with this method, so the call must be done with it on return.
    // Each of its two bits follows its own box: 16 the upper limit, 17 the lower.
    TempCompPanel::spliceLimits(row, CheckBox_gavm_obererGW);
}

void LabelPanels::ComboBox_gavxTeachIn_Feedback_ModusChange()
{
    const int i = ComboBox_gavxTeachIn_Feedback_Modus->currentIndex();
    // Unless the output configuration is 1, the two choices that use pin 2, rows 1 and 2, fall
    // back to "Inaktiv". Row 3, which uses pin 4 alone, remains possible in every configuration.
    if (Ausgangskonfiguration != 1 && (i == 1 || i == 2))
        ComboBox_gavxTeachIn_Feedback_Modus->setCurrentIndex(0);
}
