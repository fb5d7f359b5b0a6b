// The game results as text lines.
#include "reports/games/GameResultsWriters.h"

#include "reports/kit/TextLine.h"

namespace {

// Writes the games as tab-joined lines under one heading line. Both team texts and both file names
// share one width, so heading and rows line up as long as no text is longer than that.
constexpr int Width = 29;

} // namespace

void writeGameResultsText(const GameResultsModel& model, ResultLines& lines)
{
    lines.line(tabLine(
        {QStringLiteral("Date    "), padded(QStringLiteral("Visitors"), Width), padded(QStringLiteral("Home"), Width),
            padded(QStringLiteral("Results File 1"), Width), padded(QStringLiteral("Results File 2"), Width)}));
    for (const GameResultRow& game : model.games)
        lines.line(tabLine({game.date, padded(game.visitors, Width), padded(game.home, Width),
            padded(game.file1.name, Width), padded(game.file2.name, Width)}));
}
