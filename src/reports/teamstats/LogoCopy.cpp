// Placing a team's logo beside an export.
#include "reports/teamstats/LogoCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Gives an export a logo it can refer to by bare file name, copying the file into the export's
// folder when needed.
QString placeLogoBeside(const QString& logoPath, const QString& folder)
{
    if (logoPath.isEmpty() || !QFileInfo(logoPath).isFile())
        return {};
    const QString fileName = QFileInfo(logoPath).fileName();
    const QString target = QDir(folder).filePath(fileName);
    // Checked first because QFile::copy does not overwrite and would report failure for a file
    // already there.
    if (QFileInfo::exists(target))
        return fileName;
    return QFile::copy(logoPath, target) ? fileName : QString();
}
