// The posting driver and one side's posting.
#include "game/posting/PostingDriver.h"

#include "data/ScheduleDates.h"
#include "data/TeamStreaks.h"
#include "data/TourneyText.h"
#include "data/schema/RowJournal.h"
#include "game/posting/BracketAdvance.h"
#include "game/posting/CombinedRows.h"
#include "game/posting/FieldingPosting.h"
#include "game/posting/HeldRows.h"
#include "game/posting/PlayerLines.h"
#include "game/posting/PostingContext.h"
#include "game/posting/ResultsLog.h"
#include "game/posting/SidePostingData.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "program/Program.h"
#include "reports/kit/ReportSource.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

const QString SaveGameStats = QStringLiteral("Save Game Stats");
const QString SavePlayerStats = QStringLiteral("Save Team and Player Stats");

Prompt refusal(const char* id, const QString& text, const QString& title)
{
    return Prompt{QLatin1String(id), text, title, PromptButtons::OK, PromptTone::Refusal};
}

Prompt alreadyPosted()
{
    return refusal(
        "GameAlreadyPosted", QStringLiteral("The stats of this game have already been saved."), SaveGameStats);
}

// The team row: the one a batch holds, or read.
std::optional<TeamSeasonRow> heldOrReadTeamRow(const PostingContext& ctx, std::int32_t teamIdx)
{
    if (ctx.held)
        if (const auto held = ctx.held->teams.find(teamIdx); held != ctx.held->teams.end())
            return held->second;
    return readTeamRow(ctx, teamIdx);
}

// Whether a combined row the posting may write is also the row of a player the batch holds or
// reads: its own copy in the batch would then be wrong.
bool combinedRowMayBeHeld(const HeldRows& held, const GameState& game)
{
    QSet<std::int32_t> combined;
    for (Side s : BothSides) {
        for (const BatterRecord& b : game.side(s).Batters)
            if (b.CombinedPlayerID != 0)
                combined.insert(b.CombinedPlayerID);
        for (const PitcherRecord& p : game.side(s).Pitchers)
            if (p.CombinedPlayerID != 0)
                combined.insert(p.CombinedPlayerID);
    }
    if (combined.isEmpty())
        return false;
    for (Side s : BothSides) {
        for (const BatterRecord& b : game.side(s).Batters)
            if (combined.contains(b.playerID))
                return true;
        for (const PitcherRecord& p : game.side(s).Pitchers)
            if (combined.contains(p.playerID))
                return true;
    }
    return std::any_of(combined.begin(), combined.end(), [&](std::int32_t id) { return held.holdsPlayer(id); });
}

// The game's date as a number, yyyymmdd (ScheduleDayNumber): the day the streaks count it on. The
// set-up took it from the game's schedule row.
std::int32_t scheduledDay(const PostingContext& ctx)
{
    const QDate& date = ctx.gameDate;
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

// What a posting in a batch wrote, held once it is in the season.
void holdPosted(const PostingContext& ctx, const GameState& game, SidePostingData (&sides)[2])
{
    for (Side s : BothSides) {
        SidePostingData& data = sides[int(s)];
        ctx.held->teams[game.side(s).TeamIdx] = data.team;
        ctx.held->teamsDue.insert(game.side(s).TeamIdx);
        holdWrittenBatterRows(ctx, data.team.teamID, data.batters, data.writtenBatters);
        holdWrittenPitcherRows(ctx, data.team.teamID, data.pitchers, data.writtenPitchers);
        ctx.held->fielding[data.team.teamID] = std::move(data.fielding);
        ctx.held->clubsToWrite.insert(data.team.teamID);
        ctx.held->journalDue.insert(data.team.teamID);
        ctx.held->streaksDue.insert(game.side(s).TeamIdx);
    }
    const GameSide& visitors = game.Visitor;
    const GameSide& home = game.Home;
    const std::int32_t day = scheduledDay(ctx);
    ctx.held->addPlayedGame(visitors.TeamIdx, {ctx.gameId, visitors.Runs > home.Runs, day});
    if (home.TeamIdx != visitors.TeamIdx)
        ctx.held->addPlayedGame(home.TeamIdx, {ctx.gameId, home.Runs > visitors.Runs, day});
}

// The check before anything is written: the first problem found, in the order of the posting.
std::optional<Prompt> checkSeason(const PostingContext& ctx, const GameState& game, SidePostingData (&sides)[2])
{
    switch (checkScheduleRow(ctx)) {
    case ScheduleRowState::NotFoundOnce:
        return refusal("ScheduleDataError", QStringLiteral("Schedule data error - contact Tarquel"), SaveGameStats);
    case ScheduleRowState::AlreadyPlayed:
        return alreadyPosted();
    case ScheduleRowState::Ready:
        break;
    }
    for (Side s : BothSides) {
        const GameSide& side = game.side(s);
        SidePostingData& data = sides[int(s)];
        auto team = heldOrReadTeamRow(ctx, side.TeamIdx);
        if (!team)
            return refusal("TeamDataError", QStringLiteral("Team data error - contact Tarquel"), SaveGameStats);
        data.team = std::move(*team);
        QSet<qint32> batters;
        QSet<qint32> pitchers;
        for (const GameBatterEntry& line : side.GameBatters)
            (line.PlayerType == QLatin1String("P") ? pitchers : batters).insert(line.PlayerID);
        for (const UsedPitcherSlot& slot : side.UsedPitchers)
            pitchers.insert(slot.PitcherID);
        if (!readBatterRows(ctx, data.team.teamID, side.Batters, batters, data.batters))
            return refusal(
                "BatterDatabaseError", QStringLiteral("Batter database error - contact Tarquel"), SavePlayerStats);
        if (!readPitcherRows(ctx, data.team.teamID, side.Pitchers, pitchers, data.pitchers))
            return refusal(
                "PitcherDatabaseError", QStringLiteral("Pitcher database error - contact Tarquel"), SavePlayerStats);
    }
    return std::nullopt;
}

// One side's posting, with the visitors and the home team differing only where a branch says.
void PostSideStats(const PostingContext& ctx, const GameState& game, Side s, SidePostingData& data,
    const SidePostingData& opponentData)
{
    const GameSide& side = game.side(s);
    const GameSide& opponent = game.side(opposite(s));
    TeamSeasonRow& team = data.team;
    data.result = countGameResult(ctx, team, s == Side::Home, team.divIdx == opponentData.team.divIdx, side.Runs,
        side.Hits, opponent.Runs, opponent.Hits);
    postBattingLines(side, data);
    postPitchingLines(ctx, side, data);
    countDownInjuries(ctx, data);
    if (opponent.Runs == 0)
        team.SHO += 1;
    PostFieldingStats(ctx, side, team.teamID, data);
    computeTeamPitchingAndFieldingRates(team);
    // Held team rows are written with the held player rows, once a batch or a posting on its own.
    if (ctx.held)
        checkTeamRowFits(ctx, team);
    else
        writeTeamRow(ctx, side.TeamIdx, team);
    if (data.result == GameResult::Won && !ctx.tourney)
        creditHeadToHeadWin(ctx, side.TeamIdx, opponent.TeamIdx);

    for (size_t i = 0; i < data.batters.size(); ++i)
        if (writeBatterRow(ctx, data.batters[i]))
            data.writtenBatters.push_back({i, data.batters[i].statsChanged});
    for (size_t i = 0; i < data.pitchers.size(); ++i)
        if (writePitcherRow(ctx, data.pitchers[i]))
            data.writtenPitchers.push_back({i, data.pitchers[i].statsChanged});
    if (!ctx.tourney) {
        PostCombinedBatterRows(ctx, data);
        PostCombinedPitcherRows(ctx, data);
    }
}

void advanceBracket(const PostingContext& ctx, const GameState& game, const SidePostingData (&sides)[2])
{
    BracketMove move{ctx.series.SeriesNbr, ctx.series.AdvanceToSeriesNbr, ctx.series.AdvanceToSeriesNbrL,
        ctx.series.GamesNeededToWin, sides[int(Side::Visitor)].seriesWins, sides[int(Side::Home)].seriesWins,
        game.Visitor.TeamIdx, game.Home.TeamIdx, false};
    if (!seriesDecided(move))
        return;
    UpdateTourneyBracket(ctx.db, move);
    if (ctx.rules.TourneyType == QLatin1String("D") && move.AdvanceToSeriesNbrL != 0) {
        move.losersBracket = true;
        UpdateTourneyBracket(ctx.db, move);
    }
}

// What the program keeps of a posted game: the season figures in the game's records, the posted
// lines, the guard against a second posting and a play-to run's score.
void keepPosted(Program& program, SidePostingData (&sides)[2])
{
    for (Side s : BothSides) {
        GameSide& side = program.game.side(s);
        SidePostingData& data = sides[int(s)];
        side.SeriesWins = data.seriesWins;
        side.Team.W = std::int16_t(data.team.W);
        side.Team.L = std::int16_t(data.team.L);
        for (size_t i = 0; i < data.batters.size(); ++i)
            static_cast<BatterPostingFields&>(side.Batters[i]) = std::move(data.batters[i].record);
        for (size_t i = 0; i < data.pitchers.size(); ++i)
            static_cast<PitcherPostingFields&>(side.Pitchers[i]) = std::move(data.pitchers[i].record);
        SidePosting& posting = program.gameOver.side(s);
        posting.PostingTeamID = data.team.teamID;
        posting.PostedBatterLines = std::move(data.batterLines);
        posting.PostedPitcherLines = std::move(data.pitcherLines);
        posting.WrittenBatterRows = std::move(data.writtenBatters);
        posting.WrittenPitcherRows = std::move(data.writtenPitchers);
        posting.PostedGameID = program.pregame.CurrentGameID;
    }
    PreGame& pregame = program.pregame;
    if (pregame.PlayToActive && pregame.PlayToGameIdx >= 1 && pregame.PlayToGameIdx <= pregame.ListedGameCount()) {
        ScheduleListEntry& entry = pregame.ScheduleList[size_t(pregame.PlayToGameIdx - 1)];
        entry.VisitorScore = std::uint8_t(program.game.Visitor.Runs);
        entry.HomeScore = std::uint8_t(program.game.Home.Runs);
    }
}

// The standing of the game's series with the game posted, for the box scores written next.
// Empty when it cannot be read: the game is posted all the same.
QString postedSeriesText(Program& program)
{
    try {
        return seriesTextOfGame(*program.season.SeasonDb, program.pregame.CurrentGameID).value_or(QString());
    } catch (const DbError&) {
        return QString();
    }
}

PostingOutcome notPosted(Program& program, Prompt reason)
{
    program.pregame.PlayToActive = false;
    return {PostingOutcome::Status::NotPosted, std::move(reason)};
}

// Marks both sides' postings as running for the life of a scope.
class PostingInProgress {
public:
    explicit PostingInProgress(GameOver& over)
        : over_(over)
    {
        over_.Visitor.Posting = over_.Home.Posting = true;
    }
    ~PostingInProgress() { over_.Visitor.Posting = over_.Home.Posting = false; }
    PostingInProgress(const PostingInProgress&) = delete;
    PostingInProgress& operator=(const PostingInProgress&) = delete;

private:
    GameOver& over_;
};

KeptPostingRows& keptRows(Program& program)
{
    std::shared_ptr<KeptPostingRows>& kept = program.season.KeptRows;
    if (!kept)
        kept = std::make_shared<KeptPostingRows>();
    return *kept;
}

// Drops the kept rows unless told to keep them: a posting that ends without being saved may have
// left in them what it undid, and a read that failed may have left them part read. What earlier
// postings left in the journal stays there, and is written before the rows are read again.
class ForgottenUnlessKept {
public:
    explicit ForgottenUnlessKept(KeptPostingRows* kept)
        : kept_(kept)
    {
    }
    ~ForgottenUnlessKept()
    {
        if (kept_) {
            kept_->rows.clear();
            kept_->postedAt = {};
        }
    }
    ForgottenUnlessKept(const ForgottenUnlessKept&) = delete;
    ForgottenUnlessKept& operator=(const ForgottenUnlessKept&) = delete;
    void keep() { kept_ = nullptr; }

private:
    KeptPostingRows* kept_;
};

// What the season's journal holds (rows a batched run committed there) written into their tables
// before the kept rows are trusted again: only when the season changed since the last posting,
// the kept rows then forgotten. Answers the entries that could not be written: they stay in the
// journal, and no posting builds on their rows.
std::vector<DamagedJournalEntry> writeJournal(const PostingContext& ctx, KeptPostingRows& kept)
{
    if (kept.postedAt.sameContentAs(ctx.db.contentStamp()))
        return {};
    // The journal is on the disk: this commit, lost with the machine, leaves it there.
    const UnwaitedCommits unwaited(ctx.db);
    kept.rows.clear();
    kept.postedAt = {};
    return WriteJournalledRows(ctx.db).damaged;
}

Prompt journalRefusal(Database& season, std::vector<DamagedJournalEntry> damaged)
{
    UnwrittenJournal left;
    left.seasonFile = QDir::toNativeSeparators(season.path());
    left.damaged = std::move(damaged);
    return refusal(JournalNotWritten, left.text(), SaveGameStats);
}

} // namespace

PostingTables PostingTables::forMode(bool tourneyMode)
{
    const SourceTables tables = sourceTables(tourneyMode ? Source::Tournament : Source::Season);
    return {tables.teams, tables.batters, tables.pitchers, tables.fielding, tables.schedule};
}

namespace {

PostingContext postingContext(Program& program)
{
    const PreGame& pregame = program.pregame;
    const bool tourney = program.rules.TourneyMode != 0;
    return PostingContext{seasonDatabase(program), program.rules, tourney, program.rules.UseYellowXInjuryChart != 0,
        PostingTables::forMode(tourney), pregame.CurrentGameID, pregame.GameDate, scheduleDateText(pregame.GameDate),
        pregame.GameDayNbr, pregame.Series};
}

} // namespace

void ReadAheadPostingRows(Program& program)
{
    if (program.rules.TourneyMode != 0 || !program.season.SeasonDb)
        return;
    KeptPostingRows& kept = keptRows(program);
    ForgottenUnlessKept keptGuard(&kept);
    try {
        PostingContext ctx = postingContext(program);
        ContentStamp now = ctx.db.contentStamp();
        if (!kept.postedAt.sameContentAs(now)) {
            if (!writeJournal(ctx, kept).empty())
                return; // the posting refuses the game
            kept.rows.clear();
            now = ctx.db.contentStamp();
        }
        const GameState& game = program.game;
        if (!combinedRowMayBeHeld(kept.rows, game)) {
            ctx.held = &kept.rows;
            for (Side s : BothSides) {
                const std::int32_t teamIdx = game.side(s).TeamIdx;
                auto team = kept.rows.teams.find(teamIdx);
                if (team == kept.rows.teams.end()) {
                    std::optional<TeamSeasonRow> row = readTeamRow(ctx, teamIdx);
                    if (!row)
                        continue; // the posting refuses the game
                    team = kept.rows.teams.emplace(teamIdx, std::move(*row)).first;
                }
                holdClubPlayerRows(ctx, team->second.teamID);
                holdClubFieldingRows(ctx, team->second.teamID);
                if (kept.rows.playedGames.count(teamIdx) == 0)
                    kept.rows.playedGames.emplace(teamIdx, ReadTeamResults(ctx.db, teamIdx));
            }
        }
        kept.postedAt = now;
        keptGuard.keep();
    } catch (const DbError&) {
        // The posting reads them itself.
    }
}

void WriteKeepingPostingRows(Program& program, const std::function<void(Database&)>& write)
{
    Database& season = seasonDatabase(program);
    KeptPostingRows* const kept = program.season.KeptRows.get();
    const bool current = kept && kept->postedAt.sameContentAs(season.contentStamp());
    write(season);
    if (current)
        kept->postedAt = season.contentStamp();
}

void WriteKeptPostingRows(Program& program)
{
    if (program.season.SeasonDb && program.season.KeptRows)
        writeJournal(postingContext(program), *program.season.KeptRows);
}

UnwrittenJournal WritePostingJournal(Program& program)
{
    Database& season = seasonDatabase(program);
    try {
        WriteKeptPostingRows(program);
    } catch (const DbError&) {
        // Left in the journal: the next step lists them.
    }
    return WriteLeftJournalRows(season);
}

void WriteHeldRows(Program& program, HeldRows& held)
{
    WriteHeldRows(postingContext(program), held);
}

void JournalHeldRows(Program& program, HeldRows& held)
{
    JournalHeldRows(postingContext(program), held);
}

PostingOutcome PostGameStats(Program& program, const ResultFileNames& files, HeldRows* held)
{
    GameOver& over = program.gameOver;
    const PreGame& pregame = program.pregame;
    if (over.Visitor.Posting || over.Home.Posting
        || (pregame.CurrentGameID != 0 && over.Visitor.PostedGameID == pregame.CurrentGameID))
        return notPosted(program, alreadyPosted());
    const PostingInProgress running(over);

    SidePostingData sides[2];
    const bool tourney = program.rules.TourneyMode != 0;
    // Tournament rows are not held: the set-up lays them over the season's from the table.
    KeptPostingRows* const kept = tourney || held ? nullptr : &keptRows(program);
    ForgottenUnlessKept keptGuard(kept);
    try {
        PostingContext ctx = postingContext(program);
        const GameState& game = program.game;
        ctx.held = tourney ? nullptr : held;
        if (ctx.held && combinedRowMayBeHeld(*ctx.held, game)) {
            WriteHeldRows(ctx, *ctx.held);
            ctx.held->clear();
            ctx.held = nullptr;
        }
        // Rows read from the tables must hold what the journal holds for them.
        if (kept && (!kept->postedAt.sameContentAs(ctx.db.contentStamp()) || combinedRowMayBeHeld(kept->rows, game)))
            if (auto damaged = writeJournal(ctx, *kept); !damaged.empty())
                return notPosted(program, journalRefusal(ctx.db, std::move(damaged)));
        Transaction transaction(ctx.db);
        if (kept) {
            if (!kept->postedAt.sameContentAs(ctx.db.contentStamp()))
                kept->rows.clear();
            if (combinedRowMayBeHeld(kept->rows, game))
                kept->rows.clear();
            else
                ctx.held = &kept->rows;
        }
        if (auto problem = checkSeason(ctx, game, sides))
            return notPosted(program, std::move(*problem));
        PostSideStats(ctx, game, Side::Visitor, sides[int(Side::Visitor)], sides[int(Side::Home)]);
        PostSideStats(ctx, game, Side::Home, sides[int(Side::Home)], sides[int(Side::Visitor)]);
        // Both sides' lines, the visitors' first, appended together to each log.
        const LoggedSide logged[] = {{&sides[int(Side::Visitor)].team.teamID, &sides[int(Side::Visitor)]},
            {&sides[int(Side::Home)].team.teamID, &sides[int(Side::Home)]}};
        // A batch's lines are logged as it commits, once this posting is in.
        const bool logLater = held && !tourney;
        if (!logLater) {
            AppendBatterLog(ctx, logged);
            AppendPitcherLog(ctx, logged);
        }
        PostScheduleResult(
            ctx, game, sides[int(Side::Visitor)].team.divIdx == sides[int(Side::Home)].team.divIdx, files);
        if (tourney) {
            for (Side s : BothSides)
                if (sides[int(s)].result == GameResult::Won)
                    sides[int(s)].seriesWins = seriesWinsOf(ctx.db, ctx.series.SeriesNbr, game.side(s).TeamIdx);
            advanceBracket(ctx, game, sides);
        } else if (!ctx.held) {
            UpdateTeamStreaks(ctx.db, game.Visitor.TeamIdx);
            UpdateTeamStreaks(ctx.db, game.Home.TeamIdx);
        }
        // A game posted on its own writes its clubs' changed rows with it, once.
        if (kept && ctx.held) {
            holdPosted(ctx, game, sides);
            WriteHeldRows(ctx, *ctx.held);
        }
        transaction.commit();
        if (logLater)
            KeepLogLines(ctx, logged, held->logLines);
        if (kept) {
            kept->postedAt = ctx.db.contentStamp();
            keptGuard.keep();
        } else if (ctx.held) {
            holdPosted(ctx, game, sides);
        }
    } catch (const DbError& error) {
        return notPosted(program,
            refusal("PostingFailed",
                QStringLiteral("The stats of this game could not be saved, and nothing of it was saved:\n%1")
                    .arg(error.message()),
                SaveGameStats));
    }
    keepPosted(program, sides);
    if (tourney) {
        program.flags.ReportFromTourney = false; // the series text is built with its round's name
        program.pregame.SeriesStatusText = postedSeriesText(program);
    }
    return {PostingOutcome::Status::Posted, {}};
}
