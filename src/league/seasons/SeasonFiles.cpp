// Season file copies and removals.
#include "league/seasons/SeasonFiles.h"

#include "league/seasons/SeasonPaths.h"
#include "platform/sys/FolderListing.h"
#include "platform/sys/SaveFileCommit.h"
#include "platform/sys/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Copies and removes files and folder trees for the seasons, reporting each failure as a
// SeasonResult with text for the user. Folder copies go entry by entry through copyFileWhole,
// which replaces a target only when its temporary file is committed. The functions taking a season
// name run checkSeasonFolder before they delete; removeFolderTree and removeFolderKeepingArchives
// take a bare path and check nothing about where it lies, so their callers must.
fs::path nativePath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

} // namespace

SeasonResult copyFileWhole(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return SeasonResult::failure(QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString()));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return SeasonResult::failure(QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
    char buffer[65536];
    qint64 got = 0;
    int error = 0;
    // Leaves with got at 0 at the end of the file, below 0 on a read error, and above 0 only when
    // a write fell short. A file of 150000 bytes is read as 65536, 65536 and 18928, then 0.
    while ((got = in.read(buffer, sizeof buffer)) > 0) {
        // Cleared before each write, so that a reason left by an earlier call is not reported for
        // this one.
        errno = 0;
        if (out.write(buffer, got) != got) {
            error = errno;
            break;
        }
    }
    if (got != 0 || in.error() != QFileDevice::NoError) {
        const QString why = got > 0 ? writeFailureReason(out, error) : in.errorString();
        // After cancelWriting, commit drops the temporary file and leaves the target as it was.
        out.cancelWriting();
        out.commit();
        return SeasonResult::failure(QStringLiteral("%1 could not be copied to %2: %3").arg(source, target, why));
    }
    errno = 0;
    if (!commitWhole(out))
        return SeasonResult::failure(
            QStringLiteral("%1 cannot be written: %2").arg(target, writeFailureReason(out, errno)));
    return SeasonResult::success();
}

SeasonResult copyFolderTree(const QString& source, const QString& target)
{
    if (const QString why = unlistableReason(source); !why.isEmpty())
        return SeasonResult::failure(QStringLiteral("The folder %1 cannot be read: %2").arg(source, why));
    if (!QDir().mkpath(target))
        return SeasonResult::failure(QStringLiteral("The folder %1 cannot be made.").arg(target));
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Skipped before isDir is asked, which follows links: a link to a parent folder would
        // otherwise make the recursion endless.
        if (entry.isSymLink())
            continue;
        const QString copy = target + QLatin1Char('/') + entry.fileName();
        const SeasonResult result
            = entry.isDir() ? copyFolderTree(entry.filePath(), copy) : copyFileWhole(entry.filePath(), copy);
        if (!result.ok())
            return result;
    }
    return SeasonResult::success();
}

SeasonResult removeFolderTree(const QString& folder)
{
    const fs::path root = nativePath(folder);
    std::error_code error;
    // Asks about the path itself rather than what it points at, so a link whose target is gone is
    // still found and removed.
    const fs::file_status status = fs::symlink_status(root, error);
    if (!fs::exists(status))
        return SeasonResult::success();
    // A link is removed itself; what it points at is not touched.
    if (fs::is_symlink(status)) {
        if (!fs::remove(root, error))
            return SeasonResult::failure(QStringLiteral("%1 could not be removed.").arg(folder));
        return SeasonResult::success();
    }
    // Entries of a read-only folder cannot be removed: make every folder writable first.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // is_directory follows links, so without the second test the permissions of a folder
        // outside the tree would be changed. The iterator enters a subfolder on the next
        // increment, after it was made accessible here.
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        // A folder whose permissions cannot be changed does not end the walk; remove_all decides
        // whether the removal worked.
        error.clear();
    }
    error.clear();
    fs::remove_all(root, error);
    if (error)
        return SeasonResult::failure(QStringLiteral("%1 could not be removed completely: %2")
                                         .arg(folder, QString::fromLocal8Bit(error.message().c_str())));
    return SeasonResult::success();
}

SeasonResult checkSeasonFolder(const QString& dataPath, const QString& seasonName)
{
    const QString folder = seasonFolderPath(dataPath, seasonName);
    const SeasonResult refused = SeasonResult::failure(
        QStringLiteral("The folder of season %1 is not a season folder in DATA08.").arg(seasonName));
    if (folder.isEmpty())
        return refused;
    const QFileInfo info(folder);
    // exists follows links and is false for a dangling one, which must reach the refusal below
    // instead of passing as a missing folder.
    if (!info.exists() && !info.isSymLink())
        return SeasonResult::success();
    // A link may lead anywhere: nothing is deleted through it, and the person is told it is one.
    if (info.isSymLink())
        return SeasonResult::failure(
            QStringLiteral("The folder of season %1 is a link to %2, not a season folder in DATA08: nothing is "
                           "deleted through it.")
                .arg(seasonName, QDir::toNativeSeparators(info.symLinkTarget())));
    const QString data08 = QDir(data08Path(dataPath)).canonicalPath();
    // Both sides are resolved, so DATA08 may itself be reached through a link. A folder resolving
    // to DATA08/a/b has the parent DATA08/a and is refused, as is DATA08 itself.
    if (!info.isDir() || data08.isEmpty() || QFileInfo(info.canonicalFilePath()).canonicalPath() != data08
        || info.canonicalFilePath() == data08)
        return refused;
    return SeasonResult::success();
}

SeasonResult removeSeasonFolder(const QString& dataPath, const QString& seasonName)
{
    const SeasonResult check = checkSeasonFolder(dataPath, seasonName);
    if (!check.ok())
        return check;
    return removeFolderTree(seasonFolderPath(dataPath, seasonName));
}

QStringList archivesInFolder(const QString& folder)
{
    QStringList archives;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // suffix is the part after the last dot, so "Backup.ZIP" and "a.b.zip" count. A link to an
    // archive does not, and is removed with the rest.
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink() && entry.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0)
            archives << entry.fileName();
    return archives;
}

bool holdsOnlyArchives(const QString& folder)
{
    const QStringList archives = archivesInFolder(folder);
    // The archives are among the entries listed here, so equal counts mean there is nothing else:
    // two archives and a database give 3 against 2, hence false. An empty folder is false too.
    return !archives.isEmpty()
        && QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size()
        == archives.size();
}

SeasonResult removeFolderKeepingArchives(const QString& folder, QStringList* kept)
{
    const QStringList archives = archivesInFolder(folder);
    if (archives.isEmpty())
        return removeFolderTree(folder);
    std::error_code error;
    // Entries of a read-only folder cannot be removed. This folder alone is enough, since
    // removeFolderTree does the same for each subfolder.
    fs::permissions(nativePath(folder), fs::perms::owner_all, fs::perm_options::add, error);
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Only names directly in the folder are spared; an archive inside a subfolder goes with
        // it.
        if (archives.contains(entry.fileName()))
            continue;
        if (SeasonResult removed = removeFolderTree(entry.filePath()); !removed.ok())
            return removed;
    }
    if (kept)
        *kept = archives;
    return SeasonResult::success();
}

SeasonResult removeSeasonFolderKeepingArchives(const QString& dataPath, const QString& seasonName, QStringList& kept)
{
    // Cleared first, so that a refusal, a failed removal or a folder without archives leaves no
    // names from an earlier call.
    kept.clear();
    const SeasonResult check = checkSeasonFolder(dataPath, seasonName);
    if (!check.ok())
        return check;
    return removeFolderKeepingArchives(seasonFolderPath(dataPath, seasonName), &kept);
}
