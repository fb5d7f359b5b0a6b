// The pictures of a resumed game as this computer holds them.
#pragma once

#include <QString>

struct BallparkData;
struct GameState;

// A saved game names its clubs' logos, its park's picture and its players' pictures by the full
// paths of the computer that saved it, which on another computer (or after the program or the data
// folder has moved) name nothing. Each path that is no file of the folder where this copy keeps
// that picture in `dataPath` is looked for again there by its file's name: a logo in "Team Images"
// (else the program's own), a park in "Ballpark Images", a player in "Player Images" (else none).
void findSavedPicturesHere(GameState& game, BallparkData& park, const QString& dataPath);
