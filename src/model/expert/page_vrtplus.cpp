/*
 * Builds the tabbed page of the vrtplus registers and carries changed register texts on to the
 * global values and the main window. Some controls are made by hand, the others from the rows of
 * the address map. Each handler parses the text of its edit and leaves its targets alone when that
 * fails. For the strobe settings the edit with the flag byte is the master: its change handler
 * sets the three curve groups, and writeStrobeCurve puts a group's choice back into the byte.
 */
#include "model/expert/mapforms.h"
#include "model/expert/page_vrtplus.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "model/expert/common.h"
#include "model/expert/outside.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QLineEdit>
#include <cmath>

using expert::innerPage;

namespace {

// The measurement data sets; the item index is the register value, the data sets 2
// to 14 have no names of their own.
QStringList dataSetItems()
{
    // The named entries take indexes 0 and 1, the loop 2 to 14 and the last two 15 and 16. Adding
    // or removing an entry in between would shift the register values, and
    // ComboBox_LCtrl_1_MessdatensatzChange relies on 15 and 16.
    QStringList items = {VrtPlusPage::tr("0  - nix"), VrtPlusPage::tr("1  - Messdaten 0..255")};
    for (int i = 2; i <= 14; ++i)
        items << QString::number(i);
    items << VrtPlusPage::tr("15 - 0,4 µs Messwertauflösung (LBF)") << VrtPlusPage::tr("16 - 1,0 µs Messwertauflösung (LBF)");
    return items;
}

// A control of the address map: a register name beside an edit, list, spin edit or memo.
QWidget *mapControl(const vrtplus::MapRow &row, QWidget *parent)
{
    using vrtplus::Kind;
    // The kind of the row picks the control, and row.target becomes its object name, by which it
    // can be found later.
    switch (row.kind) {
    case Kind::Item: {
        auto *c = expert::named<QComboBox>(row.target, parent);
        c->addItems(dataSetItems());
        return c;
    }
    case Kind::Spin:
    case Kind::SignedSpin: {
        auto *s = expert::named<SpinEdit>(row.target, parent);
        // Both kinds span one byte: 0 to 255 unsigned, -128 to 127 signed.
        s->setLimits(row.kind == Kind::Spin ? 0 : -128, row.kind == Kind::Spin ? 255 : 127);
        return s;
    }
    case Kind::MemoBytes: return expert::named<Memo>(row.target, parent);
    // Any kind without a case of its own gets a line edit that starts with 0 instead of blank, so
    // its text is a number from the start.
    default: {
        auto *e = expert::named<QLineEdit>(row.target, parent);
        e->setText(QStringLiteral("0"));
        return e;
    }
    }
}

} // namespace

VrtPlusPage::VrtPlusPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_vrtplus"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    ssc1D2Page = innerPage(pages, "ssc1D2Page", tr("SSC1-D2"));
    ssc2D1Page = innerPage(pages, "ssc2D1Page", tr("SSC2-D1"));
    asc1Page = innerPage(pages, "asc1Page", tr("ASC1"));
    ioLinkPage = innerPage(pages, "ioLinkPage", tr("IO-Link"));
    bedienelementePage = innerPage(pages, "bedienelementePage", tr("Bedienelemente"));
    messungPage = innerPage(pages, "messungPage", tr("Messung"));
    temperaturkompensationPage = innerPage(pages, "temperaturkompensationPage", tr("Temperaturkompensation"));
    muxSyncPage = innerPage(pages, "muxSyncPage", tr("MUX_Sync"));
    flags2Page = innerPage(pages, "flags2Page", tr("Flags 2"));
    strobePage = innerPage(pages, "strobePage", tr("Strobe"));
    verkBzPage = innerPage(pages, "verkBzPage", tr("verk. BZ"));

    ComboBox_LCtrl_1_Messdatensatz = expert::named<QComboBox>("ComboBox_LCtrl_1_Messdatensatz", messungPage);
    ComboBox_LCtrl_1_Messdatensatz->addItems(dataSetItems());
    messungPage->layout()->addWidget(ComboBox_LCtrl_1_Messdatensatz);
    // Puts each edit in a titled group box of its own and adds the box at the end of the page, so
    // the order of the calls is the order on screen.
    auto edit = [](QWidget *page, const char *group, const QString &title, const char *name) {
        QGroupBox *g = expert::groupBox(group, title, page);
        QLineEdit *e = expert::named<QLineEdit>(name, g);
        (new QVBoxLayout(g))->addWidget(e);
        page->layout()->addWidget(g);
        return e;
    };
    Edit_vrtplus_BZ = edit(messungPage, "GroupBox_vrtplus_BZ", tr("Blindzone"), "Edit_vrtplus_BZ");
    Edit_vrtplus_FS = edit(messungPage, "GroupBox_vrtplus_FS", tr("Vordergrundausblendung"), "Edit_vrtplus_FS");
    // The stretch follows the edits so that spare height falls below them. The cast is unchecked
    // and needs innerPage to give the page a QVBoxLayout.
    static_cast<QVBoxLayout *>(messungPage->layout())->addStretch();
    Edit_SSC1_HY = edit(ssc1D2Page, "GroupBox_SSC1_HY", tr("SSC1.HY"), "Edit_SSC1_HY");
    Edit_SSC2_HY = edit(ssc2D1Page, "GroupBox_SSC2_HY", tr("SSC2.HY"), "Edit_SSC2_HY");
    Edit_ASC_S1 = edit(asc1Page, "GroupBox_ASC_S1", tr("ASC.S1"), "Edit_ASC_S1");
    Edit_ASC_S2 = edit(asc1Page, "GroupBox_ASC_S2", tr("ASC.S2"), "Edit_ASC_S2");
    // The shortened blind zone (type 21): its settings, and the normal values the
    // main window's exchange keeps while it shows the shortened ones.
    Edit_Blindzone_in_BZ = edit(verkBzPage, "GroupBox_Blindzone_in_BZ", tr("Blindzone in BZ"), "Edit_Blindzone_in_BZ");
    Edit_VGA_in_BZ = edit(verkBzPage, "GroupBox_VGA_in_BZ", tr("VGA in BZ"), "Edit_VGA_in_BZ");
    Edit_Umschaltpunkt_in_BZ = edit(verkBzPage, "GroupBox_Umschaltpunkt_in_BZ", tr("Umschaltpunkt in BZ"), "Edit_Umschaltpunkt_in_BZ");
    Edit_KTW_in_BZ = edit(verkBzPage, "GroupBox_KTW_in_BZ", tr("KTW in BZ"), "Edit_KTW_in_BZ");
    Edit_BZ_ret = edit(verkBzPage, "GroupBox_BZ_ret", tr("Blindzone normal"), "Edit_BZ_ret");
    Edit_VGA_ret = edit(verkBzPage, "GroupBox_VGA_ret", tr("VGA normal"), "Edit_VGA_ret");
    Edit_KTW_ret = edit(verkBzPage, "GroupBox_KTW_ret", tr("KTW normal"), "Edit_KTW_ret");
    static_cast<QVBoxLayout *>(verkBzPage->layout())->addStretch();

    QGroupBox *strobe = expert::groupBox("GroupBox_strobe_flags", tr("Strobe_flags"), strobePage);
    auto *strobeRow = new QHBoxLayout(strobe);
    Edit_strobe_flags = expert::named<QLineEdit>("Edit_strobe_flags", strobe);
    strobeRow->addWidget(Edit_strobe_flags);
    // The position in this list is the two-bit code in the flag byte: index 2 stands for binary
    // 10. Both directions of the strobe conversion use the index directly, so the order must not
    // change.
    const QStringList curves = {tr("00: linear"), tr("01: RC"), tr("10: Stützp."), tr("11: sc")};
    auto curve = [&](const char *name, const QString &title) {
        RadioGroup *g = expert::named<RadioGroup>(name, strobe);
        g->setTitle(title);
        g->setItems(curves);
        strobeRow->addWidget(g);
        return g;
    };
    RadioGroup_strobe_flags_schmal = curve("RadioGroup_strobe_flags_schmal", tr("schmal"));
    RadioGroup_strobe_flags_standard = curve("RadioGroup_strobe_flags_standard", tr("standard"));
    RadioGroup_strobe_flags_breit = curve("RadioGroup_strobe_flags_breit", tr("breit"));
    strobePage->layout()->addWidget(strobe);

    // Has to run before the two searches below, because those edits come from the address map.
    // findChild gives null if the map has no row with that name.
    buildMapControls();
    Edit1_Umrechnung_Messwert = findChild<QLineEdit *>(QStringLiteral("Edit1_Umrechnung_Messwert"));
    Edit_vrtplus_MBE = findChild<QLineEdit *>(QStringLiteral("Edit_vrtplus_MBE"));

    // The signals are connected only now, so filling the controls above runs no handler. activated
    // is sent for a choice by the user, not when code sets the index, so the latter leaves Wert_PC
    // alone.
    connect(ComboBox_LCtrl_1_Messdatensatz, &QComboBox::activated, this,
            &VrtPlusPage::ComboBox_LCtrl_1_MessdatensatzChange);
    connect(Edit_vrtplus_BZ, &QLineEdit::textChanged, this, &VrtPlusPage::Edit_vrtplus_BZChange);
    // The foreground suppression shares the handler of the blind zone, which converts both texts.
    // A new value here is therefore taken only while the blind zone text converts too.
    connect(Edit_vrtplus_FS, &QLineEdit::textChanged, this, &VrtPlusPage::Edit_vrtplus_BZChange);
    connect(Edit_SSC1_HY, &QLineEdit::textChanged, this, &VrtPlusPage::Edit_SSC1_HYChange);
    connect(Edit_SSC2_HY, &QLineEdit::textChanged, this, &VrtPlusPage::Edit_SSC2_HYChange);
    connect(Edit_strobe_flags, &QLineEdit::textChanged, this, &VrtPlusPage::Edit_strobe_flagsChange);
    connect(RadioGroup_strobe_flags_schmal, &RadioGroup::clicked, this,
            &VrtPlusPage::RadioGroup_strobe_flags_schmalClick);
    connect(RadioGroup_strobe_flags_standard, &RadioGroup::clicked, this,
            &VrtPlusPage::RadioGroup_strobe_flags_standardClick);
    connect(RadioGroup_strobe_flags_breit, &RadioGroup::clicked, this,
            &VrtPlusPage::RadioGroup_strobe_flags_breitClick);
}

// Adds a labelled row for each map entry that belongs to this window and names a page. Entries for
// which formFor gives no form are left out.
void VrtPlusPage::buildMapControls()
{
    expert::MapForms forms(pages);
    // The braced list compiles only while the three layout functions return the same type.
    for (auto layout : {vrtplus::headLayout(), vrtplus::fullLayout(), vrtplus::type20Layout()})
        for (const vrtplus::MapRow &row : layout) {
            if (row.window != vrtplus::Window::Form1 || !row.page)
                continue;
            // The control is made as a child of the widget that holds the form, so it sits on the
            // same tab as its label.
            if (QFormLayout *form = forms.formFor(row.page, row.target))
                form->addRow(expert::registerName(row.target), mapControl(row, form->parentWidget()));
        }
}

void VrtPlusPage::Edit_vrtplus_BZChange()
{
    // One guarded block: the first text that does not convert ends it quietly.
    // The blind zone is a count of the distance unit, as the foreground suppression;
    // type 20 counts whole millimetres.
    std::optional<double> bz;
    double typed = 0;
    // Type 20 takes the typed number as it stands; for other types ParamStrToMm_vrtplus turns the
    // count into millimetres.
    if (Sensor_Typnummer != vrtplus::kShortLayoutType)
        bz = ParamStrToMm_vrtplus(Edit_vrtplus_BZ->text());
    else if (parseLocaleDouble(Edit_vrtplus_BZ->text(), &typed))
        bz = typed;
    if (!bz)
        return;
    // Only the label is rounded: 12.6 shows as "13 mm" while Wert_BZ keeps 12.6. With the usual
    // rounding mode halves go to the even number, so 2.5 shows as 2.
    expert::setMainText("Label_bz_Wert", QStringLiteral("%1 mm").arg(QString::number(std::nearbyint(*bz), 'f', 0)));
    Wert_BZ = *bz;
    // The blind zone has been taken over by now, so a foreground text that does not convert leaves
    // only Wert_FS and its main-window edit unchanged.
    const std::optional<double> fs = ParamStrToMm_vrtplus(Edit_vrtplus_FS->text());
    if (!fs)
        return;
    Wert_FS = *fs;
    expert::setMainText("Edit_FS", expert::fixedText(Wert_FS, Nachkommastellen));
}

namespace {
// A channel's hysteresis count to both of its hystereses and their main-window edits.
void takeHysteresis(const QLineEdit *edit, double &first, double &second, const char *firstEdit,
                    const char *secondEdit)
{
    // When the text does not convert, both values and both main-window edits stay as they were.
    const std::optional<double> mm = ParamStrToMm_vrtplus(edit->text());
    if (!mm)
        return;
    // The register holds one hysteresis per channel, so both switching points receive the same
    // value.
    first = second = *mm;
    expert::setMainText(firstEdit, expert::fixedText(*mm, Nachkommastellen));
    expert::setMainText(secondEdit, expert::fixedText(*mm, Nachkommastellen));
}
} // namespace

void VrtPlusPage::Edit_SSC1_HYChange()
{
    takeHysteresis(Edit_SSC1_HY, Hysterese_HA, Hysterese_HB, "Edit_HA", "Edit_HB");
}

void VrtPlusPage::Edit_SSC2_HYChange()
{
    takeHysteresis(Edit_SSC2_HY, Hysterese_HC, Hysterese_HD, "Edit_HC", "Edit_HD");
}

// Splits the flag byte: bits 0 and 1 are the narrow curve, 2 and 3 the standard one, 4 and 5 the
// wide one, and bit 6 is mute. For 100, which is 64 + 32 + 4, the groups get the indexes 0, 1 and
// 2 and the mute box is ticked.
void VrtPlusPage::Edit_strobe_flagsChange()
{
    qint64 n = 0;
    if (!expert::parseInt(Edit_strobe_flags->text(), &n))
        return;
    RadioGroup_strobe_flags_schmal->setItemIndex(int(n & 3));
    RadioGroup_strobe_flags_standard->setItemIndex(int((n & 12) / 4));
    RadioGroup_strobe_flags_breit->setItemIndex(int((n & 48) / 16));
    expert::setMainChecked("CheckBox_Mute", (n & 64) != 0);
}

// Replaces the two bits at shift in the flag byte and keeps the other bits of the low byte. shift
// must be 0, 2 or 4 to match Edit_strobe_flagsChange, and the group needs a selected item. With
// 100 in the edit, shift 2 and item 3, the mask is 12, the rest is 96 and the new text is 108.
void VrtPlusPage::writeStrobeCurve(const RadioGroup *group, int shift)
{
    qint64 n = 0;
    // Without a readable byte there is nothing to merge into, so the choice is not written.
    if (!expert::parseInt(Edit_strobe_flags->text(), &n))
        return;
    const qint64 mask = qint64(3) << shift;
    // Its own change handler then sets the three groups from the new byte.
    Edit_strobe_flags->setText(QString::number((n & (255 & ~mask)) | (qint64(group->itemIndex()) << shift)));
}

void VrtPlusPage::ComboBox_LCtrl_1_MessdatensatzChange()
{
    // The two data sets of the finer time resolution set the measurement output flags.
    switch (ComboBox_LCtrl_1_Messdatensatz->currentIndex()) {
    case 15: Wert_PC = 1; break;
    case 16: Wert_PC = 2; break;
    // The other data sets leave Wert_PC as it is, even after a change away from 15 or 16.
    default: break;
    }
}
