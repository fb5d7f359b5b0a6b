// A saved game resumed from the pre-game windows: the file read back, then the game screen opened
// on it with the lineup window behind it for changes in play, as after Play for a new game. In an
// internet game the window first shows its resume face, where a side may be changed before play
// goes on.
#include "game/windows/frmGameLineups.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/lineup/OneClickQuestion.h"
#include "game/rostergrids/RosterView.h"
#include "game/save/SavedGame.h"
#include "game/seams/GameRandom.h"
#include "game/windows/frmGame.h"
#include "platform/forms/CommandButton.h"
#include "program/MainMenu.h"
#include "program/Program.h"

#include <QComboBox>
#include <QLabel>

namespace {

const QString ResumeFailedTitle = QStringLiteral("Resume Saved Game");

} // namespace

void frmGameLineups::openResumedGameScreen(GameSeams seams, bool chartInForce)
{
    resetForLoad();
    frmGame* screen = openGameScreen();
    screen->resumeGame(std::move(seams), chartInForce);
}

void frmGameLineups::openResumeFace(GameSeams seams, bool chartInForce, Side own)
{
    openResumedGameScreen(std::move(seams), chartInForce);
    frmGame& screen = *screen_;
    screen.hide();
    screen.setEnabled(false);
    resumeFace_ = true;
    state_.LookupSide = own;
    state_.clearChanges();
    cmdPlay->setText(QStringLiteral("Resume Play"));
    cmdCancel->setText(QStringLiteral("Cancel"));
    for (QWidget* control :
        {static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdPlay), static_cast<QWidget*>(cmbPos)})
        control->setVisible(true);
    // As in any change in play: a whole saved lineup chosen, or the other side shown (which reads
    // the resting lists again), would leave the two copies' games apart.
    for (QWidget* control : {static_cast<QWidget*>(chkOpponent), static_cast<QWidget*>(cmbTeamLineups),
             static_cast<QWidget*>(lblTeamLineups)}) {
        control->setVisible(false);
        control->setEnabled(false);
    }
    BuildPosComboBox();
    BuildShowByPosComboBox();
    SetScreenForTeam(own);
    const RosterViewKind pitchers = defaultRosterView(program_.settings.DefaultChartType, false);
    rebuildView(pitchers);
    selectTab(pitchers);
    applyWindowState();
    AskOneClickResults(program_, *prompter_);
}

void frmGameLineups::resumeEditing(bool editing)
{
    if (!resumeFace_ || editing == resumeChangeBegun_)
        return;
    GameState& game = program_.game;
    const Side side = *state_.LookupSide;
    resumeChangeBegun_ = editing;
    state_.clearChanges();
    if (editing) {
        BeginLineupChange(game, side);
    } else {
        RestoreLineupBackup(game, side);
        game.LineupScreenOpen = false;
    }
    SetScreenForTeam(side);
}

void frmGameLineups::leaveResumeFace()
{
    if (!resumeFace_ || !screen_)
        return;
    resumeEditing(false);
    state_.LookupSide.reset();
    hide();
    frmGame& screen = *screen_;
    endResumeFace(screen);
    screen.afterLineupWindow();
}

void frmGameLineups::endResumeFace(frmGame& screen)
{
    resumeFace_ = false;
    resumeChangeBegun_ = false;
    cmdPlay->setText(QStringLiteral("Play"));
    screen.setEnabled(true);
    screen.showForPlay();
    if (internet_.resumed)
        internet_.resumed();
}

frmGameLineups* openResumedGame(Program& program, LineupWindowLinks links)
{
    GameSeams seams = links.gameSeams ? links.gameSeams(program) : frmGame::windowSeams(program, clockSeed());
    const ResumeOutcome outcome = ResumeSavedGame(program, *seams.files);
    if (!outcome.resumed) {
        program.messages().setDialogColors(DialogScheme::GameWarning);
        program.messages().msgBox(outcome.message, MsgButtons::OKOnly, MsgIcon::Exclamation, ResumeFailedTitle);
        if (program.mainMenu)
            program.mainMenu->returnToMainMenu();
        return nullptr;
    }
    // A file of the first layout kept no stream: its game throws on from the seams' fresh one.
    if (outcome.random)
        seams.random = std::make_unique<SeededGameRandom>(*outcome.random);
    auto* window = new frmGameLineups(program, std::move(links));
    window->openResumedGameScreen(std::move(seams), outcome.chartInForce);
    return window;
}
