// A league of test teams whose games the computer plays with nobody watching, every role the
// computer manager's: no window, sound or pause, throws from a seed, each game set up as play-to
// sets it up, played, checked after every settled play and at its end, and posted.
#pragma once

#include "support/GameReadyTeam.h"
#include "support/SeededGame.h"
#include "support/TestDataFolder.h"

#include "state/game/Side.h"

#include <QDate>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct Program;
struct LeagueRules;
class Database;
class PlayChecker;

namespace headless {

// What one game came to.
struct GameReport {
    std::uint64_t seed = 0;
    qint32 gameId = 0;
    bool finished = false; // the game ended within the caps
    bool posted = false;
    long throws = 0;
    int plays = 0; // settled plays
    std::uint64_t throwDigest = 0; // every throw, ranges and results in order
    int innings = 0;
    int runs[2] = {0, 0}; // visitors, home
    int pitchersUsed = 0; // both sides
    int battingLines = 0; // both sides: players who batted, the starters included
    // Invariants broken, each with the seed, game, inning and the last throws; target none.
    QStringList violations;
    // Odd but allowed outcomes, by kind ("skipped fielding credit", "set-up: ..."); target none.
    std::map<QString, int> warnings;
};

// Two to eight teams of about 25 batters and 12 pitchers, with the recipe charts ("power" and
// "contact" regulars, an "ace" at the head of each rotation, "reliever" charts in the bullpen),
// saved lineups, depth charts, rotation, relief and closer lists, tendencies from 1 to 3 that
// differ by team, parks, and the designated hitter at home for every other team.
class HeadlessLeague {
public:
    explicit HeadlessLeague(int teamCount = 4);
    ~HeadlessLeague();

    Program& program() { return *program_; }
    Database& season();
    const std::vector<GameReadyTeam>& teams() const { return teams_; }

    // The league rules of the games that follow: the defaults with the pitcher-rest table and a
    // reliever limit, changed by `change`.
    void setRules(const std::function<void(LeagueRules&)>& change = {});

    // Schedules the next game of the round robin on its day and plays it from `seed`. With
    // `post`, a finished game is posted into the season, so that rest and records carry on.
    GameReport playNext(std::uint64_t seed, bool post = true);
    // Plays the last game scheduled again, from `seed`, without posting it; the last game must not
    // have been posted.
    GameReport replayLast(std::uint64_t seed);

    int gamesPlayed() const { return gamesPlayed_; }

    // The games that follow are narrated although nobody watches: `trace` hears the play-by-play
    // as it is told and, after each settled play, an empty text. No trace (and no checker that
    // hears the narrative), no narrative.
    void setTrace(std::function<void(const QString&)> trace);

    // `checker` checks every game that follows, beside the invariants; its faults are violations.
    // It must outlive the games.
    void addChecker(PlayChecker& checker);

    // With RunnerChoices::Given, the games that follow are full of decisions for the base runners
    // (giveRunnersChoices once the lineups are made).
    void setRunnerChoices(RunnerChoices choices) { choices_ = choices; }

private:
    struct ScheduledGame {
        qint32 gameId = 0;
        qint32 visitorIdx = 0;
        qint32 homeIdx = 0;
        QDate date;
    };
    GameReport play(std::uint64_t seed, bool post);

    TestDataFolder folder_;
    std::unique_ptr<Program> program_;
    std::vector<GameReadyTeam> teams_;
    int gamesPlayed_ = 0;
    std::function<void(const QString&)> trace_;
    std::vector<PlayChecker*> checkers_;
    RunnerChoices choices_ = RunnerChoices::Plain;
    ScheduledGame lastGame_;
};

// The caps of a test game (not rules of the game).
constexpr long MaxThrowsPerGame = 3000;
constexpr int MaxInningsPerGame = 40;

} // namespace headless
