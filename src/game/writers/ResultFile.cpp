// Writing a result file's lines.
#include "game/writers/ResultFile.h"

#include "game/seams/GameFiles.h"

QString padded(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

bool writeResultFile(GameFiles& files, const QString& path, const ResultLines& lines)
{
    return !path.isEmpty() && files.write(path, lines.bytes());
}
