// The batting counts a batter's and a pitcher's rows share, read by one reader from each table.
#include "RosterFixture.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"

namespace {

using BattingCountsRead = RosterFixture;

// Ties one batting count to its field name in the batters' table, its field name in the pitchers'
// table and the BattingCounts member that both readers fill. The two names are kept apart because
// doubles and triples are "2B" and "3B" on the pitchers' side.
struct CountField {
    const char* batterField;
    const char* pitcherField;
    qint16 BattingCounts::*member;
};

const CountField countFields[] = {{"AB", "AB", &BattingCounts::AB}, {"R", "R", &BattingCounts::R},
    {"H", "H", &BattingCounts::H}, {"Doubles", "2B", &BattingCounts::Doubles},
    {"Triples", "3B", &BattingCounts::Triples}, {"HR", "HR", &BattingCounts::HR}, {"RBI", "RBI", &BattingCounts::RBI},
    {"SB", "SB", &BattingCounts::SB}, {"CS", "CS", &BattingCounts::CS}, {"BB", "BB", &BattingCounts::BB},
    {"SO", "SO", &BattingCounts::SO}, {"IBB", "IBB", &BattingCounts::IBB}, {"HBP", "HBP", &BattingCounts::HBP},
    {"SH", "SH", &BattingCounts::SH}, {"SF", "SF", &BattingCounts::SF}, {"GIDP", "GIDP", &BattingCounts::GIDP}};

} // namespace

TEST_F(BattingCountsRead, EachCountComesFromItsOwnFieldInBothTables)
{
    Fields batterFields = {{"RC", 61.5}, {"Avg", 0.301}};
    Fields pitcherFields = {{"RC", 1.5}, {"Avg", 0.125}};
    for (size_t i = 0; i < std::size(countFields); ++i) {
        // The values differ by count and by table. HR, at index 5, is 105 for the batter and 6 for
        // the pitcher, so a reader that takes a neighbouring field or the wrong table cannot match
        // by chance.
        batterFields.emplace_back(countFields[i].batterField, qint64(100 + i));
        pitcherFields.emplace_back(countFields[i].pitcherField, qint64(i + 1));
    }
    season.addBatter("AAA", "Bat Man", batterFields);
    season.addPitcher("AAA", "Arm Strong", pitcherFields);
    const auto batters = readTeamBatters(*db, "AAA", rules, {});
    const auto pitchers = readTeamPitchers(*db, "AAA", rules);
    // The size is asserted, not just expected, because the lines below index element 0.
    ASSERT_EQ(batters.size(), 1u);
    ASSERT_EQ(pitchers.size(), 1u);
    // Both records are viewed as BattingCounts, so one member pointer serves the batter and the
    // pitcher.
    const BattingCounts& batter = batters[0];
    const BattingCounts& pitcher = pitchers[0];
    for (size_t i = 0; i < std::size(countFields); ++i) {
        EXPECT_EQ(batter.*countFields[i].member, qint16(100 + i)) << countFields[i].batterField;
        EXPECT_EQ(pitcher.*countFields[i].member, qint16(i + 1)) << countFields[i].pitcherField;
    }
    EXPECT_EQ(batter.RC, 61.5);
    EXPECT_EQ(batter.Avg, 0.301);
    EXPECT_EQ(pitcher.RC, 1.5);
    EXPECT_EQ(pitcher.Avg, 0.125);
}
