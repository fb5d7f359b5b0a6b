// The 1985 season as the program builds it from the Lahman files of tests/data.
#include "charts/Imported1985Season.h"

#include "platform/sys/Rounding.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/FinishSeason.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/LahmanTeamList.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <stdexcept>

namespace {

constexpr qint64 LeftHand = 255;
constexpr qint64 RightHand = 65280;

// The splits of this fixture and the program's chart generators.
class FixtureGenerators : public SeasonGenerators {
public:
    GeneratorReport generateSplits(GenerationContext& context, const SplitOptions&) override
    {
        splitBattingLines(context.season, context.inputs.SplitLHBvsLHP, context.inputs.SplitRHBvsLHP);
        return {};
    }
    GeneratorReport generatePlayerRatings(GenerationContext&) override { return {}; }
    GeneratorReport generateBatterCells(GenerationContext& context) override
    {
        return standard_->generateBatterCells(context);
    }
    GeneratorReport generatePitcherCells(GenerationContext& context) override
    {
        return standard_->generatePitcherCells(context);
    }
    GeneratorReport generateComputerManager(GenerationContext&, const QString&, ManagerInputs&) override { return {}; }

private:
    std::unique_ptr<SeasonGenerators> standard_ = standardSeasonGenerators();
};

// The statistics in the order they are split, and whether the batter's hand adjusts the left part.
const std::pair<const char*, bool> SplitCounts[] = {{"AB", false}, {"GIDP", false}, {"SH", false}, {"SF", false},
    {"H", true}, {"2B", true}, {"3B", true}, {"HR", true}, {"RBI", true}, {"BB", true}, {"HBP", true}, {"SO", false}};

} // namespace

void splitBattingLines(Database& season, double leftHanded, double rightHanded)
{
    const double leftOuts
        = season
              .scalar(QStringLiteral("SELECT total(l.IPOuts) FROM LahmanPitching l WHERE EXISTS "
                                     "(SELECT 1 FROM ZOLTPitchers p WHERE p.LahmanPlayerID = l.playerID "
                                     "AND p.teamID = l.ZOLTTeamID AND p.Throws = ?)"),
                  {LeftHand})
              .toDouble();
    const double allOuts = season.scalar(QStringLiteral("SELECT total(IPOuts) FROM LahmanPitching")).toDouble();
    const double leftShare = leftOuts / allOuts;

    auto lines = season.openTable(QStringLiteral("LahmanBatting"));
    for (; !lines.eof(); lines.moveNext()) {
        const Value bats = season.scalar(
            QStringLiteral("SELECT bats FROM ZOLTBatters WHERE LahmanPlayerID = ? AND teamID = ? ORDER BY playerID"),
            {lines.field(QStringLiteral("playerID")), lines.field(QStringLiteral("ZOLTTeamID"))});
        if (bats.isNull())
            continue;
        const double adjustment = bats.toInt64() == LeftHand ? leftHanded
            : bats.toInt64() == RightHand                    ? rightHanded
                                                             : 0;
        lines.edit();
        for (const auto& [count, adjusted] : SplitCounts) {
            const qint64 total = lines.field(QLatin1String(count)).orIfNull(0).toInt64();
            const auto left = qint64(roundHalfEven(total * leftShare * (adjusted ? 1 + adjustment : 1)));
            lines.setField(QStringLiteral("vsLeft") + QLatin1String(count), left);
            lines.setField(QStringLiteral("vsRight") + QLatin1String(count), total - left);
        }
        lines.update();
    }
}

Imported1985Season::Imported1985Season(const QString& lahmanFolder, int skippedDraws)
{
    program_ = folder_.makeProgram();
    for (; skippedDraws > 0; --skippedDraws)
        program_->dice().draw();
    auto opened = openLahmanSource(lahmanFolder + QStringLiteral("/Teams.csv"));
    if (opened.status != LahmanOpenStatus::Loaded)
        throw std::runtime_error(opened.message.toStdString());
    LahmanTeamList list = LoadLahmanTeams(*opened.source);
    std::vector<int> all;
    for (int entry = 1; entry <= int(list.size()); ++entry)
        all.push_back(entry);
    MarkSelectedTeams(list, all);

    LahmanImportOptions options;
    options.SeasonNameTemp = QStringLiteral("1985 Season");
    options.ImportMinIPOuts = 90;
    options.ImportMinAB = 50;
    LahmanImportOutcome imported = importLahmanSeason(*program_, opened.source->db(), list, options);
    if (!imported.ok())
        throw std::runtime_error(imported.error.toStdString());

    const auto eraId = [&](const char* name) {
        return program_->CommonDb->scalar(QStringLiteral("SELECT EraID FROM ZOLTYears WHERE EraName = ?"), {name})
            .toLong();
    };
    FinishOptions finish;
    finish.LeagueEraID = {eraId("1985 AL"), eraId("1985 NL"), 0};
    finish.eraListVisible = {true, true, false};
    finish.chkAlign = true;
    finish.chkAssignImages = false;
    finish.chkGenComputerMgr = false;
    finish.chkGenBasedOnUsage = false;
    finish.txtPAFactor = QStringLiteral("0.892");
    GenerationInputs inputs;
    if (auto problem = validateFinishOptions(finish, inputs))
        throw std::runtime_error(problem->message.toStdString());
    FixtureGenerators generators;
    const FinishOutcome finished = finishLahmanSeason(*program_, *imported.build, finish, inputs, generators);
    if (!finished.ok())
        throw std::runtime_error(finished.error.toStdString());
    problems_ = finished.problems;
    season_ = Database::open(folder_.seasonDbPath(QStringLiteral("1985 Season")));
}
