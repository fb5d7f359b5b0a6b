// Whole games saved at their input points and resumed in a second program over the same season.
#include "game/save/SavedGameFixture.h"

#include "game/seams/GameSeams.h"
#include "state/game/StoredFlag.h"
#include "support/RunnerChoices.h"

namespace saved_game_test {

namespace {

// Appends one line per row to the text. An empty cell still gets its separator, so a value in the
// wrong column shows up.
void dumpGrid(QString& out, const GridModel& grid)
{
    for (int row = 0; row < grid.rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.cols(); ++col)
            cells << grid.text(row, col);
        out += cells.join(QLatin1Char('|')) + QLatin1Char('\n');
    }
}

} // namespace

// Writes the game as text, so that two games can be compared as strings and a difference read off
// line by line. What is not written here can differ unnoticed, so a field that a resumed game must
// get right has to be added.
QString gameDump(const GameState& game)
{
    QString out = QStringLiteral("%1 %2 outs %3 over %4\n")
                      .arg(sideLetter(game.HalfInning))
                      .arg(game.Inning)
                      .arg(game.Outs)
                      .arg(storedFlag(game.GameIsOver));
    for (const GridModel* grid : {&game.scoreSheet.Teams, &game.scoreSheet.VisitorBatters,
             &game.scoreSheet.VisitorPitchers, &game.scoreSheet.HomeBatters, &game.scoreSheet.HomePitchers})
        dumpGrid(out, *grid);
    // Batters, fielders and pitchers come out in the order of their lists, so the same entries in
    // another order also count as a difference.
    for (Side side : BothSides) {
        const GameSide& s = game.side(side);
        out += QStringLiteral("R%1 H%2 E%3 LOB%4\n").arg(s.Runs).arg(s.Hits).arg(s.Errors).arg(s.LOB);
        for (const GameBatterEntry& b : s.GameBatters)
            out += QStringLiteral("%1 %2 AB%3 R%4 H%5 RBI%6 BB%7 SO%8 SB%9 active%10\n")
                       .arg(b.PlayerID)
                       .arg(b.Position)
                       .arg(b.AB)
                       .arg(b.R)
                       .arg(b.H)
                       .arg(b.RBI)
                       .arg(b.BB)
                       .arg(b.SO)
                       .arg(b.SB)
                       .arg(storedFlag(b.Active));
        for (const GameFielderEntry& f : s.GameFielders)
            out += QStringLiteral("%1 %2 PO%3 A%4 E%5 DP%6\n")
                       .arg(f.PlayerID)
                       .arg(f.Position)
                       .arg(f.PutOuts)
                       .arg(f.Assists)
                       .arg(f.Errors)
                       .arg(f.DoublePlays);
        for (const UsedPitcherSlot& p : s.UsedPitchers)
            out += QStringLiteral("%1 IP%2 R%3 ER%4 BF%5 %6%7%8\n")
                       .arg(p.PitcherID)
                       .arg(p.IPOuts)
                       .arg(p.OppRuns)
                       .arg(p.ER)
                       .arg(p.BF)
                       .arg(storedFlag(p.WinFlag))
                       .arg(storedFlag(p.LossFlag))
                       .arg(storedFlag(p.SaveFlag));
    }
    return out;
}

void SavedGames::SetUp()
{
    SetupFixture::SetUp();
    program->season.ActiveSeasonName = QStringLiteral("Replay");
    // Kept so that secondProgram can open the same season database.
    seasonPath = folder.seasonDbPath(QStringLiteral("Replay"));
    giveLeagueAverageCharts(db(), visitors.teamId);
    giveLeagueAverageCharts(db(), home.teamId);
    LoadErrorRatingChart(*program->CommonDb, program->gameData);
    LoadFieldingChart(*program->CommonDb, program->gameData);
    LoadMgrDecChart(*program->CommonDb, program->gameData);
    // Every chart a resumed game loads again.
    LoadBuntChart(*program->CommonDb, program->gameData);
    LoadStolenBaseChart(*program->CommonDb, program->gameData);
    LoadYellowXChartBasic(*program->CommonDb, program->gameData);
    LoadGamePlaySounds(*program->CommonDb, program->gameData);
}

// Lineups, runner choices and score sheets must be in place before the engine starts. A failed
// ASSERT leaves only this function, with no new engine built, so a caller should check for it
// before playing on.
void SavedGames::prepare(std::uint64_t seed)
{
    SeededGameRandom setupRandom(seed);
    ASSERT_TRUE(SetupUnattendedLineups(*program, setupRandom, [] {}).ready);
    giveRunnersChoices(game());
    BuildScoreSheetGrids(game().scoreSheet, game(), pregame().UseDH, false);
    GameSeams seams = FakeGameSeams::make(fakes);
    // The lineups and the play draw from separate generators, so the number of draws made in setup
    // does not shift the rolls of the game.
    seams.random = std::make_unique<SeededGameRandom>(gameSeed(seed, 7));
    auto log = std::make_unique<ThrowLog>();
    // Set before the move, after which log is null. The view writes through this pointer, so the
    // vector must live as long as the engine does.
    log->rolls = &rolls;
    seams.view = std::move(log);
    engine = std::make_unique<GameEngine>(*program, std::move(seams));
    registerPlayResolution(*engine);
    engine->start();
}

// Presses roll until the game is over. Any input other than a throw or the pending end of the game
// fails the test, since nothing here could answer it.
void SavedGames::playToEnd(GameEngine& playing, const std::function<void()>& atInput)
{
    // The limit turns a game that never ends into a failure instead of a hang.
    for (int presses = 0; presses < 2000; ++presses) {
        const NextInput next = playing.nextInput();
        if (next.kind == NextInput::Kind::GameOver)
            return;
        ASSERT_TRUE(next.kind == NextInput::Kind::Throw || next.kind == NextInput::Kind::GameOverPending)
            << "the game waits for " << int(next.kind);
        // Called just before a throw and not at the pending end of the game. An empty function is
        // skipped, which lets resumeAndFinish leave it out.
        if (atInput && next.kind == NextInput::Kind::Throw)
            atInput();
        playing.playControl(PlayControl::roll());
    }
    FAIL() << "the game did not end";
}

// Gives the second program the season, rules, settings and the game's identity, but none of the
// game's own state, so that state has to come from the saved file.
std::unique_ptr<Program> SavedGames::secondProgram()
{
    auto second = folder.makeProgram();
    second->season.SeasonDb = Database::open(seasonPath);
    second->season.ActiveSeasonName = program->season.ActiveSeasonName;
    second->rules = program->rules;
    second->settings = program->settings;
    second->pregame.CurrentGameID = program->pregame.CurrentGameID;
    second->pregame.ExhibitionGame = program->pregame.ExhibitionGame;
    second->pregame.GameDate = program->pregame.GameDate;
    return second;
}

// Loads the saved game into the target and plays it out on a new engine, with the rolls going to
// the caller's own vector so they stay apart from those of the first game.
void SavedGames::resumeAndFinish(Program& target, GameFiles& files, std::vector<int>& resumedRolls)
{
    const ResumeOutcome outcome = ResumeSavedGame(target, files);
    ASSERT_TRUE(outcome.resumed) << outcome.message.toStdString();
    // The generator is dereferenced below, so a save without one has to stop here.
    ASSERT_TRUE(outcome.random);
    // Declared before the engine and so destroyed after it.
    FakeGameSeams resumedFakes;
    GameSeams seams = FakeGameSeams::make(resumedFakes);
    // Goes on from the generator the save gave back instead of a new seed; a new seed would give
    // other rolls than the game played without a break.
    seams.random = std::make_unique<SeededGameRandom>(*outcome.random);
    auto log = std::make_unique<ThrowLog>();
    log->rolls = &resumedRolls;
    seams.view = std::move(log);
    GameEngine resumed(target, std::move(seams));
    registerPlayResolution(resumed);
    ASSERT_TRUE(outcome.chartInForce);
    // Takes the place of start(), which would begin the game anew. The true goes with the check
    // above, so this helper serves only saves made with a chart in force.
    resumed.resume(true);
    playToEnd(resumed);
}

} // namespace saved_game_test
