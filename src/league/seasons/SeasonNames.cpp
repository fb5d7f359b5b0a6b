// Season name rules.
#include "league/seasons/SeasonNames.h"

#include "data/SeasonActivation.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "platform/db/DatabasePathLimit.h"

#include <QDir>

namespace {

// The longest name beside a season's database that the program opens as a database: an archive's
// season readied for an import or a restore.
constexpr char LongestCompanionSuffix[] = ".archive copy XXXXXX";

} // namespace

SeasonNameProblem checkSeasonName(const QString& name, bool apostropheAllowed)
{
    if (name.trimmed().isEmpty())
        return SeasonNameProblem::Empty;
    if (!apostropheAllowed && name.contains(QLatin1Char('\'')))
        return SeasonNameProblem::Apostrophe;
    if (!isUsableSeasonName(name) || name.compare(QLatin1String("Import"), Qt::CaseInsensitive) == 0)
        return SeasonNameProblem::NotFolderName;
    return SeasonNameProblem::None;
}

QString notFolderNameText(const QString& name)
{
    return QStringLiteral("\"%1\" cannot be a Season Name: the season's folder takes its name, so it cannot hold / or "
                          "\\ or a control character, nor be \".\", \"..\" or \"Import\".")
        .arg(name);
}

QString seasonPathTooLongText(const QString& dataPath, const QString& name)
{
    const QString database = seasonDbFilePath(dataPath, name);
    if (database.isEmpty() || !isDatabasePathTooLong(database + QLatin1String(LongestCompanionSuffix)))
        return {};
    return QStringLiteral("\"%1\" is too long a Season Name for this data folder: the path of the season's "
                          "database would be longer than the %2 bytes the database engine opens. Choose a shorter "
                          "name, or move the data folder \"%3\" to a folder with a shorter path.")
        .arg(name)
        .arg(longestDatabasePath())
        .arg(QDir::toNativeSeparators(dataPath));
}

QString listedSeasonName(Database& common, const QString& name)
{
    // The database folds the case of plain Latin letters only: "Été" and "été" are one name too,
    // and so are names that differ in blanks at their ends, which read alike in every list.
    const QString wanted = name.trimmed();
    Recordset seasons = common.openRecordset(QStringLiteral("SELECT LeagueName FROM SeasonsDB ORDER BY LeagueID"));
    for (; !seasons.eof(); seasons.moveNext()) {
        const QString listed = seasons["LeagueName"].toText();
        if (listed.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return listed;
    }
    return {};
}

bool isSeasonNameTaken(Database& common, const QString& name)
{
    return !listedSeasonName(common, name).isEmpty();
}
