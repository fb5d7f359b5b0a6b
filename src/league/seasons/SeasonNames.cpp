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

bool isSeasonNameTaken(Database& common, const QString& name)
{
    return !common.scalar(QStringLiteral("SELECT LeagueID FROM SeasonsDB WHERE LeagueName = ?"), {name}).isNull();
}
