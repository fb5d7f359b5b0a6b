// Writing the score sheet as a TAB-separated text file.
#include "game/writers/TextScoreSheet.h"

#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "state/game/GameState.h"

namespace {

// Turns the game's score sheet into text with a TAB after each cell. textScoreSheet writes the
// line score and then, for each side, the batting and the pitching grid, appending to one
// ResultLines that WriteTextScoreSheet passes on to the file. Row 0 of a batting grid holds its
// headings and the entries start at row 1. A batting slot that several players shared takes
// several lines, which spreadNames writes while the row is still being put together.
constexpr int NameColumn = 5;
constexpr int FirstShownColumn = 2; // the player ID and the slot are left out
constexpr int NameWidth = 23;
const QChar Tab = QLatin1Char('\t');

QString name(const QString& text)
{
    return padded(text, NameWidth);
}

// Fills the place of a name, so that what follows stays beneath the cells after the names.
QString blanks()
{
    return QString(NameWidth, QLatin1Char(' '));
}

void writeLineScore(ResultLines& lines, const GameState& game)
{
    QString heading = blanks() + Tab;
    for (int inning = 1; inning <= game.Inning; ++inning)
        heading += QString::number(inning) + Tab;
    lines.line(heading + QStringLiteral("R\tH\tE\tLOB\t"));
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        QString line = name(team.Team.shortName) + Tab;
        for (int inning = 1; inning <= game.Inning; ++inning) {
            // Only the home half of the ninth can be marked; the other innings show their runs
            // even when they are 0.
            const bool notPlayed = side == Side::Home && inning == 9 && game.HomeNinthNotPlayed;
            line += (notPlayed ? QStringLiteral("x") : QString::number(team.runsInInning(inning))) + Tab;
        }
        // Chained arg calls do no harm here, because numbers cannot bring in a "%" of their own.
        lines.line(
            line + QStringLiteral("%1\t%2\t%3\t%4").arg(team.Runs).arg(team.Hits).arg(team.Errors).arg(team.LOB));
    }
}

// The name cell of a row whose slot changed hands: each name before a comma ends a line of its
// own; the last name, padded, goes on with the row.
QString spreadNames(ResultLines& lines, QString row, const QString& cell)
{
    // For "Smith, Jones" the first pass writes the row so far with "Smith" and finds no further
    // comma; the row returned is 23 blanks, one blank and "Jones" padded. The cell must hold a
    // comma, for without one the row comes back without any name.
    qsizetype comma = cell.indexOf(QLatin1Char(','));
    qsizetype start = 0;
    while (comma >= 0) {
        // A middle name keeps the blank that followed its comma, so in "A, B, C" the line for B is
        // indented by one as well.
        lines.line(row + cell.mid(start, comma - start));
        row = blanks();
        start = comma + 1;
        comma = cell.indexOf(QLatin1Char(','), start);
        // The size test guards cell.at(start): after a comma that ends the cell no name is left,
        // and the row stays blank.
        if (comma < 0 && start < cell.size()) {
            // Drops the blank after the comma, since the next line puts in one of its own; the
            // name is indented by one whether or not the cell had a blank there.
            const qsizetype nameStart = cell.at(start) == QLatin1Char(' ') ? start + 1 : start;
            row = blanks() + QLatin1Char(' ') + name(cell.mid(nameStart));
        }
    }
    return row;
}

void writeBatting(ResultLines& lines, const GridModel& grid)
{
    const int cols = headedColumns(grid);
    QString heading = QStringLiteral(" ");
    // Headings and rows run over the same columns and pad the same one, which keeps them under
    // each other.
    for (int col = FirstShownColumn; col < cols; ++col)
        heading += (col == NameColumn ? name(grid.text(0, col)) : grid.text(0, col)) + Tab;
    lines.line(heading);
    const int last = lastUsedRow(grid);
    for (int row = 1; row <= last; ++row) {
        QString line;
        for (int col = FirstShownColumn; col < cols; ++col) {
            const QString cell = grid.text(row, col);
            if (col != NameColumn)
                line += cell + Tab;
            else if (cell.contains(QLatin1Char(',')))
                line = spreadNames(lines, line, cell) + Tab;
            else
                line += name(cell) + Tab;
        }
        lines.line(line);
    }
}

void writePitching(ResultLines& lines, const GridModel& grid, const QString& shortName)
{
    // These headings are fixed and do not come from the grid, so they hold only as long as the
    // grid's columns keep this order: name, IP, H, BB, SO, R, ER.
    lines.line(name(shortName) + QStringLiteral("\tIP\tH\tBB\tSO\tR\tER"));
    const int last = lastUsedRow(grid);
    const int cols = headedColumns(grid);
    // Starts at 1 because the grid's own heading row is replaced by the line above.
    for (int row = 1; row <= last; ++row) {
        QString line;
        for (int col = 0; col < cols; ++col)
            line += (col == 0 ? name(grid.text(row, col)) : grid.text(row, col)) + Tab;
        lines.line(line);
    }
}

} // namespace

// Reads the grids kept in game.scoreSheet, not the batters' records, so the sheet must be filled
// before this is called. result.game must not be null.
ResultLines textScoreSheet(const ResultGame& result)
{
    const GameState& game = *result.game;
    ResultLines lines;
    writeLineScore(lines, game);
    for (Side side : BothSides) {
        lines.line(QStringLiteral(" "));
        writeBatting(lines, game.scoreSheet.batters(side));
        lines.line(QStringLiteral(" "));
        writePitching(lines, game.scoreSheet.pitchers(side), game.side(side).Team.shortName);
    }
    return lines;
}

FileWrite WriteTextScoreSheet(const ResultGame& result, const QString& path, GameFiles& files)
{
    return writeResultFile(files, path, textScoreSheet(result));
}
