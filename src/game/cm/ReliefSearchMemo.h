// What the computer manager's relief search works out about one side's pitchers that holds for a
// whole game, kept by the game's engine: their paces of relief games (their games, starts and
// saves change only when the game is posted) and their ranking by type (their charts are set
// before the game). A side calls for a reliever several times a game.
#pragma once

#include "game/cm/PitcherPace.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct GameSide;
struct PitcherRecord;

// A row of the ranking table: the pitchers by their outs (out, strikeout and green strikeout
// chances as the table shows them), then by their home-run reduction.
struct RankedPitcher {
    std::int32_t playerID = 0;
    bool starter = false; // of type "S"
    bool reliever = false; // of type "R"
    double outScore = 0;
    double hrReduce = 0;
};

class ReliefSearchMemo {
public:
    // Starts the memo over unless it was made for the side as it stands: the same club, games and
    // real lines, and pitchers with the same games, starts, saves, type and chances.
    void keepFor(const GameSide& side);
    // The pace of the side's pitcher at `index` of its pitchers, worked out the first time it is
    // asked for (keepFor first).
    const ReliefPace& paceOf(const GameSide& side, std::size_t index);
    // The side's ranking table, made the first time it is asked for (keepFor first).
    const std::vector<RankedPitcher>& ranking(const GameSide& side);

private:
    struct PitcherKey {
        std::int32_t playerID;
        int games, starts, saves;
        QString type;
        double out, strikeout, greenStrikeout, homeRunReduce;
    };
    static PitcherKey keyOf(const PitcherRecord& pitcher);
    static bool sameKey(const PitcherKey& key, const PitcherRecord& pitcher);

    QString teamID_;
    int seasonGamesPlayed_ = -1;
    int actualTeamGames_ = -1;
    std::size_t realLines_ = 0;
    std::vector<PitcherKey> keys_;
    std::vector<std::optional<ReliefPace>> paces_;
    std::optional<std::vector<RankedPitcher>> ranking_;
};
