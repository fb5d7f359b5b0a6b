// Storing the game-play settings: every setting back from the row as saved, the stored forms of
// colours and roles, the values a save keeps, and the port check.
#include "support/TestDataFolder.h"

#include "app/GameSettingsLoader.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "settings/game/SaveGameSettings.h"

#include <gtest/gtest.h>

namespace {

// Exercises the saving of game-play settings against a database in a test data folder. A test
// takes a form from showGameSettings, alters it, hands it to SaveGameSettings and compares the
// result with the form shown again from memory, with the raw row, or with what a second program
// loads from the same folder. A save that works gives a result that tests false, and a refused one
// tests true. The settings are loaded in the constructor, so a test that changes the row by SQL
// has to load again before it asks for a form.
struct SaveGameSettingsTest : ::testing::Test {
    TestDataFolder folder;
    // Members are built in the order declared and destroyed in reverse, so the folder has to stay
    // above the program that uses it.
    std::unique_ptr<Program> program = folder.makeProgram();

    SaveGameSettingsTest() { LoadGameSettings(*program); }

    // A program started again over the same data folder.
    std::unique_ptr<Program> restarted()
    {
        // The first program stays alive beside this one. A separate Program shows what reached the
        // data folder, where a look at the first could be satisfied by values held in its memory.
        auto again = folder.makeProgram();
        LoadGameSettings(*again);
        return again;
    }
    Value stored(const char* field)
    {
        // A column name cannot be a bound SQL parameter, so it is pasted into the text; pass
        // literal names of columns. There is no WHERE because the settings are kept as one row.
        return program->CommonDb->scalar(QStringLiteral("SELECT %1 FROM GameSettings").arg(QLatin1String(field)));
    }
};

// Every value of the form turned away from what a new common database holds.
GameSettingsForm everythingChanged(const GameSettingsForm& from)
{
    // Fields not set below keep the value they came with. CondensedBoxScore is one of them and has
    // its own test further down.
    GameSettingsForm f = from;
    // Pointers to members let one loop flip the flags whatever they held. A flag added to the form
    // must be added here too, or the round trip will not show that it is stored.
    for (bool GameSettingsForm::*flag : {&GameSettingsForm::ManualDiceRolls, &GameSettingsForm::ComputerMgrAutoClick,
             &GameSettingsForm::AuxChartsAutoClick, &GameSettingsForm::PromptSpectatorMode,
             &GameSettingsForm::SoundWhenMsgReceived, &GameSettingsForm::GameSounds,
             &GameSettingsForm::UserGamePlaySounds, &GameSettingsForm::DiceRollSounds,
             &GameSettingsForm::BetweenInningsSounds, &GameSettingsForm::BetweeInnRandom,
             &GameSettingsForm::DisplayChances, &GameSettingsForm::DisplayCompMgrChanges,
             &GameSettingsForm::QuickPlayMode, &GameSettingsForm::SaveBoxScore, &GameSettingsForm::SaveScoreSheet,
             &GameSettingsForm::SaveStats, &GameSettingsForm::GameAnimation, &GameSettingsForm::BaseRunnerAnimation,
             &GameSettingsForm::PitcherRestWarning, &GameSettingsForm::PitcherBatterWarning,
             &GameSettingsForm::PlayByPlayResults, &GameSettingsForm::PlayByPlayAndZOLTResults,
             &GameSettingsForm::HideChartDuringGame, &GameSettingsForm::UseReportColors, &GameSettingsForm::Banner})
        f.*flag = !(f.*flag);
    // Two candidates are enough to differ from any starting format: "X" becomes "T", anything else
    // becomes "X".
    f.ResultsFormat = f.ResultsFormat == QLatin1String("X") ? QStringLiteral("T") : QStringLiteral("X");
    // From here on most values are fixed, not flipped, so they test a change as long as the
    // incoming form holds something else.
    f.Roles.Visitor = {false, true, false};
    f.Roles.Home = {true, false, true};
    // A pair is background, then text. The lowest byte is red, so 255 is pure red, 65280 (255 x
    // 256) is green, 16777215 is white and 8421504 is a mid grey.
    f.Colors = {ColorPair{255, 65280}, ColorPair{1, 2}, ColorPair{16777215, 0}, ColorPair{8421504, 255}};
    f.ChartType = 2;
    // The numbers must be ones the form can show, or they would not come back equal: a delay of
    // 12, for example, is read back as 10.
    f.PlayResultDelay = 7;
    f.InternetPauseTime = 15;
    f.GameAniSpeed2 = 1.67;
    f.ScoreBoardFontSize = 10;
    f.PlayByPlayFontSize = 12;
    f.ReportsFontSize = 11;
    f.InternetLocalPort = 2345;
    f.AddressEchoUrl = QStringLiteral("https://echo.example/ip?fmt=html");
    f.MainMenuImage = QStringLiteral("Wrigley.jpg");
    return f;
}

} // namespace

TEST_F(SaveGameSettingsTest, EverySettingComesBackFromTheRowAsSaved)
{
    const GameSettingsForm before = showGameSettings(*program, false);
    const GameSettingsForm saved = everythingChanged(before);
    // Guards the comparison below, which would pass for a save that did nothing if the two forms
    // were equal.
    ASSERT_NE(saved, before);
    ASSERT_FALSE(SaveGameSettings(*program, saved, false));
    EXPECT_EQ(showGameSettings(*program, false), saved) << "in memory at once";

    auto again = restarted();
    // The condensed box score is held with the screen settings.
    EXPECT_EQ(program->screens.CondensedBoxScore, saved.CondensedBoxScore ? -1 : 0);
    again->screens.CondensedBoxScore = program->screens.CondensedBoxScore;
    EXPECT_EQ(showGameSettings(*again, false), saved);
    EXPECT_EQ(again->settings.UseReportColors, again->settings.GameAnimationLite);
    // Banner lives in the column FieldZ and is stored as 1 or 0, unlike the -1 that stands for
    // true in CondensedBoxScore above.
    EXPECT_EQ(stored("FieldZ").toLong(), saved.Banner ? 1 : 0);
    EXPECT_EQ(stored("DefaultChartType").toText(), "R");
}

TEST_F(SaveGameSettingsTest, ASampleShowingItsBuiltInColoursIsStoredAsNoColour)
{
    GameSettingsForm form = showGameSettings(*program, false);
    // The index picks the sample: 0 score board, 1 play-by-play, 2 report grids, 3 main grids, as
    // the expected columns below show.
    form.Colors[0] = builtInColors(ColorSample::ScoreBoard);
    // Black on black is 0 and 0, the same numbers that mean no colour, so this choice cannot
    // survive a reload and comes back as the built-in pair.
    form.Colors[1] = ColorPair{0, 0}; // black on black
    form.Colors[2] = builtInColors(ColorSample::MainGrids); // another sample's pair is a colour of its own
    // The background equals the main grids' built-in 35936 but the text does not (0 against
    // 16711680). The pair is judged as a whole, so both numbers are stored and the 0 here really
    // is black.
    form.Colors[3] = ColorPair{35936, 0};
    ASSERT_FALSE(SaveGameSettings(*program, form, false));
    const struct {
        const char* back;
        const char* fore;
        qint32 backStored;
        qint32 foreStored;
    } cases[] = {
        {"ScoreBoardBackColor", "ScoreBoardForeColor", 0, 0},
        {"PlayByPlayBackColor", "PlayByPlayForeColor", 0, 0},
        {"ReportGridsBackColor", "ReportGridsForeColor", 35936, 16711680},
        {"MainGridsBackColor", "MainGridsForeColor", 35936, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stored(c.back).toLong(), c.backStored) << c.back;
        EXPECT_EQ(stored(c.fore).toLong(), c.foreStored) << c.fore;
    }
    // Shown again, a pair stored as nothing is the screen's built-in pair.
    EXPECT_EQ(showGameSettings(*restarted(), false).Colors[1], builtInColors(ColorSample::PlayByPlay));
}

TEST_F(SaveGameSettingsTest, ValuesNoListOffersAndAnEmptyPictureAreKept)
{
    program->CommonDb->execute(
        QStringLiteral("UPDATE GameSettings SET GameAniSpeed2 = 0.5, PlayResultDelay = 12, "
                       "InternetPauseTime = 20, ReportsFontSize = 14, MainMenuImage = 'Old.jpg'"));
    // The program read the row before the UPDATE, so without this second load the form would still
    // show the old values.
    LoadGameSettings(*program);
    GameSettingsForm form = showGameSettings(*program, false);
    // A speed between the list's items is kept; a number past a list's end was read as that end,
    // so the list shows it and the save stores it.
    EXPECT_FALSE(form.GameAniSpeed2);
    EXPECT_EQ(form.PlayResultDelay, 10);
    EXPECT_EQ(form.InternetPauseTime, 15);
    EXPECT_EQ(form.ReportsFontSize, 12);
    form.MainMenuImage.clear();
    ASSERT_FALSE(SaveGameSettings(*program, form, false));
    // The form had no speed to give, and the save left the 0.5 in the row alone.
    EXPECT_DOUBLE_EQ(stored("GameAniSpeed2").toDouble(), 0.5);
    EXPECT_EQ(stored("PlayResultDelay").toLong(), 10);
    EXPECT_EQ(stored("InternetPauseTime").toLong(), 15);
    EXPECT_EQ(stored("ReportsFontSize").toLong(), 12);
    // An empty picture name means nothing was picked, so the earlier name stays in the row and in
    // memory.
    EXPECT_EQ(stored("MainMenuImage").toText(), "Old.jpg");
    EXPECT_EQ(program->settings.MainMenuImage, "Old.jpg");
}

TEST_F(SaveGameSettingsTest, RolesAreStoredOnlyOutsideAGameAndChangeAGameUnderWayOutsideInternetPlay)
{
    const ManagerRoles standing = showGameSettings(*program, false).Roles;
    const ManagerRoles gameRoles = ManagerRoles::all(false);
    const ManagerRoles chosen = {{true, false, true}, {false, true, true}};
    // If the chosen roles matched the standing ones, the cases could not tell a stored choice from
    // an ignored one.
    ASSERT_NE(chosen, standing);
    // The choice goes to the standing roles from the menu and to the running game during a game.
    // With internet play on it goes to neither, even from the menu.
    const struct {
        const char* name;
        bool gameUnderWay;
        bool internet;
        ManagerRoles standingAfter;
        ManagerRoles gameAfter;
    } cases[] = {
        {"from the menu", false, false, chosen, gameRoles},
        {"during a game", true, false, standing, chosen},
        {"during an internet game", true, true, standing, gameRoles},
        {"internet, from the menu", false, true, standing, gameRoles},
    };
    for (const auto& c : cases) {
        // Each case needs its own folder: the first stores the chosen roles, and a shared row
        // would hand them to the later cases as their standing roles.
        TestDataFolder caseFolder;
        auto run = caseFolder.makeProgram();
        LoadGameSettings(*run);
        run->game.Roles = gameRoles;
        run->app.InternetHost = c.internet;
        GameSettingsForm form = showGameSettings(*run, c.gameUnderWay);
        form.Roles = chosen;
        ASSERT_FALSE(SaveGameSettings(*run, form, c.gameUnderWay)) << c.name;
        // Passing false asks for the standing roles even when the case has a game under way; the
        // game's own are checked on the next line.
        EXPECT_EQ(showGameSettings(*run, false).Roles, c.standingAfter) << c.name;
        EXPECT_EQ(run->game.Roles, c.gameAfter) << c.name;
        auto again = caseFolder.makeProgram();
        LoadGameSettings(*again);
        EXPECT_EQ(showGameSettings(*again, false).Roles, c.standingAfter) << c.name << ": stored";
    }
}

TEST_F(SaveGameSettingsTest, AFailedWriteChangesNothing)
{
    GameSettingsForm form = everythingChanged(showGameSettings(*program, false));
    const GameSettingsForm before = showGameSettings(*program, false);
    // The trigger makes SQLite refuse the UPDATE with an error while reads go on working, so the
    // form can still be shown and compared.
    program->CommonDb->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON GameSettings "
                                              "BEGIN SELECT RAISE(ABORT, 'read-only'); END"));
    EXPECT_TRUE(SaveGameSettings(*program, form, false));
    EXPECT_EQ(showGameSettings(*program, false), before);
    program->CommonDb->execute(QStringLiteral("DROP TRIGGER refuse"));
    // An UPDATE that finds no row is not an SQL error, so the save has to notice by itself that
    // nothing was written and report failure.
    program->CommonDb->execute(QStringLiteral("DELETE FROM GameSettings"));
    EXPECT_TRUE(SaveGameSettings(*program, form, false)) << "no row";
    EXPECT_EQ(showGameSettings(*program, false), before);
}

// The box is in the screen settings row, which only the exit button writes: the save stores it
// there itself, so a program closed by its close box keeps it, and leaves the window states alone.
TEST_F(SaveGameSettingsTest, TheCondensedBoxScoreIsStoredWithTheSaveAndNothingElseOfTheScreenSettings)
{
    // The running program has not read this 2. A save that wrote all its screen settings from
    // memory would overwrite it, and the TeamS check below would show that.
    program->CommonDb->execute(QStringLiteral("UPDATE ScreenSettings SET TeamS = 2"));
    GameSettingsForm form = showGameSettings(*program, false);
    // True comes first so that the loop ends with 0 stored, which the failed save at the end
    // relies on.
    for (const bool condensed : {true, false}) {
        form.CondensedBoxScore = condensed;
        ASSERT_FALSE(SaveGameSettings(*program, form, false));
        auto again = restarted();
        EXPECT_EQ(again->screens.CondensedBoxScore, condensed ? -1 : 0);
        EXPECT_EQ(again->screens.TeamS, 2);
    }
    program->CommonDb->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON GameSettings "
                                              "BEGIN SELECT RAISE(ABORT, 'read-only'); END"));
    // The trigger blocks GameSettings, not ScreenSettings where this box is kept. The stored 0
    // would become -1 if the two writes did not succeed or fail together.
    form.CondensedBoxScore = true;
    EXPECT_TRUE(SaveGameSettings(*program, form, false));
    EXPECT_EQ(restarted()->screens.CondensedBoxScore, 0) << "a failed save stores none of it";
}

TEST(InternetPort, AcceptsWholeNumbersOfAPortOnly)
{
    const QString notNumeric = QStringLiteral("Internet Local Port must be numeric");
    const QString outOfRange = QStringLiteral("Internet Local Port must be between 1024 and 65534");
    // Text that reads as a number but is no usable port, such as 12.5, inf or 1e30, gets the range
    // message; "12ab" and empty text get the numeric one. Spaces around a number are ignored, and
    // both 1024 and 65534 are accepted.
    const struct {
        const char* text;
        std::optional<qint32> port;
        const QString& message;
    } cases[] = {
        {"1024", 1024, QString()},
        {" 5010 ", 5010, QString()},
        {"65534", 65534, QString()},
        {"1023", std::nullopt, outOfRange},
        {"65535", std::nullopt, outOfRange},
        {"12ab", std::nullopt, notNumeric},
        {"", std::nullopt, notNumeric},
        {"0", std::nullopt, outOfRange},
        {"65536", std::nullopt, outOfRange},
        {"-5", std::nullopt, outOfRange},
        {"12.5", std::nullopt, outOfRange},
        {"inf", std::nullopt, outOfRange},
        {"-inf", std::nullopt, outOfRange},
        {"nan", std::nullopt, outOfRange},
        {"1e30", std::nullopt, outOfRange},
    };
    for (const auto& c : cases) {
        const PortEntry entry = checkInternetPort(QLatin1String(c.text));
        EXPECT_EQ(entry.port, c.port) << c.text;
        EXPECT_EQ(entry.message, c.message) << c.text;
    }
}

TEST(AddressEchoUrl, EmptyOrAWebAddress)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"http://192.0.2.1/ip", true},
        {"HTTPS://echo.example/ip?x=1", true},
        {"ftp://echo.example/ip", false},
        {"file:///etc/passwd", false},
        {"echo.example/ip", false},
        {"http://", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!checkAddressEchoUrl(QLatin1String(c.text)).has_value(), c.accepted) << c.text;
    // The address is well formed, so its length of 17 + 250 = 267 characters is what gets it
    // refused.
    EXPECT_TRUE(checkAddressEchoUrl(QStringLiteral("http://a.example/") + QString(250, QLatin1Char('x'))));
}
