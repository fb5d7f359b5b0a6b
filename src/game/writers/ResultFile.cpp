// Writing a result file's lines.
#include "game/writers/ResultFile.h"

#include "game/seams/GameFiles.h"

bool writeResultFile(GameFiles& files, const QString& path, const ResultLines& lines)
{
    return !path.isEmpty() && files.writeRemakeable(path, lines.bytes());
}
