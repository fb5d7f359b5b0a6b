// Loading the game and screen settings, with Null and out-of-range values.
#include "app/GameSettingsLoader.h"
#include "app/ScreenSettingsStore.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Edits the settings rows and files of a temporary data folder by hand, loads them with
// LoadGameSettings and checks what the program then holds. Each test gets its own folder and
// program; the settings member is a reference into that program, so it must be declared after it
// and shows the result of the latest load. The set and setGame helpers change the stored row
// alone, and a change reaches the reference when LoadGameSettings runs again. Table-driven tests
// that need an unedited row for each case make a fresh folder inside their loop. The load reports
// trouble in two ways: a DbError ends it, while the returned list names values that were replaced.
struct SettingsTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const GameSettings& settings = program->settings;

    // The table and the assignments become part of the SQL text, so text values in them need their
    // own quotes; values in params are bound to the question marks. There is no WHERE, so the
    // whole table is updated. Both texts go into one arg call, which keeps a percent sign inside
    // the assignments from being taken for a placeholder.
    void set(const QString& table, const QString& assignments, const Params& params = {})
    {
        program->CommonDb->execute(QStringLiteral("UPDATE %1 SET %2").arg(table, assignments), params);
    }
    void setGame(const QString& assignments, const Params& params = {}) { set("GameSettings", assignments, params); }
    // Replaces the file's contents and makes its folder first. The assertion returns from this
    // helper alone, so a test that could not write its file is marked failed but runs on.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

} // namespace

TEST_F(SettingsTest, ANewRowLoadsItsStoredValues)
{
    LoadGameSettings(*program);
    // Switches are held as -1 for on and 0 for off, so a comparison with 1 or true would fail
    // here.
    EXPECT_EQ(settings.DisplayChances, -1);
    EXPECT_EQ(settings.ChartMode, 0);
    EXPECT_EQ(settings.DefaultChartType, "C");
    EXPECT_EQ(settings.ResultsFormat, "H");
    EXPECT_EQ(settings.InternetPauseTime, 5);
    EXPECT_EQ(settings.ReportsFontSize, 8);
    EXPECT_EQ(settings.ShowBanner, -1);
    EXPECT_EQ(settings.HideChartDuringGame, 0);
    EXPECT_EQ(settings.PlayByPlayResults, -1);
    EXPECT_DOUBLE_EQ(settings.GameAniSpeed2, 1.0);
    EXPECT_TRUE(settings.IntroSound.isEmpty());
    EXPECT_TRUE(settings.MainMenuImage.isEmpty());
    EXPECT_FALSE(program->app.VQMFunctionsMode);
}

TEST_F(SettingsTest, APortThatCannotBeListenedOnBecomesTheDefaultPairInTheRowToo)
{
    // The ends of the accepted range are tested on both sides: 1023 and 65535 are replaced, 1024
    // and 65534 are kept. 5010 lies inside that range and is replaced all the same.
    const struct {
        qint64 stored;
        qint32 loaded;
    } cases[] = {{5010, 51001}, {1001, 51001}, {1023, 51001}, {65535, 51001}, {0, 51001}, {1024, 1024}, {65534, 65534},
        {6000, 6000}};
    for (const auto& c : cases) {
        setGame(QStringLiteral("InternetLocalPort = %1").arg(c.stored));
        LoadGameSettings(*program);
        EXPECT_EQ(settings.InternetLocalPort, c.loaded) << c.stored;
        // The load writes the replacement back, so the stored row must agree with the value in
        // memory: 5010 in the row has become 51001 there too.
        EXPECT_EQ(program->CommonDb->scalar("SELECT InternetLocalPort FROM GameSettings").toLong(), c.loaded)
            << c.stored;
    }
}

TEST_F(SettingsTest, VersionOneRowsSkipTheLaterFields)
{
    // With DBVersion 1 the stored 1s must come out as 0, which shows that these fields were passed
    // over. The Null speed would end the load of a later version's row; here it leaves 0.0.
    setGame("DBVersion = 1, InternetLocalPort = 5010, HideChartDuringGame = 1, PlayByPlayResults = 1, "
            "UserGamePlaySounds = 1, GameAniSpeed2 = NULL");
    LoadGameSettings(*program);
    EXPECT_EQ(settings.InternetLocalPort, 51001);
    EXPECT_EQ(settings.HideChartDuringGame, 0);
    EXPECT_EQ(settings.PlayByPlayResults, 0);
    EXPECT_EQ(settings.UserGamePlaySounds, 0);
    EXPECT_DOUBLE_EQ(settings.GameAniSpeed2, 0.0);
}

TEST_F(SettingsTest, NullOrEmptyGivesTheDefaultsWhereThereAreDefaults)
{
    // Null and empty text both lead to the font sizes 9, 9 and 8. An empty chart type becomes one
    // space, not an empty string, and a longer results format is cut to its first letter, so
    // 'Xtra' loads as X.
    setGame("PlayByPlayFontSize = NULL, ScoreBoardFontSize = '', ReportsFontSize = NULL, InternetPauseTime = NULL, "
            "DefaultChartType = '', ResultsFormat = 'Xtra', MainMenuImage = NULL, IntroSound = NULL, Sound3 = ''");
    LoadGameSettings(*program);
    EXPECT_EQ(settings.PlayByPlayFontSize, 9);
    EXPECT_EQ(settings.ScoreBoardFontSize, 9);
    EXPECT_EQ(settings.ReportsFontSize, 8);
    EXPECT_EQ(settings.InternetPauseTime, 5);
    EXPECT_EQ(settings.DefaultChartType, " ");
    EXPECT_EQ(settings.ResultsFormat, "X");
    EXPECT_TRUE(settings.MainMenuImage.isEmpty());
    EXPECT_TRUE(settings.IntroSound.isEmpty());
    EXPECT_TRUE(settings.Sound[3].isEmpty());
}

TEST_F(SettingsTest, NullOrOutOfRangeWhereNoDefaultAppliesFails)
{
    // Most of these are Nulls in fields without a default. SoundDuration = 40000 is a readable
    // number, but beyond what its field takes, and that ends the load as well.
    const char* faults[]
        = {"ChartMode = NULL", "PlayResultDelay = NULL", "AnthemDuration = NULL", "SoundDuration = 40000",
            "DefaultChartType = NULL", "MainGridsBackColor = NULL", "DBVersion = NULL", "FieldZ = NULL"};
    for (const char* fault : faults) {
        // A fresh folder for each fault keeps an earlier one from causing the throw that a later
        // one is tested for.
        TestDataFolder fresh;
        auto program = fresh.makeProgram();
        program->CommonDb->execute(QStringLiteral("UPDATE GameSettings SET %1").arg(fault));
        EXPECT_THROW(LoadGameSettings(*program), DbError) << fault;
    }
    // The same Null is harmless in a version 1 row, because the load does not read that field
    // there. This successful load also shows that the failure below comes from the missing row.
    setGame("DBVersion = 1, GameAniSpeed2 = NULL");
    EXPECT_NO_THROW(LoadGameSettings(*program));
    program->CommonDb->execute("DELETE FROM GameSettings");
    EXPECT_THROW(LoadGameSettings(*program), DbError);
}

// The numbers the Game Play Settings window offers in lists, edited by hand: one outside the list
// is brought to its nearer end, one that is no number takes its value of a new data folder and is
// named.
TEST_F(SettingsTest, ListedNumbersComeIntoTheWindowsRangeAndUnreadableOnesTakeTheirNewFolderValue)
{
    // The lambdas capture nothing, so they convert to plain function pointers, and returning
    // double lets fields of different types share one table. Values past 255 check that the range
    // is applied before any narrowing: 256 cut to a byte would be 0, yet InternetPauseTime must
    // come out as 15, the upper end.
    const struct {
        const char* stored;
        double (*loaded)(const GameSettings&);
        double expected;
        const char* named; // the line naming it, when it cannot be read
    } cases[] = {
        {"PlayResultDelay = 99", [](const GameSettings& s) { return double(s.PlayResultDelay); }, 10, nullptr},
        {"PlayResultDelay = 300", [](const GameSettings& s) { return double(s.PlayResultDelay); }, 10, nullptr},
        {"PlayResultDelay = -4", [](const GameSettings& s) { return double(s.PlayResultDelay); }, 0, nullptr},
        {"PlayResultDelay = 'abc'", [](const GameSettings& s) { return double(s.PlayResultDelay); }, 1,
            "GameSettings.PlayResultDelay holds \"abc\", which is no number; 1 is used"},
        {"InternetPauseTime = 256", [](const GameSettings& s) { return double(s.InternetPauseTime); }, 15, nullptr},
        {"InternetPauseTime = 'soon'", [](const GameSettings& s) { return double(s.InternetPauseTime); }, 5,
            "GameSettings.InternetPauseTime holds \"soon\", which is no number; 5 is used"},
        {"ScoreBoardFontSize = 30", [](const GameSettings& s) { return double(s.ScoreBoardFontSize); }, 10, nullptr},
        {"ReportsFontSize = 2", [](const GameSettings& s) { return double(s.ReportsFontSize); }, 8, nullptr},
        {"PlayByPlayFontSize = 'big'", [](const GameSettings& s) { return double(s.PlayByPlayFontSize); }, 9,
            "GameSettings.PlayByPlayFontSize holds \"big\", which is no number; 9 is used"},
        {"GameAniSpeed2 = 9", [](const GameSettings& s) { return s.GameAniSpeed2; }, 1.67, nullptr},
        {"GameAniSpeed2 = 'fast'", [](const GameSettings& s) { return s.GameAniSpeed2; }, 1.0,
            "GameSettings.GameAniSpeed2 holds \"fast\", which is no number; 1 is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TestDataFolder fresh;
        auto program = fresh.makeProgram();
        program->CommonDb->execute(QStringLiteral("UPDATE GameSettings SET %1").arg(c.stored));
        // The load does not throw for these values; it returns one line for each value it could
        // not read.
        const QStringList unreadable = LoadGameSettings(*program);
        EXPECT_DOUBLE_EQ(c.loaded(program->settings), c.expected);
        // The whole list is compared, so a line about some other field fails the case too. A
        // number merely brought into range must leave the list empty.
        EXPECT_EQ(unreadable, c.named ? QStringList{c.named} : QStringList());
    }
}

// The row's other whole numbers edited by hand: one that is no number takes its value of a new
// data folder and is named; one beyond its field's kind still ends the load (see above).
TEST_F(SettingsTest, OtherWholeNumbersThatAreNoNumberTakeTheirNewFolderValueAndAreNamed)
{
    // In the FieldZ case the message and the loaded value differ: the text names 1, the value as
    // stored in the row, and ShowBanner holds -1 because a stored 1 means on.
    const struct {
        const char* stored;
        qint64 (*loaded)(const GameSettings&);
        qint64 expected;
        const char* named;
    } cases[] = {
        {"AnthemDuration = 'abc'", [](const GameSettings& s) { return qint64(s.AnthemDuration); }, 30,
            "GameSettings.AnthemDuration holds \"abc\", which is no number; 30 is used"},
        {"SoundDuration = ''", [](const GameSettings& s) { return qint64(s.SoundDuration); }, 15,
            "GameSettings.SoundDuration holds \"\", which is no number; 15 is used"},
        {"InternetLocalPort = 'port'", [](const GameSettings& s) { return qint64(s.InternetLocalPort); }, 51001,
            "GameSettings.InternetLocalPort holds \"port\", which is no number; 51001 is used"},
        {"FieldZ = 'x'", [](const GameSettings& s) { return qint64(s.ShowBanner); }, -1,
            "GameSettings.FieldZ holds \"x\", which is no number; 1 is used"},
        {"ReportGridsForeColor = 'red'", [](const GameSettings& s) { return qint64(s.ReportGridsForeColor); }, 0,
            "GameSettings.ReportGridsForeColor holds \"red\", which is no number; 0 is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TestDataFolder fresh;
        auto program = fresh.makeProgram();
        program->CommonDb->execute(QStringLiteral("UPDATE GameSettings SET %1").arg(c.stored));
        // Declared outside the assertion because the macro runs its statement in a block of its
        // own, and the list is needed after it.
        QStringList unreadable;
        ASSERT_NO_THROW(unreadable = LoadGameSettings(*program));
        EXPECT_EQ(c.loaded(program->settings), c.expected);
        EXPECT_EQ(unreadable, QStringList{c.named});
    }
}

TEST_F(SettingsTest, SoundsBecomePathsInTheSoundFolder)
{
    // Any folder in the stored text is dropped and the file name is put behind the sound folder:
    // C:\Old\Drop.wav becomes Drop.wav there. A sound without a name must stay empty and not turn
    // into the bare folder path, since emptiness is how its absence is told.
    setGame("IntroSound = 'Intro.wav', AnthemOtherSound = 'Anthem.mp3', Sound25 = 'Organ.mid', "
            "LineupDropSound = 'C:\\Old\\Drop.wav'");
    LoadGameSettings(*program);
    const QString folderPath = folder.path() + "/Sound Files/";
    EXPECT_EQ(settings.IntroSound, folderPath + "Intro.wav");
    EXPECT_EQ(settings.AnthemOtherSound, folderPath + "Anthem.mp3");
    EXPECT_EQ(settings.Sound[25], folderPath + "Organ.mid");
    EXPECT_EQ(settings.LineupDropSound, folderPath + "Drop.wav");
    EXPECT_TRUE(settings.Sound[1].isEmpty());
}

TEST_F(SettingsTest, BannerAndReportColoursSwitches)
{
    // Just the value 1 turns the banner on; 2 and -1 count as off, although -1 is how a switch
    // that is on is held in memory.
    for (int fieldZ : {1, 0, 2, -1}) {
        // The second parameter is true for the first value and false for the rest, so the
        // comparison of the two switches below is made with both states.
        setGame("FieldZ = ?, GameAnimationLite = ?", {fieldZ, fieldZ == 1});
        LoadGameSettings(*program);
        EXPECT_EQ(settings.ShowBanner, fieldZ == 1 ? -1 : 0) << fieldZ;
        EXPECT_EQ(settings.UseReportColors, settings.GameAnimationLite) << fieldZ;
    }
}

TEST_F(SettingsTest, TheSettingsFileTurnsOnTheExtraFunctionsOnlyWithYes)
{
    const QString ini = folder.data08() + "/VQMmainVQM.ini";
    // The comparison minds case and looks at the beginning of the value: YESTERDAY passes because
    // it starts with YES, while yes and Yes do not.
    const struct {
        const char* value;
        bool mode;
    } cases[] = {{"YES", true}, {"YESTERDAY", true}, {"yes", false}, {"Yes", false}, {"NO", false}, {"", false}};
    for (const auto& c : cases) {
        // The file is truncated on each write, so no value from the case before can remain in it.
        writeFile(ini, QByteArray("[Section1]\r\nVQMFunctions=") + c.value + "\r\n");
        LoadGameSettings(*program);
        EXPECT_EQ(program->app.VQMFunctionsMode, c.mode) << c.value;
    }
    // The right key with the right value under another section must have no effect. This file also
    // ends its lines with a bare newline, where the cases above use carriage return and newline.
    writeFile(ini, "[Other]\nVQMFunctions=YES\n");
    LoadGameSettings(*program);
    EXPECT_FALSE(program->app.VQMFunctionsMode);
}

TEST_F(SettingsTest, TheMenuPictureIsLookedUpInTheBallparkFolder)
{
    const QString parks = folder.path() + "/Ballpark Images/";
    // The name on disk differs in case from the stored one. The setting keeps the stored spelling,
    // mypark.JPG, while the path found must carry the spelling on disk, MyPark.jpg, or it would
    // not open on a file system that minds case.
    writeFile(parks + "MyPark.jpg", "picture");
    setGame("MainMenuImage = 'C:\\Users\\me\\Pictures\\mypark.JPG'");
    LoadGameSettings(*program);
    EXPECT_EQ(settings.MainMenuImage, "mypark.JPG");
    EXPECT_EQ(mainMenuPicturePath(*program), parks + "MyPark.jpg");

    // The folders are stripped here too, so the stored text cannot lead out of the ballpark
    // folder. No picture called elsewhere.jpg is found there, and the path falls back to the
    // standard picture while the setting keeps the name.
    setGame("MainMenuImage = '../../elsewhere.jpg'");
    LoadGameSettings(*program);
    EXPECT_EQ(settings.MainMenuImage, "elsewhere.jpg");
    EXPECT_EQ(mainMenuPicturePath(*program), parks + "BallparkArlington2.JPG");
}

TEST_F(SettingsTest, ScreenSettingsRoundTrip)
{
    set("ScreenSettings",
        "MainS = 2, TeamS = 1, GameLogH = 1234, GameLogS = 3, ScoreSheetH = 1, ScoreSheetW = -1, "
        "CondensedBoxScore = 1");
    LoadGameSettings(*program);
    ScreenSettings& screens = program->screens;
    EXPECT_EQ(screens.MainS, 2);
    EXPECT_EQ(screens.TeamS, 1);
    EXPECT_EQ(screens.GameLogH, 1234);
    // The two logo switches have no columns of their own names: IncludeLogosResults comes from
    // ScoreSheetH and IncludeLogosTeamStats from ScoreSheetW. They keep the stored number, 1 and
    // -1, whereas CondensedBoxScore turns a stored 1 into -1.
    EXPECT_EQ(screens.IncludeLogosResults, 1);
    EXPECT_EQ(screens.IncludeLogosTeamStats, -1);
    EXPECT_EQ(screens.CondensedBoxScore, -1);

    // Some members are changed and others left alone, so that the save is checked both for writing
    // new values and for keeping old ones, such as 1234 in GameLogH.
    screens.TeamS = 0;
    screens.BoxScoreS = 1;
    screens.IncludeLogosResults = 0;
    screens.CondensedBoxScore = 0;
    SaveScreenSettings(*program);
    // Reads the row back from the database, since the members in memory would show the new values
    // even if nothing had been saved.
    auto row = program->CommonDb->openRecordset("SELECT * FROM ScreenSettings");
    EXPECT_EQ(row["TeamS"].toByte(), 0);
    EXPECT_EQ(row["BoxScoreS"].toByte(), 1);
    EXPECT_EQ(row["ScoreSheetH"].toInteger(), 0);
    EXPECT_EQ(row["ScoreSheetW"].toInteger(), -1);
    EXPECT_EQ(row["GameLogH"].toInteger(), 1234);
    EXPECT_EQ(row["GameLogS"].toByte(), 3);
    EXPECT_EQ(row["CondensedBoxScore"].toFlag(), 0);
}

// The window states and switches edited by hand: a number beyond its field is brought to the
// nearer end, one that cannot be read takes its value of a new data folder and is named, and the
// start goes on.
TEST_F(SettingsTest, ScreenSettingsThatDoNotFitTheirFieldsComeIntoRangeOrTakeTheirNewFolderValue)
{
    // The first three cases pass the ends of their fields: 300 and -1 go to 255 and 0, and 40000
    // goes to 32767. An empty ScoreSheetH is seen through IncludeLogosResults, the member it
    // feeds. The word Yes is readable for a switch, so it gives -1 and is not named.
    const struct {
        const char* stored;
        int (*loaded)(const ScreenSettings&);
        int expected;
        const char* named;
    } cases[] = {
        {"MainS = 300", [](const ScreenSettings& s) { return int(s.MainS); }, 255, nullptr},
        {"MainS = -1", [](const ScreenSettings& s) { return int(s.MainS); }, 0, nullptr},
        {"GameH = 40000", [](const ScreenSettings& s) { return int(s.GameH); }, 32767, nullptr},
        {"TeamS = 'abc'", [](const ScreenSettings& s) { return int(s.TeamS); }, 0,
            "ScreenSettings.TeamS holds \"abc\", which is no number; 0 is used"},
        {"ScoreSheetH = ''", [](const ScreenSettings& s) { return int(s.IncludeLogosResults); }, 1,
            "ScreenSettings.ScoreSheetH holds \"\", which is no number; 1 is used"},
        {"CondensedBoxScore = 'Yes'", [](const ScreenSettings& s) { return int(s.CondensedBoxScore); }, -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TestDataFolder fresh;
        auto program = fresh.makeProgram();
        program->CommonDb->execute(QStringLiteral("UPDATE ScreenSettings SET %1").arg(c.stored));
        QStringList unreadable;
        ASSERT_NO_THROW(unreadable = LoadGameSettings(*program));
        EXPECT_EQ(c.loaded(program->screens), c.expected);
        EXPECT_EQ(unreadable, c.named ? QStringList{c.named} : QStringList());
    }
}

// Null is treated more strictly than unreadable text: 'abc' in a window state is replaced and
// named, but a Null ends the load with a DbError.
TEST_F(SettingsTest, AScreenSettingsNullFails)
{
    set("ScreenSettings", "InjuryW = NULL");
    EXPECT_THROW(LoadGameSettings(*program), DbError);
}
