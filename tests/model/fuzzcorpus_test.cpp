// The fuzz targets' seed corpora of the block text, parameter files and the
// sensor list, replayed as ordinary tests.
#include "support/fuzzcorpus.h"
#include "model/blocktext_fuzz.h"
#include "model/sensorlist_fuzz.h"

TEST(FuzzCorpus, BlockTextSeeds) { fuzzcorpus::replay("blocktext", blocktextfuzz::exercise); }
TEST(FuzzCorpus, ParameterFileSeeds) { fuzzcorpus::replay("paramfile", blocktextfuzz::exerciseFile); }
TEST(FuzzCorpus, SensorListSeeds) { fuzzcorpus::replay("sensorlist", sensorlistfuzz::exercise); }
