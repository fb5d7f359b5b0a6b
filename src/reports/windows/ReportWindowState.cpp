// The narrow-screen rule of the report windows.
#include "reports/windows/ReportWindowState.h"

std::uint8_t settledReportState(std::uint8_t state, int screenWidth, NarrowScreenRule rule)
{
    if (screenWidth >= NarrowReportScreenWidth)
        return state > 2 ? 0 : state;
    if (state == 1 && rule == NarrowScreenRule::MaximiseUnlessMinimised)
        return 1;
    return 2;
}
