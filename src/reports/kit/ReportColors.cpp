// Resolving the report colours.
#include "reports/kit/ReportColors.h"

// Settles a report's colours by testing for two zeros first, since the lone-zero rule alone would
// give text and background the same colour.
ReportColours reportGridColours(std::uint32_t backSetting, std::uint32_t foreSetting, LoneZero loneZero)
{
    if (backSetting == 0 && foreSetting == 0)
        return DesignReportColours;
    const auto resolved
        = [&](std::uint32_t setting) { return setting == 0 && loneZero == LoneZero::BecomesOne ? 1u : setting; };
    return {resolved(backSetting), resolved(foreSetting)};
}
