// Imported lines into the player rows, on the posting's steps.
#include "transfer/games/ImportedPlayerLines.h"

#include "game/posting/CombinedRows.h"
#include "game/posting/Counting.h"
#include "game/posting/FieldingPosting.h"
#include "game/posting/PlayerLines.h"
#include "game/posting/PostingContext.h"
#include "game/posting/ResultsLog.h"
#include "game/posting/SidePostingData.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"
#include "state/game/BoxScoreLines.h"

#include <QHash>
#include <QSet>

namespace {

using BR = BatterExportRecord;
using BL = PostedBatterLine;
using PR = PitcherExportRecord;
using PL = PostedPitcherLine;

// Pairs each count of the file's batter record with the same count of the posting's line, as
// pointers to members, so that one loop copies them all. Only std::int16_t members fit; the others
// are copied by name in postedLine. A count added to both types but not paired here would not be
// carried over from the file.
const struct {
    std::int16_t BR::*record;
    std::int16_t BL::*line;
} BatterItems[] = {{&BR::AB, &BL::AB}, {&BR::H, &BL::H}, {&BR::Doubles, &BL::Doubles}, {&BR::Triples, &BL::Triples},
    {&BR::HR, &BL::HR}, {&BR::RBI, &BL::RBI}, {&BR::BB, &BL::BB}, {&BR::SO, &BL::SO}, {&BR::HBP, &BL::HBP},
    {&BR::SH, &BL::SH}, {&BR::SF, &BL::SF}, {&BR::GIDP, &BL::GIDP}, {&BR::R, &BL::R}, {&BR::SB, &BL::SB},
    {&BR::CS, &BL::CS}, {&BR::vsLeftAB, &BL::vsLeftAB}, {&BR::vsLeftH, &BL::vsLeftH}, {&BR::vsLeft2B, &BL::vsLeft2B},
    {&BR::vsLeft3B, &BL::vsLeft3B}, {&BR::vsLeftHR, &BL::vsLeftHR}, {&BR::vsLeftRBI, &BL::vsLeftRBI},
    {&BR::vsLeftBB, &BL::vsLeftBB}, {&BR::vsLeftSO, &BL::vsLeftSO}, {&BR::vsLeftHBP, &BL::vsLeftHBP},
    {&BR::vsLeftSH, &BL::vsLeftSH}, {&BR::vsLeftSF, &BL::vsLeftSF}, {&BR::vsLeftGIDP, &BL::vsLeftGIDP},
    {&BR::vsRightAB, &BL::vsRightAB}, {&BR::vsRightH, &BL::vsRightH}, {&BR::vsRight2B, &BL::vsRight2B},
    {&BR::vsRight3B, &BL::vsRight3B}, {&BR::vsRightHR, &BL::vsRightHR}, {&BR::vsRightRBI, &BL::vsRightRBI},
    {&BR::vsRightBB, &BL::vsRightBB}, {&BR::vsRightSO, &BL::vsRightSO}, {&BR::vsRightHBP, &BL::vsRightHBP},
    {&BR::vsRightSH, &BL::vsRightSH}, {&BR::vsRightSF, &BL::vsRightSF}, {&BR::vsRightGIDP, &BL::vsRightGIDP},
    {&BR::InjuryNbrDate, &BL::InjuryNbrDate}, {&BR::InjuredDays, &BL::InjuredDays},
    {&BR::InjuredDaysRemaining, &BL::InjuredDaysRemaining}, {&BR::PutOuts, &BL::PutOuts}, {&BR::Assists, &BL::Assists},
    {&BR::Errors, &BL::Errors}, {&BR::DoublePlays, &BL::DoublePlays}, {&BR::PassBalls, &BL::PassBalls},
    {&BR::OpponentSB, &BL::OpponentSB}, {&BR::OpponentCS, &BL::OpponentCS},
    {&BR::GreatDefensivePlays, &BL::GreatDefensivePlays}};

// The same pairing for pitcher lines. It holds the pitching counts and the pitcher's own batting
// side by side (OppHits beside H, OppBB beside BB), so a pair must not cross from one group to the
// other: the compiler would accept it, as all have the same type.
const struct {
    std::int16_t PR::*record;
    std::int16_t PL::*line;
} PitcherItems[] = {{&PR::W, &PL::W}, {&PR::L, &PL::L}, {&PR::Games, &PL::Games}, {&PR::GS, &PL::GS},
    {&PR::CG, &PL::CG}, {&PR::SHO, &PL::SHO}, {&PR::SV, &PL::SV}, {&PR::IPOuts, &PL::IPOuts},
    {&PR::OppHits, &PL::OppHits}, {&PR::OppHR, &PL::OppHR}, {&PR::ER, &PL::ER}, {&PR::OppBB, &PL::OppBB},
    {&PR::OppSO, &PL::OppSO}, {&PR::OppIBB, &PL::OppIBB}, {&PR::WP, &PL::WP}, {&PR::OppHBP, &PL::OppHBP},
    {&PR::OppRuns, &PL::OppRuns}, {&PR::OppAB, &PL::OppAB}, {&PR::BF, &PL::BF}, {&PR::AB, &PL::AB}, {&PR::R, &PL::R},
    {&PR::H, &PL::H}, {&PR::Doubles, &PL::Doubles}, {&PR::Triples, &PL::Triples}, {&PR::HR, &PL::HR},
    {&PR::RBI, &PL::RBI}, {&PR::SB, &PL::SB}, {&PR::CS, &PL::CS}, {&PR::BB, &PL::BB}, {&PR::SO, &PL::SO},
    {&PR::IBB, &PL::IBB}, {&PR::HBP, &PL::HBP}, {&PR::SH, &PL::SH}, {&PR::SF, &PL::SF}, {&PR::GIDP, &PL::GIDP},
    {&PR::PitchedOnDay, &PL::PitchedOnDay}, {&PR::InjuryNbrDate, &PL::InjuryNbrDate},
    {&PR::InjuredDays, &PL::InjuredDays}, {&PR::InjuredDaysRemaining, &PL::InjuredDaysRemaining},
    {&PR::PutOuts, &PL::PutOuts}, {&PR::Assists, &PL::Assists}, {&PR::Errors, &PL::Errors},
    {&PR::DoublePlays, &PL::DoublePlays}, {&PR::PassBalls, &PL::PassBalls}, {&PR::OpponentSB, &PL::OpponentSB},
    {&PR::OpponentCS, &PL::OpponentCS}, {&PR::GreatDefensivePlays, &PL::GreatDefensivePlays},
    {&PR::PitcherAutoOuts, &PL::PitcherAutoOuts}};

// CombinedPlayerID is not taken from the file. The merge sets it afterwards from the season's own
// row.
PostedBatterLine postedLine(const BatterExportRecord& record)
{
    PostedBatterLine line;
    line.PlayerID = record.PlayerID;
    for (const auto& item : BatterItems)
        line.*item.line = record.*item.record;
    line.InjuryDate = record.InjuryDate;
    line.Position = record.Position;
    return line;
}

// PitchedOnDay comes across with the table, while PitcherRestDays is not in it and is copied by
// name.
PostedPitcherLine postedLine(const PitcherExportRecord& record)
{
    PostedPitcherLine line;
    line.PlayerID = record.PlayerID;
    for (const auto& item : PitcherItems)
        line.*item.line = record.*item.record;
    line.PitcherRestDays = record.PitcherRestDays;
    line.InjuryDate = record.InjuryDate;
    line.Position = record.Position;
    return line;
}

// A line's position as the fielding table keys it (as the line spells it: positions are stored
// padded to two characters); empty for a line that has no fielding (a pinch hitter, designated
// hitter or pinch runner, a pitcher's own batting, or no position).
QString fieldingPosition(const QString& position, bool pitcher)
{
    // The padding is removed for the comparison only. "P " is tested as "P" but returned as "P ",
    // the spelling under which the fielding row is keyed.
    const QString code = position.trimmed();
    // "B" means no fielding only on a pitcher's line. A batter line with that code would pass
    // through as a position.
    if (code.isEmpty() || code == QLatin1String("PH") || code == QLatin1String("DH") || code == QLatin1String("PR")
        || (pitcher && code == QLatin1String("B")))
        return {};
    return position;
}

// Serves batter and pitcher records alike, since both have these fielding members under the same
// names. It is given the file's record, not the posted line.
template <class Line>
void postFielding(const PostingContext& ctx, const QString& teamId, const Line& line, const char* playerType,
    const QString& playerName)
{
    const QString position = fieldingPosition(line.Position, QLatin1String(playerType) == QLatin1String("P"));
    if (position.isEmpty())
        return;
    GameFielderEntry f;
    f.PlayerID = line.PlayerID;
    f.PlayerType = QLatin1String(playerType);
    f.PlayerName = playerName;
    f.Position = position;
    f.PutOuts = line.PutOuts;
    f.Assists = line.Assists;
    f.Errors = line.Errors;
    f.DoublePlays = line.DoublePlays;
    f.PassBalls = line.PassBalls;
    f.OpponentSB = line.OpponentSB;
    f.OpponentCS = line.OpponentCS;
    f.GreatDefensivePlays = line.GreatDefensivePlays;
    PostFieldingLine(ctx, teamId, f);
}

// Read once per team and table, so that the fielding rows do not need a query for each line. A
// player who is absent from the result gets an empty name from the callers' value() lookup.
QHash<std::int32_t, QString> playerNames(const PostingContext& ctx, const QString& table, const QString& teamId)
{
    QHash<std::int32_t, QString> names;
    // A table name cannot be a bound parameter, so it is quoted into the text; the team is bound.
    for (Recordset rs = ctx.db.openRecordset(
             QStringLiteral("SELECT playerID, playerName FROM %1 WHERE teamID = ?").arg(quoteIdentifier(table)),
             {teamId});
         !rs.eof(); rs.moveNext())
        names.insert(rs.field(0).orIfNull(0).toLong(), rs.field(1).toText().trimmed());
    return names;
}

// The roster the posting's row readers take: one record per player of the lines, in their order.
template <class Record, class Line> std::vector<Record> rosterOf(const std::vector<const Line*>& lines)
{
    // A player can have several lines in one game, such as a pitcher with one at "P" and one at
    // "B". Lines for players 7, 9 and 7 give a roster of 7 and 9. Without this the row readers
    // would be handed the same player twice.
    std::vector<Record> roster;
    QSet<qint32> seen;
    for (const Line* line : lines) {
        if (seen.contains(line->PlayerID))
            continue;
        seen.insert(line->PlayerID);
        Record player;
        player.playerID = line->PlayerID;
        roster.push_back(player);
    }
    return roster;
}

// The reference points into the caller's vector, so that vector must not grow while it is in use;
// the merge loops only append to the vectors of lines.
template <class Row> Row& rowOf(std::vector<Row>& rows, std::int32_t playerId, const QString& teamId)
{
    for (Row& row : rows)
        if (row.record.playerID == playerId) {
            // An entry for the player can exist without a database row behind it. That ends the
            // search and raises the same error as having no entry, so a line is never added to an
            // empty row.
            if (!row.found)
                break;
            return row;
        }
    throw DbError(DbErrorCode::NoCurrentRecord,
        QStringLiteral("player %1 of team %2 is no longer in this season").arg(playerId).arg(teamId));
}

// Works on a copy, so the caller's context keeps its own setting for whatever else it posts.
PostingContext withInjuries(const PostingContext& ctx)
{
    PostingContext written = ctx;
    written.injuries = true;
    return written;
}

// The combined-statistics row of a player whose row here is one he has left, for a line the other
// copy played with him still on that team. A move links only the rows it makes to the combined
// row, not the row he leaves, so the link is taken from the man's later rows (his name and Lahman
// ID, and a pitcher's type, as a move copies them); 0 when his row is not one he left or no single
// combined row is his.
qint32 combinedRowOfALeftRow(
    const PostingContext& ctx, const QString& table, bool pitcher, qint32 playerId, const QString& teamId)
{
    // For batters both sides of the third comparison are the empty literal, so it always holds.
    // That lets one query text with three parameters serve both tables.
    const QString type = pitcher ? QStringLiteral("pitcherType") : QStringLiteral("''");
    // Finds nothing when the player is still with the team or the row already has a combined link,
    // and the function then returns 0.
    Recordset left = ctx.db.openRecordset(
        QStringLiteral("SELECT playerName, COALESCE(LahmanPlayerID, ''), %2 FROM %1 WHERE playerID = ? AND "
                       "teamID = ? AND COALESCE(NoLongerWithTeam, 0) <> 0 AND COALESCE(CombinedPlayerID, 0) = 0")
            .arg(quoteIdentifier(table), type),
        {playerId, teamId});
    if (left.eof())
        return 0;
    // DISTINCT makes several later rows that share one combined row count as a single answer. Rows
    // of team '998' are not considered.
    Recordset later = ctx.db.openRecordset(
        QStringLiteral("SELECT DISTINCT CombinedPlayerID FROM %1 WHERE COALESCE(CombinedPlayerID, 0) <> 0 AND "
                       "teamID <> '998' AND playerName = ? AND COALESCE(LahmanPlayerID, '') = ? AND %2 = ?")
            .arg(quoteIdentifier(table), type),
        {left.field(0), left.field(1), left.field(2)});
    if (later.eof())
        return 0;
    const qint32 combined = later.field(0).toLong();
    // A second distinct value means the name and ID fit more than one combined row, and picking
    // either could credit the wrong man. Later rows linked to 41 and 41 give 41; rows linked to 41
    // and 57 give 0.
    later.moveNext();
    return later.eof() ? combined : 0;
}

} // namespace

// The rows are read once, changed in memory by every line, then written once. The log, fielding
// and combined rows follow from the same lines. No transaction is opened here, so the caller's
// must cover the whole call: an error halfway would otherwise leave the player rows changed
// without their log or fielding.
void MergeImportedBatterLines(const PostingContext& posting, const QString& teamId,
    const std::vector<const BatterExportRecord*>& lines, const TakesState& takeState)
{
    // Rows are read and written with their injuries, which the lines replace.
    const PostingContext ctx = withInjuries(posting);
    // A team without lines causes no reads and no writes.
    if (lines.empty())
        return;
    const std::vector<BatterRecord> roster = rosterOf<BatterRecord>(lines);
    QSet<qint32> playing;
    for (const BatterRecord& player : roster)
        playing.insert(player.playerID);
    SidePostingData data;
    // A false result is reported as a player with two rows. A player with no row is caught later,
    // by rowOf.
    if (!readBatterRows(ctx, teamId, roster, playing, data.batters))
        throw DbError(DbErrorCode::General, QStringLiteral("a batter of team %1 has two rows").arg(teamId));
    const QHash<std::int32_t, QString> names = playerNames(ctx, ctx.tables.batters, teamId);
    // Holds the players whose game is already counted. Someone with two lines in this game has
    // both added to his row, but G goes up by 1 only.
    QSet<qint32> counted;
    for (const BatterExportRecord* record : lines) {
        // A reference, not a copy: the changes below must reach data.batters, which is what gets
        // written.
        BatterSeasonRow& row = rowOf(data.batters, record->PlayerID, teamId);
        PostedBatterLine line = postedLine(*record);
        // The link comes from the row of this season, since the combined row to be added to is
        // this season's as well.
        line.CombinedPlayerID = row.record.CombinedPlayerID;
        // Only a row without a link needs the search, and a tournament posts no combined rows, so
        // the queries are spared there.
        if (line.CombinedPlayerID == 0 && !ctx.tourney)
            line.CombinedPlayerID = combinedRowOfALeftRow(ctx, ctx.tables.batters, false, record->PlayerID, teamId);
        BatterPostingFields& b = row.record;
        if (!counted.contains(b.playerID)) {
            addCount(b.G, 1);
            counted.insert(b.playerID);
        }
        addBatterLine(line, b);
        // The injury is replaced where the statistics are added. With two lines for one player,
        // the later line's values remain.
        if (takeState(b.playerID)) {
            b.InjuryDate = line.InjuryDate;
            b.InjuryNbrDate = line.InjuryNbrDate;
            b.InjuredDays = line.InjuredDays;
            b.InjuredDaysRemaining = line.InjuredDaysRemaining;
        }
        row.statsChanged = true;
        // Kept for the log and the combined rows, which need each line separately and with its
        // CombinedPlayerID set. The line is moved from, so nothing after this may read it.
        data.batterLines.push_back(std::move(line));
    }
    // Written only after the last line, so a player with two lines gets one write holding both,
    // and a missing player raises his error before any row is changed.
    for (const BatterSeasonRow& row : data.batters)
        writeBatterRow(ctx, row);
    AppendBatterLog(ctx, teamId, data);
    // Goes over the lines, not the players, so someone who played at two positions gets a posting
    // for each.
    for (const BatterExportRecord* record : lines)
        postFielding(ctx, teamId, *record, "B", names.value(record->PlayerID));
    if (!ctx.tourney)
        PostCombinedBatterRows(ctx, data);
}

// Takes the same course as the batter merge, with two differences: no game is counted separately,
// because Games comes with the line's own counts, and the rest days are replaced along with the
// injury.
void MergeImportedPitcherLines(const PostingContext& posting, const QString& teamId,
    const std::vector<const PitcherExportRecord*>& lines, const TakesState& takeState)
{
    const PostingContext ctx = withInjuries(posting);
    if (lines.empty())
        return;
    const std::vector<PitcherRecord> roster = rosterOf<PitcherRecord>(lines);
    QSet<qint32> playing;
    for (const PitcherRecord& player : roster)
        playing.insert(player.playerID);
    SidePostingData data;
    // As with batters, false is reported as a duplicate row and a missing one is left to rowOf.
    if (!readPitcherRows(ctx, teamId, roster, playing, data.pitchers))
        throw DbError(DbErrorCode::General, QStringLiteral("a pitcher of team %1 has two rows").arg(teamId));
    const QHash<std::int32_t, QString> names = playerNames(ctx, ctx.tables.pitchers, teamId);
    for (const PitcherExportRecord* record : lines) {
        PitcherSeasonRow& row = rowOf(data.pitchers, record->PlayerID, teamId);
        PostedPitcherLine line = postedLine(*record);
        line.CombinedPlayerID = row.record.CombinedPlayerID;
        // The flag makes the search compare the pitcher's type too, so a namesake of another type
        // is not matched.
        if (line.CombinedPlayerID == 0 && !ctx.tourney)
            line.CombinedPlayerID = combinedRowOfALeftRow(ctx, ctx.tables.pitchers, true, record->PlayerID, teamId);
        PitcherPostingFields& p = row.record;
        addPitcherLine(line, p);
        row.statsChanged = true;
        // Trimmed because positions are stored padded to two characters.
        const bool ownBatting = line.Position.trimmed() == QLatin1String("B");
        // Copied, not moved, because the rest and injury below are still read from this line.
        data.pitcherLines.push_back(line);
        // His batting line carries no rest or injury: it must not clear those of his pitching.
        if (ownBatting || !takeState(p.playerID))
            continue;
        (ctx.tourney ? p.TourneyPitcherRestDays : p.PitcherRestDays) = line.PitcherRestDays;
        (ctx.tourney ? p.TourneyPitchedOnDay : p.PitchedOnDay) = line.PitchedOnDay;
        // In a tournament the rest goes to separate fields of the row, but the injury goes to the
        // same ones in both modes.
        p.InjuryDate = line.InjuryDate;
        p.InjuryNbrDate = line.InjuryNbrDate;
        p.InjuredDays = line.InjuredDays;
        p.InjuredDaysRemaining = line.InjuredDaysRemaining;
    }
    // All lines are in the rows by now, the pitching and the batting of one man together.
    for (const PitcherSeasonRow& row : data.pitchers)
        writePitcherRow(ctx, row);
    AppendPitcherLog(ctx, teamId, data);
    // Every line is passed on, and postFielding itself drops the ones without a fielding position,
    // among them those at "B".
    for (const PitcherExportRecord* record : lines)
        postFielding(ctx, teamId, *record, "P", names.value(record->PlayerID));
    if (!ctx.tourney)
        PostCombinedPitcherRows(ctx, data);
}

// Values are set outright, not added, so applying the same states twice gives the same rows. Each
// state goes to the table its PlayerType names, with its own TeamID, so one call can serve both
// teams.
void MergeImportedPlayerStates(const PostingContext& ctx, const std::vector<const PlayerStateExportRecord*>& states)
{
    const QString injury
        = QStringLiteral("InjuryDate = ?, InjuryNbrDate = ?, InjuredDays = ?, InjuredDaysRemaining = ?");
    // The four injury columns come first in both statements, which lets the loop build the start
    // of the parameters the same way for each.
    const QString batterUpdate = QStringLiteral("UPDATE %1 SET %2 WHERE playerID = ? AND teamID = ?")
                                     .arg(quoteIdentifier(ctx.tables.batters), injury);
    const QString pitcherUpdate
        = QStringLiteral("UPDATE %1 SET %2, PitcherRestDays = ?, PitchedOnDay = ?, IPOutsToday = ? WHERE "
                         "playerID = ? AND teamID = ?")
              .arg(quoteIdentifier(ctx.tables.pitchers), injury);
    for (const PlayerStateExportRecord* state : states) {
        // Any type other than "P" is taken as a batter.
        const bool pitcher = state->PlayerType == QLatin1String("P");
        // Placeholders are filled by position, so the order here must follow the statement: the
        // injury, then a pitcher's three rest values, then the player and team. A batter's update
        // takes 6 values and a pitcher's 9.
        Params values{state->InjuryDate, state->InjuryNbrDate, state->InjuredDays, state->InjuredDaysRemaining};
        if (pitcher)
            values.insert(values.end(), {state->PitcherRestDays, state->PitchedOnDay, state->IPOutsToday});
        values.insert(values.end(), {state->PlayerID, state->TeamID});
        // The count of changed rows is the check itself: 0 means the player is not on that team, 2
        // that he is there twice. By then the update has run, as have those of the states before
        // it, so undoing them is up to the caller's transaction.
        if (ctx.db.execute(pitcher ? pitcherUpdate : batterUpdate, values) != 1)
            throw DbError(DbErrorCode::NoCurrentRecord,
                QStringLiteral("player %1 of team %2 is not one player of this season")
                    .arg(state->PlayerID)
                    .arg(state->TeamID));
    }
}
