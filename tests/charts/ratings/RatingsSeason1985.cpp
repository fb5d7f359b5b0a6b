// The 1985 season imported by the Lahman import and finished with the splits and ratings runs.
#include "RatingsSeason1985.h"

#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/FinishSeason.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <stdexcept>

namespace {

// The import's generator steps served by the ratings library; the other steps do nothing.
class RatingsGenerators : public SeasonGenerators {
public:
    // Connects the import's finish to the ratings library: the finish calls these overrides, and
    // each of the two real ones runs its library function, keeps the full report in the run for
    // the tests and hands only the problems back. The run and the dice are held by reference, so
    // both must outlive the finish.
    RatingsGenerators(RatingsSeason1985& run, Dice& dice, QString seasonName)
        : run_(run)
        , dice_(dice)
        , seasonName_(std::move(seasonName))
    {
    }

    GeneratorReport generateSplits(GenerationContext& context, const SplitOptions& options) override
    {
        // The two batter-hand values come from the context's inputs, while the random and Retro
        // choices come from the options argument.
        SplitsRun splits;
        splits.SplitLHBvsLHP = context.inputs.SplitLHBvsLHP;
        splits.SplitRHBvsLHP = context.inputs.SplitRHBvsLHP;
        splits.SplitsRandomNoSplit = options.SplitsRandomNoSplit;
        splits.SplitsFromRetro = options.SplitsFromRetro;
        splits.DataPath = context.dataPath;
        splits.SeasonNameTemp = seasonName_;
        run_.splits = GenerateSplits(context.season, dice_, splits);
        return {run_.splits.problems};
    }
    GeneratorReport generatePlayerRatings(GenerationContext& context) override
    {
        run_.ratings = GeneratePlayerRatings(context.season, context.common);
        return {run_.ratings.problems};
    }
    GeneratorReport generateBatterCells(GenerationContext&) override { return {}; }
    GeneratorReport generatePitcherCells(GenerationContext&) override { return {}; }
    GeneratorReport generateComputerManager(GenerationContext&, const QString&, ManagerInputs&) override { return {}; }

private:
    RatingsSeason1985& run_;
    Dice& dice_;
    QString seasonName_;
};

// Looks the era up by name, so the callers depend on the shipped names and not on row numbers.
qint32 eraOf(Database& common, const char* name)
{
    return common.scalar(QStringLiteral("SELECT EraId FROM ZOLTYears WHERE EraName = ?"), {QString::fromLatin1(name)})
        .toLong();
}

} // namespace

RatingsSeason1985::RatingsSeason1985(Dice& dice)
    : program(folder.makeProgram())
{
    const QString name = QStringLiteral("1985 Season");
    auto opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    // A failed step throws out of the constructor, so no test goes on to compare numbers from a
    // season that was not built.
    if (opened.status != LahmanOpenStatus::Loaded)
        throw std::runtime_error(opened.message.toStdString());
    LahmanTeamList list = LoadLahmanTeams(*opened.source);
    std::vector<int> all;
    // Team numbers start at 1: a list of three teams gives 1, 2 and 3, which selects them all.
    for (int n = 1; n <= int(list.size()); ++n)
        all.push_back(n);
    MarkSelectedTeams(list, all);
    LahmanImportOptions importOptions;
    importOptions.SeasonNameTemp = name;
    // This limit counts outs, three to an inning: 90 / 3 = 30 innings.
    importOptions.ImportMinIPOuts = 90;
    importOptions.ImportMinAB = 50;
    auto imported = importLahmanSeason(*program, opened.source->db(), list, importOptions);
    if (!imported.ok())
        throw std::runtime_error(imported.error.toStdString());

    FinishOptions finish;
    // This list and eraListVisible go by the same league positions: AL, NL and a third one that is
    // hidden and has era 0.
    finish.LeagueEraID = {eraOf(*program->CommonDb, "1985 AL"), eraOf(*program->CommonDb, "1985 NL"), 0};
    finish.eraListVisible = {true, true, false};
    finish.chkAlign = true;
    finish.chkAssignImages = false;
    finish.chkGenBatterPitcherCells = false;
    finish.chkGenComputerMgr = false;
    finish.chkGenBasedOnUsage = false;
    GenerationInputs inputs;
    // Validation comes before the finish, because the inputs passed here are the ones the finish
    // is given.
    if (const auto problem = validateFinishOptions(finish, inputs))
        throw std::runtime_error(problem->message.toStdString());
    RatingsGenerators generators(*this, dice, name);
    // The finish calls back into generators, which assign to splits and ratings of this object.
    // That works inside the constructor because all members are already constructed when its body
    // runs.
    const FinishOutcome finished = finishLahmanSeason(*program, *imported.build, finish, inputs, generators);
    if (!finished.ok())
        throw std::runtime_error(finished.error.toStdString());
    problems = finished.problems;
    season = Database::open(folder.seasonDbPath(name));
}
