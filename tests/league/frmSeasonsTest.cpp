// The seasons window: its list, its refusals and messages, and each button end to end.
#include "league/seasons/windows/frmSeasons.h"
#include "ArchiveFiles.h"
#include "SeasonsRig.h"
#include "app/MainWindowRig.h"
#include "app/TarquelApplication.h"
#include "data/SeasonActivation.h"
#include "league/seasons/SeasonArchive.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/zip/ZipError.h"
#include "support/DeepFolder.h"
#include "support/FileSizeLimit.h"
#include "support/Unwritable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <random>
#include <stdexcept>
#include <utility>

namespace {

// Tests add their seasons first and then call open(), so the window is built on a finished list.
// They act on it through real mouse and key events and read back the messages, the rows and the
// files. Answers and file choices are queued in the rig's fakes before a button is pressed,
// because the questions come up inside the press.
struct SeasonsWindowTest : ::testing::Test, SeasonsRig {
    QPointer<frmSeasons> window;
    // Archives and deep folders go here, apart from the data folder, so they cannot be mistaken
    // for seasons. The folder is removed with the fixture.
    QTemporaryDir outside;

    // Several tests let the window delete itself. The QPointer is null by then, and deleting null
    // does nothing.
    ~SeasonsWindowTest() override { delete window.data(); }
    // The active season is settled before the window is built, as the window shows it in its
    // title. A failed ASSERT ends this helper alone and not the test that called it. Waiting until
    // the window is exposed matters because the clicks below aim at the places of laid-out list
    // rows.
    void open()
    {
        CheckActiveSeason(*program);
        window = new frmSeasons(*program);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // The names come in row order, so comparing them also checks the sorting.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < window->lstOrgs->count(); ++row)
            names << window->lstOrgs->item(row)->text();
        return names;
    }
    // The match is exact, case included. An unlisted name gives null, so click() and doubleClick()
    // need a name that is in the list.
    QListWidgetItem* entry(const QString& name) const
    {
        return window->lstOrgs->findItems(name, Qt::MatchExactly).value(0);
    }
    // The event goes to the list's viewport at the middle of the row, as a person's click would. A
    // disabled list therefore ignores it, which the tests of held controls depend on.
    void click(const QString& name)
    {
        QListWidget* list = window->lstOrgs;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry(name)).center());
    }
    // A plain click comes first, so the season is already selected when the double click arrives.
    // The point is worked out once and used for both.
    void doubleClick(const QString& name)
    {
        QListWidget* list = window->lstOrgs;
        const QPoint at = list->visualItemRect(entry(name)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The button's whole action, with its questions and messages, has run when this returns, so
    // checks can follow directly. A disabled button ignores the press.
    void press(CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Needs at least one message to have been shown, since back() of an empty list is undefined.
    // That is why some tests first assert that messages() is not empty.
    const MessageBoxRequest& lastMessage() const { return messages().back(); }
};

} // namespace

TEST_F(SeasonsWindowTest, OpensWithTheSeasonsInOrder)
{
    // The seasons are added out of order and in mixed case. A plain character sort would put
    // "alpha" last, so the expected list shows that case is ignored.
    folder.addSeason("Zeta", false);
    folder.addSeason("alpha", true);
    folder.addSeason("Beta", false);
    open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Work with Seasons  Active Season: alpha");
    EXPECT_EQ(listed(), (QStringList{"alpha", "Beta", "Zeta"}));
    // This limit is why the tests of long names use exactly 20 characters.
    EXPECT_EQ(window->txtOrgName->maxLength(), 20);
    EXPECT_FALSE(window->lblProgress->isVisible());
    // Zero means nothing is selected: the active season is not chosen for the person when the
    // window opens.
    EXPECT_EQ(window->selectedLeagueId(), 0);
    click("Beta");
    EXPECT_EQ(window->selectedLeagueId(), leagueId("Beta"));
    EXPECT_EQ(window->selectedSeason(), "Beta");
    // Choosing a season moves the focus to the name box, so a test that uses the arrow keys has to
    // give it back to the list first.
    EXPECT_TRUE(window->txtOrgName->hasFocus());
}

TEST_F(SeasonsWindowTest, NewNamesAreCheckedBeforeAnythingHappens)
{
    folder.addSeason("Existing", false);
    open();
    // Copy needs a selected season. Without this click its cases would end at "No Season was
    // selected" and never reach the check of the name.
    click("Existing");
    const QString apostrophe = "Cannot use  '  character with Season Name. Please enter a new Season Name";
    const QString taken = "Season name already exists. Please choose another name.";
    const auto noFolder = [](const char* name) {
        return QString("\"%1\" cannot be a Season Name: the season's folder takes its name, so it cannot hold / or \\ "
                       "or a control character, nor be \".\", \"..\" or \"Import\".")
            .arg(name);
    };
    // Each row ties a button to its own wording: the empty name gets a full stop from Import and
    // none from Create. The message for a taken name has one title shared by all three buttons.
    // "Existing." counts as taken beside "Existing", so ending dots do not make a new name.
    const struct {
        CommandButton* button;
        const char* name;
        QString text;
        QString title;
    } cases[] = {
        {window->chkCreate, "", "Please enter a new Season Name", "Create New Season"},
        {window->chkCreate, "It's", apostrophe, "Create New Season"},
        {window->chkCreate, "..", noFolder(".."), "Create New Season"},
        {window->chkCreate, "../x", noFolder("../x"), "Create New Season"},
        {window->chkCreate, "EXISTING", taken, "Create/Copy/Import a Season"},
        {window->chkCopy, "a\\b", noFolder("a\\b"), "Copy a Season"},
        {window->chkCopy, "existing", taken, "Create/Copy/Import a Season"},
        {window->chkCopy, "Existing.", taken, "Create/Copy/Import a Season"},
        {window->chkImport, "", "Please enter a new Season Name.", "Import a Season"},
        {window->chkImport, "x'y", apostrophe, "Import a Season"},
        {window->chkImport, "a/b", noFolder("a/b"), "Import a Season"},
        {window->chkImport, "Existing", taken, "Create/Copy/Import a Season"},
    };
    for (const auto& c : cases) {
        window->txtOrgName->setText(QString::fromUtf8(c.name));
        press(c.button);
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(lastMessage().text, c.text) << c.name;
        EXPECT_EQ(lastMessage().title, c.title) << c.name;
        EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Warning));
        // The refused name stays in the box, so the person can correct it instead of typing it
        // again.
        EXPECT_EQ(window->txtOrgName->text(), QString::fromUtf8(c.name));
    }
    // Import checks the name before it asks for a file, so no file dialog has come up.
    EXPECT_TRUE(folder.fakes.files->asked.empty());
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Existing"});
}

// In a data folder deep in the disk's folders a long name would give the season's database a path
// longer than the database engine opens: a create said "Create of Season Successful." of a season
// that could never be opened. Create, copy and import refuse such a name before anything is made,
// and a shorter name makes its season there.
TEST_F(SeasonsWindowTest, ANameTooLongForADeepDataFolderIsRefusedBeforeAnythingIsMade)
{
    folder.addSeason("Existing", false);
    const QString deep = makeDeepFolder(outside.path(), 400) + "/Tarquel Baseball Files";
    // Renaming takes the common database and the existing season along. The program still points
    // to the old place, so both its data path and its database are set again before the window
    // opens.
    ASSERT_TRUE(QDir().rename(folder.path(), deep));
    program->app.DataPath = deep;
    program->CommonDb = Database::open(deep + "/DATA08/ZOLT Common.mdb");
    open();
    click("Existing");
    // The limit is in bytes, not characters. The name stands twice in "/DATA08/<name>/ZOLT
    // <name>.mdb", which makes 8 + 60 + 6 + 60 + 4 = 138 bytes and leaves 366 of the 504 for the
    // data folder's path.
    const QString name(20, QChar(0x5B57)); // 60 bytes
    const QString tooLong = QString("\"%1\" is too long a Season Name for this data folder: the path of the "
                                    "season's database would be longer than the 504 bytes the database engine "
                                    "opens. Choose a shorter name, or move the data folder \"%2\" to a folder with "
                                    "a shorter path.")
                                .arg(name, deep);
    const struct {
        CommandButton* button;
        const char* title;
    } cases[] = {
        {window->chkCreate, "Create New Season"},
        {window->chkCopy, "Copy a Season"},
        {window->chkImport, "Import a Season"},
    };
    for (const auto& c : cases) {
        window->txtOrgName->setText(name);
        press(c.button);
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(lastMessage().text, tooLong) << c.title;
        EXPECT_EQ(lastMessage().title, c.title);
        EXPECT_EQ(window->txtOrgName->text(), name);
    }
    EXPECT_TRUE(folder.fakes.files->asked.empty());
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_EQ(QDir(deep + "/DATA08").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Existing"});

    // Four of these characters are 12 bytes, so the part after the data folder shrinks to 8 + 12 +
    // 6 + 12 + 4 = 42 bytes, 96 fewer than before.
    window->txtOrgName->setText(name.left(4));
    press(window->chkCreate);
    EXPECT_EQ(lastMessage().text, "Create of Season Successful.");
    // The success message alone is not enough here, so the new database is opened by its full path
    // as well.
    EXPECT_NO_THROW(Database::open(seasonDbFilePath(deep, name.left(4))));
}

// A disk formatted FAT (a USB stick) refuses : * ? " < > | in a folder's name, and the create said
// only that the folder cannot be made; such a name is told as a cause. (Here DATA08 refuses every
// new folder, as such a disk refuses that name.)
TEST_F(SeasonsWindowTest, AFolderNotMadeForANameAFatDiskRefusesSaysSo)
{
    open();
    Unwritable refusing(folder.data08());
    if (!refusing.made())
        GTEST_SKIP() << "this file system cannot make DATA08 unwritable";
    const QString hint = " A disk formatted FAT (a USB stick or a memory card) takes no : * ? \" < > | in a "
                         "folder's name, nor a dot or a blank at its end: choose a Season Name without them.";
    // "Test 1985" has none of the refused characters and no dot or blank at its end. It fails in
    // the same way but gets no hint, which shows that the hint goes by the name and not by the
    // failure.
    const struct {
        const char* name;
        bool hinted;
    } cases[] = {{"Test: 1985", true}, {"What?", true}, {"Test.", true}, {"Test 1985", false}};
    for (const auto& c : cases) {
        window->txtOrgName->setText(c.name);
        press(window->chkCreate);
        ASSERT_FALSE(messages().empty());
        const QString expected
            = "The folder " + folder.data08() + "/" + c.name + " cannot be made." + (c.hinted ? hint : "");
        // Only the end is compared, because the message opens with other text before it names the
        // folder.
        EXPECT_TRUE(lastMessage().text.endsWith(expected)) << lastMessage().text.toStdString();
        EXPECT_EQ(lastMessage().title, "Create New Season");
    }
    EXPECT_EQ(seasonRows(), 0);
}

// An archive of a season with a long name, imported into a deep data folder under a short one:
// unpacked under its own name its database lay past the length the database engine opens, and the
// import said the archive was no valid file. It is read under a short name and imported.
TEST_F(SeasonsWindowTest, AnArchiveOfALongNamedSeasonImportsIntoADeepDataFolder)
{
    const QString longName(20, QChar(0x5B57)); // 60 bytes
    folder.addSeason(longName, false);
    const QString archive = outside.filePath("ZOLT_Long.zip");
    // The archive is written before the move, while the long-named season's database still has a
    // short path and can be opened.
    ASSERT_TRUE(writeSeasonArchive(*program, longName, archive, ArchiveKind::Export).ok());
    // The deep folder is made under its own name, so the move leaves the archive, which lies
    // beside it, where it was.
    const QString deep = makeDeepFolder(outside.filePath("deep"), 420) + "/Tarquel Baseball Files";
    ASSERT_TRUE(QDir().rename(folder.path(), deep));
    program->app.DataPath = deep;
    program->CommonDb = Database::open(deep + "/DATA08/ZOLT Common.mdb");
    open();
    // With this name the database's path adds 8 + 5 + 6 + 5 + 4 = 28 bytes to the data folder's,
    // against 138 for the name inside the archive.
    window->txtOrgName->setText("Short");
    folder.fakes.files->choices.push_back(archive);
    press(window->chkImport);
    EXPECT_EQ(lastMessage().text, "Import Season Successful.");
    // The long-named season stays listed after the move, although its own database path has become
    // too long to open.
    EXPECT_EQ(listed(), (QStringList{"Short", longName}));
    EXPECT_NO_THROW(Database::open(seasonDbFilePath(deep, "Short")));
    // The folder that an import works in must be gone afterwards, or it would lie among the season
    // folders.
    EXPECT_FALSE(QFileInfo::exists(deep + "/DATA08/Import"));
}

// Another program holding the common database refuses the new season's row: the create says so
// and leaves no folder a list cannot show, and once that program lets go the same click makes
// the season as a create that never failed.
TEST_F(SeasonsWindowTest, ACreateWhoseRowIsRefusedLeavesNothingAndTheSameClickWorksOnceItIsFree)
{
    folder.addSeason("Old", true);
    open();
    {
        auto other = Database::open(folder.commonDbPath());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. Reads still
        // work, so the window's action gets as far as its own write and is refused there.
        other->execute("BEGIN IMMEDIATE");
        window->txtOrgName->setText("New One");
        press(window->chkCreate);
        ASSERT_FALSE(messages().empty());
        EXPECT_TRUE(lastMessage().text.startsWith(
            "Unable to build league database - please close open data files.\nThe database file \""))
            << lastMessage().text.toStdString();
        EXPECT_TRUE(lastMessage().text.contains("is in use by another program")) << lastMessage().text.toStdString();
        EXPECT_EQ(lastMessage().title, "Create New Season");
        EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/New One"));
        // The name must stay in the box, because the second click below types nothing.
        EXPECT_EQ(window->txtOrgName->text(), "New One");
        // The lock is let go before the retry, which then has to succeed with nothing left over
        // from the first attempt.
        other->execute("ROLLBACK");
    }
    press(window->chkCreate);
    EXPECT_EQ(lastMessage().text, "Create of Season Successful.");
    EXPECT_EQ(listed(), (QStringList{"New One", "Old"}));
    // The new season is a byte-for-byte copy of the base database, just as if the first click had
    // not failed.
    EXPECT_EQ(contents(folder.seasonDbPath("New One")), contents(folder.data08() + "/ZOLT Base.mdb"));
    EXPECT_EQ(seasonRows(), 2);
}

TEST_F(SeasonsWindowTest, CreateThenActionsNeedANewSelection)
{
    folder.addSeason("Old", false);
    open();
    click("Old");
    window->txtOrgName->setText("Brand New");
    press(window->chkCreate);
    EXPECT_EQ(lastMessage().text, "Create of Season Successful.");
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Success));
    EXPECT_EQ(listed(), (QStringList{"Brand New", "Old"}));
    EXPECT_TRUE(window->txtOrgName->text().isEmpty());
    EXPECT_TRUE(QFileInfo(folder.seasonDbPath("Brand New")).isFile());

    // The reload cleared the selection, though the name clicked before is remembered.
    EXPECT_EQ(window->selectedSeason(), "Old");
    for (CommandButton* button :
        {window->chkDelete, window->chkCopy, window->chkBackup, window->chkExport, window->chkRestore}) {
        press(button);
        EXPECT_EQ(lastMessage().text, "No Season was selected");
    }
    // Activate stands outside the loop because it answers a missing selection with its own message
    // and title.
    press(window->chkActivate);
    EXPECT_EQ(lastMessage().text, "Season database file not found. Choose another Active Season.");
    EXPECT_EQ(lastMessage().title, "Choose an Active Season");
    EXPECT_EQ(seasonRows(), 2);
}

TEST_F(SeasonsWindowTest, DoubleClickActivatesAndReturnsToTheMenu)
{
    folder.addSeason("First", true);
    folder.addSeason("Second", false);
    open();
    // No button is pressed: the double click alone activates the season and closes the window.
    doubleClick("Second");
    EXPECT_TRUE(isActive("Second"));
    EXPECT_FALSE(isActive("First"));
    EXPECT_EQ(program->season.ActiveSeasonName, "Second");
    EXPECT_EQ(menu.returns, 1);
    // A window that deletes itself with deleteLater() lives until its DeferredDelete event is
    // delivered. No event loop runs here to do that, so the event is sent by hand, and only then
    // can the QPointer be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(SeasonsWindowTest, DeleteAsksAndTheActiveSeasonGoesWithItsTitle)
{
    folder.addSeason("Doomed", true);
    open();
    click("Doomed");
    folder.fakes.messages->answerNext(MsgAnswer::No);
    press(window->chkDelete);
    EXPECT_EQ(lastMessage().text,
        "Please confirm that you want to delete Season Doomed.\nAny existing data for this season will be lost!\n"
        "Click Yes to delete the Season.\nClick No to cancel the delete function.");
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::ConfirmDelete));
    EXPECT_EQ(seasonRows(), 1);
    // Answering No must leave the active season's database open, since the program goes on using
    // it.
    EXPECT_TRUE(program->season.SeasonDbOpen);

    // The season is clicked again so that the second press starts from a definite selection,
    // whatever the refused one left.
    click("Doomed");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    press(window->chkDelete);
    EXPECT_EQ(lastMessage().text, "Deleting Season Successful.");
    EXPECT_EQ(seasonRows(), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Doomed"));
    // The title loses its "Active Season" part, as the season it named no longer exists.
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Work with Seasons");
}

TEST_F(SeasonsWindowTest, ADeleteTellsOfTheBackupItKeptAfterItsSuccess)
{
    folder.addSeason("Backed", false);
    const QString backup = folder.data08() + "/Backed/ZOLT_Backed_Season_Backup.zip";
    // The backup lies inside the season's own folder, so a delete that simply removed the folder
    // would take it along.
    writeFile(backup, "backup");
    open();
    click("Backed");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    press(window->chkDelete);
    const auto& shown = messages();
    ASSERT_GE(shown.size(), 2u);
    // Two messages follow the question: the success first, then the note on the kept archive. The
    // second from the end is therefore the success.
    EXPECT_EQ(shown[shown.size() - 2].text, "Deleting Season Successful.");
    EXPECT_EQ(lastMessage().text,
        "The archives in the folder of season Backed stay there, in "
            + QDir::toNativeSeparators(folder.data08() + "/Backed") + ":\nZOLT_Backed_Season_Backup.zip");
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Warning));
    // The season leaves the list although its folder stays on disk to hold the archive.
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(contents(backup), "backup");
}

TEST_F(SeasonsWindowTest, TheArrowKeysChooseTheSeasonTheActionsWorkOn)
{
    folder.addSeason("Alpha", false);
    folder.addSeason("Beta", false);
    folder.addSeason("Gamma", true);
    open();
    click("Alpha");
    // The click above moved the focus to the name box, so the list must get it back or the arrow
    // key would go to the text.
    window->lstOrgs->setFocus();
    QTest::keyClick(window->lstOrgs, Qt::Key_Down);
    // The highlight and the remembered name are both checked, since a key press moves the
    // highlight without a click.
    ASSERT_EQ(window->lstOrgs->selectedItems().value(0)->text(), "Beta");
    EXPECT_EQ(window->selectedSeason(), "Beta");

    // The question names the highlighted season, and its row and its folder go together.
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    press(window->chkDelete);
    // The last message is the success, so the question is the one before it.
    EXPECT_TRUE(
        messages()[messages().size() - 2].text.startsWith("Please confirm that you want to delete Season Beta."));
    EXPECT_EQ(listed(), (QStringList{"Alpha", "Gamma"}));
    EXPECT_TRUE(QFileInfo::exists(folder.seasonDbPath("Alpha")));
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Beta"));

    // Activation takes the highlighted season too.
    click("Gamma");
    window->lstOrgs->setFocus();
    // Beta was deleted above, so one step up from Gamma now lands on Alpha.
    QTest::keyClick(window->lstOrgs, Qt::Key_Up);
    press(window->chkActivate);
    EXPECT_TRUE(isActive("Alpha"));
    EXPECT_FALSE(isActive("Gamma"));
}

TEST_F(SeasonsWindowTest, ExportOfAPlayedSeasonIsRefused)
{
    folder.addSeason("Played", true);
    seasonDb("Played")->execute("INSERT INTO Schedule (GameDate, Played) VALUES ('04/08/1985', 1)");
    open();
    click("Played");
    press(window->chkExport);
    EXPECT_EQ(lastMessage().text,
        "Export is for Seasons with no played games. Please use Backup Season for seasons with played Games.");
    // The refusal comes before any file is asked for.
    EXPECT_TRUE(folder.fakes.files->asked.empty());
    // Looking for played games must not close the active season.
    EXPECT_TRUE(program->season.SeasonDbOpen);
}

// A post season, set up or restarted with none of its games played, follows a regular season whose
// games were: their result files go only with a backup, so it is no season for an export either.
TEST_F(SeasonsWindowTest, ExportOfAPostSeasonAfterAPlayedRegularSeasonIsRefused)
{
    folder.addSeason("Played", true);
    auto season = seasonDb("Played");
    season->execute("INSERT INTO Schedule (GameDate, Played) VALUES ('09/29/1985', 1)");
    season->execute("UPDATE LeagueRules SET TourneyMode = -1, TourneyType = 'P'");
    ASSERT_TRUE(season->tableExists("TourneySchedule"));
    // The one post-season game is unplayed, so the refusal can come only from the played game in
    // the regular schedule.
    season->execute("INSERT INTO TourneySchedule (GameID, GameDate, Played) VALUES (2, '10/01/1985', 0)");
    // The test's own connection is closed before the window opens, so it cannot hold the season's
    // file while the window works with it.
    season.reset();
    open();
    click("Played");
    press(window->chkExport);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(lastMessage().text,
        "Export is for Seasons with no played games. Please use Backup Season for seasons with played Games.");
    EXPECT_TRUE(folder.fakes.files->asked.empty());
}

TEST_F(SeasonsWindowTest, BackupAsksBeforeReplacingAnArchive)
{
    folder.addSeason("Saved", false);
    open();
    click("Saved");
    const QString archive = outside.filePath("ZOLT_Saved_Season_Backup.zip");
    // A plain text file stands in the way of the backup, so comparing its content shows at once
    // whether it was overwritten.
    writeFile(archive, "older backup");
    folder.fakes.files->choices.push_back(archive);
    folder.fakes.messages->answerNext(MsgAnswer::No);
    press(window->chkBackup);
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    EXPECT_EQ(folder.fakes.files->asked[0].title, "Specify Backup File");
    // The folder field of the request carries the full suggested path, file name included, inside
    // the season's own folder.
    EXPECT_EQ(folder.fakes.files->asked[0].folder, folder.data08() + "/Saved/ZOLT_Saved_Season_Backup.zip");
    EXPECT_EQ(lastMessage().title, "Backup a Season");
    EXPECT_EQ(contents(archive), "older backup");

    folder.fakes.files->choices.push_back(archive);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    press(window->chkBackup);
    EXPECT_EQ(lastMessage().text, "Selected Season Backup Successful for Saved.");
    // The database lies at the top of the archive under the season's file name, with no folder in
    // front of it.
    EXPECT_TRUE(archiveEntries(archive).count("ZOLT Saved.mdb"));
}

// A stick pulled out answers every look-up with an error, as a folder that loops onto itself
// does: the season is told as not reached and why, not as missing.
TEST_F(SeasonsWindowTest, ADatabaseThatCannotBeReachedIsToldSoAndNotAsMissing)
{
    folder.addSeason("Saved", false);
    open();
    click("Saved");
    const QString seasonFolder = folder.data08() + "/Saved";
    ASSERT_TRUE(QDir(seasonFolder).removeRecursively());
    // A link that points to itself makes each look-up through it fail with the system's "Too many
    // levels of symbolic links". That is an error other than "not found", and it can be produced
    // without a real disk failing.
    ASSERT_TRUE(QFile::link(seasonFolder, seasonFolder));
    press(window->chkBackup);
    EXPECT_EQ(lastMessage().text,
        "Season database file for Backup cannot be reached (Too many levels of symbolic links): check the disk, then "
        "try again.");
    // The function behind the button is also called directly. It makes its own check and names the
    // season, where the window's text speaks of the file for Backup.
    const ArchiveOutcome outcome
        = writeSeasonArchive(*program, "Saved", outside.filePath("ZOLT_Saved_Season_Backup.zip"), ArchiveKind::Backup);
    EXPECT_EQ(outcome.error,
        "The database of season Saved cannot be reached (Too many levels of symbolic links): check the disk, then try "
        "again.");
}

// On a slow disk each step of a backup waits for its writes to reach it: the window goes on
// drawing itself in between, its buttons held until the backup is told.
TEST_F(SeasonsWindowTest, ABackupLetsTheWindowRunBetweenItsStepsWithItsButtonsHeld)
{
    folder.addSeason("Saved", false);
    open();
    click("Saved");
    folder.fakes.files->choices.push_back(outside.filePath("ZOLT_Saved_Season_Backup.zip"));
    bool ran = false;
    size_t toldBefore = 0;
    bool buttonHeld = false;
    // A zero timer fires only when events are processed, and the press follows directly. It
    // therefore runs during the backup only if the backup lets events through. The window is its
    // context object, so the timer is dropped if the window goes.
    QTimer::singleShot(0, window.get(), [&] {
        ran = true;
        toldBefore = messages().size();
        buttonHeld = !window->chkBackup->isEnabled();
    });
    const size_t told = messages().size();
    press(window->chkBackup);
    EXPECT_EQ(lastMessage().text, "Selected Season Backup Successful for Saved.");
    ASSERT_TRUE(ran);
    // As many messages as before the press means that the timer ran before the success was told,
    // so in the middle of the work.
    EXPECT_EQ(toldBefore, told);
    EXPECT_TRUE(buttonHeld);
    EXPECT_TRUE(window->chkBackup->isEnabled());
}

// A close sent from outside while a backup, an import or a restore works (a session's logout sends
// one) leaves the window as it is, as its held Cancel button does: the work ends and is told, the
// menu is not given back under it, and the window closes as ever once it is free.
TEST_F(SeasonsWindowTest, ACloseFromOutsideWhileAnArchiveIsWorkedIsRefused)
{
    folder.addSeason("Source", false);
    const QString archive = outside.filePath("ZOLT_Source.zip");
    ASSERT_TRUE(writeSeasonArchive(*program, "Source", archive, ArchiveKind::Backup).ok());
    open();
    const struct {
        const char* action;
        bool posted; // a close event posted, else close() called
        QString told;
    } cases[] = {
        {"chkBackup", false, "Selected Season Backup Successful for Source."},
        {"chkBackup", true, "Selected Season Backup Successful for Source."},
        {"chkImport", false, "Import Season Successful."},
        {"chkRestore", true, "Selected Season Has Been Restored."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.posted ? " posted" : " called"));
        click("Source");
        if (QLatin1String(c.action) == QLatin1String("chkImport"))
            window->txtOrgName->setText("Imported" + QString::number(&c - cases));
        folder.fakes.files->choices.push_back(
            QLatin1String(c.action) == QLatin1String("chkBackup") ? outside.filePath("again.zip") : archive);
        int sent = 0;
        QTimer during;
        during.setInterval(0);
        // The timer fires over and over, and does nothing until the progress label shows that the
        // work has begun. It stops itself before it sends the close, because handling the close
        // may process events and fire it again.
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (!window || !window->lblProgress->isVisible())
                return;
            during.stop();
            ++sent;
            if (c.posted)
                QCoreApplication::postEvent(window.data(), new QCloseEvent);
            else
                window->close();
        });
        during.start();
        press(window->findChild<CommandButton*>(QLatin1String(c.action)));
        // Had the close been accepted, the window's deletion would be waiting in the queue.
        // Delivering it now makes such a window show as null in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull());
        ASSERT_EQ(sent, 1);
        EXPECT_EQ(lastMessage().text, c.told);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(menu.returns, 0);
    }
    // With the work done the same close is accepted, and the menu gets its first and only return.
    window->close();
    EXPECT_EQ(menu.returns, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// A fault other than a database error that escapes an action (a ZIP error, memory run out, a bug)
// is reported by the application, and the window is free again under the report: its buttons act
// and Esc closes it.
TEST_F(SeasonsWindowTest, AnActionThatFailsWithAnyErrorLeavesTheWindowFree)
{
    folder.addSeason("Saved", false);
    open();
    auto* application = qobject_cast<TarquelApplication*>(qApp);
    ASSERT_TRUE(application);
    std::vector<std::string> reported;
    application->setErrorReport([&](const QString&, const std::exception& error) { reported.push_back(error.what()); });
    // The report function refers to the local vector. The guard is declared after the vector and
    // so runs before the vector is destroyed, also when an ASSERT leaves the test early.
    const auto noReport = qScopeGuard([application] { application->setErrorReport({}); });
    const struct {
        const char* what;
        std::function<void()> fault;
    } cases[] = {
        {"The archive cannot be written", [] { throw ZipError(11, "CGZipFiles", "The archive cannot be written"); }},
        {"std::bad_alloc", [] { throw std::bad_alloc(); }},
        {"season 3 of 2", [] { throw std::out_of_range("season 3 of 2"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool failing = true;
        folder.fakes.messages->whileShown = [&](const MessageBoxRequest&) {
            // The fault is thrown while a message is shown, so it escapes from the middle of the
            // action. exchange() clears the flag before the throw, so just the first message of
            // each case fails and the second delete below can ask normally.
            if (std::exchange(failing, false))
                c.fault();
        };
        click("Saved");
        press(window->chkDelete);
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), c.what);

        // The second delete shows the window is free: one question and no other message means that
        // the action started, asked and was cancelled.
        const size_t told = messages().size();
        click("Saved");
        folder.fakes.messages->answerNext(MsgAnswer::No);
        press(window->chkDelete);
        EXPECT_EQ(messages().size(), told + 1);
        EXPECT_TRUE(lastMessage().text.startsWith("Please confirm that you want to delete Season Saved."));
    }
    // One report for each case: the second deletes and their answers raised nothing.
    EXPECT_EQ(reported.size(), std::size(cases));
    EXPECT_EQ(seasonRows(), 1);
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_EQ(menu.returns, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// A close sent from outside while an action's question is up (its controls not held) is refused
// too: the question is answered and the action ends in a window still open, which closes as ever
// once it is free.
TEST_F(SeasonsWindowTest, ACloseFromOutsideWhileTheWindowAsksIsRefused)
{
    folder.addSeason("Saved", false);
    open();
    for (const bool posted : {false, true}) {
        SCOPED_TRACE(posted ? "posted" : "called");
        // The close is sent while the question is on screen, when the buttons are still enabled.
        // What refuses it must therefore be something other than the held controls.
        folder.fakes.messages->whileShown = [&](const MessageBoxRequest&) {
            if (posted) {
                QCoreApplication::postEvent(window.data(), new QCloseEvent);
                // The fake question returns at once, without an event loop, so the posted close
                // has to be delivered by hand while the question still counts as shown. Naming the
                // window and the event type keeps other waiting events out.
                QCoreApplication::sendPostedEvents(window.data(), QEvent::Close);
            } else {
                window->close();
            }
        };
        click("Saved");
        folder.fakes.messages->answerNext(MsgAnswer::No);
        press(window->chkDelete);
        // The hook is taken off so that the real close at the end is not mixed with another one.
        folder.fakes.messages->whileShown = {};
        EXPECT_TRUE(lastMessage().text.startsWith("Please confirm that you want to delete Season Saved."));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(menu.returns, 0);
    }
    EXPECT_EQ(seasonRows(), 1);
    window->close();
    EXPECT_EQ(menu.returns, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// A backup of the active season that fails past a file-size limit, as on a full disk (the
// season's own log cannot be written into its file, or the archive cannot be written), is told
// and leaves the active season open and marked, as a good backup does, and a backup once there
// is room again is whole.
TEST_F(SeasonsWindowTest, AFailedBackupOfTheActiveSeasonLeavesItOpen)
{
    folder.addSeason("Saved", true);
    QDir().mkpath(folder.data08() + "/Saved/Game Results");
    // Random bytes hardly compress, so 256 KiB of them keep the archive well over the 64 KiB limit
    // used below. The fixed seed gives the same bytes on each run.
    QByteArray noise;
    std::mt19937 random(7);
    for (int i = 0; i < 256 * 1024; ++i)
        noise.append(char(random()));
    writeFile(folder.data08() + "/Saved/Game Results/BoxScoreAAA@BBB1.htm", noise);
    open();
    click("Saved");
    const QString archive = outside.filePath("ZOLT_Saved_Season_Backup.zip");
    // The smaller limit already stops the season's log from going into its database file. The
    // larger one lets that pass and fails later, while the archive is written, so two different
    // steps are covered.
    const struct {
        const char* failing;
        rlim_t limit;
        QString told;
    } cases[] = {
        {"the season's log", 16 * 1024, "Season Backup failed for Saved.\n"},
        {"the archive", 64 * 1024, "zip error: " + archive + ": Write error: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        ASSERT_TRUE(program->season.SeasonDbOpen);
        // Each pass writes a row through the open connection, so there is something in the
        // season's log for the backup to bring into the file. The two passes give the count of 2
        // checked at the end.
        program->season.SeasonDb->execute(
            "INSERT INTO ZOLTTeams (teamID, FullName) VALUES (?, 'Team')", {QString::fromLatin1(c.failing).left(3)});
        folder.fakes.files->choices.push_back(archive);
        {
            // The limit is held in a block of its own around the press, so it does not reach the
            // checks or the next pass.
            const FileSizeLimit limit(c.limit);
            press(window->chkBackup);
        }
        EXPECT_TRUE(lastMessage().text.startsWith(c.told)) << lastMessage().text.toStdString();
        // A failed backup leaves no partial archive that could be taken for a good one.
        EXPECT_FALSE(QFileInfo::exists(archive));
        EXPECT_TRUE(program->season.SeasonDbOpen);
        EXPECT_EQ(program->season.ActiveSeasonName, "Saved");
        EXPECT_TRUE(isActive("Saved"));
    }
    folder.fakes.files->choices.push_back(archive);
    press(window->chkBackup);
    EXPECT_EQ(lastMessage().text, "Selected Season Backup Successful for Saved.");
    EXPECT_TRUE(archiveEntries(archive).count("ZOLT Saved.mdb"));
    // The rows are read through the program's own connection: neither failed backup lost what was
    // written before it.
    EXPECT_EQ(program->season.SeasonDb->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 2);
}

TEST_F(SeasonsWindowTest, ImportAddsTheSeasonAndRestoreRefusesAnInvalidArchive)
{
    folder.addSeason("Source", false);
    const QString archive = outside.filePath("ZOLT_Source.zip");
    ASSERT_TRUE(writeSeasonArchive(*program, "Source", archive, ArchiveKind::Export).ok());
    open();
    window->txtOrgName->setText("Imported");
    folder.fakes.files->choices.push_back(archive);
    press(window->chkImport);
    EXPECT_EQ(folder.fakes.files->asked.back().title, "Select Import File");
    EXPECT_EQ(lastMessage().text, "Import Season Successful.");
    EXPECT_EQ(listed(), (QStringList{"Imported", "Source"}));
    EXPECT_TRUE(window->txtOrgName->text().isEmpty());
    EXPECT_FALSE(window->lblProgress->isVisible());

    // The entry has the right name but holds no database, so the archive unpacks and is refused
    // only when its database is read.
    makeArchive(outside.filePath("bad.zip"), {{"ZOLT Source.mdb", "not a database"}});
    const QByteArray before = contents(folder.seasonDbPath("Source"));
    click("Source");
    folder.fakes.files->choices.push_back(outside.filePath("bad.zip"));
    press(window->chkRestore);
    // The restore asks first, so its question is the message before the refusal.
    EXPECT_EQ(messages()[messages().size() - 2].title, "Restore a Season");
    EXPECT_EQ(lastMessage().text,
        "Selected restore file is not valid for Tarquel PC Baseball. Its season database ZOLT Source.mdb cannot be "
        "read.\nPlease select a valid data file.");
    // The season's file is compared byte for byte: the bad archive was turned away before anything
    // was replaced.
    EXPECT_EQ(contents(folder.seasonDbPath("Source")), before);
    EXPECT_FALSE(window->lblProgress->isVisible());
}

// An import and a restore go on with the name and the season read at their start: while they run
// the list, the name box and the buttons take no click or key, and all come back when they end,
// done or refused, with the season the restore worked on still the one chosen.
TEST_F(SeasonsWindowTest, TheListTheNameAndTheButtonsWaitForAnImportOrARestore)
{
    folder.addSeason("Other", false);
    folder.addSeason("Source", false);
    const QString archive = outside.filePath("ZOLT_Source.zip");
    ASSERT_TRUE(writeSeasonArchive(*program, "Source", archive, ArchiveKind::Backup).ok());
    makeArchive(outside.filePath("bad.zip"), {{"ZOLT Source.mdb", "not a database"}});
    open();
    const auto controls = [this] {
        return QList<QWidget*>{window->lstOrgs, window->txtOrgName, window->chkActivate, window->chkImport,
            window->chkExport, window->chkCopy, window->chkDelete, window->chkCreate, window->chkBackup,
            window->chkRestore, window->chkCancel};
    };
    // The names of the enabled controls are returned and not just a count, so a failure tells
    // which control was left on or off.
    const auto enabled = [&] {
        QStringList on;
        for (QWidget* control : controls())
            if (control->isEnabled())
                on << control->objectName();
        return on;
    };
    // The state before the work is kept as the measure for afterwards. The check for 11 makes sure
    // that every listed control starts enabled, so that finding none enabled during the work means
    // something.
    const QStringList all = enabled();
    ASSERT_EQ(all.size(), 11);

    QStringList onDuring;
    QString nameDuring;
    int clicked = 0;
    QTimer during;
    during.setInterval(0);
    // One timer serves all three runs. It stops itself once it has acted and is started again
    // before each press, and clicked counts how often it really got its turn.
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (!window->lblProgress->isVisible())
            return;
        during.stop();
        ++clicked;
        // The click, the key and the Cancel all go to held controls. If one were taken, the name,
        // the selection or the open window would show it.
        click("Other");
        QTest::keyClicks(window->txtOrgName, "X");
        press(window->chkCancel);
        onDuring = enabled();
        nameDuring = window->txtOrgName->text();
    });

    window->txtOrgName->setText("Imported");
    folder.fakes.files->choices.push_back(archive);
    during.start();
    press(window->chkImport);
    ASSERT_EQ(clicked, 1);
    EXPECT_EQ(onDuring.join(", ").toStdString(), "");
    EXPECT_EQ(nameDuring.toStdString(), "Imported");
    EXPECT_EQ(lastMessage().text, "Import Season Successful.");
    EXPECT_EQ(listed(), (QStringList{"Imported", "Other", "Source"}));
    EXPECT_EQ(enabled().join(", ").toStdString(), all.join(", ").toStdString());
    // The window is used again below, so a Cancel that was taken must end the test here.
    ASSERT_TRUE(window->isVisible()) << "Cancel was not taken";

    const struct {
        QString archive;
        QString told;
    } restores[] = {
        {archive, "Selected Season Has Been Restored."},
        {outside.filePath("bad.zip"),
            "Selected restore file is not valid for Tarquel PC Baseball. Its season database ZOLT Source.mdb cannot "
            "be read.\nPlease select a valid data file."},
    };
    for (const auto& restore : restores) {
        click("Source");
        folder.fakes.files->choices.push_back(restore.archive);
        during.start();
        press(window->chkRestore);
        // The import made the count 1, so the first restore must bring it to 2 and the second to
        // 3. A restore that let no events run would fail here and not pass unnoticed.
        ASSERT_EQ(clicked, 2 + int(&restore - restores));
        EXPECT_EQ(onDuring.join(", ").toStdString(), "");
        EXPECT_EQ(lastMessage().text, restore.told);
        EXPECT_EQ(window->selectedSeason().toStdString(), "Source");
        // The remembered name is not enough: the row must be highlighted too, since the actions go
        // by it.
        ASSERT_EQ(window->lstOrgs->selectedItems().size(), 1);
        EXPECT_EQ(window->lstOrgs->selectedItems().first()->text().toStdString(), "Source");
        EXPECT_EQ(enabled().join(", ").toStdString(), all.join(", ").toStdString());
        EXPECT_TRUE(window->isVisible());
    }
}

// An export lets events run before it reads the highlighted season: another season clicked then is
// not taken, and the archive holds the season the person chose.
TEST_F(SeasonsWindowTest, AnExportWritesTheSeasonChosenWhateverIsClickedWhileItWorks)
{
    folder.addSeason("Other", false);
    folder.addSeason("Source", false);
    open();
    click("Source");
    bool clicked = false;
    bool listOn = true;
    QTimer during;
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, [&] {
        // The busy cursor is the sign used here that the export has begun, as the progress label
        // is for an import or a restore.
        if (!QApplication::overrideCursor())
            return;
        during.stop();
        clicked = true;
        click("Other");
        listOn = window->lstOrgs->isEnabled();
    });
    const QString archive = outside.filePath("ZOLT_Source_Export.zip");
    folder.fakes.files->choices.push_back(archive);
    during.start();
    press(window->chkExport);
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(listOn);
    EXPECT_EQ(lastMessage().text, "Selected Season Export Successful.");
    const auto entries = archiveEntries(archive);
    EXPECT_TRUE(entries.count("ZOLT Source.mdb"));
    // The archive's entries show which season was really read. The message would be the same for
    // either one.
    EXPECT_FALSE(entries.count("ZOLT Other.mdb"));
    EXPECT_EQ(window->selectedSeason().toStdString(), "Source");
    EXPECT_TRUE(window->lstOrgs->isEnabled());
}

// An archive that is no season is told by one reason, the ZIP reader's when it cannot be unpacked
// (not followed by a warning with a blank table name), and changes nothing.
TEST_F(SeasonsWindowTest, AnArchiveThatIsNoSeasonIsToldByItsOneReason)
{
    folder.addSeason("Kept", true);
    const QString good = outside.filePath("good.zip");
    ASSERT_TRUE(writeSeasonArchive(*program, "Kept", good, ArchiveKind::Backup).ok());
    // The good archive's bytes are read once, so that half of them can make the broken archive
    // below.
    const QByteArray whole = contents(good);
    writeFile(outside.filePath("empty.zip"), {});
    writeFile(outside.filePath("note.zip"), "A note, not an archive.\n");
    // A ZIP file keeps its directory at the end, so the first half has none and is told as no
    // archive at all.
    writeFile(outside.filePath("cut.zip"), whole.left(whole.size() / 2));
    makeArchive(outside.filePath("nodb.zip"), {{"readme.txt", "hello"}});
    makeArchive(outside.filePath("damaged.zip"), {{"ZOLT Kept.mdb", "not a database"}});
    const QString noDivisions = outside.filePath("ZOLT Kept.mdb");
    ASSERT_TRUE(QFile::copy(folder.data08() + "/ZOLT Base.mdb", noDivisions));
    // The temporary connection closes at the end of this statement, so the file is complete when
    // its bytes are read for the archive. It remains a readable database that lacks one table.
    Database::open(noDivisions)->execute("DROP TABLE Divisions");
    makeArchive(outside.filePath("nodiv.zip"), {{"ZOLT Kept.mdb", contents(noDivisions)}});
    open();
    const QByteArray before = contents(folder.seasonDbPath("Kept"));
    const QString notValid
        = "Selected %1 file is not valid for Tarquel PC Baseball. %2\nPlease select a valid data file.";
    // "moved.zip" is never made, and stands for a file that has gone since it was chosen. The
    // cases run from a file that cannot be unpacked to one that unpacks and opens but has no
    // Divisions table.
    const struct {
        const char* file;
        QString reason; // the ZIP reader's message begins so, or the check's reason
        bool unpacks;
    } cases[] = {
        {"moved.zip", "unzip error: " + outside.filePath("moved.zip") + ": No such file", false},
        {"empty.zip", "unzip error: " + outside.filePath("empty.zip") + ": Not a zip archive", false},
        {"note.zip", "unzip error: " + outside.filePath("note.zip") + ": Not a zip archive", false},
        {"cut.zip", "unzip error: " + outside.filePath("cut.zip") + ": Not a zip archive", false},
        {"nodb.zip", "It holds no season database.", true},
        {"damaged.zip", "Its season database ZOLT Kept.mdb cannot be read.", true},
        {"nodiv.zip", "Divisions Table is missing or invalid.", true},
    };
    for (const auto& c : cases) {
        for (const bool restore : {true, false}) {
            const QString kind = restore ? "restore" : "import";
            const QString title = restore ? "Restore a Season" : "Import a Season";
            const size_t shown = messages().size();
            folder.fakes.files->choices.push_back(outside.filePath(c.file));
            if (restore) {
                click("Kept");
                press(window->chkRestore);
            } else {
                window->txtOrgName->setText("Imported");
                press(window->chkImport);
            }
            // A restore adds its question and then the reason, 2 - 1 = 1. An import asks nothing
            // and adds the reason alone, 1 - 0 = 1. A second warning would make it 2.
            const size_t told = messages().size() - shown - (restore ? 1 : 0); // after the restore's question
            EXPECT_EQ(told, 1u) << c.file << " " << qPrintable(kind);
            if (c.unpacks) {
                EXPECT_EQ(lastMessage().text, notValid.arg(kind, c.reason)) << c.file;
                EXPECT_EQ(lastMessage().title, title);
            } else {
                // Only the beginning is compared, as the ZIP reader may add more detail after it.
                EXPECT_TRUE(lastMessage().text.startsWith(c.reason)) << qPrintable(lastMessage().text);
            }
            EXPECT_EQ(contents(folder.seasonDbPath("Kept")), before) << c.file;
            EXPECT_EQ(seasonRows(), 1) << c.file;
            // A refused import leaves neither a row nor a folder under the new name, so the next
            // case can use "Imported" again.
            EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Imported")) << c.file;
            EXPECT_FALSE(window->lblProgress->isVisible()) << c.file;
        }
    }
    EXPECT_EQ(program->season.ActiveSeasonName, "Kept");
}

// This one starts from the real main window instead of the fixture, to cover the way from the menu
// to the seasons window and back.
TEST(SeasonsFromTheMenu, WorkWithSeasonsOpensTheWindowAndCancelReturns)
{
    MainWindowRig rig;
    ASSERT_TRUE(rig.start());
    GridView* leagues = rig.window->grid(MenuGrid::Leagues);
    QTest::mousePress(
        leagues->viewport(), Qt::LeftButton, {}, leagues->visualRect(leagues->grid().index(0, 0)).center());
    frmSeasons* seasons = nullptr;
    // The menu makes the window itself and hands out no pointer, so it is looked up among the
    // top-level widgets. Hidden ones are passed over, since a closed window may still exist.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<frmSeasons*>(widget))
            seasons = qobject_cast<frmSeasons*>(widget);
    ASSERT_TRUE(seasons);
    // The menu is held while the seasons window is open, and Cancel must release it.
    EXPECT_FALSE(rig.window->isEnabled());
    QTest::mouseClick(seasons->chkCancel, Qt::LeftButton);
    EXPECT_TRUE(rig.window->isEnabled());
    // The pointer may still be used here because no events have been processed since the click, so
    // a deletion that was put off has not yet happened.
    EXPECT_FALSE(seasons->isVisible());
}
