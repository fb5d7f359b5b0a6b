// A small side for the roster views: players made in memory, their game lists, and the input a
// view is built from.
#pragma once

#include "game/rostergrids/RosterViewInput.h"
#include "platform/ui/GridModel.h"

#include <QStringList>

#include <string>
#include <vector>

namespace rostertest {

// A batter at the given positions ("C ", "1B" ...), right-handed, with a chart of "1"s.
inline BatterRecord batter(qint32 id, const QString& name, const QStringList& positions = {"C "})
{
    BatterRecord b;
    b.playerID = id;
    b.playerName = name;
    b.bats = 65280;
    b.runRating = 3;
    b.BuntRating = QStringLiteral("B");
    b.DefText = name + QStringLiteral(" glove");
    b.BBRating = 12;
    b.SORating = 34;
    for (int i = 0; i < positions.size() && i < 8; ++i)
        b.Position[size_t(i)] = positions[i];
    b.vsLCell.edit().fill(QStringLiteral("1"));
    b.vsLColor.fill(0xFF00);
    b.vsRCell.edit().fill(QStringLiteral("2"));
    b.vsRColor.fill(0xFFFF);
    return b;
}

// A right-handed starter whose pitching chart is all "K" and batting chart all "X".
inline PitcherRecord pitcher(qint32 id, const QString& name, const QString& type = QStringLiteral("S"))
{
    PitcherRecord p;
    p.playerID = id;
    p.playerName = name;
    p.Throws = 65280;
    p.bats = 255;
    p.pitcherType = type;
    p.runRating = 1;
    p.BuntRating = QStringLiteral("A");
    p.DefText = name + QStringLiteral(" arm");
    p.BBRating = 5;
    p.SORating = 6;
    p.tiredRating = 20;
    p.secondWindRating = 7;
    p.PitchCell.edit().fill(QStringLiteral("K"));
    p.PitchColor.fill(0xFF);
    p.BatCell.edit().fill(QStringLiteral("X"));
    p.BatColor.fill(0xC0C0C0);
    return p;
}

struct Roster {
    std::vector<BatterRecord> batters;
    std::vector<PitcherRecord> pitchers;
    std::vector<ActualBattingUsage> actualBatting;
    std::vector<ActualPitchingUsage> actualPitching;
    std::vector<GameBatterEntry> battingLines;
    std::vector<UsedPitcherSlot> usedPitchers;
    std::vector<RestingPitcherEntry> resting;
    RosterViewInput settings; // everything but the lists

    // The input over the lists above.
    RosterViewInput input() const
    {
        RosterViewInput in = settings;
        in.batters = batters;
        in.pitchers = pitchers;
        in.actualBatting = actualBatting;
        in.actualPitching = actualPitching;
        in.battingLines = battingLines;
        in.usedPitchers = usedPitchers;
        in.resting = resting;
        return in;
    }
};

// A row's texts from `from` to `to`, joined by "|" (as std::string, which failures print).
inline std::string rowTexts(const GridModel& grid, int row, int from, int to)
{
    QStringList texts;
    for (int col = from; col <= to; ++col)
        texts << grid.text(row, col);
    return texts.join(u'|').toStdString();
}

// Column `col`'s texts of the rows below the header, joined by "|".
inline std::string columnTexts(const GridModel& grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.rows(); ++row)
        texts << grid.text(row, col);
    return texts.join(u'|').toStdString();
}

} // namespace rostertest

namespace rostertest {

// Whether the row is a player's first row: it has the kind code.
inline bool firstRow(const GridModel& grid, int row)
{
    return grid.text(row, 1) == QLatin1String("B") || grid.text(row, 1) == QLatin1String("P");
}

// The names on the players' first rows, joined by "|".
inline std::string listedNames(const GridModel& grid)
{
    QStringList names;
    for (int row = 1; row < grid.rows(); ++row)
        if (firstRow(grid, row))
            names << grid.text(row, 3);
    return names.join(u'|').toStdString();
}

// The player numbers on the players' first rows, joined by "|" (empty where he cannot be picked).
inline std::string listedNumbers(const GridModel& grid)
{
    QStringList numbers;
    for (int row = 1; row < grid.rows(); ++row)
        if (firstRow(grid, row))
            numbers << grid.text(row, 0);
    return numbers.join(u'|').toStdString();
}

} // namespace rostertest
