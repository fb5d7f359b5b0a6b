// How the report windows plug into the main menu and the game screen: a report window
// registered here gets its main-menu row, the game screen's link and the other report windows'
// links.
#pragma once

#include "reports/windows/ReportWindows.h"

class frmMain;
struct GameScreenLinks;
struct Program;

// The report windows of the main window's program, made with it.
ReportWindows& reportWindowsOf(frmMain& main);

// Registers a report window with the report windows and its row with the main menu.
void registerReportWindow(frmMain& main, ReportKind kind, ReportWindowFactory factory);

// The game screen's report links through the report windows: a link is available when its window
// is (the standings link of a tournament season when the tournament window is), and a report
// window opened from it goes back to the screen.
void plugReportLinks(GameScreenLinks& links, Program& program, ReportWindows& reports);
