// The Yellow X charts: each event of the basic chart on the bases, and the injury chart's three
// throws, from a hit batter or an injury to nobody hurt, a computer replacement or the lineup
// window.
#include "game/tiring/YellowX.h"
#include "game/cm/PlayerAvailability.h"
#include "game/play/PlayFixture.h"

#include "state/roster/LineupRecord.h"

namespace {

using namespace playtest;

// A connected link of an internet game that holds game control and manages the home side or not;
// it notes each change the game demands.
class InternetLink : public NetLink {
public:
    bool managesHome = true;
    std::vector<Side> demanded;
    bool live() const override { return true; }
    bool holdsControl() const override { return true; }
    bool manages(Side side) const override { return side == Side::Visitor || managesHome; }
    void send(const QString&) override { }
    std::optional<QString> receive() override { return std::nullopt; }
    void lineupChangeDemanded(Side side) override { demanded.push_back(side); }
};

class YellowXChart : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        pitcherCell(20, "X", Yellow);
        program.gameData.YellowXRoll.fill(QStringLiteral(" "));
        program.gameData.YellowXRollColor.fill(std::int32_t(White));
        const char* basic[] = {"WP", "PB", "BK", "H"};
        for (int k = 0; k < 4; ++k)
            program.gameData.YellowXRoll[k + 1] = QLatin1String(basic[k]); // chart numbers 10..13
        YellowXInjuriesChartRecord* rows = &program.gameData.YellowXInjuriesChart[1];
        for (int row = 0; row < 3; ++row) {
            rows[row].Roll.fill(QStringLiteral(" "));
            rows[row].RollColor.fill(std::int32_t(White));
        }
        for (int k = 0; k < 4; ++k)
            rows[0].Roll[k + 1] = QLatin1String(basic[k]);
        rows[0].Roll[5] = QStringLiteral("I"); // 14
        rows[1].Roll[1] = QStringLiteral("SS"); // 10
        rows[1].Roll[2] = QStringLiteral("P"); // 11
        rows[2].Roll[1] = QStringLiteral("5"); // 10: five more days
        rows[2].RollColor[2] = std::int32_t(Blue); // 11: nobody hurt
    }

    // A game with a runner on first (slot 9) and the leadoff batter up, the yellow "X" thrown.
    void toTheYellowX()
    {
        startGame();
        lineup(Side::Visitor).RunnerOnFirst = 9;
        roll(20);
    }

    // Saved lineups, people managing both sides, and the home shortstop hurt on the throws made
    // here.
    void hurtTheHomeShortstop()
    {
        program.rules.UseYellowXInjuryChart = -1;
        game().Roles = ManagerRoles::all(false);
        savedLineups();
        toTheYellowX();
        roll(14);
        roll(10);
        roll(10);
    }
    // The same in an internet game in which this copy holds control and manages the home side or
    // not.
    const InternetLink& hurtTheHomeShortstopOnline(bool managesHome);

    // The computer's replacement for its hurt shortstop, "ID position": home 209, first of the
    // roster not in the game, catches; the bench man, 221, plays short, on the depth chart at
    // his share of a club he shares with another when `pastHisShare`.
    std::string computerReplacesTheHomeShortstop(bool pastHisShare)
    {
        program.rules.UseYellowXInjuryChart = -1;
        game().Roles = ManagerRoles::all(false);
        game().Roles.Home.Subs = true;
        savedLineups();
        GameSide& home = game().Home;
        home.Batters[8].Position[0] = QStringLiteral("C ");
        BatterRecord& shortstop = home.Batters.back();
        shortstop.Position[0] = QStringLiteral("SS");
        if (pastHisShare)
            pastHisShareOnTheDepthChart(Side::Home, shortstop, "SS");
        toTheYellowX();
        roll(14);
        roll(10); // the shortstop
        roll(10);
        return QStringLiteral("%1 %2")
            .arg(lineup(Side::Home).PlayerID[2])
            .arg(lineup(Side::Home).Position[2].trimmed())
            .toStdString();
    }

    // Makes `bench` the first on the side's depth chart for `position`, past his share of a club he
    // shares with another, so that the usage rules rest him.
    void pastHisShareOnTheDepthChart(Side side, BatterRecord& bench, const char* position)
    {
        GameSide& team = game().side(side);
        LineupRecord depth;
        depth.LineupType = QStringLiteral("D");
        depth.DepthType = QLatin1String(position);
        depth.playerID[0] = bench.playerID;
        team.Lineups.edit().push_back(depth);
        program.rules.FactorActualUsage = -1;
        game().ActualTeamAB = 5500;
        game().ActualTeamIPOuts = 4300;
        team.ActualTeamGames = 162;
        team.SeasonGamesPlayed = team.GamesPlayed = 80;
        bench.LahmanPlayerID = QStringLiteral("mover01");
        bench.G = 41;
        ActualBattingUsage line;
        line.playerID = bench.LahmanPlayerID;
        line.G = 81;
        line.OtherClub = true;
        team.ActualStats = {line};
        EXPECT_EQ(CheckBenchPlayer(*engine, side, bench.playerID), Unavailable::OverActualUsage);
    }

    // A relief pitcher, 260, on the home staff, not yet in the game.
    PitcherRecord& addHomeReliever()
    {
        PitcherRecord reliever = pitcher(Side::Home);
        reliever.playerID = 260;
        reliever.playerName = QStringLiteral("HOM Reliever");
        reliever.pitcherType = QStringLiteral("R");
        return game().Home.Pitchers.emplace_back(reliever);
    }

    // Saved lineups in use for both sides that match their lineup details, a depth chart for
    // the home shortstop and a bench player for each side.
    void savedLineups()
    {
        for (Side side : BothSides) {
            GameSide& team = game().side(side);
            LineupRecord lineupRow;
            lineupRow.LineupType = QStringLiteral("L");
            for (int slot = 1; slot <= 9; ++slot) {
                lineupRow.playerID[std::size_t(slot - 1)] = team.LineupDetails.PlayerID[slot];
                lineupRow.Position[std::size_t(slot - 1)] = team.LineupDetails.Position[slot];
                lineupRow.PlayerType[std::size_t(slot - 1)] = team.LineupDetails.PlayerType[slot];
            }
            lineupRow.playerIDP = team.LineupDetails.PitcherID;
            team.Lineups = {lineupRow};
            team.LineupIdx = team.StartLineupIdx = 1;
            BatterRecord bench = team.Batters.front();
            bench.playerID += 20;
            bench.playerName = team.Team.shortName + QStringLiteral(" Bench");
            team.Batters.push_back(bench);
        }
    }
};

const InternetLink& YellowXChart::hurtTheHomeShortstopOnline(bool managesHome)
{
    auto link = std::make_unique<InternetLink>();
    InternetLink& net = *link;
    net.managesHome = managesHome;
    engine->seams().net = std::move(link);
    hurtTheHomeShortstop();
    return net;
}

} // namespace

TEST_F(YellowXChart, EachBasicEventMovesTheRunnersOrLeavesTheBatterUp)
{
    const struct {
        int number;
        const char* result;
        const char* runners; // first, second: slots
        int batterUp;
    } cases[] = {
        {10, "WP", "0 9", 1},
        {11, "PB", "0 9", 1},
        {12, "BK", "0 9", 1},
        {13, "HBP", "1 9", 2},
        {20, "YellowX", "9 0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        toTheYellowX();
        ASSERT_EQ(play().SheetCode, ChartSheet::YellowX);
        roll(c.number);
        EXPECT_EQ(play().ResultCode.toStdString(), c.result);
        const LineupDetails& batting = lineup(Side::Visitor);
        EXPECT_EQ(
            QStringLiteral("%1 %2").arg(batting.RunnerOnFirst).arg(batting.RunnerOnSecond).toStdString(), c.runners);
        EXPECT_EQ(batting.BatterUp, c.batterUp);
        EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    }
}

TEST_F(YellowXChart, AHitBatterWhoIsNotHurtStaysOnFirst)
{
    program.rules.UseYellowXInjuryChart = -1;
    toTheYellowX();
    ASSERT_EQ(play().SheetCode, ChartSheet::YellowXInjury);
    roll(13);
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnFirst, 1);
    ASSERT_EQ(play().SheetCode, ChartSheet::YellowXInjury);
    roll(11); // the length row: blue
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_FALSE(play().InjuryCheckPending);
    EXPECT_EQ(batter(Side::Visitor, 1).InjuredDaysRemaining, 0);
}

TEST_F(YellowXChart, AnInjuredFielderIsReplacedByTheComputerFromTheBench)
{
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    savedLineups();
    toTheYellowX();
    roll(14); // an injury: nobody moves
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnFirst, 9);
    ASSERT_EQ(play().SheetCode, ChartSheet::YellowXInjury);
    roll(10); // the shortstop (home slot 2)
    roll(10); // five more days
    EXPECT_EQ(batter(Side::Home, 2).InjuredDaysRemaining, 6);
    EXPECT_EQ(lineup(Side::Home).PlayerID[2], 209); // the first batter of the roster not in the game
    EXPECT_EQ(lineup(Side::Home).Position[2].toStdString(), "SS");
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
}

TEST_F(YellowXChart, TheComputersInjuryReplacementIsABenchManOfThePositionAfterTheRostersFirst)
{
    EXPECT_EQ(computerReplacesTheHomeShortstop(false), "221 SS");
}

TEST_F(YellowXChart, TheComputersInjuryReplacementIsADepthChartManTheUsageRulesWouldRest)
{
    EXPECT_EQ(computerReplacesTheHomeShortstop(true), "221 SS");
}

// Anyone may be the designated hitter: the usage rules rest the depth chart's man there as
// anywhere, and the roster's first free batter takes the hurt man's place.
TEST_F(YellowXChart, TheComputersReplacementForAHurtDesignatedHitterKeepsTheUsageRules)
{
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Visitor.Subs = true;
    lineup(Side::Visitor).Position[1] = QStringLiteral("DH");
    savedLineups();
    pastHisShareOnTheDepthChart(Side::Visitor, game().Visitor.Batters.back(), "DH");
    toTheYellowX();
    roll(13); // hit by the pitch
    roll(10); // five more days
    EXPECT_EQ(lineup(Side::Visitor).PlayerID[1], 109);
    EXPECT_EQ(lineup(Side::Visitor).Position[1].toStdString(), "DH");
}

TEST_F(YellowXChart, AnInjuredFielderOfAPersonWaitsForTheLineupWindow)
{
    hurtTheHomeShortstop();
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].title.toStdString(), "Home Team Fielder Injured");
    EXPECT_EQ(lineup(Side::Home).Position[2].toStdString(), "Inj");
    EXPECT_EQ(lineup(Side::Home).PlayerID[2], 0);
    EXPECT_EQ(batter(Side::Home, 2).InjuredDaysRemaining, 6);
    EXPECT_TRUE(game().ReplacementRequired);
    const NextInput next = engine->nextInput();
    EXPECT_EQ(next.kind, NextInput::Kind::LineupChange);
    EXPECT_EQ(next.side, Side::Home);
    EXPECT_EQ(next.reason, LineupChangeReason::Injury);
}

TEST_F(YellowXChart, InAnInternetGameTheCopyThatManagesTheHurtPlayerMakesTheChange)
{
    const InternetLink& net = hurtTheHomeShortstopOnline(true);
    EXPECT_EQ(net.demanded, std::vector<Side>{Side::Home});
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].title.toStdString(), "Home Team Fielder Injured");
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::LineupChange);
    EXPECT_TRUE(game().ReplacementRequired);
}

TEST_F(YellowXChart, InAnInternetGameTheCopyThatDoesNotManageTheHurtPlayerWaitsForTheChangeThoughItThrew)
{
    const InternetLink& net = hurtTheHomeShortstopOnline(false);
    EXPECT_EQ(net.demanded, std::vector<Side>{Side::Home}) << "told, to wait for the change";
    EXPECT_EQ(lineup(Side::Home).Position[2].toStdString(), "Inj");
    EXPECT_TRUE(fakes.prompter->asked.empty());
    EXPECT_NE(engine->nextInput().kind, NextInput::Kind::LineupChange) << "no lineup window for the other side";
    EXPECT_FALSE(game().ReplacementRequired);
}

TEST_F(YellowXChart, WithNobodyLeftToPitchTheInjuredPitcherPlaysOn)
{
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    savedLineups();
    toTheYellowX();
    const std::int32_t starter = lineup(Side::Home).PitcherID;
    roll(14);
    roll(11); // the pitcher: the home staff has nobody else
    roll(10);
    EXPECT_EQ(pitcher(Side::Home).InjuredDaysRemaining, 6);
    EXPECT_EQ(lineup(Side::Home).PitcherID, starter);
    EXPECT_FALSE(game().ReplacementRequired);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw) << "no lineup window with nobody to offer";
}

namespace {

// Who makes the change: a person at the screen, or the computer of a game nobody watches.
class YellowXNobodyLeft : public YellowXChart, public ::testing::WithParamInterface<bool> { };

} // namespace

TEST_P(YellowXNobodyLeft, WithNobodyLeftOnTheBenchOrTheStaffTheHurtFielderPlaysOn)
{
    const bool unattended = GetParam();
    program.rules.UseYellowXInjuryChart = -1;
    program.pregame.PlayToActive = unattended;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = unattended;
    game().pbp.NarrateUnattended = true;
    savedLineups();
    // The bench men are gone and the one pitcher pitches.
    batter(Side::Home, 9).NoLongerWithTeam = -1;
    game().Home.Batters.back().NoLongerWithTeam = -1;
    toTheYellowX();
    const std::int32_t shortstop = lineup(Side::Home).PlayerID[2];
    roll(14);
    roll(10); // the shortstop
    roll(10);
    EXPECT_EQ(batter(Side::Home, 2).InjuredDaysRemaining, 6) << "hurt for the games to come";
    EXPECT_EQ(lineup(Side::Home).PlayerID[2], shortstop);
    EXPECT_EQ(lineup(Side::Home).Position[2].toStdString(), "SS");
    EXPECT_TRUE(fakes.prompter->asked.empty());
    EXPECT_FALSE(game().ReplacementRequired);
    EXPECT_TRUE(game().pbp.PlayByPlayText.contains(
        QStringLiteral("%1 is hurt, but the HOM have nobody left to replace him, so he stays in the game. ")
            .arg(lineup(Side::Home).PlayerName[2])))
        << game().pbp.PlayByPlayText.toStdString();
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
}

INSTANTIATE_TEST_SUITE_P(Manager, YellowXNobodyLeft, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Unattended" : "Person"; });

// The lineup window offers no hurt man: with the one bench man left hurt a person has nobody to
// bring in either, at the screen or on either copy of an internet game.
enum class Seat { Screen, ManagingCopy, OtherCopy };

const char* seatName(Seat seat)
{
    return seat == Seat::Screen ? "Screen" : seat == Seat::ManagingCopy ? "ManagingCopy" : "OtherCopy";
}

// Without a printer the test list shows the cases' raw bytes, which change from build to build.
void PrintTo(Seat seat, std::ostream* out)
{
    *out << seatName(seat);
}

class YellowXHurtBench : public YellowXChart, public ::testing::WithParamInterface<Seat> { };

TEST_P(YellowXHurtBench, WithTheLastBenchManHurtAPersonsHurtFielderPlaysOn)
{
    InternetLink* net = nullptr;
    if (GetParam() != Seat::Screen) {
        auto link = std::make_unique<InternetLink>();
        net = link.get();
        net->managesHome = GetParam() == Seat::ManagingCopy;
        engine->seams().net = std::move(link);
    }
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    savedLineups();
    batter(Side::Home, 9).NoLongerWithTeam = -1;
    game().Home.Batters.back().InjuredDaysRemaining = 3;
    toTheYellowX();
    const std::int32_t shortstop = lineup(Side::Home).PlayerID[2];
    roll(14);
    roll(10); // the shortstop
    roll(10);
    EXPECT_EQ(batter(Side::Home, 2).InjuredDaysRemaining, 6);
    EXPECT_EQ(lineup(Side::Home).PlayerID[2], shortstop);
    EXPECT_TRUE(fakes.prompter->asked.empty());
    EXPECT_FALSE(game().ReplacementRequired);
    if (net)
        EXPECT_TRUE(net->demanded.empty()) << "neither copy waits for a change";
    EXPECT_TRUE(game().pbp.PlayByPlayText.contains(QStringLiteral("have nobody left to replace him")));
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw) << "no lineup window with nobody to offer";
}

INSTANTIATE_TEST_SUITE_P(Seating, YellowXHurtBench,
    ::testing::Values(Seat::Screen, Seat::ManagingCopy, Seat::OtherCopy),
    [](const ::testing::TestParamInfo<Seat>& info) { return std::string(seatName(info.param)); });

namespace {

// The bench gone and the one pitcher left out of the game past his appearance limit (14 games of
// the club's 20), whom the lineup window does not offer outside an exhibition: the shortstop (10)
// or the pitcher (11) hurt, at the screen or on either copy of an internet game.
struct OverusedCase {
    int hurt;
    Seat seat;
    bool exhibition;
};
class YellowXOverusedStaff : public YellowXChart, public ::testing::WithParamInterface<OverusedCase> { };

std::string overusedCaseName(const OverusedCase& c)
{
    return std::string(c.hurt == 10 ? "Shortstop" : "Pitcher") + seatName(c.seat)
        + (c.exhibition ? "InAnExhibition" : "");
}

void PrintTo(const OverusedCase& c, std::ostream* out)
{
    *out << overusedCaseName(c);
}

} // namespace

TEST_P(YellowXOverusedStaff, APersonsHurtManPlaysOnWhenTheOnlyPitcherLeftIsPastHisLimit)
{
    const OverusedCase& c = GetParam();
    InternetLink* net = nullptr;
    if (c.seat != Seat::Screen) {
        auto link = std::make_unique<InternetLink>();
        net = link.get();
        net->managesHome = c.seat == Seat::ManagingCopy;
        engine->seams().net = std::move(link);
    }
    program.rules.UseYellowXInjuryChart = -1;
    program.pregame.ExhibitionGame = c.exhibition;
    game().Roles = ManagerRoles::all(false);
    savedLineups();
    GameSide& home = game().Home;
    batter(Side::Home, 9).NoLongerWithTeam = -1;
    home.Batters.back().NoLongerWithTeam = -1;
    home.SeasonGamesPlayed = 20;
    addHomeReliever().Games = 14;
    toTheYellowX();
    roll(14);
    roll(c.hurt);
    roll(10);
    const bool offered = c.exhibition;
    EXPECT_EQ(game().ReplacementRequired, offered);
    EXPECT_EQ(fakes.prompter->asked.size(), offered ? 1u : 0u);
    if (net)
        EXPECT_TRUE(net->demanded.empty()) << "neither copy waits for a change";
    EXPECT_EQ(game().pbp.PlayByPlayText.contains(QStringLiteral("have nobody left to replace him")), !offered);
    EXPECT_EQ(engine->nextInput().kind, offered ? NextInput::Kind::LineupChange : NextInput::Kind::Throw);
}

INSTANTIATE_TEST_SUITE_P(Seating, YellowXOverusedStaff,
    ::testing::Values(OverusedCase{10, Seat::Screen, false}, OverusedCase{11, Seat::Screen, false},
        OverusedCase{10, Seat::ManagingCopy, false}, OverusedCase{10, Seat::OtherCopy, false},
        OverusedCase{10, Seat::Screen, true}),
    [](const ::testing::TestParamInfo<OverusedCase>& info) { return overusedCaseName(info.param); });

// The computer of a game a person watches makes its own change with its bench used up, as in a
// game nobody watches, but only with a man the lineup window would offer: the hurt and the
// inactive bench men stay out and the reliever plays short.
TEST_F(YellowXChart, TheComputerOfAWatchedGameBringsAPitcherIntoTheFieldWhenItsBenchIsUsedUp)
{
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    game().pbp.NarrateUnattended = true;
    savedLineups();
    GameSide& home = game().Home;
    batter(Side::Home, 9).InjuredDaysRemaining = 4;
    home.Batters.back().Inactive = -1;
    addHomeReliever();
    toTheYellowX();
    roll(14);
    roll(10); // the shortstop
    roll(10);
    EXPECT_TRUE(fakes.prompter->asked.empty()) << "the person is not handed the computer's change";
    EXPECT_FALSE(game().ReplacementRequired);
    EXPECT_EQ(lineup(Side::Home).PlayerID[2], 260);
    EXPECT_EQ(lineup(Side::Home).PlayerType[2].toStdString(), "P");
    EXPECT_EQ(lineup(Side::Home).Position[2].toStdString(), "SS");
    EXPECT_TRUE(game().pbp.PlayByPlayText.contains(
        QStringLiteral("The HOM have nobody fit left to replace him, so HOM Reliever has to play SS. ")))
        << game().pbp.PlayByPlayText.toStdString();
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
}

namespace {

// Counts the game screen's redraws of the player panels (the pitcher's and the batter's).
class PanelView : public GameView {
public:
    int panels = 0;
    void panelsChanged() override { ++panels; }
};

} // namespace

// The computer's reliever for its hurt pitcher is the one the screen's pitcher panel then shows.
TEST_F(YellowXChart, TheComputersReliefForAHurtPitcherRedrawsThePlayerPanels)
{
    auto counting = std::make_unique<PanelView>();
    const PanelView& view = *counting;
    engine->seams().view = std::move(counting);
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    savedLineups();
    addHomeReliever();
    toTheYellowX();
    roll(14);
    const int before = view.panels;
    roll(11); // the pitcher
    roll(10);
    ASSERT_EQ(lineup(Side::Home).PitcherID, 260);
    EXPECT_GT(view.panels, before);
}

TEST_F(YellowXChart, AHurtPitchersOwnRecordsAreHurtAndNotAnotherMansOfHisName)
{
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    savedLineups();
    pitcher(Side::Home).LahmanPlayerID = QStringLiteral("hurtma01");
    PitcherRecord own = pitcher(Side::Home);
    own.playerID = 261;
    own.pitcherType = QStringLiteral("R");
    PitcherRecord namesake = own;
    namesake.playerID = 262;
    namesake.LahmanPlayerID = QStringLiteral("hurtma02");
    game().Home.Pitchers.push_back(own);
    game().Home.Pitchers.push_back(namesake);
    toTheYellowX();
    roll(14);
    roll(11); // the pitcher
    roll(10);
    for (const PitcherRecord& p : game().Home.Pitchers)
        EXPECT_EQ(p.InjuredDaysRemaining, p.playerID == 262 ? 0 : 6) << p.playerID;
}

// A man traded to a club that held a record of his has two batter's records there: the one in
// the game is hurt and so is the other, so that he cannot start or come off the bench hurt; a
// namesake of another Lahman ID is another man.
TEST_F(YellowXChart, AHurtBattersOtherRecordOnTheClubIsHurtAndNotAnotherMansOfHisName)
{
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    savedLineups();
    GameSide& home = game().Home;
    batter(Side::Home, 2).LahmanPlayerID = QStringLiteral("hurtba01");
    BatterRecord other = batter(Side::Home, 2);
    other.playerID = 231;
    BatterRecord namesake = other;
    namesake.playerID = 232;
    namesake.LahmanPlayerID = QStringLiteral("hurtba02");
    BatterRecord gone = other;
    gone.playerID = 233;
    gone.NoLongerWithTeam = -1;
    home.Batters.push_back(other);
    home.Batters.push_back(namesake);
    home.Batters.push_back(gone);
    toTheYellowX();
    roll(14);
    roll(10); // the shortstop
    roll(10);
    for (const BatterRecord& b : home.Batters)
        EXPECT_EQ(b.InjuredDaysRemaining, b.playerID == batter(Side::Home, 2).playerID || b.playerID == 231 ? 6 : 0)
            << b.playerID;
}

namespace {

// A pitcher playing the field, hurt where a person manages his side: at short in the field (the
// throws 14, 10, 10), or hit by the pitch batting first (13, 10), with a bench to bring in or
// with nobody left.
struct FieldingPitcherCase {
    const char* name;
    Side side;
    int slot;
    std::vector<int> throws;
    bool nobodyLeft;
};

class YellowXFieldingPitcher : public YellowXChart, public ::testing::WithParamInterface<FieldingPitcherCase> { };

void PrintTo(const FieldingPitcherCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

TEST_P(YellowXFieldingPitcher, IsHurtOnHisOwnRecordAndNotOnTheBatterOfHisNumber)
{
    const FieldingPitcherCase& c = GetParam();
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().pbp.NarrateUnattended = true;
    GameSide& team = game().side(c.side);
    // The staff's and the batters' numbers are counted apart: his is the fifth batter's.
    PitcherRecord arm = pitcher(c.side);
    arm.playerID = batter(c.side, 5).playerID;
    arm.playerName = team.Team.shortName + QStringLiteral(" Fielding Pitcher");
    arm.pitcherType = QStringLiteral("R");
    team.Pitchers.push_back(arm);
    lineup(c.side).PlayerID[c.slot] = arm.playerID;
    lineup(c.side).PlayerName[c.slot] = arm.playerName;
    lineup(c.side).PlayerType[c.slot] = QStringLiteral("P");
    savedLineups();
    if (c.nobodyLeft)
        for (BatterRecord& b : team.Batters)
            if (b.playerID != arm.playerID)
                b.NoLongerWithTeam = -1;
    SetupBoxScore(game(), false);
    toTheYellowX();
    for (int number : c.throws)
        roll(number);
    EXPECT_EQ(team.Pitchers.back().InjuredDaysRemaining, 6);
    EXPECT_EQ(batter(c.side, 5).InjuredDaysRemaining, 0) << "the batter of his number is not hurt";
    EXPECT_EQ(game().pbp.PlayByPlayText.contains(QStringLiteral("have nobody left to replace him")), c.nobodyLeft)
        << game().pbp.PlayByPlayText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Where, YellowXFieldingPitcher,
    ::testing::Values(FieldingPitcherCase{"AtShort", Side::Home, 2, {14, 10, 10}, false},
        FieldingPitcherCase{"HitByThePitch", Side::Visitor, 1, {13, 10}, false},
        FieldingPitcherCase{"HitByThePitchWithNobodyLeft", Side::Visitor, 1, {13, 10}, true}),
    [](const ::testing::TestParamInfo<FieldingPitcherCase>& info) { return std::string(info.param.name); });

TEST_F(YellowXChart, AHurtBatterOfTheComputerIsReplacedInHisSlotAndOnFirst)
{
    program.rules.UseYellowXInjuryChart = -1;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Visitor.Subs = true;
    savedLineups();
    toTheYellowX();
    roll(13); // hit by the pitch
    roll(10); // five more days
    EXPECT_EQ(batter(Side::Visitor, 1).InjuredDaysRemaining, 6);
    EXPECT_EQ(lineup(Side::Visitor).PlayerID[1], 109);
    EXPECT_EQ(lineup(Side::Visitor).Position[1].toStdString(), "CF");
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnFirst, 1) << "the replacement runs for him";
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_TRUE(fakes.prompter->asked.empty());
}

namespace {

// The home bench as the injured shortstop's replacement finds it: batter 209 (no shortstop) and
// "HOM Bench" 221, who plays short, each "injured", "inactive" or "gone"; and a reliever.
struct LastResortCase {
    const char* bench;
    qint32 replacement;
    const char* type;
};

class YellowXLastResort : public YellowXChart, public ::testing::WithParamInterface<LastResortCase> { };

void PrintTo(const LastResortCase& c, std::ostream* out)
{
    *out << "bench " << c.bench << ", " << c.replacement;
}

} // namespace

TEST_P(YellowXLastResort, WithNobodyFitLeftTheComputerOfAnUnattendedGameStillReplacesTheInjuredFielder)
{
    const LastResortCase& c = GetParam();
    program.rules.UseYellowXInjuryChart = -1;
    program.pregame.PlayToActive = true; // nobody watches: nobody can be asked
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    game().pbp.NarrateUnattended = true;
    savedLineups();
    GameSide& home = game().Home;
    home.Batters.back().Position[0] = QStringLiteral("SS");
    const QStringList states = QString::fromLatin1(c.bench).split(' ');
    for (int k = 0; k < 2; ++k) {
        BatterRecord& bench = k == 0 ? batter(Side::Home, 9) : home.Batters.back();
        bench.InjuredDaysRemaining = states[k] == QLatin1String("injured") ? 4 : 0;
        bench.Inactive = states[k] == QLatin1String("inactive") ? -1 : 0;
        bench.NoLongerWithTeam = states[k] == QLatin1String("gone") ? -1 : 0;
    }
    addHomeReliever();
    toTheYellowX();
    roll(14);
    roll(10); // the shortstop
    roll(10);
    EXPECT_TRUE(fakes.prompter->asked.empty());
    EXPECT_EQ(lineup(Side::Home).PlayerID[2], c.replacement);
    EXPECT_EQ(lineup(Side::Home).PlayerType[2].toStdString(), c.type);
    EXPECT_EQ(lineup(Side::Home).Position[2].toStdString(), "SS");
    EXPECT_TRUE(game().pbp.PlayByPlayText.contains(
        QStringLiteral("The HOM have nobody fit left to replace him, so %1 has to play SS. ")
            .arg(lineup(Side::Home).PlayerName[2])))
        << game().pbp.PlayByPlayText.toStdString();
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher) << "play goes on";
    if (QLatin1String(c.type) == QLatin1String("P"))
        EXPECT_EQ(CheckPitcherAvailable(*engine, Side::Home, 260, AvailabilityTest::Relaxed), Unavailable::AlreadyUsed)
            << "a pitcher in the field does not come in to pitch as well";
}

INSTANTIATE_TEST_SUITE_P(Bench, YellowXLastResort,
    ::testing::Values(LastResortCase{"injured inactive", 221, "B"}, // the shortstop, though inactive
        LastResortCase{"injured gone", 209, "B"}, // anyone left on the bench
        LastResortCase{"gone gone", 260, "P"}), // nobody on the bench: a pitcher who has not played
    [](const ::testing::TestParamInfo<LastResortCase>& info) {
        std::string name;
        for (const QString& state : QString::fromLatin1(info.param.bench).split(' '))
            name += (state.left(1).toUpper() + state.mid(1)).toStdString();
        return name;
    });

TEST_F(YellowXChart, WithNobodyFitLeftTheComputerOfAnUnattendedGameStillReplacesTheInjuredPitcher)
{
    program.rules.UseYellowXInjuryChart = -1;
    program.pregame.PlayToActive = true;
    game().Roles = ManagerRoles::all(false);
    game().Roles.Home.Subs = true;
    game().pbp.NarrateUnattended = true;
    savedLineups();
    PitcherRecord reliever = pitcher(Side::Home);
    reliever.playerID = 260;
    reliever.playerName = QStringLiteral("HOM Reliever");
    reliever.InjuredDaysRemaining = 2;
    game().Home.Pitchers.push_back(reliever);
    toTheYellowX();
    roll(14);
    roll(11); // the pitcher
    roll(10);
    EXPECT_TRUE(fakes.prompter->asked.empty());
    EXPECT_EQ(lineup(Side::Home).PitcherID, 260);
    EXPECT_TRUE(game().pbp.PlayByPlayText.contains(
        QStringLiteral("The HOM have nobody fit left to replace him, so HOM Reliever has to pitch. ")));
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::Throw);
}
