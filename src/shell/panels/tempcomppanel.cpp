/*
 * Links check boxes through tables. A toggled box reaches a handler, which looks up the sender's
 * name and the current sensor kind and sets the partner boxes; setChecked emits nothing when the
 * state is unchanged, so the round trip between linked boxes ends once they agree. The globals
 * that describe the sensor must be set before a box is toggled, because the tables are evaluated
 * on each call. The two smaller groups work without these tables: they set bits in the nyl113
 * flags value or the gak register boxes.
 */
#include "shell/panels/tempcomppanel.h"
#include "editors/hooks.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_nyl113.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/panelrules.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using expert::named;

// A link box by name: the expert form's flag boxes, or the main window's own.
QAbstractButton *linkBox(const char *name)
{
    if (QCheckBox *b = editors::formBox(name))
        return b;
    return qobject_cast<QAbstractButton *>(expert::mainControl(name));
}

void setLinkBox(const char *name, bool on)
{
    // A box that does not exist is skipped, so a table row may name one that cannot be found.
    // setChecked emits toggled only on a real change, which is what stops two linked boxes from
    // calling each other for ever.
    if (QAbstractButton *b = linkBox(name))
        b->setChecked(on);
}

bool checked(const char *name)
{
    const QAbstractButton *b = linkBox(name);
    return b && b->isChecked();
}

// Tests Sensor_Typ against a list separated by single spaces, comparing whole names: "zefa hub+"
// matches "hub+" but not "hub". A double space would add an empty name, which an unset Sensor_Typ
// would match.
bool typIn(const char *kinds)
{
    for (const QString &k : QString::fromLatin1(kinds).split(QLatin1Char(' ')))
        if (Sensor_Typ == k)
            return true;
    return false;
}

bool vrt() { return Sensor_Familie == QLatin1String("vrt"); }
bool code(const char *c) { return Typcode_vrt == QLatin1String(c); }
bool yqsCode() { return code("001") || code("002"); }

// ---- temperature compensation -------------------------------------------------------

enum class TempFamily { Vrt005, VrtPic, Vrt, Other };

// Code 005 is tested before Flag_pic, so a sensor with that code gets the Vrt005 rows even when
// the flag is set. Exactly one family results, and the rows of the others are then ignored.
TempFamily tempFamily()
{
    if (!vrt())
        return TempFamily::Other;
    if (code("005"))
        return TempFamily::Vrt005;
    return Flag_pic ? TempFamily::VrtPic : TempFamily::Vrt;
}

// Kinds of a row: null any, "@qel" the family group "qel", "@" no family read yet,
// else Sensor_Typ values.
bool kindMatches(const char *kinds)
{
    if (!kinds)
        return true;
    if (qstrcmp(kinds, "@qel") == 0)
        return Sensor_Familie == QLatin1String("qel");
    if (qstrcmp(kinds, "@") == 0)
        return Sensor_Familie.isEmpty();
    return typIn(kinds);
}

// The first row of the family whose sender and kinds match sets its boxes to the
// sender's state.
struct TempLink {
    TempFamily family;
    const char *kinds;
    const char *sender;
    // Up to three partners; places left over are null and skipped by the handler. They take the
    // sender's state as it is, without inversion.
    const char *boxes[3];
};
// clang-format off
const TempLink kTempLinks[] = {
    {TempFamily::Vrt005, nullptr,     "CheckBox_TC",                     {"F3_6", "F3_7"}},
    {TempFamily::Vrt005, nullptr,     "F3_6",                            {"CheckBox_TC", "CheckBox_Temperaturkompensation"}},
    {TempFamily::Vrt005, nullptr,     "F3_7",                            {"CheckBox_TC"}},
    {TempFamily::VrtPic, nullptr,     "CheckBox_TC",                     {"F1_7"}},
    {TempFamily::VrtPic, nullptr,     "F1_7",                            {"CheckBox_TC", "CheckBox_Temperaturkompensation", "CheckBox_qel_FR1_0"}},
    {TempFamily::Vrt,    nullptr,     "CheckBox_TC",                     {"F2_1"}},
    {TempFamily::Vrt,    nullptr,     "F2_1",                            {"CheckBox_TC", "CheckBox_Temperaturkompensation", "CheckBox_qel_FR1_0"}},
    {TempFamily::Other,  "zefa hub+", "CheckBox_TC",                     {"CheckBox_zefaFlags029_0"}},
    {TempFamily::Other,  "welo fyrf", "CheckBox_TC",                     {"CheckBox_kiboFlags2_1"}},
    // fyr, kibo and hovf reach their own bit, as the way back from it does.
    {TempFamily::Other,  "fyr",       "CheckBox_TC",                     {"CheckBox_Flags_fyr_0"}},
    {TempFamily::Other,  "kibo hovf", "CheckBox_TC",                     {"CheckBox_kiboFlags2_1"}},
    {TempFamily::Other,  "nyl+",      "CheckBox_TC",                     {"nylplus_F0_0_3"}},
    {TempFamily::Other,  "@qel",      "CheckBox_TC",                     {"CheckBox_Temperaturkompensation", "CheckBox_qel_FR1_0"}},
    {TempFamily::Other,  "@",         "CheckBox_TC",                     {"CheckBox_Flags_fyr_0", "nylplus_F0_0_3"}},
    {TempFamily::Other,  nullptr,     "CheckBox_Temperaturkompensation", {"CheckBox_TC", "CheckBox_qel_FR1_0"}},
    {TempFamily::Other,  nullptr,     "CheckBox_qel_FR1_0",              {"CheckBox_TC", "CheckBox_Temperaturkompensation"}},
    {TempFamily::Other,  nullptr,     "CheckBox_Flags_fyr_0",            {"CheckBox_TC", "CheckBox_Temperaturkompensation"}},
    {TempFamily::Other,  nullptr,     "CheckBox_zefaFlags029_0",         {"CheckBox_TC", "CheckBox_Temperaturkompensation"}},
    {TempFamily::Other,  nullptr,     "nylplus_F0_0_3",                  {"CheckBox_TC"}},
    {TempFamily::Other,  nullptr,     "CheckBox_kiboFlags2_1",           {"CheckBox_TC"}},
};
// clang-format on

// ---- touch key ----------------------------------------------------------------------

// What a family bit takes from the state of the box it follows.
enum class Take { Same, Inverse, Off };

// With a ticked box, Same gives true and Inverse gives false; Off gives false for either state.
bool take(Take t, bool state)
{
    switch (t) {
    case Take::Same: return state;
    case Take::Inverse: return !state;
    case Take::Off: return false;
    }
    return false;
}

// Main-window box to the family's bits; every row whose kind matches applies.
struct TapToBit {
    bool (*kind)();
    const char *box;
    Take take;
};
// clang-format off
const TapToBit kTapToBits[] = {
    {[] { return Sensor_Typ == QLatin1String("V3"); },                          "CheckBox_qel_FR1_1",      Take::Same},
    {[] { return IsClassic_qel(); },                                             "CheckBox_Tapsense",       Take::Same},
    {[] { return vrt() && !yqsCode() && !code("005"); },                         "F3_6",                    Take::Inverse},
    {[] { return vrt() && yqsCode(); },                                          "F1_4",                    Take::Inverse},
    {[] { return vrt() && code("004"); },                                        "F1_3",                    Take::Inverse},
    {[] { return vrt() && code("005"); },                                        "F3_5",                    Take::Inverse},
    {[] { return typIn("fyr"); },                                                "CheckBox_Flags_fyr_1",    Take::Same},
    // Control input for teach-in (both clear) or for synchronisation (bit 4).
    {[] { return typIn("zefa hub+"); },                                          "CheckBox_zefaFlags029_4", Take::Inverse},
    {[] { return typIn("zefa hub+"); },                                          "CheckBox_zefaFlags029_5", Take::Off},
    {[] { return typIn("kibo fyrf hovf welo"); },                                "CheckBox_kiboFlags1_3",   Take::Inverse},
    {[] { return typIn("nyl+"); },                                               "nylplus_F0_0_0",          Take::Inverse},
};

// A family bit to the main-window box, whatever the family.
struct BitToTap {
    const char *sender;
    // Asks the type code where it decides what a bit means: a change of F3_6 under code 001 leaves
    // the key box alone, because F1_4 carries the key there.
    bool (*when)();
    Take take;
};
const BitToTap kBitsToTap[] = {
    {"nylplus_F0_0_0",       [] { return true; },                   Take::Inverse},
    {"CheckBox_qel_FR1_1",   [] { return true; },                   Take::Same},
    {"CheckBox_Tapsense",    [] { return true; },                   Take::Same},
    {"CheckBox_Flags_fyr_1", [] { return true; },                   Take::Same},
    {"F1_4",                 [] { return yqsCode(); },              Take::Inverse},
    {"F3_6",                 [] { return !yqsCode(); },             Take::Inverse},
    {"F1_3",                 [] { return code("004"); },            Take::Inverse},
};
// clang-format on

} // namespace

// Follows one toggle of a compensation box. With a vrt sensor that has neither code 005 nor
// Flag_pic, ticking CheckBox_TC ticks F2_1; F2_1 as the sender sets CheckBox_TC,
// CheckBox_Temperaturkompensation and CheckBox_qel_FR1_0. A sender that is no button changes
// nothing.
void TForm1::Handle_TempComp(QObject *Sender)
{
    auto *sender = qobject_cast<QAbstractButton *>(Sender);
    if (!sender)
        return;
    const bool state = sender->isChecked();
    const TempFamily family = tempFamily();
    for (const TempLink &l : kTempLinks) {
        // Family, name and kind must all fit. Only the first fitting row is used, so the place of
        // a new row matters when its kinds overlap with those of an earlier one.
        if (l.family != family || sender->objectName() != QLatin1String(l.sender) || !kindMatches(l.kinds))
            continue;
        for (const char *box : l.boxes)
            if (box)
                setLinkBox(box, state);
        break;
    }
    // The text follows the sender even when no row matched. Its state can be used directly because
    // these links do not invert it.
    TabSheet_divs->Edit_TC->setText(CheckboxToChar(state));
}

// Works in two directions: the key box itself drives the family bits through kTapToBits, and a
// family bit drives the key box through kBitsToTap or, for the zefa pair, through both bits
// together. Afterwards the limits on the key box are enforced, whoever sent the change.
void TMainDlg::Handle_TapSense(QObject *Sender)
{
    auto *sender = qobject_cast<QAbstractButton *>(Sender);
    if (!sender || !tempcomp)
        return;
    QCheckBox *tap = tempcomp->CheckBox_TapSense;
    const bool state = sender->isChecked();
    if (sender == tap) {
        if (Sensor_Typ == QLatin1String("V3") && Modellvariante == QLatin1String("qel-M") && VS_Nummer < 50)
            expert::setMainVisible("Panel_Sync_Multiplex", false);
        // There is no break here, unlike in the compensation links, since several rows can hold at
        // once: for vrt code 004, a ticked key clears both F3_6 and F1_3.
        for (const TapToBit &r : kTapToBits)
            if (r.kind())
                setLinkBox(r.box, take(r.take, state));
        if (typIn("gavm"))
            ui::showMessage(tr("fehlt in beiden Richtungen"));
    }

    const QString name = sender->objectName();
    if (name == QLatin1String("CheckBox_zefaFlags029_4") || name == QLatin1String("CheckBox_zefaFlags029_5")) {
        // One bit alone does not tell the key state, so both are read again whichever was toggled.
        // Both clear ticks the key, bit 4 alone unticks it, and with bit 5 set the key box keeps
        // its state.
        const bool bit4 = checked("CheckBox_zefaFlags029_4");
        const bool bit5 = checked("CheckBox_zefaFlags029_5");
        if (!bit4 && !bit5)
            tap->setChecked(true);
        else if (bit4 && !bit5)
            tap->setChecked(false);
    } else {
        for (const BitToTap &r : kBitsToTap)
            if (name == QLatin1String(r.sender) && r.when())
                tap->setChecked(take(r.take, state));
    }

    // Comes after the links so that it overrides what they set: with Flag_pym the key is off and
    // locked for all kinds but V3.
    if (Flag_pym && Sensor_Typ != QLatin1String("V3")) {
        tap->setChecked(false);
        tap->setEnabled(false);
    }
    if (IsClassic_qel()) {
        for (const char *window : {"CheckBox_D2Fenster", "CheckBox_D1Fenster", "CheckBox_MP"})
            if (checked(window))
                tap->setEnabled(false);
    }
    if (typIn("zefa hub+"))
        expert::setMainVisible("Panel_Sync_Multiplex", !tap->isChecked());
    // Taken from the key box and not from the sender, since the two can differ: a ticked F3_6 can
    // untick the key, and the rule for Flag_pym may have cleared it.
    if (Form1)
        Form1->TabSheet_divs->Edit_KY->setText(TForm1::CheckboxToChar(tap->isChecked()));
}

// The signals are connected last, so setting up the boxes here triggers no link and no write. The
// signal is toggled and not clicked, so a change made by code runs the same handlers as one made
// by the user.
TempCompPanel::TempCompPanel(QWidget *area) : QWidget(area)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    CheckBox_TC = named<QCheckBox>("CheckBox_TC", this);
    CheckBox_TC->setText(tr("Temperatur Komp."));
    CheckBox_TC->setToolTip(tr("Temperaturkompensation Ein/Aus"));
    CheckBox_TapSense = named<QCheckBox>("CheckBox_TapSense", this);
    CheckBox_TapSense->setText(tr("TapSense"));
    CheckBox_TapSense->setToolTip(tr("TapSense AN/AUS"));
    // A family that hides both (gavm) must not collapse the row: shown again by the
    // next family, the boxes would get no height until the window is laid out anew.
    for (QCheckBox *b : {CheckBox_TC, CheckBox_TapSense}) {
        QSizePolicy p = b->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        b->setSizePolicy(p);
        row->addWidget(b);
    }
    row->addStretch(1);
    lay->addLayout(row);

    // The nyl113 and gak panels take these two groups into their own areas.
    GroupBox_nyl113 = new QGroupBox(tr("ADD ON"), this);
    CheckBox_Tempkomp = named<QCheckBox>("CheckBox_Tempkomp", GroupBox_nyl113);
    CheckBox_Tempkomp->setText(tr("Temperaturkompensation"));
    CheckBox_Linearisierung = named<QCheckBox>("CheckBox_Linearisierung", GroupBox_nyl113);
    CheckBox_Linearisierung->setText(tr("Linearisierung"));
    auto *nyl = new QVBoxLayout(GroupBox_nyl113);
    nyl->addWidget(CheckBox_Tempkomp);
    nyl->addWidget(CheckBox_Linearisierung);
    GroupBox_Spleiss = new QGroupBox(tr("Spleißsensor schaltet auf"), this);
    CheckBox_obererGW = named<QCheckBox>("CheckBox_obererGW", GroupBox_Spleiss);
    CheckBox_obererGW->setText(tr("oberen Grenzwert"));
    CheckBox_untererGW = named<QCheckBox>("CheckBox_untererGW", GroupBox_Spleiss);
    CheckBox_untererGW->setText(tr("unteren Grenzwert"));
    auto *splice = new QVBoxLayout(GroupBox_Spleiss);
    splice->addWidget(CheckBox_obererGW);
    splice->addWidget(CheckBox_untererGW);
    for (QGroupBox *g : {GroupBox_nyl113, GroupBox_Spleiss}) {
        lay->addWidget(g);
        g->hide();
    }
    ui::addToArea(area, this);

    connect(CheckBox_TC, &QCheckBox::toggled, this, &TempCompPanel::CheckBox_TCClick);
    connect(CheckBox_TapSense, &QCheckBox::toggled, this, &TempCompPanel::CheckBox_TapSenseClick);
    connect(CheckBox_Tempkomp, &QCheckBox::toggled, this, &TempCompPanel::CheckBox_TempkompClick);
    connect(CheckBox_Linearisierung, &QCheckBox::toggled, this, &TempCompPanel::CheckBox_LinearisierungClick);
    connect(CheckBox_obererGW, &QCheckBox::toggled, this, &TempCompPanel::CheckBox_obererGWClick);
    connect(CheckBox_untererGW, &QCheckBox::toggled, this, &TempCompPanel::CheckBox_untererGWClick);
}

void TempCompPanel::CheckBox_TCClick()
{
    // The flag bits the link sets and the write reach an online sensor as one write.
    expert::runAsOneWrite([this] {
        if (MainDlg)
            MainDlg->BitBtn_Temp->setEnabled(CheckBox_TC->isChecked() && Sensor_Typ == QLatin1String("V3"));
        // The links come first so that the write after them sees the updated flag bits.
        expert::call(expert::outside().Handle_TempComp, CheckBox_TC);
        editors::writeIfOnline();
    });
}

void TempCompPanel::CheckBox_TapSenseClick()
{
    // zefa/hub+ keep the key in two bits: set one by one, each would be written on its
    // own, the first with a pair nobody chose.
    expert::runAsOneWrite([this] { expert::call(expert::outside().Handle_TapSense, CheckBox_TapSense); });
}

void TempCompPanel::measurementFlag(int bit, bool on)
{
    if (!Form1)
        return;
    SpinEdit *flags = Form1->TabSheet_nyl113->SpinEdit_Messung_flags;
    // Changes one bit and leaves the others: 4 with bit 0 set becomes 5, and 5 with bit 2 cleared
    // becomes 1. When a bit is cleared, the mask 0xFF also limits the result to the low byte.
    flags->setValue(on ? flags->value() | (1 << bit) : flags->value() & ~(1 << bit) & 0xFF);
}

void TempCompPanel::CheckBox_TempkompClick() { measurementFlag(0, CheckBox_Tempkomp->isChecked()); }

void TempCompPanel::CheckBox_LinearisierungClick() { measurementFlag(2, CheckBox_Linearisierung->isChecked()); }

// Settles a pair after a click: spliceBoxes gets both states and which box is tested first, the
// boxes take its result, and each register bit is then computed from the settled pair. A row with
// upperFirst set ignores which box was clicked.
void TempCompPanel::spliceLimits(const SpliceRow &row, QCheckBox *clicked)
{
    const bool upperFirst = row.upperFirst || clicked == row.upper;
    const panels::SpliceBoxes boxes = panels::spliceBoxes(row.upper->isChecked(), row.lower->isChecked(), upperFirst);
    // The boxes change without their own handler: this run settles the register.
    for (auto [box, on] : {std::pair{row.upper, boxes.upper}, std::pair{row.lower, boxes.lower}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    // row is held by reference and may be a temporary of the caller, so this work has to run
    // before the function returns.
    panels::asUserChange([&row, boxes] {
        for (const SpliceBit &bit : row.bits)
            editors::setFormBox(bit.box, bit.value(boxes.upper, boxes.lower));
    });
}

namespace {
// With both limits ticked bit 3 is set, with the upper alone bit 5, and with the lower alone
// neither. upperFirst is false, so the box that was clicked decides the order of the test.
SpliceRow gakSplice(TempCompPanel *p)
{
    return {p->CheckBox_obererGW, p->CheckBox_untererGW, false,
            {{"F8gak_3", [](bool upper, bool lower) { return upper && lower; }},
             {"F8gak_5", [](bool upper, bool lower) { return upper && !lower; }}}};
}
} // namespace

void TempCompPanel::CheckBox_obererGWClick() { spliceLimits(gakSplice(this), CheckBox_obererGW); }

void TempCompPanel::CheckBox_untererGWClick() { spliceLimits(gakSplice(this), CheckBox_untererGW); }
