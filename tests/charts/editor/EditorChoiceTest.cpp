// How the chart editor's boxes show a player's stored positions and ratings.
#include "charts/editor/EditorChoice.h"

#include <gtest/gtest.h>

namespace {

// Turns stored positions, ratings and letters into indexes of the editor's lists, and checks which
// entry shows for values that the lists lack.
TEST(EditorChoice, StoredValuesSelectTheirEntries)
{
    EXPECT_EQ(positionEntries().size(), 10);
    EXPECT_EQ(defensiveRatingEntries().size(), 32);
    EXPECT_EQ(errorLetterEntries().size(), 24);
    EXPECT_EQ(ratingEntries().size(), 31);

    // One list serves both kinds of player, so "P " and "C " are both in it. The kind decides
    // whether a stored one may be chosen, and the other falls back to "Pos".
    struct Position {
        PlayerKind kind;
        const char* stored;
        const char* shown;
    } const positions[] = {
        {PlayerKind::Batter, "C ", "C "},
        {PlayerKind::Batter, "P ", "Pos"},
        {PlayerKind::Batter, "  ", "Pos"},
        {PlayerKind::Pitcher, "P ", "P "},
        {PlayerKind::Pitcher, "C ", "Pos"},
        {PlayerKind::Pitcher, "RF", "RF"},
    };
    for (const Position& p : positions)
        EXPECT_EQ(positionEntries()[positionIndex(p.kind, p.stored)], p.shown) << p.stored;

    // A rating outside -12 to 18 shows as 18 on either side, so -13 does not go to the nearer end.
    for (const auto& [rating, shown] : {std::pair{-12, "-12"}, {0, "0"}, {18, "18"}, {25, "18"}, {-13, "18"}})
        EXPECT_EQ(defensiveRatingEntries()[defensiveRatingIndex(rating)], shown) << rating;
    // The list leaves out I, O and Q, which puts V at 19, the entry that unknown or empty letters
    // also get.
    for (const auto& [letter, index] :
        {std::pair{"A", 1}, {"Z", 23}, {"v", 19}, {"I", 19}, {"O", 19}, {"Q", 19}, {"", 19}, {"ER", 19}})
        EXPECT_EQ(errorLetterIndex(letter), index) << letter;
    // These ratings do go to the nearer end: 0 becomes 10 and 55 becomes 40.
    for (const auto& [rating, shown] : {std::pair{10, "10"}, {40, "40"}, {0, "10"}, {55, "40"}})
        EXPECT_EQ(ratingEntries()[ratingIndex(rating)], shown) << rating;
}

TEST(EditorChoice, TheTeamTextsTailIsItsLastFiveCharacters)
{
    // The length is fixed at five, so a three-letter id keeps both brackets and a four-letter one
    // loses the first.
    EXPECT_EQ(teamTextTail("Baltimore Orioles (BAL)"), "(BAL)");
    EXPECT_EQ(teamTextTail("Long Island (LIDS)"), "LIDS)");
}

} // namespace
