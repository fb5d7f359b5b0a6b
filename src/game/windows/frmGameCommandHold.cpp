// The game screen's commands while a play is shown: held (disabled, their clicks dropped) from the
// first pause or press until the engine is at rest, then set again as the game allows. A game
// watched by a spectator comes back to the screen between plays, where Quit Game can act.
#include "game/windows/frmGame.h"

#include "game/windows/WindowPacer.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {

// How often a hold taken by a pause of a run the screen did not start looks for the engine at rest.
constexpr int ReleaseCheckMs = 100;

} // namespace

void frmGame::makeCommandHold(GameSeams& seams)
{
    releaseCheck_ = new QTimer(this);
    releaseCheck_->setInterval(ReleaseCheckMs);
    connect(releaseCheck_, &QTimer::timeout, this, [this] {
        if (!program_.game.EngineBusy && !watchingBetweenPlays() && !quitAsking_)
            endHold();
    });
    nextPlay_ = new QTimer(this);
    nextPlay_->setSingleShot(true);
    nextPlay_->setInterval(0);
    connect(nextPlay_, &QTimer::timeout, this, &frmGame::watchNextPlay);
    if (auto* pacer = dynamic_cast<WindowPacer*>(seams.pacer.get()))
        pacer->whenPausing([this] {
            if (program_.game.EngineBusy)
                holdCommands();
        });
}

bool frmGame::gameEnded() const
{
    const GameState& game = program_.game;
    return game.GameIsOver || game.GameOverPending || gameOverHandedOver_;
}

bool frmGame::quitActsNow() const
{
    return program_.game.Modes.SpectatorMode && !gameEnded();
}

bool frmGame::watchingBetweenPlays() const
{
    const GameState& game = program_.game;
    return engine_ && !left_ && game.Modes.SpectatorMode && game.AutoThrowDue && !game.EngineBusy
        && engine_->nextInput().kind == NextInput::Kind::Throw && game.play.SheetCode == ChartSheet::Pitcher;
}

void frmGame::holdCommands()
{
    if (left_ || !engine_)
        return;
    if (!commandsHeld_) {
        commandsHeld_ = true;
        releaseCheck_->start();
    }
    disableHeldCommands();
}

void frmGame::disableHeldCommands()
{
    for (QWidget* command : std::initializer_list<QWidget*>{cmdPlay, cmdManualRoll, cmbManualDice, chkOpp, chkLineup,
             chkIntBB, chkScore, chkSettings, chkQuickPlay, chkcurrPrev, chkSteal, chkBunt})
        command->setEnabled(false);
    cmdQuit->setEnabled(quitActsNow());
    for (const auto& [link, kind] : reportLinks())
        showReportLink(link, false);
}

void frmGame::keepHeld()
{
    if (commandsHeld_)
        disableHeldCommands();
}

void frmGame::dropInputMadeDuringPlay()
{
    // The clicks and keys of the play waited in the window system's queue: handled now, while
    // the commands are still held, those on a command are dropped (a spectator's Quit Game acts).
    if (commandsHeld_)
        QCoreApplication::processEvents();
}

void frmGame::endHold()
{
    if (!commandsHeld_ || left_ || program_.game.EngineBusy)
        return;
    dropInputMadeDuringPlay();
    if (!commandsHeld_ || left_ || program_.game.EngineBusy)
        return;
    commandsHeld_ = false;
    releaseCheck_->stop();
    restoreCommands();
}

void frmGame::restoreCommands()
{
    if (!engine_ || left_)
        return;
    chkOpp->setEnabled(true);
    chkScore->setEnabled(true);
    for (const auto& [link, kind] : reportLinks())
        showReportLink(link, reportLinkAvailable(kind));
    if (gameEnded()) {
        applyGameOverPending();
        if (gameOverHandedOver_) {
            cmdPlay->setEnabled(bool(links_.gameOver));
            cmdManualRoll->setEnabled(false);
            cmbManualDice->setEnabled(false);
        }
        return;
    }
    cmdQuit->setEnabled(true);
    chkSettings->setEnabled(bool(links_.gameSettings));
    applySheetPrompt();
}

void frmGame::settleAfterRun()
{
    if (left_ || !engine_ || program_.game.EngineBusy)
        return;
    dropInputMadeDuringPlay();
    if (left_)
        return;
    if (leaveRequested_) {
        leaveRequested_ = false;
        leaveGame();
        return;
    }
    if (std::exchange(quitAsked_, false) && quitGame())
        return;
    if (!program_.game.GameCannotGoOn.isEmpty()) {
        engine_->seams().prompter->inform({QStringLiteral("GameCannotGoOn"), program_.game.GameCannotGoOn,
            QStringLiteral("Tarquel PC Baseball Game Play"), PromptButtons::OK, PromptTone::GameWarning});
        leaveGame();
        return;
    }
    if (watchingBetweenPlays()) {
        nextPlay_->start();
        return;
    }
    endHold();
}

void frmGame::watchNextPlay()
{
    if (quitAsking_ || !watchingBetweenPlays())
        return;
    runEngine([&] { engine_->runPending(); });
    if (!left_)
        afterPress();
}
