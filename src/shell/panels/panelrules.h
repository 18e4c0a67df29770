#pragma once
// Pure rules of the label, splice, web-edge and double-sheet panels: what a
// control's choice makes of bits and registers, apart from any widget.
#include <QString>
#include <cstdint>

namespace panels {

// ---- mounting distance (gak/gav and qrv) --------------------------------------------

// The distance the scroll bar shows, mm: maximum + offset − position.
int mountingDistance(int maximum, int offset, int position);
// Register 44 for a distance d (mm): the 500 kHz / qrv+2 formula when `alternative`,
// else the standard one; rounded half to even, the byte keeps the low 8 bits.
uint8_t mountingRegister(int d, bool alternative);
// Top of the sensor picture beside the scroll bar.
int mountingPictureTop(int position);

// ---- response time -------------------------------------------------------------------

// gak/gav: register 57 code to µs; a fixed repetition rate always gives 1950;
// a code above 15 gives 0.
int responseTimeGak(int code, bool fixedRate);
// gavm: the recipe word's text (MaskEdit_Rezeptspeicher0); a text without a
// number counts as code 0.
int responseTimeGavm(const QString &recipe0);

// ---- gak/gav response-time combo -----------------------------------------------------

struct AnsprechzeitRow {
    bool fixedRate;   // F1gak_0
    int register61;   // -1: unchanged
};
// Index 0..3 of ComboBox_Ansprechzeit; null for any other.
const AnsprechzeitRow *ansprechzeitRow(int index);

// ---- splice limits -------------------------------------------------------------------

// At least one box of a pair stays ticked: the box tested first is ticked when the
// other is not, and then the other when the first still is not.
struct SpliceBoxes {
    bool upper;
    bool lower;
};
SpliceBoxes spliceBoxes(bool upper, bool lower, bool upperFirst);

// ---- gavm function of output D --------------------------------------------------------

struct GavmFunction {
    bool radioVisible;
    bool bit3;
    bool bit4;
    int items;     // item texts: 0 carrier, 1 teach-in, 2 missing label, -1 unchanged
    int comboBack; // index the combo goes back to, -1 none
};
// Index of ComboBox_gavm_Funktion_D2 and bit 18 of the flag register 0.
GavmFunction gavmFunction(int index, bool bit18);

// ---- PlainLearn / SwiftLearn teach-in layouts ----------------------------------------

struct TeachLayout {
    bool labelGroupVisible;
    int labelGroupWidth; // -1 unchanged
    bool staticVisible;  // meaningful while the label group is visible
    int dynLeft;
    bool spliceGroupVisible;
    int spliceLeft;
    int spliceWidth;
    int labelText; // 0 label sensor, 1 splice sensor, 2 by F8gak_7
    bool swiftSuffix;
};
// gak: by the SwiftLearn combo index; null for an index that changes nothing.
const TeachLayout *gakTeachLayout(int index);
// gavm: SwiftLearn ticked, "Etikett" chosen.
const TeachLayout &gavmTeachLayout(bool swiftLearn, bool etikett);

// ---- gavx threshold edits ------------------------------------------------------------

// The text an edit keeps: `text` when it is a number from 0 to 102.3, else the
// value it had on entry (tag / 100, general format).
bool gavxThresholdValid(const QString &text);
QString gavxThresholdRestore(int tag);
int gavxThresholdTag(const QString &text);
// The working mode of the material adjustment flags (bits 4..7) and the response time
// in µs that bits 0..3 select.
int gavxWorkingMode(int flags);
int gavxResponseTimeUs(int flags);

// ---- qrv -----------------------------------------------------------------------------

struct TriggerBits {
    bool bit7;
    bool bit6;
};
// RadioGroup_Triggermode index 0..3 with the npn box.
TriggerBits qrvTrigger(int index, bool npn);
// RadioGroup_PTriggermode: bit 7 only.
bool qrvPTrigger(int index, bool npn);
struct QrvOutputs {
    const char *f2;
    const char *f3;
};
// D1 index 0..3, D2 index 0..1; null strings for indexes outside.
QrvOutputs qrvOutputs(int d1, int d2);

// ---- nyl+ switching window -------------------------------------------------------------

// Window range of the fork: 35 mm with nylplus_F0_1_6, else 12 mm.
int nylplusRange(bool wide);
struct NylplusCentre {
    int fenstermitte;
    int widthMaximum;
};
NylplusCentre nylplusCentre(int position, int range);
int nylplusWidth(int position, int range);

struct NylplusAnalog {
    const char *picture;
    int nahTop;
    const char *nahText;
    int fernTop;
    const char *fernText;
    bool bit5, bit6, bit7;
};
// RadioGroup_nylplus_analog index 0..3; null for any other.
const NylplusAnalog *nylplusAnalog(int index);

// ---- nyl ---------------------------------------------------------------------------------

// The foreground limits stay apart: D1 above D2 (tenths). The new position of the
// other bar after one moved, or the same when it need not move.
int nylD1After(int d1, int d2);
int nylD2After(int d1, int d2);
// The web picture: Pos_nyl_Sheet kept within ±3000, and its Left.
double nylSheetClamp(double pos);
int nylSheetLeft(double pos);

// ---- nyl113 --------------------------------------------------------------------------------

int nyl113AscFlags(int flags, int outputType /*0 current, 1 voltage*/);
int nyl113Characteristic(int flags, bool falling);
int nyl113Leds(int value, bool off);

} // namespace panels
