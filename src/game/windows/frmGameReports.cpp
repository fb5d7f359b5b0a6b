// What the engine reports to the game screen: the sheet in force, the dice, results, the labels
// and panels, reminders, the error fielder, animation and quick-play progress.
#include "game/windows/frmGame.h"

#include "game/play/PlayDice.h"
#include "game/record/BoxScore.h"
#include "game/windows/frmReminder.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// Keeps the game screen in step with the engine, which calls in as sheets, dice, results and texts
// change. The labels and panels are rebuilt from program_.game, so the engine must have stored its
// new state there before it calls. Results and narrative are also read from there, not from the
// argument passed. Quick play hides the window and skips the sheets; an empty progress text ends
// that and rebuilds the whole screen through refreshAll.
constexpr int ErrorLabelGap = 60; // twips between the error label and its fielder's label

} // namespace

void frmGame::refreshAll()
{
    if (left_)
        return;
    const Side batting = program_.game.battingSide();
    BuildScoreBoard();
    SetFielderLabels();
    SetPlayerLabels();
    BuildTeamLineup(batting);
    BuildTeamPlayer(Side::Visitor);
    BuildTeamPlayer(Side::Home);
    showChartInForce();
    applySheetPrompt();
}

void frmGame::sheetChanged(ChartSheet sheet)
{
    if (program_.game.Modes.QuickPlayActive)
        return;
    // Once this is cleared, narrative() writes to the play-by-play again; it leaves the text alone
    // while the flag is set.
    previousShown_ = false;
    showChartInForce();
    applySheetPrompt();
    const bool pitcherSheet = sheet == ChartSheet::Pitcher;
    const bool batterSheet = sheet == ChartSheet::Batter || sheet == ChartSheet::WalkStrikeout;
    if (pitcherSheet || batterSheet) {
        lblP->setFrameShape(pitcherSheet ? QFrame::Box : QFrame::NoFrame);
        // isVisibleTo ignores whether the window itself is shown, so the right label is boxed even
        // while the screen is hidden.
        const bool left = lblLH->isVisibleTo(this);
        const bool right = lblRH->isVisibleTo(this);
        // On a batter's sheet with neither label visible both frames stay as they were. With both
        // visible only lblLH gets the box.
        if (pitcherSheet || left || right) {
            lblLH->setFrameShape(batterSheet && left ? QFrame::Box : QFrame::NoFrame);
            lblRH->setFrameShape(batterSheet && !left && right ? QFrame::Box : QFrame::NoFrame);
        }
    }
    RefreshGameScreen();
}

void frmGame::rolled(int chartRoll, int facesThrow)
{
    const DiceFaces faces = diceFacesFor(chartRoll, facesThrow);
    // Without faces for this roll the dice keep the last ones shown, but the error label goes and
    // the chart is shown all the same.
    if (!faces.tens.isEmpty()) {
        lbl10Dice->setText(faces.tens);
        lblDice1->setText(faces.die1);
        lblDice2->setText(faces.die2);
    }
    lblErrorFielder->hide();
    showChartInForce();
}

void frmGame::resultShown(const QString&)
{
    const Play& play = program_.game.play;
    showResultLabel(lblResult, play.Result);
    showResultLabel(lblErrorResult, play.ErrorResult);
    showResultLabel(lblParkResult, play.ParkResult);
    showResultLabel(lblYearResult, play.YearResult);
    // Paints at once instead of waiting for the event loop, so the result is seen even if the
    // engine works on.
    repaint();
}

void frmGame::narrative(const QString&)
{
    if (previousShown_)
        return;
    txtPlayByPlay->setPlainText(program_.game.pbp.PlayByPlayText);
    txtPlayByPlay->verticalScrollBar()->setValue(txtPlayByPlay->verticalScrollBar()->maximum());
}

void frmGame::labelsChanged()
{
    SetFielderLabels();
    SetPlayerLabels();
    BuildTeamLineup(program_.game.battingSide());
    // Runners gone, a steal or bunt waits for the next runner, whatever sheet is in force.
    chkSteal->setEnabled(chkSteal->isEnabled() && stealPossible(program_.game));
    // Joined with the present state, the test can switch the box off but never back on.
    chkBunt->setEnabled(chkBunt->isEnabled() && buntPossible(program_.game));
}

void frmGame::panelsChanged()
{
    BuildTeamPlayer(Side::Visitor);
    BuildTeamPlayer(Side::Home);
    BuildTeamLineup(program_.game.battingSide());
}

void frmGame::scoreboardChanged()
{
    BuildScoreBoard();
}

void frmGame::reminder(const QString& title, const QString& text)
{
    if (!reminder_)
        loadPopups();
    reminder_->showReminder(title, text);
    // The reminder has no parent, so disabling this screen leaves its OK button working.
    setEnabled(false);
}

void frmGame::errorFielder(const QString& position)
{
    const QString caption = errorLabelCaption(position);
    if (caption.isEmpty()) {
        lblErrorFielder->hide();
        return;
    }
    // "E1" ... "E9" stand beside the labels of the pitcher ... the right fielder, in that order.
    const QLabel* fielder = fieldLabel(FieldLabel(caption.mid(1).toInt() - 1));
    lblErrorFielder->setText(caption);
    // The label ends one gap to the left of the fielder's: with a gap of 4 pixels, a label 20 wide
    // beside one at x 300 goes to x 276.
    lblErrorFielder->move(fielder->x() - lblErrorFielder->width() - twipsToPixels(ErrorLabelGap), fielder->y());
    lblErrorFielder->show();
    lblErrorFielder->raise();
}

void frmGame::animate(const AnimationRequest& request)
{
    if (links_.animate)
        links_.animate(*this, request);
}

void frmGame::quickPlayProgress(const QString& text)
{
    if (links_.quickPlayProgress)
        links_.quickPlayProgress(*this, text);
    // Any text means quick play is still running.
    if (!text.isEmpty()) {
        setWindowTitle(text);
        hide();
        return;
    }
    show();
    SetBallparkImage();
    SetGamePlayScreen();
    txtPlayByPlay->clear();
    SetGameCaption();
    refreshAll();
}

void frmGame::openLineupScreen(Side side, LineupChangeReason reason)
{
    if (links_.openLineupScreen)
        links_.openLineupScreen(*this, side, reason);
}
