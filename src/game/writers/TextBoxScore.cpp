// Writing the box score as a text file of fixed columns.
#include "game/writers/TextBoxScore.h"

#include "game/record/ScoreMarks.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/ResultGame.h"
#include "reports/kit/ReportFormat.h"
#include "state/game/GameState.h"

#include <vector>

namespace {

// Lays out the box score as lines of text whose figures stand under headings at fixed columns.
// textBoxScore writes the line score, then the full or the condensed layout, then the playing
// time, all into one ResultLines that the helpers append to in order; WriteTextBoxScore hands the
// finished lines to the file. Headings are placed by column number and figures by the widths of w3
// and w4, so the two must be changed together. Averages, ERAs and the note lines appear only when
// the result has season figures.
constexpr int NameWidth = 23;
// Innings fill columns 1 to 5, so that the hits start under the "H" heading at column 6.
constexpr int InningsPitchedWidth = 5;
// The blanks that stand in for a visitors' part when the home team has more lines, so that the
// home part does not slide to the left.
constexpr int MissingVisitorPartWidth = 47;
const QString Tab = QStringLiteral("\t");
const QString BetweenHalves = QStringLiteral("      \t");

QString name(const QString& text)
{
    return padded(text, NameWidth);
}

// A count followed by blanks to `width` characters for one or two digits.
QString count(int value, int width)
{
    // At width 3, 7 becomes "7  " and 12 becomes "12 ", both three characters. 100 still gets one
    // blank and so takes four, which moves the rest of the row by one column but keeps the figures
    // apart.
    return QString::number(value) + QString(value >= 10 ? width - 2 : width - 1, QLatin1Char(' '));
}

// For figures whose next heading stands three columns on.
QString w3(int value)
{
    return count(value, 3);
}

// For figures under a three-letter heading such as RBI or HBP, which needs a fourth column to stay
// clear of the next one.
QString w4(int value)
{
    return count(value, 4);
}

// Headings each at its column (counted from 1 after the TAB); the last one followed by blanks
// to `end` when it is given.
QString headingsAt(std::initializer_list<std::pair<const char*, int>> headings, int end = 0)
{
    QString text;
    for (const auto& [heading, column] : headings) {
        // Pads to just before the column and then adds the heading: "POS" at 1 and "AB" at 5 give
        // "POS AB". The columns must therefore rise and leave room for the heading before them.
        text = padded(text, column - 1);
        text += QLatin1String(heading);
    }
    // `end` is the column where the caller's next text begins: 31 pads to 30 characters.
    return end > 0 ? padded(text, end - 1) : text;
}

void writeLineScore(ResultLines& lines, const GameState& game)
{
    QString heading = QString(NameWidth, QLatin1Char(' ')) + Tab;
    // The number and its blanks make three characters below and above ten alike, the width w3
    // gives the runs beneath. Extra innings simply lengthen the line.
    for (int inning = 1; inning <= game.Inning; ++inning)
        heading += QString::number(inning) + (inning < 10 ? QStringLiteral("  ") : QStringLiteral(" "));
    lines.line(heading + QStringLiteral("R  H  E  LOB"));
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        QString line = name(team.Team.fullName) + Tab;
        for (int inning = 1; inning <= game.Inning; ++inning) {
            const int runs = team.runsInInning(inning);
            // The "x" takes the place of the digits and keeps the blanks after them: 0 runs give
            // "0  ", which becomes "x  ", so the totals stay in their columns.
            if (side == Side::Home && inning == 9 && game.HomeNinthNotPlayed)
                line += QStringLiteral("x") + w3(runs).mid(QString::number(runs).size());
            else
                line += w3(runs);
        }
        lines.line(line + w3(team.Runs) + w3(team.Hits) + w3(team.Errors) + QString::number(team.LOB));
    }
}

// The pitcher's name with his decision: " W(8-3)", " L(..)", " SV(12)"; " (W)", " (L)", "(SV)"
// without season figures.
QString nameWithDecision(const ResultGame& result, const GameSide& team, const UsedPitcherSlot& pitcher)
{
    const bool figures = result.withSeasonFigures();
    // Without season figures there is no record to look up, and the bracketed marks are used on
    // their own.
    const PitcherRecord* record = figures ? pitcherRecordOf(team, pitcher.PitcherID) : nullptr;
    const DecisionMarks marks = figures ? DecisionMarks{" W", " L", " SV"} : DecisionMarks{" (W)", " (L)", "(SV)"};
    return withDecision(pitcher.PitcherName, pitcher, marks, record);
}

// Empty both without season figures and for a batter without a record, so callers test the text
// itself before they put a separator in front of it.
QString averageOf(const ResultGame& result, const GameSide& team, const GameBatterEntry& line)
{
    if (!result.withSeasonFigures())
        return {};
    const BattingCounts* record = battingRecordOf(team, line);
    return record ? averageText(record->Avg) : QString();
}

// Empty in the same two cases as averageOf; the ERA comes last in its part, so callers can append
// it untested.
QString eraOf(const ResultGame& result, const GameSide& team, const UsedPitcherSlot& pitcher)
{
    if (!result.withSeasonFigures())
        return {};
    const PitcherRecord* record = pitcherRecordOf(team, pitcher.PitcherID);
    return record ? eraText(record->ERA) : QString();
}

// The order and widths here must match the headings in writeFullPitching and writeCondensed. In
// full, 5 + 3 + 3 + 3 puts HR at column 15, then HBP at 18, R at 22, ER at 25, AO at 28 and the
// ERA at 31. Condensed, R follows at 15, ER at 18 and the ERA at 21.
QString pitchingFigures(const UsedPitcherSlot& pitcher, bool full)
{
    QString text = padded(inningsText(pitcher.IPOuts), InningsPitchedWidth) + w3(pitcher.OppHits) + w3(pitcher.OppBB)
        + w3(pitcher.OppSO);
    if (full)
        text += w3(pitcher.OppHR) + w4(pitcher.OppHBP);
    text += w3(pitcher.OppRuns) + w3(pitcher.ER);
    if (full)
        text += w3(pitcher.PitcherAutoOuts);
    return text;
}

// --- The full layout.

void writeFullBatting(ResultLines& lines, const ResultGame& result, Side side)
{
    const GameSide& team = result.game->side(side);
    // The distance between two headings is the width of the figure in the rows below: RBI at 23
    // and BB at 27 go with w4, BB at 27 and SO at 30 with w3.
    QString heading = name(team.Team.shortName) + Tab
        + headingsAt({{"POS", 1}, {"AB", 5}, {"R", 8}, {"H", 11}, {"2B", 14}, {"3B", 17}, {"HR", 20}, {"RBI", 23},
            {"BB", 27}, {"SO", 30}, {"SB", 33}, {"CS", 36}, {"HBP", 39}, {"SH", 43}, {"SF", 46}, {"PO", 49}, {"A", 52},
            {"DP", 55}, {"E", 58}, {"GDP", 61}});
    if (result.withSeasonFigures())
        heading += QStringLiteral(" AVG");
    lines.line(heading);
    for (const GameBatterEntry* line : linesInBattingOrder(team, result.useDH)) {
        QString text = name(line->PlayerName) + Tab + line->Position + QStringLiteral("  ") + w3(line->AB) + w3(line->R)
            + w3(line->H) + w3(line->Doubles) + w3(line->Triples) + w3(line->HR) + w4(line->RBI) + w3(line->BB)
            + w3(line->SO) + w3(line->SB) + w3(line->CS) + w4(line->HBP) + w3(line->SH) + w3(line->SF);
        // The fielding figures come from a separate entry, and a batter's line without a matching
        // one leaves them out.
        if (const auto fielder = matchingFielder(team, *line))
            text += w3(fielder->PutOuts) + w3(fielder->Assists) + w3(fielder->DoublePlays) + w3(fielder->Errors)
                + w4(fielder->GreatDefensivePlays);
        const QString average = averageOf(result, team, *line);
        if (!average.isEmpty())
            text += (side == Side::Home ? Tab : QString()) + average;
        lines.line(text);
    }
}

// A category nobody has an entry in gets no line. With both flags set, the visitors' entries come
// first on the shared line; the full layout calls this once for each team with one flag set.
void writeNoteLines(ResultLines& lines, const GameState& game, bool visitors, bool home)
{
    for (const NoteCategory& category : noteCategories()) {
        QString entries;
        if (visitors)
            entries += noteEntries(game.Visitor, category);
        if (home)
            entries += noteEntries(game.Home, category);
        if (!entries.isEmpty())
            lines.line(QLatin1String(category.label) + QLatin1Char(':') + entries);
    }
}

void writeFullPitching(ResultLines& lines, const ResultGame& result, Side side)
{
    const GameSide& team = result.game->side(side);
    QString heading = name(team.Team.shortName) + Tab
        + headingsAt(
            {{"IP", 1}, {"H", 6}, {"BB", 9}, {"SO", 12}, {"HR", 15}, {"HBP", 18}, {"R", 22}, {"ER", 25}, {"AO", 28}},
            31);
    if (result.withSeasonFigures())
        heading += QStringLiteral("ERA");
    lines.line(heading);
    for (const UsedPitcherSlot& pitcher : team.UsedPitchers)
        lines.line(name(nameWithDecision(result, team, pitcher)) + Tab + pitchingFigures(pitcher, true)
            + eraOf(result, team, pitcher));
}

void writeFull(ResultLines& lines, const ResultGame& result)
{
    const bool notes = result.withSeasonFigures();
    for (Side side : BothSides) {
        lines.line(QStringLiteral(" "));
        writeFullBatting(lines, result, side);
        lines.line(QStringLiteral(" "));
        // The blank line after the notes belongs to them and goes when they do, so that two blank
        // lines do not follow each other.
        if (notes) {
            writeNoteLines(lines, *result.game, side == Side::Visitor, side == Side::Home);
            lines.line(QStringLiteral(" "));
        }
        writeFullPitching(lines, result, side);
    }
}

// --- The condensed layout: the k-th visitors' part beside the k-th home part.

void writeSideBySide(ResultLines& lines, const std::vector<QString>& visitors, const std::vector<QString>& home)
{
    // Runs over the home parts, since these need something to their left. With 9 visitors' and 11
    // home parts, the last two lines begin with blanks.
    for (std::size_t k = 0; k < home.size(); ++k)
        lines.line((k < visitors.size() ? visitors[k] : QString(MissingVisitorPartWidth, QLatin1Char(' ')))
            + BetweenHalves + home[k]);
    // Picks up where the first loop stopped: with 12 visitors' and 10 home parts, the last two
    // visitors stand alone. It does nothing when the home team has as many parts or more.
    for (std::size_t k = home.size(); k < visitors.size(); ++k)
        lines.line(visitors[k]);
}

void writeCondensed(ResultLines& lines, const ResultGame& result)
{
    const GameState& game = *result.game;
    const bool figures = result.withSeasonFigures();
    const QString avg = figures ? QStringLiteral(" AVG") : QString();

    lines.line(QStringLiteral(" "));
    // The home half of the batting has no TAB after the name, here and in its rows below; the
    // visitors' half has one in both. A TAB added to only one of them would move the headings off
    // their figures.
    lines.line(name(game.Visitor.Team.shortName) + Tab
        + headingsAt({{"POS", 1}, {"AB", 5}, {"R", 8}, {"H", 11}, {"RBI", 13}}) + avg + BetweenHalves
        + name(game.Home.Team.shortName) + headingsAt({{"POS", 1}, {"AB", 5}, {"R", 8}, {"H", 11}, {"RBI", 14}}) + avg);
    std::vector<QString> visitors, home;
    for (const GameBatterEntry* line : linesInBattingOrder(game.Visitor, result.useDH))
        visitors.push_back(name(line->PlayerName) + Tab + line->Position + QStringLiteral("  ") + w3(line->AB)
            + w3(line->R) + w3(line->H) + w4(line->RBI) + averageOf(result, game.Visitor, *line));
    for (const GameBatterEntry* line : linesInBattingOrder(game.Home, result.useDH)) {
        QString part = name(line->PlayerName) + line->Position + QStringLiteral("  ") + w3(line->AB) + w3(line->R)
            + w3(line->H) + QString::number(line->RBI);
        const QString average = averageOf(result, game.Home, *line);
        // The RBI and its blanks make three characters either way, "7  " or "12 ", so the averages
        // line up. Without an average the part ends at the RBI.
        if (!average.isEmpty())
            part += (line->RBI >= 10 ? QStringLiteral(" ") : QStringLiteral("  ")) + average;
        home.push_back(part);
    }
    writeSideBySide(lines, visitors, home);

    lines.line(QStringLiteral(" "));
    // Both teams share these headings. The padding to column 21 puts "ERA" where pitchingFigures
    // ends without the full figures: 5 + 5 * 3 = 20 characters.
    const QString pitchingHeadings = headingsAt({{"IP", 1}, {"H", 6}, {"BB", 9}, {"SO", 12}, {"R", 15}, {"ER", 18}}, 21)
        + (figures ? QStringLiteral("ERA") : QString());
    lines.line(name(game.Visitor.Team.shortName) + Tab + pitchingHeadings + BetweenHalves
        + name(game.Home.Team.shortName) + Tab + pitchingHeadings);
    // The same lists serve the pitchers next; without clearing them the batters would be printed a
    // second time.
    visitors.clear();
    home.clear();
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        for (const UsedPitcherSlot& pitcher : team.UsedPitchers)
            (side == Side::Visitor ? visitors : home)
                .push_back(name(nameWithDecision(result, team, pitcher)) + Tab + pitchingFigures(pitcher, false)
                    + eraOf(result, team, pitcher));
    }
    writeSideBySide(lines, visitors, home);
    lines.line(QStringLiteral(" "));
    if (figures)
        writeNoteLines(lines, game, true, true);
}

} // namespace

// Builds the lines without touching a file. result.game is dereferenced unchecked, so it must
// point to the game.
ResultLines textBoxScore(const ResultGame& result)
{
    ResultLines lines;
    writeLineScore(lines, *result.game);
    if (result.look.condensed)
        writeCondensed(lines, result);
    else
        writeFull(lines, result);
    lines.line(QString());
    lines.line(QStringLiteral("Time to play game: ")
        + playTimeText(result.playTimeHours, result.playTimeMinutes, result.playTimeSeconds));
    return lines;
}

// The whole text is built before the file is handed over, so the layout code has no file errors to
// deal with; the FileWrite tells how the writing went.
FileWrite WriteTextBoxScore(const ResultGame& result, const QString& path, GameFiles& files)
{
    return writeResultFile(files, path, textBoxScore(result));
}
