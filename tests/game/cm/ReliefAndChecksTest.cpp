// The computer manager's choice of a reliever and bringing him in, the position check of a side
// taking the field and the limits on its pitcher.
#include "game/cm/PitcherLimits.h"
#include "game/cm/PlayerAvailability.h"
#include "game/cm/PositionCheck.h"
#include "game/cm/Relief.h"
#include "game/lineup/InGameChange.h"
#include "game/setup/LineupDetailsBuild.h"

#include "game/cm/ReliefChoiceFixture.h"

namespace cm_tests {
namespace {

TEST_F(ReliefChoice, TheSaveSituationWantsTheCloserThenTheBestRankedReliever)
{
    game().Inning = 9;
    GameSide& side = game().Home;
    side.CloserSituation = true;
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[0]);
    EXPECT_TRUE(side.CloserIn);
    rest(home.relievers[0]);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[3]) << "the best-ranked available R";
    EXPECT_FALSE(side.CloserIn);
}

TEST_F(ReliefChoice, TheGeneralCasePassesOverTheBestRankedRelieverUnlessNobodyElseIsLeft)
{
    rankingDecidesInTheSixth();
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[2]);
    for (std::size_t k = 0; k < 3; ++k)
        rest(home.relievers[k]);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[3]) << "the fallback takes him";
}

// The searches of one game share the ranking: a pitcher whose chances changed since is ranked anew.
TEST_F(ReliefChoice, ALaterSearchOfTheGameRanksThePitchersAsTheyStandThen)
{
    GameSide& side = rankingDecidesInTheSixth();
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[2]);
    for (PitcherRecord& p : side.Pitchers)
        if (p.playerID == home.relievers[0])
            p.OutChance = 0.6;
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[3]) << "relievers[0] ranks first now";
}

// With actual usage, the club 80 games into its 162 real ones: the closer list holds relievers 2
// and 1 with 30 and 10 real saves in 60 relief games (30 and 50 without a save); the relief list is
// empty, so that the ranking decides.
class ActualUsageRelief : public ReliefChoice {
protected:
    void SetUp() override
    {
        ReliefChoice::SetUp();
        game().ActualTeamAB = 5500;
        game().ActualTeamIPOuts = 4300;
        program->rules.FactorActualUsage = -1;
        GameSide& side = game().Home;
        side.ActualTeamGames = 162;
        side.SeasonGamesPlayed = side.GamesPlayed = 80;
        realLine(home.relievers[2], 60, 0, 30);
        realLine(home.relievers[1], 60, 0, 10);
        for (LineupRecord& lineup : side.Lineups.edit()) {
            if (lineup.LineupType == "C") {
                lineup.playerID.fill(0);
                lineup.playerID[0] = home.relievers[2];
                lineup.playerID[1] = home.relievers[1];
            }
            if (lineup.LineupType == "R")
                lineup.playerID.fill(0);
        }
        side.AvailableStarters = 2;
    }
    PitcherRecord& record(std::int32_t id)
    {
        for (PitcherRecord& p : game().Home.Pitchers)
            if (p.playerID == id)
                return p;
        throw std::logic_error("no such pitcher");
    }
    // His real line with the club, and his games and saves so far.
    void realLine(std::int32_t id, int games, int starts, int saves)
    {
        PitcherRecord& p = record(id);
        p.LahmanPlayerID = QStringLiteral("arm%1").arg(id);
        ActualPitchingUsage line;
        line.playerID = p.LahmanPlayerID;
        line.G = std::int16_t(games);
        line.GS = std::int16_t(starts);
        line.SV = std::int16_t(saves);
        game().Home.ActualPitchingStats.push_back(line);
    }
    void used(std::int32_t id, int games, int saves = 0)
    {
        record(id).Games = std::int16_t(games);
        record(id).SV = std::int16_t(saves);
    }
    void list(const char* type, std::vector<std::int32_t> ids)
    {
        for (LineupRecord& lineup : game().Home.Lineups.edit())
            if (lineup.LineupType == type) {
                lineup.playerID.fill(0);
                std::copy(ids.begin(), ids.end(), lineup.playerID.begin());
            }
    }
};

TEST_F(ActualUsageRelief, ThePitcherForASaveIsDrawnByHisShareOfTheClubsRealSaves)
{
    realLine(home.relievers[3], 50, 0, 10); // not listed
    ActualPitchingUsage gone;
    gone.playerID = QStringLiteral("gone01"); // with the club no more
    gone.SV = 10;
    game().Home.ActualPitchingStats.push_back(gone);
    const std::pair<int, int> draws[] = {{1, 2}, {50, 2}, {51, 1}, {66, 1}, {67, 3}, {83, 3}, {84, -1}, {100, -1}};
    const auto drawn = [&](int reliever) { return reliever < 0 ? 0 : home.relievers[std::size_t(reliever)]; };
    for (const auto& [roll, reliever] : draws) {
        fakes.random->script.clear();
        fakes.random->then(100, roll);
        EXPECT_EQ(DrawCloser(*engine, Side::Home), drawn(reliever)) << roll;
    }
    addReliever(Side::Home, home.relievers[2]);
    for (const auto& [roll, reliever] : {std::pair{33, 1}, {34, 3}, {66, 3}, {67, -1}}) {
        fakes.random->script.clear();
        fakes.random->then(100, roll);
        EXPECT_EQ(DrawCloser(*engine, Side::Home), drawn(reliever)) << roll << ": the first closer has pitched";
    }
    program->rules.FactorActualUsage = 0;
    fakes.random->drawn.clear();
    EXPECT_EQ(DrawCloser(*engine, Side::Home), 0) << "without actual usage";
    EXPECT_TRUE(fakes.random->drawn.empty());
    program->rules.FactorActualUsage = -1;
    for (ActualPitchingUsage& line : game().Home.ActualPitchingStats)
        line.SV = 0;
    EXPECT_EQ(DrawCloser(*engine, Side::Home), 0) << "nobody with real saves";
}

TEST_F(ActualUsageRelief, ASaveSituationTriesTheDrawnPitcherThenTheListInOrder)
{
    game().Inning = 9;
    score(1, 3);
    GameSide& side = game().Home;
    side.CloserSituation = true;
    used(home.relievers[2], 45, 10); // past every pace: a save is no matter of pace
    EXPECT_EQ(ChooseReliever(*engine, Side::Home, {home.relievers[1]}), home.relievers[1]);
    EXPECT_TRUE(side.CloserIn);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home, {home.relievers[3]}), home.relievers[3]) << "drawn off the list";
    EXPECT_TRUE(side.CloserIn) << "he is the closer for the save";
    rest(home.relievers[1]);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home, {home.relievers[1]}), home.relievers[2]) << "the list order";

    score(3, 1); // the position check calls a closer in the 9th when the side trails
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[3]) << "no save: the closer at his pace is spared";
}

TEST_F(ActualUsageRelief, OutsideASaveSituationAClosersPaceWithoutSavesKeepsHimForThem)
{
    game().Inning = 6;
    used(home.relievers[2], 30, 15); // 15 without a save: half of his real 30, and the club's 81 of 162
    used(home.relievers[1], 30, 5); // 25 of 50
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[0]) << "both closers passed over";
    used(home.relievers[2], 29, 15);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[2]) << "below that pace he relieves by rank";

    used(home.relievers[2], 30, 15);
    rest(home.relievers[0]);
    rest(home.relievers[3]);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), 0);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home, {0, ReliefNeed::Needed}), home.relievers[2]) << "needed";

    game().Inning = 8;
    score(2, 2); // close and late: the second closer, the setup man, below his pace
    used(home.relievers[1], 29, 5);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[1]);
    EXPECT_FALSE(game().Home.CloserIn);
    program->rules.FactorActualUsage = 0;
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), home.relievers[2]) << "without actual usage: the best by rank";
}

TEST_F(ActualUsageRelief, RelieversComeInByTheirPaceOfRealReliefGames)
{
    game().Inning = 6;
    used(home.relievers[2], 40, 20); // both closers at their pace without a save
    used(home.relievers[1], 40, 10);
    realLine(home.relievers[3], 40, 0, 0); // the best by rank: 20 relief games are his pace
    realLine(home.relievers[0], 30, 0, 0); // and 15 his
    const auto choose = [&] { return ChooseReliever(*engine, Side::Home); };
    used(home.relievers[3], 20);
    used(home.relievers[0], 14);
    EXPECT_EQ(choose(), home.relievers[0]) << "the best by rank is at his pace";
    used(home.relievers[0], 15);
    list("R", {home.relievers[0]});
    EXPECT_EQ(choose(), home.relievers[3]) << "everyone at his pace: one on no list first";
    list("R", {home.relievers[3], home.relievers[0]});
    EXPECT_EQ(choose(), home.relievers[3]) << "then the lists as ever";

    game().Home.ActualPitchingStats.back().GS = 30; // reliever 0 only started in real life
    used(home.relievers[0], 0);
    EXPECT_EQ(choose(), home.relievers[3]) << "not him, though below his pace, but one at his";
    rest(home.relievers[3]);
    EXPECT_EQ(choose(), home.relievers[0]) << "one who never relieved, when nobody else is left";
    rest(home.relievers[0]);
    EXPECT_EQ(choose(), 0) << "the closers are kept for the saves";
}

TEST_F(ActualUsageRelief, APlayerOfTwoClubsIsRefusedOnceHeHasHadHisShareOfTheClubsGames)
{
    GameSide& side = game().Home;
    side.ActualTeamGames = 162;
    side.SeasonGamesPlayed = side.GamesPlayed = 80;
    // Reliever 3 pitched 40 of the club's 162 real games: 20 is his share of its first 81.
    PitcherRecord& reliever = *std::find_if(side.Pitchers.begin(), side.Pitchers.end(),
        [&](const PitcherRecord& p) { return p.playerID == home.relievers[3]; });
    reliever.LahmanPlayerID = QStringLiteral("mover01");
    ActualPitchingUsage arm;
    arm.playerID = reliever.LahmanPlayerID;
    arm.G = 40;
    arm.OtherClub = true;
    side.ActualPitchingStats.push_back(arm);
    // The shortstop played 81 of them.
    BatterRecord& batter = *std::find_if(side.Batters.begin(), side.Batters.end(),
        [&](const BatterRecord& b) { return b.playerID == home.batters["SS"]; });
    batter.LahmanPlayerID = QStringLiteral("mover02");
    ActualBattingUsage bat;
    bat.playerID = batter.LahmanPlayerID;
    bat.G = 81;
    bat.OtherClub = true;
    side.ActualStats.push_back(bat);
    game().Home.GameBatters.clear();

    const struct {
        int games;
        Unavailable expected;
    } cases[] = {{19, Unavailable::None}, {20, Unavailable::OverActualUsage}};
    for (const auto& c : cases) {
        reliever.Games = std::int16_t(c.games);
        batter.G = std::int16_t(2 * c.games + 1);
        EXPECT_EQ(CheckPitcherAvailable(*engine, Side::Home, reliever.playerID), c.expected) << c.games;
        EXPECT_EQ(CheckBenchPlayer(*engine, Side::Home, batter.playerID), c.expected) << c.games;
    }
    EXPECT_EQ(
        CheckPitcherAvailable(*engine, Side::Home, reliever.playerID, AvailabilityTest::Relaxed), Unavailable::None);
    EXPECT_EQ(CheckBenchPlayer(*engine, Side::Home, batter.playerID, AvailabilityTest::Relaxed), Unavailable::None);
    program->rules.FactorActualUsage = 0;
    EXPECT_EQ(CheckPitcherAvailable(*engine, Side::Home, reliever.playerID), Unavailable::None);
    EXPECT_EQ(CheckBenchPlayer(*engine, Side::Home, batter.playerID), Unavailable::None);
}

// A side whose pitcher's position is left open and has nobody rested, with or without actual usage,
// gets the first by rank who can pitch; one whose pitcher is at his limit keeps him.
TEST_F(ReliefChoice, AnotherManOfAUsedOrRestingPitchersNameMayPitch)
{
    GameSide& side = game().Home;
    const auto record = [&](std::int32_t id) -> PitcherRecord& {
        return *std::find_if(
            side.Pitchers.begin(), side.Pitchers.end(), [id](const PitcherRecord& p) { return p.playerID == id; });
    };
    PitcherRecord& first = record(home.relievers[0]);
    PitcherRecord& second = record(home.relievers[1]);
    second.playerName = first.playerName;
    first.LahmanPlayerID = QStringLiteral("samena01");
    const std::vector<UsedPitcherSlot> used = side.UsedPitchers;
    const struct {
        const char* what;
        const char* lahmanID;
        bool pitched;
        Unavailable expected;
    } cases[] = {
        {"another man of his name rests", "samena02", false, Unavailable::None},
        {"his other record rests", "samena01", false, Unavailable::Resting},
        {"another man of his name has pitched", "samena02", true, Unavailable::None},
        {"his other record has pitched", "samena01", true, Unavailable::AlreadyUsed},
    };
    for (const auto& c : cases) {
        second.LahmanPlayerID = QLatin1String(c.lahmanID);
        first.PitcherRestDays = c.pitched ? 0 : 1;
        side.UsedPitchers = used;
        if (c.pitched)
            side.UsedPitchers.push_back({.PitcherID = first.playerID, .PitcherName = first.playerName});
        EXPECT_EQ(CheckPitcherAvailable(*engine, Side::Home, second.playerID), c.expected) << c.what;
    }
}

// A man may hold a batter's record and a pitcher's on one club. Once either has a line in the game
// the other is not sent in: the computer brought in its closer to pitch while his batter's record
// played shortstop, and could send a pitcher's batter record up to bat while he pitched. A
// namesake of another Lahman ID is another man.
TEST_F(ReliefChoice, AManOfBothTablesIsInTheGameUnderEitherRecord)
{
    GameSide& side = game().Home;
    PitcherRecord& reliever = *std::find_if(side.Pitchers.begin(), side.Pitchers.end(),
        [&](const PitcherRecord& p) { return p.playerID == home.relievers[0]; });
    BatterRecord& batter = *std::find_if(side.Batters.begin(), side.Batters.end(),
        [&](const BatterRecord& b) { return b.playerID == home.batters["1B2"]; });
    batter.playerName = reliever.playerName;
    reliever.LahmanPlayerID = QStringLiteral("twoway01");
    // Renamed after the set-up read the rosters: what it would have found.
    side.BatterAndPitcherNamed = NamesABatterAndAPitcher(side.Batters, side.Pitchers);
    const std::vector<GameBatterEntry> lines = side.GameBatters;
    const struct {
        const char* what;
        const char* lahmanID;
        const char* inTheGame; // "B" his batter's record, "P" his pitcher's
        Unavailable reliefExpected;
        Unavailable benchExpected;
    } cases[] = {
        {"his batter's record plays", "twoway01", "B", Unavailable::AlreadyUsed, Unavailable::AlreadyUsed},
        // His own batting line alone: the used pitchers' lines tell who has pitched.
        {"his pitcher's record bats", "twoway01", "P", Unavailable::None, Unavailable::AlreadyUsed},
        {"a batter of his name and another ID plays", "othrmn01", "B", Unavailable::None, Unavailable::AlreadyUsed},
        {"a pitcher of his name and another ID bats", "othrmn01", "P", Unavailable::None, Unavailable::None},
        {"neither is in the game", "twoway01", "", Unavailable::None, Unavailable::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        batter.LahmanPlayerID = QLatin1String(c.lahmanID);
        side.GameBatters = lines;
        if (*c.inTheGame) {
            const bool pitcher = QLatin1String(c.inTheGame) == QLatin1String("P");
            side.GameBatters.push_back({.PlayerID = pitcher ? reliever.playerID : batter.playerID,
                .PlayerType = QLatin1String(c.inTheGame),
                .PlayerName = reliever.playerName,
                .Position = pitcher ? QStringLiteral("P ") : QStringLiteral("SS"),
                .BattingSlot = 6,
                .Active = true});
        }
        EXPECT_EQ(
            CheckPitcherAvailable(*engine, Side::Home, reliever.playerID, AvailabilityTest::Relaxed), c.reliefExpected);
        EXPECT_EQ(CheckBenchPlayer(*engine, Side::Home, batter.playerID, AvailabilityTest::Relaxed), c.benchExpected);
    }
}

TEST_F(ReliefChoice, APitcherMissingWhenEveryoneRestsIsTheFirstFitByRank)
{
    game().Inning = 6;
    GameSide& side = game().Home;
    side.AvailableStarters = 2;
    for (PitcherRecord& p : side.Pitchers)
        p.PitcherRestDays = 2;
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), 0) << "wanted only: nobody";
    EXPECT_EQ(ChooseReliever(*engine, Side::Home, {0, ReliefNeed::Needed}), 0) << "at his limit: nobody";
    EXPECT_EQ(ChooseReliever(*engine, Side::Home, {0, ReliefNeed::Missing}), home.relievers[3]);
    for (PitcherRecord& p : side.Pitchers)
        if (p.playerID == home.relievers[3])
            p.InjuredDaysRemaining = 5;
    EXPECT_EQ(ChooseReliever(*engine, Side::Home, {0, ReliefNeed::Missing}), home.relievers[2]) << "not an injured one";
}

TEST_F(ReliefChoice, NobodyAfterTenPitchers)
{
    game().Inning = 6;
    game().Home.UsedPitchers.resize(MaxPitchersPerGame);
    EXPECT_EQ(ChooseReliever(*engine, Side::Home), 0);
}

TEST_F(ReliefChoice, TheNewPitcherTakesTheEmptiedPitchersSlotAndGetsHisLine)
{
    const LineupRecord& inUse = pitcherPinchHitForInTheSeventh();
    const GameSide& side = game().Visitor;
    GetLineupDetails(*program, Side::Visitor);
    score(3, 3);
    ASSERT_TRUE(ValidatePositions(*engine, Side::Visitor));
    EXPECT_EQ(side.LineupDetails.Position[9], "P ");
    EXPECT_EQ(side.UsedPitchers.size(), 2u);
    EXPECT_EQ(side.UsedPitchers.back().PitcherID, side.LineupDetails.PitcherID);
    EXPECT_EQ(side.LineupDetails.PitcherID, inUse.playerIDP);
    EXPECT_TRUE(side.DefenseChanged);
    EXPECT_TRUE(fakes.prompter->asked.empty());
}

TEST_F(ReliefChoice, TheClosersFlagWhenTheComputerReplacesAMissingPitcher)
{
    struct Case {
        int inning, own, opponent;
        std::int16_t expected;
    };
    const Case cases[] = {{9, 1, 3, -1}, {9, 5, 1, 0}, {9, 2, 2, 0}, {8, 1, 3, 0}, {10, 4, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "inning " << c.inning << ", " << c.own << "-" << c.opponent);
        game().Inning = std::uint8_t(c.inning);
        game().HalfInning = Side::Home;
        GameSide& side = game().Visitor;
        side.UsedPitchers.resize(1);
        side.LineupDetails.Position[9] = QStringLiteral("PH");
        score(c.own, c.opponent);
        ValidatePositions(*engine, Side::Visitor);
        EXPECT_EQ(side.CloserSituation, c.expected != 0);
    }
}

TEST_F(ReliefChoice, ASideMissingAFielderIsToldAndSentToTheLineupWindowWhoeverMakesItsChanges)
{
    // A person's side, and the computer's after a person's change (then quick play) left a
    // fielder's position open: the computer brings in pitchers only, so a person fills it.
    for (const bool computerSubs : {false, true}) {
        SCOPED_TRACE(computerSubs ? "the computer's side" : "a person's side");
        game().Roles.Visitor.Subs = computerSubs;
        game().HalfInning = Side::Home;
        game().LineupScreenOpen = false;
        fakes.prompter->asked.clear();
        game().Visitor.LineupDetails.Position[4] = QStringLiteral("LF"); // two left fielders, no right fielder
        EXPECT_FALSE(ValidatePositions(*engine, Side::Visitor));
        EXPECT_TRUE(game().ReplacementRequired);
        ASSERT_EQ(fakes.prompter->asked.size(), 1u);
        EXPECT_EQ(fakes.prompter->asked[0].text, "Visitor Team Lineup positions are Incomplete");
        EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::LineupChange);
        EXPECT_TRUE(game().LineupScreenOpen);
        EXPECT_EQ(game().Visitor.UsedPitchers.size(), 1u) << "nobody comes in";
    }
}

TEST_F(ReliefChoice, AComputerSideMissingItsPitcherAndAFielderGetsAPitcherAndThePersonTheRest)
{
    pitcherPinchHitForInTheSeventh().Position[3] = QStringLiteral("LF");
    const GameSide& side = game().Visitor;
    GetLineupDetails(*program, Side::Visitor);
    EXPECT_FALSE(ValidatePositions(*engine, Side::Visitor));
    EXPECT_EQ(side.LineupDetails.Position[9], "P ");
    EXPECT_EQ(side.UsedPitchers.size(), 2u);
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].text, "Visitor Team Lineup positions are Incomplete");
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::LineupChange);
}

TEST_F(ReliefChoice, ARelieverAtTheLimitComesOutUnlessHeHoldsAStartersRecord)
{
    program->rules.RelieverMaxIPOuts = 9;
    GameSide& side = game().Home;
    pitcher(Side::Home, 20, 0);
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.size(), 1u) << "the first pitcher of the game is never forced out";

    game().Inning = 6;
    addReliever(Side::Home, home.relievers[1]);
    pitcher(Side::Home, 8, 0);
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.size(), 2u) << "below the limit";
    pitcher(Side::Home, 9, 0);
    side.UsedPitchers.back().StarterRecordIdx = 1;
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.size(), 2u);
    EXPECT_EQ(side.LineupDetails.PitcherID, side.Pitchers[0].playerID) << "he stays on his starter's record";
    side.UsedPitchers.back().StarterRecordIdx = 0;
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.size(), 3u) << "the computer brings in another";
}

// A reliever who pitched six outs, played the field and came back is held to his outs of the
// whole game: the limit brings him out, and a person is reminded of his rest.
TEST_F(ReliefChoice, ARelieverBackOnTheMoundIsHeldToHisOutsOfTheGame)
{
    program->rules.RelieverMaxIPOuts = 9;
    GameSide& side = game().Home;
    game().Inning = 6;
    const auto backOnTheMound = [&](int outs) {
        addReliever(Side::Home, home.relievers[1]);
        pitcher(Side::Home, 6, 0);
        addReliever(Side::Home, home.relievers[2]);
        pitcher(Side::Home, 1, 0);
        addReliever(Side::Home, home.relievers[1]);
        pitcher(Side::Home, outs, 0);
    };
    backOnTheMound(3);
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.size(), 5u) << "the computer brings in another";

    side.UsedPitchers.resize(1);
    program->rules.RelieverMaxIPOuts = 27;
    program->settings.PitcherRestWarning = -1;
    program->rules.PitcherRestSettingCount = 1;
    program->rules.PitcherRestRows[0] = PitcherRestRow{QStringLiteral("R"), 6, 11, 2};
    game().Roles.Home.Subs = false;
    backOnTheMound(4);
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_TRUE(game().PitcherRestReminderPending) << "10 outs of the game, one before the band's 11";
}

// A person's reliever at the limit with one pitcher of the staff still out of the game, none, or
// one whom the lineup window would not let the person pick (hurt, or past his appearance limit
// outside an exhibition). A resting one the window lets be picked when nobody else is left.
enum class StillOut { Fit, Nobody, Hurt, Overused, OverusedInAnExhibition, Resting };
const char* const StillOutNames[] = {"Fit", "Nobody", "Hurt", "Overused", "OverusedInAnExhibition", "Resting"};
void PrintTo(StillOut left, std::ostream* out)
{
    *out << StillOutNames[int(left)];
}
class PersonsReliever : public ReliefChoice, public ::testing::WithParamInterface<StillOut> { };

TEST_P(PersonsReliever, AtTheLimitComesOutUnlessTheWholeStaffHasPitched)
{
    const StillOut left = GetParam();
    const bool stillOut
        = left == StillOut::Fit || left == StillOut::OverusedInAnExhibition || left == StillOut::Resting;
    program->rules.RelieverMaxIPOuts = 3;
    program->pregame.ExhibitionGame = left == StillOut::OverusedInAnExhibition;
    game().Roles.Home.Subs = false;
    GameSide& side = game().Home;
    side.SeasonGamesPlayed = 20;
    game().Inning = 9;
    std::vector<std::int32_t> staff;
    for (const PitcherRecord& p : side.Pitchers)
        if (p.playerID != side.UsedPitchers.front().PitcherID)
            staff.push_back(p.playerID);
    ASSERT_GE(staff.size(), 2u);
    if (left != StillOut::Nobody) {
        for (PitcherRecord& p : side.Pitchers)
            if (p.playerID == staff.back()) {
                p.InjuredDaysRemaining = left == StillOut::Hurt ? 4 : 0;
                p.Games = left == StillOut::Overused || left == StillOut::OverusedInAnExhibition ? 14 : 13;
                if (left == StillOut::Resting)
                    side.RestingPitchers.push_back(RestingPitcherEntry{p.playerName, p.playerID, 2});
            }
        staff.pop_back();
    }
    for (std::int32_t id : staff)
        addReliever(Side::Home, id);
    pitcher(Side::Home, 3, 0);
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.back().MustBeReplaced, stillOut);
    EXPECT_EQ(fakes.prompter->asked.size(), stillOut ? 1u : 0u);
    EXPECT_EQ(engine->nextInput().kind == NextInput::Kind::LineupChange, stillOut)
        << "no lineup window when nobody could relieve him";
}

INSTANTIATE_TEST_SUITE_P(StaffStillOut, PersonsReliever,
    ::testing::Values(StillOut::Fit, StillOut::Nobody, StillOut::Hurt, StillOut::Overused,
        StillOut::OverusedInAnExhibition, StillOut::Resting),
    [](const ::testing::TestParamInfo<StillOut>& info) { return std::string(StillOutNames[int(info.param)]); });

// A person at bat pinch-hits for his pitcher: with a pitcher left whom the lineup window could
// offer to take the mound after him the change stands; with none (the rest of the staff hurt)
// the side could never complete its lineup in the field, so the change is refused and said why.
class PitcherPinchHitFor : public ReliefChoice, public ::testing::WithParamInterface<bool> { };

TEST_P(PitcherPinchHitFor, OnlyWithAPitcherLeftToTakeTheMoundAfterHim)
{
    const bool pitcherLeft = GetParam();
    game().Roles.Visitor.Subs = false;
    game().Inning = 7;
    game().HalfInning = Side::Visitor;
    GameSide& side = game().Visitor;
    GetLineupDetails(*program, Side::Visitor);
    ASSERT_EQ(side.LineupDetails.Position[9], "P ");
    const QString pitcherName = side.LineupDetails.PlayerName[9].trimmed();
    if (!pitcherLeft)
        for (PitcherRecord& p : side.Pitchers)
            if (p.playerID != side.LineupDetails.PitcherID)
                p.InjuredDaysRemaining = 3;
    BeginLineupChange(game(), Side::Visitor);
    LineupRecord& inUse = side.Lineups.edit()[std::size_t(side.LineupIdx - 1)];
    inUse.playerID[8] = visitors.batters["1B2"];
    inUse.Position[8] = QStringLiteral("PH");
    inUse.PlayerType[8] = QStringLiteral("B");
    GetLineupDetails(*program, Side::Visitor);
    EXPECT_EQ(LineupChangeReady(*engine, Side::Visitor), pitcherLeft);
    if (pitcherLeft) {
        EXPECT_TRUE(fakes.prompter->asked.empty());
        return;
    }
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].text,
        QStringLiteral("The %1 have no pitcher left to take the mound after %2, so he cannot leave the batting order.")
            .arg(side.Team.shortName, pitcherName));
}

INSTANTIATE_TEST_SUITE_P(Staff, PitcherPinchHitFor, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "PitcherLeft" : "NobodyLeft"; });

// Without the DH a person at bat whose change leaves two pitchers at P (a reliever dropped on the
// mound, another pitcher on a fielder's slot, a third on the mound in that one's slot) is told so
// and the change waits: the game would take the last of them for its pitcher, whoever the window
// put on the mound. A pitcher who bats at a place in the field is no bar.
TEST_F(ReliefChoice, APersonAtBatMayNotLeaveTwoPlayersAtPitcher)
{
    game().Roles.Visitor.Subs = false;
    game().Inning = 4;
    game().HalfInning = Side::Visitor;
    GameSide& side = game().Visitor;
    GetLineupDetails(*program, Side::Visitor);
    ASSERT_EQ(side.LineupDetails.Position[9], "P ");
    std::int32_t other = 0;
    for (const PitcherRecord& p : side.Pitchers)
        if (p.playerID != side.LineupDetails.PitcherID && other == 0)
            other = p.playerID;
    ASSERT_NE(other, 0);
    const QString pitching = side.LineupDetails.PlayerName[9].trimmed();
    BeginLineupChange(game(), Side::Visitor);
    LineupRecord& inUse = side.Lineups.edit()[std::size_t(side.LineupIdx - 1)];
    inUse.playerID[3] = other;
    inUse.PlayerType[3] = QStringLiteral("P");
    for (const char* position : {"P ", "RF"}) {
        SCOPED_TRACE(position);
        fakes.prompter->asked.clear();
        inUse.Position[3] = QString::fromLatin1(position);
        GetLineupDetails(*program, Side::Visitor);
        const bool twoAtP = QLatin1String(position) == QLatin1String("P ");
        EXPECT_EQ(LineupChangeReady(*engine, Side::Visitor), !twoAtP);
        if (!twoAtP) {
            EXPECT_TRUE(fakes.prompter->asked.empty());
            continue;
        }
        ASSERT_EQ(fakes.prompter->asked.size(), 1u);
        EXPECT_EQ(fakes.prompter->asked[0].text,
            QStringLiteral("The %1 have two players at P, %2 and %3: only the pitcher may play P. Give one of them "
                           "another position.")
                .arg(side.Team.shortName, side.LineupDetails.PlayerName[4].trimmed(), pitching));
    }
}

// A stored limit of 0 would send every reliever out at once: it stands for 15 outs.
TEST_F(ReliefChoice, ARelieverLimitOfNoneIsFifteenOuts)
{
    program->rules.RelieverMaxIPOuts = 0;
    GameSide& side = game().Home;
    game().Inning = 6;
    addReliever(Side::Home, home.relievers[1]);
    pitcher(Side::Home, 14, 0);
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.size(), 2u);
    pitcher(Side::Home, 15, 0);
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_EQ(side.UsedPitchers.size(), 3u);
}

TEST_F(ReliefChoice, APersonIsRemindedOnceOneOutBeforeTheNextRestBand)
{
    program->settings.PitcherRestWarning = -1;
    program->rules.PitcherRestSettingCount = 1;
    program->rules.PitcherRestRows[0] = PitcherRestRow{QStringLiteral("R"), 6, 11, 2};
    game().Roles.Home.Subs = false;
    addReliever(Side::Home, home.relievers[1]);
    UsedPitcherSlot& line = game().Home.UsedPitchers.back();
    line.PitcherName = QStringLiteral("HOM Reliever 2");
    line.IPOuts = 9;
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_FALSE(game().PitcherRestReminderPending);
    line.IPOuts = 10;
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_TRUE(game().PitcherRestReminderPending);
    EXPECT_EQ(game().ReminderText,
        "Reminder to manager: HOM Reliever 2 is one out away from requiring an additional day of pitcher rest.");
    game().PitcherRestReminderPending = false;
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_FALSE(game().PitcherRestReminderPending) << "once per pitcher";

    line.RestReminderShown = false;
    game().Modes.QuickPlayActive = true;
    CheckPitcherLimit(*engine, Side::Home);
    EXPECT_FALSE(game().PitcherRestReminderPending) << "not in quick play";
}

} // namespace
} // namespace cm_tests
