// The real-life fielding positions of a team's players, as the defence grid reads them.
#include "data/roster/ActualFielding.h"

#include "platform/db/Database.h"

#include <QHash>

namespace {

// Folds a club's fielding rows, in table order, into one entry per player. loadActualFielding
// reads the rows and hands them to actualFieldingOf, where a hash gives each player's index. That
// index picks both his entry and his Stint, so the two vectors must grow together. The Stint holds
// the year and stint of his first row and how many slots are filled.
struct Stint {
    Value year;
    Value stint;
    int filled = 0;
};

} // namespace

std::vector<ActualFieldingEntry> loadActualFielding(Database& db, const QString& teamId)
{
    if (!db.tableExists(QStringLiteral("LahmanFielding")))
        return {};
    return actualFieldingOf(readFieldingRows(db, teamId));
}

std::vector<ActualFieldingEntry> actualFieldingOf(const FieldingRows& read)
{
    std::vector<ActualFieldingEntry> entries;
    QHash<QString, size_t> indexOf;
    std::vector<Stint> stints;
    for (const FieldingRow& row : read.rows) {
        const QString player = row.playerID.toText();
        if (player.isEmpty())
            continue;
        auto found = indexOf.constFind(player);
        if (found == indexOf.constEnd()) {
            found = indexOf.insert(player, entries.size());
            entries.push_back(ActualFieldingEntry{player});
            stints.push_back(Stint{row.yearID, row.stint});
        }
        Stint& stint = stints[*found];
        // A row of another year or stint is dropped, not added to the first one's games; after
        // eight positions the rest are dropped too.
        if (stint.year != row.yearID || stint.stint != row.stint || stint.filled == 8)
            continue;
        auto& entry = entries[*found];
        entry.FieldingPos[size_t(stint.filled)] = fixedText(row.POS.toText(), 2);
        entry.FieldingGames[size_t(stint.filled)] = row.G.orIfNull(0).toInteger();
        ++stint.filled;
    }
    return entries;
}
