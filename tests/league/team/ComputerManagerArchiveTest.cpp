// A team's computer manager exported and imported: everything comes back, the schedule rows take
// the lineups by the team's side, and an archive that is damaged, foreign or made for another
// team or season is refused with nothing changed.
#include "league/team/ComputerManagerArchive.h"

#include "data/roster/Lineups.h"
#include "game/setup/SetupFixture.h"
#include "platform/zip/CGUnzipFiles.h"
#include "support/DatabaseDump.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <map>

namespace {

// Gives the tests one work folder, the visitors' player list with nobody inactive, and ways to
// read an exported archive or build one by hand. The tests export the team "VIS" from the season
// that SetupFixture builds, change the database or the archive, import it again and compare the
// rows.
class ComputerManagerArchiveTest : public SetupFixture {
protected:
    // The base class must set up first, since the ids copied here come from its visitors. The list
    // holds batters in the order of their position keys, then starters before relievers. Tests
    // that need an inactive player set the flag afterwards.
    void SetUp() override
    {
        SetupFixture::SetUp();
        // All archive paths lie in this folder, so a test must not go on without it.
        ASSERT_TRUE(work.isValid());
        for (const auto& [position, id] : visitors.batters)
            players.batters.push_back({id, false});
        for (qint32 id : visitors.starters)
            players.pitchers.push_back({id, false});
        for (qint32 id : visitors.relievers)
            players.pitchers.push_back({id, false});
    }

    QString path(const QString& name) const { return QDir(work.path()).filePath(name); }
    TeamRef team() const { return {visitors.teamIdx, "VIS"}; }

    // The entries of the team's archive as text, exported from the season as it stands.
    std::map<QString, QByteArray> exportedEntries()
    {
        // The name is fixed, so a second call in one test would write to the same file. Unpacking
        // goes to a folder of its own that is deleted on return, which is why the bytes are read
        // into the map here.
        const QString archive = path("entries.zip");
        EXPECT_TRUE(exportComputerManager(db(), "VIS", players, archive).result.ok());
        QTemporaryDir out;
        CGUnzipFiles unzip;
        EXPECT_EQ(unzip.Unzip(archive, out.path()), 0);
        std::map<QString, QByteArray> entries;
        // Taking the names from the module's own list means a missing entry fails at the open
        // below and not later in the test that uses it.
        for (const QString& name : computerManagerArchiveEntries()) {
            QFile file(QDir(out.path()).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            entries[name] = file.readAll();
        }
        return entries;
    }

    // An archive as another program may make it, entry names as given.
    QString rawArchive(const std::map<QString, QByteArray>& entries)
    {
        // The counter gives raw1.zip, raw2.zip and so on, so a test can build a whole table of
        // archives before it imports the first one.
        const QString file = path(QStringLiteral("raw%1.zip").arg(++archives));
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip does not copy the buffer; it reads the bytes when the archive is closed. The loop
        // must therefore bind by reference to the caller's map, which outlives zip_close. A copy
        // per round would leave the sources pointing at freed memory.
        for (const auto& [name, bytes] : entries) {
            zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
            EXPECT_GE(zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0);
        }
        // Only the close writes the file, so the path is of no use before this succeeds.
        EXPECT_EQ(zip_close(archive), 0);
        return file;
    }

    qint64 number(const QString& sql, const Params& params = {})
    {
        // A NULL counts as 0, so a schedule side that was never given a lineup and one set to 0
        // compare alike.
        return db().scalar(sql, params).orIfNull(0).toInt64();
    }

    QTemporaryDir work;
    TeamPlayerStatus players;
    int archives = 0;
};

} // namespace

TEST_F(ComputerManagerArchiveTest, AnExportedManagerComesBackWhole)
{
    const qint32 lineup = visitors.lineupIds[0];
    const qint32 rotation = visitors.listIds.at("S");
    // The visitors are away in one game and at home in the other, so the import has to choose
    // between VisitorLineupNbr and HomeLineupNbr for both sides of the choice.
    const qint32 away = SeasonBuilder(db()).addScheduledGame("1985-05-01", visitors.teamIdx, home.teamIdx);
    const qint32 atHome = SeasonBuilder(db()).addScheduledGame("1985-05-02", home.teamIdx, visitors.teamIdx);
    db().execute("UPDATE ComputerManager SET Bunting = 3, DefensiveSubs = 1 WHERE teamID = 'VIS'");
    // The quotes inside the name check that text survives the archive's own quoting.
    db().execute("UPDATE Lineups SET GameID = ?, LineupName = 'Away \"A\"' WHERE LineupID = ?", {away, lineup});
    db().execute("UPDATE Lineups SET GameID = ? WHERE LineupID = ?", {atHome, rotation});
    // Exactly one batter, the one at "IF", is inactive. The flag is set only in the list handed to
    // the export, not in ZOLTBatters, so finding it there later proves that the import wrote it.
    for (PlayerStatus& player : players.batters)
        player.inactive = player.playerID == visitors.batters.at("IF");
    // Read after the updates above and before the wipe below, these rows are what the import has
    // to restore.
    const std::vector<LineupRecord> stored = readTeamLineups(db(), "VIS");
    const QString archive = path("ZOLT_Replay_Visitors_Export_Mgr.zip");
    const ComputerManagerExport exported = exportComputerManager(db(), "VIS", players, archive);
    ASSERT_TRUE(exported.result.ok()) << exported.result.message.toStdString();
    EXPECT_EQ(exported.lineups.size(), stored.size());

    // Everything the archive holds is changed, then imported back.
    db().execute("UPDATE ComputerManager SET Bunting = 1, DefensiveSubs = 3 WHERE teamID = 'VIS'");
    // The name 'x' is a marker: a row that still has it after the import was not given a name by
    // the archive.
    db().execute("UPDATE Lineups SET playerID1 = 0, playerIDP = 0, GameID = 0, LineupName = 'x' WHERE teamID = 'VIS'");
    // The import receives a list with all batters active, so the inactive flag in its answer can
    // only come from the archive.
    TeamPlayerStatus shown = players;
    for (PlayerStatus& player : shown.batters)
        player.inactive = false;
    const ComputerManagerImport imported = importComputerManager(db(), false, team(), shown, archive);
    ASSERT_TRUE(imported.result.ok()) << imported.result.message.toStdString();
    EXPECT_EQ(imported.players.batters, players.batters);

    // Bunting 3 and DefensiveSubs 1 give 3 * 10 + 1 = 31; had the import left the changed values,
    // the sum would be 13.
    EXPECT_EQ(number("SELECT Bunting * 10 + DefensiveSubs FROM ComputerManager WHERE teamID = 'VIS'"), 31);
    EXPECT_EQ(number("SELECT VisitorLineupNbr FROM Schedule WHERE GameID = ?", {away}), lineup);
    // The opponent's side must stay empty: a lineup on the wrong side, or on both, fails here.
    EXPECT_EQ(number("SELECT HomeLineupNbr FROM Schedule WHERE GameID = ?", {away}), 0);
    EXPECT_EQ(number("SELECT HomeLineupNbr FROM Schedule WHERE GameID = ?", {atHome}), rotation);
    EXPECT_EQ(number("SELECT VisitorLineupNbr FROM Schedule WHERE GameID = ?", {atHome}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatters WHERE Inactive <> 0"), 1);
    // A set flag is stored as -1, not 1, so the value is checked as well as the count.
    EXPECT_EQ(
        db().scalar("SELECT Inactive FROM ZOLTBatters WHERE playerID = ?", {visitors.batters.at("IF")}).toFlag(), -1);
    const std::vector<LineupRecord> read = readTeamLineups(db(), "VIS");
    // Equal sizes are required before the loop, which indexes both lists with one counter.
    ASSERT_EQ(read.size(), stored.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].playerID, stored[i].playerID) << i;
        EXPECT_EQ(read[i].Position, stored[i].Position) << i;
        EXPECT_EQ(read[i].PlayerType, stored[i].PlayerType) << i;
        EXPECT_EQ(read[i].playerIDP, stored[i].playerIDP) << i;
        EXPECT_EQ(read[i].GameID, stored[i].GameID) << i;
        EXPECT_EQ(read[i].BattingvsL, stored[i].BattingvsL) << i;
        // Only a named batting lineup carries its name; the others keep theirs.
        const bool named = stored[i].LineupType == "L" && !stored[i].LineupName.isEmpty();
        EXPECT_EQ(read[i].LineupName, named ? stored[i].LineupName : QString("x")) << i;
    }
    EXPECT_EQ(read[0].LineupName, "Away \"A\"");
}

TEST_F(ComputerManagerArchiveTest, PlayersNoLongerWithTheTeamAreLeftOutOfItsLineups)
{
    // Made before a trade: the regular center fielder, the second starter; a third team's batter
    // written in by hand.
    const qint32 fielder = visitors.batters.at("CF");
    const qint32 starter = visitors.starters[1];
    const qint32 stranger = home.batters.at("SS");
    db().execute("UPDATE Lineups SET playerID9 = ?, PlayerType9 = 'B', Position9 = 'PH' WHERE LineupID = ?",
        {stranger, visitors.depthIds.at("PH")});
    db().execute("UPDATE Lineups SET playerIDP = ? WHERE LineupID = ?", {starter, visitors.lineupIds[0]});
    const QString archive = path("before the trade.zip");
    ASSERT_TRUE(exportComputerManager(db(), "VIS", players, archive).result.ok());
    // The stranger is in the archive by now. Emptying the slot again keeps him out of the rows
    // read below as the expected result, so only the import could bring him back.
    db().execute("UPDATE Lineups SET playerID9 = 0, PlayerType9 = '', Position9 = '' WHERE LineupID = ?",
        {visitors.depthIds.at("PH")});
    // Both steps are needed to model the trade: the flag marks the player as gone, and the removal
    // takes him out of the lineups. The letter tells the removal whether the id is a batter's or a
    // pitcher's.
    for (const auto& [table, id] : {std::pair{"ZOLTBatters", fielder}, std::pair{"ZOLTPitchers", starter}}) {
        db().execute(QStringLiteral("UPDATE %1 SET NoLongerWithTeam = -1 WHERE playerID = ?").arg(table), {id});
        RemovePlayerFromLineups(db(), "VIS", id, table == QLatin1String("ZOLTBatters") ? "B" : "P");
    }
    // The import has to end at these lineups, although the archive still names the three players.
    const std::vector<LineupRecord> afterTrade = readTeamLineups(db(), "VIS");

    const ComputerManagerImport imported = importComputerManager(db(), false, team(), players, archive);
    ASSERT_TRUE(imported.result.ok()) << imported.result.message.toStdString();
    // One each for the fielder, the starter and the stranger.
    EXPECT_EQ(imported.playersNotWithTeam, 3);
    const std::vector<LineupRecord> read = readTeamLineups(db(), "VIS");
    ASSERT_EQ(read.size(), afterTrade.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].playerID, afterTrade[i].playerID) << i;
        EXPECT_EQ(read[i].playerIDP, afterTrade[i].playerIDP) << i;
    }
}

TEST_F(ComputerManagerArchiveTest, AGameOfTwoOtherTeamsKeepsItsLineups)
{
    // Neither side is the visitors, and both already have lineup numbers. The import must leave
    // them alone although a visitors' lineup names this game, so the check at the end reads 5 * 10
    // + 6 = 56.
    const qint32 others = SeasonBuilder(db()).addScheduledGame(
        "1985-05-03", home.teamIdx, home.teamIdx + 50, {{"VisitorLineupNbr", 5}, {"HomeLineupNbr", 6}});
    db().execute("UPDATE Lineups SET GameID = ? WHERE LineupID = ?", {others, visitors.lineupIds[1]});
    const QString archive = path("others.zip");
    ASSERT_TRUE(exportComputerManager(db(), "VIS", players, archive).result.ok());
    ASSERT_TRUE(importComputerManager(db(), false, team(), players, archive).result.ok());
    EXPECT_EQ(number("SELECT VisitorLineupNbr * 10 + HomeLineupNbr FROM Schedule WHERE GameID = ?", {others}), 56);
}

TEST_F(ComputerManagerArchiveTest, ArchivesThatCannotBeUsedChangeNothing)
{
    // One good export is the base for the altered archives, so a refusal is due to the single
    // thing a case changes.
    const std::map<QString, QByteArray> good = exportedEntries();
    const QString managerFile = "ZOLT ComputerManagerExport.txt";
    const QString lineupsFile = "ZOLT SavedLineupsExport.txt";
    const QString batterFile = "ZOLT SavedBatterStatus.txt";

    // An existing name is replaced, while a new one such as "../" plus the batter file is added
    // beside the genuine entries.
    auto with = [&](const QString& name, const QByteArray& bytes) {
        std::map<QString, QByteArray> entries = good;
        entries[name] = bytes;
        return entries;
    };
    auto without = [&](const QString& name) {
        std::map<QString, QByteArray> entries = good;
        entries.erase(name);
        return entries;
    };
    QByteArray otherLineup = good.at(lineupsFile);
    // The team text stays "VIS" and only the key becomes one of the home team's, so the record
    // gets past the team check and must fail on the lineup itself.
    otherLineup.replace(QByteArray::number(visitors.lineupIds[0]) + ",", QByteArray::number(home.lineupIds[0]) + ",");
    QByteArray cutLineup = good.at(lineupsFile);
    // Losing its last six bytes leaves the final record incomplete.
    cutLineup.chop(6);
    QByteArray tooMany = good.at(lineupsFile);
    // The first record, with its line end, is appended once more, which makes one record more than
    // the export had.
    tooMany += good.at(lineupsFile).left(good.at(lineupsFile).indexOf('\n') + 1);
    QByteArray homeLineups = good.at(lineupsFile);
    // The reverse of the altered key: the lineup keys stay the visitors' and only the team text
    // differs.
    homeLineups.replace("\"VIS\"", "\"HOM\"");

    QFile garbage(path("garbage.zip"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The first four bytes are the usual start of a zip file, so it takes more than a look at the
    // signature to refuse this one.
    garbage.write("PK\3\4 this is no archive");
    garbage.close();

    const QString notValid = "Import file is not valid.";
    const QString otherTeam = "Import file Team ID does not match selected team. Please ensure import file is for "
                              "the correct team and season.";
    const QString lineupError = "Saved Lineup data error - contact Tarquel";
    struct Case {
        const char* name;
        QString archive;
        QString message; // its first line
    };
    // In the three tendency cases a single number differs from a usable record: the last is 300 or
    // 0, or the first is 4. The "HOM" record has numbers in order, so its message can only come
    // from the team.
    std::vector<Case> cases = {
        {"not an archive", path("garbage.zip"), notValid},
        {"no such file", path("missing.zip"), notValid},
        {"an entry with a folder", rawArchive(with("../" + batterFile, "1,\"Y\"\r\n")), notValid},
        {"a status file missing", rawArchive(without(batterFile)), notValid},
        {"a record too short", rawArchive(with(lineupsFile, cutLineup)), notValid},
        {"a tendency out of range", rawArchive(with(managerFile, "\"VIS\",1,2,3,1,2,3,300\r\n")), notValid},
        {"a tendency of no choice", rawArchive(with(managerFile, "\"VIS\",1,2,3,1,2,3,0\r\n")), notValid},
        {"a tendency past the last choice", rawArchive(with(managerFile, "\"VIS\",4,2,3,1,2,3,1\r\n")), notValid},
        {"two manager records", rawArchive(with(managerFile, good.at(managerFile) + good.at(managerFile))), notValid},
        {"a text where a number belongs", rawArchive(with(batterFile, "\"1\",\"Y\"\r\n")), notValid},
        {"another team's manager", rawArchive(with(managerFile, "\"HOM\",1,2,3,1,2,3,1\r\n")), otherTeam},
        {"another team's lineups", rawArchive(with(lineupsFile, homeLineups)), otherTeam},
        {"another season's lineup keys", rawArchive(with(lineupsFile, otherLineup)), lineupError},
        {"more lineups than the team has", rawArchive(with(lineupsFile, tooMany)), lineupError},
    };
    // The text of the whole database is compared after each case, so a write made before the
    // refusal would show up in whatever table it hit.
    const QString dump = dumpDatabase(db());
    for (const Case& c : cases) {
        const ComputerManagerImport result = importComputerManager(db(), false, team(), players, c.archive);
        // Only the first line is compared, since a message may go on after it.
        EXPECT_EQ(result.result.message.section('\n', 0, 0), c.message) << c.name;
        EXPECT_EQ(result.result.title, computerManagerImportTitle()) << c.name;
        // A refused import hands back the player list it was given.
        EXPECT_EQ(result.players.batters, players.batters) << c.name;
        EXPECT_EQ(dumpDatabase(db()), dump) << c.name;
    }
    // The entry name with "../" must not have put a file above the work folder.
    EXPECT_FALSE(QFile::exists(QDir(work.path()).filePath("../" + batterFile)));

    // The season's own rows gone: the manager row, a player's row.
    const QString archive = rawArchive(good);
    // From here the archive is good and the database is at fault, so new dumps are needed for the
    // comparison.
    db().execute("DELETE FROM ComputerManager WHERE teamID = 'VIS'");
    const QString noManager = dumpDatabase(db());
    EXPECT_EQ(importComputerManager(db(), false, team(), players, archive).result.message,
        "Computer Manager data error - contact Tarquel");
    EXPECT_EQ(exportComputerManager(db(), "VIS", players, path("none.zip")).result.message,
        "Computer Manager data error - contact Tarquel");
    // A refused export must not leave a file behind.
    EXPECT_FALSE(QFile::exists(path("none.zip")));
    EXPECT_EQ(dumpDatabase(db()), noManager);
    // With the manager row back, the import gets past that check and can reach the player who has
    // no row.
    db().execute("INSERT INTO ComputerManager (teamID) VALUES ('VIS')");
    // This batter stands last in the list, after batters who do have rows. The unchanged dump
    // below thus shows that nothing is kept for them either when a later one fails.
    players.batters.push_back({99999, false});
    const QString noPlayer = dumpDatabase(db());
    const ComputerManagerImport result = importComputerManager(db(), false, team(), players, archive);
    EXPECT_EQ(result.result.message, "Batter database error - contact Tarquel");
    EXPECT_EQ(result.result.title, "Import Computer Manager");
    EXPECT_EQ(dumpDatabase(db()), noPlayer);
}

TEST(ComputerManagerArchiveName, JoinsSeasonAndShortNameAsStored)
{
    // The trailing space of the short name stays in the file name, as in "Orioles _Export";
    // trimming it would give a different name for the same team.
    EXPECT_EQ(computerManagerArchiveName("1985 Season", "Orioles "), "ZOLT_1985 Season_Orioles _Export_Mgr.zip");
}
