// The pitching leaders window.
#pragma once

#include "reports/windows/LeadersWindow.h"

// Opens the shared leaders window for pitching by passing LeaderKind::Pitching to its base.
class frmLeadersPitching : public LeadersWindow {
public:
    frmLeadersPitching(Program& program, ReportWindows& reports)
        : LeadersWindow(program, reports, LeaderKind::Pitching)
    {
    }
};
