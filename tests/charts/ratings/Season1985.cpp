// The rows of the 1985 season that the ratings and splits read, from the shipped Lahman files.
#include "Season1985.h"

#include "transfer/lahman/LahmanSource.h"

#include <QStringList>

#include <stdexcept>

namespace {

// Copies the 1985 rows from the Lahman staging database into a season, inside one transaction.
// Leagues come first, then pitchers, batters and fielding, and the order matters: the batting step
// asks ZOLTPitchers who is a pitcher, and the fielding step takes its players from both player
// tables. Counts go to the Lahman tables and the players who pass the limits to the ZOLT tables,
// tied together by player id and team.
constexpr int MinOuts = 90;
constexpr int MinAtBats = 50;

// Turns a hand letter into its stored code. Both hands counts only for batting, and any other
// text, an empty one included, is taken as right-handed.
qint32 handCode(const QString& hand, bool batter)
{
    if (hand == QLatin1String("L"))
        return 255;
    if (batter && hand == QLatin1String("B"))
        return 65535;
    return 65280;
}

// Gives the same numbers that addLeagues stores as lgIdx. Anything other than AL becomes 2, which
// is enough for a season with two leagues.
int leagueIndex(const Value& lgID)
{
    return lgID.toText() == QLatin1String("AL") ? 1 : 2;
}

QString playerName(Database& staging, const Value& playerId)
{
    auto rs = staging.openRecordset(
        QStringLiteral("SELECT nameFirst || ' ' || nameLast FROM Master WHERE playerID = ?"), {playerId});
    // Names longer than 25 characters are cut, not rejected.
    return rs.field(0).toText().left(25);
}

// The column name goes straight into the SQL text, so which must be a fixed name such as "bats" or
// "throws".
Value hand(Database& staging, const Value& playerId, const char* which)
{
    return staging.scalar(
        QStringLiteral("SELECT %1 FROM Master WHERE playerID = ?").arg(QLatin1String(which)), {playerId});
}

void addLeagues(Database& season, Database& common)
{
    const struct {
        int lgIdx;
        const char* name;
        const char* shortName;
        const char* era;
    } leagues[] = {{1, "American League", "AL", "1985 AL"}, {2, "National League", "NL", "1985 NL"}};
    for (const auto& league : leagues) {
        const Value eraId
            = common.scalar(QStringLiteral("SELECT EraId FROM ZOLTYears WHERE EraName = ?"), {league.era});
        // Without its year effect a league could not be rated, so the build stops here, before the
        // commit is reached.
        if (eraId.isNull())
            throw std::runtime_error("no shipped 1985 year effect");
        season.execute(QStringLiteral("INSERT INTO Leagues (lgIdx, lgName, shortName, EraID) VALUES (?, ?, ?, ?)"),
            {league.lgIdx, league.name, league.shortName, eraId});
    }
}

void addPitchers(Database& season, Database& staging)
{
    // The limit is exclusive and applies to each row: 91 outs pass and 90 do not, and a pitcher
    // with 60 outs in each of two stints gets no row.
    auto rows
        = staging.openRecordset(QStringLiteral("SELECT * FROM Pitching WHERE IPouts > ? ORDER BY ord"), {MinOuts});
    for (; !rows.eof(); rows.moveNext()) {
        const Value id = rows.field(QStringLiteral("playerID"));
        const Value team = rows.field(QStringLiteral("teamID"));
        season.execute(
            QStringLiteral("INSERT INTO LahmanPitching (playerID, yearID, stint, lgID, teamID, ZOLTTeamID, "
                           "G, GS, IPOuts, H, HR, BB, SO) VALUES (?, 1985, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id, rows.field(QStringLiteral("stint")), rows.field(QStringLiteral("lgID")), team, team,
                rows.field(QStringLiteral("G")), rows.field(QStringLiteral("GS")), rows.field(QStringLiteral("IPouts")),
                rows.field(QStringLiteral("H")), rows.field(QStringLiteral("HR")), rows.field(QStringLiteral("BB")),
                rows.field(QStringLiteral("SO"))});
        // The batting hand may be both, so it is coded as a batter's; the throwing hand is not.
        season.execute(QStringLiteral("INSERT INTO ZOLTPitchers (LahmanPlayerID, teamID, playerName, lgIdx, bats, "
                                      "Throws) VALUES (?, ?, ?, ?, ?, ?)"),
            {id, team, playerName(staging, id), leagueIndex(rows.field(QStringLiteral("lgID"))),
                handCode(hand(staging, id, "bats").toText(), true),
                handCode(hand(staging, id, "throws").toText(), false)});
    }
}

void addBatters(Database& season, Database& staging)
{
    // Reads all batting rows and filters in the loop, because a pitcher's line is kept however few
    // at-bats it has.
    auto rows = staging.openRecordset(QStringLiteral("SELECT * FROM Batting ORDER BY ord"));
    for (; !rows.eof(); rows.moveNext()) {
        const Value id = rows.field(QStringLiteral("playerID"));
        const Value team = rows.field(QStringLiteral("teamID"));
        // The query yields a 1 when the pair exists and null when it does not, so a value that is
        // not null marks a pitcher of this team.
        const bool pitcher = !season
                                  .scalar(QStringLiteral("SELECT 1 FROM ZOLTPitchers WHERE LahmanPlayerID = ? AND "
                                                         "teamID = ?"),
                                      {id, team})
                                  .isNull();
        // A pitcher never becomes a batter here, even with 70 at-bats. Others need at least 51,
        // and a missing count is taken as 0.
        const bool batter = !pitcher && rows.field(QStringLiteral("AB")).orIfNull(0).toLong() > MinAtBats;
        if (!pitcher && !batter)
            continue;
        // The values must follow the column list of the INSERT below: these five, then the 17
        // counts in the loop's order, 22 in all, with the year written into the statement itself.
        Params line{id, rows.field(QStringLiteral("stint")), rows.field(QStringLiteral("lgID")), team, team};
        for (const char* count :
            {"G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"})
            line.push_back(rows.field(QLatin1String(count)).orIfNull(0));
        season.execute(
            QStringLiteral("INSERT INTO LahmanBatting (playerID, yearID, stint, lgID, teamID, ZOLTTeamID, "
                           "G, AB, R, H, \"2B\", \"3B\", HR, RBI, SB, CS, BB, SO, IBB, HBP, SH, SF, GIDP) "
                           "VALUES (?, 1985, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            line);
        // A pitcher's batting line is stored above, but only a batter also gets a player row.
        if (batter)
            season.execute(QStringLiteral("INSERT INTO ZOLTBatters (LahmanPlayerID, teamID, playerName, lgIdx, bats) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                {id, team, playerName(staging, id), leagueIndex(rows.field(QStringLiteral("lgID"))),
                    handCode(hand(staging, id, "bats").toText(), true)});
    }
}

// A player's fielding rows for his team from the most games down; the outfield row gives way to
// its LF, CF and RF parts, each with its share of the row's counts.
void addFielding(Database& season, Database& staging)
{
    // UNION drops repeated pairs, so a player and team found more than once still get their
    // fielding rows written once.
    auto players = season.openRecordset(QStringLiteral(
        "SELECT LahmanPlayerID, teamID FROM ZOLTBatters UNION SELECT LahmanPlayerID, teamID FROM ZOLTPitchers"));
    for (; !players.eof(); players.moveNext()) {
        struct Row {
            QString pos;
            int games;
            double po, a, e, dp;
            int ord;
        };
        std::vector<Row> rows;
        auto fielding = staging.openRecordset(
            QStringLiteral("SELECT * FROM Fielding WHERE playerID = ? AND teamID = ? ORDER BY ord"),
            {players.field(0), players.field(1)});
        for (; !fielding.eof(); fielding.moveNext()) {
            const auto number
                = [&](const char* field) { return fielding.field(QLatin1String(field)).orIfNull(0).toDouble(); };
            const Row row{fielding.field(QStringLiteral("Pos")).toText(), int(number("G")), number("PO"), number("A"),
                number("E"), number("DP"), int(fielding.field(QStringLiteral("ord")).toLong())};
            if (row.pos != QLatin1String("OF")) {
                rows.push_back(row);
                continue;
            }
            // The outfield parts are found by stint and not by team, so the stint of the row being
            // split picks the matching ones.
            auto parts = staging.openRecordset(
                QStringLiteral("SELECT POS, G FROM FieldingOFSplit WHERE playerID = ? AND stint = ? ORDER BY ord"),
                {players.field(0), fielding.field(QStringLiteral("stint"))});
            // The games are added up in a first pass because each share needs the total. The
            // parts' own sum is the divisor, so the shares add up to 1 even when it differs from
            // the row's games.
            double allGames = 0;
            for (; !parts.eof(); parts.moveNext())
                allGames += parts.field(1).orIfNull(0).toDouble();
            // Goes back to the first part for the second pass. With no games in the parts the loop
            // is skipped, which avoids dividing by zero and leaves the outfield row out.
            for (parts.moveFirst(); !parts.eof() && allGames > 0; parts.moveNext()) {
                const double share = parts.field(1).orIfNull(0).toDouble() / allGames;
                // With 30 games in left and 10 in center, a row of 80 putouts and 5 assists gives
                // left 60 and 3.75, and center 20 and 1.25. The counts stay fractional so that the
                // parts still add up to the row.
                rows.push_back({parts.field(0).toText(), int(parts.field(1).orIfNull(0).toLong()), row.po * share,
                    row.a * share, row.e * share, row.dp * share, row.ord});
            }
        }
        // A stable sort keeps positions with equal games in the order they were read, so the rows
        // are inserted in the same order on every run.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.games > b.games; });
        for (const auto& row : rows)
            season.execute(QStringLiteral("INSERT INTO LahmanFielding (playerID, yearID, teamID, ZOLTTeamID, POS, G, "
                                          "PO, A, E, DP) VALUES (?, 1985, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {players.field(0), players.field(1), players.field(1), row.pos, row.games, row.po, row.a, row.e,
                    row.dp});
    }
}

} // namespace

void buildSeason1985(Database& season, Database& common)
{
    auto opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    if (opened.status != LahmanOpenStatus::Loaded)
        throw std::runtime_error(opened.message.toStdString());
    // The staging database is reached through opened.source, so opened has to stay alive until the
    // last step has read from it.
    Database& staging = opened.source->db();
    Transaction transaction(season);
    addLeagues(season, common);
    addPitchers(season, staging);
    addBatters(season, staging);
    addFielding(season, staging);
    // Reached only when all four steps succeed; an exception from one of them leaves before the
    // commit.
    transaction.commit();
}
