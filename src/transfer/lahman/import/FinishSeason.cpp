// The finish sequence of the Lahman import.
#include "transfer/lahman/import/FinishSeason.h"

#include "data/roster/PlayerImages.h"
#include "league/seasons/ActiveSeasonHold.h"
#include "league/seasons/SeasonRecords.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "transfer/lahman/calibration/YearEffectCalibration.h"
#include "transfer/lahman/import/LeagueAlignment.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/import/TeamHomeSettings.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace {

class FinishRun {
public:
    FinishRun(SeasonBuild& build, const LahmanProgress& progress)
        : build_(build)
        , progress_(progress)
    {
    }

    // Shows the caption, runs each piece of work in a transaction of its own and yields. The
    // problems a piece reports are listed; a piece that fails is rolled back, and it and every
    // later step are not run: the season cannot be played as built.
    void step(const QString& caption, std::initializer_list<std::function<GeneratorReport()>> works)
    {
        if (failed())
            return;
        progress_.report({caption, 0, 0});
        for (const auto& work : works)
            runInTransaction(caption, work);
        progress_.yield();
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
            failure = QStringLiteral("%1 failed: %2").arg(withoutWait(caption), QString::fromUtf8(error.what()));
        }
    }

    bool failed() const { return !failure.isEmpty(); }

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

void GenerateComputerManagers(
    FinishRun& run, GenerationContext& context, SeasonGenerators& generators, const FinishOptions& options)
{
    QStringList teams;
    auto rows = context.season.openRecordset(QStringLiteral("SELECT teamID FROM ZOLTTeams ORDER BY TeamIdx"));
    for (; !rows.eof(); rows.moveNext())
        teams << rows.field(0).toText();
    for (const QString& teamId : teams) {
        run.runInTransaction(QStringLiteral("Generating the computer manager of %1").arg(teamId), [&] {
            ManagerInputs inputs;
            bool bothKinds = false;
            if (options.chkIncludeDH)
                inputs.GenDHLineups = true;
            else if (options.chkNoDH)
                inputs.GenDHLineups = false;
            else if (options.chkDHAndNoDH)
                inputs.GenDHLineups = bothKinds = true;
            inputs.GenBasedOnUsage = options.chkGenBasedOnUsage;
            inputs.GenLineupNbr = 1;
            GeneratorReport report = generators.generateComputerManager(context, teamId, inputs);
            if (bothKinds) {
                inputs.GenLineupNbr = 3;
                inputs.GenDHLineups = false;
                report.problems << generators.generateComputerManager(context, teamId, inputs).problems;
            }
            return report;
        });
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
                AssignPlayerImages(season, program.app.DataPath);
                return GeneratorReport{};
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
        if (!saveRealHomeSettings(season, *program.CommonDb))
            throw std::runtime_error("the common database has no \"Neutral Park\" for the teams to play in");
        return GeneratorReport{};
    }});
    std::vector<EraCalibration> calibration;
    if (options.chkGenBatterPitcherCells)
        run.step(QStringLiteral("Calibrating the Year Effects ... Please Wait"), {[&] {
            calibration = calibrateSeasonYearEffects(*program.CommonDb, season);
            switchOnYearEffects(season);
            return GeneratorReport{};
        }});
    outcome.problems = run.problems;
    outcome.problems.removeDuplicates();
    if (run.failed()) {
        build.discard();
        outcome.error = run.failure;
        return outcome;
    }

    ActiveSeasonHold hold(program, build.seasonName());
    try {
        Transaction record(*program.CommonDb);
        AddOrReuseSeasonRecord(*program.CommonDb, build.seasonName());
        writeYearEffectCells(*program.CommonDb, calibration);
        const QString swapError = build.swapIn();
        if (!swapError.isEmpty()) {
            outcome.error = swapError;
            return outcome;
        }
        record.commit();
        build.confirmListed();
    } catch (const std::exception& error) {
        // A season swapped in whose listing was rolled back goes too.
        if (build.swappedIn()) {
            try {
                removeUnlistedSeasonBuilds(program.app.DataPath, *program.CommonDb);
            } catch (const std::exception&) {
                // The next start takes it away.
            }
        }
        build.discard();
        outcome.error = QString::fromUtf8(error.what());
        return outcome;
    }
    outcome.yearEffectCells = describeCalibration(calibration);
    outcome.finished = true;
    return outcome;
}
