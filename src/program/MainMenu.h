// What other windows ask of the main menu; the main window implements it.
#pragma once

class QWidget;

class MainMenu {
public:
    virtual ~MainMenu() = default;

    // Shows the active season's name and the captions that follow its tournament mode again,
    // after season activation or the tournament windows changed them.
    virtual void showActiveSeason() = 0;
    // Fills the five command grids again (new menu colours, a changed tournament state).
    virtual void BuildCommandGrids() = 0;
    // Shows, enables and activates the main window: a window the menu opened calls it when it
    // closes.
    virtual void returnToMainMenu() = 0;
    // The main window, as the parent of dialogs.
    virtual QWidget* mainWindow() = 0;
};
