// The team screen's computer-manager archive: exported through the save dialog, asked about a
// file that exists, imported back with the roster's flags, and a foreign file refused.
#include "league/organiser/OrganiserWindowRig.h"

#include "league/team/windows/frmTeam.h"
#include "support/DatabaseDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Opens the team screen for a team whose computer manager holds a known value and lets the tests
// press its export and import buttons. File names and answers come from queues in the fakes,
// filled before the click because the dialogs are answered during it.
class TeamManagerArchiveTest : public OrganiserWindowTest {
protected:
    TeamManagerArchiveTest()
    {
        // The row is inserted only if it is missing, so that the update below has one to change.
        // Bunting = 3 is the marker the archive has to carry: a test later sets 1 and expects the
        // import to bring 3 back.
        db->execute("INSERT INTO ComputerManager (teamID) SELECT 'CAL' WHERE NOT EXISTS "
                    "(SELECT 1 FROM ComputerManager WHERE teamID = 'CAL')");
        db->execute("UPDATE ComputerManager SET Bunting = 3 WHERE teamID = 'CAL'");
    }
    frmTeam& openTeam(qint32 teamIdx)
    {
        // A test may open two screens in turn, and the season is activated just for the first.
        if (!program->season.SeasonDbOpen)
            CheckActiveSeason(*program);
        program->flags.OpenedFromMainMenu = true;
        program->roster.CurrentTeamIdx = teamIdx;
        team = new frmTeam(*program);
        team->show();
        return *team;
    }
    QString archive() const { return QDir(work.path()).filePath("CAL manager.zip"); }

    QTemporaryDir work;
    QPointer<frmTeam> team;
};

} // namespace

TEST_F(TeamManagerArchiveTest, AShortNameWithASlashIsProposedInTheSeasonsFolder)
{
    db->execute("UPDATE ZOLTTeams SET shortName = 'A/B Angels' WHERE teamID = 'CAL'");
    frmTeam& screen = openTeam(cal);
    screen.chkExportCompMgr->click();
    // No file was queued, yet the dialog still records the name it was opened with.
    ASSERT_FALSE(folder.fakes.files->asked.empty());
    const QFileInfo proposed(folder.fakes.files->asked.back().folder);
    // Had the slash stayed, QFileInfo would take it as a folder separator and fileName() would
    // begin at "B Angels"; the path check below would fail too.
    EXPECT_EQ(proposed.fileName(), "ZOLT_Test 1985_A_B Angels_Export_Mgr.zip");
    EXPECT_EQ(proposed.path(), folder.data08() + "/Test 1985");
}

TEST_F(TeamManagerArchiveTest, ExportedAndImportedThroughTheButtons)
{
    frmTeam& screen = openTeam(cal);
    ASSERT_TRUE(screen.chkExportCompMgr->isEnabled());
    folder.fakes.files->choices.push_back(archive());
    screen.chkExportCompMgr->click();
    ASSERT_TRUE(QFile::exists(archive()));
    EXPECT_EQ(folder.fakes.files->asked.back().title, "Specify Export File");
    EXPECT_TRUE(folder.fakes.files->asked.back().folder.endsWith("ZOLT_Test 1985_Angels_Export_Mgr.zip"))
        << folder.fakes.files->asked.back().folder.toStdString();
    EXPECT_EQ(folder.fakes.messages->last().text, "Angels Computer Manager has been Exported.");

    // A file there already: No keeps it and writes nothing.
    QFile::resize(archive(), 10);
    // The file was cut to 10 bytes, so its size tells whether it was rewritten: still 10 after No,
    // larger after Yes.
    folder.fakes.files->choices.push_back(archive());
    folder.fakes.messages->answerNext(MsgAnswer::No);
    screen.chkExportCompMgr->click();
    EXPECT_EQ(QFileInfo(archive()).size(), 10);
    EXPECT_TRUE(folder.fakes.messages->last().text.startsWith("Do you wish to override the existing file?"));
    folder.fakes.files->choices.push_back(archive());
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    // The flag is changed in memory and not in the database, so the archive has to take it from
    // the roster on the screen.
    program->roster.TeamBatters.front().Inactive = -1; // as the screen shows it
    screen.chkExportCompMgr->click();
    EXPECT_GT(QFileInfo(archive()).size(), 10);

    db->execute("UPDATE ComputerManager SET Bunting = 1 WHERE teamID = 'CAL'");
    // Roster flag and table value are both moved away from the exported ones, so that the checks
    // below can pass only through the import. It has to restore the flag in memory and in
    // ZOLTBatters.
    program->roster.TeamBatters.front().Inactive = 0;
    folder.fakes.files->choices.push_back(archive());
    screen.chkImportCompMgr->click();
    EXPECT_EQ(folder.fakes.messages->last().text, "Angels Computer Manager has been Imported.");
    EXPECT_EQ(db->scalar("SELECT Bunting FROM ComputerManager WHERE teamID = 'CAL'").toInt64(), 3);
    EXPECT_EQ(program->roster.TeamBatters.front().Inactive, -1);
    EXPECT_EQ(db->scalar("SELECT Inactive FROM ZOLTBatters WHERE teamID = 'CAL'").toFlag(), -1);
}

TEST_F(TeamManagerArchiveTest, AnotherTeamsArchiveIsRefused)
{
    db->execute("INSERT INTO ComputerManager (teamID) VALUES ('BOS')");
    season.addBatter("BOS", "Jim Rice", {{"lgIdx", 1}});
    frmTeam& boston = openTeam(bos);
    // Boston's export goes to a file with CAL in its name. The refusal later must therefore rest
    // on the team id inside the archive, not on what the file is called.
    folder.fakes.files->choices.push_back(archive());
    boston.chkExportCompMgr->click();
    boston.close();

    frmTeam& angels = openTeam(cal);
    // The dump is taken after the Angels' screen is open, so it isolates what the import does.
    const QString dump = dumpDatabase(*db);
    folder.fakes.files->choices.push_back(archive());
    angels.chkImportCompMgr->click();
    EXPECT_EQ(folder.fakes.messages->last().text,
        "Import file Team ID does not match selected team. Please ensure "
        "import file is for the correct team and season.");
    EXPECT_EQ(folder.fakes.messages->last().title, "Tarquel PC Baseball Import Computer Mgr");
    EXPECT_EQ(dumpDatabase(*db), dump);
}
