#include "codecs/typenumber/vrtplus_edit.h"

// Placeholder: the display filler and the channel decoding are built next.
void VarsToEdits_vrtplus() {}
void Handle_SSC_Modus_vrtplus() {}
void EditsToVars_vrtplus() {}
