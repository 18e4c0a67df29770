// The qrv codec: the vrt group's walk and register writer over the qrv map. The
// image keeps register N at element N - 1; the flag registers 48 to 51 live in
// Flags_F1 to Flags_F4 and their editors.
#include "codecs/typecode/qrv.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typecode/maprows.h"
#include "codecs/typecode/qrvpage.h"
#include "link/state.h"
#include "model/expert/outside.h"
#include "model/expert/page_qrv.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/qrvsheet.h"
#include "shell/panels/startscreen.h"
#include "shell/sperren.h"
#include "ui/controls.h"

#include <QPushButton>
#include <QScopeGuard>

namespace {

using vrt::In;
using vrt::Out;

// The text of a spin edit found by its name; a name that is not found gives an empty text.
#define QB_SPIN(name) QB_TEXT(qrv::spinText(name))

// clang-format off
const vrt::MapRow kMap[] = {
    {27, 3, In::Serial,   Out::Serial,   nullptr,          nullptr,                          nullptr, "FAN1"},
    {30, 2, In::DeviceId, Out::DeviceId, nullptr,          nullptr,                          nullptr, "DI"},
    {32, 2, In::Ignore,   Out::Word,     nullptr,          QB_SPIN("SpinEdit_Teachintimer"), nullptr, "Teachintimer"},
    {34, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_adr34"),        nullptr, "adr34"},
    {35, 2, In::Ignore,   Out::Image,    nullptr,          nullptr,                          nullptr, ""},  // the delay spin edits keep them
    {37, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_Filter_EB"),    nullptr, "Filter_EB"},
    {38, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_Filter_FB"),    nullptr, "Filter_FB"},
    {39, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_Filter_US"),    nullptr, "Filter_US"},
    {40, 8, In::Ignore,   Out::Image,    nullptr,          nullptr,                          nullptr, ""},  // 44: the mounting distance
    {48, 1, In::Byte,     Out::Flags,    QB_SET(Flags_F1), QB_FLAGS("Set_F1qrv"),            nullptr, "F1qrv"},
    {49, 1, In::Byte,     Out::Flags,    QB_SET(Flags_F2), QB_FLAGS("Set_F2qrv"),            nullptr, "F2qrv"},
    {50, 1, In::Byte,     Out::Flags,    QB_SET(Flags_F3), QB_FLAGS("Set_F3qrv"),            nullptr, "F3qrv"},
    {51, 1, In::Byte,     Out::Flags,    QB_SET(Flags_F4), QB_FLAGS("Set_F4qrv"),            nullptr, "F4qrv"},
    {52, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_VF0"),          nullptr, "VF0"},
    {53, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_VF1"),          nullptr, "VF1"},
    {54, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_VF2"),          nullptr, "VF2"},
    {55, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_VF3"),          nullptr, "VF3"},
    {56, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_VF4"),          nullptr, "VF4"},
    {57, 4, In::Ignore,   Out::Image,    nullptr,          nullptr,                          nullptr, ""},  // the class boxes keep them
    {61, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SS0"),          nullptr, "SS0"},
    {62, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SS1"),          nullptr, "SS1"},
    {63, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SS2"),          nullptr, "SS2"},
    {64, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SS3"),          nullptr, "SS3"},
    {65, 2, In::Ignore,   Out::Image,    nullptr,          nullptr,                          nullptr, ""},
    {67, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SI0"),          nullptr, "SI0"},
    {68, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SI1"),          nullptr, "SI1"},
    {69, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SI2"),          nullptr, "SI2"},
    {70, 1, In::Ignore,   Out::Byte,     nullptr,          QB_SPIN("SpinEdit_SI3"),          nullptr, "SI3"},
};
// clang-format on

#undef QB_SPIN

const vrt::Codec kCodec{kMap, [] { return QStringLiteral("vrt"); }, nullptr, nullptr};

// The address of the firmware version, one past the last row of kMap; in the image it is element
// 70.
constexpr int kVersion = 71;

// The spin edits the set-up fills from the image, in this order; `kept` ones hold
// the image byte themselves (their change handler stores it), so the byte follows the
// spin edit's limits once more after the value is set.
struct SpinRow {
    // One-based register address; setSpin subtracts 1 to reach the image element.
    int address;
    const char *spin;
    bool kept;
};
// clang-format off
const SpinRow kSpins[] = {
    {36, "SpinEdit_Filter_DB", true}, {35, "SpinEdit_PH_DB", true},
    {37, "SpinEdit_Filter_EB", false}, {38, "SpinEdit_Filter_FB", false}, {39, "SpinEdit_Filter_US", false},
    {52, "SpinEdit_VF0", false}, {53, "SpinEdit_VF1", false}, {54, "SpinEdit_VF2", false},
    {55, "SpinEdit_VF3", false}, {56, "SpinEdit_VF4", false},
    {61, "SpinEdit_SS0", false}, {62, "SpinEdit_SS1", false}, {63, "SpinEdit_SS2", false},
    {64, "SpinEdit_SS3", false},
    {67, "SpinEdit_SI0", false}, {68, "SpinEdit_SI1", false}, {69, "SpinEdit_SI2", false},
    {70, "SpinEdit_SI3", false},
};
// clang-format on

// The flag editors and the class bytes' editors with what the filler shows in them.
const char *const kClassEditors[] = {"CheckBox_BK000Click", "CheckBox_BK010Click", "CheckBox_BK100Click",
                                     "CheckBox_BK110Click"};
// Runs parallel to kClassEditors: entry k of both belongs to register 57 + k, so the two lists
// must keep the same order.
const char *const kClassLabels[] = {"Label_BK000", "Label_BK010", "Label_BK100", "Label_BK110"};
// The registers 57 to 60 go back from the image, so their labels and editors are filled from there
// too.
constexpr int kFirstClassByte = 57;

// Shows one image byte in its spin edit. Registers 35 and 36 are written back from the image and
// not from the control, so for them the image has to agree with what the control shows.
void setSpin(const SpinRow &r)
{
    SpinEdit *s = qrv::spinEdit(r.spin);
    // Without the control the image byte stays as it was read.
    if (!s)
        return;
    s->setValue(codecs::Abbild(r.address - 1));
    // Takes the value back after the spin edit has applied its limits: with an upper limit of 100,
    // a byte of 120 would become 100 in the image as well.
    if (r.kept)
        codecs::Abbild(r.address - 1) = quint8(s->value());
}

} // namespace

// The same reader as the other codecs of the group use, told that the version is at 71 instead of
// a kind number at 32.
void Get_NR_VS_DI_VH_qrv()
{
    vrt::readIdentity(true, kVersion);
}

// The type name is set here because no row of the map reads one. Only the serial number, the
// device ID and the flag registers 48 to 51 are taken over by rows of the map; the spin edits get
// their values later, from the image.
void MemoToVars_qrv()
{
    Sensor_Typ = QStringLiteral("qrv");
    vrt::readMap(kCodec);
}

// Fills the expert form from the variables and the image. It has to run before DoSettings4qrv,
// whose page rules read the texts of the flag edits and not Flags_F1 to Flags_F4.
void VarsToEdits_qrv()
{
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(QString::number(codecs::Abbild(kVersion - 1)));
    // The timer is a word with its low byte at register 32 and its high byte at 33: the bytes 44
    // and 1 give 44 + 256 * 1 = 300.
    if (SpinEdit *timer = qrv::spinEdit("SpinEdit_Teachintimer"))
        timer->setValue(codecs::Abbild(31) + 256 * codecs::Abbild(32));
    // The order matters: entry n goes to the editor named Set_F(n + 1)qrv.
    const quint8 flags[] = {Flags_F1, Flags_F2, Flags_F3, Flags_F4};
    for (int n = 0; n < 4; ++n)
        if (expert::FlagByteEditor *e = Form1->flagEditor(QStringLiteral("Set_F%1qrv").arg(n + 1).toLatin1().constData()))
            e->edit()->setText(codecs::flagString(flags[n]));
    // The class bytes sit at registers 57 to 60, elements 56 to 59. The label shows the number and
    // the editor its bits: 130 appears as 10000010.
    for (int k = 0; k < 4; ++k) {
        const quint8 b = codecs::Abbild(kFirstClassByte + k - 1);
        if (auto *l = Form1->findChild<QLabel *>(QLatin1String(kClassLabels[k])))
            l->setText(QString::number(b));
        if (expert::FlagByteEditor *e = Form1->flagEditor(kClassEditors[k]))
            e->edit()->setText(codecs::flagString(b));
    }
}

// Brings the main window into the state of the set just read: general controls first, then the
// spin edits from the image, then the rules of the qrv page.
void DoSettings4qrv()
{
    // The locks hold whichever way the set-up ends.
    const auto locks = qScopeGuard([] {
        // The guard is declared before the set-up, so it runs after the page rules, which show and
        // hide controls themselves and could otherwise undo a lock.
        if (Sperren)
            Sperren->Do_Sperren();
    });
    TMainDlg *m = MainDlg;
    Ausgangskonfiguration = 0;
    Form1->Label_gelSensor->setText(QStringLiteral("qrv"));
    codecs::applyButtonLocks();
    m->BitBtn_Temp->setEnabled(false);
    Default_wird_geladen = false;
    codecs::chooseBaudItem(9);
    for (const char *n : {"CheckBox_TapSense", "CheckBox_TC", "CheckBox_DN", "CheckBox_noise_supression"})
        expert::setMainVisible(n, false);
    expert::setMainVisible("Panel_ADDON_qrv", true);
    // Follows the order of kSpins, which starts with the two registers whose image bytes may
    // change here.
    for (const SpinRow &r : kSpins)
        setSpin(r);
    // Works on the flag edits and on the image, so both must already hold the new set.
    qrv::setUpPage();
    // This spin edit is not in kSpins, but the writer takes register 34 from it: left out here, a
    // write would send whatever the control held before.
    m->qrv->SpinEdit_adr34->setValue(codecs::Abbild(33));
    m->startScreen->setVisible(false);
}

// Most single-byte rows and the timer word are taken from the spin edits, the flag registers from
// their editors and the remaining blocks from the image. A write is therefore only meaningful once
// the edits have been filled and the set-up has run.
void EditToMemoParams_qrv()
{
    vrt::writeMap(kCodec);
}

namespace qrv {

// The entries go by position: read the memo, fill the edits, set up the page, write the memo, read
// the identity.
FamilyRoutines routines()
{
    return {MemoToVars_qrv, VarsToEdits_qrv, DoSettings4qrv, EditToMemoParams_qrv, Get_NR_VS_DI_VH_qrv};
}

} // namespace qrv
