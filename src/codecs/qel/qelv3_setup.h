#pragma once
// The window set-up of the qelV3 family and its kzr model: which editors, panels
// and menu items the main window and the expert form show for the decoded set,
// what the controls that depend on several values show, and the power-saving and
// synchronisation controls kept in step with the flag bits of the expert form.

// The set-ups run under the window fill flag: nothing they change is written. The
// input locks are applied on every way out, also when the set-up ends early
// (a device ID that is no number raises ConversionError).
void DoSettings4qelV3();
void DoSettings4kzr();
void Set_Sync_Multiplex_qelV3();
void Set_Stromsparmodus_qelV3();
// The power-saving choice of the ADD ON panel into the display flag bits.
void Handle_Stromsparmodus_qelV3();

namespace qelv3 {
// What the set-up does to the sensitivity spin edits, the strobe way, the third
// sensitivity item and the gain-ramp table; the kzr display filler runs them too,
// without copying the chosen row into the "gering" pair (copyRow false). The strobe
// way is shown with its change handler held back, so a read keeps the strobe time
// and the "gering" pair as the block holds them.
void gainRampSteps(bool copyRow);
} // namespace qelv3
