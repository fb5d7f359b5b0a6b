// The Lahman import: the chosen clubs with their players and real statistics, built into a new
// season database aside from the season's place.
#pragma once

#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/ImportProgress.h"
#include "transfer/lahman/import/LahmanTeamList.h"
#include "transfer/lahman/import/SeasonBuild.h"

#include <QString>

#include <memory>

class Database;
struct Program;

struct [[nodiscard]] LahmanImportOutcome {
    std::unique_ptr<SeasonBuild> build; // the imported season, not yet in place; null on failure
    QString error; // on failure: what to tell the user, the cause on its second line

    bool ok() const { return build != nullptr; }
};

inline constexpr char BuildFailedMessage[] = "Unable to build league database - please close open data files.";

// The number of Batting rows of the selected clubs: the progress bar's first maximum.
qint64 CountBattingRecords(Database& lahman, const LahmanTeamList& list);

// Imports the selected clubs of the list, in list order, from the staging database `lahman`
// into a copy of the template: each club's team row, batters and pitchers with their statistics
// and fielding lines, its lineup rows; then the head-to-head rows. Each club is one transaction.
// options.SeasonNameTemp names the season; a season of that name in another case keeps its
// spelling (CheckSeasonExists), and the build's seasonName() is the one used. Nothing is put in
// the season's place and SeasonsDB is not touched: finishLahmanSeason does both. On any failure
// the temporary file is removed and the outcome carries the message.
LahmanImportOutcome importLahmanSeason(Program& program, Database& lahman, const LahmanTeamList& list,
    const LahmanImportOptions& options, const LahmanProgress& progress = {});
