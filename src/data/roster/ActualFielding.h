// The real-life fielding positions of a team's players, as the defence grid reads them.
#pragma once

#include "data/roster/FieldingRows.h"
#include "state/roster/FieldReads.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct ActualFieldingEntry {
    QString playerID; // the player's real-life key, compared with a batter's LahmanPlayerID
    std::array<QString, 8> FieldingPos = blankTexts<8>(2); // two blanks for an empty slot
    std::array<qint16, 8> FieldingGames{};
};

// The LahmanFielding lines of the team's players, in the order the table holds them: one entry
// per player, from his first year and stint found, with at most eight positions ("C" is kept
// as "C "). A season database without the table has none.
std::vector<ActualFieldingEntry> loadActualFielding(Database& db, const QString& teamId);
// The same from the club's rows read already.
std::vector<ActualFieldingEntry> actualFieldingOf(const FieldingRows& read);
