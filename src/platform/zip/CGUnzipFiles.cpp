// Extracting ZIP archives with libzip.
#include "platform/zip/CGUnzipFiles.h"

#include "platform/zip/ZipError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

bool fits16Bits(qint32 value)
{
    return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
}

// Closes the archive when it goes out of scope.
struct ArchiveReader {
    // Each return after zip_open succeeds relies on this to close the archive. zip_discard drops
    // the handle without writing anything back, which suits an archive that is only read.
    zip_t* archive = nullptr;
    ~ArchiveReader()
    {
        if (archive)
            zip_discard(archive);
    }
};

// The bytes an entry takes in the archive, at most the archive's own size (a damaged entry may
// say more).
qint64 packedSize(zip_t* archive, zip_int64_t index, qint64 archiveSize)
{
    // 0 stands for an unknown size, so the caller must not divide by the result as it is. The
    // upper bound keeps an overstated size from loosening the expansion limit, and keeps the cast
    // to a signed number from turning negative.
    zip_stat_t stat;
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return 0;
    return qint64(std::min<zip_uint64_t>(stat.comp_size, zip_uint64_t(archiveSize)));
}

} // namespace

bool isBareEntryName(const QString& name)
{
    // A name with a NUL is refused because a path handed on as a C string would end there and name
    // another file.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString CGUnzipFiles::tooLarge() const
{
    // Shifting by 20 turns bytes into MB: the default of 4 << 30 is shown as 4096. The text says
    // nothing was kept, so a caller that has already written files removes them first.
    return QStringLiteral("unzip error: %1 unpacks to more than %2 MB, or to far more than its own size; it "
                          "is refused as damaged, and nothing of it was kept\n")
        .arg(ZipFileName, QString::number(MaxUnpackedBytes >> 20));
}

qint64 CGUnzipFiles::entryLimit(const QString& name) const
{
    return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? MaxTextEntryBytes : MaxOtherEntryBytes;
}

// Relies on names[i] being the name of archive entry i, which holds because Unzip collects the
// names in index order. It reads only the archive's directory, so it can run before the target
// folder exists.
qint32 CGUnzipFiles::checkEntries(zip_t* archive, const QStringList& names)
{
    if (MaxEntries > 0 && names.size() > MaxEntries) {
        lastMessage_ += QStringLiteral("unzip error: %1 holds %2 files, more than the %3 allowed; nothing was "
                                       "extracted\n")
                            .arg(ZipFileName)
                            .arg(names.size())
                            .arg(MaxEntries);
        return UnzipResult::TooLarge;
    }
    if (RefuseCaseTwins) {
        QSet<QString> folded;
        for (const QString& name : names) {
            // Folding makes "A.TXT" and "a.txt" the same key, and two identical names collide as
            // well.
            const QString key = name.toCaseFolded();
            if (folded.contains(key)) {
                lastMessage_ += QStringLiteral("unzip error: %1 holds two files named \"%2\" but for their case; "
                                               "nothing was extracted\n")
                                    .arg(ZipFileName, name);
                return UnzipResult::Refused;
            }
            folded.insert(key);
        }
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        zip_stat_t stat;
        // An entry without readable details is passed over here; extraction still counts its bytes
        // against the same limits.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            continue;
        const qint64 limit = entryLimit(names[i]);
        // Compared unsigned, so an enormous declared size cannot wrap to a negative number and
        // pass.
        if (limit > 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(limit)) {
            lastMessage_ += tooLarge();
            return UnzipResult::TooLarge;
        }
        const bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        const bool unusual = (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE
            && stat.comp_method != ZIP_CM_DEFLATE;
        if (RefuseUnusualEntries && (encrypted || unusual)) {
            lastMessage_
                += QStringLiteral("unzip error: the entry \"%1\" is %2; nothing was extracted from %3\n")
                       .arg(names[i],
                           encrypted ? QStringLiteral("encrypted") : QStringLiteral("packed in an unknown way"),
                           ZipFileName);
            return UnzipResult::Refused;
        }
    }
    return UnzipResult::Ok;
}

// Works in two passes: names, declared sizes and the stricter checks are settled for the whole
// archive first, and only then is the folder created and each entry written. A refusal in the
// first pass therefore leaves the disk untouched.
qint32 CGUnzipFiles::Unzip(const QString& archive, const QString& targetFolder)
{
    // The argument stays in the property, so a later call without arguments uses the same archive
    // and folder again.
    if (!archive.isEmpty())
        ZipFileName = archive;
    if (!targetFolder.isEmpty())
        ExtractDir = targetFolder;
    // Checked before the messages are cleared, so an exception leaves those of the previous run in
    // place.
    if (!fits16Bits(MessageLevel) || !fits16Bits(ExtractList) || !fits16Bits(Privilege))
        throw ZipError(6, QStringLiteral("CGUnZipFiles::Unzip"), QStringLiteral("Overflow"));
    lastMessage_.clear();

    int openError = 0;
    ArchiveReader reader{zip_open(QFile::encodeName(ZipFileName).constData(), ZIP_RDONLY, &openError)};
    if (!reader.archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        lastMessage_ += QStringLiteral("unzip error: %1: %2\n")
                            .arg(ZipFileName, QString::fromLocal8Bit(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return UnzipResult::NoArchive;
    }

    const zip_int64_t count = zip_get_num_entries(reader.archive, 0);
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(reader.archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // libzip hands the name over as UTF-8 after guessing its encoding. A name it cannot give
        // becomes empty, which the next check refuses.
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!isBareEntryName(name)) {
            lastMessage_ += QStringLiteral("unzip error: the entry \"%1\" is no plain file name; "
                                           "nothing was extracted from %2\n")
                                .arg(name, ZipFileName);
            return UnzipResult::Refused;
        }
        names << name;
    }

    // What the entries say they unpack to; what they do unpack to is counted as they are written.
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        // Each size is cut to one byte over the limit: enough to trip the check below, yet too
        // small for the sum to overflow, since the loop ends as soon as the limit is passed.
        if (zip_stat_index(reader.archive, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            declared += qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(MaxUnpackedBytes) + 1));
        if (declared > MaxUnpackedBytes) {
            lastMessage_ += tooLarge();
            return UnzipResult::TooLarge;
        }
    }

    if (const qint32 refused = checkEntries(reader.archive, names); refused != UnzipResult::Ok)
        return refused;

    const QDir target(ExtractDir);
    if (!target.exists() && !QDir().mkpath(ExtractDir)) {
        lastMessage_ += QStringLiteral("unzip error: cannot create %1\n").arg(ExtractDir);
        return UnzipResult::WriteFailed;
    }
    qint64 unpacked = 0;
    QStringList extracted;
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString& name = names[i];
        const QString destination = target.filePath(name);
        const QFileInfo existing(destination);
        // exists() follows a link and is false when its target is gone; isSymLink() makes such a
        // dangling link count as a file already there.
        if (!OverWriteFiles && (existing.exists() || existing.isSymLink())) {
            lastMessage_ += QStringLiteral("  skipping: %1 (already there)\n").arg(name);
            continue;
        }
        zip_file_t* entry = zip_fopen_index(reader.archive, zip_uint64_t(i), 0);
        if (!entry) {
            lastMessage_ += QStringLiteral("unzip error: %1: %2\n")
                                .arg(name, QString::fromLocal8Bit(zip_strerror(reader.archive)));
            return UnzipResult::EntryFailed;
        }
        // Written beside its final name, then renamed over it: a link there is replaced, never
        // followed.
        QTemporaryFile part(target.filePath(QStringLiteral(".unzip-XXXXXX")));
        errno = 0;
        bool whole = part.open();
        int writeError = errno; // Qt says "Unknown error" for a full disk; the system says why
        char buffer[65536];
        zip_int64_t got = 0;
        qint64 entryBytes = 0;
        // The packed size is the base of the expansion check in the loop below.
        const qint64 packed = packedSize(reader.archive, i, QFileInfo(ZipFileName).size());
        bool overLimit = false;
        while (whole && (got = zip_fread(entry, buffer, sizeof buffer)) > 0) {
            entryBytes += got;
            unpacked += got;
            const qint64 entryMaximum = entryLimit(name);
            // With the default limits, an entry packed into 50000 bytes is refused at 10050000
            // bytes (201 times), while one packed into 40000 is refused only past 8388608, the
            // free amount. An unknown packed size counts as 1 byte, which also avoids dividing by
            // zero. The test comes before the write, so the block that goes over never reaches the
            // file.
            overLimit = unpacked > MaxUnpackedBytes || (entryMaximum > 0 && entryBytes > entryMaximum)
                || (entryBytes > RatioFreeBytes && entryBytes / std::max<qint64>(packed, 1) > MaxExpansion);
            if (overLimit)
                break;
            errno = 0;
            whole = part.write(buffer, got) == got;
            writeError = errno;
        }
        if (overLimit) {
            zip_fclose(entry);
            part.remove();
            // Files skipped because they were already there are not in this list, so they survive.
            for (const QString& done : extracted)
                QFile::remove(done);
            lastMessage_ += tooLarge();
            return UnzipResult::TooLarge;
        }
        // Writes are buffered, so a full disk may show only at this flush. It has to succeed
        // before the file takes its final name.
        if (whole && got == 0) {
            errno = 0;
            whole = part.flush();
            writeError = errno;
        }
        // Fetched before zip_fclose, which frees the entry and its error text.
        const QString entryError = QString::fromLocal8Bit(zip_file_strerror(entry));
        // A failed read leaves `whole` true; it is the error returned by zip_fclose that clears
        // it. The call stands first so that the entry is closed even when writing has failed.
        whole = zip_fclose(entry) == 0 && whole;
        if (!whole) {
            const QString written = writeError != 0
                ? QString::fromStdString(std::generic_category().message(writeError))
                : part.errorString();
            lastMessage_ += got < 0 ? QStringLiteral("unzip error: %1: %2\n").arg(name, entryError)
                                    : QStringLiteral("unzip error: %1 cannot be written into %2: %3\n")
                                          .arg(name, QDir::toNativeSeparators(ExtractDir), written);
            // A negative `got` means the archive's data was at fault, anything else the disk. The
            // temporary file removes itself on return, while entries finished earlier stay.
            return got < 0 ? UnzipResult::EntryFailed : UnzipResult::WriteFailed;
        }
        part.close();
        zip_stat_t stat;
        if (zip_stat_index(reader.archive, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_MTIME)) {
            // Stamped only after the last write is flushed and closed, as a later write would
            // reset the time. If the file cannot be opened again, it keeps the current time and
            // extraction goes on.
            QFile stamped(part.fileName());
            if (stamped.open(QIODevice::ReadWrite))
                stamped.setFileTime(QDateTime::fromSecsSinceEpoch(stat.mtime), QFileDevice::FileModificationTime);
        }
        // A temporary file is created for its owner alone; this lets group and others read the
        // result.
        part.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        std::error_code renameError;
        // Unlike QFile::rename, this replaces an existing file. Source and target share a folder,
        // so no copy between file systems is needed.
        std::filesystem::rename(
            QFile::encodeName(part.fileName()).constData(), QFile::encodeName(destination).constData(), renameError);
        if (renameError) {
            lastMessage_ += QStringLiteral("unzip error: %1: %2\n")
                                .arg(destination, QString::fromLocal8Bit(renameError.message().c_str()));
            return UnzipResult::WriteFailed;
        }
        // The temporary name is gone after the rename, so there is nothing left for the destructor
        // to remove. Before this point each failure still cleans up by itself.
        part.setAutoRemove(false);
        extracted << destination;
        lastMessage_ += QStringLiteral("  inflating: %1\n").arg(destination);
    }
    return UnzipResult::Ok;
}
