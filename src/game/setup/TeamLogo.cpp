/*
 * Tries the club's picture first and otherwise names the logo in the program's folder, whose
 * presence is not checked here.
 */
#include "game/setup/TeamLogo.h"

#include "platform/sys/Paths.h"

QString teamLogoPath(const QString& dataPath, const QString& imageFile)
{
    if (!imageFile.isEmpty())
        if (auto found = findFileIgnoringCase(joinPath(dataPath, QStringLiteral("Team Images")), imageFile))
            return *found;
    return joinPath(programFolder(), QStringLiteral("TarquelBaseballLogo15b.jpg"));
}
