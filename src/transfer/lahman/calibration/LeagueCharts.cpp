// Reading a league's charts and real usage from a season database.
#include "transfer/lahman/calibration/LeagueCharts.h"

#include "charts/generation/ChartRollWeight.h"
#include "charts/generation/PitcherChances.h"
#include "game/setup/LineupDetailsBuild.h"
#include "platform/db/Database.h"
#include "state/game/ActiveChart.h"

#include <QStringList>

#include <cmath>
#include <map>

namespace {

// The columns of a chart's 30 cells in a recordset, found once for all its rows.
struct CellColumns {
    // Entry k of both arrays belongs to chart number FirstChartNumber + k, the order in which
    // batterChartShares weighs the cells.
    std::array<int, ChartNumbers> text{};
    std::array<int, ChartNumbers> colour{};
};

CellColumns cellColumns(const Recordset& rs, const QString& prefix)
{
    CellColumns columns;
    for (int k = 0; k < ChartNumbers; ++k) {
        // The prefix and the chart number name the text column; the same name with "Color" added
        // names its colour.
        const QString field = prefix + QString::number(FirstChartNumber + k);
        columns.text[size_t(k)] = rs.fieldIndex(field);
        columns.colour[size_t(k)] = rs.fieldIndex(field + QStringLiteral("Color"));
    }
    return columns;
}

ChartCellSet readCells(const Recordset& rs, const CellColumns& columns)
{
    ChartCellSet cells;
    for (size_t k = 0; k < size_t(ChartNumbers); ++k) {
        // Texts are trimmed because batterChartShares compares them whole. A null text becomes
        // empty and a null colour 0.
        cells.text[k] = rs.field(columns.text[k]).orIfNull(QString()).toText().trimmed();
        cells.colour[k] = rs.field(columns.colour[k]).orIfNull(0).toInt64();
    }
    return cells;
}

// The leagues as the placeholders of an IN list and their bound values.
struct LeagueList {
    // Three leagues give "?,?,?" and three values in the same order; both must be passed to a
    // query together.
    QString placeholders;
    Params values;
};

LeagueList leagueList(const std::vector<int>& lgIdxs)
{
    LeagueList list;
    QStringList marks;
    for (int lgIdx : lgIdxs) {
        marks << QStringLiteral("?");
        list.values.push_back(lgIdx);
    }
    list.placeholders = marks.join(QLatin1Char(','));
    return list;
}

// Real usage by (Lahman player, team): plate appearances or batters faced.
std::map<std::pair<QString, QString>, double> realUsage(Database& season, const QString& sql)
{
    // Keys are trimmed and in lower case, so a lookup must fold its player and team the same way.
    // Groups that differ only in case are added together.
    std::map<std::pair<QString, QString>, double> usage;
    Recordset rs = season.openRecordset(sql);
    for (; !rs.eof(); rs.moveNext())
        usage[{rs.field(0).toText().trimmed().toLower(), rs.field(1).toText().trimmed().toLower()}]
            += rs.field(2).orIfNull(0).toDouble();
    return usage;
}

// Used both for the columns selected in teamAutoOuts and for those looked up by positionColumns,
// which must agree.
constexpr int CardPositions = 8;

// The columns of a card's positions and their ratings, found once for all its rows.
struct PositionColumns {
    std::vector<std::pair<int, int>> positions; // (PosN, PosNRating)
};

PositionColumns positionColumns(const Recordset& rs, int positions)
{
    PositionColumns columns;
    for (int i = 1; i <= positions; ++i)
        columns.positions.emplace_back(
            rs.fieldIndex(QStringLiteral("Pos%1").arg(i)), rs.fieldIndex(QStringLiteral("Pos%1Rating").arg(i)));
    return columns;
}

// A fielder's rating at each lineup position: the rating of the matching position of his card, an
// outfield spot taking an "OF" rating; 0 where he has none.
std::map<QString, int> positionRatings(const Recordset& batter, const PositionColumns& columns)
{
    std::map<QString, int> held;
    int outfield = 0;
    for (const auto& [position, rating] : columns.positions) {
        const QString pos = batter.field(position).orIfNull(QString()).toText().trimmed();
        const int value = batter.field(rating).orIfNull(0).toLong();
        // The first rating wins when a position stands twice on a card.
        held.try_emplace(pos, value);
        if (pos == QLatin1String("OF"))
            outfield = value;
    }
    std::map<QString, int> card;
    for (const char* position : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) {
        const QString pos = QLatin1String(position);
        const auto found = held.find(pos);
        const bool outfieldSpot
            = pos == QLatin1String("LF") || pos == QLatin1String("CF") || pos == QLatin1String("RF");
        // A spot's own rating goes before the general outfield one. A card with "OF" 2 and "CF" 3
        // gives 3 in center field, 2 in left and right, and 0 at the infield spots and catcher.
        card[pos] = found != held.end() ? found->second : outfieldSpot ? outfield : 0;
    }
    return card;
}

// The automatic-out chart numbers of each team: the DR total of its "#1" lineups (the
// fielders' ratings at their positions) with its pitchers' rating weighted by batters faced.
std::map<QString, std::vector<int>> teamAutoOuts(
    Database& season, const LeagueList& leagues, const std::map<std::pair<QString, QString>, double>& battersFaced)
{
    // Read for the whole season, without the league filter, and then looked up by the player
    // numbers in the lineups.
    std::map<qint64, std::map<QString, int>> ratings; // playerID: position: rating
    QStringList fields{QStringLiteral("playerID")};
    for (int i = 1; i <= CardPositions; ++i)
        fields << QStringLiteral("Pos%1").arg(i) << QStringLiteral("Pos%1Rating").arg(i);
    Recordset batters
        = season.openRecordset(QStringLiteral("SELECT %1 FROM ZOLTBatters").arg(fields.join(QLatin1Char(','))));
    const PositionColumns columns = positionColumns(batters, CardPositions);
    const int playerID = batters.fieldIndex("playerID");
    for (; !batters.eof(); batters.moveNext())
        ratings[batters.field(playerID).toInt64()] = positionRatings(batters, columns);

    // Ratings of 5 over 600 batters faced and 1 over 200 give 3200 / 800 = 4.
    std::map<QString, std::pair<double, double>> pitcherRating; // team: (Σ rating·BF, Σ BF)
    Recordset pitchers = season.openRecordset(
        QStringLiteral("SELECT teamID, LahmanPlayerID, Pos1Rating FROM ZOLTPitchers WHERE lgIdx IN (%1)")
            .arg(leagues.placeholders),
        leagues.values);
    for (; !pitchers.eof(); pitchers.moveNext()) {
        const QString team = pitchers["teamID"].toText().trimmed();
        // Only the lookup of usage folds the team to lower case. The maps by team in this function
        // and the caller's search in autoOuts use the trimmed teamID as it is written.
        const auto found = battersFaced.find({pitchers["LahmanPlayerID"].toText().trimmed().toLower(), team.toLower()});
        // A pitcher without real usage weighs nothing, but his team still gets an entry and so its
        // automatic outs.
        const double weight = found == battersFaced.end() ? 0 : found->second;
        auto& [sum, total] = pitcherRating[team];
        sum += pitchers["Pos1Rating"].orIfNull(0).toDouble() * weight;
        total += weight;
    }

    // A team can have several "#1" lineups; their totals are averaged below so that each counts
    // alike.
    std::map<QString, std::pair<double, int>> lineupTotals; // team: (Σ DR, lineups)
    Recordset lineups = season.openRecordset(
        QStringLiteral("SELECT * FROM Lineups WHERE LineupType = 'L' AND LineupName LIKE '#1 %' AND teamID IN "
                       "(SELECT teamID FROM ZOLTTeams WHERE lgIdx IN (%1))")
            .arg(leagues.placeholders),
        leagues.values);
    for (; !lineups.eof(); lineups.moveNext()) {
        const QString team = lineups["teamID"].toText().trimmed();
        int total = 0;
        for (int slot = 1; slot <= 9; ++slot) {
            // Slots not filled from the batters' table are passed over, since their player numbers
            // would be looked up among the batters' cards. The pitchers' part comes from
            // pitcherRating instead.
            if (lineups[QStringLiteral("PlayerType%1").arg(slot)].orIfNull(QString()).toText().trimmed()
                != QLatin1String("B"))
                continue;
            const QString position
                = lineups[QStringLiteral("Position%1").arg(slot)].orIfNull(QString()).toText().trimmed();
            const auto card = ratings.find(lineups[QStringLiteral("playerID%1").arg(slot)].orIfNull(0).toInt64());
            if (card != ratings.end()) {
                // A lineup position outside the eight fielding spots isn't in the map and adds
                // nothing.
                const auto rating = card->second.find(position);
                if (rating != card->second.end())
                    total += rating->second;
            }
        }
        auto& [sum, count] = lineupTotals[team];
        sum += total;
        ++count;
    }

    std::map<QString, std::vector<int>> autoOuts;
    // The pitchers' teams decide who gets an entry. A team without a "#1" lineup counts 0 for its
    // fielders, and one whose pitchers faced no batters counts 0 for its pitching.
    for (const auto& [team, pitching] : pitcherRating) {
        const auto lineup = lineupTotals.find(team);
        const double fielders = lineup == lineupTotals.end() ? 0 : lineup->second.first / lineup->second.second;
        const double pitcher = pitching.second > 0 ? pitching.first / pitching.second : 0;
        // The two averages are rounded once, after adding: fielders at 27.4 and pitchers at 4.3
        // make 31.7 and so 32, where rounding each first would give 31.
        autoOuts[team] = AutoOutChartNumbers(int(std::lround(fielders + pitcher)));
    }
    return autoOuts;
}

} // namespace

// Turns a chart into the share of each result, giving every cell's weight to exactly one result.
// Colour decides first and the text only refines it, so the same text can mean different things on
// different colours.
PaShares batterChartShares(const ChartCellSet& cells)
{
    PaShares shares{};
    for (int k = 0; k < ChartNumbers; ++k) {
        const double weight = GetChartRollWeight(FirstChartNumber + k, 0) / 216.0;
        const QString& text = cells.text[size_t(k)];
        const qint64 colour = cells.colour[size_t(k)];
        // The fallback for every cell the branches below don't claim: red cells, white ones other
        // than "E", and cells with an unknown or missing colour.
        PaResult result = PaResult::Out;
        if (colour == ChartColour::Green) {
            if (text == QLatin1String("HR"))
                result = PaResult::HomeRun;
            else if (text == QLatin1String("3"))
                result = PaResult::Triple;
            else if (text == QLatin1String("2") || text == QLatin1String("2*") || text == QLatin1String("(2)"))
                result = PaResult::Double;
            else
                result = PaResult::Single;
        } else if (colour == ChartColour::Yellow) {
            // Only "H" marks a hit batter; all other yellow cells are walks.
            result = text == QLatin1String("H") ? PaResult::HitByPitch : PaResult::Walk;
        } else if (colour == ChartColour::Blue) {
            result = PaResult::Strikeout;
        } else if (colour == ChartColour::White && text == QLatin1String("E")) {
            result = PaResult::Error;
        }
        share(shares, result) += weight;
    }
    return shares;
}

// Reads real usage first, because it decides which players are kept and weights the pitchers'
// ratings in teamAutoOuts. Batters come next, then the automatic outs of each team, and last the
// pitchers, who can enter both lists. An empty list of leagues gives empty charts without a query.
LeagueCharts loadLeagueCharts(Database& season, const std::vector<int>& lgIdxs)
{
    LeagueCharts league;
    if (lgIdxs.empty())
        return league;
    const LeagueList leagues = leagueList(lgIdxs);
    // total() gives 0 where sum() would give null. A player with 500 at-bats, 60 walks, 5
    // sacrifice hits, 5 sacrifice flies and no record of hit by pitch thus has 570, where one null
    // would blank the whole sum.
    const auto plateAppearances = realUsage(season,
        QStringLiteral("SELECT playerID, ZOLTTeamID, total(AB) + total(BB) + total(HBP) + total(SH) + total(SF) "
                       "FROM LahmanBatting GROUP BY playerID, ZOLTTeamID"));
    // Counted as his chart was made (chartBattersFaced).
    const auto battersFaced = realUsage(season,
        QStringLiteral("SELECT playerID, ZOLTTeamID, total(coalesce(BFP, CASE WHEN OppAB > 0 AND BB IS NOT NULL THEN "
                       "%1 * (OppAB + BB) END, G * %2)) FROM LahmanPitching GROUP BY playerID, ZOLTTeamID")
            .arg(BattersFacedPerAtBatOrWalk)
            .arg(BattersPerGameWithoutBFP));
    const auto usage = [](const auto& table, const Recordset& rs) {
        const auto found = table.find(
            {rs["LahmanPlayerID"].toText().trimmed().toLower(), rs["teamID"].toText().trimmed().toLower()});
        // A player with no real row for this team gets 0, which the checks below use to leave him
        // out.
        return found == table.end() ? 0.0 : found->second;
    };

    Recordset batters = season.openRecordset(
        QStringLiteral("SELECT * FROM ZOLTBatters WHERE lgIdx IN (%1) ORDER BY playerID").arg(leagues.placeholders),
        leagues.values);
    // The column numbers are looked up once per query, as searching for 120 names in each row
    // would be repeated work.
    const CellColumns vsLeft = cellColumns(batters, QStringLiteral("vsL"));
    const CellColumns vsRight = cellColumns(batters, QStringLiteral("vsR"));
    for (; !batters.eof(); batters.moveNext()) {
        ModelBatter batter;
        batter.vsLeft = batterChartShares(readCells(batters, vsLeft));
        batter.vsRight = batterChartShares(readCells(batters, vsRight));
        // A missing rating is read as 40, here and for the pitchers' own batting below.
        batter.BBRating = batters["BBRating"].orIfNull(40).toLong();
        batter.SORating = batters["SORating"].orIfNull(40).toLong();
        batter.plateAppearances = usage(plateAppearances, batters);
        if (batter.plateAppearances > 0)
            league.batters.push_back(batter);
    }

    // Must follow the reading of battersFaced, which weights each staff's ratings.
    const auto autoOuts = teamAutoOuts(season, leagues, battersFaced);
    Recordset pitchers = season.openRecordset(
        QStringLiteral("SELECT * FROM ZOLTPitchers WHERE lgIdx IN (%1) ORDER BY playerID").arg(leagues.placeholders),
        leagues.values);
    const CellColumns batCells = cellColumns(pitchers, QStringLiteral("Bat"));
    const CellColumns pitchCells = cellColumns(pitchers, QStringLiteral("pitch"));
    for (; !pitchers.eof(); pitchers.moveNext()) {
        ModelBatter batting;
        // A pitcher's card has one batting chart, so it stands for both sides.
        batting.vsLeft = batting.vsRight = batterChartShares(readCells(pitchers, batCells));
        batting.BBRating = pitchers["BBRating"].orIfNull(40).toLong();
        batting.SORating = pitchers["SORating"].orIfNull(40).toLong();
        batting.plateAppearances = usage(plateAppearances, pitchers);
        // Pitchers who batted join the same list, after all the batters. This test and the one for
        // batters faced are separate, so a pitcher who never batted is still kept for his
        // pitching.
        if (batting.plateAppearances > 0)
            league.batters.push_back(batting);

        ModelPitcher pitcher;
        pitcher.cells = readCells(pitchers, pitchCells);
        // The Throws column holds a colour: green is a right-hander and everything else, a null
        // read as 0 included, is taken by this comparison.
        pitcher.throwsLeft = pitchers["Throws"].orIfNull(0).toInt64() != ChartColour::Green;
        pitcher.battersFaced = usage(battersFaced, pitchers);
        const auto team = autoOuts.find(pitchers["teamID"].toText().trimmed());
        // Without an entry for his team the pitcher keeps the default numbers of ModelPitcher.
        if (team != autoOuts.end())
            pitcher.autoOutNumbers = team->second;
        if (pitcher.battersFaced > 0)
            league.pitchers.push_back(pitcher);
    }
    return league;
}
