// The rows held over a batch of postings.
#include "game/posting/HeldRows.h"

#include "data/TeamStreaks.h"
#include "data/schema/RowJournal.h"
#include "game/posting/FieldingPosting.h"
#include "game/posting/PostingContext.h"
#include "game/posting/SeasonRows.h"

#include <algorithm>

// Tracks which held rows still await writing and sends them on, either into their tables or into
// the journal. Row flags say what changed, and the sets of clubs and teams say where to look. Both
// ways out lower their marks only after the work they stand for, so an exception leaves that work
// due.
bool HeldRows::holdsPlayer(std::int32_t playerID) const
{
    for (const auto& [teamId, club] : batters)
        if (club.rows.contains(playerID))
            return true;
    for (const auto& [teamId, club] : pitchers)
        if (club.rows.contains(playerID))
            return true;
    return false;
}

namespace {

template <class Club> bool clubChanged(const Club& club)
{
    return std::any_of(club.rows.begin(), club.rows.end(),
        [](const auto& row) { return row.second.statsChanged || row.second.injuryChanged; });
}

template <class Clubs> bool clubChanged(const Clubs& clubs, const QString& teamID)
{
    // A club that is not held counts as unchanged.
    const auto found = clubs.find(teamID);
    return found != clubs.end() && clubChanged(found->second);
}

bool fieldingChanged(const std::map<QString, HeldFielding>& clubs, const QString& teamID)
{
    const auto found = clubs.find(teamID);
    return found != clubs.end()
        && std::any_of(
            found->second.begin(), found->second.end(), [](const HeldFieldingRow& row) { return row.changed; });
}

// The rows stay held with their values; only their marks are lowered.
template <class Clubs> void settleClub(Clubs& clubs, const QString& teamID)
{
    if (const auto found = clubs.find(teamID); found != clubs.end())
        for (auto& [playerID, row] : found->second.rows)
            row.statsChanged = row.injuryChanged = false;
}

} // namespace

bool HeldRows::changed() const
{
    // Fielding is asked about separately, as the check of one club covers its batters and pitchers
    // alone. A club listed in clubsToWrite without a marked row does not count as changed.
    return !streaksDue.empty() || !teamsDue.empty()
        || std::any_of(clubsToWrite.begin(), clubsToWrite.end(),
            [this](const QString& teamID) { return changed(teamID) || fieldingChanged(fielding, teamID); });
}

bool HeldRows::changed(const QString& teamID) const
{
    return clubsToWrite.count(teamID) != 0 && (clubChanged(batters, teamID) || clubChanged(pitchers, teamID));
}

void HeldRows::clear()
{
    // Changes not yet written are dropped along with the rows.
    teams.clear();
    teamsDue.clear();
    batters.clear();
    pitchers.clear();
    fielding.clear();
    clubsToWrite.clear();
    journalled.clear();
    journalDue.clear();
    streaksDue.clear();
    playedGames.clear();
}

void HeldRows::settle()
{
    // The club list guides this loop, so it is emptied only afterwards. The journalled clubs are
    // not touched here: their entries are taken out by WriteHeldRows.
    for (const QString& teamID : clubsToWrite) {
        settleClub(batters, teamID);
        settleClub(pitchers, teamID);
        if (const auto found = fielding.find(teamID); found != fielding.end())
            for (HeldFieldingRow& row : found->second)
                row.changed = false;
    }
    clubsToWrite.clear();
    journalDue.clear();
    teamsDue.clear();
    streaksDue.clear();
}

void HeldRows::daysReduced(ReducedTable table)
{
    // A row still to be written that the count-down changes is no longer as its club's journal
    // entry holds it.
    const auto reduced = [this](const QString& teamID, const auto& row, bool days) {
        if (days && (row.statsChanged || row.injuryChanged))
            journalDue.insert(teamID);
    };
    if (table == ReducedTable::Batters) {
        for (auto& [teamID, club] : batters)
            for (auto& [playerID, row] : club.rows) {
                // The days are tested before they are reduced: a row whose last day runs out here
                // would otherwise look untouched, and its club's journal entry would keep the old
                // count.
                reduced(teamID, row, row.stored.InjuredDaysRemaining > 0);
                reduceRowDays(row.stored);
            }
        return;
    }
    for (auto& [teamID, club] : pitchers)
        for (auto& [playerID, row] : club.rows) {
            // Either count is enough, as a pitcher's row carries both rest and injury days.
            reduced(teamID, row, row.stored.PitcherRestDays > 0 || row.stored.InjuredDaysRemaining > 0);
            reduceRowDays(row.stored, true);
        }
}

void HeldRows::addPlayedGame(std::int32_t teamIdx, const TeamGameResult& game)
{
    const auto team = playedGames.find(teamIdx);
    // When the new game cannot be added, the team's games are dropped, and writeStreaks reads them
    // again once its streaks are due. A team without an entry needs nothing here for the same
    // reason.
    if (team != playedGames.end() && !team->second.add(game))
        playedGames.erase(team);
}

namespace {

void writeTeamRows(const PostingContext& ctx, HeldRows& held)
{
    // Every team due must have its row in teams, as at() throws otherwise. The set is left for the
    // caller to empty.
    for (std::int32_t teamIdx : held.teamsDue)
        writeTeamRow(ctx, teamIdx, held.teams.at(teamIdx));
}

void writeStreaks(const PostingContext& ctx, HeldRows& held)
{
    for (std::int32_t teamIdx : held.streaksDue) {
        auto games = held.playedGames.find(teamIdx);
        // The games kept in memory are used only while they can tell the streaks; otherwise a
        // fresh reading replaces them and stays for later postings.
        if (games == held.playedGames.end() || !games->second.tellsStreaks())
            games = held.playedGames.insert_or_assign(teamIdx, ReadTeamResults(ctx.db, teamIdx)).first;
        WriteTeamStreaks(ctx.db, teamIdx, games->second);
    }
}

} // namespace

void WriteHeldRows(const PostingContext& ctx, HeldRows& held)
{
    writeHeldPlayerRows(ctx, held);
    writeHeldFieldingRows(ctx, held);
    writeTeamRows(ctx, held);
    writeStreaks(ctx, held);
    // The journal entries go only after the rows have reached their tables; each club's entry is
    // replaced by an empty one.
    for (const QString& teamID : held.journalled)
        JournalClubRows(ctx.db, teamID, {});
    held.journalled.clear();
    held.settle();
}

void WriteHeldStreaks(const PostingContext& ctx, HeldRows& held)
{
    writeStreaks(ctx, held);
    held.streaksDue.clear();
}

void JournalHeldRows(const PostingContext& ctx, HeldRows& held, const QString& teamID)
{
    JournalEntry entry;
    journalHeldPlayerRows(ctx, held, teamID, entry);
    journalHeldFieldingRows(ctx, held, teamID, entry);
    JournalClubRows(ctx.db, teamID, entry);
    // WriteHeldRows later goes by this note to take the entry out. The rows keep their changed
    // marks, since the journal does not stand in for their tables.
    held.journalled.insert(teamID);
}

void JournalHeldRows(const PostingContext& ctx, HeldRows& held)
{
    if (!held.journalDue.empty())
        CreateRowJournal(ctx.db);
    // With clubs A and B journalled and only B changed since, B alone is put in again. The set is
    // emptied after the loop, not by the call for one club, which would disturb the walk through
    // it.
    for (const QString& teamID : held.journalDue)
        JournalHeldRows(ctx, held, teamID);
    held.journalDue.clear();
    writeTeamRows(ctx, held);
    // Team rows are in their table now, so a later WriteHeldRows skips them unless a posting marks
    // them again. The clubs in clubsToWrite stay listed, as their player and fielding rows are
    // only journalled.
    held.teamsDue.clear();
    WriteHeldStreaks(ctx, held);
    AppendPendingLogLines(ctx.db, held.logLines);
}
