// The codes of chart cells and play results, compared as the charts write them.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <initializer_list>

// Play results as the charts write them and the game stores them in its play fields.
namespace ResultCode {
inline constexpr QLatin1StringView Single{"1"};
inline constexpr QLatin1StringView SinglePlus{"1+"};
inline constexpr QLatin1StringView SingleStar{"1*"};
inline constexpr QLatin1StringView Double{"2"};
inline constexpr QLatin1StringView DoubleStar{"2*"};
inline constexpr QLatin1StringView Triple{"3"};
inline constexpr QLatin1StringView HomeRun{"HR"};
// The outfield hits and flies on which a runner may try for more.
inline constexpr QLatin1StringView OutfieldSingle{"(1)"};
inline constexpr QLatin1StringView OutfieldSinglePlus{"(1+)"};
inline constexpr QLatin1StringView OutfieldDouble{"(2)"};
inline constexpr QLatin1StringView OutfieldFly{"(F)"};
inline constexpr QLatin1StringView OutfieldSacrificeFly{"(SF)"};
inline constexpr QLatin1StringView Fly{"F"};
inline constexpr QLatin1StringView SacrificeFly{"SF"};
inline constexpr QLatin1StringView Ground{"G"};
inline constexpr QLatin1StringView GroundStar{"G*"};
inline constexpr QLatin1StringView FieldersChoice{"FC"};
inline constexpr QLatin1StringView DoublePlay{"DP"};
inline constexpr QLatin1StringView DefenceOut{"D"};
inline constexpr QLatin1StringView Strikeout{"K"};
inline constexpr QLatin1StringView Walk{"BB"};
inline constexpr QLatin1StringView HitByPitch{"HBP"};
inline constexpr QLatin1StringView WildPitch{"WP"};
inline constexpr QLatin1StringView PassedBall{"PB"};
inline constexpr QLatin1StringView Balk{"BK"};
inline constexpr QLatin1StringView Error{"E"};
inline constexpr QLatin1StringView ErrorPlus{"E+"};
inline constexpr QLatin1StringView ErrorPlusPlus{"E++"};
inline constexpr QLatin1StringView ErrorD{"ED"};
inline constexpr QLatin1StringView SacrificeHit{"SH"};
inline constexpr QLatin1StringView SacrificeHitFielded{"SHF"};
inline constexpr QLatin1StringView SacrificeHitError{"SHE"};
inline constexpr QLatin1StringView BuntMiss{"BuntMiss"};
// A two-strike foul on a bunt, kept in the bunt's play code until the next attempt.
inline constexpr QLatin1StringView BuntTwoStrikeFoul{"2K"};
inline constexpr QLatin1StringView StolenBase{"SB"};
inline constexpr QLatin1StringView CaughtStealing{"CS"};
inline constexpr QLatin1StringView CaughtStealingError{"CSE"};
inline constexpr QLatin1StringView PickedOff{"PK"};
inline constexpr QLatin1StringView Swing{"Swing"};
inline constexpr QLatin1StringView SwingStrikeout{"SwingK"};
inline constexpr QLatin1StringView SwingHomeRun{"SwingHR"};
// The Yellow X charts: nothing happens (with or without the injury chart), or an injury.
inline constexpr QLatin1StringView YellowX{"YellowX"};
inline constexpr QLatin1StringView YellowXInjury{"YellowXInj"};
inline constexpr QLatin1StringView Injury{"Inj"};
// An automatic-out cell that puts nobody out.
inline constexpr QLatin1StringView NoAutoOut{" "};
} // namespace ResultCode

// Whether a result or cell text is one of the codes.
inline bool isOneOf(const QString& text, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (text == QLatin1String(code))
            return true;
    return false;
}

inline bool isOneOf(const QString& text, std::initializer_list<QLatin1StringView> codes)
{
    for (QLatin1StringView code : codes)
        if (text == code)
            return true;
    return false;
}
