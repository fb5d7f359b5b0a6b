// Loading the tournament's teams and reading the decided series off the bracket schedule.
#include "tourney/TourneyTeamList.h"

#include "data/TourneySeriesRecord.h"
#include "platform/db/Database.h"
#include "tourney/BracketGenerator.h"
#include "tourney/SeriesGames.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The last series number of each run of series of one round, in order.
using RoundRuns = std::vector<std::pair<int, int>>;

// Picks the table that seriesRound walks. Runs are listed by series number and not by round: the
// eight-team single bracket goes 1, 2, 3 and then back to 2 for series 8 to 10. Sixteen teams
// share one table whatever the elimination kind. The tables are static, so the returned pointer
// stays valid; nullptr means an unsupported team count.
const RoundRuns* roundRuns(int bracketSize, bool doubleElimination)
{
    static const RoundRuns two{{1, 1}};
    static const RoundRuns four{{2, 1}, {5, 2}, {6, 3}};
    static const RoundRuns fourDouble{{3, 1}, {5, 2}, {6, 3}};
    static const RoundRuns eight{{4, 1}, {6, 2}, {7, 3}, {10, 2}, {13, 3}, {14, 4}};
    static const RoundRuns eightDouble{{6, 1}, {10, 2}, {13, 3}, {14, 4}};
    static const RoundRuns sixteen{{8, 1}, {12, 2}, {14, 3}, {15, 4}};
    switch (bracketSize) {
    case 2:
        return &two;
    case 4:
        return doubleElimination ? &fourDouble : &four;
    case 8:
        return doubleElimination ? &eightDouble : &eight;
    case 16:
        return &sixteen;
    default:
        return nullptr;
    }
}

// Searches only the loaded slots, since later ones may still hold teams of an earlier load. Slots
// count from 1, which leaves 0 free to mean that the team is not in the bracket.
int slotOfTeam(const TourneyTeamList& list, std::int32_t teamIdx)
{
    for (int i = 1; i <= list.BracketSize; ++i)
        if (list.slot(i).TeamIdx == teamIdx)
            return i;
    return 0;
}

struct SeriesRow {
    int number = 0;
    int round = 0;
    std::int32_t team = 0;
    std::int32_t opponent = 0;
    bool losersBracket = false;
    int gamesNeededToWin = 0;
    int tourneyRound = 0;
};

// Records one series from the side of `series.team`: a win goes into that team's slot and the loss
// into the opponent's. LoadTourneyTeams calls it once for each known side, in rising series order,
// and the rules for earlier wins and first losses below depend on that order.
void readSide(Database& db, TourneyTeamList& list, const SeriesRow& series, int place)
{
    const int found = slotOfTeam(list, series.team);
    if (found == 0)
        return;
    TourneyTeamRecord& team = list.slot(found);
    const int r = series.round;
    if (r < 1 || r > 6)
        return;
    const auto [wins, losses] = seriesRecordOf(db, series.number, series.team);
    // The series counts as won only when the stored round also agrees with the round worked out
    // from its number.
    if (series.gamesNeededToWin == wins && series.tourneyRound == r) {
        const QString score = QStringLiteral("%1-%2").arg(wins).arg(losses);
        // A second win in the same round moves the first one aside before overwriting it. A win
        // left from a previous load would be taken for that first one, so the list has to be
        // cleared before it is loaded again.
        if (team.SeriesWon[r] != 0) {
            team.EarlierSeriesWon = team.SeriesWon[r];
            team.EarlierWinsSeriesText = team.WinsSeriesText[r];
        }
        team.SeriesWon[r] = std::uint8_t(series.number);
        team.WinsSeriesText[r] = team.teamID + QStringLiteral(" Wins Series ") + score;
        team.WinSeriesText[r] = team.shortName + QStringLiteral(" Win Series ") + score;
        // The loser is marked only while its entry is still 0, so the lowest series number stays.
        if (const int beaten = slotOfTeam(list, series.opponent); beaten != 0 && list.slot(beaten).SeriesLost[r] == 0)
            list.slot(beaten).SeriesLost[r] = std::uint8_t(series.number);
    }
    if (series.tourneyRound == 1 && r == 1)
        (series.losersBracket ? team.LosersBracketSlot : team.BracketSlot) = std::uint8_t(place);
}

} // namespace

// The first run whose last number reaches `seriesNbr` gives the round. With eight teams and single
// elimination, series 9 passes 4, 6 and 7, stops at 10 and is in round 2.
int seriesRound(int bracketSize, bool doubleElimination, int seriesNbr)
{
    const RoundRuns* runs = roundRuns(bracketSize, doubleElimination);
    if (runs == nullptr || seriesNbr < 1)
        return 0;
    for (const auto& [last, round] : *runs)
        if (seriesNbr <= last)
            return round;
    return runs->back().second;
}

int roundsOfBracket(int bracketSize, bool doubleElimination, int previous)
{
    const int rounds = bracketRounds(bracketSize, doubleElimination);
    return rounds != 0 ? rounds : previous;
}

void LoadTourneyTeams(Database& db, const QString& tourneyType, TourneyTeamList& list)
{
    const bool doubleElimination = tourneyType == QLatin1String("D");
    {
        // The enclosing block ends this recordset before the schedule is queried.
        Recordset cursor = db.openRecordset(QStringLiteral("SELECT * FROM TourneyTeams ORDER BY rowid"));
        const int rows = std::min(cursor.recordCount(), TourneyTeamSlots);
        list.BracketSize = 0;
        if (rows > 0)
            cursor.moveFirst();
        // Set before the rows are read, so a field that raises leaves the full count with only
        // some slots filled.
        list.BracketSize = rows;
        for (int i = 1; i <= rows; ++i, cursor.moveNext()) {
            TourneyTeamRecord& team = list.slot(i);
            team.TeamIdx = cursor.field(QStringLiteral("TeamIdx")).toLong();
            team.teamID = cursor.field(QStringLiteral("teamID")).toRequiredText();
            team.fullName = cursor.field(QStringLiteral("fullName")).toRequiredText();
            team.shortName = cursor.field(QStringLiteral("shortName")).toRequiredText();
            for (int r = 1; r <= 4; ++r) {
                team.RoundW[r] = cursor.field(QStringLiteral("Round%1W").arg(r)).toByte();
                team.RoundL[r] = cursor.field(QStringLiteral("Round%1L").arg(r)).toByte();
            }
            for (int r = 1; r <= 4; ++r) {
                team.LRoundW[r] = cursor.field(QStringLiteral("LRound%1W").arg(r)).orIfNull(0).toByte();
                team.LRoundL[r] = cursor.field(QStringLiteral("LRound%1L").arg(r)).orIfNull(0).toByte();
            }
        }
    }
    list.NbrOfRounds = roundsOfBracket(list.BracketSize, doubleElimination, list.NbrOfRounds);

    // The first-round place of the next pairing's first team. Each first-round series uses two
    // places: series 1 takes 1 and 2, series 3 takes 5 and 6.
    int position = 0;
    for (int n = 1; n <= 24; ++n) {
        Recordset first = db.openRecordset(
            QStringLiteral("SELECT * FROM TourneySchedule WHERE TourneySchedule.SeriesNbr = ? ORDER BY rowid"), {n});
        if (first.empty())
            break;
        if (n == 1)
            position = 1;
        first.moveFirst();
        const Value losers = first.field(QStringLiteral("LosersBracket"));
        // Skipping the series here also leaves `position` where it was.
        if (losers.isNull())
            continue; // neither bracket's side can be matched
        SeriesRow row;
        row.number = n;
        row.round = seriesRound(list.BracketSize, doubleElimination, n);
        row.losersBracket = losers.toBool();
        row.gamesNeededToWin = first.field(QStringLiteral("GamesNeededToWin")).orIfNull(0).toInteger();
        row.tourneyRound = first.field(QStringLiteral("TourneyRound")).orIfNull(0).toInteger();
        const std::int32_t visitor = first.field(QStringLiteral("VisitorTeamIndex")).orIfNull(0).toLong();
        const std::int32_t home = first.field(QStringLiteral("HomeTeamIndex")).orIfNull(0).toLong();
        // The pairing's first team takes the first place: the first game's home team when its
        // series opens at the first team's park.
        std::array sides{std::pair{visitor, home}, std::pair{home, visitor}};
        if (secondTeamVisitsFirst(first.recordCount()))
            std::swap(sides[0], sides[1]);
        // A side not yet known (the loser of a series still playing) keeps its place.
        for (std::size_t side = 0; side < sides.size(); ++side)
            if (sides[side].first != 0) {
                row.team = sides[side].first;
                row.opponent = sides[side].second;
                readSide(db, list, row, position + int(side));
            }
        // Advances even when a side is still unknown, so later pairings keep their places.
        if (row.tourneyRound == 1 && row.round == 1)
            position += 2;
    }
}

// Resets whole records, series wins and texts included, which a load would otherwise leave
// standing. BracketSize and NbrOfRounds are not touched.
void ClearTourneyTeamList(TourneyTeamList& list)
{
    for (int i = 1; i <= 16; ++i)
        list.slot(i) = TourneyTeamRecord{};
}
