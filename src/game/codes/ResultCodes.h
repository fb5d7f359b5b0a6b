// The codes of chart cells and play results, compared as the charts write them.
#pragma once

#include "game/codes/TextCode.h"

#include <QString>

#include <initializer_list>

// Play results as the charts write them and the game stores them in its play fields.
namespace ResultCode {
inline constexpr TextCode Single{"1"};
inline constexpr TextCode SinglePlus{"1+"};
inline constexpr TextCode SingleStar{"1*"};
inline constexpr TextCode Double{"2"};
inline constexpr TextCode DoubleStar{"2*"};
inline constexpr TextCode Triple{"3"};
inline constexpr TextCode HomeRun{"HR"};
// The outfield hits and flies on which a runner may try for more.
inline constexpr TextCode OutfieldSingle{"(1)"};
inline constexpr TextCode OutfieldSinglePlus{"(1+)"};
inline constexpr TextCode OutfieldDouble{"(2)"};
inline constexpr TextCode OutfieldFly{"(F)"};
inline constexpr TextCode OutfieldSacrificeFly{"(SF)"};
inline constexpr TextCode Fly{"F"};
inline constexpr TextCode SacrificeFly{"SF"};
inline constexpr TextCode Ground{"G"};
inline constexpr TextCode GroundStar{"G*"};
inline constexpr TextCode FieldersChoice{"FC"};
inline constexpr TextCode DoublePlay{"DP"};
inline constexpr TextCode DefenceOut{"D"};
inline constexpr TextCode Strikeout{"K"};
inline constexpr TextCode Walk{"BB"};
inline constexpr TextCode HitByPitch{"HBP"};
inline constexpr TextCode WildPitch{"WP"};
inline constexpr TextCode PassedBall{"PB"};
inline constexpr TextCode Balk{"BK"};
inline constexpr TextCode Error{"E"};
inline constexpr TextCode ErrorPlus{"E+"};
inline constexpr TextCode ErrorPlusPlus{"E++"};
inline constexpr TextCode ErrorD{"ED"};
inline constexpr TextCode SacrificeHit{"SH"};
inline constexpr TextCode SacrificeHitFielded{"SHF"};
inline constexpr TextCode SacrificeHitError{"SHE"};
inline constexpr TextCode BuntMiss{"BuntMiss"};
// A two-strike foul on a bunt, kept in the bunt's play code until the next attempt.
inline constexpr TextCode BuntTwoStrikeFoul{"2K"};
inline constexpr TextCode StolenBase{"SB"};
inline constexpr TextCode CaughtStealing{"CS"};
inline constexpr TextCode CaughtStealingError{"CSE"};
inline constexpr TextCode PickedOff{"PK"};
inline constexpr TextCode Swing{"Swing"};
inline constexpr TextCode SwingStrikeout{"SwingK"};
inline constexpr TextCode SwingHomeRun{"SwingHR"};
// The Yellow X charts: nothing happens (with or without the injury chart), or an injury.
inline constexpr TextCode YellowX{"YellowX"};
inline constexpr TextCode YellowXInjury{"YellowXInj"};
inline constexpr TextCode Injury{"Inj"};
// An automatic-out cell that puts nobody out.
inline constexpr TextCode NoAutoOut{" "};
} // namespace ResultCode

// Whether a result or cell text is one of the codes.
inline bool isOneOf(QStringView text, std::initializer_list<TextCode> codes)
{
    for (TextCode code : codes)
        if (text == code)
            return true;
    return false;
}
