// The guest's tally of the start-up records against the header.
#include "net/startup/StartupTally.h"

#include <gtest/gtest.h>

namespace {
StartupHeader smallHeader()
{
    StartupHeader h;
    h.visitor.batters = 2;
    h.visitor.pitchers = 1;
    h.visitor.lineups = 1;
    h.home.batters = 1;
    h.home.pitchers = 1;
    h.home.actualBatting = 1;
    return h;
}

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

void takeEveryEntry(StartupTally& tally)
{
    for (auto [code, index] :
        {std::pair{MessageCode::SVB, 2}, {MessageCode::SVB, 1}, {MessageCode::SVP, 1}, {MessageCode::SVL, 1},
            {MessageCode::SHB, 1}, {MessageCode::SHP, 1}, {MessageCode::HLB, 1}, {MessageCode::BLD, 0}})
        EXPECT_FALSE(tally.take(code, index)) << codeText(code).constData() << index;
}
} // namespace

TEST(StartupTally, DoneOnlyOnceEveryAnnouncedRecordHasCome)
{
    StartupTally tally = afterHeader(true);
    takeEveryEntry(tally);
    EXPECT_EQ(tally.take(MessageCode::Done), QStringLiteral("start-up incomplete")); // the year effect is due
    EXPECT_FALSE(tally.take(MessageCode::SYE));
    EXPECT_TRUE(tally.complete());
    EXPECT_FALSE(tally.take(MessageCode::Done));
    EXPECT_TRUE(tally.take(MessageCode::SVB, 1)); // nothing after Done

    StartupTally without = afterHeader(false);
    takeEveryEntry(without);
    EXPECT_TRUE(without.take(MessageCode::SYE));
    EXPECT_FALSE(without.take(MessageCode::Done));
}

TEST(StartupTally, RecordsOutOfTurnAreRefused)
{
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
        {"actual rows the header left empty", MessageCode::VLB, 1},
        {"a second header", MessageCode::S1, 0},
        {"a second park", MessageCode::SBP, 0},
    };
    for (const Case& c : cases) {
        StartupTally tally = afterHeader(false);
        EXPECT_TRUE(tally.take(c.code, c.index)) << c.what;
    }
    StartupTally twice = afterHeader(false);
    EXPECT_FALSE(twice.take(MessageCode::SVB, 1));
    EXPECT_EQ(twice.take(MessageCode::SVB, 1), QStringLiteral("index twice"));
    EXPECT_EQ(twice.countOf(MessageCode::SVB), 2);
}
