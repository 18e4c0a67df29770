// The measurement lines' fuzz seeds, replayed as an ordinary test.
#include "measure/decode_fuzz.h"
#include "support/fuzzcorpus.h"

#include <set>

TEST(FuzzCorpus, MeasurementLineSeeds) { fuzzcorpus::replay("measureline", decodefuzz::exercise); }

// The fuzz target reaches every format of the decoder through its sensor table.
TEST(FuzzCorpus, MeasurementSensorsSelectEveryFormat)
{
    std::set<measure::LineFormat> reached;
    for (size_t i = 0; i < std::size(decodefuzz::kSensors); ++i)
        for (const quint8 settings : {0x00, 0x10})
            reached.insert(measure::selectFormat(decodefuzz::context(quint8(i), settings, 0)));
    for (int f = int(measure::LineFormat::None); f <= int(measure::LineFormat::Zdr); ++f)
        EXPECT_TRUE(reached.count(measure::LineFormat(f))) << "format " << f << " not reached";
}
