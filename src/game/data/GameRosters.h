// Clearing both sides' game rosters before a game, finding a player's box-score lines, and the
// warning about a pitcher who must be replaced.
#pragma once

#include <QString>

#include <cstdint>

struct Program;
struct GameState;

// Empties both sides' lineup details (slots, runners, scorers, pitcher) and the counts of the
// game copies of their players and resting pitchers.
void ClearGameLineups(GameState& game);

// Empties both sides' batting and fielding lines, pitchers used (their win, loss and save marks
// and the must-be-replaced mark among them) and line score. Player IDs and types of the lines
// stay until the box-score set-up overwrites them; a cleared line is never active.
void ClearGameRosters(GameState& game);

// How a search chooses the side: from the half-inning, from LookupSide, or neither (no search).
struct PlayerLookup {
    std::int16_t FindUsesHalfInning = 0;
    std::int16_t FindUsesLookupSide = 0;
    QString LookupSide; // "V" or "H"
    std::uint8_t LookupSlot = 0;
};

// The index of the active batting line of the side (the batting side with FindUsesHalfInning,
// LookupSide with FindUsesLookupSide; the visitors when the two point at different sides) whose
// batting slot is LookupSlot; 0 when none.
std::uint8_t FindGameBatter(const GameState& game, const PlayerLookup& lookup);

// The index of the active fielding line: with FindUsesLookupSide, of LookupSide's lines by
// LookupSlot; otherwise of the fielding side's lines by PlayFielderPos. 0 when none matches.
std::uint8_t FindGameFielder(const GameState& game, const PlayerLookup& lookup);

// Warns, for each side whose current pitcher must be replaced and whose defence has not changed,
// that he has reached the league's limit for relievers, and sets ReplacementRequired.
void CheckPitcherFatigue(Program& program);
