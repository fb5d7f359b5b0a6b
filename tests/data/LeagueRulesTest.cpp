// League rules: the table's upgrade and the loading of the rules and rest rows.
#include "OlderLayouts.h"
#include "data/LeagueRulesLoader.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// The season database lies in the folder, so the folder is declared first and outlives it. The
// rules are kept between loads within a test, which lets a test preset a value and see whether a
// load replaces it.
struct LeagueRulesTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Rules", false));
    LeagueRules rules;

    // The table is dropped and built again with its first fields and its seed rows, so a test can
    // go through several layouts on one database.
    void olderRules(int count) { createOlderLayout(*db, leagueRulesTable(), count); }
    void load(int count) { LoadLeagueRules(*db, count, rules); }
};

} // namespace

TEST_F(LeagueRulesTest, OlderTablesEndWithAllThirtySevenFields)
{
    // The nine fields that follow the first 28, in table order: 28 + 9 = 37.
    const QStringList appended = {"TourneyMode", "TourneyType", "FactorActualUsage", "SpecialErrorRule",
        "IgnoreSchedLineups", "UseSBRatings", "UsePowerRatings", "PowerRatingEraID", "DefChartEraID"};
    for (int count : {28, 30, 32, 33}) {
        olderRules(count);
        // The upgrade returns the count it found, not the one it leaves: 28 comes back although
        // the table now has 37 fields.
        EXPECT_EQ(UpgradeLeagueRulesTable(*db), count);
        // A table of 32 fields already has the first four names, so mid(4) expects those from
        // IgnoreSchedLineups on, read from position 32.
        EXPECT_EQ(fieldNamesFrom(*db, "LeagueRules", count), appended.mid(count - 28)) << count;
        EXPECT_EQ(db->tableDef("LeagueRules").field("TourneyType")->size, 1);
    }
}

TEST_F(LeagueRulesTest, OtherCountsGetNothing)
{
    EXPECT_EQ(UpgradeLeagueRulesTable(*db), 37);
    EXPECT_EQ(db->fieldCount("LeagueRules"), 37);
    // A count of 36 is not one the upgrade extends, so the table stays as it is and the load
    // raises an error for it.
    olderRules(36); // lacks DefChartEraID only
    EXPECT_EQ(UpgradeLeagueRulesTable(*db), 36);
    EXPECT_EQ(db->fieldCount("LeagueRules"), 36);
    EXPECT_THROW(load(36), DbError);
}

TEST_F(LeagueRulesTest, ACurrentTableLoadsEveryRule)
{
    // The values test conversions: 1 for a flag, a text longer than the one letter kept, and
    // 70000, which needs more than 16 bits. Rules not named here keep their seed values.
    db->execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = 'Post', IgnoreSchedLineups = 1, "
                "PowerRatingEraID = 4, DefChartEraID = 1, RelieverMaxIPOuts = 12, NextResultsFile = 70000");
    load(37);
    // Flags load as -1 for true and 0 for false, whatever non-zero number was stored: TourneyMode
    // was set to 1 and loads as -1.
    EXPECT_EQ(rules.HometeamDH, -1);
    EXPECT_EQ(rules.LeagueDH, 0);
    EXPECT_EQ(rules.RelieverMaxIPOuts, 12);
    EXPECT_EQ(rules.COutOfPos, -10);
    EXPECT_EQ(rules.NextResultsFile, 70000);
    EXPECT_EQ(rules.TourneyMode, -1);
    EXPECT_EQ(rules.TourneyType, "P");
    EXPECT_EQ(rules.IgnoreSchedLineups, -1);
    EXPECT_EQ(rules.FactorActualUsage, -1);
    EXPECT_EQ(rules.OFOutOfPosErrorRating, "P");
    EXPECT_EQ(rules.PowerRatingEraID, 4);
    EXPECT_EQ(rules.DefChartEraID, 1);
}

TEST_F(LeagueRulesTest, FreshlyAppendedFieldsLoadTheirDefaults)
{
    olderRules(28);
    // These presets differ from the defaults, so the checks below fail if the load leaves the old
    // values in place.
    rules.TourneyType = "D";
    rules.TourneyMode = -1;
    // The load is given 28, the count before the upgrade, though the fields exist by now.
    load(UpgradeLeagueRulesTable(*db));
    EXPECT_EQ(rules.TourneyType, " ");
    EXPECT_EQ(rules.TourneyMode, 0);
    EXPECT_EQ(rules.FactorActualUsage, 0);
    EXPECT_EQ(rules.SpecialErrorRule, 0);
    EXPECT_EQ(rules.IgnoreSchedLineups, 0);
    EXPECT_EQ(rules.UseSBRatings, 0);
    EXPECT_EQ(rules.PowerRatingEraID, 0);
    EXPECT_EQ(rules.DefChartEraID, -1);
}

TEST_F(LeagueRulesTest, ThirtyOrThirtyTwoFieldsReadTheTournamentRulesButNotIgnoreSchedLineups)
{
    for (int count : {30, 32}) {
        olderRules(count);
        // Layouts of 30 and 32 fields already contain these two columns, so they can be set before
        // the upgrade.
        db->execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = 'T'");
        UpgradeLeagueRulesTable(*db);
        // IgnoreSchedLineups is field 33, added just now by the upgrade. The load still gets the
        // older count of 30 or 32, so the stored 1 must not be read.
        db->execute("UPDATE LeagueRules SET IgnoreSchedLineups = 1");
        load(count);
        EXPECT_EQ(rules.TourneyMode, -1) << count;
        EXPECT_EQ(rules.TourneyType, "T") << count;
        EXPECT_EQ(rules.IgnoreSchedLineups, 0) << count;
    }
}

TEST_F(LeagueRulesTest, AnEmptyTourneyTypeKeepsTheLetterHeld)
{
    // Empty text leaves the rule as it was, unlike the blank default of a newly added field, which
    // replaces it.
    db->execute("UPDATE LeagueRules SET TourneyType = ''");
    rules.TourneyType = "P";
    load(37);
    EXPECT_EQ(rules.TourneyType, "P");
}

TEST_F(LeagueRulesTest, ErrorRatingLetters)
{
    // Empty text and Null both load as Z; a letter that is present is taken without a check
    // against a list.
    db->execute("UPDATE LeagueRules SET OFOutOfPosErrorRating = '', CFOutOfPosErrorRating = NULL, "
                "IFOutOfPosErrorRating = 'Q'");
    load(37);
    EXPECT_EQ(rules.OFOutOfPosErrorRating, "Z");
    EXPECT_EQ(rules.CFOutOfPosErrorRating, "Z");
    EXPECT_EQ(rules.IFOutOfPosErrorRating, "Q");
}

TEST_F(LeagueRulesTest, DamagedRulesRaise)
{
    db->execute("UPDATE LeagueRules SET PitcherStamina = NULL");
    EXPECT_THROW(load(37), DbError);
    // The stamina is put right first, so that 40000, beyond the 32767 of a signed 16-bit number,
    // is the only cause of the second error.
    db->execute("UPDATE LeagueRules SET PitcherStamina = 1, RelieverMaxIPOuts = 40000");
    EXPECT_THROW(load(37), DbError);
    db->execute("DELETE FROM LeagueRules");
    EXPECT_THROW(load(37), DbError);
}

TEST_F(LeagueRulesTest, RestRowsLoadRelieversFirstInRestIdOrder)
{
    db->execute("DELETE FROM PitcherRestSettings");
    // Stored out of order: the starters first, and RestID not in the order of the rows.
    const struct {
        // Ids 1 to 5 are the relievers and 6 to 10 the starters. The rest days are set to the id,
        // so after loading, the row at position i must hold i + 1.
        int id;
        const char* type;
        int from;
    } rows[] = {{10, "S", 40}, {2, "R", 10}, {6, "S", 0}, {1, "R", 0}, {7, "S", 10}, {3, "R", 20}, {9, "S", 30},
        {4, "R", 30}, {8, "S", 20}, {5, "R", 40}};
    for (const auto& r : rows)
        db->execute("INSERT INTO PitcherRestSettings (RestID, pitcherType, IPOutsFrom, IPOutsTo, RestDays) VALUES (?, "
                    "?, ?, ?, ?)",
            {r.id, r.type, r.from, r.from + 9, r.id});
    LoadPitcherRestRows(*db, rules);
    ASSERT_EQ(rules.PitcherRestSettingCount, 10);
    for (int i = 0; i < 10; ++i) {
        const PitcherRestRow& row = rules.PitcherRestRows[size_t(i)];
        // Position 7 is the third starter: id 8, outs from (7 % 5) * 10 = 20 to 29.
        EXPECT_EQ(row.pitcherType, i < 5 ? "R" : "S") << i;
        EXPECT_EQ(row.RestDays, i + 1) << i;
        EXPECT_EQ(row.IPOutsFrom, (i % 5) * 10) << i;
        EXPECT_EQ(row.IPOutsTo, (i % 5) * 10 + 9) << i;
    }
}

TEST_F(LeagueRulesTest, RestTableSizes)
{
    db->execute("DELETE FROM PitcherRestSettings");
    LoadPitcherRestRows(*db, rules);
    EXPECT_EQ(rules.PitcherRestSettingCount, 0);
    // Twelve rows are stored and ten are kept; the rows past the tenth are dropped without an
    // error.
    for (int i = 0; i < 12; ++i)
        db->execute(
            "INSERT INTO PitcherRestSettings (pitcherType, IPOutsFrom, IPOutsTo, RestDays) VALUES ('S', 0, 5, 1)");
    LoadPitcherRestRows(*db, rules);
    EXPECT_EQ(rules.PitcherRestSettingCount, 10);
}

// A rest table edited by hand: a number that cannot be read takes the shipped table's value of
// the same line of its type, and is named; the lines past the shipped ones are blank.
TEST_F(LeagueRulesTest, AnUnreadableRestNumberTakesTheShippedLinesValueAndIsNamed)
{
    // The loaded position is one below the RestID here, so RestID 2 is checked at position 1 and
    // RestID 9 at position 8.
    db->execute("UPDATE PitcherRestSettings SET RestDays = 'abc' WHERE RestID = 2");
    db->execute("UPDATE PitcherRestSettings SET IPOutsTo = 'lots' WHERE RestID = 9");
    // Only the field that cannot be read is replaced: the start becomes -1, while the 7 in the
    // same row stays. Empty text counts as unreadable, not as 0.
    db->execute("UPDATE PitcherRestSettings SET IPOutsFrom = '', RestDays = 7 WHERE RestID = 10");
    const QStringList unreadable = LoadPitcherRestRows(*db, rules);
    EXPECT_EQ(unreadable,
        (QStringList{"PitcherRestSettings.RestDays of RestID 2 holds \"abc\", which is no number; 1 is used",
            "PitcherRestSettings.IPOutsTo of RestID 9 holds \"lots\", which is no number; 999 is used",
            "PitcherRestSettings.IPOutsFrom of RestID 10 holds \"\", which is no number; -1 is used"}));
    EXPECT_EQ(rules.PitcherRestRows[1].RestDays, 1);
    EXPECT_EQ(rules.PitcherRestRows[8].IPOutsTo, 999);
    EXPECT_EQ(rules.PitcherRestRows[9].IPOutsFrom, -1);
    EXPECT_EQ(rules.PitcherRestRows[9].RestDays, 7) << "a number is kept as stored";
    EXPECT_EQ(db->scalar("SELECT RestDays FROM PitcherRestSettings WHERE RestID = 2").toText(), "abc")
        << "the table is left as it was";

    // The three unreadable rows are still in the table and only produce notes, so the error comes
    // from the Null.
    db->execute("UPDATE PitcherRestSettings SET RestDays = NULL WHERE RestID = 3");
    EXPECT_THROW(LoadPitcherRestRows(*db, rules), DbError) << "a Null still stops the load, naming its field";
}
