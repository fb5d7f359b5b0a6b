/*
 * Puts two clubs and the few fields set below into a fresh program's game and returns it formatted
 * as saved-game bytes, with recording services standing in for the real ones.
 */
#include "support/ClubsSavedGame.h"

#include "game/save/SavedGame.h"
#include "program/Program.h"
#include "support/FakeServices.h"

QByteArray clubsSavedGame(qint32 visitors, const QString& visitorsId, qint32 home, const QString& homeId, qint32 gameId)
{
    FakeServices fakes;
    Program saver(FakeServices::make(fakes));
    GameState& game = saver.game;
    game.Visitor.TeamIdx = visitors;
    game.Visitor.Team.teamID = visitorsId;
    game.Home.TeamIdx = home;
    game.Home.Team.teamID = homeId;
    game.Inning = 1;
    game.play.SheetCode = ChartSheet::Pitcher;
    game.play.BuntChartColumn = 1;
    game.play.StealChartColumn = 1;
    // One default entry per side, so neither list of used pitchers is empty.
    for (GameSide* side : {&game.Visitor, &game.Home})
        side->UsedPitchers.emplace_back();
    saver.pregame.CurrentGameID = gameId;
    return FormatSavedGame(saver, std::nullopt, 0.0f);
}
