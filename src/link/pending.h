#pragma once
// What the detection window reads and calls in other windows that are still
// being built elsewhere. Each accessor or routine here is a small stand-in whose
// comment says what it stands for; once the owner has landed, its body becomes a
// plain member access or call, and the callers stay as they are.
#include <QString>

class QAbstractButton;
class QLabel;
class QSpinBox;
class QWidget;
class LevelBar;

namespace linkpending {

// Controls of other windows are found by their object name. While the owning
// window does not carry the control yet, a hidden one of that name is made on it,
// so that the link code and its tests have something to read and set.

// Main window MainDlg (stands for its members of the same names).
QAbstractButton *CheckBox_Messwerte(); // measured values are shown
QWidget *Panel_Messung();
QWidget *Panel_Target();
QWidget *Panel_Label_Target();
QLabel *Label_Target();
LevelBar *AbBar_Amplitude();
LevelBar *AbBar_Guete();

// Temperature adjustment TempDlg (stands for its members of the same names).
QLabel *Label_Echolaufzeit();
QLabel *Label_qel_Temp();
QSpinBox *SpinEdit_Entfernung();


// Stands for the model's DR_Vergleich (the measured value is compared with the
// detect range), set by the family dispatch.
extern bool DR_Vergleich;

// Stands for TForm_Etiketten_gavx::Teach_Befehl, the WR telegram (without CR)
// the teach-in wizard leaves for the next block-protocol detection.
extern QString Teach_Befehl;

// The main window's output lamps; and stand-ins for the DoMeasure of the numeric
// display and the recorder.
void LEDS(double Wert);
void NumericDlg_DoMeasure();
void SchreibDlg_DoMeasure();

// The stand-in variables back to their start values (with the link state).
void reset();

} // namespace linkpending
