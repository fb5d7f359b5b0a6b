// Lineup changes in the score sheet and the box score: a pinch hitter, a player who only moves, a
// double switch, a catcher's ratings, the pitcher under the DH rule, a long list of pitchers.
#include "BoxFixture.h"

#include "game/lineup/InGameChange.h"
#include "game/record/BoxScoreChanges.h"
#include "game/record/BoxScoreProof.h"
#include "program/Program.h"

#include <algorithm>
#include <iterator>

using namespace boxtest;

namespace {

// The tests here edit the visitors' lineup details in place, through enter and newPitcher, and
// then call RecordLineupChange with the slot, which brings the box score's lines and the score
// sheet's grids up to date. The call is given a side and a slot but no player, so the details must
// be complete before it. A man who is replaced keeps his line in GameBatters and GameFielders with
// Active false, and his successor's line is appended. That is why the checks look at back(), at
// counts and at Active together.
class LineupChanges : public BoxFixture {
protected:
    // Puts a player into the visitors' slot, as the lineup window or the computer manager does.
    void enter(int slot, std::int32_t id, const char* name, const char* type, const char* position)
    {
        // Fills the slot and records nothing, so several slots can be set before the first
        // RecordLineupChange, as a double switch needs. Positions are two characters wide: a
        // pitcher is "P " and a catcher "C ", with the space, and FindGameFielder is asked in the
        // same form.
        LineupDetails& details = lineup(Side::Visitor);
        details.PlayerID[slot] = id;
        details.PlayerName[slot] = QLatin1String(name);
        details.PlayerType[slot] = QLatin1String(type);
        details.Position[slot] = QLatin1String(position);
    }
    // The visitors' new pitcher.
    void newPitcher(std::int32_t id, const char* name)
    {
        // Changes the pitcher's own fields and leaves the batting order alone. Without the DH the
        // caller must also enter the same ID in a batting slot; under the DH these fields are
        // enough, and slot 10 is recorded.
        LineupDetails& details = lineup(Side::Visitor);
        details.PitcherID = id;
        details.PitcherName = QLatin1String(name);
        details.PitcherType = QStringLiteral("R");
        // This rating turns up in column 3 of the pitcher's row, where the double switch test
        // expects "4".
        details.PitcherPositionRating = 4;
    }
    // The visitors' pitcher-type man in `slot` made their pitcher.
    void takeTheMound(int slot, std::int32_t id, const char* name)
    {
        // Sets the pitcher's fields and the slot before recording, so that both name the same man
        // when the change is read. PitcherType and PitcherPositionRating keep the values they had.
        LineupDetails& details = lineup(Side::Visitor);
        details.PitcherID = id;
        details.PitcherName = QLatin1String(name);
        enter(slot, id, name, "P", "P ");
        RecordLineupChange(*engine, Side::Visitor, slot);
    }
    // He pitches, on his one batting line, named once in the score sheet's row `row`.
    void expectOneBattingLineOnTheMound(int slot, std::int32_t id, const char* row)
    {
        const GameSide& visitors = game().Visitor;
        EXPECT_EQ(visitors.currentPitcher()->PitcherID, id);
        std::vector<GameBatterEntry> his;
        // Inactive lines are collected as well, so a second line opened for him, or an old one
        // left behind, makes the count two and fails the next check even if just one of them is
        // active.
        std::copy_if(visitors.GameBatters.begin(), visitors.GameBatters.end(), std::back_inserter(his),
            [&](const GameBatterEntry& line) { return line.PlayerID == id && line.PlayerType == "P"; });
        ASSERT_EQ(his.size(), 1u);
        EXPECT_TRUE(his[0].Active);
        EXPECT_EQ(his[0].BattingSlot, slot);
        EXPECT_EQ(his[0].Position, "P ");
        EXPECT_EQ(visitors.GameFielders[*FindGameFielder(visitors, "P ")].PlayerID, id);
        EXPECT_EQ(visitorBatters().text(slot, 5), row);
        EXPECT_EQ(BoxScoreFaults(game()).join('\n').toStdString(), "");
    }
    void sendThePitcherToLeftAndBack(std::int32_t starter);
    QStringList activeLines(Side side) const
    {
        // Lists "slot name position" in the order of GameBatters, which is the order in which the
        // lines were entered, not the batting order. After a change in slot 7 its new line
        // therefore comes behind slot 8's. Positions are trimmed, so "P " reads as "P".
        QStringList lines;
        for (const GameBatterEntry& line : program.game.side(side).GameBatters)
            if (line.Active)
                lines << QStringLiteral("%1 %2 %3").arg(line.BattingSlot).arg(line.PlayerName, line.Position.trimmed());
        return lines;
    }
};

} // namespace

TEST_F(LineupChanges, APinchHitterTakesTheSlotsRowAndNewLines)
{
    game().Inning = 7;
    enter(4, 120, "Pinch", "B", "PH");
    lineup(Side::Visitor).PositionRating[4] = 0;
    lineup(Side::Visitor).RunRating[4] = 3;
    RecordLineupChange(*engine, Side::Visitor, 4);

    const GameSide& visitors = game().Visitor;
    // Nine starters and one new line. The sizes are asserted first because the checks below index
    // the lists and call back().
    ASSERT_EQ(visitors.GameBatters.size(), 10u);
    ASSERT_EQ(visitors.GameFielders.size(), 10u);
    // The lines are counted from 0 and the slots from 1, so slot 4's starter is entry 3.
    EXPECT_FALSE(visitors.GameBatters[3].Active) << "the batter he replaced";
    EXPECT_FALSE(visitors.GameFielders[3].Active);
    for (const auto* added : {&visitors.GameBatters.back().Position, &visitors.GameFielders.back().Position})
        EXPECT_EQ(*added, "PH");
    EXPECT_EQ(visitors.GameBatters.back().BattingSlot, 4);
    EXPECT_EQ(visitors.GameBatters.back().PlayerID, 120);

    const GridModel& row = visitorBatters();
    EXPECT_EQ(row.text(4, 0), "120");
    EXPECT_EQ(row.text(4, 2), "PH");
    EXPECT_EQ(row.text(4, 3), "0");
    EXPECT_EQ(row.text(4, 4), "3");
    EXPECT_EQ(row.text(4, 5), "VIS Batter 4, Pinch(7)");
    // A row with one name is 240 high. The second name doubles it to 480, and word wrap has to be
    // on for the second line of text to show.
    EXPECT_EQ(row.rowHeight(4), 480);
    EXPECT_TRUE(game().scoreSheet.VisitorBattersLook.WordWrap);
    EXPECT_EQ(game().pbp.PlayByPlayEvent, "LineupChange");
    EXPECT_EQ(game().pbp.LineupChangePlayer, "Pinch");
    EXPECT_EQ(game().pbp.LineupChangePosition, "PH");
    EXPECT_EQ(game().pbp.LineupChangeTeam, "VIS");
    EXPECT_EQ(BoxScoreFaults(game()).join('\n').toStdString(), "");
}

TEST_F(LineupChanges, APlayerWhoOnlyMovesKeepsHisNameAndBattingLineAndGetsAFieldingLine)
{
    // Taken before the move, so the later comparison shows that no batting line was added: the old
    // entry gets the new position in place, while the fielding list does grow by a line at LF.
    const std::size_t lines = game().Visitor.GameBatters.size();
    enter(3, 103, "VIS Batter 3", "B", "LF");
    RecordLineupChange(*engine, Side::Visitor, 3);
    EXPECT_EQ(visitorBatters().text(3, 2), "LF");
    EXPECT_EQ(visitorBatters().text(3, 5), "VIS Batter 3");
    EXPECT_EQ(visitorBatters().rowHeight(3), 240) << "the row keeps its height";
    ASSERT_EQ(game().Visitor.GameBatters.size(), lines);
    EXPECT_TRUE(game().Visitor.GameBatters[2].Active);
    EXPECT_EQ(game().Visitor.GameBatters[2].Position, "LF");
    EXPECT_EQ(game().Visitor.GameFielders.back().Position, "LF");
}

// Without the DH the visitors' pitcher is sent to left field in the 4th for a reliever, who takes
// the left fielder's slot, and comes back to pitch in his own slot in the 5th.
void LineupChanges::sendThePitcherToLeftAndBack(std::int32_t starter)
{
    // With the home side batting, the visitors are the ones in the field, which is when a pitching
    // change of theirs takes place.
    game().HalfInning = Side::Home;
    game().Inning = 4;
    // Both slots and the pitcher's fields are filled before either is recorded. When slot 9 is
    // recorded, the starter is already a left fielder and the reliever already the pitcher, so no
    // call sees two men pitching.
    enter(9, starter, "VIS Pitcher", "P", "LF");
    newPitcher(160, "Reliever");
    enter(5, 160, "Reliever", "P", "P ");
    RecordLineupChange(*engine, Side::Visitor, 9);
    RecordLineupChange(*engine, Side::Visitor, 5);
    game().Inning = 5;
    enter(5, 160, "Reliever", "P", "LF");
    // The reliever's move to left is recorded first, which frees the mound before takeTheMound
    // puts the starter back on it.
    RecordLineupChange(*engine, Side::Visitor, 5);
    takeTheMound(9, starter, "VIS Pitcher");
}

TEST_F(LineupChanges, APitcherBackFromTheFieldKeepsHisOneBattingLine)
{
    // Read before the switches, so that the ID compared at the end is that of the man who started
    // the game.
    const std::int32_t starter = lineup(Side::Visitor).PlayerID[9];
    sendThePitcherToLeftAndBack(starter);
    expectOneBattingLineOnTheMound(9, starter, "VIS Pitcher");
    EXPECT_EQ(activeLines(Side::Visitor).filter(QStringLiteral("Reliever")), QStringList({"5 Reliever LF"}));
}

// He leaves after five innings with a 3-1 lead, so holds the win, and comes back with the lead
// still one a save is made of.
TEST_F(LineupChanges, APitcherBackOnTheMoundWithTheWinTakesNoSave)
{
    // The score and the 15 outs must be set before the first pitching change, since the starter's
    // win is decided when he leaves.
    game().Visitor.Runs = 3;
    game().Home.Runs = 1;
    game().Visitor.UsedPitchers.front().IPOuts = 15;
    sendThePitcherToLeftAndBack(lineup(Side::Visitor).PlayerID[9]);
    const std::vector<UsedPitcherSlot>& turns = game().Visitor.UsedPitchers;
    // His return opens a new turn instead of resuming the first: starter, reliever, starter. The
    // win and the save would therefore stand in two different entries of the same man, and both
    // entries have to be looked at.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_TRUE(turns.front().WinFlag);
    EXPECT_FALSE(turns.back().SaveFlag);
}

TEST_F(LineupChanges, APitcherWhoPinchHitAndThenPitchesKeepsHisOneBattingLine)
{
    // He bats in the 4th and pitches from the 5th. His row must go on saying "Batting Pitcher(4)":
    // the inning is that of his entry, and taking the mound does not add his name again with a 5.
    game().Inning = 4;
    enter(4, 170, "Batting Pitcher", "P", "PH");
    RecordLineupChange(*engine, Side::Visitor, 4);
    game().HalfInning = Side::Home;
    game().Inning = 5;
    // The old pitcher leaves slot 9 for a second baseman before the new one takes the mound in
    // slot 4, so that no two batting lines are active at P.
    enter(9, 121, "Second", "B", "2B");
    RecordLineupChange(*engine, Side::Visitor, 9);
    takeTheMound(4, 170, "Batting Pitcher");
    expectOneBattingLineOnTheMound(4, 170, "VIS Batter 4, Batting Pitcher(4)");
}

TEST_F(LineupChanges, APinchHitterWhoStaysInTheGameAtAPositionIsNamedOnceInHisRow)
{
    game().Inning = 7;
    enter(4, 120, "Pinch", "B", "PH");
    RecordLineupChange(*engine, Side::Visitor, 4);
    // The inning moves on between the two changes, so a name written a second time would show as
    // "Pinch(8)" in the row.
    game().Inning = 8;
    enter(4, 120, "Pinch", "B", "LF");
    RecordLineupChange(*engine, Side::Visitor, 4);

    EXPECT_EQ(visitorBatters().text(4, 2), "LF");
    EXPECT_EQ(visitorBatters().text(4, 5), "VIS Batter 4, Pinch(7)");
    EXPECT_EQ(visitorBatters().rowHeight(4), 480) << "the row keeps its height";
    EXPECT_EQ(activeLines(Side::Visitor).filter(QStringLiteral("Pinch")), QStringList({"4 Pinch LF"}));

    // Another man with the first one's name in his own is a new name.
    game().Inning = 9;
    enter(4, 122, "Pin", "B", "LF");
    RecordLineupChange(*engine, Side::Visitor, 4);
    // "Pin" is also the beginning of "Pinch(7)". A search for the bare text in the row would find
    // it and leave the new man out, so whole names have to be compared.
    EXPECT_EQ(visitorBatters().text(4, 5), "VIS Batter 4, Pinch(7), Pin(9)");
}

TEST_F(LineupChanges, ANamesakeWhoTakesAMansSlotIsNamedInTheRowWhereTheGameTellsThemApart)
{
    // A man's namesake comes in for him in the next inning, one slot a case.
    const struct {
        // Slot 4 has two different Lahman IDs and is told by them, so both men are named. Slot 5
        // has the same ID twice, which makes them one man with one name in the row. Slot 7 has two
        // IDs but is told by name, so the IDs do not count and the name stands once.
        int slot;
        const char* firstID;
        const char* namesakeID;
        RecordsTold told;
        const char* row;
    } cases[] = {
        {4, "hunterbr01", "hunterbr02", RecordsTold::ByLahmanID, "VIS Batter 4, Brian Hunter(6), Brian Hunter(7)"},
        {5, "hunterbr01", "hunterbr01", RecordsTold::ByLahmanID, "VIS Batter 5, Brian Hunter(6)"},
        {6, "hunterbr01", "", RecordsTold::ByLahmanID, "VIS Batter 6, Brian Hunter(6)"},
        {7, "hunterbr01", "hunterbr02", RecordsTold::ByName, "VIS Batter 7, Brian Hunter(6)"},
    };
    GameSide& visitors = game().Visitor;
    for (const auto& c : cases) {
        // Gives each case its own pair of player IDs: slot 4 uses 208 and 209, slot 5 uses 210 and
        // 211. The cases share one game, so a repeated ID would find the records of an earlier
        // case.
        const std::int32_t first = 200 + 2 * c.slot;
        for (const auto& [id, lahmanID] : {std::pair{first, c.firstID}, std::pair{first + 1, c.namesakeID}}) {
            BatterRecord record;
            record.playerID = id;
            record.playerName = QStringLiteral("Brian Hunter");
            record.LahmanPlayerID = QLatin1String(lahmanID);
            visitors.Batters.push_back(record);
        }
        // Set before either man is recorded, as the same setting has to hold for the entry in the
        // 6th and the one in the 7th.
        visitors.PitchersTold = c.told;
        game().Inning = 6;
        enter(c.slot, first, "Brian Hunter", "B", "PH");
        RecordLineupChange(*engine, Side::Visitor, c.slot);
        game().Inning = 7;
        enter(c.slot, first + 1, "Brian Hunter", "B", "LF");
        // Given to the namesake after the first man's change was recorded, so a "5" in the running
        // column can come from the second change alone.
        lineup(Side::Visitor).RunRating[c.slot] = 5;
        RecordLineupChange(*engine, Side::Visitor, c.slot);
        EXPECT_EQ(visitorBatters().text(c.slot, 5).toStdString(), c.row) << c.slot;
    }
    EXPECT_EQ(visitorBatters().text(4, 4).toStdString(), "5") << "the namesake's running";
}

TEST_F(LineupChanges, ADoubleSwitchChangesThePitcherAndAFielderInEachOthersSlots)
{
    game().HalfInning = Side::Home; // the visitors are in the field
    game().Inning = 6;
    // This record has a name and a type but no ID set, and the man coming in has ID 160. It can be
    // matched to him by name alone.
    PitcherRecord starterRecord;
    starterRecord.playerName = QStringLiteral("Reliever");
    starterRecord.pitcherType = QStringLiteral("S");
    game().Visitor.Pitchers.push_back(starterRecord);

    newPitcher(160, "Reliever");
    enter(7, 160, "Reliever", "P", "P ");
    enter(9, 121, "Second", "B", "2B");
    // Slot 7 is recorded with the pitcher and slot 9 with the fielder. Although two slots change,
    // UsedPitchers grows by one entry, from one to two.
    RecordLineupChange(*engine, Side::Visitor, 7);
    RecordLineupChange(*engine, Side::Visitor, 9);

    const GameSide& visitors = game().Visitor;
    ASSERT_EQ(visitors.UsedPitchers.size(), 2u);
    EXPECT_EQ(visitors.currentPitcher()->PitcherName, "Reliever");
    // The index counts from 1. The visitors' staff had one record, so the one added above is
    // number 2.
    EXPECT_EQ(visitors.currentPitcher()->StarterRecordIdx, 2) << "his starter's record";
    EXPECT_TRUE(visitors.DefenseChanged);
    // Slots 7 and 9 stand last because their lines were appended; the seven men who stayed keep
    // their places ahead of them.
    EXPECT_EQ(activeLines(Side::Visitor),
        QStringList({"1 VIS Batter 1 CF", "2 VIS Batter 2 SS", "3 VIS Batter 3 1B", "4 VIS Batter 4 RF",
            "5 VIS Batter 5 LF", "6 VIS Batter 6 3B", "8 VIS Batter 8 C", "7 Reliever P", "9 Second 2B"}));
    EXPECT_EQ(visitors.GameFielders[*FindGameFielder(visitors, "P ")].PlayerName, "Reliever");
    EXPECT_EQ(visitors.GameFielders[*FindGameFielder(visitors, "2B")].PlayerName, "Second");

    const GridModel& batters = visitorBatters();
    EXPECT_EQ(batters.text(7, 2), "P");
    EXPECT_EQ(batters.text(7, 3), "4");
    EXPECT_EQ(batters.text(7, 5), "VIS Batter 7, Reliever(6)");
    EXPECT_EQ(batters.text(9, 2), "2B");
    EXPECT_EQ(batters.text(9, 5), "VIS Pitcher, Second(6)");
    // Pitcher number k stands in row k of this grid, so the second one is in row 2.
    EXPECT_EQ(game().scoreSheet.VisitorPitchers.text(2, 0), "Reliever");
    EXPECT_EQ(BoxScoreFaults(game()).join('\n').toStdString(), "");
}

TEST_F(LineupChanges, AReliefPitchersStarterRecordIsHisOwnNotAnotherMansOfHisName)
{
    game().HalfInning = Side::Home;
    game().Inning = 6;
    std::vector<PitcherRecord>& staff = game().Visitor.Pitchers;
    // Builds three records with one name in common, so the name cannot decide. The reliever, 135,
    // shares his Lahman ID with starter record 134 but not with 283, which comes first in the list
    // and is what a search by name would return.
    const auto record = [](std::int32_t id, const char* type, const char* lahmanID) {
        PitcherRecord p;
        p.playerID = id;
        p.playerName = QStringLiteral("Bobby Jones");
        p.pitcherType = QLatin1String(type);
        p.LahmanPlayerID = QLatin1String(lahmanID);
        return p;
    };
    staff.push_back(record(283, "S", "jonesbo03"));
    staff.push_back(record(134, "S", "jonesbo04"));
    staff.push_back(record(135, "R", "jonesbo04"));

    newPitcher(135, "Bobby Jones");
    enter(9, 135, "Bobby Jones", "P", "P ");
    RecordLineupChange(*engine, Side::Visitor, 9);
    ASSERT_EQ(game().Visitor.currentPitcher()->PitcherID, 135);
    // The index counts from 1 and the wanted record is the last but one. With one record on the
    // staff beforehand the size is 4 and the answer is 3; the value 4 would be his own relief
    // record.
    EXPECT_EQ(game().Visitor.currentPitcher()->StarterRecordIdx, staff.size() - 1);
}

// A club of hundreds of pitchers: his starter's record stands past the 255th.
TEST_F(LineupChanges, AReliefPitchersStarterRecordIsFoundPastTheTwoHundredAndFiftyFifth)
{
    game().HalfInning = Side::Home;
    game().Inning = 6;
    std::vector<PitcherRecord>& staff = game().Visitor.Pitchers;
    // The added men have other IDs and other names than the reliever, so none of them can be taken
    // for him, and the search has to run to the end.
    for (int k = 1; k <= 300; ++k) {
        PitcherRecord other;
        other.playerID = 1000 + k;
        other.playerName = QStringLiteral("Added Arm %1").arg(k);
        other.pitcherType = QStringLiteral("S");
        staff.push_back(other);
    }
    PitcherRecord starter;
    starter.playerID = 160;
    starter.playerName = QStringLiteral("Reliever");
    starter.pitcherType = QStringLiteral("S");
    staff.push_back(starter);

    newPitcher(160, "Reliever");
    enter(9, 160, "Reliever", "P", "P ");
    RecordLineupChange(*engine, Side::Visitor, 9);
    ASSERT_EQ(game().Visitor.currentPitcher()->PitcherID, 160);
    // Makes sure that the list is really long enough to tell. With one record there before, it
    // holds 302; kept in a single byte, that index would wrap to 302 - 256 = 46.
    ASSERT_GT(staff.size(), 256u);
    EXPECT_EQ(game().Visitor.currentPitcher()->StarterRecordIdx, staff.size());
}

TEST_F(LineupChanges, ACatcherEnteringShowsBothCatcherRatingsWhereTheRulesUseThem)
{
    for (bool rule : {false, true}) {
        // The rule is a number used as a switch, with -1 for on and 0 for off.
        program.rules.CatcherORating = rule ? -1 : 0;
        enter(8, 130, "Catcher", "B", "C ");
        lineup(Side::Visitor).PositionRating[8] = 5;
        // Both ratings are present in both passes, so the rule alone decides whether the "O"
        // appears. In the second pass the same catcher is already in the slot, and his rating text
        // must be written afresh all the same.
        lineup(Side::Visitor).CatcherIRating = lineup(Side::Visitor).CatcherORating = true;
        RecordLineupChange(*engine, Side::Visitor, 8);
        EXPECT_EQ(visitorBatters().text(8, 3), rule ? "5 I O" : "5 I");
    }
}

TEST_F(LineupChanges, UnderTheDHAPitchingChangeWritesRowElevenAndTheSlotTenLines)
{
    program.pregame.UseDH = true;
    // The box score and the grids are both set up again after the DH is switched on, because the
    // pitcher then has a line of his own beyond the nine batters: slot 10 in the box score, row 11
    // in the grid.
    SetupBoxScore(game(), true);
    BuildScoreSheetGrids(game().scoreSheet, game(), true, false);
    game().Inning = 5;
    newPitcher(160, "Reliever");
    // No batting slot is entered first. For slot 10 the new man comes from the pitcher's fields.
    RecordLineupChange(*engine, Side::Visitor, 10);

    const GridModel& batters = visitorBatters();
    EXPECT_EQ(batters.text(11, 0), "160");
    EXPECT_EQ(batters.text(11, 4), "-");
    EXPECT_EQ(batters.text(11, 5), "VIS Pitcher, Reliever(5)");
    EXPECT_EQ(batters.rowHeight(11), 480);
    EXPECT_EQ(batters.rowHeight(10), 240) << "row 10 stays as it was";
    const GameBatterEntry& entered = game().Visitor.GameBatters.back();
    EXPECT_EQ(entered.BattingSlot, 10);
    EXPECT_EQ(entered.Position, "P ");
    EXPECT_EQ(entered.PlayerType, "P");
    EXPECT_EQ(game().Visitor.UsedPitchers.size(), 2u);
}

TEST_F(LineupChanges, PitchersPastTheFourthScrollTheirGridAndAnyNumberIsKept)
{
    // The men all share the name "Arm" and differ by ID, 162 to 172, so each must count as a new
    // pitcher although the name is already in the grid.
    GridModel& pitchers = game().scoreSheet.VisitorPitchers;
    for (int number = 2; number <= 12; ++number) {
        newPitcher(160 + number, "Arm");
        enter(9, 160 + number, "Arm", "P", "P ");
        RecordLineupChange(*engine, Side::Visitor, 9);
        if (number == 4)
            EXPECT_FALSE(game().scoreSheet.VisitorPitchersLook.VerticalScrollBar);
        if (number == 5) {
            // Five pitchers and row 0, which is not a pitcher's. From here on each further man
            // adds a row, and the scroll bar comes on with the fifth, not the fourth.
            EXPECT_EQ(pitchers.rows(), 6) << "the fifth pitcher";
            EXPECT_TRUE(game().scoreSheet.VisitorPitchersLook.VerticalScrollBar);
            EXPECT_EQ(pitchers.text(5, 0), "Arm");
        }
        if (number == 6)
            EXPECT_EQ(pitchers.rows(), 7);
    }
    EXPECT_EQ(game().Visitor.UsedPitchers.size(), 12u);
    EXPECT_EQ(pitchers.text(12, 0), "Arm");
    EXPECT_EQ(BoxScoreFaults(game()).join('\n').toStdString(), "");
}

TEST_F(LineupChanges, ASlotOutsideTheLineupChangesNothing)
{
    // Which slots count depends on the DH: 10 is the pitcher's under it, as an earlier test shows,
    // but here there is no DH and 10 must be ignored like 0 and 11.
    for (int slot : {0, 10, 11}) {
        RecordLineupChange(*engine, Side::Visitor, slot);
        EXPECT_EQ(game().Visitor.GameBatters.size(), 9u) << slot;
        EXPECT_EQ(game().Visitor.UsedPitchers.size(), 1u) << slot;
    }
}

TEST_F(LineupChanges, TheNextGamesScoreSheetStartsWithPlainRows)
{
    // Many games in one run, each with changes in the same slot: a row's height is this game's.
    for (int played = 0; played < 40; ++played) {
        // Rebuilds the grids but not the box score, so the reset of the row heights has to come
        // from this call.
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        ASSERT_EQ(visitorBatters().rowHeight(4), GridModel::DefaultRowHeight) << "game " << played;
        enter(4, 120, "Pinch", "B", "PH");
        RecordLineupChange(*engine, Side::Visitor, 4);
        enter(4, 121, "Runner", "B", "PR");
        RecordLineupChange(*engine, Side::Visitor, 4);
        // Two new names bring the row to four times its default height, doubling at each. Carried
        // over from game to game, such a height would soon outgrow an int, which is why many
        // passes are played.
        ASSERT_EQ(visitorBatters().rowHeight(4), 4 * GridModel::DefaultRowHeight);
    }
}

TEST_F(LineupChanges, ASlotChangedTwiceInOneVisitEntersItsLastPlayerOnce)
{
    game().Inning = 7;
    newPitcher(160, "Second Arm");
    enter(9, 160, "Second Arm", "P", "P ");
    // Slot 9 is listed twice although its details hold one new man, and slot 4 is listed without
    // any change. One batting line and one pitching line must come of it: 9 + 1 batters and 1 + 1
    // pitchers.
    RecordLineupChanges(*engine, Side::Visitor, {9, 4, 9});

    const GameSide& visitors = game().Visitor;
    ASSERT_EQ(visitors.UsedPitchers.size(), 2u) << "one pitching line for him";
    EXPECT_EQ(visitors.UsedPitchers.back().PitcherName, "Second Arm");
    EXPECT_EQ(visitors.GameBatters.size(), 10u) << "a line for slot 9; slot 4 holds the man it had";
    EXPECT_EQ(game().scoreSheet.VisitorPitchers.text(3, 0), "");
}
