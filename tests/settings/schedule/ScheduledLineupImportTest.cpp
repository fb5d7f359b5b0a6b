// Batting lineups made from a game log's starting lineups: which lineups they take, how games of
// the log meet the schedule, what the import log says, and the logs that are refused.
#include "settings/schedule/ScheduledLineupImport.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"
#include "game/setup/SetupFixture.h"
#include "support/DatabaseDump.h"

#include <QStringList>

namespace {

// The nine starters of a side: name and game-log position.
using Starters = std::vector<std::pair<QString, int>>;

// One game-log line of 161 items.
QString logLine(const QString& date, const QString& visitor, const QString& home, const QString& visitorStarter,
    const QString& homeStarter, const Starters& visitors, const Starters& homeSide, const QString& number = "0")
{
    // Items not set below stay empty but are still written, quoted, so the line keeps its full
    // count of 161.
    QStringList items(161, QString());
    items[0] = date;
    items[1] = number;
    items[3] = visitor;
    items[6] = home;
    items[102] = visitorStarter;
    items[104] = homeStarter;
    for (int side = 0; side < 2; ++side) {
        const Starters& starters = side == 0 ? visitors : homeSide;
        for (size_t k = 0; k < starters.size(); ++k) {
            // Each starter takes three items: id, name, position. The visitors' nine fill 105 to
            // 131 and the home nine 132 to 158; the home side's third man (k = 2) sits at 138 to
            // 140.
            const int first = (side == 0 ? 105 : 132) + int(k) * 3;
            // Ids count from 0 while batting slots count from 1, so the man in slot 3 is id2. The
            // refusal texts below depend on this.
            items[first] = QStringLiteral("id%1").arg(k);
            items[first + 1] = starters[k].first;
            items[first + 2] = QString::number(starters[k].second);
        }
    }
    QStringList quoted;
    for (const QString& item : items)
        quoted << '"' + item + '"';
    return quoted.join(',') + "\r\n";
}

class ScheduledLineupImportTest : public SetupFixture {
protected:
    // The home team's nine as the fixture names them, the starter batting ninth.
    Starters homeNine(const QString& pitcher = "HOM Starter 2")
    {
        Starters nine;
        // Goes in step with the fixture's batting order: the first man is the CF, position 8, and
        // the third the 1B, position 3.
        const int positions[] = {8, 6, 3, 9, 7, 5, 4, 2};
        for (int k = 0; k < 8; ++k)
            nine.emplace_back("HOM " + QLatin1String(GameReadyBattingOrder[k]), positions[k]);
        nine.emplace_back(pitcher, 1);
        return nine;
    }
    Starters otherNine()
    {
        // Made-up names for a side the import is not asked about. Games against them still give an
        // empty import log, so only the requested team's names are looked up.
        Starters nine;
        for (int k = 1; k <= 9; ++k)
            nine.emplace_back(QStringLiteral("Somebody %1").arg(k), k);
        return nine;
    }
    // A game of the home team at home against the visitors.
    QString homeGame(const QString& date, const QString& starter = "HOM Starter 2", const QString& number = "0")
    {
        return logLine(date, "VIS", "HOM", "Visiting Ace", starter, otherNine(), homeNine(starter), number);
    }
    qint32 addGame(const QString& date, bool homeAtHome = true)
    {
        return homeAtHome ? SeasonBuilder(db()).addScheduledGame(date, visitors.teamIdx, home.teamIdx)
                          : SeasonBuilder(db()).addScheduledGame(date, home.teamIdx, visitors.teamIdx);
    }
    LineupImportResult import(const QString& text)
    {
        LineupImportRequest request;
        request.logText = text;
        request.teamID = "HOM";
        request.teamIdx = home.teamIdx;
        RosterLoadRules rules;
        // Players and games are read afresh on every call, so whatever a test changed in the
        // database beforehand is what the import sees.
        request.batters = readTeamBatters(db(), "HOM", rules, {});
        request.pitchers = readTeamPitchers(db(), "HOM", rules);
        request.games = LoadTeamGames(db(), home.teamIdx, false);
        // The import writes through this pointer into the fixture, where a test can check it after
        // the call.
        request.LastMatchedDate = &lastMatched;
        return ImportScheduledLineups(db(), request);
    }
    // Batting lineup n (from 1) of the team as stored.
    LineupRecord battingLineup(int n)
    {
        // Counts only rows of type L, in the order they are read, so depth charts and pitcher
        // lists do not shift n. With fewer than n such rows an empty record comes back.
        int seen = 0;
        for (const LineupRecord& lineup : readTeamLineups(db(), "HOM"))
            if (lineup.LineupType == "L" && ++seen == n)
                return lineup;
        return {};
    }
    qint32 homeLineupOf(qint32 gameID)
    {
        // Despite its name the column holds the lineup's ID, not its place among the lineups, and
        // it covers only games the team plays at home.
        return db().scalar("SELECT HomeLineupNbr FROM Schedule WHERE GameID = ?", {gameID}).toLong();
    }

    QString lastMatched;
};

} // namespace

TEST_F(ScheduledLineupImportTest, EachGameOfTheTeamBecomesAScheduledLineupFromTheFifthOn)
{
    const qint32 first = addGame("05/10/1985");
    const qint32 second = addGame("05/12/1985");
    // Kept to show at the end that the import leaves the first lineup alone.
    const LineupRecord keptBefore = battingLineup(1);
    // The first of the three lines has neither side for HOM and is passed over, which is why two
    // games are counted.
    const LineupImportResult result = import(logLine("19850509", "VIS", "XYZ", "A", "B", otherNine(), otherNine())
        + homeGame("19850510") + homeGame("19850512", "hom starter 3"));
    ASSERT_TRUE(result.refusal.isEmpty()) << result.refusal.toStdString();
    EXPECT_EQ(result.ImportedGameCount, 2);
    EXPECT_TRUE(result.ImportAllScheduled) << result.logLines.join('\n').toStdString();
    EXPECT_TRUE(result.logLines.isEmpty());

    const LineupRecord fifth = battingLineup(5);
    EXPECT_EQ(fifth.LineupName, "05/10/1985");
    EXPECT_EQ(fifth.GameID, first);
    // The link is stored both ways: the lineup holds the game's ID and the schedule row holds the
    // lineup's.
    EXPECT_EQ(homeLineupOf(first), fifth.lineupID);
    EXPECT_EQ(fifth.playerID[0], home.batters["CF"]);
    EXPECT_EQ(fifth.Position[0], "CF");
    EXPECT_EQ(fifth.PlayerType[0], "B");
    // Position texts are two characters wide, so the catcher and the pitcher carry a trailing
    // blank.
    EXPECT_EQ(fifth.Position[7], "C ");
    // The list of starters counts from 0, so index 1 is "HOM Starter 2". He appears twice, as
    // ninth batter and as the lineup's pitcher, because the log names him in both places.
    EXPECT_EQ(fifth.playerID[8], home.starters[1]);
    EXPECT_EQ(fifth.PlayerType[8], "P");
    EXPECT_EQ(fifth.Position[8], "P ");
    EXPECT_EQ(fifth.playerIDP, home.starters[1]);
    const LineupRecord sixth = battingLineup(6);
    EXPECT_EQ(sixth.playerIDP, home.starters[2]) << "names are compared without letter case";
    EXPECT_EQ(homeLineupOf(second), sixth.lineupID);
    const LineupRecord kept = battingLineup(1);
    EXPECT_EQ(kept.LineupName, keptBefore.LineupName);
    EXPECT_EQ(kept.playerID, keptBefore.playerID);
    EXPECT_EQ(lastMatched, "05/12/1985");
}

TEST_F(ScheduledLineupImportTest, ADoubleheaderMeetsTheDaysGamesInTheirOrder)
{
    // Both games share date and opponents, so the date alone cannot tell them apart; the first log
    // line must take the first game added and the second the other.
    const qint32 opener = addGame("05/10/1985");
    const qint32 nightcap = addGame("05/10/1985");
    const LineupImportResult result
        = import(homeGame("19850510", "HOM Starter 1", "1") + homeGame("19850510", "HOM Starter 2", "2"));
    EXPECT_TRUE(result.ImportAllScheduled);
    EXPECT_EQ(homeLineupOf(opener), battingLineup(5).lineupID);
    EXPECT_EQ(homeLineupOf(nightcap), battingLineup(6).lineupID);
    EXPECT_EQ(battingLineup(6).playerIDP, home.starters[1]);
}

TEST_F(ScheduledLineupImportTest, WhatIsNotFoundIsLoggedAndLeavesTheLineupUnscheduled)
{
    const qint32 game = addGame("05/10/1985");
    // The date exists in the schedule but with the sides reversed, and that is not accepted as a
    // match.
    addGame("05/11/1985", false); // away in the schedule, at home in the log
    const LineupRecord before = battingLineup(5);
    Starters nine = homeNine();
    // Index 2 is the first baseman. Together with the unknown starting pitcher this gives one log
    // line two things not found, each reported on its own.
    nine[2].first = "Nobody Here";
    const QString missingBatter = logLine("19850510", "VIS", "HOM", "Ace", "HOM Reliever 1", otherNine(), nine);
    const LineupImportResult result
        = import(missingBatter + homeGame("19850510", "HOM Starter 2", "2") + homeGame("19850511"));
    // Games left unscheduled still count as imported, since their lineups are saved.
    EXPECT_EQ(result.ImportedGameCount, 3);
    EXPECT_FALSE(result.ImportAllScheduled);
    // The second game finds no date although 05/10 is in the schedule: the day has one game, and
    // the first log line used it up even though its lineup stayed unscheduled. The number in
    // "Lineup Nbr 2" is the game's place in the import, not the lineup's, which is the sixth.
    EXPECT_EQ(result.logLines,
        QStringList({"05/10/1985, Retro Game Log Player Not Found in Season, Nobody Here,1B",
            "05/10/1985 ,Retro Game Log Starting Pitcher Not Found in Season, HOM Reliever 1",
            "05/10/1985, Retro Game Date Not Found in Season, Lineup saved as:Lineup Nbr 2",
            "05/11/1985, Retro Game Date Not Found in Season, Lineup saved as:Lineup Nbr 3"}));
    const LineupRecord incomplete = battingLineup(5);
    EXPECT_EQ(incomplete.LineupName, "05/10/1985");
    EXPECT_EQ(incomplete.GameID, 0);
    EXPECT_EQ(incomplete.playerID[2], before.playerID[2]) << "the slot keeps what it held";
    EXPECT_EQ(incomplete.playerIDP, before.playerIDP);
    EXPECT_EQ(homeLineupOf(game), 0);
    EXPECT_EQ(battingLineup(6).LineupName, "Lineup Nbr 2");
    EXPECT_EQ(battingLineup(7).LineupName, "Lineup Nbr 3");
}

// A man traded away keeps his row on the club, marked as gone: the import must not name it, or
// the scheduled games play him for the club he left. One traded back has a row of his own again.
TEST_F(ScheduledLineupImportTest, RowsOfPlayersNoLongerWithTheTeamAreNotNamed)
{
    const qint32 game = addGame("05/10/1985");
    const qint32 goneCF = home.batters["CF"];
    db().execute("UPDATE ZOLTBatters SET NoLongerWithTeam = -1 WHERE playerID = ?", {goneCF});
    // Same name, same team, new row: two rows now match by name, and only the flag tells them
    // apart.
    const qint32 backCF = SeasonBuilder(db()).addBatter(
        "HOM", db().scalar("SELECT playerName FROM ZOLTBatters WHERE playerID = ?", {goneCF}).toText());
    db().execute("UPDATE ZOLTPitchers SET NoLongerWithTeam = -1 WHERE playerID = ?", {home.starters[1]});

    const LineupImportResult result = import(homeGame("19850510"));
    const LineupRecord lineup = battingLineup(5);
    EXPECT_EQ(lineup.playerID[0], backCF);
    // The pitcher has no second row, so he is missed twice, once as ninth batter and once as
    // starting pitcher.
    EXPECT_EQ(result.logLines,
        QStringList({"05/10/1985, Retro Game Log Player Not Found in Season, HOM Starter 2,P",
            "05/10/1985 ,Retro Game Log Starting Pitcher Not Found in Season, HOM Starter 2"}));
    EXPECT_NE(lineup.playerIDP, home.starters[1]);
    EXPECT_EQ(homeLineupOf(game), 0) << "left unscheduled, as for anyone not found";
}

TEST_F(ScheduledLineupImportTest, FiftyGamesFillLineupsFiveToFiftyThenNewRows)
{
    QString log;
    QDate day(1985, 4, 1);
    // Days run from April 1 to May 20. Lineups 5 to 50 hold the first 46 games, the last of them
    // on May 16 (k = 45); the other four need new rows, 51 to 54.
    for (int k = 0; k < 50; ++k, day = day.addDays(1)) {
        addGame(day.toString("MM/dd/yyyy"));
        log += homeGame(day.toString("yyyyMMdd"));
    }
    // Counts rows of every type, so the rise of four below also shows that no other kind of row
    // was added.
    const int rowsBefore = db().scalar("SELECT COUNT(*) FROM Lineups WHERE teamID = 'HOM'").toLong();
    const LineupImportResult result = import(log);
    EXPECT_EQ(result.ImportedGameCount, 50);
    EXPECT_TRUE(result.ImportAllScheduled);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Lineups WHERE teamID = 'HOM'").toLong(), rowsBefore + 4);
    EXPECT_EQ(battingLineup(50).LineupName, "05/16/1985");
    EXPECT_EQ(battingLineup(51).LineupName, "05/17/1985") << "the first row added";
    EXPECT_EQ(battingLineup(54).LineupName, "05/20/1985");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Lineups WHERE teamID = 'HOM' AND LineupType <> 'L'").toLong(), 13)
        << "depth charts and pitcher lists untouched";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Schedule WHERE HomeLineupNbr <> 0").toLong(), 50);
}

TEST_F(ScheduledLineupImportTest, ABadLineIsRefusedWithItsNumberAndNothingIsWritten)
{
    addGame("05/10/1985");
    const QString good = homeGame("19850510");
    QString badPosition = homeGame("19850511");
    // The search text includes the quotes and the position, so it hits only the home side's third
    // batter.
    badPosition.replace("\"HOM 1B\",\"3\"", "\"HOM 1B\",\"X\"");
    QString outOfRange = homeGame("19850511");
    outOfRange.replace("\"HOM 1B\",\"3\"", "\"HOM 1B\",\"11\"");
    QString nameless = homeGame("19850511");
    nameless.replace("\"HOM 1B\",\"3\"", "\"\",\"3\"");
    QString unknown = homeGame("19850511");
    // With the id blank as well, the refusal has nothing to call the player by and gives his
    // batting slot, 3, instead of id2.
    unknown.replace("\"id2\",\"HOM 1B\",\"3\"", "\"\",\"\",\"3\"");
    const struct {
        QString log;
        const char* refusal;
    } cases[] = {
        {good + "\"19850511\",\"0\"\r\n" + good,
            "Import file line has 2 items where a game has 161 - Line 2 - Import Aborted"},
        {good + "\"19850511\"\r\n" + good,
            "Import file line has 1 item where a game has 161 - Line 2 - Import Aborted"},
        {good + good.left(200), "Import file ends in the middle of a game - Line 2 - Import Aborted"},
        {good + badPosition, "Import file starting position X is not a defensive position - Line 2 - Import Aborted"},
        {good + outOfRange, "Import file starting position 11 is not a defensive position - Line 2 - Import Aborted"},
        {homeGame("19851345"), "Import file date is not valid - Line 1 - Import Aborted"},
        {good + nameless, "Import file starting player id2 has no name - Line 2 - Import Aborted"},
        {good + unknown, "Import file starting player in batting slot 3 has no name - Line 2 - Import Aborted"},
    };
    const QString before = dumpDatabase(db());
    for (const auto& c : cases) {
        const LineupImportResult result = import(c.log);
        EXPECT_EQ(result.refusal, QLatin1String(c.refusal));
        EXPECT_EQ(result.ImportedGameCount, 0);
    }
    EXPECT_EQ(dumpDatabase(db()), before);
    // The good first lines do not move the last matched date either.
    EXPECT_TRUE(lastMatched.isEmpty());
}

TEST_F(ScheduledLineupImportTest, ALogWithoutTheTeamImportsNothing)
{
    // A game is scheduled that day, so nothing is imported because of the log itself and not for
    // want of a date.
    addGame("05/10/1985");
    const QString before = dumpDatabase(db());
    // The team's side without a starting lineup counts as no game of the team.
    const LineupImportResult result = import(logLine("19850510", "VIS", "HOM", "A", "B", otherNine(), {})
        + logLine("19850510", "VIS", "hom", "A", "B", otherNine(), homeNine()));
    EXPECT_TRUE(result.refusal.isEmpty());
    EXPECT_EQ(result.ImportedGameCount, 0);
    EXPECT_EQ(dumpDatabase(db()), before);
}

TEST(ScheduledLineupImportNames, PositionsAndTheLogName)
{
    // Indexed by the log's position number. 0 and 11 lie just outside the range and give an empty
    // text; 10 is the DH.
    const char* const texts[] = {"", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", ""};
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(gameLogPositionText(k), QLatin1String(texts[k])) << k;
    EXPECT_EQ(importLineupLogName("BAL"), "BAL_ImportLineupLog.txt");
    // The blank that pads a team ID is dropped from the file name. An empty ID, or one containing
    // a slash, gives no name at all.
    EXPECT_EQ(importLineupLogName("BAL "), "BAL_ImportLineupLog.txt");
    EXPECT_TRUE(importLineupLogName("../").isEmpty());
    EXPECT_TRUE(importLineupLogName("a/b").isEmpty());
    EXPECT_TRUE(importLineupLogName("").isEmpty());
}
