#pragma once
// The codecs of the vrt group's base type: the identity reader of the group, the
// codec of type code 000 (short vrt and, with Flag_pic, the pic variant) and the
// codec of type code 003 (ssi). They walk the register block in MemoParams (27 to
// 79, one register a line) and write it back from the controls.
#include "model/dispatch.h"

void Get_NR_VS_DI_VH_vrt();

void MemoToVars_vrt000();
void VarsToEdits_vrt000();
void DoSettings4vrt000();
// Raises CodecError, naming the field, for a value its register cannot hold and
// without the record of the sensor's identity (outside Save As); MemoParams then
// stays as it was.
void EditToMemoParams_vrt000();
// The blind-zone word of Edit_BZ and Edit_SI; raises ConversionError when one of
// them holds no number.
int BlindzoneToRegister_vrt000();

void Get_NR_VS_DI_VH_ssi();
void MemoToVars_ssi();
void VarsToEdits_ssi();
void DoSettings4ssi();
void EditToMemoParams_ssi();
int BlindzoneToRegister_ssi();

namespace vrt {
FamilyRoutines identityRoutines();
FamilyRoutines vrt000Routines();
FamilyRoutines ssiRoutines();
} // namespace vrt
