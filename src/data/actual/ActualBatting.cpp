// The batting half of the actual-statistics load: LahmanBatting lines with their splits and
// rates, and the positions of their LahmanFielding lines.
#include "data/actual/ActualStats.h"
#include "data/actual/ActualStatsReading.h"

#include "data/roster/FieldingRows.h"
#include "platform/db/Database.h"
#include "state/roster/FieldReads.h"

#include <QHash>

#include <array>

namespace actualstats {
namespace {

// Turns the batting lines of one club, or of every team, into records with rates, left and right
// splits and fielding positions. The fielding lines are first gathered under a key of player, year
// and stint, and each batting line then looks up its own. Within a line the order matters: team
// totals and rates are taken from the counts as stored, then the counts are divided by the line's
// number of seasons, and runs created are computed from the divided at bats.
struct FieldingLine {
    QString position;
    qint16 games = 0;
    std::array<qint16, 2> starts{}; // against left- and right-handed starters
};

// The season team's fielding lines by player, year and stint, in stored order.
using FieldingLines = QHash<QString, std::vector<FieldingLine>>;

QString fieldingKey(const Value& playerId, const Value& yearId, const Value& stint)
{
    // The id is lowered so that letter case does not part a batting line from its fielding lines,
    // and a Null year or stint counts as 0. Player "Abc01", year 1998, stint 1 gives
    // "abc01|1998|1".
    return playerId.toText().toLower() + QLatin1Char('|') + QString::number(yearId.orIfNull(0).toInt64())
        + QLatin1Char('|') + QString::number(stint.orIfNull(0).toInt64());
}

FieldingLines readFieldingLines(const FieldingRows& read)
{
    FieldingLines lines;
    for (const FieldingRow& row : read.rows) {
        FieldingLine line{fixedText(row.POS.toText(), 2), countOf(row.G), {}};
        // Without the start columns both counts stay 0.
        if (read.hasStarts)
            line.starts = {countOf(row.GSvsL), countOf(row.GSvsR)};
        lines[fieldingKey(row.playerID, row.yearID, row.stint)].push_back(line);
    }
    return lines;
}

double ratio(double part, double whole)
{
    // A zero whole gives 0 instead of a division by zero, so a line without at bats gets a
    // slugging average of 0.
    return part != 0 && whole != 0 ? part / whole : 0;
}

int totalBases(int hits, int doubles, int triples, int homeRuns)
{
    // Hits include the extra-base hits, so singles are what remains. Ten hits with 2 doubles, 1
    // triple and 1 home run leave 6 singles and give 6 + 4 + 3 + 4 = 17 bases.
    const int singles = hits - (doubles + triples + homeRuns);
    return singles + 2 * doubles + 3 * triples + 4 * homeRuns;
}

// A side's split fields, "vsLeftAB" and on, named once.
enum SplitField { AB, H, Doubles, Triples, HR, BB, HBP, RBI, SO, SH, SF, GIDP, SplitFieldCount };
using SplitFields = std::array<QString, SplitFieldCount>;

SplitFields splitFields(const char* side)
{
    // The names must stand in the order of SplitField, because the enum value is the index into
    // the result.
    const char* names[] = {"AB", "H", "2B", "3B", "HR", "BB", "HBP", "RBI", "SO", "SH", "SF", "GIDP"};
    SplitFields fields;
    for (int k = 0; k < SplitFieldCount; ++k)
        fields[size_t(k)] = QLatin1String(side) + QLatin1String(names[k]);
    return fields;
}

// One side's split of the line. Returns false, leaving the split as created, when the side has
// no at bats.
bool readSplit(const Recordset& rs, const SplitFields& side, double seasons, ActualSplitLine& split, qint32& teamAB)
{
    auto count = [&](SplitField field) { return countOf(rs.field(side[size_t(field)])); };
    const qint16 atBats = count(AB);
    if (atBats <= 0)
        return false;
    // The team's at bats take the stored count, before the division by seasons below, and both
    // sides add to the same total.
    teamAB += atBats;
    split.H = count(H);
    split.Doubles = count(Doubles);
    split.Triples = count(Triples);
    split.HR = count(HR);
    split.BB = count(BB);
    split.HBP = count(HBP);
    split.AB = atBats;
    split.AVG = double(split.H) / atBats;
    split.HRRate = double(split.HR) / atBats;
    // Plate appearances here are at bats, walks and hit batsmen; sacrifices are not counted. The
    // sum is made in 64 bits so that shortCount can raise an overflow instead of letting it wrap.
    split.PA = shortCount(qint64(atBats) + split.BB + split.HBP);
    split.OBP = ratio(split.H + split.BB + split.HBP, split.PA);
    split.SLG = ratio(totalBases(split.H, split.Doubles, split.Triples, split.HR), atBats);
    split.RBI = count(RBI);
    split.SO = count(SO);
    split.SH = count(SH);
    split.SF = count(SF);
    split.GIDP = count(GIDP);
    split.OPS = split.SLG + split.OBP;
    // The division comes after the rates, which would otherwise suffer from the rounding of the
    // counts. PA is not in the list and keeps the undivided sum.
    for (qint16* value : {&split.AB, &split.H, &split.Doubles, &split.Triples, &split.HR, &split.RBI, &split.BB,
             &split.SO, &split.HBP, &split.SH, &split.SF, &split.GIDP})
        *value = perSeason(*value, seasons);
    // Uses the divided at bats, so the figure is per season: 0.500 slugging, 0.400 on base and 500
    // at bats give 100 runs.
    split.RunsCreated = split.SLG * split.OBP * split.AB;
    return true;
}

ActualStatsRecord readBattingLine(const Recordset& rs, const FieldingLines& positions, ActualStatsSet& set)
{
    auto count = [&](const char* name) { return countOf(rs.field(QLatin1String(name))); };
    ActualStatsRecord record;
    record.playerID = rs.field(QStringLiteral("playerID")).toText();
    record.teamID = rs.field(QStringLiteral("teamID")).toText();
    record.SB = count("SB");
    record.SH = count("SH");
    // Added before the early return and the division, so the team totals include lines without
    // plate appearances and hold undivided counts.
    set.ActualTeamSB += record.SB;
    set.ActualTeamSH += record.SH;
    record.AB = count("AB");
    record.BB = count("BB");
    record.HBP = count("HBP");
    const qint16 hits = count("H");
    record.PA = shortCount(qint64(record.AB) + record.BB + record.HBP);
    // A line without plate appearances, such as a pinch runner's, ends here with its ids, SB and
    // SH; its other counts, positions and starts stay as created.
    if (record.PA == 0)
        return record;

    record.Doubles = count("2B");
    record.Triples = count("3B");
    record.HR = count("HR");
    record.OBP = ratio(hits + record.BB + record.HBP, record.PA);
    record.SLG = ratio(totalBases(hits, record.Doubles, record.Triples, record.HR), record.AB);
    record.AVG = record.AB > 0 ? double(hits) / record.AB : 0;

    // The number of seasons the line covers is read from the HitRunRating column.
    const double seasons = seasonsOf(rs.field(QStringLiteral("HitRunRating")));
    // Static, so the field names are put together once and not again for each line.
    static const SplitFields left = splitFields("vsLeft");
    static const SplitFields right = splitFields("vsRight");
    // The answer is not needed: a side without at bats simply leaves its split as created.
    readSplit(rs, left, seasons, record.vsLeft, set.ActualTeamAB);
    readSplit(rs, right, seasons, record.vsRight, set.ActualTeamAB);

    record.G = count("G");
    record.R = count("R");
    record.H = hits;
    record.RBI = count("RBI");
    record.SO = count("SO");
    record.CS = count("CS");
    record.SF = count("SF");
    record.GIDP = count("GIDP");
    // As in readSplit, the counts are divided only once the rates are done. OPS is a sum of rates
    // and is unaffected; runs created below take the divided AB.
    for (qint16* value :
        {&record.G, &record.AB, &record.R, &record.H, &record.Doubles, &record.Triples, &record.HR, &record.RBI,
            &record.BB, &record.SO, &record.SB, &record.CS, &record.HBP, &record.SH, &record.SF, &record.GIDP})
        *value = perSeason(*value, seasons);
    record.OPS = record.SLG + record.OBP;
    record.RunsCreated = record.SLG * record.OBP * record.AB;

    const auto lines = positions.constFind(fieldingKey(
        rs.field(QStringLiteral("playerID")), rs.field(QStringLiteral("yearID")), rs.field(QStringLiteral("stint"))));
    if (lines != positions.constEnd())
        for (size_t k = 0; k < lines->size() && k < record.POS.size(); ++k) {
            record.POS[k] = (*lines)[k].position;
            record.POSG[k] = (*lines)[k].games;
            record.POSStarts[k] = (*lines)[k].starts;
        }
    // Two of the four columns are tested to decide for them all. These starts are not divided by
    // the seasons.
    if (rs.hasField("GSvsL") && rs.hasField("DHvsR")) {
        record.Starts = {count("GSvsL"), count("GSvsR")};
        record.DHStarts = {count("DHvsL"), count("DHvsR")};
    }
    return record;
}

} // namespace

void loadBattingLines(Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set,
    TableLines& batting, TableLines& fielding, const FieldingRows* fieldingRows)
{
    auto rs
        = readsAllTeams(currentTeamId, allTeams) ? batting.everyLine(season) : batting.clubLines(season, currentTeamId);
    // Leaving here spares the reading of fielding lines and other clubs when there is nothing to
    // attach them to.
    if (rs.empty())
        return;
    // Positions come from the current team's fielding lines, also when every team is read.
    const FieldingLines positions
        = readFieldingLines(fieldingRows ? *fieldingRows : readFieldingRows(fielding.clubLines(season, currentTeamId)));
    set.ActualStats.reserve(size_t(rs.recordCount()));
    // Asked for after the lines are read, so that rows kept by clubLines can serve for it without
    // another query.
    const OtherClubs& otherClubs = batting.otherClubs(season);
    for (; !rs.eof(); rs.moveNext()) {
        set.ActualStats.push_back(readBattingLine(rs, positions, set));
        set.ActualStats.back().OtherClub = otherClubs.of(rs);
    }
}

} // namespace actualstats
