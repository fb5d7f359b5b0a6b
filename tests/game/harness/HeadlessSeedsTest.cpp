// Seeded games of a four-team league played by the computer with nobody watching, under each rule
// set of the coverage list: no invariant breaks after any settled play or at any game's end, nobody
// is asked anything, and every game is posted. Warnings (a starter short of rest when the bullpen
// has been used up) are counted by the benchmark, not failed here.
#include "support/HeadlessGame.h"
#include "support/HeadlessRuleSets.h"

#include <gtest/gtest.h>

namespace harness_tests {
namespace {

constexpr int SeedsPerRuleSet = 17; // twelve rule sets: 204 games

class HeadlessSeeds : public ::testing::TestWithParam<int> { };

TEST_P(HeadlessSeeds, EveryGameKeepsItsInvariantsAndIsPosted)
{
    const headless::RuleSet& rules = headless::CoverageRuleSets()[size_t(GetParam())];
    headless::HeadlessLeague league(4);
    league.setRules(rules.apply);
    for (int k = 0; k < SeedsPerRuleSet; ++k) {
        const std::uint64_t seed = std::uint64_t(GetParam()) * 1000 + std::uint64_t(k);
        const headless::GameReport report = league.playNext(seed);
        SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(rules.name).arg(seed).toStdString());
        EXPECT_EQ(report.violations.mid(0, 5).join('\n').toStdString(), "");
        EXPECT_TRUE(report.finished);
        EXPECT_TRUE(report.posted);
    }
}

INSTANTIATE_TEST_SUITE_P(CoverageRuleSets, HeadlessSeeds, ::testing::Range(0, int(headless::CoverageRuleSets().size())),
    [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

} // namespace
} // namespace harness_tests
