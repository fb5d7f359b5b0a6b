// The candidate teams of the tournament set-up.
#include "tourney/TourneyCandidates.h"

#include "platform/db/Database.h"
#include "tourney/TourneyTeamList.h"

namespace {

// Looks through all 16 slots whatever the size of the bracket, so a team left in a higher slot
// counts as placed too.
bool placed(const TourneyTeamList& list, std::int32_t teamIdx)
{
    for (int i = 1; i <= 16; ++i)
        if (list.slot(i).TeamIdx == teamIdx)
            return true;
    return false;
}

// Whether every team has actual wins (also when there is no team).
bool everyTeamHasActualWins(Database& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTTeams WHERE ActualWins IS NULL OR ActualWins = 0"))
               .toInt64()
        == 0;
}

// A missing number gives an empty text instead of 0, so a team without a record reads "W-L".
QString numberText(const Value& value)
{
    return value.isNull() ? QString() : QString::number(value.toInt64());
}

} // namespace

CandidateList LoadCandidateTeams(Database& db, const TourneyTeamList& placedTeams, const CandidateChoices& choices)
{
    CandidateList list;
    // The teams are only queried when fromSeason is set. A single team with no or 0 actual wins
    // turns this order off for the whole list.
    list.byActualWins = choices.fromSeason && everyTeamHasActualWins(db);
    // The post season's order takes precedence over actual wins. Each order ends in rowid, so that
    // equal teams keep a fixed sequence.
    QString order = QStringLiteral(" ORDER BY rowid");
    if (choices.postSeason)
        order = QStringLiteral(" ORDER BY Pct DESC, rowid");
    else if (list.byActualWins)
        order = QStringLiteral(" ORDER BY ActualWins DESC, rowid");
    Recordset rows = db.openRecordset(
        QStringLiteral("SELECT TeamIdx, fullName, teamID, lgIdx, divIdx, W, L, ActualWins, ActualLosses FROM ZOLTTeams")
        + order);
    for (; !rows.eof(); rows.moveNext()) {
        // Fields are read by position and must follow the order of the SELECT.
        const std::int32_t teamIdx = std::int32_t(rows.field(0).toLong());
        if (placed(placedTeams, teamIdx))
            continue;
        const int lgIdx = rows.field(3).orIfNull(0).toInteger();
        const int divIdx = rows.field(4).orIfNull(0).toInteger();
        // The parenthesis opened here is closed after the optional parts: "Riverton Owls (RIV",
        // then "  NL", "-Central", "  W95-L67" and ")".
        QString text = rows.field(1).toText().trimmed() + QStringLiteral(" (") + rows.field(2).toText().trimmed();
        if (choices.postSeason) {
            // With a single league its name would tell nothing apart, so it is left out; the same
            // goes for a single division.
            if (choices.leagues.size() > 1)
                for (const LeagueEntry& league : choices.leagues)
                    if (league.lgIdx == lgIdx) {
                        text += QStringLiteral("  ") + league.shortName;
                        break;
                    }
            if (choices.divisions.size() > 1)
                for (const DivisionEntry& division : choices.divisions)
                    if (division.divIdx == divIdx && division.lgIdx == lgIdx) {
                        text += QStringLiteral("-") + division.divName;
                        break;
                    }
            text
                += QStringLiteral("  W") + numberText(rows.field(5)) + QStringLiteral("-L") + numberText(rows.field(6));
        }
        if (list.byActualWins)
            text
                += QStringLiteral("  W") + numberText(rows.field(7)) + QStringLiteral("-L") + numberText(rows.field(8));
        text += QLatin1Char(')');
        list.teams.push_back({text, teamIdx});
    }
    return list;
}
