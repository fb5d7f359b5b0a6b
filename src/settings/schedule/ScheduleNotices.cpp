// The schedule windows' notices that name what they could not do.
#include "settings/schedule/ScheduleNotices.h"

#include "data/StatsReset.h"

// The names go in through a single arg call, so a "%1" inside a file name stays as it is.
QString removedGamesSavedKeptText(const QStringList& kept)
{
    return QStringLiteral("The saved games of the removed games could not be removed:\n%1\nRemove them before "
                          "adding or importing games.")
        .arg(fileLines(kept));
}

// Joined with +, not arg, so percent signs in the log lines need no care.
QString unwrittenImportLogText(const QStringList& logLines)
{
    return QStringLiteral("Lineups have been imported but some lineups are not completed or scheduled. The import "
                          "log could not be written:\n")
        + fileLines(logLines);
}
