#include "net/startup/HostSeriesText.h"

#include "data/TourneyTables.h"
#include "program/Program.h"
#include "tourney/TourneyText.h"

QString hostSeriesText(Program& program)
{
    const QString none = QStringLiteral("NADA");
    if (program.rules.TourneyMode == 0 || program.pregame.ExhibitionGame || !program.season.SeasonDb)
        return none;
    Database& db = *program.season.SeasonDb;
    // A season whose tournament tables predate the losers' bracket gains its fields first.
    appendMissingTourneyFields(db);
    Recordset game = db.openRecordset(
        QStringLiteral("SELECT s.VisitorTeamIndex, s.TourneyRound, s.GamesNeededToWin, s.LosersBracket, s.NbrOfRounds, "
                       "s.SeriesNbr, "
                       "(SELECT shortName FROM TourneyTeams WHERE TeamIdx = s.VisitorTeamIndex LIMIT 1), "
                       "(SELECT shortName FROM TourneyTeams WHERE TeamIdx = s.HomeTeamIndex LIMIT 1) "
                       "FROM TourneySchedule s WHERE s.GameID = ? LIMIT 1"),
        {program.pregame.CurrentGameID});
    if (game.empty())
        return none;
    game.moveFirst();
    TourneyGame values;
    values.visitorTeamIdx = game.field(0).orIfNull(0).toLong();
    values.tourneyRound = game.field(1).orIfNull(0).toInteger();
    values.gamesNeededToWin = game.field(2).orIfNull(0).toInteger();
    values.losersBracket = game.field(3).orIfNull(false).toBool();
    values.nbrOfRounds = game.field(4).orIfNull(0).toInteger();
    values.seriesNbr = game.field(5).orIfNull(0).toInteger();
    values.visitorShortName = game.field(6).toText();
    values.homeShortName = game.field(7).toText();
    const std::optional<QString> text = GetTourneyText(db, values);
    return text ? *text : none;
}
