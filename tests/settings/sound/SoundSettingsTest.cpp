// The sound grids and the saving of the sound preferences, without the window: the fixed rows,
// what each grid shows of the held sounds, drops and removals, and what a save stores and holds.
#include "support/TestDataFolder.h"

#include "app/GameSettingsLoader.h"
#include "game/sounds/EngineSounds.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "settings/sound/SaveSoundSettings.h"
#include "settings/sound/SoundGrids.h"
#include "state/gamedata/GameSounds.h"

#include <gtest/gtest.h>

namespace {

// Drives the sound grids and their saving against a program made in a test data folder. A test
// puts sounds into the held settings or the GamePlaySounds row, builds the grids from them, edits
// rows by dropping and removing files, and then compares the grids, the database and the sounds
// the program holds. Building must come before editing, because a build fills the grids anew.
// BuildSoundGrids and SaveSoundSettings give a result that tests true on failure, so success is
// asserted with ASSERT_FALSE.
struct SoundSettingsTest : ::testing::Test {
    TestDataFolder folder;
    // Declared after the folder that makes it, so it is also destroyed before that folder.
    std::unique_ptr<Program> program = folder.makeProgram();
    SoundGrids grids;

    SoundSettingsTest() { LoadGameSettings(*program); }

    QString path(const QString& name) const { return soundFilePath(program->app.DataPath, name); }
    // Reads the database and not the held settings, so a test can tell what was stored from what
    // is only in memory. The field is put into the SQL text because a column name cannot be a
    // bound value.
    Value storedSetting(const QString& field)
    {
        return program->CommonDb->scalar(QStringLiteral("SELECT %1 FROM GameSettings").arg(field));
    }
    Value storedEvent(const QString& field)
    {
        return program->CommonDb->scalar(QStringLiteral("SELECT %1 FROM GamePlaySounds").arg(field));
    }
};

} // namespace

// Row counts include the header in row 0: 9 is 8 program events, 26 is 25 play lists, and 27 is 26
// game events. The two event grids have 2 columns because they carry no path column.
TEST_F(SoundSettingsTest, WithNoSoundSetTheGridsShowTheirHeadersAndCaptionsOnly)
{
    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    const struct {
        SoundGrid grid;
        int rows;
        int cols;
        int row;
        const char* caption;
    } cases[] = {
        {SoundGrid::Sounds, 9, 3, 0, "Event"},
        {SoundGrid::Sounds, 9, 3, 1, "Program Intro"},
        {SoundGrid::Sounds, 9, 3, 8, "7th Inn Stretch"},
        {SoundGrid::BetweenInnings, 26, 3, 0, "Number"},
        {SoundGrid::BetweenInnings, 26, 3, 1, "Play List 1"},
        {SoundGrid::BetweenInnings, 26, 3, 25, "Play List 25"},
        {SoundGrid::VisitorSounds, 27, 2, 0, "Game Event"},
        {SoundGrid::VisitorSounds, 27, 2, 4, "Home Run"},
        {SoundGrid::HomeSounds, 27, 2, 6, "Mgr Dec Safe"},
        {SoundGrid::HomeSounds, 27, 2, 26, "Good Play"},
    };
    for (const auto& c : cases) {
        const GridModel& grid = grids.grid(c.grid);
        EXPECT_EQ(grid.rows(), c.rows) << c.caption;
        EXPECT_EQ(grid.cols(), c.cols) << c.caption;
        EXPECT_EQ(grid.text(c.row, 0), c.caption);
        EXPECT_EQ(grid.text(0, SoundNameCol), "Sound File");
        // Starts at row 1 and column 1 to pass over the headers and the captions, leaving just the
        // cells that a sound would fill.
        for (int row = 1; row < grid.rows(); ++row)
            for (int col = 1; col < grid.cols(); ++col)
                ASSERT_TRUE(grid.text(row, col).isEmpty()) << c.caption << " " << row << "," << col;
    }
    // The path column is squeezed to a width of 1: the full path stays with its row while the user
    // sees the file name.
    EXPECT_EQ(grids.sounds.colWidth(SoundPathCol), 1);
}

// Settings sounds are held as full paths and shown as a file name plus a path, while event sounds
// are shown just as the table has them. The row follows from the field, not from the order of
// filling: Sound[4] lands in row 4 although rows 1 to 3 are empty.
TEST_F(SoundSettingsTest, EachGridShowsItsSoundsInItsOwnRowAndTheBadPlayNowhere)
{
    program->settings.IntroSound = path(QStringLiteral("intro.wav"));
    // A held text with no folder in front cannot be split, so the name and the path columns must
    // both show it unchanged.
    program->settings.AnthemCASound = QStringLiteral("bare.mp3");
    program->settings.Sound[4] = path(QStringLiteral("organ.mid"));
    // Written after the fixture loaded the settings, so the names can reach the grids only if the
    // build itself reads the event row.
    program->CommonDb->execute(QStringLiteral("UPDATE GamePlaySounds SET VisitorHR = 'homer.wav', "
                                              "HomeGoodPlay = 'Sub\\glove.wav', HomeBadPlay = 'boo.wav'"));
    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    EXPECT_EQ(grids.sounds.text(1, SoundNameCol), "intro.wav");
    EXPECT_EQ(grids.sounds.text(1, SoundPathCol), path(QStringLiteral("intro.wav")));
    EXPECT_EQ(grids.sounds.text(6, SoundNameCol), "bare.mp3");
    EXPECT_EQ(grids.sounds.text(6, SoundPathCol), "bare.mp3");
    EXPECT_TRUE(grids.betweenInnings.text(3, SoundNameCol).isEmpty()) << "nothing moves up";
    EXPECT_EQ(grids.betweenInnings.text(4, SoundNameCol), "organ.mid");
    EXPECT_EQ(grids.visitorSounds.text(4, SoundNameCol), "homer.wav");
    EXPECT_TRUE(grids.homeSounds.text(4, SoundNameCol).isEmpty());
    EXPECT_EQ(grids.homeSounds.text(26, SoundNameCol), "Sub\\glove.wav") << "as stored";
    // The bad play has no row to be edited in, yet the build still loads it into the game data,
    // from where the program can use it.
    EXPECT_EQ(program->gameData.SoundHomeBadPlay, "boo.wav");
    // Rows 1 to 26 are all the sound rows of the home grid, so this proves the sound did not slip
    // in under another event's caption.
    for (int row = 1; row <= 26; ++row)
        EXPECT_NE(grids.homeSounds.text(row, SoundNameCol), "boo.wav");

    // A second build shows the held sounds again, not edits made since.
    dropSoundFile(grids, SoundGrid::Sounds, 2, QStringLiteral("x.wav"), program->app.DataPath);
    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    EXPECT_TRUE(grids.sounds.text(2, SoundNameCol).isEmpty());
}

// Drops and removals report by their result whether a row was changed. They treat the header
// differently: a drop on row 0 goes to row 1, while a removal on row 0 is refused.
TEST_F(SoundSettingsTest, DropsFillTheNameAndInTheFirstTwoGridsThePathAndRemovalsEmptyTheRow)
{
    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    const QString data = program->app.DataPath;
    EXPECT_TRUE(dropSoundFile(grids, SoundGrid::VisitorSounds, 3, QStringLiteral("crack.wav"), data));
    EXPECT_EQ(grids.visitorSounds.text(3, SoundNameCol), "crack.wav");
    // This grid has no path column, so the path is put together from the data folder and the name
    // in the row.
    EXPECT_EQ(soundFileOfRow(grids, SoundGrid::VisitorSounds, 3, data), path(QStringLiteral("crack.wav")));
    EXPECT_TRUE(dropSoundFile(grids, SoundGrid::Sounds, 0, QStringLiteral("intro.mp3"), data)) << "header row";
    EXPECT_EQ(grids.sounds.text(1, SoundNameCol), "intro.mp3");
    EXPECT_EQ(grids.sounds.text(1, SoundPathCol), path(QStringLiteral("intro.mp3")));
    EXPECT_EQ(soundFileOfRow(grids, SoundGrid::Sounds, 1, data), path(QStringLiteral("intro.mp3")));
    // The grid has 9 rows, numbered 0 to 8, so 9 is the first row past the end. The -1 below tests
    // the other side of the range.
    EXPECT_FALSE(dropSoundFile(grids, SoundGrid::Sounds, 9, QStringLiteral("x.wav"), data));
    EXPECT_FALSE(dropSoundFile(grids, SoundGrid::HomeSounds, -1, QStringLiteral("x.wav"), data));

    EXPECT_TRUE(removeSoundFile(grids, SoundGrid::Sounds, 1));
    EXPECT_TRUE(grids.sounds.text(1, SoundNameCol).isEmpty());
    // Both columns must be emptied: a path left behind would still give the row a sound to play
    // and to save.
    EXPECT_TRUE(grids.sounds.text(1, SoundPathCol).isEmpty());
    EXPECT_TRUE(soundFileOfRow(grids, SoundGrid::Sounds, 1, data).isEmpty());
    EXPECT_FALSE(removeSoundFile(grids, SoundGrid::Sounds, 0)) << "the header row has no sound";
}

// Settings sounds take two forms in a save: the bare file name goes to the table and the full path
// stays in memory. Event sounds are the bare name in both places. The edits cover the first and
// last rows, an emptied row and fields that no edit touches.
TEST_F(SoundSettingsTest, ASaveStoresFileNamesAndHoldsPathsAndEveryEventTakesEffectAtOnce)
{
    // Both singles start with the same file, so emptying the visitor's shows whether the save
    // wrote to the right side's column. HomeBB starts as NULL to see what an untouched empty event
    // becomes.
    program->CommonDb->execute(QStringLiteral("UPDATE GamePlaySounds SET VisitorBadPlay = 'boo.wav', "
                                              "HomeSingle = 'hit.wav', VisitorSingle = 'hit.wav', HomeBB = NULL"));
    program->settings.Sound[2] = path(QStringLiteral("two.wav"));
    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    const QString data = program->app.DataPath;
    dropSoundFile(grids, SoundGrid::Sounds, 5, QStringLiteral("anthem.mp3"), data);
    dropSoundFile(grids, SoundGrid::BetweenInnings, 25, QStringLiteral("last.mid"), data);
    // Set by hand because a drop would put the sound folder in front. With no separator to cut at,
    // the save must store the whole text.
    grids.betweenInnings.setText(24, SoundNameCol, QStringLiteral("noslash.wav"));
    grids.betweenInnings.setText(24, SoundPathCol, QStringLiteral("noslash.wav"));
    removeSoundFile(grids, SoundGrid::BetweenInnings, 2);
    dropSoundFile(grids, SoundGrid::HomeSounds, 26, QStringLiteral("nice.wav"), data);
    removeSoundFile(grids, SoundGrid::VisitorSounds, 1);

    SoundSwitches switches;
    switches.MiscSounds = false;
    switches.GameSounds = true;
    switches.BetweenInningsSounds = true;
    switches.BetweeInnRandom = true;
    switches.AnthemDuration = 60;
    // Zero is a duration like any other and is stored as 0. It differs from no duration at all,
    // which leaves the stored number as it was.
    switches.SoundDuration = 0;
    ASSERT_FALSE(SaveSoundSettings(*program, switches, grids));

    EXPECT_EQ(storedSetting(QStringLiteral("AnthemUSSound")).toText(), "anthem.mp3");
    EXPECT_EQ(storedSetting(QStringLiteral("Sound25")).toText(), "last.mid");
    EXPECT_EQ(storedSetting(QStringLiteral("Sound24")).toText(), "noslash.wav");
    EXPECT_EQ(storedSetting(QStringLiteral("Sound2")).toText(), "");
    EXPECT_EQ(storedSetting(QStringLiteral("AnthemDuration")).toLong(), 60);
    EXPECT_EQ(storedSetting(QStringLiteral("SoundDuration")).toLong(), 0);
    EXPECT_EQ(storedSetting(QStringLiteral("MiscSounds")).toFlag(), 0);
    // A switch that is on is stored as -1 and one that is off as 0, so comparing with 1 would
    // fail.
    EXPECT_EQ(storedSetting(QStringLiteral("GameSounds")).toFlag(), -1);
    EXPECT_EQ(storedSetting(QStringLiteral("UserGamePlaySounds")).toFlag(), 0);
    EXPECT_EQ(storedEvent(QStringLiteral("HomeGoodPlay")).toText(), "nice.wav");
    EXPECT_EQ(storedEvent(QStringLiteral("VisitorSingle")).toText(), "") << "emptied in the visitor grid";
    EXPECT_EQ(storedEvent(QStringLiteral("HomeSingle")).toText(), "hit.wav") << "the home field is left alone";
    // No grid row supplies this name, so a save that wrote only what the grids show, and blanks
    // elsewhere, would lose it.
    EXPECT_EQ(storedEvent(QStringLiteral("VisitorBadPlay")).toText(), "boo.wav");
    EXPECT_EQ(storedEvent(QStringLiteral("HomeBB")).toText(), "") << "a Null becomes an empty text";

    // The same drop was stored above as plain anthem.mp3; the held setting must keep the folder so
    // that the sound can be played without a reload.
    EXPECT_EQ(program->settings.AnthemUSSound, path(QStringLiteral("anthem.mp3")));
    EXPECT_TRUE(program->settings.Sound[2].isEmpty());
    EXPECT_EQ(program->gameData.SoundHomeGoodPlay, "nice.wav");
    EXPECT_TRUE(program->gameData.SoundVisitorSingle.isEmpty());

    // The next start shows what was saved.
    auto again = folder.makeProgram();
    LoadGameSettings(*again);
    SoundGrids shown;
    ASSERT_FALSE(BuildSoundGrids(*again, shown));
    // Compared row by row, so a sound saved under a neighbouring field would show up as two
    // differences. Row 0 holds headers and is passed over.
    for (SoundGrid which :
        {SoundGrid::Sounds, SoundGrid::BetweenInnings, SoundGrid::VisitorSounds, SoundGrid::HomeSounds})
        for (int row = 1; row < grids.grid(which).rows(); ++row)
            EXPECT_EQ(soundFileName(shown.grid(which).text(row, SoundNameCol)),
                soundFileName(grids.grid(which).text(row, SoundNameCol)))
                << int(which) << " row " << row;
}

// With no row to update, the save must neither fail nor insert one. The settings sound is still
// stored, and the event sound reaches the game data, where it lasts as long as this program
// object.
TEST_F(SoundSettingsTest, WithoutItsRowTheEventTableIsLeftAloneAndTheNewSoundsHoldUntilTheEnd)
{
    program->CommonDb->execute(QStringLiteral("DELETE FROM GamePlaySounds"));
    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    dropSoundFile(grids, SoundGrid::VisitorSounds, 4, QStringLiteral("homer.wav"), program->app.DataPath);
    dropSoundFile(grids, SoundGrid::Sounds, 1, QStringLiteral("intro.wav"), program->app.DataPath);
    ASSERT_FALSE(SaveSoundSettings(*program, ShowSoundSwitches(*program), grids));
    EXPECT_EQ(program->CommonDb->scalar(QStringLiteral("SELECT COUNT(*) FROM GamePlaySounds")).toLong(), 0);
    EXPECT_EQ(storedSetting(QStringLiteral("IntroSound")).toText(), "intro.wav");
    EXPECT_EQ(program->gameData.SoundVisitorHR, "homer.wav");
}

// One drop is bound for each table, so a save that did not undo its first write would leave
// intro.wav in GameSettings. The held sounds must change only once both writes have succeeded, or
// memory and database would disagree.
TEST_F(SoundSettingsTest, AFailedSaveChangesNeitherTheRowsNorTheHeldSounds)
{
    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    dropSoundFile(grids, SoundGrid::Sounds, 1, QStringLiteral("intro.wav"), program->app.DataPath);
    dropSoundFile(grids, SoundGrid::HomeSounds, 1, QStringLiteral("hit.wav"), program->app.DataPath);
    // The second table refuses, after the first was written: both stay as they were.
    program->CommonDb->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON GamePlaySounds "
                                              "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    EXPECT_TRUE(SaveSoundSettings(*program, ShowSoundSwitches(*program), grids));
    EXPECT_EQ(storedSetting(QStringLiteral("IntroSound")).toText(), "");
    EXPECT_TRUE(program->settings.IntroSound.isEmpty());
    EXPECT_TRUE(program->gameData.SoundHomeSingle.isEmpty());
}

// Reading the switches also corrects the held settings: 75 seconds becomes 60, the longest the
// window offers, both in the result and in program->settings. When both game sound switches are
// on, the user's own sounds win and the other is shown as off.
TEST_F(SoundSettingsTest, TheSwitchesShowALongDurationAsAMinuteAndOnlyTheUsersSoundsWhenBothAreOn)
{
    program->settings.AnthemDuration = 75;
    // A duration of -1 matches no choice, so it must come back as unset and not as a number; the
    // save below then has nothing to write over it.
    program->settings.SoundDuration = -1;
    program->settings.GameSounds = -1;
    program->settings.UserGamePlaySounds = -1;
    const SoundSwitches shown = ShowSoundSwitches(*program);
    EXPECT_EQ(shown.AnthemDuration, 60);
    EXPECT_EQ(program->settings.AnthemDuration, 60) << "from the moment the window loads";
    EXPECT_FALSE(shown.SoundDuration);
    EXPECT_FALSE(shown.GameSounds);
    EXPECT_TRUE(shown.UserGamePlaySounds);
    EXPECT_EQ(storedSetting(QStringLiteral("AnthemDuration")).toLong(), 30) << "stored as it was until a save";

    ASSERT_FALSE(BuildSoundGrids(*program, grids));
    ASSERT_FALSE(SaveSoundSettings(*program, shown, grids));
    // Both switches were held as on, but the save stores what was shown, so the losing one is now
    // off in the table too.
    EXPECT_EQ(storedSetting(QStringLiteral("GameSounds")).toFlag(), 0);
    EXPECT_EQ(storedSetting(QStringLiteral("SoundDuration")).toLong(), -1) << "no duration chosen keeps it";
}
