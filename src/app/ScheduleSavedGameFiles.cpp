// The active season's saved games of its scheduled games.
#include "app/ScheduleSavedGameFiles.h"

#include "data/ScheduleResultsReset.h"
#include "game/save/ScheduleSavedGames.h"
#include "game/seams/GameFiles.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"

#include <QDir>

QStringList ActiveTourneySavedGames(Program& program)
{
    DiskGameFiles files;
    return TourneySavedGameFiles(seasonDatabase(program), files, program.app.DataPath, program.season.ActiveSeasonName);
}

namespace {

QStringList activeSeasonSavedGames(Program& program)
{
    DiskGameFiles files;
    return SeasonSavedGameFiles(seasonDatabase(program), files, program.app.DataPath, program.season.ActiveSeasonName);
}

} // namespace

bool ResetScheduleResultsAndSavedGames(Program& program)
{
    const bool tourneyMode = program.rules.TourneyMode != 0;
    QStringList saved;
    try {
        saved = tourneyMode ? ActiveTourneySavedGames(program) : activeSeasonSavedGames(program);
    } catch (const DbError& error) {
        MessageBoxes& boxes = program.messages();
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(
            QStringLiteral("The schedule's results could not be reset; nothing was changed.\n%1").arg(error.message()),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reset League Stats"));
        return false;
    }
    if (!ResetScheduleResults(program))
        return false;
    DiskGameFiles files;
    QStringList kept = RemoveSavedGameFiles(files, saved);
    if (!kept.isEmpty()) {
        for (QString& path : kept)
            path = QDir::toNativeSeparators(path);
        MessageBoxes& boxes = program.messages();
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(
            QStringLiteral("These saved %1 games could not be removed:\n%2\nRemove them before "
                           "playing their games.")
                .arg(tourneyMode ? QStringLiteral("tourney") : QStringLiteral("season"), kept.join(QLatin1Char('\n'))),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reset League Stats"));
    }
    return true;
}
