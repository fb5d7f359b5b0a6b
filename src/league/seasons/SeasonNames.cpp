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

bool isSeasonNameTaken(Database& common, const QString& name)
{
    return !common.scalar(QStringLiteral("SELECT LeagueID FROM SeasonsDB WHERE LeagueName = ?"), {name}).isNull();
}
