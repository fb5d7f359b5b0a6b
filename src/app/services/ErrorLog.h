// The report of an unexpected run-time error: the error log file and a red message box.
#pragma once

#include <QString>

struct Program;

// The text a reporting procedure puts in ErrorLocation: its location followed at once by
// "Runtime Error: " and the error number, with a leading blank when it is not negative.
QString runtimeErrorText(const QString& location, int errorNumber);

// Writes program.app.ErrorLocation into "TarquelErrorLog.txt" in DATA08 (replacing the file) and
// tells the user in a red message box.
void WriteErrorLog(Program& program);
