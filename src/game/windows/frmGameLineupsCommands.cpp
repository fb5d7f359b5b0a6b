// The lineup window's commands: Play (the game started, or the change handed back to the game
// screen), Cancel and Undo, View Lineup Details, and the window opened for a change in play.
#include "game/windows/frmGameLineups.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/play/WhoDecides.h"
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
#include <QEvent>
#include <QLabel>
#include <QTabBar>

namespace {

void hideMainWindow(Program& program)
{
    if (program.mainMenu && program.mainMenu->mainWindow())
        program.mainMenu->mainWindow()->hide();
}

} // namespace

bool frmGameLineups::event(QEvent* event)
{
    if (event->type() != QEvent::Close)
        return QWidget::event(event);
    const bool handled = QWidget::event(event);
    deletionHold_.closeHandled(*event);
    return handled;
}

void frmGameLineups::cmdPlay_Click()
{
    if (!cmdPlay->isEnabled())
        return;
    // A box of Play runs the event loop, where a lost connection or the opponent's leaving ends
    // the game and closes this window: it goes once the click is through, not under it.
    const DeletionHold::Scope held(deletionHold_);
    if (!state_.inGameChange() && internet_.sendsOnly) {
        sendOwnLineup(*internet_.sendsOnly);
        return;
    }
    const LineupPlayCheck check = CheckLineupsForPlay(program_, state_, *random_, *prompter_);
    if (!check.passed) {
        showRefusedLineup(
            check.refusedSide && !state_.inGameChange() ? check.refusedSide : std::nullopt, check.showByPosIndex);
        return;
    }
    showLineup();
    if (state_.inGameChange()) {
        finishChange();
    } else if (internet_.startGame) {
        hide();
        QPointer<frmGameLineups> self(this);
        internet_.startGame([self](bool started) {
            if (!self)
                return;
            if (started)
                self->startGame();
            else
                self->applyWindowState();
        });
    } else {
        startGame();
    }
}

void frmGameLineups::showRefusedLineup(std::optional<Side> side, int showByPosIndex)
{
    // A refusal changes nothing in the lineup: choosing its saved lineup again would put the
    // starter back into a lineup the person took him out of.
    if (side)
        SetScreenForTeam(*side, SideLineup::AsItStands);
    if (showByPosIndex > 0) {
        cmbShowByPos->setCurrentIndex(showByPosIndex);
        cmbShowByPos_Click(showByPosIndex);
    }
}

void frmGameLineups::sendOwnLineup(Side side)
{
    const LineupPlayCheck check = CheckOwnLineupForSending(program_, side, *prompter_);
    if (!check.passed) {
        showRefusedLineup(check.refusedSide, check.showByPosIndex);
        return;
    }
    showLineup();
    cmdPlay->setEnabled(false);
    if (internet_.sendLineup)
        internet_.sendLineup(side);
}

void frmGameLineups::startGame()
{
    GameState& game = program_.game;
    game.Modes.QuickPlayActive = PlaysWithoutScreen(program_);
    frmGame* screen = openGameScreen();
    GameSeams seams = links_.gameSeams ? links_.gameSeams(program_) : frmGame::windowSeams(program_, clockSeed());
    if (internet_.gameLink)
        seams.net = internet_.gameLink();
    // A start refused is told and leaves the game, closing its link: the hooks find nothing to join.
    (void)screen->startGame(std::move(seams));
    if (internet_.gameOpened)
        internet_.gameOpened(*screen);
}

void frmGameLineups::openStartedGame()
{
    if (screen_)
        return;
    for (Side side : BothSides)
        program_.game.side(side).StartLineupIdx = program_.game.side(side).LineupIdx;
    startGame();
}

void frmGameLineups::plugInternet(LineupWindowInternet hooks)
{
    internet_ = std::move(hooks);
}

void frmGameLineups::showSide(Side side)
{
    SetScreenForTeam(side);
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
    if (internet_.editingLocked && internet_.editingLocked(side)) {
        // The other copy makes this change; its lineup message, which the game takes only while
        // it waits for nothing, applies it here.
        screen.engine().lineupChangeCancelled();
        screen.lblPleaseWait->show();
        return;
    }
    ++changesOpened_;
    LineupNoticeToOpponent(screen.engine(), reason);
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
    state_.clearChanges();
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
    state_.LineupChanges = SlotsToEnter(screen->engine().game().side(side), state_.LineupChanges);
    if (!internet_.sendChange) {
        applyChange(*screen, side);
        return;
    }
    // The other copy takes the change before it is applied here, so it must pass first.
    if (!LineupChangeReady(screen->engine(), side))
        return;
    hide();
    cmdPlay->setEnabled(false);
    QPointer<frmGameLineups> self(this);
    internet_.sendChange(side, state_.LineupChanges, [self, side](bool sent) {
        if (!self)
            return;
        self->cmdPlay->setEnabled(true);
        if (!self->screen_)
            return;
        if (sent)
            self->applyChange(*self->screen_, side);
        else
            self->applyWindowState();
    });
}

void frmGameLineups::applyChange(frmGame& screen, Side side)
{
    hide();
    screen.setEnabled(true);
    const std::vector<int> changedSlots = state_.LineupChanges;
    const int opened = changesOpened_;
    if (!screen.engine().lineupChangeDone(side, changedSlots)) {
        // A position still open or a tired pitcher: the change goes on here.
        screen.setEnabled(false);
        applyWindowState();
        return;
    }
    // The game went on from the change, and a play it threw already asks for another: that
    // change's window stands open.
    if (changesOpened_ != opened)
        return;
    state_.LookupSide.reset();
    state_.clearChanges();
    if (resumeFace_)
        endResumeFace(screen);
    screen.afterLineupWindow();
}

void frmGameLineups::cmdCancel_Click()
{
    if (!state_.inGameChange()) {
        QPointer<frmGameLineups> self(this);
        if (internet_.leave)
            internet_.leave();
        // The session's end may have closed the window already.
        if (!self)
            return;
        closeWindow();
        if (program_.mainMenu)
            program_.mainMenu->returnToMainMenu();
        return;
    }
    frmGame* screen = screen_;
    if (!screen)
        return;
    const Side side = *state_.LookupSide;
    if (resumeFace_) {
        // The game goes on as it was saved: the changes are taken back, and the lineup goes to
        // the other copy as Resume Play sends it, so that its game goes on too. Only the copy
        // that may change its side does so.
        if (!resumeChangeBegun_ || !cmdCancel->isEnabled())
            return;
        CancelLineupChange(screen->engine(), side, false);
        state_.clearChanges();
        showLineup();
        finishChange();
        return;
    }
    const bool closes = cmdCancel->text() != QLatin1String("Undo");
    // Only a change that ends here gives game control back: after Undo the change is still to come.
    if (!closes || !internet_.cancelChange) {
        cancelChange(*screen, side, closes);
        return;
    }
    cmdPlay->setEnabled(false);
    cmdCancel->setEnabled(false);
    QPointer<frmGameLineups> self(this);
    internet_.cancelChange(side, [self, side](bool sent) {
        if (!self)
            return;
        self->cmdPlay->setEnabled(true);
        self->cmdCancel->setEnabled(true);
        if (sent && self->screen_ && self->state_.LookupSide == side)
            self->cancelChange(*self->screen_, side, true);
    });
}

void frmGameLineups::cancelChange(frmGame& screen, Side side, bool closes)
{
    CancelLineupChange(screen.engine(), side, closes);
    state_.clearChanges();
    if (!closes) {
        showLineup();
        return;
    }
    state_.LookupSide.reset();
    hide();
    screen.setEnabled(true);
    screen.afterLineupWindow();
}

void frmGameLineups::cmdViewDetails_Click()
{
    const Side side = state_.shown;
    if (program_.game.side(side).LineupIdx == 0) {
        prompter_->inform(refusalPrompt(QStringLiteral("NoLineupDetails"),
            QStringLiteral("There are no players in lineup to display details."), ChoosePitchersTitle));
        return;
    }
    rebuildDetails(side);
    if (links_.viewLineupDetails) {
        // The details window enables this one again when it closes.
        setEnabled(false);
        links_.viewLineupDetails(*this, side);
    }
}
