// Season name rules.
#include "league/seasons/SeasonNames.h"

#include "data/SeasonActivation.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "platform/db/DatabasePathLimit.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The longest name beside a season's database that the program opens as a database: an archive's
// season readied for an import or a restore.
constexpr char LongestCompanionSuffix[] = ".archive copy XXXXXX";

// The name as every list reads it and as a disk formatted FAT keeps a folder's name: without the
// blanks at either end, nor the dots at its end (such a disk makes "Test." the folder "Test").
QString comparedName(const QString& name)
{
    QString compared = name.trimmed();
    while (compared.endsWith(QLatin1Char('.')) || compared.endsWith(QLatin1Char(' ')))
        compared.chop(1);
    return compared;
}

} // namespace

SeasonNameProblem checkSeasonName(const QString& name, bool apostropheAllowed)
{
    if (name.trimmed().isEmpty())
        return SeasonNameProblem::Empty;
    if (!apostropheAllowed && name.contains(QLatin1Char('\'')))
        return SeasonNameProblem::Apostrophe;
    // A FAT disk drops a folder name's closing dots and blanks, so "Import " would be "Import" there.
    if (!isUsableSeasonName(name) || comparedName(name).compare(QLatin1String("Import"), Qt::CaseInsensitive) == 0)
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

QString seasonFolderNotMadeText(const QString& folder)
{
    const QString text = QStringLiteral("The folder %1 cannot be made.").arg(folder);
    const QString name = QFileInfo(folder).fileName();
    const bool refusedOnFat
        = std::any_of(name.begin(), name.end(), [](QChar c) { return QStringView(u":*?\"<>|").contains(c); })
        || name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '));
    if (!refusedOnFat)
        return text;
    return text
        + QStringLiteral(" A disk formatted FAT (a USB stick or a memory card) takes no : * ? \" < > | in a folder's "
                         "name, nor a dot or a blank at its end: choose a Season Name without them.");
}

QString listedSeasonName(Database& common, const QString& name)
{
    // The database folds the case of plain Latin letters only: "Été" and "été" are one name too,
    // and so are names that differ in blanks at their ends, which read alike in every list, or in
    // dots at their end, whose folders are one on a disk formatted FAT.
    // A season listed under the typed name itself comes first: "Test" and "Test." listed before such
    // names were taken are two seasons, and each is still found by its own name.
    const QString typed = name.trimmed();
    const QString wanted = comparedName(name);
    QString sharingFolder;
    Recordset seasons = common.openRecordset(QStringLiteral("SELECT LeagueName FROM SeasonsDB ORDER BY LeagueID"));
    for (; !seasons.eof(); seasons.moveNext()) {
        const QString listed = seasons["LeagueName"].toText();
        if (listed.trimmed().compare(typed, Qt::CaseInsensitive) == 0)
            return listed;
        if (sharingFolder.isNull() && comparedName(listed).compare(wanted, Qt::CaseInsensitive) == 0)
            sharingFolder = listed;
    }
    return sharingFolder;
}

bool isSeasonNameTaken(Database& common, const QString& name)
{
    return !listedSeasonName(common, name).isEmpty();
}
