// One running copy of the program: its state, one plain struct per subsystem, and its services.
#pragma once

#include "platform/db/Database.h"
#include "program/AppState.h"
#include "program/GameSettings.h"
#include "program/MainMenu.h"
#include "program/ReturnFlags.h"
#include "program/ScreenSettings.h"
#include "program/Services.h"
#include "state/game/GameOverState.h"
#include "state/game/GameState.h"
#include "state/game/PreGameState.h"
#include "state/gamedata/GameDataState.h"
#include "state/net/NetState.h"
#include "state/roster/RosterState.h"
#include "state/season/LeagueRules.h"
#include "state/season/SeasonState.h"

#include <memory>

struct Program;

// The open season database; raises DbError when no season is open.
Database& seasonDatabase(Program& program);

struct Program {
    explicit Program(Services services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    AppState app;
    std::unique_ptr<Database> CommonDb;
    SeasonState season;
    GameDataState gameData;
    PreGame pregame;
    GameState game;
    GameOver gameOver;
    LeagueRules rules;
    GameSettings settings;
    ScreenSettings screens;
    RosterState roster;
    NetState net;
    ReturnFlags flags;
    Services services;

    // The main window's menu once the main window is built; none in tests without windows.
    MainMenu* mainMenu = nullptr;

    MessageBoxes& messages() { return *services.messages; }
    FileDialogs& files() { return *services.files; }
    ColorDialogs& colors() { return *services.colors; }
    Shell& shell() { return *services.shell; }
    SoundOutput& sound() { return *services.sound; }
    Waits& waits() { return *services.waits; }
    Dice& dice() { return *services.dice; }
    Printing& printing() { return *services.printing; }
};
