// The 1985 season as the Lahman import builds it, and a stand-in for the generators.
#include "Season1985.h"

#include "support/SeasonBuilder.h"
#include "transfer/lahman/import/LahmanTeamList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The part of each batting count credited against left-handers; the right-handed part is always
// taken as the remainder.
constexpr double LeftShare = 0.28;

// A null field reads as 0. The sums below rely on this, because SQL sum() over no rows is null: a
// player without a real line counts as all zeros.
int whole(const Recordset& rs, const char* name)
{
    return int(rs[QLatin1String(name)].orIfNull(0).toInt64());
}

// The right-hand count is the total less the rounded left-hand count, not a second rounding, so
// both halves add up to the total: 5 hits give round(1.4) = 1 and 4.
void splitBattingLines(Database& season)
{
    QStringList assignments;
    for (const char* count : {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH", "SF", "GIDP"}) {
        // Names such as 2B begin with a digit, which SQL accepts as a column only in quotes.
        const QString field = quoteIdentifier(QString::fromLatin1(count));
        assignments
            << QStringLiteral("vsLeft%1 = CAST(round(%2 * %3) AS INTEGER)").arg(count, field).arg(LeftShare)
            << QStringLiteral("vsRight%1 = %2 - CAST(round(%2 * %3) AS INTEGER)").arg(count, field).arg(LeftShare);
    }
    season.execute(QStringLiteral("UPDATE LahmanBatting SET ") + assignments.join(", "));
}

void estimateBatter(SeasonBuilder& builder, Database& season, const Recordset& batter)
{
    // An aggregate without GROUP BY returns one row even when nothing matches, so the line is read
    // without an eof() check. Several lines for the same team are added up.
    auto line = season.openRecordset(
        "SELECT sum(AB) AB, sum(H) H, sum(\"2B\") D, sum(\"3B\") T, sum(HR) HR, sum(BB) BB, sum(HBP) HBP, sum(SO) SO, "
        "sum(SB) SB, sum(SH) SH FROM LahmanBatting WHERE playerID = ? AND ZOLTTeamID = ?",
        {batter["LahmanPlayerID"], batter["teamID"]});
    // The minimum of 1 prevents a division by zero for a batter without a line, whose chances then
    // all become 0.
    const double pa = std::max(1, whole(line, "AB") + whole(line, "BB") + whole(line, "HBP"));
    const int doubles = whole(line, "D"), triples = whole(line, "T"), homers = whole(line, "HR");
    // Singles are the hits left over: 120 hits with 20 doubles, 2 triples and 8 homers leave 90,
    // or .18 of 500 appearances. The order must match the names in shares.
    const double chances[] = {(whole(line, "H") - doubles - triples - homers) / pa, doubles / pa, triples / pa,
        homers / pa, (whole(line, "BB") + whole(line, "HBP")) / pa, whole(line, "SO") / pa};
    const char* const shares[] = {"Singles", "Doubles", "Triples", "HR", "BBorHBP", "SO"};
    // Integer division: 7 steals rate 0, 20 rate 2, and 40 or more rate 5.
    Fields fields{
        {"runRating", std::min(5, whole(line, "SB") / 8)}, {"BuntRating", whole(line, "SH") >= 6 ? "A" : "C"}};
    for (const char* hand : {"vsL", "vsR"})
        for (int i = 0; i < 6; ++i)
            fields.emplace_back(QLatin1String(hand) + shares[i] + QStringLiteral("Chance"), chances[i]);

    // Equal games are settled by the earliest row, which keeps the slots repeatable.
    auto positions = season.openRecordset("SELECT POS, sum(G) G FROM LahmanFielding WHERE playerID = ? AND "
                                          "ZOLTTeamID = ? AND POS NOT IN ('P', 'OF') GROUP BY POS "
                                          "ORDER BY sum(G) DESC, min(_rowid_) LIMIT 8",
        {batter["LahmanPlayerID"], batter["teamID"]});
    // One rating point per 25 games: 60 games rate 2, 125 or more rate 5. Slots past the last
    // position found are not written.
    for (int slot = 1; !positions.eof(); positions.moveNext(), ++slot) {
        fields.emplace_back(QStringLiteral("Pos%1").arg(slot), positions["POS"]);
        fields.emplace_back(QStringLiteral("Pos%1Rating").arg(slot), std::min(5, whole(positions, "G") / 25));
    }
    builder.update("ZOLTBatters", "playerID", batter["playerID"], fields);
}

void estimatePitcher(SeasonBuilder& builder, Database& season, const Recordset& pitcher)
{
    auto line = season.openRecordset("SELECT sum(BFP) BFP, sum(H) H, sum(BB) BB, sum(HBP) HBP, sum(SO) SO, "
                                     "sum(HR) HR FROM LahmanPitching WHERE playerID = ? AND ZOLTTeamID = ?",
        {pitcher["LahmanPlayerID"], pitcher["teamID"]});
    const double faced = std::max(1, whole(line, "BFP"));
    const double hits = whole(line, "H"), walks = whole(line, "BB") + whole(line, "HBP");
    const double strikeouts = whole(line, "SO");
    // Half of what hits, walks and strikeouts leave becomes the out chance: 220, 80 and 200 of
    // 1000 batters leave .5, so .25. The floor of 0 matters when no batters faced are recorded but
    // hits are.
    builder.update("ZOLTPitchers", "playerID", pitcher["playerID"],
        {{"SOChance", strikeouts / faced}, {"BBorHBPChance", walks / faced}, {"AllowHitChance", hits / faced},
            {"HRIncreaseChance", whole(line, "HR") / faced},
            {"OutChance", std::max(0.0, 1 - (hits + walks + strikeouts) / faced) / 2}, {"HRReduceChance", 0.01}});
}

} // namespace

// The folder is declared before the program and so exists when it makes it. When the source can't
// be opened, only the error is set, so callers must check ok() before season().
Imported1985::Imported1985()
    : program(folder.makeProgram())
{
    auto opened = openLahmanSource(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"));
    source = std::move(opened.source);
    if (!source) {
        outcome.error = opened.message;
        return;
    }
    LahmanTeamList list = LoadLahmanTeams(*source);
    std::vector<int> all;
    // Team numbers run from 1 to the list's size, not from 0.
    for (int n = 1; n <= int(list.size()); ++n)
        all.push_back(n);
    MarkSelectedTeams(list, all);
    LahmanImportOptions options;
    options.SeasonNameTemp = QStringLiteral("1985 Season");
    options.ImportMinIPOuts = 90;
    options.ImportMinAB = 50;
    outcome = importLahmanSeason(*program, source->db(), list, options);
}

// Only derived columns are written, never the real totals they come from, so a second run gives
// the same values.
void estimateChartsFromRealLines(Database& season)
{
    SeasonBuilder builder(season);
    Transaction transaction(season);
    splitBattingLines(season);
    auto batters = season.openRecordset("SELECT playerID, LahmanPlayerID, teamID FROM ZOLTBatters");
    for (; !batters.eof(); batters.moveNext())
        estimateBatter(builder, season, batters);
    auto pitchers = season.openRecordset("SELECT playerID, LahmanPlayerID, teamID FROM ZOLTPitchers");
    for (; !pitchers.eof(); pitchers.moveNext())
        estimatePitcher(builder, season, pitchers);
    transaction.commit();
}

QStringList seasonTeamIds(Database& season)
{
    QStringList ids;
    auto rs = season.openRecordset("SELECT teamID FROM ZOLTTeams ORDER BY teamID");
    for (; !rs.eof(); rs.moveNext())
        ids << rs["teamID"].toText();
    return ids;
}
