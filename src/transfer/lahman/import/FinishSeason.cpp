// The finish sequence of the Lahman import.
#include "transfer/lahman/import/FinishSeason.h"

#include "data/roster/PlayerImages.h"
#include "league/seasons/ActiveSeasonHold.h"
#include "league/seasons/SeasonRecords.h"
#include "league/seasons/UnlistedSeasons.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseCopy.h"
#include "platform/sys/FailureText.h"
#include "program/Program.h"
#include "transfer/lahman/calibration/KeptPlayerRows.h"
#include "transfer/lahman/calibration/ReplayCalibration.h"
#include "transfer/lahman/calibration/YearEffectCalibration.h"
#include "transfer/lahman/import/LeagueAlignment.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/import/TeamHomeSettings.h"
#include "transfer/lahman/import/YearEffectRows.h"

#include <QTemporaryDir>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

class FinishRun {
public:
    FinishRun(SeasonBuild& build, const LahmanProgress& progress)
        : build_(build)
        , progress_(progress)
    {
    }

    // Shows the caption, runs each piece of work in a transaction of its own, yielding after each. The
    // problems a piece reports are listed; a piece that fails is rolled back, and it and every
    // later step are not run: the season cannot be played as built.
    void step(const QString& caption, std::initializer_list<std::function<GeneratorReport()>> works)
    {
        if (failed())
            return;
        progress_.report({caption, 0, 0});
        for (const auto& work : works) {
            runInTransaction(caption, work);
            progress_.yield();
        }
    }

    void runInTransaction(const QString& caption, const std::function<GeneratorReport()>& work)
    {
        if (failed())
            return;
        try {
            Transaction transaction(build_.db());
            const GeneratorReport report = work();
            transaction.commit();
            problems << report.problems;
        } catch (const std::exception& error) {
            failure = QStringLiteral("%1 failed: %2").arg(withoutWait(caption), failureText(error));
        }
    }

    bool failed() const { return !failure.isEmpty(); }
    void report(const QString& caption) const { progress_.report({caption, 0, 0}); }
    void yield() const { progress_.yield(); }

    QStringList problems;
    QString failure;

private:
    static QString withoutWait(const QString& caption)
    {
        QString text = caption;
        return text.remove(QStringLiteral(" ... Please Wait"));
    }

    SeasonBuild& build_;
    const LahmanProgress& progress_;
};

// The last two passes, one of which the season keeps, replay the whole season twice each, side by
// side where two processors can play them: one replay of a season moves a league's figures by a
// point or two, which the passes would chase. The passes before, whose corrections are the
// largest, play half the season each, two quarters of it side by side, in a quarter of the time:
// a later part starts its clubs afresh (no games played, every pitcher rested), and its games
// score a little more than the same days of a whole season, which the later passes see. Fixed
// numbers, so that a build with --seed calibrates the same on any machine.
constexpr int ReplaysPerPass = 2;
constexpr int EarlyPassParts = 4;
constexpr int EarlyPassPlayedParts = 2;
constexpr int EarlyPasses = MostReplayPasses - 2;

// The calibration by replay of the eras the model calibrated, on copies of the season built and
// of the common database; what it could not do is one of the run's problems. The eras' rows and
// scales being tried live in a working copy of the common database, which the replays copy and
// the generators read when a pass places the season's charts or letters again; the user's own
// common database takes the kept ones with the season's listing. Returns the figures of each
// pass and which was kept, for the user.
QStringList calibrateByReplaying(Program& program, SeasonBuild& build, FinishRun& run, GenerationContext& context,
    SeasonGenerators& generators, std::vector<EraCalibration>& eras)
{
    QStringList lines;
    QTemporaryDir folder;
    std::unique_ptr<Database> working;
    try {
        if (!folder.isValid())
            throw std::runtime_error("no folder for a working copy of the common database");
        const QString path = folder.filePath(QStringLiteral("calibration.mdb"));
        copyDatabase(*program.CommonDb, path, QStringLiteral("the working copy of the common database"));
        working = Database::open(path);
    } catch (const std::exception& error) {
        run.problems
            << QStringLiteral("The year effects could not be calibrated by replay: %1").arg(failureText(error));
        return lines;
    }
    const auto tryEras = [&](const std::vector<EraCalibration>& tried) {
        Transaction writing(*working);
        writeYearEffectCells(*working, tried);
        writing.commit();
    };
    // The passes place a player's chart with the same throws each time, so that it changes only
    // where his counts do and a pass sees its corrections, not another layout's luck.
    const auto playerSeed = std::uint64_t(context.dice.draw() * 16777216.0f);
    int pass = 0;
    ReplayCalibrationRequest request;
    request.realTotals = build.realTotals;
    request.replay = [&](const std::vector<EraCalibration>& tried) {
        run.report(QStringLiteral("Replaying the Season to Calibrate (%1 of %2) ... Please Wait")
                       .arg(++pass)
                       .arg(MostReplayPasses));
        tryEras(tried);
        SeasonReplayRequest replay;
        replay.seasonName = QStringLiteral("Calibration");
        if (pass <= EarlyPasses) {
            replay.seeds = {std::uint64_t(pass)};
            replay.parts = EarlyPassParts;
            replay.playedParts = EarlyPassPlayedParts;
        } else {
            for (int k = 1; k <= ReplaysPerPass; ++k)
                replay.seeds.push_back(std::uint64_t((pass - 1) * ReplaysPerPass + k));
        }
        replay.whileWaiting = [&] { run.yield(); };
        return replaySeason(build.db(), *working, replay);
    };
    request.placeCharts = [&](const std::vector<EraCalibration>& tried, const ChartsToPlace& place) {
        tryEras(tried);
        GenerationContext scaled{
            context.season, *working, context.dice, context.dataPath, context.seasonName, context.inputs, playerSeed};
        if (place.ratings)
            run.step(QStringLiteral("Rating the Fielders' Errors Again ... Please Wait"),
                {[&] { return generators.generateFieldingRatings(scaled); }});
        if (place.batters)
            run.step(QStringLiteral("Placing the Batters' Charts Again ... Please Wait"),
                {[&] { return generators.generateBatterCells(scaled); }});
        if (place.pitchers)
            run.step(QStringLiteral("Placing the Pitchers' Charts Again ... Please Wait"),
                {[&] { return generators.generatePitcherCells(scaled); }});
        if (run.failed())
            throw std::runtime_error(run.failure.toStdString());
    };
    KeptPlayerRows kept(build.db());
    request.keepCharts = [&] { kept.keep(); };
    request.restoreCharts = [&](const std::vector<int>& lgIdxs) {
        run.report(QStringLiteral("Keeping the Better Calibration ... Please Wait"));
        kept.restore(lgIdxs);
    };
    request.recalibrate = [&](EraCalibration& era) { recalibrateEra(*working, build.db(), era); };
    try {
        const ReplayCalibrationOutcome outcome = calibrateByReplay(eras, request);
        for (const CalibrationPass& done : outcome.passes)
            lines << describePass(done);
        lines << describeKept(outcome);
        if (!outcome.error.isEmpty())
            run.problems << QStringLiteral("The year effects could not be calibrated by replay: %1").arg(outcome.error);
    } catch (const std::exception& error) {
        run.problems
            << QStringLiteral("The year effects could not be calibrated by replay: %1").arg(failureText(error));
    }
    return lines;
}

void GenerateComputerManagers(
    FinishRun& run, GenerationContext& context, SeasonGenerators& generators, const FinishOptions& options)
{
    QStringList teams;
    auto rows = context.season.openRecordset(QStringLiteral("SELECT teamID FROM ZOLTTeams ORDER BY TeamIdx"));
    for (; !rows.eof(); rows.moveNext())
        teams << rows.field(0).toText();
    ManagerInputs first;
    bool bothKinds = false;
    if (options.chkIncludeDH)
        first.GenDHLineups = true;
    else if (options.chkNoDH)
        first.GenDHLineups = false;
    else if (options.chkDHAndNoDH)
        first.GenDHLineups = bothKinds = true;
    first.GenBasedOnUsage = options.chkGenBasedOnUsage;
    first.GenLineupNbr = 1;
    generators.startComputerManagers(context, teams, first);
    for (const QString& teamId : teams) {
        run.runInTransaction(QStringLiteral("Generating the computer manager of %1").arg(teamId), [&] {
            ManagerInputs inputs = first;
            GeneratorReport report = generators.generateComputerManager(context, teamId, inputs);
            if (bothKinds) {
                inputs.GenLineupNbr = 3;
                inputs.GenDHLineups = false;
                report.problems << generators.generateComputerManager(context, teamId, inputs).problems;
            }
            return report;
        });
        run.yield();
    }
    try {
        generators.endComputerManagers();
    } catch (const std::exception& error) {
        if (!run.failed())
            run.failure = QStringLiteral("Generating the computer managers failed: %1").arg(failureText(error));
    }
}

} // namespace

FinishOutcome finishLahmanSeason(Program& program, SeasonBuild& build, const FinishOptions& options,
    const GenerationInputs& inputs, SeasonGenerators& generators, const LahmanProgress& progress)
{
    FinishOutcome outcome;
    if (build.finishStarted || build.swappedIn()) {
        outcome.error = QStringLiteral("The season %1 is being finished already.").arg(build.seasonName());
        return outcome;
    }
    build.finishStarted = true;
    Database& season = build.db();
    GenerationContext context{
        season, *program.CommonDb, program.dice(), program.app.DataPath, build.seasonName(), inputs};
    FinishRun run(build, progress);

    const LeagueChoices choices{options.LeagueEraID, options.chkAlign};
    run.step(QStringLiteral("Building League Data ... Please Wait"), {[&] {
        BuildLeagues(season, build, choices);
        return GeneratorReport{};
    }});
    if (options.chkAlign)
        run.step(QStringLiteral("Building Division Alignments ... Please Wait"), {[&] {
            BuildDivisions(season, build.results);
            AlignTeamDivisions(season, build.results);
            return GeneratorReport{};
        }});
    const SplitOptions splits{options.chkRandomDoNotSplit, options.chkRetro};
    if (options.chkGenLRSplits)
        run.step(QStringLiteral("Generating Lefty/Righty Splits ... Please Wait"),
            {[&] { return generators.generateSplits(context, splits); }});
    if (options.chkGenRatings)
        run.step(QStringLiteral("Generating Player Ratings ... Please Wait"),
            {[&] { return generators.generatePlayerRatings(context); }});
    if (options.chkGenBatterPitcherCells) {
        // Batter and pitcher cells are two pieces of work: one failing leaves the other.
        run.step(QStringLiteral("Generating Batter and Pitcher Cells ... Please Wait"),
            {[&] { return generators.generateBatterCells(context); },
                [&] { return generators.generatePitcherCells(context); }});
        if (options.chkAssignImages)
            run.step(QStringLiteral("Assigning Player Images ... Please Wait"), {[&] {
                const PlayerImageResult images = AssignPlayerImages(season, program.app.DataPath);
                GeneratorReport report;
                if (!images.folderFound)
                    report.problems << images.problem;
                return report;
            }});
    }
    if (options.chkGenComputerMgr && !run.failed()) {
        progress.report({QStringLiteral("Generating Computer Managers ... Please Wait"), 0, 0});
        // Free agents belong to no team: no manager is generated for them.
        if (!build.options.MakeFreeAgents)
            GenerateComputerManagers(run, context, generators, options);
        progress.yield();
    }
    run.step(QStringLiteral("Setting Ballparks and Designated Hitter Rules ... Please Wait"), {[&] {
        if (!saveRealHomeSettings(season, *program.CommonDb, build.teams))
            throw std::runtime_error("the common database has no \"Neutral Park\" for the teams to play in");
        return GeneratorReport{};
    }});
    std::vector<EraCalibration> calibration;
    if (options.chkGenBatterPitcherCells)
        run.step(QStringLiteral("Calibrating the Year Effects ... Please Wait"), {[&] {
            calibration = calibrateSeasonYearEffects(*program.CommonDb, season, build.realTotals);
            if (options.refitKeptErrors)
                refitKeptErasErrors(calibration);
            switchOnYearEffects(season);
            return GeneratorReport{};
        }});
    // A replay needs the computer managers.
    if (options.chkGenBatterPitcherCells && options.chkGenComputerMgr && !run.failed() && !build.realTotals.empty())
        outcome.calibrationPasses = calibrateByReplaying(program, build, run, context, generators, calibration);
    outcome.problems = run.problems;
    outcome.problems.removeDuplicates();
    if (run.failed()) {
        build.discard();
        outcome.error = run.failure;
        return outcome;
    }

    // The calibration's last copy and the placing each wait for the disk: events run between them.
    progress.yield();
    ActiveSeasonHold hold(program, build.seasonName());
    const QStringList yearEffectsAdded = build.yearEffectsAdded();
    try {
        QString swapError;
        {
            Transaction record(*program.CommonDb);
            AddOrReuseSeasonRecord(*program.CommonDb, build.seasonName());
            writeYearEffectCells(*program.CommonDb, calibration);
            swapError = build.swapIn();
            if (swapError.isEmpty())
                record.commit();
        }
        if (!swapError.isEmpty()) {
            // The build took its year effects away inside the listing, which is rolled back with
            // them: they go now, or they would stay in the common database with no season.
            try {
                removeYearEffects(*program.CommonDb, yearEffectsAdded);
            } catch (const std::exception&) {
                // They stay: year effects of a real season that later imports offer again.
            }
            outcome.error = swapError;
            outcome.placingFailed = true;
            return outcome;
        }
        build.confirmListed();
    } catch (const std::exception& error) {
        // A season swapped in whose listing was rolled back goes too.
        if (build.swappedIn()) {
            try {
                removeUnlistedSeasons(program.app.DataPath, *program.CommonDb);
            } catch (const std::exception&) {
                // The next start takes it away.
            }
        }
        build.discard();
        outcome.error = failureText(error);
        outcome.placingFailed = true;
        return outcome;
    }
    outcome.yearEffectCells = describeCalibration(calibration);
    outcome.finished = true;
    return outcome;
}
