// The team's logo placed beside an exported page or workbook.
#pragma once

#include <QString>

// Copies the logo file into the folder under its own name, unless a file of that name is there
// already (which is then used as it is). Returns the file name the page refers to; empty when
// there is no logo or it could not be placed.
[[nodiscard]] QString placeLogoBeside(const QString& logoPath, const QString& folder);
