// The window set-up of the codes 000 (short vrt and pic) and 003 (ssi): the older
// filter panel, one point per output in normal mode, the flag captions by controller.
#include "codecs/typecode/vrtgroup.h"

#include "codecs/qelsetup.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/virtualzero.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_vrtfilter.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/sperren.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace vrt {

namespace {

// Which controllers a caption row serves.
enum Serves : unsigned { Short = 1, Pic = 2, Ssi = 4, Yqs = 8, Yq4 = 16, Code000 = Short | Pic, Group = Code000 | Yqs | Yq4 };

// Flag captions: `analog` while the output configuration is neither 1 nor 2,
// `switching` (null: the same) while it is.
struct Caption {
    // A mask of Serves bits: a row applies when it shares a bit with the controller's own mask.
    // Code000 | Yqs is 1 + 2 + 8 = 11, so it reaches Short, Pic and Yqs but not Yq4 (16). Group
    // leaves out Ssi, which therefore has rows of its own for register 1.
    unsigned serves;
    // Handed to flagBox as they are: the number of the flag editor and the item in it, 7 down to
    // 0. A box without a row for the controller keeps the text it had, as register 3 does for Yq4.
    int reg, bit;
    // Null blanks the box instead of leaving its old text standing.
    const char *analog;
    const char *switching;
};
// clang-format off
const Caption kCaptions[] = {
    {Pic,     1, 7, QT_TRANSLATE_NOOP("TForm1", "0=Tempkomp aus / 1=Tempkomp ein"), nullptr},
    {Short | Yqs | Yq4, 1, 7, QT_TRANSLATE_NOOP("TForm1", "0=a/2a | 1=a Filter"), nullptr},
    {Group,   1, 6, QT_TRANSLATE_NOOP("TForm1", "0=Filter aus qel | 1= Toleranzbandfilter"), nullptr},
    {Group,   1, 5, QT_TRANSLATE_NOOP("TForm1", "0=kein Filter | 1= a bzw. a/2a-Filter"), nullptr},
    {Code000, 1, 4, QT_TRANSLATE_NOOP("TForm1", "0=Analog+Schalt / 1=nur Analog"), QT_TRANSLATE_NOOP("TForm1", "0=D / 1=DD")},
    {Code000, 1, 3, QT_TRANSLATE_NOOP("TForm1", "0=D2-normal mode | 1=D2-window mode"), nullptr},
    {Code000, 1, 2, QT_TRANSLATE_NOOP("TForm1", "0=0-10V / 1=2-10V"), QT_TRANSLATE_NOOP("TForm1", "0=D1-normal mode / 1=D1-window mode")},
    {Code000 | Yqs, 1, 1, QT_TRANSLATE_NOOP("TForm1", "0=D2-Schließer | 1=D2-Öffner"), nullptr},
    {Code000, 1, 0, QT_TRANSLATE_NOOP("TForm1", "0=steigende Kennlinie / 1=fallende Kennlinie"), QT_TRANSLATE_NOOP("TForm1", "0=D1-Schließer / 1=D1-Öffner")},
    {Pic,     2, 7, QT_TRANSLATE_NOOP("TForm1", "Parametrisierung: 0=2400bd / 1=19200bd"), nullptr},
    {Short | Yqs | Yq4, 2, 7, QT_TRANSLATE_NOOP("TForm1", "1=Messwertausgbe gefiltert"), nullptr},
    {Pic,     2, 6, QT_TRANSLATE_NOOP("TForm1", "Messwertausgabe: 0=2400bd / 1=19200bd"), nullptr},
    {Short | Yqs | Yq4, 2, 6, QT_TRANSLATE_NOOP("TForm1", "1=Messwertausgabe ungefiltert"), nullptr},
    {Pic,     2, 5, QT_TRANSLATE_NOOP("TForm1", "1=Ausgabe Mittelwert"), nullptr},
    {Short | Yqs | Yq4, 2, 5, QT_TRANSLATE_NOOP("TForm1", "Wertausgabe Baudrate 2"), nullptr},
    {Pic,     2, 4, QT_TRANSLATE_NOOP("TForm1", "1=Ausgabe Filterwert"), nullptr},
    {Short | Yqs | Yq4, 2, 4, QT_TRANSLATE_NOOP("TForm1", "Parametrisierung Baudrate 2"), nullptr},
    {Pic,     2, 3, QT_TRANSLATE_NOOP("TForm1", "1=Ausgabe Temperatur"), nullptr},
    {Short | Yqs | Yq4, 2, 3, QT_TRANSLATE_NOOP("TForm1", "Parametrisierung Baudrate 1"), nullptr},
    {Pic,     2, 2, QT_TRANSLATE_NOOP("TForm1", "1=Ausgabe Temp-Entfernungswert"), nullptr},
    {Short | Yqs | Yq4, 2, 2, QT_TRANSLATE_NOOP("TForm1", "Parametrisierung Baudrate 2"), nullptr},
    {Pic,     2, 1, QT_TRANSLATE_NOOP("TForm1", "1=Ausgabe Entfernungswert"), nullptr},
    {Short | Yqs | Yq4, 2, 1, QT_TRANSLATE_NOOP("TForm1", "0=Tempkomp aus / 1=Tempkomp ein"), nullptr},
    {Pic,     2, 0, QT_TRANSLATE_NOOP("TForm1", "1=doppelter Fensterbetrieb auf Schaltausgang 1"), nullptr},
    {Short | Yqs | Yq4, 2, 0, QT_TRANSLATE_NOOP("TForm1", "0=Teachbetrieb / 1=Syncbetrieb"), nullptr},
    {Code000 | Yqs, 3, 7, QT_TRANSLATE_NOOP("TForm1", "0=MW bei Ablauf des Off-Delays inkrementieren / 1=nicht inkrementieren"), nullptr},
    {Code000 | Yqs, 3, 6, QT_TRANSLATE_NOOP("TForm1", "1=Teach-in gesperrt"), nullptr},
    {Code000 | Yqs, 3, 5, QT_TRANSLATE_NOOP("TForm1", "1=keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband"), nullptr},
    {Code000 | Yqs, 3, 4, QT_TRANSLATE_NOOP("TForm1", "bit4 -"), nullptr},
    {Code000 | Yqs, 3, 3, QT_TRANSLATE_NOOP("TForm1", "bit3 -"), nullptr},
    {Code000 | Yqs, 3, 2, QT_TRANSLATE_NOOP("TForm1", "bit2 -"), nullptr},
    {Code000 | Yqs, 3, 1, QT_TRANSLATE_NOOP("TForm1", "bit1 -"), nullptr},
    {Code000 | Yqs, 3, 0, QT_TRANSLATE_NOOP("TForm1", "bit0 -"), nullptr},
    {Ssi,     1, 7, QT_TRANSLATE_NOOP("TForm1", "0=Tempkomp aus / 1=Tempkomp ein"), nullptr},
    {Ssi,     1, 6, QT_TRANSLATE_NOOP("TForm1", "0=Filter aus qel | 1= Toleranzbandfilter"), nullptr},
    {Ssi,     1, 5, QT_TRANSLATE_NOOP("TForm1", "0=kein Filter | 1= a bzw. a/2a-Filter"), nullptr},
    {Ssi,     1, 4, QT_TRANSLATE_NOOP("TForm1", "0=MSB first / LSB first"), nullptr},
    {Ssi,     1, 3, QT_TRANSLATE_NOOP("TForm1", "0=MW bei Ablauf des Off-Delays inkrementieren / 1=nicht inkrementieren"), nullptr},
    {Ssi,     1, 2, QT_TRANSLATE_NOOP("TForm1", "1=keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband"), nullptr},
    {Ssi,     1, 1, QT_TRANSLATE_NOOP("TForm1", "0=\"Bereich frei\" ausgeben; 1=letzten Messwert ausgeben"), nullptr},
    {Ssi,     1, 0, QT_TRANSLATE_NOOP("TForm1", "0=Störung (0) ausgeben; 1=letzten Messwert ausgeben"), nullptr},
    {Yqs,     1, 4, QT_TRANSLATE_NOOP("TForm1", "1=Taster gesperrt"), nullptr},
    {Yqs,     1, 3, QT_TRANSLATE_NOOP("TForm1", "1=Fensterbetrieb"), nullptr},
    {Yqs,     1, 2, QT_TRANSLATE_NOOP("TForm1", "1=Schrankenbetrieb"), nullptr},
    {Yqs,     1, 0, QT_TRANSLATE_NOOP("TForm1", "Sensor nicht erkannt"), nullptr},
    {Yq4,     1, 4, QT_TRANSLATE_NOOP("TForm1", "1=keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband"), nullptr},
    {Yq4,     1, 3, QT_TRANSLATE_NOOP("TForm1", "TapSense deaktiviert"), nullptr},
    {Yq4,     1, 2, QT_TRANSLATE_NOOP("TForm1", "0=D1-normal mode / 1=D1-window mode"), nullptr},
    {Yq4,     1, 1, nullptr, nullptr}, // no caption
    {Yq4,     1, 0, QT_TRANSLATE_NOOP("TForm1", "0=D1-Schließer / 1=D1-Öffner"), nullptr},
};
// clang-format on

// What the set-ups of the controllers do differently.
struct KindRow {
    // The key rowOf searches by; the order of the rows matters only for the first one, which
    // answers for a kind not found.
    Kind kind;
    // A single Serves bit here, tested against the masks of the caption rows.
    unsigned serves;
    double hysteresis; // Hysterese_Standard; 0: left as it is
    // The touch-key box: shown with `tapCaption` (null: hidden); ticked while bit
    // tapLockBit of register tapLockReg is clear (reg 0: left as it is).
    const char *tapCaption;
    // Adds a tool tip built from tapCaption, so it may be true only in a row whose caption is not
    // null.
    bool tapTip;
    // The bit that locks the key, not one that enables it: the box is ticked when the bit is 0.
    // Short and Pic take it from F3 bit 6, Yqs from F1 bit 4, Yq4 from F1 bit 3, in line with the
    // captions of those bits.
    int tapLockReg, tapLockBit;
    // Bits of F1 that the output editors get: window bits, NO/NC senders (-1: none).
    int d2Window, d1Window, d2Nonc, d1Nonc;
    // The flag whose box goes to the temperature handler. A zero register also skips the filter
    // steps that follow that handler in setUp, so it switches off more than the temperature link.
    int tempCompReg, tempCompBit; // reg 0: no temperature link
};
// clang-format off
const KindRow kKinds[] = {
    {Kind::Short, Short, 3.0, QT_TRANSLATE_NOOP("TForm1", "Ext.Teach"), true,  3, 6, 3,  2, 1,  0,  2, 1},
    {Kind::Pic,   Pic,   3.0, nullptr,                                   false, 3, 6, 3,  2, 1,  0,  1, 7},
    {Kind::Ssi,   Ssi,   0,   nullptr,                                   false, 0, 0, 3,  2, 1,  0,  0, 0},
    {Kind::Yqs,   Yqs,   2.0, QT_TRANSLATE_NOOP("TForm1", "Teach-in"),   false, 1, 4, 3,  2, 1,  1,  2, 1},
    {Kind::Yq4,   Yq4,   2.0, QT_TRANSLATE_NOOP("TForm1", "Teach-in"),   false, 1, 3, 2, -1, 2, -1,  2, 1},
};
// clang-format on

const KindRow &rowOf(Kind k)
{
    // A linear search is enough for five rows. The reference points into the constant table and
    // stays valid for the whole run.
    for (const KindRow &r : kKinds)
        if (r.kind == k)
            return r;
    return kKinds[0];
}

unsigned servedBy(Kind k) { return rowOf(k).serves; }

// Reads Ausgangskonfiguration at the moment of the call, so the captions must be set again when
// the output configuration changes.
void setCaptions(Kind kind)
{
    // Any value other than 1 and 2 counts as analog here. F1 bit 4 of a Short reads "0=D / 1=DD"
    // with configuration 1 and "0=Analog+Schalt / 1=nur Analog" with 4.
    const bool switching = Ausgangskonfiguration == 1 || Ausgangskonfiguration == 2;
    for (const Caption &c : kCaptions) {
        // For a Pic the mask is 2: a row for Short | Yqs | Yq4 (1 + 8 + 16 = 25) gives 2 & 25 = 0
        // and is passed over, while the Code000 rows (3) give 2 and apply.
        if (!(c.serves & servedBy(kind)))
            continue;
        // A box that flagBox does not find is skipped and the walk goes on. The texts are marked
        // for translation in the table and looked up only here, so they follow the language in
        // force at the call.
        if (QCheckBox *b = flagBox(c.reg, c.bit))
            b->setText(c.analog ? QCoreApplication::translate("TForm1", switching && c.switching ? c.switching : c.analog)
                                : QString());
    }
}

// Searches by object name through all levels below Form1; a name that is not found changes
// nothing.
void setFormVisible(const char *name, bool on)
{
    if (QWidget *w = Form1->findChild<QWidget *>(QLatin1String(name)))
        w->setVisible(on);
}

// Narrower than the analog case of setCaptions: a configuration such as 0 gets the analog captions
// but no slope display.
bool analogOutput() { return Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8; }

const char *const kHiddenAlways[] = {
    "Label_EV1", "Label_EV2", "ComboBox_Einschaltverzoegerung", "Shape_FS", "Edit_FS", "Label_FS", "CheckBox_DN",
    "CheckBox_MP", "RadioGroup_IU",
};
// The 000 set-up hides these too; the ssi set-up leaves them as they are.
const char *const kHidden000[] = {
    "Panel_Empfindlichkeit", "Panel_Display", "Panel_Sync_Multiplex", "Panel_Stromsparmodus",
};

// The designation shown.
QString labelOf(Kind k)
{
    // Only Yqs leaves the switch without a result, because its designation depends on the type
    // code as well.
    switch (k) {
    case Kind::Short: return QStringLiteral("kurzer vrt");
    case Kind::Pic: return QStringLiteral("langer vrt");
    case Kind::Ssi: return QStringLiteral("ssi");
    case Kind::Yq4: return QStringLiteral("yq4");
    case Kind::Yqs: break;
    }
    // The type code must already be set when the label is made. Anything but 001 and 002, such as
    // 007, shows a dash.
    if (Typcode_vrt == QLatin1String("001"))
        return QStringLiteral("yqs-15");
    if (Typcode_vrt == QLatin1String("002"))
        return QStringLiteral("yqs-24");
    return QStringLiteral("-");
}

// The bit is one of F1. The -1 of the table becomes null instead of reaching flagBox as an index.
QCheckBox *boxOrNull(int bit) { return bit >= 0 ? flagBox(1, bit) : nullptr; }

} // namespace

// Runs from the general to the particular: menus and visibility first, then captions and flag
// boxes, then the switch points and handlers that work from those boxes, and the filter page
// towards the end. The table row supplies the bits, so a new controller needs a row in kKinds, its
// captions, and a look at the branches on kind below.
void setUp(Kind kind)
{
    TMainDlg *m = MainDlg;
    // The locks hold whichever way the set-up ends.
    const auto locks = qScopeGuard([] {
        // Runs when setUp is left, after its last step or while an exception passes through, so
        // the locks act on the state the other steps have produced. Without a Sperren object there
        // is nothing to apply.
        if (Sperren)
            Sperren->Do_Sperren();
    });
    const bool ssi = kind == Kind::Ssi;
    const KindRow &row = rowOf(kind);
    setupMenusAndButtons();

    // Visibility
    Form1->AbColBitBtn_Online->setVisible(false);
    m->Button_ADDON->setVisible(true);
    expert::setMainVisible("Panel_ADDON_old_Filtersettings", true);
    // Showing a widget does not change its place in the stack; raise() puts it above its siblings
    // so that they cannot cover it.
    if (QWidget *w = expert::mainControl("Panel_ADDON_old_Filtersettings"))
        w->raise();
    if (!ssi) {
        expert::setMainVisible("Panel_Filter", true);
        for (const char *n : kHidden000)
            expert::setMainVisible(n, false);
    } else {
        // The ssi row has neither a temperature register nor a lock register, so the later blocks
        // that set the old filter and hide the noise suppression are skipped for it. Both are done
        // here instead.
        expert::call(expert::outside().Set_old_vrt_Filter, nullptr);
        m->tempcomp->CheckBox_TapSense->setVisible(false);
        m->addon->switches->CheckBox_noise_supression->setVisible(false);
    }
    for (const char *n : kHiddenAlways)
        expert::setMainVisible(n, false);
    // Both window boxes are cleared before Set_Windowmode runs for the two outputs. The window
    // bits of F1 come into play only further down, with the placement and the handlers.
    m->outputs->output(2).Fenster->setChecked(false);
    m->outputs->output(1).Fenster->setChecked(false);
    m->analog->CheckBox_MP->setChecked(false);
    for (const char *n : codecs::farPointControls())
        expert::setMainVisible(n, false);

    Form1->TabSheet_divs->Edit_BZChange();
    try {
        // Called for its effect, the result is dropped. Only a ConversionError is absorbed; any
        // other exception ends the set-up, with the locks still applied by the guard.
        codecs::deviceListPrefix();
    } catch (const ConversionError &) {
        Form1->ComboBox_DI->setCurrentIndex(-1); // no device ID: no list entry
    }
    Reichweitentyp = 255;
    if (row.hysteresis > 0)
        Hysterese_Standard = row.hysteresis;
    codecs::selectOutputItem(Ausgangskonfiguration);
    m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
    m->addon->switches->CheckBox_DN->setEnabled(codecs::lockAllows("_Paircopy"));
    m->outputs->Set_Windowmode(2);
    m->outputs->Set_Windowmode(1);
    if (analogOutput())
        codecs::showAnalogSlope();
    if (kind == Kind::Yqs || kind == Kind::Yq4) {
        // An OM text cut short gets its second character.
        const QString om = Form1->Edit_OM->text();
        // The length is tested first, so at(1) is never read past the end. "1" becomes "10", while
        // "10" and "11" stay as they are.
        if (om.size() < 2 || (om.at(1) != QLatin1Char('0') && om.at(1) != QLatin1Char('1')))
            Form1->Edit_OM->setText(om + QLatin1Char('0'));
    }
    // Only the first character counts: 0 clears the box, 1 and 2 both tick it. With an empty text
    // or another character the box keeps its state.
    const QString dn = Form1->TabSheet_qel_14->Edit_DN->text();
    if (dn.startsWith(QLatin1Char('0')))
        m->addon->switches->CheckBox_DN->setChecked(false);
    else if (dn.startsWith(QLatin1Char('1')) || dn.startsWith(QLatin1Char('2')))
        m->addon->switches->CheckBox_DN->setChecked(true);
    setFormVisible("GroupBoxF2", true);
    setCaptions(kind);
    // F3 is shown for a Short alone. Its boxes exist for the others too and are still filled,
    // which matters for a Pic: its touch-key lock is read from F3 bit 6 although the group is
    // hidden.
    if (!ssi)
        setFormVisible("GroupBoxF3", kind == Kind::Short);
    // Has to come before the steps below: the touch-key lock is read from these boxes, and the
    // handlers are given them as senders. Earlier, they would work with the flags of the previous
    // state.
    syncFlagBoxes();

    if (row.tapLockReg) {
        QCheckBox *tap = m->tempcomp->CheckBox_TapSense;
        // The pointer serves as the condition: a Pic has no caption, so its box is hidden, yet it
        // is still ticked or cleared below.
        tap->setVisible(row.tapCaption);
        if (row.tapCaption)
            tap->setText(QCoreApplication::translate("TForm1", row.tapCaption));
        if (row.tapTip)
            tap->setToolTip(QCoreApplication::translate("TForm1", row.tapCaption) + QLatin1Char(' ')
                            + QCoreApplication::translate("TForm1", "EIN/AUS"));
        const QCheckBox *locked = flagBox(row.tapLockReg, row.tapLockBit);
        // The sense is inverted: lock bit 1 clears the box, 0 ticks it. A flag box that is missing
        // counts as not locked and gives a tick.
        tap->setChecked(!(locked && locked->isChecked()));
        m->addon->switches->CheckBox_noise_supression->setVisible(false);
    }

    // Yq4 passes (2, -1), so no D1 is placed; the other kinds pass (3, 2). The placement comes
    // before the window and NO/NC handlers are called.
    placeSwitchPoints(row.d2Window, row.d1Window);
    const expert::OutsideHooks &h = expert::outside();
    // A controller without this output skips the handler altogether instead of calling it with a
    // null sender. The same holds for D1's NO/NC handler.
    if (row.d1Window >= 0)
        expert::call(h.Handle_D1Windowmode, boxOrNull(row.d1Window));
    expert::call(h.Handle_D2Windowmode, boxOrNull(row.d2Window));
    if (row.d1Nonc >= 0)
        expert::call(h.Handle_D1nonc, boxOrNull(row.d1Nonc));
    expert::call(h.Handle_D2nonc, boxOrNull(row.d2Nonc));
    if (row.tempCompReg) {
        // For these two the locks are applied once before the temperature handler runs and again
        // by the guard at the end.
        if ((kind == Kind::Yqs || kind == Kind::Yq4) && Sperren)
            Sperren->Do_Sperren();
        expert::call(h.Handle_TempComp, flagBox(row.tempCompReg, row.tempCompBit));
        if (kind == Kind::Yqs)
            expert::call(h.Handle_TapSense, flagBox(1, 4));
        m->filter->Set_ComboBox_Filtertyp();
        // Yq4 has a filter set-up of its own. The other kinds that get here run the old filter
        // handler first and Set_new_vrt_Filter after it; keep that order.
        if (kind == Kind::Yq4) {
            Form1->TabSheet_vrtFilter->Set_YQ4_Filter(nullptr);
            Form1->TabSheet_vrt->Edit_NTChange();
        } else {
            expert::call(h.Set_old_vrt_Filter, nullptr);
            Form1->TabSheet_vrtFilter->Set_new_vrt_Filter();
        }
    }
    // Both pages of a yqs describe one pair: D2 takes D1's settings.
    if (kind == Kind::Yqs)
        m->zero->TabSheet_D1Exit();
    Form1->Label_gelSensor->setText(labelOf(kind));
    codecs::hideDelayTabs();
    // Comes last, so an exception in an earlier step leaves the start screen as it was.
    m->startScreen->setVisible(false);
}

} // namespace vrt
