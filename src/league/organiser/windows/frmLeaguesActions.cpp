// The league organiser's buttons: the windows they open and the league-wide actions.
#include "data/roster/PlayerImages.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "game/seams/GameFiles.h"
#include "league/organiser/FreeAgents.h"
#include "league/organiser/GameArchiveCheck.h"
#include "league/organiser/TeamDeletion.h"
#include "league/organiser/windows/OrganiserMessages.h"
#include "league/organiser/windows/frmAddTeam.h"
#include "league/organiser/windows/frmLeagues.h"
#include "league/seasons/windows/SeasonMessages.h"
#include "league/team/SavedClubGame.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include <memory>

// Opening other windows

void frmLeagues::openWindow(const QString& name, WhileOpen whileOpen)
{
    // A name without a factory does nothing, and the window stays enabled. This check must come
    // before setEnabled(false), or the user would be left with a disabled window and nothing
    // opened.
    const auto factory = links_.windows.find(name);
    if (factory == links_.windows.end())
        return;
    QWidget* menu = program_.mainMenu ? program_.mainMenu->mainWindow() : nullptr;
    // Noted before the menu may be hidden, so that a failed opening shows it again only if it was
    // visible before.
    const bool menuShown = menu && menu->isVisible();
    setEnabled(false);
    if (whileOpen == WhileOpen::Hidden)
        hide();
    else if (whileOpen == WhileOpen::MenuHidden)
        hideMainMenu();
    // The factory receives this window as the organiser, through which the opened window can hand
    // control back. Null means that nothing opened, so the menu and this window are restored at
    // once, as no other window is there to do it.
    QWidget* opened = factory->second(program_, *this);
    if (!opened) {
        if (menuShown)
            menu->show();
        returnToOrganiser();
        return;
    }
    opened->show();
}

void frmLeagues::hideMainMenu()
{
    if (program_.mainMenu)
        if (QWidget* menu = program_.mainMenu->mainWindow())
            menu->hide();
}

void frmLeagues::openTeamManagement()
{
    // The flags are set before openWindow, because the factory runs inside it and the new window
    // may read them while it is being built.
    program_.flags.OpenedFromMainMenu = false;
    program_.flags.SinglePlayerMode = false;
    program_.flags.TeamFromChartEditor = false;
    openWindow(QStringLiteral("frmTeam"), WhileOpen::Hidden);
}

void frmLeagues::teamClicked()
{
    // 0 means no team is picked. load and a deletion set it, and returnToOrganiser puts back the
    // team picked in the lists, so the check also holds after another window has chosen teams of
    // its own.
    if (program_.roster.CurrentTeamIdx == 0) {
        organiserWarning(program_, QStringLiteral("Please select a team"));
        return;
    }
    openTeamManagement();
}

void frmLeagues::teamInfoClicked()
{
    if (program_.roster.CurrentTeamIdx == 0) {
        organiserWarning(program_, QStringLiteral("Please select a team"));
        return;
    }
    program_.flags.OpenedFromMainMenu = false;
    openWindow(QStringLiteral("frmTeamInfo"), WhileOpen::MenuHidden);
}

void frmLeagues::eraClicked()
{
    openWindow(QStringLiteral("frmSetYear"), WhileOpen::Disabled);
}

void frmLeagues::schedClicked()
{
    program_.flags.OpenedFromLeagues = true;
    program_.flags.OpenedFromMainMenu = false;
    program_.flags.OpenedFromPreSchedGame = false;
    openWindow(scheduleWindow(), WhileOpen::MenuHidden);
}

void frmLeagues::exportClicked()
{
    openWindow(QStringLiteral("frmExportGames"), WhileOpen::MenuHidden);
}

void frmLeagues::importTeamClicked()
{
    openWindow(QStringLiteral("frmImportTeam"), WhileOpen::MenuHidden);
}

void frmLeagues::dupePlayerClicked()
{
    openWindow(QStringLiteral("frmDupePlayer"), WhileOpen::Disabled);
}

void frmLeagues::createTeamClicked()
{
    program_.flags.OpenedFromLeagues = true;
    // This window is created directly and not through the links, so its button needs no entry
    // there. It also means that the disabling and the way back, which openWindow and its windows
    // otherwise handle, are done here.
    auto* addTeam = new frmAddTeam(program_, seasonDatabase(program_), program_.season.ActiveSeasonName);
    // The lists are read again only for a team added: a Cancel keeps the moves not saved yet.
    auto added = std::make_shared<bool>(false);
    connect(addTeam, &frmAddTeam::teamAdded, this, [added] { *added = true; });
    // The lists are read before the window is enabled again, and guarded keeps a failed read from
    // skipping returnToOrganiser, which would leave the organiser disabled.
    connect(addTeam, &frmAddTeam::closed, this, [this, added] {
        if (*added)
            guarded("frmAddTeam_Unload", [this] { BuildTeamAlignments(); });
        returnToOrganiser();
    });
    setEnabled(false);
    addTeam->show();
}

// Long actions

void frmLeagues::showProgress(const QString& text)
{
    // Qt keeps override cursors on a stack, so each call needs exactly one hideProgress. Calling
    // this twice in a row would leave one wait cursor behind, since hideProgress removes one and
    // then sees the label hidden.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblProgress->setText(text);
    lblProgress->show();
    // repaint draws at once. The work that follows blocks the event loop, so an ordinary update
    // would not appear until it is over.
    lblProgress->repaint();
}

void frmLeagues::hideProgress()
{
    // guarded calls this after any exception, often with no progress shown, and the hidden label
    // then means there is no cursor of ours to take off. isHidden looks at the label itself, so
    // the test also works while the whole window is not visible.
    if (lblProgress->isHidden())
        return;
    lblProgress->hide();
    QApplication::restoreOverrideCursor();
}

// League-wide actions

void frmLeagues::restartClicked()
{
    const QString season = program_.season.ActiveSeasonName;
    const QString question = program_.rules.TourneyMode != 0
        ? QStringLiteral("This will reset all computer stats and set all tourney games to unplayed for Active "
                         "Tournament %1.\nClick Yes to Restart tournament %1.\n"
                         "Click No to retain tourney stats and current tournament status.")
              .arg(season)
        : QStringLiteral("This will reset all computer stats and set all scheduled games to unplayed  for Active "
                         "Season %1.\nClick Yes to Restart season %1.\n"
                         "Click No to retain league stats and current schedule status.")
              .arg(season);
    if (organiserQuestion(program_, question))
        restartSeason();
}

// Asks nothing itself, so both callers put the question first and make sure that the link exists.
// If the restart throws, guarded removes the progress line.
void frmLeagues::restartSeason()
{
    showProgress(QStringLiteral("Clearing league stats - Please Wait ..."));
    links_.RestartLeague(program_);
    // The restart changes which games count as played, so the count and the buttons that depend on
    // it are renewed before the progress line goes.
    CheckForPlayedSchedGames();
    hideProgress();
}

// A game saved in progress plays on with the rosters it was saved with: had its players become
// free agents meanwhile, it would post their lines to clubs whose rows no longer hold them.
bool frmLeagues::refusedForSavedGame(const QString& title)
{
    DiskGameFiles files;
    std::optional<SavedClubGame> saved;
    try {
        saved = SavedGameOfSeason(
            seasonDatabase(program_), files, program_.app.DataPath, program_.season.ActiveSeasonName);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmLeagues,refusedForSavedGame"), error);
        // When the database cannot tell whether a game is saved, the answer is to refuse, so no
        // player is released on a guess.
        return true;
    }
    if (!saved)
        return false;
    QApplication::beep();
    organiserWarning(program_,
        QStringLiteral("Players cannot be made Free Agents while game %1 of %2 is saved in progress.\n"
                       "Saved game must be completed first.")
            .arg(saved->gameID)
            .arg(saved->gameDate),
        title);
    return true;
}

void frmLeagues::freeAgentsClicked()
{
    // The refusal comes before the question, so the user is not asked to confirm something that
    // cannot be done.
    if (refusedForSavedGame(QStringLiteral("Make Players Free Agents")))
        return;
    if (!organiserQuestion(program_,
            QStringLiteral("This will make all Batters and Pitchers for Active Season Free Agents.\n"
                           "Click Yes to make all Batters and Pitchers Free Agents.\n"
                           "Click No to retain existing Batter and Pitcher Team Assingments.")))
        return;
    const QString title = QStringLiteral("Make Players Free Agents");
    // Both error outcomes end here, so the offer of a restart below follows only a completed
    // release.
    switch (MakeAllPlayersFreeAgents(seasonDatabase(program_))) {
    case FreeAgentOutcome::NoBatters:
        organiserWarning(program_, QStringLiteral("Batter database error - contact Tarquel"), title);
        return;
    case FreeAgentOutcome::NoPitchers:
        organiserWarning(program_, QStringLiteral("Pitcher database error - contact Tarquel"), title);
        return;
    case FreeAgentOutcome::Done:
        break;
    }
    // The release already stands at this point, and answering No only skips the restart. Without
    // the link the question is not asked at all.
    if (restartAvailable()
        && organiserQuestion(program_,
            QStringLiteral("All players for Active Season are now Free Agents. Would you also like to restart this "
                           "season?\nThis will reset all computer stats and set all scheduled games to unplayed.\n"
                           "Click Yes to Restart League.\n"
                           "Click No to retain league stats and current schedule status.")))
        restartSeason();
}

void frmLeagues::reduceClicked()
{
    if (organiserQuestion(program_,
            QStringLiteral("This will reduce Pitcher Rest and any Injuries by one day.\n"
                           "Click Yes to reduce Pitcher Rest and Injuries.\n"
                           "Click No to retain existing Pitcher Rest and Injury Days.")))
        links_.ReduceRestAndInjuries(program_);
}

void frmLeagues::playerImagesClicked()
{
    if (!organiserQuestion(program_,
            QStringLiteral("This will assign Player Images to all Batters and Pitchers and could overide existing "
                           "saved Images.\nClick Yes to set Player Images for all Batters and Pitchers.\n"
                           "Click No to retain any existing Batter and Pitcher Player Images.")))
        return;
    showProgress(QStringLiteral("Setting Player Images - Please Wait ..."));
    const PlayerImageResult images = AssignPlayerImages(seasonDatabase(program_), program_.app.DataPath);
    // The progress line goes before either message box, so that the box does not appear under a
    // wait cursor.
    hideProgress();
    if (!images.folderFound) {
        organiserWarning(program_, images.problem);
        return;
    }
    organiserConfirmation(program_, QStringLiteral("Player Images Updated."));
}

void frmLeagues::deleteTeamClicked()
{
    auto& roster = program_.roster;
    const qint32 teamIdx = roster.CurrentTeamIdx;
    bool found = false;
    // The team list is read afresh, because the picked team may have been removed since.
    // SelectTeamByIndex also fills the Sel fields, from which the question and the deletion take
    // the names and the ID.
    if (teamIdx != 0) {
        LoadAllTeams(program_);
        found = SelectTeamByIndex(roster, teamIdx);
    }
    // No team picked, or the one picked is gone already.
    if (!found) {
        organiserWarning(program_, QStringLiteral("Please select a team to delete"));
        return;
    }
    // A copy of the name is kept for the confirmation, which comes after the team is gone.
    const QString fullName = roster.SelTeamName;
    if (!organiserQuestion(program_,
            QStringLiteral("This will delete the %1 and all of its players.\n"
                           "It will also remove any scheduled games for the team.\n"
                           "Click Yes to Delete the %2.\nClick No to retain team.")
                .arg(fullName, roster.SelTeamShortName)))
        return;
    roster.CurrentTeamID = roster.SelTeamID;
    // The picks are cleared only after this call. If it throws, guarded ends the handler and the
    // same team is still picked.
    DeleteTeam(seasonDatabase(program_), teamIdx, roster.CurrentTeamID);
    roster.CurrentTeamIdx = 0;
    // Clearing CurrentTeamIdx alone would not last: returnToOrganiser copies pickedTeamIdx_ back
    // into it, and the team buttons would then act on a deleted team.
    pickedTeamIdx_ = 0;
    SelectedTeamIdx = 0;
    organiserConfirmation(program_, fullName + QStringLiteral(" Has Been Deleted."));
    RefreshLeagueWindow();
}

namespace {

// The ZIP reader's lines that say why an archive did not unpack (without the files it unpacked
// before it stopped).
QString unzipReason(const QString& message)
{
    // From "a.dat\nunzip error: bad block", only "unzip error: bad block" is kept. If no line has
    // the prefix, the whole message is returned, so a reason in another form is not lost.
    QStringList reasons;
    for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("unzip error: ")))
            reasons << line.trimmed();
    return reasons.isEmpty() ? message.trimmed() : reasons.join(QLatin1Char('\n'));
}

} // namespace

void frmLeagues::importClicked()
{
    const QString season = program_.season.ActiveSeasonName;
    const auto chosen = program_.files().openFile(QStringLiteral("Select Import File"),
        joinPath(program_.app.DataPath, QStringLiteral("\\DATA08\\") + season),
        QStringLiteral("Tarquel PC Baseball Import Games (*.zip)|*.zip"));
    // The file dialog was cancelled, so nothing is checked or opened.
    if (!chosen)
        return;
    const GameArchiveCheck check = CheckImportFile(*chosen, gameImportFolder(program_.app.DataPath, season));
    // A failure to write is reported by itself and before the validity test, because it says
    // nothing about whether the chosen archive is good.
    if (check.writeFailure) {
        organiserWarning(program_, *check.writeFailure, QStringLiteral("Tarquel PC Baseball Import Games"));
        return;
    }
    if (!check.valid) {
        QString message = QStringLiteral("Import file is not valid.");
        // An archive that did not unpack is told in this one box, with the ZIP reader's reason.
        if (check.unzipMessage)
            message += QLatin1Char('\n') + unzipReason(*check.unzipMessage);
        // The missing files are listed on one line, for example "C:\x.zip holds no A, B." Either
        // addition may be absent, and then the first sentence stands alone.
        if (!check.missingFiles.isEmpty())
            message += QStringLiteral("\n%1 holds no %2.")
                           .arg(QDir::toNativeSeparators(*chosen), check.missingFiles.join(QStringLiteral(", ")));
        organiserWarning(program_, message, QStringLiteral("Tarquel PC Baseball Import Games"));
        return;
    }
    // Reached only with an archive that passed the check, so the import window does not open after
    // a failed one.
    openWindow(QStringLiteral("frmImportGames"), WhileOpen::MenuHidden);
}
