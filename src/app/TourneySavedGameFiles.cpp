// The active season's tournament's saved games.
#include "app/TourneySavedGameFiles.h"

#include "data/ScheduleResultsReset.h"
#include "game/save/TourneySavedGames.h"
#include "game/seams/GameFiles.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"

#include <QDir>

QStringList ActiveTourneySavedGames(Program& program)
{
    // Looks at the files on disk for the active season's tournament, through the database that
    // seasonDatabase gives.
    DiskGameFiles files;
    return TourneySavedGameFiles(seasonDatabase(program), files, program.app.DataPath, program.season.ActiveSeasonName);
}

bool ResetScheduleResultsAndTourneySaves(Program& program)
{
    // Outside tournament mode there are no tourney saves to remove, so the plain reset's answer is
    // passed on.
    if (program.rules.TourneyMode == 0)
        return ResetScheduleResults(program);
    QStringList saved;
    try {
        // The files are listed before the reset, so that a database error here stops the work
        // while the schedule is still untouched.
        saved = ActiveTourneySavedGames(program);
    } catch (const DbError& error) {
        MessageBoxes& boxes = program.messages();
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(
            QStringLiteral("The schedule's results could not be reset; nothing was changed.\n%1").arg(error.message()),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reset League Stats"));
        return false;
    }
    // A reset that was not done keeps its saved games: they are removed after it, never before.
    if (!ResetScheduleResults(program))
        return false;
    DiskGameFiles files;
    QStringList kept = RemoveSavedGameFiles(files, saved);
    // Files that could not be removed are told but do not change the answer: the results are reset
    // by now, so true is returned.
    if (!kept.isEmpty()) {
        for (QString& path : kept)
            path = QDir::toNativeSeparators(path);
        MessageBoxes& boxes = program.messages();
        boxes.setDialogColors(DialogScheme::Warning);
        boxes.msgBox(QStringLiteral("These saved tourney games could not be removed:\n%1\nRemove them before "
                                    "playing their games.")
                         .arg(kept.join(QLatin1Char('\n'))),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Reset League Stats"));
    }
    return true;
}
