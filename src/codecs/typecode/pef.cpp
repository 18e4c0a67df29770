/*
 * Moves ten raw values between the parameter memo and the edits of the pef page, with no register
 * image or variables in between. Reading parses the block's lines straight into the edits, and
 * writing builds a complete new memo text from them. The set-up touches no value: it only arranges
 * the controls and applies the locks last.
 */
#include "codecs/typecode/pef.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "editors/outputpages.h"
#include "model/blocktext.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/startscreen.h"
#include "shell/sperren.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int kValues = 10;
constexpr int kWidth = 5; // digits of a value
const QString kTag = QStringLiteral("pef");
// The device ID under which the sensor list keeps the pef sensors.
const QString kDeviceId = QStringLiteral("1067");

// Main-window controls a family without distances hides.
const char *const kHidden[] = {"Label_bz", "Label_bz_Wert", "Label_FS", "Edit_FS", "Bevel_FS",
                               "Label11",  "Edit_DR",       "Label_RR1"};

QLineEdit *edit(int n) { return MainDlg->PageControl_Main->MaskEdit[n]; }

} // namespace

void MemoToVars_pef()
{
    Sensor_Typ = kTag;
    const QStringList lines = codecs::blockLines();
    // Eleven lines are looked at for ten values, because the writer puts the tag line first.
    for (int i = 0; i <= kValues && i < lines.size(); ++i) {
        int address = 0;
        int value = 0;
        // A line that does not parse is skipped, and the edit keeps its earlier text.
        if (!BlockText::readLine(lines.at(i), kWidth, &address, &value))
            continue;
        // Five digits reach beyond 16 bits, so the value wraps: 70000 shows as 4464.
        if (address >= 0 && address < kValues)
            edit(address)->setText(QString::number(quint32(value) % 65536u));
    }
    Form1->Edit_DI->setText(kDeviceId);
    // The notes are what follows the address lines: none is lost to a fixed position.
    ParamList->Memo_Head->lines()->setList(BlockText::parse(lines).header);
}

// Nothing is left to do, since MemoToVars_pef has already filled the edits.
void VarsToEdits_pef() {}

void DoSettings4pef()
{
    // Runs on return and on an exception alike, after the changes to the controls below.
    const auto locks = qScopeGuard([] {
        if (Sperren)
            Sperren->Do_Sperren();
    });
    TMainDlg *m = MainDlg;
    codecs::applyButtonLocks();
    m->BitBtn_Temp->setEnabled(false);
    Default_wird_geladen = false;
    for (const char *n : kHidden)
        expert::setMainVisible(n, false);
    Form1->AbColBitBtn_Online->setVisible(false);
    m->Button_ADDON->setVisible(true);
    Form1->Label_gelSensor->setText(kTag);
    m->startScreen->setVisible(false);
}

void EditToMemoParams_pef()
{
    QStringList out{kTag};
    for (int n = 0; n < kValues; ++n) {
        const QString text = edit(n)->text().trimmed();
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!ok)
            continue; // no number: that register is not written
        if (v < 0 || v > 65535)
            throw CodecError(codecs::wordRefusalText(edit(n)->objectName(), text));
        out << BlockText::formatLine(n, int(v), kWidth);
    }
    Form1->TabSheet_parameter->MemoParams->lines()->setList(out);
}

namespace pef {

// The empty last entry means that pef has no identity routine of its own.
FamilyRoutines routines() { return {MemoToVars_pef, VarsToEdits_pef, DoSettings4pef, EditToMemoParams_pef, {}}; }

} // namespace pef
