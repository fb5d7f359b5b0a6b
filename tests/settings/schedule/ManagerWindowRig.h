// An active season of two game-ready teams for the computer manager's and the scheduled lineups'
// windows, the home team current.
#pragma once

#include "data/SeasonActivation.h"
#include "data/roster/RosterLoading.h"
#include "program/Program.h"
#include "support/GameReadyTeam.h"
#include "support/TestDataFolder.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

// Sets up a program over a fresh season for window tests to share. Order matters in the
// constructor: the season is activated before db() is used, both teams are stored before the team
// list is read, and the current team is set before its batters, pitchers and lineups are loaded.
class ManagerWindowTest : public ::testing::Test {
protected:
    ManagerWindowTest()
    {
        folder.addSeason(QStringLiteral("Replay"), true);
        program = folder.makeProgram();
        CheckActiveSeason(*program);
        visitors = addGameReadyTeam(db(), QStringLiteral("VIS"), QStringLiteral("Visiting Club"));
        home = addGameReadyTeam(db(), QStringLiteral("HOM"), QStringLiteral("Home Club"));
        program->roster.CurrentTeamID = home.teamId;
        program->roster.CurrentTeamIdx = home.teamIdx;
        LoadAllTeams(*program);
        LoadTeamBatters(*program);
        LoadTeamPitchers(*program);
        LoadTeamLineups(*program);
    }

    Database& db() { return *program->season.SeasonDb; }
    RecordingMessageBoxes& messages() { return *folder.fakes.messages; }
    static QWidget* shown(const QString& name)
    {
        // Only visible top-level windows count; a hidden one of that name gives null, like none at
        // all.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        return nullptr;
    }

    // Declared before the program so that it is destroyed after it.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    GameReadyTeam visitors, home;
};
