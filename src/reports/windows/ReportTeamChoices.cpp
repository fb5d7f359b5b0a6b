/*
 * Reads the teams table of the given source in one pass and turns each row into a choice; an empty
 * table gives an empty list.
 */
#include "reports/windows/ReportTeamChoices.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

std::vector<ReportTeamChoice> reportTeamChoices(Database& db, Source source)
{
    std::vector<ReportTeamChoice> choices;
    const QString teams = sourceTables(source).teams;
    for (auto rs
         = db.openRecordset(QStringLiteral("SELECT TeamIdx, fullName, teamID FROM %1 ORDER BY _rowid_").arg(teams));
         !rs.eof(); rs.moveNext()) {
        ReportTeamChoice choice;
        choice.teamIdx = rs["TeamIdx"].toLong();
        choice.teamId = rs["teamID"].toText();
        // Only the caption is trimmed: "Name " with the code "AB " reads "Name (AB)", while teamId
        // stays "AB ".
        choice.caption
            = rs["fullName"].toText().trimmed() + QStringLiteral(" (") + choice.teamId.trimmed() + QLatin1Char(')');
        choices.push_back(std::move(choice));
    }
    return choices;
}
