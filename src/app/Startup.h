// The start-up of the program: data folder, common database.
#pragma once

struct Program;

// Finds or creates the data folder and opens the common database; false when the program
// cannot go on (the user has been told why).
bool runStartup(Program& program);
