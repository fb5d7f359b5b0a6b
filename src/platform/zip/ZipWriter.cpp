// Writing a new ZIP archive with libzip.
#include "platform/zip/ZipWriter.h"

#include "platform/zip/ZipEntryTime.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {

QString libzipMessage(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

void reportProgress(zip_t*, double share, void* progress)
{
    (*static_cast<const std::function<void(double)>*>(progress))(share);
}

} // namespace

bool ZipWriter::contains(const QString& entryName) const
{
    for (const Entry& entry : entries_)
        if (entry.name.compare(entryName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The file is not opened or checked here, so a missing one shows up only in write. The path must
// not be empty, since write takes an empty path to mean bytes from memory.
bool ZipWriter::addFile(const QString& entryName, const QString& path)
{
    if (contains(entryName))
        return false;
    entries_.push_back({entryName, path, {}});
    return true;
}

bool ZipWriter::addData(const QString& entryName, const QByteArray& data)
{
    if (contains(entryName))
        return false;
    entries_.push_back({entryName, {}, data});
    return true;
}

std::optional<QString> ZipWriter::write(const QString& path, const std::function<void(double)>& progress) const
{
    int openError = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        const QString why = QStringLiteral("%1: %2").arg(path, libzipMessage(&error));
        zip_error_fini(&error);
        return why;
    }
    for (const Entry& entry : entries_) {
        zip_error_t error;
        zip_error_init(&error);
        // The buffer is not copied, and the 0 tells libzip not to free it: entries_ owns the bytes
        // and has to stay unchanged until zip_close has read them. For a file, 0 and -1 take it
        // from its start to its end.
        zip_source_t* source = entry.path.isEmpty()
            ? zip_source_buffer_create(entry.data.constData(), zip_uint64_t(entry.data.size()), 0, &error)
            : zip_source_file_create(QFile::encodeName(entry.path).constData(), 0, -1, &error);
        const QByteArray name = entry.name.toUtf8();
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        const QDateTime modified
            = entry.path.isEmpty() ? QDateTime::currentDateTime() : QFileInfo(entry.path).lastModified();
        if (index < 0 || zip_file_set_mtime(archive, zip_uint64_t(index), zipEntryTime(modified), 0) < 0) {
            // A source that could not be made left its reason in the local error; a failed add or
            // date left it in the archive.
            const QString why = QStringLiteral("%1: %2").arg(entry.path.isEmpty() ? entry.name : entry.path,
                source ? libzipMessage(zip_get_error(archive)) : libzipMessage(&error));
            // A successful add hands the source to the archive, and zip_discard frees it from
            // there; freeing it here as well would free it twice.
            if (index < 0 && source)
                zip_source_free(source);
            zip_error_fini(&error);
            zip_discard(archive);
            return why;
        }
        zip_error_fini(&error);
    }
    if (progress)
        zip_register_progress_callback_with_state(
            archive, 0.01, reportProgress, nullptr, const_cast<void*>(static_cast<const void*>(&progress)));
    // The entries' bytes are read and the archive written in this call, so a file that cannot be
    // read may fail only now. A failed close leaves the archive open: its message is taken first,
    // then it is discarded.
    if (zip_close(archive) != 0) {
        const QString why = QStringLiteral("%1: %2").arg(path, libzipMessage(zip_get_error(archive)));
        zip_discard(archive);
        return why;
    }
    return std::nullopt;
}
