// Loading the seven common chart tables of the common database into the game's charts.
#pragma once

struct Program;

// Each fills rows 1..n of its chart from the table's rows in stored order (the error chart in
// letter order) and leaves the rows after n as they were; an empty table loads nothing. Each
// raises DbError, keeping the rows stored so far, when the table or a field is missing, a
// field read is Null, or the table has more rows than the chart (nothing of the first extra
// row is stored).
void LoadMgrDecChart(Program& program);
void LoadBuntChart(Program& program);
void LoadStolenBaseChart(Program& program);
void LoadErrorRatingChart(Program& program);
void LoadFieldingChart(Program& program);
void LoadYellowXChartInjuries(Program& program);
// Loads the first row only; raises DbError as well when the table has no row.
void LoadYellowXChartBasic(Program& program);
