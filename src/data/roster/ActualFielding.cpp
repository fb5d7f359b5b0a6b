// The real-life fielding positions of a team's players, as the defence grid reads them.
#include "data/roster/ActualFielding.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QHash>

namespace {

struct Stint {
    Value year;
    Value stint;
    int filled = 0;
};

} // namespace

std::vector<ActualFieldingEntry> loadActualFielding(Database& db, const QString& teamId)
{
    std::vector<ActualFieldingEntry> entries;
    if (!db.tableExists(QStringLiteral("LahmanFielding")))
        return entries;
    auto rs = db.openRecordset(QStringLiteral("SELECT playerID, yearID, stint, POS, G FROM LahmanFielding "
                                              "WHERE ZOLTTeamID = ? ORDER BY _rowid_"),
        {teamId});
    QHash<QString, size_t> indexOf;
    std::vector<Stint> stints;
    for (; !rs.eof(); rs.moveNext()) {
        const QString player = rs[QStringLiteral("playerID")].toText();
        if (player.isEmpty())
            continue;
        auto found = indexOf.constFind(player);
        if (found == indexOf.constEnd()) {
            found = indexOf.insert(player, entries.size());
            entries.push_back(ActualFieldingEntry{player});
            stints.push_back(Stint{rs[QStringLiteral("yearID")], rs[QStringLiteral("stint")]});
        }
        Stint& stint = stints[*found];
        if (stint.year != rs[QStringLiteral("yearID")] || stint.stint != rs[QStringLiteral("stint")]
            || stint.filled == 8)
            continue;
        auto& entry = entries[*found];
        entry.FieldingPos[size_t(stint.filled)] = fixedText(rs[QStringLiteral("POS")].toText(), 2);
        entry.FieldingGames[size_t(stint.filled)] = rs[QStringLiteral("G")].orIfNull(0).toInteger();
        ++stint.filled;
    }
    return entries;
}
