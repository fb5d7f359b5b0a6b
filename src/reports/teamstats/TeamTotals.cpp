// Reading a team's totals row and finding its logo.
#include "reports/teamstats/TeamTotals.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Paths.h"

namespace {

// Reads a team's season figures from its one totals row and finds the picture file of its logo.
// LoadTeamTotals picks the table by source and hands the row to readTotals, which fills the
// structure field by field through two small readers that turn null into zero. teamLogoPath stands
// apart from that and asks ZOLTTeams whatever the source.
int countOf(const Recordset& rs, const char* field)
{
    return rs[QLatin1String(field)].orIfNull(0).toLong();
}

double rateOf(const Recordset& rs, const char* field)
{
    return rs[QLatin1String(field)].orIfNull(0.0).toDouble();
}

// Needs a recordset standing on a row and does not move it. The fields are found by name, so the
// order of the table's columns does not matter.
TeamTotals readTotals(const Recordset& rs)
{
    TeamTotals t;
    t.RF = countOf(rs, "RF");
    t.RA = countOf(rs, "RA");
    t.H = countOf(rs, "H");
    t.oppH = countOf(rs, "oppH");
    t.AB = countOf(rs, "AB");
    t.Doubles = countOf(rs, "2B");
    t.Triples = countOf(rs, "3B");
    t.HR = countOf(rs, "HR");
    t.RBI = countOf(rs, "RBI");
    t.SB = countOf(rs, "SB");
    t.CS = countOf(rs, "CS");
    t.BB = countOf(rs, "BB");
    t.SO = countOf(rs, "SO");
    t.HBP = countOf(rs, "HBP");
    t.SH = countOf(rs, "SH");
    t.SF = countOf(rs, "SF");
    t.GIDP = countOf(rs, "GIDP");
    t.Avg = rateOf(rs, "Avg");
    t.OBP = rateOf(rs, "OBP");
    t.SLG = rateOf(rs, "SLG");
    t.OPS = rateOf(rs, "OPS");
    t.RC = rateOf(rs, "RC");
    t.IPOuts = countOf(rs, "IPOuts");
    t.OppBB = countOf(rs, "OppBB");
    t.OppSO = countOf(rs, "OppSO");
    t.ER = countOf(rs, "ER");
    t.ERA = rateOf(rs, "ERA");
    t.WHIP = rateOf(rs, "WHIP");
    t.OppHR = countOf(rs, "OppHR");
    t.OppHBP = countOf(rs, "OppHBP");
    t.CG = countOf(rs, "CG");
    t.GS = countOf(rs, "GS");
    t.Games = countOf(rs, "Games");
    t.SV = countOf(rs, "SV");
    t.SHO = countOf(rs, "SHO");
    t.W = countOf(rs, "W");
    t.L = countOf(rs, "L");
    t.Pct = rateOf(rs, "Pct");
    t.PutOuts = countOf(rs, "PutOuts");
    t.Assists = countOf(rs, "Assists");
    t.Errors = countOf(rs, "Errors");
    t.DoublePlays = countOf(rs, "DoublePlays");
    t.OpponentSB = countOf(rs, "OpponentSB");
    t.OpponentCS = countOf(rs, "OpponentCS");
    t.PassBalls = countOf(rs, "PassBalls");
    t.FieldingPct = rateOf(rs, "FieldingPct");
    t.PitcherAutoOuts = countOf(rs, "PitcherAutoOuts");
    t.GreatDefensivePlays = countOf(rs, "GreatDefensivePlays");
    // Trimmed because the name is joined to other words in titles, where padding from the field
    // would show.
    t.fullName = rs["fullName"].toText().trimmed();
    return t;
}

} // namespace

std::optional<TeamTotals> LoadTeamTotals(Database& season, Source source, std::int32_t teamIdx)
{
    // The table's name is put into the text because SQL cannot bind a table name as a parameter;
    // the index is bound.
    const QString sql
        = QStringLiteral("SELECT * FROM %1 WHERE TeamIdx = ? ORDER BY _rowid_").arg(sourceTables(source).teams);
    std::optional<TeamTotals> totals;
    for (auto rs = season.openRecordset(sql, {teamIdx}); !rs.eof(); rs.moveNext()) {
        // Reached with a value only on a second row. No row at all leaves the result empty too, so
        // callers see both cases alike.
        if (totals)
            return std::nullopt; // two rows for one index
        totals = readTotals(rs);
    }
    return totals;
}

QString teamLogoPath(Database& season, const QString& dataPath, std::int32_t teamIdx)
{
    const QString imageFile
        = season.scalar(QStringLiteral("SELECT ImageFile FROM ZOLTTeams WHERE TeamIdx = ? ORDER BY _rowid_"), {teamIdx})
              .orIfNull(QString())
              .toText();
    // A null or blank name ends here, before the folder is looked at. The name is trimmed only for
    // this test; the lookup gets it as stored.
    if (imageFile.trimmed().isEmpty())
        return {};
    return findFileIgnoringCase(joinPath(dataPath, QStringLiteral("Team Images")), imageFile).value_or(QString());
}
