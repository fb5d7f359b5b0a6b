// The bracket's games laid down in TourneySchedule, and a bracket played through to its champion
// by the bracket advance of the game posting.
#include "tourney/TourneySchedule.h"

#include "data/OlderLayouts.h"
#include "data/ScheduleDates.h"
#include "data/schema/SeasonSchema.h"
#include "game/posting/BracketAdvance.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Lays down brackets of two to sixteen teams in TourneySchedule and checks the rows, then plays
// whole brackets to the end with random winners. Scheduling writes all games at once. Sides not
// yet known stay 0 until UpdateTourneyBracket fills them from a decided series. Playing through
// therefore checks that the two agree on series numbers, on where winners and losers go and on
// which games are no longer needed.
class TourneyScheduleTest : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Cup", false));

    // Each slot gets its own number as team index, so no season teams are needed. The four game
    // counts belong to rounds 1 to 4, and a round the bracket does not have gets 0.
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
    // Sixteen teams with one game a series make 8 + 4 + 2 + 1 = 15 games. The count of 5 below
    // holds only if the second call removes them all.
    CreateTourneySchedule(*db, bracket(16, false, {1, 1, 1, 1}, QDate(2017, 5, 1)), false);
    CreateTourneySchedule(*db, bracket(2, false, {5, 0, 0, 0}, QDate(2017, 12, 30)), false);

    // Dates are stored as month/day/year text, so sorting the plain text would put 01/02/2018
    // before 12/30/2017. The shared order expression sorts them as dates.
    auto rows = db->openRecordset(
        QStringLiteral("SELECT * FROM TourneySchedule ORDER BY %1, GameID").arg(QLatin1String(ScheduleDateOrder)));
    ASSERT_EQ(rows.recordCount(), 5);
    QStringList dates;
    for (int game = 1; !rows.eof(); rows.moveNext(), ++game) {
        // The dates expected below follow a pattern of two games, a day off, two games, a day off
        // and the fifth game.
        dates << rows["GameDate"].toText();
        EXPECT_EQ(rows["GameID"].toLong(), game);
        EXPECT_EQ(rows["SeriesNbr"].toLong(), 1);
        // A series of five is won with 5 / 2 + 1 = 3 games.
        EXPECT_EQ(rows["GamesNeededToWin"].toLong(), 3);
        EXPECT_EQ(rows["NbrOfRounds"].toLong(), 1);
        EXPECT_EQ(rows["TourneyRound"].toLong(), 1);
        // The teams are 1 and 2, so the sum is 3 whichever of them is at home, and a side left at
        // 0 would show.
        EXPECT_EQ(rows["VisitorTeamIndex"].toLong() + rows["HomeTeamIndex"].toLong(), 3);
        EXPECT_TRUE(rows["ResultsFile1"].isNull());
        // Every field that is neither text nor checked above must be 0. That takes in the played
        // flag and the scores, and also columns added later.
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
    // The higher GameID is added first, with 7 after it: numbering goes on from the largest
    // number, 162 + 1 = 163, not from the latest row or the count of rows.
    season.addScheduledGame("09/30/1985", 1, 2, {{"GameID", 162}});
    season.addScheduledGame("09/29/1985", 1, 2, {{"GameID", 7}});
    EXPECT_EQ(firstTourneyGameID(*db, true), 163);
    EXPECT_EQ(firstTourneyGameID(*db, false), 1);
    CreateTourneySchedule(*db, bracket(4, false, {1, 1, 0, 0}, QDate(1985, 10, 3)), true);
    EXPECT_EQ(number("SELECT MIN(GameID) FROM TourneySchedule"), 163);
    // Four teams with one game a series need 2 + 1 = 3 games, numbered 163 to 165.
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
    // With one game a series, counting games counts series: two belong to the losers' bracket, and
    // two send their loser to series 3.
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneySchedule WHERE LosersBracket <> 0"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneySchedule WHERE AdvanceToSeriesNbrL = 3"), 2);

    const QString before = dumpDatabase(*db);
    BracketSettings noBracket = bracket(8, false, {1, 1, 1, 0}, QDate(2017, 5, 1));
    // Eight teams are announced but only seven placed. The call must refuse this before the
    // schedule stored above is lost.
    noBracket.pairings.TeamIdx.pop_back();
    EXPECT_THROW(CreateTourneySchedule(*db, noBracket, false), std::invalid_argument);
    EXPECT_EQ(dumpDatabase(*db), before);
}

// Series by series, a random team wins each game; when a series is decided the bracket advance
// moves its winner (and in double elimination its loser) on. No side of a game is written twice,
// and every series ends with its two teams.
void playThrough(Database& db, std::mt19937& random, const QString& name)
{
    Transaction transaction(db);
    const int seriesCount = int(db.scalar("SELECT MAX(SeriesNbr) FROM TourneySchedule").toInt64());
    // Going up by number works only if each series feeds a higher-numbered one. If not, the check
    // of both sides below meets a 0.
    for (int series = 1; series <= seriesCount; ++series) {
        auto games = db.openRecordset(QStringLiteral("SELECT * FROM TourneySchedule WHERE SeriesNbr = ? ORDER BY %1, "
                                                     "GameID")
                                          .arg(QLatin1String(ScheduleDateOrder)),
            {series});
        ASSERT_FALSE(games.eof()) << name.toStdString() << " series " << series;
        const int needed = int(games["GamesNeededToWin"].toInt64());
        // Wins are counted by team and not by side, since a team can be at home in one game of a
        // series and the visitor in the next.
        std::map<std::int32_t, int> wins;
        for (; !games.eof(); games.moveNext()) {
            const std::int32_t visitors = games["VisitorTeamIndex"].toLong();
            const std::int32_t home = games["HomeTeamIndex"].toLong();
            ASSERT_TRUE(visitors > 0 && home > 0 && visitors != home)
                << name.toStdString() << " series " << series << ": " << visitors << " at " << home;
            const bool visitorsWin = random() % 2 == 0;
            const std::int32_t winner = visitorsWin ? visitors : home;
            db.execute("UPDATE TourneySchedule SET Played = 1 WHERE GameID = ?", {games["GameID"]});
            if (++wins[winner] < needed)
                continue;
            // The winner's side gets exactly the wins needed and the other side 0, whatever the
            // real score: a series won 3 to 1 is passed on as 3 and 0.
            BracketMove move{.SeriesNbr = std::uint8_t(series),
                .AdvanceToSeriesNbr = std::uint8_t(games["AdvanceToSeriesNbr"].toInt64()),
                .AdvanceToSeriesNbrL = std::uint8_t(games["AdvanceToSeriesNbrL"].toInt64()),
                .GamesNeededToWin = std::uint8_t(needed),
                .VisitorSeriesWins = std::int16_t(visitorsWin ? needed : 0),
                .HomeSeriesWins = std::int16_t(visitorsWin ? 0 : needed),
                .VisitorTeamIdx = visitors,
                .HomeTeamIdx = home};
            // Gives one visitor-home pair for each game in GameID order, such as 5-0,0-0. The
            // texts from before and after can thus be compared game by game.
            const QString filled = "SELECT group_concat(VisitorTeamIndex || '-' || HomeTeamIndex) FROM (SELECT * "
                                   "FROM TourneySchedule ORDER BY GameID)";
            const QString before = db.scalar(filled).toText();
            UpdateTourneyBracket(db, move);
            // The winner and the loser are moved by separate calls. A loser's target of 0 means
            // there is none, as in single elimination, and the second call is left out.
            if (move.AdvanceToSeriesNbrL != 0) {
                move.losersBracket = true;
                UpdateTourneyBracket(db, move);
            }
            // Only sides that were empty were written.
            const QStringList was = before.split(u',');
            const QStringList now = db.scalar(filled).toText().split(u',');
            for (int g = 0; g < was.size(); ++g)
                for (int side = 0; side < 2; ++side) {
                    // A 0 is an empty side, which may be filled or stay empty. Any other number
                    // must stay as it was.
                    const QString old = was[g].split(u'-')[side];
                    if (old != "0")
                        ASSERT_EQ(now[g].split(u'-')[side], old) << name.toStdString() << " series " << series;
                }
            break;
        }
        // Nothing in this function sets GameNotNeeded, so the advance must have done it. A series
        // of five won in three games leaves two to be marked.
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TourneySchedule WHERE SeriesNbr = ? AND Played = 0 AND "
                            "GameNotNeeded = false",
                        {series})
                      .toInt64(),
            0)
            << name.toStdString() << " series " << series;
    }
    transaction.commit();
}

TEST_F(TourneyScheduleTest, EveryBracketPlaysThroughToAChampion)
{
    // The seed is fixed and the standard defines the generator's sequence, so a failing run can be
    // repeated exactly.
    std::mt19937 random(1985);
    const struct {
        int teams;
        bool doubleElimination;
        std::array<int, 4> games;
    } kinds[]
        = {{2, false, {3, 0, 0, 0}}, {4, false, {5, 7, 0, 0}}, {8, false, {1, 3, 5, 0}}, {16, false, {1, 1, 3, 7}},
            {4, true, {1, 3, 5, 0}}, {8, true, {1, 1, 1, 1}}, {8, true, {3, 5, 7, 9}}, {8, true, {9, 1, 3, 1}}};
    for (const auto& kind : kinds) {
        const QString name = QStringLiteral("%1 %2").arg(kind.teams).arg(kind.doubleElimination ? "double" : "single");
        for (int run = 0; run < 20; ++run) {
            CreateTourneySchedule(
                *db, bracket(kind.teams, kind.doubleElimination, kind.games, QDate(2017, 5, 1)), false);
            playThrough(*db, random, name);
            // A failed ASSERT in playThrough returns only from that function. Without this check
            // the loops would go on with a broken bracket.
            if (HasFatalFailure())
                return;
        }
    }
}

// The final of the eight-team double elimination: the winners' final's winner is at home in a
// one-game final, the losers' final's winner the visitor.
TEST_F(TourneyScheduleTest, TheEightTeamDoubleEliminationFinalTakesBothFinalists)
{
    CreateTourneySchedule(*db, bracket(8, true, {1, 1, 1, 1}, QDate(2017, 5, 1)), false);
    // The winner is passed as the visitor in both series, so the sides in the final cannot come
    // from the sides the teams had before.
    const auto decide = [&](int series, int advance, int loserTo, std::int32_t winner, std::int32_t loser) {
        BracketMove move{.SeriesNbr = std::uint8_t(series),
            .AdvanceToSeriesNbr = std::uint8_t(advance),
            .AdvanceToSeriesNbrL = std::uint8_t(loserTo),
            .GamesNeededToWin = 1,
            .VisitorSeriesWins = 1,
            .VisitorTeamIdx = winner,
            .HomeTeamIdx = loser};
        UpdateTourneyBracket(*db, move);
    };
    // Series 11 names 13 as its loser's target, but only the winner's move is made here: team 5
    // goes to series 14.
    decide(11, 14, 13, 5, 7);
    decide(13, 14, 0, 2, 6);
    EXPECT_EQ(number("SELECT HomeTeamIndex FROM TourneySchedule WHERE SeriesNbr = 14"), 5);
    EXPECT_EQ(number("SELECT VisitorTeamIndex FROM TourneySchedule WHERE SeriesNbr = 14"), 2);
}

} // namespace
