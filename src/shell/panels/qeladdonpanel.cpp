/*
 * Runs the qel add-on panel: display brightness, display mode, sensitivity and the synchronisation
 * and multiplex addresses. The combo boxes pass the user's choice on to flag boxes of the expert
 * form, and Handle_RadioGroup_Display takes the way back from those boxes to the combo. The spin
 * edits keep Wert_MA and Wert_MM in step with what they show, where Wert_MA also encodes "off" as
 * 11. While a spin edit has the focus its limits depend on the other one, and leaving it restores
 * the wide limits.
 */
#include "shell/panels/qeladdonpanel.h"
#include "editors/hooks.h"
#include "model/expert/flageditor.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/wait.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kSyncOff = 11; // Wert_MA: synchronisation and multiplex off
// Addresses run from 0 to 10, so kSyncOff lies just above them: SpinEdit_MA can hold it within its
// wide limits, SpinEdit_MM cannot.
constexpr int kHighestAddress = 10;

// The display mode items by the bits DP0 ("mm"), DP1 ("%") and DP2 ("-").
struct DisplayMode {
    bool dp0, dp1, dp2;
};
// The row order must match the items of ComboBox_Display, because the combo index picks the row
// and displayItem returns the row number as an index.
const DisplayMode kDisplayModes[] = {
    {true, false, false}, // "mm"
    {false, true, false}, // "0..100 %"
    {false, true, true},  // "100...0 %"
};
// In the order dp0, dp1, dp2: ComboBox_DisplayClick pairs names and bits by position.
const char *const kDisplayBoxes[] = {"CheckBox_DP0", "CheckBox_DP1", "CheckBox_DP2"};

// A labelled combo in a frame of its own.
QFrame *comboPanel(const char *panel, const char *label, const QString &caption, QComboBox *combo, QWidget *parent)
{
    auto *f = expert::named<QFrame>(panel, parent);
    auto *row = new QHBoxLayout(f);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(expert::label(label, caption, f));
    // The combo was created as a child of the area and moves into the frame here, so that it is
    // shown, hidden and deleted with it.
    combo->setParent(f);
    row->addWidget(combo, 1);
    return f;
}

} // namespace

namespace panels {

// Three of the eight bit combinations have an item; the other five, such as all bits off, give -1.
int displayItem(bool dp0, bool dp1, bool dp2)
{
    for (int i = 0; i < int(std::size(kDisplayModes)); ++i) {
        const DisplayMode &m = kDisplayModes[i];
        if (m.dp0 == dp0 && m.dp1 == dp1 && m.dp2 == dp2)
            return i;
    }
    return -1;
}

} // namespace panels

QelAddonPanel::QelAddonPanel(QFrame *area, QObject *parent) : QObject(parent)
{
    using expert::named;
    setObjectName(QStringLiteral("qelAddon"));

    ComboBox_Stromsparmodus = named<QComboBox>("ComboBox_Stromsparmodus", area);
    ComboBox_Stromsparmodus->addItems({QCoreApplication::translate("TMainDlg", "hell"), QCoreApplication::translate("TMainDlg", "gedimmt"), QCoreApplication::translate("TMainDlg", "aus"), QCoreApplication::translate("TMainDlg", "+Sync aus")});
    ComboBox_Stromsparmodus->setToolTip(QCoreApplication::translate("TMainDlg", "Displayhelligkeit einstellen"));
    Panel_Stromsparmodus = comboPanel("Panel_Stromsparmodus", "Label_Stromsparmodus", QCoreApplication::translate("TMainDlg", "Display"),
                                      ComboBox_Stromsparmodus, area);

    ComboBox_Display = named<QComboBox>("ComboBox_Display", area);
    ComboBox_Display->addItems({QStringLiteral("mm"), QStringLiteral("0..100 %"), QStringLiteral("100...0 %")});
    ComboBox_Display->setToolTip(QCoreApplication::translate("TMainDlg", "7-Segment-Anzeige in mm, 0..100 % oder 100...0 %."));
    Panel_Display = comboPanel("Panel_Display", "Label_Display", QCoreApplication::translate("TMainDlg", "Anzeigemodus"), ComboBox_Display, area);

    sensitivity = new SensitivityPanel(SensitivityPanel::Kind::Qel, area);

    Panel_Sync_Multiplex = expert::groupBox("Panel_Sync_Multiplex", QCoreApplication::translate("TMainDlg", "Sync/Multiplex"), area);
    CheckBox_SyncMux_active = new SettingCheckBox("CheckBox_SyncMux_active", QCoreApplication::translate("TMainDlg", "aktiv"), Panel_Sync_Multiplex);
    // Ticked, the writer takes the address shown, which a read fills: a set goes
    // back with the sensor's own address until a window set-up decides otherwise.
    CheckBox_SyncMux_active->setChecked(true);
    SpinEdit_MA = named<SpinEdit>("SpinEdit_MA", Panel_Sync_Multiplex);
    SpinEdit_MA->setLimits(0, kSyncOff);
    // Every change writes while online: a typed address counts when it is confirmed.
    SpinEdit_MA->setKeyboardTracking(false);
    Label_AdrMUX = expert::label("Label_AdrMUX", QCoreApplication::translate("TMainDlg", "Adresse Multiplex"), Panel_Sync_Multiplex);
    SpinEdit_MM = named<SpinEdit>("SpinEdit_MM", Panel_Sync_Multiplex);
    SpinEdit_MM->setLimits(1, kHighestAddress);
    SpinEdit_MM->setToolTip(QCoreApplication::translate("TMainDlg", "Wahl der höchsten Adresse im Multiplexbetrieb "));
    Label_MM = expert::label("Label_MM", QCoreApplication::translate("TMainDlg", "höchste Adresse"), Panel_Sync_Multiplex);
    Label_Syncactive = expert::label("Label_Syncactive", QCoreApplication::translate("TMainDlg", "Synchronisation aktiv!"), Panel_Sync_Multiplex);
    auto *grid = new QGridLayout(Panel_Sync_Multiplex);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(CheckBox_SyncMux_active, 0, 0, 1, 2);
    grid->addWidget(SpinEdit_MA, 1, 0);
    grid->addWidget(Label_AdrMUX, 1, 1);
    grid->addWidget(SpinEdit_MM, 2, 0);
    grid->addWidget(Label_MM, 2, 1);
    grid->addWidget(Label_Syncactive, 3, 0, 1, 2);

    Timer_MultiplexAdress = new QTimer(this);
    Timer_MultiplexAdress->setObjectName(QStringLiteral("Timer_MultiplexAdress"));
    Timer_MultiplexAdress->setSingleShot(true);
    Timer_MultiplexAdress->setInterval(500);

    for (QWidget *w : std::initializer_list<QWidget *>{Panel_Stromsparmodus, Panel_Display, sensitivity,
                                                        Panel_Sync_Multiplex})
        ui::addToArea(area, w);

    // The handlers are connected after the start values and limits are set, so building the panel
    // leaves Wert_MA, Wert_MM and the flag boxes untouched.
    panels::onUserChoice(ComboBox_Stromsparmodus, [this] { ComboBox_StromsparmodusChange(); });
    panels::onUserChoice(ComboBox_Display, [this] { ComboBox_DisplayClick(); });
    connect(CheckBox_SyncMux_active, &QCheckBox::toggled, this, &QelAddonPanel::CheckBox_SyncMux_activeClick);
    ui::onEnter(SpinEdit_MA, [this] { SpinEdit_MAEnter(); });
    ui::onEnter(SpinEdit_MM, [this] { SpinEdit_MMEnter(); });
    ui::onExit(SpinEdit_MA, [this] { resetLimits(); });
    ui::onExit(SpinEdit_MM, [this] { resetLimits(); });
    connect(SpinEdit_MA, &QSpinBox::valueChanged, this, &QelAddonPanel::SpinEdit_MAChange);
    connect(SpinEdit_MM, &QSpinBox::valueChanged, this, &QelAddonPanel::SpinEdit_MMChange);
    connect(Timer_MultiplexAdress, &QTimer::timeout, this, &QelAddonPanel::Timer_MultiplexAdressTimer);
}

void QelAddonPanel::ComboBox_StromsparmodusChange()
{
    // The flag bits of the choice reach an online sensor together, once.
    expert::runAsOneWrite([] {
        // The hook may be unset; the write is asked for either way.
        if (editors::hooks().Handle_Stromsparmodus_qelV3)
            editors::hooks().Handle_Stromsparmodus_qelV3();
        editors::writeIfOnline();
    });
}

void QelAddonPanel::ComboBox_DisplayClick()
{
    const int i = ComboBox_Display->currentIndex();
    // A combo without a chosen item answers -1, which must not reach the table.
    if (i < 0 || i >= int(std::size(kDisplayModes)))
        return;
    const DisplayMode &m = kDisplayModes[i];
    // The bits reach the sensor together, not one editor run at a time.
    expert::runAsOneWrite([&m] {
        const bool bits[] = {m.dp0, m.dp1, m.dp2};
        for (int b = 0; b < 3; ++b)
            editors::setFormBox(kDisplayBoxes[b], bits[b]);
    });
}

void QelAddonPanel::Handle_RadioGroup_Display()
{
    const int i = panels::displayItem(editors::formChecked(kDisplayBoxes[0]), editors::formChecked(kDisplayBoxes[1]),
                                      editors::formChecked(kDisplayBoxes[2]));
    // A combination without an item leaves the combo as it was and tells the user.
    if (i < 0) {
        ui::showMessage(QCoreApplication::translate("TMainDlg", "nicht erlaubt"));
        return;
    }
    // Setting the index by code does not emit activated, so ComboBox_DisplayClick does not run and
    // the bits are not set again.
    ComboBox_Display->setCurrentIndex(i);
}

void QelAddonPanel::CheckBox_SyncMux_activeClick()
{
    const bool on = CheckBox_SyncMux_active->isChecked();
    editors::setFormBox("CheckBox_qel_FR1_4", on);
    for (QWidget *w : std::initializer_list<QWidget *>{SpinEdit_MA, Label_AdrMUX, SpinEdit_MM, Label_MM,
                                                        Label_Syncactive})
        w->setVisible(on);
    if (on) {
        // An address already held, for instance 3, is kept; 11 alone is replaced, by address 0.
        if (Wert_MA == kSyncOff) {
            SpinEdit_MA->setValue(0);
            // Assigned as well because setValue emits no change when the spin edit already shows
            // 0, and SpinEdit_MAChange would then not store it.
            Wert_MA = 0;
        }
    } else {
        // The controls are hidden before this point, so the text and highlight that
        // SpinEdit_MAChange sets for 11 are not seen.
        SpinEdit_MA->setValue(kSyncOff);
        Wert_MA = kSyncOff;
    }
}

// Needed after each stay in a spin edit: with the narrowed limits still in force,
// setValue(kSyncOff) would be cut down to the highest address.
void QelAddonPanel::resetLimits()
{
    SpinEdit_MA->setLimits(0, kSyncOff);
    SpinEdit_MM->setLimits(1, kHighestAddress);
}

// With a highest address of 4 the user can choose 0 to 4, and so cannot reach the off value 11.
void QelAddonPanel::SpinEdit_MAEnter() { SpinEdit_MA->setLimits(0, SpinEdit_MM->value()); }

void QelAddonPanel::SpinEdit_MMEnter()
{
    // With address 3 the highest address can be set from 3 to 10. For 11 the range would be 11 to
    // 10, so the limits stay as they are.
    if (SpinEdit_MA->value() <= kHighestAddress)
        SpinEdit_MM->setLimits(SpinEdit_MA->value(), kHighestAddress);
}

void QelAddonPanel::SpinEdit_MAChange()
{
    // Corrections below run this handler again inside; the set is written once.
    expert::runAsOneWrite([this] {
        // Each correction emits valueChanged only if the value really changes, so the nested runs
        // come to an end.
        if (SpinEdit_MM->value() == 0)
            SpinEdit_MA->setValue(0);
        if (SpinEdit_MA->value() > kSyncOff)
            SpinEdit_MA->setValue(kSyncOff);
        if (SpinEdit_MA->value() < 0)
            SpinEdit_MA->setValue(0);
        showSyncMode();
        setLabelHighlighted(true);
        // Each change starts the 500 ms again, so the label stays red and bold until half a second
        // after the last one.
        ui::startTimer(Timer_MultiplexAdress, 500);
        // Stored before the write is asked for, so that the write carries the new address.
        Wert_MA = quint8(SpinEdit_MA->value());
        editors::writeIfOnline();
    });
}

void QelAddonPanel::SpinEdit_MMChange()
{
    // 11 is no address but synchronisation off: it bounds nothing.
    if (SpinEdit_MA->value() <= kHighestAddress && SpinEdit_MM->value() < SpinEdit_MA->value())
        SpinEdit_MM->setValue(SpinEdit_MA->value());
    if (SpinEdit_MM->value() > kHighestAddress)
        SpinEdit_MM->setValue(kHighestAddress);
    if (SpinEdit_MM->value() <= 0)
        SpinEdit_MM->setValue(1);
    // Read back from the spin edit after the corrections, so nested runs and this one store the
    // same value.
    Wert_MM = quint8(SpinEdit_MM->value());
}

void QelAddonPanel::Timer_MultiplexAdressTimer()
{
    Timer_MultiplexAdress->stop();
    setLabelHighlighted(false);
}

void QelAddonPanel::showSyncMode()
{
    // Address 0 stands for synchronous operation and any other value for multiplex.
    Label_Syncactive->setText(SpinEdit_MA->value() != 0 ? QCoreApplication::translate("TMainDlg", "Multiplexbetrieb")
                                                        : QCoreApplication::translate("TMainDlg", "Synchronbetrieb"));
}

void QelAddonPanel::setLabelHighlighted(bool on)
{
    // Palette and font are changed as copies and set back, so their other attributes stay as they
    // were.
    QPalette p = Label_Syncactive->palette();
    p.setColor(QPalette::WindowText, on ? QColor(Qt::red) : QColor(Qt::black));
    Label_Syncactive->setPalette(p);
    QFont f = Label_Syncactive->font();
    f.setBold(on);
    Label_Syncactive->setFont(f);
}
