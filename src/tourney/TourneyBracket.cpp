// Filling the bracket model from a tournament.
#include "tourney/TourneyBracket.h"

#include "data/TourneyText.h"
#include "platform/db/Database.h"
#include "tourney/TourneyTeamList.h"

#include <functional>

namespace {

// tourneyBracket finds the slots that wait on a series by comparing their whole text with this
// one, so the wording must equal what startingBracket writes there, letter for letter.
QString winnerOf(int series)
{
    return QStringLiteral("Winner Series %1").arg(series);
}

// The counterpart for a slot that takes the team beaten in a series, matched in the same way.
QString loserOf(int series)
{
    return QStringLiteral("Loser Series %1").arg(series);
}

// The last series of a bracket, its championship.
int championshipSeries(int teams, bool doubleElimination)
{
    // In single elimination each series puts out one team, so 16 teams need 15 series and the last
    // is number 15. Double elimination numbers more series: 6 for four teams, 14 for eight.
    if (doubleElimination && teams == 4)
        return 6;
    if (doubleElimination && teams == 8)
        return 14;
    return teams - 1;
}

// Calls `visit` with every text of the bracket, slots and series labels alike.
void forEachText(BracketModel& b, const std::function<void(QString&, bool series)>& visit)
{
    // Slots are passed with false and series labels with true, so that a visitor replacing team
    // names can leave the labels alone.
    for (QString& text : b.teams)
        visit(text, false);
    for (QString& text : b.round2)
        visit(text, false);
    for (QString& text : b.round3)
        visit(text, false);
    for (QString& text : b.round4)
        visit(text, false);
    for (QString& text : b.round1Series)
        visit(text, true);
    for (QString& text : b.round2Series)
        visit(text, true);
    for (QString& text : b.round3Series)
        visit(text, true);
    for (QString& text : b.round4Series)
        visit(text, true);
}

// The label of series `number` in a bracket laid out as `start`.
QString* seriesLabel(BracketModel& bracket, const BracketModel& start, int number)
{
    // The last series is labelled by name instead of number: in a single elimination of 8 teams,
    // number 7 is looked up as "Championship" and number 6 as "Series 6".
    const QString name = number == championshipSeries(start.teamCount, start.doubleElimination)
        ? QStringLiteral("Championship")
        : QStringLiteral("Series %1").arg(number);
    // Each pair holds a column to write to and the same column as first laid out. The search reads
    // the second, because a label in the bracket may already have been replaced by a result and
    // would no longer match.
    std::array<std::pair<QString*, const QString*>, 4> columns{
        std::pair{bracket.round1Series.data(), start.round1Series.data()},
        std::pair{bracket.round2Series.data(), start.round2Series.data()},
        std::pair{bracket.round3Series.data(), start.round3Series.data()},
        std::pair{bracket.round4Series.data(), start.round4Series.data()}};
    // These lengths bound raw pointers, so they must not exceed the label arrays of BracketModel.
    const std::array<int, 4> sizes{8, 4, 2, 2};
    for (std::size_t column = 0; column < 4; ++column)
        for (int at = 0; at < sizes[column]; ++at)
            if (columns[column].second[at] == name)
                return &columns[column].first[at];
    // Null when no label has that name; callers test for it and leave the bracket as it is.
    return nullptr;
}

} // namespace

BracketModel tourneyBracket(const TourneyTeamList& list, int teams, bool doubleElimination, bool stored)
{
    const bool twoKinds = teams == 4 || teams == 8;
    // Double elimination is laid out for 4 or 8 teams only; with 2 or 16 the flag is dropped. This
    // copy stays unchanged, so that seriesLabel can find labels by it.
    const BracketModel start = startingBracket(teams, doubleElimination && twoKinds, {});
    BracketModel bracket = start;
    if (bracket.teamCount == 0)
        return bracket;
    // A stored list smaller than the bracket limits the slots read: 8 teams with a BracketSize of
    // 4 gives 4. A BracketSize of 0 falls back to the number of teams.
    const int count = std::min(teams, list.BracketSize > 0 && stored ? list.BracketSize : teams);

    if (!stored) {
        // Slots of the list count from 1, the bracket's entries from 0.
        for (int i = 1; i <= teams; ++i)
            bracket.teams[std::size_t(i - 1)]
                = list.slot(i).fullName.isEmpty() ? QStringLiteral("Team %1").arg(i) : list.slot(i).fullName;
        return bracket;
    }

    // First the waiting slots are filled from the series won and lost. A series number of 0 stands
    // for none and is skipped.
    for (int i = 1; i <= count; ++i) {
        const TourneyTeamRecord& team = list.slot(i);
        if (team.EarlierSeriesWon != 0) {
            if (QString* label = seriesLabel(bracket, start, team.EarlierSeriesWon))
                *label = team.EarlierWinsSeriesText;
            forEachText(bracket, [&](QString& text, bool series) {
                if (!series && text == winnerOf(team.EarlierSeriesWon))
                    text = team.fullName;
            });
        }
        for (int round = 1; round <= 4; ++round) {
            // A series won without a result text keeps its label.
            if (team.SeriesWon[round] != 0 && !team.WinsSeriesText[round].isEmpty())
                if (QString* label = seriesLabel(bracket, start, team.SeriesWon[round]))
                    *label = team.WinsSeriesText[round];
            forEachText(bracket, [&](QString& text, bool series) {
                if (series)
                    return;
                // A team whose SeriesWon is 3 replaces every "Winner Series 3" by its name. The
                // text then no longer matches, so a later team cannot take the same slot.
                if (team.SeriesWon[round] != 0 && text == winnerOf(team.SeriesWon[round]))
                    text = team.fullName;
                if (team.SeriesLost[round] != 0 && text == loserOf(team.SeriesLost[round]))
                    text = team.fullName;
            });
        }
    }
    // The places stored with the teams come last and so overwrite whatever the first pass left in
    // those entries. A place outside 1 to 16, such as 0, is ignored, which also keeps the index
    // within 0 to 15.
    for (int i = 1; i <= count; ++i) {
        const TourneyTeamRecord& team = list.slot(i);
        if (team.BracketSlot >= 1 && team.BracketSlot <= 16)
            bracket.teams[std::size_t(team.BracketSlot - 1)] = team.fullName;
        if (team.LosersBracketSlot >= 1 && team.LosersBracketSlot <= 16)
            bracket.teams[std::size_t(team.LosersBracketSlot - 1)] = team.fullName;
    }
    return bracket;
}

int showSeriesStatus(Database& db, BracketModel& bracket)
{
    // The layout is built afresh because the bracket's own labels may already show results, by
    // which a series number could not be found.
    const BracketModel start = startingBracket(bracket.teamCount, bracket.doubleElimination, {});
    int unknownTeams = 0;
    // The highest championship number is 15, so this range covers every series of the layouts;
    // numbers without a played game are skipped.
    for (int n = 1; n <= 16; ++n) {
        // One row stands for the whole series: its first played game by rowid, whose visitor and
        // home decide which team's name goes where.
        Recordset game = db.openRecordset(
            QStringLiteral("SELECT s.VisitorTeamIndex, s.TourneyRound, s.GamesNeededToWin, s.LosersBracket, "
                           "(SELECT shortName FROM TourneyTeams WHERE TeamIdx = s.VisitorTeamIndex LIMIT 1), "
                           "(SELECT shortName FROM TourneyTeams WHERE TeamIdx = s.HomeTeamIndex LIMIT 1) "
                           "FROM TourneySchedule s WHERE s.SeriesNbr = ? AND s.Played <> 0 ORDER BY s.rowid LIMIT 1"),
            {n});
        if (game.empty())
            continue;
        game.moveFirst();
        TourneyGame values;
        values.visitorTeamIdx = game.field(0).orIfNull(0).toLong();
        values.seriesNbr = n;
        values.tourneyRound = game.field(1).orIfNull(0).toInteger();
        values.gamesNeededToWin = game.field(2).orIfNull(0).toInteger();
        values.losersBracket = game.field(3).orIfNull(false).toBool();
        values.visitorShortName = game.field(4).toText();
        values.homeShortName = game.field(5).toText();
        values.withRoundName = false;
        const std::optional<QString> text = GetTourneyText(db, values);
        if (!text) {
            ++unknownTeams;
            continue;
        }
        // An empty text leaves the label as it was and is not counted as unknown.
        if (text->isEmpty())
            continue;
        if (QString* label = seriesLabel(bracket, start, n))
            *label = *text;
    }
    return unknownTeams;
}
