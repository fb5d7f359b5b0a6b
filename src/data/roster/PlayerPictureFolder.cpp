// The "Player Images" folder, listed once, its files found without regard to case.
#include "data/roster/PlayerPictureFolder.h"

#include "platform/sys/Paths.h"

#include <QDir>

// Answers whether a picture file exists from a listing taken at the first question and kept for
// the object's life, so files added later are not seen. Look-ups go from find() through spelling()
// to list(), which fills the shared map from lower-case names to real ones.
PlayerPictureFolder::PlayerPictureFolder(const QString& dataPath)
    : path_(dataPath.isEmpty() ? QString() : joinPath(dataPath, QStringLiteral("\\Player Images")))
{
}

void PlayerPictureFolder::list()
{
    if (listed_)
        return;
    listed_ = true;
    const QDir dir(path_);
    // An empty QDir path means the current directory, which exists, so path_ must be tested as
    // well.
    exists_ = !path_.isEmpty() && dir.exists();
    if (!exists_)
        return;
    // Names that differ only in case share one key, and the later entry replaces the earlier.
    for (const auto& entry : dir.entryList(QDir::Files | QDir::Hidden))
        files_.insert(entry.toLower(), entry);
}

bool PlayerPictureFolder::exists()
{
    list();
    return exists_;
}

std::optional<QString> PlayerPictureFolder::spelling(const QString& fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    list();
    const auto found = files_.constFind(fileName.toLower());
    if (found == files_.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QString> PlayerPictureFolder::find(const QString& fileName)
{
    if (const auto name = spelling(fileName))
        return path_ + QLatin1Char('/') + *name;
    return std::nullopt;
}
