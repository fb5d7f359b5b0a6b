// Finishing an imported season: leagues, divisions, the generators, then the season put in
// its place and listed in SeasonsDB.
#pragma once

#include "transfer/lahman/import/FinishOptions.h"
#include "transfer/lahman/import/ImportProgress.h"
#include "transfer/lahman/import/SeasonBuild.h"

#include <QString>
#include <QStringList>

class Database;
class SeasonGenerators;
struct Program;

struct [[nodiscard]] FinishOutcome {
    bool finished = false; // the season is in its place and has its SeasonsDB row
    QString error; // when not finished: why; an existing season of the name is as it was
    bool placingFailed = false; // every step ran; the season could not be put in its place or listed
    QStringList problems; // what the steps could not do, one line each, without repeats
    QStringList yearEffectCells; // the calibrated cells of each year effect, for the user
    QStringList calibrationPasses; // what each replay of the calibration made of each year effect

    bool ok() const { return finished; }
};

// Runs the finish steps the options ask for, in order, on the season built aside: BuildLeagues,
// BuildDivisions and AlignTeamDivisions (when aligned), splits, ratings, batter and pitcher
// cells, player images (with the cells), computer managers (per team; none for free agents);
// then the teams' ballpark (the neutral park) and designated-hitter rules of their years
// (saveRealHomeSettings); with generated cells, the leagues' year effects calibrated on the
// season's charts (calibrateSeasonYearEffects) and switched on. The calibrated cells are written
// into the common database with the SeasonsDB row, only when the season is in its place. `inputs` are what
// validateFinishOptions stored; the options must have passed it. Each step is one transaction; what a step reports is
// listed in `problems`. A step that fails ends the finish: nothing more runs, the build is discarded (the year effects
// its import added with it) and `error` names the step and why. Otherwise the season's database
// takes the place of any season of that name, with its "Data sources.txt", and its SeasonsDB row
// is written (an existing row of the name reused, its flags and Active cleared). When that
// season is the active one its database is closed for the swap and the active season checked
// again after it. The Lahman source, and the reopening of the active season the import's entry
// closed, are the caller's. Runs once per build.
FinishOutcome finishLahmanSeason(Program& program, SeasonBuild& build, const FinishOptions& options,
    const GenerationInputs& inputs, SeasonGenerators& generators, const LahmanProgress& progress = {});
