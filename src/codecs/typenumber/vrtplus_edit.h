#pragma once
// The editing side of the vrt+ codec (every type number but 22): the display filler
// and the switching-channel decoding with its inverse (vrtplus_channels.cpp), the
// window set-up (vrtplus_setup.cpp) and the writer (vrtplus_writer.cpp).

// The expert form's flag bytes into their boxes, the channel modes, the pin-2
// function and the decoded distances into the main window (type 21: the shortened
// blind-zone values exchanged in). Type 20: nothing.
void VarsToEdits_vrtplus();
// The count edits of both channels into the decoded points of D1 and D2 by mode,
// the NO/NC buttons, the analog limits, the distances and the synchronisation lists.
void Handle_SSC_Modus_vrtplus();
// The main window's editors back into the expert form's count edits and flag bytes:
// the writer's first step.
void EditsToVars_vrtplus();
// The main window and the expert form laid out for the sensor's type number.
void DoSettings4vrtplus();
// MemoParams rebuilt from the controls and decoded values, 500 address lines.
void EditToMemoParams_vrtplus();

namespace codecs {
struct SwitchingFamily;
}
namespace vrtplus {
// The count edits and channel rules of vrt+ (qelta's are these with its differences).
const codecs::SwitchingFamily &switchingFamily();
} // namespace vrtplus
