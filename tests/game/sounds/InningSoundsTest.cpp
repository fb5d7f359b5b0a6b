// The crowd's reaction to a run, and the music between half-innings: the stretch, the sounds in
// inning order or at random without a repeat, and how long each plays.
#include "RecordingSoundPlayer.h"

#include "game/sounds/CrowdSound.h"
#include "program/GameSettings.h"
#include "state/gamedata/GameSounds.h"

#include <gtest/gtest.h>

using soundtest::RecordingSoundPlayer;

// Runs one scripted roll per case. For the visitors, 13 brings boos, 26 the disappointed crowd and
// 27 nothing, so 26 and 27 stand on either side of a limit. A home run total already cheered stays
// silent on the same 15 that cheers otherwise.
TEST(CrowdReaction, BooOrCheerByTheSideThatScored)
{
    const struct {
        Side batting;
        bool cheered;
        int roll;
        QStringList heard;
    } cases[] = {
        {Side::Visitor, false, 13, {"boos1.wav"}},
        {Side::Visitor, false, 26, {"crowd down.wav"}},
        {Side::Visitor, false, 27, {}},
        {Side::Home, false, 15, {"CheerMed.wav"}},
        {Side::Home, false, 41, {"CheerWithHorn.wav"}},
        {Side::Home, true, 15, {}},
    };
    for (const auto& c : cases) {
        RecordingSoundPlayer player;
        player.rolls = {c.roll};
        playCrowdReaction(c.batting, c.cheered, false, {}, player);
        EXPECT_EQ(player.heard, c.heard) << c.roll;
        EXPECT_EQ(player.rollsMade, 1) << "the throw is made in every case";
    }
    GameSounds user;
    user.SoundHomeRunsScored = QStringLiteral("home runs.wav");
    RecordingSoundPlayer player;
    // The crowd has already cheered, which silenced the last row above, but with the user's sounds
    // on the chosen file is played all the same.
    playCrowdReaction(Side::Home, true, true, user, player);
    EXPECT_EQ(player.heard, QStringList{"home runs.wav"});
}

namespace {

// The list of used sounds belongs to the fixture and is handed to every call, so a random choice
// remembers the earlier ones within a test.
class BetweenInnings : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.SoundDuration = 20;
        // Slots are numbered from 1 and each file carries its slot's number, so the path heard
        // tells which slot was chosen.
        for (int n = 1; n <= BetweenInningsSoundCount; ++n)
            settings.Sound[std::size_t(n)] = QStringLiteral("/music/%1.mp3").arg(n);
    }
    QStringList heardAfter(Side batted, int inning)
    {
        RecordingSoundPlayer player;
        player.rolls = rolls;
        playBetweenInningsMusic(batted, inning, settings, used, player);
        // A script of rolls serves one call and is then dropped.
        rolls = {};
        return player.heard;
    }
    GameSettings settings;
    std::vector<bool> used;
    std::deque<int> rolls;
};

} // namespace

TEST_F(BetweenInnings, InInningOrderTwoSoundsAnInningRoundAndRoundAgain)
{
    // The top of an inning takes sound 2 x inning - 1 and the bottom 2 x inning, starting over
    // after 25. The bottom of the 13th is 26, so 1; the top of the 40th is 79, less 75, so 4.
    const struct {
        Side batted;
        int inning;
        int sound;
    } cases[] = {{Side::Visitor, 1, 1}, {Side::Home, 1, 2}, {Side::Home, 12, 24}, {Side::Visitor, 13, 25},
        {Side::Home, 13, 1}, {Side::Home, 26, 2}, {Side::Visitor, 40, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(heardAfter(c.batted, c.inning), QStringList{QStringLiteral("/music/%1.mp3 for 20").arg(c.sound)})
            << c.inning;
}

TEST_F(BetweenInnings, TheStretchPlaysForTheSoundDurationAfterTheTopOfTheSeventh)
{
    settings.SeventhInnStretchSound = QStringLiteral("/music/stretch.WAV");
    EXPECT_EQ(heardAfter(Side::Visitor, 7), QStringList{"/music/stretch.WAV for 20"});
    EXPECT_EQ(heardAfter(Side::Home, 7), QStringList{"/music/14.mp3 for 20"});
    // The blanks after the name are trimmed before the type is judged, so this still counts as
    // MIDI and gets a duration of 0.
    settings.Sound[3] = QStringLiteral("/music/organ.mid  ");
    settings.Sound[6].clear();
    EXPECT_EQ(heardAfter(Side::Home, 3), QStringList{}) << "a sound not set plays nothing";
    EXPECT_EQ(heardAfter(Side::Visitor, 2), QStringList{"/music/organ.mid for 0"}) << "MIDI and WAV play whole";
}

TEST_F(BetweenInnings, ChosenAtRandomNoSoundRepeatsThroughTheEleventhInning)
{
    settings.BetweeInnRandom = -1;
    // Two rolls share a sound, so 9 and 10 both mean 5, and 50 means 25.
    rolls = {9};
    EXPECT_EQ(heardAfter(Side::Visitor, 1), QStringList{"/music/5.mp3 for 20"});
    rolls = {10, 9, 50};
    EXPECT_EQ(heardAfter(Side::Home, 11), QStringList{"/music/25.mp3 for 20"}) << "5 again is thrown again";
    rolls = {10};
    EXPECT_EQ(heardAfter(Side::Visitor, 12), QStringList{"/music/5.mp3 for 20"}) << "from the 12th, repeats";
    // This list counts from 0, so sound 5 is marked at index 4.
    EXPECT_TRUE(used[4]);
}
