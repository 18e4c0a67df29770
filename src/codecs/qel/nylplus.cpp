/*
 * Moves the parameter block of the nyl+ sensors between its text lines, the expert form and the
 * web-edge panel of the main window. kMap ties addresses to form controls and serves both the form
 * fill and the writer, so a changed row acts in both directions. A read comes first: it loads the
 * image, sets Edit_DI and FAN1_Text and records the identity bytes, and the display and set-up
 * work from what it left. The writer then takes the identity addresses from that record, not from
 * the form.
 */
#include "codecs/qel/nylplus.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "link/helpers.h"
#include "model/expert/common.h"
#include "codecs/typenumber/windowsetup.h"
#include "editors/hooks.h"
#include "editors/widgets.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_snyl.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgepanels.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

using namespace codecs::dump;
using C = Control;
using F = Filled;
using W = Window;

// The identity bytes are recorded under this tag and fetched under it again for writing, so both
// sides have to use the same one. The set-up also shows it as the sensor's name.
const QString kTag = QStringLiteral("nyl+");

// clang-format off
const Row kMap[] = {
    {0,   1,   C::Spin,       W::Form1, "SpinEdit_nylplus_Wiederholrate",     F::Always},
    {1,   1,   C::Spin,       W::Form1, "SpinEdit_Sendepoti",                 F::NotFromFileExceptProduction},
    {2,   1,   C::Spin,       W::Form1, "SpinEdit_Sendelaenge",               F::Always},
    {3,   2,   C::Spin,       W::Form1, "SpinEdit_Discharge_aus",             F::Always},
    {5,   2,   C::Spin,       W::Form1, "SpinEdit_Discharge_an",              F::Always},
    {7,   1,   C::Spin,       W::Form1, "SpinEdit_Gabelweite",                F::Always},
    {8,   1,   C::Spin,       W::Form1, "SpinEdit_Verstaerker_Poti",          F::NotFromFile},
    {9,   2,   C::Spin,       W::Form1, "SpinEdit_Normierungswert_0",         F::NotFromFile},
    {11,  2,   C::Spin,       W::Form1, "SpinEdit_Normierungswert_100",       F::NotFromFile},
    {13,  2,   C::Spin,       W::Form1, "SpinEdit_oberer_Eckpunkt",           F::Always},
    {15,  2,   C::Spin,       W::Form1, "SpinEdit_unterer_Eckpunkt",          F::Always},
    {17,  2,   C::Spin,       W::Form1, "SpinEdit_Offset",                    F::Always},
    {19,  1,   C::Spin,       W::Form1, "SpinEdit_Verstaerkerabgleichgrenze", F::Always},
    {20,  1,   C::Spin,       W::Form1, "SpinEdit_Temperaturoffset",          F::Always},
    {21,  1,   C::Spin,       W::Form1, "SpinEdit_nylplus_Filtertyp",         F::Always},
    {22,  1,   C::Spin,       W::Form1, "SpinEdit_nylplus_Filterstaerke",     F::Always},
    {23,  1,   C::Spin,       W::Form1, "SpinEdit_Temperaturfilter",          F::Always},
    {24,  2,   C::Spin,       W::Form1, "SpinEdit_nylplus_CH",                F::NotFromFile},
    {26,  2,   C::Spin,       W::Form1, "SpinEdit_nylplus_CL",                F::NotFromFile},
    {28,  2,   C::Spin,       W::Form1, "SpinEdit_nylplus_VH",                F::NotFromFile},
    {30,  2,   C::Spin,       W::Form1, "SpinEdit_nylplus_VL",                F::NotFromFile},
    {32,  2,   C::Spin,       W::Form1, "SpinEdit_Analog_oberer_Eckpunkt",    F::Always},
    {34,  2,   C::Spin,       W::Form1, "SpinEdit_Analog_unterer_Eckpunkt",   F::Always},
    {40,  2,   C::Spin,       W::Form1, "SpinEdit_Messbereich",               F::Always},
    {42,  2,   C::Spin,       W::Form1, "SpinEdit_Fenstermitte",              F::Always},
    {44,  2,   C::Spin,       W::Form1, "SpinEdit_Fensterbreite",             F::Always},
    {46,  2,   C::Spin,       W::Form1, "SpinEdit_Hysterese",                 F::Always},
    {48,  2,   C::Spin,       W::Form1, "SpinEdit_frei",                      F::Always},
    {50,  1,   C::Spin,       W::Form1, "SpinEdit_Ausschaltverzoegerung",     F::Always},
    {51,  1,   C::Spin,       W::Form1, "SpinEdit_Einschaltverzoegerung",     F::Always},
    {52,  4,   C::Spin,       W::Form1, "SpinEdit_qel_Device_ID",             F::Always},
    {56,  4,   C::Spin,       W::Form1, "SpinEdit_Seriennummer",              F::NotFromFile},
    {60,  4,   C::Spin,       W::Form1, "SpinEdit_FAN1",                      F::NotFromFile},
    {64,  4,   C::Spin,       W::Form1, "SpinEdit_FAN2",                      F::NotFromFile},
    {68,  4,   C::Spin,       W::Form1, "SpinEdit_Firmwareversion",           F::NotFromFile},
    {72,  4,   C::Spin,       W::Form1, "SpinEdit_Device_ID",                 F::Always},
    {76,  4,   C::Spin,       W::Form1, "SpinEdit_Vendor_ID",                 F::Always},
    {80,  20,  C::Characters, W::Form1, "Edit_Product_ID",                    F::Always},
    {100, 1,   C::Flags,      W::Form1, "Label_nylplus_F0_0",                 F::Always, "nylplus_F0_0_Click"},
    {101, 1,   C::Flags,      W::Form1, "Label_nylplus_F0_1",                 F::Always, "nylplus_F0_1_Click"},
    {104, 121, C::MemoLines,  W::Form1, "Memo_Normierung",                    F::NotFromFile},
};
// clang-format on

// The identity of the sensor: device ID, serial, FAN1, FAN2 and firmware.
constexpr int kIdentityFirst = 52, kIdentityLast = 71;
// Written "000" while the production word or the default set is in force.
constexpr int kModeAddress = 38;

// Captions of the comparison table by field: first and last address.
struct Caption {
    // Both ends are inclusive; a field of one address has first equal to last. The entries have to
    // follow each other without a gap, because captions() turns them into one line per address.
    int first, last;
    const char *name;
};
// clang-format off
const Caption kCaptions[] = {
    {0, 0, "Wiederholrate"}, {1, 1, "Sendepoti"}, {2, 2, "Sendelänge"}, {3, 4, "discharge aus"},
    {5, 6, "discharge an"}, {7, 7, "Gabelweite"}, {8, 8, "Verstärker Poti"}, {9, 10, "Normierungswert 0%"},
    {11, 12, "Normierungswert 100%"}, {13, 14, "oberer Eckpunkt"}, {15, 16, "unterer Eckpunkt"}, {17, 18, "Offset"},
    {19, 19, "Verstärkerabgleichgrenze"}, {20, 20, "Temperaturoffset"}, {21, 21, "Filtertyp"}, {22, 22, "Filterstärke"},
    {23, 23, "Temperaturfilter"}, {24, 25, "DAC Abgleich Hi Strom"}, {26, 27, "DAC Abgleich Lo Strom"},
    {28, 29, "DAC Abgleich Hi Spannung"}, {30, 31, "DAC Abgleich Lo Spannung"},
    {32, 33, "Analogausgang oberer Eckpunkt"}, {34, 35, "Analogausgane unterer Eckpunkt"}, {36, 39, "IO-Link Faktor"},
    {40, 41, "IO_Link Offset"}, {42, 43, "Schaltpunkt 1 D1"}, {44, 45, "Rückschaltpunkt 1 D1"},
    {46, 47, "Schaltpunkt 2 D1"}, {48, 49, "Rückschaltpunkt 2 D1"}, {50, 50, "Ausschaltverzögerung"},
    {51, 51, "Einschaltverzögherung"}, {52, 55, "haldeck ID"}, {56, 59, "Seriennummer"},
    {60, 63, "Fertigungsauftragsnummer 1"}, {64, 67, "Fertigungsauftragsnummer 2"}, {68, 71, "Firmware Version"},
    {72, 75, "DeviceID"}, {76, 79, "VendorID"}, {80, 99, "ProductID"}, {100, 103, "allgemeines Flagregister 0"},
    {104, 104, "Stützpunktanzahl"},
    // 105 to 224: the support points, filled in by captions()
    {225, 244, "Dummy1"}, {245, 254, "Dummy2"},
};
// clang-format on
constexpr int kSupportFirst = 105, kSupportPoints = 30;

// Adds one caption for each address of the field, the high byte first. The field 52 to 55 yields
// four lines: "haldeck ID [high]", two ending in " ...", and "haldeck ID [low]". A field of one
// address keeps the bare name.
void addCaption(QStringList &out, int first, int last, const QString &name)
{
    for (int a = first; a <= last; ++a) {
        QString c = name;
        if (first != last)
            c += a == first ? QStringLiteral(" [high]") : a == last ? QStringLiteral(" [low]") : QStringLiteral(" ...");
        out << c + QLatin1Char('\t');
    }
}

// Looked up at each call, so no pointer to the page is held between calls.
SnylPage *page() { return Form1->TabSheet_snyl; }
WebEdgePanels *panel() { return MainDlg->webedge; }


// The values of the identity fields every reader decodes from the block's lines.
void decodeIdentityFields(const QStringList &lines)
{
    for (int i = 1; i <= kAddresses; ++i) {
        switch (codecs::addressLine(lines, i, 255).address) {
        case 60: {
            // Four bytes are read as one number and shown in decimal, cut to the first seven
            // characters: 12345678 becomes "1234567". A shorter number stays whole and gets no
            // leading zeros.
            const QString text = QString::number(lineNumber(lines, i, 4));
            FAN1_Text = text.left(7);
            break;
        }
        case 68: showVersion(lineNumber(lines, i, 4)); break;
        default: break;
        }
    }
}

// The table form need not exist; without it there is nothing to refresh. Both readers call this
// last, when the new values are in place.
void table()
{
    if (Form_nylplus)
        Form_nylplus->Handle_Parameter_Tabelle_nylplus();
}

// Step 5: the window centre and width at the scroll positions.
void switchingWindow()
{
    // Reads the form's flag box and spins, so the map rows have to be filled before this runs.
    WebEdgePanels *p = panel();
    const bool wide = editors::formChecked("nylplus_F0_1_6");
    // Full scale, 4095, corresponds to 35 scroll steps in the wide setting and to 12 in the narrow
    // one.
    const int r = wide ? 35 : 12;
    const int centre = page()->SpinEdit_Fenstermitte->value();
    QScrollBar *mid = p->ScrollBar_nylplus_Mittelpunkt;
    // The range goes first, because a scroll bar clamps a new value to the range it has at that
    // moment.
    mid->setRange(wide ? -15 : -4, wide ? 15 : 4);
    // Maps 0 to 4095 onto -r/2 to r/2, so mid-scale lands near 0. In the narrow setting 1365 gives
    // 1365 / 4095 * 12 - 6 = -2, while 4095 gives 6, which the bar clamps to 4.
    mid->setValue(int(std::nearbyint(double(centre) / 4095 * r - r / 2.0)));
    // The label reads the bar back, so it shows the clamped position and not the computed one.
    p->Label_nylplus_Mittelpunkt->setText(QString::number(mid->value()));
    const int width = page()->SpinEdit_Fensterbreite->value();
    // The width has no offset to take off: in the narrow setting 1365 gives 12 * 1365 / 4095 = 4
    // steps.
    p->ScrollBar_nylplus_Breite->setValue(int(std::nearbyint(r * double(width) / 4095)));
    p->Label_nylplus_Breite->setText(QString::number(p->ScrollBar_nylplus_Breite->value()));
    p->ScrollBar_nylplus_MittelpunktChange();
    // The width goes back at its scroll position too, also when the position stayed.
    p->ScrollBar_nylplus_BreiteChange();
}

// Step 8: the analog mode from bits 5, 6 and 7 of F0_0.
struct AnalogItem {
    // All three bits have to agree with the form for the row to apply.
    bool bit5, bit6, bit7;
    // Index of the matching entry in the radio group.
    int item;
};
// Every row has bit 6 set, and the four rows cover each combination of bits 5 and 7. A register
// with bit 6 set therefore matches exactly one row, and one with bit 6 clear matches none.
const AnalogItem kAnalogItems[] = {
    {true, true, false, 0}, {true, true, true, 1}, {false, true, false, 2}, {false, true, true, 3},
};

// Picks the row that equals the three boxes: bit 5 clear with bits 6 and 7 set selects item 3.
void analogMode()
{
    const bool b5 = editors::formChecked("nylplus_F0_0_5");
    const bool b6 = editors::formChecked("nylplus_F0_0_6");
    const bool b7 = editors::formChecked("nylplus_F0_0_7");
    for (const AnalogItem &a : kAnalogItems)
        if (a.bit5 == b5 && a.bit6 == b6 && a.bit7 == b7) {
            // The index has to be set before the click handler is called, since the handler writes
            // the selected mode into the sensor's bits.
            panel()->RadioGroup_nylplus_analog->setItemIndex(a.item);
            panel()->RadioGroup_nylplus_analogClick();
            return;
        }
    // No mode of the list: its click would write the mode shown before into the
    // sensor's bits, so the group and the bits stay as they are.
}


} // namespace

// The full read. The display and the set-up both depend on what it leaves behind.
void MemoToArray_nylplus()
{
    const expert::FillScope filling;
    beginBlock(kTag);
    const QStringList lines = codecs::blockLines();
    // Has to come before imageValue(), which takes the device ID from the image loaded here.
    readImage(lines);
    Form1->Edit_DI->setText(QString::number(imageValue(52, 4)));
    decodeIdentityFields(lines);
    // Keeps bytes 52 to 71 of this block for the writer, which asks for them again under the same
    // tag.
    recordIdentity(kTag, lines, kIdentityFirst, kIdentityLast);
    table();
}

// Shows the text that decodeIdentityFields() left, so one of the two readers has to run first.
void VarsToEdits_nylplus()
{
    const expert::FillScope filling;
    Form1->Edit_FAN1->setText(FAN1_Text);
}

// The short read: it takes the calibration words and the identity straight from the lines, without
// readImage() and without setting Edit_DI.
void Get_NR_VS_DI_VH_nylplus()
{
    const expert::FillScope filling;
    beginBlock(kTag);
    const QStringList lines = codecs::blockLines();
    const struct {
        int address;
        // A pointer to member, resolved against the page only when a value is stored.
        SpinEdit *SnylPage::*spin;
    } calibration[] = {{24, &SnylPage::SpinEdit_nylplus_CH}, {26, &SnylPage::SpinEdit_nylplus_CL},
                       {28, &SnylPage::SpinEdit_nylplus_VH}, {30, &SnylPage::SpinEdit_nylplus_VL}};
    for (int i = 1; i <= kAddresses; ++i) {
        const int a = codecs::addressLine(lines, i, 255).address;
        // The four addresses differ, so a line fills at most one spin. Each value is a word of two
        // bytes, hence the steps of two.
        for (const auto &c : calibration)
            if (c.address == a)
                (page()->*c.spin)->setValue(int(lineNumber(lines, i, 2)));
    }
    decodeIdentityFields(lines);
    // Replaces the record for the writer here too, so that it belongs to the block just read.
    recordIdentity(kTag, lines, kIdentityFirst, kIdentityLast);
    table();
}

// The set-up after a read. The order matters: fillRows() loads the spins and flag boxes that
// nearly every later step reads.
void DoSettings4nylplus()
{
    const expert::FillScope filling;
    typenumber::keepingLocks([] {
        TMainDlg *m = MainDlg;
        // 1. and 2. Buttons and panels
        setupStart(m->addon->Panel_ADDON_nylplus);
        m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
        m->tempcomp->CheckBox_TapSense->setVisible(codecs::lockAllows("_TapSense"));
        // 3. and 4. The controls of the map, the flag registers with their boxes
        fillRows(kMap);
        // The edits here and on the production page copy the spins, so before fillRows() they
        // would show the values of the previous fill.
        Form1->Edit_serial->setText(QString::number(page()->SpinEdit_Seriennummer->value()));
        ProdPage *prod = Form1->TabSheet_Prod;
        prod->Edit_VH->setText(QString::number(page()->SpinEdit_nylplus_VH->value()));
        prod->Edit_VL->setText(QString::number(page()->SpinEdit_nylplus_VL->value()));
        prod->Edit_CH->setText(QString::number(page()->SpinEdit_nylplus_CH->value()));
        prod->Edit_CL->setText(QString::number(page()->SpinEdit_nylplus_CL->value()));
        // 5. Switching window
        switchingWindow();
        // 7. Device list
        qint64 id = 0;
        // The device ID serves as list index only if it parses and lies inside the list: with 20
        // entries 19 is accepted, while 20 and -1 leave the selection alone.
        if (expert::parseInt(Form1->Edit_DI->text(), &id) && id >= 0 && id < Form1->ComboBox_DI->count()) {
            Form1->ComboBox_DI->setCurrentIndex(int(id));
            // Called directly, so the handler runs even if this index was already selected.
            Form1->ComboBox_DIChange();
        }
        Reichweitentyp = 255;
        // 8. to 11. Main window
        analogMode();
        panel()->RadioGroup_nylplus_schalt->setItemIndex(editors::formChecked("nylplus_F0_1_0") ? 1 : 0);
        m->Handle_TapSense(editors::formBox("nylplus_F0_0_0"));
        Form1->Handle_TempComp(editors::formBox("nylplus_F0_0_3"));
        // The panel's filter controls mirror the page's spins, so both windows show the same
        // setting.
        panel()->SpinEdit_nylplus_Filtertyp->setValue(page()->SpinEdit_nylplus_Filtertyp->value());
        panel()->SpinEdit_nylplus_Filter->setValue(page()->SpinEdit_nylplus_Filterstaerke->value());
        panel()->CheckBox_nylplus_autoshutdown->setChecked(editors::formChecked("nylplus_F0_1_2"));
        panel()->CheckBox_nylplus_Linearisierung->setChecked(editors::formChecked("nylplus_F0_0_2"));
        // 12.
        Form1->Label_gelSensor->setText(kTag);
        m->startScreen->setVisible(false);
    });
}

void EditToMemoParams_nylplus()
{
    const expert::FillScope filling;
    // Taken once before the walk, so the whole block is written under one mode.
    const bool modeZero = Modus_Wort.isProduktion() || Modus_Wort.intern() == ModusWort::Intern::Default;
    writeBlock(kTag, kMap, [modeZero](int a) -> std::optional<QString> {
        // Address 38 has no row in kMap, so its zero has to be supplied here. In the other modes
        // the lambda returns no value for it.
        if (a == kModeAddress && modeZero)
            return fmt3(0);
        // These addresses also have rows in the map, but the recorded bytes take the place of the
        // spins' values.
        if (a >= kIdentityFirst && a <= kIdentityLast)
            return identityByte(kTag, a);
        return std::nullopt;
    });
}

namespace nylplus {

// A view of the static table; it stays valid for the whole run.
std::span<const Row> map() { return kMap; }

// Builds the list strictly in address order, so that an entry's index in the list is its address.
QStringList captions()
{
    QStringList out;
    for (const Caption &c : kCaptions) {
        addCaption(out, c.first, c.last, QString::fromUtf8(c.name));
        if (c.first == kSupportFirst - 1)
            for (int n = 1; n <= kSupportPoints; ++n)
                for (const char *axis : {"X", "Y"}) {
                    // Only the distance between first and last affects the text. The first point
                    // starts at 105, its Y at 107, the second point at 109. 30 points with two
                    // axes of two bytes make 120 lines, up to 224, so the next entry of the table
                    // starts at 225.
                    const int first = int(out.size()); // one line per address so far
                    addCaption(out, first, first + 1, QStringLiteral("Stützpunkt %1 %2").arg(QLatin1String(axis)).arg(n));
                }
    }
    return out;
}

FamilyRoutines routines()
{
    // Matched by position. All five have the same signature, so a swapped pair would still
    // compile.
    return {MemoToArray_nylplus, VarsToEdits_nylplus, DoSettings4nylplus, EditToMemoParams_nylplus,
            Get_NR_VS_DI_VH_nylplus};
}

} // namespace nylplus
