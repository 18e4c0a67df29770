#pragma once
// The codecs of the vrt group: the identity reader of the group, the codec of type
// code 000 (short vrt and, with Flag_pic, the pic variant), of 003 (ssi), of yqs
// (001, 002, 007) and of yq4 (004). They walk the register block in MemoParams (27 to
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

// Type codes 001, 002 and 007 (no writer for 007).
void MemoToVars_yqs();
void VarsToEdits_yqs();
void DoSettings4yqs();
// Runs the exit handler of the output page in front first: its twin takes its edits.
void EditToMemoParams_yqs();
// The word of Wert_BZ with the SI typed in Edit_SI; raises ConversionError without a
// number there or for a type code without a timer formula ("007").
int BlindzoneToRegister_yqs();
double RawToMm_yqs(quint8 lo, quint8 hi);
// The D1 points := the D2 points.
void CopyD2ToD1_yqs();

// Type code 004.
void Get_NR_VS_DI_VH_yq4();
void MemoToVars_yq4();
void VarsToEdits_yq4();
void DoSettings4yq4();
void EditToMemoParams_yq4();
// The word of the numbers in Edit_BZ and Edit_SI; raises ConversionError without one.
int BlindzoneToRegister_yq4();
double RawToMm_yq4(quint8 lo, quint8 hi);

namespace vrt {
FamilyRoutines identityRoutines();
FamilyRoutines vrt000Routines();
FamilyRoutines ssiRoutines();
FamilyRoutines yqsRoutines();
FamilyRoutines yq4Routines();
} // namespace vrt
