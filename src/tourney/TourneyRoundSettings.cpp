// Reading a stored tournament's round settings back.
#include "tourney/TourneyRoundSettings.h"

#include "data/ScheduleDates.h"
#include "platform/db/Database.h"

// Takes each round's values from its earliest game, with the lower GameID first on equal dates.
RoundSettings LoadRoundSettings(Database& db, int nbrRounds)
{
    RoundSettings settings;
    settings.playedGames
        = int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0")).toInt64());
    for (int round = 1; round <= 4; ++round) {
        Recordset rows = db.openRecordset(QStringLiteral("SELECT GamesNeededToWin, GameDate FROM TourneySchedule "
                                                         "WHERE TourneyRound = ? ORDER BY %1, GameID LIMIT 1")
                                              .arg(QLatin1String(ScheduleDateOrder)),
            {round});
        // Later rounds are not looked at once one has no rows, so their entries stay without a
        // value.
        if (rows.empty())
            break;
        rows.moveFirst();
        const int needed = rows.field(0).orIfNull(0).toInteger();
        // Turns the wins needed into the length of the series: 4 wins make 2 * 4 - 1 = 7 games.
        // Values outside 1 to 5 leave the round without a setting.
        if (needed >= 1 && needed <= 5)
            settings.roundGames[std::size_t(round - 1)] = 2 * needed - 1;
        if (round == 1) {
            const QDate date = scheduleDate(rows.field(1).toText());
            if (date.isValid())
                settings.firstRoundDate = date;
        }
        // Tested after the round is read, so the last round is included.
        if (round == nbrRounds)
            break;
    }
    return settings;
}
