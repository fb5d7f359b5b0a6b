// The guest's tally of the start-up records against the header.
#include "net/startup/StartupTally.h"

#include <gtest/gtest.h>

namespace {
// The counts are small but uneven, and home.lineups is not set, which gives the tests a list that
// the header announces as empty. The home side has two actual pitching lines against one
// elsewhere, so a mix-up of the lists shows.
StartupHeader smallHeader()
{
    StartupHeader h;
    h.visitor.batters = 2;
    h.visitor.pitchers = 1;
    h.visitor.lineups = 1;
    h.home.batters = 1;
    h.home.pitchers = 1;
    h.visitor.actualBatting = 1;
    h.visitor.actualPitching = 1;
    h.home.actualBatting = 1;
    h.home.actualPitching = 2;
    return h;
}

// take() gives nothing when a record is accepted and the reason when it is refused, hence
// EXPECT_FALSE for success. The header's counts and the rules' year-effect flag are handed over
// right after their own records, as later answers depend on them.
StartupTally afterHeader(bool yearEffects)
{
    StartupTally tally;
    EXPECT_FALSE(tally.take(MessageCode::S1));
    tally.setHeader(smallHeader());
    EXPECT_FALSE(tally.take(MessageCode::SLR));
    tally.setUseYearEffects(yearEffects);
    EXPECT_FALSE(tally.take(MessageCode::SBP));
    return tally;
}

// Gives one entry for each row that smallHeader announces, and then BLD. SVB and HLP arrive with 2
// before 1: order within a list is free. The year effect is left to the caller, since it is due
// only under some rules.
void takeEveryEntry(StartupTally& tally)
{
    for (auto [code, index] :
        {std::pair{MessageCode::SVB, 2}, {MessageCode::SVB, 1}, {MessageCode::SVP, 1}, {MessageCode::SVL, 1},
            {MessageCode::SHB, 1}, {MessageCode::SHP, 1}, {MessageCode::VLB, 1}, {MessageCode::VLP, 1},
            {MessageCode::HLB, 1}, {MessageCode::HLP, 2}, {MessageCode::HLP, 1}, {MessageCode::BLD, 0}})
        EXPECT_FALSE(tally.take(code, index)) << codeText(code).constData() << index;
}
} // namespace

TEST(StartupTally, DoneOnlyOnceEveryAnnouncedRecordHasCome)
{
    StartupTally tally = afterHeader(true);
    takeEveryEntry(tally);
    // A refused Done must not close the tally, so the missing record can still come and Done can
    // be said again.
    EXPECT_EQ(tally.take(MessageCode::Done), QStringLiteral("start-up incomplete")); // the year effect is due
    EXPECT_FALSE(tally.take(MessageCode::SYE));
    EXPECT_TRUE(tally.complete());
    EXPECT_FALSE(tally.take(MessageCode::Done));
    EXPECT_TRUE(tally.take(MessageCode::SVB, 1)); // nothing after Done

    // With year effects off the record is not merely optional: it is refused, and Done is accepted
    // without it.
    StartupTally without = afterHeader(false);
    takeEveryEntry(without);
    EXPECT_TRUE(without.take(MessageCode::SYE));
    EXPECT_FALSE(without.take(MessageCode::Done));
}

TEST(StartupTally, RecordsOutOfTurnAreRefused)
{
    // Until the header has come there are no counts to check against, so the reason is the same
    // for a list entry and for Done.
    StartupTally fresh;
    EXPECT_EQ(fresh.take(MessageCode::SVB, 1), QStringLiteral("no header yet"));
    EXPECT_EQ(fresh.take(MessageCode::Done), QStringLiteral("no header yet"));

    struct Case {
        const char* what;
        MessageCode code;
        int index;
    };
    const Case cases[] = {
        {"an index past the count", MessageCode::SVB, 3},
        {"index 0", MessageCode::SVP, 0},
        {"a list the header left empty", MessageCode::SHL, 1},
        {"actual rows past the header's count", MessageCode::VLB, 2},
        {"a resumed game the header did not announce", MessageCode::RGD, 0},
        {"a second header", MessageCode::S1, 0},
        {"a second park", MessageCode::SBP, 0},
    };
    // Each case gets a fresh tally, so an earlier refusal cannot be the cause of a later one. The
    // counts come from smallHeader: batter 3 is past 2, and VLB 2 is past 1.
    for (const Case& c : cases) {
        StartupTally tally = afterHeader(false);
        EXPECT_TRUE(tally.take(c.code, c.index)) << c.what;
    }
    StartupTally twice = afterHeader(false);
    EXPECT_FALSE(twice.take(MessageCode::SVB, 1));
    EXPECT_EQ(twice.take(MessageCode::SVB, 1), QStringLiteral("index twice"));
    // This is the number the header announced, 2, and not the number taken so far, which is 1.
    EXPECT_EQ(twice.countOf(MessageCode::SVB), 2);
}

TEST(StartupTally, RealLifeLinesOfOneSideOnlyAreNeitherDueNorTaken)
{
    StartupTally tally;
    EXPECT_FALSE(tally.take(MessageCode::S1));
    StartupHeader h = smallHeader();
    // One empty list out of the four is enough to drop the real-life lines of both sides. The
    // visitor's header still says 1 for batting, but the tally counts 0 and refuses the line.
    h.home.actualPitching = 0;
    tally.setHeader(h);
    EXPECT_EQ(tally.countOf(MessageCode::VLB), 0);
    EXPECT_TRUE(tally.take(MessageCode::VLB, 1));
    for (auto [code, index] :
        {std::pair{MessageCode::SLR, 0}, {MessageCode::SBP, 0}, {MessageCode::SVB, 1}, {MessageCode::SVB, 2},
            {MessageCode::SVP, 1}, {MessageCode::SVL, 1}, {MessageCode::SHB, 1}, {MessageCode::SHP, 1}})
        EXPECT_FALSE(tally.take(code, index));
    // Done is accepted although no BLD came either, so BLD is due only together with the real-life
    // lines.
    EXPECT_FALSE(tally.take(MessageCode::Done));
}

TEST(StartupTally, AResumedGameIsDoneOnlyWithEveryLineAndGridOnce)
{
    StartupHeader h = smallHeader();
    h.resume = true;
    StartupTally resumed;
    EXPECT_FALSE(resumed.take(MessageCode::S1));
    resumed.setHeader(h);
    EXPECT_FALSE(resumed.take(MessageCode::SLR));
    EXPECT_FALSE(resumed.take(MessageCode::SBP));
    takeEveryEntry(resumed);
    // A line cannot be checked before RGD has come and its counts are set, so it is refused even
    // though the header announced a resumed game.
    EXPECT_EQ(resumed.takeLine(MessageCode::RBD, true, 1), QStringLiteral("no resumed game yet"));
    EXPECT_EQ(resumed.take(MessageCode::Done), QStringLiteral("start-up incomplete"));
    EXPECT_FALSE(resumed.take(MessageCode::RGD));
    EXPECT_TRUE(resumed.take(MessageCode::RGD));
    // For each side these are the counts of RBD, RFD and RPD lines: the visitor has 2, 1 and 1,
    // the home team 1, 0 and 1. The home team's RFD 1 and RPD 2 are therefore refused below, and
    // six lines in all are due.
    resumed.setResumedCounts({{{2, 1, 1}, {1, 0, 1}}});
    EXPECT_FALSE(resumed.takeLine(MessageCode::RBD, true, 2));
    EXPECT_EQ(resumed.takeLine(MessageCode::RBD, true, 2), QStringLiteral("index twice"));
    EXPECT_TRUE(resumed.takeLine(MessageCode::RFD, false, 1));
    EXPECT_TRUE(resumed.takeLine(MessageCode::RPD, false, 2));
    for (auto [code, visitors, line] : {std::tuple{MessageCode::RBD, true, 1}, {MessageCode::RBD, false, 1},
             {MessageCode::RFD, true, 1}, {MessageCode::RPD, true, 1}, {MessageCode::RPD, false, 1}})
        EXPECT_FALSE(resumed.takeLine(code, visitors, line));
    // There are five grids, numbered 0 to 4. With four of them in and all the lines taken, Done is
    // still refused; the last grid makes the difference, and a second copy of it is not taken.
    for (int grid = 0; grid < 4; ++grid)
        EXPECT_FALSE(resumed.takeSheet(grid));
    EXPECT_EQ(resumed.take(MessageCode::Done), QStringLiteral("start-up incomplete"));
    EXPECT_FALSE(resumed.takeSheet(4));
    EXPECT_TRUE(resumed.takeSheet(4));
    EXPECT_FALSE(resumed.take(MessageCode::Done));
}
