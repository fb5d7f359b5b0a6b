// A season's name with the word "Season", never doubled.
#include "data/SeasonCaption.h"

#include <gtest/gtest.h>

// Checks that withSeasonWord joins the word on with the given separator unless the name already
// ends in it as a separate word, whatever the case of its S or the separator before it;
// "Preseason" does not count.
TEST(SeasonCaption, TheWordSeasonIsAddedOnce)
{
    const struct {
        const char* name;
        char separator;
        const char* shown;
    } cases[] = {
        {"1985", ' ', "1985 Season"},
        {"1985 Season", ' ', "1985 Season"},
        {"1998 season", ' ', "1998 season"},
        {"Season", ' ', "Season"},
        {"Preseason", ' ', "Preseason Season"},
        {"Saved", '_', "Saved_Season"},
        {"1985 Season", '_', "1985 Season"},
        {"1985_Season", '_', "1985_Season"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withSeasonWord(c.name, QLatin1Char(c.separator)), c.shown) << c.name;
}
