// The starting pitcher: the scheduled lineup's, the rotation's next available one, any rested
// starter, the refusals of a reliever named to start, and the probable starters' text.
#include "game/setup/StartingPitcher.h"

#include "state/game/GameState.h"
#include "state/season/LeagueRules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Builds a home side in memory, without a database, and checks who is chosen to start for it. A
// scheduled lineup's pitcher comes first, then the rotation in order, then a rested starter from
// the roster; each step passes over men who cannot pitch. Under actual usage a pitcher's starts
// are also measured against his real ones. The tests change one circumstance at a time and look at
// the outcome, the starter and the message for the person. SetStartingPitcher is used where the
// side's own fields are checked, ChooseStartingPitcher where only the choice matters.
constexpr qint32 A = 1, B = 2, C = 3, D = 4, Reliever = 6, Gone = 99;

// Wins are taken from the ID and losses are always 2, so a record shown in a text identifies the
// man: A reads 1-2 and C reads 3-2. B alone gets the other Throws value, which lets a test see
// that the side's setting follows the starter.
PitcherRecord pitcher(qint32 id, const char* name, const char* type)
{
    PitcherRecord p;
    p.playerID = id;
    p.playerName = name;
    p.pitcherType = type;
    p.Throws = id == B ? 255 : 65280;
    p.W = qint16(id);
    p.L = 2;
    return p;
}

// IDs fill the slots from the front and the rest keep their default. A 0 among them makes an empty
// slot in the middle of a rotation.
LineupRecord list(const char* type, std::vector<qint32> ids, qint32 lineupId)
{
    LineupRecord lineup;
    lineup.lineupID = lineupId;
    lineup.LineupType = type;
    for (size_t k = 0; k < ids.size(); ++k)
        lineup.playerID[k] = ids[k];
    return lineup;
}

class StartingPitcherTest : public ::testing::Test {
public:
    void SetUp() override
    {
        side().Pitchers = {pitcher(A, "Ace", "S"), pitcher(B, "Lefty", "S"), pitcher(C, "Third", "S"),
            pitcher(D, "Fourth", "S"), pitcher(Reliever, "Closer", "R")};
        // The order matters: tests reach the second lineup as index 1 and the rotation as index 2
        // or as the last. LineupNbr names a lineup by its ID, while LineupIdx counts from 1, so
        // lineup 502 is LineupIdx 2.
        side().Lineups = {list("L", {}, 501), list("L", {}, 502), list("S", {A, B, C, D}, 560)};
        // D is last in the rotation, so when he is chosen with everyone rested it was the
        // scheduled lineup that named him.
        side().Lineups.edit()[1].playerIDP = D;
        side().LineupIdx = 1;
    }
    GameSide& side() { return game.Home; }
    PitcherRecord& find(qint32 id)
    {
        for (PitcherRecord& p : side().Pitchers)
            if (p.playerID == id)
                return p;
        throw std::logic_error("no such pitcher");
    }
    // The ace has started 3 of the team's games against 15 of 154 in real life.
    void useRealLifeStarts(qint16 gamesPlayed)
    {
        // After 10 games his 3 starts make 0.3 a game against a real 15 of 154, about 0.1, so he
        // is over. With 3 games played the rate is higher still, but the rule is not yet applied.
        rules.FactorActualUsage = -1;
        game.ActualTeamAB = 5000;
        game.ActualTeamIPOuts = 4000;
        side().SeasonGamesPlayed = gamesPlayed;
        find(A).LahmanPlayerID = "acepi01";
        find(A).GS = 3;
        side().ActualPitchingStats = {{"acepi01", 30, 15, 600, 800}};
    }
    // The ace, a player of two clubs, made 20 starts of this club's 162 real games: 4 starts are his
    // share of its first 32 games (3.95), not yet over his real-life starts per game (0.13).
    void useTwoClubShare(qint16 gamesPlayed, qint16 starts = 4)
    {
        // With 31 games played this is the 32nd, and 20 of 162 gives 3.95 starts: 3 leave him
        // within his share and 4 use it up. The per-game rule alone would let him pitch, as 4 of
        // 31 is just under 20 of 154.
        rules.FactorActualUsage = -1;
        game.ActualTeamAB = 5000;
        game.ActualTeamIPOuts = 4000;
        side().SeasonGamesPlayed = gamesPlayed;
        side().ActualTeamGames = 162;
        find(A).LahmanPlayerID = "mover01";
        find(A).GS = starts;
        find(A).Games = starts;
        side().ActualPitchingStats = {{"mover01", 20, 20, 400, 560}};
        side().ActualPitchingStats[0].OtherClub = true;
    }
    // Puts the rest both on the pitcher's record and in the side's resting list, so the two agree
    // whichever is looked at.
    void rest(qint32 id)
    {
        find(id).PitcherRestDays = 3;
        side().RestingPitchers.push_back({find(id).playerName, id, 2});
    }

    GameState game;
    LeagueRules rules;
};

} // namespace

TEST_F(StartingPitcherTest, TheRotationGivesItsFirstAvailablePitcherElseARestedStarter)
{
    // Each case gives a rotation, a change to make and the expected starter. In the empty-slot
    // case C rests and the 0 ends the list, so D is never reached and the roster's first rested
    // starter, A, is taken.
    const struct {
        const char* name;
        std::vector<qint32> rotation;
        std::function<void(StartingPitcherTest&)> arrange;
        qint32 starter;
    } cases[] = {
        {"the first of the rotation", {A, B, C}, [](auto&) {}, A},
        {"the first resting", {A, B, C}, [](auto& t) { t.rest(A); }, B},
        {"the first injured", {A, B, C}, [](auto& t) { t.find(A).InjuredDaysRemaining = 4; }, B},
        {"the first inactive", {A, B, C}, [](auto& t) { t.find(A).Inactive = -1; }, B},
        {"the first no longer with the team", {A, B, C}, [](auto& t) { t.find(A).NoLongerWithTeam = -1; }, B},
        {"a pitcher not on the roster", {Gone, B, C}, [](auto&) {}, B},
        {"an empty slot ends the rotation: the first rested starter", {C, 0, D}, [](auto& t) { t.rest(C); }, A},
        {"no rotation row", {},
            [](auto& t) {
                // The rotation is the last lineup, so this removes it altogether. With A resting,
                // the roster's next starter is B.
                t.side().Lineups.edit().pop_back();
                t.rest(A);
            },
            B},
        {"over his real-life starts", {A, B}, [](auto& t) { t.useRealLifeStarts(10); }, B},
        {"the usage rule waits for four games", {A, B}, [](auto& t) { t.useRealLifeStarts(3); }, A},
        {"a player of two clubs within his share", {A, B}, [](auto& t) { t.useTwoClubShare(31, 3); }, A},
        {"a player of two clubs who has had his share", {A, B}, [](auto& t) { t.useTwoClubShare(31); }, B},
        {"nor any rested starter in his place", {A},
            [](auto& t) {
                // A has had his share and the rotation holds nobody else. B, next on the roster,
                // is resting, so the choice falls on C.
                t.useTwoClubShare(31);
                t.rest(B);
            },
            C},
        {"unless nobody else is rested", {A},
            [](auto& t) {
                // With every other starter resting, having used up his share no longer keeps A
                // out; the closer is not brought in instead.
                t.useTwoClubShare(31);
                t.rest(B);
                t.rest(C);
                t.rest(D);
            },
            A},
    };
    for (const auto& c : cases) {
        // Renews the pitchers and the lineups for each case. It does not touch the resting list,
        // the rules or the real-life totals, so those are cleared separately around it.
        SetUp();
        side().RestingPitchers.clear();
        side().Lineups.edit()[2] = list("S", c.rotation, 560);
        // Runs after the rotation is stored, so that a case can also change or remove it.
        c.arrange(*this);
        const StarterChoice choice = SetStartingPitcher(game, Side::Home, rules);
        EXPECT_EQ(choice.outcome, StarterOutcome::Chosen) << c.name;
        EXPECT_EQ(choice.starterID, c.starter) << c.name;
        EXPECT_EQ(side().StarterID, c.starter) << c.name;
        EXPECT_EQ(side().LineupDetails.PitcherThrows, c.starter == B ? 255 : 65280) << c.name;
        EXPECT_FALSE(choice.message) << c.name;
        rules = LeagueRules{};
        game.ActualTeamAB = game.ActualTeamIPOuts = 0;
    }
}

// With actual usage and the club's real games, a pitcher's starts are held to his real starts'
// share of the club's games: 10 played, this one the 11th of its 162. The rotation holds A and B.
class RealStartsTest : public StartingPitcherTest {
public:
    void SetUp() override
    {
        StartingPitcherTest::SetUp();
        rules.FactorActualUsage = -1;
        game.ActualTeamAB = 5000;
        game.ActualTeamIPOuts = 4000;
        // Ten games played make this the 11th. The shares are then 30 x 11 / 162 = 2.04 starts for
        // A and B, 1.02 for C and D, and 0.68 for the reliever.
        side().SeasonGamesPlayed = 10;
        side().ActualTeamGames = 162;
        // C and D are left out of the rotation, so they can be reached only when it gives nobody.
        side().Lineups.edit()[2] = list("S", {A, B}, 560);
        // SetUp is run again for each case in the loops below, and without this the figures would
        // be added a second time.
        side().ActualPitchingStats.clear();
        for (const auto& [id, games, starts] :
            {std::tuple{A, 30, 30}, {B, 30, 30}, {C, 20, 15}, {D, 15, 15}, {Reliever, 50, 10}}) {
            // The real figures are found through this ID, so each pitcher needs one of his own
            // that matches his entry.
            find(id).LahmanPlayerID = QStringLiteral("arm%1").arg(id);
            side().ActualPitchingStats.push_back({find(id).LahmanPlayerID, std::int16_t(games), std::int16_t(starts)});
        }
    }
    void started(qint32 id, int starts) { find(id).GS = std::int16_t(starts); }
    // Chooses anew from the present figures, so a test can raise one man's starts and ask again.
    qint32 starter() { return ChooseStartingPitcher(game, Side::Home, rules).starterID; }
};

// The starts add up from step to step, so the order of the checks matters: each one uses up
// another man's share and leaves the next in line.
TEST_F(RealStartsTest, EachPitchersStartsFollowTheShareOfHisRealOnes)
{
    started(A, 2); // 30 of 162 real: 2.04 of the first 11
    EXPECT_EQ(starter(), A);
    started(A, 3);
    EXPECT_EQ(starter(), B) << "past his share";
    started(B, 3);
    started(C, 2); // 15: 1.02
    EXPECT_EQ(starter(), D) << "the rotation done, a rested starter below his share";
    started(D, 2);
    EXPECT_EQ(starter(), Reliever) << "a reliever without a starter's record, below his real starts";
    started(Reliever, 1);
    EXPECT_EQ(starter(), A) << "everyone past his share: the first least past it (3 of 2.04, C and D 2 of 1.02)";
    // A now stands at 4 starts against 2.04, while B is still at 3 against the same share, so B is
    // the one least past it.
    started(A, 4);
    EXPECT_EQ(starter(), B);

    // A still has 4 starts, but with actual usage off they no longer count against him and the
    // rotation's first man pitches.
    rules.FactorActualUsage = 0;
    EXPECT_EQ(starter(), A) << "without actual usage the rotation's 154-game rule does not apply";
}

// A person may save a reliever in the rotation. Under actual usage one with real starts and no
// starter's record starts from it as he would when the rotation gives nobody, his starts held to
// his share like anyone's there; otherwise the rotation's reliever is told to the person.
TEST_F(RealStartsTest, TheRotationsRelieverWithRealStartsStartsOnlyUnderActualUsage)
{
    // The reliever heads the rotation with B behind him. A refusal stops the choice with a
    // message, whereas a reliever merely past his share is passed over in silence and B starts.
    const struct {
        const char* what;
        std::function<void(RealStartsTest&)> arrange;
        qint32 starter; // 0: refused
    } cases[] = {
        {"real starts, no starter's record", [](auto&) {}, Reliever},
        {"without actual usage", [](auto& t) { t.rules.FactorActualUsage = 0; }, 0},
        {"without real starts", [](auto& t) { t.side().ActualPitchingStats.back().GS = 0; }, 0},
        {"with a starter's record of the same man",
            [](auto& t) {
                // A copy of the reliever's record with a new ID and a starter's type. It keeps his
                // LahmanPlayerID, which is what marks the two records as one man.
                PitcherRecord starter = t.find(Reliever);
                starter.playerID = 700;
                starter.pitcherType = "S";
                t.side().Pitchers.push_back(starter);
            },
            0},
        {"past his share of real starts (10 of 162: 0.68 of the first 11)", [](auto& t) { t.started(Reliever, 1); }, B},
    };
    for (const auto& c : cases) {
        SetUp();
        side().RestingPitchers.clear();
        // Replaces the rotation of A and B that SetUp has just stored.
        side().Lineups.edit()[2] = list("S", {Reliever, B}, 560);
        c.arrange(*this);
        const StarterChoice choice = ChooseStartingPitcher(game, Side::Home, rules);
        if (c.starter == 0) {
            EXPECT_EQ(choice.outcome, StarterOutcome::RelieverRefused) << c.what;
            ASSERT_TRUE(choice.message) << c.what;
            EXPECT_EQ(choice.message->text,
                "Home Lineups - Saved starting rotation pitcher Closer is reliever and cannot be used as Starting "
                "Pitcher.\nGo to Team Management screen to update saved Starting Rotation.")
                << c.what;
        } else {
            EXPECT_EQ(choice.outcome, StarterOutcome::Chosen) << c.what;
            EXPECT_EQ(choice.starterID, c.starter) << c.what;
        }
        // Gives the next case default rules; SetUp then switches actual usage on again.
        rules = LeagueRules{};
    }
}

// The pitcher of a scheduled lineup is a person's choice for the game: under actual usage a
// reliever with real starts and no starter's record starts as he would at Play.
TEST_F(RealStartsTest, TheScheduledRelieverWithRealStartsStartsOnlyUnderActualUsage)
{
    const struct {
        const char* what;
        std::function<void(RealStartsTest&)> arrange;
        bool starts;
    } cases[] = {
        {"real starts, no starter's record", [](auto&) {}, true},
        {"without actual usage", [](auto& t) { t.rules.FactorActualUsage = 0; }, false},
        {"without real starts", [](auto& t) { t.side().ActualPitchingStats.back().GS = 0; }, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // Names the second lineup by its ID, and the line below makes the closer its pitcher.
        side().LineupNbr = 502;
        side().Lineups.edit()[1].playerIDP = Reliever;
        c.arrange(*this);
        const StarterChoice choice = ChooseStartingPitcher(game, Side::Home, rules);
        EXPECT_EQ(choice.outcome, c.starts ? StarterOutcome::Chosen : StarterOutcome::RelieverRefused) << c.what;
        // A refusal leaves no starter ID, but the scheduled lineup is still reported, counted from
        // 1, so the caller knows which one was meant.
        EXPECT_EQ(choice.starterID, c.starts ? Reliever : 0) << c.what;
        EXPECT_EQ(choice.scheduledLineupIdx, 2) << c.what;
        rules = LeagueRules{};
    }
}

TEST_F(StartingPitcherTest, TheScheduledLineupsPitcherStartsUnlessHeCannot)
{
    side().LineupNbr = 502;
    StarterChoice choice = SetStartingPitcher(game, Side::Home, rules);
    EXPECT_EQ(choice.starterID, D);
    EXPECT_EQ(side().LineupIdx, 2) << "the scheduled lineup is in use";

    // Set back to 1 so that the 2 expected below can only come from the choice. The lineup stays
    // in use even when its pitcher is replaced from the rotation.
    side().LineupIdx = 1;
    rest(D);
    choice = SetStartingPitcher(game, Side::Home, rules);
    EXPECT_EQ(choice.starterID, A) << "a resting scheduled starter gives way to the rotation, silently";
    EXPECT_FALSE(choice.message);
    EXPECT_EQ(side().LineupIdx, 2);

    // A lineup stored before he was traded may still name his row, which stays marked as gone.
    side().LineupIdx = 1;
    side().RestingPitchers.clear();
    find(D).NoLongerWithTeam = -1;
    choice = SetStartingPitcher(game, Side::Home, rules);
    EXPECT_EQ(choice.starterID, A) << "a scheduled starter who left the club gives way to the rotation";
    EXPECT_FALSE(choice.message);
    find(D).NoLongerWithTeam = 0;

    // With scheduled lineups ignored, the side's LineupNbr is cleared and LineupIdx stays where it
    // was.
    rules.IgnoreSchedLineups = -1;
    side().LineupIdx = 1;
    choice = SetStartingPitcher(game, Side::Home, rules);
    EXPECT_EQ(side().LineupNbr, 0);
    EXPECT_EQ(side().LineupIdx, 1);
}

// A man with a starter's and a reliever's record rests under both: the lineup check that follows
// the choice would refuse him.
TEST_F(StartingPitcherTest, AManRestingUnderHisRelieversRecordDoesNotStart)
{
    // The two records are tied by LahmanPlayerID, not by name. In the last case the resting
    // reliever has the starter's name but another ID, and A may pitch.
    const struct {
        const char* what;
        qint32 man;
        const char* relieversLahmanID;
        bool scheduled;
        std::vector<qint32> rotation;
        qint32 starter;
    } cases[] = {
        {"the scheduled starter", D, "samema01", true, {A, B}, A},
        {"the rotation's first", A, "samema01", false, {A, B}, B},
        {"the first rested starter", A, "samema01", false, {C, 0}, B},
        {"another man of his name rests", A, "otherm01", false, {A, B}, A},
    };
    for (const auto& c : cases) {
        SetUp();
        side().Lineups.edit().back() = list("S", c.rotation, 560);
        // With C resting and an empty slot after him, the rotation gives nobody. The roster's
        // first starter, A, rests under his other record, so B is taken.
        if (c.rotation.front() == C)
            rest(C);
        side().LineupNbr = c.scheduled ? 502 : 0;
        find(c.man).LahmanPlayerID = "samema01";
        // The second record is a copy under a new ID. Only this one carries the rest; the
        // starter's own record shows none.
        PitcherRecord reliever = find(c.man);
        reliever.playerID = 700;
        reliever.pitcherType = "R";
        reliever.LahmanPlayerID = c.relieversLahmanID;
        reliever.PitcherRestDays = 1;
        side().Pitchers.push_back(reliever);
        side().RestingPitchers.push_back({reliever.playerName, reliever.playerID, 1});
        EXPECT_EQ(ChooseStartingPitcher(game, Side::Home, rules).starterID, c.starter) << c.what;
    }
}

TEST_F(StartingPitcherTest, ARelieverNamedToStartOrNobodyAvailableIsToldToThePerson)
{
    side().LineupNbr = 502;
    side().Lineups.edit()[1].playerIDP = Reliever;
    // He is resting as well, yet the message is about his being a reliever: a resting starter
    // would have given way silently to the rotation.
    rest(Reliever);
    StarterChoice choice = SetStartingPitcher(game, Side::Home, rules);
    EXPECT_EQ(choice.outcome, StarterOutcome::RelieverRefused);
    ASSERT_TRUE(choice.message);
    EXPECT_EQ(choice.message->text,
        "Home Lineups - Starting pitcher in scheduled lineup Closer is reliever and cannot be used as Starting "
        "Pitcher.\nGo to Team Management screen to update scheduled starting pitcher.");
    EXPECT_EQ(side().StarterID, 0);

    // Without a scheduled lineup the choice goes to the rotation, and all four starters are
    // resting. The closer is no way out, so the person is offered a day less rest for the pitchers
    // as a yes or no question.
    side().LineupNbr = 0;
    for (qint32 id : {A, B, C, D})
        rest(id);
    choice = SetStartingPitcher(game, Side::Home, rules);
    EXPECT_EQ(choice.outcome, StarterOutcome::NoStarter);
    ASSERT_TRUE(choice.message);
    EXPECT_EQ(choice.message->buttons, PromptButtons::YesNo);
    EXPECT_EQ(choice.message->text,
        "Home Lineups - Computer Manager cannot resolve Starting Pitcher. Would you like to Reduce Pitcher Rest by 1 "
        "day?\nClick Yes to Reduce Pitcher Rest, otherwise Click No. If you choose No, you can go to Work with "
        "Leagues or Teams screen to Reduce Pitcher Rest.");
    EXPECT_EQ(choice.message->title, "Computer Manager Lineups");
}

TEST_F(StartingPitcherTest, TheProbableStartersShowTBAForASideWithoutOne)
{
    // The visitors have no pitchers yet. The home side shows the rotation's first man with his
    // wins and losses, 1 and 2.
    EXPECT_EQ(ProbableStartersText(game, rules), "TBA vs Ace(1-2)");
    // The visitors have no lineups, so he is found as a rested starter on the roster. His record
    // 3-2 comes from the ID of C.
    game.Visitor.Pitchers = {pitcher(C, "Visiting Ace", "S")};
    for (qint32 id : {A, B, C, D})
        rest(id);
    EXPECT_EQ(ProbableStartersText(game, rules), "Visiting Ace(3-2) vs  TBA");
    game.Visitor.Pitchers.clear();
    EXPECT_EQ(ProbableStartersText(game, rules), "TBA vs  TBA");
    EXPECT_EQ(side().StarterID, 0) << "the text changes nothing";

    // A name with the marks of a text to fill in is shown as it is.
    game.Visitor.Pitchers = {pitcher(C, "Ace %1 %2", "S")};
    // Filling a name into a pattern and then filling the result again would replace the %1 and %2
    // inside the name; the expected text shows them untouched.
    EXPECT_EQ(ProbableStartersText(game, rules), "Ace %1 %2(3-2) vs  TBA");
}
