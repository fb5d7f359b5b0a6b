// The report of an unexpected run-time error: the error log file and a red message box.
#pragma once

#include <QString>

#include <exception>

struct Program;

// The location text of a window's procedure: the window's name, a comma, the procedure's words
// and a comma ("frmMain,DetermineDataPath,").
QString windowErrorLocation(const QString& windowName, const QString& procedureWords);

// The location text of a shared routine: "Module1, " and the routine's name.
QString moduleErrorLocation(const QString& routineName);

// The text a reporting procedure puts in ErrorLocation: its location followed at once by
// "Runtime Error: " and the error number, with a leading blank when it is not negative.
QString runtimeErrorText(const QString& location, int errorNumber);

// The path of the error log: "TarquelErrorLog.txt" in the data folder's DATA08 folder.
QString errorLogPath(const QString& dataPath);

// Writes program.app.ErrorLocation as the one line of the error log (the file is replaced, the
// line ends in CR LF), then tells the user in a red message box with the location and the last
// internet-play message. The box is shown even when the log cannot be written (no data folder
// yet, or no DATA08 in it); returns whether the log was written.
bool WriteErrorLog(Program& program);

// Sets program.app.ErrorLocation to runtimeErrorText(location, errorNumber) and reports it.
bool WriteErrorLog(Program& program, const QString& location, int errorNumber);

// The same, with what went wrong and where (the file or folder named) on a line of its own after
// the location, in the log and in the message.
bool WriteErrorLog(Program& program, const QString& location, int errorNumber, const QString& why);

// The error number of an unexpected error: a database error's own number, 9 for an index out
// of range, 7 for memory that ran out, 5 for any other.
int errorNumber(const std::exception& error);

// Reports an unexpected error under its number; a damaged database file, or a field missing from
// one, is named with it.
bool WriteErrorLog(Program& program, const QString& location, const std::exception& error);
