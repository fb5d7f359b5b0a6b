// The lineup window opened on the offscreen platform over a fixture game: before a game from the
// pre-game set-up, or over a game under way for a change, with helpers that read its lineup grid.
#pragma once

#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/LineupWindowDrag.h"
#include "support/RecordingMainMenu.h"

#include "game/lineup/LineupGrid.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace lineupwindow {

inline void chooseEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline QString lineupCell(frmGameLineups& window, int row, int col)
{
    return window.grdLineups->grid().text(row, col);
}

// Presses a batting slot's label and lets go over the pitcher row.
inline void dragSlotOntoPitcherRow(frmGameLineups& window, int slot)
{
    GridView* lineup = window.grdLineups;
    QTest::mousePress(lineup->viewport(), Qt::LeftButton, {}, cellCentre(lineup, slot, LineupLabelCol));
    QTest::mouseRelease(lineup->viewport(), Qt::LeftButton, {}, cellCentre(lineup, LineupPitcherRow, LineupNameCol));
}

// The batting slot shown at a position; 0 for none.
inline int lineupRowAt(frmGameLineups& window, const QString& position)
{
    for (int row = 1; row <= 9; ++row)
        if (lineupCell(window, row, LineupPosCol) == position)
            return row;
    return 0;
}

class LineupWindow : public ::testing::Test {
protected:
    LineupWindow()
    {
        SeasonBuilder(*fixture.program().season.SeasonDb).addLeague(1, "Test League", "TL");
        fixture.program().mainMenu = &menu;
    }
    ~LineupWindow() override
    {
        // The window goes with its game screen.
        if (frmGame* started = window ? window->gameScreen() : nullptr)
            started->close();
        if (screen)
            screen->close();
        if (window)
            window->close();
        // A lineup window of a game under way refuses a plain close, and a game screen may ask
        // first; both hold this test's Program.
        delete screen.data();
        delete window.data();
    }
    Program& program() { return fixture.program(); }
    GameState& game() { return program().game; }
    RecordingMessageBoxes& boxes() { return *fixture.folder().fakes.messages; }
    QStringList boxTexts()
    {
        QStringList texts;
        for (const MessageBoxRequest& box : boxes().shown)
            texts << box.text;
        return texts;
    }

    // A new game opened on the lineup window, with the game's seams of the test.
    void openPreGame(const ManagerRoles& roles)
    {
        game().Roles = roles;
        LineupWindowLinks links;
        links.gameSeams = [this](Program&) { return FakeGameSeams::make(fakes); };
        links.lineupSeed = 3;
        window = openPreGameLineups(program(), std::move(links));
        ASSERT_TRUE(window);
    }

    // A game set up unattended and opened on its screen, whose Lineup button and changes the game
    // asks for open the lineup window. The visitors are a person's, the home team by default the
    // computer's.
    void openInPlay(bool homeRoles = true)
    {
        window = new frmGameLineups(program(), {});
        GameScreenLinks links;
        links.openLineupScreen = [w = window](frmGame& screen, Side side, LineupChangeReason reason) {
            if (w)
                w->openForChange(screen, side, reason);
        };
        ManagerRoles roles = ManagerRoles::all(false);
        roles.Home = {homeRoles, homeRoles, homeRoles};
        screen = fixture.open(roles, FakeGameSeams::make(fakes), std::move(links));
        ASSERT_TRUE(screen);
    }

    // Real-life lines for both clubs: every pitcher made 5 starts in 40 games.
    void giveRealLines()
    {
        Database& season = *program().season.SeasonDb;
        for (const GameReadyTeam* team : {&fixture.visitors, &fixture.home}) {
            season.execute("UPDATE ZOLTBatters SET LahmanPlayerID = 'b' || playerID WHERE teamID = ?", {team->teamId});
            season.execute("UPDATE ZOLTPitchers SET LahmanPlayerID = 'p' || playerID WHERE teamID = ?", {team->teamId});
            season.execute("INSERT INTO LahmanBatting (playerID, ZOLTTeamID, G, AB, vsLeftAB, vsRightAB) "
                           "SELECT LahmanPlayerID, teamID, 120, 400, 120, 280 FROM ZOLTBatters WHERE teamID = ?",
                {team->teamId});
            season.execute("INSERT INTO LahmanPitching (playerID, ZOLTTeamID, G, GS, IPOuts, BFP) "
                           "SELECT LahmanPlayerID, teamID, 40, 5, 300, 400 FROM ZOLTPitchers WHERE teamID = ?",
                {team->teamId});
        }
    }

    FixtureGame fixture;
    FakeGameSeams fakes;
    RecordingMainMenu menu;
    QPointer<frmGameLineups> window;
    QPointer<frmGame> screen;
};

} // namespace lineupwindow
