// Recording the result files of a posted game in its schedule row.
#include "game/gameover/ResultFileRecord.h"

#include "game/posting/PostingContext.h"
#include "platform/db/Database.h"

#include <QStringList>

// Builds one UPDATE of the game's schedule row that sets only the columns with a name to store.
void RecordResultFileNames(Database& season, bool tourneyMode, std::int32_t gameID, const ResultFileNames& names)
{
    QStringList assignments;
    Params values;
    for (const auto& [field, name] :
        {std::pair{"ResultsFile1", &names.resultsFile1}, {"ResultsFile2", &names.resultsFile2}})
        if (!name->isEmpty()) {
            assignments << QLatin1String(field) + QStringLiteral(" = ?");
            values.emplace_back(*name);
        }
    // With both names empty the SET list would be empty, which is not valid SQL.
    if (assignments.isEmpty())
        return;
    // Added last, because its placeholder follows those of the SET list.
    values.emplace_back(gameID);
    season.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE GameID = ?")
            .arg(quoteIdentifier(PostingTables::forMode(tourneyMode).schedule), assignments.join(QStringLiteral(", "))),
        values);
}
