// The available-pitcher check, and the lineup window's views built from the game in progress.
#include "game/rostergrids/LineupRosterViews.h"
#include "game/rostergrids/RosterFixture.h"

#include "state/game/GameState.h"
#include "state/game/PreGameState.h"
#include "state/season/LeagueRules.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rostertest;

// Each case changes a side on which nobody can pitch and checks the answer. Available means that
// somebody can come in or that the check does not apply. When nobody is left, a forced change
// answers Release and an unforced one Warn.
TEST(RosterAvailablePitcherCheck, AnswersAvailableWarnOrRelease)
{
    // Two pitchers: one resting, one injured, unless a case changes them.
    const auto noneLeft = [] {
        Roster side;
        side.pitchers = {pitcher(1, "Rest"), pitcher(2, "Hurt")};
        // The entry carries the pitcher's name and no Lahman ID, so the check must work out which
        // man is meant. The namesake cases below turn on this.
        side.resting = {{"Rest", 1, 2}};
        side.pitchers[1].InjuredDaysRemaining = 3;
        return side;
    };
    // A fit pitcher, record `id`, and a batting line of this game of type `lineType` with his number,
    // in centre field.
    const auto fieldingPitcher = [](const char* lineType, std::int32_t id) {
        // Captures by value because the inner function is kept in the case table and called after
        // fieldingPitcher has returned.
        return [lineType, id](Roster& s) {
            s.pitchers.push_back(pitcher(id, "Field"));
            // The line's type decides which table its number refers to: 3 with "P" is this
            // pitcher, while 3 with "B" is batter record 3, who is somebody else.
            s.battingLines
                = {{.PlayerID = id, .PlayerType = lineType, .PlayerName = "Field", .Position = "CF", .Active = true}};
            s.settings.InGameLineupChange = true;
        };
    };
    // A man in both tables: his batter's record in this game's batting lines, `active` or taken
    // out, and a fit pitcher's record with the same Lahman ID (`pitcherLahmanID`).
    const auto twoWayMan = [](bool active, const char* pitcherLahmanID) {
        return [active, pitcherLahmanID](Roster& s) {
            s.batters = {batter(20, "Two Way")};
            s.batters[0].LahmanPlayerID = QStringLiteral("wayto01");
            s.pitchers.push_back(pitcher(3, "Two Way"));
            // The same ID as the batter's makes the two records one man; a different ID makes the
            // pitcher a namesake whom the batting line does not touch.
            s.pitchers.back().LahmanPlayerID = QString::fromLatin1(pitcherLahmanID);
            // The line points at batter record 20, so the pitcher's record 3 can be reached from
            // it through the Lahman ID alone. Taken out, the man is lost as a pitcher too; still
            // active, he may move to the mound.
            s.battingLines
                = {{.PlayerID = 20, .PlayerType = "B", .PlayerName = "Two Way", .Position = "SS", .Active = active}};
            s.settings.InGameLineupChange = true;
        };
    };
    const struct {
        const char* what;
        // Left empty where the side is to stay as it is. Calling an empty std::function throws,
        // hence the test before the call in the loop.
        std::function<void(Roster&)> change;
        bool forced;
        AvailablePitchers answer;
    } cases[] = {
        {"nobody left", {}, false, AvailablePitchers::Warn},
        {"nobody left in a forced change", {}, true, AvailablePitchers::Release},
        {"a fit pitcher", [](Roster& s) { s.pitchers.push_back(pitcher(3, "Fine")); }, false,
            AvailablePitchers::Available},
        {"unattended play", [](Roster& s) { s.settings.PlayToActive = true; }, false, AvailablePitchers::Available},
        {"shortage dealt with", [](Roster& s) { s.settings.UnrestedPitchersUsed = true; }, true,
            AvailablePitchers::Available},
        {"resting released", [](Roster& s) { s.settings.restingReleased = true; }, false, AvailablePitchers::Available},
        {"injuries do not count in an exhibition", [](Roster& s) { s.settings.ExhibitionGame = true; }, false,
            AvailablePitchers::Available},
        {"no pitcher rows",
            [](Roster& s) {
                // Replaces both pitchers, so neither the resting nor the injured man of the
                // starting side is left. Nobody can be listed from these two, and that counts as a
                // shortage, not as nothing to check.
                s.pitchers = {pitcher(3, "Idle"), pitcher(4, "Gone")};
                s.pitchers[0].Inactive = -1;
                s.pitchers[1].NoLongerWithTeam = -1;
            },
            true, AvailablePitchers::Release},
        {"a namesake of a resting pitcher rests too", [](Roster& s) { s.pitchers.push_back(pitcher(3, "Rest")); },
            false, AvailablePitchers::Warn},
        {"another man of the resting pitcher's name does not",
            [](Roster& s) {
                // Gives the resting man an ID, so that the newcomer of the same name with another
                // ID can be told from him and stays fit. In the case before this one neither had
                // been given an ID, and the name decided.
                s.pitchers[0].LahmanPlayerID = "restin01";
                s.pitchers.push_back(pitcher(3, "Rest"));
                s.pitchers.back().LahmanPlayerID = "restin02";
            },
            false, AvailablePitchers::Available},
        {"the resting man's other record rests",
            [](Roster& s) {
                s.pitchers[0].LahmanPlayerID = "restin01";
                s.pitchers.push_back(pitcher(3, "Rest", "R"));
                // The reverse of the case above: two records with one ID are one man, so his rest
                // covers the second record as well.
                s.pitchers.back().LahmanPlayerID = "restin01";
            },
            false, AvailablePitchers::Warn},
        {"another man of the name of who pitched today may pitch during the game",
            [](Roster& s) {
                s.pitchers.push_back(pitcher(3, "Used"));
                s.pitchers.back().LahmanPlayerID = "usedpi01";
                s.pitchers.push_back(pitcher(5, "Used"));
                s.pitchers.back().LahmanPlayerID = "usedpi02";
                // The number 5 leads to the record with usedpi02. Record 3 shares the name but not
                // the ID, so he has not pitched today and is still available.
                s.usedPitchers = {{.PitcherID = 5, .PitcherName = "Used"}};
                s.settings.InGameLineupChange = true;
            },
            false, AvailablePitchers::Available},
        {"who pitched today counts before the game",
            [](Roster& s) {
                s.pitchers.push_back(pitcher(3, "Used"));
                s.usedPitchers = {{.PitcherName = "Used"}};
            },
            false, AvailablePitchers::Available},
        {"but not during it",
            [](Roster& s) {
                s.pitchers.push_back(pitcher(3, "Used"));
                s.usedPitchers = {{.PitcherName = "Used"}};
                // The sole difference from the case before: the same list of used pitchers rules a
                // man out once the game is under way, and not earlier.
                s.settings.InGameLineupChange = true;
            },
            false, AvailablePitchers::Warn},
        // The last fit pitcher already plays the field: the resting men are the only ones left.
        {"a pitcher playing the field during the game", fieldingPitcher("P", 3), true, AvailablePitchers::Release},
        {"a pitcher playing the field, unforced", fieldingPitcher("P", 3), false, AvailablePitchers::Warn},
        {"a batter's line of the pitcher's record number is not his", fieldingPitcher("B", 3), true,
            AvailablePitchers::Available},
        {"another man of the fielding pitcher's name may come in",
            [&](Roster& s) {
                // Adds record 3 and his line in the field; the statements after it then change
                // both. The table holds this function by reference to the helper, which lives
                // until the end of the test.
                fieldingPitcher("P", 3)(s);
                s.pitchers.back().LahmanPlayerID = "fieldr01";
                // Moves the line to record 4, added last. Record 3 is then out through the shared
                // ID fieldr01 and not through his own number, and record 5, with fieldr02, is the
                // one who may come in.
                s.battingLines.front().PlayerID = 4;
                s.pitchers.push_back(pitcher(5, "Field"));
                s.pitchers.back().LahmanPlayerID = "fieldr02";
                s.pitchers.push_back(pitcher(4, "Field"));
                s.pitchers.back().LahmanPlayerID = "fieldr01";
            },
            true, AvailablePitchers::Available},
        {"a man who left the game under his batter's record", twoWayMan(false, "wayto01"), false,
            AvailablePitchers::Warn},
        {"he leaves only the resting men in a forced change", twoWayMan(false, "wayto01"), true,
            AvailablePitchers::Release},
        {"while his batter's record plays he may still pitch", twoWayMan(true, "wayto01"), false,
            AvailablePitchers::Available},
        {"another man of his name who never played may pitch", twoWayMan(false, "wayto02"), false,
            AvailablePitchers::Available},
    };
    for (const auto& c : cases) {
        // A new side for each case, as the changes add pitchers and switch settings that would
        // otherwise carry over into the next one.
        Roster side = noneLeft();
        if (c.change)
            c.change(side);
        EXPECT_EQ(checkAvailablePitchers(side.input(), c.forced), c.answer) << c.what;
    }
}

namespace {

class RosterLineupViews : public ::testing::Test {
protected:
    RosterLineupViews()
    {
        // One fit pitcher on each side, so hurting or resting him is enough to make that side
        // short while the other one is not.
        for (Side s : BothSides) {
            game.side(s).Batters = {batter(11, "Able")};
            game.side(s).Pitchers = {pitcher(1, "Pitts")};
        }
    }

    // Passes the same game and view state each time. A call can change both, so a second call in a
    // test sees what the first one left behind; several expectations depend on that order.
    LineupRosterBuild build(Side side, RosterViewKind kind, bool forced = false)
    {
        return buildLineupRosterView(game, side, kind, state, pregame, rules, forced);
    }

    GameState game;
    PreGame pregame;
    LeagueRules rules;
    // Remembers which view was built last. One state serves both sides here, and GoogleTest makes
    // a new fixture object for each test, so nothing is left over from another one.
    RosterViewState state;
};

} // namespace

// Two separate memories are at work: a flag on the side stops a second warning, and the view state
// stops a second build. Either can apply without the other, so the result holds the shortage and
// the view as separate optional parts.
TEST_F(RosterLineupViews, AShortSideIsWarnedOnceAndAViewIsBuiltUnlessCurrent)
{
    game.Visitor.Pitchers[0].InjuredDaysRemaining = 2;
    LineupRosterBuild first = build(Side::Visitor, RosterViewKind::PitcherChart);
    ASSERT_TRUE(first.shortage);
    EXPECT_EQ(
        first.shortage->prompt.text, "Warning!  There are no pitchers available to replace your current pitcher!");
    EXPECT_EQ(first.shortage->prompt.title, "Choose Pitchers and Lineups");
    EXPECT_EQ(first.shortage->prompt.tone, PromptTone::Refusal);
    // An unforced shortage changes nothing that the other player would have to be told, so there
    // is a prompt and no message.
    EXPECT_TRUE(first.shortage->peerMessage.isEmpty());
    // The check answers Available while this flag is set, so it has to be set along with the
    // warning or the prompt would return at each build.
    EXPECT_TRUE(game.Visitor.UnrestedPitchersUsed);
    ASSERT_TRUE(first.view);
    EXPECT_EQ(first.view->kind, RosterViewKind::PitcherChart);
    EXPECT_EQ(state.current(), RosterViewKind::PitcherChart);

    const LineupRosterBuild again = build(Side::Visitor, RosterViewKind::PitcherChart);
    EXPECT_FALSE(again.shortage) << "warned once";
    EXPECT_FALSE(again.view) << "the view is current";

    // Dropping the mark makes the next request build the view again, as is needed after the data
    // behind it has changed.
    state.clear(RosterViewKind::PitcherChart);
    EXPECT_TRUE(build(Side::Visitor, RosterViewKind::PitcherChart).view);
    EXPECT_TRUE(build(Side::Visitor, RosterViewKind::BatterProb).view);
    // One view is current at a time: building the batter chances displaced the pitcher chart,
    // which will be built afresh when it is next asked for.
    EXPECT_FALSE(state.isCurrent(RosterViewKind::PitcherChart));
    EXPECT_TRUE(state.isCurrent(RosterViewKind::BatterProb));

    const LineupRosterBuild home = build(Side::Home, RosterViewKind::PitcherChart);
    EXPECT_FALSE(home.shortage) << "the home side has its pitcher";
    // The flag is kept for each side, so the visitors' shortage neither silences nor triggers a
    // warning for the home side.
    EXPECT_FALSE(game.Home.UnrestedPitchersUsed);
}

TEST_F(RosterLineupViews, AForcedChangeReleasesTheShortSidesRestingPitchers)
{
    game.Home.Team.shortName = "Hawks";
    game.Home.RestingPitchers = {{"Pitts", 1, 2}};
    game.InGameLineupChange = true;
    // Marks the view as already built, so that without the release the call would return no view.
    // The view that comes back below is thus due to the release alone.
    state.markBuilt(RosterViewKind::PitcherChart);

    const LineupRosterBuild built = build(Side::Home, RosterViewKind::PitcherChart, true);
    ASSERT_TRUE(built.shortage);
    EXPECT_EQ(built.shortage->prompt.title, "No Available Pitchers");
    EXPECT_TRUE(built.shortage->prompt.text.contains("Hawks"));
    EXPECT_EQ(built.shortage->peerMessage, "HPR,");
    EXPECT_TRUE(game.Home.RestingReleased);
    EXPECT_TRUE(game.Home.UnrestedPitchersUsed);
    // The release writes to the pitcher's record in the game itself, so it lasts beyond this build
    // and is not just a matter of display.
    EXPECT_EQ(game.Home.Pitchers[0].tiredRating, 40) << "the ineffective chart";
    ASSERT_TRUE(built.view) << "the release changed the data, so the current view is built again";
    // Once released, the resting man has his number back and can be chosen, although the caption
    // still lists his rest.
    EXPECT_EQ(listedNumbers(*built.view->grid), "1");
    EXPECT_EQ(built.view->companions.pitcherRest, "Pitcher Rest: Pitts(2)");
    EXPECT_FALSE(game.Visitor.RestingReleased);
}

TEST_F(RosterLineupViews, TheInputReadsTheSideTheGameAndTheRules)
{
    GameSide& home = game.Home;
    home.SeasonGamesPlayed = 40;
    home.TourneyGamesPlayed = 5;
    // Zero here while the season count is 40, so taking the games from the wrong field would show
    // at once.
    home.GamesPlayed = 0;
    home.RestingReleased = true;
    home.GameBatters = {{.PlayerName = "Able"}};
    game.ActualTeamAB = 5000;
    game.ActualTeamIPOuts = 4300;
    game.InGameLineupChange = true;
    pregame.ExhibitionGame = true;
    // The rules store true as -1; the input turns it into a bool, which the combined check below
    // reads as true.
    rules.BatterBBSORating = -1;
    rules.TourneyType = "P";
    const RosterViewInput input = lineupRosterInput(game, Side::Home, pregame, rules, {.ShowByPosition = "SS"});
    EXPECT_EQ(input.side, Side::Home);
    // The same address means that the input looks at the game's own batters and does not copy
    // them. The game must outlive the input, and the list must not be resized while the input is
    // in use.
    EXPECT_EQ(input.batters.data(), home.Batters.data());
    EXPECT_EQ(input.battingLines.size(), 1u);
    EXPECT_EQ(input.teamGames, 40) << "every game of the season row, exhibition or not";
    EXPECT_EQ(input.teamTourneyGames, 5);
    EXPECT_TRUE(input.restingReleased);
    EXPECT_TRUE(input.hasActualTotals());
    EXPECT_TRUE(input.InGameLineupChange && input.ExhibitionGame && input.BatterBBSORating);
    // None of these was set above, so they must come out false: a setting must not be switched on
    // by its neighbours.
    EXPECT_FALSE(input.PitcherStamina || input.TourneyMode || input.PlayToActive);
    EXPECT_EQ(input.TourneyType, "P");
    EXPECT_EQ(input.options.ShowByPosition, "SS");
}

TEST_F(RosterLineupViews, ADragCarriesAPlayerOnlyFromTheNameOfARowThatCanBePicked)
{
    game.Visitor.Batters.push_back(batter(12, "Baker"));
    // Baker's block starts at row 1 + 3 = 4. His injury leaves that row without a number, and so
    // without a player to pick.
    game.Visitor.Batters[1].InjuredDaysRemaining = 4;
    // Takes the view out of a temporary result into a local object. A reference into that result
    // would dangle as soon as the statement ended.
    const RosterView view = *build(Side::Visitor, RosterViewKind::BatterChart).view;
    const GridModel& g = *view.grid;
    const RosterProfile profile = lineupRosterProfile();

    // Row 1, column 3 is the name on the first row of Able's block. The pick takes the number and
    // the letter from the row and the name from the cell; any other place gives an empty result,
    // which means that no drag starts.
    const std::optional<RosterPick> able = rosterDragPick(g, 1, 3, profile);
    ASSERT_TRUE(able);
    EXPECT_EQ(able->playerID, 11);
    EXPECT_EQ(able->kind, "B");
    EXPECT_EQ(able->playerName, "Able");
    EXPECT_FALSE(rosterDragPick(g, 1, 2, profile)) << "not the name column";
    EXPECT_FALSE(rosterDragPick(g, 2, 3, profile)) << "a second row";
    EXPECT_FALSE(rosterDragPick(g, 4, 3, profile)) << "an injured player";
    EXPECT_FALSE(rosterDragPick(g, 0, 3, profile)) << "the header";
}

TEST(RosterViews, TheDefaultViewFollowsTheGameSetting)
{
    const struct {
        // The comparison respects case, and an unknown or blank setting falls back to the chart:
        // "p" gives the batter chart where "P" gives the chances.
        const char* setting;
        // Chooses between the batter and the pitcher view of the same sort, so one setting serves
        // both halves of the window.
        bool batters;
        RosterViewKind view;
    } cases[] = {
        {"P", true, RosterViewKind::BatterProb},
        {"R", false, RosterViewKind::PitcherStats},
        {"L", false, RosterViewKind::PitcherChart},
        {" ", true, RosterViewKind::BatterChart},
        {"p", true, RosterViewKind::BatterChart},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultRosterView(c.setting, c.batters), c.view) << c.setting;
    EXPECT_EQ(rosterTabCaption(RosterViewKind::BatterStats, lineupRosterProfile()), "Batter Computer Stats");
    EXPECT_EQ(rosterGridOf(RosterViewKind::PitcherProb), RosterGrid::Prob);
}
