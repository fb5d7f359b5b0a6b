// Whether a folder's entries can be listed and reached, and the files of a folder offered for choosing.
#include "platform/sys/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString unlistableReason(const QString& folder)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::closedir(listing);
    // Without search permission its names are read but none of its files is reached. Asked as
    // the user the listing was opened as, as opendir was.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), X_OK, AT_EACCESS) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

QString unreachableReason(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 || errno == ENOENT || errno == ENOTDIR)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString folderProblem(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("The folder \"%1\" is not there").arg(shown);
    if (!info.isDir())
        return QStringLiteral("\"%1\" is not a folder").arg(shown);
    if (const QString why = unlistableReason(folder); !why.isEmpty())
        return QStringLiteral("The folder \"%1\" cannot be read (%2)").arg(shown, why);
    return QString();
}

FilesToChoose listFilesToChoose(const QString& folder, const QStringList& patterns, const QString& what)
{
    FilesToChoose list;
    if (const QString problem = folderProblem(folder); !problem.isEmpty())
        list.problem = problem + QStringLiteral(", so there is no %1 to choose.").arg(what);
    else
        list.names = QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return list;
}
