// The computer manager's lineup: the saved lineup for the opposing starter's hand and the DH
// rule, rest days by slot, regulars replaced from the depth charts, and the starter written in.
#include "game/setup/ComputerLineup.h"
#include "SetupFixture.h"
#include "support/GameFakes.h"

#include "data/ScheduleDates.h"
#include "data/roster/Lineups.h"
#include "game/pregame/ReadinessChecks.h"
#include "game/setup/TeamData.h"

namespace {

constexpr int NoRestDay = 100;

class ComputerLineupTest : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        program->rules.UseYellowXInjuryChart = -1;
        readTeams();
    }
    void readTeams()
    {
        for (Side side : BothSides) {
            ASSERT_FALSE(BuildTeamData(*program, side));
            game().side(side).LineupIdx = 1;
        }
        visitor().StarterID = visitors.starters[0];
    }
    GameSide& visitor() { return game().Visitor; }
    const LineupRecord& lineupInUse() { return visitor().Lineups[size_t(visitor().LineupIdx - 1)]; }
    // Throws for the regulars who are not replaced by force.
    std::vector<Prompt> choose(int rolls, int roll = NoRestDay)
    {
        for (int k = 0; k < rolls; ++k)
            random.then(100, roll);
        auto notices = SetComputerLineup(*program, Side::Visitor, random);
        EXPECT_TRUE(random.script.empty()) << random.script.size() << " throws not made";
        return notices;
    }
    qint32 slotPlayer(int slot) { return lineupInUse().playerID[size_t(slot - 1)]; }

    ScriptedRandom random;
};

} // namespace

TEST(RestDays, EachSlotRestsOnItsShareOfTheHundredThrows)
{
    const struct {
        std::uint8_t pinchHitting;
        bool scheduled;
        int topOfOrder, middle, bottom, catcher; // rest days out of 100 throws
    } cases[] = {
        {2, false, 15, 10, 20, 30},
        {1, false, 18, 12, 25, 37},
        {3, false, 13, 8, 17, 25},
        {2, true, 5, 3, 6, 10},
    };
    for (const auto& c : cases) {
        int rests[4] = {};
        for (int percent = 1; percent <= 100; ++percent) {
            const int roll = RestDayRoll(percent, c.pinchHitting, c.scheduled);
            rests[0] += !KeepsPlace(1, "CF", roll);
            rests[1] += !KeepsPlace(5, "LF", roll);
            rests[2] += !KeepsPlace(6, "3B", roll);
            rests[3] += !KeepsPlace(1, "C ", roll);
        }
        EXPECT_EQ(rests[0], c.topOfOrder) << int(c.pinchHitting) << c.scheduled;
        EXPECT_EQ(rests[1], c.middle) << int(c.pinchHitting) << c.scheduled;
        EXPECT_EQ(rests[2], c.bottom) << int(c.pinchHitting) << c.scheduled;
        EXPECT_EQ(rests[3], c.catcher) << int(c.pinchHitting) << c.scheduled;
    }
}

TEST_F(ComputerLineupTest, TheLineupInUseFollowsTheOpposingHandAndTheDHRule)
{
    const struct {
        std::int16_t useDH;
        std::int32_t opposingHand;
        std::int16_t lineupIdx;
        int batters; // rest-day throws
    } cases[] = {{0, 65280, 1, 8}, {0, 0, 1, 8}, {0, 255, 2, 8}, {-1, 65280, 3, 9}, {-1, 255, 4, 9}, {-1, 65535, 2, 8}};
    for (const auto& c : cases) {
        pregame().UseDH = c.useDH != 0;
        game().Home.LineupDetails.PitcherThrows = c.opposingHand;
        visitor().LineupIdx = 2;
        choose(c.batters);
        EXPECT_EQ(visitor().LineupIdx, c.lineupIdx) << c.useDH << " " << c.opposingHand;
    }
}

TEST_F(ComputerLineupTest, WithoutTheDHTheStarterBatsInThePitchersSlotOrNinth)
{
    game().Roles.Visitor.Lineups = false;
    EXPECT_TRUE(SetComputerLineup(*program, Side::Visitor, random).empty());
    EXPECT_EQ(lineupInUse().playerIDP, 0) << "a person's lineup is left alone";

    game().Roles.Visitor.Lineups = true;
    visitor().StarterID = visitors.starters[3];
    choose(8);
    EXPECT_EQ(lineupInUse().playerIDP, visitors.starters[3]);
    EXPECT_EQ(slotPlayer(9), visitors.starters[3]);

    visitor().Lineups.edit()[0].Position[8] = "DH";
    visitor().Lineups.edit()[0].PlayerType[8] = "B";
    visitor().Lineups.edit()[0].playerID[8] = visitors.batters["DH"];
    choose(9);
    EXPECT_EQ(slotPlayer(9), visitors.starters[3]) << "no pitcher's slot: the ninth";
    EXPECT_EQ(lineupInUse().Position[8], "P ");
    EXPECT_EQ(lineupInUse().PlayerType[8], "P");

    pregame().UseDH = true;
    visitor().LineupIdx = 3;
    choose(9);
    EXPECT_EQ(slotPlayer(9), visitors.batters["DH"]) << "with the DH the starter does not bat";
    EXPECT_EQ(lineupInUse().playerIDP, visitors.starters[3]);
}

TEST_F(ComputerLineupTest, UnfitRegularsAreReplacedFromTheirDepthChart)
{
    updateBatter(visitors.batters["SS"], {{"InjuredDaysRemaining", 5}});
    updateBatter(visitors.batters["CF"], {{"Inactive", true}});
    updateBatter(visitors.batters["OF"], {{"InjuredDaysRemaining", 2}});
    readTeams();
    const auto notices = choose(6);
    EXPECT_EQ(slotPlayer(2), visitors.batters["IF"]) << "the shortstop's depth chart";
    EXPECT_EQ(slotPlayer(1), visitors.batters["DH"])
        << "the injured outfielder cannot replace him: the first fit batter in no slot";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "VIS CF is inactive and has been replaced by Computer Manager.");
    EXPECT_EQ(notices[0].title, "Pre-Game Lineups");

    pregame().PlayToActive = true;
    pregame().ExhibitionGame = true;
    readTeams();
    EXPECT_TRUE(choose(7).empty()) << "no notice in unattended play";
    EXPECT_EQ(slotPlayer(2), visitors.batters["SS"]) << "an exhibition plays an injured regular";
}

// A man traded to a club that holds another record of his: that record in the depth chart is no
// substitute while he stands in another slot (the lineup check refused the pair, and the game was
// not played); a namesake of another Lahman ID is another man and may be.
TEST_F(ComputerLineupTest, AnotherRecordOfAManInTheLineupIsNoSubstitute)
{
    updateBatter(visitors.batters["SS"], {{"InjuredDaysRemaining", 5}});
    updateBatter(visitors.batters["1B"], {{"playerName", "Joe Carter"}, {"LahmanPlayerID", "cartejo01"}});
    const struct {
        const char* lahmanID;
        bool substitutes;
    } cases[] = {{"cartejo01", false}, {"carteot01", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lahmanID);
        updateBatter(visitors.batters["IF"], {{"playerName", "Joe Carter"}, {"LahmanPlayerID", c.lahmanID}});
        readTeams();
        choose(7);
        EXPECT_EQ(slotPlayer(2) == visitors.batters["IF"], c.substitutes);
        EXPECT_NE(slotPlayer(2), visitors.batters["SS"]);
    }
}

// A traded or released man's row stays with the club, marked as gone; a lineup that still names
// it gives his place to a substitute, in an exhibition too.
TEST_F(ComputerLineupTest, ARegularWhoseRowIsMarkedGoneIsReplaced)
{
    const qint32 gone = visitors.batters["1B"];
    updateBatter(gone, {{"NoLongerWithTeam", true}});
    for (const bool exhibition : {false, true}) {
        pregame().ExhibitionGame = exhibition;
        readTeams();
        EXPECT_TRUE(choose(7).empty());
        for (int slot = 1; slot <= 9; ++slot)
            EXPECT_NE(slotPlayer(slot), gone) << "slot " << slot << (exhibition ? " in an exhibition" : "");
    }
}

// A person may save a pitcher at first base. On the day he starts, under this record or his
// other, with or without the DH, or while he is hurt, his place goes to the position's depth
// chart: the computer used to start him and keep him there, so he pitched and played first base
// at once under the DH, and without it the game was refused as naming him twice.
TEST_F(ComputerLineupTest, APitcherSavedInTheFieldGivesHisPlaceToASubstituteWhenHeStartsOrIsHurt)
{
    const qint32 fielder = visitors.starters[1];
    const auto savePitcherAtFirst = [&] {
        for (size_t k : {size_t(0), size_t(2)}) {
            LineupRecord& lineup = visitor().Lineups.edit()[k];
            lineup.playerID[2] = fielder;
            lineup.PlayerType[2] = "P";
        }
    };
    const struct {
        const char* name;
        bool useDH;
        bool starts;
        int injuredDays;
        bool replaced;
    } cases[] = {
        {"another pitcher starts", false, false, 0, false},
        {"he starts, without the DH", false, true, 0, true},
        {"he starts, under the DH", true, true, 0, true},
        {"he is hurt", true, false, 4, true},
        // Last: it makes the first starter the fielder's other record.
        {"his other record starts, under the DH", true, false, 0, true},
    };
    for (const auto& c : cases) {
        updatePitcher(fielder, {{"InjuredDaysRemaining", c.injuredDays}});
        if (QLatin1String(c.name).startsWith(QLatin1String("his other record"))) {
            for (const qint32 id : {fielder, visitors.starters[0]})
                updatePitcher(id, {{"playerName", "Two Records"}, {"LahmanPlayerID", "tworec01"}});
        }
        readTeams();
        savePitcherAtFirst();
        pregame().UseDH = c.useDH;
        visitor().LineupIdx = c.useDH ? 3 : 1;
        visitor().StarterID = c.starts ? fielder : visitors.starters[0];
        choose(c.useDH ? 8 : 7);
        EXPECT_EQ(lineupInUse().Position[2], "1B") << c.name;
        if (!c.replaced) {
            EXPECT_EQ(slotPlayer(3), fielder) << c.name;
            EXPECT_EQ(lineupInUse().PlayerType[2], "P") << c.name;
            continue;
        }
        EXPECT_EQ(slotPlayer(3), visitors.batters["1B2"]) << c.name << ": the first basemen's depth chart";
        EXPECT_EQ(lineupInUse().PlayerType[2], "B") << c.name;
        EXPECT_EQ(lineupInUse().playerIDP, visitor().StarterID) << c.name;
    }
}

// Batters and pitchers are numbered apart: a reliever saved at third base carries the number of
// the batter first on the catchers' depth chart, who is free to catch for the hurt regular.
TEST_F(ComputerLineupTest, APitcherSavedInTheFieldLeavesTheBatterOfHisNumberFree)
{
    const qint32 number = visitors.relievers[3];
    ASSERT_EQ(number, visitors.batters["DH"]) << "the fixture numbers them alike";
    db().execute("UPDATE Lineups SET playerID1 = ? WHERE LineupID = ?", {number, visitors.depthIds["C"]});
    updateBatter(visitors.batters["C"], {{"InjuredDaysRemaining", 5}});
    readTeams();
    LineupRecord& saved = visitor().Lineups.edit()[0];
    saved.playerID[5] = number;
    saved.PlayerType[5] = "P";
    choose(6);
    EXPECT_EQ(slotPlayer(8), visitors.batters["DH"]) << "the catchers' depth chart";
    EXPECT_EQ(lineupInUse().PlayerType[7], "B");
    EXPECT_EQ(slotPlayer(6), number);
    EXPECT_EQ(lineupInUse().PlayerType[5], "P") << "the reliever stays at third";
}

// A man with a starter's and a reliever's record: saved at first base under his reliever's record,
// he cannot field there while he starts under the other. A namesake of the starter plays on.
TEST_F(ComputerLineupTest, APitcherSavedInTheFieldGivesHisPlaceWhenHeStartsUnderHisOtherRecord)
{
    const qint32 starter = visitors.starters[1];
    const qint32 reliever = visitors.relievers[0];
    readTeams();
    QString name;
    for (const PitcherRecord& p : visitor().Pitchers)
        if (p.playerID == starter)
            name = p.playerName;
    for (const auto& [lahmanID, replaced] : {std::pair{"samemn01", true}, std::pair{"othrmn01", false}}) {
        SCOPED_TRACE(lahmanID);
        updatePitcher(starter, {{"LahmanPlayerID", "samemn01"}});
        updatePitcher(reliever, {{"playerName", name}, {"LahmanPlayerID", lahmanID}});
        readTeams();
        LineupRecord& lineup = visitor().Lineups.edit()[0];
        lineup.playerID[2] = reliever;
        lineup.PlayerType[2] = "P";
        pregame().UseDH = false;
        visitor().LineupIdx = 1;
        visitor().StarterID = starter;
        choose(7);
        EXPECT_EQ(slotPlayer(3), replaced ? visitors.batters["1B2"] : reliever);
        EXPECT_EQ(lineupInUse().PlayerType[2], replaced ? "B" : "P");
    }
}

// A man may hold a batter's record and a pitcher's on one club. On the day he starts, his batter's
// record gives up its place in the field, and without the DH its place in the order, and is no
// one's substitute there: the computer kept him, and the game was refused as naming him twice
// (without the DH) or played with him on the mound and at first base at once (under it). He may be
// the designated hitter; a namesake of another Lahman ID is another man and plays on.
TEST_F(ComputerLineupTest, TheStartersBatterRecordTakesNoPlaceInTheField)
{
    const qint32 starter = visitors.starters[1];
    const struct {
        const char* name;
        const char* batter; // the batter's record given the starter's name
        const char* lahmanID;
        bool useDH;
        const char* hurt; // a regular out hurt
        const char* expectedAtFirst;
        int rolls;
    } cases[] = {
        {"he plays first, without the DH", "1B", "twoway01", false, "", "1B2", 7},
        {"he plays first, under the DH", "1B", "twoway01", true, "", "1B2", 8},
        {"a namesake of another ID plays first", "1B", "othrmn01", false, "", "1B", 8},
        {"the first basemen's depth chart names him", "1B2", "twoway01", false, "1B", "DH", 7},
        {"the depth chart names a namesake", "1B2", "othrmn01", false, "1B", "1B2", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        updatePitcher(starter, {{"playerName", "Two Way"}, {"LahmanPlayerID", "twoway01"}});
        updateBatter(visitors.batters[c.batter], {{"playerName", "Two Way"}, {"LahmanPlayerID", c.lahmanID}});
        if (*c.hurt)
            updateBatter(visitors.batters[c.hurt], {{"InjuredDaysRemaining", 3}});
        readTeams();
        pregame().UseDH = c.useDH;
        visitor().LineupIdx = c.useDH ? 3 : 1;
        visitor().StarterID = starter;
        choose(c.rolls);
        EXPECT_EQ(slotPlayer(3), visitors.batters[c.expectedAtFirst]);
        EXPECT_EQ(lineupInUse().playerIDP, starter);
        updateBatter(
            visitors.batters[c.batter], {{"playerName", QStringLiteral("VIS ") + c.batter}, {"LahmanPlayerID", ""}});
        if (*c.hurt)
            updateBatter(visitors.batters[c.hurt], {{"InjuredDaysRemaining", 0}});
    }
}

TEST_F(ComputerLineupTest, TheStartersBatterRecordMayBeTheDesignatedHitter)
{
    const qint32 starter = visitors.starters[1];
    updatePitcher(starter, {{"playerName", "Two Way"}, {"LahmanPlayerID", "twoway01"}});
    updateBatter(visitors.batters["DH"], {{"playerName", "Two Way"}, {"LahmanPlayerID", "twoway01"}});
    readTeams();
    pregame().UseDH = true;
    visitor().LineupIdx = 3;
    visitor().StarterID = starter;
    choose(9);
    EXPECT_EQ(slotPlayer(9), visitors.batters["DH"]);
    EXPECT_EQ(lineupInUse().Position[8], "DH");
}

TEST_F(ComputerLineupTest, AnInjuryIsCountedToTheGameDayWhateverDaysOffTheClubHad)
{
    // The shortstop's row as his club's last posted game left it: injured `daysAgo` days before
    // the game for `injuredDays`, with `remaining` left then.
    const struct {
        QDate gameDate;
        int daysAgo, injuredDays, remaining;
        bool plays;
    } cases[] = {
        {QDate(1985, 5, 10), 1, 1, 1, false}, // the day after a day's injury
        {QDate(1985, 5, 10), 2, 1, 1, true}, // a day's injury, then a day off
        {QDate(1985, 5, 10), 14, 14, 2, false}, // the last of two weeks, after two days off
        {QDate(1985, 5, 10), 15, 14, 2, true},
        {QDate(1985, 5, 10), 0, 3, 3, false}, // the second game of the day he was hurt in
        {QDate(1985, 5, 10), 1, 7, 3, false}, // fewer days left than the date gives stay so
        {QDate(1986, 1, 2), 2, 1, 1, true}, // across the year end
        {QDate(1986, 1, 2), 2, 2, 2, false},
    };
    for (const auto& c : cases) {
        setGameDate(c.gameDate);
        const QString injured = scheduleDateText(c.gameDate.addDays(-c.daysAgo));
        const Fields injury{
            {"InjuryDate", injured}, {"InjuredDays", c.injuredDays}, {"InjuredDaysRemaining", c.remaining}};
        updateBatter(visitors.batters["SS"], injury);
        updatePitcher(visitors.starters[0], injury);
        readTeams();
        choose(c.plays ? 8 : 7);
        const auto what = [&] { return injured.toStdString() + " " + std::to_string(c.injuredDays); };
        EXPECT_EQ(slotPlayer(2), visitors.batters[c.plays ? "SS" : "IF"]) << what();
        const auto starter = std::find_if(visitor().Pitchers.begin(), visitor().Pitchers.end(),
            [&](const PitcherRecord& p) { return p.playerID == visitors.starters[0]; });
        ASSERT_NE(starter, visitor().Pitchers.end());
        EXPECT_EQ(starter->InjuredDaysRemaining > 0, !c.plays) << what();
        EXPECT_EQ(starter->InjuryDate, injured) << "the row's injury stays for the posting to count";
    }
}

TEST_F(ComputerLineupTest, APlaceAPlayerWhoLeftTheClubEmptiedTakesThePositionTheLineupLacks)
{
    const struct {
        const char* left; // the batter traded away, or "P" for the lineup's pitcher
        bool useDH;
        int slot;
        const char* position;
        const char* substitute; // the batter who takes the place; none for the pitcher's
    } cases[] = {
        {"SS", false, 2, "SS", "IF"},
        {"C", false, 8, "C ", "C2"},
        {"CF", true, 1, "CF", "OF"},
        {"DH", true, 9, "DH", "1B2"},
        {"P", false, 9, "P ", nullptr},
    };
    int clubs = 0;
    for (const auto& c : cases) {
        const GameReadyTeam club = addGameReadyTeam(db(), QStringLiteral("V%1").arg(++clubs), "Visiting Club");
        game().Visitor.TeamIdx = club.teamIdx;
        const bool pitcher = QLatin1String(c.left) == QLatin1String("P");
        const qint32 gone = pitcher ? club.starters[0] : club.batters.at(c.left);
        RemovePlayerFromLineups(db(), club.teamId, gone, pitcher ? "P" : "B");
        if (pitcher)
            SeasonBuilder(db()).update("ZOLTPitchers", "playerID", gone, {{"NoLongerWithTeam", true}});
        else
            updateBatter(gone, {{"NoLongerWithTeam", true}});
        readTeams();
        pregame().UseDH = c.useDH;
        visitor().LineupIdx = c.useDH ? 3 : 1;
        visitor().StarterID = club.starters[1];
        choose(pitcher || c.useDH ? 8 : 7);
        const LineupRecord& lineup = lineupInUse();
        const size_t k = size_t(c.slot - 1);
        EXPECT_EQ(lineup.Position[k], c.position) << c.left;
        EXPECT_EQ(lineup.PlayerType[k], pitcher ? "P" : "B") << c.left;
        EXPECT_EQ(lineup.playerID[k], pitcher ? club.starters[1] : club.batters.at(c.substitute)) << c.left;
        QStringList positions;
        for (size_t slot = 0; slot < 9; ++slot)
            positions << lineup.Position[slot].trimmed();
        positions.sort();
        EXPECT_EQ(positions.join(' ').toStdString(), c.useDH ? "1B 2B 3B C CF DH LF RF SS" : "1B 2B 3B C CF LF P RF SS")
            << c.left;
    }
}

// The club's only DH is traded: its DH lineups, named for their kind, lose the one slot that said
// "DH", and still pass the readiness check and take a bench batter as the DH.
TEST_F(ComputerLineupTest, ADHLineupWhoseDHLeftTheClubTakesASubstituteDH)
{
    // Named and stored as the computer manager generates them: no pitcher's place without the DH.
    const char* names[] = {"#1 vs Right No DH", "#1 vs Left No DH", "#1 vs Right DH", "#1 vs Left DH"};
    for (size_t k = 0; k < 4; ++k) {
        Fields row{{"LineupName", names[k]}};
        if (k < 2)
            row.insert(row.end(), {{"playerID9", 0}, {"Position9", ""}, {"PlayerType9", ""}});
        SeasonBuilder(db()).update("Lineups", "LineupID", visitors.lineupIds[k], row);
    }
    const qint32 gone = visitors.batters.at("DH");
    RemovePlayerFromLineups(db(), visitors.teamId, gone, "B");
    updateBatter(gone, {{"NoLongerWithTeam", true}});
    readTeams();
    pregame().UseDH = true;
    const auto refused
        = CheckCompLineups(PreGameWindow::Scheduled, Side::Visitor, visitor().Lineups.records(), true, 0);
    EXPECT_FALSE(refused) << refused->text.toStdString();

    for (const std::int32_t hand : {65280, 255}) {
        game().Home.LineupDetails.PitcherThrows = hand;
        visitor().LineupIdx = 1;
        choose(8);
        EXPECT_EQ(visitor().LineupIdx, hand == 255 ? 4 : 3);
        EXPECT_EQ(lineupInUse().Position[8], "DH") << hand;
        EXPECT_EQ(lineupInUse().PlayerType[8], "B") << hand;
        EXPECT_EQ(slotPlayer(9), visitors.batters.at("1B2")) << "the DH's depth chart: " << hand;
    }
}

TEST_F(ComputerLineupTest, ARestDayGoesToTheDepthChartOrNowhere)
{
    choose(8, 1);
    EXPECT_EQ(slotPlayer(1), visitors.batters["OF"]);
    EXPECT_EQ(slotPlayer(2), visitors.batters["IF"]);
    EXPECT_EQ(slotPlayer(4), visitors.batters["RF"]) << "the outfielder is in the lineup already";
    EXPECT_EQ(slotPlayer(8), visitors.batters["C2"]);
}

// The shortstop (second) draws a rest day and the utility man takes his place; the third
// baseman (sixth) is hurt, and whoever then stood in no place took his: the rested shortstop
// came back at third base, from its depth chart or from the roster, though he plays only
// shortstop (a 1985 replay put George Brett, rested at third, in at shortstop that way). He comes
// back only at a position he plays when nobody else who plays it is free.
TEST_F(ComputerLineupTest, ARegularGivenARestDayComesBackOnlyWhereNobodyElseCanPlay)
{
    const struct {
        bool onTheDepthChart, playsThird;
        const char* third;
    } cases[] = {{true, false, "DH"}, {false, false, "DH"}, {false, true, "SS"}};
    for (const auto& c : cases) {
        db().execute("UPDATE Lineups SET playerID2 = ?, Position2 = '3B', PlayerType2 = 'B' WHERE LineupID = ?",
            {c.onTheDepthChart ? visitors.batters["SS"] : 0, visitors.depthIds["3B"]});
        updateBatter(visitors.batters["SS"], {{"Pos2", c.playsThird ? "3B" : ""}, {"Pos2Rating", 1}});
        updateBatter(visitors.batters["3B"], {{"InjuredDaysRemaining", 4}});
        readTeams();
        random.then(100, NoRestDay).then(100, 1);
        choose(5);
        EXPECT_EQ(slotPlayer(2), visitors.batters["IF"]);
        EXPECT_EQ(slotPlayer(6), visitors.batters[c.third])
            << "on the depth chart " << c.onTheDepthChart << ", plays third " << c.playsThird;
    }
}

// The third baseman and the utility man, his depth chart, are hurt: the roster's first batter in
// no place was taken, whatever he plays (a catcher at shortstop, a first baseman at third in
// replays of 1985 and 1998), while one who plays the position sat.
TEST_F(ComputerLineupTest, AForcedReplacementFromTheRosterTakesOneWhoPlaysThePositionFirst)
{
    updateBatter(visitors.batters["3B"], {{"InjuredDaysRemaining", 4}});
    updateBatter(visitors.batters["IF"], {{"InjuredDaysRemaining", 4}});
    updateBatter(visitors.batters["OF"], {{"Pos4", "3B"}, {"Pos4Rating", 1}, {"Pos4ErrorRating", "D"}});
    readTeams();
    choose(7);
    EXPECT_EQ(slotPlayer(6), visitors.batters["OF"]) << "the first in no place who plays third";

    updateBatter(visitors.batters["OF"], {{"Pos4", ""}});
    readTeams();
    choose(7);
    EXPECT_EQ(slotPlayer(6), visitors.batters["DH"]) << "nobody plays third: the first in no place";
}

// The centre fielder and his depth chart are hurt, and the left fielder, who also plays centre,
// stands in the fifth slot: the roster's first free batter took centre field. Then the left
// fielder drew a rest day and sat while a first baseman played centre (replays of 1985: a catcher
// in centre field while an outfielder sat).
TEST_F(ComputerLineupTest, ARegularALaterSlotRestsTakesThePlaceOfASubstituteWhoDoesNotPlayIt)
{
    updateBatter(visitors.batters["CF"], {{"InjuredDaysRemaining", 4}});
    updateBatter(visitors.batters["OF"], {{"InjuredDaysRemaining", 4}});
    updateBatter(visitors.batters["LF"], {{"Pos2", "CF"}, {"Pos2Rating", 1}, {"Pos2ErrorRating", "D"}});
    db().execute("UPDATE Lineups SET playerID2 = ?, PlayerType2 = 'B' WHERE LineupID = ?",
        {visitors.batters["1B2"], visitors.depthIds["LF"]});
    readTeams();
    random.then(100, NoRestDay).then(100, NoRestDay).then(100, NoRestDay).then(100, 1);
    choose(3);
    EXPECT_EQ(slotPlayer(5), visitors.batters["1B2"]) << "the left fielder's rest day";
    EXPECT_EQ(slotPlayer(1), visitors.batters["LF"]) << "he plays centre field: nobody else free does";
}

// A person's centre-field depth chart names a first baseman. The centre fielder and, later in the
// order, the left fielder, who also plays centre, draw rest days: the first baseman spells the one
// and the utility outfielder the other, as on a rest day with only the depth charts. The left
// fielder was put back in centre field, his rest day and the depth chart undone.
TEST_F(ComputerLineupTest, ARestDaysDepthChartEntryKeepsHisPlaceFromARegularRestedLater)
{
    updateBatter(visitors.batters["LF"], {{"Pos2", "CF"}, {"Pos2Rating", 1}, {"Pos2ErrorRating", "D"}});
    db().execute(
        "UPDATE Lineups SET playerID1 = ? WHERE LineupID = ?", {visitors.batters["1B2"], visitors.depthIds["CF"]});
    readTeams();
    random.then(100, 1).then(100, NoRestDay).then(100, NoRestDay).then(100, NoRestDay).then(100, 1);
    choose(3);
    EXPECT_EQ(slotPlayer(1), visitors.batters["1B2"]) << "the centre fielder's depth chart";
    EXPECT_EQ(slotPlayer(5), visitors.batters["OF"]) << "the left fielder's depth chart";
    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_NE(slotPlayer(slot), visitors.batters["LF"]) << slot;
}

TEST_F(ComputerLineupTest, APlayerOfTwoClubsSitsOnceHeHasHadHisShareOfTheClubsGames)
{
    program->rules.FactorActualUsage = -1;
    BatterRecord& shortstop = *std::find_if(visitor().Batters.begin(), visitor().Batters.end(),
        [&](const BatterRecord& b) { return b.playerID == visitors.batters["SS"]; });
    shortstop.LahmanPlayerID = QStringLiteral("mover01");
    ActualBattingUsage line;
    line.playerID = shortstop.LahmanPlayerID;
    line.G = 30; // of the club's 162 real games: 7.6 of its first 41
    line.OtherClub = true;
    visitor().ActualStats = {line};
    visitor().ActualTeamGames = 162;
    visitor().SeasonGamesPlayed = 40;
    shortstop.G = 7;
    choose(8);
    EXPECT_EQ(slotPlayer(2), visitors.batters["SS"]) << "within his share";
    shortstop.G = 8;
    choose(7);
    EXPECT_EQ(slotPlayer(2), visitors.batters["IF"]) << "his share is had: the depth chart's next";
}

namespace {

// The visitors' real starts by hand (a game log's, whose 162 games are the season's schedule):
// every regular started each of the club's 54 games against left-handers and 108 against
// right-handers, but the catcher, who caught only against left-handers, and the second catcher,
// who caught the rest.
class StartsByHandTest : public ComputerLineupTest {
protected:
    void SetUp() override
    {
        ComputerLineupTest::SetUp();
        program->rules.FactorActualUsage = -1;
        for (const auto& [key, id] : visitors.batters)
            updateBatter(id, {{"LahmanPlayerID", "vis-" + key}});
        readTeams();
        lines = {};
        for (const auto& [key, id] : visitors.batters)
            lines[key] = line(key, {0, 0}, {"1B"});
        for (const char* position : GameReadyBattingOrder)
            lines[position].Starts = {54, 108};
        lines["DH"].Starts = {54, 108};
        lines["C"].Starts = {54, 0};
        lines["C2"].Starts = {0, 108};
        for (int k = 0; k < 162; ++k)
            schedule.push_back(SeasonBuilder(db()).addScheduledGame("04/10/1985", visitors.teamIdx, home.teamIdx));
    }
    static ActualBattingUsage line(const QString& key, std::array<std::int16_t, 2> starts, const QString& position)
    {
        ActualBattingUsage usage;
        usage.playerID = "vis-" + key;
        usage.Starts = starts;
        usage.FieldingPOS[0] = position;
        return usage;
    }
    // The lines and the club's real games given to the side as a set-up reads them.
    void chooseAgainst(std::int32_t hand, int rolls)
    {
        readTeams();
        visitor().ActualStats.clear();
        for (const auto& [key, usage] : lines)
            visitor().ActualStats.push_back(usage);
        visitor().ActualTeamGames = 162;
        game().Home.LineupDetails.PitcherThrows = hand;
        choose(rolls);
    }
    // The next game of the visitors' schedule played, as the game logs hold it: the batters who
    // started it against the home club's `starter`.
    void logGame(qint32 starter, const std::vector<QString>& started)
    {
        const qint32 gameID = schedule[played++];
        SeasonBuilder(db()).update("Schedule", "GameID", gameID, {{"Played", true}});
        db().execute("INSERT INTO ZOLTPitcherResultsLog (GameID, PlayerID, TeamID, Games, GS) VALUES (?, ?, ?, 1, 1)",
            {gameID, starter, home.teamId});
        for (const QString& key : started)
            db().execute("INSERT INTO ZOLTBatterResultsLog (GameID, PlayerID, TeamID) VALUES (?, ?, ?)",
                {gameID, visitors.batters[key], visitors.teamId});
    }
    void logGames(int games, qint32 starter, const QString& catcher)
    {
        std::vector<QString> started(std::begin(GameReadyBattingOrder), std::end(GameReadyBattingOrder));
        started.back() = catcher;
        for (int k = 0; k < games; ++k)
            logGame(starter, started);
    }

    static constexpr std::int32_t Left = 255;
    static constexpr std::int32_t Right = 65280;
    std::map<QString, ActualBattingUsage> lines;
    std::vector<qint32> schedule; // the visitors' 162 games
    size_t played = 0;
};

} // namespace

TEST_F(StartsByHandTest, EachCatcherStartsAgainstTheHandHeCaughtAgainst)
{
    const qint32 leftHander = home.starters[1];
    logGames(10, leftHander, "C");
    chooseAgainst(Left, 8);
    EXPECT_EQ(slotPlayer(8), visitors.batters["C"]) << "he started every game against left-handers";

    chooseAgainst(Right, 7);
    EXPECT_EQ(slotPlayer(8), visitors.batters["C2"]) << "the left-handers' catcher never caught a right-hander";

    lines["C"].Starts = {27, 0}; // half of the club's games against left-handers: ten of ten is past it
    chooseAgainst(Left, 7);
    EXPECT_EQ(slotPlayer(8), visitors.batters["C2"]) << "past his pace, and nobody else is on the depth chart";
    db().execute("DELETE FROM Schedule WHERE Played = 0 AND GameID > ?", {schedule[80]});
    chooseAgainst(Left, 8);
    EXPECT_EQ(slotPlayer(8), visitors.batters["C"]) << "a schedule of 81 games: he caught all 27 against left-handers";
    for (size_t k = 81; k < schedule.size(); ++k) // the whole season again
        SeasonBuilder(db()).addScheduledGame("04/10/1985", visitors.teamIdx, home.teamIdx);

    db().execute("UPDATE Lineups SET playerID2 = ?, PlayerType2 = 'B' WHERE LineupID = ?",
        {visitors.batters["IF"], visitors.depthIds["C"]});
    lines["IF"].Starts = {5, 0};
    chooseAgainst(Left, 7);
    EXPECT_EQ(slotPlayer(8), visitors.batters["IF"])
        << "the depth chart's first never caught a left-hander: the next, below his pace, is taken";
}

TEST_F(StartsByHandTest, ABatterWhoFieldedNoPositionTakesTheDesignatedHittersPlaceBelowHisPace)
{
    pregame().UseDH = true;
    program->rules.HometeamDH = -1;
    SeasonBuilder(db()).update("ZOLTTeams", "TeamIdx", home.teamIdx, {{"HomeDH", true}});
    lines["OF"] = line("OF", {20, 0}, "");
    lines["1B2"] = line("1B2", {30, 0}, "");
    chooseAgainst(Left, 9);
    EXPECT_EQ(slotPlayer(9), visitors.batters["1B2"]) << "of the two, the one further below his pace";

    std::vector<QString> started(std::begin(GameReadyBattingOrder), std::end(GameReadyBattingOrder));
    started.push_back("1B2");
    for (int k = 0; k < 10; ++k)
        logGame(home.starters[1], started);
    chooseAgainst(Left, 9);
    EXPECT_EQ(slotPlayer(9), visitors.batters["OF"]);

    chooseAgainst(Right, 8);
    EXPECT_EQ(slotPlayer(9), visitors.batters["DH"]) << "neither started against a right-hander";
    lines["DH"].FieldingPOS[0].clear();
    lines["OF"].Starts = {20, 10};
    chooseAgainst(Right, 8);
    EXPECT_EQ(slotPlayer(9), visitors.batters["DH"]) << "the designated hitter fielded no position either";
}

// The shortstop and the utility man are hurt; the designated hitter, who also plays shortstop,
// stands in the ninth slot, so the roster's first free batter took shortstop. Then a batter who
// fielded no position, below his pace, took the designated hitter's place, and the one who plays
// shortstop sat (replays of 1985: Texas's second shortstop on the bench, an outfielder at short).
TEST_F(StartsByHandTest, OneTheDesignatedHittersPickTakesOutPlaysAPositionASubstituteDoesNot)
{
    pregame().UseDH = true;
    program->rules.HometeamDH = -1;
    SeasonBuilder(db()).update("ZOLTTeams", "TeamIdx", home.teamIdx, {{"HomeDH", true}});
    updateBatter(visitors.batters["SS"], {{"InjuredDaysRemaining", 4}});
    updateBatter(visitors.batters["IF"], {{"InjuredDaysRemaining", 4}});
    updateBatter(visitors.batters["DH"], {{"Pos2", "SS"}, {"Pos2Rating", 1}, {"Pos2ErrorRating", "D"}});
    lines["1B2"] = line("1B2", {30, 0}, "");
    lines["OF"] = line("OF", {20, 0}, "");
    chooseAgainst(Left, 8);
    EXPECT_EQ(slotPlayer(9), visitors.batters["OF"]) << "below his pace at the designated hitter's place";
    EXPECT_EQ(slotPlayer(2), visitors.batters["DH"]) << "he plays shortstop: nobody else free does";
}

// The shortstop and the second baseman are both at their pace against left-handers, and the
// utility man backs up both: he takes shortstop, and the second baseman keeps his place rather
// than go to a batter who plays no infield (replays of 1998: a catcher at shortstop with the
// club's shortstop on the bench).
TEST_F(StartsByHandTest, ARegularAtHisPaceKeepsHisPlaceWhenNobodyFreePlaysIt)
{
    lines["SS"].Starts = {27, 108};
    lines["2B"].Starts = {27, 108};
    lines["IF"].Starts = {20, 0};
    logGames(10, home.starters[1], "C");
    chooseAgainst(Left, 6);
    EXPECT_EQ(slotPlayer(2), visitors.batters["IF"]) << "past his pace, the first on the depth chart takes short";
    EXPECT_EQ(slotPlayer(7), visitors.batters["2B"]) << "nobody free plays second base";

    lines["IF"].Starts = {54, 108};
    updateBatter(visitors.batters["OF"], {{"Pos4", "2B"}, {"Pos4Rating", 1}, {"Pos4ErrorRating", "D"}});
    chooseAgainst(Left, 6);
    EXPECT_EQ(slotPlayer(7), visitors.batters["OF"]) << "one who plays second base is free: the regular sits";
}
