// The measurement lines' fuzz seeds, replayed as an ordinary test.
#include "support/fuzzcorpus.h"
#include "measure/decode_fuzz.h"

TEST(FuzzCorpus, MeasurementLineSeeds) { fuzzcorpus::replay("measureline", decodefuzz::exercise); }
