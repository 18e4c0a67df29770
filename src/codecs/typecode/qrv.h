#pragma once
// The codec of the qrv double-sheet sensors (vrt group, type code 009): the register
// map on the group's walk and writer, and the rules of the main window's qrv page:
// operating mode and trigger mode in flag register F1, output functions in F2, the
// sensor variant with its mounting distance in F4 and the four material rows.
#include "model/dispatch.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace panels {
struct QrvHooks;
}

void MemoToVars_qrv();
void VarsToEdits_qrv();
void DoSettings4qrv();
void EditToMemoParams_qrv();
// The identity of a qrv set (gak and gav read theirs the same way): serial number,
// device ID and the firmware version at 71, recorded like the group's.
void Get_NR_VS_DI_VH_qrv();

void F1qrvToCheckBoxes();
void F2qrvToCheckBoxes();
void F3qrvToCheckBoxes();
void F4qrvToCheckBoxes();
void BK000ToCheckBoxes();
void BK010ToCheckBoxes();
void BK100ToCheckBoxes();
void BK110ToCheckBoxes();
void Show_Triggermode_qrv();
void Set_Betriebsart_qrv();
void Set_Triggermode_qrv();

namespace qrv {

FamilyRoutines routines();
// The routines the qrv page's handlers call.
panels::QrvHooks pageHooks();

// ---- pure rules of the page ---------------------------------------------------------

enum class TriggerSelector { None, Triggermode, PTriggermode };
// The operating mode F1 names (the last of the four tests that holds); none when no
// test holds.
std::optional<int> modeOf(quint8 f1);
// F1 with the bits of `mode`'s pattern (bits 4, 5 and 7 kept; bit 6 kept in mode 2).
quint8 withMode(quint8 f1, int mode);
// Which trigger selector a mode shows.
TriggerSelector selectorOf(int mode);

struct TriggerItems {
    int trigger;  // RadioGroup_Triggermode
    int ptrigger; // RadioGroup_PTriggermode; -1: unchanged
};
// The trigger selectors from F1 bits 7 (high/rising) and 6 (level) with the npn output.
TriggerItems triggerItems(quint8 f1, bool npn);

struct Variant {
    quint8 bits; // F4 bits 2 to 4 that name it
    const char *label;
    int smallest, largest; // mounting distance, mm
    bool alternative;      // the qrv+2 formula
};
const Variant &variantOf(quint8 f4);
// The mounting distance (mm) a register-44 byte stands for.
double mountingDistanceMm(const Variant &v, int b);

struct OutputItems {
    int d1, d2;
};
// The output selectors' items of an F2 bit string; none for an unknown pattern.
std::optional<OutputItems> outputItems(const QString &f2);

} // namespace qrv
