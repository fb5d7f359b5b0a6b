// The season a first start builds from the data the program ships, so that a new data folder
// comes with a season ready to play.
#pragma once

#include "league/seasons/ExportFiles.h"
#include "transfer/lahman/road/SeasonRoad.h"

class Database;

inline constexpr char FirstStartSeasonName[] = "1985 Season";
inline constexpr char FirstStartCaption[] = "Building the 1985 season \u2026";

// Whether the common database lists no season: only then is the season built.
bool listsNoSeason(Database& common);

struct [[nodiscard]] FirstStartSeasonOutcome {
    bool built = false;
    QString error; // when not built: why; nothing of the season is left
    SeasonRoadOutcome road;
};

// Builds "1985 Season" with the season road from the shipped folder's lahman-1985 and
// retrosheet-1985/GL1985.TXT, with the shipped "Data sources.txt" as its own, and makes it
// active. On any failure nothing of the season is left, no season is active and the outcome says
// why; it never raises.
FirstStartSeasonOutcome buildFirstStartSeason(Program& program, const QString& shippedFolder,
    SeasonGenerators& generators, const SeasonRoadProgress& progress = {});
