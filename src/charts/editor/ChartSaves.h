// Storing what the chart editor shows for one player into his row of the season: the two
// charts, the chances they give, his ratings and positions. Each save is one transaction: it
// checks the position slots and finds the row exactly once before it writes; a database fault
// raises DbError. On any failure the row is left as it was.
#pragma once

#include "charts/editor/ChartRow.h"
#include "charts/editor/PositionSlots.h"
#include "league/seasons/ActionResult.h"

#include <array>
#include <optional>

class Database;

struct BatterChartEdit {
    qint32 playerID = 0; // 0 when no player is chosen
    QString teamID;
    QString playerName; // named in the message when no player is chosen
    ChartRow vsLeft;
    ChartRow vsRight;
    std::optional<int> runRating; // 0 when none is chosen
    std::optional<QString> buntRating; // the stored rating stays when none is chosen
    bool catcherIRating = false;
    bool catcherORating = false;
    int BBRating = 40;
    int SORating = 40;
    std::array<PositionSlot, 8> positions;
};

struct PitcherChartEdit {
    qint32 playerID = 0;
    QString teamID;
    QString playerName;
    ChartRow pitching;
    ChartRow batting;
    std::optional<int> runRating;
    bool buntRatingA = false; // "A", else "B"
    int BBRating = 40;
    int SORating = 40;
    int tiredRating = 40;
    int secondWindRating = 40;
    std::array<PositionSlot, 4> positions;
    bool reliever = false; // pitcherType "R", else "S"
};

// The message when no player is chosen.
QString noPlayerSaveMessage(const QString& playerName);

// Writes the batter's cells as shown, his chances (counts / 216), ratings and eight positions.
ActionResult SaveBatterChart(Database& db, const BatterChartEdit& edit);
// Writes the pitcher's pitching chart with its fixed cells ("D" in 10 to 15, the Yellow "X" in
// 38; a cell without a colour keeps what is stored), his batting chart as shown, the pitching
// chances over 210 and the batting chances over 216, his ratings, four positions and type.
ActionResult SavePitcherChart(Database& db, const PitcherChartEdit& edit);
