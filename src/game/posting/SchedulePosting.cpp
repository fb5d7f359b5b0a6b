// The schedule row of a posted game.
#include "game/posting/SchedulePosting.h"

#include "game/posting/Counting.h"
#include "game/posting/PostingContext.h"
#include "game/posting/PostingSql.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"
#include "state/game/GameState.h"
#include "state/game/PitchersGames.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Checks a game's schedule row and writes its result there. checkScheduleRow only reads;
// PostScheduleResult adds to what the row already holds without looking at Played, so the check
// has to come first or a second posting would count the game twice. sideSums reduces a side to a
// fixed list of column names and amounts, and that one list shapes the UPDATE and supplies its
// values. resultFileNames picks the file names that go into the row with them.
QString bareName(const QString& path)
{
    // The later of the two separators counts, so out\day1/box.txt gives box.txt. With neither,
    // both searches give -1 and the whole text is kept.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

// One statistic of a side added to the row's value.
struct SideSum {
    // The column's name without its Visitor or Home prefix, which PostScheduleResult puts before
    // it.
    const char* name;
    std::int64_t amount;
};

auto sideSums(const GameSide& side)
{
    // Indexed in the order of counts below; the list returned at the end picks the sums out by the
    // same numbers, so a statistic put in the middle shifts all three.
    std::int64_t batting[14] = {};
    for (const GameBatterEntry& b : side.GameBatters) {
        const std::int16_t counts[]
            = {b.H, b.AB, b.Doubles, b.Triples, b.HR, b.RBI, b.SB, b.CS, b.BB, b.SO, b.HBP, b.SH, b.SF, b.GIDP};
        for (size_t k = 0; k < std::size(counts); ++k)
            batting[k] += counts[k];
    }
    std::int64_t fielding[7] = {};
    std::int16_t mostDoublePlays = 0;
    for (const GameFielderEntry& f : side.GameFielders) {
        // These entries add nothing to the side's fielding, double plays included.
        if (f.Position == QLatin1String("PH") || f.Position == QLatin1String("DH") || f.Position == QLatin1String("PR"))
            continue;
        const std::int16_t counts[]
            = {f.PutOuts, f.Assists, f.Errors, f.PassBalls, f.OpponentSB, f.OpponentCS, f.GreatDefensivePlays};
        for (size_t k = 0; k < std::size(counts); ++k)
            fielding[k] += counts[k];
        // The highest figure of one fielder, not the sum: fielders with 2, 1 and 1 double plays
        // give the side 2.
        mostDoublePlays = std::max(mostDoublePlays, f.DoublePlays);
    }
    std::int64_t pitching[8] = {};
    std::int64_t saves = 0;
    const std::vector<PitchersGame> games = PitchersGames(side.UsedPitchers);
    for (const PitchersGame& game : games) {
        const UsedPitcherSlot& p = game.line();
        const std::int16_t counts[]
            = {p.IPOuts, p.OppHits, p.OppBB, p.OppSO, p.ER, p.OppHR, p.OppHBP, p.PitcherAutoOuts};
        for (size_t k = 0; k < std::size(counts); ++k)
            pitching[k] += counts[k];
        saves += p.SaveFlag ? 1 : 0;
    }
    const bool onlyPitcher = games.size() == 1;
    // onlyPitcher is tested first, so front() is never called on an empty list.
    const bool shutOut = onlyPitcher && games.front().line().OppRuns == 0;
    return std::to_array<SideSum>({{"H", batting[0]}, {"AB", batting[1]}, {"2B", batting[2]}, {"3B", batting[3]},
        {"HR", batting[4]}, {"RBI", batting[5]}, {"SB", batting[6]}, {"CS", batting[7]}, {"BB", batting[8]},
        {"SO", batting[9]}, {"HBP", batting[10]}, {"SH", batting[11]}, {"SF", batting[12]}, {"GIDP", batting[13]},
        {"PutOuts", fielding[0]}, {"Assists", fielding[1]}, {"Errors", fielding[2]}, {"PassBalls", fielding[3]},
        {"OpponentSB", fielding[4]}, {"OpponentCS", fielding[5]}, {"GreatDefensivePlays", fielding[6]},
        {"DoublePlays", mostDoublePlays}, {"IPOuts", pitching[0]}, {"OppH", pitching[1]}, {"OppBB", pitching[2]},
        {"OppSO", pitching[3]}, {"ER", pitching[4]}, {"OppHR", pitching[5]}, {"OppHBP", pitching[6]},
        {"CG", onlyPitcher ? 1 : 0}, {"SHO", shutOut ? 1 : 0}, {"GS", games.empty() ? 0 : 1},
        {"Games", std::int64_t(games.size())}, {"SV", saves}, {"PitcherAutoOuts", pitching[7]}});
}

} // namespace

ResultFileNames resultFileNames(bool saveScoreSheet, bool saveBoxScore, bool excel, const QString& excelPath,
    const QString& scoreSheetPath, const QString& boxScorePath)
{
    ResultFileNames names;
    if (excel) {
        // With Excel a single file covers both choices, so only the first name is filled.
        if (saveScoreSheet || saveBoxScore)
            names.resultsFile1 = bareName(excelPath);
        return names;
    }
    if (saveBoxScore)
        names.resultsFile1 = bareName(boxScorePath);
    if (saveScoreSheet)
        names.resultsFile2 = bareName(scoreSheetPath);
    return names;
}

ScheduleRowState checkScheduleRow(const PostingContext& ctx)
{
    const QString& text = sqlOnce(ctx.tables.schedule, [&] {
        return QStringLiteral("SELECT Played FROM %1 WHERE GameID = ?").arg(quoteIdentifier(ctx.tables.schedule));
    });
    Recordset rs = ctx.db.openRecordset(text, {ctx.gameId});
    // A missing row and a duplicated GameID get the same answer.
    if (rs.recordCount() != 1)
        return ScheduleRowState::NotFoundOnce;
    // A null Played counts as not played.
    return rs.field(0).orIfNull(false).toBool() ? ScheduleRowState::AlreadyPlayed : ScheduleRowState::Ready;
}

void PostScheduleResult(
    const PostingContext& ctx, const GameState& game, bool divisionGame, const ResultFileNames& files)
{
    // Checked before the statement is built, ahead of any write.
    requireFits(game.Visitor.Runs, FieldWidth::Byte, "VisitorScore");
    requireFits(game.Home.Runs, FieldWidth::Byte, "HomeScore");
    requireFits(game.Inning, FieldWidth::Byte, "Innings");
    const bool file1 = !files.resultsFile1.isEmpty();
    const bool file2 = !files.resultsFile2.isEmpty();
    // The key carries the three flags that change the text: outside tournament mode with only the
    // first file the digit is 2.
    const QString& text = sqlOnce(sqlKey(ctx.tables.schedule, ctx.tourney, file1, file2), [&] {
        QStringList assignments{QStringLiteral("Played = 1"), QStringLiteral("VisitorScore = ?"),
            QStringLiteral("HomeScore = ?"), QStringLiteral("Innings = ?")};
        // Only the names are used here, and they are the same for every side, so the visitors'
        // list serves for both prefixes. The amounts must not enter the text, which is kept for
        // later games.
        for (const char* prefix : {"Visitor", "Home"})
            for (const SideSum& sum : sideSums(game.Visitor)) {
                const QString column = quoteIdentifier(QLatin1String(prefix) + QLatin1String(sum.name));
                // IFNULL lets a column that is still null start from 0; null plus a number would
                // stay null.
                assignments << QStringLiteral("%1 = IFNULL(%1, 0) + ?").arg(column);
            }
        if (!ctx.tourney)
            assignments << QStringLiteral("DivGame = ?");
        if (file1)
            assignments << QStringLiteral("ResultsFile1 = ?");
        if (file2)
            assignments << QStringLiteral("ResultsFile2 = ?");
        return QStringLiteral("UPDATE %1 SET %2 WHERE GameID = ?")
            .arg(quoteIdentifier(ctx.tables.schedule), assignments.join(QStringLiteral(", ")));
    });
    BoundStatement update = ctx.db.bound(text);
    // Played is written into the text as 1 and has no mark, so binding starts with the score.
    update << game.Visitor.Runs << game.Home.Runs << game.Inning;
    // Visitors before home, as the prefixes are ordered in the text.
    for (const GameSide* side : {&game.Visitor, &game.Home})
        for (const SideSum& sum : sideSums(*side))
            update << sum.amount;
    if (!ctx.tourney)
        update << divisionGame;
    // Without a name the column is left out, so whatever the row holds there stays.
    if (file1)
        update << files.resultsFile1;
    if (file2)
        update << files.resultsFile2;
    // Last, because the mark in the WHERE clause follows all the assignments.
    update << ctx.gameId;
    update.execute();
}
