// The program's run: the application object, numbers in the C locale whatever the user's
// language, the font substitutions, one Program with the real services, its main window and the
// event loop. The two-process internet tests run the program so, with a person at its windows.
#pragma once

#include <functional>

class frmMain;
struct Program;

// Returns the event loop's exit code, or at once when the start-up ends the program. `started`
// is called once the start-up has shown the main menu.
int runProgram(int argc, char** argv, const std::function<void(Program&, frmMain&)>& started = {});
