// The sound files of the data folder.
#include "settings/sound/SoundFileList.h"

#include "platform/sys/FolderListing.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFileInfo>

SoundFileList listSoundFiles(const QString& dataPath)
{
    const QString folder = joinPath(dataPath, QStringLiteral("\\Sound Files"));
    const QString shown = QDir::toNativeSeparators(folder);
    const QString nothingToChoose = QStringLiteral(", so there is no sound file to choose.");
    const QFileInfo info(folder);
    SoundFileList list;
    if (!info.exists())
        list.problem = QStringLiteral("The folder \"%1\" is not there").arg(shown) + nothingToChoose;
    else if (!info.isDir())
        list.problem = QStringLiteral("\"%1\" is not a folder").arg(shown) + nothingToChoose;
    else if (const QString why = unlistableReason(folder); !why.isEmpty())
        list.problem = QStringLiteral("The folder \"%1\" cannot be read (%2)").arg(shown, why) + nothingToChoose;
    else
        list.names = QDir(folder).entryList({QStringLiteral("*.mid"), QStringLiteral("*.mp3"), QStringLiteral("*.wav")},
            QDir::Files, QDir::Name | QDir::IgnoreCase);
    return list;
}
