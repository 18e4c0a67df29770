/*
 * Shared building blocks for setting up the window from a decoded parameter set, used by the
 * model-specific set-ups. Most functions look a stored code up in a small table and then select a
 * list item, trigger a menu entry or enable a control; a code without an entry usually leaves the
 * control as it is. Others convert between stored values and the text of the expert form. They
 * work on the global windows and values, so Form1 and MainDlg must exist, while the lock window
 * may be absent.
 */
#include "codecs/qelsetup.h"

#include "codecs/format.h"
#include "codecs/values.h"

#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_14.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/sperren.h"
#include "ui/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace codecs {

namespace {

struct ButtonLock {
    const char *box; // null: always enabled
    QPushButton *TMainDlg::*button;
};
const ButtonLock kButtonLocks[] = {
    {"_PutPara", &TMainDlg::BitBtn_PutPara}, {"_Filesave", &TMainDlg::BitBtn_Save},
    {"_Messen", &TMainDlg::BitBtn_Messen},   {"_Default", &TMainDlg::BitBtn_DF},
    {nullptr, &TMainDlg::BitBtn_Print},      {nullptr, &TMainDlg::BitBtn_Temp},
};

struct BaudItem {
    quint8 code;
    QAction *TMainDlg::*item;
};
const BaudItem kBaudItems[] = {
    {5, &TMainDlg::Menu_BD5}, {6, &TMainDlg::Menu_BD6}, {7, &TMainDlg::Menu_BD7},
    {8, &TMainDlg::Menu_BD8}, {9, &TMainDlg::Menu_BD9},
};

struct OutputItem {
    quint8 configuration;
    int item;
};
// Configurations are powers of two, but the list is not in their order: 8 selects item 4 and 32
// selects item 3.
const OutputItem kOutputItems[] = {
    {1, 1}, {2, 0}, {4, 2}, {8, 4}, {16, 5}, {32, 3}, {64, 6},
};

struct UnitItem {
    QChar first;
    QAction *TMainDlg::*item;
};
const UnitItem kUnitItems[] = {
    {QLatin1Char('0'), &TMainDlg::Menu_PC0},
    {QLatin1Char('1'), &TMainDlg::Menu_PC1},
    {QLatin1Char('2'), &TMainDlg::Menu_PC2},
};

// Items of ComboBox_SNO by the deactivated output's bit.
struct SnoItem {
    quint8 value;
    int item;
};
// The stored value is a single bit, the item its position plus one: 4 is the third bit and gives
// item 3.
const SnoItem kSnoItemsKzr[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {8, 4}};

// Default hysteresis by range class (ComboBox_TY).
struct RangeClass {
    int item;
    double hysteresis;
};
const RangeClass kRangeClasses[] = {
    {0, 3.0}, {1, 5.0}, {2, 20.0}, {3, 50.0}, {4, 100.0}, {5, 20.0}, {6, 2.0},
};
// Same idea with its own numbering: item 1 means 3.0 here but 5.0 in the table above.
const RangeClass kZefaRangeClasses[] = {
    {1, 3.0}, {2, 5.0}, {3, 20.0}, {4, 2.0},
};

// Ties each edit to the global value it shows, so that callers can loop over all eight.
const MainDistanceEdit kHysteresisEdits[] = {
    {"Edit_HA", &Hysterese_HA}, {"Edit_HB", &Hysterese_HB}, {"Edit_HC", &Hysterese_HC}, {"Edit_HD", &Hysterese_HD},
    {"Edit_HE", &Hysterese_HE}, {"Edit_HF", &Hysterese_HF}, {"Edit_HG", &Hysterese_HG}, {"Edit_HH", &Hysterese_HH},
};

// D2 and D1 first, then D4 and D3.
const char *const kFarPoints[] = {
    "Edit_XB", "Edit_YB", "Edit_HB", "Shape_XB", "Shape_YB", "Edit_XD", "Edit_YD", "Edit_HD", "Shape_XD", "Shape_YD",
    "Edit_XF", "Edit_YF", "Edit_HF", "Shape_XF", "Shape_YF", "Edit_XH", "Edit_YH", "Edit_HH", "Shape_XH", "Shape_YH",
};

void setRadio(QRadioButton *b, bool on)
{
    // An exclusive pair unchecks only with its exclusion off.
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(true);
}

} // namespace

// Relies on the order of the table: its first ten names are the controls ending in B and D. A name
// inserted among them would push another out of this range.
std::span<const char *const> farPointControls() { return std::span<const char *const>(kFarPoints).first(10); }
std::span<const char *const> allFarPointControls() { return kFarPoints; }

void showSinglePointEditors(bool keepMeasuringPoint)
{
    TMainDlg *m = MainDlg;
    for (QWidget *w : std::initializer_list<QWidget *>{m->beam->Shape_FS, m->beam->Edit_FS, m->beam->Label_FS,
                                                        m->tempcomp->CheckBox_TapSense})
        w->setVisible(true);
    m->addon->switches->CheckBox_noise_supression->setVisible(false);
    m->addon->switches->CheckBox_DN->setVisible(false);
    m->outputs->output(2).Fenster->setChecked(false);
    m->outputs->output(1).Fenster->setChecked(false);
    // The caller can keep the measuring point's check mark; everything else is reset either way.
    if (!keepMeasuringPoint)
        m->analog->CheckBox_MP->setChecked(false);
    for (const char *n : allFarPointControls())
        expert::setMainVisible(n, false);
}

// Repairs three displayed values after decoding. A mode text lacking its second character gets a 0
// appended, so "1" becomes "10".
void settleModeUnitAndForeground()
{
    const QString om = Form1->Edit_OM->text();
    if (om.size() < 2 || (om.at(1) != QLatin1Char('0') && om.at(1) != QLatin1Char('1')))
        Form1->Edit_OM->setText(om + QLatin1Char('0'));
    chooseUnitItem(Form1->TabSheet_qel_14->Edit_PC->text());
    // Equality counts as within the blind zone. The edit then takes over the text of the blind
    // zone edit; Wert_FS is not assigned here.
    if (Wert_FS <= Wert_BZ)
        MainDlg->beam->Edit_FS->setText(Form1->TabSheet_divs->Edit_BZ->text());
}

void showAnalogSlope()
{
    AnalogPage *a = MainDlg->analog;
    // Both buttons are cleared first, so a value other than 0 or 1 leaves neither checked.
    setRadio(a->RadioButton_steigend, false);
    setRadio(a->RadioButton_fallend, false);
    if (Wert_AI == 0)
        a->RadioButton_steigend->setChecked(true);
    else if (Wert_AI == 1)
        a->RadioButton_fallend->setChecked(true);
    a->Handle_steigendfallend();
}

void hideDelayTabs()
{
    for (int n = 1; n <= 4; ++n) {
        const SwitchOutputs::Output &o = MainDlg->outputs->output(n);
        o.modeColumn->setTabVisible(o.modeColumn->indexOf(o.TabSheet_EVAV), false);
    }
}

std::span<const MainDistanceEdit> hysteresisEdits() { return kHysteresisEdits; }

// A checked box in the lock window means allowed. Without a lock window, or without a box of that
// name, the function is allowed too.
bool lockAllows(const char *box)
{
    const QCheckBox *b = Sperren ? Sperren->box(QLatin1String(box)) : nullptr;
    return !b || b->isChecked();
}

void applyButtonLocks()
{
    // Runs before the locks, so that enabled states it may set do not override them.
    MainDlg->SetButtons();
    for (const ButtonLock &l : kButtonLocks)
        (MainDlg->*l.button)->setEnabled(!l.box || lockAllows(l.box));
    MainDlg->Speichernunter->setEnabled(lockAllows("_Filesave"));
}

void chooseBaudItem(quint8 code, std::span<const quint8> hidden)
{
    // The loops are separate: visibility is settled for every rate before one is chosen. A code
    // without a menu entry triggers no click, and the previous choice stays.
    for (const BaudItem &b : kBaudItems)
        (MainDlg->*b.item)->setVisible(std::find(hidden.begin(), hidden.end(), b.code) == hidden.end());
    for (const BaudItem &b : kBaudItems)
        if (b.code == code)
            MainDlg->Menu_BDClick(MainDlg->*b.item);
}

void selectOutputItem(quint8 configuration)
{
    for (const OutputItem &o : kOutputItems)
        if (o.configuration == configuration)
            Form1->ComboBox_OT->setCurrentIndex(o.item);
}

void chooseUnitItem(const QString &pc)
{
    // Only the first character counts, and an empty text chooses nothing.
    for (const UnitItem &u : kUnitItems)
        if (!pc.isEmpty() && pc.at(0) == u.first)
            MainDlg->Menu_PC0Click(MainDlg->*u.item);
}

QString deviceListPrefix()
{
    bool ok = false;
    const int di = Form1->Edit_DI->text().trimmed().toInt(&ok);
    if (!ok)
        raiseNoInteger(Form1->Edit_DI->text());
    // A number beyond the list clears the selection, so the returned prefix is empty and matches
    // no family.
    Form1->ComboBox_DI->setCurrentIndex(di < Form1->ComboBox_DI->count() ? di : -1);
    return Form1->ComboBox_DI->currentText().left(3);
}

// Spreads a bit string over the check boxes of one flag byte. The leftmost character belongs to
// the highest bit: in "10000010" the first character checks box 7 and the seventh checks box 1.
void syncFlagEditor(const char *editor)
{
    expert::FlagByteEditor *e = Form1->flagEditor(editor);
    if (!e)
        return;
    // Read once before the loop, so the bits stay those of the start even if running a box
    // rewrites the edit.
    const QString bits = e->edit()->text();
    for (int k = 1; k <= 8; ++k) {
        QCheckBox *box = e->box(8 - k);
        if (!box)
            continue;
        // Positions beyond the end of a short string count as 0.
        box->setChecked(k <= bits.size() && CharIsOne(bits.at(k - 1)));
        e->run(box);
    }
}

// The sign alternates with the letter: A, C, E and G take Y minus X, while B, D, F and H take X
// minus Y. With a count of up to 4 the last four values are left as they are.
void hysteresisFromPoints(int count)
{
    Hysterese_HA = Wert_YA - Wert_XA;
    Hysterese_HB = Wert_XB - Wert_YB;
    Hysterese_HC = Wert_YC - Wert_XC;
    Hysterese_HD = Wert_XD - Wert_YD;
    if (count <= 4)
        return;
    Hysterese_HE = Wert_YE - Wert_XE;
    Hysterese_HF = Wert_XF - Wert_YF;
    Hysterese_HG = Wert_YG - Wert_XG;
    Hysterese_HH = Wert_XH - Wert_YH;
}

// Returns no value for a class missing from the chosen table, such as item 0 in the Zefa set.
std::optional<double> standardHysteresis(int rangeClass, RangeClasses set)
{
    for (const RangeClass &r : set == RangeClasses::Zefa ? std::span<const RangeClass>(kZefaRangeClasses)
                                                         : std::span<const RangeClass>(kRangeClasses))
        if (r.item == rangeClass)
            return r.hysteresis;
    return std::nullopt;
}

int deactivatedOutputItem(quint8 sno)
{
    for (const SnoItem &s : kSnoItemsKzr)
        if (s.value == sno)
            return s.item;
    // Combined bits such as 3 have no item and are shown like 0.
    return 0;
}

// Writes bits 4, 3, 1 and 0 from left to right, with a fixed 0 in the middle in place of bit 2.
// The value 18 gives "10010".
QString outputModeText(quint8 v)
{
    const auto bit = [v](int n) { return QLatin1Char(v & (1u << n) ? '1' : '0'); };
    return QString() + bit(4) + bit(3) + QLatin1Char('0') + bit(1) + bit(0);
}

// Counterpart of outputModeText, with bit 2 taken from ai and the middle character of om ignored:
// "10010" with ai "1" gives 16 + 4 + 2 = 22.
int outputModeByte(const QString &om, const QString &ai)
{
    if (om.size() < 5)
        throw ConversionError(QStringLiteral("'%1' has no fifth character").arg(om));
    const auto digit = [&om](int k) { return int(integerOf(om.mid(k, 1))); };
    return digit(4) + 2 * digit(3) + 4 * int(integerOf(ai)) + 8 * digit(1) + 16 * digit(0);
}

void showCalibration()
{
    ProdPage *p = Form1->TabSheet_Prod;
    p->Edit_VH->setText(QString::number(Wert_VH));
    p->Edit_VL->setText(QString::number(Wert_VL));
    p->Edit_CH->setText(QString::number(Wert_CH));
    p->Edit_CL->setText(QString::number(Wert_CL));
}

// Sets each stored value together with its edit, so that the form and the values agree.
void noUnitPairOrPoint()
{
    Wert_PC = 0;
    Form1->TabSheet_qel_14->Edit_PC->setText(QStringLiteral("0"));
    Wert_DN = 0;
    Form1->TabSheet_qel_14->Edit_DN->setText(QStringLiteral("0"));
    Wert_MP = 9999;
    expert::setMainText("Edit_MP", distanceText(9999, 3));
}

} // namespace codecs
