// libFuzzer target over a guest's game between two copies: the input is what the host sent at
// each fixture (fuzzIngame).
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTargetSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    reportFaults("fuzz_ingame", fuzzIngame(bytes).faults);
    return 0;
}
