#pragma once
// The codec of the classic qel sensors (firmware generation "1.4 ") and of the pym
// sensors: between the block text in the expert form's MemoParams (addresses 000 to
// 099, read and written register by register), the decoded values and the controls.
#include "codecs/values.h"
#include "model/dispatch.h"

#include <QString>
#include <QtGlobal>

// Values only this family carries.
extern quint8 Wert_LV;
extern double Wert_SU;

// Converters of the family: echo-time counts, 5.822 per millimetre. The writers'
// converters take a text in the user's number format, raise ConversionError for a
// text that is no number and do not clamp (a negative distance wraps in 16 bits).
double RawToMm_qel14(quint8 lo, quint8 hi);
QString MmToLo_qel14(const QString &mm);
QString MmToHi_qel14(const QString &mm);

void MemoToVars_qel14();
void Get_NR_VS_DI_VH_qel14();
void VarsToEdits_qel14();
void DoSettings4qel14();
// Raises ConversionError when Edit_HU or Edit_HD holds no integer; MemoParams then
// holds only the tag line. Raises CodecError, naming the field, when a one-byte edit
// holds a number beyond 0 to 255; MemoParams then stays as it was.
void EditToMemoParams_qel14();

namespace qel14 {
FamilyRoutines routines();
} // namespace qel14
