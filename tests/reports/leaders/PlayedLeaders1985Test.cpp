// The leader boards of a replayed 1985 season: the season built from the Lahman and Retrosheet
// files of tests/data, its first scheduled games played and posted, and each board's leader
// checked against the stored rows of the players who qualify for it.
#include "reports/leaders/LeaderBoards.h"
#include "reports/leaders/LeaderPage.h"

#include "data/roster/LeaguesAndDivisions.h"

#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Used both as the limit of the run and as the number of games that must be posted, so a run that
// stops early fails the test.
constexpr int GamesPlayed = 300;

// No player or figure is written down as expected. Each leader is worked out again with SQL from
// the season's own tables, so the test checks the boards against whatever the played games left
// there. The steps depend on each other, so the ASSERT lines stop the test when the season is not
// built or not fully played.
TEST(PlayedLeaders1985, EachLeaderIsTheQualifierWithTheBestStoredValue)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    CheckedRunOptions options;
    options.runSeed = 85;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    ASSERT_EQ(run.posted, GamesPlayed) << run.endMessage.toStdString();
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");

    Database& db = seasonDatabase(*program);
    // These minimums go both into loadLeaders and into the queries, so that both sides mean the
    // same qualifiers.
    const LeaderMinimums minimums = leaderMinimums(averageTeamGames(db, Source::Season), Source::Season, Place::Window);
    EXPECT_GT(minimums.plateAppearances, 30) << "about twelve games a team";

    // A row joins a board's number to the table, the field and the condition that should produce
    // its leader. The flag lowest turns the search round for ERA, where the smallest value leads.
    struct Case {
        LeaderKind kind;
        int board;
        const char* table;
        const char* field;
        const char* qualifies; // ?1 the minimum
        int minimum;
        bool lowest;
    };
    // The boards of counts ask for more than 0, so a man with none cannot lead them. The rates use
    // "at least" with the real minimum, and Average also leaves out a 0.
    const Case cases[] = {
        {LeaderKind::Batting, 3, "ZOLTBatters", "HR", "HR > ?1", 0, false},
        {LeaderKind::Batting, 0, "ZOLTBatters", "H", "H > ?1", 0, false},
        {LeaderKind::Batting, 5, "ZOLTBatters", "Avg", "AB + BB + HBP >= ?1 AND Avg <> 0", minimums.plateAppearances,
            false},
        {LeaderKind::Pitching, 4, "ZOLTPitchers", "OppSO", "OppSO > ?1", 0, false},
        {LeaderKind::Pitching, 2, "ZOLTPitchers", "ERA", "IPOuts >= ?1 AND ERA IS NOT NULL", minimums.outs, true},
    };
    for (const Case& c : cases) {
        // The board is copied out by value, since the lists it comes from are a temporary that is
        // gone after this statement.
        const LeaderList board = cutBoards(loadLeaders(db, Source::Season, c.kind, minimums), 0, 10)[c.board];
        ASSERT_FALSE(board.empty()) << c.field;
        // Both queries share this text, so the best value and the man who holds it come from the
        // same rows. Names of tables and fields cannot be bound as parameters and are put into the
        // text, while the values are bound.
        const QString qualifiers = QStringLiteral("FROM %1 WHERE %2 AND NoLongerWithTeam = 0")
                                       .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.qualifies));
        const Value best
            = db.scalar(QStringLiteral("SELECT %1(%2) ")
                            .arg(QString::fromLatin1(c.lowest ? "MIN" : "MAX"), QString::fromLatin1(c.field))
                    + qualifiers,
                {Value(qint64(c.minimum))});
        // Several men can share the best value. The order by rowid names the one stored first, who
        // is also the one to lead a tied list.
        const QString leader
            = db.scalar(QStringLiteral("SELECT playerName ") + qualifiers
                        + QStringLiteral(" AND %1 = ?2 ORDER BY rowid").arg(QString::fromLatin1(c.field)),
                    {Value(qint64(c.minimum)), best})
                  .toText();
        EXPECT_EQ(board.front().playerName, leader) << c.field;
        const double shown = board.front().statText.toDouble();
        // The board shows a rounded text, and two decimals of an ERA can be off by 0.005. The
        // slightly larger limit leaves room for the inexact storage of such numbers.
        EXPECT_NEAR(shown, best.toDouble(), 0.0051) << c.field << " " << board.front().statText.toStdString();
    }

    // A league's board holds only its own players, led by its own home-run leader.
    const LeaderLists batting = loadLeaders(db, Source::Season, LeaderKind::Batting, minimums);
    const std::vector<LeagueEntry> leagues = readLeagues(db);
    ASSERT_EQ(leagues.size(), 2u);
    for (const LeagueEntry& league : leagues) {
        const LeaderList board = cutBoards(batting, league.lgIdx, 10)[3];
        ASSERT_FALSE(board.empty()) << league.lgName.toStdString();
        for (const LeaderEntry& entry : board)
            EXPECT_EQ(entry.lgIdx, league.lgIdx) << entry.playerName.toStdString();
        // The combined rows under team 998 are left out here, so the figure comes from rows that
        // belong to a club of the league.
        const Value most
            = db.scalar("SELECT MAX(HR) FROM ZOLTBatters WHERE lgIdx = ?1 AND teamID <> '998' AND NoLongerWithTeam = 0",
                {Value(qint64(league.lgIdx))});
        EXPECT_EQ(board.front().statText, QString::number(most.toLong())) << league.lgName.toStdString();
    }

    // The guest's page: one page for each league.
    const QString page = folder.path() + QStringLiteral("/guest.htm");
    ASSERT_TRUE(writeGuestLeadersPage(db, LeaderKind::Pitching, Source::Season, "1985 Season", "", std::nullopt, page));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each league's page opens with its own HTML tag, so counting the tags counts the pages.
    EXPECT_EQ(file.readAll().count("<HTML>"), 2);
}

} // namespace
