// The season-wide adjustments of tired and strikeout ratings: the bands, the stored products,
// and every row of every team.
#include "charts/fromstats/SeasonAdjustments.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// The pairs sit on the edges of the bands. Tired ratings of 24 and 30 take 0.85, 14 and 23 take
// 0.9, and 13 has no factor. The products are not rounded here; that happens when they are stored.
TEST(SeasonAdjustments, EachBandHasItsFactor)
{
    const std::pair<double, std::optional<double>> tired[]
        = {{24, 20.4}, {30, 25.5}, {23, 20.7}, {14, 12.6}, {13, std::nullopt}};
    for (const auto& [rating, product] : tired) {
        ASSERT_EQ(adjustedTiredRating(rating).has_value(), product.has_value()) << rating;
        // An empty result has no product to read, so only the ratings inside a band are
        // dereferenced.
        if (product)
            EXPECT_DOUBLE_EQ(*adjustedTiredRating(rating), *product) << rating;
    }
    // Strikeout ratings of 16 and 20 take 1.25, 21 and 29 take 1.2, 30 and 35 take 1.125, and 36
    // is past the last band.
    const std::pair<double, std::optional<double>> strikeouts[]
        = {{21, 25.2}, {29, 34.8}, {30, 33.75}, {35, 39.375}, {36, std::nullopt}, {20, 25}, {16, 20}};
    for (const auto& [rating, product] : strikeouts) {
        ASSERT_EQ(adjustedSORating(rating).has_value(), product.has_value()) << rating;
        if (product)
            EXPECT_DOUBLE_EQ(*adjustedSORating(rating), *product) << rating;
    }
}

TEST(SeasonAdjustments, EveryRowOfEveryTeamIsAdjustedAndStoredWhole)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("1985 Season", true));
    SeasonBuilder season(*db);
    season.addTeam("SLN", "St. Louis Cardinals");
    const qint32 tudor = season.addPitcher("SLN", "John Tudor", {{"tiredRating", 30}});
    // The test adds no team 999, so this row is reached only if the adjustment goes over the
    // players and not over the teams added here.
    const qint32 freeAgent = season.addPitcher("999", "Free Agent", {{"tiredRating", 24}});
    const qint32 low = season.addPitcher("SLN", "Low Rating", {{"tiredRating", 13}});
    const qint32 unrated = season.addPitcher("SLN", "Unrated", {{"tiredRating", Value()}});
    const qint32 smith = season.addBatter("SLN", "Ozzie Smith", {{"SORating", 21}});
    const qint32 other = season.addBatter("999", "Other", {{"SORating", 36}});

    // The result counts the rows changed: 30 and 24 are, while 13 and the null rating are not.
    EXPECT_EQ(AdjustPitcherTired(*db), 2);
    const auto tired = [&](qint32 id) {
        return db->scalar(QStringLiteral("SELECT tiredRating FROM ZOLTPitchers WHERE playerID = ?"), {id});
    };
    EXPECT_EQ(tired(tudor).toLong(), 26); // 25.5 to the even 26
    EXPECT_EQ(tired(freeAgent).toLong(), 20); // 20.4
    EXPECT_EQ(tired(low).toLong(), 13);
    // A missing rating has to stay null and not turn into 0.
    EXPECT_TRUE(tired(unrated).isNull());
    // A second press lowers the top band again.
    AdjustPitcherTired(*db);
    EXPECT_EQ(tired(tudor).toLong(), 22); // 26 x 0.85 = 22.1

    AdjustSORatings(*db);
    const auto strikeouts = [&](qint32 id) {
        return db->scalar(QStringLiteral("SELECT SORating FROM ZOLTBatters WHERE playerID = ?"), {id}).toLong();
    };
    EXPECT_EQ(strikeouts(smith), 25); // 25.2
    // Above the top band the stored value is left as it was.
    EXPECT_EQ(strikeouts(other), 36);
}

} // namespace
