// Whether a folder's entries can be listed and reached.
#include "platform/sys/FolderListing.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>

QString unlistableReason(const QString& folder)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::closedir(listing);
    // Without search permission its names are read but none of its files is reached.
    return QFileInfo(folder).isExecutable() ? QString() : QString::fromLocal8Bit(std::strerror(EACCES));
}
