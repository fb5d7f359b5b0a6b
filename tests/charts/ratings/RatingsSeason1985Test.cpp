// The 1985 season as the Lahman import builds it: its real share of outs by left-handers, a named
// batter's split, and ratings and splits for every player.
#include "RatingsSeason1985.h"

#include "program/Dice.h"

#include <gtest/gtest.h>

namespace {

// Every throw comes out the same.
class FixedDice : public Dice {
public:
    // Takes a throw from 1 to 216 and keeps the middle of its slot between 0 and 1: throw 85 gives
    // 84.5 / 216 = 0.3912. The half step keeps float rounding away from the slot's edges.
    explicit FixedDice(int throw216)
        : draw_(float((throw216 - 0.5) / 216))
    {
    }
    float draw() override { return draw_; }

private:
    float draw_;
};

// A line's left and right parts of a statistic.
std::pair<int, int> split(Database& db, const char* lahmanId, const char* stat)
{
    // The statistic is part of the column name and so cannot be bound: "AB" reads vsLeftAB and
    // vsRightAB. Only the first row found is used, which suits a player with a single line.
    auto rs = db.openRecordset(
        QStringLiteral("SELECT vsLeft%1, vsRight%1 FROM LahmanBatting WHERE playerID = ?").arg(QLatin1String(stat)),
        {QString::fromLatin1(lahmanId)});
    return {rs.field(0).toLong(), rs.field(1).toLong()};
}

TEST(RatingsSeason1985Test, MattinglyBatsLeftAgainstTheSeasonsShareOfLeftHandedOuts)
{
    // Throws 85 and 86 lie on either side of a limit: 85 adjusts the strikeouts against
    // left-handers and 86 leaves them alone, while the hits come out the same with both.
    FixedDice adjusting(85);
    RatingsSeason1985 run(adjusting);
    Database& db = *run.season;
    // This share drives the counts below: 652 at-bats x 0.30913 = 201.55, stored as 202, and the
    // right side takes the remaining 450.
    EXPECT_DOUBLE_EQ(run.splits.leftShare, 33404.0 / 108057.0);
    EXPECT_EQ(split(db, "mattido01", "AB"), std::make_pair(202, 450)); // 201.55
    EXPECT_EQ(split(db, "mattido01", "H"), std::make_pair(57, 154)); // 65 x 0.875 = 56.875
    EXPECT_EQ(split(db, "mattido01", "HR"), std::make_pair(10, 25)); // 11 x 0.875 = 9.625
    // The share is rounded before the factor is applied: 41 x 0.30913 = 12.67 becomes 13, then
    // 14.625 becomes 15. Without the first rounding, 12.67 x 1.125 = 14.26 would give 14.
    EXPECT_EQ(split(db, "mattido01", "SO"), std::make_pair(15, 26)); // 13 x 1.125 = 14.625

    FixedDice keeping(86);
    // Splits the same season a second time. The full counts are still the base, so the 41
    // strikeouts now divide into 13 and 28 and do not start from the earlier 15 and 26.
    GenerateSplits(db, keeping, {});
    EXPECT_EQ(split(db, "mattido01", "SO"), std::make_pair(13, 28));
    EXPECT_EQ(split(db, "mattido01", "H"), std::make_pair(57, 154));
}

TEST(RatingsSeason1985Test, EveryImportedPlayerGetsRatingsAndEveryBattersLineIsSplit)
{
    FixedDice dice(100);
    RatingsSeason1985 run(dice);
    Database& db = *run.season;
    const SplitsReport& splits = run.splits;
    const RatingsReport& ratings = run.ratings;
    EXPECT_TRUE(run.problems.isEmpty()) << run.problems.join('\n').toStdString();
    EXPECT_TRUE(splits.problems.isEmpty());
    EXPECT_TRUE(ratings.problems.isEmpty()) << ratings.problems.join('\n').toStdString();

    const int batters = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTBatters")).toLong();
    EXPECT_GT(batters, 400);
    // One split for each batter row; the pitchers' batting lines are not in this count.
    EXPECT_EQ(splits.battersSplit, batters);
    QStringList sums;
    // Each statistic adds one condition that is true for a bad line: parts that do not add up to
    // the total, or a negative part. The total's name is quoted because 2B and 3B begin with a
    // digit.
    for (const char* stat : {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH", "SF", "GIDP"})
        sums << QStringLiteral("b.vsLeft%1 + b.vsRight%1 <> b.\"%1\" OR b.vsLeft%1 < 0 OR b.vsRight%1 < 0")
                    .arg(QLatin1String(stat));
    // The join on player and team limits the check to lines that have a batter row, and the
    // conditions are joined with OR so that one bad statistic is enough to count a line.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM LahmanBatting b JOIN ZOLTBatters z ON "
                                       "z.LahmanPlayerID = b.playerID AND z.teamID = b.ZOLTTeamID WHERE ")
                    + sums.join(QLatin1String(" OR ")))
                  .toLong(),
        0);

    for (const char* table : {"ZOLTBatters", "ZOLTPitchers"}) {
        const QString from = QLatin1String(table);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BuntRating NOT IN ('A', 'B') OR runRating "
                                           "NOT BETWEEN 0 AND 5")
                                .arg(from))
                      .toLong(),
            0)
            << table;
    }
    // A player has positions when he fielded one his side rates; a pitcher pitches at least.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTBatters z WHERE Pos1 = '' AND EXISTS (SELECT 1 FROM "
                                       "LahmanFielding f WHERE f.playerID = z.LahmanPlayerID AND f.ZOLTTeamID = "
                                       "z.teamID AND f.POS IN ('C', '1B', '2B', '3B', 'SS', 'LF', 'CF', 'RF'))"))
                  .toLong(),
        0);
    // Unlike the batters, pitchers need no fielding row as a condition: each must have a first
    // position and an error rating for it.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTPitchers WHERE Pos1 = '' OR Pos1ErrorRating IS NULL"))
                  .toLong(),
        0);
    // Bunting is measured against the era's sacrifice rate: some bunt, most do not.
    const int bunters = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTBatters WHERE BuntRating = 'A'")).toLong();
    EXPECT_GT(bunters, 20);
    EXPECT_LT(bunters, batters / 2);

    // Finds a batter by Lahman id without a team, so it suits players who have one batter row in
    // the season.
    const auto rating = [&](const char* lahmanId, const char* field) {
        return db.scalar(
            QStringLiteral("SELECT %1 FROM ZOLTBatters WHERE LahmanPlayerID = ?").arg(QLatin1String(field)),
            {QString::fromLatin1(lahmanId)});
    };
    EXPECT_EQ(rating("colemvi01", "runRating").toLong(), 5); // 110 steals
    EXPECT_EQ(rating("mattido01", "runRating").toLong(), 1); // 0.995
    EXPECT_EQ(rating("smithoz01", "Pos1").toText(), "SS");
    EXPECT_GT(rating("smithoz01", "Pos1Rating").toLong(), 5);
    EXPECT_EQ(rating("mattido01", "Pos1").toText(), "1B");
}

} // namespace
