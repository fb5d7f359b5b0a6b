// What the batter and pitcher loaders take from the league rules and the windows' flags.
#pragma once

#include <QString>

#include <cstdint>

struct RosterLoadRules {
    QString DataPath; // the data folder, parent of "Player Images"
    qint16 EnhancedInjury = 0; // -1: order by LahmanPlayerID
    bool BBRefTablesExist = false; // outside single-player mode: order by name
    bool SinglePlayerMode = false; // order by playerID, no tournament overlay
    qint16 UseErrorRatings = 0; // -1: defence texts carry the error letters
    qint16 UseYellowXInjuryChart = 0; // not 0: injuries are read, otherwise blanked
    bool ShowPostSeasonStats = false; // tournament rows are laid over the season's
    qint16 EnhancedPitcherRestRule = 0; // not 0: PitchLessRest and PitchLessRest2 are read
    qint32 DefChartEraID = -1; // 1: chart numbers 10..15 of pitching charts are "tbd"
    QString TourneyType = QStringLiteral(" "); // "P": the season rest of pitchers is not read

    // The ORDER BY clause of a team's players under these rules.
    QString playerOrder() const;
    // True when the tournament rows are laid over the season statistics.
    bool overlaysTournament() const { return ShowPostSeasonStats && !SinglePlayerMode; }
};
