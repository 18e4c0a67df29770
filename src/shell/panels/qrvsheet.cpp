/*
 * Builds the sheet's three scrolling tabs and turns clicks on its radio groups into register flags
 * on the expert form. Trigger and output clicks are translated by rules in panels into strings of
 * eight flag characters, which go into the form's edits, with the check boxes brought into line. A
 * change of operating mode goes through the replaceable hooks instead, after a possible question
 * and reset of the material slots. The index stored as the mode group's Tag tells the handler what
 * the mode was before the click. The add-on delays take a shorter way, straight from spin edit to
 * Parameter_Abbild.
 */
#include "shell/panels/qrvsheet.h"
#include "codecs/typecode/qrv.h"
#include "editors/hooks.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/panels/mounting.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/panelrules.h"
#include "shell/panels/qrvmaterial.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace panels {

// Filled from the codec at the first call and shared by all sheets. The reference lets a caller
// replace single routines, which then stay in place until resetQrvHooks.
QrvHooks &qrvHooks()
{
    static QrvHooks h = qrv::pageHooks();
    return h;
}

// Assigns the whole struct, so an entry that was replaced or emptied is restored along with the
// others.
void resetQrvHooks() { qrvHooks() = qrv::pageHooks(); }

} // namespace panels

namespace {

// Calling an empty std::function throws, so a hook that is not set is skipped.
void call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

// A tab whose contents scroll when the page is lower than they are.
QWidget *scrolledTab(QTabWidget *tabs, const char *name, const QString &caption)
{
    // The scroll area itself is the tab page and bears the object name; the returned inner widget
    // is unnamed and is where the caller puts its layout.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QLatin1String(name));
    // Lets the inner widget grow with the page; otherwise it would keep its own size and the
    // layout would not fill the tab.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    scroll->setWidget(inner);
    tabs->addTab(scroll, caption);
    return inner;
}

RadioGroup *group(const char *name, const QString &title, const QStringList &items, QWidget *parent)
{
    auto *g = new RadioGroup(title, items, parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

// The expert form's flag register 1 as its 8 characters; bit 7 is character 0.
QString flagString(const char *edit)
{
    // The result has exactly 8 characters, so the handlers may write to positions 0 and 1 without
    // a check. An empty edit gives "00000000" and "101" gives "10100000"; anything past the eighth
    // character is dropped.
    QString bits = editors::formText(edit).left(8);
    return bits.leftJustified(8, QLatin1Char('0'));
}

void setFlagString(const char *edit, const QString &bits)
{
    // Without the edit on the expert form the new bits are dropped silently.
    if (QLineEdit *e = editors::formEdit(edit))
        e->setText(bits);
}

// Indexes into Parameter_Abbild count from 0, so each is one less than the register number in its
// name.
constexpr int kRegister35 = 34, kRegister36 = 35;

} // namespace

QrvSheet::QrvSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qrv"));
    // The labels start as children of the sheet; those put into a tab's layout are moved to that
    // tab's widget by Qt.
    auto make = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label_C1 = make("Label_C1");
    Label_C2 = make("Label_C2");
    Label_C3 = make("Label_C3");
    Label_achtung_qrv = make("Label_achtung_qrv");
    Label_achtung_qrv->setWordWrap(true);
    Label_qrv_Schaltschwelle2 = make("Label_qrv_Schaltschwelle2");
    Label_qrv_Schaltschwelle2->setWordWrap(true);

    PageControl_qrv = expert::named<QTabWidget>("PageControl_qrv", this);
    QWidget *mode = scrolledTab(PageControl_qrv, "TabSheet_qrv_Betriebsart", tr("Betriebsart"));
    RadioGroup_Betriebsart =
        group("RadioGroup_Betriebsart", tr("Betriebsart"),
              {tr("Free Run - 3 vordefinierte Empfindlichkeitsklassen + 1 Teach-in"), tr("Free Run - 4 Teach-in"),
               tr("Trigger Mode - 2 vordefinierte Empfindlichkeitsklassen + 1 Teach-in"),
               tr("Trigger Mode - hohe Messwiederholrate")},
              mode);
    RadioGroup_Triggermode = group("RadioGroup_Triggermode", tr("Trigger Mode"),
                                   {tr("Zustandswechsel von 0 auf 1"), tr("Zustandswechsel von 1 auf 0"),
                                    tr("Logischer Zustand = 1"), tr("Logischer Zustand = 0")},
                                   mode);
    RadioGroup_PTriggermode = group("RadioGroup_PTriggermode", tr("Trigger Mode"),
                                    {tr("Logischer Zustand = 1"), tr("Logischer Zustand = 0")}, mode);
    auto *modeLay = new QGridLayout(mode);
    modeLay->addWidget(RadioGroup_Betriebsart, 0, 0);
    modeLay->addWidget(RadioGroup_Triggermode, 0, 1);
    modeLay->addWidget(RadioGroup_PTriggermode, 0, 2);
    // This grid is only filled here. It gets its place further down, in the row of the material
    // slots on the visualisation tab.
    auto *inputs = new QGridLayout;
    inputs->addWidget(Label_C1, 0, 1);
    inputs->addWidget(Label_C2, 0, 2);
    inputs->addWidget(Label_C3, 0, 3);
    QLabel **names[] = {&Label_M1, &Label_M2, &Label_M3, &Label_M4};
    QLabel **cells[4][3] = {{&Label_M1C1, &Label_M1C2, &Label_M1C3},
                            {&Label_M2C1, &Label_M2C2, &Label_M2C3},
                            {&Label_M3C1, &Label_M3C2, &Label_M3C3},
                            {&Label_M4C1, &Label_M4C2, &Label_M4C3}};
    // Row 0 holds the C1 to C3 headings and column 0 the material names, hence the offsets of 1.
    // For r = 1 and c = 2 the label is Label_M2C3, in grid row 2 and column 3.
    for (int r = 0; r < 4; ++r) {
        *names[r] = make(QStringLiteral("Label_M%1").arg(r + 1).toLatin1().constData());
        inputs->addWidget(*names[r], r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            *cells[r][c] = make(QStringLiteral("Label_M%1C%2").arg(r + 1).arg(c + 1).toLatin1().constData());
            (*cells[r][c])->setAlignment(Qt::AlignCenter);
            inputs->addWidget(*cells[r][c], r + 1, c + 1);
        }
    }
    // Keeps the three state columns apart even while their labels have no text.
    inputs->setColumnMinimumWidth(1, 24);
    inputs->setColumnMinimumWidth(2, 24);
    inputs->setColumnMinimumWidth(3, 24);
    modeLay->setColumnStretch(3, 1);
    modeLay->setRowStretch(1, 1);

    QWidget *outputs = scrolledTab(PageControl_qrv, "TabSheet_qrv_Ausgangsfunktionen", tr("Ausgangsfunktionen"));
    RadioGroup_D1 = group("RadioGroup_D1", tr(" Ausgang D1 "),
                          {tr("Öffner (Einzelbogen = geschlossen, Fehlbogen = offen)"),
                           tr("Schließer (Einzelbogen = offen, Fehlbogen = geschlossen)"), tr("Übersteuerung (Öffner) "),
                           tr("Übersteuerung (Schließer)")},
                          outputs);
    RadioGroup_D2 = group("RadioGroup_D2", tr(" Ausgang D2 "),
                          {tr("Öffner (Doppelbogen = offen)"), tr("Schließer (Doppelbogen = geschlossen)")}, outputs);
    auto *outLay = new QHBoxLayout(outputs);
    outLay->addWidget(RadioGroup_D1);
    outLay->addWidget(RadioGroup_D2);
    outLay->addStretch(1);

    QWidget *visual = scrolledTab(PageControl_qrv, "TabSheet_qrv_Visualisierung", tr("Visualisierung"));
    Visualisierung = new QrvMaterialPanel(visual);
    SpinEdit_adr34 = expert::named<SpinEdit>("SpinEdit_adr34", visual);
    SpinEdit_adr34->setLimits(50, 90);
    SpinEdit_adr34->setValue(90);
    auto *thresholdLabel = new QLabel(tr("Schaltschwelle in % (Empfohlen: 80%)- gilt nur für Teach-in "), visual);
    thresholdLabel->setWordWrap(true);
    auto *visLay = new QGridLayout(visual);
    auto *materials = new QHBoxLayout;
    // Puts the input table beside the material slots, so the states of C1 to C3 can be read next
    // to the materials.
    materials->addLayout(inputs);
    materials->addWidget(Visualisierung, 1);
    visLay->addLayout(materials, 0, 0, 1, 2);
    visLay->addWidget(SpinEdit_adr34, 1, 0);
    visLay->addWidget(thresholdLabel, 1, 1);
    visLay->addWidget(Label_achtung_qrv, 2, 0, 1, 2);
    visLay->addWidget(Label_qrv_Schaltschwelle2, 3, 0, 1, 2);
    Label_factorysetting = make("Label_factorysetting");
    Label_factorysetting->setText(tr("Werkseinstellung"));
    Label_factorysetting->hide();
    visLay->addWidget(Label_factorysetting, 4, 0, 1, 2);
    visLay->setColumnStretch(1, 1);
    // Runs over pointers to members, so one body creates, names and limits all four. They are in
    // no layout and hidden, and serve only as holders of a value from 0 to 10.
    for (auto [member, name] : {std::pair{&QrvSheet::SpinEdit_standard, "SpinEdit_standard"},
                                {&QrvSheet::SpinEdit_G2, "SpinEdit_G2"},
                                {&QrvSheet::SpinEdit_G3, "SpinEdit_G3"},
                                {&QrvSheet::SpinEdit_TW, "SpinEdit_TW"}}) {
        this->*member = expert::named<SpinEdit>(name, visual);
        (this->*member)->setLimits(0, 10);
        (this->*member)->setToolTip(tr("Wahl der Materialklasse aus vordefinierten Parametern"));
        (this->*member)->hide();
    }

    mounting = new MountingDistance({"Panel_Montageabstand", "ScrollBar_Montageabstand", "Label_Montageabstand",
                                     "Image_Empf", "F4qrv_2"},
                                    50, this);
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addWidget(PageControl_qrv, 1);
    lay->addWidget(mounting, 0, Qt::AlignTop);

    // The focus goes to a single radio button and not to the group, so each button gets the
    // handler that stores the index.
    for (int i = 0; i < RadioGroup_Betriebsart->count(); ++i)
        ui::onEnter(RadioGroup_Betriebsart->button(i), [this] { RadioGroup_BetriebsartEnter(); });
    // Connected without asUserChange, unlike the other groups: the handler first tests
    // fillingWindow and then wraps its hook calls itself.
    connect(RadioGroup_Betriebsart, &RadioGroup::clicked, this, &QrvSheet::RadioGroup_BetriebsartClick);
    connect(RadioGroup_Triggermode, &RadioGroup::clicked, this,
            [this] { panels::asUserChange([this] { RadioGroup_TriggermodeClick(); }); });
    connect(RadioGroup_PTriggermode, &RadioGroup::clicked, this,
            [this] { panels::asUserChange([this] { RadioGroup_PTriggermodeClick(); }); });
    connect(RadioGroup_D1, &RadioGroup::clicked, this, [this] { panels::asUserChange([this] { RadioGroup_D1Click(); }); });
    // Shares the handler of D1 because the register strings depend on both outputs together.
    connect(RadioGroup_D2, &RadioGroup::clicked, this, [this] { panels::asUserChange([this] { RadioGroup_D1Click(); }); });
}

// Sets SpinEdit_PH_DB and SpinEdit_Filter_DB, which are null until then. It gives the panel its
// layout, so it is meant for a panel that has none, and once per sheet.
void QrvSheet::buildAddon(QFrame *panel)
{
    auto *lay = new QVBoxLayout(panel);
    auto spin = [&](const char *name, const QString &caption, int hi, int element) {
        auto *label = new QLabel(caption, panel);
        label->setWordWrap(true);
        lay->addWidget(label);
        auto *s = expert::named<SpinEdit>(name, panel);
        s->setLimits(0, hi);
        lay->addWidget(s);
        // The connection comes after setLimits, so setting the range writes nothing. Later each
        // change of value is stored, also one made by code: 7 in SpinEdit_PH_DB puts 7 into
        // Parameter_Abbild[34]. The element is captured by value because the slot outlives this
        // function's locals.
        connect(s, &QSpinBox::valueChanged, this,
                [element](int v) { panels::asUserChange([=] { Parameter_Abbild[size_t(element)] = quint8(v); }); });
        return s;
    };
    SpinEdit_PH_DB = spin("SpinEdit_PH_DB", tr("Ausschaltverzögerung  Doppelbogen (immer aktiv)"), 20, kRegister35);
    SpinEdit_Filter_DB = spin("SpinEdit_Filter_DB",
                              tr("Einschaltverzögerung Doppelbogen (aktivierbar für jede Materialeinstellung)"), 5,
                              kRegister36);
    lay->addStretch(1);
}

void QrvSheet::RadioGroup_BetriebsartEnter() { ui::setTag(RadioGroup_Betriebsart, RadioGroup_Betriebsart->itemIndex()); }

// Compares the new index with the Tag, asks if the user leaves mode 1, and only then stores the
// index and runs the hooks. A refusal leaves both the Tag and the registers as they were.
void QrvSheet::RadioGroup_BetriebsartClick()
{
    const int index = RadioGroup_Betriebsart->itemIndex();
    // A click on the item already chosen ends here, without a question or a hook call.
    if (ui::tag(RadioGroup_Betriebsart) == index)
        return;
    // Only the user's leaving of "Free Run - 4 Teach-in" resets the material IDs; a
    // set read or opened chooses its mode without asking.
    if (ui::tag(RadioGroup_Betriebsart) == 1 && !fillingWindow) {
        if (ui::confirm(tr("Achtung, alle Material-IDs werden auf ihre Werkseinstellung gesetzt, wollen Sie fortfahren?"))) {
            // These three reload slots 1 to 3 from the class table; the teach-in slot is not
            // touched.
            Visualisierung->LbButton_1Click();
            Visualisierung->LbButton_2Click();
            Visualisierung->LbButton_3Click();
        } else {
            // Back without running this handler's work again: the Tag still says 1.
            RadioGroup_Betriebsart->setItemIndex(1);
            return;
        }
    }
    // From here the new mode counts as the old one for the next click. Going from 1 to 3 asks, and
    // going on from 3 to 0 does not, even if the focus never left the group.
    ui::setTag(RadioGroup_Betriebsart, index);
    panels::asUserChange([] {
        // The hooks are fetched at each click, so a replaced routine takes effect at once on a
        // sheet already built.
        call(panels::qrvHooks().Set_Betriebsart_qrv);
        call(panels::qrvHooks().Show_Triggermode_qrv);
        call(panels::qrvHooks().Set_Triggermode_qrv);
    });
}

// The two bits depend on the chosen item and on the box F4qrv_1 at the time of the click. They are
// written twice, into the string and into the check boxes, so that both show the same register.
void QrvSheet::RadioGroup_TriggermodeClick()
{
    const int index = RadioGroup_Triggermode->itemIndex();
    if (index < 0)
        return;
    const panels::TriggerBits t = panels::qrvTrigger(index, editors::formChecked("F4qrv_1"));
    QString bits = flagString("Edit_F1qrv");
    // Only the first two characters change: "00010000" with bit 7 set and bit 6 clear becomes
    // "10010000".
    bits[0] = t.bit7 ? QLatin1Char('1') : QLatin1Char('0');
    bits[1] = t.bit6 ? QLatin1Char('1') : QLatin1Char('0');
    setFlagString("Edit_F1qrv", bits);
    editors::setFormBox("F1qrv_6", t.bit6);
    editors::setFormBox("F1qrv_7", t.bit7);
}

// Sets bit 7 alone; bit 6 and its check box keep what they had, unlike in
// RadioGroup_TriggermodeClick.
void QrvSheet::RadioGroup_PTriggermodeClick()
{
    const int index = RadioGroup_PTriggermode->itemIndex();
    // With no item chosen there is nothing to translate, so the register stays as it is.
    if (index < 0)
        return;
    const bool bit7 = panels::qrvPTrigger(index, editors::formChecked("F4qrv_1"));
    QString bits = flagString("Edit_F1qrv");
    bits[0] = bit7 ? QLatin1Char('1') : QLatin1Char('0');
    setFlagString("Edit_F1qrv", bits);
    editors::setFormBox("F1qrv_7", bit7);
}

void QrvSheet::RadioGroup_D1Click()
{
    const panels::QrvOutputs o = panels::qrvOutputs(RadioGroup_D1->itemIndex(), RadioGroup_D2->itemIndex());
    // A null f2 stands for a pair of choices without a pattern; both registers then keep their
    // strings.
    if (!o.f2)
        return;
    setFlagString("Edit_F2qrv", QLatin1String(o.f2));
    setFlagString("Edit_F3qrv", QLatin1String(o.f3));
    // The hooks run after both edits have their new strings, so the routines they call find the
    // new state on the form.
    call(panels::qrvHooks().F2qrvToCheckBoxes);
    call(panels::qrvHooks().F3qrvToCheckBoxes);
}
