// The batting leaders window.
#pragma once

#include "reports/windows/LeadersWindow.h"

// Opens the shared leaders window for batting by passing LeaderKind::Batting to its base.
class frmLeadersBatting : public LeadersWindow {
public:
    frmLeadersBatting(Program& program, ReportWindows& reports)
        : LeadersWindow(program, reports, LeaderKind::Batting)
    {
    }
};
