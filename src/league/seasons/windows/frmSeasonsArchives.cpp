// The seasons window's archive buttons: backup, export, import and restore.
#include "league/seasons/SeasonArchive.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/windows/SeasonMessages.h"
#include "league/seasons/windows/frmSeasons.h"
#include "platform/db/DbError.h"
#include "platform/forms/HeldControls.h"
#include "platform/forms/WaitCursor.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

// Constants at namespace scope have internal linkage, so this one and its namesake in
// frmSeasons.cpp do not clash.
const QString NoSeasonSelected = QStringLiteral("No Season was selected");

} // namespace

// The archive chosen in the save dialog, which opens in the season's folder with the default
// name; empty when the user cancels.
QString frmSeasons::chooseArchive(const QString& title, const QString& filter, const QString& defaultName)
{
    // Needs a highlighted season, as the start folder is built from its name. A cancelled dialog
    // becomes an empty string, which the callers take as the end of the action.
    const QString start = seasonFolderPath(program_.app.DataPath, highlightedSeason()) + QLatin1Char('/') + defaultName;
    return program_.files().saveFile(title, start, filter).value_or(QString());
}

void frmSeasons::backupClicked()
{
    const QString title = QStringLiteral("Backup a Season");
    // What can refuse the backup is tested before the file dialog opens, so the user does not
    // choose a file for nothing.
    if (SelectedLeagueID == 0) {
        seasonWarning(program_, NoSeasonSelected, title);
        return;
    }
    if (!QFileInfo(highlightedDbPath()).isFile()) {
        seasonWarning(program_, missingDatabaseText(highlightedDbPath(), QStringLiteral("Backup")), title);
        return;
    }
    const QString archive = chooseArchive(QStringLiteral("Specify Backup File"),
        QStringLiteral("Tarquel PC Baseball Season Backup (*.zip)|*.zip"),
        defaultArchiveName(ArchiveKind::Backup, SelectedSeason));
    if (archive.isEmpty())
        return;
    // The question is asked only for a file that exists; answering No ends the action before
    // anything is written.
    if (QFileInfo::exists(archive)
        && !seasonQuestion(program_,
            QStringLiteral("Do you wish to override the existing file for season %1?\n"
                           "Click Yes to Backup Season Games to an existing file, otherwise Click No.")
                .arg(SelectedSeason),
            title))
        return;
    ArchiveOutcome outcome;
    {
        // Locals are destroyed in reverse order: the controls come free first, then the wait
        // cursor ends, and both happen before a result box opens. An exception undoes them in the
        // same way.
        WaitCursor wait;
        // writeSeasonArchive() is given a function that lets window events run, so the list and
        // the buttons are held to keep the highlighted season from changing under it.
        HeldControls held(controls());
        showProgress(QStringLiteral("Season Backup in progress - Please Wait ..."));
        outcome
            = writeSeasonArchive(program_, highlightedSeason(), archive, ArchiveKind::Backup, intake_.yieldToEvents);
        showPlainTitleWithoutSeason();
        hideProgress();
    }
    // The ZIP message takes precedence: an outcome with both a ZIP message and an error shows only
    // the first, and success is reported when both are empty.
    if (!outcome.zipMessage.isEmpty())
        plainMessage(program_, outcome.zipMessage);
    else if (!outcome.error.isEmpty())
        seasonFailure(
            program_, QStringLiteral("Season Backup failed for %1.").arg(SelectedSeason), outcome.error, title);
    else
        seasonSuccess(program_, QStringLiteral("Selected Season Backup Successful for %1.").arg(SelectedSeason), title);
}

void frmSeasons::exportClicked()
{
    const QString title = QStringLiteral("Export a Season");
    if (SelectedLeagueID == 0) {
        seasonWarning(program_, NoSeasonSelected, title);
        return;
    }
    if (!QFileInfo(highlightedDbPath()).isFile()) {
        seasonWarning(program_, missingDatabaseText(highlightedDbPath(), QStringLiteral("Export")), title);
        return;
    }
    int played = 0;
    // Caught here and not left to runAction(), so that the user sees the cause in a message
    // instead of the error going only through the error log.
    try {
        played = playedGamesOf(program_, highlightedSeason());
    } catch (const DbError& error) {
        seasonFailure(
            program_, QStringLiteral("Season Export failed for %1.").arg(SelectedSeason), error.message(), title);
        return;
    }
    // A season with 1 played game is refused here; with 0 the export goes on to the file dialog.
    if (played >= 1) {
        seasonWarning(program_,
            QStringLiteral("Export is for Seasons with no played games. Please use Backup Season for seasons with "
                           "played Games."),
            title);
        return;
    }
    const QString archive = chooseArchive(QStringLiteral("Specify Export File"),
        QStringLiteral("Tarquel PC Baseball Export Season (*.zip)|*.zip"),
        defaultArchiveName(ArchiveKind::Export, SelectedSeason));
    if (archive.isEmpty())
        return;
    if (QFileInfo::exists(archive)
        && !seasonQuestion(program_,
            QStringLiteral("Do you wish to override the existing file for Season %1?\n"
                           "Click Yes to Export Season %1 to an existing file, otherwise Click No.")
                .arg(SelectedSeason),
            title))
        return;
    ArchiveOutcome outcome;
    {
        WaitCursor wait;
        HeldControls held(controls());
        // Events already waiting are handled once the controls are held, so the window can redraw
        // before the work starts. Unlike the backup, the export shows no progress line.
        QCoreApplication::processEvents();
        outcome
            = writeSeasonArchive(program_, highlightedSeason(), archive, ArchiveKind::Export, intake_.yieldToEvents);
        // Still inside the block, so clicks queued during the work meet held controls and do not
        // start something as soon as they are released.
        QCoreApplication::processEvents();
    }
    if (!outcome.zipMessage.isEmpty())
        plainMessage(program_, outcome.zipMessage);
    else if (!outcome.error.isEmpty())
        seasonFailure(
            program_, QStringLiteral("Season Export failed for %1.").arg(SelectedSeason), outcome.error, title);
    else
        seasonSuccess(program_, QStringLiteral("Selected Season Export Successful."), title);
}

// Tells why the unpacked archive is no season: the ZIP reader's message when it could not be
// unpacked, else what the check found; returns whether it was refused.
bool frmSeasons::reportInvalidArchive(const UnpackOutcome& outcome, const QString& kind, const QString& title)
{
    // A valid archive gives false without a message. On every other path exactly one message is
    // shown, with the unpacking error ahead of the ZIP reader's message.
    if (outcome.valid)
        return false;
    if (!outcome.error.isEmpty()) {
        seasonFailure(program_, QStringLiteral("The archive could not be unpacked."), outcome.error, title);
        return true;
    }
    if (!outcome.unzipMessage.isEmpty()) {
        plainMessage(program_, outcome.unzipMessage);
        return true;
    }
    // The check's result is read in the order it was reached: no database found, a database
    // without a named table that failed, then the failed table by name.
    QString reason;
    if (outcome.database.isEmpty())
        reason = QStringLiteral("It holds no season database.");
    else if (outcome.failedTable.isEmpty())
        reason = QStringLiteral("Its season database %1 cannot be read.").arg(outcome.database);
    else
        reason = QStringLiteral("%1 Table is missing or invalid.").arg(outcome.failedTable);
    // Both values go into one arg() call, which replaces the markers in a single pass, so a
    // percent sign inside the reason is not taken for another marker.
    seasonWarning(program_,
        QStringLiteral("Selected %1 file is not valid for Tarquel PC Baseball. %2\n"
                       "Please select a valid data file.")
            .arg(kind, reason),
        title);
    return true;
}

void frmSeasons::importClicked()
{
    const QString title = QStringLiteral("Import a Season");
    // The new name is settled before the file dialog opens, so a refused name costs the user no
    // search for an archive.
    if (!newNameAccepted(title, QStringLiteral("Please enter a new Season Name.")) || !CheckSeasonNameUnique())
        return;
    const auto chosen = program_.files().openFile(QStringLiteral("Select Import File"),
        data08Path(program_.app.DataPath), QStringLiteral("Tarquel PC Baseball Import Season (*.zip)|*.zip"));
    if (!chosen)
        return;
    // Copied now because LoadSeasonList() empties the name box before the final messages are
    // built.
    const QString name = txtOrgName->text();
    // An optional lets the cursor be ended by hand before a message box, while its destructor
    // still ends it if something throws.
    auto wait = std::make_optional<WaitCursor>();
    HeldControls held(controls());
    QCoreApplication::processEvents();
    // This has to come before importAs(), which receives just the new name and takes the archive's
    // contents from what intake_ holds.
    const UnpackOutcome unpacked = intake_.unpack(*chosen);
    if (!unpacked.valid) {
        // The cursor and the controls are set free before the report, so the message box does not
        // appear under a wait cursor.
        wait.reset();
        held.release();
        reportInvalidArchive(unpacked, QStringLiteral("import"), title);
        return;
    }
    showProgress(QStringLiteral("Importing Season - Please Wait ..."));
    const SeasonResult imported = intake_.importAs(name);
    // A failed import leaves the list and the typed name as they were, ready for a second try.
    if (imported.ok())
        LoadSeasonList();
    wait.reset();
    hideProgress();
    held.release();
    if (!imported.ok())
        seasonFailure(program_, QStringLiteral("Unable to import season %1.").arg(name), imported.error, title);
    else
        seasonSuccess(program_, QStringLiteral("Import Season Successful."), title);
    // The warning accompanies a success, so a failed import shows its error alone.
    if (imported.ok() && !imported.warning.isEmpty())
        seasonWarning(program_, imported.warning, title);
}

void frmSeasons::restoreClicked()
{
    const QString title = QStringLiteral("Restore a Season");
    // There is no test for the season's database file, unlike in backup and export, so a listed
    // season whose file is missing is not turned away here.
    if (SelectedLeagueID == 0) {
        seasonWarning(program_, NoSeasonSelected, title);
        return;
    }
    // One copy serves the question, the folder, the restore and the messages, so they name the
    // same season even if the stored selection changes while events run.
    const QString season = SelectedSeason;
    const QString question
        = QStringLiteral("This will restore the season %1 and override existing teams, players, stats and schedule "
                         "from that of the backup file source.\n"
                         "Click Yes to Restore season %1.\n"
                         "Click No to retain league teams, players, stats and current schedule status.")
              .arg(season);
    // Consent is asked before the file dialog; from the choice of a file on, no further question
    // is put.
    if (!seasonQuestion(program_, question, title))
        return;
    const auto chosen = program_.files().openFile(QStringLiteral("Select Restore File"),
        seasonFolderPath(program_.app.DataPath, season),
        QStringLiteral("Tarquel PC Baseball Restore Season (*.zip)|*.zip"));
    if (!chosen)
        return;
    auto wait = std::make_optional<WaitCursor>();
    HeldControls held(controls());
    showProgress(QStringLiteral("Restoring Season - Please Wait ..."));
    const UnpackOutcome unpacked = intake_.unpack(*chosen);
    if (!unpacked.valid) {
        wait.reset();
        // The progress line was already shown for the unpacking, which the import does not do, so
        // this early exit has to take it down.
        hideProgress();
        held.release();
        reportInvalidArchive(unpacked, QStringLiteral("restore"), title);
        return;
    }
    showProgress(QStringLiteral("Restoring Season - Please Wait ..."));
    // The target is the chosen season and not a name from the archive. The list is not read again
    // afterwards, so the season stays selected.
    const SeasonResult restored = intake_.restoreOnto(season);
    // Done on failure as well as on success, because the title must lose the old name whenever no
    // season is active after the attempt.
    showPlainTitleWithoutSeason();
    hideProgress();
    wait.reset();
    held.release();
    if (!restored.ok())
        seasonFailure(program_, QStringLiteral("Unable to restore season %1.").arg(season), restored.error, title);
    else
        seasonSuccess(program_, QStringLiteral("Selected Season Has Been Restored."), title);
    if (restored.ok() && !restored.warning.isEmpty())
        seasonWarning(program_, restored.warning, title);
}
