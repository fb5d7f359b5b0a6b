// A person changes both sides' lineups through the lineup window during play, with and without the
// DH, and the game is played to its end and finished as the game-over window finishes it: the
// lineups the game kept, its box score, the posted logs and fielding rows and the result files must
// show what was played, not what was set up.
#include "game/windows/PlayedLineupsFixture.h"

#include "game/data/GameRosters.h"
#include "game/save/SavedGame.h"
#include "game/save/SavedGameFixture.h"

#include <algorithm>

namespace lineupsplayed {

// The game saved as the game screen saves it and resumed from the file in its place, its lineups
// and box score cleared first: what the file gives back is the game as it was, and the rest of it
// is played on from there.
void PlayedLineups::saveAndResume()
{
    const QString before = saved_game_test::gameDump(game());
    struct Kept {
        SideAsFound found;
        std::int16_t lineupIdx;
        std::array<qint32, 9> lineup;
        bool tired;
        std::int16_t tiredRating, outs;
    };
    std::vector<Kept> kept;
    for (Side side : BothSides) {
        const GameSide& was = team(side);
        kept.push_back({asFound(was), was.LineupIdx, lineup(side).playerID, was.LineupDetails.PitcherTired,
            was.LineupDetails.PitcherTiredRating, was.UsedPitchers.back().IPOuts});
    }
    const SaveOutcome saved = SaveGame(program(), screen->engine().seams());
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    ClearGameRosters(game());
    ClearGameLineups(game());
    const ResumeOutcome resumed = ResumeSavedGame(program(), *fakes.files);
    ASSERT_TRUE(resumed.resumed) << resumed.message.toStdString();
    EXPECT_EQ(saved_game_test::gameDump(game()).toStdString(), before.toStdString());
    for (Side side : BothSides) {
        const Kept& was = kept[side == Side::Visitor ? 0 : 1];
        const GameSide& is = team(side);
        EXPECT_EQ(asFound(is), was.found);
        EXPECT_EQ(is.LineupIdx, was.lineupIdx);
        EXPECT_EQ(lineup(side).playerID, was.lineup);
        EXPECT_EQ(is.LineupDetails.PitcherTired, was.tired);
        EXPECT_EQ(is.LineupDetails.PitcherTiredRating, was.tiredRating);
        EXPECT_EQ(is.UsedPitchers.back().IPOuts, was.outs);
    }
}

void PlayedLineups::pinchHittersAndRunnersStayIn(bool useDH, bool savedAndResumed)
{
    open(useDH, 11);
    ASSERT_TRUE(playUntilHalf(3, Side::Visitor));
    openLineup(Side::Visitor);
    const int up = team(Side::Visitor).LineupDetails.BatterUp;
    ASSERT_NE(benchBatter(Side::Visitor), "") << team(Side::Visitor).Batters.size();
    dropBatter(benchBatter(Side::Visitor), up);
    choose(up, "PH");
    play();

    // A home runner on first or second gives way to a pinch runner, who stays in.
    ASSERT_TRUE(playUntil([&] {
        const LineupDetails& home = team(Side::Home).LineupDetails;
        return game().HalfInning == Side::Home && game().Inning >= 3
            && (home.RunnerOnFirst != 0 || home.RunnerOnSecond != 0);
    }));
    openLineup(Side::Home);
    const LineupDetails& home = team(Side::Home).LineupDetails;
    const int runner = home.RunnerOnFirst != 0 ? home.RunnerOnFirst : home.RunnerOnSecond;
    dropBatter(benchBatter(Side::Home), runner);
    choose(runner, "PR");
    play();

    // A rested pitcher pinch-hits for the home side and stays in.
    ASSERT_TRUE(playUntil([&] { return game().HalfInning == Side::Home && game().Inning >= 6; }));
    openLineup(Side::Home);
    const int homeUp = team(Side::Home).LineupDetails.BatterUp;
    dropPitcher(restedPitcher(Side::Home), homeUp);
    choose(homeUp, "PH");
    play();

    if (savedAndResumed) {
        ASSERT_TRUE(playUntil([&] { return game().Inning >= 7 && game().Outs >= 1; }));
        saveAndResume();
    }
    playToTheEnd();
}

void PlayedLineups::changesInTheField(bool useDH)
{
    open(useDH, 5);
    // Two home fielders trade positions.
    ASSERT_TRUE(playUntilHalf(2, Side::Visitor));
    openLineup(Side::Home);
    const int shortstop = slotAt(Side::Home, "SS");
    const int second = slotAt(Side::Home, "2B");
    choose(shortstop, "2B");
    choose(second, "SS");
    play();

    // Without the DH the home pitcher goes to left field, and nobody pitches until a reliever
    // takes the left fielder's slot; with it a reliever is sent to left field, the pitcher staying.
    ASSERT_TRUE(playUntilHalf(4, Side::Visitor));
    openLineup(Side::Home);
    const int left = slotAt(Side::Home, "LF");
    if (!useDH) {
        choose(slotAt(Side::Home, "P"), "LF");
        window->cmdPlay->click();
        ASSERT_TRUE(window->isVisible()) << "nobody pitches";
        dropPitcher(restedPitcher(Side::Home), left);
    } else {
        dropPitcher(restedPitcher(Side::Home), left);
        choose(left, "LF");
    }
    play();

    // A double switch of the visitors, the reliever dropped first.
    ASSERT_TRUE(playUntilHalf(5, Side::Home));
    openLineup(Side::Visitor);
    const int visitorsLeft = slotAt(Side::Visitor, "LF");
    const int pitcherSlot = useDH ? 0 : slotAt(Side::Visitor, "P");
    dropPitcher(restedPitcher(Side::Visitor), useDH ? LineupPitcherRow : visitorsLeft);
    if (!useDH) {
        dropBatter(benchBatter(Side::Visitor), pitcherSlot);
        choose(pitcherSlot, "LF");
    }
    play();

    // A fielder is refused the mound; the person cancels.
    ASSERT_TRUE(playUntilHalf(6, Side::Home));
    openLineup(Side::Visitor);
    choose(slotAt(Side::Visitor, "CF"), "P");
    EXPECT_NE(boxTexts().find("Selected player cannot pitch."), std::string::npos);
    window->cmdCancel->click();
    EXPECT_FALSE(window->isVisible());

    // Two relievers dropped on the mound one after the other: the second pitches.
    ASSERT_TRUE(playUntilHalf(7, Side::Visitor));
    openLineup(Side::Home);
    const QString first = restedPitcher(Side::Home);
    const int mound = useDH ? LineupPitcherRow : slotAt(Side::Home, "P");
    dropPitcher(first, mound);
    dropPitcher(restedPitcher(Side::Home, first), mound);
    play();

    playToTheEnd();
}

void PlayedLineups::changesTakenBack(bool useDH)
{
    open(useDH, 3);
    // Cancel after several drops, by the Lineup button of the side in the field, then of the side at bat.
    ASSERT_TRUE(playUntilHalf(3, Side::Visitor));
    for (Side side : {Side::Home, Side::Visitor}) {
        SCOPED_TRACE(side == Side::Home ? "home" : "visitors");
        const Found before = found();
        openLineup(side);
        severalDrops(side);
        window->cmdCancel->click();
        ASSERT_FALSE(window->isVisible());
        EXPECT_EQ(changedSince(before).join(", ").toStdString(), "");
        checkNarrated();
    }

    // Undo after several drops on a change the game demands, a hurt man's of the side at bat and
    // of the side in the field: the lineup as the demand left it, and the change still to make.
    ASSERT_TRUE(
        playUntil([&] { return game().Inning >= 4 && team(game().battingSide()).LineupDetails.RunnerOnFirst != 0; }));
    for (const bool batter : {true, false}) {
        SCOPED_TRACE(batter ? "a hurt batter" : "a hurt fielder");
        const Side side = batter ? game().battingSide() : game().fieldingSide();
        const int slot = batter ? team(side).LineupDetails.RunnerOnFirst : slotAt(side, "3B");
        hurt(side, batter ? QStringLiteral("Batter") : QStringLiteral("3B"));
        // The lineup as the demand left it: what Undo puts back with nothing changed.
        window->cmdCancel->click();
        const Found demanded = found();
        dropBatter(benchBatter(side), slot);
        choose(slot, batter ? QStringLiteral("PR") : QStringLiteral("3B"));
        severalDrops(side);
        window->cmdCancel->click();
        ASSERT_TRUE(window->isVisible()) << "the change must still be made";
        EXPECT_EQ(changedSince(demanded).join(", ").toStdString(), "");
        const QString replacement = benchBatter(side);
        dropBatter(replacement, slot);
        choose(slot, batter ? QStringLiteral("PR") : QStringLiteral("3B"));
        play();
        EXPECT_EQ(team(side).LineupDetails.PlayerName[slot].trimmed(), replacement);
    }

    playToTheEnd();
}

void PlayedLineups::injuredMenReplaced(bool useDH)
{
    open(useDH, 8);
    // A hurt fielder of the side in the field, replaced by a rested pitcher who plays his position.
    ASSERT_TRUE(playUntilHalf(2, Side::Visitor));
    const std::int32_t homePitcher = team(Side::Home).LineupDetails.PitcherID;
    const int shortstop = slotAt(Side::Home, "SS");
    hurt(Side::Home, "SS");
    const QString fielder = restedPitcher(Side::Home);
    dropPitcher(fielder, shortstop);
    choose(shortstop, "SS");
    play();
    EXPECT_EQ(team(Side::Home).LineupDetails.PlayerName[shortstop].trimmed(), fielder);
    EXPECT_EQ(team(Side::Home).LineupDetails.PitcherID, homePitcher) << "the man pitching stays on";

    // A hurt fielder replaced by a bench player; a fielder offered the mound is refused.
    ASSERT_TRUE(playUntilHalf(3, Side::Home));
    const int center = slotAt(Side::Visitor, "CF");
    hurt(Side::Visitor, "CF");
    const QString bench = benchBatter(Side::Visitor);
    if (useDH) {
        dropBatter(bench, LineupPitcherRow);
    } else {
        dropBatter(bench, center);
        choose(center, "P");
    }
    EXPECT_NE(boxTexts().find("Selected player cannot pitch."), std::string::npos);
    dropBatter(bench, center);
    choose(center, "CF");
    play();
    EXPECT_EQ(team(Side::Visitor).LineupDetails.PlayerName[center].trimmed(), bench);

    // Hurt batters on first: a home one replaced by a bench player running for him, one by a pitcher.
    for (const bool byAPitcher : {false, true}) {
        ASSERT_TRUE(playUntil([&] {
            return game().Inning >= (byAPitcher ? 6 : 4) && (byAPitcher || game().HalfInning == Side::Home)
                && team(game().battingSide()).LineupDetails.RunnerOnFirst != 0;
        }));
        const Side batting = game().battingSide();
        hurt(batting, "Batter");
        const int slot = game().play.InjuredBatterSlot;
        const QString runner = byAPitcher ? restedPitcher(batting) : benchBatter(batting);
        ASSERT_FALSE(runner.isEmpty());
        if (byAPitcher)
            dropPitcher(runner, slot);
        else
            dropBatter(runner, slot);
        choose(slot, "PR");
        play();
        EXPECT_EQ(team(batting).LineupDetails.PlayerName[slot].trimmed(), runner);
        EXPECT_EQ(team(batting).LineupDetails.RunnerOnFirst, slot) << "he runs for the hurt man";
    }

    playToTheEnd();
}

TEST_F(PlayedLineups, ChangesTakenBackWithoutTheDH)
{
    changesTakenBack(false);
}

TEST_F(PlayedLineups, ChangesTakenBackUnderTheDH)
{
    changesTakenBack(true);
}

TEST_F(PlayedLineups, InjuredMenReplacedWithoutTheDH)
{
    injuredMenReplaced(false);
}

TEST_F(PlayedLineups, InjuredMenReplacedUnderTheDH)
{
    injuredMenReplaced(true);
}

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInWithoutTheDH)
{
    pinchHittersAndRunnersStayIn(false);
}

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInUnderTheDH)
{
    pinchHittersAndRunnersStayIn(true);
}

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInAndTheGameIsSavedAndResumed)
{
    pinchHittersAndRunnersStayIn(false, true);
}

TEST_F(PlayedLineups, ChangesInTheFieldWithoutTheDH)
{
    changesInTheField(false);
}

TEST_F(PlayedLineups, ChangesInTheFieldUnderTheDH)
{
    changesInTheField(true);
}

// A pitcher sent to play the field and then taken out is not offered again: the pitcher views
// left out only the men who had pitched, so he could be dropped back into the lineup.
TEST_F(PlayedLineups, APitcherTakenOutOfTheFieldIsNotOfferedAgain)
{
    open(true, 5);
    ASSERT_TRUE(playUntilHalf(2, Side::Visitor));
    openLineup(Side::Home);
    const int left = slotAt(Side::Home, "LF");
    const QString reliever = restedPitcher(Side::Home);
    dropPitcher(reliever, left);
    choose(left, "LF");
    play();
    ASSERT_TRUE(playUntilHalf(3, Side::Visitor));
    openLineup(Side::Home);
    // In left field he may still be brought to the mound.
    showRoster(RosterViewKind::PitcherChart);
    EXPECT_NE(window->grdPlayers->grid().text(rosterRow(window->grdPlayers, reliever), 0), "");
    dropBatter(benchBatter(Side::Home), left);
    choose(left, "LF");
    play();

    ASSERT_TRUE(playUntilHalf(4, Side::Visitor));
    openLineup(Side::Home);
    for (const RosterViewKind kind :
        {RosterViewKind::PitcherChart, RosterViewKind::PitcherProb, RosterViewKind::PitcherStats}) {
        showRoster(kind);
        GridView* roster = rosterShown(*window);
        const int row = rosterRow(roster, reliever);
        ASSERT_GE(row, 1) << int(kind);
        EXPECT_EQ(roster->grid().text(row, 0), "") << "view " << int(kind);
    }
    showRoster(RosterViewKind::PitcherChart);
    const int right = slotAt(Side::Home, "RF");
    const QString rightFielder = team(Side::Home).LineupDetails.PlayerName[right].trimmed();
    dragToLineup(*window, reliever, right);
    EXPECT_EQ(window->grdLineups->grid().text(right, LineupNameCol), rightFielder);
    play();
    EXPECT_EQ(team(Side::Home).LineupDetails.PlayerName[right].trimmed(), rightFielder);
}

// A side whose substitutions the computer makes by the time it takes the field: a reliever dropped
// on the designated hitter's slot at bat pitches there. Sent to left field as the side takes the
// field, he leaves it without a DH, and with the left fielder then made the DH he leaves it only
// its pitcher to find; but under the DH the game takes back its last pitcher for an empty pitcher
// row, and he would pitch from left field (the sheet took him back, with the details naming no
// pitcher). Both are refused. With nobody else fit to pitch, a bench man for him at DH is refused
// too; made the designated hitter again, he bats for himself and pitches on: the one way left to
// the side.
TEST_F(PlayedLineups, AComputersSideInTheFieldUnderTheDHIsRefusedItsLastPitcherInTheField)
{
    open(true, 5);
    ASSERT_TRUE(playUntilHalf(1, Side::Home));
    openLineup(Side::Home);
    const int dh = slotAt(Side::Home, "DH");
    const int left = slotAt(Side::Home, "LF");
    ASSERT_TRUE(dh != 0 && left != 0);
    const QString reliever = restedPitcher(Side::Home);
    dropPitcher(reliever, dh);
    ASSERT_EQ(team(Side::Home).LineupDetails.PitcherName.trimmed(), reliever);
    window->cmdPlay->click();
    ASSERT_FALSE(window->isVisible()) << "a side at bat may leave its places open";
    game().Roles.Home.Subs = true;
    for (int presses = 0; presses < 400 && !window->isVisible() && !over; ++presses)
        screen->cmdPlay->click();
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(game().fieldingSide(), Side::Home);

    const auto refused = [this] {
        fakes.prompter->asked.clear();
        window->cmdPlay->click();
        EXPECT_TRUE(window->isVisible());
        return boxTexts();
    };
    choose(dh, "LF");
    EXPECT_EQ(refused(), "Home Team Lineup positions are Incomplete") << "two left fielders";
    choose(left, "DH");
    EXPECT_EQ(refused(), "Home Team Lineup positions are Incomplete") << "the reliever in left field";
    EXPECT_FALSE(screen->isEnabled()) << "the game waits for the change";

    choose(left, "LF");
    choose(dh, "DH");
    ASSERT_EQ(window->grdLineups->grid().text(LineupPitcherRow, LineupNameCol).trimmed(), "")
        << "the pitcher row stays empty";
    for (PitcherRecord& pitcher : game().Home.Pitchers)
        if (pitcher.playerName.trimmed() != reliever)
            pitcher.InjuredDaysRemaining = 1; // nobody else for the computer to bring in
    // A bench man for him at DH would take him out of the game, and still he would pitch.
    dropBatter(benchBatter(Side::Home), dh);
    choose(dh, "DH");
    const std::string told = refused();
    const std::string refusal = QStringLiteral(
        "The %1 have no pitcher left to take the mound after %2, so he cannot leave the batting order.")
                                    .arg(team(Side::Home).Team.shortName, reliever)
                                    .toStdString();
    EXPECT_TRUE(
        told.size() >= refusal.size() && told.compare(told.size() - refusal.size(), refusal.size(), refusal) == 0)
        << told;
    window->cmdCancel->click();
    choose(left, "LF");
    choose(dh, "DH");
    ASSERT_EQ(team(Side::Home).LineupDetails.PlayerName[dh].trimmed(), reliever) << "Undo puts him back";
    const std::size_t turns = team(Side::Home).UsedPitchers.size();
    const std::uint8_t tiredRating = team(Side::Home).LineupDetails.PitcherTiredRating;
    fakes.prompter->asked.clear();
    window->cmdPlay->click();
    EXPECT_FALSE(window->isVisible()) << boxTexts();
    const GameSide& home = team(Side::Home);
    EXPECT_EQ(home.UsedPitchers.size(), turns) << "no pitching change";
    EXPECT_EQ(home.UsedPitchers.back().PitcherName.trimmed(), reliever);
    EXPECT_EQ(home.LineupDetails.PitcherID, home.UsedPitchers.back().PitcherID) << "he pitches on";
    EXPECT_EQ(home.LineupDetails.PitcherName.trimmed(), reliever) << "the details name him";
    const auto record = std::find_if(home.Pitchers.begin(), home.Pitchers.end(),
        [&](const PitcherRecord& p) { return p.playerID == home.LineupDetails.PitcherID; });
    ASSERT_NE(record, home.Pitchers.end());
    EXPECT_EQ(home.LineupDetails.PitcherThrows, record->Throws) << "the batters face his hand";
    EXPECT_EQ(home.LineupDetails.PitcherTiredRating, tiredRating) << "his stamina as it stood";
    EXPECT_EQ(home.LineupDetails.PlayerName[dh].trimmed(), reliever);
    EXPECT_EQ(home.LineupDetails.Position[dh], "DH");
    openLineup(Side::Home);
    EXPECT_EQ(window->grdLineups->grid().text(LineupPitcherRow, LineupNameCol).trimmed(), reliever)
        << "the pitcher's row names him";
}

// Under the DH a pitcher who goes into the batting order at P pitches and bats in one place: a
// reliever dropped on the pitcher's row and then another dropped on the DH's slot enter once, as
// the one pitching change; a second pitcher at P is refused.
TEST_F(PlayedLineups, UnderTheDHAPitcherTakenIntoTheOrderAtPEntersOnce)
{
    open(true, 5);
    ASSERT_TRUE(playUntilHalf(1, Side::Home));
    openLineup(Side::Home);
    const int dh = slotAt(Side::Home, "DH");
    ASSERT_NE(dh, 0);
    const QString first = restedPitcher(Side::Home);
    dropPitcher(first, LineupPitcherRow);
    const QString second = restedPitcher(Side::Home, first);
    dropPitcher(second, dh);
    if (lineup(Side::Home).Position[std::size_t(dh - 1)].trimmed() != "P")
        choose(dh, "P");
    const std::size_t turns = team(Side::Home).UsedPitchers.size();
    play();
    const GameSide& home = team(Side::Home);
    EXPECT_EQ(home.LineupDetails.PitcherName.trimmed(), second);
    EXPECT_EQ(home.UsedPitchers.size(), turns + 1) << "one pitching change";

    // A second pitcher at P in the order is refused as without the DH.
    openLineup(Side::Home);
    const int left = slotAt(Side::Home, "LF");
    const QString third = restedPitcher(Side::Home, first);
    dropPitcher(third, left);
    choose(left, "P");
    fakes.prompter->asked.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(boxTexts(),
        QStringLiteral("The %1 have two players at P, %2 and %3: only the pitcher may play P. Give one of them "
                       "another position.")
            .arg(home.Team.shortName, dh < left ? second : third, dh < left ? third : second)
            .toStdString());
    EXPECT_EQ(home.UsedPitchers.size(), turns + 1);
}

// Under the DH a reliever dropped on a fielder's slot takes the mound; Delete on that slot and a
// bench man in it leave him on the pitcher's row, and he pitches: his pitching change is entered.
TEST_F(PlayedLineups, UnderTheDHAPitcherLeftOnTheMoundFromASlotHeLeftEntersThere)
{
    open(true, 5);
    ASSERT_TRUE(playUntilHalf(1, Side::Visitor));
    openLineup(Side::Home);
    const int left = slotAt(Side::Home, "LF");
    const QString reliever = restedPitcher(Side::Home);
    dropPitcher(reliever, left);
    window->grdLineups->setRow(left);
    window->grdLineups->setCol(LineupNameCol);
    QTest::keyClick(window->grdLineups, Qt::Key_Delete);
    dropBatter(benchBatter(Side::Home), left);
    choose(left, "LF");
    ASSERT_EQ(window->grdLineups->grid().text(LineupPitcherRow, LineupNameCol).trimmed(), reliever);
    const std::size_t turns = team(Side::Home).UsedPitchers.size();
    play();
    const GameSide& home = team(Side::Home);
    EXPECT_EQ(home.LineupDetails.PitcherName.trimmed(), reliever);
    ASSERT_EQ(home.UsedPitchers.size(), turns + 1) << "his pitching change";
    EXPECT_EQ(home.UsedPitchers.back().PitcherName.trimmed(), reliever);
}

// Under the DH a pitcher left at P in the order while another is dropped on the pitcher's row is
// a second man at P, refused as two pitchers in the order are; nobody enters.
TEST_F(PlayedLineups, UnderTheDHAManAtPWhoDoesNotPitchIsRefused)
{
    open(true, 5);
    ASSERT_TRUE(playUntilHalf(1, Side::Home));
    openLineup(Side::Home);
    const int left = slotAt(Side::Home, "LF");
    const QString batting = restedPitcher(Side::Home);
    dropPitcher(batting, left);
    choose(left, "P");
    const QString pitching = restedPitcher(Side::Home, batting);
    dropPitcher(pitching, LineupPitcherRow);
    ASSERT_EQ(lineup(Side::Home).Position[std::size_t(left - 1)].trimmed(), "P");
    const std::size_t turns = team(Side::Home).UsedPitchers.size();
    fakes.prompter->asked.clear();
    window->cmdPlay->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(boxTexts(),
        QStringLiteral("The %1 have two players at P, %2 and %3: only the pitcher may play P. Give one of them "
                       "another position.")
            .arg(team(Side::Home).Team.shortName, batting, pitching)
            .toStdString());
    EXPECT_EQ(team(Side::Home).UsedPitchers.size(), turns);
}

// Choosing for a man the position he already holds changes nothing: the pitcher given P again
// makes no second pitching change, a fielder given his own place no new line.
TEST_F(PlayedLineups, APositionChosenAgainChangesNothing)
{
    open(false, 5);
    ASSERT_TRUE(playUntilHalf(1, Side::Visitor));
    openLineup(Side::Home);
    const std::size_t turns = team(Side::Home).UsedPitchers.size();
    const std::size_t fielders = team(Side::Home).GameFielders.size();
    choose(slotAt(Side::Home, "P"), "P");
    choose(slotAt(Side::Home, "SS"), "SS");
    play();
    EXPECT_EQ(team(Side::Home).UsedPitchers.size(), turns);
    EXPECT_EQ(team(Side::Home).GameFielders.size(), fielders);
}

} // namespace lineupsplayed

namespace lineupsplayed {

// A man given another position and then his own again in one change holds what he held: nobody
// enters, no pitching change, no fielding line, nothing told.
struct ChosenBack : PlayedLineups {
    void chooseBackAndPlay(bool useDH)
    {
        open(useDH, 5);
        ASSERT_TRUE(playUntilHalf(1, Side::Visitor));
        openLineup(Side::Home);
        const GameSide& home = team(Side::Home);
        const std::size_t turns = home.UsedPitchers.size();
        const std::size_t fielders = home.GameFielders.size();
        const std::size_t batters = home.GameBatters.size();
        const int shortstop = slotAt(Side::Home, "SS");
        choose(shortstop, "2B");
        choose(shortstop, "SS");
        if (!useDH) {
            const int pitcher = slotAt(Side::Home, "P");
            choose(pitcher, "1B");
            choose(pitcher, "P");
        }
        play();
        EXPECT_EQ(home.UsedPitchers.size(), turns);
        EXPECT_EQ(home.GameFielders.size(), fielders);
        EXPECT_EQ(home.GameBatters.size(), batters);
    }
};

TEST_F(ChosenBack, WithoutTheDHAPitcherAndAFielderChosenBackEnterNobody)
{
    chooseBackAndPlay(false);
}

TEST_F(ChosenBack, UnderTheDHAFielderChosenBackEntersNobody)
{
    chooseBackAndPlay(true);
}

} // namespace lineupsplayed
