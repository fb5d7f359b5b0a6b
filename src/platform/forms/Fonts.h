// The Windows fonts the windows name, mapped onto the free metric-compatible fonts.
#pragma once

#include <QFont>
#include <QString>

// The installed family that stands in for a Windows font name ("Arial" gives
// "Liberation Sans"); a name with no stand-in is returned as it is.
QString mappedFontFamily(const QString& windowsName);

// Registers with Qt the font files of `folder` (the fonts the program brings beside itself), so
// that the stand-ins draw as the windows were laid out on a desktop that lacks them. Answers how
// many were taken.
int registerProgramFonts(const QString& folder);

// Registers the stand-ins with Qt once, so that any widget given a Windows font name draws with
// its stand-in. Called at start-up.
void installFontSubstitutions();

// A font by its Windows name, size in points and weight, as the windows' designs give them.
// Names such as "Franklin Gothic Heavy" and "Arial Rounded MT Bold" carry their weight.
QFont windowsFont(const QString& name, double pointSize, bool bold = false);
