// A post-season game between two copies: the host reads its season's figures again at its own
// changes and at its statistics toggle, and both copies go on settling the plays on the same charts.
#include "TwoLineupWindows.h"

#include "game/setup/PitcherRest.h"

#include <gtest/gtest.h>

namespace {

using namespace lineupwindows;

// A pitch with the host's side in the field and the host holding control.
bool hostFieldsAPitch(TwoWindows& copies)
{
    return atAPitchToABatter(copies) && copies.host.internet->manages(copies.host.game().fieldingSide());
}

TEST(PostSeasonInternet, TheHostsChangesAndStatisticsToggleKeepTheReleasedPitchersPoorChart)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        LineupCopy& host = copies.host;
        SeasonBuilder(*host.program().season.SeasonDb)
            .makeTournament({host.fixture.visitors.teamId, host.fixture.home.teamId});
        host.program().rules.TourneyMode = -1;
        host.program().rules.TourneyType = QStringLiteral("P");
        copies.startGame();
        ASSERT_TRUE(host.screen() && copies.guest.screen());
        GameState& hostGame = host.game();
        GameState& guestGame = copies.guest.game();
        copies.playUntil([&] { return atAPitchToABatter(copies); });
        if (HasFatalFailure())
            return;

        // The side in the field has run out of rested pitchers: on both copies its resting
        // reliever may pitch, on the poor chart, and he comes in.
        const Side fielding = hostGame.fieldingSide();
        const std::int32_t reliever = benchPitcher(hostGame.side(fielding), QStringLiteral("R"));
        const QString name = pitcherName(hostGame.side(fielding), reliever);
        ASSERT_FALSE(name.isEmpty());
        for (GameState* game : {&hostGame, &guestGame}) {
            game->side(fielding).RestingPitchers = {{name, reliever, 2}};
            ASSERT_TRUE(WarnNoRestedPitchers(*game, fielding));
        }
        LineupCopy& fielder = copies.managing(fielding);
        openLineupWindow(fielder);
        copies.settle();
        fielder.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        dragToLineup(*fielder.window, name, LineupPitcherRow);
        fielder.window->cmdPlay->click();
        copies.settle();
        ASSERT_FALSE(fielder.window->isVisible()) << fielder.boxes().last().text.toStdString();

        // The host looks at the regular season's figures in a change it leaves unmade.
        copies.playUntil([&] { return hostFieldsAPitch(copies); });
        if (HasFatalFailure())
            return;
        openLineupWindow(host);
        copies.settle();
        host.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherStats));
        ASSERT_TRUE(host.window->chkToggleStats->isVisible());
        host.window->chkToggleStats->click();
        EXPECT_EQ(host.window->chkToggleStats->text(), "Post Seaso&n Stats");
        host.window->cmdCancel->click();
        copies.settle();
        ASSERT_FALSE(host.window->isVisible());

        // The change left unmade read the post season's figures again, and the button says so.
        openLineupWindow(host);
        copies.settle();
        host.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherStats));
        EXPECT_TRUE(host.program().flags.ShowPostSeasonStats);
        EXPECT_EQ(host.window->chkToggleStats->text(), "Regular Seaso&n Stats");
        host.window->cmdCancel->click();
        copies.settle();

        for (GameState* game : {&hostGame, &guestGame}) {
            const GameSide& side = game->side(fielding);
            const auto record = std::find_if(side.Pitchers.begin(), side.Pitchers.end(),
                [&](const PitcherRecord& pitcher) { return pitcher.playerID == reliever; });
            ASSERT_NE(record, side.Pitchers.end());
            EXPECT_EQ(record->tiredRating, 40) << (game == &hostGame ? "host" : "guest");
            EXPECT_EQ(record->PitchCell[size_t(25 - FirstChartNumber)], "1+");
        }
        copies.playUntil([] { return true; });
    }
}

} // namespace
