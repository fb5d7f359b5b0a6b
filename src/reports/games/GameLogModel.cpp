// The notable-game searches and the player game logs read from the results logs and the schedule.
#include "reports/games/GameLogModel.h"

#include "data/ScheduleDates.h"
#include "data/roster/PlayerNames.h"
#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/games/GameResultsModel.h"
#include "reports/kit/ReportFormat.h"

#include <map>

namespace {

// Both logs carry season and tournament lines, so whoever reads them must pass each row through
// ofSource.
const QString BatterLog = QStringLiteral("ZOLTBatterResultsLog");
const QString PitcherLog = QStringLiteral("ZOLTPitcherResultsLog");

// A Null number reads as 0, so sums, tests and shown counts need no Null case of their own.
int numberOr0(const Value& value)
{
    return value.isNull() ? 0 : value.toLong();
}

// The cell text of a numeric field; a Null shows as "0", not as a blank.
QString count(const Recordset& rs, const QString& field)
{
    return QString::number(numberOr0(rs[field]));
}

// The column is looked for first because a log may lack it. Without it every line counts as a
// season line.
bool tourneyLine(const Recordset& rs)
{
    return rs.hasField(QStringLiteral("TourneyGame")) && numberOr0(rs[QStringLiteral("TourneyGame")]) != 0;
}

// True when the line's kind and the wanted source agree: TourneyGame 1 passes for the tournament
// only, 0 or Null for the season only.
bool ofSource(const Recordset& rs, Source source)
{
    return tourneyLine(rs) == (source == Source::Tournament);
}

// One link look-up per game, however many of its lines are listed.
class Links {
public:
    // Keeps references to both arguments, so they must outlive the object. The searches below
    // create one per call.
    Links(Database& db, const GameLogSource& from)
        : db_(db)
        , from_(from)
    {
    }
    QString of(qint32 gameId)
    {
        auto found = links_.find(gameId);
        // An empty link is stored as well, so a game without a result file is not queried again
        // for its next line.
        if (found == links_.end())
            found = links_.emplace(gameId, resultFileLink(db_, from_, gameId)).first;
        return found->second;
    }

private:
    Database& db_;
    const GameLogSource& from_;
    std::map<qint32, QString> links_;
};

// The cells stand in the order of BattingHeadings; a change to one list needs the same change to
// the other.
QStringList battingCells(const Recordset& rs)
{
    return {count(rs, "AB"), count(rs, "R"), count(rs, "H"), count(rs, "HR"), count(rs, "RBI"), count(rs, "SB"),
        count(rs, "BB"), count(rs, "SO")};
}

// Same order as PitchingHeadings. The log holds outs, not innings, so the first cell goes through
// inningsText.
QStringList pitchingCells(const Recordset& rs)
{
    return {inningsText(numberOr0(rs["IPOuts"])), count(rs, "OppHits"), count(rs, "OppHR"), count(rs, "OppBB"),
        count(rs, "OppSO"), count(rs, "OppRuns"), count(rs, "ER"), count(rs, "BF")};
}

const QStringList BattingHeadings{"AB", "R", "H", "HR", "RBI", "SB", "BB", "SO"};
const QStringList PitchingHeadings{"IP", "H", "HR", "BB", "SO", "R", "ER", "BF"};

// Lists batting or pitching lines; every kind other than Pitching is treated as batting, so
// findNotable must send Games elsewhere first.
GameLogModel notableLines(Database& db, const GameLogSource& from, const NotableCriterion& criterion)
{
    const bool pitching = criterion.kind == NotableKind::Pitching;
    GameLogModel model;
    model.layout = GameLogModel::Layout::NotablePlayers;
    model.headings = QStringList{"Player", "Date", "Team"} + (pitching ? PitchingHeadings : BattingHeadings);
    Links links(db, from);
    // One name look-up per player, however many of his lines match.
    std::map<qint32, QString> names;
    // The criterion's condition goes in as SQL text. Table and condition are filled by a single
    // arg call, so a %1 within the condition is not taken for a place marker.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY _rowid_")
                            .arg(pitching ? PitcherLog : BatterLog, criterion.condition);
    for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        // Set before the source test: a search that met only tournament lines gives a season model
        // with no rows but anyRead true, which tells it from one that met nothing.
        model.anyRead = true;
        if (!ofSource(rs, from.source))
            continue;
        const qint32 playerId = numberOr0(rs["PlayerID"]);
        auto name = names.find(playerId);
        if (name == names.end())
            name = names.emplace(playerId, pitching ? GetPitcherName(db, playerId) : GetBatterName(db, playerId)).first;
        const qint32 gameId = numberOr0(rs["GameID"]);
        // Three leading cells and eight counts, matching the eleven headings set above.
        model.rows.push_back({gameId, links.of(gameId),
            QStringList{name->second, rs["GameDate"].toText(), rs["TeamID"].toText()}
                + (pitching ? pitchingCells(rs) : battingCells(rs))});
    }
    return model;
}

QString teamName(const std::vector<TeamListEntry>& teams, qint32 teamIdx)
{
    const TeamListEntry* team = findTeamByIndex(teams, teamIdx);
    // A team missing from the list shows its index, so index 12 reads "12".
    return team ? team->fullName : QString::number(teamIdx);
}

// Unlike the logs, the schedule table is itself chosen by source, so no row is filtered out and
// anyRead is true exactly when there are rows.
GameLogModel notableGames(Database& db, const GameLogSource& from, const NotableCriterion& criterion)
{
    GameLogModel model;
    model.layout = GameLogModel::Layout::NotableGames;
    model.headings = QStringList{"Date", "Visitors", "R", "H", "E", "Home", "R", "H", "E"};
    // Read once before the loop; both team names of each game are found in this list.
    const std::vector<TeamListEntry> teams = readAllTeams(db, 0);
    Links links(db, from);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY _rowid_")
                            .arg(sourceTables(from.source).schedule, criterion.condition);
    for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        model.anyRead = true;
        const qint32 gameId = numberOr0(rs["GameID"]);
        model.rows.push_back({gameId, links.of(gameId),
            {rs["GameDate"].toText(), teamName(teams, numberOr0(rs["VisitorTeamIndex"])), count(rs, "VisitorScore"),
                count(rs, "VisitorH"), count(rs, "VisitorErrors"), teamName(teams, numberOr0(rs["HomeTeamIndex"])),
                count(rs, "HomeScore"), count(rs, "HomeH"), count(rs, "HomeErrors")}});
    }
    return model;
}

// Shared by both public game logs; the flag picks the table, the headings, the cells and the extra
// test for pitchers.
GameLogModel playerLog(Database& db, const GameLogSource& from, qint32 playerId, bool pitcher)
{
    GameLogModel model;
    model.layout = GameLogModel::Layout::PlayerLog;
    model.headings = QStringList{"Date", "Team"} + (pitcher ? PitchingHeadings : BattingHeadings);
    Links links(db, from);
    // GameID parts the games of one date, and _rowid_ keeps several lines of one game in stored
    // order. The player is bound as a parameter, the order is inserted as text.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE PlayerID = ? ORDER BY %2, GameID, _rowid_")
                            .arg(pitcher ? PitcherLog : BatterLog, QLatin1String(ScheduleDateOrder));
    for (auto rs = db.openRecordset(sql, {playerId}); !rs.eof(); rs.moveNext()) {
        model.anyRead = true;
        if (!ofSource(rs, from.source))
            continue;
        if (pitcher) {
            bool pitched = false;
            // One non-zero field is enough: no outs but one walk is listed. OppHR and BF are not
            // looked at, so a line with BF 1 and zeros in these six is left out.
            for (const char* field : {"IPOuts", "OppHits", "OppBB", "OppSO", "OppRuns", "ER"})
                pitched = pitched || numberOr0(rs[QLatin1String(field)]) != 0;
            if (!pitched)
                continue;
        }
        const qint32 gameId = numberOr0(rs["GameID"]);
        model.rows.push_back({gameId, links.of(gameId),
            QStringList{rs["GameDate"].toText(), rs["TeamID"].toText()}
                + (pitcher ? pitchingCells(rs) : battingCells(rs))});
    }
    return model;
}

} // namespace

GameLogModel findNotable(Database& db, const GameLogSource& from, const NotableCriterion& criterion)
{
    // Games are rows of the schedule, the other kinds are rows of a player log, hence the two
    // paths.
    return criterion.kind == NotableKind::Games ? notableGames(db, from, criterion) : notableLines(db, from, criterion);
}

GameLogModel batterGameLog(Database& db, const GameLogSource& from, qint32 playerId)
{
    return playerLog(db, from, playerId, false);
}

GameLogModel pitcherGameLog(Database& db, const GameLogSource& from, qint32 playerId)
{
    return playerLog(db, from, playerId, true);
}

QString resultFileLink(Database& db, const GameLogSource& from, qint32 gameId)
{
    // Should several schedule rows share the GameID, the first stored one decides.
    const Value stored
        = db.scalar(QStringLiteral("SELECT ResultsFile1 FROM %1 WHERE GameID = ? ORDER BY _rowid_ LIMIT 1")
                        .arg(sourceTables(from.source).schedule),
            {gameId});
    // No such game and a Null field both arrive as Null and become an empty name; linked() then
    // decides whether there is a link at all.
    const ResultFile file = resultFileNamed(stored.isNull() ? QString() : stored.toText(), from.resultsFolder);
    return file.linked() ? resultFileUrl(file.path) : QString();
}
