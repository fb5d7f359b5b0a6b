// A club's team row: its names, colours and picture.
#pragma once

#include <QString>

#include <optional>

struct TeamColors {
    qint32 HmBackClr;
    qint32 HmForeClr;
    qint32 RdBackClr;
    qint32 RdForeClr;
};

// The colours of a franchise (compared with case); white and black for one the table lacks.
TeamColors teamColorsFor(const QString& franchId);
// The scheme of a club imported without team colours: home black on white, road white on black.
TeamColors plainTeamColors();

// The club's short name: four clubs have fixed ones, any other takes the text after its last blank.
QString teamShortName(const QString& name);
// "1985 Atlanta Braves" with the year option, else the name.
QString teamFullName(int yearID, const QString& name, bool includeYear);

// The first picture (".jpg", ".bmp", ".gif", any case) of the folder, in name order, whose name
// contains the short name without its first blank, compared without regard to case. Nothing
// when none does or the folder is missing.
std::optional<QString> findTeamPicture(const QString& teamImagesFolder, const QString& shortName);

// "Importing  1985 Atlanta Braves - Please Wait"
QString teamImportCaption(int yearID, const QString& name);
// A year as the captions write it: a blank for its sign, then the digits.
QString yearWithSign(int yearID);
