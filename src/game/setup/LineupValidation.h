// The checks a side's lineup passes before a game starts, and before a change during a game is
// applied.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <optional>

struct GameSide;
struct GameState;
struct PitcherRecord;
struct RestingPitcherEntry;

// The ids of the refusals' messages: a lineup the game cannot be played with at all, and one that
// breaks a rule of the league.
inline constexpr char LineupPlayerMissing[] = "LineupPlayerMissing";
inline constexpr char LineupPositionMissing[] = "LineupPositionMissing";
inline constexpr char LineupDuplicatePlayer[] = "LineupDuplicatePlayer";
inline constexpr char LineupIncomplete[] = "LineupIncomplete";
inline constexpr char LineupReliefStarter[] = "LineupReliefStarter";
inline constexpr char LineupRestingStarter[] = "LineupRestingStarter";
inline constexpr char LineupUnfitPlayer[] = "LineupUnfitPlayer"; // injured or inactive

struct [[nodiscard]] LineupRefusal {
    Prompt message;
    // For an injured batter: the position filter entry of the batter roster that shows the
    // candidates for his place (1 "C ", 2 "1B" ... 8 "RF"); 0 leaves the filter as it is.
    int showByPosIndex = 0;
};

struct LineupValidationRules {
    bool useDH = false;
    bool exhibitionGame = false;
    bool inGameLineupChange = false; // only players, positions and duplicates are checked
    // Actual usage is in force (ActualUsageInForce): a reliever it lets start may start.
    bool actualUsage = false;
};

// Checks the side's LineupDetails against its roster and resting list and answers the first
// rule it breaks, in order: a player or a position missing, a player twice, then (before a game)
// incomplete positions, a relief pitcher starting (but one whom actual usage lets start), a resting
// starter, an injured (not in an exhibition) or inactive man in a batting slot (a batter, or a
// pitcher there other than the starter), an injured or inactive starter.
// The saved lineup in use must hold at least one of the side's batters. Nothing when the lineup
// passes.
[[nodiscard]] std::optional<LineupRefusal> ValidateLineup(
    const GameState& game, Side side, const LineupValidationRules& rules);

// The side's resting entry that is the pitcher's record or another of his; nothing when he is not
// resting.
const RestingPitcherEntry* RestingEntryOf(const GameSide& side, const PitcherRecord& pitcher);
// The same for the side's record of that ID, by name when the side holds none.
const RestingPitcherEntry* RestingEntryOf(const GameSide& side, std::int32_t pitcherID, const QString& pitcherName);
// "Selected Visitor Pitcher NAME is resting - cannot start a game", as the check refuses him.
Prompt RestingStarterRefusal(Side side, const QString& name);
