// Fills a season database with leagues, teams, players, real-life fielding lines and
// tournament tables for tests.
#include "support/SeasonBuilder.h"

#include "data/schema/TableSchema.h"
#include "platform/db/TableDef.h"
#include "tourney/TourneyBuilders.h"

#include <QStringList>

namespace {

// Lays the caller's fields over a row's defaults: a field already there is replaced in place, a
// new one is appended. Names are compared without regard to case, so "hmbackclr" replaces
// "HmBackClr" and the INSERT does not name one column twice. When an override is repeated, the
// last one wins.
void merge(Fields& fields, const Fields& overrides)
{
    for (const auto& [name, value] : overrides) {
        // The init-capture is there because C++17 does not let a lambda capture a structured
        // binding directly.
        auto same = std::find_if(fields.begin(), fields.end(),
            [&name = name](const auto& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; });
        if (same != fields.end())
            same->second = value;
        else
            fields.emplace_back(name, value);
    }
}

// A chart of plausible cells: singles and walks among outs, with their colours.
void fillChart(Fields& fields, const QString& prefix, int seed)
{
    static const struct {
        const char* cell;
        int colour;
    } cells[] = {{"1", 65280}, {"F", 255}, {" ", 65535}, {" ", 16711680}, {"G", 255}, {"2", 65280}, {"1*", 65280},
        {"DP", 255}, {" ", 16777215}, {"HR", 65280}};
    // Each of the 30 charts adds two fields, such as "vsL10" and "vsL10Color". They are appended
    // without a look for duplicates, so the row must not hold them yet.
    for (int chart = 10; chart <= 39; ++chart) {
        // The seed shifts the start in the ten cells: chart 10 with seed 1 takes index 1, "F".
        // Seeds ten apart give the same chart.
        const auto& cell = cells[(chart + seed) % 10];
        fields.emplace_back(prefix + QString::number(chart), cell.cell);
        fields.emplace_back(prefix + QString::number(chart) + QStringLiteral("Color"), cell.colour);
    }
}

} // namespace

// Names are quoted into the statement and values are bound, so the three lists must grow in step
// for each value to meet its column. At least one field is needed.
qint32 SeasonBuilder::insert(const QString& table, const Fields& fields)
{
    QStringList names;
    QStringList marks;
    Params values;
    for (const auto& [name, value] : fields) {
        names << quoteIdentifier(name);
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    db_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(quoteIdentifier(table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
        values);
    // Read straight after the INSERT, since another insert on this connection would change it.
    return qint32(db_.lastInsertRowId());
}

void SeasonBuilder::addLeague(int lgIdx, const QString& name, const QString& shortName)
{
    insert(QStringLiteral("Leagues"), {{"lgIdx", lgIdx}, {"lgName", name}, {"shortName", shortName}});
}

void SeasonBuilder::addDivision(int divIdx, const QString& name, int lgIdx)
{
    insert(QStringLiteral("Divisions"), {{"divIdx", divIdx}, {"divName", name}, {"lgIdx", lgIdx}});
}

qint32 SeasonBuilder::addScheduledGame(
    const QString& date, qint32 visitorTeamIdx, qint32 homeTeamIdx, const Fields& fields)
{
    // The first game creates the table; later calls find it and only add their row.
    if (!db_.tableExists(QStringLiteral("Schedule"))) {
        TableDef schedule;
        schedule.name = QStringLiteral("Schedule");
        schedule.fields
            = {counterField("GameID"), plainField("GameDate", FieldType::Text, 10), longField("VisitorTeamIndex", 0),
                longField("HomeTeamIndex", 0), integerField("VisitorLineupNbr", 0), integerField("HomeLineupNbr", 0),
                byteField("VisitorScore", 0), byteField("HomeScore", 0), byteField("Innings", 0),
                yesNoField("Played", false), textField("ResultsFile1", 255, ""), textField("ResultsFile2", 255, "")};
        db_.createTable(schedule);
    }
    // The caller's fields are merged last, so they can replace even the date and the teams given
    // as arguments.
    Fields row{{"GameDate", date}, {"VisitorTeamIndex", visitorTeamIdx}, {"HomeTeamIndex", homeTeamIdx}};
    merge(row, fields);
    return insert(QStringLiteral("Schedule"), row);
}

qint32 SeasonBuilder::addTeam(const QString& teamId, const QString& fullName, const Fields& fields)
{
    // The short name is the last word of the full name: "Test Team 3" gives "3", and a name
    // without a space is kept whole. Fields given by the caller take precedence.
    Fields row{{"teamID", teamId}, {"fullName", fullName}, {"shortName", fullName.section(' ', -1)},
        {"RdForeClr", 16777215}, {"HmBackClr", 16777215}};
    merge(row, fields);
    return insert(QStringLiteral("ZOLTTeams"), row);
}

qint32 SeasonBuilder::addBatter(const QString& teamId, const QString& name, const Fields& fields)
{
    Fields row{{"teamID", teamId}, {"playerName", name}};
    merge(row, fields);
    return insert(QStringLiteral("ZOLTBatters"), row);
}

qint32 SeasonBuilder::addPitcher(const QString& teamId, const QString& name, const Fields& fields)
{
    Fields row{{"teamID", teamId}, {"playerName", name}};
    // Charts 10 to 15 start as "D" and give way to the caller's: fillSeason's first pitcher brings
    // "F" for pitch10, which replaces the "D" in the merge.
    for (int chart = 10; chart <= 15; ++chart)
        row.emplace_back(QStringLiteral("pitch%1").arg(chart), "D");
    merge(row, fields);
    return insert(QStringLiteral("ZOLTPitchers"), row);
}

void SeasonBuilder::addFielding(
    const QString& lahmanId, const QString& teamId, const QString& position, int games, int stint, int year)
{
    insert(QStringLiteral("LahmanFielding"),
        {{"playerID", lahmanId}, {"yearID", year}, {"stint", stint}, {"ZOLTTeamID", teamId}, {"POS", position},
            {"G", games}});
}

// Changes every row whose key matches, and needs at least one field, or the SET list would be
// empty.
void SeasonBuilder::update(const QString& table, const QString& keyField, const Value& key, const Fields& fields)
{
    QStringList assignments;
    Params values;
    for (const auto& [name, value] : fields) {
        assignments << quoteIdentifier(name) + QStringLiteral(" = ?");
        values.push_back(value);
    }
    // The key is bound last because its placeholder stands after those of the SET list.
    values.push_back(key);
    db_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                    .arg(quoteIdentifier(table), assignments.join(QLatin1String(", ")), quoteIdentifier(keyField)),
        values);
}

void SeasonBuilder::makeTournament(const QStringList& teamIds)
{
    // The indexes keep the order of teamIds, and the same pairings go to the three builders that
    // take them, so that teams, batters and pitchers agree.
    Pairings pairings;
    for (const auto& teamId : teamIds)
        pairings.TeamIdx.push_back(
            qint32(db_.scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {teamId}).toLong()));
    CreateTourneyTeams(db_, pairings);
    CreateTourneyBatters(db_, pairings);
    CreateTourneyPitchers(db_, pairings);
    CreateTourneyFieldingStats(db_);
}

// Writes the rows directly instead of going through the tournament builders. Both clubs must
// already be in ZOLTTeams. The game is marked as played, but the win and loss counts of the clubs
// stay 0; a test that needs other figures sets them with update().
void SeasonBuilder::makePlayedOneGameTournament(const QString& visitorId, const QString& homeId)
{
    const auto team = [&](const QString& id) {
        return db_.scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {id}).toLong();
    };
    db_.execute("INSERT INTO TourneyTeams (TeamIdx, teamID, fullName, shortName, W, L, Round1W, Round1L, Round2W, "
                "Round2L, Round3W, Round3L, Round4W, Round4L) SELECT TeamIdx, teamID, fullName, shortName, 0, 0, "
                "0, 0, 0, 0, 0, 0, 0, 0 FROM ZOLTTeams WHERE teamID IN (?, ?)",
        {visitorId, homeId});
    db_.execute("INSERT INTO TourneySchedule (SeriesNbr, TourneyRound, GamesNeededToWin, GameID, GameDate, "
                "VisitorTeamIndex, HomeTeamIndex, Played, LosersBracket) VALUES (1, 1, 1, 1, '10/01/1985', ?, ?, 1, 0)",
        {team(visitorId), team(homeId)});
    // Without a WHERE this reaches every LeagueRules row, and it has no effect on an empty table.
    db_.execute("UPDATE LeagueRules SET TourneyMode = 1, TourneyType = 'T'");
}

void SeasonBuilder::fillSeason(int teams, int battersPerTeam, int pitchersPerTeam)
{
    static const char* const positions[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF"};
    // One transaction spans the whole season, so the many inserts are not each committed on their
    // own.
    Transaction transaction(db_);
    addLeague(1, QStringLiteral("Test League"), QStringLiteral("TL"));
    addDivision(1, QStringLiteral("Test Division"), 1);
    for (int t = 1; t <= teams; ++t) {
        // Padded to two digits: 3 gives T03, 12 gives T12.
        const QString teamId = QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0'));
        // Wins and losses add up to 30, so team 3 stands at 3-27; L stays at 0 or above for up to
        // 30 teams.
        addTeam(teamId, QStringLiteral("Test Team %1").arg(t), {{"yearID", 1985}, {"W", t}, {"L", 30 - t}});
        for (int b = 1; b <= battersPerTeam; ++b) {
            // The "x" keeps the ids unique: batter 11 of team 1 is b1x11, batter 1 of team 11 is
            // b11x1.
            const QString lahmanId = QStringLiteral("b%1x%2").arg(t).arg(b);
            Fields row{{"LahmanPlayerID", lahmanId}, {"bats", b % 3 == 0 ? 255 : 65280}, {"runRating", b % 6},
                {"BBRating", 30 + b}, {"SORating", 0}, {"AB", 400 + b}, {"H", 100 + b}, {"HR", b},
                {"Avg", 0.250 + b / 1000.0}, {"vsLeftAB", 120}, {"vsRightAB", 280 + b}};
            for (int slot = 1; slot <= 3; ++slot) {
                // Three slots in a row among eight positions never repeat one. Batter 1 gets 2B,
                // SS and 3B, rated -1, 0 and 1, with 21, 41 and 61 games in the matching fielding
                // lines.
                const char* position = positions[(b + slot) % 8];
                row.emplace_back(QStringLiteral("Pos%1").arg(slot), position);
                row.emplace_back(QStringLiteral("Pos%1Rating").arg(slot), slot - 2);
                row.emplace_back(QStringLiteral("Pos%1ErrorRating").arg(slot), "C");
                addFielding(lahmanId, teamId, position, 20 * slot + b);
            }
            // Seeds three apart make the two charts differ: for batter 1, vsL10 is "F" and vsR10
            // is "G".
            fillChart(row, QStringLiteral("vsL"), b);
            fillChart(row, QStringLiteral("vsR"), b + 3);
            addBatter(teamId, QStringLiteral("Batter %1 Of %2").arg(b).arg(teamId), row);
        }
        for (int p = 1; p <= pitchersPerTeam; ++p) {
            // The first five pitchers are of type "S" and later ones "R", so a season needs more
            // than five per team to have both.
            Fields row{{"LahmanPlayerID", QStringLiteral("p%1x%2").arg(t).arg(p)}, {"Throws", p % 2 ? 255 : 65280},
                {"pitcherType", p <= 5 ? "S" : "R"}, {"Pos1", "P"}, {"Pos1Rating", p % 3}, {"Games", 30},
                {"IPOuts", 600 + p}, {"OppHits", 180}, {"OppAB", 700}, {"ERA", 3.5}};
            fillChart(row, QStringLiteral("pitch"), p);
            fillChart(row, QStringLiteral("Bat"), p + 5);
            addPitcher(teamId, QStringLiteral("Pitcher %1 Of %2").arg(p).arg(teamId), row);
        }
    }
    transaction.commit();
}
