// The libFuzzer entry of every target: QB_FUZZ_HEADER holds the target's check,
// QB_FUZZ_CHECK names it. The same check replays the seed corpus in the tests.
#include QB_FUZZ_HEADER

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString failure = QB_FUZZ_CHECK(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
