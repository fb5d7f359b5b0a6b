// An edited chart saved from the editor is the chart a game set up afterwards puts in force.
#include "charts/editor/ChartSaves.h"

#include "charts/vocabulary/ChartColours.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "support/GameFakes.h"

#include <algorithm>

namespace {

class ChartSavedAndPlayedTest : public SetupFixture { };

TEST_F(ChartSavedAndPlayedTest, AGameSetUpAfterTheSaveReadsTheNewCells)
{
    const auto [name, batterID] = *visitors.batters.begin();
    BatterChartEdit edit;
    edit.playerID = batterID;
    edit.teamID = visitors.teamId;
    edit.playerName = name;
    edit.vsLeft.fill({"G", qint32(ChartColour::Red)});
    edit.vsRight.fill({"G", qint32(ChartColour::Red)});
    edit.vsRight[25] = {"HR", qint32(ChartColour::Green)}; // chart number 35, 18 of 216
    edit.BBRating = 15;
    // His positions stay as the team has them.
    const Recordset stored = db().openRecordset("SELECT * FROM ZOLTBatters WHERE playerID = ?", {batterID});
    for (size_t slot = 0; slot < edit.positions.size(); ++slot) {
        const QString pos = QStringLiteral("Pos%1").arg(slot + 1);
        edit.positions[slot]
            = {stored[pos].toText(), stored[pos + "Rating"].toInteger(), stored[pos + "ErrorRating"].toText()};
    }
    ASSERT_TRUE(SaveBatterChart(db(), edit).ok());

    SeededGameRandom random{5};
    const UnattendedSetup setup = SetupUnattendedLineups(*program, random, [] {});
    ASSERT_TRUE(setup.ready) << (setup.refusal ? setup.refusal->text.toStdString() : "");
    const auto& batters = game().Visitor.Batters;
    const auto record = std::find_if(
        batters.begin(), batters.end(), [id = batterID](const BatterRecord& b) { return b.playerID == id; });
    ASSERT_NE(record, batters.end());
    EXPECT_EQ(record->vsRCell[25], "HR");
    EXPECT_EQ(record->vsRColor[25], qint32(ChartColour::Green));
    EXPECT_EQ(record->vsRCell[24], "G");
    EXPECT_DOUBLE_EQ(record->vsRHRChance, 18.0 / 216);
    EXPECT_EQ(record->BBRating, 15);
}

} // namespace
