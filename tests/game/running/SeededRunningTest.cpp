// Seeded whole games played by the computer managers with charts full of choices for the base
// runners: after every closed play the box score proves and the runs and runners agree, and
// every game ends with one winner.
#include "game/data/GameRosters.h"
#include "game/record/BoxScoreProof.h"
#include "game/record/RunsAndRunnersProof.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SeededGameFixture.h"

namespace {

// Checks each closed play, and counts the extra-base attempts thrown on the manager-decision chart.
class RunningProofView : public GameView {
public:
    explicit RunningProofView(const GameState& game)
        : game_(game)
    {
    }
    QStringList faults;
    int plays = 0;
    int attempts = 0;
    void sheetChanged(const QString& sheetCode) override
    {
        if (sheetCode == QLatin1String("M"))
            ++attempts;
    }
    void panelsChanged() override
    {
        ++plays;
        for (const QString& fault : BoxScoreFaults(game_))
            faults << QStringLiteral("inning %1 %2: %3").arg(game_.Inning).arg(game_.HalfInning, fault);
    }

private:
    const GameState& game_;
};

class SeededRunning : public SeededGameFixture {
protected:
    RunningProofView& play(std::uint64_t seed)
    {
        return SeededGameFixture::play(
            seed, SeededPlay{.choices = RunnerChoices::Given, .stream = 7}, std::make_unique<RunningProofView>(game()));
    }
};

} // namespace

TEST_F(SeededRunning, EveryClosedPlayLeavesRunsAndRunnersThatAgreeWithTheBox)
{
    const struct {
        const char* name;
        void (*rules)(Program&);
    } ruleSets[] = {
        {"plain", [](Program&) {}},
        {"error ratings with the special rule, the DH",
            [](Program& p) {
                p.rules.UseErrorRatings = p.rules.SpecialErrorRule = -1;
                p.pregame.UseDH = -1;
            }},
    };
    int attempts = 0;
    for (const auto& set : ruleSets) {
        program->rules = LeagueRules{};
        pregame().UseDH = 0;
        set.rules(*program);
        for (std::uint64_t seed = 1; seed <= 15; ++seed) {
            SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(set.name).arg(seed).toStdString());
            const RunningProofView& view = play(seed);
            EXPECT_GT(view.plays, 40);
            attempts += view.attempts;
            EXPECT_EQ(view.faults.mid(0, 5).join('\n').toStdString(), "") << "after every closed play";
            EXPECT_EQ(FinishedGameFaults(game()).join('\n').toStdString(), "") << "at the end";
            EXPECT_EQ(RunsAndRunnersFaults(game()).join('\n').toStdString(), "");
        }
    }
    EXPECT_GT(attempts, 30) << "runners were sent on the manager-decision chart";
}
