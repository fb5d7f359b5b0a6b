// The left/right split run: every real-life batting line of a season divided between plate
// appearances against left- and against right-handed pitching.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Dice;

struct SplitsRun {
    double SplitLHBvsLHP = -0.125; // a left-handed batter's adjustment against left-handers
    double SplitRHBvsLHP = 0.065; // a right-handed batter's
    bool SplitsRandomNoSplit = false; // some batters take the other hand's adjustment, or none
    bool SplitsFromRetro = false; // batters in the splits workbook take its real splits
    QString DataPath; // the data folder, whose DATA08 holds the splits workbook
    QString SeasonNameTemp; // the season's name as typed: the workbook's worksheet
    // Shows a line of progress ("Generating Lefty/Righty Splits ... Please Wait " and a name).
    std::function<void(const QString&)> showProgress;
};

struct SplitsReport {
    double leftShare = 0; // the share of the season's outs recorded by left-handers
    int battersSplit = 0; // batting lines of roster batters that were split
    int fromWorkbook = 0; // of those, lines that took the workbook's splits
    // What the run could not do, one line each for the user (no usable workbook, a workbook row
    // that holds no counts); the lines concerned were estimated.
    QStringList problems;
};

// Writes the 24 split fields of every LahmanBatting row whose player has a ZOLTBatters row on
// the line's team (ZOLTTeamID); other rows are left as they are and take no throw. For each
// line, the two fields of a statistic add up to its total. Throws come from `dice`: with the
// random option one per batter of a hand, then one strikeout throw per batter adjusted. The
// run is one transaction of `season`: a DbError leaves every row as it was and passes on.
SplitsReport GenerateSplits(Database& season, Dice& dice, const SplitsRun& run);
