// Editing a lineup: drops from the roster and between slots, the pitcher row, Del, the position
// list and its choices, before a game and during a change in play.
#include "game/lineup/LineupFixture.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupGrid.h"
#include "game/lineup/SavedLineupList.h"

#include <gtest/gtest.h>

namespace lineuptest {

struct SlotWant {
    qint32 id;
    QString type;
    QString position;
};

void expectSlot(const LineupRecord& lineup, int slot, const SlotWant& want, const char* name)
{
    const size_t k = size_t(slot - 1);
    EXPECT_EQ(lineup.playerID[k], want.id) << name << " slot " << slot;
    EXPECT_EQ(lineup.PlayerType[k], want.type) << name << " slot " << slot;
    EXPECT_EQ(lineup.Position[k], want.position) << name << " slot " << slot;
}

TEST(LineupEditingDrops, BeforeAGameEachDropFillsTheSlotAsTheRulesSay)
{
    const struct {
        const char* name;
        bool useDH;
        int row;
        DraggedPlayer player;
        bool rosterShowsBatters;
        int slot; // the slot to look at afterwards
        SlotWant want;
        qint32 lineupPitcher;
        qint32 starter;
    } cases[] = {
        {"catcher on an empty slot takes C", false, 6, fromRoster(Catcher, "B"), true, 6, {Catcher, "B", "C "}, Starter,
            0},
        {"centre fielder keeps CF", false, 7, fromRoster(Center, "B"), true, 7, {Center, "B", "CF"}, Starter, 0},
        {"a batter takes over an occupied slot's position", false, 2, fromRoster(Bench, "B"), true, 2,
            {Bench, "B", "SS"}, Starter, 0},
        {"a pitcher in the order becomes the lineup's pitcher", true, 6, fromRoster(Reliever, "P"), false, 6,
            {Reliever, "P", "P "}, Reliever, 0},
        {"a batter on the pitcher's slot leaves no pitcher", false, 9, fromRoster(Bench, "B"), true, 9,
            {Bench, "B", "P "}, 0, 0},
        {"the pitcher row without the DH fills slot 9", false, 10, fromRoster(Reliever, "P"), false, 9,
            {Reliever, "P", "P "}, Reliever, Reliever},
        {"the pitcher row under the DH leaves slot 9", true, 10, fromRoster(Reliever, "P"), false, 9,
            {Starter, "P", "P "}, Reliever, Reliever},
    };
    for (const auto& c : cases) {
        LineupFixture f;
        LineupEdit edit = f.edit(c.useDH);
        const EditOutcome outcome = DropOnLineup(edit, c.row, c.player, c.rosterShowsBatters);
        EXPECT_TRUE(outcome.changed) << c.name;
        EXPECT_TRUE(outcome.rebuildDetails) << c.name;
        EXPECT_FALSE(outcome.refusal) << c.name;
        expectSlot(f.lineup(), c.slot, c.want, c.name);
        EXPECT_EQ(f.lineup().playerIDP, c.lineupPitcher) << c.name;
        EXPECT_EQ(f.game.Visitor.StarterID, c.starter) << c.name;
        EXPECT_TRUE(f.state.LineupChanges.empty()) << c.name << ": nothing recorded before a game";
    }
}

TEST(LineupEditingDrops, ABatterOnThePitcherRowIsRefusedAndChangesNothing)
{
    LineupFixture f;
    const LineupRecord before = f.lineup();
    LineupEdit edit = f.edit();
    const EditOutcome outcome = DropOnLineup(edit, LineupPitcherRow, fromRoster(Bench, "B"), true);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->text, "Selected player cannot pitch.");
    EXPECT_EQ(outcome.refusal->title, "Choose Pitchers and Lineups");
    EXPECT_FALSE(outcome.changed);
    EXPECT_FALSE(outcome.rebuildDetails);
    EXPECT_EQ(f.lineup().playerIDP, before.playerIDP);
    EXPECT_EQ(f.lineup().playerID, before.playerID);
}

TEST(LineupEditingDrops, DraggingOneSlotOntoAnotherSwapsThemWhole)
{
    LineupFixture f;
    LineupEdit edit = f.edit();
    const auto dragged = LineupDragStart(edit, 3);
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->playerID, FirstBase);
    EXPECT_EQ(dragged->playerName, "First");
    EXPECT_EQ(dragged->originSlot, 3);
    DropOnLineup(edit, 9, *dragged, true);
    expectSlot(f.lineup(), 9, {FirstBase, "B", "1B"}, "target");
    expectSlot(f.lineup(), 3, {Starter, "P", "P "}, "origin");
    EXPECT_EQ(f.lineup().playerIDP, Starter) << "a swap keeps the lineup's pitcher";

    EXPECT_FALSE(LineupDragStart(edit, 7)) << "an empty slot";
    EXPECT_FALSE(LineupDragStart(edit, LineupPitcherRow));
    f.beginInGame();
    EXPECT_FALSE(LineupDragStart(edit, 3)) << "slots cannot be dragged during a game";
}

// Without the DH the pitcher row also fills the ninth slot: a pitcher dragged there from the
// ninth slot, or the lineup's pitcher from the slot he bats in, leaves every slot with its
// player and position (the swap used to hand the slot the row's blank position). Under the DH
// the swap is as before.
TEST(LineupEditingDrops, APitcherDraggedFromHisSlotOntoThePitcherRowLeavesEverySlotFilled)
{
    const struct {
        const char* name;
        bool useDH;
        int from; // the slot he bats in
        qint32 onTheRow; // the lineup's pitcher before the drag
        SlotWant ninth; // slot 9 afterwards
    } cases[] = {
        {"the man on the mound from the ninth slot", false, 9, Starter, {Starter, "P", "P "}},
        {"the man on the mound batting sixth", false, 6, Starter, {Bench, "B", "2B"}},
        {"from the ninth slot onto an empty row", false, 9, 0, {Starter, "P", "P "}},
        {"from the ninth slot onto another's row", false, 9, Reliever, {Starter, "P", "P "}},
        {"under the DH", true, 9, Starter, {Starter, "P", "P "}},
    };
    for (const auto& c : cases) {
        LineupFixture f;
        LineupRecord& lineup = f.lineup();
        if (c.from != 9) {
            lineup.playerID[size_t(c.from - 1)] = Starter;
            lineup.PlayerType[size_t(c.from - 1)] = "P";
            lineup.Position[size_t(c.from - 1)] = "P ";
            lineup.playerID[8] = Bench;
            lineup.PlayerType[8] = "B";
            lineup.Position[8] = "2B";
        }
        lineup.playerIDP = c.onTheRow;
        const LineupRecord before = lineup;
        LineupEdit edit = f.edit(c.useDH);
        const auto dragged = LineupDragStart(edit, c.from);
        ASSERT_TRUE(dragged) << c.name;
        const EditOutcome outcome = DropOnLineup(edit, LineupPitcherRow, *dragged, false);
        EXPECT_FALSE(outcome.refusal) << c.name;
        EXPECT_TRUE(outcome.rebuildDetails) << c.name;
        expectSlot(f.lineup(), c.from, {Starter, "P", "P "}, c.name);
        expectSlot(f.lineup(), 9, c.ninth, c.name);
        for (int slot = 1; slot <= 8; ++slot)
            if (slot != c.from)
                expectSlot(f.lineup(), slot,
                    {before.playerID[size_t(slot - 1)], before.PlayerType[size_t(slot - 1)],
                        before.Position[size_t(slot - 1)]},
                    c.name);
        EXPECT_EQ(f.lineup().playerIDP, Starter) << c.name;
        EXPECT_EQ(f.game.Visitor.StarterID, Starter) << c.name;
    }
}

TEST(LineupEditingDrops, AFirstDropWithoutALineupInUseCreatesOneWithTheStarter)
{
    LineupFixture f;
    f.game.Visitor.LineupIdx = 0;
    f.game.Visitor.StarterID = Starter;
    LineupEdit edit = f.edit();
    const EditOutcome outcome = DropOnLineup(edit, 1, fromRoster(Center, "B"), true);
    EXPECT_TRUE(outcome.newLineup);
    ASSERT_EQ(f.game.Visitor.Lineups.size(), 4u);
    EXPECT_EQ(f.game.Visitor.LineupIdx, 4);
    const LineupRecord& made = f.lineup();
    EXPECT_EQ(made.lineupID, 61) << "one above the last record's";
    EXPECT_EQ(made.LineupType, "L");
    EXPECT_EQ(f.state.SelectedLineupID, 61);
    EXPECT_EQ(f.state.ChosenListIndex[0], 2) << "its entry, the third batting lineup";
    expectSlot(made, 1, {Center, "B", "CF"}, "dropped");
    expectSlot(made, 9, {Starter, "P", "P "}, "starter");
    EXPECT_EQ(made.playerIDP, Starter);
}

TEST(LineupEditingInGame, DropsBlankThePositionAndRecordEveryChangedSlot)
{
    LineupFixture f;
    f.beginInGame();
    f.game.Visitor.DefenseChanged = true;
    f.game.Home.DefenseChanged = true;
    LineupEdit edit = f.edit();
    DropOnLineup(edit, 4, fromRoster(Bench, "B"), true);
    expectSlot(f.lineup(), 4, {Bench, "B", "  "}, "pinch hitter");
    EXPECT_FALSE(f.game.Visitor.DefenseChanged) << "a batter dropped clears both defence flags";
    EXPECT_FALSE(f.game.Home.DefenseChanged);
    DropOnLineup(edit, 4, fromRoster(Catcher, "B"), true);
    EXPECT_EQ(f.state.LineupChanges, std::vector<int>({4, 4})) << "a slot dropped on twice is listed twice";
    const EditOutcome chosen = ChoosePosition(edit, 4, "PH");
    EXPECT_TRUE(chosen.rebuildDetails);
    EXPECT_EQ(f.lineup().Position[3], "PH");
    EXPECT_EQ(f.state.LineupChanges, std::vector<int>({4, 4})) << "a position choice lists a slot once";
    ChoosePosition(edit, 6, "C");
    EXPECT_EQ(f.state.LineupChanges, std::vector<int>({4, 4, 6}));

    DropOnLineup(edit, 2, fromRoster(Reliever, "P"), false);
    expectSlot(f.lineup(), 2, {Reliever, "P", "P "}, "new pitcher batting");
    EXPECT_EQ(f.lineup().playerIDP, Reliever);
    EXPECT_TRUE(f.game.Visitor.DefenseChanged);
    EXPECT_EQ(f.game.Visitor.StarterID, 0) << "no starter is chosen during a game";
}

TEST(LineupEditingInGame, APitcherDroppedInAndGivenAFieldingPositionLeavesTheMoundAsItWas)
{
    const struct {
        const char* name;
        bool useDH;
        bool inGame;
        int slot;
        QString position;
        qint32 lineupPitcher;
        bool benchBatterInHisPlace = false;
    } cases[] = {
        {"under the DH at first base", true, true, 3, "1B", Starter},
        {"under the DH as a pinch hitter", true, true, 3, "PH", Starter},
        {"without the DH, the pitcher still batting ninth", false, true, 3, "1B", Starter},
        {"without the DH in the pitcher's own slot: no pitcher left", false, true, 9, "1B", 0},
        {"before a game under the DH", true, false, 3, "1B", Starter},
        {"under the DH, a bench batter dropped in his place", true, true, 3, "  ", Starter, true},
        {"without the DH, a bench batter dropped in his place", false, true, 3, "  ", Starter, true},
    };
    // The pitcher on the mound himself sent to field: nobody pitches until the person says who.
    const struct {
        const char* name;
        bool inGame;
        qint32 lineupPitcher;
    } own[] = {{"during a game", true, 0}, {"before a game the rules' drop stands", false, Starter}};
    for (const auto& c : own) {
        LineupFixture f;
        if (c.inGame)
            f.beginInGame();
        LineupEdit edit = f.edit(true);
        DropOnLineup(edit, 3, fromRoster(Starter, "P"), false);
        ChoosePosition(edit, 3, "1B");
        EXPECT_EQ(f.lineup().playerIDP, c.lineupPitcher) << c.name;
    }
    for (const auto& c : cases) {
        LineupFixture f;
        if (c.inGame)
            f.beginInGame();
        GameSide& side = f.game.Visitor;
        side.LineupDetails.PitcherID = Starter;
        side.LineupDetails.PitcherTired = true;
        side.LineupDetails.PitcherTiredRating = 4;
        side.LineupDetailsBackup = side.LineupDetails;
        LineupEdit edit = f.edit(c.useDH);
        DropOnLineup(edit, c.slot, fromRoster(Reliever, "P"), false);
        ASSERT_EQ(f.lineup().playerIDP, Reliever) << c.name << ": the drop makes him the pitcher";
        // As the rebuild of the details after the drop leaves them.
        side.LineupDetails.PitcherID = Reliever;
        side.LineupDetails.PitcherTired = false;
        side.LineupDetails.PitcherTiredRating = 10;
        f.game.StaminaCheckDue = true;

        if (c.benchBatterInHisPlace) {
            DropOnLineup(edit, c.slot, fromRoster(Bench, "B"), true);
            expectSlot(f.lineup(), c.slot, {Bench, "B", c.position}, c.name);
        } else {
            ChoosePosition(edit, c.slot, c.position);
            expectSlot(f.lineup(), c.slot, {Reliever, "P", c.position}, c.name);
        }
        EXPECT_EQ(f.lineup().playerIDP, c.lineupPitcher) << c.name;
        if (c.inGame && c.lineupPitcher != 0) {
            EXPECT_FALSE(side.DefenseChanged) << c.name;
            EXPECT_FALSE(f.game.StaminaCheckDue) << c.name;
            EXPECT_TRUE(side.LineupDetails.PitcherTired) << c.name << ": he stays as tired as he was";
            EXPECT_EQ(side.LineupDetails.PitcherTiredRating, 4) << c.name;
        }
    }

    LineupFixture f;
    f.beginInGame();
    LineupEdit edit = f.edit(true);
    DropOnLineup(edit, 3, fromRoster(Reliever, "P"), false);
    ChoosePosition(edit, 3, "P");
    ChoosePosition(edit, 3, "1B");
    EXPECT_EQ(f.lineup().playerIDP, 0) << "chosen as P by hand, then sent to first base: the mound is empty";
}

TEST(LineupEditingInGame, PuttingTheSideBackAsTheChangeBeganPutsItsDefenceFlagBackToo)
{
    LineupFixture f;
    f.beginInGame();
    BeginLineupChange(f.game, Side::Visitor);
    LineupEdit edit = f.edit(true);
    DropOnLineup(edit, LineupPitcherRow, fromRoster(Reliever, "P"), false);
    ASSERT_TRUE(f.game.Visitor.DefenseChanged);
    // As the rebuild of the details under the stamina rule leaves it: the reliever's stamina taken.
    f.game.StaminaCheckDue = true;
    RestoreLineupBackup(f.game, Side::Visitor);
    EXPECT_EQ(f.lineup().playerIDP, Starter);
    EXPECT_FALSE(f.game.Visitor.DefenseChanged) << "a stale flag would keep the pitcher's fatigue untold";
    EXPECT_FALSE(f.game.StaminaCheckDue) << "no stamina throw for a reliever taken back";
}

TEST(LineupEditingInGame, ABatterWhoCarriesThePitchersNumberLeavesTheMoundAlone)
{
    // Batters and pitchers are numbered apart: the bench batter here has the reliever's number.
    LineupFixture f;
    f.game.Visitor.Batters.push_back(batter(Reliever, "Twin", "LF-1"));
    f.beginInGame();
    LineupEdit edit = f.edit(false);
    DropOnLineup(edit, LineupPitcherRow, fromRoster(Reliever, "P"), false);
    DropOnLineup(edit, 4, fromRoster(Reliever, "B"), true);
    ChoosePosition(edit, 4, "LF");
    expectSlot(f.lineup(), 4, {Reliever, "B", "LF"}, "the batter");
    expectSlot(f.lineup(), 9, {Reliever, "P", "P "}, "the reliever");
    EXPECT_EQ(f.lineup().playerIDP, Reliever) << "the reliever keeps the mound";
}

TEST(LineupEditingInGame, ADoubleSwitchKeepsTheNewPitcherOnTheMound)
{
    // Without the DH the reliever takes the left fielder's slot, then a bench batter the slot the
    // pitcher leaves, to play left: the man who left it no longer pitches, so the mound stays the
    // reliever's, in either order.
    for (const bool relieverFirst : {true, false}) {
        LineupFixture f;
        f.beginInGame();
        LineupEdit edit = f.edit(false);
        const auto reliever = [&] { DropOnLineup(edit, 4, fromRoster(Reliever, "P"), false); };
        const auto bench = [&] { DropOnLineup(edit, 9, fromRoster(Bench, "B"), true); };
        if (relieverFirst) {
            reliever();
            bench();
        } else {
            bench();
            reliever();
        }
        const char* name = relieverFirst ? "the reliever first" : "the bench batter first";
        EXPECT_EQ(f.lineup().playerIDP, Reliever) << name << ": the reliever holds the mound";
        ChoosePosition(edit, 9, "LF");
        expectSlot(f.lineup(), 4, {Reliever, "P", "P "}, name);
        expectSlot(f.lineup(), 9, {Bench, "B", "LF"}, name);
        EXPECT_EQ(f.lineup().playerIDP, Reliever) << name;
    }
}

TEST(LineupEditingInGame, ARelieverOfOneDroppedOnAFieldersSlotGivesTheMoundBackAsItWas)
{
    // Without the DH a reliever dropped on the first baseman's slot, then another on the pitcher
    // row, who takes that slot from him: when the second is sent to first base, or a bench batter
    // takes his place, the man who never left the mound has it back as tired as he was.
    constexpr qint32 Long = 103;
    for (const bool benchBatter : {false, true}) {
        const char* name = benchBatter ? "a bench batter in his place" : "sent to first base";
        LineupFixture f;
        f.beginInGame();
        GameSide& side = f.game.Visitor;
        side.LineupDetails.PitcherID = Starter;
        side.LineupDetails.PitcherTired = true;
        side.LineupDetails.PitcherTiredRating = 4;
        side.LineupDetailsBackup = side.LineupDetails;
        LineupEdit edit = f.edit(false);
        DropOnLineup(edit, 3, fromRoster(Reliever, "P"), false);
        // As the rebuild after the drop leaves the details: the starter, still batting ninth at P,
        // is their pitcher, his stamina taken afresh.
        side.LineupDetails.PitcherTired = false;
        side.LineupDetails.PitcherTiredRating = 10;
        f.game.StaminaCheckDue = true;
        DropOnLineup(edit, LineupPitcherRow, fromRoster(Long, "P"), false);
        expectSlot(f.lineup(), 3, {Long, "P", "P "}, name);
        ASSERT_EQ(f.lineup().playerIDP, Long) << name;

        if (benchBatter)
            DropOnLineup(edit, 3, fromRoster(Bench, "B"), true);
        else
            ChoosePosition(edit, 3, "1B");
        EXPECT_EQ(f.lineup().playerIDP, Starter) << name;
        expectSlot(f.lineup(), 9, {Starter, "P", "P "}, name);
        EXPECT_FALSE(side.DefenseChanged) << name;
        EXPECT_FALSE(f.game.StaminaCheckDue) << name;
        EXPECT_TRUE(side.LineupDetails.PitcherTired) << name << ": he stays as tired as he was";
        EXPECT_EQ(side.LineupDetails.PitcherTiredRating, 4) << name;
    }
}

TEST(LineupEditingInGame, APitcherAlreadyBattingDroppedOnThePitcherRowKeepsHisSlot)
{
    // The reliever bats fourth in left field, sent there earlier.
    const struct {
        const char* name;
        bool useDH;
        bool inGame;
        SlotWant fourth;
        SlotWant ninth;
        std::vector<int> changes;
    } cases[] = {
        {"during a game without the DH", false, true, {Reliever, "P", "P "}, {Starter, "P", "P "}, {4}},
        {"during a game under the DH", true, true, {Reliever, "P", "LF"}, {Starter, "P", "P "}, {LineupPitcherRow}},
        {"before a game the rules' drop stands", false, false, {Reliever, "P", "LF"}, {Reliever, "P", "P "}, {}},
    };
    for (const auto& c : cases) {
        LineupFixture f;
        LineupRecord& lineup = f.lineup();
        lineup.playerID[3] = Reliever;
        lineup.PlayerType[3] = "P";
        lineup.Position[3] = "LF";
        if (c.inGame)
            f.beginInGame();
        LineupEdit edit = f.edit(c.useDH);
        EXPECT_TRUE(DropOnLineup(edit, LineupPitcherRow, fromRoster(Reliever, "P"), false).rebuildDetails) << c.name;
        expectSlot(f.lineup(), 4, c.fourth, c.name);
        expectSlot(f.lineup(), 9, c.ninth, c.name);
        EXPECT_EQ(f.lineup().playerIDP, Reliever) << c.name;
        EXPECT_EQ(f.state.LineupChanges, c.changes) << c.name;
    }
}

enum class Hurt { No, Pitching, Batting };

TEST(LineupEditingInGame, AReliefPitcherWithoutTheDHBatsInTheSlotOfTheManHeRelieves)
{
    constexpr qint32 Closer = 103;
    const struct {
        const char* name;
        int pitchersSlot; // where the man on the mound bats; a bench man plays left field ninth otherwise
        bool deletedFromTheRow; // Del on the pitcher row first
        Hurt hurt; // how an injury left his slot: "In" and nobody in it
        SlotWant relieved;
        SlotWant ninth;
    } cases[] = {
        {"the man on the mound batting ninth", 9, false, Hurt::No, {Closer, "P", "P "}, {Closer, "P", "P "}},
        {"the man on the mound back from the field in his own slot", 4, false, Hurt::No, {Closer, "P", "P "},
            {Bench, "B", "LF"}},
        {"the man on the mound batting ninth, taken off the row", 9, true, Hurt::No, {Closer, "P", "P "},
            {Closer, "P", "P "}},
        {"the man on the mound in his own slot, taken off the row", 4, true, Hurt::No, {Closer, "P", "P "},
            {Bench, "B", "LF"}},
        {"the man on the mound in his own slot, hurt pitching", 4, false, Hurt::Pitching, {Closer, "P", "P "},
            {Bench, "B", "LF"}},
        {"the man on the mound in his own slot, hurt at bat", 4, false, Hurt::Batting, {Closer, "P", "P "},
            {Bench, "B", "LF"}},
    };
    for (const auto& c : cases) {
        LineupFixture f;
        f.game.Visitor.Pitchers.push_back(pitcher(Closer, "Closer", "R"));
        LineupRecord& lineup = f.lineup();
        if (c.pitchersSlot != 9) {
            const std::size_t k = std::size_t(c.pitchersSlot - 1);
            lineup.playerID[k] = Reliever;
            lineup.PlayerType[k] = "P";
            lineup.Position[k] = "P ";
            lineup.playerIDP = Reliever;
            lineup.playerID[8] = Bench;
            lineup.PlayerType[8] = "B";
            lineup.Position[8] = "LF";
        }
        if (c.hurt != Hurt::No) {
            const std::size_t k = std::size_t(c.pitchersSlot - 1);
            lineup.playerID[k] = 0;
            lineup.Position[k] = "In";
            if (c.hurt == Hurt::Pitching)
                lineup.playerIDP = 0;
        }
        f.beginInGame();
        LineupEdit edit = f.edit(false);
        if (c.deletedFromTheRow)
            DeleteFromLineup(edit, LineupPitcherRow);
        DropOnLineup(edit, LineupPitcherRow, fromRoster(Closer, "P"), false);
        expectSlot(f.lineup(), c.pitchersSlot, c.relieved, c.name);
        expectSlot(f.lineup(), 9, c.ninth, c.name);
        EXPECT_EQ(f.lineup().playerIDP, Closer) << c.name;
        EXPECT_EQ(f.state.LineupChanges, std::vector<int>({c.pitchersSlot})) << c.name;
    }
}

TEST(LineupEditingInGame, TheSideHandedOverIsEditedWhicheverSideIsShown)
{
    LineupFixture f;
    f.state.shown = Side::Home;
    f.beginInGame();
    LineupEdit edit = f.edit(true);
    DropOnLineup(edit, LineupPitcherRow, fromRoster(Reliever, "P"), false);
    EXPECT_EQ(f.lineup().playerIDP, Reliever);
    EXPECT_EQ(f.state.LineupChanges, std::vector<int>({10})) << "the pitcher's own row under the DH";
}

TEST(LineupEditingDelete, DelEmptiesASlotOrTakesTheLineupsPitcherAway)
{
    const struct {
        const char* name;
        bool useDH;
        int row;
        SlotWant slot9;
        qint32 lineupPitcher;
    } cases[] = {
        {"a batting slot keeps the lineup's pitcher", false, 9, {0, " ", "  "}, Starter},
        {"the pitcher row empties slot 9 where he bats", false, 10, {0, " ", "  "}, 0},
        {"under the DH slot 9 stays", true, 10, {Starter, "P", "P "}, 0},
    };
    for (const auto& c : cases) {
        LineupFixture f;
        f.game.Visitor.StarterID = Starter;
        LineupEdit edit = f.edit(c.useDH);
        EXPECT_TRUE(DeleteFromLineup(edit, c.row).changed) << c.name;
        expectSlot(f.lineup(), 9, c.slot9, c.name);
        EXPECT_EQ(f.lineup().playerIDP, c.lineupPitcher) << c.name;
        EXPECT_EQ(f.game.Visitor.StarterID, c.row == LineupPitcherRow ? 0 : Starter) << c.name;
    }
    LineupFixture none;
    none.game.Visitor.LineupIdx = 0;
    LineupEdit edit = none.edit();
    EXPECT_FALSE(DeleteFromLineup(edit, 1).changed) << "no lineup in use";
}

TEST(LineupEditingPositions, PIsOnlyForAPitcherAndMakesHimTheLineupsPitcher)
{
    LineupFixture f;
    LineupEdit edit = f.edit();
    const EditOutcome refused = ChoosePosition(edit, 1, "P");
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->text, "Selected player cannot pitch.");
    EXPECT_EQ(refused.refusal->title, "Choose Player Position");
    EXPECT_EQ(f.lineup().Position[0], "CF") << "the slot keeps its position";

    DropOnLineup(edit, 6, fromRoster(Reliever, "P"), false);
    f.game.Visitor.DefenseChanged = false;
    f.lineup().playerIDP = Starter;
    const EditOutcome chosen = ChoosePosition(edit, 6, "P");
    EXPECT_TRUE(chosen.changed);
    EXPECT_FALSE(chosen.rebuildDetails) << "before a game the details wait for the start";
    EXPECT_EQ(f.lineup().playerIDP, Reliever);
    EXPECT_TRUE(f.game.Visitor.DefenseChanged);

    ChoosePosition(edit, 1, "C");
    EXPECT_EQ(f.lineup().Position[0], "C ") << "a one-letter position is stored with its blank";
    EXPECT_FALSE(ChoosePosition(edit, LineupPitcherRow, "DH").changed);
}

TEST(LineupEditingPositions, APinchHitterOutOfTurnIsConfirmedFirst)
{
    LineupFixture f;
    LineupEdit edit = f.edit();
    EXPECT_FALSE(PinchHitterOutOfTurn(edit, 3, "PH")) << "never before a game";
    f.beginInGame();
    f.game.Visitor.LineupDetails.BatterUp = 4;
    EXPECT_FALSE(PinchHitterOutOfTurn(edit, 4, "PH")) << "the batter up";
    EXPECT_TRUE(PinchHitterOutOfTurn(edit, 3, "PH"));
    EXPECT_FALSE(PinchHitterOutOfTurn(edit, 3, "PR"));
    const Prompt question = PinchHitterQuestion();
    EXPECT_EQ(question.title, "Choose Player Position");
    EXPECT_EQ(question.buttons, PromptButtons::YesNo);
    EXPECT_TRUE(question.text.startsWith("The pinch hitter specified is for lineup slot not currently up"));
    EXPECT_EQ(question.text.count('\n'), 2);
}

TEST(LineupEditingPositions, TheListOffersPinchRunnersOnlyWithARunnerOnFirstOrSecond)
{
    const QStringList fielders{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    LineupDetails onThird;
    onThird.RunnerOnThird = 5;
    LineupDetails onSecond;
    onSecond.RunnerOnSecond = 2;
    const struct {
        const char* name;
        bool useDH, inGame;
        const LineupDetails* lineup;
        bool injured;
        QStringList extra;
    } cases[] = {
        {"before a game", false, false, &onSecond, false, {}},
        {"the DH", true, false, &onSecond, false, {"DH"}},
        {"in play, a runner on third only", false, true, &onThird, false, {"PH"}},
        {"in play, a runner on second", true, true, &onSecond, false, {"DH", "PH", "PR"}},
        {"in play, the batter injured", false, true, &onThird, true, {"PH", "PR"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionListEntries(c.useDH, c.inGame, *c.lineup, c.injured), fielders + c.extra) << c.name;
}

} // namespace lineuptest
