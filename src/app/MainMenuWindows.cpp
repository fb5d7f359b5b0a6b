// The main menu's windows. Each subsystem's window is added here as it is built, for instance:
//     main.setWindowFactory("frmStandings", [](Program& program) { return new frmStandings(program); });
#include "app/MainMenuWindows.h"

#include "app/frmMain.h"

void registerMainMenuWindows(frmMain&) { }
