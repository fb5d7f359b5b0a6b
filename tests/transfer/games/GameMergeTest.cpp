// One imported game merged into a small season: what the team, player, combined, fielding and
// log rows take, and in a tournament the round records and the bracket.
#include "ExportFixture.h"

#include "transfer/games/GameMerge.h"
#include "transfer/games/ImportPlan.h"

#include "data/ScheduleDates.h"

namespace game_merge_tests {
namespace {

class GameMergeTest : public export_fixture::ExportFixture {
protected:
    GameMergeTest()
    {
        SeasonBuilder season(db());
        season.update("ZOLTTeams", "teamID", "BOS", {{"divIdx", 1}});
        season.update("ZOLTTeams", "teamID", "CAL", {{"divIdx", 1}});
        combined = season.addBatter("998", "Lou Moved");
        hitter = season.addBatter("BOS", "Lou Moved", {{"CombinedPlayerID", combined}});
        catcher = season.addBatter("CAL", "Cal Catcher");
        ace = season.addPitcher("BOS", "Ace Arm", {{"PitcherRestDays", 2}, {"PitchedOnDay", 90}});
        game.GameID = 0;
        game.GameDate = QStringLiteral("04/08/1985");
        game.VisitorTeamIndex = bos;
        game.HomeTeamIndex = cal;
        game.VisitorScore = 5;
        game.HomeScore = 0;
        game.Innings = 9;
        game.VisitorH = 3;
        game.HomeOppH = 3;
        game.VisitorAB = 7;
        game.VisitorCG = 1;
        game.VisitorIPOuts = 27;
        game.VisitorDoublePlays = 1;
    }

    BatterExportRecord batterLine(qint32 playerId, const QString& teamId, const QString& position, int ab)
    {
        BatterExportRecord line;
        line.GameID = game.GameID;
        line.GameDate = game.GameDate;
        line.PlayerID = playerId;
        line.TeamID = teamId;
        line.Position = position;
        line.AB = std::int16_t(ab);
        line.H = 1;
        line.PutOuts = 2;
        return line;
    }

    PitcherExportRecord pitcherLine(const QString& position)
    {
        PitcherExportRecord line;
        line.GameID = game.GameID;
        line.GameDate = game.GameDate;
        line.PlayerID = ace;
        line.TeamID = QStringLiteral("BOS");
        line.Position = position;
        return line;
    }

    // The game merged in a transaction of its own, as the plan matches it to the season (the
    // merge's own cases need not add up as a whole game's books do).
    void merge(const ImportedGameFiles& files, bool tourney = false)
    {
        const ScheduleExportRecord& record = files.ImportedGames.at(0);
        const auto teamId = [&](qint32 teamIdx) {
            return db()
                .scalar(QStringLiteral("SELECT teamID FROM %1 WHERE TeamIdx = ?")
                            .arg(tourney ? QStringLiteral("TourneyTeams") : QStringLiteral("ZOLTTeams")),
                    {teamIdx})
                .toText();
        };
        const ImportGameEntry entry{record.GameID, QString(), 0, record.VisitorTeamIndex, record.HomeTeamIndex,
            teamId(record.VisitorTeamIndex), teamId(record.HomeTeamIndex)};
        Transaction transaction(db());
        MergeImportedGame(db(), program->rules, tourney, entry, files);
        transaction.commit();
    }

    qint64 number(const QString& sql, const Params& params = {}) { return db().scalar(sql, params).toInt64(); }
    QString dumpOf(const QString& sql)
    {
        QStringList rows;
        for (Recordset rs = db().openRecordset(sql); !rs.eof(); rs.moveNext())
            for (int i = 0; i < rs.fieldCount(); ++i)
                rows << rs.field(i).toText();
        return rows.join(u',');
    }
    QStringList rowsOfFielding()
    {
        QStringList rows;
        for (Recordset rs = db().openRecordset(
                 "SELECT playerType, Position, GamesAtPos FROM FieldingStats ORDER BY playerType, Position");
             !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1 %2 %3").arg(rs.field(0).toText(), rs.field(1).toText(), rs.field(2).toText());
        return rows;
    }

    ScheduleExportRecord game;
    qint32 combined = 0, hitter = 0, catcher = 0, ace = 0;
};

TEST_F(GameMergeTest, AGameCountsOnceForEachPlayerAndKeepsWhatItsLinesDoNotCarry)
{
    game.GameID = SeasonBuilder(db()).addScheduledGame(game.GameDate, bos, cal);
    game.DivGame = 1;
    ImportedGameFiles files;
    files.ImportedGames = {game};
    // He batted twice in the game: once in left field, once as a pinch hitter.
    files.ImportedBatterLines
        = {batterLine(hitter, "BOS", "LF", 4), batterLine(hitter, "BOS", "PH", 3), batterLine(catcher, "CAL", " ", 3)};
    PitcherExportRecord batting = pitcherLine("B");
    batting.AB = 2;
    PitcherExportRecord pitching = pitcherLine("P ");
    pitching.Games = pitching.GS = pitching.CG = pitching.SHO = pitching.W = 1;
    pitching.IPOuts = 27;
    pitching.PitcherRestDays = 5;
    pitching.PitchedOnDay = 98;
    files.ImportedPitcherLines = {batting, pitching};
    merge(files);

    // The teams: the result, the division and home records, the shutout, the head-to-head win.
    auto bosRow = db().openRecordset("SELECT * FROM ZOLTTeams WHERE teamID = 'BOS'");
    EXPECT_EQ(bosRow["W"].toLong(), 1);
    EXPECT_EQ(bosRow["DivWins"].toLong(), 1);
    EXPECT_EQ(bosRow["SHO"].toLong(), 1);
    EXPECT_EQ(bosRow["RF"].toLong(), 5);
    EXPECT_EQ(bosRow["AB"].toLong(), 7);
    EXPECT_DOUBLE_EQ(bosRow["Pct"].toDouble(), 1.0);
    auto calRow = db().openRecordset("SELECT * FROM ZOLTTeams WHERE teamID = 'CAL'");
    EXPECT_EQ(calRow["L"].toLong(), 1);
    EXPECT_EQ(calRow["HomeLosses"].toLong(), 1);
    EXPECT_EQ(calRow["DivLosses"].toLong(), 1);
    EXPECT_EQ(calRow["oppH"].toLong(), 3);
    EXPECT_EQ(number("SELECT vsTeamWins FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ?", {bos, cal}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamWins <> 0", {cal}), 0);

    // One game for him, on his row and on his combined row, with both lines' at-bats.
    for (qint32 id : {hitter, combined}) {
        auto row = db().openRecordset("SELECT G, AB, H, Avg FROM ZOLTBatters WHERE playerID = ?", {id});
        EXPECT_EQ(row["G"].toLong(), 1) << id;
        EXPECT_EQ(row["AB"].toLong(), 7) << id;
        EXPECT_DOUBLE_EQ(row["Avg"].toDouble(), 2.0 / 7) << id;
    }
    // His batting line neither clears the pitcher's rest nor counts a game pitched.
    auto arm = db().openRecordset("SELECT * FROM ZOLTPitchers WHERE playerID = ?", {ace});
    EXPECT_EQ(arm["Games"].toLong(), 1);
    EXPECT_EQ(arm["W"].toLong(), 1);
    EXPECT_EQ(arm["AB"].toLong(), 2);
    EXPECT_EQ(arm["PitcherRestDays"].toLong(), 5);
    EXPECT_EQ(arm["PitchedOnDay"].toLong(), 98);
    EXPECT_DOUBLE_EQ(arm["Pct"].toDouble(), 1.0);

    // Fielding: left field and the mound; nothing for the pinch hitter or the line without a place.
    EXPECT_EQ(rowsOfFielding(), (QStringList{"B LF 1", "P P  1"})); // the line's "P ", as posting keeps it
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog WHERE GameID = ?", {game.GameID}), 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTPitcherResultsLog WHERE GameID = ?", {game.GameID}), 2);

    auto row = db().openRecordset("SELECT * FROM Schedule WHERE GameID = ?", {game.GameID});
    EXPECT_TRUE(row["Played"].toBool() && row["Imported"].toBool() && row["Exported"].toBool());
    // The import names the result files once they are in place, not the merge.
    EXPECT_TRUE(row["ResultsFile1"].toText().trimmed().isEmpty());
    EXPECT_TRUE(row["ResultsFile2"].toText().trimmed().isEmpty());
    EXPECT_EQ(row["VisitorAB"].toLong(), 7);
    EXPECT_TRUE(row["DivGame"].toBool());

    // The same game cannot be merged again.
    const ImportPlan again = BuildImportPlan(db(), false, files);
    EXPECT_TRUE(again.games.empty());
}

// A player traded in this copy only: the other copy's game has him on the team he has left here.
// His line goes to the row he left, and to the combined row his trade made, so that his season
// still adds up. A starter's and a reliever's row of one man each keep to their own combined row.
TEST_F(GameMergeTest, ALineForARowItsPlayerHasLeftHereCountsInHisCombinedRow)
{
    SeasonBuilder season(db());
    const Value lahman(QStringLiteral("movedti01"));
    const qint32 goneBatter
        = season.addBatter("BOS", "Tim Moved", {{"NoLongerWithTeam", true}, {"LahmanPlayerID", lahman}});
    const qint32 batterCombined = season.addBatter("998", "Tim Moved", {{"LahmanPlayerID", lahman}});
    season.addBatter("CAL", "Tim Moved", {{"LahmanPlayerID", lahman}, {"CombinedPlayerID", batterCombined}});
    std::map<QString, qint32> goneArm, armCombined;
    for (const QString& type : {QStringLiteral("S"), QStringLiteral("R")}) {
        goneArm[type] = season.addPitcher(
            "BOS", "Tom Moved", {{"NoLongerWithTeam", true}, {"LahmanPlayerID", lahman}, {"pitcherType", type}});
        armCombined[type] = season.addPitcher("998", "Tom Moved", {{"LahmanPlayerID", lahman}});
        season.addPitcher("CAL", "Tom Moved",
            {{"LahmanPlayerID", lahman}, {"pitcherType", type}, {"CombinedPlayerID", armCombined[type]}});
    }
    game.GameID = season.addScheduledGame(game.GameDate, bos, cal);
    ImportedGameFiles files;
    files.ImportedGames = {game};
    files.ImportedBatterLines = {batterLine(goneBatter, "BOS", "1B", 4), batterLine(catcher, "CAL", "C", 3)};
    PitcherExportRecord pitching = pitcherLine("P ");
    pitching.PlayerID = goneArm[QStringLiteral("R")];
    pitching.Games = 1;
    pitching.IPOuts = 27;
    files.ImportedPitcherLines = {pitching};
    merge(files);

    for (qint32 id : {goneBatter, batterCombined})
        EXPECT_EQ(dumpOf(QStringLiteral("SELECT G, AB, H FROM ZOLTBatters WHERE playerID = %1").arg(id)), "1,4,1")
            << id;
    for (qint32 id : {goneArm[QStringLiteral("R")], armCombined[QStringLiteral("R")]})
        EXPECT_EQ(dumpOf(QStringLiteral("SELECT Games, IPOuts FROM ZOLTPitchers WHERE playerID = %1").arg(id)), "1,27")
            << id;
    EXPECT_EQ(dumpOf(QStringLiteral("SELECT Games, IPOuts FROM ZOLTPitchers WHERE playerID = %1")
                         .arg(armCombined[QStringLiteral("S")])),
        "0,0");
}

// Two exchanged archives arriving out of order: the later game first, with the injury and rest it
// left, then the earlier one. The team that has played on keeps what its later game left; the
// other team takes the earlier game's.
TEST_F(GameMergeTest, AnEarlierGameMergedAfterALaterOneLeavesTheInjuriesAndRestTheLaterLeft)
{
    SeasonBuilder season(db());
    const qint32 earlier = season.addScheduledGame("04/08/1985", bos, cal);
    const qint32 sea = season.addTeam("SEA", "Seattle Mariners");
    const qint32 later = season.addScheduledGame("04/10/1985", bos, sea);
    const auto state = [](qint32 id, const QString& date, const QString& type, qint32 player, int days) {
        PlayerStateExportRecord s;
        s.GameID = id;
        s.GameDate = date;
        s.TeamID = QStringLiteral("BOS");
        s.PlayerType = type;
        s.PlayerID = player;
        s.InjuryDate = days ? date : QString();
        s.InjuredDays = s.InjuredDaysRemaining = std::int16_t(days);
        return s;
    };
    const auto filesOf = [&](qint32 id, const QString& date, qint32 opponent, int injury, int rest) {
        game.GameID = id;
        game.GameDate = date;
        game.HomeTeamIndex = opponent;
        ImportedGameFiles files;
        files.ImportedGames = {game};
        files.ImportedBatterLines = {batterLine(hitter, "BOS", "LF", 4)};
        PitcherExportRecord pitching = pitcherLine("P ");
        pitching.IPOuts = 27;
        pitching.PitcherRestDays = std::uint8_t(rest);
        pitching.PitchedOnDay = std::int16_t(scheduleDate(date).dayOfYear());
        files.ImportedPitcherLines = {pitching};
        PlayerStateExportRecord arm = state(id, date, "P", ace, 0);
        arm.PitcherRestDays = pitching.PitcherRestDays;
        arm.PitchedOnDay = pitching.PitchedOnDay;
        files.ImportedPlayerStates = {state(id, date, "B", hitter, injury), arm};
        return files;
    };
    merge(filesOf(later, "04/10/1985", sea, 7, 5));
    ImportedGameFiles first = filesOf(earlier, "04/08/1985", cal, 0, 4);
    BatterExportRecord catcherLine = batterLine(catcher, "CAL", "C", 3);
    catcherLine.InjuryDate = QStringLiteral("04/08/1985");
    catcherLine.InjuredDays = catcherLine.InjuredDaysRemaining = 3;
    first.ImportedBatterLines.push_back(catcherLine);
    merge(first);

    EXPECT_EQ(dumpOf(QStringLiteral("SELECT AB, InjuredDays, InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = %1")
                         .arg(hitter)),
        "8,7,7")
        << "both games count; the injury of the later one stays";
    EXPECT_EQ(
        dumpOf(QStringLiteral("SELECT IPOuts, PitcherRestDays, PitchedOnDay FROM ZOLTPitchers WHERE playerID = %1")
                   .arg(ace)),
        "54,5,100");
    EXPECT_EQ(dumpOf(QStringLiteral("SELECT InjuredDays FROM ZOLTBatters WHERE playerID = %1").arg(catcher)), "3")
        << "a team without a later game takes the earlier game's";
}

// Two copies playing the days of one club in turn: each man keeps the injuries and rest of his later
// game, whichever copy played it, when either copy takes the other's game.
TEST_F(GameMergeTest, CopiesPlayingDaysInTurnKeepEachMansLaterEntry)
{
    SeasonBuilder season(db());
    const qint32 sea = season.addTeam("SEA", "Seattle Mariners");
    const qint32 reliever = season.addPitcher("BOS", "Relief Arm");
    const qint32 bench = season.addBatter("BOS", "Bench Bat");
    // A game this copy played itself: the lines it logged and the entries it left.
    const auto playedHere = [&](const QString& date, qint32 opponent, qint32 pitcher, qint32 batter) {
        const qint32 id = season.addScheduledGame(date, bos, opponent, {{"Played", 1}});
        const int day = scheduleDate(date).dayOfYear();
        db().execute("INSERT INTO ZOLTPitcherResultsLog (GameID, GameDate, PlayerID, TeamID, Position, "
                     "PitcherRestDays, PitchedOnDay) VALUES (?, ?, ?, 'BOS', 'P ', 4, ?)",
            {id, date, pitcher, day});
        db().execute(
            "UPDATE ZOLTPitchers SET PitcherRestDays = 4, PitchedOnDay = ? WHERE playerID = ?", {day, pitcher});
        db().execute("INSERT INTO ZOLTBatterResultsLog (GameID, GameDate, PlayerID, TeamID, Position, InjuryDate, "
                     "InjuredDays, InjuredDaysRemaining) VALUES (?, ?, ?, 'BOS', 'LF', ?, 9, 9)",
            {id, date, batter, date});
        db().execute(
            "UPDATE ZOLTBatters SET InjuryDate = ?, InjuredDays = 9, InjuredDaysRemaining = 9 WHERE playerID = ?",
            {date, batter});
    };
    // The other copy's game: `pitcher` and `batter` play in it, every man of BOS has its state.
    const auto theirs = [&](qint32 id, const QString& date, qint32 opponent, qint32 pitcher, qint32 batter) {
        game.GameID = id;
        game.GameDate = date;
        game.HomeTeamIndex = opponent;
        ImportedGameFiles files;
        files.ImportedGames = {game};
        files.ImportedBatterLines = {batterLine(batter, "BOS", "LF", 4)};
        PitcherExportRecord pitching = pitcherLine("P ");
        pitching.PlayerID = pitcher;
        pitching.IPOuts = 27;
        pitching.PitcherRestDays = 4;
        pitching.PitchedOnDay = std::int16_t(scheduleDate(date).dayOfYear());
        files.ImportedPitcherLines = {pitching};
        for (const auto& [type, player] :
            {std::pair{"B", hitter}, std::pair{"B", bench}, std::pair{"P", ace}, std::pair{"P", reliever}}) {
            PlayerStateExportRecord state;
            state.GameID = id;
            state.GameDate = date;
            state.TeamID = QStringLiteral("BOS");
            state.PlayerType = QLatin1String(type);
            state.PlayerID = player;
            if (player == pitcher) {
                state.PitcherRestDays = pitching.PitcherRestDays;
                state.PitchedOnDay = pitching.PitchedOnDay;
            }
            files.ImportedPlayerStates.push_back(state);
        }
        return files;
    };
    const auto entries = [&] {
        return dumpOf(
                   QStringLiteral("SELECT PitcherRestDays, PitchedOnDay FROM ZOLTPitchers WHERE playerID IN (%1, %2) "
                                  "ORDER BY playerID")
                       .arg(ace)
                       .arg(reliever))
            + " / "
            + dumpOf(QStringLiteral("SELECT InjuredDays FROM ZOLTBatters WHERE playerID IN (%1, %2) ORDER BY playerID")
                         .arg(hitter)
                         .arg(bench));
    };

    // Here: the reliever pitched and the bench man was hurt on the 9th. The other copy's archive holds
    // its games of the 8th and the 10th; the 10th, in which neither played, carries what that copy
    // knew of them, from before.
    const qint32 eighth = season.addScheduledGame("04/08/1985", bos, cal);
    playedHere("04/09/1985", cal, reliever, bench);
    ImportedGameFiles tenth = theirs(season.addScheduledGame("04/10/1985", bos, sea), "04/10/1985", sea, ace, hitter);
    ScheduleExportRecord ofTheEighth = game;
    ofTheEighth.GameID = eighth;
    ofTheEighth.GameDate = QStringLiteral("04/08/1985");
    ofTheEighth.HomeTeamIndex = cal;
    tenth.ImportedGames.push_back(ofTheEighth);
    merge(tenth);
    EXPECT_EQ(entries(), "4,100,4,99 / 0,9") << "the ace and the hitter take the 10th, the others keep the 9th";

    // Here a later game (the 12th) with the ace and the hitter; the other copy's game of the 11th,
    // the reliever's and the bench man's, comes after it.
    playedHere("04/12/1985", sea, ace, hitter);
    merge(theirs(season.addScheduledGame("04/11/1985", bos, cal), "04/11/1985", cal, reliever, bench));
    EXPECT_EQ(entries(), "4,102,4,101 / 9,0")
        << "the 12th stays with the ace and the hitter, the 11th goes to the others";
}

// The other copy's states for BOS, sent with a game after one this copy played itself: a man
// keeps what that game left him unless the state knows it, and a state naming the day of a
// game of this copy's own brings back nothing this copy has since counted down.
TEST_F(GameMergeTest, AStateThatDoesNotKnowThisCopysGameLeavesWhatThatGameLeft)
{
    SeasonBuilder season(db());
    const qint32 sea = season.addTeam("SEA", "Seattle Mariners");
    const qint32 reliever = season.addPitcher("BOS", "Relief Arm");
    const qint32 longMan = season.addPitcher("BOS", "Long Man");
    const qint32 bench = season.addBatter("BOS", "Bench Bat");
    const qint32 regular = season.addBatter("BOS", "Every Day");
    const auto logLine = [&](bool pitcher, qint32 id, const QString& date, qint32 player, int injuredDays) {
        const QString injury = injuredDays ? date : QString();
        if (pitcher)
            db().execute("INSERT INTO ZOLTPitcherResultsLog (GameID, GameDate, PlayerID, TeamID, Position, "
                         "PitcherRestDays, PitchedOnDay) VALUES (?, ?, ?, 'BOS', 'P ', 4, ?)",
                {id, date, player, scheduleDate(date).dayOfYear()});
        else
            db().execute("INSERT INTO ZOLTBatterResultsLog (GameID, GameDate, PlayerID, TeamID, Position, "
                         "InjuryDate, InjuredDays, InjuredDaysRemaining) VALUES (?, ?, ?, 'BOS', 'LF', ?, ?, ?)",
                {id, date, player, injury, injuredDays, injuredDays});
    };
    // The 9th, played here: the ace and the reliever pitched, the bench man was hurt for 9 days.
    const qint32 ninth = season.addScheduledGame("04/09/1985", bos, cal, {{"Played", 1}});
    logLine(true, ninth, "04/09/1985", ace, 0);
    logLine(true, ninth, "04/09/1985", reliever, 0);
    logLine(false, ninth, "04/09/1985", bench, 9);
    logLine(false, ninth, "04/09/1985", regular, 0);
    db().execute(
        "UPDATE ZOLTPitchers SET PitcherRestDays = 4, PitchedOnDay = 99 WHERE playerID IN (?, ?)", {ace, reliever});
    db().execute("UPDATE ZOLTBatters SET InjuryDate = '04/09/1985', InjuredDays = 9, InjuredDaysRemaining = 9 "
                 "WHERE playerID = ?",
        {bench});
    // The other copy's game: the long man pitched; its states for every man of BOS.
    const auto theirs
        = [&](qint32 id, const QString& date, qint32 opponent, const std::vector<PlayerStateExportRecord>& states) {
              game.GameID = id;
              game.GameDate = date;
              game.HomeTeamIndex = opponent;
              ImportedGameFiles files;
              files.ImportedGames = {game};
              files.ImportedBatterLines = {batterLine(hitter, "BOS", "LF", 4)};
              PitcherExportRecord pitching = pitcherLine("P ");
              pitching.PlayerID = longMan;
              pitching.IPOuts = 27;
              files.ImportedPitcherLines = {pitching};
              for (PlayerStateExportRecord state : states) {
                  state.GameID = id;
                  state.GameDate = date;
                  state.TeamID = QStringLiteral("BOS");
                  files.ImportedPlayerStates.push_back(state);
              }
              return files;
          };
    const auto stateOf = [](const char* type, qint32 player, int rest, int pitchedOn, const QString& injured,
                             int injuredDays, int remaining) {
        PlayerStateExportRecord state;
        state.PlayerType = QLatin1String(type);
        state.PlayerID = player;
        state.PitcherRestDays = std::uint8_t(rest);
        state.PitchedOnDay = std::int16_t(pitchedOn);
        state.InjuryDate = injured;
        state.InjuredDays = std::int16_t(injuredDays);
        state.InjuredDaysRemaining = std::int16_t(remaining);
        return state;
    };
    const auto entries = [&] {
        return dumpOf(QStringLiteral("SELECT PitcherRestDays, PitchedOnDay FROM ZOLTPitchers WHERE playerID IN "
                                     "(%1, %2) ORDER BY playerID")
                          .arg(ace)
                          .arg(reliever))
            + " / "
            + dumpOf(QStringLiteral("SELECT InjuredDays, InjuredDaysRemaining FROM ZOLTBatters WHERE playerID IN "
                                    "(%1, %2) ORDER BY playerID")
                         .arg(bench)
                         .arg(regular));
    };

    // Its game of the 10th: it had the ace's outing of the 9th (counted down to 2 there), not the
    // reliever's, nor the bench man's injury, nor the regular's game (he is still hurt there from
    // the 8th).
    merge(theirs(season.addScheduledGame("04/10/1985", bos, sea), "04/10/1985", sea,
        {stateOf("P", ace, 2, 99, {}, 0, 0), stateOf("P", reliever, 0, 0, {}, 0, 0),
            stateOf("P", longMan, 0, 0, {}, 0, 0), stateOf("B", hitter, 0, 0, {}, 0, 0),
            stateOf("B", bench, 0, 0, {}, 0, 0), stateOf("B", regular, 0, 0, QStringLiteral("04/08/1985"), 5, 4)}));
    EXPECT_EQ(entries(), "2,99,4,99 / 9,9,0,0")
        << "the ace takes the state that knows his outing, the others keep theirs";

    // Here the bench man has healed by the 12th, played here without him; the other copy's game of
    // the 11th, after it took the 9th, still has him hurt.
    db().execute(
        "UPDATE ZOLTBatters SET InjuryDate = '0', InjuredDays = 0, InjuredDaysRemaining = 0 WHERE playerID = ?",
        {bench});
    logLine(false, season.addScheduledGame("04/12/1985", bos, sea, {{"Played", 1}}), "04/12/1985", hitter, 0);
    merge(theirs(season.addScheduledGame("04/11/1985", bos, cal), "04/11/1985", cal,
        {stateOf("B", bench, 0, 0, QStringLiteral("04/09/1985"), 9, 7)}));
    EXPECT_EQ(entries(), "2,99,4,99 / 0,0,0,0") << "the injury of the 9th, played here, is not brought back";
}

TEST_F(GameMergeTest, ATournamentGameThatDecidesItsSeriesMovesTheWinnerOn)
{
    SeasonBuilder(db()).makeTournament({"BOS", "CAL"});
    auto addSeriesGame = [&](qint32 id, const QString& date, qint32 visitor, qint32 home, int series, int target) {
        db().execute("INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, SeriesNbr, "
                     "AdvanceToSeriesNbr, AdvanceToSeriesNbrL, GamesNeededToWin, TourneyRound, LosersBracket, Played, "
                     "Imported, GameNotNeeded) VALUES (?, ?, ?, ?, ?, ?, 0, 1, 1, 0, 0, 0, 0)",
            {id, date, visitor, home, series, target});
    };
    addSeriesGame(1, "04/08/1985", bos, cal, 1, 3);
    addSeriesGame(2, "04/10/1985", 0, 0, 3, 0);
    game.GameID = 1;
    game.SeriesNbr = 1;
    game.AdvanceToSeriesNbr = 3;
    game.GamesNeededToWin = 1;
    game.TourneyRound = 1;
    ImportedGameFiles files;
    files.ImportedGames = {game};
    BatterExportRecord line = batterLine(hitter, "BOS", "LF", 4);
    line.TourneyGame = 1;
    files.ImportedBatterLines = {line};
    // The next round's game of the same archive waits until its series' teams are decided here.
    ImportedGameFiles withNextRound = files;
    ScheduleExportRecord next = game;
    next.GameID = 2;
    next.GameDate = QStringLiteral("04/10/1985");
    next.SeriesNbr = 3;
    next.AdvanceToSeriesNbr = 0;
    next.TourneyRound = 2;
    withNextRound.ImportedGames.push_back(next);
    const auto reasonsFor = [&](const ImportedGameFiles& archive) {
        QStringList reasons;
        for (const LeftOutGame& left : BuildImportPlan(db(), true, archive).leftOut)
            if (left.GameID == 2)
                reasons << left.reason;
        return reasons.join(u'|').toStdString();
    };
    EXPECT_EQ(reasonsFor(withNextRound),
        "its teams are not decided here yet: import the games of the rounds before it first");
    const QString seasonTeams = dumpOf("SELECT * FROM ZOLTTeams ORDER BY TeamIdx");
    merge(files, true);

    EXPECT_EQ(number("SELECT Round1W FROM TourneyTeams WHERE TeamIdx = ?", {bos}), 1);
    EXPECT_EQ(number("SELECT Round1L FROM TourneyTeams WHERE TeamIdx = ?", {cal}), 1);
    EXPECT_EQ(number("SELECT G FROM TourneyBatters WHERE playerID = ?", {hitter}), 1);
    EXPECT_EQ(number("SELECT G FROM ZOLTBatters WHERE playerID = ?", {hitter}), 0);
    EXPECT_EQ(number("SELECT G FROM ZOLTBatters WHERE playerID = ?", {combined}), 0);
    EXPECT_EQ(number("SELECT VisitorTeamIndex FROM TourneySchedule WHERE GameID = 2"), bos);
    // With one of its teams decided here, the game waits for the other only where the decided one
    // is the archive's.
    EXPECT_EQ(reasonsFor(withNextRound),
        "its teams are not decided here yet: import the games of the rounds before it first");
    withNextRound.ImportedGames[1].VisitorTeamIndex = cal;
    withNextRound.ImportedGames[1].HomeTeamIndex = bos;
    EXPECT_EQ(reasonsFor(withNextRound), "scheduled here between other teams");
    EXPECT_EQ(number("SELECT COUNT(*) FROM TeamVsTeam WHERE vsTeamWins <> 0"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneyFieldingStats WHERE playerID = ?", {hitter}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FieldingStats"), 0);
    EXPECT_EQ(dumpOf("SELECT * FROM ZOLTTeams ORDER BY TeamIdx"), seasonTeams);
}

} // namespace
} // namespace game_merge_tests
