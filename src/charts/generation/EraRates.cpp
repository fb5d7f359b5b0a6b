// The era averages a chart run measures players against.
#include "charts/generation/EraRates.h"

#include "platform/db/Database.h"

namespace {

constexpr int MaxLeagues = 3;

double number(const Recordset& rs, const char* field)
{
    return rs.field(QString::fromLatin1(field)).orIfNull(0).toDouble();
}

} // namespace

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
    return era;
}

LeagueEraRates loadLeagueEraRates(Database& season, Database& common)
{
    LeagueEraRates rates;
    auto rows = season.openRecordset(QStringLiteral("SELECT lgIdx, lgName, EraID FROM Leagues ORDER BY _rowid_"));
    rates.leagueRows = rows.recordCount();
    for (; !rows.eof(); rows.moveNext()) {
        const QString name = rows.field(QStringLiteral("lgName")).toText().trimmed();
        const qint16 eraId = rows.field(QStringLiteral("EraID")).orIfNull(0).toInteger();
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
        era->lgIdx = rows.field(QStringLiteral("lgIdx")).orIfNull(0).toByte();
        rates.leagues.push_back(*era);
    }
    return rates;
}
