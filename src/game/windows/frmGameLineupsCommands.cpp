// The lineup window's commands: Play (the game started, or the change handed back to the game
// screen), Cancel and Undo, View Lineup Details, and the window opened for a change in play.
#include "game/windows/frmGameLineups.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/seams/GameRandom.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/SetupMessages.h"
#include "game/windows/anim/FieldAnimation.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameOver.h"
#include "platform/forms/CommandButton.h"
#include "program/MainMenu.h"
#include "program/Program.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>

namespace {

void hideMainWindow(Program& program)
{
    if (program.mainMenu && program.mainMenu->mainWindow())
        program.mainMenu->mainWindow()->hide();
}

} // namespace

void frmGameLineups::cmdPlay_Click()
{
    if (!cmdPlay->isEnabled())
        return;
    const LineupPlayCheck check = CheckLineupsForPlay(program_, state_, *random_, *prompter_);
    if (!check.passed) {
        if (check.refusedSide && !state_.inGameChange())
            SetScreenForTeam(*check.refusedSide);
        if (check.showByPosIndex > 0) {
            cmbShowByPos->setCurrentIndex(check.showByPosIndex);
            cmbShowByPos_Click(check.showByPosIndex);
        }
        return;
    }
    showLineup();
    if (state_.inGameChange())
        finishChange();
    else
        startGame();
}

void frmGameLineups::startGame()
{
    GameState& game = program_.game;
    game.Modes.QuickPlayActive = PlaysWithoutScreen(program_) ? -1 : 0;
    frmGame* screen = openGameScreen();
    GameSeams seams = links_.gameSeams ? links_.gameSeams(program_) : frmGame::windowSeams(program_, clockSeed());
    screen->startGame(std::move(seams));
}

frmGame* frmGameLineups::openGameScreen()
{
    hideMainWindow(program_);
    rosterState_.clearAll();
    hide();

    QPointer<frmGameLineups> self(this);
    GameScreenLinks screenLinks = links_.screen;
    screenLinks.openLineupScreen = [self](frmGame& screen, Side side, LineupChangeReason reason) {
        if (self)
            self->openForChange(screen, side, reason);
    };
    if (!screenLinks.animate)
        screenLinks.animate = animateOnField;
    if (!screenLinks.gameOver) {
        auto gameOver = std::make_shared<QPointer<frmGameOver>>();
        screenLinks.gameOver
            = [&program = program_, gameOver](frmGame& screen) { *gameOver = openGameOverWindow(program, screen); };
        if (!screenLinks.backToGameOver)
            screenLinks.backToGameOver = [gameOver] {
                if (frmGameOver* window = *gameOver) {
                    window->setEnabled(true);
                    window->activateWindow();
                }
            };
    }
    screenLinks.closeGameWindows = [self, closeOthers = links_.screen.closeGameWindows] {
        if (closeOthers)
            closeOthers();
        if (self)
            self->closeWindow();
    };
    auto* screen = new frmGame(program_, std::move(screenLinks));
    screen_ = screen;
    // The window belongs to its game: it goes when the game screen does.
    connect(screen, &QObject::destroyed, this, &frmGameLineups::closeWindow);
    return screen;
}

void frmGameLineups::openForChange(frmGame& screen, Side side, LineupChangeReason reason)
{
    GameState& game = program_.game;
    screen_ = &screen;
    screen.setEnabled(false);
    cmdCancel->setText(reason == LineupChangeReason::LineupButton ? QStringLiteral("Cancel") : QStringLiteral("Undo"));
    cmdPlay->setText(QStringLiteral("Play"));
    for (QWidget* control :
        {static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdPlay), static_cast<QWidget*>(cmbPos)}) {
        control->setVisible(true);
        control->setEnabled(true);
    }
    for (QWidget* control : {static_cast<QWidget*>(chkOpponent), static_cast<QWidget*>(cmbTeamLineups),
             static_cast<QWidget*>(lblTeamLineups)}) {
        control->setVisible(false);
        control->setEnabled(false);
    }
    state_.LookupSide = side;
    state_.LineupChanges.clear();
    BeginLineupChange(game, side);
    BuildPosComboBox();
    BuildShowByPosComboBox();
    SetScreenForTeam(side);
    // The side at bat sees its batters, the side in the field its pitchers.
    const bool bats = game.battingSide() == side;
    if (bats)
        rosterState_.options.ShowByPosition.clear();
    const RosterViewKind kind = defaultRosterView(program_.settings.DefaultChartType, bats);
    rebuildView(kind);
    selectTab(kind);
    applyWindowState();
}

void frmGameLineups::finishChange()
{
    frmGame* screen = screen_;
    if (!screen)
        return;
    const Side side = *state_.LookupSide;
    hide();
    screen->setEnabled(true);
    if (!screen->engine().lineupChangeDone(side, state_.LineupChanges)) {
        // A position still open or a tired pitcher: the change goes on here.
        screen->setEnabled(false);
        applyWindowState();
        return;
    }
    state_.LookupSide.reset();
    state_.LineupChanges.clear();
    screen->afterLineupWindow();
}

void frmGameLineups::cmdCancel_Click()
{
    if (!state_.inGameChange()) {
        closeWindow();
        if (program_.mainMenu)
            program_.mainMenu->returnToMainMenu();
        return;
    }
    frmGame* screen = screen_;
    if (!screen)
        return;
    const Side side = *state_.LookupSide;
    const bool closes = cmdCancel->text() != QLatin1String("Undo");
    CancelLineupChange(screen->engine(), side, closes);
    state_.LineupChanges.clear();
    if (!closes) {
        showLineup();
        return;
    }
    state_.LookupSide.reset();
    hide();
    screen->setEnabled(true);
    screen->afterLineupWindow();
}

void frmGameLineups::cmdViewDetails_Click()
{
    const Side side = state_.shown;
    if (program_.game.side(side).LineupIdx == 0) {
        prompter_->inform(refusalPrompt(QStringLiteral("NoLineupDetails"),
            QStringLiteral("There are no players in lineup to display details."), ChoosePitchersTitle));
        return;
    }
    GetLineupDetails(program_, side);
    if (links_.viewLineupDetails) {
        // The details window enables this one again when it closes.
        setEnabled(false);
        links_.viewLineupDetails(*this, side);
    }
}
