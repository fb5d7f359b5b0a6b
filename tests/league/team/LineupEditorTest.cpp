// The lineup editor's edits on a team's records in memory: drops from the roster views and
// from other rows, Del, the position list, naming and copying lineups, and the kinds shown.
#include "league/team/LineupEditor.h"

#include "data/roster/Lineups.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// DefText lists the fielding positions, each as two characters and a rating. Dropped on an empty
// slot, "CF3 LF2" yields CF, the first entry, and "C 2" yields "C " with its blank.
BatterRecord batter(qint32 id, const QString& name, const QString& defText)
{
    BatterRecord record;
    record.playerID = id;
    record.playerName = name;
    record.DefText = defText;
    return record;
}

PitcherRecord pitcher(qint32 id, const QString& name)
{
    PitcherRecord record;
    record.playerID = id;
    record.playerName = name;
    return record;
}

// Lineup 1 has Shortstop at SS in slot 3, Left Fielder at LF in slot 7 and an empty slot 4 that
// keeps the position "SS"; lineup 2 is named "vs Left".
class LineupEditorTest : public ::testing::Test {
protected:
    // The members are initialised in the order of their declaration: the folder, the database
    // opened in it, then the records read from that database. The body edits those records in
    // memory, not the rows.
    LineupEditorTest()
        : db(Database::open(folder.addSeason(QStringLiteral("Edits"), true)))
        , lineups(readTeamLineups(*db, "AAA"))
    {
        LineupRecord& first = lineups[0];
        // The arrays count from 0 and the editor's rows from 1, so index 2 is slot 3 and index 6
        // is slot 7.
        first.playerID[2] = 103, first.PlayerType[2] = "B", first.Position[2] = "SS";
        first.playerID[6] = 107, first.PlayerType[6] = "B", first.Position[6] = "LF";
        first.Position[3] = "SS";
        lineups[1].LineupName = "vs Left";
        // The hand flags hold -1 for yes and 0 for no; lineup 1 has neither hand set.
        lineups[1].BattingvsL = -1;
    }

    void chooseFirst()
    {
        editor.chooseLineup(lineups[0].lineupID);
        ASSERT_EQ(editor.shownRecord(), 0u);
    }

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::vector<LineupRecord> lineups;
    std::vector<BatterRecord> batters{batter(101, "Catcher", "C 2"), batter(102, "Center Fielder", "CF3 LF2"),
        batter(103, "Shortstop", "SS2"), batter(107, "Left Fielder", "LF1")};
    std::vector<PitcherRecord> pitchers{pitcher(201, "Starter"), pitcher(202, "Reliever")};
    // Declared after the three vectors because it is built from them. Its edits land in lineups
    // itself, which is where the tests read the results.
    LineupEditor editor{lineups, batters, pitchers};
};

struct Slot {
    qint32 playerID;
    const char* type;
    const char* position;
};

} // namespace

TEST_F(LineupEditorTest, ShowingALineupFillsItsRowsAndHands)
{
    chooseFirst();
    EXPECT_EQ(editor.row(3).name, "Shortstop");
    EXPECT_EQ(editor.row(3).position, "SS");
    EXPECT_EQ(editor.row(4).position, "") << "an empty slot shows no position";
    EXPECT_FALSE(editor.versusLeft());

    editor.chooseLineup(lineups[1].lineupID);
    EXPECT_TRUE(editor.versusLeft());
    editor.chooseLineup(lineups[0].lineupID);
    EXPECT_TRUE(editor.versusLeft()) << "a lineup without hands keeps the choice shown";

    editor.chooseLineup(99999);
    EXPECT_FALSE(editor.shownRecord());
    EXPECT_EQ(editor.row(3).playerID, 0);

    const auto choices = editor.lineupChoices();
    // The list offers the 50 batting lineups without the depth charts and pitcher lists that
    // follow them in the vector. The number in the text is the index plus one.
    ASSERT_EQ(choices.size(), 50u);
    EXPECT_EQ(choices[1].text, "2) vs Left");
    EXPECT_EQ(choices[1].lineupID, lineups[1].lineupID);
}

TEST_F(LineupEditorTest, DropsIntoABattingLineup)
{
    // A drop ends with the row it came from, 0 for a roster view, and whether it came from a
    // batter view. That flag decides the slot's type, not the player: shortstop 103 dropped with
    // false goes in as "P" and becomes the lineup's pitcher.
    const struct {
        const char* name;
        bool useDH;
        int target;
        LineupDrop drop;
        std::vector<std::pair<int, Slot>> expected; // slot number 1..9 and what it holds
        qint32 pitcherID;
        const char* pitcherRowName;
    } cases[] = {
        {"a pitcher into an empty slot bats at P and pitches", false, 1, {201, "Starter", 0, false},
            {{1, {201, "P", "P "}}}, 201, "Starter"},
        {"a catcher takes C", false, 1, {101, "Catcher", 0, true}, {{1, {101, "B", "C "}}}, 0, ""},
        {"a center fielder takes CF", false, 1, {102, "Center Fielder", 0, true}, {{1, {102, "B", "CF"}}}, 0, ""},
        {"a slot with a position keeps it", false, 3, {102, "Center Fielder", 0, true}, {{3, {102, "B", "SS"}}}, 0, ""},
        {"the pitcher view's slot type follows the view", false, 2, {103, "Shortstop", 0, false},
            {{2, {103, "P", "P "}}}, 103, "Shortstop"},
        {"rows 3 and 7 change places", false, 7, {103, "Shortstop", 3, true},
            {{3, {107, "B", "LF"}}, {7, {103, "B", "SS"}}}, 0, ""},
        {"a row moved onto an empty row", false, 8, {103, "Shortstop", 3, true},
            {{3, {0, " ", "  "}}, {8, {103, "B", "SS"}}}, 0, ""},
        {"row P without the DH also bats ninth", false, 10, {202, "Reliever", 0, false}, {{9, {202, "P", "P "}}}, 202,
            "Reliever"},
        {"row P with the DH", true, 10, {202, "Reliever", 0, false}, {{9, {0, " ", "  "}}}, 202, "Reliever"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A drop writes into the shared records, so every case puts this copy back at its end and
        // the next one starts from the same lineup.
        const std::vector<LineupRecord> before = lineups;
        // Decides whether a drop on row 10 also fills slot 9: without the DH reliever 202 goes to
        // both, with it slot 9 stays empty.
        editor.setUseDH(c.useDH);
        editor.clearChanged();
        chooseFirst();
        EXPECT_EQ(editor.drop(c.target, c.drop), LineupEditOutcome::Done);
        EXPECT_TRUE(editor.changed());
        // Checks record and row together. When rows 3 and 7 change places, 103 arrives in row 7
        // with SS and 107 goes to row 3 with LF: the position travels with the player.
        for (const auto& [number, slot] : c.expected) {
            const std::size_t k = static_cast<std::size_t>(number - 1);
            EXPECT_EQ(lineups[0].playerID[k], slot.playerID) << "slot " << number;
            EXPECT_EQ(lineups[0].PlayerType[k], slot.type) << "slot " << number;
            EXPECT_EQ(lineups[0].Position[k], slot.position) << "slot " << number;
            EXPECT_EQ(editor.row(number).playerID, slot.playerID) << "row " << number;
        }
        EXPECT_EQ(lineups[0].playerIDP, c.pitcherID);
        EXPECT_EQ(editor.row(LineupEditor::PitcherRow).name, c.pitcherRowName);
        lineups = before;
    }
}

// There is no duplicate check: a second drop from the roster view leaves the first slot filled. A
// drop that names a source row moves the player instead.
TEST_F(LineupEditorTest, OnePlayerMayFillTwoSlots)
{
    chooseFirst();
    editor.drop(2, {102, "Center Fielder", 0, true});
    editor.drop(5, {102, "Center Fielder", 0, true});
    EXPECT_EQ(lineups[0].playerID[1], 102);
    EXPECT_EQ(lineups[0].playerID[4], 102);
}

TEST_F(LineupEditorTest, ADropNeedsAShownRecord)
{
    const std::vector<LineupRecord> before = lineups;
    EXPECT_EQ(editor.drop(1, {101, "Catcher", 0, true}), LineupEditOutcome::Ignored) << "no kind chosen yet";
    // Showing the starters gives the editor a record, and changing to the batting lineups must let
    // go of it. The answer is then ChooseLineupFirst, not Ignored as before a kind was chosen.
    editor.showKind("S");
    editor.showKind("L");
    EXPECT_EQ(editor.drop(1, {101, "Catcher", 0, true}), LineupEditOutcome::ChooseLineupFirst);
    EXPECT_FALSE(editor.changed());
    EXPECT_EQ(lineups[50].playerID, before[50].playerID) << "the rotation shown before is left alone";
}

TEST_F(LineupEditorTest, PitcherListsAndDepthCharts)
{
    editor.showKind("S");
    ASSERT_EQ(editor.shownRecord(), 60u);
    EXPECT_EQ(editor.rowCount(), 5);
    editor.drop(1, {103, "Shortstop", 0, true});
    editor.drop(2, {201, "Starter", 0, false});
    EXPECT_EQ(lineups[60].playerID[0], 103);
    EXPECT_EQ(lineups[60].PlayerType[0], "B") << "a batter may go into the rotation";
    EXPECT_EQ(lineups[60].PlayerType[1], "P");
    EXPECT_EQ(lineups[60].Position[1], "  ") << "the pitcher lists take no positions";
    EXPECT_EQ(lineups[60].playerIDP, 0);

    editor.showKind("D");
    ASSERT_EQ(editor.shownRecord(), 50u);
    EXPECT_EQ(lineups[50].DepthType, "C ");
    EXPECT_EQ(editor.positionChoices().back(), "PH");
    // In the depth charts the position list picks the chart shown instead of changing a slot: "SS"
    // goes from record 50, the catchers, to record 53.
    editor.choosePosition(1, "SS");
    EXPECT_EQ(editor.depthPosition(), "SS");
    ASSERT_EQ(editor.shownRecord(), 53u);
    editor.drop(1, {103, "Shortstop", 0, true});
    EXPECT_EQ(lineups[53].playerID[0], 103);
}

TEST_F(LineupEditorTest, DelClearsASlotAndThePitcher)
{
    const struct {
        const char* name;
        bool useDH;
        int row;
        bool slot9Cleared;
    } cases[] = {
        {"a slot at P", true, 9, true},
        {"row P without the DH", false, 10, true},
        {"row P with the DH", true, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LineupRecord> before = lineups;
        // Off in every case at first, so that the drop on row 10 puts the pitcher into slot 9 as
        // well. The case's own DH setting is for the removal that follows.
        editor.setUseDH(false);
        chooseFirst();
        editor.drop(10, {201, "Starter", 0, false});
        editor.setUseDH(c.useDH);
        // Clearing slot 9, where the pitcher bats at P, clears row P even under the DH. The other
        // way round depends on the DH: clearing row 10 empties slot 9 without it and leaves slot 9
        // filled with it.
        EXPECT_EQ(editor.removePlayer(c.row), LineupEditOutcome::Done);
        EXPECT_EQ(lineups[0].playerIDP, 0);
        EXPECT_EQ(editor.row(LineupEditor::PitcherRow).name, "");
        EXPECT_EQ(lineups[0].playerID[8] == 0, c.slot9Cleared);
        EXPECT_EQ(editor.row(9).playerID == 0, c.slot9Cleared);
        if (c.slot9Cleared) {
            EXPECT_EQ(lineups[0].Position[8], "  ");
            EXPECT_EQ(lineups[0].PlayerType[8], " ");
        }
        lineups = before;
    }
    editor.showKind("L");
    editor.clearChanged();
    EXPECT_EQ(editor.removePlayer(3), LineupEditOutcome::Ignored) << "no lineup shown";
    EXPECT_FALSE(editor.changed());
}

TEST_F(LineupEditorTest, ThePositionList)
{
    chooseFirst();
    EXPECT_EQ(editor.positionChoices().front(), "P");
    editor.choosePosition(3, "C");
    EXPECT_EQ(lineups[0].Position[2], "C ");
    // Slot 7 holds the left fielder, so choosing P there makes him the lineup's pitcher: playerIDP
    // takes 107 and row P shows his name, though he is a batter.
    editor.choosePosition(7, "P");
    EXPECT_EQ(lineups[0].Position[6], "P ");
    EXPECT_EQ(lineups[0].playerIDP, 107) << "a slot chosen at P pitches";
    EXPECT_EQ(editor.row(LineupEditor::PitcherRow).name, "Left Fielder");

    editor.clearChanged();
    editor.choosePosition(LineupEditor::PitcherRow, "SS");
    EXPECT_EQ(editor.row(LineupEditor::PitcherRow).position, "SS") << "row P changes only the cell";
    EXPECT_TRUE(editor.changed());

    // All lineups named: the copy is appended beyond the standard records.
    for (std::size_t i = 0; i < 50; ++i)
        lineups[i].LineupName = "named";
    editor.chooseLineup(lineups[0].lineupID);
    // With all 50 lineups named there is no unnamed one to fill, so the copy goes behind the 63
    // records, at index 63, with LineupID 0 until it is saved.
    ASSERT_EQ(editor.copyLineup(), LineupEditOutcome::Done);
    editor.chooseLineup(0);
    ASSERT_EQ(editor.shownRecord(), 63u) << "an unsaved copy is chosen by its LineupID 0";
    editor.clearChanged();
    editor.choosePosition(1, "C");
    EXPECT_EQ(editor.row(1).position, "C");
    EXPECT_EQ(lineups[63].Position[0], "  ") << "a copy beyond the standard lineups changes only the cell";
    EXPECT_TRUE(editor.changed());
}

TEST_F(LineupEditorTest, NamingALineupNeedsAHand)
{
    chooseFirst();
    EXPECT_EQ(editor.nameLineup("Everyday"), LineupEditOutcome::ChooseVersusFirst);
    EXPECT_TRUE(lineups[0].LineupName.trimmed().isEmpty());
    // False stands for versus right, so naming the lineup stores BattingvsL 0 and BattingvsR -1
    // along with the name.
    editor.setVersus(false);
    EXPECT_EQ(editor.nameLineup("Everyday"), LineupEditOutcome::Done);
    EXPECT_EQ(lineups[0].LineupName, "Everyday");
    EXPECT_EQ(lineups[0].BattingvsL, 0);
    EXPECT_EQ(lineups[0].BattingvsR, -1);
    EXPECT_EQ(editor.lineupChoices()[0].text, "1) Everyday");
}

TEST_F(LineupEditorTest, CopyingALineup)
{
    // No lineup is chosen yet, and that is reported even though a name is passed. With a lineup
    // chosen, an empty name is refused next.
    EXPECT_EQ(editor.checkCopy("vs Left"), LineupEditOutcome::NoLineupToCopy);
    editor.chooseLineup(lineups[1].lineupID);
    EXPECT_EQ(editor.checkCopy(""), LineupEditOutcome::NoNamedLineupToCopy);
    EXPECT_EQ(editor.checkCopy("vs Left"), LineupEditOutcome::Done);

    lineups[1].playerID[0] = 101;
    lineups[1].playerIDP = 201;
    const qint32 firstId = lineups[0].lineupID;
    // Lineup 1 is the first without a name, so it takes the copy: contents, hand and name change
    // while its own LineupID stays.
    ASSERT_EQ(editor.copyLineup(), LineupEditOutcome::Done);
    EXPECT_EQ(lineups[0].lineupID, firstId) << "the first unnamed lineup keeps its row";
    EXPECT_EQ(lineups[0].LineupName, "vs Left (copy)");
    EXPECT_EQ(lineups[0].BattingvsL, -1);
    EXPECT_EQ(lineups[0].playerID[0], 101);
    EXPECT_EQ(lineups[0].playerIDP, 201);
    EXPECT_EQ(editor.shownRecord(), 1u) << "the grid keeps the source";

    // An unnamed lineup that is the first unnamed one is its own target.
    editor.chooseLineup(lineups[2].lineupID);
    // Lineups 1 and 2 have names by now, so lineup 3 is both source and target. Its empty name
    // gives " (copy)" with the leading blank, and no record is appended.
    ASSERT_EQ(editor.copyLineup(), LineupEditOutcome::Done);
    EXPECT_EQ(lineups[2].LineupName, " (copy)");
    EXPECT_EQ(lineups.size(), 63u);

    for (std::size_t i = 0; i < 50; ++i)
        lineups[i].LineupName = QString(48, 'x');
    editor.chooseLineup(lineups[1].lineupID);
    // The 48 letters and the seven characters of " (copy)" make 55. The name is cut to 50, which
    // leaves just " (" after the letters.
    ASSERT_EQ(editor.copyLineup(), LineupEditOutcome::Done);
    ASSERT_EQ(lineups.size(), 64u);
    EXPECT_EQ(lineups[63].lineupID, 0);
    EXPECT_EQ(lineups[63].LineupType, "L");
    EXPECT_EQ(lineups[63].LineupName, QString(48, 'x') + " (") << "cut to the column's width";
    // The number comes from the record's index, not from its place in the list: index 63 reads 64
    // although it is the 51st lineup offered.
    EXPECT_TRUE(editor.lineupChoices().back().text.startsWith("64) "));
}
