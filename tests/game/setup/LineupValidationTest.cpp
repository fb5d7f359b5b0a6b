// The lineup checks before a game and during one: each rule's message in its order, the
// designated-hitter and exhibition differences, and the position filter an injured batter sets.
#include "game/setup/LineupValidation.h"
#include "SetupFixture.h"

#include "game/codes/TextCode.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/TeamData.h"

#include <algorithm>
#include <functional>

namespace {

// Puts both clubs into a state that ValidateLineup accepts and leaves each test to spoil it. SetUp
// builds the team data and reads a lineup into LineupDetails, so a refusal can be traced to the
// change a test made. The table-driven tests copy the built GameSide, put that copy back at the
// top of each case, apply the case's change, and compare the answer. Batting slots in
// LineupDetails count from 1, and the ninth is the pitcher's when there is no designated hitter.
// The helpers find records by ID, since a lineup slot names a man while his injury, activity and
// Lahman ID sit in the club's records.
class LineupValidationTest : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // A fatal assertion in SetUp keeps the test body from running, so no test goes on with a
        // half-built side. LineupIdx has to be set before GetLineupDetails, which fills
        // LineupDetails from the chosen lineup.
        for (Side side : BothSides) {
            ASSERT_FALSE(BuildTeamData(*program, side));
            game().side(side).LineupIdx = 1;
            GetLineupDetails(*program, side);
        }
    }
    // Returns the club's own record for the man in a slot, so that a test can change it in place.
    // The reference points into side.Batters and is lost if that vector reallocates. An ID that no
    // batter holds throws, which GoogleTest reports as a failure of the test.
    BatterRecord& batter(GameSide& side, int slot)
    {
        for (BatterRecord& b : side.Batters)
            if (b.playerID == side.LineupDetails.PlayerID[slot])
                return b;
        throw std::logic_error("no batter in that slot");
    }
    // Works like batter(), but looks up the man on the pitcher row by LineupDetails.PitcherID.
    // Tests that add to side.Pitchers must take their copy of the record first, because push_back
    // may move the vector and leave this reference dangling.
    PitcherRecord& starter(GameSide& side)
    {
        for (PitcherRecord& p : side.Pitchers)
            if (p.playerID == side.LineupDetails.PitcherID)
                return p;
        throw std::logic_error("no starter");
    }
};

} // namespace

TEST_F(LineupValidationTest, EachRuleRefusesWithItsMessage)
{
    using Change = std::function<void(GameSide&)>;
    // The rows with two faults pin the order of the checks: a missing position is reported before
    // a duplicate, and a duplicate before an incomplete set of positions. The texts are compared
    // whole, so the different wording for Visitor and Home is part of what is tested.
    const struct {
        const char* name;
        Side side;
        Change change;
        QString text;
    } cases[] = {
        {"an empty slot", Side::Visitor, [](GameSide& s) { s.LineupDetails.PlayerID[4] = 0; },
            "Player missing in Visitor Lineup."},
        {"a slot without a position", Side::Home, [](GameSide& s) { s.LineupDetails.Position[2] = "  "; },
            "Position missing in Home Lineup."},
        // Any blank is no position, not only the two spaces of an emptied slot.
        {"a position of one space", Side::Home, [](GameSide& s) { s.LineupDetails.Position[2] = " "; },
            "Position missing in Home Lineup."},
        {"an empty position", Side::Visitor, [](GameSide& s) { s.LineupDetails.Position[5] = ""; },
            "Position missing in Visitor Lineup."},
        {"a missing position before a duplicate", Side::Visitor,
            [](GameSide& s) {
                // The same name now stands in slots 3 and 6 while slot 7 has no position. Either
                // fault alone would refuse the lineup, so the text shows which check ran first.
                s.LineupDetails.PlayerName[6] = s.LineupDetails.PlayerName[3];
                s.LineupDetails.Position[7] = "  ";
            },
            "Position missing in Visitor Lineup."},
        {"a duplicate before the positions are counted", Side::Visitor,
            [](GameSide& s) {
                // Slot 6 takes both the name and the position of slot 3, which leaves first base
                // held twice and third base empty. The duplicate message must still win over the
                // one about positions.
                s.LineupDetails.PlayerName[6] = s.LineupDetails.PlayerName[3];
                s.LineupDetails.Position[6] = s.LineupDetails.Position[3];
            },
            "Duplicate player in Visitors lineup. ( VIS 1B)"},
        {"a position twice", Side::Visitor, [](GameSide& s) { s.LineupDetails.Position[1] = "1B"; },
            "Visitor Team Lineup positions are Incomplete"},
        {"a position twice at home", Side::Home, [](GameSide& s) { s.LineupDetails.Position[1] = "1B"; },
            "Home Team Lineup is Incomplete"},
        {"a reliever starting", Side::Visitor, [](GameSide& s) { s.LineupDetails.PitcherType = "R"; },
            "Selected Visitor Relief Pitcher cannot start a game"},
        {"a resting starter", Side::Home,
            [](GameSide& s) {
                // The entry has ID 0, which is no pitcher's, so it is the name that ties it to the
                // starter.
                s.RestingPitchers.push_back({s.LineupDetails.PitcherName, 0, 1});
            },
            "Selected Home Pitcher HOM Starter 1 is resting - cannot start a game"},
    };
    // Both sides are copied by value before the loop. Without putting them back for each case, the
    // empty slot of the first row would still be there and would hide the later Visitor messages.
    const GameSide built = game().side(Side::Visitor), builtHome = game().side(Side::Home);
    for (const auto& c : cases) {
        game().Visitor = built;
        game().Home = builtHome;
        c.change(game().side(c.side));
        const auto refused = ValidateLineup(game(), c.side, {});
        // This must be a fatal assertion: the next lines read through refused, which holds nothing
        // when the lineup passes.
        ASSERT_TRUE(refused) << c.name;
        EXPECT_EQ(refused->message.text, c.text) << c.name;
        EXPECT_EQ(refused->message.title, "Choose Pitchers and Lineups") << c.name;
    }
}

// The starter's own record never appears in the resting list here. A second record of the same
// name does, and whether it stops him depends on whether the two Lahman IDs show one man or two.
TEST_F(LineupValidationTest, AStarterRestsUnderHisOwnRecordsNotUnderANamesakes)
{
    const GameSide built = game().Home;
    const struct {
        const char* what;
        const char* restingLahmanID;
        bool refused;
    } cases[] = {
        {"another man of his name rests", "namesa01", false},
        {"his reliever's record rests", "starte01", true},
        {"a record without a Lahman ID rests: the names tell", "", true},
    };
    for (const auto& c : cases) {
        // The assignment runs first and yields game().Home itself, so home refers to the freshly
        // restored side and not to the copy.
        GameSide& home = game().Home = built;
        starter(home).LahmanPlayerID = "starte01";
        // This is a copy and not a reference, since the push_back below may move the records. It
        // keeps the starter's name and differs in ID, type and Lahman ID.
        PitcherRecord other = starter(home);
        other.playerID = 9001;
        other.pitcherType = "R";
        other.LahmanPlayerID = c.restingLahmanID;
        home.Pitchers.push_back(other);
        // The list holds just the second record, by its ID 9001. A refusal therefore means that
        // the check went from that record to the starter: "starte01" equals his Lahman ID, ""
        // falls back on the shared name, and "namesa01" marks another man.
        home.RestingPitchers = {{other.playerName, other.playerID, 1}};
        const auto refused = ValidateLineup(game(), Side::Home, {});
        ASSERT_EQ(refused.has_value(), c.refused) << c.what;
        if (refused)
            EXPECT_EQ(refused->message.text, "Selected Home Pitcher HOM Starter 1 is resting - cannot start a game")
                << c.what;
    }
}

// Two records of one name in the lineup are one man's unless their Lahman IDs tell two men apart,
// as when a trade brings a namesake to the club; an internet game tells them by name.
TEST_F(LineupValidationTest, NamesakesPlaySideBySideButOneManNotTwice)
{
    const GameSide built = game().Visitor;
    const struct {
        const char* what;
        const char* firstLahmanID;
        const char* secondLahmanID;
        RecordsTold told;
        bool refused;
    } cases[] = {
        {"two men of one name", "hunte01", "hunte02", RecordsTold::ByLahmanID, false},
        {"two records of one man", "hunte01", "hunte01", RecordsTold::ByLahmanID, true},
        {"a record without a Lahman ID: the names tell", "hunte01", "", RecordsTold::ByLahmanID, true},
        {"two men of one name in an internet game", "hunte01", "hunte02", RecordsTold::ByName, true},
    };
    for (const auto& c : cases) {
        GameSide& side = game().Visitor = built;
        // PitchersTold decides how batters are told apart as well, as the last row shows:
        // "hunte01" and "hunte02" are two men by Lahman ID but one by name.
        side.PitchersTold = c.told;
        batter(side, 3).LahmanPlayerID = c.firstLahmanID;
        batter(side, 6).LahmanPlayerID = c.secondLahmanID;
        // The name is changed in the batter's record and in the lineup slot, so the two agree. The
        // IDs stay different, which means that a refusal can't come from one ID being listed
        // twice.
        batter(side, 6).playerName = batter(side, 3).playerName;
        side.LineupDetails.PlayerName[6] = side.LineupDetails.PlayerName[3];
        const auto refused = ValidateLineup(game(), Side::Visitor, {});
        ASSERT_EQ(refused.has_value(), c.refused) << c.what;
        if (refused)
            EXPECT_EQ(refused->message.text, "Duplicate player in Visitors lineup. ( VIS 1B)") << c.what;
    }
}

// The reliever the computer's choice may start under actual usage: real starts, no starter's
// record of the same man.
TEST_F(LineupValidationTest, ARelieverWithRealStartsStartsOnlyUnderActualUsage)
{
    const GameSide built = game().Home;
    const struct {
        const char* what;
        bool actualUsage;
        std::int16_t realStarts;
        const char* startersLahmanID; // of a starter's record added to the club; none when null
        bool refused;
    } cases[] = {
        {"real starts under actual usage", true, 6, nullptr, false},
        {"real starts without actual usage", false, 6, nullptr, true},
        {"no real starts", true, 0, nullptr, true},
        {"a starter's record of his", true, 6, "relief01", true},
        {"a starter's record of another man", true, 6, "other01", false},
    };
    for (const auto& c : cases) {
        GameSide& home = game().Home = built;
        const auto reliever = std::find_if(home.Pitchers.begin(), home.Pitchers.end(),
            [](const PitcherRecord& p) { return p.pitcherType == TextCode("R"); });
        ASSERT_NE(reliever, home.Pitchers.end());
        reliever->LahmanPlayerID = "relief01";
        // Copied before anything is added to home.Pitchers, because push_back may invalidate the
        // iterator. The lines that fill the pitcher row read this copy for the same reason.
        const PitcherRecord relieverRecord = *reliever;
        // The entry is tied to the reliever by Lahman ID, which is why his record is given
        // "relief01" above. Its last value is the number of real starts that the case varies.
        home.ActualPitchingStats = {{"relief01", 40, c.realStarts}};
        if (c.startersLahmanID) {
            PitcherRecord starterRecord = relieverRecord;
            starterRecord.playerID = 9001;
            starterRecord.pitcherType = "S";
            starterRecord.LahmanPlayerID = c.startersLahmanID;
            home.Pitchers.push_back(starterRecord);
        }
        // ID, name and type are set together so that the pitcher row describes one man. With the
        // type left as it was, the reliever rule would not come into play.
        home.LineupDetails.PitcherID = relieverRecord.playerID;
        home.LineupDetails.PitcherName = relieverRecord.playerName;
        home.LineupDetails.PitcherType = "R";
        const auto refused = ValidateLineup(game(), Side::Home, {.actualUsage = c.actualUsage});
        ASSERT_EQ(refused.has_value(), c.refused) << c.what;
        if (refused)
            EXPECT_EQ(refused->message.text, "Selected Home Relief Pitcher cannot start a game") << c.what;
    }
}

// Three faults are set at once and then passed one by one, which shows the order: a hurt batter,
// an inactive batter, an inactive pitcher. The shortstop stays hurt throughout, so each later call
// also shows that its rules skip injuries.
TEST_F(LineupValidationTest, UnfitPlayersAreRefusedBeforeAGameButNotInAnExhibitionOrDuringPlay)
{
    GameSide& side = game().Visitor;
    batter(side, 2).InjuredDaysRemaining = 3; // the shortstop
    batter(side, 4).Inactive = -1;
    starter(side).Inactive = -1;
    auto refused = ValidateLineup(game(), Side::Visitor, {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message.text, "Selected Visitor batter VIS SS is injured - cannot start game.");
    // An injury sets the position filter to the hurt man's position, here 5 for shortstop; the
    // test below expects 4 for third base. A refusal for inactivity leaves it at 0.
    EXPECT_EQ(refused->showByPosIndex, 5) << "the roster shows the shortstops";

    refused = ValidateLineup(game(), Side::Visitor, {.exhibitionGame = true});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message.text, "Selected Visitor batter VIS RF is inactive - cannot start game.");
    EXPECT_EQ(refused->showByPosIndex, 0);

    // With the right fielder active again, the inactive starter is the next fault found. An
    // exhibition forgives injuries but not inactivity, for batters and pitchers alike.
    batter(side, 4).Inactive = 0;
    refused = ValidateLineup(game(), Side::Visitor, {.exhibitionGame = true});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message.text, "Selected Visitor pitcher VIS Starter 1 is inactive - cannot start game.");

    // A fourth fault joins the hurt shortstop and the inactive starter, and the lineup still
    // passes. The exhibition flag is off in this call, so it is inGameLineupChange alone that
    // lifts these rules.
    side.LineupDetails.PitcherType = "R";
    EXPECT_FALSE(ValidateLineup(game(), Side::Visitor, {.inGameLineupChange = true}))
        << "during play only players, positions and duplicates count";
}

// A pitcher saved at a fielding position is a man of the batting order: hurt (outside an
// exhibition) or inactive he is refused as a batter is, hurt under either of his records; resting
// only keeps a man off the mound. The man on the pitcher row keeps his own messages.
TEST_F(LineupValidationTest, APitcherInTheFieldIsRefusedHurtOrInactiveAsABatterIs)
{
    using Change = std::function<void(GameSide&, PitcherRecord&)>;
    // An empty text means that the case must pass, and the loop then stops before it reads the
    // message. The filter in such a row is not compared.
    const struct {
        const char* name;
        Change change;
        LineupValidationRules rules;
        QString text; // empty: the lineup passes
        int showByPosIndex;
    } cases[] = {
        {"hurt", [](GameSide&, PitcherRecord& p) { p.InjuredDaysRemaining = 4; }, {},
            "Selected Home batter HOM Reliever 2 is injured - cannot start game.", 4},
        {"hurt, in an exhibition", [](GameSide&, PitcherRecord& p) { p.InjuredDaysRemaining = 4; },
            {.exhibitionGame = true}, "", 0},
        {"inactive", [](GameSide&, PitcherRecord& p) { p.Inactive = -1; }, {.exhibitionGame = true},
            "Selected Home batter HOM Reliever 2 is inactive - cannot start game.", 0},
        {"hurt under his starter's record",
            [](GameSide& s, PitcherRecord& p) {
                // The copy carries the Lahman ID the loop gave the reliever, so both records are
                // one man's. Only the added record is hurt, and the refusal still names the man in
                // the field. Copying comes before push_back, which may leave p dangling.
                PitcherRecord other = p;
                other.playerID = 9001;
                other.pitcherType = "S";
                other.InjuredDaysRemaining = 4;
                s.Pitchers.push_back(other);
            },
            {}, "Selected Home batter HOM Reliever 2 is injured - cannot start game.", 4},
        {"a namesake hurt",
            [](GameSide& s, PitcherRecord& p) {
                PitcherRecord other = p;
                other.playerID = 9001;
                // The other Lahman ID is the one thing that separates this row from a refusal:
                // same name, same injury, but another man, so the reliever at third may play.
                other.LahmanPlayerID = "namesa01";
                other.InjuredDaysRemaining = 4;
                s.Pitchers.push_back(other);
            },
            {}, "", 0},
        {"resting",
            [](GameSide& s, PitcherRecord& p) {
                s.RestingPitchers.push_back({p.playerName, p.playerID, 1});
            },
            {}, "", 0},
        {"the starter batting ninth hurt",
            [](GameSide& s, PitcherRecord&) {
                // This row ignores the reliever it is handed and hurts the man on the pitcher row.
                // He also bats ninth, yet the message calls him a pitcher and sets no position
                // filter.
                for (PitcherRecord& starter : s.Pitchers)
                    if (starter.playerID == s.LineupDetails.PitcherID)
                        starter.InjuredDaysRemaining = 4;
            },
            {}, "Selected Home pitcher HOM Starter 1 is injured - cannot start game.", 0},
    };
    const GameSide built = game().Home;
    for (const auto& c : cases) {
        GameSide& home = game().Home = built;
        LineupDetails& details = home.LineupDetails;
        const int third = 6;
        ASSERT_EQ(details.Position[third], "3B");
        auto reliever = std::find_if(home.Pitchers.begin(), home.Pitchers.end(),
            [](const PitcherRecord& p) { return p.playerName == "HOM Reliever 2"; });
        ASSERT_NE(reliever, home.Pitchers.end());
        // The Lahman ID must be set before c.change runs, since the cases that copy the record
        // rely on it to make the copy the same man or a namesake.
        reliever->LahmanPlayerID = "reliev02";
        // The reliever takes the third baseman's slot and leaves its position alone, so all
        // positions stay filled. The type "P" marks the slot as held by a man from the pitchers'
        // records.
        details.PlayerID[third] = reliever->playerID;
        details.PlayerName[third] = reliever->playerName;
        details.PlayerType[third] = "P";
        // The change may add to home.Pitchers and so invalidate reliever, which is why nothing
        // uses it after this call.
        c.change(home, *reliever);
        const auto refused = ValidateLineup(game(), Side::Home, c.rules);
        ASSERT_EQ(refused.has_value(), !c.text.isEmpty()) << c.name;
        if (!refused)
            continue;
        EXPECT_EQ(refused->message.text, c.text) << c.name;
        EXPECT_EQ(refused->showByPosIndex, c.showByPosIndex) << c.name;
    }
}

// One lineup is judged under both rules. It passes without the DH, fails with it because no slot
// holds "DH", and passes once the ninth slot does. The man in that slot is still the pitcher, who
// may bat for himself as the DH.
TEST_F(LineupValidationTest, WithTheDHTheLineupNeedsADesignatedHitterAndAPitcher)
{
    GameSide& side = game().Home;
    EXPECT_FALSE(ValidateLineup(game(), Side::Home, {}));
    auto refused = ValidateLineup(game(), Side::Home, {.useDH = true});
    ASSERT_TRUE(refused) << "a pitcher batting instead of a designated hitter";
    EXPECT_EQ(refused->message.text, "Home Team Lineup positions are Incomplete");

    side.LineupDetails.Position[9] = "DH";
    EXPECT_FALSE(ValidateLineup(game(), Side::Home, {.useDH = true}));
    side.LineupDetails.PitcherID = 0;
    EXPECT_TRUE(ValidateLineup(game(), Side::Home, {.useDH = true})) << "no pitcher in the pitcher block";
}

// Under the DH the man on the pitcher row may bat as the DH but hold no fielding position, by
// either record of a man who both starts and relieves; a namesake is another man.
TEST_F(LineupValidationTest, UnderTheDHThePitcherHoldsNoFieldingPositionByEitherRecord)
{
    const struct {
        const char* name;
        const char* lahmanID;
        const char* position;
        RecordsTold told;
        bool refused;
    } cases[] = {
        {"his relief record at first", "hompit01", "1B", RecordsTold::ByLahmanID, true},
        {"his relief record as the DH", "hompit01", "DH", RecordsTold::ByLahmanID, false},
        {"a namesake at first", "hompit02", "1B", RecordsTold::ByLahmanID, false},
        {"a namesake at first, told by name", "hompit02", "1B", RecordsTold::ByName, true},
    };
    const GameSide saved = game().Home;
    for (const auto& c : cases) {
        game().Home = saved;
        GameSide& side = game().Home;
        LineupDetails& details = side.LineupDetails;
        PitcherRecord& pitcher = starter(side);
        pitcher.LahmanPlayerID = "hompit01";
        PitcherRecord other = pitcher;
        other.playerID = 9001;
        other.pitcherType = "R";
        other.LahmanPlayerID = c.lahmanID;
        side.Pitchers.push_back(other);
        side.PitchersTold = c.told;
        // The first baseman bats ninth in the pitcher's place, and the other record takes first
        // base (or the DH).
        const int first = 3;
        ASSERT_EQ(details.Position[first], "1B");
        const bool asDH = QLatin1String(c.position) == QLatin1String("DH");
        // The first baseman has to be moved to the ninth slot before slot 3 is overwritten below,
        // or his ID, name and type would be lost.
        details.PlayerName[9] = details.PlayerName[first];
        details.PlayerID[9] = details.PlayerID[first];
        details.PlayerType[9] = details.PlayerType[first];
        // The two slots swap roles with the case: when the pitcher's other record is the DH in
        // slot 3, the first baseman keeps first base from the ninth slot.
        details.Position[9] = asDH ? "1B" : "DH";
        details.PlayerID[first] = other.playerID;
        details.PlayerType[first] = "P";
        details.PlayerName[first] = other.playerName;
        details.Position[first] = c.position;

        const auto refused = ValidateLineup(game(), Side::Home, {.useDH = true});
        EXPECT_EQ(bool(refused), c.refused) << c.name;
        if (refused)
            EXPECT_EQ(refused->message.text, "Home Team Lineup positions are Incomplete") << c.name;
    }
}

// A man may hold a batter's record and a pitcher's on one club. Under the DH the pitcher holds no
// slot, so his batter's record in the field had him pitch and field at once, before a game and
// after a change during one; he may be the designated hitter, and a namesake of another Lahman ID
// is another man.
TEST_F(LineupValidationTest, UnderTheDHThePitchersBatterRecordHoldsNoFieldingPosition)
{
    const struct {
        const char* name;
        const char* lahmanID;
        const char* position;
        RecordsTold told;
        bool inGame;
        bool refused;
    } cases[] = {
        {"his batter's record at first", "hompit01", "1B", RecordsTold::ByLahmanID, false, true},
        {"his batter's record at first after a change", "hompit01", "1B", RecordsTold::ByLahmanID, true, true},
        {"his batter's record as the DH", "hompit01", "DH", RecordsTold::ByLahmanID, false, false},
        {"a namesake at first", "hompit02", "1B", RecordsTold::ByLahmanID, false, false},
        {"a namesake at first, told by name", "hompit02", "1B", RecordsTold::ByName, true, true},
    };
    const GameSide saved = game().Home;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game().Home = saved;
        GameSide& side = game().Home;
        LineupDetails& details = side.LineupDetails;
        // Nothing is added to side.Pitchers in this test, so the reference stays good down to the
        // expected message, which reads the name through it.
        PitcherRecord& pitcher = starter(side);
        pitcher.LahmanPlayerID = "hompit01";
        // The ninth slot, the pitcher's without the DH, gets the designated hitter.
        details.Position[9] = "DH";
        // The club's last batter takes the slot, and the lineup is then checked once before any
        // renaming. That shows it passes under the DH, so a later refusal comes from the shared
        // name and Lahman ID.
        details.PlayerType[9] = "B";
        details.PlayerID[9] = saved.Batters.back().playerID;
        details.PlayerName[9] = saved.Batters.back().playerName;
        ASSERT_FALSE(ValidateLineup(game(), Side::Home, {.useDH = true}));
        const bool asDH = QLatin1String(c.position) == QLatin1String("DH");
        // The batter already in the slot is turned into the pitcher's second record, which leaves
        // the positions as they were: slot 9 for the DH row, slot 3 for first base.
        const int slot = asDH ? 9 : 3;
        ASSERT_EQ(details.Position[slot], c.position);
        BatterRecord& twoWay = batter(side, slot);
        twoWay.playerName = pitcher.playerName;
        twoWay.LahmanPlayerID = c.lahmanID;
        details.PlayerName[slot] = pitcher.playerName;
        side.PitchersTold = c.told;
        // Renamed after the set-up read the rosters: what it would have found.
        side.BatterAndPitcherNamed = NamesABatterAndAPitcher(side.Batters, side.Pitchers);

        const auto refused = ValidateLineup(game(), Side::Home, {.useDH = true, .inGameLineupChange = c.inGame});
        EXPECT_EQ(bool(refused), c.refused);
        if (refused)
            EXPECT_EQ(refused->message.text, "Duplicate player in Home lineup. ( " + pitcher.playerName + ")");
        EXPECT_FALSE(ValidateLineup(game(), Side::Home, {.useDH = false, .inGameLineupChange = true}))
            << "without the DH the pitcher's slot, not the pitcher row, is compared";
    }
}

// The IDs 9001 to 9009 belong to none of the club's batters. They go into the saved lineup, while
// LineupDetails is left as SetUp filled it, so the refusal has to come from the saved record.
TEST_F(LineupValidationTest, ASavedLineupOfNoneOfTheTeamsBattersIsMissingItsPlayers)
{
    GameSide& side = game().Visitor;
    LineupRecord& lineup = side.Lineups.edit()[0];
    for (size_t k = 0; k < 9; ++k)
        lineup.playerID[k] = 9001 + qint32(k);
    const auto refused = ValidateLineup(game(), Side::Visitor, {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message.text, "Player missing in Visitor Lineup.");
}

namespace {

// Records of the given names, nothing else filled in.
template <class Record> std::vector<Record> recordsNamed(std::initializer_list<const char*> names)
{
    std::vector<Record> records(names.size());
    std::size_t k = 0;
    for (const char* name : names)
        records[k++].playerName = QString::fromLatin1(name);
    return records;
}

} // namespace

// The third row guards against a comparison that looks at too little: "Ron Guidry" and "Ray
// Gundry" both have ten characters, begin with R and end with y. The second row has blanks after
// one name and before the other, so both ends must be ignored.
TEST(BatterAndPitcherNames, OneNameInBothTablesIsFoundWhateverItsBlanksAndOnlyThen)
{
    const auto batters = recordsNamed<BatterRecord>;
    const auto pitchers = recordsNamed<PitcherRecord>;
    const struct {
        const char* what;
        std::vector<BatterRecord> batters;
        std::vector<PitcherRecord> pitchers;
        bool named;
    } cases[] = {
        {"one name", batters({"Ron Guidry", "Don Mattingly"}), pitchers({"Dave Righetti", "Ron Guidry"}), true},
        {"blanks around one of them", batters({"Ron Guidry  "}), pitchers({" Ron Guidry"}), true},
        {"names alike in length and ends only", batters({"Ron Guidry"}), pitchers({"Ray Gundry"}), false},
        {"no batter of a pitcher's name", batters({"Don Mattingly"}), pitchers({"Dave Righetti"}), false},
        {"no pitchers", batters({"Ron Guidry"}), pitchers({}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesABatterAndAPitcher(c.batters, c.pitchers), c.named) << c.what;
}
