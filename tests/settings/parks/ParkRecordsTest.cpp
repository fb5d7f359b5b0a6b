// The ballpark editor's rows: saves read back through the game's load, the new key taken back,
// the picture name, marker places of a picture and the entry checks.
#include "game/data/Ballpark.h"
#include "game/pregame/ListFamilies.h"
#include "platform/db/Database.h"
#include "settings/parks/BallparkRecords.h"
#include "settings/parks/ParkEntries.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Runs the ballpark record functions against a database in a test folder, without a window. Most
// cases load a park through the editor's load, change it, save it and load it again, so what is
// compared has been through the table. SaveBallpark takes the key of the row to overwrite, or no
// key to add one, and answers with the key or a message. The last tests need no database: they
// check the text boxes' entries and their conversion to and from a park.
class ParkRecords : public ::testing::Test {
protected:
    void SetUp() override { program = folder.makeProgram(); }

    std::int16_t parkId(const char* stadium)
    {
        return std::int16_t(db().scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ?", {stadium}).toInt64());
    }
    Database& db() { return *program->CommonDb; }
    BallparkData load(std::int16_t id)
    {
        // A row that can't be loaded fails the test here but still yields an empty park, so the
        // caller goes on without reading an empty optional.
        const auto loaded = loadBallparkForEditor(db(), program->app.DataPath, id);
        EXPECT_TRUE(loaded.has_value());
        return loaded ? loaded->park : BallparkData{};
    }
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. The picture is empty: these tests need its name, not its content.
    void makePicture(const char* name) { QFile(folder.path() + "/Ballpark Images/" + name).open(QIODevice::WriteOnly); }

    // The folder stands before the program because members are destroyed in reverse order: the
    // program must let go of its database before its folder goes.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(ParkRecords, AnEditedParkReadsBackAndLeavesTheOthersAlone)
{
    makePicture("MonsterWallPark.JPG");
    const std::int16_t id = parkId("Monster Wall Park");
    const std::int16_t other = parkId("Lone Star Ballpark");
    // A second park is read before the save and compared afterwards, which would show a save that
    // reached more rows than its own.
    const BallparkData otherBefore = load(other);
    BallparkData park = load(id);
    // Kept because the save must leave the stored average alone: the 0.5 set below is dropped and
    // this value reads back.
    const double hitAvg = park.ParkHitAvg;
    park.ParkStadium = "Green Wall Park";
    park.ParkCFFence = 420;
    park.ParkHRRate = 1.25;
    park.ParkDefAdjustment = -3;
    park.ParkRoll[15] = "HR"; // chart number 24
    park.ParkRollColor[15] = 65280;
    park.ParkPos8Top = 1234;
    park.ParkHitAvg = 0.5; // not the editor's to write

    const ParkSaveResult saved = SaveBallpark(db(), park, id);
    ASSERT_TRUE(saved.saved()) << saved.message.toStdString();
    EXPECT_EQ(saved.parkID, id);

    const BallparkData back = load(id);
    EXPECT_EQ(back.ParkStadium, "Green Wall Park");
    EXPECT_EQ(back.ParkCFFence, 420);
    EXPECT_DOUBLE_EQ(back.ParkHRRate, 1.25);
    EXPECT_EQ(back.ParkDefAdjustment, -3);
    EXPECT_EQ(back.ParkRoll[15], "HR");
    EXPECT_EQ(back.ParkPos8Top, 1234);
    EXPECT_DOUBLE_EQ(back.ParkHitAvg, hitAvg);
    EXPECT_EQ(back.ParkImageLoc, "MonsterWallPark.JPG");
    EXPECT_EQ(load(other).ParkStadium, otherBefore.ParkStadium);
    EXPECT_EQ(load(other).ParkRoll, otherBefore.ParkRoll);
}

TEST_F(ParkRecords, ANewParkTakesItsOwnKeyAndStoresThePictureNameOnly)
{
    makePicture("Yard.png");
    // The count must rise by exactly one, so neither an overwritten row nor a doubled insert would
    // pass.
    const qint64 before = db().scalar("SELECT count(*) FROM ZOLTBallparks").toInt64();
    BallparkData park = newBallparkDefaults();
    park.ParkStadium = "Brand New Yard";
    park.ParkLocation = "Springfield";
    park.ParkYearID = 1998;
    // A full path goes in, but only "Yard.png" may reach the table, so the stored name does not
    // depend on where the data folder lies.
    park.ParkImagePath = folder.path() + "/Ballpark Images/Yard.png";

    // No key means a new row, and its key is known only from the result.
    const ParkSaveResult saved = SaveBallpark(db(), park, std::nullopt);
    ASSERT_TRUE(saved.saved());
    EXPECT_GT(saved.parkID, 0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ZOLTBallparks").toInt64(), before + 1);
    const BallparkData back = load(saved.parkID);
    EXPECT_EQ(back.ParkStadium, "Brand New Yard");
    EXPECT_EQ(back.ParkImageLoc, "Yard.png");
    // Index 1 is chart number 10, the first one, which a new park leaves blank.
    EXPECT_EQ(back.ParkRoll[1], " ");
    EXPECT_EQ(back.ParkRollColor[1], 65280);
    EXPECT_EQ(back.ParkHitAvg, 0);
    EXPECT_FALSE(hasParkAverages(back));

    const auto list = LoadBallparkList(db());
    ASSERT_TRUE(findComboEntry(list, saved.parkID).has_value());
    // findComboEntry gives a position in the list, not the entry itself. The text is a blank, the
    // year, a blank and the stadium.
    EXPECT_EQ(list[size_t(*findComboEntry(list, saved.parkID))].text, " 1998 Brand New Yard");
}

TEST_F(ParkRecords, AMissingRowWritesNothingAndAMissingPictureKeepsItsName)
{
    const BallparkData park = newBallparkDefaults();
    // With a key that has no row, the save must refuse with a message and not fall back to adding
    // a park.
    const ParkSaveResult refused = SaveBallpark(db(), park, std::int16_t(30000));
    EXPECT_EQ(refused.message, "Error reading Ballpark data - contact Tarquel");

    // No picture files in the folder: the shipped picture is missing.
    const std::int16_t id = parkId("Lone Star Ballpark");
    BallparkData shown = load(id);
    // With no file on disk the path is empty while the name stays. Saving must then keep the name,
    // or opening and saving a park without its picture would lose the link.
    EXPECT_TRUE(shown.ParkImagePath.isEmpty());
    EXPECT_EQ(shown.ParkImageLoc, "BallparkArlington2.JPG");
    ASSERT_TRUE(SaveBallpark(db(), shown, id).saved());
    EXPECT_EQ(db().scalar("SELECT ParkImageLoc FROM ZOLTBallparks WHERE parkID = ?", {id}).toText(),
        "BallparkArlington2.JPG");
}

TEST_F(ParkRecords, APictureBringsTheMarkerPlacesOfAParkThatUsesIt)
{
    const auto places = markerPlacesOfPicture(db(), "MonsterWallPark.JPG");
    ASSERT_TRUE(places.has_value());
    EXPECT_EQ(places->ParkPos8Top, load(parkId("Monster Wall Park")).ParkPos8Top);
    // A picture that no park uses gives an empty result, not places of 0, so the caller can tell
    // the two apart.
    EXPECT_FALSE(markerPlacesOfPicture(db(), "Nobody's.jpg").has_value());
}

TEST_F(ParkRecords, OriginalFactorsNeedEveryBaselineAverage)
{
    BallparkData park = load(parkId("Monster Wall Park"));
    // The last two averages are 0 and the factors are still set, so the park factors do not depend
    // on them.
    BaselineAverages baseline{0.25, 0.17, 0.04, 0.005, 0.02, 0, 0};
    ASSERT_TRUE(setOriginalParkFactors(park, baseline));
    // Each factor is the park's average over the baseline's: with a baseline of 0.25, a park
    // average of 0.275 would give 1.1.
    EXPECT_DOUBLE_EQ(park.ParkHitRate, park.ParkHitAvg / 0.25);
    // With one needed average at 0 the call is refused before it divides, and the triples factor
    // keeps its earlier value.
    baseline.NormalizeTriplesAvg = 0;
    const double before = park.ParkTriplesRate;
    EXPECT_FALSE(setOriginalParkFactors(park, baseline));
    EXPECT_EQ(park.ParkTriplesRate, before);
}

TEST(ParkEntryChecks, EachCommandReportsItsFirstFailingBoxInOrder)
{
    ParkEntries good = parkEntries(newBallparkDefaults());
    // The three boxes are filled so that the good entries pass, and a failure can come only from
    // the box a case changes.
    good.txtName = "Yard";
    good.txtLoc = "Town";
    good.txtYear = "1998";
    struct Case {
        const char* name;
        // A pointer to member lets one loop put text into whichever box the case names.
        QString ParkEntries::*box;
        const char* text;
        EntryCommand command;
        const char* message;
        const char* field;
    };
    // A null message means the entry passes. A year of "0.4" counts as year 0 and is refused,
    // while "45,000" is a valid capacity but "1,100" is no valid factor. Which boxes are checked
    // depends on the command: Refresh passes over the capacity, OriginalFactors over the factors.
    const Case cases[] = {
        {"empty name", &ParkEntries::txtName, "", EntryCommand::Save, "Please specify a name for the ballpark.",
            "txtName"},
        {"a blank name passes", &ParkEntries::txtName, " ", EntryCommand::Save, nullptr, nullptr},
        {"empty year", &ParkEntries::txtYear, "", EntryCommand::Save, "Please specify a year for the ballpark.",
            "txtYear"},
        {"year text", &ParkEntries::txtYear, "19a5", EntryCommand::Save, "Ballpark year must be numeric.", "txtYear"},
        {"year 0", &ParkEntries::txtYear, "0.4", EntryCommand::Save, "Invalid ballpark year specified.", "txtYear"},
        {"average year", &ParkEntries::txtYear, "9999", EntryCommand::Save, "Invalid ballpark year specified.",
            "txtYear"},
        {"negative fence", &ParkEntries::txtLFFence, "-5", EntryCommand::Save, nullptr, nullptr},
        {"empty gap", &ParkEntries::txtRFGap, "", EntryCommand::Save, "Right field gap must be numeric.", "txtRFGap"},
        {"fence too large", &ParkEntries::txtCFFence, "1e6", EntryCommand::Save, "Center field fence must be numeric.",
            "txtCFFence"},
        {"hit factor on refresh", &ParkEntries::txtHitRate, "x", EntryCommand::Refresh, "Invalid Hit Factor.",
            "txtHitRate"},
        {"hit factor not for original", &ParkEntries::txtHitRate, "x", EntryCommand::OriginalFactors, nullptr, nullptr},
        {"capacity not on refresh", &ParkEntries::txtCap, "", EntryCommand::Refresh, nullptr, nullptr},
        {"factor with a decimal comma", &ParkEntries::txtHRRate, "1,1", EntryCommand::Save, "Invalid HR Factor.",
            "txtHRRate"},
        {"factor with thousands", &ParkEntries::txtHRRate, "1,100", EntryCommand::Refresh, "Invalid HR Factor.",
            "txtHRRate"},
        {"capacity with thousands", &ParkEntries::txtCap, "45,000", EntryCommand::Save, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ParkEntries entries = good;
        entries.*c.box = QLatin1String(c.text);
        const auto refused = checkParkEntries(entries, c.command);
        if (!c.message) {
            EXPECT_FALSE(refused.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(refused.has_value()) << c.name;
        EXPECT_EQ(refused->message, c.message) << c.name;
        EXPECT_EQ(refused->field, c.field) << c.name;
    }

    // Two boxes fail at once, and the name is reported because it is checked before the year.
    ParkEntries both = good;
    both.txtName.clear();
    both.txtYear.clear();
    EXPECT_EQ(checkParkEntries(both, EntryCommand::Save)->message, "Please specify a name for the ballpark.");
}

TEST(ParkEntryChecks, BoxesRoundTripThroughThePark)
{
    BallparkData park = newBallparkDefaults();
    ParkEntries entries = parkEntries(park);
    EXPECT_EQ(entries.txtHitRate, "1.000");
    entries.txtName = "Yard";
    entries.txtYear = "1998";
    // Whole numbers round halves to the even side: 45000.5 becomes 45000 and 2.5 becomes 2, where
    // ordinary rounding would give 45001 and 3.
    entries.txtCap = "45000.5";
    entries.txtDefAdj = "2.5";
    entries.txt2BRate = "0.95";
    takeParkEntries(entries, park);
    EXPECT_EQ(park.ParkCapacity, 45000) << "a half goes to the even neighbour";
    EXPECT_EQ(park.ParkDefAdjustment, 2);
    EXPECT_DOUBLE_EQ(park.ParkDoublesRate, 0.95);
    // Factors are shown with three decimals, so the typed "0.95" comes back as "0.950".
    EXPECT_EQ(parkEntries(park).txt2BRate, "0.950");

    entries.txtCap = "45,000";
    takeParkEntries(entries, park);
    EXPECT_EQ(park.ParkCapacity, 45000) << "thousands are grouped in a whole number";
}
