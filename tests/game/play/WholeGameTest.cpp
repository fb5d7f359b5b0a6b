// Whole seeded games of the headless league, played by the computer through the real sheets: a
// seed plays the same game every time, and another seed another game.
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(WholeGame, ASeedPlaysTheSameGameEveryTime)
{
    headless::HeadlessLeague league(2);
    const auto played = [](const headless::GameReport& report) {
        return std::tuple(report.throwDigest, report.throws, report.runs[0], report.runs[1], report.innings);
    };
    const auto first = played(league.playNext(11, false));
    EXPECT_EQ(played(league.replayLast(11)), first);
    EXPECT_NE(played(league.replayLast(12)), first) << "another seed, another game";
}
