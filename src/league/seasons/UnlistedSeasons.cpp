// Seasons put in place but not yet listed.
#include "league/seasons/UnlistedSeasons.h"

#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/sys/TextFiles.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace {

// Its lines: the season's name, and "new" when the import made the folder.
constexpr char UnlistedMark[] = "~import not yet listed.txt";

} // namespace

QString unlistedSeasonMarkPath(const QString& seasonFolder)
{
    return QDir(seasonFolder).filePath(QString::fromLatin1(UnlistedMark));
}

bool markSeasonUnlisted(const QString& seasonFolder, const QString& seasonName, bool folderIsNew, QString* reason)
{
    return writeTextFile(unlistedSeasonMarkPath(seasonFolder),
        seasonName + (folderIsNew ? QStringLiteral("\nnew\n") : QStringLiteral("\n")), false, reason);
}

void markSeasonListed(const QString& seasonFolder)
{
    QFile::remove(unlistedSeasonMarkPath(seasonFolder));
}

void removeUnlistedSeasons(const QString& dataPath, Database& common)
{
    const QDir folder(data08Path(dataPath));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString season = folder.filePath(name);
        const std::optional<QString> mark = readTextFile(unlistedSeasonMarkPath(season));
        if (!mark)
            continue;
        const QStringList lines = mark->split(QLatin1Char('\n'));
        const QString seasonName = lines.value(0).isEmpty() ? name : lines.value(0);
        // A folder the import made holds nothing else but the archives of a season deleted before;
        // a season's own folder keeps its files.
        if (!isSeasonNameTaken(common, seasonName) && lines.value(1) == QLatin1String("new"))
            (void)removeFolderKeepingArchives(season);
        else
            markSeasonListed(season);
    }
}
