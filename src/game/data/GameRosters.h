// Clearing both sides' game rosters before a game, and the warning about a pitcher who must be
// replaced.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct GameState;

// Empties both sides' lineup details (slots, runners, scorers, pitcher; the batter up stays, the
// lineup window sets it), their game copies of players and their resting pitchers; one man's
// records are told by their Lahman IDs until an internet start-up says otherwise.
void ClearGameLineups(GameState& game);

// Empties both sides' batting and fielding lines, pitchers used and line score.
void ClearGameRosters(GameState& game);

// For each side whose current pitcher must be replaced and whose defence has not changed since:
// sets ReplacementRequired and returns the warning, visitors first ("Visitors Pitcher has thrown
// 5 Innings - Must be replaced.", with the league's limit for relievers in innings). The caller
// shows each under FatigueWarningTitle in the game's warning colours.
std::vector<QString> CheckPitcherFatigue(GameState& game, std::int16_t relieverMaxIPOuts);
inline const QString FatigueWarningTitle = QStringLiteral("Pitcher Fatigue");
