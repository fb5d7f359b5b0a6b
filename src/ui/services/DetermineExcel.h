// Whether the workbook features are offered.
#pragma once

struct Program;

// Sets program.app.ExcelAvailable: always true (-1), since the program writes and reads its
// workbooks itself. Opening a written workbook for the user goes through
// program.shell().openWorkbook, which finds this machine's spreadsheet program.
void DetermineExcel(Program& program);
