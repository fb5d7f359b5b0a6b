// The report colours: the grid colours of the game settings as the report windows and exports
// use them.
#pragma once

#include "platform/ui/Palette.h"

#include <cstdint>

// Colour numbers (0x00BBGGRR).
struct ReportColours {
    std::uint32_t back = 0;
    std::uint32_t fore = 0;

    bool operator==(const ReportColours&) const = default;
};

// The design colours, used when both settings are 0: white on &H00003F40.
inline constexpr ReportColours DesignReportColours{0x003F40, Palette::White};

// What a window does when only one of the two settings is 0: keep it (black), or take colour 1.
enum class LoneZero { StaysBlack, BecomesOne };

// The colours of the settings ReportGridsBackColor and ReportGridsForeColor: the design colours
// when both are 0, else the pair, a lone 0 treated by the window's rule.
ReportColours reportGridColours(std::uint32_t backSetting, std::uint32_t foreSetting, LoneZero loneZero);
