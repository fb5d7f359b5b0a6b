// Team and ballpark lists.
#include "game/pregame/ListFamilies.h"

#include "platform/db/Database.h"

namespace {

// Reads teams and ballparks from the databases it is handed and turns each row into a combo box
// entry: the text to show and the row's number as item data. Two finders work the other way, from
// a number back to an entry's index and from an entry's text back to the team name. Nothing is
// kept between calls, so a list shows the tables as they stood when it was loaded.
constexpr int AverageParkYear = 9999;

QString trimmedRight(QString text)
{
    // back() needs a non-empty string, so the emptiness test comes first; a text of blanks alone
    // ends up empty.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

std::vector<ComboEntry> LoadTeamList(Database& season, const TeamListOptions& options)
{
    const QString table = options.tourneyTeams ? QStringLiteral("TourneyTeams") : QStringLiteral("ZOLTTeams");
    QString sql = QStringLiteral("SELECT * FROM %1").arg(table);
    sql += options.orderByTeamId ? QStringLiteral(" ORDER BY %1.teamID ASC").arg(table)
                                 : QStringLiteral(" ORDER BY _rowid_");
    std::vector<ComboEntry> entries;
    for (Recordset rs = season.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        QString teamId = rs["teamID"].toText();
        if (options.trimTeamId)
            teamId = trimmedRight(teamId);
        entries.push_back({trimmedRight(rs["fullName"].toText()) + QStringLiteral(" (") + teamId + QLatin1Char(')'),
            rs["TeamIdx"].toLong()});
    }
    return entries;
}

std::vector<ComboEntry> LoadBallparkList(Database& common)
{
    std::vector<ComboEntry> entries;
    Recordset rs = common.openRecordset(
        QStringLiteral("SELECT * FROM ZOLTBallParks ORDER BY ZOLTBallParks.yearID, ZOLTBallParks.Stadium ASC"));
    for (; !rs.eof(); rs.moveNext()) {
        const int year = rs["yearID"].toInteger();
        const QString stadium = rs["Stadium"].toText();
        const QString text = year == AverageParkYear
            ? QStringLiteral("Avg for ") + stadium
            : (year < 0 ? QString::number(year) : QLatin1Char(' ') + QString::number(year)) + QLatin1Char(' ')
                + stadium;
        entries.push_back({text, rs["parkID"].toLong()});
    }
    return entries;
}

std::optional<int> findComboEntry(const std::vector<ComboEntry>& entries, std::int32_t itemData)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].itemData == itemData)
            return int(i);
    return std::nullopt;
}

QString teamNameOfEntry(const QString& text)
{
    const int bracket = text.indexOf(QLatin1Char('('));
    // "Reds (CIN)" has its bracket at index 5, so left(5) is "Reds " and trimming gives "Reds"; a
    // text without a bracket comes back as it is.
    return bracket < 0 ? text : trimmedRight(text.left(bracket));
}
