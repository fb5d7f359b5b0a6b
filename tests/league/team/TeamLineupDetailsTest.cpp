// A saved lineup's details: each player rated at his lineup position, the lineup's pitcher, the
// defence total and its automatic outs.
#include "league/team/TeamLineupDetails.h"

#include "state/season/LeagueRules.h"

#include <gtest/gtest.h>

namespace {

// Position and PositionRating are filled side by side under the same index, so n moves on only
// once both are written.
BatterRecord batter(qint32 id, const QString& name, std::initializer_list<std::pair<const char*, qint16>> positions)
{
    BatterRecord record;
    record.playerID = id;
    record.playerName = name;
    record.BuntRating = QStringLiteral("B");
    record.runRating = 14;
    record.bats = 255;
    std::size_t n = 0;
    for (const auto& [position, rating] : positions) {
        record.Position[n] = QLatin1String(position);
        record.PositionRating[n++] = rating;
    }
    return record;
}

// Rated at both P and 1B, which lets the same pitcher be tested on the mound and in the field.
// Without atFirst the rating at first base is 0.
PitcherRecord pitcher(qint32 id, const QString& name, qint16 asPitcher, qint16 atFirst = 0)
{
    PitcherRecord record;
    record.playerID = id;
    record.playerName = name;
    record.Position[0] = QStringLiteral("P ");
    record.PositionRating[0] = asPitcher;
    record.Position[1] = QStringLiteral("1B");
    record.PositionRating[1] = atFirst;
    return record;
}

struct Slot {
    qint32 playerID;
    const char* type;
    const char* position;
};

// Fills the slots from the first on and leaves the rest as a new record has them. The list must
// not exceed the record's nine slots, because k is not checked. Without a pitcherID the lineup has
// no pitcher of its own.
LineupRecord lineupOf(std::initializer_list<Slot> filled, qint32 pitcherID = 0)
{
    LineupRecord lineup;
    lineup.LineupType = QStringLiteral("L");
    std::size_t k = 0;
    for (const Slot& slot : filled) {
        lineup.playerID[k] = slot.playerID;
        lineup.PlayerType[k] = QLatin1String(slot.type);
        lineup.Position[k++] = QLatin1String(slot.position);
    }
    lineup.playerIDP = pitcherID;
    return lineup;
}

class TeamLineupDetailsTest : public ::testing::Test {
protected:
    // The five out-of-position ratings all differ, so a total tells which of them was applied.
    TeamLineupDetailsTest()
    {
        rules.OFOutOfPos = 1;
        rules.CFOutOfPos = 2;
        rules.IFOutOfPos = 3;
        rules.COutOfPos = 4;
        rules.FirstBaseOutOfPos = 5;
        batters[0].CatcherIRating = 1;
        batters[0].CatcherORating = 2;
    }

    LeagueRules rules;
    std::vector<BatterRecord> batters{batter(1, "Catcher", {{"C ", 9}, {"1B", 2}}),
        batter(2, "Shortstop", {{"SS", 12}}), batter(3, "Outfielder", {{"LF", 6}, {"CF", 7}})};
    std::vector<PitcherRecord> pitchers{pitcher(11, "Starter", 8, 3), pitcher(12, "Reliever", 5)};
};

} // namespace

TEST_F(TeamLineupDetailsTest, RatesEachSlotAtItsPositionAndSumsTheDefence)
{
    // In the out-of-position case the catcher at 3B counts 3 as an infielder, the shortstop at 1B
    // 5 by the rule for first base, the outfielder at RF 1, and the DH nothing: 9 in all. The
    // outfielder's ratings at LF and CF are not carried over to RF.
    const struct {
        const char* what;
        LineupRecord lineup;
        bool useDH;
        // Written with one term for each rated player. Under the DH the reliever adds his 5
        // without batting: 12 + 5 = 17. Without it the starter is both the slot at P and
        // playerIDP, but adds his 8 once: 12 + 8 = 20.
        int total;
        const char* autoOuts;
    } cases[] = {
        {"an empty lineup", lineupOf({}), false, 0, "10 "},
        {"own positions", lineupOf({{1, "B", "C "}, {2, "B", "SS"}, {3, "B", "CF"}}), true, 9 + 12 + 7, "11 12 "},
        {"out of position: the league's ratings, none at DH",
            lineupOf({{1, "B", "3B"}, {2, "B", "1B"}, {3, "B", "RF"}, {1, "B", "DH"}}), true, 3 + 5 + 1, "10 "},
        {"the pitcher batting at P counts once, without the DH", lineupOf({{2, "B", "SS"}, {11, "P", "P "}}, 11), false,
            12 + 8, "13 "},
        {"under the DH the lineup's pitcher counts", lineupOf({{2, "B", "SS"}}, 12), true, 12 + 5, "12 "},
        {"a pitcher in the field is rated there", lineupOf({{11, "P", "1B"}}), false, 3, "10 "},
        {"players not on the roster add nothing", lineupOf({{99, "B", "SS"}, {2, "P", "SS"}}, 98), true, 0, "10 "},
    };
    for (const auto& c : cases) {
        // The slot's type chooses the roster that is searched: 2 as "B" is the shortstop, but no
        // pitcher has the number 2, so the same ID as "P" adds nothing.
        const TeamLineupDetails details = teamLineupDetails(c.lineup, batters, pitchers, rules, c.useDH);
        EXPECT_EQ(details.drTotal, c.total) << c.what;
        EXPECT_EQ(details.autoOutsText, c.autoOuts) << c.what;
    }
}

TEST_F(TeamLineupDetailsTest, FillsTheSlotsThePitcherAndTheCatchersRatings)
{
    TeamLineupDetails details = teamLineupDetails(
        lineupOf({{1, "B", "C "}, {11, "P", "P "}, {99, "B", "SS"}}, 11), batters, pitchers, rules, false);
    // LineupRecord counts its slots from 0 and LineupDetails from 1: the catcher in the first slot
    // is read at index 1.
    const LineupDetails& lineup = details.lineup;
    EXPECT_EQ(lineup.PlayerName[1], "Catcher");
    EXPECT_EQ(lineup.PositionRating[1], 9);
    EXPECT_EQ(lineup.RunRating[1], 14);
    EXPECT_EQ(lineup.BuntRating[1], "B");
    EXPECT_EQ(lineup.Bats[1], 255);
    EXPECT_TRUE(lineup.CatcherIRating);
    EXPECT_TRUE(lineup.CatcherORating);
    EXPECT_EQ(lineup.PlayerName[2], "Starter");
    EXPECT_EQ(lineup.PositionRating[2], 0) << "his rating as pitcher is the pitcher's";
    EXPECT_EQ(lineup.PitcherName, "Starter");
    EXPECT_EQ(lineup.PitcherPositionRating, 8);
    EXPECT_EQ(lineup.PlayerID[3], 0) << "not on the roster";
    EXPECT_EQ(lineup.PlayerType[3], "B");
    EXPECT_EQ(lineup.BuntRating[3], "0");
    // The catcher's 9 and the starter's 8 make 17, the unknown shortstop adds nothing, and 17 puts
    // the automatic out on a roll of 12, as in the table above.
    EXPECT_EQ(details.drTotal, 9 + 8);
    EXPECT_TRUE(lineup.AutoOutRoll12);
    EXPECT_FALSE(lineup.AutoOutRoll11);

    details = teamLineupDetails(lineupOf({{1, "B", "1B"}}), batters, pitchers, rules, false);
    EXPECT_FALSE(details.lineup.CatcherIRating) << "only a catcher at C";
}
