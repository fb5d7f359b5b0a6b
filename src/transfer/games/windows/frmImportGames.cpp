// The import games window.
#include "transfer/games/windows/frmImportGames.h"

#include "transfer/games/ImportRun.h"
#include "transfer/games/windows/ExportMessages.h"
#include "transfer/games/windows/GameTransferLook.h"
#include "transfer/games/windows/GamesProgress.h"

#include "data/SeasonCaption.h"
#include "data/UnwrittenJournalBox.h"
#include "game/posting/PostingDriver.h"
#include "game/seams/GameFiles.h"
#include "league/organiser/GameArchiveCheck.h"
#include "league/organiser/LeagueOrganiser.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/ColorContrast.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>

// Shows the games read from the season's import folder and imports the selected ones into the
// active season. openOn() builds the window, whose constructor runs loadArchive(), and discards it
// when the archive is not valid. files_ is read once, while plan_ is worked out from it on loading
// and again after each import, so the list and the left-out panel follow the season as it changes.
// The import folder has to keep its contents until leave() empties it.
frmImportGames::frmImportGames(Program& program, LeagueOrganiser& organiser, QWidget* parent)
    : QWidget(parent)
    , Label2(transferLabel(QStringLiteral("Label2"), QStringLiteral("Choose Games to Import, then click Import Games"),
          twipsRect(240, 180, 6855, 300), GameTransferLook::Green, this))
    , lstGames(new QListWidget(this))
    , lblLeftOut(transferLabel(
          QStringLiteral("lblLeftOut"), QString(), twipsRect(240, 3300, 6855, 285), GameTransferLook::Background, this))
    , txtLeftOut(new QPlainTextEdit(this))
    , chkSelectAll(transferButton(
          QStringLiteral("chkSelectAll"), QStringLiteral("Select &All Games"), twipsRect(240, 4920, 2175, 435), this))
    , chkUnSelectAll(transferButton(QStringLiteral("chkUnSelectAll"), QStringLiteral("&Unselect All Games"),
          twipsRect(2580, 4920, 2175, 435), this))
    , chkImportGames(transferButton(
          QStringLiteral("chkImportGames"), QStringLiteral("&Import Games"), twipsRect(4920, 4920, 2175, 435), this))
    , lblProgress(transferLabel(QStringLiteral("lblProgress"), QStringLiteral("progress "),
          twipsRect(240, 5580, 4000, 285), GameTransferLook::Navy, this))
    , cmdCancel(
          transferButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), twipsRect(5520, 5520, 1575, 435), this))
    , program_(program)
    , organiser_(organiser)
    , tempFolder_(gameImportFolder(program.app.DataPath, program.season.ActiveSeasonName))
{
    setObjectName(QStringLiteral("frmImportGames"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Import Games"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(7335, 6450));
    // close() deletes the window, which is why openOn() can give up its own hold on it with
    // release().
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackColor(*this, GameTransferLook::Background);

    // The list gets no geometry here. showLeftOut() sets it, because its height depends on whether
    // any games were left out.
    lstGames->setObjectName(QStringLiteral("lstGames"));
    lstGames->setSelectionMode(QAbstractItemView::MultiSelection);
    lstGames->setFont(windowsFont(QStringLiteral("Arial"), 9));
    setBackColor(*lstGames, GameTransferLook::Green);
    setForeColor(*lstGames,
        readableTextColor(GameTransferLook::Green, GameTransferLook::Text, GameTransferLook::MinimumContrast));
    lblLeftOut->setFont(windowsFont(QStringLiteral("Arial"), 8));
    lblLeftOut->setWordWrap(true);
    lblLeftOut->hide();
    txtLeftOut->setObjectName(QStringLiteral("txtLeftOut"));
    txtLeftOut->setGeometry(twipsRect(240, 3600, 6855, 1200));
    txtLeftOut->setReadOnly(true);
    txtLeftOut->setFont(windowsFont(QStringLiteral("Arial"), 8));
    setBackColor(*txtLeftOut, GameTransferLook::Green);
    setForeColor(*txtLeftOut,
        readableTextColor(GameTransferLook::Green, GameTransferLook::Text, GameTransferLook::MinimumContrast));
    txtLeftOut->hide();
    lblProgress->hide();
    cmdCancel->setCancelRole();

    connect(chkSelectAll, &QPushButton::clicked, this, [this] { setAllSelected(true); });
    connect(chkUnSelectAll, &QPushButton::clicked, this, [this] { setAllSelected(false); });
    connect(chkImportGames, &QPushButton::clicked, this, &frmImportGames::importClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImportGames::leave);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // Comes last because it fills the widgets prepared above and may stop to show a message.
    loadArchive();
}

// Returns the window without showing it, or null when the archive is not valid. A tournament mode
// mismatch is not such a case: that window is returned with an empty list. A rejected window is
// destroyed by its unique_ptr on return.
frmImportGames* frmImportGames::openOn(Program& program, LeagueOrganiser& organiser)
{
    auto window = std::make_unique<frmImportGames>(program, organiser);
    if (!window->notValid_)
        return window.release();
    // A rejected window never goes through leave(), so its import folder is emptied here.
    emptyGameImportFolder(window->tempFolder_);
    return nullptr;
}

// Reads the archive's files and stops at the first ground for refusal, before the list is built.
// The general window title set by the constructor gives way to the one naming the season only when
// nothing is refused.
void frmImportGames::loadArchive()
{
    const bool tourney = program_.rules.TourneyMode != 0;
    files_ = ReadGameExportFiles(tempFolder_, tourney);
    const QString title = QLatin1String(GameImportTitle);
    if (files_.fault) {
        // refused_ keeps BuildImportGameList() from making a plan, while notValid_ makes openOn()
        // drop the window altogether.
        refused_ = true;
        notValid_ = true;
        // Told as the organiser tells an archive without its files.
        exportWarning(program_, QStringLiteral("Import file is not valid.\n") + files_.fault->describe(),
            QStringLiteral("Tarquel PC Baseball Import Games"));
        return;
    }
    // This check and the next set refused_ alone, so the window still opens and the user closes it
    // with Cancel.
    if (files_.TourneyGameOutsideTourneyMode) {
        refused_ = true;
        exportWarning(program_,
            QStringLiteral("Active Season is not in Tournament Mode - Cannot import tournament games into season "
                           "that is NOT in Tournament Mode."),
            title);
        return;
    }
    if (files_.ScheduledGameInTourneyMode) {
        refused_ = true;
        exportWarning(program_,
            QStringLiteral("Active Season is in Tournament Mode - Cannot import scheduled games into season that is "
                           "in Tournament Mode."),
            title);
        return;
    }
    setWindowPicture(*this, QStringLiteral("greenish_yellow.jpg"));
    // Override cursors are stacked, so this one needs its matching restore. BuildImportGameList()
    // catches database errors itself, so they cannot skip it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BuildImportGameList();
    QApplication::restoreOverrideCursor();
    // Told once, on loading. The rebuild after an import does not repeat it.
    if (const QString damaged = damagedGamesNotice(plan_); !damaged.isEmpty())
        exportWarning(program_, damaged, title);
    setWindowTitle(
        QStringLiteral("Tarquel PC Baseball - Import Games to ") + withSeasonWord(program_.season.ActiveSeasonName));
}

// Works out plan_ afresh from files_ and the season's present state, then refills the list and the
// left-out panel. plan_ is cleared first, so after a refusal or a database error no game is
// offered.
void frmImportGames::BuildImportGameList()
{
    lstGames->clear();
    plan_ = {};
    if (!refused_) {
        try {
            const QString dataPath = program_.app.DataPath;
            const QString season = program_.season.ActiveSeasonName;
            plan_ = BuildImportPlan(
                seasonDatabase(program_), program_.rules.TourneyMode != 0, files_, [&](std::int32_t gameId) {
                    // Answers whether this season already has a saved game file for the id. A
                    // folder of that name does not count.
                    return QFileInfo(SavedGameFile(dataPath, season, gameId, false)).isFile();
                });
        } catch (const DbError& error) {
            WriteErrorLog(program_,
                windowErrorLocation(QStringLiteral("frmImportGames"), QStringLiteral("BuildImportGameList")), error);
            // Shown as well as logged, since an empty list alone would look like an archive with
            // nothing to import.
            exportWarning(program_,
                QStringLiteral("The season's schedule could not be read, so no game can be imported:\n")
                    + error.message(),
                QLatin1String(GameImportTitle));
        }
    }
    for (const ImportGameEntry& game : plan_.games) {
        auto* item = new QListWidgetItem(game.text, lstGames);
        item->setData(Qt::UserRole, game.GameID);
    }
    showLeftOut();
}

// The games left out, each with why, under the list, which gives them room.
void frmImportGames::showLeftOut()
{
    const QString notice = leftOutNotice(plan_);
    lblLeftOut->setText(notice);
    txtLeftOut->setPlainText(leftOutReasons(plan_));
    lblLeftOut->setVisible(!notice.isEmpty());
    txtLeftOut->setVisible(!notice.isEmpty());
    // In twips, the tall list ends at 540 + 3900 = 4440, above the buttons at 4920. With games
    // left out it ends at 540 + 2700 = 3240, clear of the label at 3300 and the reasons box, which
    // runs from 3600 to 4800.
    lstGames->setGeometry(twipsRect(240, 540, 6855, notice.isEmpty() ? 3900 : 2700));
}

void frmImportGames::setAllSelected(bool selected)
{
    selectAllGames(*lstGames, selected);
}

// Takes the selected rows back to their entries in plan_.games and starts the import, provided
// something is selected and the posting journal is dealt with.
void frmImportGames::importClicked()
{
    if (running_)
        return;
    const std::vector<ImportGameEntry> chosen = selectedGames(*lstGames, plan_.games);
    if (chosen.empty()) {
        exportWarning(
            program_, QStringLiteral("There are no games selected for Import"), QLatin1String(GameImportTitle));
        return;
    }
    // WritePostingJournal() runs first, as its result is an argument here. A false answer ends the
    // click before the import touches the season.
    if (!TellUnwrittenJournal(program_, seasonDatabase(program_), WritePostingJournal(program_)))
        return;
    ImportSelectedGames(chosen);
}

// Runs the import within this call, so the progress callback may refer to the local shown.
// Afterwards it reports, refreshes the organiser and the list, and leaves if no game remains.
void frmImportGames::ImportSelectedGames(const std::vector<ImportGameEntry>& games)
{
    running_ = true;
    GamesProgress shown(*this, *lstGames, QStringLiteral("Tarquel Baseball - Import Games"), gameIdsOf(games));
    const GameImportProgress progress = [&shown](int done, const QString& text) { shown.showGame(done, text); };

    ImportRequest request;
    request.tourneyMode = program_.rules.TourneyMode != 0;
    request.games = games;
    // The run is given the folder as well as files_, so the folder is not emptied between imports
    // and one archive can be imported in several goes.
    request.tempFolder = tempFolder_;
    request.gameResultsFolder = joinPath(
        program_.app.DataPath, QStringLiteral("\\DATA08\\%1\\Game Results").arg(program_.season.ActiveSeasonName));
    request.includeLogos = program_.screens.IncludeLogosResults == 1;
    // The leading :: calls the free function of the same name, not this method.
    const ImportOutcome outcome
        = ::ImportSelectedGames(seasonDatabase(program_), program_.rules, files_, request, progress);

    shown.finish();
    // Cleared before leave() is reached below, which otherwise would return at once.
    running_ = false;
    lblProgress->hide();

    // Notes A and B become a blank line, then A and B on lines of their own. Without notes the
    // text is empty, so either message can append it as it stands.
    const QString notes = outcome.notes.isEmpty() ? QString() : QStringLiteral("\n\n") + outcome.notes.join(u'\n');
    if (!outcome.failure.isEmpty())
        exportWarning(program_, outcome.failure + notes, QLatin1String(GameImportTitle));
    else
        exportNotice(
            program_, QStringLiteral("Selected Games Have Been Imported.") + notes, QLatin1String(GameImportTitle));
    // Reached after failure as well as success, so the organiser and the list show whatever the
    // season now holds.
    organiser_.CheckForPlayedSchedGames();
    BuildImportGameList();
    // Only importable games count here. Games listed in the left-out panel do not keep the window
    // open.
    if (lstGames->count() == 0)
        leave();
}

// Ignored during a run, which has been given the import folder that is emptied here. Closing comes
// last, once the organiser has been told.
void frmImportGames::leave()
{
    if (running_)
        return;
    emptyGameImportFolder(tempFolder_);
    organiser_.returnToOrganiser();
    close();
}
