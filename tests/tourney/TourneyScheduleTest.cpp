// The bracket's games laid down in TourneySchedule.
#include "tourney/TourneySchedule.h"

#include "data/OlderLayouts.h"
#include "data/ScheduleDates.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

class TourneyScheduleTest : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Cup", false));

    static BracketSettings bracket(int teams, bool doubleElimination, std::array<int, 4> games, QDate first)
    {
        BracketSettings settings{teams, doubleElimination, games, first, {}};
        for (int slot = 1; slot <= teams; ++slot)
            settings.pairings.TeamIdx.push_back(slot);
        return settings;
    }

    qint64 number(const QString& sql, const Params& params = {}) { return db->scalar(sql, params).toInt64(); }
};

TEST_F(TourneyScheduleTest, GamesAreWrittenUnplayedInPlaceOfAnEarlierBracket)
{
    CreateTourneySchedule(*db, bracket(16, false, {1, 1, 1, 1}, QDate(2017, 5, 1)), false);
    CreateTourneySchedule(*db, bracket(2, false, {5, 0, 0, 0}, QDate(2017, 12, 30)), false);

    auto rows = db->openRecordset(
        QStringLiteral("SELECT * FROM TourneySchedule ORDER BY %1, GameID").arg(QLatin1String(ScheduleDateOrder)));
    ASSERT_EQ(rows.recordCount(), 5);
    QStringList dates;
    for (int game = 1; !rows.eof(); rows.moveNext(), ++game) {
        dates << rows["GameDate"].toText();
        EXPECT_EQ(rows["GameID"].toLong(), game);
        EXPECT_EQ(rows["SeriesNbr"].toLong(), 1);
        EXPECT_EQ(rows["GamesNeededToWin"].toLong(), 3);
        EXPECT_EQ(rows["NbrOfRounds"].toLong(), 1);
        EXPECT_EQ(rows["TourneyRound"].toLong(), 1);
        EXPECT_EQ(rows["VisitorTeamIndex"].toLong() + rows["HomeTeamIndex"].toLong(), 3);
        EXPECT_TRUE(rows["ResultsFile1"].isNull());
        for (const FieldDef& field : db->tableDef("TourneySchedule").fields)
            if (field.type != FieldType::Text && field.name != "GameID" && !field.name.endsWith("TeamIndex")
                && !QStringList{"SeriesNbr", "GamesNeededToWin", "NbrOfRounds", "TourneyRound"}.contains(field.name))
                EXPECT_EQ(rows[field.name].toDouble(), 0.0) << field.name.toStdString();
    }
    // Across the year end, in date order.
    EXPECT_EQ(dates.join(' '), "12/30/2017 12/31/2017 01/02/2018 01/03/2018 01/05/2018");
}

TEST_F(TourneyScheduleTest, APostSeasonNumbersItsGamesAfterTheRegularSeason)
{
    SeasonBuilder season(*db);
    EXPECT_EQ(firstTourneyGameID(*db, true), 1);
    season.addScheduledGame("09/30/1985", 1, 2, {{"GameID", 162}});
    season.addScheduledGame("09/29/1985", 1, 2, {{"GameID", 7}});
    EXPECT_EQ(firstTourneyGameID(*db, true), 163);
    EXPECT_EQ(firstTourneyGameID(*db, false), 1);
    CreateTourneySchedule(*db, bracket(4, false, {1, 1, 0, 0}, QDate(1985, 10, 3)), true);
    EXPECT_EQ(number("SELECT MIN(GameID) FROM TourneySchedule"), 163);
    EXPECT_EQ(number("SELECT MAX(GameID) FROM TourneySchedule"), 165);
}

TEST_F(TourneyScheduleTest, AnOlderTableIsWidenedAndAFailureChangesNothing)
{
    createOlderLayout(*db, tourneyScheduleTable(), 104);
    CreateTourneySchedule(*db, bracket(4, true, {1, 1, 1, 0}, QDate(2017, 5, 1)), false);
    const TableDef def = db->tableDef("TourneySchedule");
    ASSERT_EQ(def.fieldCount(), 106);
    EXPECT_EQ(def.fields[104].name, "AdvanceToSeriesNbrL");
    EXPECT_EQ(def.fields[105].name, "LosersBracket");
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneySchedule WHERE LosersBracket <> 0"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneySchedule WHERE AdvanceToSeriesNbrL = 3"), 2);

    const QString before = dumpDatabase(*db);
    BracketSettings noBracket = bracket(8, false, {1, 1, 1, 0}, QDate(2017, 5, 1));
    noBracket.pairings.TeamIdx.pop_back();
    EXPECT_THROW(CreateTourneySchedule(*db, noBracket, false), std::invalid_argument);
    EXPECT_EQ(dumpDatabase(*db), before);
}

} // namespace
