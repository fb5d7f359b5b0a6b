// Pitcher rest by the game's day, across the year end and in tournament mode, and the resting
// pitchers a side is given once with the ineffective chart.
#include "game/setup/PitcherRest.h"

#include "state/game/GameState.h"

#include <gtest/gtest.h>

namespace {

// Fills the season's rest fields and leaves the tournament copies, Lahman ID and type at their
// defaults. A test that needs those sets them on the returned record.
PitcherRecord pitcher(qint32 id, const QString& name, quint8 rest, qint16 pitchedOn)
{
    PitcherRecord p;
    p.playerID = id;
    p.playerName = name;
    p.PitcherRestDays = rest;
    p.PitchedOnDay = pitchedOn;
    return p;
}

} // namespace

// The days left count the game's day itself: pitched-on day plus rest, minus the game's day, plus
// one. Pitching on day 100 with 4 days of rest gives 5 on day 100, 1 on day 104 and none on day
// 105. Over the year end the old year's length is added to the game's day: December 30, 1984 is
// day 365, its third day of rest is 368, and January 2, 1985 is 366 + 2 = 368, so one day is left.
// Counting 365 days for 1984 would lose it.
TEST(PitcherRest, RestRunsFromThePitchedOnDayThroughItsLastDay)
{
    const QDate dec29(1985, 12, 29);
    const struct {
        const char* name;
        quint8 rest;
        qint16 pitchedOn;
        QDate gameDate;
        int daysLeft; // 0: not listed
    } cases[] = {
        {"the day he pitched", 4, 100, QDate(1985, 4, 10), 5},
        {"his last day of rest", 4, 100, QDate(1985, 4, 14), 1},
        {"rest run out", 4, 100, QDate(1985, 4, 15), 0},
        {"no rest owed", 0, 100, QDate(1985, 4, 10), 0},
        {"rest across the year end", 4, qint16(dec29.dayOfYear()), QDate(1986, 1, 2), 1},
        {"rested after the year end", 4, qint16(dec29.dayOfYear()), QDate(1986, 1, 3), 0},
        {"across the end of a leap year", 3, qint16(QDate(1984, 12, 30).dayOfYear()), QDate(1985, 1, 2), 1},
    };
    for (const auto& c : cases) {
        GameState game;
        game.Home.Pitchers = {pitcher(7, "Starter", c.rest, c.pitchedOn)};
        GetPitcherRest(game, c.gameDate, qint16(c.gameDate.dayOfYear()), false);
        const PitcherRecord& p = game.Home.Pitchers[0];
        // When rest has run out, the record is cleared as well as left off the list. The row that
        // owed no rest is exempt from that check, since its pitched-on day of 100 may remain.
        if (c.daysLeft == 0) {
            EXPECT_TRUE(game.Home.RestingPitchers.empty()) << c.name;
            if (c.rest != 0)
                EXPECT_EQ(std::pair(int(p.PitcherRestDays), int(p.PitchedOnDay)), std::pair(0, 0)) << c.name;
            continue;
        }
        ASSERT_EQ(game.Home.RestingPitchers.size(), 1u) << c.name;
        EXPECT_EQ(game.Home.RestingPitchers[0].RestDaysLeft, c.daysLeft) << c.name;
        EXPECT_EQ(game.Home.RestingPitchers[0].playerID, 7) << c.name;
        EXPECT_EQ(p.PitcherRestDays, c.rest) << c.name << ": rest still owed is kept";
    }
}

TEST(PitcherRest, TournamentModeReadsAndClearsOnlyTheTournamentCopies)
{
    GameState game;
    PitcherRecord p = pitcher(3, "Swingman", 5, 90);
    // The two sets of fields give different answers on day 96. The tournament's rest lasts through
    // day 97, so 2 days are left, while the season's ended on day 95 and would list nobody.
    p.TourneyPitcherRestDays = 2;
    p.TourneyPitchedOnDay = 95;
    game.Visitor.Pitchers = {p, pitcher(4, "Fresh", 0, 0)};
    GetPitcherRest(game, QDate(1985, 4, 6), 96, true);
    ASSERT_EQ(game.Visitor.RestingPitchers.size(), 1u);
    EXPECT_EQ(game.Visitor.RestingPitchers[0].RestDaysLeft, 2);

    // By day 98 both rests have run out, so a call that also handled the season's fields would
    // clear them. The empty list shows too that entries of the earlier call do not linger.
    GetPitcherRest(game, QDate(1985, 4, 8), 98, true);
    EXPECT_TRUE(game.Visitor.RestingPitchers.empty());
    EXPECT_EQ(game.Visitor.Pitchers[0].TourneyPitcherRestDays, 0);
    EXPECT_EQ(game.Visitor.Pitchers[0].PitcherRestDays, 5) << "the season's rest is not touched";
    EXPECT_EQ(game.Visitor.Pitchers[0].PitchedOnDay, 90);
}

TEST(PitcherRest, RestingPitchersAreReleasedOnceWithTheIneffectiveChart)
{
    GameState game;
    GameSide& side = game.Visitor;
    side.Team.shortName = "Owls";
    PitcherRecord tired = pitcher(1, "Same Name", 3, 120);
    for (int chart = 10; chart <= 39; ++chart) {
        // Charts 10 to 39 sit at indexes 0 to 29, hence the offset of 10 here and in the checks
        // below.
        tired.PitchCell[size_t(chart - 10)] = QString::number(chart);
        tired.PitchColor[size_t(chart - 10)] = 255;
    }
    tired.RunnerAdvanceChance = 0.25;
    tired.SOChance = 0.3;
    // The namesake is copied after the chart is filled, so he starts with the same cells. He owes
    // no rest and isn't on the resting list, but neither record has a Lahman ID, so the shared
    // name gets him the poor chart too.
    PitcherRecord namesake = tired;
    namesake.playerID = 2;
    namesake.PitcherRestDays = 0;
    side.Pitchers = {tired, namesake, pitcher(3, "Other", 0, 0)};
    side.RestingPitchers = {{"Same Name", 1, 2}};

    const auto release = WarnNoRestedPitchers(game, Side::Visitor);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->warning.text,
        "There are no available rested pitchers for the Owls.\nPitchers who are resting will be made available for "
        "the remainder of this game but will have an ineffective pitching chart.\nClick OK to continue with the "
        "game. ");
    EXPECT_EQ(release->warning.title, "No Available Pitchers");
    EXPECT_EQ(release->peerMessage, "VPR,");
    EXPECT_TRUE(side.RestingReleased);
    EXPECT_TRUE(side.UnrestedPitchersUsed);
    for (const PitcherRecord* p : {&side.Pitchers[0], &side.Pitchers[1]}) {
        EXPECT_EQ(p->tiredRating, 40);
        EXPECT_EQ(p->PitchCell[0], "10") << "cells 10 to 15 stay";
        EXPECT_EQ(p->PitchCell[24 - 10], "1+");
        EXPECT_EQ(p->PitchColor[35 - 10], 65535);
        EXPECT_EQ(p->PitchCell[38 - 10], "38");
        EXPECT_EQ(p->PitchColor[39 - 10], 65280);
        EXPECT_DOUBLE_EQ(p->BBorHBPChance, 48.0 / 210);
        EXPECT_DOUBLE_EQ(p->SOChance, 0);
        EXPECT_DOUBLE_EQ(p->RunnerAdvanceChance, 0.25);
    }
    EXPECT_EQ(side.Pitchers[2].tiredRating, 0) << "a pitcher of another name keeps his chart";
    EXPECT_FALSE(WarnNoRestedPitchers(game, Side::Visitor)) << "no second message in the same game";
}

// The starting rating of 70 differs from the 40 that a release sets, so an untouched record can be
// told from a changed one. The resting entry points to record 1, and its Lahman ID leads to record
// 2 but not to record 3.
TEST(PitcherRest, OnlyTheRestingMansRecordsAreReleased)
{
    GameState game;
    GameSide& side = game.Home;
    const auto record = [](qint32 id, const char* lahman, const char* type) {
        PitcherRecord p = pitcher(id, "Tom Brennan", 0, 0);
        p.LahmanPlayerID = lahman;
        p.pitcherType = type;
        p.tiredRating = 70;
        return p;
    };
    side.Pitchers
        = {record(1, "brennto01", "S"), record(2, "brennto01", "R"), record(3, "brennto02", "S"), record(4, "", "R")};
    side.Pitchers[0].PitcherRestDays = 3;
    side.RestingPitchers = {{"Tom Brennan", 1, 2}};

    GetUnrestedPitchers(side);
    const struct {
        const char* what;
        int tired;
    } expected[] = {{"the resting record", 40}, {"his reliever's record", 40}, {"another man of his name", 70},
        {"a record without a Lahman ID, told by its name", 40}};
    for (size_t at = 0; at < side.Pitchers.size(); ++at)
        EXPECT_EQ(side.Pitchers[at].tiredRating, expected[at].tired) << expected[at].what;

    // An internet game tells them by name on both copies, as its guest may know no Lahman IDs.
    side.Pitchers[2].tiredRating = 70;
    // The same side is released a second time with just the way of telling records changed, so
    // record 3 going from 70 to 40 is due to its name alone.
    side.PitchersTold = RecordsTold::ByName;
    GetUnrestedPitchers(side);
    EXPECT_EQ(side.Pitchers[2].tiredRating, 40);
}
