// A tournament bracket as the tournament screen shows it: the text of every slot and every series
// of its four columns, and the layout those texts are drawn in.
#pragma once

#include "reports/kit/XlsxTemplates.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Each slot holds a team's full name, or while it waits on a series its role text ("Winner
// Series 3", "Loser Series 1"); each series its name ("Series 5", "Championship") until it has a
// result or a played game, then the text of its state. The writers show the texts as they are.
struct BracketModel {
    int teamCount = 0; // the tournament's teams: 2, 4, 8 or 16; 0 without teams
    bool doubleElimination = false;

    std::array<QString, 16> teams; // the first column's slots; pairs (0, 1), (2, 3), ... meet
    std::array<QString, 8> round2; // the slots of the second column
    std::array<QString, 4> round3;
    std::array<QString, 4> round4; // 2 and 3: the losers' final of eight teams in double elimination
    std::array<QString, 8> round1Series; // the series texts of the first column
    std::array<QString, 4> round2Series;
    std::array<QString, 2> round3Series;
    std::array<QString, 2> round4Series; // 1: the losers' final of eight teams in double elimination

    // A slot of column 1 to 4 (column 1: the teams), and a series text of column 1 to 4; empty
    // outside the bracket.
    QString slot(int column, int index) const;
    QString series(int column, int index) const;
};

// The layout that draws a bracket: one column per round, a double-elimination bracket taking the
// next larger layout for its extra round. Nothing for a team count other than 2, 4, 8 or 16.
std::optional<BracketLayout> bracketLayout(int teamCount, bool doubleElimination);
std::optional<BracketLayout> bracketLayout(const BracketModel& model);

// Whether the layout's first column is full: not so for a double-elimination bracket, whose
// layout has room for twice its teams.
bool fullFirstColumn(const BracketModel& model);

// The bracket before any game: the teams in their pairing order, every later slot with its role
// text and every series with its name, series numbered over the whole bracket, first column first.
// An empty bracket for a team count other than 2, 4, 8 or 16.
BracketModel startingBracket(int teamCount, bool doubleElimination, const QStringList& fullNames);
