// Storing an edited chart: what each save writes into the player's row (cells as shown, the
// pitcher's fixed cells, chances from the cells over 216 and 210, ratings, positions), and every
// refusal and fault leaving the season as it was.
#include "charts/editor/ChartSaves.h"

#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "vocabulary/ChartColours.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Saves edits of one batter and one pitcher into a fresh season and reads their rows back. The
// edits start as plain charts of outs or strikeouts, and each test overwrites the cells it cares
// about, so that the expected chances can be added up by hand. Some columns are filled beforehand
// to show what a save leaves alone. The last test runs the refusals and then a database fault,
// comparing dumps of the whole season before and after.
constexpr qint32 Green = qint32(ChartColour::Green);
constexpr qint32 Red = qint32(ChartColour::Red);
constexpr qint32 Yellow = qint32(ChartColour::Yellow);
constexpr qint32 Blue = qint32(ChartColour::Blue);

// Returns a reference, so a cell can be assigned by its chart number: number 10 is index 0 and
// number 39 is index 29.
ChartCell& at(ChartRow& row, int chartNumber)
{
    return row[size_t(chartNumber - 10)];
}

// Sets up a season with two teams, and a batter and a pitcher who both play for SLN. BOS has no
// players, so an edit that names it finds no row.
class ChartSavesTest : public ::testing::Test {
protected:
    ChartSavesTest()
        : db(Database::open(folder.addSeason("1985 Season", true)))
        , season(*db)
    {
        season.addTeam("SLN", "St. Louis Cardinals");
        season.addTeam("BOS", "Boston Red Sox");
        batter = season.addBatter("SLN", "Ozzie Smith", {{"BuntRating", "A"}, {"Pos1", "SS"}, {"Pos1Rating", 9}});
        // These values are there to be kept: the two chances should survive a save, and so should
        // cell 20 when the edit leaves it without a colour.
        pitcher = season.addPitcher("SLN", "John Tudor",
            {{"RunnerAdvanceChance", 0.3}, {"GreenKChance", 0.05}, {"pitch20", "G"}, {"pitch20Color", Red}});
    }

    // A table name cannot be bound as an SQL parameter, so it is put into the text, while the id
    // is bound.
    Recordset row(const char* table, qint32 playerID)
    {
        return db->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE playerID = ?").arg(table), {playerID});
    }

    // Red outs add nothing to a batter's chances, so any chance above zero comes from cells a test
    // sets itself. The two sides hold different letters, which would show up a mix-up between
    // them.
    BatterChartEdit batterEdit()
    {
        BatterChartEdit edit;
        edit.playerID = batter;
        edit.teamID = "SLN";
        edit.playerName = "Ozzie Smith";
        edit.vsLeft.fill({"G", Red});
        edit.vsRight.fill({"F", Red});
        return edit;
    }

    // The pitching side is all outs and the batting side all strikeouts. Colour 0 has a meaning of
    // its own on the pitching side, so the fill gives each cell a real colour.
    PitcherChartEdit pitcherEdit()
    {
        PitcherChartEdit edit;
        edit.playerID = pitcher;
        edit.teamID = "SLN";
        edit.playerName = "John Tudor";
        edit.pitching.fill({"G", Red});
        edit.batting.fill({" ", Blue});
        return edit;
    }

    // The order of these members matters: the database is opened inside the folder and the builder
    // works on the database. They are built in this order and destroyed in reverse.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    qint32 batter = 0;
    qint32 pitcher = 0;
};

TEST_F(ChartSavesTest, ABatterIsStoredAsShownWithChancesFromHisCells)
{
    BatterChartEdit edit = batterEdit();
    at(edit.vsLeft, 10) = {"D", Green}; // no code is special to a batter
    at(edit.vsLeft, 11) = {"", Green};
    at(edit.vsLeft, 39) = {"H", Yellow}; // 3
    at(edit.vsLeft, 30) = {" ", Yellow}; // 6: walks and hit batters together weigh 9
    at(edit.vsLeft, 25) = {"HR", Green}; // 12
    for (int number : {14, 15, 24, 34}) // 6 + 6 + 12 + 18 = 42, and 12 more make 54
        at(edit.vsRight, number) = {"1", Green};
    // The bracketed code counts as a single like the plain "1", and its 12 brings the total to 54
    // of 216, which is the 0.25 expected below.
    at(edit.vsRight, 25) = {"(1+)", Green};
    // The two empty ratings are treated differently: an empty run rating is stored as 0, while an
    // empty bunt rating leaves the stored "A" in place.
    edit.runRating = std::nullopt;
    edit.buntRating = std::nullopt;
    edit.catcherORating = true;
    edit.BBRating = 12;
    edit.SORating = 37;
    // The three slots cover a one-letter position, which is stored padded to two characters, a
    // blank position and a negative rating. The blank one loses the 5 and the "A" given with it
    // and is stored with 0 and "0".
    edit.positions[0] = {"P", 3, "K"};
    edit.positions[1] = {"  ", 5, "A"};
    edit.positions[2] = {"CF", -12, "Z"};
    ASSERT_TRUE(SaveBatterChart(*db, edit).ok());

    const Recordset stored = row("ZOLTBatters", batter);
    EXPECT_EQ(stored["vsL10"].toText(), "D");
    EXPECT_EQ(stored["vsL10Color"].toLong(), Green);
    EXPECT_EQ(stored["vsL11"].toText(), "");
    EXPECT_EQ(stored["vsL20"].toText(), "G");
    EXPECT_DOUBLE_EQ(stored["vsLBBorHBPChance"].toDouble(), 9.0 / 216);
    EXPECT_DOUBLE_EQ(stored["vsLHRChance"].toDouble(), 12.0 / 216);
    EXPECT_DOUBLE_EQ(stored["vsRSinglesChance"].toDouble(), 0.25);
    // No cell on this side is blue, so the strikeout chance has to come out as zero.
    EXPECT_DOUBLE_EQ(stored["vsRSOChance"].toDouble(), 0.0);
    EXPECT_FALSE(stored["CatcherIRating"].toBool());
    EXPECT_TRUE(stored["CatcherORating"].toBool());
    // Values are compared as text, so that numbers and strings can share one table.
    const std::vector<std::pair<const char*, Value>> fields{{"runRating", 0}, {"BuntRating", "A"}, {"BBRating", 12},
        {"SORating", 37}, {"Pos1", "P "}, {"Pos1Rating", 3}, {"Pos1ErrorRating", "K"}, {"Pos2", "  "},
        {"Pos2Rating", 0}, {"Pos2ErrorRating", "0"}, {"Pos3", "CF"}, {"Pos3Rating", -12}, {"Pos3ErrorRating", "Z"},
        {"Pos8", "  "}};
    for (const auto& [name, value] : fields)
        EXPECT_EQ(stored[name].toText(), value.toText()) << name;

    // Once a bunt rating is given, it replaces the stored one.
    edit.buntRating = "B";
    ASSERT_TRUE(SaveBatterChart(*db, edit).ok());
    EXPECT_EQ(row("ZOLTBatters", batter)["BuntRating"].toText(), "B");
}

TEST_F(ChartSavesTest, APitcherGetsHisFixedCellsAndTheStoredCellsHeLeftUncoloured)
{
    PitcherChartEdit edit = pitcherEdit();
    // Cells 10 to 15 are stored as a green "D" and cell 38 as a yellow "X", whatever the edit
    // holds there. The odd contents make sure that the fixed values are really written over them.
    for (int number = 10; number <= 15; ++number)
        at(edit.pitching, number) = {"tbd", Green};
    at(edit.pitching, 38) = {"HR", Green};
    at(edit.pitching, 20) = {"?", 0}; // keeps the stored red "G"
    at(edit.pitching, 39) = {" ", Blue}; // 3
    at(edit.pitching, 16) = {"1+", Green}; // 4
    at(edit.pitching, 17) = {"WP", Yellow}; // 3
    at(edit.pitching, 19) = {"(HR)", Green}; // 1
    at(edit.batting, 12) = {"odd", 0}; // a batting cell is written whatever its colour
    // As on the batter's chart, 6 + 6 + 12 + 18 + 12 = 54, this time in doubles, with "2*"
    // counting like "2".
    for (int number : {14, 15, 24, 34})
        at(edit.batting, number) = {"2", Green};
    at(edit.batting, 25) = {"2*", Green};
    edit.runRating = 4;
    edit.tiredRating = 22;
    edit.secondWindRating = 33;
    edit.positions[0] = {"P ", 2, "B"};
    // A blank position needs neither rating nor letter, so this slot must not be refused.
    edit.positions[1] = {"  ", std::nullopt, ""};
    ASSERT_TRUE(SavePitcherChart(*db, edit).ok());

    const Recordset stored = row("ZOLTPitchers", pitcher);
    for (int number = 10; number <= 15; ++number) {
        EXPECT_EQ(stored[QStringLiteral("pitch%1").arg(number)].toText(), "D");
        EXPECT_EQ(stored[QStringLiteral("pitch%1Color").arg(number)].toLong(), Green);
    }
    EXPECT_EQ(stored["pitch38"].toText(), "X");
    EXPECT_EQ(stored["pitch38Color"].toLong(), Yellow);
    // Neither the "?" nor its colour 0 reaches the row. The old code and the old colour stay
    // together.
    EXPECT_EQ(stored["pitch20"].toText(), "G");
    EXPECT_EQ(stored["pitch20Color"].toLong(), Red);
    EXPECT_EQ(stored["pitch39Color"].toLong(), Blue);
    EXPECT_EQ(stored["Bat12"].toText(), "odd");
    EXPECT_EQ(stored["Bat12Color"].toLong(), 0);
    // The pitching chart's chances are over 210, counted from the cells as shown: the red cells
    // are all but 10 to 15 (26), 38 (6), the uncoloured 20 (4) and 16, 17, 19 and 39 (11).
    const Recordset& r = stored;
    EXPECT_DOUBLE_EQ(r["SOChance"].toDouble(), 3.0 / 210);
    EXPECT_DOUBLE_EQ(r["AllowHitChance"].toDouble(), 4.0 / 210);
    EXPECT_DOUBLE_EQ(r["BBorHBPChance"].toDouble(), 3.0 / 210);
    EXPECT_DOUBLE_EQ(r["HRReduceChance"].toDouble(), 1.0 / 210);
    // The total is 216 - 26 - 6 - 4 - 11 = 169. Cell 20 is stored as a red out, yet its 4 is not
    // among them, because the count goes by the edit, where it has no colour.
    EXPECT_DOUBLE_EQ(r["OutChance"].toDouble(), 169.0 / 210);
    // The batting cells are divided by 216 and not by 210: 54/216 is 0.25.
    EXPECT_DOUBLE_EQ(r["BatDoublesChance"].toDouble(), 0.25);
    // These two are not worked out from the cells and still hold what the fixture stored.
    EXPECT_DOUBLE_EQ(r["RunnerAdvanceChance"].toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(r["GreenKChance"].toDouble(), 0.05);
    const std::vector<std::pair<const char*, Value>> fields{{"pitcherType", "S"}, {"BuntRating", "B"}, {"runRating", 4},
        {"tiredRating", 22}, {"secondWindRating", 33}, {"Pos1", "P "}, {"Pos1Rating", 2}, {"Pos1ErrorRating", "B"},
        {"Pos2", "  "}, {"Pos2ErrorRating", "0"}};
    for (const auto& [name, value] : fields)
        EXPECT_EQ(stored[name].toText(), value.toText()) << name;

    // With both flags unset the first save wrote "S" and "B". Setting them has to turn the same
    // two columns to "R" and "A".
    edit.reliever = true;
    edit.buntRatingA = true;
    ASSERT_TRUE(SavePitcherChart(*db, edit).ok());
    EXPECT_EQ(row("ZOLTPitchers", pitcher)["pitcherType"].toText(), "R");
    EXPECT_EQ(row("ZOLTPitchers", pitcher)["BuntRating"].toText(), "A");
}

TEST_F(ChartSavesTest, AFailedSaveChangesNothing)
{
    struct Case {
        const char* name;
        // The lambdas below hold references to the edits, which therefore have to be declared
        // before the cases and outlive the loop.
        std::function<ActionResult()> save;
        QString message;
    };
    auto noPlayer = batterEdit();
    noPlayer.playerID = 0;
    // The player himself exists, but on SLN. The id alone is not enough to find a row, since the
    // team has to match as well.
    auto otherTeam = batterEdit();
    otherTeam.teamID = "BOS";
    auto noRating = batterEdit();
    // The faulty slot is not the first one, so the check has to go through the slots and not stop
    // at Pos1.
    noRating.positions[4] = {"SS", std::nullopt, "A"};
    auto pitcherElsewhere = pitcherEdit();
    pitcherElsewhere.teamID = "BOS";
    auto noLetter = pitcherEdit();
    noLetter.positions[3] = {"1B", 2, ""};
    const Case cases[] = {
        {"no player chosen", [&] { return SaveBatterChart(*db, noPlayer); },
            "An error occured saving the chart. Please click on Ozzie Smith from the Choose Player list and then "
            "retry saving your changes."},
        {"no row on the team", [&] { return SaveBatterChart(*db, otherTeam); },
            "Batter database error - contact Tarquel"},
        {"a pitcher's row on another team", [&] { return SavePitcherChart(*db, pitcherElsewhere); },
            "Pitcher database error - contact Tarquel"},
        {"a position without its rating", [&] { return SaveBatterChart(*db, noRating); },
            "Please select Defensive Rating for position"},
        {"a position without its letter", [&] { return SavePitcherChart(*db, noLetter); },
            "Please select Error Rating for position"},
    };
    // One dump serves all the cases. If a refused save left something behind, the cases after it
    // would fail as well.
    const QString before = dumpDatabase(*db);
    for (const Case& c : cases) {
        const ActionResult result = c.save();
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(result.title, "Team Chart Designer/Editor") << c.name;
        EXPECT_EQ(dumpDatabase(*db), before) << c.name;
    }

    // A fault in the second write of the save rolls back the first.
    db->execute("CREATE TRIGGER refuse BEFORE UPDATE OF Pos1 ON ZOLTBatters BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Taken once the trigger is in place, so that any difference found later comes from the save.
    const QString guarded = dumpDatabase(*db);
    // The trigger fires on an update that sets Pos1, so the cells are written first and the
    // positions then fail. The error has to reach the caller as an exception and not as a refusal
    // message.
    EXPECT_THROW((void)SaveBatterChart(*db, batterEdit()), DbError);
    // Depth 0 means that the failed save left no transaction open, which would otherwise swallow
    // later writes.
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(dumpDatabase(*db), guarded);
}

} // namespace
