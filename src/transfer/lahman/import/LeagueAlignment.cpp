// Leagues and divisions of an imported season.
#include "transfer/lahman/import/LeagueAlignment.h"

#include "platform/db/Database.h"
#include "transfer/lahman/import/RowAppender.h"
#include "transfer/lahman/import/YearEffectLists.h"

namespace {

constexpr int FirstDivisionYear = 1969;
constexpr int LastTwoDivisionYear = 1993;
// The step between the leagues' division indexes, not the number of divisions in use: league 1
// starts at 1, league 2 at 5. The literal 5, 6 and 7 in divisionIndexOf rest on this value and
// must change with it.
constexpr int DivisionsPerLeague = 4;

QString leagueName(const QString& code)
{
    if (code == QLatin1String("AL"))
        return QStringLiteral("American League");
    if (code == QLatin1String("NL"))
        return QStringLiteral("National League");
    // Any code but AL and NL ends here, so a further league would need a case of its own above.
    return QStringLiteral("Federal League");
}

// The league index of a league code: the slot of a league present, the last slot for any code
// not matched before it.
int leagueIndexOf(const QString& lgId, const QStringList& present)
{
    // The loop leaves out the last slot, which takes whatever is left: with AL and NL present,
    // "AL" gives 1 and any other code 2. With no league present the result is still 1, a usable
    // index.
    for (int slot = 0; slot + 1 < present.size(); ++slot)
        if (lgId == present[slot])
            return slot + 1;
    return std::max(1, int(present.size()));
}

void setPlayersLeague(Database& season, const Value& lgIdx, const QString& where = {}, const Params& params = {})
{
    // The league index goes first because its placeholder, in SET, stands before those of the
    // WHERE clause. With an empty clause every row of both tables is updated.
    Params all{lgIdx};
    all.insert(all.end(), params.begin(), params.end());
    for (const char* table : {"ZOLTBatters", "ZOLTPitchers"})
        season.execute(QStringLiteral("UPDATE %1 SET lgIdx = ?%2").arg(QLatin1String(table), where), all);
}

void SetSingleLeague(Database& season)
{
    // '**' is also the short name BuildLeagues gives the one league. Emptying divID makes
    // anyDivisionCode false, so a later BuildDivisions adds no rows.
    season.execute(QStringLiteral("UPDATE ZOLTTeams SET lgIdx = 1, divIdx = 1, lgID = '**', divID = ''"));
}

void SetPlayersSingleLeague(Database& season)
{
    setPlayersLeague(season, 1);
}

void SetPlayerLeagues(Database& season, const SeasonBuild& build, const QStringList& present)
{
    // Players are found by the club's season ID, which may differ from its Lahman ID; the league
    // comes from the club's own code.
    for (const auto& entry : build.teams)
        if (entry.Selected)
            setPlayersLeague(
                season, leagueIndexOf(entry.lgID, present), QStringLiteral(" WHERE teamID = ?"), {entry.SeasonTeamID});
}

bool bothMajorLeagues(const LahmanImportResults& results)
{
    return results.ImportHasAL && results.ImportHasNL;
}

// A club without a division code stays in its league's first division: the codes' table would put
// an American League club of a two-league year in a National League division.
int divisionIndexOf(int year, bool bothLeagues, const QString& lgId, const QString& divId, int firstDivision)
{
    if (divId.trimmed().isEmpty())
        return firstDivision;
    const bool al = lgId == QLatin1String("AL");
    const bool nl = lgId == QLatin1String("NL");
    const bool east = divId == QLatin1String("E");
    const bool central = divId == QLatin1String("C");
    const bool west = divId == QLatin1String("W");
    if (year < FirstDivisionYear)
        return firstDivision;
    if (year <= LastTwoDivisionYear) {
        // With a single league the numbers start at 1 even for the National League, as that league
        // then has slot 1.
        if (!bothLeagues)
            return east ? 1 : 2;
        // The last number takes every combination not matched before it: in 1985 with both
        // leagues, NL and "E" give 5, NL and "W" fall through to 6.
        return al && east ? 1 : al && west ? 2 : nl && east ? 5 : 6;
    }
    if (!bothLeagues)
        return east ? 1 : central ? 2 : 3;
    return al && east ? 1 : al && central ? 2 : al && west ? 3 : nl && east ? 5 : nl && central ? 6 : 7;
}

bool anyDivisionCode(Database& season)
{
    // Codes of blanks count as none, as they do in divisionIndexOf.
    return season.scalar(QStringLiteral("SELECT count(*) FROM ZOLTTeams WHERE trim(divID) <> ''")).toInt64() > 0;
}

} // namespace

void BuildLeagues(Database& season, const SeasonBuild& build, const LeagueChoices& choices)
{
    const LahmanImportResults& results = build.results;
    RowAppender leagues(season, QStringLiteral("Leagues"), {"lgIdx", "lgName", "shortName", "EraID"});
    // Both conditions are needed: clubs of different years go into the single league even when
    // alignment was asked for.
    if (choices.chkAlign && results.ImportSameYear) {
        const QStringList present = leagueSlots(results);
        if (build.options.MakeFreeAgents)
            SetPlayersSingleLeague(season);
        else
            SetPlayerLeagues(season, build, present);
        // slot + 1 is the index leagueIndexOf gives the same league, so players and teams point at
        // these rows. LeagueEraID has three places, which limits the slots to three.
        for (int slot = 0; slot < present.size(); ++slot)
            leagues.append({slot + 1, leagueName(present[slot]), present[slot], choices.LeagueEraID[size_t(slot)]});
        return;
    }
    SetSingleLeague(season);
    SetPlayersSingleLeague(season);
    leagues.append({1, build.seasonName(), "**", choices.LeagueEraID[0]});
}

// Clubs that carry no division code play in leagues without divisions, whatever their year.
void BuildDivisions(Database& season, const LahmanImportResults& results)
{
    const int year = results.ImportFirstYear;
    // This reads the teams' division codes from the season, so the ZOLTTeams rows must be written
    // before the call.
    if (year < FirstDivisionYear || !anyDivisionCode(season))
        return;
    QStringList names{QStringLiteral("East"), QStringLiteral("West")};
    if (year > LastTwoDivisionYear)
        names = {QStringLiteral("East"), QStringLiteral("Central"), QStringLiteral("West")};
    RowAppender divisions(season, QStringLiteral("Divisions"), {"lgIdx", "divIdx", "divName"});
    const int leagues = bothMajorLeagues(results) ? 2 : 1;
    // The index must agree with divisionIndexOf. For 1995 with both leagues, league 2 gets 4 + 0 +
    // 1 = 5 for East, 6 for Central and 7 for West.
    for (int league = 1; league <= leagues; ++league)
        for (int division = 0; division < names.size(); ++division)
            divisions.append({league, (league - 1) * DivisionsPerLeague + division + 1, names[division]});
}

void AlignTeamDivisions(Database& season, const LahmanImportResults& results)
{
    // The same slots as in BuildLeagues, so a team's lgIdx matches its league's row. This relies
    // on the real lgID and divID: after SetSingleLeague each '**' would land in the last slot.
    const QStringList present = leagueSlots(results);
    auto teams = season.openRecordset(QStringLiteral("SELECT TeamIdx, lgID, divID FROM ZOLTTeams ORDER BY TeamIdx"));
    for (; !teams.eof(); teams.moveNext()) {
        const QString lgId = teams.field(1).toText();
        const int lgIdx = leagueIndexOf(lgId, present);
        // League 2 gives (2 - 1) * 4 + 1 = 5. A club keeps this index before 1969 or without a
        // division code, even though BuildDivisions may have added no row for it.
        const int firstDivision = (lgIdx - 1) * DivisionsPerLeague + 1;
        const int divIdx = divisionIndexOf(
            results.ImportFirstYear, bothMajorLeagues(results), lgId, teams.field(2).toText(), firstDivision);
        season.execute(QStringLiteral("UPDATE ZOLTTeams SET lgIdx = ?, divIdx = ? WHERE TeamIdx = ?"),
            {lgIdx, divIdx, teams.field(0)});
    }
}
