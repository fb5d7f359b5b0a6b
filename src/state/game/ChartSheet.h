// The chart sheets a throw is settled on, and the codes saved games and internet messages name
// them by.
#pragma once

#include <QString>

#include <optional>

enum class ChartSheet {
    None, // no sheet in force yet, or cleared for the other machine's pitcher's chart
    Pitcher,
    PitcherStamina,
    Batter,
    WalkStrikeout, // the batter's walk/strikeout sub-chart
    YellowX,
    YellowXInjury,
    Bunt,
    Steal,
    MgrDecision,
};

struct ChartSheetCode {
    ChartSheet sheet;
    const char* code;
};

inline constexpr ChartSheetCode ChartSheetCodes[] = {
    {ChartSheet::None, ""},
    {ChartSheet::Pitcher, "P"},
    {ChartSheet::PitcherStamina, "PS"},
    {ChartSheet::Batter, "B"},
    {ChartSheet::WalkStrikeout, "BBSO"},
    {ChartSheet::YellowX, "X"},
    {ChartSheet::YellowXInjury, "XI"},
    {ChartSheet::Bunt, "Bt"},
    {ChartSheet::Steal, "S"},
    {ChartSheet::MgrDecision, "M"},
};

inline QString sheetCode(ChartSheet sheet)
{
    for (const ChartSheetCode& entry : ChartSheetCodes)
        if (entry.sheet == sheet)
            return QLatin1String(entry.code);
    return QString();
}

// The sheet of a code ("" is None); nothing for a code no sheet has.
inline std::optional<ChartSheet> chartSheetOfCode(const QString& code)
{
    for (const ChartSheetCode& entry : ChartSheetCodes)
        if (code == QLatin1String(entry.code))
            return entry.sheet;
    return std::nullopt;
}
