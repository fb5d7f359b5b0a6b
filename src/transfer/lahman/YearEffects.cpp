// The year-effect formulas.
#include "transfer/lahman/YearEffects.h"

#include "platform/db/Database.h"
#include "transfer/lahman/PitchingEstimates.h"

#include <cmath>

// Works out a season's year effects: computeYearEffects runs computeOne for all leagues together,
// then for each league found in Batting. computeOne draws its sums through one SeasonSums, which
// puts the same year and league condition on its queries, and divides them into named fields. The
// staging tables must be filled before this runs. The fields form an ordered list, which this
// lookup scans with regard to case.
Value ComputedYearEffect::field(const QString& name) const
{
    for (const auto& [fieldName, value] : fields)
        if (fieldName == name)
            return value;
    return Value();
}

namespace {

double ratio(double numerator, double denominator)
{
    return denominator != 0 ? numerator / denominator : 0.0;
}

// The sums of the season's (or one league's) rows.
class SeasonSums {
public:
    SeasonSums(Database& staging, int year, const QString& league)
        : db_(staging)
        , year_(year)
        , league_(league)
    {
    }

    // Σ of each expression over the rows of table that pass the extra condition.
    std::vector<double> sums(const QString& table, const QStringList& expressions, const QString& condition = {})
    {
        QStringList selected;
        // SQLite's total() gives 0.0 over no rows or only Nulls, where sum() would give Null, so
        // an absent figure enters the formulas as 0.
        for (const auto& expression : expressions)
            selected << QStringLiteral("total(%1)").arg(expression);
        Params params;
        // The extra condition goes in as plain text and brings no parameters, so params holds just
        // the values for the marks of rowsOf. A condition with OR would need its own parentheses,
        // as AND binds tighter.
        QString where = rowsOf(params);
        if (!condition.isEmpty())
            where += QStringLiteral(" AND ") + condition;
        Recordset rs = db_.openRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selected.join(QLatin1String(", ")), table, where), params);
        std::vector<double> values;
        for (int i = 0; i < rs.fieldCount(); ++i)
            values.push_back(rs.field(i).toDouble());
        return values;
    }

    // Σ of the batters faced, of all pitching rows, of the starters' (GS = G) and of the relievers'
    // (GS = 0): BFP, or its estimate where a line has none (years before it was counted).
    struct BattersFaced {
        double all = 0, starters = 0, relievers = 0;
    };
    BattersFaced battersFaced()
    {
        Params params;
        const QString where = rowsOf(params);
        Recordset rs = db_.openRecordset(
            QStringLiteral("SELECT BFP, BAOpp, H, IPouts, BB, G, GS FROM Pitching WHERE %1").arg(where), params);
        BattersFaced sums;
        // Goes line by line instead of summing in SQL, because the estimate needs a single line's
        // values. A line without even an estimate is left out of all three sums.
        for (; !rs.eof(); rs.moveNext()) {
            const Value faced = battersFacedOrEstimate(rs.field(0), rs.field(1), rs.field(2), rs.field(3), rs.field(4));
            if (faced.isNull())
                continue;
            const double count = faced.toDouble();
            sums.all += count;
            const Value games = rs.field(5), started = rs.field(6);
            // Two separate tests, not an either-or: a pitcher with 10 games and 3 starts counts
            // only in all, as does one whose GS is Null. Starters and relievers therefore need not
            // add up to all.
            if (!games.isNull() && !started.isNull() && started.toDouble() == games.toDouble())
                sums.starters += count;
            if (!started.isNull() && started.toDouble() == 0)
                sums.relievers += count;
        }
        return sums;
    }

private:
    // The condition of the season's (or the league's) rows, its values added to params.
    QString rowsOf(Params& params) const
    {
        // The values must be added in the order of the marks: year first, then league.
        params.push_back(year_);
        if (league_.isEmpty())
            return QStringLiteral("yearID = ?");
        params.push_back(league_);
        return QStringLiteral("yearID = ? AND lgID = ?");
    }

    Database& db_;
    int year_;
    QString league_;
};

ComputedYearEffect computeOne(Database& staging, int year, const QString& league, const QString& name)
{
    SeasonSums season(staging, year, league);
    // The expressions reach the SQL unquoted, so 2B and 3B carry their own quotes. The sums come
    // back in this order, and the indexes below rely on it.
    const auto b = season.sums(QStringLiteral("Batting"),
        {"AB", "H", "\"2B\"", "\"3B\"", "HR", "BB", "SO", "HBP", "SH", "SF", "RBI", "R", "SB", "CS"});
    const double AB = b[0], H = b[1], doubles = b[2], triples = b[3], HR = b[4], BB = b[5], SO = b[6], HBP = b[7],
                 SH = b[8], SF = b[9], RBI = b[10], R = b[11], SB = b[12], CS = b[13];
    // With AB 5000, BB 400, HBP 30, SH 50 and SF 20, PA is 5500 and PAFactor 5000 / 5500, about
    // 0.909. A year without SF figures simply has a smaller PA.
    const double PA = AB + BB + HBP + SH + SF;
    const auto p = season.sums(QStringLiteral("Pitching"), {"SO", "H", "HR", "BB"});
    const double pSO = p[0], pH = p[1], pHR = p[2], pBB = p[3];
    const auto faced = season.battersFaced();
    // Splits the lines by the same tests as battersFaced, so that batters and outs per game rest
    // on the same groups. GS can stand for the starters' games because it equals G on these lines.
    const auto starters = season.sums(QStringLiteral("Pitching"), {"IPouts", "GS"}, QStringLiteral("GS = G"));
    const auto relievers = season.sums(QStringLiteral("Pitching"), {"IPouts", "G"}, QStringLiteral("GS = 0"));

    ComputedYearEffect effect;
    effect.EraName = name;
    auto& f = effect.fields;
    const auto set = [&f](const char* field, const Value& value) { f.emplace_back(QString::fromLatin1(field), value); };
    // Rounds to the nearest whole number, in the default rounding mode with halves to the even
    // one: 4.3 becomes 4, 2.5 becomes 2 and 3.5 becomes 4.
    const auto whole = [](double value) { return Value(qint64(std::nearbyint(value))); };
    set("EraName", name);
    set("yearID", year);
    set("EraRangeStart", 0);
    set("EraRangeEnd", 0);
    set("PAFactor", ratio(AB, PA));
    double catcherPutouts = 0;
    // G is summed over the fielders' lines, so the rates are per player's game at the position: 30
    // errors in 1500 such games give 0.02.
    for (const char* position : {"P", "C", "1B", "2B", "3B", "SS", "OF"}) {
        const auto fielding = season.sums(QStringLiteral("Fielding"), {"E", "PO", "A", "DP", "G"},
            QStringLiteral("Pos = '%1'").arg(QLatin1String(position)));
        const double games = fielding[4];
        const QString prefix = QString::fromLatin1(position);
        f.emplace_back(prefix + QStringLiteral("ErrorsRate"), ratio(fielding[0], games));
        f.emplace_back(prefix + QStringLiteral("PORate"), ratio(fielding[1], games));
        f.emplace_back(prefix + QStringLiteral("ARate"), ratio(fielding[2], games));
        f.emplace_back(prefix + QStringLiteral("DPRate"), ratio(fielding[3], games));
        // CPctPOSO below needs the catchers' putouts as a sum, not as a rate.
        if (prefix == QLatin1String("C"))
            catcherPutouts = fielding[1];
    }
    // A catcher's putouts hold his pitchers' strikeouts; the early years' batting lines have no SO
    // (Lahman's are empty before 1913), their pitching lines have.
    set("CPctPOSO", ratio(SO > 0 ? SO : pSO, catcherPutouts));
    set("BBRate", 1.0);
    set("SORate", 1.0);
    set("HBPRate", ratio(HBP, PA));
    set("HitAvg", ratio(H, PA));
    set("SinglesAvg", ratio(H - doubles - triples - HR, PA));
    set("DoublesAvg", ratio(doubles, PA));
    set("TriplesAvg", ratio(triples, PA));
    set("HRAvg", ratio(HR, PA));
    set("SOAvg", ratio(SO, PA));
    set("BBAvg", ratio(BB, PA));
    for (const char* factor : {"HitRate", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate"})
        set(factor, 1.0);
    set("SBRate", ratio(SB, SB + CS));
    set("RunsRate", ratio(R, PA));
    set("SBAvg", ratio(SB, PA));
    set("SHRate", ratio(SH, PA));
    set("AvgBBBFP", ratio(pBB, faced.all));
    set("AvgHBFP", ratio(pH, faced.all));
    set("AvgHRBFP", ratio(pHR, faced.all));
    set("AvgRPBFGame", whole(ratio(faced.relievers, relievers[1])));
    set("AvgRPIPOutsGame", whole(ratio(relievers[0], relievers[1])));
    set("AvgSOBFP", ratio(pSO, faced.all));
    set("AvgSPBFGame", whole(ratio(faced.starters, starters[1])));
    set("AvgSPIPOutsGame", whole(ratio(starters[0], starters[1])));
    set("RBIAvg", ratio(RBI, PA));
    set("DefAdjustment", 0);
    return effect;
}

} // namespace

std::vector<ComputedYearEffect> computeYearEffects(Database& staging, int year)
{
    std::vector<ComputedYearEffect> effects;
    // The leading space sorts this name before the leagues' names, which begin with a digit. It is
    // added even when the season has no rows; its rates are then 0.
    effects.push_back(computeOne(staging, year, QString(), QStringLiteral(" %1 Combined").arg(year)));
    // Batting alone decides which leagues get a row. Lines with a Null lgID count only in the
    // combined one. An empty league must not come through here, since SeasonSums takes it to mean
    // all leagues.
    Recordset leagues = staging.openRecordset(
        QStringLiteral("SELECT DISTINCT lgID FROM Batting WHERE yearID = ? AND lgID IS NOT NULL ORDER BY lgID"),
        {year});
    for (; !leagues.eof(); leagues.moveNext()) {
        const QString league = leagues.field(0).toText();
        effects.push_back(computeOne(staging, year, league, QStringLiteral("%1 %2").arg(year).arg(league)));
    }
    return effects;
}
