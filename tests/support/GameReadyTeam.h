// A team that a game can be set up with: regulars at every position with a bench, five starters
// and four relievers, saved lineups against either hand with and without the DH, depth charts,
// the rotation, relief and closer lists, and a computer-manager row.
#pragma once

#include "support/SeasonBuilder.h"

#include <QString>

#include <map>
#include <vector>

struct GameReadyTeam {
    qint32 teamIdx = 0;
    QString teamId;
    // The regulars by position ("C", "1B", ... "RF", "DH") and the bench ("C2", "1B2", "IF", "OF").
    std::map<QString, qint32> batters;
    std::vector<qint32> starters; // the rotation in order; the second throws left-handed
    std::vector<qint32> relievers; // the first is the closer
    // lineupID of the saved lineups 1 to 4: against right- and left-handers without the DH, then
    // against right- and left-handers with the DH. The pitcher bats ninth without the DH.
    std::vector<qint32> lineupIds;
    std::map<QString, qint32> depthIds; // lineupID of the depth chart of a position: "C", ... "PH"
    std::map<QString, qint32> listIds; // lineupID of the rotation "S", the relievers "R", the closers "C"
};

// Regular i of the batting order, by position.
inline const char* const GameReadyBattingOrder[] = {"CF", "SS", "1B", "RF", "LF", "3B", "2B", "C"};

// Adds the team; `teamFields` set fields of its ZOLTTeams row. Each regular rates 2 at his
// position (the catcher 3), each pitcher 1, so a lineup's DR total is 18 with its pitcher.
GameReadyTeam addGameReadyTeam(
    Database& db, const QString& teamId, const QString& fullName, const Fields& teamFields = {});
