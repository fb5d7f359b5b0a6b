// A census of the game's state that the saved game keeps: when a struct grows a field, this
// test fails until the field is saved (SavedGameExtras.h, or the records of SavedGameWriter.cpp
// and SavedGameReader.cpp) or is known to need no saving; then its size here is brought up to date.
#include "state/game/GameState.h"

#include <gtest/gtest.h>

TEST(SavedGameCensus, EveryStructTheSavedGameKeepsHasTheFieldsItKnows)
{
    // The sizes are those of a 64-bit build; a 32-bit build's pointers and lists are smaller.
    if (sizeof(void*) != 8)
        GTEST_SKIP() << "the census counts a 64-bit build's sizes";
    const struct {
        const char* name;
        std::size_t size;
        std::size_t known;
    } structs[] = {
        // With the chart in force's table of texts, the codes of the rows it wrote and the batter's
        // charts it kept, which it makes again as it writes its cells.
        {"GameState", sizeof(GameState), 12408},
        // With the steal usage and the club's real games, from the real-life lines, and the play
        // scales of its league's era (steal attempts and success, the out-error chance), which a
        // resumed game loads again. The backups of a lineup change under way are not saved: no game
        // is saved during one. Nor is whether a batter and a pitcher of the club share a name: a
        // resumed game takes it as so.
        {"GameSide", sizeof(GameSide), 4840},
        {"GameTeamRecord", sizeof(GameTeamRecord), 184},
        {"LineupDetails", sizeof(LineupDetails), 1568},
        {"Play", sizeof(Play), 760},
        {"AnimationMemory", sizeof(AnimationMemory), 32},
        {"Tendencies", sizeof(Tendencies), 7},
        // The chart cells' texts shared between copies, saved as before.
        {"BatterRecord", sizeof(BatterRecord), 1232},
        {"PitcherRecord", sizeof(PitcherRecord), 1040},
        {"LineupRecord", sizeof(LineupRecord), 1024},
        // The records, with what a side's copy of a run's kept lineups changed: only the records
        // are saved.
        {"LineupList", sizeof(LineupList), 56},
        {"GameBatterEntry", sizeof(GameBatterEntry), 168},
        {"GameFielderEntry", sizeof(GameFielderEntry), 104},
        {"UsedPitcherSlot", sizeof(UsedPitcherSlot), 96},
        // The real-life lines: a resumed game loads them again, the file keeps them as the original did.
        {"ActualBattingUsage", sizeof(ActualBattingUsage), 512},
        {"ActualPitchingUsage", sizeof(ActualPitchingUsage), 120},
    };
    for (const auto& s : structs)
        EXPECT_EQ(s.size, s.known) << s.name << " changed: save its new fields with the game";
}
