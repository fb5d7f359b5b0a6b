// The computer manager's pitching-change rules, each case a moment of a game and a scripted roll.
#include "game/cm/PitchingChange.h"

#include "game/cm/CmFixture.h"

namespace cm_tests {
namespace {

using PitchingChangeRules = CmFixture;

TEST_F(PitchingChangeRules, DecideByRunsOutsScoreTendencyAndRoll)
{
    struct Case {
        const char* name;
        int inning;
        const char* half; // the half being played; the home side is in the field in "V"
        int outs, visitorRuns, homeRuns;
        int pitcherOuts, pitcherRuns, pitcherHits, faced;
        bool reliever, closerIn;
        int relieverUsage;
        int roll; // 0: no roll drawn
        PitchingDecision expected;
    };
    const Case cases[] = {
        {"a reliever who has faced nobody", 5, "V", 0, 5, 0, 0, 0, 0, 0, true, false, 2, 0, PitchingDecision::Keep},
        {"7 runs, whatever the tendency", 5, "V", 1, 7, 0, 12, 7, 10, 20, false, false, 0, 1, PitchingDecision::Change},
        {"starter at 31 outs, RU 2", 9, "V", 1, 2, 1, 31, 2, 6, 30, false, false, 2, 99, PitchingDecision::Keep},
        {"starter at 31 outs, RU 1", 9, "V", 1, 2, 1, 31, 2, 6, 30, false, false, 1, 1, PitchingDecision::Change},
        {"36 outs with any tendency", 12, "V", 1, 2, 2, 36, 2, 6, 40, false, false, 3, 1, PitchingDecision::Change},
        {"save situation: 30 becomes 42 (x 1.4)", 9, "V", 0, 2, 3, 24, 1, 4, 28, false, false, 1, 30,
            PitchingDecision::ChangeForSave},
        {"the closer in with a hit and no run, RU 3", 9, "V", 1, 1, 3, 2, 0, 1, 3, true, true, 3, 100,
            PitchingDecision::Keep},
        {"bad outing: 53 becomes 66 (x 1.25)", 5, "V", 2, 5, 2, 2, 3, 3, 7, true, false, 1, 53, PitchingDecision::Keep},
        {"bad outing: 54 becomes 68", 5, "V", 2, 5, 2, 2, 3, 3, 7, true, false, 1, 54, PitchingDecision::Change},
        {"general rule, 3 runs, RU 2: 71", 7, "V", 1, 3, 2, 21, 3, 6, 25, false, false, 2, 71,
            PitchingDecision::Change},
        {"general rule, 3 runs, RU 2: 70", 7, "V", 1, 3, 2, 21, 3, 6, 25, false, false, 2, 70, PitchingDecision::Keep},
        {"general rule below 18 outs", 5, "V", 1, 2, 1, 17, 2, 6, 20, false, false, 1, 100, PitchingDecision::Keep},
        {"home side in the top of the 1st, nothing scored", 1, "V", 1, 0, 0, 1, 0, 1, 2, false, false, 1, 0,
            PitchingDecision::Keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().Inning = std::uint8_t(c.inning);
        game().HalfInning = *sideFromLetter(QLatin1String(c.half));
        game().Outs = std::uint8_t(c.outs);
        game().HalfInningRuns = 0;
        score(c.visitorRuns, c.homeRuns);
        GameSide& home = game().Home;
        home.UsedPitchers.resize(1);
        if (c.reliever)
            addReliever(Side::Home, home.Pitchers.back().playerID);
        pitcher(Side::Home, c.pitcherOuts, c.pitcherRuns, c.pitcherHits, c.faced);
        home.CloserIn = c.closerIn;
        home.PitcherBattedInning = 0;
        home.Tendencies.RelieverUsage = std::uint8_t(c.relieverUsage);
        fakes.random->script.clear();
        fakes.random->drawn.clear();
        if (c.roll != 0)
            fakes.random->then(100, c.roll);
        EXPECT_EQ(DecidePitchingChange(*engine, Side::Home), c.expected);
        EXPECT_EQ(fakes.random->drawn.size(), c.roll != 0 ? 1u : 0u);
    }
}

// With actual usage, a tired pitcher past his real outs per game and a reliever who has faced his
// real batters per game are changed, whatever the roll; a save situation is the save rule's.
TEST_F(PitchingChangeRules, RealOutingWithActualUsage)
{
    struct Case {
        const char* name;
        int inning;
        int visitorRuns, homeRuns;
        bool reliever, tired;
        int pitcherOuts, faced;
        int realOuts, realFaced;
        bool usageRule;
        PitchingDecision expected;
    };
    const Case cases[] = {
        {"a tired starter past his real outs", 6, 2, 3, false, true, 19, 24, 18, 25, true, PitchingDecision::Change},
        {"a tired starter at his real outs", 6, 2, 3, false, true, 17, 22, 17, 25, true, PitchingDecision::Keep},
        {"a fresh starter past his real outs", 6, 2, 3, false, false, 17, 22, 15, 21, true, PitchingDecision::Keep},
        {"a reliever who has faced his real batters", 6, 2, 3, true, false, 3, 5, 4, 5, true, PitchingDecision::Change},
        {"a reliever short of his real batters", 6, 2, 3, true, false, 3, 4, 4, 5, true, PitchingDecision::Keep},
        {"a reliever without real batters faced", 6, 2, 3, true, false, 3, 4, 4, 0, true, PitchingDecision::Keep},
        {"the 9th, tied", 9, 3, 3, true, false, 3, 5, 3, 4, true, PitchingDecision::Change},
        {"the 9th, leading by 2: the save rule keeps a clean closer", 9, 1, 3, true, true, 5, 6, 3, 4, true,
            PitchingDecision::Keep},
        {"the 7th, leading by 2", 7, 1, 3, true, true, 5, 6, 3, 4, true, PitchingDecision::Change},
        {"without actual usage", 6, 2, 3, true, true, 5, 6, 3, 4, false, PitchingDecision::Keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().Inning = std::uint8_t(c.inning);
        game().HalfInning = Side::Visitor;
        game().Outs = 1;
        game().HalfInningRuns = 0;
        game().ActualTeamAB = 5000;
        game().ActualTeamIPOuts = 4300;
        program->rules.FactorActualUsage = c.usageRule ? -1 : 0;
        score(c.visitorRuns, c.homeRuns);
        GameSide& home = game().Home;
        home.UsedPitchers.resize(1);
        if (c.reliever) {
            addReliever(Side::Home, home.Pitchers.back().playerID);
            home.CloserIn = true;
        }
        pitcher(Side::Home, c.pitcherOuts, 0, 0, c.faced);
        home.PitcherBattedInning = 0;
        home.LineupDetails.PitcherTired = c.tired;
        home.LineupDetails.PitcherActualOutsPerGame = std::uint8_t(c.realOuts);
        home.LineupDetails.PitcherActualBFPerGame = std::uint8_t(c.realFaced);
        fakes.random->script.clear();
        fakes.random->then(100, 1); // a roll that changes nobody
        EXPECT_EQ(DecidePitchingChange(*engine, Side::Home), c.expected);
    }
}

} // namespace
} // namespace cm_tests
