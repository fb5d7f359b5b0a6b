// The windows the main menu opens, registered with the main window by name.
#pragma once

class frmMain;

// Gives the main window a factory for every window of the menu that the program has. A row
// whose window is not registered here is shown as unavailable.
void registerMainMenuWindows(frmMain& main);
