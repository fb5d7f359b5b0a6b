// Files written whole through QSaveFile.
#include "reports/kit/FileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

WriteStatus writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return {false, QStringLiteral("no file was named")};
    if (QFileInfo(path).isDir())
        return {false, QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(path))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {
            false, QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {false, QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), why)};
    }
    if (!file.commit())
        return {
            false, QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    return {true, {}};
}
