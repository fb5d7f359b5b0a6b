// The era rates the ratings run measures players against.
#include "charts/ratings/RatingEraRates.h"

#include "platform/db/Database.h"

namespace {

// Turns stored era rows into rates held in memory, for one era or for the leagues of a season. The
// season loader walks Leagues in row order, fetches each league's rates through the single-era
// loader, stamps the league's index on them and appends the slot. A league that gets no slot
// leaves a line in the notes and the walk goes on. Nothing is cached, so two leagues of the same
// era read its row twice.
constexpr int MaxLeagues = 3;

// A null field reads as 0, so a gap in the row gives a zero rate that callers cannot tell from a
// stored 0.
double rate(const Recordset& rs, const char* field)
{
    return rs.field(QString::fromLatin1(field)).orIfNull(0).toDouble();
}

qint16 whole(const Recordset& rs, const char* field)
{
    return rs.field(QString::fromLatin1(field)).orIfNull(0).toInteger();
}

} // namespace

const RatingEraRates* RatingEraSlots::slotFor(int lgIdx) const
{
    // The result points into eras and is valid only while that vector is neither changed nor
    // destroyed.
    for (const auto& slot : eras)
        if (slot.lgIdx == lgIdx)
            return &slot;
    return nullptr;
}

std::optional<RatingEraRates> loadRatingEraRates(Database& common, qint16 eraId)
{
    auto rs = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraID = ? ORDER BY EraID"), {eraId});
    if (rs.eof())
        return std::nullopt;
    RatingEraRates era;
    // lgIdx stays 0 here because the row is chosen by era alone; the season loader fills it in
    // afterwards.
    era.EraID = eraId;
    era.PAFactor = rate(rs, "PAFactor");
    era.PErrorsRate = rate(rs, "PErrorsRate");
    era.PPORate = rate(rs, "PPORate");
    era.PARate = rate(rs, "PARate");
    era.PDPRate = rate(rs, "PDPRate");
    era.CErrorsRate = rate(rs, "CErrorsRate");
    era.CPORate = rate(rs, "CPORate");
    era.CPctPOSO = rate(rs, "CPctPOSO");
    era.CARate = rate(rs, "CARate");
    era.CDPRate = rate(rs, "CDPRate");
    era.FirstBErrorsRate = rate(rs, "1BErrorsRate");
    era.FirstBPORate = rate(rs, "1BPORate");
    era.FirstBARate = rate(rs, "1BARate");
    era.FirstBDPRate = rate(rs, "1BDPRate");
    era.SecondBErrorsRate = rate(rs, "2BErrorsRate");
    era.SecondBPORate = rate(rs, "2BPORate");
    era.SecondBARate = rate(rs, "2BARate");
    era.SecondBDPRate = rate(rs, "2BDPRate");
    era.ThirdBErrorsRate = rate(rs, "3BErrorsRate");
    era.ThirdBPORate = rate(rs, "3BPORate");
    era.ThirdBARate = rate(rs, "3BARate");
    era.ThirdBDPRate = rate(rs, "3BDPRate");
    era.SSErrorsRate = rate(rs, "SSErrorsRate");
    era.SSPORate = rate(rs, "SSPORate");
    era.SSARate = rate(rs, "SSARate");
    era.SSDPRate = rate(rs, "SSDPRate");
    era.OFErrorsRate = rate(rs, "OFErrorsRate");
    era.OFPORate = rate(rs, "OFPORate");
    era.OFARate = rate(rs, "OFARate");
    era.OFDPRate = rate(rs, "OFDPRate");
    era.BuntThreshold = rate(rs, "SHRate");
    era.AvgSPIPOutsGame = whole(rs, "AvgSPIPOutsGame");
    era.AvgRPIPOutsGame = whole(rs, "AvgRPIPOutsGame");
    era.AvgSPBFGame = whole(rs, "AvgSPBFGame");
    era.AvgRPBFGame = whole(rs, "AvgRPBFGame");
    // The scales pass 1 as their fallback, the same as the struct's defaults, where the rates
    // above fall back to 0.
    era.PErrorScale = positiveOr(rs, u"PErrorScale", 1);
    era.CErrorScale = positiveOr(rs, u"CErrorScale", 1);
    era.FirstBErrorScale = positiveOr(rs, u"1BErrorScale", 1);
    era.SecondBErrorScale = positiveOr(rs, u"2BErrorScale", 1);
    era.ThirdBErrorScale = positiveOr(rs, u"3BErrorScale", 1);
    era.SSErrorScale = positiveOr(rs, u"SSErrorScale", 1);
    era.OFErrorScale = positiveOr(rs, u"OFErrorScale", 1);
    return era;
}

RatingEraSlots loadRatingEraSlots(Database& season, Database& common)
{
    RatingEraSlots rates;
    auto leagues = season.openRecordset(QStringLiteral("SELECT lgIdx, lgName, EraID FROM Leagues ORDER BY _rowid_"));
    rates.leagueRows = leagues.recordCount();
    for (; !leagues.eof(); leagues.moveNext()) {
        const QString name = leagues.field(QStringLiteral("lgName")).toText().trimmed();
        const qint16 eraId = leagues.field(QStringLiteral("EraID")).orIfNull(0).toInteger();
        // Counts filled slots, not rows read: with four leagues of which the second has no year
        // effect, the first, third and fourth fill the three slots.
        if (int(rates.eras.size()) == MaxLeagues) {
            rates.notes
                << QStringLiteral("League %1 is beyond the third league: its players were not rated.").arg(name);
            continue;
        }
        auto era = loadRatingEraRates(common, eraId);
        if (!era) {
            // Both values go into one arg call, so a "%2" inside a league's name is not taken for
            // a place marker.
            rates.notes << QStringLiteral("League %1 has no year effect (%2): its players were not rated.")
                               .arg(name, QString::number(eraId));
            continue;
        }
        era->lgIdx = leagues.field(QStringLiteral("lgIdx")).orIfNull(0).toByte();
        rates.eras.push_back(*era);
    }
    return rates;
}
