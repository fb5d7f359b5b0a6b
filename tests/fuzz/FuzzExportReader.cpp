// libFuzzer target for the game export files' reader (tests/fuzz/ExportReaderFuzz.cpp).
#include "fuzz/FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Runs one input through fuzzExportReader and turns a broken property into an abort, which
// libFuzzer records as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No copy is made: the array borrows libFuzzer's buffer, so nothing may keep it beyond this
    // call.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList faults = fuzzExportReader(input).faults;
    if (faults.isEmpty())
        return 0;
    std::fprintf(stderr, "fuzz_export_reader: %s\n", qPrintable(faults.join(QStringLiteral("; "))));
    std::abort();
}
