// Finding the players listed on more than one row, and switching one row's active flag.
#include "league/team/DupePlayers.h"

#include "data/ExactlyOne.h"
#include "platform/db/Database.h"

#include <algorithm>

namespace {

// Compared with a teamID whose trailing blanks are already cut by readDupeRows.
const QString CombinedStatsTeamID = QStringLiteral("998");

QString rightTrimmed(QString text)
{
    // Only the end is trimmed, so padding does not keep two equal names or team keys apart;
    // leading blanks still count.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// A row of a man on a roster. A moved player's combined-statistics row holds his figures, not a
// place on a team, so it is no second copy of him.
bool onARoster(const DupeRow& row)
{
    return !row.NoLongerWithTeam && row.teamID != CombinedStatsTeamID;
}

// The search both lists share; `sameTeamMatches` is the batters' rule, and a pitcher who was
// listed as someone's match still looks for his own.
std::vector<DupeRow> findDupes(const std::vector<DupeRow>& rows, bool sameTeamMatches)
{
    std::vector<DupeRow> found;
    // Marks the rows already in the result, so none is listed twice. Three men of one name on
    // teams 1, 2 and 3 come out as rows 2, 3, 1: the first row collects both others and then adds
    // itself, and the later rows find nobody left.
    std::vector<bool> taken(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!onARoster(rows[i]))
            continue;
        bool matched = false;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (j == i || taken[j] || !onARoster(rows[j]) || rows[j].playerName != rows[i].playerName)
                continue;
            // Pitchers of one name on the same team do not match directly but can both be listed
            // through a third. With rows on teams 1, 2 and 1, the first takes the second; the
            // second, though already listed, then takes the third.
            if (!sameTeamMatches && rows[j].teamID == rows[i].teamID)
                continue;
            found.push_back(rows[j]);
            taken[j] = true;
            matched = true;
        }
        if (matched && !taken[i]) {
            found.push_back(rows[i]);
            taken[i] = true;
        }
    }
    return found;
}

} // namespace

std::vector<DupeRow> readDupeRows(Database& season, PlayerKind kind)
{
    const bool pitchers = kind == PlayerKind::Pitcher;
    // The fixed row order matters, because findDupes builds its list in the order it meets the
    // rows. The pitcherType column is asked for, and read below, for pitchers only.
    const QString sql = QStringLiteral("SELECT playerID, teamID, playerName, Inactive, NoLongerWithTeam%1 FROM %2 "
                                       "ORDER BY rowid")
                            .arg(pitchers ? QStringLiteral(", pitcherType") : QString(), playerTable(kind));
    std::vector<DupeRow> rows;
    for (auto rs = season.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        DupeRow row;
        row.playerID = rs["playerID"].orIfNull(0).toLong();
        row.teamID = rightTrimmed(rs["teamID"].isNull() ? QString() : rs["teamID"].toText());
        row.playerName = rightTrimmed(rs["playerName"].isNull() ? QString() : rs["playerName"].toText());
        row.Inactive = rs["Inactive"].orIfNull(0).toFlag() != 0;
        row.NoLongerWithTeam = rs["NoLongerWithTeam"].orIfNull(0).toFlag() != 0;
        if (pitchers)
            row.pitcherType = rs["pitcherType"].isNull() ? QString() : rs["pitcherType"].toText();
        rows.push_back(row);
    }
    return rows;
}

std::vector<DupeRow> FindDupeBatters(const std::vector<DupeRow>& rows)
{
    return findDupes(rows, true);
}

std::vector<DupeRow> FindDupePitchers(const std::vector<DupeRow>& rows)
{
    return findDupes(rows, false);
}

ActionResult toggleDupePlayerInactive(Database& season, std::vector<DupeRow>& list, const DupeSelection& selection)
{
    const QString title = QStringLiteral("Team Management - Activate/Inactivate Player");
    if (selection.playerID == 0)
        return ActionResult::refusal(QStringLiteral("Please select Player Name"), title);
    // Number and team together identify the entry, since the list holds the same man on several
    // teams.
    auto entry = std::find_if(list.begin(), list.end(),
        [&](const DupeRow& row) { return row.playerID == selection.playerID && row.teamID == selection.teamID; });
    if (entry == list.end())
        return ActionResult::refusal(playerDatabaseError(selection.kind), title);
    Transaction transaction(season);
    auto row = exactlyOneRow(season, playerTable(selection.kind),
        {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {selection.playerID, selection.teamID}});
    if (!row)
        return ActionResult::refusal(playerDatabaseError(selection.kind), title);
    row->edit();
    // The new value is the opposite of the flag in the list, not of the stored one, so list and
    // row agree afterwards whatever the row held before.
    row->setField(QStringLiteral("Inactive"), !entry->Inactive);
    row->update();
    transaction.commit();
    // The list changes only after the commit, so a refusal leaves it as it was. The entry is still
    // valid here because nothing has added to or removed from the list since the search.
    entry->Inactive = !entry->Inactive;
    return ActionResult::success();
}
