// Replaying a season on copies for the calibration: the schedule a season without one is given,
// the runs of days a replay is shared out in, and a replay of a small season that leaves the season
// and the common database as they were.
#include "transfer/lahman/calibration/SeasonReplay.h"

#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/FileSizeLimit.h"

#include "data/LeagueRulesLoader.h"
#include "data/ScheduleDates.h"
#include "data/roster/TeamVsTeam.h"
#include "settings/schedule/ScheduleRows.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

namespace {

// Three game-ready clubs with league-average charts, all in one park and one year, are the season
// every test here starts from. A test then sets only the league and the real wins and losses,
// which decide how many games the clubs are given.
class SeasonReplayTest : public SetupFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the lines below build on its database and its two clubs.
        SetupFixture::SetUp();
        // The order is relied on: the third club is teams[2] in the test that puts it alone in a
        // league.
        teams = {visitors, home};
        teams.push_back(addGameReadyTeam(db(), "THR", "Third Club", {{"ParkID", 3}, {"lgID", "NL"}}));
        for (const GameReadyTeam& team : teams)
            giveLeagueAverageCharts(db(), team.teamId);
        // No WHERE clause: all three clubs move to the same park and to 1985, the year the opening
        // day 04/01/1985 is checked against.
        db().execute(QStringLiteral("UPDATE ZOLTTeams SET ParkID = 3, yearID = 1985"));
        // Rebuilt last, once the third club is in the database.
        RebuildTeamVsTeam(db());
    }

    std::vector<GameReadyTeam> teams;
};

} // namespace

TEST_F(SeasonReplayTest, ASeasonWithoutGamesIsGivenTheClubsOfEachLeagueInTurnADay)
{
    // Two clubs in one league with 12 and 10 real games, one alone in the other.
    db().execute(
        QStringLiteral("UPDATE ZOLTTeams SET lgIdx = 1, ActualWins = 6, ActualLosses = 6 WHERE teamID = 'VIS'"));
    db().execute(
        QStringLiteral("UPDATE ZOLTTeams SET lgIdx = 1, ActualWins = 4, ActualLosses = 6 WHERE teamID = 'HOM'"));
    db().execute(QStringLiteral("UPDATE ZOLTTeams SET lgIdx = 2 WHERE teamID = 'THR'"));
    // The longest record sets the length: 6 + 6 = 12 games against 4 + 6 = 10, so the league gets
    // 12 days, and the club with 10 real games plays 12 as well.
    addReplaySchedule(db());
    Recordset games = db().openRecordset(
        QStringLiteral("SELECT GameDate, VisitorTeamIndex, HomeTeamIndex FROM Schedule ORDER BY GameID"));
    std::map<qint64, int> homeGames;
    // The dates are kept as text. Month and day have two digits, so within one year the smallest
    // text is also the earliest day, which is what *days.begin() is compared with.
    std::set<QString> days;
    int count = 0;
    for (; !games.eof(); games.moveNext(), ++count) {
        days.insert(games.field(0).toText());
        ++homeGames[games.field(2).toInt64()];
        // Only the visitors are checked here. The home side follows from the counts below: 6 + 6
        // home games make up all 12, which leaves none for the third club.
        EXPECT_NE(games.field(1).toInt64(), qint64(teams[2].teamIdx)) << "a club alone in its league plays nobody";
    }
    EXPECT_EQ(count, 12) << "a game a day for the most games of the league";
    EXPECT_EQ(days.size(), 12u);
    EXPECT_EQ(*days.begin(), QStringLiteral("04/01/1985"));
    EXPECT_EQ(homeGames[visitors.teamIdx], 6);
    EXPECT_EQ(homeGames[home.teamIdx], 6);
}

TEST_F(SeasonReplayTest, APartKeepsItsRunOfDaysAndThePartsHoldEveryUnplayedGameOnce)
{
    // Days in the order of their dates (January of the next year last), three games on the first
    // day, one on each of the others, and a played game that stays in every part.
    const std::vector<std::pair<const char*, int>> days
        = {{"01/05/1986", 1}, {"04/01/1985", 4}, {"04/02/1985", 1}, {"04/03/1985", 1}, {"10/04/1985", 1}};
    std::vector<NewGame> games;
    for (const auto& [date, count] : days)
        for (int k = 0; k < count; ++k)
            games.push_back({QString::fromLatin1(date), visitors.teamIdx, home.teamIdx});
    addScheduledGames(db(), games);
    db().execute(QStringLiteral("UPDATE Schedule SET Played = 1 WHERE GameID = 2"));
    const auto partDays = [&](int part, int parts) {
        Database& copy = db();
        // The transaction is never committed, so what a call removes comes back when it ends and
        // the next call splits the full schedule again.
        Transaction trial(copy);
        keepScheduledPart(copy, part, parts);
        std::vector<QString> kept;
        // Sorted by date, not by text: as text "01/05/1986" would come before "04/01/1985". The
        // year is cut off only after the sort.
        Recordset rows = copy.openRecordset(
            QStringLiteral("SELECT GameDate FROM Schedule WHERE Played = 0 ORDER BY %1").arg(ScheduleDateOrder));
        for (; !rows.eof(); rows.moveNext())
            kept.push_back(rows.field(0).toText().left(5));
        // Checked for each part, also for those that do not hold 04/01, the day of the played
        // game.
        EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM Schedule WHERE Played = 1")).toInt64(), 1);
        return kept;
    };
    using Days = std::vector<QString>;
    // The lists fit a game's position among the 7 unplayed, times the parts, divided by 7 and
    // rounded down. In two parts 04/02 is at position 3, 6 / 7 gives part 0; 04/03 is at position
    // 4, 8 / 7 gives part 1.
    EXPECT_EQ(partDays(0, 2), (Days{"04/01", "04/01", "04/01", "04/02"})) << "a day in the part of its first game";
    EXPECT_EQ(partDays(1, 2), (Days{"04/03", "10/04", "01/05"}));
    EXPECT_EQ(partDays(0, 3), (Days{"04/01", "04/01", "04/01"})) << "the first day's games stay together";
    // With three parts 04/02 gives 9 / 7 and 04/03 gives 12 / 7, both part 1; 10/04 gives 15 / 7,
    // part 2.
    EXPECT_EQ(partDays(1, 3), (Days{"04/02", "04/03"}));
    EXPECT_EQ(partDays(2, 3), (Days{"10/04", "01/05"}));
    EXPECT_EQ(partDays(0, 1).size(), 7u) << "one part keeps them all";
}

TEST_F(SeasonReplayTest, AReplayPlaysACopyAndLeavesTheSeasonAndTheCommonDatabaseAsTheyWere)
{
    // All three clubs share a league here, so the result has one entry, and 5 + 5 gives each a
    // real season of 10 games.
    db().execute(QStringLiteral("UPDATE ZOLTTeams SET lgIdx = 1, lgID = 'AL', ActualWins = 5, ActualLosses = 5"));
    LoadPitcherRestRows(db(), program->rules);
    // Counted before the replay, because the hook below empties this table in whatever database it
    // is handed.
    const qint64 eras = program->CommonDb->scalar(QStringLiteral("SELECT count(*) FROM ZOLTYears")).toInt64();
    int prepared = 0;
    SeasonReplayRequest request;
    request.seasonName = QStringLiteral("Calibration");
    request.seeds = {3, 4};
    request.parts = 2;
    // The deletion is the probe: if the hook were handed the common database itself instead of a
    // copy, the count at the end would no longer match.
    request.prepareCommon = [&](Database& common) {
        ++prepared;
        common.execute(QStringLiteral("DELETE FROM ZOLTYears"));
    };
    const SeasonReplayResult result = replaySeason(db(), *program->CommonDb, request);
    ASSERT_TRUE(result.played) << result.error.toStdString();
    EXPECT_EQ(prepared, 4) << "each copy: two replays in two parts";
    ASSERT_EQ(result.leagues.size(), 1u);
    const LeagueTotals& league = result.leagues.front();
    EXPECT_EQ(league.lgID, QStringLiteral("AL"));
    // A game counts once for each of its two clubs: 10 days of one game make 20. Two seeds do not
    // make it 40, since replays are averaged while parts are added.
    EXPECT_EQ(league.games, 20) << "three clubs of 10 games: a game a day for 10 days, the mean of two replays "
                                   "each the sum of its parts";
    EXPECT_GT(league.AB, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Schedule")).toInt64(), 0);
    // total() gives 0 where sum() would give NULL, so the check also holds without any wins
    // stored.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT total(W) FROM ZOLTTeams")).toInt64(), 0);
    EXPECT_EQ(program->CommonDb->scalar(QStringLiteral("SELECT count(*) FROM ZOLTYears")).toInt64(), eras);

    // Two of five parts played: the first and the third, four of the ten days.
    request.seeds = {3};
    request.parts = 5;
    // Five parts of ten days hold two days each. Two parts played make 4 days of one game, 8 when
    // counted for both clubs; the total is not scaled up to the whole season.
    request.playedParts = 2;
    // The request keeps its hook from the first replay, and the hook goes on counting in the same
    // variable.
    prepared = 0;
    const SeasonReplayResult share = replaySeason(db(), *program->CommonDb, request);
    ASSERT_TRUE(share.played) << share.error.toStdString();
    EXPECT_EQ(prepared, 2);
    ASSERT_EQ(share.leagues.size(), 1u);
    EXPECT_EQ(share.leagues.front().games, 8);
}

// The season opened and read well; a copy the temporary folder refuses is told as the copy.
TEST_F(SeasonReplayTest, ACopyTheTemporaryFolderRefusesIsToldAsTheCopyNotTheSeason)
{
    db().execute(QStringLiteral("UPDATE ZOLTTeams SET lgIdx = 1, lgID = 'AL', ActualWins = 5, ActualLosses = 5"));
    SeasonReplayRequest request;
    request.seasonName = QStringLiteral("Calibration");
    request.seeds = {3};
    // Declared outside the block, so the result outlives the limit and is checked once files can
    // grow again.
    SeasonReplayResult result;
    {
        const FileSizeLimit nothingMore(0);
        result = replaySeason(db(), *program->CommonDb, request);
    }
    EXPECT_FALSE(result.played);
    // The folder part of the path may be anything, but the file name and the whole sentence are
    // fixed. The system's own text for EFBIG is escaped, as it may hold characters with a meaning
    // in a pattern.
    const QRegularExpression told(QStringLiteral("^the copy of the season '[^']*season\\.mdb' could not be written "
                                                 "\\(%1\\)$")
                                      .arg(QRegularExpression::escape(QString::fromLocal8Bit(std::strerror(EFBIG)))));
    EXPECT_TRUE(told.match(result.error).hasMatch()) << result.error.toStdString();
}
