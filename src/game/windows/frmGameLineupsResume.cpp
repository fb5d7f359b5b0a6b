// A saved game resumed from the pre-game windows: the file read back, then the game screen opened
// on it with the lineup window behind it for changes in play, as after Play for a new game.
#include "game/windows/frmGameLineups.h"

#include "game/lineup/LineupWindowStart.h"
#include "game/save/SavedGame.h"
#include "game/seams/GameRandom.h"
#include "game/windows/frmGame.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QScreen>

namespace {

const QString ResumeFailedTitle = QStringLiteral("Resume Saved Game");

} // namespace

void frmGameLineups::openResumedGameScreen(GameSeams seams, bool chartInForce)
{
    state_ = LineupWindowState{};
    RemoveCloseMenu(this);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        ScreenWidthPixels = screen->size().width();
        ScreenHeightPixels = screen->size().height();
    }
    setWindowTitle(LineupWindowCaption(program_));
    frmGame* screen = openGameScreen();
    screen->resumeGame(std::move(seams), chartInForce);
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
