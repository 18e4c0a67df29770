#pragma once
// The codec of the qelV3 family (blocks V3, V5 and "V5-3") and of its kzr model,
// whose distance registers hold signed millimetres relative to an offset: the
// identity pre-parse, reader, display filler and writer between the block text in
// the expert form's MemoParams, the image, the decoded values and the controls.
#include "model/dispatch.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Converters of the family: echo-time counts (5.822 per millimetre) and the kzr
// model's signed millimetres.
double RawToMm_qelV3(quint8 lo, quint8 hi);
QString MmToLo_qelV3(double mm);
QString MmToHi_qelV3(double mm);
// The count of the distance rounded to whole millimetres, plus one.
QString MmToLoPlus1_qelV3(double mm);
QString MmToHiPlus1_qelV3(double mm);
double RawToMm_kzr(quint8 lo, quint8 hi);
// Raise ConversionError for a text that is no number.
QString SignedToLo_kzr(const QString &text);
QString SignedToHi_kzr(const QString &text);
// The model name of a version text by its fourth character.
QString Modellname_qelV3(const QString &version);

// The five routines (no arguments; they work on the shared variables and
// controls). The pre-parse and the readers raise CodecError for a version they
// cannot read; the writers for a one-byte value beyond 0..255, naming its field.
void Get_NR_VS_DI_VH_qelV3();
void Check_V5_qelV3();
void MemoToVars_qelV3();
void MemoToVars_kzr();
void VarsToEdits_qelV3();
void VarsToEdits_kzr();
void EditToMemoParams_qelV3();
void EditToMemoParams_kzr();

namespace qelv3 {

FamilyRoutines qelV3Routines();
FamilyRoutines kzrRoutines();

// The six hold and value spin edits of the expert form, its strobe time and the
// main window's strobe way (its change handler held back) as the block holds them.
void showSensitivityAndStrobe();
// The image bytes from register `address` on, low byte first.
quint32 imageNumber(int address, int bytes);

// The size of the block a block text carries (500, 255 or 100 addresses; 0 for no
// lines after the tag), by where its addresses stand and by its layout, not by its
// run of unbroken lines: a damaged line inside the block walks as the spare address,
// and notes after the block, also those shaped like address lines, stay notes.
int addressCount(const QStringList &lines);

} // namespace qelv3
