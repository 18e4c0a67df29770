// The settings file's fuzz seeds, replayed as an ordinary test.
#include "support/fuzzcorpus.h"
#include "shell/quilbini_fuzz.h"

TEST(FuzzCorpus, SettingsFileSeeds) { fuzzcorpus::replay("quilbini", quilbinifuzz::exercise); }
