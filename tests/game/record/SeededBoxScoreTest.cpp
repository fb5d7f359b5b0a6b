// Seeded whole games between two ready teams, played by the computer: the box score proves after
// every closed play and at the end, and each game has one winning and one losing pitcher.
#include "game/data/GameRosters.h"
#include "game/record/BoxScoreProof.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SeededGameFixture.h"

namespace {

// Checks the box score each time a play has been closed and the game goes on.
class ProvingView : public GameView {
public:
    explicit ProvingView(const GameState& game)
        : game_(game)
    {
    }
    QStringList faults;
    int plays = 0;
    void panelsChanged() override
    {
        ++plays;
        for (const QString& fault : BoxScoreFaults(game_))
            faults << QStringLiteral("inning %1 %2: %3").arg(game_.Inning).arg(game_.HalfInning, fault);
    }

private:
    const GameState& game_;
};

class SeededBoxScores : public SeededGameFixture {
protected:
    ProvingView& play(std::uint64_t seed)
    {
        return SeededGameFixture::play(seed, SeededPlay{}, std::make_unique<ProvingView>(game()));
    }
};

} // namespace

TEST_F(SeededBoxScores, EveryPlayLeavesABoxThatProvesAndEveryGameOneWinnerAndOneLoser)
{
    const struct {
        const char* name;
        void (*rules)(Program&);
    } ruleSets[] = {
        {"plain", [](Program&) {}},
        {"error ratings with the special rule, walk and strikeout values, the DH",
            [](Program& p) {
                p.rules.UseErrorRatings = p.rules.SpecialErrorRule = p.rules.BatterBBSORating = -1;
                p.rules.AutoOutsForOF = -1;
                p.pregame.UseDH = -1;
            }},
        {"park and year words",
            [](Program& p) {
                p.rules.UseParkEffects = p.rules.UseYearEffects = -1;
                p.gameData.ParkRoll.fill(QStringLiteral(" "));
                p.gameData.EraRoll.fill(QStringLiteral(" "));
                p.gameData.ParkRoll[24] = QStringLiteral("1+");
                p.gameData.ParkRoll[27] = QStringLiteral("F");
                p.gameData.EraRoll[26] = QStringLiteral("G");
            }},
    };
    for (const auto& set : ruleSets) {
        program->rules = LeagueRules{};
        pregame().UseDH = 0;
        set.rules(*program);
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(set.name).arg(seed).toStdString());
            const ProvingView& view = play(seed);
            EXPECT_GT(view.plays, 40);
            EXPECT_EQ(view.faults.mid(0, 5).join('\n').toStdString(), "") << "after every closed play";
            EXPECT_EQ(FinishedGameFaults(game()).join('\n').toStdString(), "") << "at the end";
        }
    }
}
