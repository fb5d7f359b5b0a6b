// The defensive era of the game, as LoadDefensiveEra leaves it: 18 bands of the fielding
// side's DR total, each with the cells of chart numbers 10 to 15.
#pragma once

#include "state/gamedata/OneBased.h"

#include <QString>

#include <cstdint>

inline constexpr int DefEraBands = 18;
using DefEraTexts = OneBased<QString, DefEraBands>;
using DefEraColours = OneBased<std::int32_t, DefEraBands>;

struct DefensiveEraData {
    QString DefEraName;
    OneBased<std::uint8_t, DefEraBands> DefEraStartRange;
    OneBased<std::uint8_t, DefEraBands> DefEraEndRange;
    DefEraTexts DefEraTenValue, DefEraElevenValue, DefEraTwelveValue;
    DefEraTexts DefEraThirteenValue, DefEraFourteenValue, DefEraFifteenValue;
    DefEraColours DefEraTenColor, DefEraElevenColor, DefEraTwelveColor;
    DefEraColours DefEraThirteenColor, DefEraFourteenColor, DefEraFifteenColor;
};
