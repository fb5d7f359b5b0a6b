// The play and state messages read into the engine's terms: a sheet or half-inning the game does
// not know is refused before anything changes.
#include "net/ingame/PlayMessages.h"
#include "state/game/GameState.h"

#include <gtest/gtest.h>

TEST(PlayMessages, TheSheetAndHalfInningTravelAsTheirLetters)
{
    GameState game;
    game.HalfInning = Side::Home;
    game.play.SheetCode = ChartSheet::WalkStrikeout;
    const SanityResult sanity = composeSanityResult(game);
    EXPECT_EQ(sanity.sheet, "BBSO");
    EXPECT_EQ(sanity.halfInning, QLatin1Char('H'));
    EXPECT_EQ(composePlayResult(game).sheet, "BBSO");

    const RemoteState state = remoteStateOf(sanity);
    EXPECT_EQ(state.sheet, ChartSheet::WalkStrikeout);
    EXPECT_EQ(state.halfInning, Side::Home);
    PlayResult play;
    play.sheet = QStringLiteral("Bt");
    EXPECT_EQ(remoteThrowOf(play).sheet, ChartSheet::Bunt);
}

TEST(PlayMessages, AnUnknownSheetOrHalfInningIsAMismatch)
{
    PlayResult play;
    play.sheet = QStringLiteral("Q");
    EXPECT_THROW(remoteThrowOf(play), RemoteMismatch);

    SanityResult sanity;
    sanity.sheet = QStringLiteral("P");
    sanity.halfInning = QLatin1Char('T');
    EXPECT_THROW(remoteStateOf(sanity), RemoteMismatch);
    sanity.halfInning = QLatin1Char('V');
    sanity.sheet = QStringLiteral("bt");
    EXPECT_THROW(remoteStateOf(sanity), RemoteMismatch);
}
