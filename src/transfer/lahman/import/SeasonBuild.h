// A season database built aside: a copy of the template in a temporary file in DATA08 that
// takes the season's place only when the whole import and its finish have succeeded. Until then
// an existing season of that name is untouched, and a build that is given up leaves nothing.
#pragma once

#include "transfer/lahman/calibration/LeagueTotals.h"
#include "transfer/lahman/import/DataSources.h"
#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/LahmanTeamList.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Database;

// What the import found among the clubs it imported; the finish reads it.
struct LahmanImportResults {
    bool ImportHasAL = false;
    bool ImportHasNL = false;
    bool ImportHasFL = false;
    bool ImportSameYear = true;
    int ImportFirstYear = 0;
};

// What the import could not take over as the Lahman database had it, for the user at the end.
struct LahmanImportSummary {
    QStringList valueNotes; // values read as empty (ClubDataCheck::notes), each with its place
    int playersWithoutMaster = 0; // named by their Lahman ID
    int playersWithUnknownHands = 0; // a bats or throws letter missing or unknown: right-handed
    int unsplitOutfieldLines = 0; // "OF" lines without left, centre and right field games, shared equally

    QStringList lines() const;
};

class SeasonBuild {
public:
    // Copies the template "ZOLT Base.mdb" of DATA08 into a new temporary file there and opens
    // it. Raises std::runtime_error (DbError for the database) on failure, leaving no file.
    static std::unique_ptr<SeasonBuild> begin(const QString& dataPath, const QString& seasonName);
    // Removes the temporary file unless the season was swapped in, and then also the year
    // effects the import added to the common database.
    ~SeasonBuild();
    SeasonBuild(const SeasonBuild&) = delete;
    SeasonBuild& operator=(const SeasonBuild&) = delete;

    const QString& seasonName() const { return seasonName_; }
    const QString& temporaryPath() const { return temporaryPath_; }
    // The season being built; open until swapIn or discard.
    Database& db() { return *db_; }

    // Closes the database, writes it to the disk and renames it over the season's database
    // (DATA08/<name>/ZOLT <name>.mdb), making the folder when it is missing, with the season's
    // "Data sources.txt" beside it. Returns an empty text on success; on
    // failure the text says why, the temporary file is removed and an existing season stays as
    // it was.
    QString swapIn();
    // Closes and removes the temporary file, and takes out the year effects the import added.
    void discard();
    bool swappedIn() const { return swappedIn_; }
    // Once the season is listed in SeasonsDB: the swapped-in season is no longer taken for an
    // unlisted build (removeUnlistedSeasons, league/seasons/UnlistedSeasons.h).
    void confirmListed();

    // Year effects the import added to the common database for this season: they stay only
    // when the season is swapped in.
    void noteAddedYearEffects(Database& common, const QStringList& eraNames);
    const QStringList& yearEffectsAdded() const { return yearEffectsAdded_; }

    // Set by the import for the finish.
    LahmanTeamList teams; // the list as imported; entries with Selected were imported
    LahmanImportOptions options;
    LahmanImportResults results;
    LahmanImportSummary summary;
    // What the season's "Data sources.txt" tells: the import sets the name and years, its caller
    // the Lahman database and any game log. A text set in dataSourcesText is written instead.
    DataSourcesFacts sources;
    QString dataSourcesText;
    // The imported clubs' real batting totals by league, which the calibration by replay aims at.
    std::vector<LeagueTotals> realTotals;
    // Set when the finish starts, so that it runs once.
    bool finishStarted = false;

private:
    SeasonBuild(QString dataPath, QString seasonName, QString temporaryPath, std::unique_ptr<Database> db);
    QString addedYearEffectsPath() const;

    QString dataPath_;
    QString seasonName_;
    QString temporaryPath_;
    std::unique_ptr<Database> db_;
    bool swappedIn_ = false;
    Database* common_ = nullptr;
    QStringList yearEffectsAdded_;
};

// Removes the temporary files of builds that a crash left in DATA08. Run at start-up, before
// any import can begin.
void removeAbandonedSeasonBuilds(const QString& dataPath);
// Takes out of the common database the year effects that builds a crash ended had added, which
// no season uses, and their lists with them (kept by none, even when the year effects cannot be
// taken out). Run at start-up once the common database is open, before any import can begin.
void removeAbandonedYearEffects(const QString& dataPath, Database& common);
