#pragma once
// The codec of the nyl web-edge sensors (vrt group, type code 005): the register map
// on the group's walk and writer, and the set-up of the nyl page with its analog or
// switching output. The kind number at 32 is the sensor's own: the identity reader
// records it and a write gives it back.
#include "model/dispatch.h"

#include <QString>
#include <QtGlobal>
#include <optional>

void MemoToVars_nyl();
void VarsToEdits_nyl();
void DoSettings4nyl();
// Raises CodecError, naming the field, for a byte above 255 and without the record
// of the sensor's identity (outside Save As); a text that is no number leaves its
// line out.
void EditToMemoParams_nyl();
// Serial number, device ID, kind number (32) and the calibration words 52 to 59 (not
// from a file); Edit_VS := Softwarestand_Text.
void Get_NR_VS_DI_VH_nyl();

namespace nyl {

FamilyRoutines routines();

// The D1 and D2 scroll bars' positions (tenths of a millimetre) of a register byte
// (offset code 128), and the byte a millimetre value is written as.
int positionOfByte(quint8 b);
long byteOfMm(double mm);

} // namespace nyl
