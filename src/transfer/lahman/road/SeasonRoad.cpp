// A playable season from a Lahman database in one run.
#include "transfer/lahman/road/SeasonRoad.h"

#include "data/roster/TeamList.h"
#include "league/seasons/SeasonActivate.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonRemoval.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/FailureText.h"
#include "platform/sys/TextFiles.h"
#include "program/Program.h"
#include "settings/schedule/RetroScheduleImport.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/FinishOptions.h"
#include "transfer/lahman/import/FinishSeason.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/YearEffectLists.h"
#include "transfer/lahman/import/YearEffectRows.h"
#include "transfer/lahman/road/GameLogStarts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

namespace {

// Runs the steps in order, timing each, until one fails.
class RoadRun {
public:
    // Only references are kept, so the outcome and the progress must outlive the run. Each step
    // adds to the one outcome the caller later returns.
    RoadRun(SeasonRoadOutcome& outcome, const SeasonRoadProgress& progress)
        : outcome_(outcome)
        , progress_(progress)
    {
    }

    // Runs `step`, which returns an error text (empty on success); an exception is a failure too.
    template <typename Step> bool run(const char* caption, Step step)
    {
        // Captions are Latin-1 literals; the converted text serves the callback, the list of steps
        // and the error prefix alike.
        const QString name = QString::fromLatin1(caption);
        if (progress_.stepStarted)
            progress_.stepStarted(name);
        QElapsedTimer timer;
        timer.start();
        QString error;
        try {
            error = step();
        } catch (const std::exception& failure) {
            // Anything derived from std::exception ends here as text, so a step may throw or
            // return its error and the caller sees the same result.
            error = failureText(failure);
        }
        // The time is recorded before the error is looked at, so a step that failed is listed too,
        // as the last one.
        outcome_.steps.push_back({name, timer.elapsed()});
        if (error.isEmpty())
            return true;
        // The caption goes in front of the reason: a read that finds no clubs gives "Reading the
        // Lahman database: no clubs of 1927".
        outcome_.error = name + QStringLiteral(": ") + error;
        return false;
    }

private:
    SeasonRoadOutcome& outcome_;
    const SeasonRoadProgress& progress_;
};

// The finish page's choices for a real season: each league slot gets its league's year effect
// of the year, and the plate-appearance factor is the one the page suggests for them.
std::optional<QString> chooseYearEffects(
    Database& common, const LahmanImportResults& results, int year, FinishOptions& finish)
{
    // The returned optional is reversed from the usual sense: a value is the error text, and
    // nullopt means that `finish` has been filled.
    const YearEffectLists lists = LoadYearEffectLists(common, results);
    const QStringList leagues = leagueSlots(results);
    std::array<double, 3> slotFactors{};
    finish.eraListVisible = lists.visible;
    // There are at most three slots, the size of slotFactors; further leagues would be passed
    // over.
    for (int slot = 0; slot < leagues.size() && slot < 3; ++slot) {
        // For the year 1927 and a slot text "AL" the effect sought is "1927 AL"; the match is
        // exact, case included.
        const QString name = QStringLiteral("%1 %2").arg(year).arg(leagues[slot]);
        // 0 stands for "not found". The search doesn't stop at a match, so the last of several
        // effects with the same name counts.
        qint32 eraId = 0;
        for (const YearEffectItem& item : lists.items)
            if (item.EraName == name)
                eraId = item.EraId;
        if (eraId == 0)
            return QStringLiteral("no year effect \"%1\"").arg(name);
        finish.LeagueEraID[size_t(slot)] = eraId;
        // LeagueEraID is indexed from 0 but LoadPAFactor is given the slot counted from 1. Each
        // factor returned overwrites the one before, so the text left is that of the last slot
        // that yielded one.
        if (auto factor = LoadPAFactor(common, slotFactors, slot + 1, eraId))
            finish.txtPAFactor = *factor;
    }
    // Without leagues the loop above runs zero times and reports nothing, so this case needs its
    // own check.
    if (leagues.isEmpty())
        return QStringLiteral("the clubs belong to no league");
    return std::nullopt;
}

// The clubs as the schedule check sees them before the season exists: their season IDs.
std::vector<TeamListEntry> clubsOf(const LahmanTeamList& teams)
{
    std::vector<TeamListEntry> clubs;
    for (const LahmanTeamEntry& entry : teams)
        if (entry.Selected) {
            TeamListEntry club;
            // The number is the list's size before the club is added, plus one: the first selected
            // club gets 1, the next 2, and unselected entries use up no number. These numbers hold
            // only until gamesOfSeasonClubs translates them.
            club.TeamIdx = qint32(clubs.size() + 1);
            club.teamID = entry.SeasonTeamID;
            clubs.push_back(club);
        }
    return clubs;
}

// The checked games of `clubs` (as clubsOf numbered them) with the TeamIdx of the same clubs in
// the built season; nothing when a club is not there under its teamID.
std::optional<std::vector<NewGame>> gamesOfSeasonClubs(
    std::vector<NewGame> games, const std::vector<TeamListEntry>& clubs, const std::vector<TeamListEntry>& season)
{
    // Maps the provisional number to the season's own. If club 3 has the teamID "NYA" and the
    // season holds "NYA" as TeamIdx 7, each 3 in the games becomes 7.
    std::map<qint32, qint32> seasonIndex;
    for (const TeamListEntry& club : clubs) {
        const auto found = std::find_if(
            season.begin(), season.end(), [&](const TeamListEntry& team) { return team.teamID == club.teamID; });
        if (found == season.end())
            return std::nullopt;
        seasonIndex[club.TeamIdx] = found->TeamIdx;
    }
    for (NewGame& game : games) {
        // at() throws for a number that clubsOf didn't give out, and the running step reports that
        // as its error. `games` is a copy, so the checked games of the caller keep their numbers.
        game.VisitorTeamIndex = seasonIndex.at(game.VisitorTeamIndex);
        game.HomeTeamIndex = seasonIndex.at(game.HomeTeamIndex);
    }
    return games;
}

// The rules of a season name the road takes: the options page's, its length, and no season of
// that name (in SeasonsDB or as a folder with its database).
QString seasonNameProblem(Program& program, const QString& name)
{
    // Only the name is filled in; the other fields keep the page's defaults, so the check can only
    // turn on the name or on a default.
    ImportOptionsPage page;
    page.txtLeagueName = name;
    if (auto problem = checkImportOptionsPage(page))
        return problem->message;
    // The length depends on the data folder as well as the name, so one name can pass on one
    // installation and be too long on another.
    if (const QString tooLong = seasonPathTooLongText(program.app.DataPath, name); !tooLong.isEmpty())
        return tooLong;
    if (isSeasonNameTaken(*program.CommonDb, name) || CheckSeasonExists(program, name).databaseExists)
        return QStringLiteral("a season named \"%1\" exists already; delete it in the program or choose another "
                              "name")
            .arg(name);
    return QString();
}

// Takes away a season that was listed but could not be made active, and the year effects its
// import added.
void removeListedSeason(Program& program, const QString& seasonName, const QStringList& yearEffects)
{
    try {
        // The road knows the season by name only. This is the query the activation step uses,
        // lowest LeagueID first, so both speak of the same row.
        const Value leagueId = program.CommonDb->scalar(
            QStringLiteral("SELECT LeagueID FROM SeasonsDB WHERE LeagueName = ? ORDER BY LeagueID"), {seasonName});
        // Without a row there is no season to remove, and only the year effects are taken back.
        if (!leagueId.isNull())
            (void)RemoveSeason(program, qint32(leagueId.toLong()), seasonName);
        removeYearEffects(*program.CommonDb, yearEffects);
    } catch (const std::exception&) {
        // What could not be taken away is told by the failure the caller reports.
    }
}

} // namespace

// The steps are lambdas that share the locals below by reference: reading fills `source` and
// `teams`, checking fills `readLog` and `checkedLog`, importing fills `build`, and later steps
// rely on these. Each failure returns at once, with the outcome as far as it got.
SeasonRoadOutcome buildSeasonFromLahman(Program& program, const SeasonRoadRequest& request,
    SeasonGenerators& generators, const SeasonRoadProgress& progress)
{
    SeasonRoadOutcome outcome;
    RoadRun road(outcome, progress);
    // Declared before `build`, so that on an early return the build is destroyed first and the
    // source after it.
    std::unique_ptr<LahmanSource> source;
    std::unique_ptr<SeasonBuild> build;
    LahmanTeamList teams;
    QString seasonName = request.seasonName;
    outcome.seasonName = seasonName;

    const bool read = road.run(RoadStepRead, [&] {
        LahmanOpenOptions options;
        options.converterProgram = request.converterProgram;
        LahmanOpenResult opened = openLahmanSource(request.lahmanFile, options);
        if (opened.status != LahmanOpenStatus::Loaded)
            return opened.message;
        // Taken out of `opened`, which ends with this lambda; the import and the count of the
        // starting lineups still need the source's database.
        source = std::move(opened.source);
        outcome.problems << source->warnings();
        teams = LoadLahmanTeams(*source);
        std::vector<int> chosen;
        // Entries are counted from 1 for the two functions below: clubs of the year at the indexes
        // 0 and 4 are passed as 1 and 5. Hence the "- 1" wherever `teams` is indexed.
        for (int entry = 1; entry <= int(teams.size()); ++entry)
            if (teams[size_t(entry - 1)].yearID == request.year)
                chosen.push_back(entry);
        if (chosen.empty())
            return QStringLiteral("no clubs of %1").arg(request.year);
        // Games are later matched to clubs by season ID alone, so two chosen clubs must not share
        // one.
        if (auto duplicate = CheckDuplicateTeamIDs(teams, chosen))
            return QStringLiteral("two clubs have the ID %1").arg(teams[size_t(duplicate->entry1 - 1)].SeasonTeamID);
        // Sets the selection that clubsOf reads in the next step.
        MarkSelectedTeams(teams, chosen);
        return QString();
    });
    if (!read)
        return outcome;

    // The game log is read and checked once, before anything is built, and its games scheduled.
    std::vector<TeamListEntry> checkedClubs;
    // Kept outside the step because the schedule step counts the starting lineups from the same
    // records.
    RetroGames readLog;
    RetroScheduleCheck checkedLog;
    const bool checked = road.run(RoadStepCheck, [&] {
        if (const QString problem = seasonNameProblem(program, request.seasonName); !problem.isEmpty())
            return problem;
        // Without a game log the step ends well after the name check, and the schedule step
        // further down is skipped on the same condition.
        if (request.gameLog.isEmpty())
            return QString();
        checkedClubs = clubsOf(teams);
        // Asked before the file is read as text, so that such a file is refused with its own
        // reason and not for what a reading would make of it.
        if (const std::optional<QString> wide = wideTextFileProblem(request.gameLog))
            return QStringLiteral("the game log %1: %2").arg(QDir::toNativeSeparators(request.gameLog), *wide);
        const std::optional<QString> text = readTextFile(request.gameLog);
        if (!text)
            return QStringLiteral("the game log %1: Import file could not be read - Import Aborted")
                .arg(QDir::toNativeSeparators(request.gameLog));
        readLog = readRetroGames(*text, RetroFileKind::GameLog);
        // The season has no team numbers yet, so the games come back with the provisional ones of
        // checkedClubs.
        checkedLog = checkRetroGames(readLog, checkedClubs, RetroFileKind::GameLog, request.year);
        if (!checkedLog.message.isEmpty())
            return QStringLiteral("the game log %1: %2")
                .arg(QDir::toNativeSeparators(request.gameLog), checkedLog.message);
        return QString();
    });
    if (!checked)
        return outcome;

    const bool imported = road.run(RoadStepImport, [&] {
        ImportOptionsPage page;
        page.txtLeagueName = request.seasonName;
        LahmanImportOutcome result
            = importLahmanSeason(program, source->db(), teams, importOptionsFromPage(page), progress.lahman);
        if (!result.ok())
            return result.error;
        build = std::move(result.build);
        // From here on the name is the one the build carries, not the one requested, because the
        // later look-ups in SeasonsDB go by it.
        seasonName = build->seasonName();
        outcome.seasonName = seasonName;
        outcome.problems << build->summary.lines();
        build->sources.lahmanSource = lahmanSourceName(request.lahmanFile);
        // Only the file's name is noted, without its folder.
        if (!request.gameLog.isEmpty())
            build->sources.gameLog = QFileInfo(request.gameLog).fileName();
        build->dataSourcesText = request.dataSources;
        return QString();
    });
    if (!imported)
        return outcome;

    if (!request.gameLog.isEmpty()) {
        const bool scheduled = road.run(RoadStepSchedule, [&] {
            Database& season = build->db();
            const std::vector<TeamListEntry> seasonTeams = readAllTeams(season, 0);
            // The usual way: the games checked before the import are renumbered and written,
            // without reading the file again.
            if (const auto games = gamesOfSeasonClubs(checkedLog.games, checkedClubs, seasonTeams)) {
                replaceSchedule(season, *games);
                outcome.scheduledGames = int(games->size());
            } else {
                // Reached when a club isn't in the season under the teamID it was checked with.
                // The file is then read anew against the teams the season really has.
                const ScheduleImportResult result
                    = ImportRetroGameLogSchedule(season, seasonTeams, request.gameLog, request.year);
                if (!result.succeeded)
                    return result.message;
                outcome.scheduledGames = result.games;
            }
            // Needs both databases open, the season being built and the Lahman source, which is
            // why the source is kept until after the finish.
            const GameLogStartsCount starts = writeGameLogStarts(season, source->db(), readLog, request.year);
            // Unmatched places are told to the user but don't fail the step.
            if (starts.unmatched > 0)
                outcome.problems << QStringLiteral("%1 places of the game log's starting lineups belong to batters "
                                                   "without a batting line with their club (players the import left "
                                                   "out); they count for nobody.")
                                        .arg(starts.unmatched);
            return QString();
        });
        if (!scheduled)
            return outcome;
    }

    // Copied while the build exists: it is released before activation, and a failed activation
    // needs the list to undo the effects.
    const QStringList yearEffects = build->yearEffectsAdded();
    // A failure once every generator ran is the placing's, not the generators'.
    std::optional<QString> placingError;
    const bool finished = road.run(RoadStepFinish, [&] {
        FinishOptions finish;
        finish.chkAlign = true;
        finish.chkAssignImages = false;
        finish.chkDHAndNoDH = true;
        finish.refitKeptErrors = request.refitKeptErrors;
        if (auto missing = chooseYearEffects(*program.CommonDb, build->results, request.year, finish))
            return *missing;
        GenerationInputs inputs;
        // Checks the choices and fills `inputs`, which the finish takes along with them, so it has
        // to come first.
        if (auto problem = validateFinishOptions(finish, inputs))
            return problem->message;
        const FinishOutcome result = finishLahmanSeason(program, *build, finish, inputs, generators, progress.lahman);
        // Added before the result is tested, so the problems reach the user even when the finish
        // failed.
        outcome.problems << result.problems;
        if (result.placingFailed)
            placingError = result.error;
        if (!result.ok())
            return result.error;
        outcome.yearEffectCells = result.yearEffectCells;
        outcome.calibrationPasses = result.calibrationPasses;
        return QString();
    });
    // Build first, then source, and both before the season is made active; nothing below uses
    // either.
    build.reset();
    source.reset();
    if (!finished) {
        // Replaces the text run() composed: "Generating ratings, charts and managers: ..." becomes
        // "Putting the season in its folder: ...", as the generators weren't what failed.
        if (placingError)
            outcome.error = QStringLiteral("%1: %2").arg(QLatin1String(RoadPlacingSeason), *placingError);
        return outcome;
    }

    const bool activated = road.run(RoadStepActivate, [&] {
        // The finish has listed the season by now; its LeagueID is looked up by name because
        // ActivateSeason takes the number.
        const Value leagueId = program.CommonDb->scalar(
            QStringLiteral("SELECT LeagueID FROM SeasonsDB WHERE LeagueName = ? ORDER BY LeagueID"), {seasonName});
        if (leagueId.isNull())
            return QStringLiteral("the season is not listed");
        if (ActivateSeason(program, qint32(leagueId.toLong())) != ActivationOutcome::Opened)
            return QStringLiteral("the season cannot be opened");
        return QString();
    });
    if (!activated) {
        // At this point the season is already listed, so dropping the build no longer undoes it
        // and it must be removed explicitly.
        removeListedSeason(program, seasonName, yearEffects);
        return outcome;
    }
    // Filled only on success; after a failure the list stays empty.
    outcome.yearEffectsAdded = yearEffects;
    outcome.built = true;
    return outcome;
}
