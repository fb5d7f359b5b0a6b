// Tournament captions of the main menu.
#include "data/TourneyMenus.h"

#include "program/Program.h"

// The mode is tested before the type, so a type still set while TourneyMode is 0 has no effect.
QString playGamesCaption(const LeagueRules& rules)
{
    const QString& tourneyType = rules.TourneyType;
    if (rules.TourneyMode == 0)
        return QStringLiteral("Play Scheduled Game(s)");
    if (tourneyType == QLatin1String("D") || tourneyType == QLatin1String("T"))
        return QStringLiteral("Play Tournament Game(s)");
    if (tourneyType == QLatin1String("P"))
        return QStringLiteral("Play Post Season Game(s)");
    // Tournament mode with an unlisted type also ends here.
    return QStringLiteral("Play Scheduled Game(s)");
}

QString tourneyResultsCaption(const QString& tourneyType)
{
    if (tourneyType == QLatin1String("D") || tourneyType == QLatin1String("T"))
        return QStringLiteral("Tournament Results");
    if (tourneyType == QLatin1String("P"))
        return QStringLiteral("Post Season Results");
    return QString();
}

int reportRowCount(const Program& program)
{
    // The count is the one SetTourneyMenus last stored, not a fresh query. The caption test keeps
    // out an eleventh row that would have no name.
    const bool resultsRow = program.rules.TourneyMode != 0 && program.season.TourneyGamesPlayed > 0
        && !tourneyResultsCaption(program.rules.TourneyType).isEmpty();
    return resultsRow ? 11 : 10;
}

void SetTourneyMenus(Program& program)
{
    // TourneyGamesPlayed keeps its former value here, and the menu is not refreshed.
    if (program.flags.LahmanImportActive)
        return;
    // Stored before the menu is told, so that reportRowCount already goes by the new count.
    program.season.TourneyGamesPlayed = program.season.SeasonDb
                                            ->scalar(QStringLiteral("SELECT count(*) FROM TourneySchedule WHERE "
                                                                    "TourneySchedule.Played <> 0"))
                                            .toInteger();
    // Without a main menu the count is still updated.
    if (program.mainMenu)
        program.mainMenu->showActiveSeason();
}
