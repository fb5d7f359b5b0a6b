// The season list.
#include "league/seasons/SeasonList.h"

#include "platform/db/Database.h"

#include <algorithm>

// Reads the id and name of each SeasonsDB row and sorts them by name without regard to case; names
// that differ only in case keep the order the query gave.
std::vector<SeasonListEntry> LoadSeasonList(Database& common)
{
    std::vector<SeasonListEntry> seasons;
    auto rows = common.openRecordset(QStringLiteral("SELECT LeagueID, LeagueName FROM SeasonsDB"));
    for (; !rows.eof(); rows.moveNext())
        seasons.push_back({rows.field(0).toLong(), rows.field(1).toText()});
    std::stable_sort(seasons.begin(), seasons.end(), [](const SeasonListEntry& a, const SeasonListEntry& b) {
        return a.LeagueName.compare(b.LeagueName, Qt::CaseInsensitive) < 0;
    });
    return seasons;
}
