// Runs and earned runs charged to the pitchers responsible for the runners, alone and through a
// relief appearance whose inherited runners score on a later error or are caught stealing.
#include "BoxFixture.h"

#include "game/record/BoxScoreChanges.h"
#include "game/record/RunsCharged.h"
#include "game/running/Bases.h"

using namespace boxtest;

namespace {

// "runs/earned/runners on" of each pitcher, in order.
QString charged(const std::vector<UsedPitcherSlot>& pitchers)
{
    QStringList texts;
    for (const UsedPitcherSlot& p : pitchers)
        texts << QStringLiteral("%1/%2/%3").arg(p.OppRuns).arg(p.ER).arg(p.RunnersOnBase);
    return texts.join(' ');
}

class RunsCharged : public BoxFixture { };

} // namespace

TEST(ChargeRunsToPitchers, EarlierPitchersAnswerForTheirRunnersFirst)
{
    const struct {
        const char* name;
        std::vector<std::array<int, 3>> before; // runs, earned, runners on of each pitcher
        const char* runs; // in the order they scored: E earned, U unearned
        const char* after;
        bool errorForgotten;
    } cases[] = {
        {"his two runners and the batter's home run", {{0, 0, 2}, {0, 0, 0}}, "EEE", "2/2/0 1/1/0", true},
        {"more runners than runs", {{0, 0, 3}, {0, 0, 0}}, "E", "1/1/2 0/0/0", false},
        {"as many runners as runs", {{0, 0, 2}, {0, 0, 1}}, "EU", "2/1/0 0/0/1", false},
        {"no earned run takes none from him nor charges the next", {{1, 1, 1}, {0, 0, 1}}, "UU", "2/1/0 1/0/0", true},
        {"the later pitcher's earned run is his", {{0, 0, 1}, {0, 0, 1}}, "UE", "1/0/0 1/1/0", true},
        {"the earlier pitcher's earned run is his", {{0, 0, 1}, {0, 0, 1}}, "EU", "1/1/0 1/0/0", true},
        {"his earned runs and the reliever's runner safe on an error", {{4, 4, 2}, {0, 0, 1}}, "EEU", "6/6/0 1/0/0",
            true},
        {"a grand slam after two inherited runners", {{0, 0, 2}, {0, 0, 1}}, "EEEE", "2/2/0 2/2/0", true},
        {"a pitcher with nobody on is passed over", {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, "E", "0/0/0 1/1/0 0/0/0", false},
        {"three pitchers' runners on one play", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, "UEE", "1/0/0 1/1/0 1/1/0", true},
        {"the current pitcher's runners never fall below 0", {{0, 0, 1}}, "EE", "2/2/0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UsedPitcherSlot> pitchers(c.before.size());
        for (std::size_t k = 0; k < pitchers.size(); ++k) {
            pitchers[k].OppRuns = std::int16_t(c.before[k][0]);
            pitchers[k].ER = std::int16_t(c.before[k][1]);
            pitchers[k].RunnersOnBase = std::uint8_t(c.before[k][2]);
        }
        const QString runs = QLatin1String(c.runs);
        std::uint8_t earned = 0;
        for (int k = 0; k < runs.size(); ++k)
            earned = std::uint8_t(earned | (runs[k] == QLatin1Char('E') ? 1u << k : 0u));
        bool errorInHalfInning = true;
        ChargeRunsToPitchers(pitchers, int(runs.size()), earned, errorInHalfInning);
        EXPECT_EQ(charged(pitchers), c.after);
        EXPECT_EQ(!errorInHalfInning, c.errorForgotten);
    }
}

TEST_F(RunsCharged, AReliefPitchersInheritedRunnersScoringOnALaterErrorAreTheStartersUnearnedRuns)
{
    scores({1}, 1, 1);
    record("HR", 1);
    record("BB", 2);
    record("1", 3);
    ASSERT_EQ(pitcherSummary(homePitcher()), "H2 R1 HR1 ER1 BB1 BF3 ROB2");

    bringInHomeReliever(*engine, lineup(Side::Home), QStringLiteral("R"));
    ASSERT_EQ(game().Home.UsedPitchers.size(), 2u);

    record("BB", 4);
    game().ErrorInHalfInning = true;
    play().ErrorFielderPos = QStringLiteral("SS");
    scores({3, 2, 4}, 0, 0);
    record("E", 5);

    EXPECT_EQ(pitcherSummary(homePitcher(1)), "H2 R3 HR1 ER1 BB1 BF3") << "his earned home run stays his";
    EXPECT_EQ(pitcherSummary(homePitcher(2)), "R1 BB1 BF2 ROB1") << "no earned run for the reliever";
    EXPECT_FALSE(game().ErrorInHalfInning) << "the starter's runners were used up";
    EXPECT_EQ(batterSummary(line(Side::Visitor, 5)), "AB1") << "no RBI on an error";
    EXPECT_EQ(fieldingSummary(game().Home), "SS E1");
}

TEST_F(RunsCharged, AnInheritedRunnerCaughtStealingLeavesTheRelieversOwnRunnerToHim)
{
    record("1", 2);
    ASSERT_EQ(homePitcher().RunnersOnBase, 1);
    bringInHomeReliever(*engine, lineup(Side::Home), QStringLiteral("R"));
    record("BB", 3);
    // The starter's runner, on second, is thrown out at third; the reliever's stays on first.
    LineupDetails& visitors = lineup(Side::Visitor);
    visitors.RunnerOnFirst = 3;
    play().StealTarget = QStringLiteral("3");
    play().StealRunnerFrom2B = 2;
    record("CS", 4);
    ASSERT_EQ(charged(game().Home.UsedPitchers), "0/0/0 0/0/1");

    scores({3, 4}, 2, 2);
    record("HR", 4);
    EXPECT_EQ(charged(game().Home.UsedPitchers), "0/0/0 2/2/0") << "both runs are the reliever's";
}

// The bases moved as the base running moves them, so that each runner carries his pitcher.
TEST_F(RunsCharged, TheRelieversRunnerCaughtAfterTheBatterTookTheStartersRunnersPlaceIsTheRelievers)
{
    Bases bases(*engine, Side::Visitor);
    LineupDetails& visitors = lineup(Side::Visitor);
    visitors.BatterUp = 1;
    bases.batterTo(2, false);
    record("2", 1);
    bringInHomeReliever(*engine, lineup(Side::Home), QStringLiteral("R"));
    visitors.BatterUp = 2;
    bases.batterTo(1, false);
    record("BB", 2);
    // A single: the starter's runner thrown out at home, the reliever's to second, the batter on first.
    visitors.BatterUp = 3;
    bases.out(2);
    bases.move(1, 2);
    bases.batterTo(1, false);
    play().RunnersThrownOutOnPlay = 1;
    record("1", 3);
    ASSERT_EQ(charged(game().Home.UsedPitchers), "0/0/1 0/0/1");
    EXPECT_EQ(visitors.RunnerOnFirstPitcher, 1) << "the batter took the starter's runner's place";
    EXPECT_EQ(visitors.RunnerOnSecondPitcher, 2);

    bases.out(2);
    play().StealTarget = QStringLiteral("3");
    play().StealRunnerFrom2B = 2;
    record("CS", 4);
    EXPECT_EQ(charged(game().Home.UsedPitchers), "0/0/1 0/0/0") << "the caught runner was the reliever's";

    bases.out(1);
    scores({3, 4}, 2, 2);
    record("HR", 4);
    EXPECT_EQ(charged(game().Home.UsedPitchers), "1/1/0 1/1/0") << "the batter on first was the starter's";
}

TEST_F(RunsCharged, TheStartersEarnedRunnersAndTheRelieversRunnerSafeOnAnErrorScoreOnOneHit)
{
    record("1", 1);
    record("1", 2);
    bringInHomeReliever(*engine, lineup(Side::Home), QStringLiteral("R"));
    record("E", 3);
    scores({2, 1, 3}, 2, 3);
    play().EarnedRunsMask = 0b011; // the reliever's runner, safe on the error, scored last
    record("2*", 4);
    EXPECT_EQ(charged(game().Home.UsedPitchers), "2/2/0 1/0/1") << "the batter on second is the reliever's";
}

TEST(RunnerPutOutBehind, TheCaughtRunnersOwnPitcherAnswersForOneFewer)
{
    const struct {
        std::vector<int> runnersOn; // of each pitcher, in order
        int ahead; // runners ahead of the one put out
        const char* after;
    } cases[] = {
        {{1, 1}, 0, "0/0/0 0/0/1"}, // the inherited lead runner
        {{1, 1}, 1, "0/0/1 0/0/0"}, // the reliever's runner behind him
        {{2, 1}, 1, "0/0/1 0/0/1"}, {{1, 0, 2}, 2, "0/0/1 0/0/0 0/0/1"}, {{0, 2}, 1, "0/0/0 0/0/1"},
        {{1, 0}, 3, "0/0/0 0/0/0"}, // more runners ahead than anyone answers for: the latest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        std::vector<UsedPitcherSlot> pitchers;
        for (int on : c.runnersOn) {
            pitchers.emplace_back();
            pitchers.back().RunnersOnBase = std::uint8_t(on);
        }
        RunnerPutOutBehind(pitchers, c.ahead);
        EXPECT_EQ(charged(pitchers), c.after);
    }
}

TEST(RunnerPutOut, TheCurrentPitchersRunnerFirstThenTheLatestEarlierOne)
{
    const struct {
        std::vector<int> runnersOn; // of each pitcher, in order
        const char* after;
    } cases[] = {
        {{1, 1}, "0/0/1 0/0/0"},
        {{1, 0}, "0/0/0 0/0/0"}, // a double play behind the reliever: the inherited runner was out
        {{2, 1, 0}, "0/0/2 0/0/0 0/0/0"},
        {{0, 0}, "0/0/0 0/0/0"},
    };
    for (const auto& c : cases) {
        std::vector<UsedPitcherSlot> pitchers;
        for (int on : c.runnersOn) {
            pitchers.emplace_back();
            pitchers.back().RunnersOnBase = std::uint8_t(on);
        }
        RunnerPutOut(pitchers);
        EXPECT_EQ(charged(pitchers), c.after);
    }
}
