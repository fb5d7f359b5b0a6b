// Where a club's logo is found on this computer.
#pragma once

#include <QString>

// The file of the club's picture name in the data folder's "Team Images" (its case aside), else
// the program's own logo.
QString teamLogoPath(const QString& dataPath, const QString& imageFile);
