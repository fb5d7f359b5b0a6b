// The tournament window's commands: Finish, Modify, Restart, Remove, the results toggle, Cancel
// and the report links, and the way back to the window that opened it.
#include "tourney/windows/frmTourneySetup.h"

#include "data/StatsReset.h"
#include "data/TourneyMenus.h"
#include "data/roster/RosterLoading.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FailedLoad.h"
#include "platform/forms/WaitCursor.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"
#include "reports/windows/ReportWindow.h"
#include "tourney/FinishChoices.h"
#include "tourney/TourneyMode.h"
#include "tourney/TourneyService.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include <exception>

namespace {

// Carries out the tournament window's commands against the stored tournament, then brings the
// window, the season's played count and the open reports back in line with it. Finish, Restart and
// Remove share one path: a check or a question, a TourneyService call under a wait cursor, then a
// warning and an early return or the updates that follow success. Restart and Remove fetch the
// saved games' paths before the service runs and delete those files only after it succeeds.
// FillingControls is raised while code refills the controls, which keeps the combo boxes' handlers
// quiet. Finish and Cancel both end in leave, which picks the way back from the program's return
// flags.
const QString WarningTitle = QStringLiteral("Post Season/Tourney Setup");
const QString SetupTitle = QStringLiteral("Tournament Setup");
const QString GameInPlayMessage
    = QStringLiteral("A tournament game is being played. The tournament can be modified, restarted or removed "
                     "once the game is over.");

} // namespace

void frmTourneySetup::chkFinish_Click()
{
    // Without a team count there is no bracket to check. Remove leaves the count at 0 with the
    // Finish button enabled, so this click can happen.
    if (BracketTeams == 0)
        return;
    FinishChoices choices;
    choices.bracketTeams = BracketTeams;
    choices.doubleElimination = setupType_ == TourneyKind::DoubleElimination;
    choices.postSeason = program_.flags.PostSeasonSetup;
    // Slots are numbered from 1 and slotTeams from 0, so slot 16 lands in slotTeams[15]. All
    // sixteen are copied whatever the bracket's size, which travels beside them in bracketTeams.
    for (int i = 1; i <= 16; ++i)
        choices.slotTeams[std::size_t(i - 1)] = list_.slot(i).TeamIdx;
    // The box decides, not RoundGames alone: clearing a box leaves the old number in the array,
    // because cmbNbrGames_Click ignores an index below 0. A round once set to 5 games and then
    // cleared is passed as 0.
    for (std::size_t round = 0; round < 4; ++round)
        choices.roundGames[round] = cmbNbrGames[round]->currentIndex() >= 0 ? RoundGames[round] : 0;
    choices.firstRoundDate = Calendar->selectedDate();
    choices.regularSeasonEndDate = links_.regularSeasonEnd;
    MessageBoxes& boxes = program_.messages();
    const FinishVerdict verdict = checkFinish(choices);
    // A refusal may come without a warning text; the click then ends silently and the window stays
    // open with its choices.
    if (!verdict.proceed) {
        if (!verdict.warning.isEmpty()) {
            boxes.setDialogColors(DialogScheme::Warning);
            boxes.msgBox(verdict.warning, MsgButtons::OKOnly, MsgIcon::Exclamation, WarningTitle);
        }
        return;
    }
    TourneyOutcome outcome;
    {
        // The inner block ends the wait cursor's life before any message box opens.
        WaitCursor busy;
        TourneyService service(seasonDatabase(program_), program_.rules,
            gameResultsPath(program_.app.DataPath, program_.season.ActiveSeasonName));
        outcome = service.finish(choices);
    }
    if (!outcome.done) {
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(QStringLiteral("Tournament setup failed - nothing was changed.\n") + outcome.cause,
            MsgButtons::OKOnly, MsgIcon::Exclamation, WarningTitle);
        return;
    }
    boxes.setDialogColors(DialogScheme::Success);
    if (choices.postSeason)
        boxes.msgBox(QStringLiteral("Post Season setup is completed."), MsgButtons::OKOnly, MsgIcon::None,
            QStringLiteral("Post Season Setup"));
    else
        boxes.msgBox(QStringLiteral("Tournament setup is completed."), MsgButtons::OKOnly, MsgIcon::None, SetupTitle);
    // Passing true keeps leave from going back to the game's reports, a way out that is only for a
    // cancelled window.
    leave(true);
}

void frmTourneySetup::chkModify_Click()
{
    // While this is set, ShowBracket builds the bracket as one still being set up, even though the
    // rules hold a stored tournament.
    modifying_ = true;
    lstTeams->setEnabled(true);
    cmbNbrTeams->setEnabled(true);
    for (QComboBox* games : cmbNbrGames)
        games->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{lblFirstRoundDate, lblDragDropMsg, Label3})
        control->show();
    chkFinish->setEnabled(true);
    // The post-season branch is taken when either the kind or the flag says so. Double elimination
    // is offered in the other branch alone, and only for 4 or 8 teams.
    if (setupType_ != TourneyKind::PostSeason && !program_.flags.PostSeasonSetup) {
        lblTeamsSorted->hide();
        program_.flags.PostSeasonSetup = false;
        const bool offerDouble = BracketTeams == 4 || BracketTeams == 8;
        chkDoubleElimination->setVisible(offerDouble);
        chkDoubleElimination->setEnabled(offerDouble);
        lblDoubleElimination->setVisible(offerDouble);
    } else {
        lblTeamsSorted->show();
        program_.flags.PostSeasonSetup = true;
        chkDoubleElimination->hide();
        chkDoubleElimination->setEnabled(false);
        lblDoubleElimination->hide();
    }
    // The box's handler runs only if this changes the box; on the setup screen it then enables the
    // games boxes and draws the bracket again.
    setDoubleElimination(setupType_ == TourneyKind::DoubleElimination);
}

bool frmTourneySetup::askYesNo(const QString& text)
{
    QApplication::beep();
    MessageBoxes& boxes = program_.messages();
    boxes.setDialogColors(DialogScheme::SaveChanges);
    return boxes.msgBox(text, MsgButtons::YesNo, MsgIcon::Question, SetupTitle) == MsgAnswer::Yes;
}

// Gives one of three results: an empty list when no lookup is linked, the paths found, or nullopt
// once a failure has been shown. Callers must stop on nullopt but carry on with an empty list. The
// failure text is put directly before the error's own, so it has to bring its own line break.
std::optional<QStringList> frmTourneySetup::tourneySavedGames(const QString& failure)
{
    if (!links_.tourneySavedGames)
        return QStringList();
    try {
        return links_.tourneySavedGames(program_);
    } catch (const std::exception& error) {
        MessageBoxes& boxes = program_.messages();
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(failure + QString::fromUtf8(error.what()), MsgButtons::OKOnly, MsgIcon::Exclamation, SetupTitle);
        return std::nullopt;
    }
}

void frmTourneySetup::removeSavedGames(const QStringList& paths)
{
    // A file that is already gone counts as removed; only one that exists and will not delete is
    // listed. The tournament has already been changed by now, so a leftover file is reported and
    // nothing is undone.
    QStringList kept;
    for (const QString& path : paths)
        if (QFile::exists(path) && !QFile::remove(path))
            kept << QDir::toNativeSeparators(path);
    if (kept.isEmpty())
        return;
    MessageBoxes& boxes = program_.messages();
    boxes.setDialogColors(DialogScheme::Warning);
    boxes.msgBox(QStringLiteral("These saved tourney games could not be removed:\n%1\nRemove them before playing "
                                "their games.")
                     .arg(kept.join(QLatin1Char('\n'))),
        MsgButtons::OKOnly, MsgIcon::Exclamation, SetupTitle);
}

void frmTourneySetup::showProgress(bool on)
{
    lblProgress->setText(QStringLiteral("Clearing league stats - Please Wait ..."));
    lblProgress->setVisible(on);
    // The service call that follows keeps the event loop from running, so the label is drawn at
    // once; otherwise its text would wait until the work was over.
    if (on)
        lblProgress->repaint();
}

void frmTourneySetup::chkRestart_Click()
{
    if (!askYesNo(QStringLiteral("This will reset all computer stats and set all tourney games to unplayed.\n"
                                 "Click Yes to Restart Tournament.\n"
                                 "Click No to retain tourney stats and current tournament status.")))
        return;
    const QString restartFailed = QStringLiteral("The tournament could not be restarted - nothing was changed.\n");
    // Asked for before the service runs, so that a failed lookup can truthfully say nothing was
    // changed.
    const std::optional<QStringList> savedGames = tourneySavedGames(restartFailed);
    if (!savedGames)
        return;
    TourneyOutcome outcome;
    {
        WaitCursor busy;
        showProgress(true);
        TourneyService service(seasonDatabase(program_), program_.rules,
            gameResultsPath(program_.app.DataPath, program_.season.ActiveSeasonName));
        outcome = service.restart();
        showProgress(false);
    }
    MessageBoxes& boxes = program_.messages();
    if (!outcome.done) {
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(restartFailed + outcome.cause, MsgButtons::OKOnly, MsgIcon::Exclamation, SetupTitle);
        return;
    }
    // The main menu's results row follows this count; not every way out of the window counts again.
    program_.season.TourneyGamesPlayed = 0;
    boxes.setDialogColors(DialogScheme::Success);
    boxes.msgBox(QStringLiteral("League stats have been reset"), MsgButtons::OKOnly, MsgIcon::None, SetupTitle);
    warnResultFilesKept(program_, outcome.keptResultFiles, SetupTitle);
    removeSavedGames(*savedGames);
    dropStatisticsReports();
    // Any change the reload makes to the combo boxes would otherwise reach their handlers as if
    // the user had made a choice.
    FillingControls = true;
    ClearTourneyTeamList(list_);
    GetTourneyTeams();
    loadCandidates();
    FillingControls = false;
    chkRestart->setEnabled(false);
    chkResults->setEnabled(false);
}

void frmTourneySetup::chkRemoveAll_Click()
{
    if (!askYesNo(QStringLiteral("This will remove the Tournament from your Active Season. All Team Brackets, "
                                 "Tournament Rounds, and Tournament Results will be removed.\n"
                                 "Click Yes to Remove the Tournament from your Active Season.\n"
                                 "Click No to retain the current tournament status.")))
        return;
    const QString removeFailed = QStringLiteral("The tournament could not be removed - nothing was changed.\n");
    const std::optional<QStringList> savedGames = tourneySavedGames(removeFailed);
    if (!savedGames)
        return;
    // Raised ahead of the service call, so every return from here on has to lower it again.
    FillingControls = true;
    TourneyOutcome outcome;
    {
        WaitCursor busy;
        showProgress(true);
        TourneyService service(seasonDatabase(program_), program_.rules,
            gameResultsPath(program_.app.DataPath, program_.season.ActiveSeasonName));
        outcome = service.remove();
        showProgress(false);
    }
    MessageBoxes& boxes = program_.messages();
    if (!outcome.done) {
        // Left up, the flag would make the combo boxes' handlers ignore every later choice.
        FillingControls = false;
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(removeFailed + outcome.cause, MsgButtons::OKOnly, MsgIcon::Exclamation, SetupTitle);
        return;
    }
    program_.season.TourneyGamesPlayed = 0;
    setupType_ = program_.rules.TourneyType;
    modifying_ = false;
    // With no stored first day, ShowBracket offers a new one: the post season's start if that is
    // being set up and the date is valid, otherwise today.
    storedFirstRound_.reset();
    // The counts go to 0 before ShowBracket runs, so it shows no games boxes for rounds that no
    // longer exist.
    BracketTeams = 0;
    BracketRounds = 0;
    RoundGames = {};
    ClearTourneyTeamList(list_);
    loadCandidates();
    ShowSetupScreen();
    ShowBracket();
    chkFinish->setEnabled(true);
    for (CommandButton* button : {chkRestart, chkResults, chkRemoveAll, chkModify})
        button->setEnabled(false);
    lstTeams->setEnabled(true);
    cmbNbrTeams->setEnabled(true);
    cmbNbrTeams->show();
    Label4->show();
    cmbNbrTeams->setCurrentIndex(-1);
    for (std::size_t i = 0; i < lblTeam.size(); ++i)
        lblTeam[i]->setWholeText(QStringLiteral("Team %1").arg(i + 1));
    // The games boxes stay disabled until a team count is picked, when enableGamesCombos turns on
    // those of the new bracket's rounds.
    for (QComboBox* games : cmbNbrGames) {
        games->setCurrentIndex(-1);
        games->setEnabled(false);
    }
    FillingControls = false;
    boxes.setDialogColors(DialogScheme::Success);
    boxes.msgBox(QStringLiteral("League stats have been reset"), MsgButtons::OKOnly, MsgIcon::None, SetupTitle);
    warnResultFilesKept(program_, outcome.keptResultFiles, SetupTitle);
    removeSavedGames(*savedGames);
    dropStatisticsReports();
}

void frmTourneySetup::chkResults_Click()
{
    // Opened from the game screen, the game in play posts into this tournament when it ends: its
    // bracket and games are not set up again, restarted or removed under it.
    if (ResultsView && program_.flags.ReportFromGame) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(GameInPlayMessage, MsgButtons::OKOnly, MsgIcon::Exclamation, SetupTitle);
        return;
    }
    // The button toggles. Going to the results only reads the tournament again; coming back
    // rebuilds the setup choices as well.
    if (!ResultsView) {
        ResultsView = true;
        FillingControls = true;
        GetTourneyTeams();
        FillingControls = false;
        return;
    }
    // Lowered before ShowBracket at the end, which shows the games boxes and sets the calendar
    // only when the results are not in view.
    ResultsView = false;
    ClearTourneyTeamList(list_);
    LoadAllTeams(program_);
    loadCandidates();
    fillTeamCountCombo();
    fillGamesCombos();
    FillingControls = true;
    GetTourneyTeams();
    loadCandidates();
    FillingControls = false;
    ShowBracket();
}

void frmTourneySetup::chkCancel_Click()
{
    ResultsView = false;
    closeStatisticsReports();
    // Passing false lets a window reached from a game's report go back to that game's reports.
    leave(false);
}

// Tells whether at least one of the four reports was on screen. Reports loaded but hidden are
// closed too, without counting.
bool frmTourneySetup::closeStatisticsReports()
{
    bool closed = false;
    if (links_.reports)
        for (ReportKind kind :
            {ReportKind::BattingLeaders, ReportKind::LeagueStats, ReportKind::TeamStats, ReportKind::PitchingLeaders})
            if (ReportWindow* report = links_.reports->loaded(kind)) {
                // Visibility is read before close, which hides the window.
                closed = closed || report->isVisible();
                report->close();
            }
    return closed;
}

void frmTourneySetup::dropStatisticsReports()
{
    // The marks the reports' links set go with them, as on their own Cancel; this window is up.
    if (closeStatisticsReports()) {
        program_.flags.ReportFromTourney = false;
        program_.flags.ShowPostSeasonStats = false;
    }
}

void frmTourneySetup::reportLinkClicked(ReportLinkLabel* link, ReportKind kind, bool hideWindow)
{
    if (!links_.reports || !links_.reports->has(kind) || !link->isEnabled())
        return;
    // A report that takes this window's place hides and disables it; the others open beside it.
    if (hideWindow) {
        hide();
        setEnabled(false);
    }
    // The marks are set before the report is shown, so they are already in place while it opens.
    program_.flags.ReportFromTourney = true;
    if (kind == ReportKind::TeamStats)
        program_.flags.ShowPostSeasonStats = true;
    links_.reports->show(program_, kind);
}

// Closes the window and goes back by the return flags, the main menu's first game-play caption
// following the season's mode.
void frmTourneySetup::leave(bool finished)
{
    ReturnFlags& flags = program_.flags;
    leaving_ = true;
    close();
    flags.PostSeasonSetup = false;
    flags.TourneyFromPreGame = false;
    if (program_.mainMenu)
        program_.mainMenu->showActiveSeason();
    // The flags are tested in a fixed order and each branch returns, so when several are set the
    // first one wins: leagues, main menu, scheduled game, then the game's reports.
    if (flags.OpenedFromLeagues) {
        if (links_.returnToOpener)
            links_.returnToOpener();
        return;
    }
    if (flags.OpenedFromMainMenu) {
        // Tournament tables that cannot be read are told, and the menu is given back all the same.
        if (program_.rules.TourneyMode != 0 && !loadFailed(*this))
            guarded("SetTourneyMenus", [this] { SetTourneyMenus(program_); });
        if (links_.returnToOpener)
            links_.returnToOpener();
        if (program_.mainMenu)
            program_.mainMenu->returnToMainMenu();
        return;
    }
    if (flags.OpenedFromPreSchedGame) {
        if (links_.returnToOpener)
            links_.returnToOpener();
        return;
    }
    // Only a cancelled window comes this way. Without linked reports there is nothing to return
    // to, and just the flag is cleared.
    if (!finished && flags.ReportFromGame) {
        flags.ShowPostSeasonStats = false;
        if (links_.reports)
            links_.reports->returnToOpener(program_);
        else
            flags.ReportFromGame = false;
        return;
    }
    if (links_.returnToOpener)
        links_.returnToOpener();
}
