// The ballpark load against the shipped parks and the edge cases of a park row.
#include "game/data/Ballpark.h"
#include "game/data/YearEffect.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// GoogleTest builds a new fixture object for each test, so the loads of one test do not share a
// GameDataState object with the next. The folder is declared before the program and so is
// destroyed after it.
class Ballpark : public ::testing::Test {
protected:
    void SetUp() override { program = folder.makeProgram(); }

    // Tests name a park by its stadium so that they hold no ids of their own; callers narrow the
    // result to the 16 bits the loader takes.
    int parkId(const char* stadium)
    {
        return int(db().scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ?", {stadium}).toInt64());
    }
    Database& db() { return *program->CommonDb; }
    GameDataState& data() { return program->gameData; }
    // As a game start uses it: the park into the game data, none when it is not found.
    bool load(std::int16_t id)
    {
        // The result is handed on even when it is empty, because useBallpark is what clears the
        // fields of the park loaded before.
        const auto park = LoadBallpark(db(), program->app.DataPath, id);
        useBallpark(data(), park);
        return park.has_value();
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(Ballpark, AShippedParkLoadsWithItsChartMarkersAndYearBaseline)
{
    // The path is filled only for a picture that exists, so an empty file is made before the load;
    // opening it for writing is enough to create it.
    QFile(folder.path() + "/Ballpark Images/BallparkArlington2.JPG").open(QIODevice::WriteOnly);
    ASSERT_TRUE(load(std::int16_t(parkId("Lone Star Ballpark"))));
    EXPECT_EQ(data().ParkStadium, "Lone Star Ballpark");
    EXPECT_EQ(data().ParkYearID, 1985);
    EXPECT_EQ(data().ParkCFFence, 400);
    EXPECT_EQ(data().ParkImageLoc, "BallparkArlington2.JPG");
    EXPECT_TRUE(data().ParkImagePath.endsWith("/Ballpark Images/BallparkArlington2.JPG"));
    EXPECT_GT(data().ParkPos8Top, 0);
    EXPECT_GT(data().ParkPosRunner3BLeft, 0);
    EXPECT_EQ(data().ParkRoll[1], " ");
    EXPECT_NEAR(data().NormalizeHitAvg, 0.2294, 0.0001) << "the 1985 Combined year effect";
    EXPECT_GT(data().NormalizeHRAvg, 0);

    // Loading a second park into the same game data also shows that the 1985 baseline and the
    // picture path do not carry over.
    ASSERT_TRUE(load(std::int16_t(parkId("Neutral Park"))));
    EXPECT_EQ(data().ParkYearID, 9999);
    EXPECT_EQ(data().NormalizeHitAvg, 0) << "an average park has no year";
    EXPECT_EQ(data().ParkImagePath, "") << "its picture is not in this data folder";
}

TEST_F(Ballpark, AMissingParkLeavesNothingOfTheLastPark)
{
    // A park that exists goes first, so that there are values for the failed load to clear.
    ASSERT_TRUE(load(std::int16_t(parkId("Dome Field"))));
    EXPECT_FALSE(load(999));
    EXPECT_TRUE(folder.fakes.messages->shown.empty()) << "the caller shows the message";
    EXPECT_EQ(BallparkNotFound.text, "Error reading Ballpark data - contact Tarquel");
    EXPECT_EQ(BallparkNotFound.title, "ZOLT Ballparks");
    EXPECT_EQ(data().ParkStadium, "");
    EXPECT_EQ(data().ParkDefAdjustment, 0);
}

TEST_F(Ballpark, EmptyFieldsTakeTheirDefaults)
{
    const int id = parkId("Monster Wall Park");
    // CFFence is an empty text while the other distances are NULL: both forms must end in the
    // default.
    db().execute("UPDATE ZOLTBallparks SET LFFence = NULL, CFFence = '', RFFence = NULL, AlleyLF = NULL, "
                 "AlleyRF = NULL, Capacity = NULL, Roll25 = '', Roll25Color = 255, ParkImageLoc = 'Missing.JPG' "
                 "WHERE parkID = ?",
        {id});
    ASSERT_TRUE(load(std::int16_t(id)));
    EXPECT_EQ(data().ParkLFFence, 315);
    EXPECT_EQ(data().ParkCFFence, 400);
    EXPECT_EQ(data().ParkRFFence, 315);
    EXPECT_EQ(data().ParkAlleyLF, 370);
    EXPECT_EQ(data().ParkAlleyRF, 370);
    EXPECT_EQ(data().ParkCapacity, 0) << "no capacity carried over from another park";
    // Roll25 lands at index 16, which is 25 - 9. An empty cell becomes one blank and its colour is
    // replaced too: the 255 written above comes back as 65280.
    EXPECT_EQ(data().ParkRoll[16], " ");
    EXPECT_EQ(data().ParkRollColor[16], 65280);
    EXPECT_EQ(data().ParkImagePath, "");
    EXPECT_EQ(data().ParkImageLoc, "");
}

TEST_F(Ballpark, APictureNameNeverLeavesTheImagesFolder)
{
    const int id = parkId("Bay Wind Park");
    // The file does exist one level above the images folder, so the empty path comes from the name
    // being refused and not from a missing picture.
    QFile(folder.path() + "/Secret.JPG").open(QIODevice::WriteOnly);
    db().execute("UPDATE ZOLTBallparks SET ParkImageLoc = '../Secret.JPG' WHERE parkID = ?", {id});
    ASSERT_TRUE(load(std::int16_t(id)));
    EXPECT_EQ(data().ParkImagePath, "");
}

TEST_F(Ballpark, TheYearBaselineNeedsTheLeadingBlankAndParkAverages)
{
    const int id = parkId("Windy Corner Park");
    // Without its leading blank the era name no longer matches, and the average stays 0 although
    // the park has averages.
    db().execute("UPDATE ZOLTYears SET EraName = '1985 Combined' WHERE EraName = ' 1985 Combined'");
    ASSERT_TRUE(load(std::int16_t(id)));
    EXPECT_EQ(data().NormalizeHitAvg, 0);
    // The name is put back first, so that the second zero can come only from the park's own
    // averages being 0.
    db().execute("UPDATE ZOLTYears SET EraName = ' 1985 Combined' WHERE EraName = '1985 Combined'");
    db().execute("UPDATE ZOLTBallparks SET HitAvg = 0, SinglesAvg = 0, DoublesAvg = 0, TriplesAvg = 0, HRAvg = 0 "
                 "WHERE parkID = ?",
        {id});
    ASSERT_TRUE(load(std::int16_t(id)));
    EXPECT_EQ(data().NormalizeHRAvg, 0);
}
