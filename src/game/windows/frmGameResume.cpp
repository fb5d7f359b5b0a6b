// The game screen opened on a saved game that has just been read back: the screen laid out
// around the game where it stood, the greeting in the play-by-play, and the game's chart in
// force again.
#include "game/windows/frmGame.h"

#include "game/save/SavedGame.h"
#include "game/setup/GameScreenLoad.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"

#include <QLabel>
#include <QPlainTextEdit>

void frmGame::resumeGame(GameSeams seams, bool chartInForce)
{
    GameState& game = program_.game;
    const GameSettings& settings = program_.settings;
    // A resumed game is always played on the screen: quick play and spectating are chosen anew.
    game.Modes.QuickPlayActive = false;
    game.Modes.QuickPlayStopReached = false;
    game.Modes.QuickPlayStopInning = 0;
    game.Modes.SpectatorMode = false;
    game.play.PreviousPlayAvailable = false;
    makeEngine(std::move(seams));

    GameLoading = true;
    loadPopups();
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        team.TeamName = CutTeamName(team.TeamName);
    }
    SetGamePlayScreen();
    if (settings.PlayByPlayResults != 0 || settings.ChartMode == 0) {
        game.pbp.PlayByPlayText = ResumeGreeting(program_);
        txtPlayByPlay->setPlainText(game.pbp.PlayByPlayText);
    }
    showForPlay();
    chkcurrPrev->setEnabled(false);
    game.InGameLineupChange = true;
    game.GameIsOver = false;
    game.GameCannotGoOn.clear();
    SetGameCaption();
    lblBallPark->setText(
        QString::number(program_.gameData.ParkYearID) + QLatin1Char(' ') + program_.gameData.ParkStadium);
    SetBallparkImage();

    buildFieldAndPanels();
    // The batting order shown is the side at bat's.
    if (game.battingSide() == Side::Home)
        BuildTeamLineup(Side::Home);

    runEngine([&] { engine_->resume(chartInForce); });
    if (left_)
        return;
    GameLoading = false;
    afterPress();
}
