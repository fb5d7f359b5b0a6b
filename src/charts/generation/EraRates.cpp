// The era averages a chart run measures players against.
#include "charts/generation/EraRates.h"

#include "charts/generation/ChartRollWeight.h"
#include "platform/db/Database.h"
#include "vocabulary/ChartNumbers.h"

namespace {

// Turns rows of Leagues, ZOLTYears and the Yellow X chart tables into the numbers that chart
// generation measures players against. loadLeagueEraRates walks the season's leagues, has
// loadEraRates read each one's year, and keeps at most three records; slotFor later finds a
// player's record by lgIdx. The Yellow X rate is worked out apart by yellowXHitBatterRate and is
// not written into the records here, so they come out with its default of -1.
constexpr int MaxLeagues = 3;

// A Null column becomes 0, so an incomplete ZOLTYears row still gives a record; plateRating, for
// one, tests its era average for 0 before dividing by it.
double number(const Recordset& rs, const char* field)
{
    return rs.field(QString::fromLatin1(field)).orIfNull(0).toDouble();
}

} // namespace

QString paFactorText(double factor)
{
    return QString::number(factor, 'f', 3);
}

// The pointer leads into the leagues vector, so it holds only as long as that vector lives and is
// not changed. With a duplicate lgIdx the first record wins.
const EraRatesRecord* LeagueEraRates::slotFor(int lgIdx) const
{
    for (const auto& slot : leagues)
        if (slot.lgIdx == lgIdx)
            return &slot;
    return nullptr;
}

std::optional<EraRatesRecord> loadEraRates(Database& common, qint16 eraId)
{
    auto rs = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraID = ?"), {eraId});
    if (rs.eof())
        return std::nullopt;
    EraRatesRecord era;
    era.EraID = eraId;
    era.PAFactor = number(rs, "PAFactor");
    era.BBAvg = number(rs, "BBAvg");
    era.SOAvg = number(rs, "SOAvg");
    era.HBPRate = number(rs, "HBPRate");
    era.RBIAvg = number(rs, "RBIAvg");
    era.AvgSOBFP = number(rs, "AvgSOBFP");
    era.AvgBBBFP = number(rs, "AvgBBBFP");
    era.AvgHBFP = number(rs, "AvgHBFP");
    era.AvgHRBFP = number(rs, "AvgHRBFP");
    era.AvgRPBFGame = rs.field(QStringLiteral("AvgRPBFGame")).orIfNull(0).toInteger();
    era.AvgSPBFGame = rs.field(QStringLiteral("AvgSPBFGame")).orIfNull(0).toInteger();
    // number() would turn a Null scale into 0, and an SFScale of 0 makes outCounts give no
    // sacrifice flies.
    era.SFScale = positiveOr(rs, u"SFScale", 1);
    era.WalkScale = positiveOr(rs, u"WalkScale", 1);
    era.HBPScale = positiveOr(rs, u"HBPScale", 1);
    return era;
}

double yellowXHitBatterShare(Database& common, bool injuryChart)
{
    const QString table
        = injuryChart ? QStringLiteral("ZOLTYellowXChartInjuries") : QStringLiteral("ZOLTYellowXChartBasic");
    Recordset rs = common.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY ChartRowID LIMIT 1").arg(table));
    if (rs.eof())
        return 0;
    int weight = 0;
    // Adds up the weights of the cells that read exactly "H" once trimmed: cells weighing 27 in
    // all give 27 / 216 = 0.125.
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number)
        if (rs.field(QStringLiteral("Roll%1").arg(number)).orIfNull(QString()).toText().trimmed() == QLatin1String("H"))
            weight += GetChartRollWeight(number, 0);
    return weight / 216.0;
}

double yellowXHitBatterRate(Database& season, Database& common)
{
    const QString table = QStringLiteral("ZOLTYellowXChartInjuries");
    // The -1 differs from a rate of 0, which is a chart that was read and has no "H".
    if (!common.tableExists(table) || !common.tableExists(QStringLiteral("ZOLTYellowXChartBasic"))
        || !season.tableExists(QStringLiteral("LeagueRules")))
        return -1;
    // A Null setting counts as playing with the injury chart.
    const Value injuryChart = season.scalar(QStringLiteral("SELECT UseYellowXInjuryChart FROM LeagueRules"));
    return yellowXHitBatterShare(common, injuryChart.isNull() || injuryChart.toBool())
        * GetChartRollWeight(YellowXChartNumber, 0) / 216.0;
}

LeagueEraRates loadLeagueEraRates(Database& season, Database& common)
{
    LeagueEraRates rates;
    auto rows = season.openRecordset(QStringLiteral("SELECT lgIdx, lgName, EraID FROM Leagues ORDER BY _rowid_"));
    rates.leagueRows = rows.recordCount();
    for (; !rows.eof(); rows.moveNext()) {
        const QString name = rows.field(QStringLiteral("lgName")).toText().trimmed();
        const qint16 eraId = rows.field(QStringLiteral("EraID")).orIfNull(0).toInteger();
        // The limit counts records kept, not rows read: a league skipped for want of its era takes
        // no slot, so a fourth row can still become the third record.
        if (int(rates.leagues.size()) == MaxLeagues) {
            rates.notes << QStringLiteral("League %1 is beyond the third league: its players get no charts.").arg(name);
            continue;
        }
        auto era = loadEraRates(common, eraId);
        if (!era) {
            rates.notes << QStringLiteral("League %1: no year effect %2: its players get no charts.")
                               .arg(name, QString::number(eraId));
            continue;
        }
        // loadEraRates knows only the year, so the league is stamped on here; two leagues with the
        // same EraID each get their own record.
        era->lgIdx = rows.field(QStringLiteral("lgIdx")).orIfNull(0).toByte();
        rates.leagues.push_back(*era);
    }
    return rates;
}
