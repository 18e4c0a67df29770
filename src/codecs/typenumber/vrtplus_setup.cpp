#include "codecs/typenumber/vrtplus_edit.h"

// Placeholder: the window set-up is built next.
void DoSettings4vrtplus() {}
