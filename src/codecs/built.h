#pragma once
// The family codecs that are built, installed in the family dispatch at start. A
// new codec adds its row to builtCodecs() and nothing else.
#include "model/dispatch.h"

#include <span>

namespace codecs {

struct BuiltCodec {
    Codec codec;
    FamilyRoutines (*routines)();
};
std::span<const BuiltCodec> builtCodecs();

} // namespace codecs
