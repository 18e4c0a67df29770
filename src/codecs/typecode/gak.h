#pragma once
// The codec of the gak label and gav splice sensors (vrt group, type codes 011 and
// 012): the register map on the group's walk and writer, and the set-up of the gak
// page and add-on panel. The identity is read as a qrv's (firmware version at 71);
// neither the type byte (63) nor the firmware version (71) is ever written.
#include "model/dispatch.h"

#include <QString>
#include <QtGlobal>

void MemoToVars_gak();
// Keeps the threshold at 34 in percent in the image from here on.
void VarsToEdits_gak();
// For a type code other than 011 and 012: the message, the locks, nothing more.
void DoSettings4gak();
void EditToMemoParams_gak();

namespace gak {

FamilyRoutines routines();

// The threshold register 34: raw = percent x 1.28.
int percentOfRaw(int raw);
int rawOfPercent(int percent);

// ComboBox_Ansprechzeit's item by the pulse count (61) and the fixed-rate bit (F1 bit 0).
int responseItem(int pulses, bool fixedRate);
// ComboBox_gak_SwiftLearn's item by F2.
int swiftLearnItem(quint8 f2);

} // namespace gak
