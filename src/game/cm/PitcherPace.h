// With actual usage, how a club's pitchers stand against their real usage: each pitcher's relief
// games against his real ones, and the club's saves against its real saves, each as a share of the
// club's real games (`ActualTeamGames`) over its games so far, this one included.
#pragma once

#include <cstdint>
#include <optional>

struct GameSide;
struct PitcherRecord;

// A pitcher's relief against his real-life line with the club, all false without one.
struct ReliefPace {
    // His relief games (over all his records) have reached his real relief games' share of the
    // club's games (false without the club's real games).
    bool atReliefPace = false;
    // His relief games without a save have reached the share of his real ones (as above).
    bool atPaceWithoutSaves = false;
    // His real-life line with the club holds starts only.
    bool neverRelieved = false;
};
ReliefPace ReliefPaceOf(const GameSide& side, const PitcherRecord& pitcher);
// Whether the club's saves (its pitchers' rows) are below its real saves' share of its games;
// false without the club's real games.
bool BelowSavesPace(const GameSide& side);
// The batters a start of his faced in real life: his batters faced less, for each relief
// appearance, the batters the club's pitchers who only relieved faced per game; nothing without
// real starts.
std::optional<int> RealBattersPerStart(const GameSide& side, const PitcherRecord& pitcher);

const PitcherRecord* FindPitcher(const GameSide& side, std::int32_t playerID);
