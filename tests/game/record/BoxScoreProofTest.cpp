// The box score's proof finds a box that does not add up, and a finished game's decision that
// is missing or doubled.
#include "BoxFixture.h"

#include "game/record/BoxScoreProof.h"

using namespace boxtest;

namespace {

// Adds nothing to BoxFixture but a name for the tests; each test gets a newly laid out game.
class BoxScoreProof : public BoxFixture { };

} // namespace

TEST_F(BoxScoreProof, ABoxThatDoesNotAddUpIsReported)
{
    // Each case breaks one thing and names a piece of the fault text it must bring. The lambdas
    // capture nothing, so they fit a plain function pointer.
    const struct {
        const char* name;
        void (*spoil)(GameState&);
        const char* fault;
    } cases[] = {
        {"an at-bat nobody accounts for", [](GameState& g) { g.Visitor.GameBatters[0].AB = 1; }, "AB + BB"},
        {"a run in no line", [](GameState& g) { g.Visitor.Runs = 1; }, "batting lines' R"},
        {"more earned runs than runs", [](GameState& g) { g.Home.UsedPitchers[0].ER = 1; }, "1 earned of 0 runs"},
        {"two active lines in a slot", [](GameState& g) { g.Visitor.GameBatters.push_back(g.Visitor.GameBatters[3]); },
            "2 active lines in slot 4"},
        {"a runner nobody answers for", [](GameState& g) { g.Visitor.LineupDetails.RunnerOnFirst = 1; },
            "runners on base"},
        {"an error on no fielder's line", [](GameState& g) { g.Home.Errors = 1; }, "errors"},
        {"a fielding line of a man who did not bat", [](GameState& g) { g.Visitor.GameFielders[2].PlayerID = 9999; },
            "not the batting lines' men"},
        {"a batter without a fielding line", [](GameState& g) { g.Home.GameFielders.pop_back(); },
            "batting lines against fielding lines"},
        {"fielding lines out of the batting order, one of another man",
            [](GameState& g) {
                // The swap alone keeps the same men in another order; the id 9999 is what brings
                // in a stranger.
                std::swap(g.Visitor.GameFielders[0], g.Visitor.GameFielders[1]);
                g.Visitor.GameFielders[4].PlayerID = 9999;
            },
            "not the batting lines' men"},
    };
    EXPECT_EQ(BoxScoreFaults(game()).join('\n').toStdString(), "") << "a new game's box proves";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One game serves all cases, so the box is set up again before each. The runs, errors and
        // runner that some cases change are put back by hand; a new case that spoils another such
        // field needs its reset here too.
        SetupBoxScore(game(), false);
        game().Visitor.Runs = game().Home.Errors = 0;
        lineup(Side::Visitor).RunnerOnFirst = 0;
        c.spoil(game());
        const QString faults = BoxScoreFaults(game()).join('\n');
        // Looks for a part of the text, since one spoiled number may raise several faults.
        EXPECT_TRUE(faults.contains(QLatin1String(c.fault))) << faults.toStdString();
    }
}

TEST_F(BoxScoreProof, AFinishedGameHasOneWinningAndOneLosingPitcherAndASaveForAnotherWinner)
{
    // Comes before record(), which books the play from these values: one run, earned, batted in,
    // and the visitors' runs go from 0 to 1.
    scores({1}, 1, 1);
    record("HR", 1);
    game().Visitor.Hits = 1; // the line score the base running keeps
    game().Visitor.setRunsInInning(1, 1);
    EXPECT_TRUE(FinishedGameFaults(game()).join('\n').contains("not over"));
    game().GameIsOver = true;
    EXPECT_TRUE(FinishedGameFaults(game()).join('\n').contains("win marks: 0 of the winners'"));

    // The only mark set by hand before the clean result; no line here sets a loss mark.
    game().Visitor.UsedPitchers[0].WinFlag = true;
    EXPECT_EQ(FinishedGameFaults(game()).join('\n').toStdString(), "");

    game().Visitor.UsedPitchers[0].SaveFlag = true;
    EXPECT_TRUE(FinishedGameFaults(game()).join('\n').contains("both the win and the save"));
    // Taken back so that the next fault comes from the home pitcher's win alone.
    game().Visitor.UsedPitchers[0].SaveFlag = false;
    game().Home.UsedPitchers[0].WinFlag = true;
    EXPECT_TRUE(FinishedGameFaults(game()).join('\n').contains("1 of the losers'"));
}
