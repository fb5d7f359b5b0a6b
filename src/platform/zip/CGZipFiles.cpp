// Making ZIP archives with libzip.
#include "platform/zip/CGZipFiles.h"

#include "platform/zip/ZipEntryTime.h"
#include "platform/zip/ZipError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace {

// The first name of every run; it names no file.
constexpr char Placeholder[] = "ngzslv";
constexpr qsizetype MaxEntries = 100; // the placeholder and 99 names

bool isPattern(const QString& fileName)
{
    return fileName.contains(QLatin1Char('*')) || fileName.contains(QLatin1Char('?'));
}

// Why a folder that is there cannot be listed (its permissions, a failing disk); empty when it can
// be, or is not there. A folder that cannot be listed would otherwise add no file and say nothing.
QString unlistableReason(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::closedir(listing);
    // Without search permission its names are read but none of its files is reached.
    return info.isExecutable() ? QString() : QString::fromLocal8Bit(std::strerror(EACCES));
}

// The files a pattern matches, letter case ignored; "*.*" matches names without a dot too.
QStringList matchingFiles(const QString& folder, const QString& pattern, bool recurse)
{
    const QString wildcard = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    const QRegularExpression match(
        QRegularExpression::wildcardToRegularExpression(wildcard), QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    QDirIterator entries(folder, QDir::Files, recurse ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (match.match(entries.fileName()).hasMatch())
            files << path;
    }
    files.sort();
    return files;
}

QString libzipMessage(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

void reportProgress(zip_t*, double share, void* progress)
{
    (*static_cast<const std::function<void(double)>*>(progress))(share);
}

} // namespace

CGZipFiles::CGZipFiles()
    : names_{QString::fromLatin1(Placeholder)}
{
}

void CGZipFiles::AddFile(const QString& name)
{
    if (names_.contains(name, Qt::CaseInsensitive))
        throw ZipError(-2147219503, QStringLiteral("CGZip::AddFile"), QStringLiteral("File is already in Zip List"));
    names_ << name;
}

void CGZipFiles::RemoveFile(const QString& name)
{
    // The placeholder stays in the list for the object's whole life.
    for (qsizetype i = 1; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) {
            names_.removeAt(i);
            return;
        }
    throw ZipError(-2147219502, QStringLiteral("CGZip::RemoveFile"), QStringLiteral("File is not in Zip List"));
}

qint32 CGZipFiles::MakeZipFile()
{
    if (names_.size() > MaxEntries)
        throw ZipError(9, QStringLiteral("CGZipFiles::MakeZipFile"), QStringLiteral("Subscript out of range"));
    lastMessage_.clear();

    // Every file is found before the archive is touched, so a missing one changes nothing.
    QStringList files;
    for (qsizetype i = 1; i < names_.size(); ++i) {
        const QFileInfo name(names_[i]);
        const QString folder
            = isPattern(name.fileName()) ? name.path() : (RecurseFolders ? name.filePath() : QString());
        if (const QString why = unlistableReason(folder); !why.isEmpty()) {
            lastMessage_ += QStringLiteral("zip error: cannot read the folder %1: %2\n").arg(folder, why);
            return ZipResult::FileMissing;
        }
        if (isPattern(name.fileName())) {
            files << matchingFiles(name.path(), name.fileName(), RecurseFolders);
        } else if (name.isDir()) {
            if (RecurseFolders)
                files << matchingFiles(name.filePath(), QStringLiteral("*"), true);
        } else if (name.isFile() && name.isReadable()) {
            files << name.filePath();
        } else {
            lastMessage_ += QStringLiteral("zip error: cannot read %1\n").arg(names_[i]);
            return ZipResult::FileMissing;
        }
    }
    // libzip opens the files only as it writes the archive, and then names the archive alone.
    for (const QString& file : files) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            lastMessage_ += QStringLiteral("zip error: cannot read %1: %2\n").arg(file, in.errorString());
            return ZipResult::FileMissing;
        }
    }
    if (files.isEmpty()) {
        lastMessage_ += QStringLiteral("zip error: nothing to do for %1\n").arg(ZipFileName);
        return ZipResult::NothingToDo;
    }

    int openError = 0;
    zip_t* archive = zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_CREATE, &openError);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        lastMessage_ += QStringLiteral("zip error: %1: %2\n").arg(ZipFileName, libzipMessage(&error));
        zip_error_fini(&error);
        return openError == ZIP_ER_NOZIP || openError == ZIP_ER_INCONS ? ZipResult::BadArchive : ZipResult::CannotOpen;
    }
    for (const QString& file : files) {
        const QByteArray entryName = QFileInfo(file).fileName().toUtf8();
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_file_create(QFile::encodeName(file).constData(), 0, -1, &error);
        const zip_int64_t index
            = source ? zip_file_add(archive, entryName.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0
            || zip_file_set_mtime(archive, zip_uint64_t(index), zipEntryTime(QFileInfo(file).lastModified()), 0) < 0) {
            const QString why = source ? libzipMessage(zip_get_error(archive)) : libzipMessage(&error);
            if (index < 0 && source)
                zip_source_free(source);
            zip_error_fini(&error);
            zip_discard(archive);
            lastMessage_ += QStringLiteral("zip error: %1: %2\n").arg(file, why);
            return ZipResult::FileMissing;
        }
        zip_error_fini(&error);
        lastMessage_ += QStringLiteral("  adding: %1\n").arg(QString::fromUtf8(entryName));
    }
    // A share as fine as one file among thousands, so that each file written is told.
    if (Progress)
        zip_register_progress_callback_with_state(archive, 0.00001, reportProgress, nullptr, &Progress);
    // The archive is written here, through a temporary file that replaces it only when whole.
    if (zip_close(archive) != 0) {
        lastMessage_ += QStringLiteral("zip error: %1: %2\n").arg(ZipFileName, libzipMessage(zip_get_error(archive)));
        zip_discard(archive);
        return ZipResult::WriteFailed;
    }
    return ZipResult::Ok;
}
