// Game files on disk, written through a temporary file.
#include "game/seams/GameFiles.h"

#include "platform/sys/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool DiskGameFiles::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> DiskGameFiles::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool DiskGameFiles::exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool DiskGameFiles::remove(const QString& path)
{
    return QFile::remove(path);
}

QString SavedGameFile(const QString& dataPath, const QString& seasonName, std::int32_t gameId, bool exhibition)
{
    const QString name = exhibition ? QStringLiteral("ExhGame.txt") : QStringLiteral("SaveGame%1.txt").arg(gameId);
    return joinPath(dataPath, QStringLiteral("\\DATA08\\") + seasonName + QLatin1Char('\\') + name);
}
