// Posting a finished game: what it adds to the season, and that a refused or failed posting
// leaves the season exactly as it was.
#include "PostingFixture.h"

#include "support/DatabaseDump.h"

#include "state/game/PitchersGames.h"

namespace posting_tests {
namespace {

// Builds finished games by hand, posts them and compares the season's tables with what the games
// should have added. A test fills the game's lines first, calls PostGameStats, and then mostly
// calls WriteKeptPostingRows, because posted rows can wait in a journal and would otherwise be
// missing from the tables the queries read. Where nothing may change, dumps of rows or of the
// whole database are compared as text. The last test needs no season: it checks how a pitcher's
// separate turns are joined into one game.
class PostGameStatsTest : public PostingFixture { };

// League-wide batting sums, used to show that the season grew by the game's lines and nothing
// else. The defaulted comparison checks all five sums at once.
struct LeagueBatting {
    qint64 AB = 0, H = 0, HR = 0, BB = 0, SO = 0;
    bool operator==(const LeagueBatting&) const = default;
};

// A bench batter who did not play, and a pitcher who did not pitch, keep their rows.
TEST_F(PostGameStatsTest, APostedGameAddsExactlyItsLinesToTheSeason)
{
    // Starting from values other than zero tells adding apart from overwriting: a posting that
    // replaced the row would leave G at 1, not 21. The game brings no intentional walks for the
    // first baseman, so his 2 must survive.
    db().execute("UPDATE ZOLTBatters SET G = 20, AB = 80, H = 20, HR = 3, BB = 9, SO = 15, IBB = 2, InjuryDate = '0'");
    db().execute("UPDATE ZOLTPitchers SET InjuryDate = '0'");
    db().execute("UPDATE ZOLTTeams SET W = 10, L = 8, HomeWins = 6, HomeLosses = 3, RF = 80, RA = 70, AB = 600");
    const auto league = [this] {
        return LeagueBatting{number("SELECT SUM(AB) FROM ZOLTBatters"), number("SELECT SUM(H) FROM ZOLTBatters"),
            number("SELECT SUM(HR) FROM ZOLTBatters"), number("SELECT SUM(BB) FROM ZOLTBatters"),
            number("SELECT SUM(SO) FROM ZOLTBatters")};
    };
    const LeagueBatting before = league();
    // Taken before the game is posted, so that the rows of men who took no part can be compared
    // field by field afterwards.
    const QString benchRow = dumpRow("ZOLTBatters", visitors.batters.at("C2"));
    const QString idleStarterRow = dumpRow("ZOLTPitchers", visitors.starters[3]);

    auto g = newGame(gameId);
    playTypicalGame(g);
    // Only lines of type B are summed, because the league's sums read ZOLTBatters, while a
    // pitcher's own batting is posted to ZOLTPitchers.
    LeagueBatting played;
    for (Side s : BothSides)
        for (const GameBatterEntry& line : game().side(s).GameBatters)
            if (line.PlayerType == "B")
                played = {played.AB + line.AB, played.H + line.H, played.HR + line.HR, played.BB + line.BB,
                    played.SO + line.SO};

    const PostingOutcome outcome = PostGameStats(*program);
    ASSERT_TRUE(outcome.posted()) << outcome.reason.text.toStdString();
    // The player and team rows may still be in the journal after a successful posting; the queries
    // below need them in their tables.
    WriteKeptPostingRows(*program);

    const LeagueBatting after = league();
    EXPECT_EQ(after,
        (LeagueBatting{before.AB + played.AB, before.H + played.H, before.HR + played.HR, before.BB + played.BB,
            before.SO + played.SO}));
    const auto team = [this](const GameReadyTeam& t, const char* field) {
        return number(QStringLiteral("SELECT %1 FROM ZOLTTeams WHERE TeamIdx = ?").arg(field), {t.teamIdx});
    };
    // The visitors win 5-3 on the road: 10 wins become 11 and the 8 losses stay, while the home
    // team's losses go from 8 to 9 and its home losses from 3 to 4.
    EXPECT_EQ(team(visitors, "W"), 11);
    EXPECT_EQ(team(visitors, "L"), 8);
    EXPECT_EQ(team(visitors, "HomeWins"), 6) << "a road win";
    EXPECT_EQ(team(home, "L"), 9);
    EXPECT_EQ(team(home, "HomeLosses"), 4);
    EXPECT_EQ(team(visitors, "DivWins"), 1);
    // Each team's runs are the other's runs allowed: 80 + 5 and 70 + 3 for the visitors, 80 + 3
    // and 70 + 5 for the home team.
    EXPECT_EQ(team(visitors, "RF"), 85);
    EXPECT_EQ(team(visitors, "RA"), 73);
    EXPECT_EQ(team(home, "RF"), 83);
    EXPECT_EQ(team(home, "RA"), 75);
    EXPECT_EQ(team(visitors, "AB"), 600 + 33) << "the pitcher's at-bats count for the team";
    EXPECT_EQ(team(visitors, "DoublePlays"), 1) << "three fielders on one double play";
    EXPECT_EQ(team(visitors, "Games"), 3) << "pitching appearances";
    EXPECT_EQ(team(visitors, "SV"), 1);
    EXPECT_EQ(team(home, "CG"), 1);
    EXPECT_EQ(number("SELECT vsTeamWins FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ?",
                  {visitors.teamIdx, home.teamIdx}),
        1);
    // The sum over the whole table shows that no other pair, nor the same pair the other way
    // round, was given a win.
    EXPECT_EQ(number("SELECT SUM(vsTeamWins) FROM TeamVsTeam"), 1);

    const auto player = [this](const char* table, qint32 id, const char* field) {
        return number(QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ?").arg(field, table), {id});
    };
    EXPECT_EQ(player("ZOLTBatters", visitors.batters.at("1B"), "G"), 21);
    EXPECT_EQ(player("ZOLTBatters", visitors.batters.at("1B"), "IBB"), 2);
    // The average is worked out from the new season totals, not the game's: 20 + 2 hits in 80 + 4
    // at-bats.
    EXPECT_DOUBLE_EQ(
        value("SELECT Avg FROM ZOLTBatters WHERE playerID = ?", {visitors.batters.at("1B")}).toDouble(), 22.0 / 84);
    EXPECT_EQ(player("ZOLTPitchers", visitors.starters[0], "W"), 1);
    EXPECT_EQ(player("ZOLTPitchers", visitors.starters[0], "GS"), 1);
    EXPECT_EQ(player("ZOLTPitchers", visitors.starters[0], "AB"), 2) << "his own batting";
    EXPECT_EQ(player("ZOLTPitchers", visitors.starters[0], "PitcherRestDays"), 3);
    // The day is counted within the year: May 10, 1985 is 31 + 28 + 31 + 30 + 10 = 130.
    EXPECT_EQ(player("ZOLTPitchers", visitors.starters[0], "PitchedOnDay"), 130);
    EXPECT_EQ(player("ZOLTPitchers", visitors.relievers[0], "SV"), 1);
    EXPECT_EQ(player("ZOLTPitchers", home.starters[0], "L"), 1);
    EXPECT_EQ(player("ZOLTPitchers", home.starters[0], "CG"), 1);
    EXPECT_EQ(player("ZOLTPitchers", home.starters[0], "SHO"), 0);
    EXPECT_EQ(dumpRow("ZOLTBatters", visitors.batters.at("C2")), benchRow);
    EXPECT_EQ(dumpRow("ZOLTPitchers", visitors.starters[3]), idleStarterRow);

    // The schedule row holds the figures of this game alone, so they are not offset by the season
    // values set at the start.
    const Recordset row = db().openRecordset("SELECT * FROM Schedule WHERE GameID = ?", {gameId});
    EXPECT_TRUE(row["Played"].toBool());
    EXPECT_EQ(row["VisitorScore"].toInteger(), 5);
    EXPECT_EQ(row["HomeScore"].toInteger(), 3);
    EXPECT_EQ(row["Innings"].toInteger(), 9);
    EXPECT_EQ(row["VisitorH"].toInteger(), 9);
    EXPECT_EQ(row["VisitorAB"].toInteger(), 33);
    EXPECT_EQ(row["VisitorDoublePlays"].toInteger(), 1);
    EXPECT_EQ(row["VisitorGames"].toInteger(), 3);
    EXPECT_EQ(row["HomeCG"].toInteger(), 1);
    EXPECT_TRUE(row["DivGame"].toBool());

    // One log row per posted line: the pitchers' batting lines in the pitchers' log.
    for (Side s : BothSides) {
        const QString teamId = s == Side::Visitor ? "VIS" : "HOM";
        const SidePosting& posted = program->gameOver.side(s);
        EXPECT_EQ(posted.PostingTeamID, teamId);
        EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog WHERE TeamID = ? AND GameID = ? AND "
                         "GameDate = '05/10/1985'",
                      {teamId, gameId}),
            qint64(posted.PostedBatterLines.size()));
        EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTPitcherResultsLog WHERE TeamID = ?", {teamId}),
            qint64(posted.PostedPitcherLines.size()));
    }
    // Each log in the lines' order, the visitors' first, whatever statements they were split into.
    const auto logged = [this](const char* table) {
        // LogID gives the order in which rows were added, which is compared with the order of the
        // posted lines.
        std::vector<std::int32_t> ids;
        db().forEachRow(QStringLiteral("SELECT PlayerID FROM %1 ORDER BY LogID").arg(table), {},
            [&](const QueryRow& row) { ids.push_back(std::int32_t(row.field(0).toInt64())); });
        return ids;
    };
    // The argument is a pointer to a member, so one lambda serves both the batters' and the
    // pitchers' lines. Visitors come first, as BothSides runs.
    const auto posted = [this](auto lines) {
        std::vector<std::int32_t> ids;
        for (Side s : BothSides)
            for (const auto& line : program->gameOver.side(s).*lines)
                ids.push_back(line.PlayerID);
        return ids;
    };
    EXPECT_EQ(logged("ZOLTBatterResultsLog"), posted(&SidePosting::PostedBatterLines));
    EXPECT_EQ(logged("ZOLTPitcherResultsLog"), posted(&SidePosting::PostedPitcherLines));
    EXPECT_EQ(program->gameOver.Visitor.PostedBatterLines.size(), 9u);
    EXPECT_EQ(program->gameOver.Visitor.PostedPitcherLines.size(), 4u) << "his batting line and three pitchers";
    EXPECT_EQ(
        value("SELECT Position FROM ZOLTBatterResultsLog WHERE PlayerID = ?", {visitors.batters.at("OF")}).toText(),
        " ")
        << "a pinch hitter has no position";

    // In SQL, joining with || gives NULL if one part is NULL, so this also requires the field of
    // the second game, not yet played, to hold a blank and not NULL.
    EXPECT_EQ(value("SELECT Game1WL || Game2WL || WinLossStreak FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx})
                  .toText(),
        "W W");
    EXPECT_EQ(team(home, "StreakNumberGames"), 1);
    // The records in memory must follow the tables, or whatever reads the game after the posting
    // would see the season without it.
    EXPECT_EQ(game().Visitor.Team.W, 11) << "the game's team record holds the season after the game";
    for (const BatterRecord& batter : game().Visitor.Batters)
        if (batter.playerID == visitors.batters.at("1B"))
            EXPECT_EQ(batter.G, 21) << "and the players' records theirs";
}

TEST_F(PostGameStatsTest, AGameWithoutRunsForTheLosersIsTheWinnersShutoutWhoeverPitched)
{
    // One pitcher for the visitors, three for the home team; 1-0 for the home team.
    auto g = newGame(gameId);
    // The outs fit a 1-0 home win: the visitors' pitcher gets 24, as the home team does not bat in
    // the ninth, and the three home pitchers get 18 + 6 + 3 = 27.
    g.bat(Side::Visitor, visitors.batters.at("CF"), "B", "CF", {{"AB", 4}})
        .bat(Side::Home, home.batters.at("CF"), "B", "CF", {{"AB", 4}, {"H", 1}, {"R", 1}})
        .pitch(Side::Visitor, visitors.starters[0], {{"IPOuts", 24}, {"OppRuns", 1}, {"L", 1}})
        .pitch(Side::Home, home.starters[0], {{"IPOuts", 18}, {"W", 1}})
        .pitch(Side::Home, home.relievers[1], {{"IPOuts", 6}})
        .pitch(Side::Home, home.relievers[0], {{"IPOuts", 3}, {"SV", 1}})
        .finish();
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);
    const auto field = [this](const char* table, const char* key, qint32 id, const char* name) {
        return number(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(name, table, key), {id});
    };
    // The team is credited with the shutout although three men shared it, but not with a complete
    // game. None of the three is checked for more than his own part: the starter gets neither.
    EXPECT_EQ(field("ZOLTTeams", "TeamIdx", home.teamIdx, "SHO"), 1);
    EXPECT_EQ(field("ZOLTTeams", "TeamIdx", home.teamIdx, "CG"), 0);
    EXPECT_EQ(field("ZOLTTeams", "TeamIdx", home.teamIdx, "GS"), 1);
    EXPECT_EQ(field("ZOLTTeams", "TeamIdx", home.teamIdx, "Games"), 3);
    EXPECT_EQ(field("ZOLTPitchers", "playerID", home.starters[0], "SHO"), 0);
    EXPECT_EQ(field("ZOLTPitchers", "playerID", home.starters[0], "CG"), 0);
    EXPECT_EQ(field("ZOLTTeams", "TeamIdx", visitors.teamIdx, "CG"), 1) << "a complete game lost 1-0";
    EXPECT_EQ(field("ZOLTTeams", "TeamIdx", visitors.teamIdx, "SHO"), 0);
    // A complete game asks only that he pitched alone, so the loser gets one with 24 outs; the run
    // he allowed rules out the shutout.
    EXPECT_EQ(field("ZOLTPitchers", "playerID", visitors.starters[0], "CG"), 1);
    EXPECT_EQ(field("ZOLTPitchers", "playerID", visitors.starters[0], "SHO"), 0);
    // The schedule row follows another rule than the team's season row: a shared shutout counts 1
    // there and 0 here.
    EXPECT_EQ(field("Schedule", "GameID", gameId, "HomeSHO"), 0);
    EXPECT_EQ(field("Schedule", "GameID", gameId, "VisitorCG"), 1);
}

TEST_F(PostGameStatsTest, ASecondPostingIsRefusedWithNothingChanged)
{
    auto g = newGame(gameId);
    playTypicalGame(g);
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);
    // The dump is taken after the kept rows are written. Taken earlier, their later writing would
    // look like a change made by the refused posting.
    const QString posted = dumpDatabase(db());

    // This refusal comes from the game in memory, which remembers that it was posted, and it
    // carries the text shown to the user.
    PostingOutcome again = PostGameStats(*program);
    EXPECT_FALSE(again.posted());
    EXPECT_EQ(again.reason.text, "The stats of this game have already been saved.");
    EXPECT_EQ(again.reason.title, "Save Game Stats");
    EXPECT_EQ(dumpDatabase(db()), posted);

    // Without the game's own guard (a game finished twice in two sessions), the played schedule
    // row refuses it.
    program->gameOver.Visitor.PostedGameID = 0;
    again = PostGameStats(*program);
    EXPECT_FALSE(again.posted());
    // A different reason shows that the second check, on the schedule row, did the refusing.
    EXPECT_EQ(again.reason.id, "GameAlreadyPosted");
    EXPECT_EQ(dumpDatabase(db()), posted);
}

// The visitors' starter pitches three innings, plays left field while a reliever gets three outs,
// and comes back to the mound for the last five innings and the win: one game, one start, one log
// row and one rest.
TEST_F(PostGameStatsTest, APitcherBackOnTheMoundPostsOneGame)
{
    auto g = newGame(gameId);
    playTypicalGame(g);
    const qint32 starter = visitors.starters[0];
    std::vector<UsedPitcherSlot>& turns = game().Visitor.UsedPitchers;
    const auto pitched = [](UsedPitcherSlot& turn, int outs, int hits, int runs, int earned, int faced) {
        turn.IPOuts = std::int16_t(outs);
        turn.OppHits = std::int16_t(hits);
        turn.OppRuns = std::int16_t(runs);
        turn.ER = std::int16_t(earned);
        turn.BF = std::int16_t(faced);
    };
    // The copy must come before the edits below, so that the starter's third turn inherits his win
    // flag. It replaces the third pitcher of the typical game, which leaves two men in three
    // turns.
    turns[2] = turns[0];
    // The two turns must add up in the season: 9 + 15 = 24 outs, 2 + 4 = 6 hits, 1 + 2 = 3 runs, 1
    // + 1 = 2 earned runs and 12 + 17 = 29 batters faced.
    pitched(turns[0], 9, 2, 1, 1, 12);
    pitched(turns[2], 15, 4, 2, 1, 17);
    // The flag stays on the last turn only, so the win has to be found there and still be counted
    // once.
    turns[0].WinFlag = false;
    // The typical game already gives him one assist on the mound, so these two make 3 at that
    // position. The putout in left field belongs to a row of its own.
    g.field(Side::Visitor, starter, "P", "LF", {{"PutOuts", 1}})
        .field(Side::Visitor, starter, "P", "P ", {{"Assists", 2}});
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);

    const Recordset row = db().openRecordset("SELECT * FROM ZOLTPitchers WHERE playerID = ?", {starter});
    // Games, GS and W would each be wrong if turns were posted one by one; CG stays 0 because
    // another man pitched in between.
    const std::pair<const char*, qint64> season[] = {{"Games", 1}, {"GS", 1}, {"CG", 0}, {"IPOuts", 24}, {"OppHits", 6},
        {"OppRuns", 3}, {"ER", 2}, {"BF", 29}, {"W", 1}, {"PitcherRestDays", 3}};
    for (const auto& [field, expected] : season)
        EXPECT_EQ(row[field].toInteger(), expected) << field;
    // His batting line is in the same log under position B and is left out here.
    const Recordset log
        = db().openRecordset("SELECT * FROM ZOLTPitcherResultsLog WHERE PlayerID = ? AND Position <> 'B'", {starter});
    ASSERT_FALSE(log.eof());
    // The log has one pitching row for him, so it takes his fielding from every position: the
    // putout in left field and all 3 assists.
    const std::pair<const char*, qint64> logged[]
        = {{"Games", 1}, {"GS", 1}, {"IPOuts", 24}, {"W", 1}, {"PutOuts", 1}, {"Assists", 3}};
    for (const auto& [field, expected] : logged)
        EXPECT_EQ(log[field].toInteger(), expected) << field;
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM ZOLTPitcherResultsLog WHERE PlayerID = ? AND Position <> 'B'", {starter}), 1);
    EXPECT_EQ(number("SELECT Games FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx}), 2) << "two men pitched";
    EXPECT_EQ(number("SELECT VisitorGames FROM Schedule WHERE GameID = ?", {gameId}), 2);
    // The position is part of the key, since he has a fielding row for each place he played. The
    // mound is written with its trailing blank, as the posted rows hold it.
    const auto atPosition = [&](const char* field, const char* position) {
        return number(QStringLiteral("SELECT %1 FROM FieldingStats WHERE playerID = ? AND Position = ?").arg(field),
            {starter, position});
    };
    EXPECT_EQ(atPosition("GamesAtPos", "P "), 1) << "one game on the mound";
    EXPECT_EQ(atPosition("Assists", "P "), 3) << "with the assists of both turns";
    EXPECT_EQ(atPosition("GamesAtPos", "LF"), 1);
}

// A season without the pair's head-to-head row gains it with the win, and no other row is touched.
TEST_F(PostGameStatsTest, AMissingHeadToHeadRowIsAddedWithTheWin)
{
    // Only the opposite pair is put back, with 4 wins. A posting that confused winner and loser
    // would make that 5 instead of adding a row with 1.
    db().execute("DELETE FROM TeamVsTeam");
    db().execute("INSERT INTO TeamVsTeam (TeamIndex, vsTeamIndex, vsTeamWins) VALUES (?, ?, 4)",
        {home.teamIdx, visitors.teamIdx});
    auto g = newGame(gameId);
    playTypicalGame(g);
    ASSERT_TRUE(PostGameStats(*program).posted());

    // Read without writing the kept rows first: the head-to-head win is expected in its table as
    // soon as the posting returns.
    EXPECT_EQ(number("SELECT vsTeamWins FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ?",
                  {visitors.teamIdx, home.teamIdx}),
        1);
    EXPECT_EQ(number("SELECT vsTeamWins FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ?",
                  {home.teamIdx, visitors.teamIdx}),
        4);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TeamVsTeam"), 2);
}

// The box scores of a doubleheader's first game are read before the second is posted, as when the
// first is saved and resumed after the second: both games reach the season, and what a saved game
// does not keep (the records' intentional walks) is not lost.
TEST_F(PostGameStatsTest, ADoubleheaderPostedInEitherOrderLosesNothing)
{
    // The season says 3 while the records in memory are set to 0 below, so the posting must build
    // on the stored value and not on the record the game carries.
    db().execute("UPDATE ZOLTBatters SET IBB = 3");
    const qint32 second = schedule("05/10/1985");
    auto first = newGame(gameId);
    playTypicalGame(first);
    for (BatterRecord& batter : game().Visitor.Batters)
        batter.IBB = 0;
    // Full copies of both sides, taken before the second game is set up in the same place.
    const GameSide savedVisitors = game().Visitor;
    const GameSide savedHome = game().Home;

    auto g2 = newGame(second);
    playTypicalGame(g2);
    game().Visitor.UsedPitchers[1].IPOuts = 4; // the middle reliever, who pitches in both games
    // With the middle reliever at 4 outs, the starter's 20 keeps the staff at 27: 20 + 4 + 3.
    game().Visitor.UsedPitchers[0].IPOuts = 20;
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);
    // Four outs alone earn him no rest; this is the value the first game's posting has to raise.
    EXPECT_EQ(number("SELECT PitcherRestDays FROM ZOLTPitchers WHERE playerID = ?", {visitors.relievers[1]}), 0);

    // The first game comes back as if loaded from a save. Its records date from before the second
    // game was posted, so writing them out as they are would lose that game.
    game().Visitor = savedVisitors;
    game().Home = savedHome;
    // The lines alone do not say which game they belong to; the posting needs the first game's
    // number to mark the right schedule row.
    program->pregame.CurrentGameID = gameId;
    ASSERT_TRUE(PostGameStats(*program).posted());
    WriteKeptPostingRows(*program);

    const qint32 shortstop = visitors.batters.at("SS");
    // Each count holds both games: 1 + 1 games and 4 + 4 at-bats.
    EXPECT_EQ(number("SELECT G FROM ZOLTBatters WHERE playerID = ?", {shortstop}), 2);
    EXPECT_EQ(number("SELECT AB FROM ZOLTBatters WHERE playerID = ?", {shortstop}), 8);
    EXPECT_EQ(number("SELECT IBB FROM ZOLTBatters WHERE playerID = ?", {shortstop}), 3);
    EXPECT_EQ(number("SELECT W FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx}), 2);
    EXPECT_EQ(number("SELECT vsTeamWins FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ?",
                  {visitors.teamIdx, home.teamIdx}),
        2);
    EXPECT_EQ(number("SELECT StreakNumberGames FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx}), 2);
    EXPECT_EQ(number("SELECT IPOuts FROM ZOLTPitchers WHERE playerID = ?", {visitors.relievers[1]}), 7);
    // 4 outs and then 3 on one day: the day's 7 earn a reliever a day of rest.
    EXPECT_EQ(number("SELECT PitcherRestDays FROM ZOLTPitchers WHERE playerID = ?", {visitors.relievers[1]}), 1);
    EXPECT_EQ(number("SELECT PitchedOnDay FROM ZOLTPitchers WHERE playerID = ?", {visitors.relievers[1]}), 130);
    EXPECT_EQ(number("SELECT GamesAtPos FROM FieldingStats WHERE playerID = ? AND Position = 'SS'", {shortstop}), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog WHERE PlayerID = ?", {shortstop}), 2);
}

} // namespace
} // namespace posting_tests

TEST(PitchersGames, LinesThatNameNoRecordStayApart)
{
    auto turn = [](std::int32_t id, std::int16_t outs) {
        UsedPitcherSlot line;
        line.PitcherID = id;
        line.IPOuts = outs;
        return line;
    };
    // Pitcher 7 has two turns, and number 0 stands for a line that names no record. Five turns
    // therefore make four games, in order of first appearance: 7, 0, 8, 0.
    const std::vector<UsedPitcherSlot> turns{turn(7, 9), turn(0, 2), turn(8, 3), turn(0, 4), turn(7, 6)};
    const std::vector<PitchersGame> games = PitchersGames(turns);
    ASSERT_EQ(games.size(), 4u);
    // The first game joins the turns at both ends of the list, 9 + 6 outs.
    EXPECT_EQ(games[0].line().IPOuts, 15);
    EXPECT_TRUE(games[0].started);
    // If lines numbered 0 were joined like the others, the first would hold 2 + 4 = 6 outs and one
    // game would be missing.
    EXPECT_EQ(games[1].line().IPOuts, 2);
    EXPECT_EQ(games[3].line().IPOuts, 4);
    EXPECT_EQ(WholeGameOf(turns, turns[3]).IPOuts, 4);
    // Asking with a later turn gives the pitcher's whole game, earlier outs included, while the
    // nameless turn above gives just its own 4.
    EXPECT_EQ(WholeGameOf(turns, turns[4]).IPOuts, 15);
}
