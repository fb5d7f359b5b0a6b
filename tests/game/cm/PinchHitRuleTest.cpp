// The computer manager's rule for sending a pinch hitter, and the pinch hitters and runners it
// sends.
#include "game/cm/CmMoves.h"
#include "game/cm/PinchHitRun.h"
#include "game/cm/PlayerAvailability.h"
#include "state/roster/OnePlayer.h"

#include "game/cm/CmFixture.h"

#include <algorithm>
#include <set>

namespace cm_tests {
namespace {

using PinchHitters = CmFixture;

// The visitors bat; slot 9 holds their pitcher (no DH), slot 1 their center fielder.
TEST_F(PinchHitters, TheRuleWeighsInningScorePitcherAndLeaders)
{
    struct Case {
        const char* name;
        int slot, inning, visitorRuns, homeRuns;
        int pitcherOuts, pitcherRuns;
        int pinchHitting;
        bool leader;
        int roll; // 0: no roll drawn
        bool expected;
    };
    const Case cases[] = {
        {"a position player in the 6th", 1, 6, 0, 1, 15, 1, 1, false, 0, false},
        {"a position player in the 7th, roll 64", 1, 7, 0, 1, 18, 1, 1, false, 64, true},
        {"the pitcher in the 5th with 14 outs, tied", 9, 5, 1, 1, 14, 1, 1, false, 0, false},
        {"a starter without a run allowed through 21 outs", 9, 8, 1, 0, 21, 0, 1, false, 0, false},
        {"the pitcher with 36 outs", 9, 12, 3, 1, 36, 1, 3, false, 0, true},
        {"a leader with tendency 3: 100 becomes 50", 1, 8, 0, 1, 20, 1, 3, true, 100, false},
        {"runs 7 apart: 51 becomes 64", 1, 8, 0, 7, 20, 1, 1, false, 51, true},
        {"a tie of integers: 50 x 1.25 is 62", 1, 8, 0, 7, 20, 1, 1, false, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSide& side = game().Visitor;
        game().Inning = std::uint8_t(c.inning);
        score(c.visitorRuns, c.homeRuns);
        side.LineupDetails.BatterUp = std::uint8_t(c.slot);
        pitcher(Side::Visitor, c.pitcherOuts, c.pitcherRuns);
        side.Tendencies.PinchHitting = std::uint8_t(c.pinchHitting);
        // A list names its leaders in its first places only; the place after them is no lead.
        program->gameData.AvgLeaders
            = {side.LineupDetails.PlayerID[c.slot] + 1000, side.LineupDetails.PlayerID[c.slot]};
        program->gameData.AvgLeaderCount = c.leader ? 2 : 1;
        fakes.random->script.clear();
        fakes.random->drawn.clear();
        if (c.roll != 0)
            fakes.random->then(100, c.roll);
        EXPECT_EQ(PinchHitterWanted(*engine, Side::Visitor), c.expected);
        EXPECT_EQ(fakes.random->drawn.size(), c.roll != 0 ? 1u : 0u);
    }
}

// The leader lists hold batters' numbers; a pitcher in the field may carry one of them.
TEST_F(PinchHitters, APitcherInTheFieldIsNoLeaderUnderABattersNumber)
{
    GameSide& side = game().Visitor;
    game().Inning = 8;
    score(0, 1);
    pitcher(Side::Visitor, 20, 1);
    side.LineupDetails.BatterUp = 1;
    side.Tendencies.PinchHitting = 3;
    const std::int32_t number = side.LineupDetails.PlayerID[1];
    program->gameData.AvgLeaders = {number};
    program->gameData.AvgLeaderCount = 1;
    // With the leader's factor a roll of 100 becomes 50, short of the 96 that sends a pinch hitter.
    for (const auto& [playerType, sent] : {std::pair{"B", false}, std::pair{"P", true}}) {
        SCOPED_TRACE(playerType);
        side.LineupDetails.PlayerType[1] = QString::fromLatin1(playerType);
        fakes.random->script.clear();
        fakes.random->then(100, 100);
        EXPECT_EQ(PinchHitterWanted(*engine, Side::Visitor), sent);
    }
}

TEST_F(PinchHitters, APinchHitterForThePitcherBatsAsPHAndTheBoxScoreRecordsHim)
{
    GameSide& side = game().Visitor;
    game().Inning = 8;
    side.LineupDetails.BatterUp = 9;
    // Whoever is sent, from the pinch-hitter depth chart or the bench, has not batted in the game.
    std::set<std::int32_t> inGame;
    for (const GameBatterEntry& line : side.GameBatters)
        if (line.PlayerType == "B")
            inGame.insert(line.PlayerID);
    ASSERT_TRUE(PinchHitter(*engine, Side::Visitor));
    const std::int32_t sent = side.LineupDetails.PlayerID[9];
    EXPECT_EQ(side.LineupDetails.Position[9], "PH");
    EXPECT_EQ(inGame.count(sent), 0u) << "a player who has not been in the game";
    EXPECT_TRUE(game().CompMgrSubstitutionMade);
    const auto line = FindGameBatter(side, 9);
    ASSERT_TRUE(line);
    EXPECT_EQ(side.GameBatters[*line].PlayerID, sent);
    EXPECT_EQ(side.UsedPitchers.size(), 1u) << "he pitches on until his side takes the field";
}

// The pitcher and a bench batter carry the same number, as rows of two tables may: the batter is
// no man in the game, and may hit for the pitcher.
TEST_F(PinchHitters, ABenchBatterWithThePitchersNumberMayHitForHim)
{
    GameSide& side = game().Visitor;
    ASSERT_EQ(side.LineupDetails.PlayerType[9], "P");
    const std::int32_t number = side.LineupDetails.PlayerID[9];
    const auto batted = [&](std::int32_t id) {
        return std::any_of(side.GameBatters.begin(), side.GameBatters.end(),
            [&](const GameBatterEntry& line) { return line.PlayerType == "B" && line.PlayerID == id; });
    };
    ASSERT_FALSE(batted(number));
    // The bench batter who carries the pitcher's number stands first on the bench, and no
    // pinch-hitter depth chart names anybody before him.
    auto bench = std::find_if(
        side.Batters.begin(), side.Batters.end(), [&](const BatterRecord& b) { return !batted(b.playerID); });
    ASSERT_NE(bench, side.Batters.end());
    for (BatterRecord& other : side.Batters)
        if (other.playerID == number)
            other.playerID = bench->playerID;
    bench->playerID = number;
    std::rotate(side.Batters.begin(), bench, bench + 1);
    std::vector<LineupRecord>& lineups = side.Lineups.edit();
    lineups.erase(std::remove_if(lineups.begin(), lineups.end(),
                      [](const LineupRecord& l) { return l.LineupType == "D" && l.DepthType == "PH"; }),
        lineups.end());

    EXPECT_EQ(CheckBenchPlayer(*engine, Side::Visitor, number), Unavailable::None);
    EXPECT_EQ(CheckBenchPlayer(*engine, Side::Visitor, side.LineupDetails.PlayerID[1]), Unavailable::AlreadyUsed);
    game().Inning = 8;
    side.LineupDetails.BatterUp = 9;
    ASSERT_TRUE(PinchHitter(*engine, Side::Visitor));
    EXPECT_EQ(side.LineupDetails.PlayerID[9], number);
    EXPECT_EQ(side.LineupDetails.PlayerType[9], "B");
}

// A man traded to a club that holds another record of his: once one record has batted, the other
// is in the game too and does not hit for him; a namesake of another Lahman ID is another man.
TEST_F(PinchHitters, AnotherRecordOfAManWhoBattedIsInTheGame)
{
    GameSide& side = game().Visitor;
    const std::int32_t batted = side.LineupDetails.PlayerID[1];
    auto starter = std::find_if(
        side.Batters.begin(), side.Batters.end(), [&](const BatterRecord& b) { return b.playerID == batted; });
    ASSERT_NE(starter, side.Batters.end());
    const auto inGame = [&](std::int32_t id) {
        return std::any_of(side.GameBatters.begin(), side.GameBatters.end(),
            [&](const GameBatterEntry& line) { return line.PlayerType == "B" && line.PlayerID == id; });
    };
    auto bench = std::find_if(
        side.Batters.begin(), side.Batters.end(), [&](const BatterRecord& b) { return !inGame(b.playerID); });
    ASSERT_NE(bench, side.Batters.end());
    starter->LahmanPlayerID = QStringLiteral("bonilbo01");
    bench->playerName = starter->playerName;
    side.TwoBattersNamed = NamesTwoBatters(side.Batters); // as the set-up finds the club now
    const std::int32_t other = bench->playerID;

    const struct {
        const char* lahmanID;
        Unavailable expected;
    } cases[] = {{"bonilbo01", Unavailable::AlreadyUsed}, {"hunterbr01", Unavailable::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lahmanID);
        for (BatterRecord& b : side.Batters)
            if (b.playerID == other)
                b.LahmanPlayerID = QString::fromLatin1(c.lahmanID);
        EXPECT_EQ(CheckBenchPlayer(*engine, Side::Visitor, other), c.expected);
    }
}

// With actual usage a player of two clubs below his share of the club's games pinch-hits first: the
// outfielder played 40 of the club's 162 real games, 20 of its first 81; at his share he is not sent.
class TwoClubPinchHitter : public CmFixture, public ::testing::WithParamInterface<std::pair<int, bool>> { };

TEST_P(TwoClubPinchHitter, IsSentFirstBelowHisShare)
{
    const auto [games, sentFirst] = GetParam();
    GameSide& side = game().Visitor;
    game().Inning = 8;
    game().ActualTeamAB = 5000;
    game().ActualTeamIPOuts = 4300;
    program->rules.FactorActualUsage = -1;
    side.ActualTeamGames = 162;
    side.SeasonGamesPlayed = side.GamesPlayed = 80;
    BatterRecord& mover = *std::find_if(side.Batters.begin(), side.Batters.end(),
        [&](const BatterRecord& b) { return b.playerID == visitors.batters["OF"]; });
    mover.LahmanPlayerID = QStringLiteral("mover03");
    mover.G = std::int16_t(games);
    ActualBattingUsage line;
    line.playerID = mover.LahmanPlayerID;
    line.G = 40;
    line.OtherClub = true;
    side.ActualStats = {line};
    side.LineupDetails.BatterUp = 9;
    ASSERT_TRUE(PinchHitter(*engine, Side::Visitor));
    EXPECT_EQ(side.LineupDetails.PlayerID[9] == visitors.batters["OF"], sentFirst);
}

INSTANTIATE_TEST_SUITE_P(Games, TwoClubPinchHitter, ::testing::Values(std::pair{19, true}, std::pair{20, false}));

TEST_F(PinchHitters, NobodyIsSentWhenTheRulesOfTheChoiceLeaveNobody)
{
    GameSide& side = game().Visitor;
    game().Inning = 8;
    SCOPED_TRACE("the batter up heads his position's depth chart");
    side.LineupDetails.BatterUp = 2; // the shortstop; the depth chart of "SS" holds the infielder
    for (LineupRecord& lineup : side.Lineups.edit())
        if (lineup.LineupType == "D" && lineup.DepthType == "SS")
            lineup.playerID[0] = side.LineupDetails.PlayerID[2];
    EXPECT_FALSE(PinchHitter(*engine, Side::Visitor));

    SCOPED_TRACE("the pitcher up with no reliever available");
    side.LineupDetails.BatterUp = 9;
    for (PitcherRecord& p : side.Pitchers)
        if (p.playerID != side.LineupDetails.PitcherID)
            p.Inactive = -1;
    EXPECT_FALSE(PinchHitter(*engine, Side::Visitor));
    EXPECT_EQ(side.LineupDetails.Position[9], "P ");
    EXPECT_FALSE(game().CompMgrSubstitutionMade);
}

TEST_F(PinchHitters, APinchRunnerReplacesTheRunnerOnSecondWithTheFastestAvailable)
{
    GameSide& side = game().Visitor;
    LineupDetails& lineup = side.LineupDetails;
    game().Roles.Visitor.Game = false; // no steal decision of the computer's before the next pitch
    lineup.RunnerOnFirst = 3;
    lineup.RunnerOnSecond = 5; // the left fielder; his depth chart holds the outfielder
    const std::int32_t outfielder = visitors.batters["OF"];
    for (BatterRecord& b : side.Batters)
        if (b.playerID == outfielder)
            b.runRating = 1;
    EXPECT_FALSE(PinchRunner(*engine, Side::Visitor)) << "nobody with a run rating of 1 or less";
    for (BatterRecord& b : side.Batters)
        if (b.playerID == outfielder)
            b.runRating = 4;
    ASSERT_TRUE(PinchRunner(*engine, Side::Visitor));
    EXPECT_EQ(lineup.PlayerID[5], outfielder);
    EXPECT_EQ(lineup.Position[5], "LF");
    EXPECT_EQ(lineup.RunnerOnSecond, 5) << "he stands on the same base";
    EXPECT_EQ(lineup.RunRating[5], 4);
    EXPECT_NE(lineup.PlayerID[3], outfielder);
}

} // namespace
} // namespace cm_tests
