// The import's list of clubs.
#include "transfer/lahman/import/LahmanTeamList.h"

#include "platform/db/Database.h"
#include "transfer/lahman/LahmanSource.h"

namespace {

bool sameTeamId(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Team IDs the program keeps for itself: the free agents, combined teams and the old free-agent code.
bool isReservedTeamId(const QString& teamId)
{
    // The whole ID is compared without regard to case, so "F/A" is refused as well as "f/a", while
    // "9980" passes.
    for (const char* reserved : {"f/a", "998", "999"})
        if (sameTeamId(teamId, QLatin1String(reserved)))
            return true;
    return false;
}

} // namespace

LahmanTeamList LoadLahmanTeams(Database& lahman, bool useRetroIds)
{
    LahmanTeamList list;
    // Without the teamIDretro column the query selects a literal NULL in its place. Field 8 then
    // exists either way, and the loop below needs no second form.
    const QString retro = useRetroIds ? QStringLiteral("teamIDretro") : QStringLiteral("NULL");
    auto rows = lahman.openCursor(
        QStringLiteral("SELECT yearID, lgID, teamID, franchID, divID, name, W, L, %1 FROM Teams ORDER BY ord")
            .arg(retro));
    for (; !rows.eof(); rows.moveNext()) {
        // A row without a year reads as 0 and so is skipped with the years before FirstListedYear.
        const int year = int(rows.field(0).orIfNull(0).toInt64());
        if (year < FirstListedYear)
            continue;
        LahmanTeamEntry entry;
        entry.yearID = year;
        entry.lgID = rows.field(1).toText();
        entry.teamID = rows.field(2).toText();
        entry.franchID = rows.field(3).toText();
        entry.divID = rows.field(4).toText();
        entry.name = rows.field(5).toText();
        entry.W = int(rows.field(6).orIfNull(0).toInt64());
        entry.L = int(rows.field(7).orIfNull(0).toInt64());
        // Trimmed first, so that a code of nothing but blanks also falls back on the Lahman ID.
        const QString retroId = rows.field(8).toText().trimmed();
        entry.SeasonTeamID = retroId.isEmpty() ? entry.teamID : retroId;
        list.push_back(entry);
    }
    return list;
}

LahmanTeamList LoadLahmanTeams(LahmanSource& source)
{
    return LoadLahmanTeams(source.db(), source.hasTeamIdRetro());
}

QString lahmanTeamLine(const LahmanTeamEntry& entry)
{
    // The strings go in with one arg call, which replaces all markers in a single pass: a "%" and
    // digit inside a club's name is not taken for a marker.
    return QStringLiteral("%1 %2 (%3 - %4)     Wins: %5   Losses: %6")
        .arg(QString::number(entry.yearID), entry.name, entry.SeasonTeamID, entry.lgID, QString::number(entry.W),
            QString::number(entry.L));
}

QString teamCountCaption(int count)
{
    if (count == 0)
        return {};
    if (count == 1)
        return QStringLiteral("1 team for import");
    return QStringLiteral("%1 teams for import").arg(count);
}

std::optional<DuplicateTeamPair> CheckDuplicateTeamIDs(const LahmanTeamList& list, const std::vector<int>& chosen)
{
    // Chosen 3, 5 and 9 are compared as 3-5, 3-9, 5-9. Only the first clash is returned, so
    // further ones show when the check runs again after ApplyDupeTeamIDs. Numbers start at 1; a 0
    // or one past the end makes at() throw.
    for (size_t i = 0; i < chosen.size(); ++i)
        for (size_t j = i + 1; j < chosen.size(); ++j)
            if (sameTeamId(list.at(size_t(chosen[i] - 1)).SeasonTeamID, list.at(size_t(chosen[j] - 1)).SeasonTeamID))
                return DuplicateTeamPair{chosen[i], chosen[j]};
    return std::nullopt;
}

QString MarkSelectedTeams(LahmanTeamList& list, const std::vector<int>& chosen)
{
    // Cleared first, so that clubs of an earlier choice do not stay selected.
    for (auto& entry : list)
        entry.Selected = false;
    QString text;
    for (int number : chosen) {
        LahmanTeamEntry& entry = list.at(size_t(number - 1));
        entry.Selected = true;
        // The name is put in last, so no later arg call can replace markers inside it.
        text += QStringLiteral("%1 %2, ").arg(entry.yearID).arg(entry.name);
    }
    return text;
}

std::optional<DuplicateIdProblem> CheckDupeTeamIDs(const QString& teamId1, const QString& teamId2)
{
    const QString empty = QStringLiteral("Please specify Team ID.");
    const QString emptyTitle = QStringLiteral("Create Season from Lahman Database");
    const QString reserved = QStringLiteral("Invalid Team ID.");
    const QString reservedTitle = QStringLiteral("Add Team to Season");
    int box = 1;
    // The box number advances only when an ID passes, so it names the box at fault; with both
    // empty that is box 1.
    for (const QString& teamId : {teamId1, teamId2}) {
        if (teamId.isEmpty())
            return DuplicateIdProblem{empty, emptyTitle, box};
        if (isReservedTeamId(teamId))
            return DuplicateIdProblem{reserved, reservedTitle, box};
        ++box;
    }
    return std::nullopt;
}

void ApplyDupeTeamIDs(
    LahmanTeamList& list, const DuplicateTeamPair& pair, const QString& teamId1, const QString& teamId2)
{
    // Nothing is compared here, and CheckDupeTeamIDs looks at each ID by itself. Whether the new
    // IDs are unique among the chosen clubs is for CheckDuplicateTeamIDs to tell.
    list.at(size_t(pair.entry1 - 1)).SeasonTeamID = teamId1;
    list.at(size_t(pair.entry2 - 1)).SeasonTeamID = teamId2;
}
