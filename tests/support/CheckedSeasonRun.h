// A season's scheduled games played one after another through the season runner (as play-to and
// tarquel-quickplay play them) with nobody watching: every play checked by the headless harness's
// invariants (CheckedGameSeams), each finished game proved before it is posted, every question
// counted, and the season's books checked at the end.
#pragma once

#include <QStringList>

#include <cstdint>
#include <functional>

struct GameState;
struct Program;
class Database;

struct CheckedRunOptions {
    std::uint64_t runSeed = 1;
    std::int32_t lastGameID = 0; // the run ends after this game; 0 for none
    int gameLimit = 0; // the run ends after this many games; 0 for no limit
    int postingBatch = 1; // games posted in one transaction (SeasonRunOptions::postingBatch)
    // The run is killed after this many games (0: never): it is not ended, and the program's
    // season connection is closed with the batch under way, as a program killed leaves it.
    int killedAfter = 0;
    // Each game's box score and score sheet written to the season's "Game Results" folder in the
    // settings' format; none when false.
    bool resultFiles = false;
    // The game whose play-by-play and state after each settled play `trace` hears (see
    // CheckedGameSeams); 0 for none.
    std::int32_t tracedGameID = 0;
    std::function<void(const QString&)> trace;
    // Told each finished game before it is posted.
    std::function<void(const GameState&)> finished;
};

struct CheckedRunResult {
    int games = 0;
    int posted = 0;
    QStringList violations; // each with the seed, game and inning
    int gamesWithViolations = 0;
    int gamesAsking = 0; // games that asked a person something: in play-to they would stop
    int gamesStopped = 0; // games that did not reach their end, and a run that ended on a failure
    QStringList bookFaults;
    QString endMessage; // why a failed run ended
};

// Plays the open season of `program` (settings loaded) from its first unplayed game.
CheckedRunResult PlayCheckedSeason(Program& program, const CheckedRunOptions& options);

// The sums over the season's teams that must agree once `gamesPosted` games are posted into a
// season that started with none: one win and one loss a game, and what each side did is what the
// other allowed (runs, hits, walks, strikeouts, home runs, hit batsmen, steals, caught stealing);
// the schedule's runs are the teams' runs; and the game logs agree (GameLogFaults). Empty when
// they agree.
QStringList SeasonBookFaults(Database& season, int gamesPosted);

// What the game logs of each game played say against its score and against each other: each
// side's batters scored its runs, and its hits, walks, strikeouts and home runs are what the other
// side's pitchers allowed; one start a side, one win for the winner, one loss for the loser, a
// save only for the winner. Once every game played has its logs, every player's season row is the
// sum of his logs. Tournament games are left out.
QStringList GameLogFaults(Database& season);
