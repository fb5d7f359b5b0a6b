// A main menu that counts what other code asked of it, for tests without the main window.
#pragma once

#include "program/MainMenu.h"

class RecordingMainMenu : public MainMenu {
public:
    int seasonShown = 0;
    int gridsBuilt = 0;
    int returns = 0;

    void showActiveSeason() override { ++seasonShown; }
    void BuildCommandGrids() override { ++gridsBuilt; }
    void returnToMainMenu() override { ++returns; }
    QWidget* mainWindow() override { return nullptr; }
};
