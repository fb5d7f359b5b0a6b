// A two-copy game saved by the host, its session ended, and resumed in a new session: the host
// reads the saved game back and hosts it, the start-up carries the game to the guest, and both
// copies play on from where it stood.
#include "support/NetGameHarness.h"

#include "support/CheckedGameSeams.h"

#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "net/ingame/InternetPlay.h"
#include "net/session/ErrorBoxes.h"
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

void NetGameHarness::resumeInNewSession()
{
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
    const QString guestSide = program.net.GuestTeamSide;
    host.session.startHosting(QStringLiteral("Release 13.4"), QDateTime(QDate(1985, 5, 10), QTime(21, 0)));
    program.net.GuestTeamSide = guestSide;
    program.game.InGameLineupChange = true;
    spoil(guest.program->game);
    host.startupDone = guest.startupDone = false;
    host.startup.host({.progress = {}, .finished = [this] { host.startupDone = true; }, .stopped = {}});
    ASSERT_TRUE(join());
    runStartup();
    ASSERT_TRUE(host.startupDone && guest.startupDone) << "the resumed game's start-up passed Done";
    // The host throws on from its saved stream; the guest, which saved nothing, afresh.
    armGame(host, outcome.random);
    armGame(guest);
    host.engine->resume(outcome.chartInForce);
    guest.engine->resume(outcome.chartInForce);
}
