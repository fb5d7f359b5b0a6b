// Writing the leader boards as text.
#include "reports/leaders/LeaderText.h"

#include "reports/leaders/LeaderWriters.h"

#include <algorithm>

namespace {

// Turns the boards into tab-separated lines whose name column is also padded with spaces.
// leaderTextLines does the layout for whatever row count and name width it is given;
// writeLeadersText chooses both by place and passes the lines on. The band size has to divide
// LeaderBoardCount, since boards are indexed without a check.
constexpr int BoardsPerBand = 4;
constexpr int MinimumWindowRows = 10;
constexpr int WindowNameWidth = 23;
constexpr int ExportNameWidth = 29;
const QString Tab = QStringLiteral("\t");
const QString Blank = QStringLiteral("   ");

// The false keeps a text longer than the width whole instead of cutting it, so a long name only
// makes its line longer.
QString padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), false);
}

} // namespace

QStringList leaderTextLines(const LeaderLists& boards, LeaderKind kind, int rows, int nameWidth)
{
    const LeaderCategories& categories = leaderCategories(kind);
    QStringList lines;
    for (int first = 0; first < LeaderBoardCount; first += BoardsPerBand) {
        if (first > 0)
            lines << QString();
        QStringList titles;
        // The last board is left out because its title ends the line: three boards give nine cells
        // and the fourth one, ten in all against twelve in a data line.
        for (int board = first; board < first + BoardsPerBand - 1; ++board)
            titles << padded(categories[size_t(board)].title, nameWidth) << Blank << Blank;
        titles << categories[size_t(first + BoardsPerBand - 1)].title;
        lines << titles.join(Tab);
        for (int row = 0; row < rows; ++row) {
            QStringList cells;
            for (int board = first; board < first + BoardsPerBand; ++board) {
                const LeaderList& entries = boards[size_t(board)];
                const LeaderEntry entry = row < int(entries.size()) ? entries[size_t(row)] : LeaderEntry{};
                cells << padded(entry.playerName, nameWidth) << entry.teamID << entry.statText;
            }
            lines << cells.join(Tab);
        }
    }
    return lines;
}

void writeLeadersText(const LeaderLists& boards, LeaderKind kind, Place place, int rows, ResultLines& lines)
{
    const bool window = place == Place::Window || place == Place::Guest;
    // The window's minimum is a floor, not a fixed size: 4 rows become 10 and 25 stay 25, while
    // elsewhere 4 rows stay 4.
    const int written = window ? std::max(MinimumWindowRows, rows) : rows;
    for (const QString& line : leaderTextLines(boards, kind, written, window ? WindowNameWidth : ExportNameWidth))
        lines.line(line);
}
