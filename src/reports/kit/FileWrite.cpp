// Files written whole through QSaveFile, and plain copies.
#include "reports/kit/FileWrite.h"

#include <QDir>
#include <QFile>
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

WriteStatus copyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(source), in.errorString())};
    // A link of that name is replaced, never written through.
    QFile::remove(target);
    QFile out(target);
    if (!out.open(QIODevice::NewOnly))
        return {
            false, QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(target), out.errorString())};
    char buffer[65536];
    qint64 got = 0;
    bool copied = true;
    while (copied && (got = in.read(buffer, sizeof buffer)) > 0)
        copied = out.write(buffer, got) == got;
    copied = copied && got == 0 && out.flush();
    const QString why = copied ? QString() : (got < 0 ? in.errorString() : out.errorString());
    out.close();
    if (copied && out.error() == QFileDevice::NoError)
        return {true, {}};
    out.remove();
    return {false,
        QStringLiteral("%1 could not be copied to %2: %3")
            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), why)};
}
