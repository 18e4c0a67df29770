#include "codecs/typenumber/vrtplus_edit.h"

// Placeholder: the writer is built next.
void EditToMemoParams_vrtplus() {}
