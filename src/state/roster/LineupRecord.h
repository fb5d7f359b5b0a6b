// One saved lineup, depth chart or pitcher list of a team in memory (a Lineups row).
#pragma once

#include "state/roster/FieldReads.h"

#include <QString>

#include <array>
#include <cstdint>

// Slot arrays: element k (0..8) is slot k + 1 (the fields playerID1 .. playerID9 and so on).
// Fixed-width texts hold blanks when empty.
struct LineupRecord {
    qint32 lineupID = 0;
    QString LineupType = QStringLiteral(" "); // "L", "D", "S", "R" or "C"
    QString DepthType = QStringLiteral("  "); // the position of a depth chart
    qint16 BattingvsL = 0;
    qint16 BattingvsR = 0;
    bool DH = false; // the lineup has the designated hitter (hasDesignatedHitter); not stored
    qint32 GameID = 0;
    std::array<qint32, 9> playerID{};
    std::array<QString, 9> Position = blankTexts<9>(2);
    std::array<QString, 9> PlayerType = blankTexts<9>(1); // "B" batter, "P" pitcher
    // Work values of the computer manager and internet play; not stored.
    std::array<qint16, 9> SlotRating{};
    std::array<QString, 9> SlotMark = blankTexts<9>(1);
    std::array<QString, 9> SlotRole = blankTexts<9>(1);
    qint32 playerIDP = 0; // the lineup's pitcher
    QString LineupName;
};
