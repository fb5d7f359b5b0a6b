// Loading the game settings at start-up.
#pragma once

#include <QString>
#include <QStringList>

struct Program;

// Reads the GameSettings row into program.settings, VQMFunctionsMode from "VQMmainVQM.ini" in
// DATA08, and then the ScreenSettings row. Sound settings become paths in "Sound Files"; the
// fields only later layouts have are read only when DBVersion is above 1. The numbers the Game
// Play Settings window chooses from a list (the result delay, the opponent's wait, the font
// sizes and the animation speed) are brought into the list's range, and one that is no number
// takes its value of a new data folder, as does any other whole number of the row that is no
// number: the answer names each of those, and then those of the ScreenSettings row (see
// LoadScreenSettings). Raises DbError for a
// missing row or field, a Null in a field without a default, or another value that does not fit.
QStringList LoadGameSettings(Program& program);

// The main menu picture: MainMenuImage in "Ballpark Images" when it is there, else the default
// "BallparkArlington2.JPG" of that folder. The name is looked up without regard to case.
QString mainMenuPicturePath(const Program& program);
