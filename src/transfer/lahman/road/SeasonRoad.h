// A playable season from a Lahman database in one run: the clubs of a year imported, finished
// with the year's year effects and the program's generators, made active, given a ballpark and
// the designated-hitter rules of their year, and scheduled from a Retrosheet game log. Each step
// is the logic the windows call, with the choices a user would make for a real season.
#pragma once

#include "transfer/lahman/import/ImportProgress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct Program;
class SeasonGenerators;

struct SeasonRoadRequest {
    QString lahmanFile; // what the import's file choice takes: a CSV folder's Teams.csv, a SQLite or Access file
    int year = 0;
    QString seasonName;
    QString gameLog; // a Retrosheet game log; empty: no schedule
    QString converterProgram; // the Access converter; empty: this program
    QString dataSources; // the season's "Data sources.txt"; empty: the one the import writes
    bool refitKeptErrors = false; // eras whose cells are kept have their errors' scales fitted by replay
};

// The steps, in order, as their captions.
inline constexpr char RoadStepRead[] = "Reading the Lahman database";
inline constexpr char RoadStepCheck[] = "Checking the season name and the game log";
inline constexpr char RoadStepImport[] = "Importing the clubs";
inline constexpr char RoadStepSchedule[] = "Importing the schedule";
inline constexpr char RoadStepFinish[] = "Generating ratings, charts and managers";
inline constexpr char RoadStepActivate[] = "Making the season active";
// How a failure of the finish's end is told, once every generator ran: the season built could not
// be put in its folder or listed.
inline constexpr char RoadPlacingSeason[] = "Putting the season in its folder";

struct SeasonRoadStep {
    QString caption;
    qint64 milliseconds = 0;
};

struct [[nodiscard]] SeasonRoadOutcome {
    bool built = false;
    QString error; // when not built: the step that failed and why
    QString seasonName; // the spelling the season was built under
    QStringList problems; // what the import and the generators could not do, for the user
    QStringList yearEffectsAdded; // kept only when built
    QStringList yearEffectCells; // the calibrated cells of each year effect, for the user
    QStringList calibrationPasses; // what each replay of the calibration made of each year effect
    std::vector<SeasonRoadStep> steps; // the steps run, with their times
    int scheduledGames = 0;
};

struct SeasonRoadProgress {
    std::function<void(const QString& caption)> stepStarted;
    LahmanProgress lahman; // the import's and the finish's own progress
};

// Runs the road. The clubs are every Teams row of the year. Before anything is built the season
// name is checked (the options page's rules, at most SeasonNameLength characters, no season of
// that name) and the game log read and checked against the clubs' season IDs and the year. The
// import uses the options page's defaults (Min IP 30, Min AB 50, team colours) and adds the
// year's year effects the common database lacks; the game log, when given, becomes the
// schedule; the finish aligns the real leagues and divisions with each league's year effect of
// the year, the default splits, ratings, charts with the suggested plate-appearance factor,
// computer managers with and without the designated hitter from real usage, the neutral park
// and the designated-hitter rules of the year, and lists the season. Only then is it made
// active. Stops at the first step that fails and leaves nothing: no season listed, no file, no
// year effect added.
SeasonRoadOutcome buildSeasonFromLahman(Program& program, const SeasonRoadRequest& request,
    SeasonGenerators& generators, const SeasonRoadProgress& progress = {});
