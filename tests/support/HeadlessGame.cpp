// Games of test teams played by the computer with nobody watching, checked as they go.
#include "support/HeadlessGame.h"

#include "support/ChartRecipes.h"
#include "support/CheckedGameSeams.h"
#include "support/GameInvariants.h"
#include "support/PlayChecker.h"
#include "support/RunnerChoices.h"

#include "data/DefensiveErasSeed.h"
#include "data/LeagueRulesLoader.h"
#include "data/RestInjuryReduction.h"
#include "data/roster/TeamVsTeam.h"
#include "game/data/GameRosters.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/posting/PostingDriver.h"
#include "game/setup/GameScreenLoad.h"
#include "game/setup/GameSetup.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

#include <QFile>

#include <algorithm>
#include <numeric>
#include <utility>

namespace headless {
namespace {

// addHarnessTeam looks its id up here by team number. The eight entries are the reason for the
// upper bound in the HeadlessLeague constructor, so a larger league needs more ids first.
const char* const TeamIds[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH"};

// Teams share parks in turn: teams 0 and 4 both get ParkID 1.
constexpr int ParksUsed = 4;
// Nine outs are three innings; setRules puts this in RelieverMaxIPOuts.
constexpr std::int16_t RelieverMaxOuts = 9;

// Words for the violation that play() records when the engine stops in a state other than a
// finished game.
QString waitingFor(const NextInput& input)
{
    switch (input.kind) {
    case NextInput::Kind::Throw:
        return QStringLiteral("a throw on sheet ") + sheetCode(input.sheet);
    case NextInput::Kind::LineupChange:
        return QStringLiteral("the lineup window of side ") + sideLetter(input.side);
    case NextInput::Kind::RemoteDecision:
        return QStringLiteral("the other machine");
    case NextInput::Kind::GameOverPending:
        return QStringLiteral("the walk-off to be acknowledged");
    // Leaves the switch for the common "nothing" below. There is no default label, so a compiler
    // can warn when a new kind is added and not handled.
    case NextInput::Kind::GameOver:
        break;
    }
    return QStringLiteral("nothing");
}

// Regulars get a batting recipe by their place in the order: power in the middle, contact at the
// top and bottom.
ChartRecipe regularRecipe(const QString& position)
{
    // The caller passes each key of the team's batters map, and that includes bench keys such as
    // "C2" or "AAA Bench 1". Those match neither test and end up with the league average, as do
    // "3B", "C" and "DH".
    if (position == QLatin1String("1B") || position == QLatin1String("RF") || position == QLatin1String("LF"))
        return ChartRecipe::Power;
    if (position == QLatin1String("CF") || position == QLatin1String("SS") || position == QLatin1String("2B"))
        return ChartRecipe::Contact;
    return ChartRecipe::LeagueAverage;
}

// A game-ready team grown to a full roster: twelve more bench players, a sixth starter and two
// more relievers, recipe charts and its computer manager's tendencies.
GameReadyTeam addHarnessTeam(Database& db, int index)
{
    const QString id = QLatin1String(TeamIds[index]);
    // Even team numbers play without the DH at home, odd ones with it: team 5 gets park 2 and
    // HomeDH true.
    GameReadyTeam team = addGameReadyTeam(
        db, id, QStringLiteral("Club %1").arg(id), {{"ParkID", index % ParksUsed + 1}, {"HomeDH", index % 2 == 1}});
    SeasonBuilder builder(db);
    const char* const benchPositions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "2B", "LF", "1B", "CF"};
    int k = 0;
    for (const char* position : benchPositions) {
        // The counter goes up here, so the fields below see 1 for the first player: his runRating
        // is 2, the third player's is 4 and the fourth's is 1. The full name is also the map key,
        // which keeps players at a repeated position apart and clear of the regulars' position
        // keys.
        const QString name = QStringLiteral("%1 Bench %2").arg(id).arg(++k);
        team.batters[name] = builder.addBatter(id, name,
            {{"bats", k % 3 == 0 ? 255 : 65280}, {"runRating", 1 + k % 4}, {"BuntRating", "B"}, {"Pos1", position},
                {"Pos1Rating", 1}, {"Pos1ErrorRating", "D"}});
    }
    // Added at the end, so that starters.front() is still the head of the rotation when the ace's
    // chart is given below. The relievers are appended for the same reason: the closer stays
    // first.
    team.starters.push_back(builder.addPitcher(id, id + " Starter 6",
        {{"pitcherType", "S"}, {"Throws", 65280}, {"Pos1", "P"}, {"Pos1Rating", 1}, {"Pos1ErrorRating", "D"},
            {"tiredRating", 18}}));
    for (int r = 5; r <= 6; ++r)
        team.relievers.push_back(builder.addPitcher(id, id + " Reliever " + QString::number(r),
            {{"pitcherType", "R"}, {"Throws", r == 5 ? 255 : 65280}, {"Pos1", "P"}, {"Pos1Rating", 1},
                {"Pos1ErrorRating", "D"}, {"tiredRating", 14}}));

    // Runs once all players are in and before the single recipes, which then take the place of the
    // average for the players they name.
    giveLeagueAverageCharts(db, id);
    for (const auto& [position, playerId] : team.batters)
        giveBatterRecipe(db, playerId, regularRecipe(position));
    // Batting charts are set per team by giveLeagueAverageCharts; the pitchers' own charts here.
    givePitcherRecipe(db, team.starters.front(), ChartRecipe::Ace);
    for (qint32 reliever : team.relievers)
        givePitcherRecipe(db, reliever, ChartRecipe::Reliever);
    // These two bat first and second in GameReadyBattingOrder, so the top of the order is fast.
    // Both keys exist already; operator[] would otherwise insert a player id of 0.
    db.execute(
        "UPDATE ZOLTBatters SET runRating = 3 WHERE playerID IN (?, ?)", {team.batters["CF"], team.batters["SS"]});

    // The remainder shifts the tendencies against each other, each staying within 1 to 3. Team 4
    // has t = 1: Bunting 2, BaseStealing 3, BaseRunning 1, PinchHitting 3, PinchRunning 2.
    // RelieverUsage moves only every third team, so teams 1 and 4 differ in that alone (1 against
    // 2).
    const int t = index % 3;
    db.execute("UPDATE ComputerManager SET Bunting = ?, BaseStealing = ?, BaseRunning = ?, PinchHitting = ?, "
               "PinchRunning = ?, RelieverUsage = ?, DefensiveSubs = ? WHERE teamID = ?",
        {1 + t, 1 + (t + 1) % 3, 1 + (t + 2) % 3, 1 + (t + 1) % 3, 1 + t, 1 + (index / 3) % 3, 2, id});
    return team;
}

// Everything of the last game that the next game must not inherit.
void clearGame(GameState& game, qint32 visitorIdx, qint32 homeIdx)
{
    // The whole side is replaced, not just its totals: every member but the team index returns to
    // its default, so no batter, fielder or used pitcher of the last game remains.
    game.Visitor = GameSide{.TeamIdx = visitorIdx};
    game.Home = GameSide{.TeamIdx = homeIdx};
    game.HomeNinthNotPlayed = game.GameIsOver = game.GameOverPending = false;
    game.InGameLineupChange = game.LineupScreenOpen = game.StaminaCheckDue = false;
    game.ErrorInHalfInning = game.CompBuntedThisHalf = game.ReplacementRequired = false;
    game.SkipNextBatterAdvance = game.CompMgrSubstitutionMade = false;
    game.SkippedFieldingCredits = 0;
    game.PitcherRestReminderPending = game.PitcherBattingReminderPending = false;
    game.ActualTeamAB = game.ActualTeamIPOuts = 0;
    game.play = Play{};
    // Also switches quick play off, which is why play() sets QuickPlayActive after this has run.
    game.Modes = GameModes{};
    game.Roles = ManagerRoles::all(true);
    game.SavedRoles = game.Roles;
}

// The round robin's pairs: every team plays every other at home and away. The pairs are taken a
// stride apart that shares no factor with their number, so that no team plays day after day while
// the others rest.
std::pair<int, int> pairing(int teamCount, int gameNumber)
{
    // With 4 teams there are 12 pairs and the stride is 5; with 5 or 6 teams there are 20 or 30,
    // which 5 divides, so 7 is used. Since the stride and the number of pairs share no factor,
    // each pair comes up once before any comes up again.
    const int pairs = teamCount * (teamCount - 1);
    const int stride = std::gcd(5, pairs) == 1 ? 5 : 7;
    const int n = (gameNumber * stride) % pairs;
    const int visitor = n / (teamCount - 1);
    // Home is counted among the other teams only, then moved up past the visitor's own number so
    // that no team meets itself. With 4 teams, game 1 gives n = 5: visitor 1, home 2, moved up to
    // 3. Game 3 gives n = 3: visitor 1, home 0.
    int home = n % (teamCount - 1);
    if (home >= visitor)
        ++home;
    return {visitor, home};
}

} // namespace

HeadlessLeague::HeadlessLeague(int teamCount)
{
    // With fewer than two teams pairing() would divide by zero; with more than eight, TeamIds
    // would be read past its end.
    teamCount = std::clamp(teamCount, 2, 8);
    // The program works inside folder_, which the class declares first. Members are destroyed in
    // reverse order, so the program and its open season go before the folder does.
    program_ = folder_.makeProgram();
    program_->season.SeasonDb = Database::open(folder_.addSeason("Harness", true));
    // A season of a test run need not survive a power cut: no waits for the disk.
    season().execute("PRAGMA synchronous = OFF");
    season().execute("PRAGMA journal_mode = MEMORY");
    QFile::copy(programFolder() + QStringLiteral("/datafolder/DATA08/DefensiveEras.txt"),
        folder_.data08() + QStringLiteral("/DefensiveEras.txt"));
    // Comes after the text file has been put into the program's data folder. Any outcome but
    // Created ends the construction, so no game starts without the eras.
    if (CreateDefensiveErasTable(*program_).outcome != ErasTableOutcome::Created)
        throw std::runtime_error("the harness's defensive eras could not be made");
    // The league row has to exist before the next statement: an UPDATE that matches no row changes
    // nothing and reports no error.
    SeasonBuilder(season()).addLeague(1, QStringLiteral("Harness League"), QStringLiteral("HL"));
    season().execute("UPDATE Leagues SET EraID = 1 WHERE lgIdx = 1");
    for (int k = 0; k < teamCount; ++k)
        teams_.push_back(addHarnessTeam(season(), k));
    // Needs the complete list of teams, so it follows the loop that adds them.
    RebuildTeamVsTeam(season());
    setRules();
}

// Defined here because the header only declares Program, and a unique_ptr can delete only a
// complete type.
HeadlessLeague::~HeadlessLeague() = default;

Database& HeadlessLeague::season()
{
    return *program_->season.SeasonDb;
}

void HeadlessLeague::setRules(const std::function<void(LeagueRules&)>& change)
{
    LeagueRules& rules = program_->rules;
    // Each call starts from fresh defaults, so a rule switched on by an earlier call does not
    // carry over into the next games. The object is changed in place, and a switched-on rule is
    // written as -1, here and in the rule sets.
    rules = LeagueRules{};
    rules.HometeamDH = -1;
    rules.RelieverMaxIPOuts = RelieverMaxOuts;
    LoadPitcherRestRows(season(), rules);
    // Runs last, so that it can override any default above, the rest rows included. The test is
    // needed because calling an empty std::function throws.
    if (change)
        change(rules);
}

void HeadlessLeague::setTrace(std::function<void(const QString&)> trace)
{
    trace_ = std::move(trace);
}

void HeadlessLeague::addChecker(PlayChecker& checker)
{
    // Only the pointer is kept, and the league does not own the checker. One added twice is called
    // twice.
    checkers_.push_back(&checker);
}

GameReport HeadlessLeague::playNext(std::uint64_t seed, bool post)
{
    // Uses the count before it goes up, so the first game is pair 0 on April 8 and the
    // twenty-sixth falls on May 3. The count goes up even when the game is later refused at
    // set-up, so the next call moves on to another pair and day.
    const auto [visitor, home] = pairing(int(teams_.size()), gamesPlayed_);
    // One game a day, so that a rotation of six is rested.
    const QDate date = QDate(1985, 4, 8).addDays(gamesPlayed_);
    ++gamesPlayed_;
    const qint32 gameId = SeasonBuilder(season()).addScheduledGame(
        date.toString(QStringLiteral("MM/dd/yyyy")), teams_[size_t(visitor)].teamIdx, teams_[size_t(home)].teamIdx);
    // Kept so that replayLast can play the same scheduled row again without adding a new one.
    lastGame_ = {gameId, teams_[size_t(visitor)].teamIdx, teams_[size_t(home)].teamIdx, date};
    return play(seed, post);
}

GameReport HeadlessLeague::replayLast(std::uint64_t seed)
{
    return play(seed, false);
}

// Clears the last game, makes the lineups, loads the game data, hands the engine its seams, plays,
// checks the end and posts. The order matters, as each step builds on the state the one before it
// left in the program. A refusal at set-up or loading returns early, with a violation and
// `finished` still false.
GameReport HeadlessLeague::play(std::uint64_t seed, bool post)
{
    Program& program = *program_;
    GameState& game = program.game;
    PreGame& pregame = program.pregame;

    GameReport report;
    report.seed = seed;
    report.gameId = lastGame_.gameId;
    pregame.CurrentGameID = report.gameId;
    pregame.GameDate = lastGame_.date;
    pregame.GameDayNbr = std::int16_t(lastGame_.date.dayOfYear());
    pregame.ExhibitionGame = false;
    pregame.GameParkID = 0;
    pregame.PlayToActive = true;
    clearGame(game, lastGame_.visitorIdx, lastGame_.homeIdx);
    ClearGameRosters(game);

    // Set-up draws from a generator of its own, while the game's throws come from a seed made of
    // `seed` and the game id. A change in how many draws set-up takes therefore does not shift the
    // throws.
    SeededGameRandom setupRandom(seed);
    const UnattendedSetup setup
        = SetupUnattendedLineups(program, setupRandom, [&program] { ReduceRestAndInjuries(program); });
    for (const QString& status : setup.status)
        ++report.warnings[QStringLiteral("set-up: ") + status];
    if (!setup.ready) {
        // The refusal's text goes in as the last argument, so a percent sign followed by a digit
        // in it is not taken for a place to fill.
        report.violations << QStringLiteral("seed %1 game %2: not set up: %3")
                                 .arg(seed)
                                 .arg(report.gameId)
                                 .arg(setup.refusal ? setup.refusal->text : QString());
        return report;
    }
    const GameScreenLoad load = LoadGameScreenData(program, false);
    if (load.refusal) {
        report.violations
            << QStringLiteral("seed %1 game %2: not loaded: %3").arg(seed).arg(report.gameId).arg(load.refusal->text);
        return report;
    }
    // A notice does not stop the game, but it counts as a violation.
    for (const Prompt& notice : load.notices)
        report.violations << QStringLiteral("seed %1 game %2: %3").arg(seed).arg(report.gameId).arg(notice.text);
    if (choices_ == RunnerChoices::Given)
        giveRunnersChoices(game);

    // Collects the questions put during the game; with nobody there to answer, each becomes a
    // violation further down. Declared before the engine, so it outlives the seams that are given
    // it.
    QStringList asked;
    GameSeams seams = CheckedGameSeams(game, gameSeed(seed, report.gameId), report.violations, asked,
        QStringLiteral("seed %1 game %2").arg(seed).arg(report.gameId), trace_, checkers_);
    game.pbp.NarrateUnattended = bool(trace_)
        || std::any_of(checkers_.begin(), checkers_.end(), [](const PlayChecker* c) { return c->hearsNarrative(); });
    // Both references are taken before the seams move into the engine and are used until the end
    // of this method, while the engine is alive. The casts rely on CheckedGameSeams having put
    // exactly these two types there.
    InvariantView& checks = static_cast<InvariantView&>(*seams.view);
    const RecordingRandom& random = static_cast<const RecordingRandom&>(*seams.random);
    GameEngine engine(program, std::move(seams));
    registerPlayResolution(engine);
    game.Modes.QuickPlayActive = true;
    game.SavedRoles = game.Roles;
    for (PlayChecker* checker : checkers_)
        checker->gameStarts(program);
    // No input is fed in afterwards: the results are read as soon as this returns, and a game that
    // stopped early is told by GameIsOver and by what the engine still waits for.
    engine.start();

    report.throws = engine.throwsMade();
    report.plays = checks.plays();
    report.throwDigest = random.digest();
    report.innings = game.Inning;
    report.finished = game.GameIsOver;
    if (!report.finished)
        checks.record(
            {QStringLiteral("the game stopped unfinished, waiting for %1").arg(waitingFor(engine.nextInput()))});
    else if (engine.nextInput().kind != NextInput::Kind::GameOver)
        checks.record({QStringLiteral("the game over, but waiting for %1").arg(waitingFor(engine.nextInput()))});
    // Compared once the engine has returned; exactly 3000 throws or 40 innings still pass.
    if (report.throws > MaxThrowsPerGame || report.innings > MaxInningsPerGame)
        checks.record({QStringLiteral("%1 throws in %2 innings").arg(report.throws).arg(report.innings)});
    for (const QString& question : asked)
        checks.record({question});
    if (report.finished)
        checks.record(EndOfGameFaults(game));
    for (PlayChecker* checker : checkers_)
        checks.record(checker->gameEnded(game));
    // Entered only when there is something to count, so that an uneventful game leaves the
    // warnings empty.
    if (game.SkippedFieldingCredits != 0)
        report.warnings[QStringLiteral("skipped fielding credit")] += game.SkippedFieldingCredits;
    for (Side side : BothSides) {
        report.runs[side == Side::Visitor ? 0 : 1] = game.side(side).Runs;
        report.pitchersUsed += int(game.side(side).UsedPitchers.size());
        report.battingLines += int(game.side(side).GameBatters.size());
    }

    // Violations do not hold back posting; only an unfinished game does. The kept rows are written
    // only after the posting has succeeded.
    if (post && report.finished) {
        const PostingOutcome outcome = PostGameStats(program);
        report.posted = outcome.posted();
        if (report.posted)
            WriteKeptPostingRows(program);
        if (!report.posted)
            checks.record({QStringLiteral("not posted: ") + outcome.reason.text});
    }
    return report;
}

} // namespace headless
