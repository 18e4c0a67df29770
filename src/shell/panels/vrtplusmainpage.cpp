/*
 * Builds the main page of the vrt+ add-on and passes the user's settings on to boxes of the expert
 * form. Most handlers set such a box and run the editor of its register inside one runAsOneWrite,
 * so that one user action makes one write. The multiplex part only fills the address and count
 * lists, also for the nyl113 page, and shows the count where the address needs one. List positions
 * carry the meaning, so they must stay fixed while the texts change with the language.
 */
#include "shell/panels/vrtplusmainpage.h"
#include "ui/retranslate.h"
#include "editors/hooks.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/widgets.h"
#include "shell/forms.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Indexes in the address list. Those from 2 to 11 are the addresses 1 to 10, so index 5 is address
// 4.
constexpr int kMuxOff = 0;
constexpr int kMuxSync = 1;
constexpr int kMuxIoLink = 12;

// Function of pin 2: bits 0 and 1 of the ASC1 flags register per item.
struct Pin2Row {
    bool bit0, bit1;
};
// The row order is the item order of ComboBox_Pin2, whose index selects the row; a new item needs
// its row at the same place.
const Pin2Row kPin2[] = {
    {true, true},   // "I/U automatisch"
    {false, false}, // "Push-Pull"
    {false, true},  // "Spannung"
    {true, false},  // "Strom"
};

// Sets an expert-form box and runs its register's editor with it, also when the
// box kept its state.
void setAndRun(const char *editor, const char *box, bool on)
{
    editors::setFormBox(box, on);
    if (!Form1)
        return;
    // An unchanged box emits no toggled signal, so this explicit run is what carries its state to
    // the register.
    if (expert::FlagByteEditor *e = Form1->flagEditor(editor))
        e->run(editors::formBox(box));
}

} // namespace

namespace panels {

void fillMuxCombos(QComboBox *address, QComboBox *count, bool nyl113)
{
    // The items are created once and empty; later only their texts are set, so the selected index
    // survives a change of language.
    for (int i = 0; i < 13; ++i)
        address->addItem(QString());
    for (int n = 2; n <= 10; ++n)
        count->addItem(QString());
    // The numbered items carry their number: built again in every language.
    ui::keepTranslated(address, [address, count, nyl113] {
        address->setItemText(0, QCoreApplication::translate("TMainDlg", "Aus"));
        address->setItemText(1, QCoreApplication::translate("TMainDlg", "Sync aktiv"));
        for (int n = 1; n <= 10; ++n)
            address->setItemText(n + 1, QCoreApplication::translate("TMainDlg", "Multiplex Adresse %1").arg(n));
        // The nyl113 list keeps the thirteenth item with an empty text, so the indexes mean the
        // same on both pages.
        address->setItemText(12, nyl113 ? QString() : QCoreApplication::translate("TMainDlg", "IO-Link-Sync"));
        // Count n sits at index n - 2: two participants at 0, ten at 8.
        for (int n = 2; n <= 10; ++n)
            count->setItemText(n - 2, QCoreApplication::translate("TMainDlg", "Teilnehmeranzahl = %1").arg(n));
    });
}

bool muxCountShown(int addressIndex)
{
    return addressIndex != kMuxOff && addressIndex != kMuxSync && addressIndex != kMuxIoLink;
}

void showMuxCount(const QComboBox *address, QComboBox *count)
{
    count->setVisible(muxCountShown(address->currentIndex()));
}

} // namespace panels

VrtplusMainPage::VrtplusMainPage(QWidget *sheet, QObject *parent) : QObject(parent)
{
    using expert::named;
    setObjectName(QStringLiteral("vrtplusMain"));

    // The page is shared with other panels: this one's controls sit in a frame of their own.
    auto *frame = named<QFrame>("Panel_vrtplus_main", sheet);
    QWidget *page = frame;
    CheckBox_LEDModus = new SettingCheckBox("CheckBox_LEDModus", QCoreApplication::translate("TMainDlg", "LED deaktivieren"), page);
    CheckBox_LEDModus->setToolTip(QCoreApplication::translate("TMainDlg", "Anzeige LED Ein/Aus"));
    CheckBox_vrtplus_Tempkomp = new SettingCheckBox("CheckBox_vrtplus_Tempkomp", QCoreApplication::translate("TMainDlg", "Temperatur Komp."), page);
    SpinEdit_RefTemp = named<SpinEdit>("SpinEdit_RefTemp", page);
    SpinEdit_RefTemp->setLimits(-25, 70);
    SpinEdit_RefTemp->setToolTip(QCoreApplication::translate("TMainDlg", "Hier die Mess-Umgebungstemperatur eintragen"));
    Label_RefTemp = expert::label("Label_RefTemp", QCoreApplication::translate("TMainDlg", "Ref.Temp. [°C]"), page);
    CheckBox_vrtplus_Teach_Pin5 = new SettingCheckBox("CheckBox_vrtplus_Teach_Pin5", QCoreApplication::translate("TMainDlg", "ext. Teach Pin 5"), page);
    CheckBox_vrtplus_Teach_Taster = new SettingCheckBox("CheckBox_vrtplus_Teach_Taster", QCoreApplication::translate("TMainDlg", "Teach Taster"), page);
    CheckBox_vrtplus_Teach_Taster->setToolTip(QCoreApplication::translate("TMainDlg", "TeachIn  Ein/Aus"));

    Panel_RWM_Pin2 = named<QFrame>("Panel_RWM_Pin2", page);
    ComboBox_Pin2 = named<QComboBox>("ComboBox_Pin2", Panel_RWM_Pin2);
    ComboBox_Pin2->addItems({QCoreApplication::translate("TMainDlg", "I/U automatisch"), QCoreApplication::translate("TMainDlg", "Push-Pull"), QCoreApplication::translate("TMainDlg", "Spannung"), QCoreApplication::translate("TMainDlg", "Strom")});
    auto *pin2 = new QHBoxLayout(Panel_RWM_Pin2);
    pin2->setContentsMargins(0, 0, 0, 0);
    pin2->addWidget(expert::label("Label_Pin2", QCoreApplication::translate("TMainDlg", "Funktion Pin2"), Panel_RWM_Pin2));
    pin2->addWidget(ComboBox_Pin2, 1);
    Panel_RWM_Pin2->hide();

    GroupBox_SyncMux = expert::groupBox("GroupBox_SyncMux", QCoreApplication::translate("TMainDlg", "Sync/Multiplex"), page);
    ComboBox_MuxAdresse = named<QComboBox>("ComboBox_MuxAdresse", GroupBox_SyncMux);
    ComboBox_MuxAnzahl = named<QComboBox>("ComboBox_MuxAnzahl", GroupBox_SyncMux);
    panels::fillMuxCombos(ComboBox_MuxAdresse, ComboBox_MuxAnzahl, false);
    auto *mux = new QVBoxLayout(GroupBox_SyncMux);
    mux->setContentsMargins(2, 2, 2, 2);
    mux->addWidget(ComboBox_MuxAdresse);
    mux->addWidget(ComboBox_MuxAnzahl);

    // A child of the sheet and not of the frame, so it can be shown while the page's own frame is
    // hidden.
    sensitivity = new SensitivityPanel(SensitivityPanel::Kind::Qelta, sheet);
    sensitivity->hide();

    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(CheckBox_LEDModus, 0, 0, 1, 2);
    grid->addWidget(CheckBox_vrtplus_Tempkomp, 1, 0, 1, 2);
    grid->addWidget(SpinEdit_RefTemp, 2, 0);
    grid->addWidget(Label_RefTemp, 2, 1);
    grid->addWidget(CheckBox_vrtplus_Teach_Pin5, 3, 0, 1, 2);
    grid->addWidget(CheckBox_vrtplus_Teach_Taster, 4, 0, 1, 2);
    grid->addWidget(Panel_RWM_Pin2, 5, 0, 1, 2);
    grid->addWidget(GroupBox_SyncMux, 6, 0, 1, 2);
    ui::addToArea(sheet, frame);
    ui::addToArea(sheet, sensitivity);
    SpinEdit_RefTemp->hide();
    Label_RefTemp->hide();
    // Qt selects the first item when an empty list is filled, "Aus" here, so this call hides the
    // count. It is made directly because nothing is connected yet.
    ComboBox_MuxAdresseChange();

    connect(CheckBox_LEDModus, &QCheckBox::toggled, this, &VrtplusMainPage::CheckBox_LEDModusClick);
    connect(CheckBox_vrtplus_Tempkomp, &QCheckBox::toggled, this, &VrtplusMainPage::CheckBox_vrtplus_TempkompClick);
    connect(CheckBox_vrtplus_Teach_Pin5, &QCheckBox::toggled, this, &VrtplusMainPage::CheckBox_vrtplus_Teach_Pin5Click);
    connect(CheckBox_vrtplus_Teach_Taster, &QCheckBox::toggled, this,
            &VrtplusMainPage::CheckBox_vrtplus_Teach_TasterClick);
    panels::onUserChoice(ComboBox_Pin2, [this] { ComboBox_Pin2Change(); });
    panels::onUserChoice(ComboBox_MuxAdresse, [this] { ComboBox_MuxAdresseChange(); });
    // The vrt+ writer reads the count: the user's choice alone is written.
    panels::onUserChoice(ComboBox_MuxAnzahl, [] {});
}

// Passed on as it is, unlike the three boxes below: ticked here means ticked in the expert form.
// No editor is run from here, so only a real change of that box can have an effect.
void VrtplusMainPage::CheckBox_LEDModusClick()
{
    editors::setFormBox("CheckBox_Anzeige_Flags_0", CheckBox_LEDModus->isChecked());
}

// Ticking compensation clears CheckBox_TK_Flags_1 and hides the reference temperature; unticking
// sets the box and shows the temperature.
void VrtplusMainPage::CheckBox_vrtplus_TempkompClick()
{
    const bool on = CheckBox_vrtplus_Tempkomp->isChecked();
    // The box's own change and the editor's run reach the sensor once.
    expert::runAsOneWrite([on] { setAndRun("Set_TK_Flags", "CheckBox_TK_Flags_1", !on); });
    // The reference temperature stands in for the measured one while compensation is off.
    SpinEdit_RefTemp->setVisible(!on);
    Label_RefTemp->setVisible(!on);
}

// Ticked here means bit 0 clear. The teach button uses the same editor with bit 1, and each of the
// two handlers sets only its own box.
void VrtplusMainPage::CheckBox_vrtplus_Teach_Pin5Click()
{
    const bool on = CheckBox_vrtplus_Teach_Pin5->isChecked();
    expert::runAsOneWrite([on] { setAndRun("Set_TeachIn_Flags", "CheckBox_TeachIn_Flags_0", !on); });
}

void VrtplusMainPage::CheckBox_vrtplus_Teach_TasterClick()
{
    const bool on = CheckBox_vrtplus_Teach_Taster->isChecked();
    expert::runAsOneWrite([on] { setAndRun("Set_TeachIn_Flags", "CheckBox_TeachIn_Flags_1", !on); });
}

void VrtplusMainPage::ComboBox_Pin2Change()
{
    const int i = ComboBox_Pin2->currentIndex();
    // An empty selection has index -1, which must not reach the table.
    if (i < 0 || i >= int(std::size(kPin2)))
        return;
    const Pin2Row &r = kPin2[i];
    // The two boxes change one after the other. From "Push-Pull" to "I/U automatisch" the pair
    // goes false/false, true/false, true/true, and the middle one means "Strom"; joining the
    // writes keeps that state from the sensor. r refers into the static table and stays valid.
    expert::runAsOneWrite([&r] {
        setAndRun("Set_ASC1_Flags", "CheckBox_ASC1_Flags_0", r.bit0);
        setAndRun("Set_ASC1_Flags", "CheckBox_ASC1_Flags_1", r.bit1);
    });
    // Called after the write block, so the handler finds both bits settled.
    expert::call(expert::outside().Handle_IU_D1_D2, nullptr);
}

void VrtplusMainPage::ComboBox_MuxAdresseChange() { panels::showMuxCount(ComboBox_MuxAdresse, ComboBox_MuxAnzahl); }
