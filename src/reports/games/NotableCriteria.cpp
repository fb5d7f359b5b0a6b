// The notable-game criteria: texts and conditions.
#include "reports/games/NotableCriteria.h"

namespace {

// Holds the fixed list of notable-game searches, each pairing a text for display with an SQL
// condition and the kind of table whose columns the condition names. notableCriteria builds the
// list once and hands out the same one afterwards, and notableCriterion finds an entry by its
// position in it. The item data therefore have to run from 1 without gaps, in list order.
NotableCriterion criterion(int itemData, const char* text, NotableKind kind, const char* condition)
{
    return {itemData, QString::fromLatin1(text), kind, QString::fromLatin1(condition)};
}

// A new entry belongs at the end with the next number, because one put in between would shift the
// positions after it. Conditions overlap: a complete game without a hit meets 1 to 4 and 6.
// Innings pitched are counted in outs, so 10 innings are 30. Some conditions hold an OR without
// brackets around the whole, so a query that adds an AND has to bracket them; otherwise the AND
// would bind to one side only.
std::vector<NotableCriterion> makeCriteria()
{
    using K = NotableKind;
    // Pitching lines of a complete game come first; only the two hit minimums of both teams ask
    // whether the game was played, the other game conditions need runs, hits or innings that an
    // unplayed game does not have.
    return {
        criterion(1, "Pitching: No Hitter", K::Pitching, "CG > 0 AND OppHits = 0"),
        criterion(2, "Pitching: 1 or less Hits", K::Pitching, "CG > 0 AND OppHits <= 1"),
        criterion(3, "Pitching: 2 or less Hits", K::Pitching, "CG > 0 AND OppHits <= 2"),
        criterion(4, "Pitching: 3 or less Hits", K::Pitching, "CG > 0 AND OppHits <= 3"),
        criterion(5, "Pitching: Shut Outs", K::Pitching, "CG > 0 AND OppRuns = 0"),
        criterion(6, "Pitching: Complete Games", K::Pitching, "CG > 0"),
        criterion(7, "Pitching: 9 or More Strikeouts", K::Pitching, "OppSO >= 9"),
        criterion(8, "Pitching: 10 or More Strikeouts", K::Pitching, "OppSO >= 10"),
        criterion(9, "Pitching: 12 or More Strikeouts", K::Pitching, "OppSO >= 12"),
        criterion(10, "Pitching: 10 or More IP", K::Pitching, "IPOuts >= 30"),
        criterion(11, "Pitching: 35 or More BF", K::Pitching, "BF >= 35"),
        criterion(12, "Batting: 4 or More Hits", K::Batting, "H >= 4"),
        criterion(13, "Batting: 5 or More Hits", K::Batting, "H >= 5"),
        criterion(14, "Batting: 2 or More HR", K::Batting, "HR >= 2"),
        criterion(15, "Batting: 3 or More HR", K::Batting, "HR >= 3"),
        criterion(16, "Batting: 4 or More RBI", K::Batting, "RBI >= 4"),
        criterion(17, "Batting: 6 or More RBI", K::Batting, "RBI >= 6"),
        criterion(18, "Batting: 6 or More At Bats", K::Batting, "AB >= 6"),
        criterion(19, "Batting: 7 or More At Bats", K::Batting, "AB >= 7"),
        criterion(20, "Batting: Walked 3 or More", K::Batting, "BB >= 3"),
        criterion(21, "Batting: Struck Out 3 or More", K::Batting, "SO >= 3"),
        criterion(22, "Base Running: 3 or More SB", K::Batting, "SB >= 3"),
        criterion(23, "One Team: 17 or More Hits", K::Games, "VisitorH >= 17 OR HomeH >= 17"),
        criterion(24, "One Team: 22 or More Hits", K::Games, "VisitorH >= 22 OR HomeH >= 22"),
        criterion(25, "One Team: 15 or More Runs", K::Games, "VisitorScore >= 15 OR HomeScore >= 15"),
        criterion(26, "One Team: 20 or More Runs", K::Games, "VisitorScore >= 20 OR HomeScore >= 20"),
        criterion(27, "Both Teams: 1-0 Games", K::Games,
            "(VisitorScore = 1 AND HomeScore = 0) OR (VisitorScore = 0 AND HomeScore = 1)"),
        criterion(28, "Both Teams: 5 or Less Hits", K::Games, "Played <> 0 AND (VisitorH + HomeH) <= 5"),
        criterion(29, "Both Teams: 10 or Less Hits", K::Games, "Played <> 0 AND (VisitorH + HomeH) <= 10"),
        criterion(30, "Both Teams: 30 or More Hits", K::Games, "(VisitorH + HomeH) >= 30"),
        criterion(31, "Both Teams: 35 or More Hits", K::Games, "(VisitorH + HomeH) >= 35"),
        criterion(32, "Both Teams: 23 or More Runs", K::Games, "(VisitorScore + HomeScore) >= 23"),
        criterion(33, "Both Teams: 28 or More Runs", K::Games, "(VisitorScore + HomeScore) >= 28"),
        criterion(34, "Both Teams: 15 or More Innings", K::Games, "Innings >= 15"),
    };
}

} // namespace

const std::vector<NotableCriterion>& notableCriteria()
{
    // The list is made at the first call and lives until the program ends. Being const it never
    // moves its entries, so the pointers from notableCriterion stay valid and callers don't free
    // them.
    static const std::vector<NotableCriterion> criteria = makeCriteria();
    return criteria;
}

const NotableCriterion* notableCriterion(int itemData)
{
    const std::vector<NotableCriterion>& criteria = notableCriteria();
    // The range is checked before the number becomes an unsigned index, where 0 - 1 would turn
    // into a huge value. With 34 entries, 0 and 35 both give nullptr.
    if (itemData < 1 || itemData > int(criteria.size()))
        return nullptr;
    // Item data count from 1 and the vector from 0, so 23 is found at index 22.
    return &criteria[std::size_t(itemData - 1)];
}
