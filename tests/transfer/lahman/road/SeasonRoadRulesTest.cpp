// What the season road decides for a year it does not ship: the designated-hitter rules by year,
// and the year effects computed from the source.
#include "transfer/lahman/import/TeamHomeSettings.h"
#include "transfer/lahman/import/YearEffectRows.h"

#include "platform/db/Database.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/LahmanSource.h"

#include <gtest/gtest.h>

namespace roadrules {

TEST(SeasonRoadRules, TheDesignatedHitterByYear)
{
    // The years stand on both sides of each change. 2020 to 2022 show that the league-wide rule is
    // not simply on from one year onwards: it is on, off and on again.
    const struct {
        int year;
        bool leagueDH;
        bool americanHomeDH;
    } cases[] = {
        {1901, false, false},
        {1972, false, false},
        {1973, false, true},
        {1997, false, true}, // interleague games: by the home team's league
        {2019, false, true},
        {2020, true, true},
        {2021, false, true},
        {2022, true, true},
    };
    for (const auto& c : cases) {
        const DesignatedHitterYear rules = designatedHitterRules(c.year);
        EXPECT_EQ(rules.leagueDH, c.leagueDH) << c.year;
        EXPECT_EQ(rules.americanLeagueHomeDH, c.americanHomeDH) << c.year;
    }
}

TEST(SeasonRoadRules, OnlyTheYearEffectsTheCommonDatabaseLacksAreAdded)
{
    // The rows are deleted and added in this folder's own common database.
    TestDataFolder folder;
    auto common = Database::open(folder.commonDbPath());
    auto opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    ASSERT_EQ(opened.status, LahmanOpenStatus::Loaded);
    const auto factor
        = [&](const char* name) { return common->scalar("SELECT PAFactor FROM ZOLTYears WHERE EraName = ?", {name}); };
    // Both values are read before anything is deleted: the factor to compare with the computed
    // one, the id to show that the NL row was not replaced by a new one.
    const Value shipped = factor("1985 AL");
    const qint64 nlId = common->scalar("SELECT EraId FROM ZOLTYears WHERE EraName = '1985 NL'").toInt64();

    EXPECT_TRUE(addMissingYearEffects(*common, opened.source->db(), 1985).isEmpty()) << "1985 is shipped";

    // Only the AL row goes, so the next call has one row to add and one to leave. It returns just
    // the names it added.
    common->execute("DELETE FROM ZOLTYears WHERE EraName = '1985 AL'");
    EXPECT_EQ(addMissingYearEffects(*common, opened.source->db(), 1985), QStringList{"1985 AL"});
    EXPECT_EQ(factor("1985 AL"), shipped) << "computed as the shipped row was";
    EXPECT_EQ(common->scalar("SELECT count(*) FROM ZOLTYears WHERE EraName = '1985 AL'").toInt64(), 1);
    EXPECT_EQ(common->scalar("SELECT EraId FROM ZOLTYears WHERE EraName = '1985 NL'").toInt64(), nlId)
        << "a year effect there is kept";
    // A new row's cell holds a single space, neither null nor empty, so code that looks for blank
    // cells has to trim first.
    EXPECT_EQ(common->scalar("SELECT Roll10 FROM ZOLTYears WHERE EraName = '1985 AL'").toText(), " ");
}

} // namespace roadrules
