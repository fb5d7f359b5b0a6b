// A two-copy game saved by the host, its session ended, and resumed in a new session: the host
// reads the saved game back and hosts it, the start-up carries the game to the guest, and both
// copies play on from where it stood.
#include "support/NetGameHarness.h"

#include "support/CheckedGameSeams.h"

#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/SessionGame.h"
#include "net/session/ErrorBoxes.h"
#include "net/windows/InternetGameStart.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"

#include <gtest/gtest.h>

namespace {

// Where the game stood, spoilt on a copy: what it holds after the resume must have been read back
// or have come with the start-up.
void spoil(GameState& game)
{
    game.Inning = 1;
    game.Outs = 0;
    game.HalfInning = Side::Home;
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        team.Runs = team.Hits = 0;
        team.GameBatters.clear();
        team.UsedPitchers.clear();
        team.LineupDetails = LineupDetails{};
    }
    for (int row = 0; row < game.scoreSheet.VisitorBatters.rowCount(); ++row)
        game.scoreSheet.VisitorBatters.setText(row, 6, QString());
}

} // namespace

bool NetGameHarness::saveDue() const
{
    const GameState& game = host.program->game;
    if (variant_.saveAtInning == 0 || savedAndLeft || game.Inning < variant_.saveAtInning
        || game.HalfInning != Side::Visitor || host.engine->nextInput().kind != NextInput::Kind::Throw
        || guest.engine->nextInput().kind != NextInput::Kind::Throw)
        return false;
    if (!variant_.saveAfterErrorOnFirstAndThird)
        return true;
    const LineupDetails& bases = game.batting().LineupDetails;
    return lastMoveErred_ && bases.RunnerOnFirst != 0 && bases.RunnerOnSecond == 0 && bases.RunnerOnThird != 0;
}

void NetGameHarness::saveAndLeave()
{
    Program& program = *host.program;
    savedRecord = gameRecord(program.game);
    savedState = resumeState(program.game);
    hostDiceAtSave = host.dice->position();
    const SaveOutcome saved = SaveGame(program, host.engine->seams());
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    savedAndLeft = true;
    // The host's person leaves the session; the guest's is told, and leaves too.
    host.session.quit();
    settle();
    EXPECT_EQ(guest.folder.fakes.messages->last().text, opponentQuitText(true));
    guest.session.quit();
    settle();
    EXPECT_FALSE(host.program->app.InternetHost);
    EXPECT_FALSE(guest.program->app.InternetGuest);
}

QStringList NetGameHarness::resumeState(GameState& game)
{
    QStringList lines = FormatGameStateLines(game);
    for (Side side : BothSides)
        for (const UsedPitcherSlot& pitcher : game.side(side).UsedPitchers)
            lines << QStringLiteral("RunnersOnBase.%1.%2=%3")
                         .arg(sideLetter(side))
                         .arg(pitcher.PitcherID)
                         .arg(pitcher.RunnersOnBase);
    return lines;
}

// The host offers the saved game again, keeping the side its guest had; the guest's game is
// spoiled so that only what the start-up brings can fill it.
void NetGameHarness::hostAgainForResume()
{
    Program& program = *host.program;
    const QString guestSide = program.net.GuestTeamSide;
    host.session.startHosting(QStringLiteral("Release 13.4"), QDateTime(QDate(1985, 5, 10), QTime(21, 0)));
    program.net.GuestTeamSide = guestSide;
    program.game.InGameLineupChange = true;
    spoil(guest.program->game);
    host.startupDone = guest.startupDone = false;
}

void NetGameHarness::resumeInNewSession()
{
    if (variant_.resume != NetGameVariant::Resume::Direct) {
        resumeThroughWindows();
        return;
    }
    Program& program = *host.program;
    // As hosting a scheduled game whose saved game is chosen leaves it.
    program.pregame.ResumingSavedGame = true;
    program.pregame.InternetResume = true;
    program.game.Roles = ManagerRoles::all(0);
    spoil(program.game);
    DiskGameFiles files;
    const ResumeOutcome outcome = ResumeSavedGame(program, files);
    ASSERT_TRUE(outcome.resumed) << outcome.message.toStdString();
    EXPECT_EQ(outcome.random, hostDiceAtSave) << "the host's dice throw on from where they stood";
    hostAgainForResume();
    host.startup.host({.progress = {}, .finished = [this] { startupPassed(host); }, .stopped = {}});
    ASSERT_TRUE(join());
    runStartup();
    ASSERT_TRUE(host.startupDone && guest.startupDone) << "the resumed game's start-up passed Done";
    // The host throws on from its saved stream; the guest, which saved nothing, afresh.
    armGame(host, outcome.random);
    armGame(guest);
    host.engine->resume(outcome.chartInForce);
    guest.engine->resume(outcome.chartInForce);
}

void NetGameHarness::resumeThroughWindows()
{
    // What served the first session's games goes; the windows' game brings its own parts.
    for (NetGameCopy* copy : {&host, &guest}) {
        copy->exchange = nullptr;
        copy->ownExchange.reset();
        copy->engine = nullptr;
        copy->ownEngine.reset();
        copy->play = nullptr;
        copy->dice = nullptr;
        copy->person = nullptr;
        copy->chat = std::make_unique<InternetChat>(*copy->program, copy->session);
        copy->sessionGame = std::make_unique<SessionGame>(*copy->program, copy->session);
    }
    Program& program = *host.program;
    // As the scheduled-game window's Host leaves a chosen game that has a saved game.
    program.pregame.ResumingSavedGame = true;
    program.pregame.InternetResume = true;
    program.game.Roles = ManagerRoles::all(0);
    spoil(program.game);
    const std::optional<ResumedGameStart> read
        = resumeGameToHost(program, {.gameSeams = [this](Program&) { return GameSeams::headless(variant_.seed); }});
    ASSERT_TRUE(read) << host.folder.fakes.messages->last().text.toStdString();
    EXPECT_EQ(read->random, hostDiceAtSave) << "the host's dice throw on from where they stood";
    hostResumed_ = std::make_unique<ResumedGameStart>(*read);
    hostAgainForResume();
    startupDone_ = [this](NetGameCopy& copy) { openResumedWindows(copy); };
    host.startup.host({.progress = {}, .finished = [this] { startupPassed(host); }, .stopped = {}});
    ASSERT_TRUE(join());
    runStartup();
    startupDone_ = nullptr;
    ASSERT_TRUE(host.startupDone && guest.startupDone) << "the resumed game's start-up passed Done";

    // Each copy shows its resume face; the one holding lineup control may press Resume Play.
    NetGameCopy* holder = nullptr;
    for (NetGameCopy* copy : {&host, &guest}) {
        ASSERT_TRUE(copy->lineupWindow && copy->lineupWindow->resumeFace()) << copy->name().toStdString();
        ASSERT_TRUE(copy->engine && copy->play && copy->exchange) << copy->name().toStdString();
        const auto* resume = copy->lineupWindow->findChild<CommandButton*>(QStringLiteral("cmdPlay"));
        ASSERT_NE(resume, nullptr);
        EXPECT_EQ(resume->text(), QStringLiteral("Resume Play"));
        if (resume->isEnabled()) {
            EXPECT_EQ(holder, nullptr) << "one copy holds lineup control";
            holder = copy;
        }
    }
    ASSERT_EQ(holder, &guest) << "the guest holds lineup control first";
    NetGameCopy& other = &guest == holder ? host : guest;
    if (variant_.pinchHitterAtResume) {
        pinchHitInResumeFace(*holder);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    holder->lineupWindow->findChild<CommandButton*>(QStringLiteral("cmdPlay"))->click();
    if (variant_.resume == NetGameVariant::Resume::WindowsCrossed) {
        // The other copy's person asks for lineup control before that lineup has arrived; the
        // holder's person would grant it.
        auto* request = other.lineupWindow->findChild<CommandButton*>(QStringLiteral("chkInternetControl"));
        ASSERT_TRUE(request && request->isEnabled());
        request->click();
        holder->folder.fakes.messages->answerNext(MsgAnswer::Yes);
    }
    const std::size_t boxesBefore = holder->folder.fakes.messages->shown.size();
    settle();
    if (variant_.resume == NetGameVariant::Resume::WindowsCrossed) {
        // The request crossed the holder's Resume Play: once play goes on there is no lineup
        // control to hand over, so it is refused without asking.
        const auto& shown = holder->folder.fakes.messages->shown;
        for (std::size_t i = boxesBefore; i < shown.size(); ++i)
            EXPECT_NE(shown[i].title, QStringLiteral("Request Internet Control")) << shown[i].text.toStdString();
        holder->folder.fakes.messages->answers.clear();
    }
    EXPECT_NE(host.play->holdsControl(), guest.play->holdsControl()) << "one copy holds game control\n"
                                                                     << stuck().toStdString();
    for (NetGameCopy* copy : {&host, &guest}) {
        SCOPED_TRACE(copy->name().toStdString());
        EXPECT_FALSE(copy->lineupWindow->resumeFace()) << "play went on";
        ASSERT_NE(copy->lineupWindow->gameScreen(), nullptr);
        EXPECT_TRUE(copy->lineupWindow->gameScreen()->isVisible());
        EXPECT_EQ(copy->dice->position(), copy->diceAtOpen) << "the resume threw no dice";
    }
}
