// A side made in memory for the lineup editing tests: a few batters and pitchers and two saved
// batting lineups, the second of them in use.
#pragma once

#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupWindowState.h"
#include "state/game/GameState.h"

namespace lineuptest {

// Builds one side in memory for the lineup tests, together with the player ids the tests compare
// against. The constructor fills only the visitors: six batters, two pitchers, two batting lineups
// and a depth chart. The helpers work on that same game and window state, so a change made through
// one of them is seen by the next.
enum Player : qint32 {
    Catcher = 1,
    FirstBase = 2,
    Center = 3,
    Short = 4,
    Left = 5,
    Bench = 6,
    Starter = 101,
    Reliever = 102,
};

inline BatterRecord batter(qint32 id, const QString& name, const QString& defText)
{
    BatterRecord b;
    b.playerID = id;
    b.playerName = name;
    b.bats = 65280;
    b.DefText = defText;
    return b;
}

inline PitcherRecord pitcher(qint32 id, const QString& name, const QString& type)
{
    PitcherRecord p;
    p.playerID = id;
    p.playerName = name;
    p.Throws = 255;
    p.pitcherType = type;
    return p;
}

struct LineupFixture {
    GameState game;
    LineupWindowState state;

    LineupFixture()
    {
        GameSide& side = game.Visitor;
        side.Batters
            = {batter(Catcher, "Cat", "C-2 1B-1"), batter(FirstBase, "First", "1B-3"), batter(Center, "Centre", "CF-2"),
                batter(Short, "Short", "SS-2"), batter(Left, "Lefty", "LF-1"), batter(Bench, "Bench", "2B-1")};
        side.Pitchers = {pitcher(Starter, "Ace", "S"), pitcher(Reliever, "Pen", "R")};
        LineupRecord first;
        first.lineupID = 7;
        first.LineupType = "L";
        first.LineupName = "vs Right";
        // Copied before the id and name are set anew, so the type L is all that carries over.
        LineupRecord second = first;
        second.lineupID = 8;
        second.LineupName = "vs Left";
        second.BattingvsL = -1;
        const qint32 ids[] = {Center, Short, FirstBase, Left, Catcher};
        const char* positions[] = {"CF", "SS", "1B", "LF", "C "};
        // Fills batting slots 1 to 5 at indexes 0 to 4. Indexes 5 to 7 get no player, so slot 6
        // shows as an empty row in the grid.
        for (int k = 0; k < 5; ++k) {
            second.playerID[size_t(k)] = ids[k];
            second.Position[size_t(k)] = positions[k];
            second.PlayerType[size_t(k)] = "B";
        }
        second.playerID[8] = Starter;
        second.Position[8] = "P ";
        second.PlayerType[8] = "P";
        second.playerIDP = Starter;
        LineupRecord depth;
        depth.lineupID = 60;
        depth.LineupType = "D";
        side.Lineups = {first, second, depth};
        // Counts from 1: 2 means Lineups[1], the lineup with id 8.
        side.LineupIdx = 2;
    }

    LineupEdit edit(bool useDH = false) { return LineupEdit{game, state, useDH}; }
    // Follows LineupIdx at each call, so after another lineup is loaded it gives that one.
    // LineupIdx must be at least 1 here, since 0 means no lineup in use.
    LineupRecord& lineup() { return game.Visitor.Lineups.edit()[size_t(game.Visitor.LineupIdx - 1)]; }
    // A change in play of the visitors.
    void beginInGame() { state.LookupSide = Side::Visitor; }
};

inline DraggedPlayer fromRoster(qint32 id, const QString& type, const QString& name = "x")
{
    return DraggedPlayer{id, type, name, 0};
}

} // namespace lineuptest
