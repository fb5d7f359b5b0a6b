// The season a management window works on: another season opened aside with its own rules and
// brought up to date, the active season borrowed from the program, and the refusals.
#include "league/seasons/SeasonContext.h"

#include "data/OlderLayouts.h"
#include "data/SeasonActivation.h"
#include "data/schema/SeasonSchema.h"
#include "support/TestDataFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct SeasonContextTest : ::testing::Test {
    SeasonContextTest()
    {
        folder.addSeason("1985 Season", true);
        folder.addSeason("Other Season", false);
        auto other = Database::open(folder.seasonDbPath("Other Season"));
        createOlderLayout(*other, leagueRulesTable(), 28);
        other->execute("UPDATE LeagueRules SET LeagueDH = -1");
        other->createTable(TableDef{"BaseballReferenceBatting", {plainField("playerID", FieldType::Text, 10)}});
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
};

} // namespace

TEST_F(SeasonContextTest, AnotherSeasonOpensAsideWithItsOwnRulesAndIsUpgraded)
{
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    auto opening = openSeasonContext(*program, "other season");
    ASSERT_TRUE(opening.context) << opening.error.toStdString();
    const SeasonContext& other = *opening.context;
    EXPECT_EQ(other.name(), "Other Season");
    EXPECT_FALSE(other.isActiveSeason());
    EXPECT_NE(&other.db(), program->season.SeasonDb.get());
    EXPECT_EQ(other.db().fieldCount("LeagueRules"), 37);
    EXPECT_EQ(other.rules().LeagueDH, -1);
    EXPECT_EQ(other.rules().PitcherRestSettingCount, 10);
    EXPECT_FALSE(other.tourneyMode());
    EXPECT_TRUE(other.BBRefTablesExist);
    EXPECT_EQ(other.folder(), folder.data08() + "/Other Season");
    // The program's season is not touched.
    EXPECT_EQ(program->season.ActiveSeasonName, "1985 Season");
    EXPECT_EQ(program->rules.LeagueDH, 0);
    EXPECT_FALSE(program->season.BBRefTablesExist);
}

TEST_F(SeasonContextTest, TheActiveSeasonIsTheProgramsOwnDatabase)
{
    ASSERT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
    program->rules.RelieverMaxIPOuts = 9; // what the program holds is what the window sees
    auto opening = openSeasonContext(*program, "1985 SEASON");
    ASSERT_TRUE(opening.context);
    EXPECT_TRUE(opening.context->isActiveSeason());
    EXPECT_EQ(&opening.context->db(), program->season.SeasonDb.get());
    EXPECT_EQ(opening.context->name(), "1985 Season");
    EXPECT_EQ(opening.context->rules().RelieverMaxIPOuts, 9);
    opening.context.reset();
    EXPECT_TRUE(program->season.SeasonDb->isOpen());
}

TEST_F(SeasonContextTest, WithNoSeasonActiveTheActiveSeasonsFileIsOpenedAside)
{
    auto opening = openSeasonContext(*program, "1985 Season");
    ASSERT_TRUE(opening.context);
    EXPECT_FALSE(opening.context->isActiveSeason());
    EXPECT_EQ(opening.context->rules().RelieverMaxIPOuts, 15);
}

TEST_F(SeasonContextTest, SeasonsThatCannotBeOpenedAreRefusedWithAMessage)
{
    folder.addSeason("Damaged", false);
    {
        QFile file(folder.seasonDbPath("Damaged"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database at all, only words");
    }
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"", "Please choose a Season."},
        {"..", "Season database file not found."},
        {"../DATA08", "Season database file not found."},
        {"No Such Season", "Season database file not found."},
        {"Damaged", "There was an error opening the season database."},
    };
    for (const auto& c : cases) {
        auto opening = openSeasonContext(*program, c.name);
        EXPECT_FALSE(opening.context) << c.name;
        EXPECT_EQ(opening.error, c.error) << c.name;
    }
}
