// Reading the league organiser's names and lists.
#include "league/organiser/AlignmentLoading.h"

#include "platform/db/Database.h"

namespace {

// The number of a Leagues or Divisions row when it lies in 1..count, else 0.
int numberInRange(const Value& value, int count)
{
    // A Null is answered before the conversion and counts as out of range.
    if (value.isNull())
        return 0;
    const qint64 number = value.toInt64();
    // The range is tested on the 64-bit number, before narrowing, so a huge value cannot wrap
    // round into a valid one.
    return number >= 1 && number <= count ? int(number) : 0;
}

} // namespace

int LoadLeagueNames(Database& db, LeagueNames& names)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT lgIdx, lgName, shortName FROM Leagues ORDER BY _rowid_"));
    for (; !rs.eof(); rs.moveNext()) {
        // Zero ends the condition, so a row out of range is skipped; number 3 fills element 2.
        if (const int lgIdx = numberInRange(rs["lgIdx"], MaxLeagues)) {
            names.lgName[lgIdx - 1] = rs["lgName"].toText();
            names.shortName[lgIdx - 1] = rs["shortName"].toText();
        }
    }
    return rs.recordCount();
}

void LoadDivisionNames(Database& db, LeagueNames& names)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT divIdx, divName FROM Divisions ORDER BY _rowid_"));
    // Uses the same zero test as LoadLeagueNames, with 12 as the limit.
    for (; !rs.eof(); rs.moveNext())
        if (const int divIdx = numberInRange(rs["divIdx"], MaxDivisions))
            names.divName[divIdx - 1] = rs["divName"].toText();
}

TeamAlignments readTeamAlignments(Database& db, qint16 tourneyMode)
{
    // Only -1 selects the tournament; any other value reads the season's own teams.
    const bool tourney = tourneyMode == -1;
    TeamAlignments alignments;
    // The tournament query supplies a Null divIdx so that both queries have the same columns and
    // one loop serves them.
    auto rs = db.openRecordset(tourney
            ? QStringLiteral("SELECT TeamIdx, teamID, fullName, NULL AS divIdx FROM TourneyTeams ORDER BY _rowid_")
            : QStringLiteral("SELECT TeamIdx, teamID, fullName, divIdx FROM ZOLTTeams ORDER BY _rowid_"));
    alignments.TeamRowCount = rs.recordCount();
    for (; !rs.eof(); rs.moveNext()) {
        // The tournament's divIdx is never read: 1 puts each of its teams in element 0. In a
        // season a divIdx of 7 leads to element 6, and 0 or 13 to no list.
        const int divIdx = tourney ? 1 : numberInRange(rs["divIdx"], MaxDivisions);
        if (divIdx == 0)
            continue;
        alignments.lists[divIdx - 1].push_back(
            {teamItemText(rs["fullName"].toText(), rs["teamID"].toText()), rs["TeamIdx"].toLong()});
    }
    return alignments;
}
