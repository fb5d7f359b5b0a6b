// The league-wide actions of the league organiser: deleting a team, making every player a free
// agent, taking in a game archive, and the buttons the season's state allows.
#include "OrganiserFixture.h"

#include "data/roster/Lineups.h"
#include "data/roster/TeamVsTeam.h"
#include "league/organiser/FreeAgents.h"
#include "league/organiser/GameArchiveCheck.h"
#include "league/organiser/OrganiserButtons.h"
#include "league/organiser/TeamDeletion.h"
#include "platform/db/DbError.h"
#include "platform/zip/CGZipFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Exercises four league-wide actions directly, without their windows. The two database fixtures
// take a fresh season from OrganiserFixture, fill it through the season builder, run one action
// and read the tables back through count, column or a recordset. The archive fixture needs no
// season: it writes small ZIP files into a temporary folder and unpacks them into one shared
// folder, so files left by an earlier check are part of what is tested. The button rules run on
// plain counts, first the refresh rules and then the played-game rules, on the same set of states.
class TeamDeletion : public OrganiserFixture {
protected:
    TeamDeletion()
    {
        aces = season.addTeam("AAA", "Aces");
        birds = season.addTeam("BBB", "Birds");
        // Both teams get the same kinds of rows, so a deletion that reached past AAA would show in
        // the rows of BBB.
        for (const char* team : {"AAA", "BBB"}) {
            season.addBatter(team, "Al Batter");
            season.addPitcher(team, "Bo Pitcher");
            CreateTeamLineups(*db, team);
            db->execute("INSERT INTO ComputerManager (teamID) VALUES (?)", {team});
            for (const char* table : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
                db->execute(QStringLiteral("INSERT INTO %1 (ZOLTTeamID) VALUES (?)").arg(table), {team});
        }
        // Rebuilt while just AAA and BBB exist, which gives four ordered pairs. The later check
        // that one row still names the Aces as opponent (Birds against Aces) relies on the Cats
        // being added after this.
        RebuildTeamVsTeam(*db);
        const qint32 cats = season.addTeam("CCC", "Cats");
        // The Birds play in three games and the Aces in two of them, so deleting the Aces has to
        // leave the Birds one game, the one at the Cats.
        for (auto [visitor, home] : {std::pair{aces, birds}, {birds, aces}, {birds, cats}})
            db->execute("INSERT INTO Schedule (VisitorTeamIndex, HomeTeamIndex) VALUES (?, ?)", {visitor, home});
    }
    // The rows of every table the deletion touches that belong to a team, by index and code.
    QStringList rowsOf(qint32 teamIdx, const QString& teamId)
    {
        QStringList counts;
        for (const char* table : {"ZOLTBatters", "ZOLTPitchers", "Lineups", "ComputerManager", "ZOLTTeams"})
            counts << QStringLiteral("%1 %2").arg(table).arg(count(table, "teamID = ?", {teamId}));
        // The real-life tables hold the team's code in ZOLTTeamID, so they can't share the loop
        // above.
        for (const char* table : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
            counts << QStringLiteral("%1 %2").arg(table).arg(count(table, "ZOLTTeamID = ?", {teamId}));
        // ?1 stands on both sides of the OR, so one bound index covers visitor and home, and a
        // game is counted once. Five player and team tables and three real-life tables come before
        // it, which puts this entry at position 8 of the list.
        counts << QStringLiteral("Schedule %1")
                      .arg(count("Schedule", "VisitorTeamIndex = ?1 OR HomeTeamIndex = ?1", {teamIdx}));
        counts << QStringLiteral("TeamVsTeam %1").arg(count("TeamVsTeam", "TeamIndex = ?", {teamIdx}));
        return counts;
    }

    qint32 aces = 0, birds = 0;
};

TEST_F(TeamDeletion, TheTeamGoesWithItsPlayersGamesLineupsAndRealLifeRows)
{
    // Taken before the deletion, so that the expectation for the other team is its own earlier
    // state and not a list of fixed counts.
    const QStringList birdsBefore = rowsOf(birds, "BBB");

    DeleteTeam(*db, aces, "AAA");

    EXPECT_EQ(rowsOf(aces, "AAA"),
        QStringList({"ZOLTBatters 0", "ZOLTPitchers 0", "Lineups 0", "ComputerManager 0", "ZOLTTeams 0",
            "LahmanBatting 0", "LahmanPitching 0", "LahmanFielding 0", "Schedule 0", "TeamVsTeam 0"}));
    // The games against the deleted team go; the other rows of the other teams stay.
    QStringList birdsExpected = birdsBefore;
    // Position 8 is the Schedule entry of rowsOf and goes from 3 to 1. A table added to rowsOf
    // ahead of it shifts this number.
    birdsExpected.replace(8, "Schedule 1");
    EXPECT_EQ(rowsOf(birds, "BBB"), birdsExpected);
    // Rows that name the deleted team as the opponent remain.
    EXPECT_EQ(count("TeamVsTeam", "vsTeamIndex = ?", {aces}), 1);
}

TEST_F(TeamDeletion, AFailureDeletesNothing)
{
    const QStringList before = rowsOf(aces, "AAA");
    // The trigger fires for a row being deleted, so it needs the ComputerManager row from the
    // constructor to refuse anything. The snapshot above has to match afterwards, so rows removed
    // before the refusal must come back.
    failWritesTo("ComputerManager");

    EXPECT_THROW(DeleteTeam(*db, aces, "AAA"), DbError);

    EXPECT_EQ(rowsOf(aces, "AAA"), before);
}

class FreeAgentMove : public OrganiserFixture {
protected:
    // DISTINCT makes a one-entry result mean that the whole table holds that single team code.
    QStringList teamsOf(const QString& table) { return column("SELECT DISTINCT teamID FROM " + table); }
};

TEST_F(FreeAgentMove, EveryPlayerJoinsThePoolAndEveryLineupIsEmptied)
{
    season.addTeam("AAA", "Aces");
    const qint32 batter = season.addBatter("AAA", "Al Batter");
    // The same batter again as a row of 998. It must keep that code while its ActualTeamID changes
    // from AAA to f/a, whereas the ordinary row moves to 999.
    season.addBatter("998", "Al Batter", {{"ActualTeamID", "AAA"}});
    season.addPitcher("AAA", "Bo Pitcher");
    CreateTeamLineups(*db, "AAA");
    // Gives the first lineup row values that differ from the empty ones, so that the reset can be
    // seen. GameID is set too, but as a value that must survive.
    db->execute("UPDATE Lineups SET LineupName = 'Opening Day', BattingvsL = 1, playerID1 = ?, Position1 = 'SS', "
                "PlayerType1 = 'B', playerIDP = 3, GameID = 12 WHERE LineupID = 1",
        {batter});

    EXPECT_EQ(MakeAllPlayersFreeAgents(*db), FreeAgentOutcome::Done);

    // In SQL, joining text with NULL gives NULL, so "999 " also shows that ActualTeamID became
    // empty text and not NULL.
    EXPECT_EQ(column("SELECT teamID || ' ' || ActualTeamID FROM ZOLTBatters ORDER BY playerID"),
        QStringList({"999 ", "998 f/a"}))
        << "a combined-statistics row is no player for the pool";
    EXPECT_EQ(teamsOf("ZOLTPitchers"), QStringList({"999"}));
    // The lineups are emptied in place: the number of rows is the same as after CreateTeamLineups.
    EXPECT_EQ(count("Lineups", "teamID = 'AAA'"), TeamLineupRowCount);
    auto first = db->openRecordset("SELECT * FROM Lineups WHERE LineupID = 1");
    EXPECT_EQ(first["LineupName"].toText(), "");
    EXPECT_EQ(first["BattingvsL"].toFlag(), 0);
    EXPECT_EQ(first["playerID1"].toLong(), 0);
    EXPECT_EQ(first["Position1"].toText(), "");
    EXPECT_EQ(first["PlayerType1"].toText(), "");
    EXPECT_EQ(first["playerIDP"].toLong(), 0);
    // LineupType and GameID say what the row is for, not who plays in it, and stay as they were.
    EXPECT_EQ(first["LineupType"].toText(), "L");
    EXPECT_EQ(first["GameID"].toLong(), 12);
    EXPECT_EQ(count("ZOLTTeams", "teamID = 'AAA'"), 1);
}

TEST_F(FreeAgentMove, AnEmptyPlayerTableChangesNothing)
{
    season.addTeam("AAA", "Aces");
    // Both player tables are empty here, so the answer shows that batters are looked at before
    // pitchers.
    EXPECT_EQ(MakeAllPlayersFreeAgents(*db), FreeAgentOutcome::NoBatters);

    season.addBatter("AAA", "Al Batter");
    EXPECT_EQ(MakeAllPlayersFreeAgents(*db), FreeAgentOutcome::NoPitchers);
    // The batter is still with AAA, so the missing pitchers are noticed before a batter is moved.
    EXPECT_EQ(teamsOf("ZOLTBatters"), QStringList({"AAA"}));
}

class GameArchive : public ::testing::Test {
protected:
    // An archive of files with the given names, each holding a line.
    QString archive(const QStringList& names)
    {
        // The number is read here and raised two lines further down, so the folder and its ZIP
        // share it: source0 goes with games0.zip, and the next call uses source1.
        const QString source = dir.path() + "/source" + QString::number(archives);
        QDir().mkpath(source);
        CGZipFiles zip;
        zip.ZipFileName = dir.path() + QStringLiteral("/games%1.zip").arg(archives++);
        for (const QString& name : names) {
            QFile file(source + "/" + name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("1\r\n");
            // Closed before it is handed to the ZIP, so that the line is on disk and not still in
            // the buffer.
            file.close();
            zip.AddFile(file.fileName());
        }
        EXPECT_EQ(zip.MakeZipFile(), 0);
        return zip.ZipFileName;
    }

    // Must stay above folder, whose initialiser asks dir for its path; members are initialised in
    // the order they are declared.
    QTemporaryDir dir;
    QString folder = dir.path() + "/Temp";
    int archives = 0;
};

TEST_F(GameArchive, TheThreeExportFilesMakeAnArchiveValid)
{
    // The last name is in other capitals on purpose: the file names are matched without regard to
    // case.
    const QStringList all{"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt", "zolt pitcher export.TXT"};
    const auto check = CheckImportFile(archive(all), folder);
    EXPECT_TRUE(check.valid);
    EXPECT_FALSE(check.unzipMessage);
    EXPECT_TRUE(QFile::exists(folder + "/ZOLT Batter Export.txt"));

    // The spelling in which a missing file is reported. With missing = 2 the archive lacks "zolt
    // pitcher export.TXT", but the answer names "ZOLT Pitcher Export.txt".
    const QStringList named{"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt"};
    for (int missing = 0; missing < 3; ++missing) {
        QStringList names = all;
        names.removeAt(missing);
        // The folder still holds the three files of the valid archive on the first round, so the
        // missing one must not be found among those leftovers.
        const auto lacking = CheckImportFile(archive(names), folder);
        EXPECT_FALSE(lacking.valid) << "without " << all[missing].toStdString();
        EXPECT_EQ(lacking.missingFiles, QStringList{named[missing]});
        EXPECT_TRUE(QDir(folder).isEmpty()) << "the other files are not left behind";
    }
}

TEST_F(GameArchive, AFileThatIsNoArchiveIsReportedAndInvalid)
{
    // Fills the folder with a complete set first; without it the check below could not tell old
    // files from new ones.
    ASSERT_TRUE(CheckImportFile(
        archive({"ZOLT Schedule Export.txt", "ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt"}), folder)
                    .valid);
    QFile notZip(dir.path() + "/games.zip");
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("not an archive");
    notZip.close();

    const auto check = CheckImportFile(notZip.fileName(), folder);

    EXPECT_TRUE(check.unzipMessage);
    EXPECT_FALSE(check.valid); // the files of the archive before do not count
    EXPECT_TRUE(check.missingFiles.isEmpty()); // the extraction's message says why
}

TEST(OrganiserButtons, TheSeasonsCountsAndModeDecideTheButtons)
{
    // The expected states name just the buttons that are off; the others keep the default of
    // OrganiserButtonStates, which is on. Chart and year-effect counts of -1 and 0 switch chkEra
    // off in the first row, while the next two rows change one of them and leave it on.
    const struct {
        OrganiserCounts counts;
        int played;
        qint16 tourney;
        OrganiserButtonStates expected;
    } cases[] = {
        // A season with leagues and teams, before its first game, classic charts and year effects off.
        {{2, 26, -1, 0}, 0, 0, {.chkEra = false, .chkRestart = false, .chkExport = false}},
        {{2, 26, -1, -1}, 0, 0, {.chkRestart = false, .chkExport = false}},
        {{2, 26, 1, 0}, 5, 0, {.chkFreeAgents = false, .chkImportTeam = false, .chkDeleteTeam = false}},
        // No leagues, no teams.
        {{0, 0, 1, -1}, 0, 0,
            {.chkEra = false,
                .chkSched = false,
                .chkRestart = false,
                .chkReduce = false,
                .chkImport = false,
                .chkExport = false}},
        // Tournament mode: no free agents, team import, deletion or creation, played or not.
        {{1, 8, 1, 0}, 0, -1,
            {.chkRestart = false,
                .chkFreeAgents = false,
                .chkExport = false,
                .chkImportTeam = false,
                .chkCreateTeam = false,
                .chkDeleteTeam = false}},
        {{1, 8, 1, 0}, 3, -1,
            {.chkFreeAgents = false, .chkImportTeam = false, .chkCreateTeam = false, .chkDeleteTeam = false}},
    };
    for (const auto& c : cases) {
        // Starts from the defaults for each case, so that a button switched off in one row can't
        // carry over to the next.
        OrganiserButtonStates states;
        applyRefreshRules(states, c.counts);
        applyPlayedGameRules(states, c.played, c.tourney);
        EXPECT_EQ(states, c.expected) << "leagues " << c.counts.LeagueRowCount << ", teams " << c.counts.TeamRowCount
                                      << ", played " << c.played << ", tourney " << c.tourney;
    }
}

} // namespace
