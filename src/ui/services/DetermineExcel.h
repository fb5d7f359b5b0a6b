// Whether the workbook features are offered.
#pragma once

struct Program;

// Sets program.app.ExcelAvailable: always true, since the program writes and reads its
// workbooks itself. Opening a written workbook for the user goes through
// program.shell().openWorkbook, which finds this machine's spreadsheet program.
void DetermineExcel(Program& program);
