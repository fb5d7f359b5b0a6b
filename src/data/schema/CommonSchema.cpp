// The list of the common database's tables.
#include "data/schema/CommonSchema.h"

// Calls each table's builder in turn and returns the schemas, rows included, in the order
// createCommonDatabase passes them to createTables.
std::vector<TableSchema> commonTables()
{
    return {gameSettingsTable(), screenSettingsTable(), seasonsDbTable(), mgrDecChartTable(), buntChartTable(),
        stolenBaseChartTable(), errorRatingTable(), fieldingDeterminationTable(), yellowXChartBasicTable(),
        yellowXChartInjuriesTable(), yearsTable(), ballparksTable(), gamePlaySoundsTable(), emailRecipientsTable()};
}
