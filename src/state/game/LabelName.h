// A player's name as the game screen's labels on the field show it.
#pragma once

#include <QString>

// His name after its first blank ("Dale Murphy" shows "Murphy", a name of three words its last
// two); a name without a blank whole.
QString labelName(const QString& playerName);
