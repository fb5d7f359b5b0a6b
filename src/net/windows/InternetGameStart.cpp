#include "net/windows/InternetGameStart.h"

#include "game/lineup/LineupWindowStart.h"
#include "game/lineup/LineupWindowState.h"
#include "game/save/SavedGame.h"
#include "game/seams/GameRandom.h"
#include "game/seams/Prompter.h"
#include "game/windows/frmGame.h"
#include "net/ingame/SessionPlayLink.h"
#include "net/startup/HostStartupRecords.h"
#include "net/windows/GameScreenChat.h"
#include "net/windows/GameScreenInternet.h"
#include "net/windows/InternetLinks.h"
#include "net/windows/LineupScreenChat.h"
#include "net/windows/LineupScreenInternet.h"

#include "program/MainMenu.h"
#include "program/Program.h"

#include <QPointer>

namespace {

// The host's game lost with its connection is saved as the connection-error box says, so that
// hosting the scheduled game again resumes it where it stood; the game's roles, which the end of
// the session has cleared, go into the saved game as they were.
void keepLostGame(Program& program, frmGame& screen, const NetSession::Roles& roles)
{
    if (program.game.GameIsOver || program.game.GameOverPending)
        return;
    const bool host = std::exchange(program.app.InternetHost, roles.host);
    const QString side = std::exchange(program.net.GuestTeamSide, roles.guestTeamSide);
    const QString control = std::exchange(program.net.InternetControl, roles.control);
    const SaveOutcome saved = SaveGame(program, screen.engine().seams());
    program.app.InternetHost = host;
    program.net.GuestTeamSide = side;
    program.net.InternetControl = control;
    if (!saved.saved) {
        program.messages().setDialogColors(DialogScheme::GameWarning);
        program.messages().msgBox(
            saved.message, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball Game Play"));
    }
}

// The game's windows once its parts have gone: the game screen leaves (taking the lineup window
// with it; a game the host lost with its connection saved first), or the lineup window before the
// game closes as its Cancel does.
void closeGameLeftOpen(
    Program& program, const QPointer<frmGameLineups>& window, const std::optional<NetSession::Roles>& lostHere)
{
    if (!window)
        return;
    if (frmGame* screen = window->gameScreen()) {
        if (lostHere && lostHere->host) {
            QPointer<frmGame> lost(screen);
            screen->leaveGameAfter([&program, lost, roles = *lostHere] {
                if (lost)
                    keepLostGame(program, *lost, roles);
            });
        } else {
            screen->leaveGame();
        }
        return;
    }
    if (window->isVisible())
        window->close();
}

// A game the guest's copy would refuse at its start is told here, before anybody joins.
bool sendableToGuest(Program& program)
{
    const std::optional<QString> refusal = hostedGameRefusal(program);
    if (!refusal)
        return true;
    program.messages().setDialogColors(DialogScheme::GameWarning);
    program.messages().msgBox(*refusal, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Host Internet Game"));
    return false;
}

} // namespace

bool loadGameToHost(Program& program)
{
    LineupWindowState state;
    MessageBoxPrompter prompter(program.messages());
    return LoadLineupWindow(program, state, prompter).loaded && sendableToGuest(program);
}

namespace {

// The session's game parts made, the game screen's links and seams pointed at them.
InternetGame& beginGame(const InternetLinks& links, LineupWindowLinks& lineupLinks)
{
    InternetGame& game = links.game->begin();
    QPointer<InternetGame> parts(&game);
    lineupLinks.gameSeams = [parts, made = std::move(lineupLinks.gameSeams)](Program& playing) {
        GameSeams seams = made ? made(playing) : frmGame::windowSeams(playing, clockSeed());
        if (parts)
            seams.net = std::make_unique<SessionPlayLink>(*parts);
        return seams;
    };
    plugGameScreenInternet(lineupLinks.screen, *links.session, *links.timers);
    if (links.chat)
        plugGameScreenChat(lineupLinks.screen, *links.chat);
    return game;
}

// The lineup window's chat and internet controls, and its close when the game's parts go.
void followGame(Program& program, frmGameLineups* window, const InternetLinks& links, InternetGame& game)
{
    if (links.chat)
        plugLineupChat(*window, *links.chat);
    QPointer<frmGameLineups> opened(window);
    auto lost = std::make_shared<std::optional<NetSession::Roles>>();
    NetSession* session = links.session;
    game.sessionEnded = [lost, session](SessionEnd how) {
        if (how == SessionEnd::ConnectionBox)
            *lost = session->endedRoles();
    };
    QObject::connect(
        &game, &QObject::destroyed, window, [&program, opened, lost] { closeGameLeftOpen(program, opened, *lost); });
    if (links.lineupWindowOpened)
        links.lineupWindowOpened(*window, game);
}

} // namespace

frmGameLineups* openInternetLineups(Program& program, const InternetLinks& links, LineupWindowLinks lineupLinks)
{
    InternetGame& game = beginGame(links, lineupLinks);
    const Side front = game.play.manages(Side::Visitor) ? Side::Visitor : Side::Home;
    frmGameLineups* window = openInternetGameLineups(program, front, std::move(lineupLinks));
    followGame(program, window, links, game);
    return window;
}

std::optional<ResumedGameStart> resumeGameToHost(Program& program, const LineupWindowLinks& lineupLinks)
{
    GameSeams seams
        = lineupLinks.gameSeams ? lineupLinks.gameSeams(program) : frmGame::windowSeams(program, clockSeed());
    const ResumeOutcome outcome = ResumeSavedGame(program, *seams.files);
    if (!outcome.resumed) {
        program.messages().setDialogColors(DialogScheme::GameWarning);
        program.messages().msgBox(
            outcome.message, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Resume Saved Game"));
        return std::nullopt;
    }
    if (!sendableToGuest(program))
        return std::nullopt;
    return ResumedGameStart{outcome.chartInForce, outcome.random};
}

frmGameLineups* openInternetResumedGame(
    Program& program, const InternetLinks& links, LineupWindowLinks lineupLinks, const ResumedGameStart& resumed)
{
    InternetGame& game = beginGame(links, lineupLinks);
    GameSeams seams = lineupLinks.gameSeams(program);
    if (resumed.random)
        seams.random = std::make_unique<SeededGameRandom>(*resumed.random);
    auto* window = new frmGameLineups(program, std::move(lineupLinks));
    // Game control is decided when play goes on: the chart put in force after the lineup of the
    // copy that resumes it (until then the control letter is lineup control's).
    window->openResumeFace(
        std::move(seams), resumed.chartInForce, game.play.manages(Side::Visitor) ? Side::Visitor : Side::Home);
    followGame(program, window, links, game);
    return window;
}

void plugInternetGameLineups(frmGameLineups& window, Program& program, NetSession& session, InternetGame& game)
{
    QPointer<InternetGame> parts(&game);
    LineupScreenInternet* plugged = plugLineupInternet(
        window, program, session, game.lineups, game.control, [parts]() -> std::unique_ptr<NetLink> {
            if (!parts)
                return std::make_unique<NullNetLink>();
            return std::make_unique<SessionPlayLink>(*parts);
        });
    plugged->followParts(game);
}
