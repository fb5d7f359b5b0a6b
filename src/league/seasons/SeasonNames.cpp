// Season name rules.
#include "league/seasons/SeasonNames.h"

#include "data/SeasonActivation.h"
#include "platform/db/Database.h"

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
