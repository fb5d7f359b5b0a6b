// The schedule editor's actions: adding and removing games, the imports, the export, the report.
#include "settings/schedule/windows/frmScheduler.h"

#include "data/ScheduleDates.h"
#include "game/save/ScheduleSavedGames.h"
#include "game/seams/GameFiles.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/WaitCursor.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"
#include "settings/schedule/RetroScheduleImport.h"
#include "settings/schedule/ScheduleDay.h"
#include "settings/schedule/ScheduleExport.h"
#include "settings/schedule/ScheduleNotices.h"
#include "settings/schedule/ScheduleReport.h"
#include "settings/schedule/windows/frmSchedReport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace {

// Handles the editor's commands that change the schedule or pass it on: adding, removing,
// importing, exporting and reporting. Each handler first checks its input or asks for
// confirmation, then works on the active season's database. After a change it runs LoadSchedule
// and then ListGamesForDate, so the members and the day's grid follow the new rows. Removals and
// imports also collect the saved games of the affected schedule rows beforehand, and delete those
// files only once the database work has succeeded. Messages pass through three small helpers that
// set the dialog colors before opening the box.
const QString AddTitle = QStringLiteral("Add Scheduled Games");
const QString RemoveTitle = QStringLiteral("Remove Scheduled Games");
const QString RemoveAllTitle = QStringLiteral("Remove All Scheduled Games");
const QString ImportTitle = QStringLiteral("Import Schedule");
const QString ExportTitle = QStringLiteral("Export Schedule");
const QString SelectGames = QStringLiteral("Please select game(s) to Remove");
// Shared middle line of the two reset questions. It ends in a line break because each caller
// appends its own "Click No" sentence.
const QString ResetAnswers = QStringLiteral("Click Yes to reset all computer stats.\n");

// Retrosheet names its files in capitals (GL1985.TXT, 1985SKED.TXT): the filter lists both cases
// for file dialogs that match patterns with their case.
const QString RetrosheetFilter = QStringLiteral("RetroSheet Import File (*.txt)|*.txt;*.TXT");
const QString ExportFilter = QStringLiteral("Tarquel PC Baseball Export Schedule (*.txt)|*.txt;*.TXT");

// The limit is also spelled out in the warning text of addGamesClicked, so the two must change
// together.
constexpr int MaxGamesAdded = 7;

} // namespace

// The color scheme is set before each box by all three helpers, so a box does not depend on the
// scheme the previous one used.
void frmScheduler::warning(const QString& text, const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

// Only an explicit Yes counts as consent. Any other answer gives false, and the callers then leave
// things as they are.
bool frmScheduler::question(const QString& text, const QString& title)
{
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::SaveChanges);
    return program_.messages().msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes;
}

void frmScheduler::notice(const QString& text, const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, title);
}

// Adding and removing games

void frmScheduler::addGamesClicked()
{
    // An index of 0 means no team has been chosen yet. This is tested before the two sides are
    // compared, since two unset sides would also be equal and would get the wrong message.
    if (SchedVisitorIdx == 0) {
        warning(QStringLiteral("Please select Visitor team"), AddTitle);
        return;
    }
    if (SchedHomeIdx == 0) {
        warning(QStringLiteral("Please select Home team"), AddTitle);
        return;
    }
    if (SchedHomeIdx == SchedVisitorIdx) {
        warning(QStringLiteral("A team cannot play itself. Please select different Visitor and Home teams"), AddTitle);
        return;
    }
    bool isNumber = false;
    // The count is read from the combo's text, not from its list position. Text that is no whole
    // number leaves isNumber false and is refused together with numbers outside the range.
    const int games = cmbNbrGames->currentText().trimmed().toInt(&isNumber);
    if (!isNumber || games < 1 || games > MaxGamesAdded) {
        warning(QStringLiteral("Please choose a Number of Games from 1 to 7"), AddTitle);
        return;
    }
    // The first game falls on the selected day itself, hence games - 1: three games from the 10th
    // are played on the 10th, 11th and 12th. A series ending exactly on the last schedule day is
    // accepted.
    if (Calendar->selectedDate().addDays(games - 1) > lastScheduleDay()) {
        warning(QStringLiteral("These games would run past %1. Please choose an earlier date")
                    .arg(scheduleDateText(lastScheduleDay())),
            AddTitle);
        return;
    }
    // The chosen date is kept before the reload, and the same value starts the series, so the
    // stored date and the first added game agree.
    LastSchedDate = Calendar->selectedDate();
    addScheduledGames(seasonDatabase(program_), consecutiveGames(LastSchedDate, games, SchedVisitorIdx, SchedHomeIdx));
    LoadSchedule();
    ListGamesForDate();
    showTourneyButton();
}

void frmScheduler::removeGamesClicked()
{
    // Row 0 is the header, so 0 in either bound stands for no selection.
    if (SelFirstRow == 0 || SelLastRow == 0) {
        warning(SelectGames, RemoveTitle);
        return;
    }
    const GridModel& grid = grdSched->grid();
    // The selection can run upward. With a first row of 5 and a last row of 2, the loops still go
    // from 2 to 5.
    const int first = std::min(SelFirstRow, SelLastRow);
    const int last = std::max(SelFirstRow, SelLastRow);
    // The whole range is checked before anything is deleted, so one played game refuses the entire
    // selection instead of removing the games around it.
    for (int row = first; row <= last; ++row)
        if (grid.text(row, SchedStatusCol) == QLatin1String("Played")) {
            warning(QStringLiteral("Played games cannot be selectively removed. Use Remove All Games"), RemoveTitle);
            return;
        }
    std::vector<qint32> gameIds;
    for (int row = first; row <= last; ++row) {
        bool isGame = false;
        // The GameID cell doubles as the test for a real game: text that does not convert to a
        // number ends the handler with nothing deleted.
        const qint32 gameId = grid.text(row, SchedGameIdCol).toInt(&isGame);
        if (!isGame) {
            // An empty row below the day's games, or "None scheduled".
            warning(SelectGames, RemoveTitle);
            return;
        }
        gameIds.push_back(gameId);
    }
    // Collected while the rows still exist, because the lookup works from the season's database
    // and the GameIDs about to be deleted.
    const QStringList saved = savedGamesOf(&gameIds);
    bool deleted = false;
    // Both ways of failing, a false result and a DbError, leave deleted false, so the saved games
    // stay with their rows. The reload further down runs in either case and shows what the
    // database now holds.
    try {
        deleted = deleteScheduledGames(seasonDatabase(program_), gameIds);
        if (!deleted)
            warning(QStringLiteral("Schedule data error - contact Tarquel"), RemoveTitle);
    } catch (const DbError& error) {
        warning(QStringLiteral("The selected games could not be removed; nothing was changed.\n") + error.message(),
            RemoveTitle);
    }
    if (deleted)
        removeSavedGames(saved, RemoveTitle);
    LastSchedDate = Calendar->selectedDate();
    LoadSchedule();
    ListGamesForDate();
    showTourneyButton();
}

void frmScheduler::removeAllClicked()
{
    if (!question(QStringLiteral("This will remove all scheduled games, Played and Un-Played. Please confirm.\n"
                                 "Click Yes to Remove all scheduled games.\n"
                                 "Click No to retain current schedule."),
            RemoveAllTitle))
        return;
    // The list has to be taken before the rows go. The files themselves are deleted only after
    // DeleteAllScheduleRows has returned, so an exception there leaves them in place.
    const QStringList saved = savedGamesOf(nullptr);
    DeleteAllScheduleRows(seasonDatabase(program_));
    removeSavedGames(saved, RemoveAllTitle);
    // PlayedGameCount is tested ahead of the reload, so it still describes the schedule just
    // removed. With no played games, or no reset link, there is nothing to offer and a plain
    // notice is enough; otherwise the question also reports the removal.
    if (PlayedGameCount <= 0 || !links_.ResetLeagueStats)
        notice(QStringLiteral("Scheduled games have been removed"), RemoveAllTitle);
    else if (question(QStringLiteral("Scheduled games have been removed. Would you also like to reset all computer "
                                     "stats?\n")
                     + ResetAnswers + QStringLiteral("Click No to retain computer stats. Schedule will be empty."),
                 RemoveAllTitle))
        links_.ResetLeagueStats(program_);
    LoadSchedule();
    ListGamesForDate();
    // Uses the count as it stands after the reload. The button is offered only for an empty
    // schedule outside tournament mode.
    if (SchedGameCount == 0 && program_.rules.TourneyMode == 0) {
        chkTourneySetup->setText(QStringLiteral("Setup &Tournament"));
        chkTourneySetup->show();
    }
}

// Imports

void frmScheduler::importClicked(RetroFileKind kind)
{
    const bool gameLog = kind == RetroFileKind::GameLog;
    if (!question(QStringLiteral("Importing a Schedule will replace all scheduled games, Played and Un-Played. "
                                 "Please confirm.\n"
                                 "Click Yes to Import Schedule and replace all scheduled games.\n"
                                 "Click No to retain current schedule."),
            gameLog ? QStringLiteral("Import Schedule from Game Logs") : ImportTitle))
        return;
    const auto chosen = program_.files().openFile(
        gameLog ? QStringLiteral("Select Game Log Import File") : QStringLiteral("Select Schedule Import File"),
        program_.app.DataPath, RetrosheetFilter);
    // Closing the file dialog without a choice ends the import before the database is touched.
    if (!chosen)
        return;
    // Taken before the import, which replaces the rows these files belong to. The list is used
    // only if the import succeeds.
    const QStringList saved = savedGamesOf(nullptr);
    ScheduleImportResult imported;
    {
        // The inner block ends the wait cursor before the result message opens, so the user does
        // not answer a dialog under a busy pointer.
        WaitCursor wait;
        showProgress(QStringLiteral("Importing Schedule - Please Wait ..."));
        Database& season = seasonDatabase(program_);
        imported = importRetroFile(season, program_.roster.TeamList, *chosen, kind, seasonYearOfTeams(season));
        hideProgress();
    }
    // Old saved games go only with the old schedule. When the import fails, their files are kept
    // and the importer's own message is shown.
    if (imported.succeeded) {
        removeSavedGames(saved, ImportTitle);
        notice(QStringLiteral("Schedule has been successfully imported."), ImportTitle);
        // An aborted import kept the old schedule, so its statistics still belong to it.
        if (PlayedGameCount > 0)
            offerStatsReset(QStringLiteral("Scheduled games have been imported. Would you also like to reset any "
                                           "existing computer stats?\n")
                    + ResetAnswers
                    + QStringLiteral("Click No to retain computer stats. This could cause stats to become invalid."),
                ImportTitle);
    } else {
        warning(imported.message, ImportTitle);
    }
    LoadSchedule();
    ListGamesForDate();
    showTourneyButton();
}

void frmScheduler::offerStatsReset(const QString& text, const QString& title)
{
    // The link is tested first, so the user is not asked about a reset that this window has no
    // function to carry out. The wait cursor starts only after the answer.
    if (!links_.ResetLeagueStats || !question(text, title))
        return;
    WaitCursor wait;
    showProgress(QStringLiteral("Clearing league stats - Please Wait ..."));
    links_.ResetLeagueStats(program_);
    hideProgress();
}

// A saved game outlives its schedule row only to be offered as the game of a row given its number
// later: it goes with the row.
QStringList frmScheduler::savedGamesOf(const std::vector<qint32>* gameIds) const
{
    DiskGameFiles files;
    Database& season = seasonDatabase(program_);
    const QString& data = program_.app.DataPath;
    const QString& name = program_.season.ActiveSeasonName;
    // A null pointer selects the whole season. A pointer to an empty list does not: it asks about
    // no GameIDs.
    return gameIds ? SeasonSavedGameFilesOf(season, files, data, name, *gameIds)
                   : SeasonSavedGameFiles(season, files, data, name);
}

void frmScheduler::removeSavedGames(const QStringList& paths, const QString& title)
{
    DiskGameFiles files;
    // The call returns the paths it could not remove. An empty list means every file went, and the
    // user hears nothing about it.
    QStringList kept = RemoveSavedGameFiles(files, paths);
    if (kept.isEmpty())
        return;
    // The paths are rewritten only for display, with the platform's separators; no file is opened
    // through them afterwards.
    for (QString& path : kept)
        path = QDir::toNativeSeparators(path);
    warning(removedGamesSavedKeptText(kept), title);
}

// Export and report

void frmScheduler::exportClicked()
{
    const QString proposed = joinPath(program_.app.DataPath, QStringLiteral("\\Data08")) + QLatin1Char('/')
        + scheduleExportFileName(program_.season.ActiveSeasonName);
    const auto chosen = program_.files().saveFile(QStringLiteral("Specify Export File"), proposed, ExportFilter);
    if (!chosen)
        return;
    // Declining to overwrite ends the command before ExportSchedule opens the file, so its
    // contents stay as they were.
    if (QFileInfo::exists(*chosen)
        && !question(QStringLiteral("Do you wish to override the existing file?\n"
                                    "Click Yes to Export Schedule to an existing file, otherwise Click No."),
            ExportTitle))
        return;
    ScheduleExportResult exported;
    {
        WaitCursor wait;
        exported = ExportSchedule(seasonDatabase(program_), program_.roster.TeamList, *chosen);
    }
    // The export also reports a game count, which replaces the window's own whether or not the
    // file was written.
    SchedGameCount = exported.SchedGameCount;
    if (exported.written)
        notice(QStringLiteral("Schedule has been successfully exported."), ExportTitle);
    else
        warning(QStringLiteral("The schedule could not be written to ") + QDir::toNativeSeparators(*chosen)
                + QStringLiteral(". Nothing was exported."),
            ExportTitle);
}

void frmScheduler::reportClicked()
{
    auto* report = new frmSchedReport(program_);
    // The grid is filled and sized before the window is shown. applySizes comes before
    // endOnWholeRows, which fits the grid's height to its rows.
    BuildScheduleReport(seasonDatabase(program_), listedTeams_, report->grdReport->grid());
    report->grdReport->applySizes();
    report->grdReport->endOnWholeRows(report->grdReport->height());
    // The editor is disabled while the report is open, and the closed signal is what enables it
    // again. Without this connection the editor would stay locked after the report is gone.
    connect(report, &frmSchedReport::closed, this, [this] { setEnabled(true); });
    report->show();
    setEnabled(false);
}
