// The first-round pairings of a tournament bracket, which every table builder and the bracket
// generator take.
#pragma once

#include <cstdint>
#include <vector>

// The TeamIdx of the team placed in each pairing slot, in slot order. Pairing k is slots 2k-1 and
// 2k (elements 2k-2 and 2k-1); the team of the odd slot is the series' first team, that of the even
// slot its second.
struct Pairings {
    std::vector<std::int32_t> TeamIdx;
};
