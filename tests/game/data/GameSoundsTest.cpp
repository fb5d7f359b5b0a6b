// Loading the user's game sounds.
#include "state/gamedata/GameSounds.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

// Loads the sounds of the common database over sounds already set, which tells a field that
// replaces its sound from one that leaves it alone. A null keeps the old sound, while an empty
// text replaces it with none.
TEST(GameSounds, NullFieldsKeepTheirSoundAndValuesReplaceIt)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    auto& sounds = program->gameData;
    sounds.SoundVisitorSingle = "old.wav";
    sounds.SoundHomeHR = "old.wav";
    sounds.SoundHomeBadPlay = "old.wav";
    program->CommonDb->execute("UPDATE GamePlaySounds SET VisitorSingle = NULL, HomeHR = 'homer.mp3', HomeBadPlay = "
                               "'', VisitorBadPlay = 'bad.wav'");
    LoadGamePlaySounds(*program->CommonDb, program->gameData);
    EXPECT_EQ(sounds.SoundVisitorSingle, "old.wav");
    EXPECT_EQ(sounds.SoundHomeHR, "homer.mp3");
    EXPECT_EQ(sounds.SoundHomeBadPlay, "");
    EXPECT_EQ(sounds.SoundVisitorBadPlay, "bad.wav");

    program->CommonDb->execute("INSERT INTO GamePlaySounds (HomeHR) VALUES ('second.wav')");
    LoadGamePlaySounds(*program->CommonDb, program->gameData);
    EXPECT_EQ(sounds.SoundHomeHR, "homer.mp3") << "only the first row counts";

    // With no row left there is nothing to load, and the sound of the previous load stays.
    program->CommonDb->execute("DELETE FROM GamePlaySounds");
    LoadGamePlaySounds(*program->CommonDb, program->gameData);
    EXPECT_EQ(sounds.SoundHomeHR, "homer.mp3");
}

TEST(GameSounds, TheShippedRowHasNoSoundForAnyEvent)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    // Set beforehand on purpose: a null in the shipped row would keep this name, so the empty
    // result shows that the field holds an empty text.
    program->gameData.SoundVisitorMDSafe = "x.wav";
    LoadGamePlaySounds(*program->CommonDb, program->gameData);
    EXPECT_EQ(program->gameData.SoundVisitorMDSafe, "");
    EXPECT_EQ(program->CommonDb->fieldCount("GamePlaySounds"), 54);
}
