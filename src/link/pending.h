#pragma once
// What the detection window reads and calls in other windows that are still
// being built elsewhere. Each accessor or routine here is a small stand-in whose
// comment says what it stands for; once the owner has landed, its body becomes a
// plain member access or call, and the callers stay as they are.
#include <QString>

class QLabel;
class QSpinBox;

namespace linkpending {

// Controls of other windows are found by their object name. While the owning
// window does not carry the control yet, a hidden one of that name is made on it,
// so that the link code and its tests have something to read and set.

// Temperature adjustment TempDlg (stands for its members of the same names).
QLabel *Label_Echolaufzeit();
QLabel *Label_qel_Temp();
QSpinBox *SpinEdit_Entfernung();


// Stands for TForm_Etiketten_gavx::Teach_Befehl, the WR telegram (without CR)
// the teach-in wizard leaves for the next block-protocol detection.
extern QString Teach_Befehl;

// The stand-in variables back to their start values (with the link state).
void reset();

} // namespace linkpending
