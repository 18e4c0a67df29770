#pragma once
// The kibo-group codec (kibo, welo, fyrf, hovf): the distance conversions between the
// blocks' counts and millimetres, the identity step and the reader between the block
// text in the expert form's MemoParams, the image, the decoded values and the controls.
#include "model/dispatch.h"

#include <QString>
#include <QtGlobal>

// Millimetres of the count hi * 256 + lo, the transit-time offset Wert_LT taken off
// when `offset` is set; never negative. The factor follows Sensor_Typnummer.
double RawToMm_kibo(quint8 lo, quint8 hi, bool offset);
// Low and high byte ("%3.3d") of the count of `mm` (rounded half to even), Wert_LT
// added when `offset` is set, as a 16-bit two's-complement pattern.
QString MmToLoStr_kibo(bool offset, double mm);
QString MmToHiStr_kibo(bool offset, double mm);

// The sensor's identity, calibration and temperature values from the block in
// MemoParams into the expert form, so that the next write sends them back. The image
// stays the set in work.
void Get_NR_VS_DI_VH_kibo();
// The block into the image, then the layout at the base the tag chose into the
// decoded values and the identity edits; the block's own type number (relative
// byte 0) picks the factors and branches.
void MemoToVars_kibo();

namespace kibo {
// The count of `mm` before it is cut to 16 bits (writers refuse what does not fit).
qint64 countOf(bool offset, double mm);
// The calibration edits and the potentiometer edit from their variables.
void showCalibration();
// Edit_kibo_TM and the temperature-compensation edits from their variables.
void showCompensation();
// The routines the family dispatch runs for the kibo group; fyrf and hovf sensors
// have writers of their own.
FamilyRoutines routines();
FamilyRoutines fyrfRoutines();
FamilyRoutines hovfRoutines();
} // namespace kibo
