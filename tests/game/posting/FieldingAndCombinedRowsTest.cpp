// The fielding rows and the posted lines' positions, and the combined-statistics rows of players
// who changed teams.
#include "PostingFixture.h"

namespace posting_tests {
namespace {

class FieldingAndCombinedRowsTest : public PostingFixture { };

TEST_F(FieldingAndCombinedRowsTest, FieldingLinesGoToTheirRowsAndAllOfThemToThePlayersLineAtTheLastPosition)
{
    const qint32 leftFielder = visitors.batters.at("LF");
    const qint32 shortstop = visitors.batters.at("SS");
    // A row from before the great defensive plays were counted holds none.
    db().execute("INSERT INTO FieldingStats (playerID, TeamID, playerType, playerName, Position, GamesAtPos, PutOuts, "
                 "Assists, Errors, GreatDefensivePlays) VALUES (?, 'VIS', 'B', 'Old Name', 'SS', 10, 15, 30, 3, NULL)",
        {shortstop});
    auto g = newGame(gameId);
    playTypicalGame(g);
    // The left fielder moved to first base late in the game and made a great play there.
    g.field(Side::Visitor, leftFielder, "B", "1B", {{"PutOuts", 2}, {"GreatDefensivePlays", 1}});
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);

    const auto row = [this](qint32 id, const char* position) {
        return db().openRecordset(
            "SELECT GamesAtPos, PutOuts, Assists, Errors, GreatDefensivePlays, FieldingPct, playerName FROM "
            "FieldingStats WHERE playerID = ? AND TeamID = 'VIS' AND Position = ? AND playerType = 'B'",
            {id, position});
    };
    const Recordset ss = row(shortstop, "SS");
    ASSERT_EQ(ss.recordCount(), 1);
    EXPECT_EQ(ss.field(0).toInteger(), 11);
    EXPECT_EQ(ss.field(1).toInteger(), 17);
    EXPECT_EQ(ss.field(4).toInteger(), 0) << "no value becomes the game's";
    EXPECT_DOUBLE_EQ(ss.field(5).toDouble(), 51.0 / 54);
    EXPECT_EQ(ss.field(6).toText(), "Old Name");
    EXPECT_DOUBLE_EQ(row(visitors.batters.at("3B"), "3B").field(5).toDouble(), 2.0 / 3);
    EXPECT_EQ(row(leftFielder, "LF").recordCount(), 1);
    EXPECT_EQ(row(leftFielder, "1B").field(4).toInteger(), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FieldingStats WHERE Position = 'PH'"), 0);
    EXPECT_EQ(row(visitors.starters[0], "P ").recordCount(), 0) << "a pitcher's row is of type P";
    EXPECT_EQ(
        number("SELECT Assists FROM FieldingStats WHERE playerID = ? AND playerType = 'P'", {visitors.starters[0]}), 1);

    EXPECT_EQ(value("SELECT Position FROM ZOLTBatterResultsLog WHERE PlayerID = ?", {leftFielder}).toText(), "1B");
    EXPECT_EQ(number("SELECT PutOuts FROM ZOLTBatterResultsLog WHERE PlayerID = ?", {leftFielder}),
        row(leftFielder, "LF").field(1).toInteger() + 2);
    EXPECT_EQ(number("SELECT GreatDefensivePlays FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx}), 1);
    // The starter's batting line keeps "B"; his pitching line takes his fielding; the relievers
    // without a fielding line are logged at "P ".
    EXPECT_EQ(value("SELECT group_concat(Position || Assists, ',') FROM ZOLTPitcherResultsLog WHERE PlayerID = ?",
                  {visitors.starters[0]})
                  .toText(),
        "B0,P 1");
    EXPECT_EQ(
        value("SELECT Position FROM ZOLTPitcherResultsLog WHERE PlayerID = ?", {visitors.relievers[0]}).toText(), "P ");
}

// With no bench left a pitcher who never pitched can take a fielding place: his fielding has no
// pitching line to go to, and is logged on his batting line, which keeps "B", so that the
// club's logs hold every out it made.
TEST_F(FieldingAndCombinedRowsTest, APitcherWhoOnlyFieldedLogsHisFieldingOnHisBattingLine)
{
    const qint32 pitcherAtFirst = visitors.starters[3];
    auto g = newGame(gameId);
    playTypicalGame(g);
    g.bat(Side::Visitor, pitcherAtFirst, "P", "1B", {{"AB", 1}}, {{"PutOuts", 4}, {"Errors", 1}});
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);

    EXPECT_EQ(value("SELECT group_concat(Position || PutOuts || Errors || AB, ',') FROM ZOLTPitcherResultsLog WHERE "
                    "PlayerID = ?",
                  {pitcherAtFirst})
                  .toText()
                  .toStdString(),
        "B411");
    const auto logged = [this](const char* counter) {
        return number(QStringLiteral("SELECT (SELECT SUM(%1) FROM ZOLTBatterResultsLog WHERE TeamID = 'VIS') + "
                                     "(SELECT SUM(%1) FROM ZOLTPitcherResultsLog WHERE TeamID = 'VIS')")
                          .arg(counter));
    };
    EXPECT_EQ(logged("PutOuts"), number("SELECT PutOuts FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx}));
    EXPECT_EQ(logged("Errors"), number("SELECT Errors FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx}));
    EXPECT_EQ(number("SELECT PutOuts FROM FieldingStats WHERE playerID = ? AND playerType = 'P' AND Position = '1B'",
                  {pitcherAtFirst}),
        4);
}

// A stored row whose position and type differ from the game's only by case is the player's row:
// the game is added to it, and the row of the same case stored after it is left alone.
TEST_F(FieldingAndCombinedRowsTest, ARowDifferingOnlyByCaseTakesTheGame)
{
    const qint32 shortstop = visitors.batters.at("SS");
    for (const char* position : {"ss", "SS"})
        db().execute("INSERT INTO FieldingStats (playerID, TeamID, playerType, playerName, Position, GamesAtPos, "
                     "PutOuts) VALUES (?, 'VIS', 'b', 'Short Stop', ?, 10, 15)",
            {shortstop, position});
    auto g = newGame(gameId);
    playTypicalGame(g);
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);
    EXPECT_EQ(value("SELECT group_concat(Position || ':' || GamesAtPos, ',') FROM FieldingStats WHERE playerID = ? "
                    "ORDER BY rowid",
                  {shortstop})
                  .toText(),
        "ss:11,SS:10");
}

TEST_F(FieldingAndCombinedRowsTest, APlayerWhoChangedTeamsAddsTheGameToHisCombinedRow)
{
    SeasonBuilder builder(db());
    const qint32 combinedBatter = builder.addBatter("998", "Moved Shortstop",
        {{"G", 30}, {"AB", 100}, {"H", 30}, {"Doubles", 6}, {"Triples", 1}, {"HR", 4}, {"BB", 10}, {"HBP", 2},
            {"SF", 3}, {"IBB", 5}});
    const qint32 combinedPitcher = builder.addPitcher("998", "Moved Closer",
        {{"W", 5}, {"L", 3}, {"IPOuts", 300}, {"ER", 40}, {"OppHits", 90}, {"OppBB", 30}, {"PitcherRestDays", 2},
            {"PitchedOnDay", 99}, {"InjuryDate", "0"}});
    db().execute(
        "UPDATE ZOLTBatters SET CombinedPlayerID = ? WHERE playerID = ?", {combinedBatter, visitors.batters.at("SS")});
    db().execute(
        "UPDATE ZOLTPitchers SET CombinedPlayerID = ? WHERE playerID = ?", {combinedPitcher, visitors.relievers[0]});
    auto g = newGame(gameId);
    playTypicalGame(g);
    // Two batting lines of the shortstop: he left the game and came back, as a pinch runner.
    g.bat(Side::Visitor, visitors.batters.at("SS"), "B", "PR", {{"R", 0}, {"SB", 1}});
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);

    const Recordset b = db().openRecordset(
        "SELECT G, AB, H, Doubles, HR, BB, SB, IBB, Avg, OBP FROM ZOLTBatters WHERE playerID = ?", {combinedBatter});
    EXPECT_EQ(b.field(0).toInteger(), 31) << "one game for two lines";
    EXPECT_EQ(b.field(1).toInteger(), 104);
    EXPECT_EQ(b.field(2).toInteger(), 31);
    EXPECT_EQ(b.field(5).toInteger(), 11);
    EXPECT_EQ(b.field(6).toInteger(), 1);
    EXPECT_EQ(b.field(7).toInteger(), 5);
    EXPECT_DOUBLE_EQ(b.field(8).toDouble(), 31.0 / 104);
    EXPECT_DOUBLE_EQ(b.field(9).toDouble(), 44.0 / 117);
    EXPECT_EQ(number("SELECT G FROM ZOLTBatters WHERE playerID = ?", {visitors.batters.at("SS")}), 1);

    const Recordset p = db().openRecordset(
        "SELECT Games, SV, IPOuts, Pct, WHIP, PitcherRestDays, PitchedOnDay FROM ZOLTPitchers WHERE playerID = ?",
        {combinedPitcher});
    EXPECT_EQ(p.field(0).toInteger(), 1);
    EXPECT_EQ(p.field(1).toInteger(), 1);
    EXPECT_EQ(p.field(2).toInteger(), 303);
    EXPECT_DOUBLE_EQ(p.field(3).toDouble(), 5.0 / 8);
    EXPECT_DOUBLE_EQ(p.field(4).toDouble(), 120.0 * 3 / 303);
    EXPECT_EQ(p.field(5).toInteger(), 2) << "a combined row has no rest of its own";
    EXPECT_EQ(p.field(6).toInteger(), 99);
}

} // namespace
} // namespace posting_tests
