#pragma once
// The kibo group's writers: the block of the set in work from the controls, by the
// writer column of the connected sensor's designation.
#include "codecs/typenumber/kibo_map.h"

#include <QStringList>

// kibo and welo (layout base 0), fyrf (also the type-5 sensor) and hovf (base 32).
void EditToMemoParams_kibo();
void EditToMemoParams_fyrf();
void EditToMemoParams_hovf();

namespace kibo {
// The block the writer of `column` makes; raises CodecError, naming the field, for a
// value its bytes cannot hold.
QStringList writtenBlock(Column column);
} // namespace kibo
