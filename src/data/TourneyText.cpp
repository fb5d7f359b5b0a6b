// Composing a tournament series' standing.
#include "data/TourneyText.h"

#include "data/TourneySeriesRecord.h"
#include "data/TourneyTables.h"
#include "platform/db/Database.h"

namespace {

// The longest series for n wins is 2n-1 games, so 3 wins give "5 Series ". Other numbers give an
// empty text; the callers word a one-game series themselves. The trailing space separates the
// score that follows.
QString lengthWords(int gamesNeededToWin)
{
    switch (gamesNeededToWin) {
    case 2:
        return QStringLiteral("3 Series ");
    case 3:
        return QStringLiteral("5 Series ");
    case 4:
        return QStringLiteral("7 Series ");
    case 5:
        return QStringLiteral("9 Series ");
    default:
        return QString();
    }
}

QString score(int leader, int other)
{
    return QStringLiteral("%1-%2").arg(leader).arg(other);
}

// Words the standing from the visitors' record alone: their losses are the home team's wins. The
// leader is named first with its own wins first, so 1 win and 2 losses with 3 needed gives the
// home team's name and " lead Best of 5 Series 2-1".
QString seriesPart(const TourneyTextInput& in)
{
    const int w = in.visitorWins;
    const int l = in.visitorLosses;
    const int g = in.gamesNeededToWin;
    const QString gameNbr = QString::number(w + l + 1).left(1);
    const QString length = lengthWords(g);
    if (w > l) {
        if (g == 1)
            return in.visitorShortName + QStringLiteral(" Win 1 Game Series ") + score(w, l);
        if (w == g)
            return in.visitorShortName + QStringLiteral(" Win Best of ") + length + score(w, l);
        return in.visitorShortName + QStringLiteral(" lead Best of ") + length + score(w, l);
    }
    // A level score of 0-0 makes the game number "1" and is left to the last branch; 1-1 makes it
    // "3" and is worded as tied.
    if (w == l && gameNbr != QLatin1String("1"))
        return QStringLiteral("Best of ") + length + QStringLiteral("tied ") + score(w, l);
    if (w < l) {
        if (g == 1)
            return in.homeShortName + QStringLiteral(" Win 1 Game Series ") + score(l, w);
        if (l == g)
            return in.homeShortName + QStringLiteral(" Win Best of ") + length + score(l, w);
        return in.homeShortName + QStringLiteral(" lead Best of ") + length + score(l, w);
    }
    if (gameNbr == QLatin1String("1"))
        return g == 1 ? QStringLiteral("Game 1 of a 1 Game Series ") : QStringLiteral("Game 1 of a Best of ") + length;
    return QString();
}

} // namespace

QString roundName(int nbrOfRounds, int tourneyRound)
{
    // Rows go by the number of rounds, columns by the round less one: round 2 of 4 is names[4][1],
    // " (Quarter-Finals)". Null marks a round past the tournament's last. The leading space sets
    // the name off from the text before it.
    static const char* const names[5][4] = {
        {},
        {" (Finals)", " (Finals)", " (Finals)", " (Finals)"},
        {" (Semi-Finals)", " (Finals)", nullptr, nullptr},
        {" (Quarter-Finals)", " (Semi-Finals)", " (Finals)", nullptr},
        {" (First Round)", " (Quarter-Finals)", " (Semi-Finals)", " (Finals)"},
    };
    // Comes before the range check, so a one-round tournament answers the finals for whatever
    // round is passed.
    if (nbrOfRounds == 1)
        return QStringLiteral(" (Finals)");
    // Keeps both indexes inside the table.
    if (nbrOfRounds < 2 || nbrOfRounds > 4 || tourneyRound < 1 || tourneyRound > 4)
        return QString();
    const char* name = names[nbrOfRounds][tourneyRound - 1];
    return name ? QString::fromLatin1(name) : QString();
}

// Joins the standing and the round name. For example, 2-1 with 4 wins needed in round 3 of 4 ends
// in " lead Best of 7 Series 2-1 (Semi-Finals)". A round outside 1 to 4 has no standing, though a
// one-round tournament can still add its name.
QString tourneyText(const TourneyTextInput& input)
{
    QString text;
    if (input.tourneyRound >= 1 && input.tourneyRound <= 4)
        text = seriesPart(input);
    if (input.withRoundName)
        text += roundName(input.nbrOfRounds, input.tourneyRound);
    return text;
}

// Gathers the visitors' record and hands it to tourneyText. Answers nothing unless exactly one
// TourneyTeams row has the visitors' index, even when the record itself is then counted from the
// schedule.
std::optional<QString> GetTourneyText(Database& db, const TourneyGame& game)
{
    // Must come before the row is read, since the losers' bracket counters fetched by name below
    // are among the fields it adds.
    appendMissingTourneyFields(db);
    Recordset row = db.openRecordset(
        QStringLiteral("SELECT * FROM TourneyTeams WHERE TourneyTeams.TeamIdx = ?"), {game.visitorTeamIdx});
    if (row.recordCount() != 1)
        return std::nullopt;
    row.moveFirst();
    TourneyTextInput input;
    // A numbered series is counted from its own games; the round counters serve only games without
    // a series number. With neither a number nor a round from 1 to 4, the record is not filled in.
    if (game.seriesNbr > 0) {
        const SeriesRecord record = seriesRecordOf(db, game.seriesNbr, game.visitorTeamIdx);
        input.visitorWins = record.wins;
        input.visitorLosses = record.losses;
    } else if (game.tourneyRound >= 1 && game.tourneyRound <= 4) {
        // Builds the column name: round 2 of the losers' bracket reads LRound2W and LRound2L,
        // otherwise Round2W and Round2L.
        const QString prefix = game.losersBracket ? QStringLiteral("LRound%1") : QStringLiteral("Round%1");
        input.visitorWins = row.field(prefix.arg(game.tourneyRound) + u'W').toByte();
        input.visitorLosses = row.field(prefix.arg(game.tourneyRound) + u'L').toByte();
    }
    input.tourneyRound = game.tourneyRound;
    input.gamesNeededToWin = game.gamesNeededToWin;
    input.nbrOfRounds = game.nbrOfRounds;
    input.withRoundName = game.withRoundName;
    input.visitorShortName = game.visitorShortName;
    input.homeShortName = game.homeShortName;
    return tourneyText(input);
}

// Looks the game up in the schedule and passes its values to GetTourneyText. An unknown game gives
// an empty text, whereas an empty optional means the visitors' team row was not found exactly
// once.
std::optional<QString> seriesTextOfGame(Database& db, std::int32_t gameID)
{
    // A season whose tournament tables predate the losers' bracket gains its fields first.
    appendMissingTourneyFields(db);
    // The names come from subqueries, so a game whose team has no TourneyTeams row is still
    // returned, with a null name.
    Recordset game = db.openRecordset(
        QStringLiteral("SELECT s.VisitorTeamIndex, s.TourneyRound, s.GamesNeededToWin, s.LosersBracket, s.NbrOfRounds, "
                       "s.SeriesNbr, "
                       "(SELECT shortName FROM TourneyTeams WHERE TeamIdx = s.VisitorTeamIndex LIMIT 1), "
                       "(SELECT shortName FROM TourneyTeams WHERE TeamIdx = s.HomeTeamIndex LIMIT 1) "
                       "FROM TourneySchedule s WHERE s.GameID = ? LIMIT 1"),
        {gameID});
    if (game.empty())
        return QString();
    game.moveFirst();
    TourneyGame values;
    // Nulls become 0 or false, which the later steps take as absent: series 0 falls back to the
    // round counters, and round 0 leaves the standing blank.
    values.visitorTeamIdx = game.field(0).orIfNull(0).toLong();
    values.tourneyRound = game.field(1).orIfNull(0).toInteger();
    values.gamesNeededToWin = game.field(2).orIfNull(0).toInteger();
    values.losersBracket = game.field(3).orIfNull(false).toBool();
    values.nbrOfRounds = game.field(4).orIfNull(0).toInteger();
    values.seriesNbr = game.field(5).orIfNull(0).toInteger();
    values.visitorShortName = game.field(6).toText();
    values.homeShortName = game.field(7).toText();
    return GetTourneyText(db, values);
}
