// The workbook features need no outside program.
#include "ui/services/DetermineExcel.h"

#include "program/Program.h"

void DetermineExcel(Program& program)
{
    program.app.ExcelAvailable = true;
}
