// The tournament bracket advance.
#include "game/posting/BracketAdvance.h"

#include "data/ScheduleDates.h"
#include "data/TourneySeriesRecord.h"
#include "platform/db/Database.h"

#include <QString>

namespace {

// The slots ("V" visitors, "H" home) of the advancing team in the games of a target series of
// each length, for a decided series of odd number; an even one takes the other slots.
const char* oddSeriesSlots(int games)
{
    switch (games) {
    case 1:
        return "V";
    case 3:
        return "HVV";
    case 5:
        return "VVHHV";
    case 7:
        return "VVHHHVV";
    case 9:
        return "HHVVHHVVV";
    default:
        return nullptr;
    }
}

} // namespace

std::int16_t seriesWinsOf(Database& db, int seriesNbr, std::int32_t teamIdx)
{
    return std::int16_t(seriesRecordOf(db, seriesNbr, teamIdx).wins);
}

bool seriesDecided(const BracketMove& move)
{
    const int needed = move.GamesNeededToWin;
    return (move.VisitorSeriesWins > 0 && move.VisitorSeriesWins == needed)
        || (move.HomeSeriesWins > 0 && move.HomeSeriesWins == needed);
}

void UpdateTourneyBracket(Database& db, const BracketMove& move)
{
    db.execute(QStringLiteral("UPDATE TourneySchedule SET GameNotNeeded = 1 WHERE SeriesNbr = ? AND Played = 0"),
        {move.SeriesNbr});
    if (move.AdvanceToSeriesNbr == 0)
        return;
    const bool visitorsWon = move.VisitorSeriesWins == move.GamesNeededToWin;
    const bool homeWon = move.HomeSeriesWins == move.GamesNeededToWin;
    if (!visitorsWon && !homeWon)
        return;
    const std::int32_t winner = visitorsWon ? move.VisitorTeamIdx : move.HomeTeamIdx;
    const std::int32_t loser = visitorsWon ? move.HomeTeamIdx : move.VisitorTeamIdx;
    const std::int32_t advancing = move.losersBracket ? loser : winner;
    const int target = move.losersBracket ? move.AdvanceToSeriesNbrL : move.AdvanceToSeriesNbr;
    if (target == 0)
        return;

    Recordset games
        = db.openRecordset(QStringLiteral("SELECT GameID FROM TourneySchedule WHERE SeriesNbr = ? ORDER BY %1, GameID")
                               .arg(QLatin1String(ScheduleDateOrder)),
            {target});
    const char* pattern = oddSeriesSlots(games.recordCount());
    if (!pattern)
        return;
    // The two series feeding one fill opposite slots: as a rule the odd-numbered one takes the odd
    // slots. The final of the eight-team double elimination is fed by series 11 and 13, both odd:
    // there the winners' final (11, the one series with a losers' target that feeds 14) takes the
    // even slots.
    const bool eightTeamFinalFromWinners
        = move.SeriesNbr == 11 && target == 14 && !move.losersBracket && move.AdvanceToSeriesNbrL != 0;
    const bool oddSeries = move.SeriesNbr % 2 == 1 && !eightTeamFinalFromWinners;
    for (int i = 0; i < games.recordCount(); ++i) {
        games.moveTo(i);
        const bool visitorSlot = (pattern[i] == 'V') == oddSeries;
        db.execute(QStringLiteral("UPDATE TourneySchedule SET %1 = ? WHERE GameID = ?")
                       .arg(visitorSlot ? QStringLiteral("VisitorTeamIndex") : QStringLiteral("HomeTeamIndex")),
            {advancing, games.field(0)});
    }
}
