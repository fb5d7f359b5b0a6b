// The chart editor's statistics panel: a player's real statistics as the panel's boxes show them,
// the year effect they are measured against, and the chart targets they call for (in 216ths).
#pragma once

#include "charts/editor/ChartRecount.h"
#include "league/seasons/PlayerRef.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class Database;

inline constexpr int StatBoxCount = 63;
inline constexpr int FirstFieldingBox = 23;
inline constexpr int FieldingSlotCount = 8;
inline constexpr int FieldingSlotBoxes = 5; // G, PO, A, DP, E

// The box of a fielding slot's value (0 G, 1 PO, 2 A, 3 DP, 4 E).
constexpr int fieldingBox(int slot, int value)
{
    return FirstFieldingBox + FieldingSlotBoxes * slot + value;
}

// The fielding slots' position list: entry 0 "Pos" means the slot holds no position.
QStringList fieldingPositionEntries(); // "Pos", "P", "C", "1B" .. "RF"

// What the panel shows. A batter's boxes 0..9 are his line against left-handers and 10..19
// against right-handers (AB, H, 2B, 3B, HR, RBI, BB, SO, HBP, SH); a pitcher's 0..9 his pitching
// (G, IP, BF, BB, SO, H, HR, CG, W, L) and 10..19 his batting; 20..22 R, SB, CS; 23.. the
// fielding slots.
struct StatsPanelBoxes {
    std::array<QString, StatBoxCount> stat;
    std::array<int, FieldingSlotCount> position{}; // index in fieldingPositionEntries()
    QString ER;
    QString NbrSeasons;
};

// The averages of a year effect (ZOLTYears) the targets are measured against.
struct YearAverages {
    qint32 EraID = 0;
    double PAFactor = 0;
    double BBAvg = 0;
    double HBPRate = 0;
    double AvgSOBFP = 0;
    double AvgHBFP = 0;
    double AvgHRBFP = 0;
};

// The year effects a user chooses from: EraName and EraId of every ZOLTYears row in the order of
// yearID and EraName.
struct YearEffectEntry {
    QString name;
    qint32 EraID = 0;
};
std::vector<YearEffectEntry> yearEffectEntries(Database& common);

// The EraID of the league's row, when the season has exactly one row of that lgIdx.
std::optional<qint32> leagueEraID(Database& season, int lgIdx);
// The year effect's averages, when the common database has exactly one row of that EraId.
std::optional<YearAverages> loadYearAverages(Database& common, qint32 eraID);

// A batter's counts against one hand, and his targets against it.
struct PanelSideCounts {
    double AB = 0, H = 0, doubles = 0, triples = 0, HR = 0, BB = 0, SO = 0, HBP = 0;
};
struct BatterSideTargets {
    int singles = 0, doubles = 0, triples = 0, homeRuns = 0, strikeouts = 0;
    int walks = 0; // below 0 when he walks less than the year's average
    int hitByPitch = 0; // likewise
    bool operator==(const BatterSideTargets&) const = default;
};
// The share of a batter's walks that were not intentional: BB / (BB + IBB) when both are above 0,
// else 0.94.
double unintentionalWalkFactor(double BB, std::optional<double> IBB);
BatterSideTargets batterSideTargets(const PanelSideCounts& counts, double walkFactor, const YearAverages& year);

// A pitcher's pitching line, and the targets of his pitching chart.
struct PanelPitchingCounts {
    double BFP = 0, BB = 0, SO = 0, H = 0, HR = 0;
    std::optional<double> IBB;
};
struct PitchingTargets {
    int strikeouts = 0, outs = 0, singles = 0, homeRunsPlus = 0, homeRunsMinus = 0, walks = 0;
    bool operator==(const PitchingTargets&) const = default;
};
PitchingTargets pitchingTargets(const PanelPitchingCounts& counts, const YearAverages& year);

// A pitcher's own batting targets (no hit-by-pitch target: walks stand for both).
BatterSideTargets pitcherBattingTargets(const PanelSideCounts& counts, const YearAverages& year);

// The innings a count of outs shows: 136 "45.1", 137 "45.2", 135 "45", 0 "0".
QString inningsText(double IPOuts);

// The player whose statistics the panel shows: his Lahman ID and the team his statistics are
// filed under (the team of his record).
struct PanelPlayer {
    PlayerKind kind = PlayerKind::Batter;
    QString LahmanPlayerID;
    QString teamID;
};

struct StatsPanelLoad {
    StatsPanelBoxes boxes;
    // The player has a LahmanBatting (batter) or LahmanPitching (pitcher) row.
    bool StatsFound = false;
    // yearID and stint of the batting or pitching row shown.
    std::optional<std::pair<qint16, qint16>> yearAndStint;
    // The targets of the two charts in the order of their six lines; nothing where the
    // statistics give none (a batter's walk line holds his walk target, 0 when negative, plus
    // his hit-by-pitch target).
    ChartLineTargets chart1;
    ChartLineTargets chart2;
    // The LahmanFielding rows the slots show (their rowids, in slot order); the store replaces
    // exactly these. Rows of another position, and rows beyond the eighth, are not shown and stay.
    std::vector<qint64> shownFieldingRows;
};

// Loads the panel for the player from his LahmanBatting, LahmanPitching and LahmanFielding rows
// (the first batting or pitching row of his Lahman ID and team). A player without a Lahman ID,
// or without a batting (batter) or pitching (pitcher) row, gets StatsFound false and the
// statistics boxes empty; a pitcher without a batting row gets empty batting boxes and no batting
// targets. Database faults raise DbError.
StatsPanelLoad loadStatsPanel(Database& season, const PanelPlayer& player, const YearAverages& year);
