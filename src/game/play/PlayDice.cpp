// The play dice, the error column and the dice faces.
#include "game/play/PlayDice.h"

#include "game/seams/GameRandom.h"
#include "vocabulary/ChartNumbers.h"

#include <array>
#include <vector>

namespace {

std::uint8_t chartNumberThrow(GameRandom& random)
{
    return std::uint8_t(chartNumberForThrow(RandomRoll216(random)));
}

// For each units digit, the unit dice faces and the last faces throw (of 1..216) of each pair.
struct FacePair {
    int lastThrow;
    const char* die1;
    const char* die2;
};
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

void RollPlayDice(GameRandom& random, PlayDice& dice)
{
    dice.PlayPercent1 = RandomRoll100(random);
    dice.PlayPercent2 = RandomRoll100(random);
    dice.PlayPercent3 = RandomRoll100(random);
    dice.FieldingRoll = chartNumberThrow(random);
    dice.OutErrorRoll = chartNumberThrow(random);
    dice.ErrorColumn = errorColumnForThrow(RandomRoll36(random));
    dice.PlayPercent4 = RandomRoll100(random);
    dice.PlayPercent5 = RandomRoll100(random);
    dice.PlayPercent6 = RandomRoll100(random);
    dice.FielderChoicePercent = RandomRoll100(random);
    dice.ErrorTypeRoll = chartNumberThrow(random);
}

DiceFaces diceFacesFor(int chartRoll, int facesThrow)
{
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
