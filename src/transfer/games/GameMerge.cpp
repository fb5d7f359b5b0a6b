// One imported game merged into the season.
#include "transfer/games/GameMerge.h"

#include "transfer/games/GameExportFields.h"
#include "transfer/games/ImportedPlayerLines.h"
#include "transfer/games/LaterPlayerEntries.h"

#include "data/ScheduleDates.h"
#include "game/posting/BracketAdvance.h"
#include "game/posting/PostingContext.h"
#include "game/posting/TeamRowPosting.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"

#include <QStringList>

namespace {

using Rec = ScheduleExportRecord;

// The record's statistics of one side, as its team row adds them (the hits and runs go with the
// result, the shutout is the posting's own).
struct SideStatistics {
    // Member pointers let one function post either side. Both constants below fill this struct by
    // position, and all entries up to OppH have the same type, so two swapped entries would still
    // compile and book a count in the wrong column. Add a field at the same place here and in both
    // lists.
    std::int16_t Rec::*AB, Rec::*H, Rec::*Doubles, Rec::*Triples, Rec::*HR, Rec::*RBI, Rec::*SB, Rec::*CS, Rec::*BB,
        Rec::*SO, Rec::*HBP, Rec::*SH, Rec::*SF, Rec::*GIDP, Rec::*IPOuts, Rec::*OppBB, Rec::*OppSO, Rec::*ER,
        Rec::*OppHR, Rec::*OppHBP, Rec::*CG, Rec::*GS, Rec::*Games, Rec::*SV, Rec::*PitcherAutoOuts, Rec::*PutOuts,
        Rec::*Assists, Rec::*Errors, Rec::*DoublePlays, Rec::*OpponentSB, Rec::*OpponentCS, Rec::*PassBalls,
        Rec::*GreatDefensivePlays, Rec::*OppH;
    // The scores are unsigned bytes, unlike the 16-bit counts, so they stand apart and have no
    // place in the pair table of addSideStatistics.
    std::uint8_t Rec::*score;
    std::uint8_t Rec::*opponentScore;
};

// The last two entries are the side's own score and then the other side's, so here VisitorScore
// comes before HomeScore.
const SideStatistics Visitor{&Rec::VisitorAB, &Rec::VisitorH, &Rec::Visitor2B, &Rec::Visitor3B, &Rec::VisitorHR,
    &Rec::VisitorRBI, &Rec::VisitorSB, &Rec::VisitorCS, &Rec::VisitorBB, &Rec::VisitorSO, &Rec::VisitorHBP,
    &Rec::VisitorSH, &Rec::VisitorSF, &Rec::VisitorGIDP, &Rec::VisitorIPOuts, &Rec::VisitorOppBB, &Rec::VisitorOppSO,
    &Rec::VisitorER, &Rec::VisitorOppHR, &Rec::VisitorOppHBP, &Rec::VisitorCG, &Rec::VisitorGS, &Rec::VisitorGames,
    &Rec::VisitorSV, &Rec::VisitorPitcherAutoOuts, &Rec::VisitorPutOuts, &Rec::VisitorAssists, &Rec::VisitorErrors,
    &Rec::VisitorDoublePlays, &Rec::VisitorOpponentSB, &Rec::VisitorOpponentCS, &Rec::VisitorPassBalls,
    &Rec::VisitorGreatDefensivePlays, &Rec::VisitorOppH, &Rec::VisitorScore, &Rec::HomeScore};

// The same order as Visitor with the scores turned round: HomeScore is the own score, VisitorScore
// the opponent's.
const SideStatistics Home{&Rec::HomeAB, &Rec::HomeH, &Rec::Home2B, &Rec::Home3B, &Rec::HomeHR, &Rec::HomeRBI,
    &Rec::HomeSB, &Rec::HomeCS, &Rec::HomeBB, &Rec::HomeSO, &Rec::HomeHBP, &Rec::HomeSH, &Rec::HomeSF, &Rec::HomeGIDP,
    &Rec::HomeIPOuts, &Rec::HomeOppBB, &Rec::HomeOppSO, &Rec::HomeER, &Rec::HomeOppHR, &Rec::HomeOppHBP, &Rec::HomeCG,
    &Rec::HomeGS, &Rec::HomeGames, &Rec::HomeSV, &Rec::HomePitcherAutoOuts, &Rec::HomePutOuts, &Rec::HomeAssists,
    &Rec::HomeErrors, &Rec::HomeDoublePlays, &Rec::HomeOpponentSB, &Rec::HomeOpponentCS, &Rec::HomePassBalls,
    &Rec::HomeGreatDefensivePlays, &Rec::HomeOppH, &Rec::HomeScore, &Rec::VisitorScore};

// Changes the row in memory only; mergeTeam writes it later. H and OppH are missing from the pairs
// because mergeTeam hands them to countGameResult.
void addSideStatistics(const Rec& game, const SideStatistics& s, TeamSeasonRow& team)
{
    // The season totals are 64-bit and the game's items 16-bit, so each item is widened before it
    // is added: 5400 at-bats and 34 more give 5434. Negative items would lower the total, as
    // nothing here checks the sign.
    const std::pair<std::int64_t TeamSeasonRow::*, std::int16_t Rec::*> sums[] = {{&TeamSeasonRow::AB, s.AB},
        {&TeamSeasonRow::Doubles, s.Doubles}, {&TeamSeasonRow::Triples, s.Triples}, {&TeamSeasonRow::HR, s.HR},
        {&TeamSeasonRow::RBI, s.RBI}, {&TeamSeasonRow::SB, s.SB}, {&TeamSeasonRow::CS, s.CS},
        {&TeamSeasonRow::BB, s.BB}, {&TeamSeasonRow::SO, s.SO}, {&TeamSeasonRow::HBP, s.HBP},
        {&TeamSeasonRow::SH, s.SH}, {&TeamSeasonRow::SF, s.SF}, {&TeamSeasonRow::GIDP, s.GIDP},
        {&TeamSeasonRow::IPOuts, s.IPOuts}, {&TeamSeasonRow::OppBB, s.OppBB}, {&TeamSeasonRow::OppSO, s.OppSO},
        {&TeamSeasonRow::ER, s.ER}, {&TeamSeasonRow::OppHR, s.OppHR}, {&TeamSeasonRow::OppHBP, s.OppHBP},
        {&TeamSeasonRow::CG, s.CG}, {&TeamSeasonRow::GS, s.GS}, {&TeamSeasonRow::Games, s.Games},
        {&TeamSeasonRow::SV, s.SV}, {&TeamSeasonRow::PitcherAutoOuts, s.PitcherAutoOuts},
        {&TeamSeasonRow::PutOuts, s.PutOuts}, {&TeamSeasonRow::Assists, s.Assists}, {&TeamSeasonRow::Errors, s.Errors},
        {&TeamSeasonRow::DoublePlays, s.DoublePlays}, {&TeamSeasonRow::OpponentSB, s.OpponentSB},
        {&TeamSeasonRow::OpponentCS, s.OpponentCS}, {&TeamSeasonRow::PassBalls, s.PassBalls},
        {&TeamSeasonRow::GreatDefensivePlays, s.GreatDefensivePlays}};
    for (const auto& [total, item] : sums)
        team.*total += game.*item;
}

// The schedule row takes the game unless it was played or imported meanwhile.
void writeScheduleRow(const PostingContext& ctx, const Rec& game)
{
    // The two lists grow in step because values are bound to the question marks by position.
    // Whoever adds an assignment with a "?" must add its value at the same point.
    QStringList assignments{
        QStringLiteral("VisitorScore = ?"), QStringLiteral("HomeScore = ?"), QStringLiteral("Innings = ?")};
    Params values{game.VisitorScore, game.HomeScore, game.Innings};
    // The export's own field list supplies the columns, so an item's name must also be its column
    // name in the schedule table. A Count item has to point at a 16-bit member, or std::get
    // throws.
    for (const ExportField<Rec>& field : exportFieldsOf<Rec>()) {
        if (field.kind != ExportItemKind::Count)
            continue;
        assignments << quoteIdentifier(QLatin1String(field.name)) + QStringLiteral(" = ?");
        values.emplace_back(game.*std::get<std::int16_t Rec::*>(field.member));
    }
    // The plan compared these series fields with the row and read a NULL there as 0, so for a
    // planned game this changes no number but may turn a NULL into a stored 0.
    if (ctx.tourney) {
        assignments << QStringLiteral("SeriesNbr = ?") << QStringLiteral("AdvanceToSeriesNbr = ?")
                    << QStringLiteral("AdvanceToSeriesNbrL = ?") << QStringLiteral("GamesNeededToWin = ?")
                    << QStringLiteral("LosersBracket = ?");
        values.insert(values.end(),
            {game.SeriesNbr, game.AdvanceToSeriesNbr, game.AdvanceToSeriesNbrL, game.GamesNeededToWin,
                game.LosersBracket});
    } else {
        assignments << QStringLiteral("DivGame = ?");
        values.emplace_back(game.DivGame != 0);
    }
    // These three are literals without a question mark and so add nothing to the values.
    assignments << QStringLiteral("Imported = 1") << QStringLiteral("Exported = 1") << QStringLiteral("Played = 1");
    // Has to be the last value, since the question mark of the WHERE clause follows all those of
    // the SET list.
    values.emplace_back(game.GameID);
    // The WHERE clause repeats the plan's tests at the moment of writing, with a NULL flag
    // counting as not set. A row that was played since the plan was built matches nothing, and the
    // count comes back as 0.
    const int changed = ctx.db.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE GameID = ? AND IFNULL(Played, 0) = 0 AND IFNULL(Imported, 0) = 0")
            .arg(quoteIdentifier(ctx.tables.schedule), assignments.join(QStringLiteral(", "))),
        values);
    if (changed != 1)
        throw DbError(DbErrorCode::NoCurrentRecord,
            QStringLiteral("game %1 is no longer an unplayed game of this season's schedule").arg(game.GameID));
}

// Turns a missing row into an exception, so mergeTeam can work on a row without testing for one.
TeamSeasonRow teamRow(const PostingContext& ctx, std::int32_t teamIdx)
{
    auto row = readTeamRow(ctx, teamIdx);
    if (!row)
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("Team data error - contact Tarquel"));
    return std::move(*row);
}

// One side's team row, as a posted game's side counts it; returns the result.
GameResult mergeTeam(const PostingContext& ctx, const Rec& game, const SideStatistics& side, bool homeSide,
    std::int32_t teamIdx, std::int32_t opponentIdx)
{
    TeamSeasonRow team = teamRow(ctx, teamIdx);
    // The flags and scores are seen from this side: in a 5-3 visitor win the visitor's call passes
    // 5 and 3, the home call 3 and 5.
    const GameResult result = countGameResult(ctx, team, homeSide, game.DivGame != 0, game.*side.score, game.*side.H,
        game.*side.opponentScore, game.*side.OppH);
    addSideStatistics(game, side, team);
    // Each side is judged by the other's score alone, so a scoreless tie gives both teams a
    // shutout.
    if (game.*side.opponentScore == 0)
        team.SHO += 1;
    // The rates are worked out from the totals, so both calls must follow the additions above and
    // come before the row is written; earlier they would lag one game behind.
    computeTeamBattingRates(team);
    computeTeamPitchingAndFieldingRates(team);
    writeTeamRow(ctx, teamIdx, team);
    if (result == GameResult::Won && !ctx.tourney)
        creditHeadToHeadWin(ctx, teamIdx, opponentIdx);
    return result;
}

// Returns pointers into the given vector, in its order, so they hold only while that vector is
// left unchanged.
template <class Line>
std::vector<const Line*> linesOf(const std::vector<Line>& lines, std::int32_t gameId, const QString& teamId)
{
    std::vector<const Line*> found;
    for (const Line& line : lines)
        if (line.GameID == gameId && line.TeamID == teamId)
            found.push_back(&line);
    return found;
}

} // namespace

void MergeImportedGame(Database& db, const LeagueRules& rules, bool tourneyMode, const ImportGameEntry& entry,
    const ImportedGameFiles& files)
{
    // entry.record is a position in ImportedGames, so the entry must come from a plan built on
    // these same files. A position past the end throws std::out_of_range, not DbError.
    const Rec& game = files.ImportedGames.at(entry.record);
    const QDate date = scheduleDate(game.GameDate);
    SeriesValues series;
    series.TourneyRound = game.TourneyRound;
    series.GamesNeededToWin = game.GamesNeededToWin;
    series.SeriesNbr = game.SeriesNbr;
    series.AdvanceToSeriesNbr = game.AdvanceToSeriesNbr;
    series.AdvanceToSeriesNbrL = game.AdvanceToSeriesNbrL;
    series.LosersBracket = game.LosersBracket;
    const PostingContext ctx{db, rules, tourneyMode, false, PostingTables::forMode(tourneyMode), game.GameID, date,
        scheduleDateText(date), std::int16_t(date.dayOfYear()), series};

    // Read before this game's row is marked played and its lines are logged.
    const LaterPlayerEntries visitorEntries(ctx, entry.visitorIdx, entry.visitorID, files);
    const LaterPlayerEntries homeEntries(ctx, entry.homeIdx, entry.homeID, files);
    // Comes before the other writes of this function, so a game that is no longer open raises its
    // error before a team or player row is touched.
    writeScheduleRow(ctx, game);
    const GameResult visitorResult = mergeTeam(ctx, game, Visitor, false, entry.visitorIdx, entry.homeIdx);
    const GameResult homeResult = mergeTeam(ctx, game, Home, true, entry.homeIdx, entry.visitorIdx);
    for (const auto& team : {std::pair{entry.visitorID, &visitorEntries}, std::pair{entry.homeID, &homeEntries}}) {
        const QString& teamId = team.first;
        const LaterPlayerEntries* entries = team.second;
        MergeImportedBatterLines(ctx, teamId, linesOf(files.ImportedBatterLines, game.GameID, teamId),
            [entries](std::int32_t playerId) { return entries->takesLine(false, playerId); });
        MergeImportedPitcherLines(ctx, teamId, linesOf(files.ImportedPitcherLines, game.GameID, teamId),
            [entries](std::int32_t playerId) { return entries->takesLine(true, playerId); });
    }
    // A state of either team is put to that team's own entries; one of neither team would pass
    // unasked, but the plan leaves out games that hold such a state.
    std::vector<const PlayerStateExportRecord*> states;
    for (const PlayerStateExportRecord& state : files.ImportedPlayerStates)
        if (state.GameID == game.GameID
            && (state.TeamID == entry.visitorID    ? visitorEntries.takesState(state)
                    : state.TeamID == entry.homeID ? homeEntries.takesState(state)
                                                   : true))
            states.push_back(&state);
    // Follows the lines of both teams, because a line also writes injury and rest to the player's
    // row and the archive's state is to be the last word.
    MergeImportedPlayerStates(ctx, states);
    if (!tourneyMode)
        return;
    // Runs after both team rows and the schedule row are written. A side that did not win counts
    // as 0 without a query, since this game cannot have completed the series for it; after a tie
    // both are 0.
    const auto winsOf = [&](GameResult result, std::int32_t teamIdx) {
        return result == GameResult::Won ? seriesWinsOf(db, game.SeriesNbr, teamIdx) : std::int16_t(0);
    };
    const std::int16_t visitorWins = winsOf(visitorResult, entry.visitorIdx);
    const std::int16_t homeWins = winsOf(homeResult, entry.homeIdx);
    BracketMove move{game.SeriesNbr, game.AdvanceToSeriesNbr, game.AdvanceToSeriesNbrL, game.GamesNeededToWin,
        visitorWins, homeWins, entry.visitorIdx, entry.homeIdx, false};
    if (!seriesDecided(move))
        return;
    UpdateTourneyBracket(db, move);
    // A series number of 0 means the loser moves nowhere. Otherwise the same move is sent a second
    // time with the flag set, for the loser's series.
    if (move.AdvanceToSeriesNbrL != 0) {
        move.losersBracket = true;
        UpdateTourneyBracket(db, move);
    }
}
