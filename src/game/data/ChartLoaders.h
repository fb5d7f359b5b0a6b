// Loading the seven common chart tables of the common database into the game's charts.
#pragma once

class Database;
struct CommonCharts;

// Each fills rows 1..n of its chart from the table's rows in stored order (the error chart in
// letter order) and leaves the rows after n as they were; an empty table loads nothing. Each
// raises DbError, keeping the rows stored so far, when the table or a field is missing, a
// field read is Null, or the table has more rows than the chart (nothing of the first extra
// row is stored).
void LoadMgrDecChart(Database& common, CommonCharts& charts);
void LoadBuntChart(Database& common, CommonCharts& charts);
void LoadStolenBaseChart(Database& common, CommonCharts& charts);
void LoadErrorRatingChart(Database& common, CommonCharts& charts);
void LoadFieldingChart(Database& common, CommonCharts& charts);
void LoadYellowXChartInjuries(Database& common, CommonCharts& charts);
// Loads the first row only; raises DbError as well when the table has no row.
void LoadYellowXChartBasic(Database& common, CommonCharts& charts);
// The charts a game plays with: the manager-decision, bunt, steal, error-rating and fielding
// charts, and the yellow-X chart the rules name (the one with injuries, or the basic one).
void LoadPlayCharts(Database& common, CommonCharts& charts, bool yellowXInjuries);
