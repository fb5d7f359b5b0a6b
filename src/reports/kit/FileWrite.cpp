// Files written whole through QSaveFile, and plain copies.
#include "reports/kit/FileWrite.h"

#include "platform/sys/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Writes and copies files, giving the outcome back as a WriteStatus whose messages show paths with
// native separators. writeWholeFile fills QSaveFile's temporary file, so the file at the path
// changes only at commit. copyFile removes the target first and then streams into it, so a write
// that fails there costs the earlier file. Both clear errno just before a system step and read it
// just after, because writeFailureReason takes it together with the file and an older value would
// mislead.
WriteStatus writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return {false, QStringLiteral("no file was named")};
    if (QFileInfo(path).isDir())
        return {false, QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(path))};
    const auto notWritten = [&](const QSaveFile& file, int error) {
        const QString reason = writeFailureReason(file, error);
        return WriteStatus{
            false, QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason), reason};
    };
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return notWritten(file, errno);
    errno = 0;
    // The write may only fill a buffer, so the flush brings a full disk to light here, while the
    // new file can still be dropped.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Kept before cancelWriting, which may itself change errno.
        const int error = errno;
        file.cancelWriting();
        return notWritten(file, error);
    }
    errno = 0;
    if (!file.commit())
        return notWritten(file, errno);
    return {true, {}};
}

WriteStatus copyFile(const QString& source, const QString& target)
{
    QFile in(source);
    // The source is opened before the target is removed, so an unreadable source leaves the target
    // as it was.
    if (!in.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(source), in.errorString())};
    // A link of that name is replaced, never written through.
    QFile::remove(target);
    QFile out(target);
    errno = 0;
    // NewOnly fails when the name still exists, for instance because the removal above did not
    // succeed.
    if (!out.open(QIODevice::NewOnly))
        return {false,
            QStringLiteral("%1 cannot be written: %2")
                .arg(QDir::toNativeSeparators(target), writeFailureReason(out, errno))};
    char buffer[65536];
    qint64 got = 0;
    bool copied = true;
    int error = 0;
    while (copied && (got = in.read(buffer, sizeof buffer)) > 0) {
        errno = 0;
        copied = out.write(buffer, got) == got;
        error = errno;
    }
    if (copied && got == 0) {
        errno = 0;
        copied = out.flush();
        error = errno;
    }
    const QString why = copied ? QString() : (got < 0 ? in.errorString() : writeFailureReason(out, error));
    out.close();
    if (copied && out.error() == QFileDevice::NoError)
        return {true, {}};
    out.remove();
    return {false,
        QStringLiteral("%1 could not be copied to %2: %3")
            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), why)};
}
