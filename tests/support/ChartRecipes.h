// Charts for test teams: fixed recipes in place of generated charts, so that a game between two
// test teams runs through every kind of cell of the pitcher's and batter's charts.
#pragma once

#include <QString>
#include <QtGlobal>

class Database;

// Gives every batter of the team the league-average batter's chart (against either hand) with
// walk and strikeout values of 30, and every pitcher the league-average pitcher's chart and a
// weak batting chart without walk or strikeout values. The recipes have no Yellow X cell.
void giveLeagueAverageCharts(Database& season, const QString& teamId);

// Variations on the league average for one player. "power" and "contact" are batters' charts (more
// home runs and strikeouts, or singles in their place); "ace" and "reliever" pitchers' charts
// that get more outs, with the shares the reliever ranking reads. "league-average" suits either.
enum class ChartRecipe { LeagueAverage, Power, Contact, Ace, Reliever };
void giveBatterRecipe(Database& season, qint32 playerID, ChartRecipe recipe);
void givePitcherRecipe(Database& season, qint32 playerID, ChartRecipe recipe);
