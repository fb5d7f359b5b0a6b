// Flags are bool in memory; the stored Yes/No columns, the saved-game file and the messages to
// the other machine keep them as -1 (set) and 0.
#pragma once

#include <cstdint>

constexpr std::int16_t storedFlag(bool set)
{
    return set ? -1 : 0;
}
