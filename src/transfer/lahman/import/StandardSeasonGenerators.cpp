// The program's season generators: each step calls the generator of its subsystem.
#include "transfer/lahman/import/SeasonGenerators.h"

#include "charts/generation/ChartRun.h"
#include "charts/manager/ComputerManagerGeneration.h"
#include "charts/manager/ComputerManagerTeam.h"
#include "charts/ratings/GenerateSplits.h"
#include "charts/ratings/PlayerRatings.h"
#include "data/actual/ActualStats.h"
#include "data/roster/Lineups.h"
#include "transfer/lahman/import/ManagerReadAhead.h"

#include <optional>

#include <stdexcept>

namespace {

// A chart run's notes are the step's problems; a run that made no charts (a database failure,
// no leagues) ends the step, since the season's players would have none.
GeneratorReport chartReport(const ChartRunResult& result)
{
    if (result.status != ChartRunStatus::Done)
        throw std::runtime_error(
            (result.failure.isEmpty() ? QStringLiteral("no charts were made") : result.failure).toStdString());
    GeneratorReport report;
    report.problems << result.notes;
    return report;
}

GeneratorReport ratingsReport(const RatingsReport& report)
{
    if (report.noLeagues)
        throw std::runtime_error("the season has no leagues: nobody was rated");
    return {report.problems};
}

class StandardSeasonGenerators : public SeasonGenerators {
public:
    explicit StandardSeasonGenerators(int managerReaders)
        : managerReaders_(managerReaders)
    {
    }

    GeneratorReport generateSplits(GenerationContext& context, const SplitOptions& options) override
    {
        SplitsRun run;
        run.SplitLHBvsLHP = context.inputs.SplitLHBvsLHP;
        run.SplitRHBvsLHP = context.inputs.SplitRHBvsLHP;
        run.SplitsRandomNoSplit = options.SplitsRandomNoSplit;
        run.SplitsFromRetro = options.SplitsFromRetro;
        run.DataPath = context.dataPath;
        run.SeasonNameTemp = context.seasonName;
        return {GenerateSplits(context.season, context.dice, run).problems};
    }
    GeneratorReport generatePlayerRatings(GenerationContext& context) override
    {
        return ratingsReport(GeneratePlayerRatings(context.season, context.common));
    }
    GeneratorReport generateFieldingRatings(GenerationContext& context) override
    {
        return ratingsReport(GeneratePlayerRatings(context.season, context.common, {.FieldingOnly = true}));
    }
    GeneratorReport generateBatterCells(GenerationContext& context) override
    {
        ChartRunInputs inputs;
        inputs.GenPAFactor = context.inputs.GenPAFactor;
        inputs.PlayerSeed = context.playerSeed;
        return chartReport(GenerateBatterCells(context.season, context.common, inputs, {context.dice}));
    }
    GeneratorReport generatePitcherCells(GenerationContext& context) override
    {
        ChartRunInputs inputs;
        inputs.GenPitcherOutFactor = context.inputs.GenPitcherOutFactor;
        inputs.PlayerSeed = context.playerSeed;
        return chartReport(GeneratePitcherCells(context.season, context.common, inputs, {context.dice}));
    }
    // One pass; the finish runs the second pass of "DH and No DH" itself with what this one left.
    GeneratorReport generateComputerManager(
        GenerationContext& context, const QString& teamId, ManagerInputs& inputs) override
    {
        const bool secondPass
            = inputs.GenLineupNbr > 1 && read_ && readFrom_ == &context.season && read_->roster.teamID == teamId;
        if (!secondPass) {
            std::optional<ClubReading> ahead = readAhead_ ? readAhead_->take(teamId) : std::nullopt;
            read_ = ahead ? std::move(*ahead) : readClubForManager(context.season, teamId, inputs.GenBasedOnUsage);
            readFrom_ = &context.season;
        }
        ComputerManagerTeam team = read_->roster;
        team.TeamLineups = readTeamLineups(context.season, teamId);
        ManagerOptions options;
        options.GenBasedOnUsage = inputs.GenBasedOnUsage;
        options.GenLineups = inputs.GenLineups;
        options.GenDHLineups = inputs.GenDHLineups;
        options.GenLineupNbr = inputs.GenLineupNbr;
        options.GenDepthCharts = inputs.GenDepthCharts;
        options.GenStarters = inputs.GenStarters;
        options.GenClosers = inputs.GenClosers;
        options.GenRelievers = inputs.GenRelievers;
        options.GenIgnoreInactive = inputs.GenIgnoreInactive;
        if (options.GenBasedOnUsage && !read_->actual)
            read_->actual = LoadActualStats(context.season, teamId);
        const ManagerReport report = GenerateComputerManager(
            context.season, team, options, options.GenBasedOnUsage ? &*read_->actual : nullptr);
        if (secondPass)
            read_.reset();
        if (report.failed())
            throw std::runtime_error(report.error.toStdString());
        inputs.GenBasedOnUsage = options.GenBasedOnUsage;
        inputs.GenLineupNbr = options.GenLineupNbr;
        return {report.problems};
    }

    void startComputerManagers(
        GenerationContext& context, const QStringList& teams, const ManagerInputs& first) override
    {
        try {
            readAhead_ = ManagerReadAhead::start(context.season, teams, first.GenBasedOnUsage, managerReaders_);
        } catch (const std::exception&) {
            readAhead_.reset(); // every club is read as it comes
        }
    }
    void endComputerManagers() override
    {
        if (auto ahead = std::move(readAhead_))
            ahead->finish();
    }

private:
    const int managerReaders_;
    std::unique_ptr<ManagerReadAhead> readAhead_;
    // The two passes of "DH and No DH" work on one roster: the second, from lineup 3, takes the
    // batters, pitchers and actual statistics the first read, which no pass changes, and reads
    // only the lineups again.
    const Database* readFrom_ = nullptr;
    std::optional<ClubReading> read_;
};

} // namespace

std::unique_ptr<SeasonGenerators> standardSeasonGenerators()
{
    return standardSeasonGeneratorsWithReaders(defaultManagerReaders());
}

std::unique_ptr<SeasonGenerators> standardSeasonGeneratorsWithReaders(int managerReaders)
{
    return std::make_unique<StandardSeasonGenerators>(managerReaders);
}
