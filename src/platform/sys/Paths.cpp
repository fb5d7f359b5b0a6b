// Paths of the data folder and the program's own files.
#include "platform/sys/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

std::optional<QString> resolveDataFolder()
{
    const QString overridden = qEnvironmentVariable(DataFolderVariable);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(documents) + QStringLiteral("/Tarquel Baseball Files");
}

QString localPath(const QString& windowsPath)
{
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = path.startsWith(QLatin1Char('/'));
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (auto& part : parts)
        if (part.compare(QLatin1String(Data08Folder), Qt::CaseInsensitive) == 0)
            part = QLatin1String(Data08Folder);
    QString joined = parts.join(QLatin1Char('/'));
    if (absolute)
        joined.prepend(QLatin1Char('/'));
    if (path.endsWith(QLatin1Char('/')) && !joined.endsWith(QLatin1Char('/')))
        joined += QLatin1Char('/');
    return joined;
}

QString joinPath(const QString& folder, const QString& relative)
{
    // Only the relative part is the program's own spelling: the folder is the user's, and a
    // folder of the user's named "data08" keeps its name.
    QString joined = folder;
    while (joined.size() > 1 && joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    const QString tail = localPath(QLatin1Char('/') + relative);
    return joined == QLatin1String("/") ? tail : joined + tail;
}

std::optional<QString> findFileIgnoringCase(const QString& folder, const QString& fileName)
{
    // The folder is a path of this system, spelt as the user's disk spells it: it is not
    // rewritten the way the program's own Windows-style paths are.
    const QDir dir(folder);
    // Only a bare name names a file of this folder: "..\x" or "sub/x" would lead out of it.
    const bool bareName = !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
        && fileName != QLatin1String(".") && fileName != QLatin1String("..");
    if (fileName.isEmpty() || !bareName || !dir.exists())
        return std::nullopt;
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const auto& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return std::nullopt;
}

QString programFolder()
{
    const QString overridden = qEnvironmentVariable(AssetsFolderVariable);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/assets");
}
