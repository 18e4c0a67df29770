// The reply parsers' fuzz seeds, replayed as ordinary tests.
#include "support/fuzzcorpus.h"
#include "link/replies_fuzz.h"

TEST(FuzzCorpus, RpFrameSeeds) { fuzzcorpus::replay("rpframe", repliesfuzz::exerciseRp); }
TEST(FuzzCorpus, DumpReplySeeds) { fuzzcorpus::replay("dumpreply", repliesfuzz::exerciseDump); }
