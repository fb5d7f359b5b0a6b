// The play dice, the error column and the dice faces.
#include "game/play/PlayDice.h"

#include "game/seams/GameRandom.h"
#include "vocabulary/ChartNumbers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// One throw of 1..216 turned into its chart number, so the numbers come up by their chart weights
// and not evenly.
std::uint8_t chartNumberThrow(GameRandom& random)
{
    return std::uint8_t(chartNumberForThrow(RandomRoll216(random)));
}

constexpr int OutErrorChanceWeight = 4; // chart numbers 17 and 19
constexpr std::uint8_t ScaledOutErrorChance = 17;
constexpr std::uint8_t ScaledAwayOutErrorChance = 18;

// Each throw's place in the order in which a larger out-error chance takes the throws: those of
// 17 and 19 (31 to 33 and 36), then 34 and 35, then downwards from 30 to 1, then upwards from 37.
constexpr std::array<int, ChartWeightTotal + 1> OutErrorThrowRanks = [] {
    // Indexed by the throw itself, so entry 0 only pads the array. Ranks 0 to 3 go to the four
    // throws that are chances at scale 1.
    std::array<int, ChartWeightTotal + 1> ranks{};
    int rank = 0;
    for (int thrown : {31, 32, 33, 36, 34, 35})
        ranks[std::size_t(thrown)] = rank++;
    // Throw 30 gets rank 6 and throw 1 rank 35; the next loop gives 37 rank 36 and 216 rank 215,
    // so no two throws share a rank.
    for (int thrown = 30; thrown >= 1; --thrown)
        ranks[std::size_t(thrown)] = rank++;
    for (int thrown = 37; thrown <= ChartWeightTotal; ++thrown)
        ranks[std::size_t(thrown)] = rank++;
    return ranks;
}();

// For each units digit, the unit dice faces and the last faces throw (of 1..216) of each pair.
struct FacePair {
    int lastThrow;
    const char* die1;
    const char* die2;
};
// The index is the units digit. The last throws rise within a row and end at 216, so the first
// pair whose lastThrow reaches the throw is the one shown. For digit 2 a throw of 100 passes 72
// and stops at 143: faces 1 and 1.
const std::array<std::vector<FacePair>, 10> FacePairs{{
    {{216, "0", "0"}},
    {{107, "1", "0"}, {216, "0", "1"}},
    {{72, "0", "2"}, {143, "1", "1"}, {216, "2", "0"}},
    {{54, "0", "3"}, {107, "1", "2"}, {161, "2", "1"}, {216, "3", "0"}},
    {{43, "0", "4"}, {86, "1", "3"}, {129, "2", "2"}, {172, "3", "1"}, {216, "4", "0"}},
    {{43, "5", "0"}, {86, "4", "1"}, {129, "3", "2"}, {172, "2", "3"}, {216, "1", "4"}},
    {{54, "5", "1"}, {107, "4", "2"}, {161, "3", "3"}, {216, "2", "4"}},
    {{72, "5", "2"}, {143, "4", "3"}, {216, "3", "4"}},
    {{107, "5", "3"}, {216, "4", "4"}},
    {{216, "5", "4"}},
}};

} // namespace

std::uint8_t errorColumnForThrow(int thrown)
{
    if (thrown <= 12)
        return 1;
    if (thrown <= 23)
        return 2;
    if (thrown <= 32)
        return 3;
    if (thrown <= 35)
        return 4;
    return 5;
}

bool isOutErrorChance(int outErrorRoll)
{
    return outErrorRoll == 17 || outErrorRoll == 19;
}

std::uint8_t outErrorRollForThrow(int thrown, double outErrorScale)
{
    const auto number = std::uint8_t(chartNumberForThrow(thrown));
    if (outErrorScale == 1 || number == 0)
        return number;
    // A scale of 1.5 gives 6 chances, which adds throws 34 and 35; 0.5 gives 2 and leaves only 31
    // and 32.
    const long chances = std::clamp(std::lround(OutErrorChanceWeight * outErrorScale), 0L, long(ChartWeightTotal));
    const bool chance = OutErrorThrowRanks[std::size_t(thrown)] < chances;
    // The chart number stands wherever it already agrees with the scaled chance. At 0.5 throw 33
    // has rank 2, is no longer a chance and becomes 18; at 1.5 throw 34 has rank 4 and becomes 17.
    if (chance == isOutErrorChance(number))
        return number;
    return chance ? ScaledOutErrorChance : ScaledAwayOutErrorChance;
}

void RollPlayDice(GameRandom& random, PlayDice& dice, double outErrorScale)
{
    dice.PlayPercent1 = RandomRoll100(random);
    dice.PlayPercent2 = RandomRoll100(random);
    dice.PlayPercent3 = RandomRoll100(random);
    dice.FieldingRoll = chartNumberThrow(random);
    // The scale changes how the throw is read, not how many throws are drawn, so the dice after it
    // are the same under any era.
    dice.OutErrorRoll = outErrorRollForThrow(RandomRoll216(random), outErrorScale);
    dice.ErrorColumn = errorColumnForThrow(RandomRoll36(random));
    dice.PlayPercent4 = RandomRoll100(random);
    dice.PlayPercent5 = RandomRoll100(random);
    dice.PlayPercent6 = RandomRoll100(random);
    dice.FielderChoicePercent = RandomRoll100(random);
    dice.ErrorTypeRoll = chartNumberThrow(random);
}

DiceFaces diceFacesFor(int chartRoll, int facesThrow)
{
    // Keeps the digit arithmetic below within the table. Chart number 25 with a faces throw of 100
    // shows 2, 3 and 2.
    if (chartRoll < FirstChartNumber || chartRoll > LastChartNumber)
        return {};
    DiceFaces faces;
    faces.tens = QString::number(chartRoll / 10);
    for (const FacePair& pair : FacePairs[std::size_t(chartRoll % 10)])
        if (facesThrow <= pair.lastThrow) {
            faces.die1 = QLatin1String(pair.die1);
            faces.die2 = QLatin1String(pair.die2);
            break;
        }
    return faces;
}
