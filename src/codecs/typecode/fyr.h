#pragma once
// The codec of the fyr sensors: between the block text in MemoParams (addresses 000
// to 099, read and written register by register), the decoded values and the
// controls. Its address map is one table over the shared echo-time rows.
#include "codecs/echomap.h"
#include "model/dispatch.h"

#include <QString>
#include <QtGlobal>
#include <span>

// Echo-time counts, 5.822 per millimetre; a negative distance is written as 0.
double RawToMm_fyr(quint8 lo, quint8 hi);
QString MmToLo_fyr(double mm);
QString MmToHi_fyr(double mm);

void MemoToVars_fyr();
// Records the identity registers 000 to 017 of a block from the sensor: a write
// outside the production mode gives them back unchanged.
void Get_NR_VS_DI_VH_fyr();
void VarsToEdits_fyr();
void DoSettings4fyr();
// Raises CodecError, naming the field, for a value its register cannot hold, and
// outside the production mode and Save As without the sensor's identity record;
// MemoParams then stays as it was.
void EditToMemoParams_fyr();

namespace fyr {

// The address map of 010 to 099 (000 to 009 are character fields).
std::span<const codecs::echo::MapRow> map();
FamilyRoutines routines();

} // namespace fyr
