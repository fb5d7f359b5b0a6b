// The export window offscreen: its list, the refusals, an export of some games and then of the
// rest, a failed one, the mail step through the shell, and the e-mail directory it opens.
#include "ExportFixture.h"

#include "transfer/games/EmailDirectory.h"
#include "transfer/games/ExportRun.h"
#include "transfer/games/windows/frmEmailDirectory.h"
#include "transfer/games/windows/frmExportGames.h"

#include "league/organiser/LeagueOrganiser.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace export_window_tests {
namespace {

// The window is handed this organiser by reference. The count of returnToOrganiser() calls shows
// whether, and how often, the window gave control back; the other two overrides do nothing, so a
// test neither needs nor notices them.
struct RecordingOrganiser : LeagueOrganiser {
    int returns = 0;
    void BuildTeamAlignments() override { }
    void CheckForPlayedSchedGames() override { }
    void returnToOrganiser() override { ++returns; }
};

// A shell without a mail program.
struct NoMailShell : Shell {
    // Each way of opening something answers false, which the window has to take as a refusal and
    // report to the user.
    bool openUrl(const QString&) override { return false; }
    bool openDocument(const QString&) override { return false; }
    bool openMail(const QStringList&, const QString&, const QString&) override { return false; }
    bool openWorkbook(const QString&) override { return false; }
};

// Both games are stored as played before a window exists, because the list is filled from them at
// opening. A test then drives the real buttons: click() runs the handler before it returns, so
// message boxes, file prompts and mails can be read from the fakes on the next line. An answer the
// handler will want, a path or Yes/No, has to be queued before the click.
class ExportWindowTest : public export_fixture::ExportFixture {
protected:
    ExportWindowTest()
    {
        // The two games differ on purpose. The first names a result file, which must travel in its
        // archive; the second lasted 10 innings, which adds "(10 inn)" to its row.
        first = playedGame("04/08/1985", {{"ResultsFile1", "BoxScoreBOS@CAL1.htm"}});
        second = playedGame("04/09/1985", {{"Innings", 10}});
        batterLine(first, "04/08/1985", "BOS", 11, 4);
        // The file the first game names has to exist here, or its archive would have no box score
        // to hold.
        writeFile(resultsFolder() + "/BoxScoreBOS@CAL1.htm", "box score");
    }
    ~ExportWindowTest() override
    {
        // Deleting one top-level widget can delete others it owns. The QPointers turn null when
        // that happens, so the loop below then deletes a null pointer, which does nothing, instead
        // of freeing a widget twice. This runs in the destructor body, while the organiser the
        // windows refer to still exists.
        QList<QPointer<QWidget>> windows;
        for (QWidget* shown : QApplication::topLevelWidgets())
            windows << shown;
        for (const auto& shown : windows)
            delete shown.data();
    }

    // The window has no parent. It goes either by closing itself after its last game or in the
    // sweep of the fixture's destructor.
    frmExportGames& open()
    {
        window = new frmExportGames(*program, organiser);
        window->show();
        return *window;
    }
    // Row texts from top to bottom, read afresh on each call, so a test can compare the list
    // before and after an export. The window must still exist.
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < window->lstGames->count(); ++row)
            texts << window->lstGames->item(row)->text();
        return texts;
    }
    const MessageBoxRequest& lastMessage() const { return folder.fakes.messages->last(); }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& shown : folder.fakes.messages->shown)
            texts << shown.text;
        return texts;
    }
    // Also the path the window itself proposes when it asks for a file, so the tests that choose
    // it accept the suggestion.
    QString archive() const { return seasonFolder() + "/ZOLT_Replay 1985_Export_Games.zip"; }
    // Queues one answer for the file prompt. A test calls it once ahead of each export that gets
    // as far as asking.
    void chooseArchive(const QString& path) { folder.fakes.files->choices.push_back(path); }

    RecordingOrganiser organiser;
    // Turns null when the window is deleted, which is how a test sees that it really went and did
    // not just hide.
    QPointer<frmExportGames> window;
    qint32 first = 0, second = 0;
};

// The checks run in a fixed order: games selected, then recipients if mail is wanted, then the
// file. Neither refusal may leave a trace, so at the end no file was asked for and no game is
// marked as exported.
TEST_F(ExportWindowTest, ListsTheGamesAndRefusesAnExportOfNone)
{
    open();
    // The season is named "Replay 1985"; the title adds the word "Season" to it.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarquel PC Baseball - Export Games from Replay 1985 Season"));
    {
        // A season named with the word already does not get it twice.
        const QString name = std::exchange(program->season.ActiveSeasonName, QStringLiteral("1985 Season"));
        // A second window on the stack, gone at the end of this block, so the one under test is
        // untouched. The season's name is put back straight after the check because the program is
        // shared by both windows.
        frmExportGames named(*program, organiser);
        EXPECT_EQ(named.windowTitle(), QStringLiteral("Tarquel PC Baseball - Export Games from 1985 Season"));
        program->season.ActiveSeasonName = name;
    }
    EXPECT_EQ(listed(),
        (QStringList{"04/08/1985 Boston Red Sox 5, California Angels 3",
            "04/09/1985 Boston Red Sox 5, California Angels 3 (10 inn)"}));
    // The row carries the game's id beside its text, so what is exported does not depend on
    // parsing the text.
    EXPECT_EQ(window->lstGames->item(1)->data(Qt::UserRole).toInt(), second);

    // Nothing has been selected since the window opened, so this click meets the first refusal.
    window->chkExportGames->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("There are no games selected for Export"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Tarquel Baseball Export Games"));

    // Mail wanted without recipients: refused before the file is asked for.
    window->chkSelectAll->click();
    window->chkSendEmail->setChecked(true);
    window->chkExportGames->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Please specify email recipients"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Email Export Games file"));
    EXPECT_TRUE(folder.fakes.files->asked.empty());
    EXPECT_EQ(exportedGames(), QStringList());
}

// Three exports to one path: the second game, a declined overwrite, then the first game over the
// old archive.
TEST_F(ExportWindowTest, ExportingSomeGamesKeepsTheRestAndTheLastExportClosesTheWindow)
{
    open();
    window->lstGames->item(1)->setSelected(true);
    chooseArchive(archive());
    window->chkExportGames->click();
    // An ASSERT, since the next line indexes the first entry and would read past the end of an
    // empty list.
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    const auto& asked = folder.fakes.files->asked[0];
    EXPECT_EQ(asked.title, QStringLiteral("Specify Export File"));
    // The folder field of the request holds a whole path, file name included.
    EXPECT_EQ(asked.folder, archive());
    EXPECT_EQ(asked.filter, QStringLiteral("Tarquel Baseball Export Games (*.zip)|*.zip"));
    EXPECT_EQ(lastMessage().text, QStringLiteral("Selected Games Have Been Exported."));
    EXPECT_EQ(exportedGames(), QStringList{QString::number(second)});
    // An exported game leaves the list: 2 listed, 1 exported, 1 left. While one is left the window
    // stays open and usable.
    EXPECT_EQ(listed().size(), 1);
    EXPECT_TRUE(window->isVisible() && window->isEnabled());
    EXPECT_EQ(window->ExportZipPath(), archive());

    // The same name again: No keeps the archive and writes nothing.
    const QByteArray firstArchive = readFile(archive());
    window->chkSelectAll->click();
    chooseArchive(archive());
    // Answers the overwrite question that the coming click raises, since the first export already
    // wrote this path.
    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->chkExportGames->click();
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("Do you wish to override the existing file?\n")));
    EXPECT_EQ(readFile(archive()), firstArchive);
    // Still the one game of the first export: declining must not mark the game that was selected.
    EXPECT_EQ(exportedGames().size(), 1);

    // Yes replaces it with the last game, and the empty list closes the window.
    window->chkSelectAll->click();
    chooseArchive(archive());
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkExportGames->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Selected Games Have Been Exported."));
    EXPECT_EQ(exportedGames().size(), 2);
    // The archive is replaced, not added to. It now holds the first game, whose box score lies
    // beside the four text files.
    EXPECT_EQ(unpack(archive()),
        (QStringList{"BoxScoreBOS@CAL1.htm", "ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt",
            "ZOLT Player State Export.txt", "ZOLT Schedule Export.txt"}));
    // The closed window is deleted through a deferred delete event, which waits for an event loop
    // that does not run here. Sending those events by hand lets the deletion happen before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(organiser.returns, 1);
}

// A failure must leave things as they were: both games listed, none marked, and the window enabled
// again so the user can choose another place.
TEST_F(ExportWindowTest, AFailedExportSaysWhyAndKeepsTheGamesListed)
{
    open();
    window->chkSelectAll->click();
    // The parent folder does not exist, so the archive cannot be created there.
    chooseArchive(folder.path() + "/no such folder/games.zip");
    window->chkExportGames->click();
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("Export failed: "))) << lastMessage().text.toStdString();
    EXPECT_EQ(lastMessage().title, QStringLiteral("Tarquel Baseball Export Games"));
    EXPECT_EQ(listed().size(), 2);
    EXPECT_EQ(exportedGames(), QStringList());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ExportWindowTest, TheMailNamesTheArchiveAndTheUserIsToldToAttachIt)
{
    // Zed is stored before Ann, yet Ann is expected at index 0: the recipients are offered by
    // name, not in the order they were added.
    addEmailRecipient(*program->CommonDb, {0, "Zed", "zed@example.org", "", ""});
    addEmailRecipient(*program->CommonDb, {0, "Ann", "ann@example.org", "", ""});
    open();
    ASSERT_EQ(window->cmbEmail->count(), 2);
    EXPECT_EQ(window->cmbEmail->itemText(0), QStringLiteral("Ann"));
    // QComboBox sends activated() for a user's choice and not for an index set in code, so the
    // test emits it itself. Each choice adds an address to the field.
    emit window->cmbEmail->activated(0);
    emit window->cmbEmail->activated(1);
    EXPECT_EQ(window->txtEmail->text(), QStringLiteral("ann@example.org, zed@example.org"));
    EXPECT_FALSE(window->txtEmail->isEnabled());

    window->chkSendEmail->setChecked(true);
    window->lstGames->item(0)->setSelected(true);
    chooseArchive(archive());
    window->chkExportGames->click();
    const QStringList texts = messageTexts();
    // Guards the index size() - 2 below. The export is reported first and the note about attaching
    // the file comes last.
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[texts.size() - 2], QStringLiteral("Selected Games Have Been Exported."));
    EXPECT_EQ(texts.back(),
        QStringLiteral("Attach file located at:\n%1\n from your email client program.")
            .arg(QDir::toNativeSeparators(archive())));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Email Export Games file"));
    // The body names the file without its folder; the full path is in the message box above, where
    // the user needs it to find the file.
    EXPECT_EQ(folder.fakes.shell->mails,
        QStringList{"ann@example.org,zed@example.org|Tarquel PC Baseball Export Games|Exported file "
                    "ZOLT_Replay 1985_Export_Games.zip"});

    // The hidden button mails the last archive again; without a mail program the user is told.
    program->services.shell = std::make_unique<NoMailShell>();
    window->chkEmail->click();
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("No email program could be opened.")));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Exclamation);
}

// The window's games were marked by an export that stopped before its archive was in place; the
// next Export of them, to another file, completes that archive and mails it, the file asked for
// never being written.
TEST_F(ExportWindowTest, GamesAStoppedExportHoldsAreMailedInItsArchive)
{
    // The window is opened before the stopped run, so both games are in its list although they are
    // marked afterwards.
    open();
    ExportRequest stopped;
    stopped.games = {{first, "first"}, {second, "second"}};
    stopped.gameResultsFolder = resultsFolder();
    stopped.archivePath = archive();
    struct Killed { }; // stops the run as a kill does: no handler of the run sees it
    // Called as the run reaches its steps. It lets the others pass and throws at GamesMarked, when
    // the database holds the marks but the archive is not yet in place.
    stopped.reached = [](ExportStep step) {
        if (step == ExportStep::GamesMarked)
            throw Killed{};
    };
    // Also proves that the exception left the run unhandled; a handler inside it could have undone
    // the marks this test depends on.
    EXPECT_THROW((void)OpenGameExportFiles(db(), stopped), Killed);

    window->txtEmail->setText(QStringLiteral("ann@example.org"));
    window->chkSendEmail->setChecked(true);
    window->chkSelectAll->click();
    const QString other = seasonFolder() + "/Other.zip";
    // A different path from the stopped run's, so the checks can tell which of the two archives
    // was written and mailed.
    chooseArchive(other);
    window->chkExportGames->click();
    const QStringList texts = messageTexts();
    ASSERT_GE(texts.size(), 2);
    // One message reports both facts. The stopped run held two games, hence "its 2 games"; for a
    // single game the wording is "its game", as the next test shows.
    EXPECT_EQ(texts[texts.size() - 2],
        QStringLiteral("Selected Games Have Been Exported.\n\nAn export of games that stopped before its end was "
                       "completed: %1 holds its 2 games.")
            .arg(QDir::toNativeSeparators(archive())));
    EXPECT_EQ(texts.back(),
        QStringLiteral("Attach file located at:\n%1\n from your email client program.")
            .arg(QDir::toNativeSeparators(archive())));
    EXPECT_EQ(folder.fakes.shell->mails,
        QStringList{
            "ann@example.org|Tarquel PC Baseball Export Games|Exported file ZOLT_Replay 1985_Export_Games.zip"});
    EXPECT_TRUE(QFile::exists(archive()));
    EXPECT_FALSE(QFile::exists(other));
}

// An export that fails after finishing a stopped one tells both, lists only the games left to
// send, and leaves the mail nothing to name: its own archive was never written.
TEST_F(ExportWindowTest, AFailureAfterAStoppedExportIsFinishedTellsItAndListsWhatIsLeft)
{
    open();
    ExportRequest stopped;
    // Only the first game is in the stopped run, so the second is left for the window's own
    // export, which is the part that fails.
    stopped.games = {{first, "first"}};
    stopped.gameResultsFolder = resultsFolder();
    stopped.archivePath = archive();
    struct Killed { };
    stopped.reached = [](ExportStep step) {
        if (step == ExportStep::GamesMarked)
            throw Killed{};
    };
    EXPECT_THROW((void)OpenGameExportFiles(db(), stopped), Killed);

    window->chkSelectAll->click();
    const QString unwritable = folder.path() + "/no such folder/games.zip";
    chooseArchive(unwritable);
    // One click does two things: it completes the stopped archive with the first game, then fails
    // on the path chosen for the second.
    window->chkExportGames->click();
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("Export failed: "))) << lastMessage().text.toStdString();
    // The reason for the failure stands between the checked start and end of the text and is left
    // open.
    EXPECT_TRUE(lastMessage().text.endsWith(
        QStringLiteral("\n\nAn export of games that stopped before its end was completed: %1 holds its game.")
            .arg(QDir::toNativeSeparators(archive()))))
        << lastMessage().text.toStdString();
    // The first game is gone from the list although the export as a whole failed, because its
    // archive is complete.
    EXPECT_EQ(listed(), QStringList{"04/09/1985 Boston Red Sox 5, California Angels 3 (10 inn)"});
    EXPECT_TRUE(window->ExportZipPath().isEmpty());

    window->txtEmail->setText(QStringLiteral("ann@example.org"));
    window->chkEmail->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Please choose games for export"));
    EXPECT_TRUE(folder.fakes.shell->mails.isEmpty());
}

// The directory is a separate window; the export window is disabled while it is open and enabled
// again when it closes.
TEST_F(ExportWindowTest, TheEmailDirectoryHoldsTheWindowUntilItCloses)
{
    open();
    window->chkEmailDirectory->click();
    EXPECT_TRUE(program->flags.EmailDirFromExport);
    EXPECT_FALSE(window->isEnabled());
    QWidget* directory = nullptr;
    // The window hands out no pointer to the directory, so it is looked up by object name among
    // the visible top-level widgets.
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->objectName() == QLatin1String("frmEmailDirectory") && shown->isVisible())
            directory = shown;
    ASSERT_TRUE(directory);
    directory->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(directory->isVisible());
}

// The recipients offered are the directory's as it gives the window back: an address corrected
// there is the one taken, a recipient deleted there is no longer offered, one added is.
TEST_F(ExportWindowTest, TheRecipientsOfferedAreTheDirectorysAsItClosed)
{
    addEmailRecipient(*program->CommonDb, {0, "Zed", "zed@example.org", "", ""});
    addEmailRecipient(*program->CommonDb, {0, "Ann", "ann@example.org", "", ""});
    open();
    window->chkEmailDirectory->click();
    frmEmailDirectory* directory = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->objectName() == QLatin1String("frmEmailDirectory") && shown->isVisible())
            directory = qobject_cast<frmEmailDirectory*>(shown);
    // qobject_cast gives null for a widget of another type, so this covers both a missing and a
    // wrong window.
    ASSERT_TRUE(directory);
    // Rows follow the names, so Ann is row 1 and Zed row 2. The double click loads Ann for editing
    // before her address is changed and saved.
    emit directory->grdDirectory->cellDoubleClicked(1, 1); // Ann
    directory->txtRecipientAddress->setText("ann@new.org");
    directory->chkSaveRecipient->click();
    emit directory->grdDirectory->cellClicked(2, 1); // Zed
    // Deleting asks for confirmation, so Yes is queued before the button is clicked.
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    directory->chkDeleteRecipient->click();
    directory->txtRecipientName->setText("Cy");
    directory->txtRecipientAddress->setText("cy@example.org");
    directory->chkAddRecipient->click();
    // Closes the directory without undoing anything: the save, the deletion and the addition took
    // effect at their own buttons.
    directory->cmdCancel->click();
    ASSERT_TRUE(window->isEnabled());

    QStringList offered;
    for (int item = 0; item < window->cmbEmail->count(); ++item)
        offered << window->cmbEmail->itemText(item);
    EXPECT_EQ(offered, (QStringList{"Ann", "Cy"}));
    emit window->cmbEmail->activated(0);
    emit window->cmbEmail->activated(1);
    // Ann's name did not change, so only the address shows that the recipients were read again and
    // not just their names compared.
    EXPECT_EQ(window->txtEmail->text(), QStringLiteral("ann@new.org, cy@example.org"));
}

} // namespace
} // namespace export_window_tests
