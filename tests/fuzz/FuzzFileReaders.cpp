// libFuzzer target over the readers of the files a person hands the program (fuzzFileReaders).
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
    reportFaults("fuzz_file_readers", fuzzFileReaders(bytes).faults);
    return 0;
}
