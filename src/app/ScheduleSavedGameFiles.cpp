// The active season's saved games of its scheduled games.
#include "app/ScheduleSavedGameFiles.h"

#include "data/StatsReset.h"
#include "game/save/ScheduleSavedGames.h"
#include "game/seams/GameFiles.h"
#include "platform/ui/MessageBoxes.h"
#include "program/Program.h"

#include <QDir>

// Lists the active season's saved game files and removes a given list of them. The tournament mode
// chooses between two searches, both over the season database, the data path and the season's
// name. Removal works on the list it is handed and searches for nothing itself.
QStringList ActiveTourneySavedGames(Program& program)
{
    DiskGameFiles files;
    return TourneySavedGameFiles(seasonDatabase(program), files, program.app.DataPath, program.season.ActiveSeasonName);
}

QStringList ActiveScheduleSavedGames(Program& program)
{
    DiskGameFiles files;
    return program.rules.TourneyMode != 0
        ? ActiveTourneySavedGames(program)
        : SeasonSavedGameFiles(seasonDatabase(program), files, program.app.DataPath, program.season.ActiveSeasonName);
}

void RemoveRestartedSavedGames(Program& program, const QStringList& saved)
{
    DiskGameFiles files;
    // What comes back are the files still on disk; an empty list ends the work without a box.
    QStringList kept = RemoveSavedGameFiles(files, saved);
    if (kept.isEmpty())
        return;
    for (QString& path : kept)
        path = QDir::toNativeSeparators(path);
    MessageBoxes& boxes = program.messages();
    boxes.setDialogColors(DialogScheme::Warning);
    boxes.msgBox(restartedSavedGamesKeptText(program.rules.TourneyMode != 0, kept), MsgButtons::OKOnly,
        MsgIcon::Exclamation, QStringLiteral("Reset League Stats"));
}

QString restartedSavedGamesKeptText(bool tourneyMode, const QStringList& kept)
{
    // Both values go into one arg call, so a path containing "%1" is shown as it is; chained calls
    // would replace it.
    return QStringLiteral("These saved %1 games could not be removed:\n%2\nRemove them before playing their games.")
        .arg(tourneyMode ? QStringLiteral("tourney") : QStringLiteral("season"), fileLines(kept));
}
