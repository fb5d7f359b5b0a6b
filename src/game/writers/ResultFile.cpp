// Writing a result file's lines.
#include "game/writers/ResultFile.h"

#include "game/seams/GameFiles.h"

// Refuses an empty path with a reason before anything is written, and otherwise passes all the
// lines' bytes on in one call.
FileWrite writeResultFile(GameFiles& files, const QString& path, const ResultLines& lines)
{
    if (path.isEmpty())
        return {false, QStringLiteral("it has no name")};
    return files.writeRemakeable(path, lines.bytes());
}
