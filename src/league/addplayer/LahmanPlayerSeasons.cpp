// A Lahman player's season lines and fielding lines.
#include "league/addplayer/LahmanPlayerSeasons.h"

#include "platform/db/Database.h"

#include <cmath>

namespace {

// Halves go to the even neighbour.
qint32 roundEven(double value)
{
    // nearbyint follows the current floating-point rounding mode, and the even rule is that mode's
    // default: 2.5 gives 2 and 3.5 gives 4.
    return qint32(std::nearbyint(value));
}

// Null and a stored 0 both come back as 0. A caller that wants another default for a missing count
// has to test the field itself.
qint32 count(const Value& value)
{
    return value.isNull() ? 0 : qint32(value.toInt64());
}

// The column order is part of battingLine's contract: it reads fields 0 to 3 as the heading and
// the 17 counts from field 4 on by position. A new column belongs at the end.
const QString battingRows = QStringLiteral(
    "SELECT teamID, yearID, stint, lgID, G, AB, R, H, \"2B\", \"3B\", HR, RBI, SB, CS, BB, IBB, SO, HBP, SH, SF, "
    "GIDP FROM Batting WHERE playerID = ? ORDER BY ord");
// pitchingLine reads the first 18 columns by position, up to R, and the five after it by name,
// because those need their own defaults.
const QString pitchingRows = QStringLiteral(
    "SELECT teamID, yearID, stint, lgID, W, L, G, GS, CG, SHO, SV, IPouts, H, ER, HR, BB, SO, R, ERA, WP, HBP, BAOpp, "
    "BFP FROM Pitching WHERE playerID = ? ORDER BY ord");

BattingSeasonLine battingLine(const Recordset& row)
{
    BattingSeasonLine line;
    line.teamID = row.field(0).toText();
    line.yearID = count(row.field(1));
    line.stint = qint16(row.field(2).isNull() ? 1 : count(row.field(2)));
    line.lgID = row.field(3).toText();
    // The pointers stand in the order of the query's columns from G to GIDP. Swapping two here
    // without swapping them in battingRows would silently exchange two statistics.
    qint32* counts[] = {&line.G, &line.AB, &line.R, &line.H, &line.Doubles, &line.Triples, &line.HR, &line.RBI,
        &line.SB, &line.CS, &line.BB, &line.IBB, &line.SO, &line.HBP, &line.SH, &line.SF, &line.GIDP};
    for (int at = 0; at < 17; ++at)
        *counts[at] = count(row.field(4 + at));
    // The loop has already turned a null into 0, so the row is asked again. Missing caught
    // stealing is estimated as 40 per cent of the steals: 10 SB give 4 CS. A stored 0 is kept.
    if (row.field("CS").isNull())
        line.CS = row.field("SB").isNull() ? 0 : roundEven(0.4 * line.SB);
    // Missing strikeouts are estimated as a fifth of the at-bats: 500 AB give 100 SO.
    if (row.field("SO").isNull())
        line.SO = row.field("AB").isNull() ? 0 : roundEven(0.2 * line.AB);
    // The tests for 0 keep a line without at-bats from dividing by 0; its average is 0.
    line.Avg = line.H != 0 && line.AB != 0 ? double(line.H) / line.AB : 0;
    // Sacrifice flies are not counted among the chances. With 150 H, 50 BB, 5 HBP and 500 AB the
    // result is 205 / 555, about 0.369.
    const qint32 reached = line.BB + line.H + line.HBP;
    const qint32 chances = line.BB + line.AB + line.HBP;
    line.OBP = reached != 0 && chances != 0 ? double(reached) / chances : 0;
    return line;
}

PitchingSeasonLine pitchingLine(const Recordset& row)
{
    PitchingSeasonLine line;
    line.teamID = row.field(0).toText();
    line.yearID = count(row.field(1));
    line.stint = qint16(row.field(2).isNull() ? 1 : count(row.field(2)));
    line.lgID = row.field(3).toText();
    // As in battingLine, the order has to match the query, here from W to R.
    qint32* counts[] = {&line.W, &line.L, &line.Games, &line.GS, &line.CG, &line.SHO, &line.SV, &line.IPOuts,
        &line.OppHits, &line.ER, &line.OppHR, &line.OppBB, &line.OppSO, &line.OppRuns};
    for (int at = 0; at < 14; ++at)
        *counts[at] = count(row.field(4 + at));
    // Unlike the defaults below, this one replaces a stored 0 as well as a null. 50 earned runs
    // give 54 runs; with no earned runs the value stays 0.
    if (line.OppRuns == 0)
        line.OppRuns = roundEven(1.08 * line.ER);
    line.ERA = row.field("ERA").isNull() ? 4.44 : row.field("ERA").toDouble();
    // Wild pitches and hit batters are estimated from games only when null. 30 games give 22.5,
    // which rounds to the even 22.
    line.WP = row.field("WP").isNull() ? roundEven(0.75 * line.Games) : count(row.field("WP"));
    line.OppHBP = row.field("HBP").isNull() ? roundEven(0.75 * line.Games) : count(row.field("HBP"));
    const Value& baOpp = row.field("BAOpp");
    // At-bats are worked back from the opponents' average where it is above 0: 180 hits at .250
    // give 720. Otherwise they come from hits and outs: 180 hits and 600 outs give 0.96 * 780 =
    // 748.8, so 749.
    line.OppAB = !baOpp.isNull() && baOpp.toDouble() > 0 ? roundEven(line.OppHits / baOpp.toDouble())
                                                         : roundEven(0.96 * (line.OppHits + line.IPOuts));
    const qint32 faced = count(row.field("BFP"));
    // This has to follow OppAB, from which the estimate is made: 720 at-bats give 763 batters
    // faced.
    line.BF = faced != 0 ? faced : roundEven(1.06 * line.OppAB);
    return line;
}

struct OutfieldGames {
    qint32 left = 0, centre = 0, right = 0;
};

// Games at each outfield side: the FieldingOF row, else the FieldingOFSplit rows (the layout of
// the newer releases); all 0 without either.
OutfieldGames LoadOutfieldGames(Database& staging, qint32 year, qint16 stint, const QString& playerID)
{
    // Both queries bind this one key, so their placeholders must stay in the order year, stint,
    // player.
    const Params key{year, stint, playerID};
    Recordset of = staging.openRecordset(QStringLiteral("SELECT Glf, Gcf, Grf FROM FieldingOF "
                                                        "WHERE yearID = ? AND stint = ? AND playerID = ? ORDER BY ord"),
        key);
    // The first FieldingOF row settles the matter even if its three counts are 0; the split table
    // is read only when there is no such row.
    if (!of.eof())
        return {count(of.field(0)), count(of.field(1)), count(of.field(2))};
    OutfieldGames games;
    Recordset split
        = staging.openRecordset(QStringLiteral("SELECT POS, G FROM FieldingOFSplit "
                                               "WHERE yearID = ? AND stint = ? AND playerID = ? ORDER BY ord"),
            key);
    // Several rows for one side add up, and a row for any other position is passed over.
    for (; !split.eof(); split.moveNext()) {
        const QString side = split.field(0).toText().toUpper();
        if (side == QLatin1String("LF"))
            games.left += count(split.field(1));
        else if (side == QLatin1String("CF"))
            games.centre += count(split.field(1));
        else if (side == QLatin1String("RF"))
            games.right += count(split.field(1));
    }
    return games;
}

// "NA" is what a season line shows when it has no fielding rows; hadRows tells the loader whether
// the line may set the import stint.
struct FieldingOfLine {
    QString POS = QStringLiteral("NA");
    bool hadRows = false;
};

// Appends the fielding lines of one year and stint, most games first; an "OF" row becomes a
// line per outfield side with games, its counts shared by the side's games. Returns the line's
// most-played position.
FieldingOfLine appendFielding(
    Database& staging, const QString& playerID, qint32 year, qint16 stint, std::vector<FieldingEntry>& fielding)
{
    FieldingOfLine result;
    Recordset rows = staging.openRecordset(QStringLiteral("SELECT Pos, G, PO, A, E, DP, PB FROM Fielding "
                                                          "WHERE playerID = ? AND yearID = ? AND stint = ? "
                                                          "ORDER BY G DESC, ord"),
        {playerID, year, stint});
    const int total = rows.recordCount();
    if (total == 0)
        return result;
    result.hadRows = true;
    // Provisional: the rows come most games first, so this is the position with the most games
    // until an "OF" row below is resolved to a side.
    result.POS = rows.field(0).toText();
    for (int j = 0; j < total; ++j) {
        rows.moveTo(j);
        const QString pos = rows.field(0).toText();
        // The entry takes double plays before errors while the query returns E before DP, hence
        // field 5 ahead of field 4.
        FieldingEntry entry{year, stint, pos, count(rows.field(1)), count(rows.field(2)), count(rows.field(3)),
            count(rows.field(5)), count(rows.field(4)), count(rows.field(6))};
        if (pos.compare(QLatin1String("OF"), Qt::CaseInsensitive) != 0) {
            fielding.push_back(entry);
            continue;
        }
        const OutfieldGames games = LoadOutfieldGames(staging, year, stint, playerID);
        if (games.left == 0 && games.centre == 0 && games.right == 0) {
            // Without side games there is nothing to share the counts among, so no entry is added.
            // Looking at the next row here is harmless to the loop, which moves to its row afresh
            // on each pass.
            if (j + 1 < total) {
                rows.moveTo(j + 1);
                result.POS = rows.field(0).toText();
            }
            continue;
        }
        const qint32 sides[] = {games.left, games.centre, games.right};
        const char* names[] = {"LF", "CF", "RF"};
        const float all = float(games.left + games.centre + games.right);
        for (int side = 0; side < 3; ++side) {
            if (sides[side] <= 0)
                continue;
            // With 80 games in left, 40 in centre and 240 putouts, the entries get 160 and 80.
            // Each side is rounded on its own, so the shares need not add up to the row's total.
            // Games are the side's own count, and passed balls are 0.
            const float share = float(sides[side]) / all;
            fielding.push_back({year, stint, QString::fromLatin1(names[side]), sides[side],
                roundEven(entry.PO * double(share)), roundEven(entry.A * double(share)),
                roundEven(entry.DP * double(share)), roundEven(entry.E * double(share)), 0});
        }
        // A side must have strictly more games than both others: 80, 40 and 20 give LF. When two
        // sides share the lead, as with 60, 60 and 20, POS stays as it was.
        for (int side = 0; side < 3; ++side)
            if (sides[side] > sides[(side + 1) % 3] && sides[side] > sides[(side + 2) % 3])
                result.POS = QString::fromLatin1(names[side]);
    }
    return result;
}

} // namespace

PlayerSeasons LoadLahmanPlayerSeasons(Database& staging, const QString& playerID)
{
    PlayerSeasons seasons;
    Recordset batting = staging.openRecordset(battingRows, {playerID});
    Recordset pitching = staging.openRecordset(pitchingRows, {playerID});
    const int battingCount = batting.recordCount();
    const int pitchingCount = pitching.recordCount();
    // With 10 batting rows, 5 pitching rows make a pitcher (5 is not more than 5) and 4 make a
    // batter. The second test makes a player with no rows at all a batter.
    seasons.kind = 0.5 * battingCount > pitchingCount || pitchingCount < 1 ? ImportKind::Batter : ImportKind::Pitcher;

    for (; !batting.eof(); batting.moveNext()) {
        BattingSeasonLine line = battingLine(batting);
        // Fielding is loaded once per batting line, in list order, and collected in one vector;
        // year and stint in each entry tie it back to its line.
        const FieldingOfLine fielding = appendFielding(staging, playerID, line.yearID, line.stint, seasons.fielding);
        line.POS = fielding.POS;
        // The last batting line with fielding rows wins. Fielding brought in by a pitching line
        // below does not touch the stint.
        if (fielding.hadRows)
            seasons.ImportSeasonStint = line.stint;
        seasons.batting.push_back(std::move(line));
    }
    // A batter's pitching rows have served only to decide his kind and are not kept.
    if (seasons.kind == ImportKind::Pitcher) {
        for (; !pitching.eof(); pitching.moveNext()) {
            PitchingSeasonLine line = pitchingLine(pitching);
            // A pitching line without a batting line of its year and stint brings its own fielding.
            const bool paired = std::any_of(seasons.batting.begin(), seasons.batting.end(),
                [&](const BattingSeasonLine& b) { return b.yearID == line.yearID && b.stint == line.stint; });
            if (!paired)
                appendFielding(staging, playerID, line.yearID, line.stint, seasons.fielding);
            seasons.pitching.push_back(std::move(line));
        }
    }
    // The year comes from the last listed line in table order, not from a search for the highest.
    // A player without lines keeps the default.
    if (seasons.listedCount() > 0)
        seasons.ImportSeasonYear = seasons.listedYear(seasons.listedCount() - 1);
    return seasons;
}

// The items must stay in the order of the season vectors, since the import's selection consists of
// indexes into this list.
QStringList lahmanSeasonListItems(Database& staging, const PlayerSeasons& seasons)
{
    QStringList items;
    auto teamName = [&](const QString& teamID, qint32 year) {
        // The year is part of the lookup because a team's name is stored per season.
        const Value name = staging.scalar(
            QStringLiteral("SELECT name FROM Teams WHERE teamID = ? AND yearID = ? ORDER BY ord LIMIT 1"),
            {teamID, year});
        return name.isNull() ? teamID : name.toText();
    };
    if (seasons.kind == ImportKind::Pitcher)
        for (const PitchingSeasonLine& line : seasons.pitching)
            items << pitchingLineText(line, teamName(line.teamID, line.yearID));
    else
        for (const BattingSeasonLine& line : seasons.batting)
            items << battingLineText(line, teamName(line.teamID, line.yearID));
    return items;
}
