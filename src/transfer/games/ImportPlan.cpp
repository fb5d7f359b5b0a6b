// Matching an archive's games to the active season.
#include "transfer/games/ImportPlan.h"

#include "data/ScheduleDates.h"
#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/zip/CGUnzipFiles.h"

#include <QSet>

#include <optional>
#include <unordered_map>

namespace {

// Used for the list text alone: a game of 9 innings or fewer shows no innings, one of 11 ends in
// "(11 inn)".
constexpr int RegularInnings = 9;

// An index not in the list gives an empty name, so the line is still built, just without that
// name.
QString teamName(const std::vector<TeamListEntry>& teams, std::int32_t teamIdx)
{
    const TeamListEntry* team = findTeamByIndex(teams, teamIdx);
    return team ? team->fullName : QString();
}

// Builds the text offered for a game, the visitor first: the date as the archive writes it, then
// for example "Visitors 5, Hosts 3 (11 inn)".
QString listLine(const ScheduleExportRecord& game, const std::vector<TeamListEntry>& teams)
{
    QString text = game.GameDate + QLatin1Char(' ') + teamName(teams, game.VisitorTeamIndex) + QLatin1Char(' ')
        + QString::number(game.VisitorScore) + QStringLiteral(", ") + teamName(teams, game.HomeTeamIndex)
        + QLatin1Char(' ') + QString::number(game.HomeScore);
    if (game.Innings > RegularInnings)
        text += QStringLiteral(" (%1 inn)").arg(game.Innings);
    return text;
}

// The names are put into the SQL text, as a table name cannot be bound like a value; they come
// from the fixed literals below.
struct Tables {
    QString schedule, teams, batters, pitchers;
};

Tables tablesOfMode(bool tourneyMode)
{
    if (tourneyMode)
        return {QStringLiteral("TourneySchedule"), QStringLiteral("TourneyTeams"), QStringLiteral("TourneyBatters"),
            QStringLiteral("TourneyPitchers")};
    return {QStringLiteral("Schedule"), QStringLiteral("ZOLTTeams"), QStringLiteral("ZOLTBatters"),
        QStringLiteral("ZOLTPitchers")};
}

// What the season knows, read once for the whole plan.
class SeasonLookup {
public:
    // Keeps a reference to the database, which must outlive the lookup. Answers are remembered and
    // never refreshed, so a lookup serves one plan and must not be kept across changes to the team
    // or player tables.
    SeasonLookup(Database& db, bool tourneyMode)
        : db_(db)
        , tourney_(tourneyMode)
        , tables_(tablesOfMode(tourneyMode))
    {
    }

    // The team's teamID when the mode's team table has exactly one row of that index.
    std::optional<QString> teamID(std::int32_t teamIdx)
    {
        // An index without a single matching row is remembered too, as an empty optional, so it is
        // not queried again for the next game.
        const auto known = teams_.find(teamIdx);
        if (known != teams_.end())
            return known->second;
        Recordset rs = db_.openRecordset(
            QStringLiteral("SELECT teamID FROM %1 WHERE TeamIdx = ?").arg(tables_.teams), {teamIdx});
        std::optional<QString> id;
        // No row and several rows both leave the id empty: with two rows there would be no telling
        // which team the game belongs to.
        if (rs.recordCount() == 1)
            id = rs.field(0).toText();
        teams_.emplace(teamIdx, id);
        return id;
    }

    // Whether the player has exactly one row of the team in the batter (pitcher) table.
    bool hasOnePlayerRow(bool pitcher, std::int32_t playerId, const QString& teamId)
    {
        // The letter keeps the tables apart, since the same player number may be asked for in
        // both: "B|12|X" and "P|12|X" are different questions. The team comes last, so a bar
        // within it cannot be confused with the separators.
        const QString key = QStringLiteral("%1|%2|%3").arg(pitcher ? 'P' : 'B').arg(playerId).arg(teamId);
        const auto known = players_.find(key);
        if (known != players_.end())
            return known->second;
        // Two rows fail just as none does, because a line could not be tied to one of them.
        const bool one = db_.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE playerID = ? AND teamID = ?")
                                        .arg(pitcher ? tables_.pitchers : tables_.batters),
                                {playerId, teamId})
                             .orIfNull(0)
                             .toInt64()
            == 1;
        players_.emplace(key, one);
        return one;
    }

    const Tables& tables() const { return tables_; }
    bool tourney() const { return tourney_; }
    Database& db() { return db_; }

private:
    Database& db_;
    bool tourney_;
    Tables tables_;
    std::unordered_map<std::int32_t, std::optional<QString>> teams_;
    std::unordered_map<QString, bool> players_;
};

// Why the record does not fit its schedule row; empty when it does.
QString scheduleMismatch(const Recordset& row, const ScheduleExportRecord& game, bool tourney)
{
    // The first test that fails supplies the reason, so the order decides what the user reads.
    // MergeImportedGame sets Played and Imported together, so a game it merged is reported here as
    // played.
    if (row.field("Played").orIfNull(false).toBool())
        return QStringLiteral("already played in this season");
    if (row.field("Imported").orIfNull(false).toBool())
        return QStringLiteral("already imported into this season");
    // Both sides are compared as dates and not as text, so a different spelling of the same day is
    // no mismatch. The validity test is needed because two unreadable dates would compare as
    // equal.
    const QDate date = scheduleDate(row.field("GameDate").toText());
    if (!date.isValid() || date != scheduleDate(game.GameDate))
        return QStringLiteral("scheduled here on %1, not %2").arg(row.field("GameDate").toText(), game.GameDate);
    // A NULL team index reads as 0, which stands for a team not decided yet.
    const std::int32_t visitorHere = row.field("VisitorTeamIndex").orIfNull(0).toLong();
    const std::int32_t homeHere = row.field("HomeTeamIndex").orIfNull(0).toLong();
    // A later round's game waits here until the series that give it its teams are decided; once
    // the earlier rounds' games are imported the list offers it. A team already decided here
    // otherwise never makes it this game.
    const auto undecidedOr = [](std::int32_t here, std::int32_t there) { return here == 0 || here == there; };
    // With 0 and 7 here and 5 and 7 in the record, the game waits for its missing team. With 0 and
    // 8 here, the 8 contradicts the 7, so it falls through to the next test as a game between
    // other teams.
    if (tourney && (visitorHere == 0 || homeHere == 0) && game.VisitorTeamIndex != 0 && game.HomeTeamIndex != 0
        && undecidedOr(visitorHere, game.VisitorTeamIndex) && undecidedOr(homeHere, game.HomeTeamIndex))
        return QStringLiteral("its teams are not decided here yet: import the games of the rounds before it first");
    // The sides must agree as well: the same two teams with home and visitor exchanged are
    // refused.
    if (visitorHere != game.VisitorTeamIndex || homeHere != game.HomeTeamIndex)
        return QStringLiteral("scheduled here between other teams");
    if (!tourney)
        return {};
    // The series fields are brought to one integer type so that a single loop can compare them and
    // name the one that differs.
    const struct {
        const char* name;
        std::int64_t value;
    } series[] = {{"SeriesNbr", game.SeriesNbr}, {"AdvanceToSeriesNbr", game.AdvanceToSeriesNbr},
        {"AdvanceToSeriesNbrL", game.AdvanceToSeriesNbrL}, {"GamesNeededToWin", game.GamesNeededToWin},
        {"TourneyRound", game.TourneyRound}, {"LosersBracket", game.LosersBracket ? 1 : 0}};
    for (const auto& field : series) {
        const Value& stored = row.field(field.name);
        // LosersBracket is read as a yes/no value and turned into 0 or 1, the form the record's
        // flag takes in the table above; the others compare as numbers, with NULL as 0.
        const std::int64_t value = QLatin1String(field.name) == QLatin1String("LosersBracket")
            ? (stored.orIfNull(false).toBool() ? 1 : 0)
            : stored.orIfNull(0).toInt64();
        if (value != field.value)
            return QStringLiteral("its %1 is %2 here, not %3")
                .arg(QLatin1String(field.name))
                .arg(value)
                .arg(field.value);
    }
    // Reached when the schedule row and the record agree on 0 for a team: the comparison above
    // passes, yet there is no team to post the game to.
    if (game.VisitorTeamIndex == 0 || game.HomeTeamIndex == 0)
        return QStringLiteral("its teams are not known yet in this tournament");
    return {};
}

// Each game's lines and player states, gathered once for the whole plan.
struct GameParts {
    // These point into the vectors of ImportedGameFiles, so the files must stay alive and
    // unchanged while the parts are in use.
    std::vector<const BatterExportRecord*> batters;
    std::vector<const PitcherExportRecord*> pitchers;
    std::vector<const PlayerStateExportRecord*> states;
};

// One pass over each list saves searching all lines again for each game. A game without lines or
// states gets no entry, which BuildImportPlan allows for; lines whose GameID belongs to no game in
// the archive are gathered but never asked for.
std::unordered_map<std::int32_t, GameParts> partsByGame(const ImportedGameFiles& files)
{
    std::unordered_map<std::int32_t, GameParts> parts;
    for (const BatterExportRecord& line : files.ImportedBatterLines)
        parts[line.GameID].batters.push_back(&line);
    for (const PitcherExportRecord& line : files.ImportedPitcherLines)
        parts[line.GameID].pitchers.push_back(&line);
    for (const PlayerStateExportRecord& state : files.ImportedPlayerStates)
        parts[state.GameID].states.push_back(&state);
    return parts;
}

template <class Line>
QString linesMismatch(SeasonLookup& season, const std::vector<const Line*>& lines, bool pitchers,
    const QString& visitorID, const QString& homeID)
{
    for (const Line* at : lines) {
        const Line& line = *at;
        // The team is tested first, so a line of a third team gets that reason and not the one
        // about an unknown player.
        if (line.TeamID != visitorID && line.TeamID != homeID)
            return QStringLiteral("a %1 line is for team %2, which does not play in it")
                .arg(pitchers ? QStringLiteral("pitcher") : QStringLiteral("batter"), line.TeamID);
        // Merging updates the player's row, so a man missing from his team here, or there twice,
        // rules out the game before anything is written.
        if (!season.hasOnePlayerRow(pitchers, line.PlayerID, line.TeamID))
            return QStringLiteral("%1 %2 of team %3 is not one player of this season")
                .arg(pitchers ? QStringLiteral("pitcher") : QStringLiteral("batter"))
                .arg(line.PlayerID)
                .arg(line.TeamID);
    }
    return {};
}

// What one side's lines add up to.
struct SideLines {
    // Counts lines from the batter file alone; a side whose pitchers batted still needs at least
    // one of these.
    int batterLines = 0;
    // Leaves out a pitcher's "B" lines, so it shows whether anyone pitched for the side.
    int pitchingLines = 0;
    int AB = 0, R = 0, H = 0;
    int outs = 0;
};

SideLines sideLines(const GameParts& parts, const QString& teamId)
{
    SideLines side;
    for (const BatterExportRecord* line : parts.batters)
        if (line->TeamID == teamId) {
            ++side.batterLines;
            side.AB += line->AB;
            side.R += line->R;
            side.H += line->H;
        }
    for (const PitcherExportRecord* line : parts.pitchers)
        if (line->TeamID == teamId) {
            // A pitcher line carries the man's own batting as well, so the side's at-bats, runs
            // and hits come out right only when both kinds of line are added.
            side.AB += line->AB;
            side.R += line->R;
            side.H += line->H;
            // A line at position "B" counts for batting alone: it adds no outs and does not make
            // up for a missing pitching line.
            if (line->Position.trimmed() != QLatin1String("B")) {
                ++side.pitchingLines;
                side.outs += line->IPOuts;
            }
        }
    return side;
}

// Why the game's parts do not agree, so that posting it would leave wrong books: a side without
// batter or pitching lines, batter lines whose at-bats, runs or hits are not the side's totals and
// score, pitchers' outs that are not the side's or do not fit the innings. Empty when they agree.
QString booksMismatch(
    const GameParts& parts, const ScheduleExportRecord& game, const QString& visitorID, const QString& homeID)
{
    const struct {
        const QString& team;
        std::int64_t AB, H, score, outs;
    } sides[] = {{visitorID, game.VisitorAB, game.VisitorH, game.VisitorScore, game.VisitorIPOuts},
        {homeID, game.HomeAB, game.HomeH, game.HomeScore, game.HomeIPOuts}};
    // A side's pitchers can record three outs an inning, so 9 innings allow at most 27.
    const int mostOuts = 3 * game.Innings;
    for (const auto& side : sides) {
        // Everything is summed afresh from the lines, then held against the totals the schedule
        // record states for the same side.
        const SideLines lines = sideLines(parts, side.team);
        if (lines.batterLines == 0)
            return QStringLiteral("it has no batter line of %1").arg(side.team);
        if (lines.pitchingLines == 0)
            return QStringLiteral("it has no pitcher line of %1").arg(side.team);
        const struct {
            const char* what;
            std::int64_t lines, game;
        } totals[] = {{"at-bats", lines.AB, side.AB}, {"hits", lines.H, side.H}, {"runs", lines.R, side.score}};
        // The match must be exact: 33 at-bats in the lines against 34 in the game leave it out,
        // with both numbers in the reason.
        for (const auto& total : totals)
            if (total.lines != total.game)
                return QStringLiteral("the lines of %1 hold %2 %3, the game %4")
                    .arg(side.team)
                    .arg(total.lines)
                    .arg(QLatin1String(total.what))
                    .arg(total.game);
        if (lines.outs != side.outs)
            return QStringLiteral("the pitchers of %1 record %2 outs, the game %3")
                .arg(side.team)
                .arg(lines.outs)
                .arg(side.outs);
        // The lower bound leaves room for a last half inning that was not played or was cut short
        // by the winning run. With 9 innings 24 to 27 outs pass and 23 fail; with 5 innings it is
        // 12 to 15. Testing the record's outs is enough, as the lines were just found equal to
        // them.
        if (side.outs > mostOuts || side.outs < mostOuts - 3)
            return QStringLiteral("the pitchers of %1 record %2 outs in a game of %3 innings")
                .arg(side.team)
                .arg(side.outs)
                .arg(game.Innings);
    }
    return {};
}

QString statesMismatch(
    const std::vector<const PlayerStateExportRecord*>& states, const QString& visitorID, const QString& homeID)
{
    // An empty list passes, so a game may come without any injuries and rest.
    for (const PlayerStateExportRecord* at : states) {
        const PlayerStateExportRecord& state = *at;
        if (state.TeamID != visitorID && state.TeamID != homeID)
            return QStringLiteral("a player's injury and rest are for team %1, which does not play in it")
                .arg(state.TeamID);
    }
    return {};
}

// A state of a man this season does not have on his team: the season differs from the other copy's
// (he was moved or added there), as a line of such a man tells.
QString statesOfPlayersNotHere(SeasonLookup& season, const std::vector<const PlayerStateExportRecord*>& states)
{
    for (const PlayerStateExportRecord* state : states) {
        // Any type other than "P" is looked up among the batters.
        const bool pitcher = state->PlayerType == QLatin1String("P");
        if (!season.hasOnePlayerRow(pitcher, state->PlayerID, state->TeamID))
            return QStringLiteral("%1 %2 of team %3 is not one player of this season")
                .arg(pitcher ? QStringLiteral("pitcher") : QStringLiteral("batter"))
                .arg(state->PlayerID)
                .arg(state->TeamID);
    }
    return {};
}

// The player of a team whose injury and rest the game carries for that team but not for him; the
// export writes a team's players whole, so a file cut within a team would leave his behind.
// Empty when every player with a line of such a team has his.
QString statesGap(const GameParts& parts)
{
    // The teams with at least one state are kept apart from the players, because a team without
    // any state is allowed. If a team has lines of three men and states of two, the third is
    // reported; if it has no states at all, nothing is.
    QSet<QString> teams;
    QSet<QString> players;
    // Type, number and team together identify a man, so a state for him as a batter does not stand
    // in for one as a pitcher.
    const auto key = [](const QString& type, std::int32_t playerId, const QString& teamId) {
        return QStringLiteral("%1|%2|%3").arg(type).arg(playerId).arg(teamId);
    };
    for (const PlayerStateExportRecord* state : parts.states) {
        teams.insert(state->TeamID);
        players.insert(key(state->PlayerType, state->PlayerID, state->TeamID));
    }
    const auto lacks = [&](const char* type, std::int32_t playerId, const QString& teamId) {
        return teams.contains(teamId) && !players.contains(key(QLatin1String(type), playerId, teamId));
    };
    const auto gap = [](const char* kind, std::int32_t playerId, const QString& teamId) {
        return QStringLiteral("it carries the injuries and rest of %1 but not those of %2 %3")
            .arg(teamId, QLatin1String(kind))
            .arg(playerId);
    };
    for (const BatterExportRecord* line : parts.batters)
        if (lacks("B", line->PlayerID, line->TeamID))
            return gap("batter", line->PlayerID, line->TeamID);
    for (const PitcherExportRecord* line : parts.pitchers)
        if (lacks("P", line->PlayerID, line->TeamID))
            return gap("pitcher", line->PlayerID, line->TeamID);
    return {};
}

} // namespace

bool acceptableResultFileName(const QString& name)
{
    // A game need not have a result file, so an empty name is accepted.
    if (name.isEmpty())
        return true;
    // The name must be one plain entry without blanks at either end; trimming is used here to
    // detect them, not to repair the name.
    if (!isBareEntryName(name) || name.trimmed() != name)
        return false;
    // A result file may not bear the name of one of the export's own data files, in upper or lower
    // case.
    for (const char* exportName :
        {ScheduleExportFileName, BatterExportFileName, PitcherExportFileName, PlayerStateExportFileName})
        if (name.compare(QLatin1String(exportName), Qt::CaseInsensitive) == 0)
            return false;
    // The length test asks for something before the extension: "a.htm" passes, ".htm" alone does
    // not. A name with none of these endings is refused.
    for (const char* extension : {".htm", ".html", ".txt", ".xls", ".xlsx"})
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive) && name.size() > qsizetype(strlen(extension)))
            return true;
    return false;
}

ImportPlan BuildImportPlan(Database& db, bool tourneyMode, const ImportedGameFiles& files,
    const std::function<bool(std::int32_t gameId)>& savedHere)
{
    SeasonLookup season(db, tourneyMode);
    // Read for the names in the list lines; the checks take their teams from the lookup instead.
    const std::vector<TeamListEntry> teams = readAllTeams(db, tourneyMode ? -1 : 0);
    const std::unordered_map<std::int32_t, GameParts> parts = partsByGame(files);
    ImportPlan plan;
    QSet<std::int32_t> seen;
    // Each record ends either in plan.games or in plan.leftOut with one reason. The first failed
    // check decides, and the later ones rely on those before it. The database is only read here.
    for (std::size_t i = 0; i < files.ImportedGames.size(); ++i) {
        const ScheduleExportRecord& game = files.ImportedGames[i];
        // The damaged flag marks games whose own parts disagree, as opposed to games that do not
        // fit this season; damagedGamesNotice picks them out by it.
        auto leaveOut = [&](const QString& reason, bool damaged = false) {
            plan.leftOut.push_back({game.GameID, reason, game.GameDate, damaged});
        };
        // The number is noted before the other checks, so a second record is left out even when
        // the first was refused. The first is still judged on its own.
        if (seen.contains(game.GameID)) {
            leaveOut(QStringLiteral("it is in the archive twice"));
            continue;
        }
        seen.insert(game.GameID);
        Recordset row = db.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE GameID = ?").arg(season.tables().schedule), {game.GameID});
        if (row.recordCount() != 1) {
            leaveOut(QStringLiteral("not in this season's schedule"));
            continue;
        }
        if (const QString why = scheduleMismatch(row, game, tourneyMode); !why.isEmpty()) {
            leaveOut(why);
            continue;
        }
        // The callback is optional: an empty function skips the test.
        if (savedHere && savedHere(game.GameID)) {
            leaveOut(QStringLiteral("it is saved here in the middle of play; finish it, or quit it without saving, "
                                    "to import it"));
            continue;
        }
        const auto visitorID = season.teamID(game.VisitorTeamIndex);
        const auto homeID = season.teamID(game.HomeTeamIndex);
        if (!visitorID || !homeID) {
            leaveOut(QStringLiteral("Team data error - contact Tarquel"));
            continue;
        }
        // Lines are assigned to a side by teamID, so with equal ids every line would count for
        // both sides.
        if (*visitorID == *homeID) {
            leaveOut(QStringLiteral("both its teams are %1 here").arg(*visitorID));
            continue;
        }
        // A shared empty set stands in for a game without lines, which booksMismatch then reports
        // as lacking batter lines. Being static, it can be bound by reference without a copy.
        static const GameParts none;
        const auto found = parts.find(game.GameID);
        const GameParts& own = found == parts.end() ? none : found->second;
        // Lines are held against the season before the sums are checked, so a man who is not on
        // his team here is reported as a difference of seasons and not as damage.
        QString why = linesMismatch(season, own.batters, false, *visitorID, *homeID);
        if (why.isEmpty())
            why = linesMismatch(season, own.pitchers, true, *visitorID, *homeID);
        if (why.isEmpty()) {
            why = booksMismatch(own, game, *visitorID, *homeID);
            if (why.isEmpty())
                why = statesMismatch(own.states, *visitorID, *homeID);
            if (why.isEmpty())
                why = statesGap(own);
            // Reasons found within this block come from the game's own data, so they are the ones
            // flagged as damaged.
            if (!why.isEmpty()) {
                leaveOut(why, true);
                continue;
            }
            // Asks about this season again, so a reason from here is left unflagged.
            why = statesOfPlayersNotHere(season, own.states);
        }
        // A name of blanks alone counts as no file. Any other is passed on untrimmed, so one with
        // a leading blank is refused. If both names fail, the reason names the second.
        if (why.isEmpty())
            for (const QString* name : {&game.ResultsFile1, &game.ResultsFile2})
                if (!acceptableResultFileName(name->trimmed().isEmpty() ? QString() : *name))
                    why = QStringLiteral("its result file \"%1\" is not one this program writes").arg(*name);
        if (!why.isEmpty()) {
            leaveOut(why);
            continue;
        }
        // The position i is what MergeImportedGame later uses to find the record, so ImportedGames
        // must not be reordered or shortened between planning and merging.
        plan.games.push_back(
            {game.GameID, listLine(game, teams), i, game.VisitorTeamIndex, game.HomeTeamIndex, *visitorID, *homeID});
    }
    return plan;
}

QString leftOutNotice(const ImportPlan& plan)
{
    // An empty text tells the caller that there is nothing to report.
    if (plan.leftOut.empty())
        return {};
    return QStringLiteral("Games left out (not in this season's schedule, already played, or not matching it): %1")
        .arg(plan.leftOut.size());
}

QString leftOutReasons(const ImportPlan& plan)
{
    QStringList lines;
    // Date and reason are filled in by one call, so a percent sign in the reason, say from a
    // quoted file name, is not taken for a placeholder.
    for (const LeftOutGame& game : plan.leftOut)
        lines << QStringLiteral("Game %1 of %2: %3").arg(game.GameID).arg(game.date, game.reason);
    return lines.join(u'\n');
}

QString damagedGamesNotice(const ImportPlan& plan)
{
    // Limits how many games are spelled out, which keeps the notice short for a badly damaged
    // archive.
    constexpr int MostNamed = 12;
    QStringList named;
    int damaged = 0;
    for (const LeftOutGame& game : plan.leftOut) {
        if (!game.damaged)
            continue;
        // The counter goes up for every damaged game, named or not, so the remainder can be worked
        // out below: 15 damaged games give 12 lines and "... and 3 more."
        if (++damaged <= MostNamed)
            named << QStringLiteral("Game %1 of %2: %3.").arg(game.GameID).arg(game.date, game.reason);
    }
    // Games left out for other reasons do not count here, so the notice may be empty while
    // leftOutNotice is not.
    if (damaged == 0)
        return {};
    if (damaged > MostNamed)
        named << QStringLiteral("... and %1 more.").arg(damaged - MostNamed);
    return QStringLiteral("These games of the archive do not add up and are left out:\n") + named.join(u'\n');
}
