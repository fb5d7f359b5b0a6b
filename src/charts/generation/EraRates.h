// The era averages a chart run measures players against: one record per league of the season
// (from the league's ZOLTYears row), or the one era a single-player run was given.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

struct EraRatesRecord {
    qint16 EraID = 0;
    quint8 lgIdx = 0;
    double PAFactor = 0;
    double BBAvg = 0;
    double SOAvg = 0;
    double HBPRate = 0;
    double RBIAvg = 0;
    double AvgSOBFP = 0;
    double AvgBBBFP = 0;
    double AvgHBFP = 0;
    double AvgHRBFP = 0;
    qint16 AvgRPBFGame = 0;
    qint16 AvgSPBFGame = 0;
    // The hit batters per plate appearance that the Yellow X delivers (its "H" share times the X
    // cell's weight): a batter's "H" cells hold only his excess over it. A negative value: not
    // known, his excess over HBPRate.
    double YellowXHitBatterRate = -1;
    double SFScale = 1; // the calibration's scale of the sacrifice flies' share of outs
    double WalkScale = 1; // the calibration's scale of the pitchers' walk cells
    // The calibration's scale of the batters' hit-by-pitch cells above the era: it also sizes
    // them for the throws that reach the batter's chart, not every plate appearance.
    double HBPScale = 1;
};

// The leagues of a season whose era was found, in the stored order of Leagues (at most three).
struct LeagueEraRates {
    int leagueRows = 0; // rows of Leagues, found era or not
    std::vector<EraRatesRecord> leagues;
    QStringList notes; // one line per league left out

    // The slot of a player's league; nullptr when no slot has that lgIdx.
    const EraRatesRecord* slotFor(int lgIdx) const;
};

// A plate-appearance factor as the windows' boxes show it, to three decimals ("0.915").
QString paFactorText(double factor);

// Reads every league of the season and its era from the common database's ZOLTYears. A league
// whose era row is missing, and any league after the third, get no slot and a note.
LeagueEraRates loadLeagueEraRates(Database& season, Database& common);

// The era of that EraID, or nothing when ZOLTYears has no such row.
std::optional<EraRatesRecord> loadEraRates(Database& common, qint16 eraId);

// The share of the Yellow X chart's throws that hit the batter: row 1 of the injury chart, or of
// the basic chart when the season plays without it; 0 when the chart has no row. Raises DbError.
double yellowXHitBatterShare(Database& common, bool injuryChart);
// The hit batters per plate appearance the Yellow X of the season's rules delivers: its share
// times the weight of the X cell (chart number 38); -1 when the charts or the rules are missing.
// Raises DbError.
double yellowXHitBatterRate(Database& season, Database& common);
