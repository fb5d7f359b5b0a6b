// The team import window offscreen: only other seasons offered, the refusals in the order
// season, team, ID, a team chosen and imported into the active season, the same ID refused the
// second time, a season locked by another program told as such, and Cancel back to the organiser.
#include "TeamImportFixture.h"

#include "transfer/teamimport/windows/frmImportTeam.h"

#include "data/SeasonActivation.h"
#include "league/organiser/LeagueOrganiser.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>

namespace import_team_window_tests {
namespace {

// Drives the import window through its own controls and checks its messages and the rows in the
// active season. RecordingOrganiser takes the place of the organiser and counts the calls the
// window makes to it. Each test gets a program with 1998 Season open and a visible window, chooses
// a season, clicks a grid row and presses the import button. Messages are collected by the
// folder's fakes, and lastMessage() returns the latest.
struct RecordingOrganiser : LeagueOrganiser {
    int rebuilds = 0;
    int returns = 0;
    void BuildTeamAlignments() override { ++rebuilds; }
    void CheckForPlayedSchedGames() override { }
    void returnToOrganiser() override { ++returns; }
};

// Adds a running program and the window to the two seasons. The helpers imitate a user's choices
// by emitting the signals the controls would send.
class ImportTeamWindowTest : public team_import_fixture::TeamImportFixture {
protected:
    ImportTeamWindowTest()
    {
        // Added before the window is built, so that its season list contains a second choice.
        folder.addSeason("2001 Season", false);
        // Closes the fixture's connection to the 1985 file, which one test deletes and replaces.
        // From here on column() needs a database passed to it.
        source.reset();
        // Opens the season database that targetCount() reads. EXPECT is used because a fatal
        // assertion cannot return from a constructor.
        EXPECT_EQ(CheckActiveSeason(*program), ActivationOutcome::Opened);
        window = new frmImportTeam(*program, organiser);
        window->show();
    }
    // The window goes before the program and the organiser it was given. If it has already deleted
    // itself the pointer is null, and deleting null does nothing.
    ~ImportTeamWindowTest() override { delete window.data(); }

    QString lastMessage() const
    {
        return folder.fakes.messages->shown.empty() ? QString() : folder.fakes.messages->last().text;
    }
    void chooseSeason(const QString& name)
    {
        const int index = window->cmbSeason->findText(name);
        ASSERT_GE(index, 0);
        window->cmbSeason->setCurrentIndex(index);
        // Setting the index from code does not send activated, which Qt reserves for a user's
        // choice, so it is emitted here.
        emit window->cmbSeason->activated(index);
    }
    // The grid row that shows the team, -1 when none does.
    int rowOf(const QString& teamID) const
    {
        const GridModel& grid = window->grdTeams->grid();
        // Row 0 is the heading, so teams start at row 1.
        for (int row = 1; row < grid.rows(); ++row)
            if (grid.text(row, 0) == teamID)
                return row;
        return -1;
    }
    qint64 targetCount(const QString& sql) { return program->season.SeasonDb->scalar(sql).toInt64(); }

    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingOrganiser organiser;
    // Becomes null by itself when the window is deleted, so a test can ask whether it still
    // exists.
    QPointer<frmImportTeam> window;
};

TEST_F(ImportTeamWindowTest, ATeamOfAnotherSeasonIsChosenAndImported)
{
    EXPECT_EQ(window->windowTitle(), "Tarquel Baseball - Import Team to 1998 Season");
    QStringList offered;
    for (int i = 0; i < window->cmbSeason->count(); ++i)
        offered << window->cmbSeason->itemText(i);
    // The active 1998 Season is left out, since a team cannot be imported from the season it goes
    // into.
    EXPECT_EQ(offered, (QStringList{"1985 Season", "2001 Season"}));
    EXPECT_EQ(window->cmbSeason->currentIndex(), -1);
    EXPECT_FALSE(window->grdTeams->isVisible());

    // Neither a season nor a team is chosen yet; the missing season is reported first.
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Please choose a Season.");
    EXPECT_EQ(folder.fakes.messages->last().title, "Import Team to Season");

    chooseSeason("1985 Season");
    ASSERT_TRUE(window->grdTeams->isVisible());
    // One heading row and two teams.
    EXPECT_EQ(window->grdTeams->grid().rows(), 3);
    // The Mets come first although the Cardinals were added first, so the grid does not follow the
    // order of adding.
    EXPECT_EQ(window->grdTeams->grid().text(1, 1), "New York Mets (NYN)");
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Please choose a Team.");

    emit window->grdTeams->cellClicked(rowOf("SLN"), 1);
    EXPECT_EQ(window->CurrentTeamID(), "SLN");
    EXPECT_TRUE(window->txtTeamID->isVisible());
    // The boxes start with the source team's own ID and names, and SLN may stay because the active
    // season does not use it.
    EXPECT_EQ(window->txtTeamID->text(), "SLN");
    EXPECT_EQ(window->txtTeamName->text(), "St. Louis Cardinals");
    EXPECT_EQ(window->txtTeamShortName->text(), "Cardinals");
    // A changed short name shows that the import takes what is in the box and not the source's
    // value; the count below looks for "Cards".
    window->txtTeamShortName->setText("Cards");
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Team Has Been Imported.");
    EXPECT_EQ(folder.fakes.messages->last().title, "Organize Teams and Leagues");
    EXPECT_EQ(organiser.rebuilds, 1);
    EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTTeams WHERE teamID = 'SLN' AND shortName = 'Cards'"), 1);
    EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'SLN'"), 25);
    EXPECT_EQ(targetCount("SELECT COUNT(*) FROM Lineups WHERE teamID = 'SLN'"), 63);
    // The window stays, the imported team's row emptied; the same ID again is refused.
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(rowOf("SLN"), -1);
    // The boxes still hold SLN, which the first import has just taken.
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Team ID already used - please specify another.");
    window->txtTeamID->setText("sln");
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Team ID already used - please specify another.");
    // The two teams of the fixture and one import; the refused attempts added none.
    EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTTeams"), 3);

    window->chkCancel->click();
    EXPECT_EQ(organiser.returns, 1);
    // The window may be deleted or merely hidden after Cancel, so the null test has to come first.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(ImportTeamWindowTest, ASeasonThatCannotBeOpenedShowsNoTeams)
{
    // The file is removed after the window listed the season, so the name can still be chosen.
    QFile::remove(folder.seasonDbPath("2001 Season"));
    chooseSeason("2001 Season");
    EXPECT_EQ(lastMessage(), "Season database file not found.");
    EXPECT_FALSE(window->grdTeams->isVisible());
    // A season that failed to open counts as none chosen, although its name was picked in the
    // list.
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Please choose a Season.");
    // Choosing a season after a team was chosen leaves no team chosen.
    chooseSeason("1985 Season");
    emit window->grdTeams->cellClicked(rowOf("NYN"), 1);
    EXPECT_EQ(window->CurrentTeamID(), "NYN");
    // Choosing the same season again is enough to drop the chosen team.
    chooseSeason("1985 Season");
    EXPECT_TRUE(window->CurrentTeamID().isEmpty());
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Please choose a Team.");
}

// A source season edited by hand: the table or field it lacks is named with its file, and the
// active season gets nothing.
TEST_F(ImportTeamWindowTest, ASourceSeasonWithoutATableOrAFieldIsNamedAndNothingIsWritten)
{
    const QString sourceFile = folder.seasonDbPath("1985 Season");
    const QString whole = sourceFile + ".whole";
    // Each case starts from this undamaged copy, so one case's damage does not reach the next.
    ASSERT_TRUE(QFile::copy(sourceFile, whole));
    const struct {
        const char* damage;
        const char* why;
    } cases[] = {
        {"DROP TABLE LahmanBatting", "has no table LahmanBatting"},
        {"DROP TABLE Lineups", "has no table Lineups"},
        {"ALTER TABLE ZOLTBatters DROP COLUMN bats", "has no field ZOLTBatters.bats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // QFile::copy does not overwrite an existing file, so the damaged one has to go first.
        QFile::remove(sourceFile);
        ASSERT_TRUE(QFile::copy(whole, sourceFile));
        // The temporary connection closes at the end of this statement, before the window opens
        // the file.
        Database::open(sourceFile)->execute(QString::fromLatin1(c.damage));
        chooseSeason("1985 Season");
        emit window->grdTeams->cellClicked(rowOf("SLN"), 1);
        window->chkImportTeam->click();
        EXPECT_TRUE(lastMessage().contains(QStringLiteral("The database file %1 %2: restore it from a backup")
                                               .arg(QDir::toNativeSeparators(sourceFile), QLatin1String(c.why))))
            << lastMessage().toStdString();
        // Still only NYA and BOS: the team row must not stay behind when a later table or field is
        // found missing.
        EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTTeams"), 2);
        EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'SLN'"), 0);
        EXPECT_EQ(targetCount("SELECT COUNT(*) FROM LahmanBatting WHERE ZOLTTeamID = 'SLN'"), 0);
    }
}

// Another program holding the active season's file locked for writing: the import says so, names
// the file, writes nothing, and goes through once the lock is gone.
TEST_F(ImportTeamWindowTest, AnActiveSeasonLockedByAnotherProgramIsToldAndGetsNothing)
{
    const QString target = program->season.SeasonDb->path();
    auto other = Database::open(target);
    // Takes SQLite's write lock at once without changing anything. Locks are held per connection,
    // so a second connection in the same process acts like another program.
    other->execute("BEGIN IMMEDIATE");
    chooseSeason("1985 Season");
    emit window->grdTeams->cellClicked(rowOf("SLN"), 1);
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(),
        QStringLiteral("The season's database \"%1\" is in use by another program, so the team cannot be imported "
                       "into 1998 Season; nothing was imported. Close that program, then import the team again.")
            .arg(QDir::toNativeSeparators(target)));
    EXPECT_EQ(folder.fakes.messages->last().title, "Import Team to Season");
    // Releases the lock before the counts and the second attempt.
    other->execute("ROLLBACK");
    EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTTeams"), 2);
    EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'SLN'"), 0);

    // The season and team are still chosen after the failure, so pressing the button again is all
    // the retry takes.
    window->chkImportTeam->click();
    EXPECT_EQ(lastMessage(), "Team Has Been Imported.");
    EXPECT_EQ(targetCount("SELECT COUNT(*) FROM ZOLTBatters WHERE teamID = 'SLN'"), 25);
}

} // namespace
} // namespace import_team_window_tests
