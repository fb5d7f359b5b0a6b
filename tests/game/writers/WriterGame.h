// A finished game laid out in memory for the result writers: "Visiting Club" (VIS, short name
// "Visitors") at "Home Club" (HOM, "Home"), nine innings, no lines yet; a scheduled game of
// 10 May 1985 written on 1 June 2024; the score sheet's grids laid out for empty lineups.
#pragma once

#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

#include <QString>

namespace writer_tests {

class WriterGame {
public:
    WriterGame();

    GameState game;
    ResultGame result; // points at game

    // A batting line and its fielding line at the same position and slot; the player's batter
    // record with the season average and totals given.
    GameBatterEntry& bat(Side side, int playerID, const QString& name, const QString& position, int slot);
    BatterRecord& batterRecord(Side side, int playerID, double average);
    // A pitcher line, and his pitcher record with a season record.
    UsedPitcherSlot& pitch(Side side, int playerID, const QString& name, int ipOuts);
    PitcherRecord& pitcherRecord(Side side, int playerID, int wins, int losses, int saves, double era);
    // Innings, each side's runs by inning, and totals from them.
    void lineScore(const std::vector<int>& visitorRuns, const std::vector<int>& homeRuns);
};

// The lines of a file's text, without their CR LF.
QStringList linesOf(const QString& text);

} // namespace writer_tests
