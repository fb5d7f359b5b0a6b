// libFuzzer target over the frame splitter and the message decoder: any bytes split and decode
// without failing, and an accepted message encodes and decodes to itself.
#include "net/protocol/WireCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WireCheck check = checkWireBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!check.consistent)
        __builtin_trap();
    return 0;
}
