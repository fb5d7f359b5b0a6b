// The grids of the game results, injury report and notable-games windows.
#pragma once

#include "platform/ui/GridModel.h"
#include "reports/games/GameLogModel.h"
#include "reports/games/GameResultsModel.h"
#include "reports/games/InjuryModel.h"
#include "reports/kit/ReportColors.h"

#include <memory>

// The game results' columns of the game's date and clubs.
inline constexpr int GameResultsDateCol = 0;
inline constexpr int GameResultsVisitorsCol = 1;
inline constexpr int GameResultsHomeCol = 2;
// The game results' link columns, hidden, each before the column of its file's name.
inline constexpr int GameResultsLink1Col = 3;
inline constexpr int GameResultsFile1Col = 4;
inline constexpr int GameResultsLink2Col = 5;
inline constexpr int GameResultsFile2Col = 6;
// The width of a column of file names.
inline constexpr int GameResultsFileWidth = 2700;

// "Date", "Visitors", "Home", a hidden link, "Results File 1", a hidden link, "Results File 2";
// a row per game, the file names green; columns 1200, 2850, 2850, 1, 2700, 1, 2700 twips (the
// date column wide enough for "mm/dd/yyyy").
std::unique_ptr<GridModel> gameResultsGrid(const GameResultsModel& model, const ReportColours& colours);

// "Date", "Player", "Team", "Nbr Days", "Remaining"; a row per player; columns 1200, 1900, 1900,
// 1000, 1000 twips (the date column wide enough for "mm/dd/yyyy").
std::unique_ptr<GridModel> injuryGrid(const std::vector<InjuredPlayer>& players, const ReportColours& colours);

// The game's ID and its link in two hidden columns, then the model's columns, as wide as its
// layout says: notable players 1900, 1300, 650 then 420; notable games 1300, 1900, 400, 400,
// 400, 1900, 400, 400, 400; a player's log 1300, 650 then 420.
inline constexpr int GameLogLinkCol = 1;
std::unique_ptr<GridModel> gameLogGrid(const GameLogModel& model, const ReportColours& colours);
// The grid's width in twips for the model's layout.
int gameLogGridWidth(GameLogModel::Layout layout);
