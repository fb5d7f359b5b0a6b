// The sound files of the data folder.
#include "settings/sound/SoundFileList.h"

#include "platform/sys/Paths.h"

SoundFileList listSoundFiles(const QString& dataPath)
{
    return listFilesToChoose(joinPath(dataPath, QStringLiteral("\\Sound Files")),
        {QStringLiteral("*.mid"), QStringLiteral("*.mp3"), QStringLiteral("*.wav")}, QStringLiteral("sound file"));
}
