// Loading the game settings at start-up.
#pragma once

#include <QString>

struct Program;

// Reads the GameSettings row into program.settings, VQMFunctionsMode from "VQMmainVQM.ini" in
// DATA08, and then the ScreenSettings row. Sound settings become paths in "Sound Files"; the
// fields only later layouts have are read only when DBVersion is above 1. Raises DbError for a
// missing row or field, a Null in a field without a default, or a value that does not fit.
void LoadGameSettings(Program& program);

// The main menu picture: MainMenuImage in "Ballpark Images" when it is there, else the default
// "BallparkArlington2.JPG" of that folder. The name is looked up without regard to case.
QString mainMenuPicturePath(const Program& program);
