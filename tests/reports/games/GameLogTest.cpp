// The notable-game searches and player game logs: every criterion at its edge, the season and
// tournament lines kept apart, the pitchers' rule, the links, and a played league's logs summing
// to the players' season lines.
#include "reports/games/GameLogModel.h"

#include "support/HeadlessGame.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test gets its own season database with two teams, one batter and one pitcher, and writes
// log lines and schedule rows straight into the tables, so no game has to be played before a
// search reads them. The members are destroyed in reverse order: the builder goes before the
// database it refers to, and the database before the folder that holds it. Keep folder, db and
// builder declared in that order.
class GameLogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("1985 Season", true));
        builder = std::make_unique<SeasonBuilder>(*db);
        boston = builder->addTeam("BOS", "Boston");
        newYork = builder->addTeam("NYA", "New York");
        rice = builder->addBatter("BOS", "Jim Rice");
        clemens = builder->addPitcher("BOS", "Roger Clemens");
    }

    // Names, marks and values grow together in one loop, so the n-th "?" always belongs to the
    // n-th column. Table and column names go into the statement text because SQL parameters can
    // only stand for values.
    void insert(const QString& table, Fields fields)
    {
        QStringList names;
        QStringList marks;
        Params values;
        for (const auto& [name, value] : fields) {
            names << QStringLiteral("\"%1\"").arg(name);
            marks << "?";
            values.push_back(value);
        }
        db->execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), values);
    }
    void batterLine(qint32 gameId, const QString& date, Fields more)
    {
        // The list is taken by value, so the case tables of the tests stay unchanged. The four key
        // columns are put in front without looking for duplicates, so a caller must not name them
        // again, unlike in game().
        more.insert(more.begin(), {{"GameID", gameId}, {"GameDate", date}, {"PlayerID", rice}, {"TeamID", "BOS"}});
        insert("ZOLTBatterResultsLog", more);
    }
    void pitcherLine(qint32 gameId, const QString& date, Fields more)
    {
        more.insert(more.begin(), {{"GameID", gameId}, {"GameDate", date}, {"PlayerID", clemens}, {"TeamID", "BOS"}});
        insert("ZOLTPitcherResultsLog", more);
    }
    void game(qint32 gameId, const Fields& more)
    {
        // These defaults give way to the caller's fields: a field of the same name replaces the
        // value in place, and any other is appended. So game(20, {VisitorTeamIndex,
        // HomeTeamIndex}) overrides both teams, keeps the date and names no column twice.
        Fields fields{
            {"GameID", gameId}, {"GameDate", "05/01/1985"}, {"VisitorTeamIndex", boston}, {"HomeTeamIndex", newYork}};
        for (const auto& field : more) {
            auto same
                = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == field.first; });
            if (same != fields.end())
                same->second = field.second;
            else
                fields.push_back(field);
        }
        insert("Schedule", fields);
    }

    GameLogSource season{Source::Season, "/r"};
    GameLogSource tourney{Source::Tournament, "/r"};
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::unique_ptr<SeasonBuilder> builder;
    qint32 boston = 0;
    qint32 newYork = 0;
    qint32 rice = 0;
    qint32 clemens = 0;
};

// Keeps the order of the rows, so comparing with a list checks the sorting as well as the
// selection.
std::vector<qint32> gameIds(const GameLogModel& model)
{
    std::vector<qint32> ids;
    for (const GameLogRow& row : model.rows)
        ids.push_back(row.GameID);
    return ids;
}

TEST_F(GameLogs, EachCriterionFindsTheLineAtItsEdgeAndNotTheOneBelow)
{
    // The line in "meets" becomes game 1 and the one in "misses" game 2. Columns not named are
    // left to the table's own defaults. Case 23 misses with 16 hits on each side: one team must
    // reach 17 alone, since the 32 together do not count.
    const struct {
        int itemData;
        Fields meets;
        Fields misses;
    } cases[] = {
        {1, {{"CG", 1}, {"OppHits", 0}}, {{"CG", 0}, {"OppHits", 0}}}, // no complete game: no no-hitter
        {2, {{"CG", 1}, {"OppHits", 1}}, {{"CG", 1}, {"OppHits", 2}}},
        {3, {{"CG", 1}, {"OppHits", 2}}, {{"CG", 1}, {"OppHits", 3}}},
        {4, {{"CG", 1}, {"OppHits", 3}}, {{"CG", 1}, {"OppHits", 4}}},
        {5, {{"CG", 1}, {"OppRuns", 0}, {"OppHits", 8}}, {{"CG", 0}, {"OppRuns", 0}}},
        {6, {{"CG", 1}, {"OppHits", 9}}, {{"CG", 0}}},
        {7, {{"OppSO", 9}}, {{"OppSO", 8}}},
        {8, {{"OppSO", 10}}, {{"OppSO", 9}}},
        {9, {{"OppSO", 12}}, {{"OppSO", 11}}},
        {10, {{"IPOuts", 30}}, {{"IPOuts", 29}}},
        {11, {{"BF", 35}}, {{"BF", 34}}},
        {12, {{"H", 4}}, {{"H", 3}}},
        {13, {{"H", 5}}, {{"H", 4}}},
        {14, {{"HR", 2}}, {{"HR", 1}}},
        {15, {{"HR", 3}}, {{"HR", 2}}},
        {16, {{"RBI", 4}}, {{"RBI", 3}}},
        {17, {{"RBI", 6}}, {{"RBI", 5}}},
        {18, {{"AB", 6}}, {{"AB", 5}}},
        {19, {{"AB", 7}}, {{"AB", 6}}},
        {20, {{"BB", 3}}, {{"BB", 2}}},
        {21, {{"SO", 3}}, {{"SO", 2}}},
        {22, {{"SB", 3}}, {{"SB", 2}}},
        {23, {{"HomeH", 17}}, {{"VisitorH", 16}, {"HomeH", 16}}},
        {24, {{"VisitorH", 22}}, {{"VisitorH", 21}}},
        {25, {{"HomeScore", 15}}, {{"HomeScore", 14}}},
        {26, {{"VisitorScore", 20}}, {{"VisitorScore", 19}}},
        {27, {{"VisitorScore", 0}, {"HomeScore", 1}}, {{"VisitorScore", 0}, {"HomeScore", 0}}},
        {28, {{"Played", 1}, {"VisitorH", 2}, {"HomeH", 3}}, {{"Played", 0}}}, // an unplayed game has no hits
        {29, {{"Played", 1}, {"VisitorH", 5}, {"HomeH", 5}}, {{"Played", 1}, {"VisitorH", 5}, {"HomeH", 6}}},
        {30, {{"VisitorH", 15}, {"HomeH", 15}}, {{"VisitorH", 15}, {"HomeH", 14}}},
        {31, {{"VisitorH", 20}, {"HomeH", 15}}, {{"VisitorH", 20}, {"HomeH", 14}}},
        {32, {{"VisitorScore", 12}, {"HomeScore", 11}}, {{"VisitorScore", 12}, {"HomeScore", 10}}},
        {33, {{"VisitorScore", 14}, {"HomeScore", 14}}, {{"VisitorScore", 14}, {"HomeScore", 13}}},
        {34, {{"Innings", 15}}, {{"Innings", 14}}},
    };
    // The cases below look up the numbers 1 to 34, so a criterion added without a case of its own
    // fails here.
    ASSERT_EQ(notableCriteria().size(), 34u);
    for (const auto& c : cases) {
        const NotableCriterion* criterion = notableCriterion(c.itemData);
        ASSERT_NE(criterion, nullptr);
        // Every case uses the game ids 1 and 2 again, so the tables must be empty first. Otherwise
        // the two-hitter that misses case 2 would still be there to meet case 3, and game 2 would
        // be found as well.
        for (const char* table : {"ZOLTBatterResultsLog", "ZOLTPitcherResultsLog", "Schedule"})
            db->execute(QStringLiteral("DELETE FROM %1").arg(table));
        // The kind decides which table the search reads, so both lines must go into that same
        // table.
        if (criterion->kind == NotableKind::Pitching) {
            pitcherLine(1, "05/01/1985", c.meets);
            pitcherLine(2, "05/02/1985", c.misses);
        } else if (criterion->kind == NotableKind::Batting) {
            batterLine(1, "05/01/1985", c.meets);
            batterLine(2, "05/02/1985", c.misses);
        } else {
            game(1, c.meets);
            game(2, c.misses);
        }
        // Exactly game 1 must come back: an empty result means the limit is too strict, and a 2 in
        // it means it is too loose.
        EXPECT_EQ(gameIds(findNotable(*db, season, *criterion)), std::vector<qint32>{1})
            << criterion->text.toStdString();
    }
    EXPECT_EQ(notableCriterion(1)->text, "Pitching: No Hitter");
    EXPECT_EQ(notableCriterion(22)->text, "Base Running: 3 or More SB");
    EXPECT_EQ(notableCriterion(34)->text, "Both Teams: 15 or More Innings");
    // The numbers just outside the range give a null pointer, which callers must check before they
    // dereference it.
    EXPECT_EQ(notableCriterion(0), nullptr);
    EXPECT_EQ(notableCriterion(35), nullptr);
}

TEST_F(GameLogs, RowsShowThePlayerTheGameAndItsLink)
{
    // 31 outs are ten full innings and one out, shown as "10.1". The home runs, walks and runs
    // left out here show as "0" in the row.
    pitcherLine(7, "05/07/1985", {{"IPOuts", 31}, {"OppSO", 12}, {"OppHits", 4}, {"ER", 2}, {"BF", 36}});
    // Inserted directly because pitcherLine() always writes the fixture's pitcher. No player has
    // the id 999, so the row shows "Unknown" instead of being dropped.
    insert("ZOLTPitcherResultsLog",
        {{"GameID", 8}, {"GameDate", "05/08/1985"}, {"PlayerID", 999}, {"TeamID", "NYA"}, {"OppSO", 12}});
    game(7, {{"Played", 1}, {"ResultsFile1", "BoxScore7.htm"}, {"VisitorScore", 3}, {"VisitorH", 9}});
    game(8, {{"Played", 1}, {"ResultsFile1", " "}});

    const GameLogModel pitching = findNotable(*db, season, *notableCriterion(9));
    EXPECT_EQ(pitching.layout, GameLogModel::Layout::NotablePlayers);
    EXPECT_EQ(pitching.headings, QStringList({"Player", "Date", "Team", "IP", "H", "HR", "BB", "SO", "R", "ER", "BF"}));
    ASSERT_EQ(pitching.rows.size(), 2u);
    EXPECT_EQ(pitching.rows[0].cells,
        QStringList({"Roger Clemens", "05/07/1985", "BOS", "10.1", "4", "0", "0", "12", "0", "2", "36"}));
    EXPECT_EQ(pitching.rows[0].link, "file:///r/BoxScore7.htm");
    EXPECT_EQ(pitching.rows[1].cells[0], "Unknown");
    EXPECT_EQ(pitching.rows[1].link, ""); // a blank file name

    game(20, {{"VisitorTeamIndex", newYork}, {"HomeTeamIndex", 42}}); // unplayed, no match
    // No team has the index 42, so the number itself stands in the visitors' cell. The home team
    // comes from the default in game().
    game(9, {{"VisitorTeamIndex", 42}, {"VisitorH", 17}});
    const GameLogModel games = findNotable(*db, season, *notableCriterion(23));
    EXPECT_EQ(games.layout, GameLogModel::Layout::NotableGames);
    ASSERT_EQ(games.rows.size(), 1u);
    EXPECT_EQ(games.rows[0].cells, QStringList({"05/01/1985", "42", "0", "17", "0", "New York", "0", "0", "0"}));
    // Game 9 exists without a result file and game 12345 does not exist at all; both give an empty
    // link.
    EXPECT_EQ(resultFileLink(*db, season, 9), "");
    EXPECT_EQ(resultFileLink(*db, season, 12345), "");
    EXPECT_EQ(resultFileLink(*db, season, 7), "file:///r/BoxScore7.htm");
}

TEST_F(GameLogs, SeasonAndTournamentLinesStayApart)
{
    batterLine(1, "05/01/1985", {{"H", 4}});
    // Season and tournament lines share one table, and only the TourneyGame field tells them
    // apart. A line that does not set it, like the one above, counts as a season line.
    batterLine(2, "10/01/1985", {{"H", 5}, {"TourneyGame", 1}});
    const NotableCriterion& fourHits = *notableCriterion(12);
    EXPECT_EQ(gameIds(findNotable(*db, season, fourHits)), std::vector<qint32>{1});
    EXPECT_EQ(gameIds(findNotable(*db, tourney, fourHits)), std::vector<qint32>{2});
    EXPECT_EQ(gameIds(batterGameLog(*db, season, rice)), std::vector<qint32>{1});
    EXPECT_EQ(gameIds(batterGameLog(*db, tourney, rice)), std::vector<qint32>{2});

    // Only a season line matches: nothing found from the tournament window, though a line was read.
    db->execute("DELETE FROM ZOLTBatterResultsLog WHERE GameID = 2");
    const GameLogModel none = findNotable(*db, tourney, fourHits);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_TRUE(none.anyRead);

    // The games criteria read the tournament's schedule alone.
    insert("TourneySchedule",
        {{"GameID", 5}, {"GameDate", "10/02/1985"}, {"VisitorTeamIndex", boston}, {"HomeTeamIndex", newYork},
            {"Innings", 15}, {"Played", 1}});
    // With 16 innings this season game would meet the criterion too, so it would show up if the
    // search read Schedule.
    game(6, {{"Innings", 16}});
    EXPECT_EQ(gameIds(findNotable(*db, tourney, *notableCriterion(34))), std::vector<qint32>{5});
}

TEST_F(GameLogs, LogsByDateWithThePitchersRule)
{
    // Added out of order on purpose. The log must come out as 2, 3, 1: games of the same date by
    // GameID, and January 1986 last, although "01/15/1986" would sort first as text.
    batterLine(3, "06/01/1985", {{"AB", 4}, {"H", 2}, {"R", 1}, {"SO", 1}});
    batterLine(1, "01/15/1986", {});
    batterLine(2, "06/01/1985", {}); // a pinch runner's empty line is listed
    const GameLogModel batting = batterGameLog(*db, season, rice);
    EXPECT_EQ(batting.headings, QStringList({"Date", "Team", "AB", "R", "H", "HR", "RBI", "SB", "BB", "SO"}));
    EXPECT_EQ(gameIds(batting), std::vector<qint32>({2, 3, 1}));
    EXPECT_EQ(batting.rows[1].cells, QStringList({"06/01/1985", "BOS", "4", "1", "2", "0", "0", "0", "0", "1"}));

    pitcherLine(1, "05/01/1985", {{"OppHBP", 1}, {"BF", 1}}); // a hit batsman alone: not listed
    // One walk is enough to list the line even without an out, and its innings then show as "0".
    // The 20 outs of the next line are 6 * 3 + 2, shown as "6.2".
    pitcherLine(2, "05/02/1985", {{"OppBB", 1}, {"BF", 1}});
    pitcherLine(3, "05/03/1985", {{"IPOuts", 20}});
    const GameLogModel pitching = pitcherGameLog(*db, season, clemens);
    EXPECT_EQ(gameIds(pitching), std::vector<qint32>({2, 3}));
    EXPECT_EQ(pitching.rows[0].cells[2], "0");
    EXPECT_EQ(pitching.rows[1].cells[2], "6.2");
    EXPECT_TRUE(pitching.anyRead);

    // A player without any line leaves anyRead false, which sets him apart from a search that read
    // lines but kept none.
    const GameLogModel nobody = batterGameLog(*db, season, 4242);
    EXPECT_FALSE(nobody.anyRead);
    EXPECT_TRUE(nobody.rows.empty());
}

// Finds the column by its heading, so the sum does not depend on the column order. The heading
// must exist in the log, as indexOf() gives -1 for an unknown one.
int sumOf(const GameLogModel& log, const QString& heading)
{
    const int column = int(log.headings.indexOf(heading));
    int sum = 0;
    for (const GameLogRow& row : log.rows)
        sum += row.cells[column].toInt();
    return sum;
}

// Fixed seeds play the games, then each player's log is added up and compared with the totals
// stored for him. Lines that the pitchers' rule leaves out must therefore hold nothing in the
// compared figures, or the sums would fall short.
TEST(PlayedGameLogs, EachPlayersLogSumsToHisSeasonLine)
{
    headless::HeadlessLeague league(2);
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        league.playNext(seed);
    Database& db = league.season();
    const GameLogSource season{Source::Season, {}};
    int lines = 0;
    for (auto rs = db.openRecordset("SELECT playerID, AB, R, H, HR, RBI, SB, BB, SO FROM ZOLTBatters"); !rs.eof();
         rs.moveNext()) {
        const GameLogModel log = batterGameLog(db, season, rs["playerID"].toLong());
        lines += int(log.rows.size());
        for (const char* field : {"AB", "R", "H", "HR", "RBI", "SB", "BB", "SO"})
            EXPECT_EQ(sumOf(log, field), rs[field].toLong()) << field << " of batter " << rs["playerID"].toLong();
    }
    // Four games with nine batters on each side give at least 72 lines. Without this floor, empty
    // logs and all-zero season lines would agree and prove nothing.
    EXPECT_GE(lines, 4 * 18);
    for (auto rs = db.openRecordset("SELECT playerID, IPOuts, OppHits, OppHR, OppBB, OppSO, ER FROM ZOLTPitchers");
         !rs.eof(); rs.moveNext()) {
        const GameLogModel log = pitcherGameLog(db, season, rs["playerID"].toLong());
        int outs = 0;
        for (const GameLogRow& row : log.rows) {
            // The digit after the point counts outs, not tenths, so innings cannot be added as
            // decimals: "6.2" is 6 * 3 + 2 = 20 outs. Full innings may come without a point, hence
            // the size check.
            const QStringList ip = row.cells[2].split('.');
            outs += ip[0].toInt() * 3 + (ip.size() > 1 ? ip[1].toInt() : 0);
        }
        EXPECT_EQ(outs, rs["IPOuts"].toLong());
        // The log's headings are shorter than the database fields, so each pair joins the two
        // names of one figure.
        const struct {
            const char* heading;
            const char* field;
        } pairs[] = {{"H", "OppHits"}, {"HR", "OppHR"}, {"BB", "OppBB"}, {"SO", "OppSO"}, {"ER", "ER"}};
        for (const auto& pair : pairs)
            EXPECT_EQ(sumOf(log, pair.heading), rs[pair.field].toLong()) << pair.field;
    }
}

} // namespace
