// What the chart editor lists for the season it works on.
#include "charts/editor/EditorChoice.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace {

// The entry list and defensiveRatingIndex both count from these bounds, so a change here moves the
// two together, but HighestRatingNoEntry must then be worked out again.
constexpr int LowestDefensiveRating = -12;
constexpr int HighestDefensiveRating = 18;
constexpr int LowestRating = 10;
constexpr int HighestRating = 40;
// The heading "DR" takes index 0 and -12 takes 1, so 18 lies at 18 + 12 + 1 = 31.
constexpr int HighestRatingNoEntry = 31; // "18", the last entry of the defensive ratings
const QString UnknownErrorLetter = QStringLiteral("V");

} // namespace

std::vector<EditorTeamRow> editorTeamRows(Database& db)
{
    std::vector<EditorTeamRow> rows;
    // TeamIdx breaks ties, so rows that share a teamID keep a steady order.
    Recordset teams = db.openRecordset(
        QStringLiteral("SELECT teamID, lgIdx, TeamIdx, YearID, fullName FROM ZOLTTeams ORDER BY teamID, TeamIdx"));
    for (; !teams.eof(); teams.moveNext()) {
        EditorTeamRow row;
        row.teamID = teams.field(0).toText();
        row.lgIdx = qint32(teams.field(1).orIfNull(0).toLong());
        row.TeamIdx = qint32(teams.field(2).orIfNull(0).toLong());
        row.YearID = teams.field(3).isNullOrEmpty() ? QString() : teams.field(3).toText();
        QString text = teams.field(4).isNull() ? QString() : teams.field(4).toText();
        // Padding is cut for the shown text alone. row.teamID keeps its trailing blanks, because
        // it is compared with and bound against stored IDs later.
        while (text.endsWith(u' '))
            text.chop(1);
        QString id = row.teamID;
        while (id.endsWith(u' '))
            id.chop(1);
        row.text = text + QStringLiteral(" (") + id + u')';
        rows.push_back(std::move(row));
    }
    return rows;
}

RosterLoadRules editorLoadRules(const LeagueRules& rules, const QString& dataPath)
{
    RosterLoadRules load;
    load.DataPath = dataPath;
    load.EnhancedInjury = rules.EnhancedInjury;
    load.SinglePlayerMode = true;
    load.UseErrorRatings = rules.UseErrorRatings;
    load.UseYellowXInjuryChart = rules.UseYellowXInjuryChart;
    load.EnhancedPitcherRestRule = rules.EnhancedPitcherRestRule;
    load.DefChartEraID = rules.DefChartEraID;
    load.TourneyType = rules.TourneyType;
    return load;
}

EditorRoster loadEditorRoster(Database& db, const QString& teamID, const RosterLoadRules& rules)
{
    return {readTeamBatters(db, teamID, rules, {}), readTeamPitchers(db, teamID, rules)};
}

std::vector<EditorPlayerRow> editorPlayerRows(const EditorRoster& roster)
{
    std::vector<EditorPlayerRow> rows;
    // A NoLongerWithTeam of -1 marks a player who has left; any other value keeps him in the list.
    for (const BatterRecord& batter : roster.batters)
        if (batter.NoLongerWithTeam != -1)
            rows.push_back({{PlayerKind::Batter, batter.playerID}, batter.playerName, batter.bats});
    for (const PitcherRecord& pitcher : roster.pitchers)
        if (pitcher.NoLongerWithTeam != -1)
            rows.push_back({{PlayerKind::Pitcher, pitcher.playerID}, pitcher.playerName, pitcher.Throws});
    return rows;
}

QString teamTextTail(const QString& teamText)
{
    // "Arizona Diamondbacks (ARI)" gives "(ARI)". A two-letter ID brings the blank before its
    // parenthesis along, and a four-letter one loses the opening parenthesis.
    return teamText.right(5);
}

QStringList positionEntries()
{
    // "P " and "C " carry the blank of the stored two-character form. positionIndex looks for an
    // exact match, so without it pitchers and catchers would fall back to the heading.
    return {QStringLiteral("Pos"), QStringLiteral("P "), QStringLiteral("C "), QStringLiteral("1B"),
        QStringLiteral("2B"), QStringLiteral("3B"), QStringLiteral("SS"), QStringLiteral("LF"), QStringLiteral("CF"),
        QStringLiteral("RF")};
}

QStringList defensiveRatingEntries()
{
    QStringList entries{QStringLiteral("DR")};
    for (int rating = LowestDefensiveRating; rating <= HighestDefensiveRating; ++rating)
        entries << QString::number(rating);
    return entries;
}

QStringList errorLetterEntries()
{
    QStringList entries{QStringLiteral("ER")};
    // Leaving out three letters gives 23 entries after the heading, so an index can't be computed
    // from the letter and errorLetterIndex searches the list instead.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (letter != 'I' && letter != 'O' && letter != 'Q')
            entries << QString(QChar::fromLatin1(letter));
    return entries;
}

QStringList ratingEntries()
{
    QStringList entries;
    for (int rating = LowestRating; rating <= HighestRating; ++rating)
        entries << QString::number(rating);
    return entries;
}

int positionIndex(PlayerKind kind, const QString& position)
{
    // The list is the same for both kinds, so the position a kind can't show is turned away here:
    // a batter stored as "P " gets the heading, while a pitcher stored as "P " gets index 1.
    const QString barred = kind == PlayerKind::Batter ? QStringLiteral("P ") : QStringLiteral("C ");
    if (position == barred)
        return 0;
    // A position that isn't in the list is found at -1 and raised to 0, the heading; "SS" gives 6.
    return std::max(0, int(positionEntries().indexOf(position)));
}

int defensiveRatingIndex(int rating)
{
    if (rating < LowestDefensiveRating || rating > HighestDefensiveRating)
        return HighestRatingNoEntry;
    // The added 1 steps over the heading: a rating of 0 gives 0 + 12 + 1 = 13.
    return rating - LowestDefensiveRating + 1;
}

int errorLetterIndex(const QString& letter)
{
    const QStringList entries = errorLetterEntries();
    const qsizetype at = letter.isEmpty() ? -1 : entries.indexOf(letter);
    // Testing for more than 0 turns away both a missing letter (-1) and the heading text "ER" (0).
    // Either selects "V", which lies at 19 because I, O and Q are left out before it.
    return at > 0 ? int(at) : int(entries.indexOf(UnknownErrorLetter));
}

int ratingIndex(int rating)
{
    // This list has no heading, so index 0 is the rating 10. A stored 45 is held to 40 and gives
    // 30; a stored 0 gives 0.
    return std::clamp(rating, LowestRating, HighestRating) - LowestRating;
}
