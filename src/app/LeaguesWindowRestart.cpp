// The leagues window's Restart League and Restart Tourney, once the statistics are reset.
#include "app/LeaguesWindowRestart.h"

#include "app/ScheduleSavedGameFiles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"
#include "tourney/TourneyMode.h"
#include "tourney/TourneyService.h"

bool ResetLeaguesWindowSchedule(Program& program)
{
    if (!ResetScheduleResultsAndSavedGames(program))
        return false;
    if (program.rules.TourneyMode == 0 || program.rules.TourneyType != TourneyKind::PostSeason)
        return true;
    // The statistics' reset cleared every injury of the post season's men and left the pitchers'
    // rest as its games left it.
    try {
        Database& season = seasonDatabase(program);
        Transaction transaction(season);
        CopyPostSeasonPlayersAgain(season);
        transaction.commit();
    } catch (const DbError& error) {
        MessageBoxes& boxes = program.messages();
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(QStringLiteral("The post season's players could not be copied again from the season; their "
                                    "injuries and rest are as the reset left them.\n%1")
                         .arg(error.message()),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reset League Stats"));
        return false;
    }
    return true;
}
