// An edited chart saved from the editor is the chart a game set up afterwards puts in force.
#include "charts/editor/ChartSaves.h"

#include "charts/editor/windows/frmChartEditor.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "support/GameFakes.h"
#include "vocabulary/ChartColours.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Follows an edited chart from the save into a game that is set up afterwards. The first test
// hands an edit straight to SaveBatterChart, and the second makes the same change by clicks and a
// drop in the editor window. Both then run the unattended setup on the same program and look the
// batter up by his id among the visitors. The save has to come before the setup, because the check
// is that the setup reads the new cells.
class ChartSavedAndPlayedTest : public SetupFixture { };

TEST_F(ChartSavedAndPlayedTest, AGameSetUpAfterTheSaveReadsTheNewCells)
{
    const auto [name, batterID] = *visitors.batters.begin();
    BatterChartEdit edit;
    edit.playerID = batterID;
    edit.teamID = visitors.teamId;
    edit.playerName = name;
    // With red outs everywhere else, the single home-run cell put in below is the whole home-run
    // chance, so the exact value 18/216 can be expected.
    edit.vsLeft.fill({"G", qint32(ChartColour::Red)});
    edit.vsRight.fill({"G", qint32(ChartColour::Red)});
    edit.vsRight[25] = {"HR", qint32(ChartColour::Green)}; // chart number 35, 18 of 216
    edit.BBRating = 15;
    // His positions stay as the team has them.
    const Recordset stored = db().openRecordset("SELECT * FROM ZOLTBatters WHERE playerID = ?", {batterID});
    // Slots count from 0 and the columns from 1: slot 0 is read from Pos1, Pos1Rating and
    // Pos1ErrorRating.
    for (size_t slot = 0; slot < edit.positions.size(); ++slot) {
        const QString pos = QStringLiteral("Pos%1").arg(slot + 1);
        edit.positions[slot]
            = {stored[pos].toText(), stored[pos + "Rating"].toInteger(), stored[pos + "ErrorRating"].toText()};
    }
    ASSERT_TRUE(SaveBatterChart(db(), edit).ok());

    // A fixed seed makes the setup draw the same numbers on each run.
    SeededGameRandom random{5};
    const UnattendedSetup setup = SetupUnattendedLineups(*program, random, [] {});
    ASSERT_TRUE(setup.ready) << (setup.refusal ? setup.refusal->text.toStdString() : "");
    const auto& batters = game().Visitor.Batters;
    const auto record = std::find_if(
        batters.begin(), batters.end(), [id = batterID](const BatterRecord& b) { return b.playerID == id; });
    // This has to stop the test, since the lines below read through the iterator.
    ASSERT_NE(record, batters.end());
    EXPECT_EQ(record->vsRCell[25], "HR");
    EXPECT_EQ(record->vsRColor[25], qint32(ChartColour::Green));
    // The neighbouring cell still holds the out, which shows that the new cell was not stored one
    // place off.
    EXPECT_EQ(record->vsRCell[24], "G");
    EXPECT_DOUBLE_EQ(record->vsRHRChance, 18.0 / 216);
    EXPECT_EQ(record->BBRating, 15);
}

TEST_F(ChartSavedAndPlayedTest, ACellDroppedAndSavedInTheEditorIsTheCellTheGamePlays)
{
    program->season.ActiveSeasonName = "Replay";
    const qint32 batterID = visitors.batters.begin()->second;
    {
        // The inner block destroys the editor before the setup starts, so the game gets the change
        // from what was saved and not from an open window.
        frmChartEditor editor(*program);
        const int season = editor.cmbSeason->findText("Replay");
        editor.cmbSeason->setCurrentIndex(season);
        // Changing the index from code does not make a combo box emit activated, so the test sends
        // the signal a user's choice would.
        emit editor.cmbSeason->activated(season);
        const GridModel& teams = editor.grdTeams->grid();
        // Row 0 holds the headings, so the search starts at row 1.
        for (int row = 1; row < teams.rows(); ++row)
            if (teams.text(row, 0) == visitors.teamId)
                emit editor.grdTeams->cellClicked(row, 4);
        const GridModel& players = editor.grdPlayers->grid();
        // A batter and a pitcher may carry the same id, so the kind in column 1 has to match too.
        for (int row = 1; row < players.rows(); ++row)
            if (players.text(row, 0) == QString::number(batterID) && players.text(row, 1) == "Batter")
                emit editor.grdPlayers->cellClicked(row, 2);
        // The result has to be picked before the drop, because dropAt names just the target cell.
        editor.grdResults->pick(10); // "HR"
        editor.grdPlayerChart2->dropAt(25); // chart number 35 against right-handed pitching
        ASSERT_TRUE(editor.chartChanged());
        editor.chkSave->click();
        // A save that went through clears the changed mark. If it is still set, the last message
        // box shown tells why.
        ASSERT_FALSE(editor.chartChanged())
            << (folder.fakes.messages->shown.empty() ? std::string()
                                                     : folder.fakes.messages->last().text.toStdString());
    }

    SeededGameRandom random{5};
    const UnattendedSetup setup = SetupUnattendedLineups(*program, random, [] {});
    ASSERT_TRUE(setup.ready) << (setup.refusal ? setup.refusal->text.toStdString() : "");
    const auto& batters = game().Visitor.Batters;
    const auto record = std::find_if(
        batters.begin(), batters.end(), [id = batterID](const BatterRecord& b) { return b.playerID == id; });
    ASSERT_NE(record, batters.end());
    EXPECT_EQ(record->vsRCell[25], "HR");
    EXPECT_EQ(record->vsRColor[25], qint32(ChartColour::Green));
    // The rest of his chart stays as stored and may hold home runs already, so 18/216 is a lower
    // bound here and not the exact chance.
    EXPECT_GE(record->vsRHRChance, 18.0 / 216);
}

} // namespace
