// The codes of chart cells.
#include "game/codes/ChartCellCodes.h"

#include "game/codes/ResultCodes.h"

bool isFieldedOutCode(QStringView text)
{
    using namespace ResultCode;
    return isOneOf(
        text, {Ground, Fly, DoublePlay, GroundStar, SacrificeFly, OutfieldSacrificeFly, OutfieldFly, FieldersChoice});
}

bool isHitCode(QStringView text)
{
    using namespace ResultCode;
    return isOneOf(text,
        {Single, SinglePlus, SingleStar, OutfieldSingle, OutfieldSinglePlus, Double, DoubleStar, OutfieldDouble, Triple,
            HomeRun});
}

bool isChartCellCode(QStringView text)
{
    // "(HR)", "(hr)", "H" and "X" are read as other results, so they have no result code.
    using namespace ResultCode;
    return text.trimmed().isEmpty() || isHitCode(text) || isFieldedOutCode(text)
        || isOneOf(text, {DefenceOut, Error, Strikeout, Walk, WildPitch, PassedBall, "(HR)", "(hr)", "H", "X"});
}
