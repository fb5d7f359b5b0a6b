// The text of a season's "Data sources.txt".
#include "transfer/lahman/import/DataSources.h"

#include "transfer/lahman/LahmanSource.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

// The text in lines of at most LineWidth characters, broken at blanks.
constexpr int LineWidth = 95;

// Fills each line with as many words as fit. Runs of blanks shrink to one, a word longer than
// LineWidth is not cut but stands alone on its line, and an empty paragraph gives no lines.
QStringList wrapped(const QString& paragraph)
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word: a line of 90 takes a word of 4 (95 in all), while a
        // word of 5 starts the next line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > LineWidth) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Takes the list by value because it sorts it. 1955, 1927, 1955 becomes "1927 and 1955"; with 1961
// added it is "1927, 1955 and 1961".
QString yearsText(QList<int> years)
{
    std::sort(years.begin(), years.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    years.erase(std::unique(years.begin(), years.end()), years.end());
    QStringList texts;
    for (int year : years)
        texts << QString::number(year);
    // value(0) gives an empty string for an empty list, where takeLast below needs at least one
    // entry.
    if (texts.size() <= 1)
        return texts.value(0);
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

QString lahmanSourceName(const QString& chosenFile)
{
    const QFileInfo file(chosenFile);
    // For a CSV folder the chosen path is that of a file inside it: absolutePath drops the file,
    // and fileName of the rest is the folder's own name, so data/lahman/Batting.csv gives
    // "lahman".
    if (recogniseLahmanFile(chosenFile) == LahmanSourceKind::CsvFolder)
        return QFileInfo(file.absolutePath()).fileName();
    return file.fileName();
}

QString chartChancesNote()
{
    // One paragraph without line breaks, since seasonDataSources joins it to its opening and wraps
    // the whole. The figures 85 and 216 are plain text here, tied to no constant, so a change of
    // that rule must be repeated by hand.
    return QStringLiteral(
        "The players' charts, ratings and computer managers were generated from those statistics by the program, "
        "and some of that work is done with dice, so two builds of this season differ: in chart layout, and in a "
        "batter's chances too. A batter's strikeouts are split between left- and right-handed pitchers by a throw "
        "(the adjustment for the batter's hand is applied to them on a throw of 85 or less out of 216), and his "
        "chances are counted again from the cells where the dice placed his results, which weigh differently. A "
        "pitcher's pitching chances do not depend on the dice. The real-life statistics, and so the ratings, are the "
        "same "
        "in every build.");
}

QString seasonDataSources(const DataSourcesFacts& facts)
{
    const QString years = yearsText(facts.years);
    QStringList lines;
    lines << QStringLiteral("Data sources of ") + facts.seasonName << QString();
    QString built = QStringLiteral("This season was built by Tarquel PC Baseball from real statistics");
    if (!years.isEmpty())
        built += QStringLiteral(" of the ") + years
            + (facts.years.size() > 1 ? QStringLiteral(" seasons") : QStringLiteral(" season"));
    // The optional pieces before and after this one bring their own leading blank or comma, so the
    // sentence reads on when the years, the source or the game log is left out.
    built += QStringLiteral(": its teams, players and their real-life statistics come from the Lahman Baseball "
                            "Database");
    if (!facts.lahmanSource.isEmpty())
        built += QStringLiteral(" (") + facts.lahmanSource + QLatin1Char(')');
    if (!facts.gameLog.isEmpty())
        built += QStringLiteral(", its schedule from the Retrosheet game log ") + facts.gameLog;
    built += QStringLiteral(". ") + chartChancesNote()
        + QStringLiteral(" The season database is derived from these data and carries their licence and "
                         "attribution.");
    // Only this paragraph is wrapped. The lines below are added as they stand, because wrapped
    // would drop the blanks that indent them.
    lines << wrapped(built) << QString();
    lines << QStringLiteral("Lahman Baseball Database")
          << QStringLiteral("  Lahman Baseball Database, Copyright (C) Sean Lahman; Baseball Databank, Chadwick "
                            "Baseball Bureau.")
          << QStringLiteral("  Licence: Creative Commons Attribution-ShareAlike 3.0 Unported (CC BY-SA 3.0),")
          << QStringLiteral("  https://creativecommons.org/licenses/by-sa/3.0/")
          << QStringLiteral("  Anything derived from these data carries the same licence and attribution.");
    // The same test as for the schedule above, so the notice appears exactly when the text names a
    // game log.
    if (!facts.gameLog.isEmpty())
        // Retrosheet's notice, word for word.
        lines << QString() << QStringLiteral("Retrosheet")
              << QStringLiteral("  The information used here was obtained free of charge from and is copyrighted by "
                                "Retrosheet. Interested parties may contact Retrosheet at www.retrosheet.org.");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
