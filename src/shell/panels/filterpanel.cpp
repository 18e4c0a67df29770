/*
 * Creates the filter and delay controls on areas handed in by the add-on panel and the switch
 * outputs, and handles their changes. A change usually runs from the control to a global
 * parameter, then to the matching field of the expert form and the labels with the computed times.
 * The scroll bars react to values set by code as well as by the user, so the method handler can
 * drive them and let their own handlers do the rest. Both MainDlg and Form1 may be null while
 * handlers run. Flag changes and the write to an online sensor are bundled through runAsOneWrite.
 */
#include "shell/panels/filterpanel.h"
#include "codecs/qel/qel14.h"
#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qelv5.h"
#include "model/expert/page_vrtfilter.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/filtersteps.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using expert::named;

// The comparison is exact, so case and a trailing plus sign count: "vrt+" does not match "vrt".
bool typIs(std::initializer_list<const char *> kinds)
{
    for (const char *k : kinds)
        if (Sensor_Typ == QLatin1String(k))
            return true;
    return false;
}

bool vrtGroup() { return Sensor_Familie == QLatin1String("vrt"); }

// The kinds whose sensors average with a moving sum and take the strength as it
// stands (0 to 255) rather than in the 62 steps of the exponential average.
bool meanIsDirect() { return vrtGroup() || typIs({"kibo", "welo", "fyrf", "hovf", "vrt+", "q_ta"}); }

// Without a main window the cycle time counts as 0 and the range text as empty; ComboBox_EMChange
// treats the empty text as a range not yet entered.
int cycleTime() { return MainDlg ? MainDlg->beam->Zykluszeit : 0; }

QString mainDrText() { return MainDlg ? MainDlg->beam->Edit_DR->text() : QString(); }

// Numbers start at 0 and are padded to two digits, so the list index equals the number shown:
// numbered("F", 7) gives "F00" to "F06".
QStringList numbered(const char *prefix, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QLatin1String(prefix) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

void setFormBit(const char *box, bool on) { editors::setFormBox(box, on); }

// The twins of the damping when the object recedes or approaches.
struct DelayRow {
    // The entries are pointers to members, resolved against this panel or an expert page only when
    // used. The table can therefore be static and exist before any of the widgets do.
    QScrollBar *FilterPanel::*bar;
    QLabel *FilterPanel::*count;
    QLabel *FilterPanel::*time;
    quint32 *hold;
    QLineEdit *DivsPage::*holdEdit;
    QLineEdit *Qel14Page::*rangeEdit;
};
// Row 0 is the receding object and row 1 the approaching one; delayChanged and setDelayLabels pick
// the row by that index, so the order must stay.
const DelayRow kDelays[] = {
    {&FilterPanel::ScrollBar_OffDelay, &FilterPanel::Label_OffDelay, &FilterPanel::Label_OffDelayTime,
     &Haltezeit_groesser, &DivsPage::Edit_HU, &Qel14Page::Edit_SU},
    {&FilterPanel::ScrollBar_OnDelay, &FilterPanel::Label_OnDelay, &FilterPanel::Label_OnDelayTime,
     &Haltezeit_kleiner, &DivsPage::Edit_HD, &Qel14Page::Edit_SD},
};

// While a scroll bar is dragged its time label is yellow, until the bar loses the focus.
void markWhileDragged(QScrollBar *bar, QLabel *label)
{
    // A label does not paint its Window colour by default; without this the yellow would not show.
    label->setAutoFillBackground(true);
    auto paint = [label](const QColor &c) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, c);
        label->setPalette(p);
    };
    // sliderMoved comes only from dragging by the user, so values set by code do not colour the
    // label. The label is the context object, which ends the connection when it is destroyed.
    QObject::connect(bar, &QScrollBar::sliderMoved, label, [paint] { paint(Qt::yellow); });
    // The colour is fetched from the parent at the moment of leaving, so a palette changed in the
    // meantime is respected.
    ui::onExit(bar, [label, paint] { paint(label->parentWidget()->palette().color(QPalette::Button)); });
}

} // namespace

// The outputs pointer is kept and later used without a null test, so it must be valid and outlive
// this panel.
FilterPanel::FilterPanel(AddonArea *addon, SwitchOutputs *outputs, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FilterPanel"));
    buildOldFilter(addon->Panel_ADDON_old_Filtersettings);
    buildPanelFilter(addon->Panel_ADDON_qel);
    buildVrtplus(addon->TabSheet_ADDON_vrtplus_main);
    buildOutputDelays(outputs);
}

void FilterPanel::buildOldFilter(QFrame *panel)
{
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(2, 2, 2, 2);
    auto *method = new QGroupBox(tr("Filtermethode"), panel);
    ComboBox_EM = named<QComboBox>("ComboBox_EM", method);
    ComboBox_EM->addItems({tr("kein"), tr("Toleranzband"), tr("Standard"), tr("Mittelwert")});
    (new QVBoxLayout(method))->addWidget(ComboBox_EM);
    lay->addWidget(method);
    // activated fires only on a choice by the user. ComboBox_EMChange can therefore set the index
    // itself without being called again; code that selects a method has to call the handler.
    connect(ComboBox_EM, &QComboBox::activated, this, &FilterPanel::ComboBox_EMChange);

    struct Group {
        QGroupBox *FilterPanel::*group;
        QScrollBar *FilterPanel::*bar;
        QLabel *FilterPanel::*count;
        QLabel *FilterPanel::*time;
        const char *names[4];
        const char *title;
        int maximum;
        void (FilterPanel::*change)();
    };
    // The titles are only marked for translation here and translated by tr() in the loop, because
    // a static table is filled just once. The tolerance band reaches 65535, the largest value its
    // quint16 variable holds.
    static const Group kGroups[] = {
        {&FilterPanel::GroupBox_OffDelay, &FilterPanel::ScrollBar_OffDelay, &FilterPanel::Label_OffDelay,
         &FilterPanel::Label_OffDelayTime, {"GroupBox_OffDelay", "ScrollBar_OffDelay", "Label_OffDelay", "Label_OffDelayTime"},
         QT_TR_NOOP("Dämpfung bei Objekt Entfernung"), 100, &FilterPanel::ScrollBar_OffDelayChange},
        {&FilterPanel::GroupBox_OnDelay, &FilterPanel::ScrollBar_OnDelay, &FilterPanel::Label_OnDelay,
         &FilterPanel::Label_OnDelayTime, {"GroupBox_OnDelay", "ScrollBar_OnDelay", "Label_OnDelay", "Label_OnDelayTime"},
         QT_TR_NOOP("Dämpfung bei Objekt Annäherung"), 100, &FilterPanel::ScrollBar_OnDelayChange},
        {&FilterPanel::GroupBox_MW, &FilterPanel::ScrollBar_MW, &FilterPanel::Label_MW, &FilterPanel::Label_MWTime,
         {"GroupBox_MW", "ScrollBar_MW", "Label_MW", "Label_MWTime"}, QT_TR_NOOP("Mittelwertdämpfung"),
         filtersteps::kMeanPositions - 1, &FilterPanel::ScrollBar_MWChange},
        {&FilterPanel::GroupBox_TB, &FilterPanel::ScrollBar_TB, &FilterPanel::Label_TB, &FilterPanel::Label_TBTime,
         {"GroupBox_TB", "ScrollBar_TB", "Label_TB", "Label_TBTime"}, QT_TR_NOOP("Toleranzband"), 65535,
         &FilterPanel::ScrollBar_TBChange},
    };
    for (const Group &g : kGroups) {
        QGroupBox *box = this->*g.group = named<QGroupBox>(g.names[0], panel);
        box->setTitle(tr(g.title));
        QScrollBar *bar = this->*g.bar = named<QScrollBar>(g.names[1], box);
        bar->setOrientation(Qt::Horizontal);
        bar->setRange(0, g.maximum);
        QLabel *count = this->*g.count = named<QLabel>(g.names[2], box);
        QLabel *time = this->*g.time = named<QLabel>(g.names[3], box);
        count->setText(QStringLiteral("0"));
        auto *grid = new QGridLayout(box);
        grid->addWidget(bar, 0, 0, 1, 2);
        grid->addWidget(count, 1, 0);
        grid->addWidget(time, 1, 1, Qt::AlignRight);
        lay->addWidget(box);
        // Connected last, so setting the range and the first texts runs no handler. valueChanged
        // also fires for setValue from code, but not when the value stays the same; the handlers
        // below allow for that by setting variables and labels directly as well.
        connect(bar, &QScrollBar::valueChanged, this, g.change);
        markWhileDragged(bar, time);
    }
    lay->addStretch(1);
}

void FilterPanel::buildPanelFilter(QWidget *area)
{
    Panel_Filter = named<QFrame>("Panel_Filter", area);
    auto *grid = new QGridLayout(Panel_Filter);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(new QLabel(tr("Messwert-"), Panel_Filter), 0, 0);
    grid->addWidget(new QLabel(tr("filter"), Panel_Filter), 1, 0);
    ComboBox_Filtertyp = named<QComboBox>("ComboBox_Filtertyp", Panel_Filter);
    // A starting list only: Set_ComboBox_Filtertyp replaces it with the items for the sensor at
    // hand.
    ComboBox_Filtertyp->addItems(numbered("F", 7));
    grid->addWidget(ComboBox_Filtertyp, 0, 1, 2, 1);
    Label6 = named<QLabel>("Label6", Panel_Filter);
    Label6->setText(tr("Filterstärke"));
    grid->addWidget(Label6, 0, 2, 2, 1);
    ComboBox_Filterparameter = named<QComboBox>("ComboBox_Filterparameter", Panel_Filter);
    ComboBox_Filterparameter->addItems(numbered("P", 10));
    grid->addWidget(ComboBox_Filterparameter, 0, 3, 2, 1);
    Label_EV1 = named<QLabel>("Label_EV1", Panel_Filter);
    Label_EV1->setText(tr("Einschalt-"));
    Label_EV2 = named<QLabel>("Label_EV2", Panel_Filter);
    Label_EV2->setText(tr("verzögerung"));
    grid->addWidget(Label_EV1, 0, 4);
    grid->addWidget(Label_EV2, 1, 4);
    ComboBox_Einschaltverzoegerung = named<QComboBox>("ComboBox_Einschaltverzoegerung", Panel_Filter);
    ComboBox_Einschaltverzoegerung->addItems(numbered("t", 21));
    grid->addWidget(ComboBox_Einschaltverzoegerung, 0, 5, 2, 1);
    grid->setColumnStretch(6, 1);
    // The families hide and show the switch-on delay: the panel keeps its width, so
    // that showing it again finds the room its texts need.
    for (QWidget *w : std::initializer_list<QWidget *>{Label_EV1, Label_EV2, ComboBox_Einschaltverzoegerung}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    ui::addToArea(area, Panel_Filter);

    // The lambda drops the index that the signal carries, since the handler expects a sender
    // pointer instead and reads the index from the box.
    connect(ComboBox_Filtertyp, &QComboBox::activated, this, [this] { ComboBox_FiltertypChange(ComboBox_Filtertyp); });
    connect(ComboBox_Filterparameter, &QComboBox::activated, this, &FilterPanel::ComboBox_FilterparameterChange);
    connect(ComboBox_Einschaltverzoegerung, &QComboBox::activated, this,
            [this] { ComboBox_EinschaltverzoegerungChange(ComboBox_Einschaltverzoegerung); });
}

void FilterPanel::buildVrtplus(QWidget *area)
{
    auto *box = new QWidget(area);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Messwertfilter"), box), 0, 0);
    ComboBox_vrtplus_Filtertyp = named<QComboBox>("ComboBox_vrtplus_Filtertyp", box);
    ComboBox_vrtplus_Filtertyp->addItems(numbered("F", 5));
    grid->addWidget(ComboBox_vrtplus_Filtertyp, 0, 1);
    Label_Filterstaerke = named<QLabel>("Label_Filterstaerke", box);
    Label_Filterstaerke->setText(tr("Filterstärke"));
    grid->addWidget(Label_Filterstaerke, 1, 0);
    ComboBox_vrtplus_Filterstaerke = named<QComboBox>("ComboBox_vrtplus_Filterstaerke", box);
    ComboBox_vrtplus_Filterstaerke->addItems(numbered("P", 10));
    ComboBox_vrtplus_Filterstaerke->setCurrentIndex(0);
    grid->addWidget(ComboBox_vrtplus_Filterstaerke, 1, 1);
    Label_vrtplus_MD = named<QLabel>("Label_vrtplus_MD", box);
    Label_vrtplus_MD->setText(tr("Maximale Objektgeschw."));
    grid->addWidget(Label_vrtplus_MD, 2, 0);
    Edit_vrtplus_MD = named<QLineEdit>("Edit_vrtplus_MD", box);
    // Set before textChanged is connected, so the range check does not run while the page is being
    // built.
    Edit_vrtplus_MD->setText(QStringLiteral("2"));
    Edit_vrtplus_MD->setToolTip(tr("Beschränkung der maximalen Objektgeschwindigkeit (in m/s)"));
    grid->addWidget(Edit_vrtplus_MD, 2, 1);
    ui::addToArea(area, box);
    ui::onEnter(Edit_vrtplus_MD, [this] { Edit_vrtplus_MDEnter(); });
    connect(Edit_vrtplus_MD, &QLineEdit::textChanged, this, &FilterPanel::Edit_vrtplus_MDChange);

    connect(ComboBox_vrtplus_Filtertyp, &QComboBox::activated, this, &FilterPanel::ComboBox_vrtplus_FiltertypChange);
    connect(ComboBox_vrtplus_Filterstaerke, &QComboBox::activated, this,
            &FilterPanel::ComboBox_vrtplus_FilterstaerkeChange);
}

void FilterPanel::buildOutputDelays(SwitchOutputs *outputs)
{
    m_outputs = outputs;
    struct Spin {
        SpinEdit *FilterPanel::*spin;
        SpinEdit *QelV5Page::*mirror;
        const char *name;
        int output;
        const char *caption;
    };
    // Each row ties a spin box to the field of the same name on the expert page and to the output
    // whose tab carries it.
    static const Spin kSpins[] = {
        {&FilterPanel::SpinEdit_EV_D3, &QelV5Page::SpinEdit_EV_D3, "SpinEdit_EV_D3", 3, QT_TR_NOOP("Einschaltverzögerung")},
        {&FilterPanel::SpinEdit_AV_D3, &QelV5Page::SpinEdit_AV_D3, "SpinEdit_AV_D3", 3, QT_TR_NOOP("Ausschaltverzögerung")},
        {&FilterPanel::SpinEdit_EV_D4, &QelV5Page::SpinEdit_EV_D4, "SpinEdit_EV_D4", 4, QT_TR_NOOP("Einschaltverzögerung")},
        {&FilterPanel::SpinEdit_AV_D4, &QelV5Page::SpinEdit_AV_D4, "SpinEdit_AV_D4", 4, QT_TR_NOOP("Ausschaltverzögerung")},
    };
    for (const Spin &s : kSpins) {
        QWidget *tab = outputs->output(s.output).TabSheet_EVAV;
        auto *label = new QLabel(tr(s.caption), tab);
        SpinEdit *spin = this->*s.spin = named<SpinEdit>(s.name, tab);
        spin->setLimits(0, 20);
        ui::addToArea(tab, label);
        ui::addToArea(tab, spin);
        // Only the member pointer is captured, not the loop variable, which is gone when the
        // signal fires. Form1 is tested on each change, so values changed before the form exists
        // are not copied to it later. The copy runs one way, from this panel to the form.
        connect(spin, &SpinEdit::valueChanged, this, [mirror = s.mirror](int v) {
            if (Form1)
                (Form1->TabSheet_qelV5->*mirror)->setValue(v);
        });
    }
}

// Applies the chosen method in a fixed order: show the groups it uses, clear the values it does
// not use, set the flag bits, then reload the bars from the stored values. Clearing must come
// before reloading, or old values would return to the bars.
void FilterPanel::ComboBox_EMChange()
{
    // The flag bits it sets reach an online sensor as one write.
    expert::runAsOneWrite([this] {
        int index = ComboBox_EM->currentIndex();
        // All groups are hidden first, so each case below has to show only its own.
        for (QGroupBox *g : {GroupBox_OffDelay, GroupBox_OnDelay, GroupBox_MW, GroupBox_TB})
            g->hide();
        const bool band = vrtGroup() || Sensor_Typ == QLatin1String("V3");
        // Entry 1 stays in the list as "-" for kinds without a tolerance band, which keeps the
        // indexes 2 and 3 of the other methods in place. Choosing it there counts as no filter:
        // index 1 becomes 0.
        ComboBox_EM->setItemText(1, band ? tr("Toleranzband") : QStringLiteral("-"));
        if (!band && index == 1)
            index = 0;
        ComboBox_EM->setCurrentIndex(index);

        // An empty selection has index -1, which would turn into 255 in a quint8; it is stored as
        // 0 instead.
        Wert_EM = quint8(qMax(index, 0));
        DivsPage *divs = Form1 ? Form1->TabSheet_divs : nullptr;
        if (divs)
            divs->Edit_EM->setText(QString::number(Wert_EM));

        auto noMean = [&] {
            // Cleared directly as well as through the bar, because a bar already at 0 emits no
            // signal and its handler would not run.
            Wert_AT = 0;
            if (divs)
                divs->Edit_AT->setText(QStringLiteral("0"));
            ScrollBar_MW->setValue(0);
        };
        auto noHolds = [&] {
            for (const DelayRow &d : kDelays) {
                *d.hold = 0;
                if (divs)
                    (divs->*d.holdEdit)->setText(QStringLiteral("0"));
                (this->*d.bar)->setValue(0);
            }
        };
        switch (index) {
        // The tolerance band method uses all four groups, so nothing is cleared here, and it is
        // the only one that sets F1_6.
        case 1:
            for (QGroupBox *g : {GroupBox_OffDelay, GroupBox_OnDelay, GroupBox_MW, GroupBox_TB})
                g->show();
            setFormBit("F1_6", true);
            setFormBit("F1_5", true);
            break;
        case 2:
            GroupBox_OffDelay->show();
            GroupBox_OnDelay->show();
            noMean();
            ScrollBar_TB->setValue(0);
            setFormBit("F1_6", false);
            setFormBit("F1_5", true);
            break;
        case 3:
            GroupBox_MW->show();
            noHolds();
            ScrollBar_TB->setValue(0);
            setFormBit("F1_6", false);
            setFormBit("F1_5", true);
            break;
        // Index 0 and an empty selection both end here: all values go to 0, both flag bits off,
        // and the groups stay hidden.
        default:
            noMean();
            noHolds();
            ScrollBar_TB->setValue(0);
            setFormBit("F1_6", false);
            setFormBit("F1_5", false);
            break;
        }

        // Both the RR field of the expert form and the range of the main window must be filled
        // before the delays are shown. If either is empty, or there is no expert form, the user is
        // asked for the range and the bars are left alone.
        if (divs && !divs->Edit_RR->text().isEmpty() && !mainDrText().isEmpty()) {
            // A hold time that is no whole number leaves its scroll bar where it is.
            for (const DelayRow &d : kDelays) {
                bool ok = false;
                const int hold = (divs->*d.holdEdit)->text().trimmed().toInt(&ok);
                if (ok)
                    (this->*d.bar)->setValue(hold);
            }
            // Needed even though the bars have just been set: a bar that did not move has not
            // refreshed its labels.
            Show_DelayTimes();
        } else {
            ui::showMessage(tr("bitte Tastweite DR eintragen!"));
            if (MainDlg)
                MainDlg->beam->Edit_DR->setFocus();
        }
        Show_MWTime();

        ScrollBar_MW->setSingleStep(1);
        ScrollBar_MW->setPageStep(10);
        // Lowering the maximum may move the bar and so change the strength: keep it.
        const quint16 strength = Wert_AT;
        ScrollBar_MW->setMaximum(filtersteps::kMeanPositions - 1);
        // Example: a bar at 200 from a direct kind is pushed down to the new maximum, and its
        // handler overwrites Wert_AT with the strength of that position. Putting the saved 200
        // back lets the lines below place the bar from the true strength.
        Wert_AT = strength;
        if (divs)
            divs->Edit_AT->setText(QString::number(Wert_AT));
        if (meanIsDirect()) {
            // The maximum must be raised before the value is set, or a strength such as 200 would
            // be cut to the shorter range.
            ScrollBar_MW->setMaximum(255);
            ScrollBar_MW->setValue(Wert_AT);
        } else {
            // The bar holds a position in the table of strengths, not the strength itself. If it
            // moves, ScrollBar_MWChange translates the position back and stores the result in
            // Wert_AT.
            ScrollBar_MW->setValue(filtersteps::positionOf(Wert_AT));
        }
    });
}

// Runs for every move of a delay bar, by the user or by code. The position itself is the hold
// value: a bar at 30 stores 30 and shows 30 as the count, while the time label is computed from
// it.
void FilterPanel::delayChanged(bool receding)
{
    const DelayRow &d = kDelays[receding ? 0 : 1];
    const int position = (this->*d.bar)->value();
    *d.hold = quint16(position);
    if (Form1) {
        (Form1->TabSheet_divs->*d.holdEdit)->setText(QString::number(position));
        (Form1->TabSheet_qel_14->*d.rangeEdit)->setText(mainDrText());
    }
    setDelayLabels(receding);
}

// The count comes from the bar but the time from the stored hold value, so the hold variable must
// be set before this is called.
void FilterPanel::setDelayLabels(bool receding)
{
    const DelayRow &d = kDelays[receding ? 0 : 1];
    const int position = (this->*d.bar)->value();
    (this->*d.count)->setText(QString::number(position));
    (this->*d.time)->setText(filtersteps::delayText(*d.hold, cycleTime()));
}

void FilterPanel::ScrollBar_OffDelayChange() { delayChanged(true); }

void FilterPanel::ScrollBar_OnDelayChange() { delayChanged(false); }

void FilterPanel::Show_DelayTimes()
{
    // Called before the loop because the time labels read the cycle time of the beam panel.
    expert::call(expert::outside().Berechne_Zykluszeit);
    for (const bool receding : {true, false}) {
        const DelayRow &d = kDelays[receding ? 0 : 1];
        (this->*d.bar)->setValue(*d.hold);
        // If setValue moved the bar, its handler has already set the labels. If not, no signal
        // came, and this call is what brings a changed cycle time into the text.
        setDelayLabels(receding);
    }
}

void FilterPanel::ScrollBar_MWChange()
{
    const int position = ScrollBar_MW->value();
    // For the direct kinds position 40 means strength 40; for the others it is entry 40 of the
    // strength table. The choice must agree with the maximum set in ComboBox_EMChange.
    Wert_AT = quint16(meanIsDirect() ? position : filtersteps::strengthAt(position));
    if (Form1)
        Form1->TabSheet_divs->Edit_AT->setText(QString::number(Wert_AT));
    Show_MWTime();
    // Shows the strength sent to the sensor, which for the exponential average differs in meaning
    // from the bar position.
    Label_MW->setText(QString::number(Wert_AT));
}

void FilterPanel::Show_MWTime()
{
    using filtersteps::Averaging;
    // The settling time depends on the strength and on Wert_BZ and Wert_DR, so it has to be shown
    // again when one of them changes. No result leaves the label empty rather than showing an old
    // time.
    const std::optional<qint64> cycles = filtersteps::settlingCycles(
        meanIsDirect() ? Averaging::MovingSum : Averaging::Exponential, Wert_AT, Wert_BZ, Wert_DR);
    Label_MWTime->setText(cycles ? filtersteps::settlingText(*cycles, cycleTime()) : QString());
}

void FilterPanel::ScrollBar_TBChange()
{
    Wert_TB = quint16(ScrollBar_TB->value());
    Label_TB->setText(QString::number(Wert_TB));
    Label_TBTime->setText(filtersteps::toleranceBandText(Wert_TB));
}

void FilterPanel::Set_ComboBox_Filtertyp()
{
    const int previous = ComboBox_Filtertyp->currentIndex();
    // Clearing and refilling would otherwise report index changes to connected code, although the
    // user chose nothing.
    const QSignalBlocker quiet(ComboBox_Filtertyp);
    ComboBox_Filtertyp->setUpdatesEnabled(false);
    ComboBox_Filtertyp->clear();
    ComboBox_Filtertyp->addItems(filtersteps::filterTypeItems({Sensor_Familie, Sensor_Typ, Sensor_Bezeichnung}));
    // The position is kept, not the text. With a new list of 5 entries, index 4 stays selected,
    // while index 5 fails the test 5 < 5 and leaves the box without a selection.
    ComboBox_Filtertyp->setCurrentIndex(previous < ComboBox_Filtertyp->count() ? previous : -1);
    ComboBox_Filtertyp->setUpdatesEnabled(true);
}

// The sender is not used; the row is read from the box, which lets ComboBox_FilterparameterChange
// call this with nullptr.
bool FilterPanel::ComboBox_FiltertypChange(QObject *)
{
    bool applied = true;
    // The flag bits of the lookup and the write reach an online sensor as one write.
    expert::runAsOneWrite([&] {
        const int index = ComboBox_Filtertyp->currentIndex();
        // Type 0 has no strength, so the strength goes back to "P00" before its box and caption
        // are hidden. Setting the index by code emits no activated signal, so the two handlers do
        // not call each other in a loop.
        if (index == 0)
            ComboBox_Filterparameter->setCurrentIndex(0);
        ComboBox_Filterparameter->setVisible(index != 0);
        Label6->setVisible(index != 0);
        if (vrtGroup() || typIs({"kibo", "welo"})) {
            // "---": the vrt list has no filter there.
            if (index == 3 || index == 4)
                return;
            // A table cell that does not convert leaves the values half applied: no write.
            if (Form1 && !Form1->TabSheet_vrtFilter->Change_vrt_Filter()) {
                // Reported through the captured variable, since a return here cannot leave the
                // outer method.
                applied = false;
                return;
            }
        }
        editors::writeIfOnline();
    });
    return applied;
}

void FilterPanel::ComboBox_FilterparameterChange()
{
    // Stored before the type handler runs, because that handler may already write to the sensor.
    // An empty selection counts as strength 0.
    Filterparameter = quint8(qMax(ComboBox_Filterparameter->currentIndex(), 0));
    // A false result means a table cell could not be converted, and then nothing may be sent. The
    // unused rows 3 and 4 return true, so a new strength still gets written there.
    if (ComboBox_FiltertypChange(nullptr))
        editors::writeIfOnline();
}

void FilterPanel::ComboBox_EinschaltverzoegerungChange(QObject *)
{
    QComboBox *combo = ComboBox_Einschaltverzoegerung;
    const int index = combo->currentIndex();
    // The set-up's one-shot quiet flag ends with this run, whichever way it ends.
    const bool quiet = ui::tag(combo) == 1;
    // Cleared before the return for other protocols, so the flag cannot linger and silence a later
    // choice by the user.
    ui::setTag(combo, 0);
    Einschaltverzoegerung = quint16(qMax(index, 0));
    if (!V5_Protokoll)
        return;
    // With the V5 protocol there is either one common delay or separate ones for each output. At
    // "t05" the box stays visible and the EV / AV tabs are hidden; at "t00" the box and its
    // captions disappear and the tabs take over.
    const bool own = index > 0;
    if (!own && !quiet)
        ui::showMessage(tr("Diese Einschaltverzögerung wird deaktiviert,") + QLatin1Char('\r')
                        + tr("Sie finden nun die Ein-/Ausschaltverzögerungen in den Einstellungen der Schaltausgänge."));
    for (QWidget *w : {static_cast<QWidget *>(combo), static_cast<QWidget *>(Label_EV1), static_cast<QWidget *>(Label_EV2)})
        w->setVisible(own);
    for (int n = 1; n <= 4; ++n) {
        const SwitchOutputs::Output &o = m_outputs->output(n);
        // The tab is looked up by its page and not by a fixed number, so its place in the tab
        // widget may change.
        o.modeColumn->setTabVisible(o.modeColumn->indexOf(o.TabSheet_EVAV), !own);
    }
}

void FilterPanel::ComboBox_vrtplus_FiltertypChange()
{
    const int index = ComboBox_vrtplus_Filtertyp->currentIndex();
    Filtertyp = quint8(qMax(index, 0));
    // Only the visibility changes: strength and speed keep their values and are back unchanged
    // when a type other than "F00" is chosen.
    for (QWidget *w : {static_cast<QWidget *>(ComboBox_vrtplus_Filterstaerke), static_cast<QWidget *>(Label_Filterstaerke),
                       static_cast<QWidget *>(Edit_vrtplus_MD), static_cast<QWidget *>(Label_vrtplus_MD)})
        w->setVisible(index != 0);
}

void FilterPanel::ComboBox_vrtplus_FilterstaerkeChange()
{
    Filterparameter = quint8(qMax(ComboBox_vrtplus_Filterstaerke->currentIndex(), 0));
}

void FilterPanel::Edit_vrtplus_MDEnter()
{
    double v = 0;
    // Text that is no number leaves the earlier Wert_MD in place. The range is not checked here,
    // so the remembered speed may lie outside 1.0 to 2.5.
    if (parseLocaleDouble(Edit_vrtplus_MD->text(), &v))
        Wert_MD = v;
}

void FilterPanel::Edit_vrtplus_MDChange()
{
    // A decoded set shows the sensor's own value: refusing it would put a stale
    // remembered speed in its place, and the next write would send that.
    if (fillingWindow)
        return;
    double v = 0;
    // An accepted value is not stored in Wert_MD here. After entering with 2 and changing to 1.5,
    // a later refused value therefore brings back 2, not 1.5.
    if (parseLocaleDouble(Edit_vrtplus_MD->text(), &v) && v >= 1 && v <= 2.5)
        return;
    ui::showMessage(tr("Der Wert muss zwischen 1,0 und 2,5 liegen, setzte Wert zurück"));
    // The restored text is not checked again: an out-of-range remembered value
    // would otherwise restore itself without end.
    const QSignalBlocker quiet(Edit_vrtplus_MD);
    // Written in the user's locale, so 2.5 appears as "2,5" under a German one and fits the
    // locale-based parsing above.
    Edit_vrtplus_MD->setText(QLocale().toString(Wert_MD));
}
