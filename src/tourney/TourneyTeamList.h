// The tournament's teams in memory, with their round results, their first-round places and the
// series they won and lost, as the tournament window draws its bracket from them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class Database;

// Per-round arrays are indexed by the round, 1 to 6 (element 0 unused); only rounds 1 to 4 are
// ever filled.
using RoundCounts = std::array<std::uint8_t, 7>;
using RoundTexts = std::array<QString, 7>;

struct TourneyTeamRecord {
    std::int32_t TeamIdx = 0; // 0 in an empty slot
    QString teamID;
    QString fullName;
    QString shortName;
    std::uint8_t BracketSlot = 0; // first-round place in the winners' bracket, from 1; 0 none
    std::uint8_t LosersBracketSlot = 0; // the same count, in the losers' bracket
    RoundCounts RoundW{};
    RoundCounts RoundL{};
    RoundCounts LRoundW{};
    RoundCounts LRoundL{};
    RoundCounts SeriesWon{}; // the number of the series won in the round; 0 none
    RoundCounts SeriesLost{}; // the lowest number of a series lost in the round; 0 none
    RoundTexts WinsSeriesText; // "ABC Wins Series 4-1"
    RoundTexts WinSeriesText; // "Hawks Win Series 4-1"
    // Two series of one bracket side can share a round (the losers' third round of the
    // eight-team double elimination); a team that wins both keeps the first here.
    std::uint8_t EarlierSeriesWon = 0;
    QString EarlierWinsSeriesText;
};

inline constexpr int TourneyTeamSlots = 24;

// Slots 1 to 24 (slot(i)); after a load slots 1 to BracketSize hold the teams in the order the
// table was filled.
struct TourneyTeamList {
    std::array<TourneyTeamRecord, TourneyTeamSlots> entries;
    int BracketSize = 0; // 2, 4, 8 or 16; 0 when there is no tournament
    int NbrOfRounds = 0;

    TourneyTeamRecord& slot(int i) { return entries.at(std::size_t(i - 1)); }
    const TourneyTeamRecord& slot(int i) const { return entries.at(std::size_t(i - 1)); }
};

// The bracket round of series number `seriesNbr` (from 1) of a bracket of `bracketSize` teams; a
// number beyond the last of its bracket keeps the round of the series before it. 0 for a team
// count other than 2, 4, 8 or 16.
int seriesRound(int bracketSize, bool doubleElimination, int seriesNbr);

// The rounds of a bracket of that many teams; `previous` for a count other than 2, 4, 8 or 16.
int roundsOfBracket(int bracketSize, bool doubleElimination, int previous);

// Reads TourneyTeams (in the order its rows were added) into slots 1 to BracketSize, with their
// round results (an empty losers'-bracket count as 0), sets BracketSize and NbrOfRounds, then scans
// the series 1, 2, ... of TourneySchedule up to the first missing number for the first-round
// places and the decided series (a series is won by the wins in its own played games). Other
// fields of a slot keep what they held. Raises DbError: a missing table or field, or an empty
// identity or winners'-bracket count, ends the load there.
void LoadTourneyTeams(Database& db, const QString& tourneyType, TourneyTeamList& list);

// Empties slots 1 to 16; slots 17 to 24 are left alone.
void ClearTourneyTeamList(TourneyTeamList& list);
