/*
 * Carries a gavx sensor's parameters between the block text, the image, the expert form and the
 * main window's panel. Reading goes from block to image to expert-form fields to panel; writing
 * goes the opposite way, and the panel reaches the block only through the expert-form fields. The
 * panel rows drive both directions: show and takeBack are inverses over the same row, built on
 * fieldValue and setField, which hide whether a field is an edit or some bits of a flag register.
 * The reader has to run before the filler and the setup, since both work from values it leaves
 * behind.
 */
#include "codecs/typenumber/gavx.h"

#include "codecs/format.h"
#include "codecs/typenumber/gavx_map.h"
#include "codecs/typenumber/mapfill.h"
#include "codecs/typenumber/mapproduce.h"
#include "codecs/typenumber/windowsetup.h"
#include "editors/beampanel.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <climits>
#include <cmath>
#include <optional>

namespace gavx {

namespace {

using typenumber::KeepRange;
using typenumber::KeepUnless;

constexpr typenumber::BlockLayout kLayout{500, 500};

// Serial and production numbers: a file brings them in production mode only.
const KeepRange kKeep[] = {
    {4, 15, KeepUnless::Production},
};

// The flag registers in the order the filler expands them (29, 40, 76, 98, 104, 106).
const char *const kFlagEditors[] = {
    "Set_gavx_SSC1_Flags",    "Set_gavx_SSC2_Flags", "Set_gavx_TK_Flags",
    "Set_gavx_TeachIN_Flags", "Set_gavx_MFSE_Flags", "Set_gavx_Anzeige_Flags",
};


QWidget *mainControl(const PanelRow &r) { return typenumber::control(typenumber::Window::Main, r.control); }

QLineEdit *fieldEdit(const PanelRow &r)
{
    return qobject_cast<QLineEdit *>(typenumber::control(typenumber::Window::Form1, r.field));
}

// The field's value: the edit's whole number, or the register's bits under the mask.
std::optional<qint64> fieldValue(const PanelRow &r)
{
    // Mask 0 marks an edit. Text that is no whole number gives no value, and show then leaves the
    // panel control as it stood.
    if (r.mask == 0) {
        qint64 v = 0;
        const QLineEdit *e = fieldEdit(r);
        return e && expert::parseInt(e->text(), &v) ? std::optional<qint64>(v) : std::nullopt;
    }
    const expert::FlagByteEditor *e = Form1->flagEditor(r.field);
    if (!e || !e->label())
        return std::nullopt;
    // The bits stay in their place and are not shifted down, so the code tables list them
    // unshifted: register 9 under mask 0x0C gives 8, which kTeachMethod maps to item 2.
    return codecs::integerOf(e->label()->text()) & r.mask;
}

// The field set to `value`: the edit's text, or each bit of the mask through its box
// and the register's handler (bit string, label and boxes agree).
void setField(const PanelRow &r, qint64 value)
{
    if (r.mask == 0) {
        if (QLineEdit *e = fieldEdit(r))
            e->setText(QString::number(value));
        return;
    }
    expert::FlagByteEditor *e = Form1->flagEditor(r.field);
    if (!e)
        return;
    // Bits outside the mask are skipped, which lets two rows share one register: value 8 under
    // mask 0x0C unticks bit 2, ticks bit 3 and leaves bits 0 and 1 to the teach-input row.
    for (int bit = 0; bit < 8; ++bit) {
        if (!(r.mask & (1 << bit)))
            continue;
        if (QCheckBox *box = e->box(bit)) {
            box->setChecked((value & (1 << bit)) != 0);
            e->run(box);
        }
    }
}

// The first matching code wins; -1 is also the index with which a combo box shows no selection.
int itemOfCode(const PanelRow &r, qint64 code)
{
    for (const ItemCode &c : r.codes)
        if (c.code == code)
            return c.item;
    return -1;
}

// Item -1, an empty selection, stands in no table and so gives no code.
std::optional<int> codeOfItem(const PanelRow &r, int item)
{
    for (const ItemCode &c : r.codes)
        if (c.item == item)
            return c.code;
    return std::nullopt;
}

void show(const PanelRow &r)
{
    const std::optional<qint64> v = fieldValue(r);
    if (!v)
        return;
    QWidget *w = mainControl(r);
    switch (r.shown) {
    case Shown::Tenths:
        // The edit's handler refuses what lies beyond 102.3 % and puts back its last value.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(codecs::generalText(double(*v) / 10.0));
        break;
    // The clamp comes before the cast because the parsed number has 64 bits: 4294967297 would
    // otherwise turn into 1.
    case Shown::Spin: typenumber::setSpinValue(qobject_cast<QSpinBox *>(w), int(qBound(qint64(INT_MIN), *v, qint64(INT_MAX)))); break;
    case Shown::Choice:
        // A code without an item shows no selection; the inverse then leaves the field.
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(itemOfCode(r, *v));
        else if (auto *b = qobject_cast<QCheckBox *>(w))
            b->setChecked(itemOfCode(r, *v) == 1);
        break;
    }
}

// The field stays unchanged when an edit's text does not parse or the item has no code.
void takeBack(const PanelRow &r)
{
    QWidget *w = mainControl(r);
    switch (r.shown) {
    case Shown::Tenths:
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            double v = 0;
            // Rounding instead of cutting keeps a typed tenth whole when the binary product falls
            // just short of it. In the default rounding mode a tie goes to the even neighbour, so
            // 45.25 gives 452.
            if (parseLocaleDouble(e->text(), &v))
                setField(r, qint64(std::nearbyint(v * 10.0)));
        }
        break;
    case Shown::Spin:
        if (auto *s = qobject_cast<QSpinBox *>(w))
            setField(r, s->value());
        break;
    case Shown::Choice: {
        int item = -1;
        if (auto *c = qobject_cast<QComboBox *>(w))
            item = c->currentIndex();
        else if (auto *b = qobject_cast<QCheckBox *>(w))
            item = b->isChecked() ? 1 : 0;
        // Item 2 of kLed, for example, gives code 4: setField then ticks bit 2 and unticks bits 0
        // and 1 of the register.
        if (const std::optional<int> code = codeOfItem(r, item))
            setField(r, *code);
        break;
    }
    }
}

// The pin texts of the teach-in input and feedback lists by the output configuration,
// the selections kept.
void pinTexts()
{
    LabelPanels *p = MainDlg->labels;
    QComboBox *feedback = p->ComboBox_gavxTeachIn_Feedback_Modus;
    QComboBox *pin = p->ComboBox_gavx_Button_pin5;
    const int feedbackItem = feedback->currentIndex();
    const int pinItem = pin->currentIndex();
    // The value comes from address 314 of the block, so the texts fit the sensor only after the
    // reader has run.
    const bool two = Ausgangskonfiguration == 1;
    p->PageControl_gavx->setTabVisible(p->PageControl_gavx->indexOf(p->TabSheet_gavx_SSC2), two);
    pin->setItemText(1, two ? QCoreApplication::translate("TMainDlg", "Taste und Pin 5 aktiv") : QCoreApplication::translate("TMainDlg", "Taste und Pin 2 aktiv"));
    pin->setItemText(2, two ? QCoreApplication::translate("TMainDlg", "Nur Pin 5 aktiv") : QCoreApplication::translate("TMainDlg", "Nur Pin 2 aktiv"));
    p->GroupBox12->setTitle(two ? QCoreApplication::translate("TMainDlg", "Taste und Pin 5") : QCoreApplication::translate("TMainDlg", "Taste und Pin 2"));
    // With one output these items become a dash but stay in the list, so the item numbers still
    // fit the codes in kFeedback.
    feedback->setItemText(1, two ? QCoreApplication::translate("TMainDlg", "Feedback auf Pin 2 und Pin 4") : QStringLiteral("-"));
    feedback->setItemText(2, two ? QCoreApplication::translate("TMainDlg", "Feedback auf Pin 2") : QStringLiteral("-"));
    feedback->setCurrentIndex(feedbackItem);
    pin->setCurrentIndex(pinItem);
}

void hideDistanceControls()
{
    TMainDlg *m = MainDlg;
    BeamPanel *b = m->beam;
    QWidget *const hidden[] = {b->Label_bz, b->Label_bz_Wert, b->Label_FS, b->Edit_FS, b->Bevel_FS,
                                                       b->Shape_FS, b->Label11, b->Edit_DR, b->Label_RR1,
                                                       Form1->AbColBitBtn_Online, m->tempcomp->CheckBox_TapSense,
                                                       m->tempcomp->CheckBox_TC, m->addon->switches->CheckBox_noise_supression,
                                                       m->addon->switches->CheckBox_DN};
    for (QWidget *w : hidden)
        w->setVisible(false);
    m->Button_ADDON->setVisible(true);
    m->addon->Panel_ADDON_gavx->setVisible(true);
}

} // namespace

const typenumber::BlockLayout &blockLayout() { return kLayout; }

std::span<const KeepRange> keepSet() { return kKeep; }

// EditsToVars_gavx gets no slot of its own, because the writer calls it itself.
FamilyRoutines routines()
{
    FamilyRoutines r;
    r.reader = MemoToVars_gavx;
    r.filler = VarsToEdits_gavx;
    r.setup = DoSettings4gavx;
    r.writer = EditToMemoParams_gavx;
    r.identity = Get_NR_VS_DI_VH_gavx;
    return typenumber::underFillFlag(r);
}

} // namespace gavx

// No keep list goes in here, unlike in the reader's call, and the returned notes are dropped.
void Get_NR_VS_DI_VH_gavx() { typenumber::readBlock(codecs::blockLines(), gavx::kLayout); }

void MemoToVars_gavx()
{
    // The image has to be current before fillRows decodes it through the map.
    const QStringList notes = typenumber::readBlock(codecs::blockLines(), gavx::kLayout, gavx::kKeep);
    ParamList->Memo_Head->lines()->setList(notes);
    typenumber::fillRows(gavx::layout(), typenumber::FillRules{});
}

void VarsToEdits_gavx()
{
    if (!Form1 || !MainDlg)
        return;
    // Each register's number comes from its own label, so the boxes follow what the expert form
    // shows and not the image. A name without an editor is skipped.
    for (const char *editor : gavx::kFlagEditors)
        if (expert::FlagByteEditor *e = Form1->flagEditor(editor))
            e->fill(quint32(codecs::integerOf(e->label()->text())));
    for (const gavx::PanelRow &r : gavx::panelRows())
        gavx::show(r);
}

void EditsToVars_gavx()
{
    if (!Form1 || !MainDlg)
        return;
    // The flag boxes ticked here refresh their registers only: the write that a
    // user's click starts would run this writer again.
    const expert::FillScope filling;
    // Where a row applies, the panel's value replaces what the expert-form field held before.
    for (const gavx::PanelRow &r : gavx::panelRows())
        gavx::takeBack(r);
}

void DoSettings4gavx()
{
    typenumber::keepingLocks([] {
        TMainDlg *m = MainDlg;
        typenumber::buttonsAndLocks();
        Default_wird_geladen = false;
        gavx::hideDistanceControls();
        qint64 flags = 0;
        // Text that does not parse leaves the mode and the material display as they were.
        if (expert::parseInt(Form1->findChild<QLineEdit *>(QStringLiteral("Edit_gavx_Materialabgleich_Flags"))->text(), &flags)) {
            // The upper four bits of the low byte give the mode, 0 to 15: for 37, 37 & 240 is 32
            // and 32 / 16 is 2. The material display gets the whole low byte, 37.
            Schaltschwellen_Modus = int((flags & 240) / 16);
            m->labels->showGavxMaterial(int(flags & 255));
        }
        gavx::pinTexts();
        Form1->Label_gelSensor->setText(QStringLiteral("gav IO-Link"));
        m->startScreen->setVisible(false);
    });
}

void EditToMemoParams_gavx()
{
    // This has to come first: the block is produced from the expert form through the map, so panel
    // changes not yet taken back would be missing from it.
    EditsToVars_gavx();
    typenumber::ProduceRules rules;
    rules.textPad = 0;
    // The map's text rows are Latin-1, one byte a character, so a character above code 255 has no
    // byte to stand for it.
    rules.refuseWideCharacters = true;
    const QStringList block =
        typenumber::producedBlock(Sensor_Typ, gavx::kLayout, {gavx::layout()}, Sensor_Typnummer, rules);
    // The count comes from the same layout the block was just produced with, so the two agree.
    Anzahl_Adressen = gavx::kLayout.count;
    Form1->TabSheet_parameter->MemoParams->lines()->setList(block);
}
