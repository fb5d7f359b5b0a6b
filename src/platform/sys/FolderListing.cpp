// Whether a folder's entries can be listed and reached, and the files of a folder offered for choosing.
#include "platform/sys/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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

FilesToChoose listFilesToChoose(const QString& folder, const QStringList& patterns, const QString& what)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QString nothingToChoose = QStringLiteral(", so there is no %1 to choose.").arg(what);
    const QFileInfo info(folder);
    FilesToChoose list;
    if (!info.exists())
        list.problem = QStringLiteral("The folder \"%1\" is not there").arg(shown) + nothingToChoose;
    else if (!info.isDir())
        list.problem = QStringLiteral("\"%1\" is not a folder").arg(shown) + nothingToChoose;
    else if (const QString why = unlistableReason(folder); !why.isEmpty())
        list.problem = QStringLiteral("The folder \"%1\" cannot be read (%2)").arg(shown, why) + nothingToChoose;
    else
        list.names = QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return list;
}
