// A two-copy game saved by the host, its session ended, and resumed in a new session: the host
// reads the saved game back and hosts it, the start-up carries the game to the guest, and both
// copies play on from where it stood.
#include "support/NetGameHarness.h"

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

void NetGameHarness::saveAndLeave()
{
    Program& program = *host.program;
    const SaveOutcome saved = SaveGame(program, host.engine->seams());
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    savedAndLeft = true;
    // The host's person leaves the session; the guest's is told, and leaves too.
    host.session.quit();
    settle();
    EXPECT_EQ(guest.folder.fakes.messages->last().text, opponentQuitText(true));
    guest.session.quit();
    settle();
    EXPECT_EQ(host.program->app.InternetHost, 0);
    EXPECT_EQ(guest.program->app.InternetGuest, 0);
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
    for (NetGameCopy* copy : {&host, &guest})
        armGame(*copy);
    host.engine->resume(outcome.chartInForce);
    guest.engine->resume(outcome.chartInForce);
}
