/*
 * Lists the codecs as a constant table, one row per Codec value with the function that supplies
 * its FamilyRoutines. The rows hold only function addresses, so reading the table calls none of
 * them. One namespace may serve several codecs: vrt fills five rows, kibo three and qelv3 two.
 */
#include "codecs/built.h"

#include "codecs/qel/gavm.h"
#include "codecs/qel/nylplus.h"
#include "codecs/qel/qel14.h"
#include "codecs/qel/qelv3.h"
#include "codecs/typecode/fyr.h"
#include "codecs/typecode/gak.h"
#include "codecs/typecode/nyl.h"
#include "codecs/typecode/pef.h"
#include "codecs/typecode/qrv.h"
#include "codecs/typecode/typecode.h"
#include "codecs/typenumber/gavx.h"
#include "codecs/typenumber/kibo.h"
#include "codecs/typenumber/nyl113.h"
#include "codecs/typenumber/qelta.h"
#include "codecs/typenumber/qrvplus.h"
#include "codecs/typenumber/vrtplus.h"

namespace codecs {

std::span<const BuiltCodec> builtCodecs()
{
    // Static because the returned span only points at these rows; a local array would be gone once
    // the function returned.
    static const BuiltCodec kBuilt[] = {
        {Codec::qel14, qel14::routines},
        {Codec::qelV3, qelv3::qelV3Routines},
        {Codec::kzr, qelv3::kzrRoutines},
        {Codec::vrtplus, vrtplus::routines},
        {Codec::qelta, qelta::routines},
        {Codec::vrt, vrt::identityRoutines},
        {Codec::vrt000, vrt::vrt000Routines},
        {Codec::ssi, vrt::ssiRoutines},
        {Codec::kibo, kibo::routines},
        {Codec::gavx, gavx::routines},
        {Codec::nylplus, nylplus::routines},
        {Codec::gavm, gavm::routines},
        {Codec::fyrf, kibo::fyrfRoutines},
        {Codec::hovf, kibo::hovfRoutines},
        {Codec::nyl113, nyl113::routines},
        {Codec::qrvplus, qrvplus::routines},
        {Codec::yqs, vrt::yqsRoutines},
        {Codec::yq4, vrt::yq4Routines},
        {Codec::qrv, qrv::routines},
        {Codec::fyr, fyr::routines},
        {Codec::pef, pef::routines},
        {Codec::nyl, nyl::routines},
        {Codec::gak, gak::routines},
        {Codec::zefa, zefa::routines},
    };
    // The span takes its length from the array type, so there is no separate row count to keep in
    // step.
    return kBuilt;
}

} // namespace codecs
