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

// With actual usage a tired pitcher who has lasted his real outing is changed, whatever the roll:
// a starter at his real batters per start (without real starts, past his real outs per game), a
// reliever past his real outs or at his real batters per game, or with an inning pitched when
// another starts; a save situation is the save rule's, and so is the closer in while he leads.
TEST_F(PitchingChangeRules, RealOutingWithActualUsage)
{
    struct Case {
        const char* name;
        int inning, outs;
        int visitorRuns, homeRuns;
        bool reliever, closer, tired;
        int pitcherOuts, faced;
        int realOuts, realFaced;
        int realStarts; // of the starter's 30 real games, with 780 batters faced (26 a start)
        bool usageRule;
        PitchingDecision expected;
    };
    const auto change = PitchingDecision::Change;
    const auto keep = PitchingDecision::Keep;
    const Case cases[] = {
        {"a tired starter past his real outs", 6, 1, 2, 3, false, false, true, 19, 24, 18, 25, 0, true, change},
        {"a tired starter at his real outs", 6, 1, 2, 3, false, false, true, 17, 22, 17, 25, 0, true, keep},
        {"a fresh starter past his real outs", 6, 1, 2, 3, false, false, false, 17, 22, 15, 21, 0, true, keep},
        {"a tired starter who has faced his real batters per start", 6, 1, 2, 3, false, false, true, 16, 26, 18, 26, 30,
            true, change},
        {"a tired starter short of them, past his real outs", 6, 1, 2, 3, false, false, true, 19, 25, 18, 26, 30, true,
            keep},
        {"a tired reliever who has faced his real batters", 6, 1, 3, 2, true, false, true, 3, 5, 4, 5, 0, true, change},
        {"a fresh one", 6, 1, 3, 2, true, false, false, 3, 5, 4, 5, 0, true, keep},
        {"a tired reliever short of his real batters", 6, 1, 3, 2, true, false, true, 2, 4, 4, 5, 0, true, keep},
        {"a tired reliever past his real outs", 6, 1, 3, 2, true, false, true, 5, 4, 4, 0, 0, true, change},
        {"a tired reliever with an inning pitched, another starting", 6, 0, 3, 2, true, false, true, 3, 3, 4, 5, 0,
            true, change},
        {"the same once an out is made", 6, 1, 3, 2, true, false, true, 3, 4, 4, 5, 0, true, keep},
        {"the 9th, tied", 9, 1, 3, 3, true, false, true, 3, 5, 3, 4, 0, true, change},
        {"the 9th, leading by 2: the save rule keeps a clean closer", 9, 1, 1, 3, true, true, true, 5, 6, 3, 4, 0, true,
            keep},
        {"the 7th, leading by 2, the closer in", 7, 1, 1, 3, true, true, true, 5, 6, 3, 4, 0, true, keep},
        {"the 7th, leading by 2, another reliever", 7, 1, 1, 3, true, false, true, 5, 6, 3, 4, 0, true, change},
        {"the 7th, the closer in and tied", 7, 1, 3, 3, true, true, true, 5, 6, 3, 4, 0, true, change},
        {"without actual usage", 6, 1, 2, 3, true, false, true, 5, 6, 3, 4, 0, false, keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().Inning = std::uint8_t(c.inning);
        game().HalfInning = Side::Visitor;
        game().Outs = std::uint8_t(c.outs);
        game().HalfInningRuns = 0;
        game().ActualTeamAB = 5000;
        game().ActualTeamIPOuts = 4300;
        program->rules.FactorActualUsage = c.usageRule ? -1 : 0;
        score(c.visitorRuns, c.homeRuns);
        GameSide& home = game().Home;
        home.UsedPitchers.resize(1);
        home.CloserIn = false;
        home.ActualPitchingStats.clear();
        if (c.realStarts > 0) {
            home.Pitchers.front().LahmanPlayerID = QStringLiteral("starter01");
            home.UsedPitchers.front().PitcherID = home.Pitchers.front().playerID;
            home.ActualPitchingStats.push_back({QStringLiteral("starter01"), 30, std::int16_t(c.realStarts), 570, 780});
        }
        if (c.reliever) {
            addReliever(Side::Home, home.Pitchers.back().playerID);
            home.CloserIn = c.closer;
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

// With actual usage, from the 9th a save situation brings the closer in while the club's saves are
// below their real pace, whatever the roll; at the pace, in the 8th, or once a pitcher called for
// the save is in (nobody of the closers could come), the save rule's roll decides. The club made 45
// saves in its 162 real games and has played 80.
TEST_F(PitchingChangeRules, TheClubsSavesFollowTheirRealPace)
{
    struct Case {
        const char* name;
        int inning;
        int clubSaves;
        bool closerIn;
        bool calledForSave; // the pitcher in came in on a save call
        PitchingDecision expected;
    };
    const Case cases[] = {
        {"the 9th, below the pace (22 of 22.5)", 9, 22, false, false, PitchingDecision::ChangeForSave},
        {"the 9th, at the pace", 9, 23, false, false, PitchingDecision::Keep},
        {"the 10th, below it", 10, 22, false, false, PitchingDecision::ChangeForSave},
        {"the 8th, below it", 8, 22, false, false, PitchingDecision::Keep},
        {"the closer in", 9, 22, true, true, PitchingDecision::Keep},
        {"a reliever called for the save, no closer", 9, 22, false, true, PitchingDecision::Keep},
    };
    GameSide& home = game().Home;
    game().ActualTeamAB = 5000;
    game().ActualTeamIPOuts = 4300;
    program->rules.FactorActualUsage = -1;
    home.ActualTeamGames = 162;
    home.SeasonGamesPlayed = 80;
    home.ActualPitchingStats = {{QStringLiteral("closer01"), 60, 0, 200, 260}};
    home.ActualPitchingStats[0].SV = 45;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().Inning = std::uint8_t(c.inning);
        game().HalfInning = Side::Visitor;
        game().Outs = 1;
        score(2, 3);
        home.UsedPitchers.resize(1);
        addReliever(Side::Home, home.Pitchers.back().playerID);
        pitcher(Side::Home, 2, 0, 0, 3);
        home.CloserIn = c.closerIn;
        home.CloserSituation = c.calledForSave;
        for (PitcherRecord& p : home.Pitchers)
            p.SV = 0;
        home.Pitchers.front().SV = std::int16_t(c.clubSaves);
        home.Tendencies.RelieverUsage = 2;
        fakes.random->script.clear();
        fakes.random->then(100, 1); // a roll that calls nobody
        EXPECT_EQ(DecidePitchingChange(*engine, Side::Home), c.expected);
    }
    program->rules.FactorActualUsage = 0;
    home.CloserIn = home.CloserSituation = false;
    fakes.random->script.clear();
    fakes.random->then(100, 1);
    EXPECT_EQ(DecidePitchingChange(*engine, Side::Home), PitchingDecision::Keep) << "without actual usage";
}

} // namespace
} // namespace cm_tests
