// The real-life lines of a team: per-season counts, rates, splits, positions and team sums.
#include "ManagerFixture.h"

#include "data/actual/ActualStats.h"
#include "data/roster/FieldingRows.h"
#include "platform/db/DbError.h"

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using ActualStats = ManagerFixture;

// HitRunRating holds the number of seasons a line spans. The rates match the undivided figures: PA
// = 500 + 60 + 5 = 565 and OBP = (150 + 60 + 5) / 565. Taken from the rounded counts, OBP would
// drift to 107 / 282.
TEST_F(ActualStats, ALineOverTwoSeasonsIsDividedHalfToEvenWhileItsRatesAreNot)
{
    // Singles are what the extra-base hits leave of H: 150 - 30 - 5 - 20 = 95. Total bases are
    // then 95 + 60 + 15 + 80 = 250, which over 500 at bats gives the SLG of 0.5.
    const Fields line{{"AB", 500}, {"H", 150}, {"2B", 30}, {"3B", 5}, {"HR", 20}, {"BB", 60}, {"HBP", 5}, {"R", 7},
        {"RBI", 5}, {"SB", 9}};
    addBattingLine("two", [&] {
        Fields f = line;
        f.emplace_back("HitRunRating", "2");
        return f;
    }());
    // A Null, a zero and a text that is no number each count as one season, so these lines stay
    // undivided.
    for (const Value& seasons : {Value(), Value("0"), Value("not a number")}) {
        Fields f = line;
        f.emplace_back("HitRunRating", seasons);
        addBattingLine("one", f);
    }

    const auto set = LoadActualStats(*db, "AAA");
    ASSERT_EQ(set.ActualStats.size(), 4u);
    const ActualStatsRecord& two = set.ActualStats[0];
    EXPECT_EQ(two.PA, 565);
    EXPECT_DOUBLE_EQ(two.OBP, 215.0 / 565);
    EXPECT_DOUBLE_EQ(two.SLG, 0.5);
    EXPECT_DOUBLE_EQ(two.AVG, 0.3);
    EXPECT_DOUBLE_EQ(two.OPS, 0.5 + 215.0 / 565);
    EXPECT_EQ(two.AB, 250);
    EXPECT_EQ(two.H, 75);
    EXPECT_EQ(two.Doubles, 15);
    EXPECT_EQ(two.Triples, 2); // 2.5 goes to the even 2
    EXPECT_EQ(two.HR, 10);
    EXPECT_EQ(two.BB, 30);
    EXPECT_EQ(two.HBP, 2);
    EXPECT_EQ(two.R, 4); // 3.5 goes to 4
    EXPECT_EQ(two.RBI, 2);
    // Runs created is SLG * OBP * AB with the at bats already divided: 0.5 * 0.38053 * 250 =
    // 47.566. The undivided lines below have 500 at bats and reach twice that.
    EXPECT_NEAR(two.RunsCreated, 47.566, 0.001);
    EXPECT_EQ(set.ActualTeamSB, 4 * 9); // undivided
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(set.ActualStats[i].AB, 500) << i;
        EXPECT_NEAR(set.ActualStats[i].RunsCreated, 95.133, 0.001) << i;
    }
}

// AB, BB and HBP add up to no plate appearances, the Null counting as 0. The record then keeps its
// IDs, SB and SH, while G, R, the left-hand split and the fielding position stay empty although
// the rows have them.
TEST_F(ActualStats, ALineWithoutPlateAppearancesKeepsOnlyItsStealsAndSacrifices)
{
    addBattingLine("idle",
        {{"AB", 0}, {"BB", 0}, {"HBP", Value()}, {"SB", 4}, {"SH", 3}, {"G", 20}, {"R", 5}, {"vsLeftAB", 10},
            {"vsLeftH", 3}});
    // Three walks without an at bat still make a full line: OBP is 3 / 3, while SLG and AVG, which
    // divide by AB, become 0.
    addBattingLine("walker", {{"AB", 0}, {"BB", 3}, {"H", 0}});
    season.addFielding("idle", "AAA", "C", 5);

    const auto set = LoadActualStats(*db, "AAA");
    ASSERT_EQ(set.ActualStats.size(), 2u);
    const auto& idle = set.ActualStats[0];
    EXPECT_EQ(idle.playerID, "idle");
    EXPECT_EQ(idle.teamID, "AAA");
    EXPECT_EQ(idle.SB, 4);
    EXPECT_EQ(idle.SH, 3);
    EXPECT_EQ(idle.PA, 0);
    EXPECT_EQ(idle.G, 0);
    EXPECT_EQ(idle.R, 0);
    EXPECT_EQ(idle.vsLeft.AB, 0);
    EXPECT_TRUE(idle.POS[0].isEmpty());
    // The team sums include the steals and sacrifices of a line without plate appearances, so a
    // shortcut for such lines must still add them.
    EXPECT_EQ(set.ActualTeamSB, 4);
    EXPECT_EQ(set.ActualTeamSH, 3);
    EXPECT_EQ(set.ActualTeamAB, 0);

    const auto& walker = set.ActualStats[1];
    EXPECT_EQ(walker.PA, 3);
    EXPECT_DOUBLE_EQ(walker.OBP, 1);
    EXPECT_DOUBLE_EQ(walker.SLG, 0);
    EXPECT_DOUBLE_EQ(walker.AVG, 0);
}

// Each side depends on its own at bats: the Null vsLeftAB leaves the left side at zero despite its
// 5 hits, and does not stop the right side from being filled.
TEST_F(ActualStats, ASideWithoutAtBatsHasNoSplitAndTheOtherIsFilledOnItsOwn)
{
    addBattingLine("platoon",
        {{"AB", 100}, {"H", 30}, {"BB", 10}, {"HitRunRating", "2"}, {"vsLeftAB", Value()}, {"vsLeftH", 5},
            {"vsRightAB", 100}, {"vsRightH", 30}, {"vsRight2B", 5}, {"vsRightHR", 4}, {"vsRightBB", 10},
            {"vsRightHBP", 0}, {"vsRightSF", Value()}, {"vsRightRBI", 9}});

    const auto set = LoadActualStats(*db, "AAA");
    const auto& line = set.ActualStats.at(0);
    EXPECT_EQ(line.vsLeft.AB, 0);
    EXPECT_EQ(line.vsLeft.H, 0);
    EXPECT_EQ(line.vsLeft.PA, 0);
    EXPECT_EQ(line.vsRight.AB, 50);
    EXPECT_EQ(line.vsRight.PA, 110); // never divided
    EXPECT_EQ(line.vsRight.HR, 2);
    EXPECT_EQ(line.vsRight.RBI, 4); // 4.5 goes to 4
    EXPECT_DOUBLE_EQ(line.vsRight.AVG, 0.3);
    EXPECT_DOUBLE_EQ(line.vsRight.HRRate, 0.04);
    EXPECT_DOUBLE_EQ(line.vsRight.OBP, 40.0 / 110);
    // Singles are 30 - 5 - 4 = 21, five doubles give 10 bases and four home runs 16, so 47 bases
    // over 100 at bats.
    EXPECT_DOUBLE_EQ(line.vsRight.SLG, (21 + 10 + 16) / 100.0);
    // As on the full line, the at bats in this product are the divided ones: 0.47 * 0.3636 * 50 is
    // about 8.55.
    EXPECT_DOUBLE_EQ(line.vsRight.RunsCreated, line.vsRight.SLG * line.vsRight.OBP * 50);
    EXPECT_EQ(set.ActualTeamAB, 100); // undivided, and only the side with at bats
}

// Fielding lines fill the slots in the order they were added. Games rise from 10 to 17 along the
// list, so the lines are not ranked by most games, and P and DH, ninth and tenth, find no room.
TEST_F(ActualStats, PositionsComeFromTheFirstEightFieldingLinesOfTheSameYearStintAndTeam)
{
    addBattingLine("utility", {{"AB", 300}, {"stint", 1}});
    addBattingLine("nobody", {{"AB", 50}});
    const char* positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "P", "DH"};
    for (int i = 0; i < 10; ++i)
        season.addFielding("utility", "AAA", positions[i], 10 + i);
    season.addFielding("utility", "AAA", "SS", 99, 2); // another stint
    season.addFielding("utility", "AAA", "SS", 98, 1, 1984); // another year
    season.addFielding("utility", "BBB", "SS", 97); // another team

    const auto set = LoadActualStats(*db, "AAA");
    const auto& utility = *set.findBatting("utility");
    // The one-letter C is held padded to two characters, so a comparison with a bare "C" would
    // fail.
    const char* expected[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(utility.POS[k], expected[k]) << k;
        EXPECT_EQ(utility.POSG[k], 10 + int(k)) << k;
    }
    const auto& nobody = *set.findBatting("nobody");
    for (const auto& position : nobody.POS)
        EXPECT_TRUE(position.isEmpty());
}

// The pool takes in the lines of other teams too, but fills positions just for those of team 999.
// So ace appears without his SS, while free gets his 2B.
TEST_F(ActualStats, TheFreeAgentPoolReadsEveryTeamButPositionsOnlyOfItsOwnLines)
{
    addBattingLine("ace", {{"AB", 300}});
    addBattingLine("free", {{"AB", 200}}, "999");
    season.addFielding("ace", "AAA", "SS", 100);
    season.addFielding("free", "999", "2B", 80);
    addPitchingLine("arm", {{"IPOuts", 300}});

    const auto pool = LoadActualStats(*db, FreeAgentTeamID);
    ASSERT_EQ(pool.ActualStats.size(), 2u);
    EXPECT_TRUE(pool.findBatting("ace")->POS[0].isEmpty());
    EXPECT_EQ(pool.findBatting("free")->POS[0], "2B");
    EXPECT_EQ(pool.ActualTeamIPOuts, 300);

    // With the third argument true the lines of every team are read, while AAA stays the team
    // whose positions are filled.
    const auto league = LoadActualStats(*db, "AAA", true);
    ASSERT_EQ(league.ActualStats.size(), 2u);
    EXPECT_EQ(league.findBatting("ace")->POS[0], "SS");
    EXPECT_TRUE(league.findBatting("free")->POS[0].isEmpty());

    const auto none = LoadActualStats(*db, "ZZZ");
    EXPECT_TRUE(none.ActualStats.empty());
    EXPECT_TRUE(none.ActualPitchingStats.empty());
    EXPECT_EQ(none.ActualTeamAB + none.ActualTeamSB + none.ActualTeamSH + none.ActualTeamIPOuts, 0);
}

// Stints stay separate records and are not added up: a lookup by ID returns the first, here 100 at
// bats and not 300. Code that needs the whole year must go through the list.
TEST_F(ActualStats, APlayerWithTwoStintsIsFoundByHisFirstLine)
{
    addBattingLine("traded", {{"AB", 100}, {"stint", 1}});
    addBattingLine("traded", {{"AB", 200}, {"stint", 2}});
    addPitchingLine("traded", {{"G", 5}, {"stint", 1}});
    addPitchingLine("traded", {{"G", 9}, {"stint", 2}});
    const auto set = LoadActualStats(*db, "AAA");
    EXPECT_EQ(set.ActualStats.size(), 2u);
    EXPECT_EQ(set.findBatting("traded")->AB, 100);
    EXPECT_EQ(set.ActualPitchingStats.size(), 2u);
    EXPECT_EQ(set.findPitching("traded")->G, 5);
    EXPECT_EQ(set.findBatting("Traded"), nullptr); // the comparison is exact
}

// OtherClub is set when the player has a line for a different club in the same year. The players
// below vary that rule: the same club again, the pool, another year, and IDs or club codes that
// differ in case.
TEST_F(ActualStats, APlayerWithALineOfAnotherClubIsMarkedAndTheClubsRealGamesAreRead)
{
    addBattingLine("mover", {{"AB", 100}});
    addBattingLine("mover", {{"AB", 200}, {"stint", 2}}, "BBB");
    addBattingLine("back", {{"AB", 100}});
    addBattingLine("back", {{"AB", 50}, {"stint", 2}}); // traded away and back: one club
    addBattingLine("pooled", {{"AB", 100}});
    addBattingLine("pooled", {{"AB", 50}, {"stint", 2}}, "999"); // the pool is no club
    addBattingLine("older", {{"AB", 100}});
    addBattingLine("older", {{"AB", 50}}, "BBB");
    // addBattingLine writes 1985 into yearID itself, so the other year has to be set afterwards.
    db->execute("UPDATE LahmanBatting SET yearID = 1984 WHERE playerID = 'older' AND ZOLTTeamID = 'BBB'");
    addBattingLine("cased", {{"AB", 100}});
    addBattingLine("CASED", {{"AB", 50}, {"stint", 2}}, "BBB"); // IDs compare without case
    addBattingLine("home", {{"AB", 100}});
    addBattingLine("home", {{"AB", 50}, {"stint", 2}}, "aaa"); // the same club
    addPitchingLine("mover", {{"G", 10}});
    addPitchingLine("mover", {{"G", 20}, {"stint", 2}}, "BBB");
    addPitchingLine("arm", {{"G", 30}});
    db->execute("UPDATE ZOLTTeams SET ActualWins = 90, ActualLosses = 72 WHERE teamID = 'AAA'");

    const auto set = LoadActualStats(*db, "AAA");
    EXPECT_TRUE(set.findBatting("mover")->OtherClub);
    EXPECT_TRUE(set.findBatting("cased")->OtherClub);
    for (const char* player : {"back", "pooled", "older", "home"})
        EXPECT_FALSE(set.findBatting(player)->OtherClub) << player;
    EXPECT_TRUE(set.findPitching("mover")->OtherClub);
    EXPECT_FALSE(set.findPitching("arm")->OtherClub);
    // Games are the wins plus losses of the team's row, 90 + 72. A load of every team has no
    // single club to count for and gives 0.
    EXPECT_EQ(set.ActualTeamGames, 162);
    EXPECT_EQ(LoadActualStats(*db, "AAA", true).ActualTeamGames, 0) << "every team read";
}

// A reader keeps what it read of the other clubs across its loads: each club it loads, whichever
// comes first, gets the lines and marks a load of its own gets.
TEST_F(ActualStats, AReaderLoadsEachClubAsALoadOfItsOwn)
{
    addBattingLine("mover", {{"AB", 100}});
    addBattingLine("mover", {{"AB", 200}, {"stint", 2}}, "BBB");
    addBattingLine("stayer", {{"AB", 120}}, "BBB");
    addPitchingLine("mover", {{"G", 10}}, "BBB");
    addPitchingLine("mover", {{"G", 20}, {"stint", 2}});
    addPitchingLine("arm", {{"G", 30}}, "BBB");

    // Flattens a set to player, AB or G, and mark, batting before pitching, so that one comparison
    // also catches a different order of lines.
    const auto lines = [](const ActualStatsSet& set) {
        std::vector<std::tuple<QString, int, bool>> found;
        for (const ActualStatsRecord& line : set.ActualStats)
            found.emplace_back(line.playerID, line.AB, line.OtherClub);
        for (const ActualPitchingRecord& line : set.ActualPitchingStats)
            found.emplace_back(line.playerID, line.G, line.OtherClub);
        return found;
    };
    ActualStatsReader reader;
    // BBB is loaded again after AAA to show that a load leaves what the reader keeps intact for
    // later ones. ZZZ has no lines at all.
    for (const char* club : {"BBB", "AAA", "BBB", "ZZZ"}) {
        const ActualStatsSet read = reader.load(*db, club);
        const ActualStatsSet own = LoadActualStats(*db, club);
        EXPECT_EQ(lines(read), lines(own)) << club;
        EXPECT_EQ(read.ActualTeamAB, own.ActualTeamAB) << club;
        EXPECT_EQ(read.ActualTeamIPOuts, own.ActualTeamIPOuts) << club;
    }
    // The mark works from both clubs: mover is marked in BBB because of his AAA line, just as his
    // AAA line is marked because of this one.
    EXPECT_TRUE(reader.load(*db, "BBB").findBatting("mover")->OtherClub);
    EXPECT_FALSE(reader.load(*db, "BBB").findBatting("stayer")->OtherClub);
}

// A reader reads each table once and hands each club the lines its query finds: ZOLTTeamID equal
// with ASCII letters folded and nothing else (no other letter folded, no space trimmed, no Null).
TEST_F(ActualStats, AReaderHandsEachClubTheLinesItsQueryFinds)
{
    const std::vector<std::pair<const char*, Value>> lines
        = {{"upper", "AAA"}, {"lower", "aaa"}, {"mixed", "aAa"}, {"spaced", " AAA"}, {"trailing", "AAA "},
            {"accented", "\u00c0AA"}, {"other", "BBB"}, {"none", Value()}, {"number", 123}};
    // The rows go in through insertRow because the line helpers take the club as a string, which
    // leaves no way to pass a Null or a number.
    for (const auto& [player, club] : lines)
        for (const char* table : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
            insertRow(table, {{"playerID", player}, {"yearID", 1985}, {"ZOLTTeamID", club}});

    // The asked spelling is folded like the stored one, so AaA finds three rows. The accented
    // letter has to match exactly, while the plain letters after it may differ in case. The text
    // 123 finds the club stored as a number.
    const std::vector<std::pair<QString, QStringList>> asked = {{"AaA", {"upper", "lower", "mixed"}},
        {" aaa", {"spaced"}}, {"\u00c0aa", {"accented"}}, {"\u00e0AA", {}}, {"123", {"number"}}, {"", {}}};
    ActualStatsReader reader;
    for (const auto& [club, players] : asked) {
        const ActualStatsSet read = reader.load(*db, club);
        const ActualStatsSet own = LoadActualStats(*db, club);
        QStringList batting, pitching, fielding, ownBatting, ownPitching, ownFielding;
        for (const ActualStatsRecord& line : read.ActualStats)
            batting << line.playerID;
        for (const ActualPitchingRecord& line : read.ActualPitchingStats)
            pitching << line.playerID;
        for (const FieldingRow& row : reader.fieldingRows(*db, club).rows)
            fielding << row.playerID.toText();
        for (const ActualStatsRecord& line : own.ActualStats)
            ownBatting << line.playerID;
        for (const ActualPitchingRecord& line : own.ActualPitchingStats)
            ownPitching << line.playerID;
        for (const FieldingRow& row : readFieldingRows(*db, club).rows)
            ownFielding << row.playerID.toText();
        // Agreement between the reader and a direct load is not enough, since both could be wrong
        // alike, so the results are also held against the expected players.
        EXPECT_EQ(batting, players) << club.toStdString();
        EXPECT_EQ(ownBatting, players) << club.toStdString();
        EXPECT_EQ(pitching, ownPitching) << club.toStdString();
        EXPECT_EQ(fielding, ownFielding) << club.toStdString();
        EXPECT_EQ(pitching, players) << club.toStdString();
        EXPECT_EQ(fielding, players) << club.toStdString();
    }
}

// A table lacking a field is refused by a reader with the error a load of its own raises.
TEST_F(ActualStats, AReaderRefusesATableLackingAFieldAsALoadOfItsOwnDoes)
{
    addBattingLine("hitter", {{"AB", 100}});
    addPitchingLine("arm", {{"G", 10}});
    season.addFielding("hitter", "AAA", "SS", 10);
    using Refusal = std::optional<std::pair<DbErrorCode, QString>>;
    // Turns a load into its error code and message, or into nothing if it succeeds, so that two
    // refusals compare as values. An exception other than DbError passes through.
    const auto refusal = [](const std::function<void()>& load) -> Refusal {
        try {
            load();
        } catch (const DbError& error) {
            return std::pair(error.code(), error.message());
        }
        return std::nullopt;
    };
    const std::vector<std::pair<const char*, const char*>> damaged
        = {{"LahmanBatting", "ZOLTTeamID"}, {"LahmanBatting", "playerID"}, {"LahmanPitching", "ZOLTTeamID"},
            {"LahmanPitching", "yearID"}, {"LahmanFielding", "ZOLTTeamID"}, {"LahmanFielding", "POS"}};
    for (const auto& [table, field] : damaged) {
        // The column is dropped inside a transaction, so that the rollback gives the next pair an
        // undamaged table.
        db->execute("BEGIN");
        db->execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QLatin1String(table), QLatin1String(field)));
        const Refusal own = refusal([&] { LoadActualStats(*db, "AAA"); });
        // Each pair needs a new reader, because one that had already read the table would not meet
        // the damage.
        ActualStatsReader reader;
        const Refusal read = refusal([&] { reader.load(*db, "AAA"); });
        // The rollback comes before the assertions because a failing ASSERT_TRUE leaves the test
        // at once, with the transaction still open.
        db->execute("ROLLBACK");
        // Without this check, two loads that both succeed would compare equal and pass.
        ASSERT_TRUE(own.has_value()) << table << " " << field;
        EXPECT_EQ(read, own) << table << " " << field;
    }
}

// EPC is the divisor here, as HitRunRating is for batting. W, L, IPOuts and G are divided and
// rounded, G from 33.3 to 33, while SV and ERA are taken as stored.
TEST_F(ActualStats, APitchingLineOverSeveralSeasonsIsPerSeasonExceptSavesAndERA)
{
    addPitchingLine("three",
        {{"EPC", "3"}, {"W", 45}, {"L", 30}, {"SV", 30}, {"IPOuts", 1500}, {"ERA", 3.5}, {"G", 100}, {"H", 600},
            {"BB", 300}});
    addPitchingLine("halves", {{"EPC", "2"}, {"W", 5}, {"L", 7}, {"IPOuts", Value()}});
    addPitchingLine("once", {{"EPC", "0"}, {"W", 10}, {"L", 0}, {"IPOuts", 0}});

    const auto set = LoadActualStats(*db, "AAA");
    ASSERT_EQ(set.ActualPitchingStats.size(), 3u);
    const auto& three = set.ActualPitchingStats[0];
    EXPECT_EQ(three.W, 15);
    EXPECT_EQ(three.L, 10);
    EXPECT_EQ(three.SV, 30);
    EXPECT_EQ(three.IPOuts, 500);
    EXPECT_EQ(three.G, 33);
    EXPECT_DOUBLE_EQ(three.ERA, 3.5);
    EXPECT_DOUBLE_EQ(three.Pct, 0.6);
    // Three outs make an inning, so WHIP is walks plus hits times 3 over the outs: 300 * 3 / 500 =
    // 1.8.
    EXPECT_DOUBLE_EQ(three.WHIP, (100 + 200) * 3 / 500.0);
    const auto& halves = set.ActualPitchingStats[1];
    EXPECT_EQ(halves.W, 2); // 2.5 to the even 2
    EXPECT_EQ(halves.L, 4); // 3.5 to the even 4
    // Null outs count as 0, and WHIP is then 0 instead of a division by zero.
    EXPECT_EQ(halves.IPOuts, 0);
    EXPECT_DOUBLE_EQ(halves.WHIP, 0);
    // An EPC of 0 counts as one season, so W stays 10.
    EXPECT_EQ(set.ActualPitchingStats[2].W, 10);
    EXPECT_DOUBLE_EQ(set.ActualPitchingStats[2].Pct, 1);
    // The team sum takes the outs before the division: 1500, not 500.
    EXPECT_EQ(set.ActualTeamIPOuts, 1500);
}

// OppAvg is H over OppAB, and becomes 0.999 when either is Null or zero. Pct is 0 for a pitcher
// without wins or losses.
TEST_F(ActualStats, OpponentsAverageNeedsBothFiguresAndWhipAndPctTheirCounts)
{
    const struct {
        Value oppAB, hits;
        double oppAvg;
    } cases[] = {
        {800, 200, 0.25},
        {Value(), 200, 0.999},
        {0, 200, 0.999},
        {800, Value(), 0.999},
        {800, 0, 0.999},
    };
    // The five lines share one ID, so they are read by index below. EPC 2 exposes a mix of divided
    // and undivided figures: 100 / 800 would give 0.125 instead of 0.25.
    for (const auto& c : cases)
        addPitchingLine("p", {{"OppAB", c.oppAB}, {"H", c.hits}, {"EPC", "2"}});
    addPitchingLine("whip", {{"IPOuts", 3}, {"BB", 1}, {"H", 2}});

    const auto set = LoadActualStats(*db, "AAA");
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(set.ActualPitchingStats[i].OppAvg, cases[i].oppAvg) << i;
    EXPECT_DOUBLE_EQ(set.ActualPitchingStats[0].Pct, 0);
    EXPECT_DOUBLE_EQ(set.ActualPitchingStats.back().WHIP, 3);
}

} // namespace
