// The game screen's play controls: every press becomes an engine call; the captions, prompt
// and buttons then follow the sheet in force. Also the chart in force and the previous play.
#include "game/windows/frmGame.h"

#include "game/running/IntentionalWalk.h"
#include "game/windows/frmReminder.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Turns presses on the game screen into PlayControl values for the engine and then sets the
// controls to suit what it asks for next. The play, manual roll, chart, bunt, steal and walk
// handlers do their own checks and meet in pressPlayControl, which runs the engine and calls
// afterPress. afterPress asks the engine for its next input and either opens the controls again or
// goes to one of the two game-over states. The flags left_, commandsHeld_, previousShown_ and
// gameOverHandedOver_ decide which presses count. While previousShown_ is set, the chart on screen
// is the last play's and no play control reaches the engine.
constexpr int ChartColumns = 30;

// A copy of the chart in force for the screen to show; the chart itself stays the engine's.
std::unique_ptr<GridModel> copyOf(const ChartCellGrid& chart)
{
    auto copy = std::make_unique<GridModel>();
    chart.copyTo(*copy);
    return copy;
}

} // namespace

void frmGame::connectControls()
{
    connect(cmdPlay, &QPushButton::clicked, this, &frmGame::cmdPlay_Click);
    connect(cmdManualRoll, &QPushButton::clicked, this, &frmGame::cmdManualRoll_Click);
    connect(grdActiveChart, &GridView::cellClicked, this, &frmGame::grdActiveChart_Click);
    connect(chkcurrPrev, &QPushButton::clicked, this, &frmGame::chkcurrPrev_Click);
    connect(chkOpp, &QPushButton::clicked, this, &frmGame::chkOpp_Click);
    connect(chkLineup, &QPushButton::clicked, this, &frmGame::chkLineup_Click);
    // The flags are tested before the question so that it is not asked for a press that cannot
    // count. pressPlayControl tests them again afterwards, as they may have changed while the
    // question was up.
    connect(chkIntBB, &QPushButton::clicked, this, [this] {
        if (engine_ && !left_ && !commandsHeld_ && ConfirmIntentionalWalk(*engine_))
            pressPlayControl({PlayControl::Kind::IntentionalWalk});
    });
    connect(chkBunt, &QPushButton::clicked, this, [this] { pressPlayControl({PlayControl::Kind::Bunt}); });
    connect(chkSteal, &QPushButton::clicked, this, [this] { pressPlayControl({PlayControl::Kind::Steal}); });
    chkSettings->setEnabled(bool(links_.gameSettings));
    connect(chkSettings, &QPushButton::clicked, this, [this] {
        if (links_.gameSettings && !commandsHeld_)
            gameSettings_ = links_.gameSettings(*this);
    });
    connectPopups();
    grdActiveChart->installEventFilter(this);
    // These start disabled because no sheet is in force yet. applySheetPrompt enables them as the
    // game allows, and BuildTeamLineup also sets the lineup button.
    for (CommandButton* unplugged : {chkQuickPlay, chkLineup, chkIntBB, chkBunt, chkSteal, chkcurrPrev})
        unplugged->setEnabled(false);
}

// The close event goes through QWidget first, which runs the window's close handler. The deletion
// hold hears of it only afterwards, so the handler has finished with the window by then.
bool frmGame::event(QEvent* event)
{
    if (event->type() != QEvent::Close)
        return QWidget::event(event);
    const bool handled = QWidget::event(event);
    deletionHold_.closeHandled(*event);
    return handled;
}

// The pop-ups see the event first. Escape leaves the game only when the key press goes to the
// chart grid, and it is swallowed there so that the grid does not act on it too.
bool frmGame::eventFilter(QObject* watched, QEvent* event)
{
    if (popupEvent(watched, event))
        return true;
    if (watched == grdActiveChart && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        leaveGame();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

PlayStanding frmGame::standing() const
{
    if (!engine_)
        return {};
    NetLink& net = *engine_->seams().net;
    return {net.live(), net.holdsControl()};
}

bool frmGame::managedHere(Side side) const
{
    // Without an engine there is no net link to ask, so both sides count as managed here.
    return !engine_ || engine_->seams().net->manages(side);
}

void frmGame::cmdPlay_Click()
{
    if (!engine_ || left_ || commandsHeld_)
        return;
    const GameState& game = program_.game;
    const PlayStanding here = standing();
    // Each copy of an internet game acknowledges a walk-off itself.
    const bool ended = game.GameIsOver || game.GameOverPending;
    // A visible wait label means an earlier press is still being worked on. In an internet game
    // the side without control is refused as well, except once the game has ended, when either
    // copy may go on.
    if (lblPleaseWait->isVisible() || (!ended && here.internet && !here.holdsControl)) {
        QApplication::beep();
        return;
    }
    // After the handover the button no longer reaches the engine; pressing it opens the game-over
    // window again.
    if (gameOverHandedOver_) {
        handOverFinishedGame();
        return;
    }
    CurrentPlayRestored = false;
    engine_->seams().sound->stop();
    // repaint draws the label at once instead of waiting for the event loop, which may not run
    // again until the engine returns. pressPlayControl hides it afterwards.
    if (game.play.SheetCode == ChartSheet::Pitcher && program_.settings.ComputerMgrAutoClick != 0) {
        lblPleaseWait->show();
        lblPleaseWait->repaint();
    }
    pressPlayControl(PlayControl::roll());
}

void frmGame::cmdManualRoll_Click()
{
    if (!engine_ || left_ || commandsHeld_)
        return;
    engine_->seams().sound->stop();
    // The number comes from the item's data, set by BuildManualDiceList, not from its text.
    // Anything outside the chart range is dropped without a beep.
    const int chartNumber = cmbManualDice->currentData().toInt();
    if (chartNumber < FirstChartNumber || chartNumber > LastChartNumber)
        return;
    pressPlayControl(PlayControl::manual(chartNumber));
}

void frmGame::grdActiveChart_Click(int, int col)
{
    if (!engine_ || left_ || previousShown_ || commandsHeld_)
        return;
    const GameSettings& settings = program_.settings;
    const bool extraFunctions = program_.app.VQMFunctionsMode;
    const PlayStanding here = standing();
    // A chart click counts as a roll when manual dice are on and auto click is off. With
    // ManualDiceRolls 1 and ComputerMgrAutoClick 1 it is ignored, unless VQMFunctionsMode is set,
    // which also lifts the bar on internet games below.
    const bool byHand = (settings.ManualDiceRolls != 0 && settings.ComputerMgrAutoClick == 0) || extraFunctions;
    if (!byHand || (here.internet && !extraFunctions))
        return;
    if (here.internet && !here.holdsControl) {
        QApplication::beep();
        return;
    }
    // Column 0 is not a roll; columns 1 to 30 are passed on as they stand.
    if (col < 1 || col > ChartColumns)
        return;
    engine_->seams().sound->stop();
    pressPlayControl(PlayControl::chartClick(col));
}

// The common way to the engine for the play controls. The wait label goes once the engine is back,
// and afterPress comes last because it reads the state the play has left.
void frmGame::pressPlayControl(const PlayControl& control)
{
    if (!engine_ || left_ || previousShown_ || commandsHeld_)
        return;
    runEngine([&] { engine_->playControl(control); });
    lblPleaseWait->hide();
    afterPress();
}

// The hold is ended before the refresh and afterPress, so both work on a screen that is no longer
// held for the lineup window.
void frmGame::afterLineupWindow()
{
    endHold();
    refreshAll();
    afterPress();
    activateWindow();
}

void frmGame::gameEndedElsewhere()
{
    // While the engine is busy, nothing is done here: the press that started it ends in
    // afterPress, which makes the same two checks for the game's end.
    if (left_ || !engine_ || program_.game.EngineBusy != 0)
        return;
    endHold();
    // Tested again because ending the hold may itself have left the game or handed it over.
    if (left_ || gameOverHandedOver_)
        return;
    const NextInput::Kind next = engine_->nextInput().kind;
    if (next == NextInput::Kind::GameOver)
        handOverFinishedGame();
    else if (next == NextInput::Kind::GameOverPending)
        applyGameOverPending();
}

// The two game-over states return early, so the general enabling below cannot open controls that
// they have just closed.
void frmGame::afterPress()
{
    if (left_ || !engine_)
        return;
    const NextInput next = engine_->nextInput();
    if (next.kind == NextInput::Kind::GameOver) {
        handOverFinishedGame();
        return;
    }
    if (next.kind == NextInput::Kind::GameOverPending) {
        applyGameOverPending();
        return;
    }
    const GameSettings& settings = program_.settings;
    // In an internet game the buttons stay as applySheetPrompt set them, since who may press
    // depends on who holds control.
    if (!standing().internet) {
        cmdPlay->setEnabled(true);
        if (settings.ComputerMgrAutoClick == 0) {
            cmdManualRoll->setEnabled(true);
            cmbManualDice->setEnabled(true);
        }
    }
    // The banner changes only on a batter or pitcher sheet with auto click off, and not while the
    // play button carries the computer's caption.
    const ChartSheet sheet = program_.game.play.SheetCode;
    if (settings.ComputerMgrAutoClick == 0 && (sheet == ChartSheet::Batter || sheet == ChartSheet::Pitcher)
        && plainCaption(cmdPlay->text()) != plainCaption(ComputerCaption))
        lblBanner->setText(AfterPressBanner);
    if (links_.playControlsSet)
        links_.playControlsSet(*this);
    keepHeld();
}

void frmGame::applySheetPrompt()
{
    if (!engine_)
        return;
    const GameState& game = program_.game;
    // The prompt's caption and banner are optional, and an empty one leaves the present text
    // standing. The enabled flags are plain values and are all applied.
    const PlayPrompt prompt = sheetPrompt(game, program_.settings, standing());
    if (prompt.caption)
        cmdPlay->setText(*prompt.caption);
    if (prompt.banner)
        lblBanner->setText(*prompt.banner);
    cmdPlay->setEnabled(standing().holdsControl);
    cmdManualRoll->setEnabled(prompt.manualRoll);
    cmbManualDice->setEnabled(prompt.manualRoll);
    chkIntBB->setEnabled(prompt.intentionalWalk);
    chkBunt->setEnabled(prompt.bunt);
    chkSteal->setEnabled(prompt.steal);
    chkQuickPlay->setEnabled(prompt.quickPlay);
    chkcurrPrev->setText(QStringLiteral("&Previous Play"));
    chkcurrPrev->setEnabled(prompt.previousPlay);
    chkScore->setEnabled(true);
    // The lineup button acts for the side in the batting order grid, so it is judged for that side
    // and not for the side at bat.
    const Side shown = GridShowsVisitor ? Side::Visitor : Side::Home;
    chkLineup->setEnabled(bool(links_.openLineupScreen)
        && lineupButtonEnabled(game, shown, program_.settings, standing(), managedHere(shown)));
    if (links_.playControlsSet)
        links_.playControlsSet(*this);
    keepHeld();
}

// The play button stays enabled because pressing it is how the end is acknowledged: cmdPlay_Click
// lets the press through to the engine, and afterPress then finds the game over.
void frmGame::applyGameOverPending()
{
    cmdPlay->setText(GameOverCaption);
    cmdPlay->setEnabled(true);
    // No game is in progress to quit or save.
    for (CommandButton* control :
        {chkBunt, chkSteal, chkIntBB, chkQuickPlay, chkSettings, chkcurrPrev, chkLineup, cmdQuit})
        control->setEnabled(false);
    keepHeld();
}

// Builds on the pending state and closes the manual roll too. It can run more than once, as a
// later press of the play button comes back here.
void frmGame::handOverFinishedGame()
{
    applyGameOverPending();
    cmdPlay->setEnabled(bool(links_.gameOver));
    cmdManualRoll->setEnabled(false);
    cmbManualDice->setEnabled(false);
    // Set before the link is called, so that anything it sets off finds the game already handed
    // over. The ways back from a report or the score sheet read this flag and do not bring the
    // game screen up again.
    gameOverHandedOver_ = true;
    keepHeld();
    if (links_.gameOver)
        links_.gameOver(*this);
}

void frmGame::showChartInForce()
{
    // A chart that changes while the previous play is on view must not replace it.
    // chkcurrPrev_Click shows the chart in force on the way back.
    if (previousShown_)
        return;
    auto shown = copyOf(program_.game.activeChart.grid());
    setChartSizes(*shown);
    chartShown_->show(std::move(shown));
}

void frmGame::chkcurrPrev_Click()
{
    if (!engine_ || commandsHeld_)
        return;
    GameState& game = program_.game;
    if (!previousShown_) {
        auto kept = std::make_unique<GridModel>();
        // With no previous play to show, the screen and previousShown_ stay unchanged.
        if (!game.activeChart.showPrevious(*kept))
            return;
        setChartSizes(*kept);
        chartShown_->show(std::move(kept));
        previousShown_ = true;
        txtPlayByPlay->setPlainText(game.activeChart.previousPlayByPlayText());
        // These controls belong to the current play, so they are shut while the old one is on
        // view. The button that leads back is not among them.
        for (QWidget* control :
            {static_cast<QWidget*>(cmdPlay), static_cast<QWidget*>(cmdManualRoll), static_cast<QWidget*>(cmbManualDice),
                static_cast<QWidget*>(chkBunt), static_cast<QWidget*>(chkSteal), static_cast<QWidget*>(chkLineup),
                static_cast<QWidget*>(chkScore), static_cast<QWidget*>(chkQuickPlay)})
            control->setEnabled(false);
        chkcurrPrev->setText(QStringLiteral("C&urrent Play"));
        return;
    }
    // Cleared first, because showChartInForce does nothing while it is set. applySheetPrompt then
    // works out the controls afresh, so their earlier states need not be remembered.
    previousShown_ = false;
    CurrentPlayRestored = true;
    txtPlayByPlay->setPlainText(game.pbp.PlayByPlayText);
    showChartInForce();
    applySheetPrompt();
    if (standing().holdsControl)
        cmdPlay->setFocus();
}

void frmGame::chkOpp_Click()
{
    if (commandsHeld_)
        return;
    // The builder records the new side itself. When it leaves early, as in a quick play, the grid
    // stays on the same side.
    BuildTeamLineup(GridShowsVisitor ? Side::Home : Side::Visitor);
}

void frmGame::chkLineup_Click()
{
    if (!engine_ || left_ || !links_.openLineupScreen || commandsHeld_)
        return;
    const Side side = GridShowsVisitor ? Side::Visitor : Side::Home;
    GameState& game = program_.game;
    GameSeams& seams = engine_->seams();
    // Asks only when DisplayCompMgrChanges is on and the side's Subs role is set. Any answer but
    // Yes drops the request before the reminder is hidden or the engine is told.
    if (program_.settings.DisplayCompMgrChanges != 0 && game.Roles.side(side).Subs) {
        const QString& team = game.side(side).Team.shortName;
        QApplication::beep();
        const Prompt question{QStringLiteral("ComputerManagedLineupChange"),
            QStringLiteral("The ") + team
                + QStringLiteral(" are computer managed.  Do you wish to make a Lineup Change for the ") + team
                + QStringLiteral("?\nClick Yes to confirm Lineup Change, otherwise Click No."),
            QStringLiteral("Computer Manager Substitution"), PromptButtons::YesNo, PromptTone::Question};
        if (seams.prompter->ask(question) != PromptAnswer::Yes)
            return;
    }
    if (reminder_)
        reminder_->hide();
    // The game waits for the lineup window, which ends the wait with its Play or Cancel (and tells
    // the opponent as it opens).
    engine_->requestLineupChange(side, LineupChangeReason::LineupButton);
}

// Clears the list first so that a second call does not double the entries. Each number is stored
// as data beside its text for cmdManualRoll_Click to read.
void frmGame::BuildManualDiceList()
{
    cmbManualDice->clear();
    for (int chartNumber = FirstChartNumber; chartNumber <= LastChartNumber; ++chartNumber)
        cmbManualDice->addItem(QString::number(chartNumber), chartNumber);
    cmbManualDice->setCurrentIndex(0);
}

void frmGame::showResultLabel(QLabel* label, const ResultLabel& result)
{
    label->setText(result.Caption);
    // A plain label does not paint its own background, so without this the result's back colour
    // would not show.
    label->setAutoFillBackground(true);
    setBackColor(*label, result.BackColor);
    setForeColor(*label, result.ForeColor);
}
