// Seeded games of the headless league under rule sets of their own, with checkers riding along
// beside the harness's invariants (the box score, runs and runners proved after every settled play,
// one winning and one losing pitcher at the end): how each game ends and the sheets it used; with
// charts full of choices for the base runners, the narrative of every play and the runners sent on
// the manager-decision chart.
#include "support/GameEndChecker.h"
#include "support/HeadlessRun.h"
#include "support/NarrativeChecker.h"

#include "program/Program.h"

#include <gtest/gtest.h>

namespace harness_tests {
namespace {

void expectLongGames(const std::vector<headless::GameReport>& reports)
{
    for (const headless::GameReport& report : reports)
        EXPECT_GT(report.plays, 40) << "seed " << report.seed;
}

} // namespace

TEST(SeededGames, EveryPlayLeavesABoxThatProvesAndEveryGameEndsWithOneWinnerAndOneLoser)
{
    GameEndChecker ends;
    const std::vector<headless::GameReport> reports = headless::playSeededRun({
        .ruleSets = {headless::CoverageRuleSet("plain"),
            {"error ratings with the special rule, walk and strikeout values, automatic outs, the DH",
                [](LeagueRules& r) {
                    r.UseErrorRatings = r.SpecialErrorRule = r.BatterBBSORating = -1;
                    r.AutoOutsForOF = r.LeagueDH = -1;
                }},
            {"park and year words", [](LeagueRules& r) { r.UseParkEffects = r.UseYearEffects = -1; }}},
        .gamesPerRuleSet = 12,
        .firstSeed = 20000,
        .prepare =
            [](headless::HeadlessLeague& league) {
                headless::writeEffectWords(*league.program().CommonDb, {{33, "1+"}, {36, "F"}, {38, "HR"}},
                    {{12, "(2)"}, {30, "K"}, {35, "G"}});
            },
        .checkers = {&ends},
    });
    EXPECT_EQ(headless::firstFaults(reports), "") << "after every settled play and at the end";
    expectLongGames(reports);
}

TEST(SeededGames, EveryPlayFullOfChoicesForTheRunnersReadsAsSentences)
{
    NarrativeChecker narrative;
    GameEndChecker ends;
    const std::vector<headless::GameReport> reports = headless::playSeededRun({
        .ruleSets
        = {headless::CoverageRuleSet("plain"), headless::CoverageRuleSet("error ratings with the special rule")},
        .gamesPerRuleSet = 80,
        .firstSeed = 40000,
        .choices = RunnerChoices::Given,
        .checkers = {&narrative, &ends},
    });
    EXPECT_EQ(headless::firstFaults(reports), "") << "after every settled play and at the end";
    expectLongGames(reports);
    int plays = 0;
    for (const headless::GameReport& report : reports)
        plays += report.plays;
    EXPECT_GT(plays, 10000);
    EXPECT_GT(ends.sheetsPutInForce[ChartSheet::MgrDecision], 30) << "runners were sent on the manager-decision chart";
    for (const char* family : {"PitcherThrow", "PitcherResult", "Single", "ExtraBaseHit2", "HomeRun2", "GroundOut2",
             "FlyOut2", "DoublePlay2", "Error2", "OutIsError", "MDPlay", "MDSafe", "MDOut", "HomeRunRBI", "RunsScored",
             "EndOfInningMiddle", "EndOfInning"})
        EXPECT_EQ(narrative.keysTold.count(QLatin1String(family)), 1u) << family << " was told in some game";
}

} // namespace harness_tests
