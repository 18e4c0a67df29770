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

// The zefa and hub+ sensors: the fyr map with its differences, addresses 000 to 127
// (zefa register by register, hub+ as a dump), 14.555 counts per millimetre.
double RawToMm_zefa(quint8 lo, quint8 hi);
QString MmToLo_zefa(double mm);
QString MmToHi_zefa(double mm);

void MemoToVars_zefa();
// From a sensor's block only: version, serial number, calibration, temperature values
// and the device values of the expert form's zefa page; a file's block changes
// nothing but the family and the address count.
void Get_NR_VS_DI_VH_zefa();
void VarsToEdits_zefa();
// Warns of an on-delay or a filter method a zefa cannot take and sets them as the
// next write will carry them; the load goes on.
void DoSettings4zefa();
// Every address 000 to 127 from its image byte, replaced where the map names another
// source. Refuses as the fyr writer does.
void EditToMemoParams_zefa();

namespace fyr {

// The address map of 010 to 099 (000 to 009 are character fields).
std::span<const codecs::echo::MapRow> map();
FamilyRoutines routines();

} // namespace fyr

namespace zefa {

std::span<const codecs::echo::MapRow> map();
// The device-value edits of the expert form's zefa page from the image.
void showDeviceValues();
FamilyRoutines routines();

} // namespace zefa
