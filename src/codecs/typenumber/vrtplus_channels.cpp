/*
 * Moves vrt+ values from the expert form and the decoded variables into the main window, and hands
 * the switching-channel work in both directions to shared code through one family description. The
 * filler expects the reader to have run, since it works from edit texts, flag captions and shared
 * variables. Order matters inside it: flag boxes are filled before they are read back, and for
 * type 21 the normal distances are set aside before the shortened ones replace them in the same
 * edits.
 */
#include "codecs/typenumber/vrtplus_edit.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/switchingchannels.h"
#include "codecs/typenumber/state.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/hooks.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/vrtplusmainpage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <bit>

namespace {

using vrtplus::kShortLayoutType;
constexpr int kShortenedBlindZoneType = 21;
constexpr int kAntivalentType = 10;

// Positional initialisers, so the entries must keep the order in which SwitchingFamily declares
// its members. Controls are given by object name, which a rename in the form must follow.
const codecs::SwitchingFamily kFamily{
    &ParamStrToMm_vrtplus,
    &MmToWordStr_vrtplus,
    kAntivalentType,
    {{"Edit_SSC1_SP1", "Edit_SSC1_SP2", "Edit_SSC1_HY"}, {"Edit_SSC2_SP1", "Edit_SSC2_SP2", "Edit_SSC2_HY"}},
    "Edit_vrtplus_MBE",
    "Edit_ASC_S1",
    "Edit_ASC_S2",
    "Edit_vrtplus_BZ",
    "Edit_vrtplus_FS",
    "Edit_vrtplus_KT",
    "Edit_vrtplus_GT",
    "Edit_vrtplus_DR",
    "Edit_MFSE_MuxAdresse",
    "Edit_MFSE_MuxAnzahl",
};

// Type 21: the main window edits the shortened blind zone's values; the normal ones
// wait in the "_ret" edits.
struct Exchange {
    const char *normal;
    QLineEdit *VrtPlusPage::*kept;
    QLineEdit *VrtPlusPage::*shortened;
};
const Exchange kExchange[] = {
    {"Edit_vrtplus_BZ", &VrtPlusPage::Edit_BZ_ret, &VrtPlusPage::Edit_Blindzone_in_BZ},
    {"Edit_vrtplus_FS", &VrtPlusPage::Edit_VGA_ret, &VrtPlusPage::Edit_VGA_in_BZ},
    {"Edit_vrtplus_KT", &VrtPlusPage::Edit_KTW_ret, &VrtPlusPage::Edit_KTW_in_BZ},
};

struct ShortenedValue {
    QLineEdit *VrtPlusPage::*edit;
    // A pointer, so the fill reads the value decoded last, not the one at program start.
    const quint16 *value;
};
const ShortenedValue kShortened[] = {
    {&VrtPlusPage::Edit_Blindzone_in_BZ, &Blindzone_in_BZ},
    {&VrtPlusPage::Edit_VGA_in_BZ, &VGA_in_BZ},
    {&VrtPlusPage::Edit_Umschaltpunkt_in_BZ, &Umschaltpunkt_in_BZ},
    {&VrtPlusPage::Edit_KTW_in_BZ, &KTW_in_BZ},
};

constexpr int kAntivalentItem = 6;

// Function of pin 2 by ASC1 bits 0 and 1.
struct Pin2Item {
    bool bit0, bit1;
    int item;
};
const Pin2Item kPin2Items[] = {
    {true, true, 0},   // "I/U automatisch"
    {false, false, 1}, // "Push-Pull"
    {false, true, 2},  // "Spannung"
    {true, false, 3},  // "Strom"
};

VrtPlusPage *page() { return Form1->TabSheet_vrtplus; }

} // namespace

const codecs::SwitchingFamily &vrtplus::switchingFamily() { return kFamily; }

namespace {

using editors::formBox;
using editors::formEdit;

// Turns a stored mode code into a list position: 129 gives item 5, 144 gives 6 for the second
// channel but 0 for the first, and an unknown code such as 7 also gives 0.
int itemOf(quint8 code, bool ssc2)
{
    for (const vrtplus::ModeCode &m : vrtplus::modeCodes())
        if (m.code == code && (ssc2 || !m.ssc2Only))
            return m.item;
    return 0;
}

// The smaller of a channel's two points in millimetres.
double smallerPoint(const codecs::ChannelEdits &c)
{
    const double sp1 = codecs::countEditMm(kFamily, c.sp1);
    return qMin(sp1, codecs::countEditMm(kFamily, c.sp2));
}

} // namespace

void VarsToEdits_vrtplus()
{
    if (Sensor_Typnummer == kShortLayoutType || !Form1 || !MainDlg)
        return;
    // Filled before the exchange below, which takes its replacements from the text of these edits.
    for (const ShortenedValue &s : kShortened)
        (page()->*s.edit)->setText(QString::number(*s.value));
    if (Sensor_Typnummer == kShortenedBlindZoneType) {
        // With 300 in the normal blind-zone edit and 200 as the shortened value, the kept edit
        // gets 300 and the normal one then shows 200. The write rules for type 21 depend on this
        // split. A second run without a new read would set aside 200 and lose the 300.
        for (const Exchange &x : kExchange)
            (page()->*x.kept)->setText(formEdit(x.normal)->text());
        for (const Exchange &x : kExchange)
            formEdit(x.normal)->setText((page()->*x.shortened)->text());
    }

    Form1->Edit_OT->setText(QString::number(Ausgangskonfiguration));
    codecs::selectOutputItem(Ausgangskonfiguration);
    codecs::showDecodedDistances();

    codecs::fillFlagsFromCaption("Set_SSC1_Flags");
    codecs::fillFlagsFromCaption("Set_SSC2_Flags");
    MainDlg->ssc->channel(1).ComboBox_Modus->setCurrentIndex(itemOf(SSC1_Modus, false));
    QComboBox *ssc2 = MainDlg->ssc->channel(2).ComboBox_Modus;
    // Item 6 exists for the second channel alone; with items 0 to 5 in the list, the appended
    // entry gets index 6.
    const int item2 = itemOf(SSC2_Modus, true);
    // A list rebuilt before holds the item already.
    if (item2 == kAntivalentItem && ssc2->count() <= kAntivalentItem)
        ssc2->addItem(QCoreApplication::translate("TMainDlg", "Antivalent"));
    ssc2->setCurrentIndex(item2);

    codecs::fillFlagsFromCaption("Set_ASC1_Flags");
    const bool bit0 = formBox("CheckBox_ASC1_Flags_0")->isChecked();
    const bool bit1 = formBox("CheckBox_ASC1_Flags_1")->isChecked();
    // The table holds all four bit pairs, so one entry matches; bit 0 set and bit 1 clear selects
    // item 3.
    for (const Pin2Item &p : kPin2Items)
        if (p.bit0 == bit0 && p.bit1 == bit1)
            MainDlg->addon->vrtplusMain->ComboBox_Pin2->setCurrentIndex(p.item);

    for (const char *editor : {"Set_Messung_Flags", "Set_TK_Flags", "Set_TeachIn_Flags", "Set_MFSE_Flags",
                               "Set_MAX14827_Flags", "Set_Anzeige_Flags"})
        codecs::fillFlagsFromCaption(editor);
    // Its click handler copies the state back into the display flags, which changes nothing.
    MainDlg->addon->vrtplusMain->CheckBox_LEDModus->setChecked(formBox("CheckBox_Anzeige_Flags_0")->isChecked());

    // After the measurement flags: the set points in this block's own unit.
    SSC1_SP1 = smallerPoint(kFamily.channel[0]);
    SSC2_SP1 = smallerPoint(kFamily.channel[1]);
}

void Handle_SSC_Modus_vrtplus()
{
    // The short layout has no rows for the channel edits, so there are no counts of this block to
    // decode.
    if (Sensor_Typnummer == kShortLayoutType)
        return;
    codecs::decodeSwitchingChannels(kFamily);
}

void EditsToVars_vrtplus() { codecs::editorsToFlags(kFamily); }
