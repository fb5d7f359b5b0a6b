// The leagues window's Restart League and Restart Tourney.
#include "app/LeaguesWindowRestart.h"

#include "app/ScheduleSavedGameFiles.h"
#include "data/ScheduleResultsReset.h"
#include "data/StatsReset.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"
#include "tourney/TourneyMode.h"
#include "tourney/TourneyService.h"

bool RestartLeague(Program& program)
{
    const bool tourneyMode = program.rules.TourneyMode != 0;
    bool scheduled = false;
    QStringList saved;
    try {
        // Gathered first: they are the saved games of the games still marked played.
        saved = ActiveScheduleSavedGames(program);
        Database& season = seasonDatabase(program);
        Transaction transaction(season);
        resetLeagueStatistics(season, tourneyMode, program.rules.TourneyType);
        scheduled = resetScheduleResults(season, tourneyMode);
        // The statistics' reset cleared every injury of the post season's men and left the
        // pitchers' rest as its games left it.
        if (scheduled && tourneyMode && program.rules.TourneyType == TourneyKind::PostSeason)
            CopyPostSeasonPlayersAgain(season);
        transaction.commit();
    } catch (const DbError& error) {
        warnLeagueStatsResetFailed(program, error);
        return false;
    }
    finishLeagueStatsReset(program);
    if (!scheduled) {
        MessageBoxes& boxes = program.messages();
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(QStringLiteral("Schedule data error - contact Tarquel"), MsgButtons::OKOnly, MsgIcon::Exclamation,
            QStringLiteral("Reset League Stats"));
        return false;
    }
    RemoveRestartedSavedGames(program, saved);
    return true;
}
