// Assigning the files of the "Player Images" folder to batters and pitchers.
#include "RosterFixture.h"

#include "data/roster/PlayerImages.h"

#include <QDir>
#include <QFile>

namespace {

// Puts small files into a picture folder on disk, runs AssignPlayerImages and reads the ImageFile
// fields it leaves in both player tables. The season folder comes from the fixture; the picture
// folder inside it is made before each test.
class PlayerImages : public RosterFixture {
protected:
    void SetUp() override { QDir().mkpath(pictures()); }
    QString pictures() const { return folder.path() + "/Player Images"; }
    // An empty file is enough, since these tests match names only. The temporary QFile closes it
    // at once.
    void addPicture(const QString& name) { QFile(pictures() + "/" + name).open(QIODevice::WriteOnly); }
    // Returns the raw Value, so a test can tell a Null from a text.
    Value imageOf(const char* table, qint32 playerId)
    {
        return db->scalar(QStringLiteral("SELECT ImageFile FROM %1 WHERE playerID = ?").arg(table), {playerId});
    }
};

TEST(PlayerImageNames, FirstBlankBecomesAnUnderscore)
{
    // Only the first blank is replaced: "Jo Ann Cole" becomes "Jo_Ann Cole". Blanks at the end are
    // cut before the team code is added, which follows with no separator, as in "Jr.ABC".
    const struct {
        const char* name;
        const char* team;
        const char* teamSpecific;
        const char* plain;
    } cases[] = {
        {"Al Dunn", "XYZ", "Al_DunnXYZ", "Al_Dunn"},
        {"Jo Ann Cole", "XYZ", "Jo_Ann ColeXYZ", "Jo_Ann Cole"},
        {"D'Arcy O'Neil Jr.  ", "ABC", "D'Arcy_O'Neil Jr.ABC", "D'Arcy_O'Neil Jr."},
        {"José Núñez", "999", "José_Núñez999", "José_Núñez"},
    };
    for (const auto& c : cases) {
        const auto names = playerImageBaseNames(QString::fromUtf8(c.name), c.team);
        ASSERT_TRUE(names) << c.name;
        EXPECT_EQ(names->teamSpecific, QString::fromUtf8(c.teamSpecific));
        EXPECT_EQ(names->plain, QString::fromUtf8(c.plain));
    }
    // A name without a blank yields no file names at all.
    EXPECT_FALSE(playerImageBaseNames("Ichiro", "SEA"));
}

TEST_F(PlayerImages, TheTeamSpecificNameWinsOverTheExtensionOrder)
{
    const qint32 dunn = season.addBatter("XYZ", "Al Dunn");
    // The plain name has the .jpg and the team's own has the .png, so the choice cannot come from
    // the extension alone.
    addPicture("Al_DunnXYZ.png");
    addPicture("Al_Dunn.jpg");
    const auto result = AssignPlayerImages(*db, folder.path());
    EXPECT_TRUE(result.folderFound);
    EXPECT_EQ(result.battersWithPicture, 1);
    EXPECT_EQ(imageOf("ZOLTBatters", dunn).toText(), "Al_DunnXYZ.png");
}

TEST_F(PlayerImages, APlainNameServesEveryTeamAndBothTables)
{
    const qint32 a = season.addBatter("XYZ", "Al Dunn");
    const qint32 b = season.addBatter("999", "Al Dunn");
    const qint32 p = season.addPitcher("ABC", "Al Dunn");
    // The file is matched without regard to case, and the field takes the name as the file spells
    // it.
    addPicture("AL_DUNN.BMP");
    const auto result = AssignPlayerImages(*db, folder.path());
    EXPECT_EQ(result.battersWithPicture, 2);
    EXPECT_EQ(result.pitchersWithPicture, 1);
    for (const Value& image : {imageOf("ZOLTBatters", a), imageOf("ZOLTBatters", b), imageOf("ZOLTPitchers", p)})
        EXPECT_EQ(image.toText(), "AL_DUNN.BMP");
}

TEST_F(PlayerImages, NamesWithMoreBlanksAndPlayersWithoutFiles)
{
    const qint32 cole = season.addBatter("XYZ", "Jo Ann Cole");
    // A player without a file keeps the picture already stored; it is not cleared.
    const qint32 kept = season.addBatter("XYZ", "No Picture", {{"ImageFile", "old.jpg"}});
    // Ichiro.jpg is there, but his one-word name gives nothing to look for, so the field stays
    // Null.
    const qint32 single = season.addPitcher("XYZ", "Ichiro", {{"ImageFile", Value()}});
    addPicture("Jo_Ann ColeXYZ.jpg");
    addPicture("Ichiro.jpg");
    EXPECT_TRUE(AssignPlayerImages(*db, folder.path()).folderFound);
    EXPECT_EQ(imageOf("ZOLTBatters", cole).toText(), "Jo_Ann ColeXYZ.jpg");
    EXPECT_EQ(imageOf("ZOLTBatters", kept).toText(), "old.jpg");
    EXPECT_TRUE(imageOf("ZOLTPitchers", single).isNull());
}

TEST_F(PlayerImages, AFolderGoneOrAFileInItsPlaceChangesNothingAndSaysWhy)
{
    const qint32 dunn = season.addBatter("XYZ", "Al Dunn", {{"ImageFile", "old.jpg"}});
    // This file would match the player, so the unchanged field below is due to the missing folder.
    addPicture("Al_Dunn.jpg");
    QDir(pictures()).removeRecursively();
    // The message shows the path with the platform's own separators, so the expected text must be
    // converted too.
    const QString shown = QDir::toNativeSeparators(pictures());
    auto result = AssignPlayerImages(*db, folder.path());
    EXPECT_FALSE(result.folderFound);
    EXPECT_EQ(result.problem, "The folder \"" + shown + "\" is not there, so no Player Image was set.");
    EXPECT_EQ(imageOf("ZOLTBatters", dunn).toText(), "old.jpg");

    // A plain file now has the folder's name. The result again says that no folder was found, but
    // with a different reason.
    QFile(pictures()).open(QIODevice::WriteOnly);
    result = AssignPlayerImages(*db, folder.path());
    EXPECT_FALSE(result.folderFound);
    EXPECT_EQ(result.problem, "\"" + shown + "\" is not a folder, so no Player Image was set.");
    EXPECT_EQ(imageOf("ZOLTBatters", dunn).toText(), "old.jpg");
}

} // namespace
