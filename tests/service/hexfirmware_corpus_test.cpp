// The fuzz target's seed corpus, replayed as an ordinary test.
#include "service/hexfirmware_fuzz.h"
#include "support/fuzzcorpus.h"

TEST(HexFirmwareCorpus, SeedsReadAndBuildCleanly)
{
    fuzzcorpus::replay("hexfirmware", hexfuzz::exercise);
}
