// The codes of chart cells.
#include "game/codes/ChartCellCodes.h"

#include "game/codes/ResultCodes.h"

namespace {

bool isAnyOf(QStringView text, std::initializer_list<TextCode> codes)
{
    for (TextCode code : codes)
        if (text == code)
            return true;
    return false;
}

} // namespace

bool isFieldedOutCode(QStringView text)
{
    using namespace ResultCode;
    return isAnyOf(
        text, {Ground, Fly, DoublePlay, GroundStar, SacrificeFly, OutfieldSacrificeFly, OutfieldFly, FieldersChoice});
}

bool isHitCode(QStringView text)
{
    using namespace ResultCode;
    return isAnyOf(text,
        {Single, SinglePlus, SingleStar, OutfieldSingle, OutfieldSinglePlus, Double, DoubleStar, OutfieldDouble, Triple,
            HomeRun});
}

bool isChartCellCode(QStringView text)
{
    // "(HR)", "(hr)", "H" and "X" are read as other results, so they have no result code.
    using namespace ResultCode;
    return text.trimmed().isEmpty() || isHitCode(text) || isFieldedOutCode(text)
        || isAnyOf(text, {DefenceOut, Error, Strikeout, Walk, WildPitch, PassedBall, "(HR)", "(hr)", "H", "X"});
}
