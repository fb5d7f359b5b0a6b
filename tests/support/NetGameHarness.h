// Two copies of the program in one test process, each with its own data folder, season, session,
// engine and dice, playing one internet game against each other: the host sets its scheduled game
// up and hosts, the guest joins, the whole start-up travels, both choose their saved lineups
// through the lineup logic, a person on each copy plays the side it manages, and the host posts
// the game. The copies talk over in-memory pipes (seeded cuts, a connection broken at a frame) or
// over TCP on the loopback address, on one manual clock: nothing waits for real time.
#pragma once

#include "net/ManualTimers.h"
#include "support/NetGameHarnessTap.h"
#include "support/SeededPrompter.h"
#include "support/TestDataFolder.h"

#include "game/engine/GameEngine.h"
#include "game/gameover/GameOverRunner.h"
#include "net/session/NetSession.h"
#include "net/startup/InternetStartup.h"
#include "platform/net/MemoryPipe.h"
#include "state/game/Side.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class InternetPlay;
class RecordingRandom;

struct NetGameVariant {
    enum class Link { Pipe, Tcp };
    enum class ActualStats { None, OneTeam, BothTeams };

    Link link = Link::Pipe;
    std::uint64_t seed = 1;
    Side guestSide = Side::Home; // the side the guest manages
    bool designatedHitter = false;
    bool yearEffects = false;
    ActualStats actualStats = ActualStats::None;
    // 0: what arrives is cut at seeded points; n: the pipes carry pieces of n bytes.
    int chunkSize = 0;
    // The copy without game control asks for it before this throw of the game; the holder's
    // person grants it and it is handed back at once (0: never).
    int controlRequestAtThrow = 0;
    // The connection breaks once the host has written this many frames on the main channel after
    // the first pitch (0: never).
    int breakAtHostFrame = 0;
    // The guest never acknowledges the SHB record of this number (0: it acknowledges every one).
    int withholdAckAtShb = 0;
};

// One copy: its data folder and season, its session with the start-up, and its game.
struct NetGameCopy {
    NetGameCopy(bool host, ManualTimers& timers);
    ~NetGameCopy();

    bool isHost() const { return host; }
    GameState& game();
    QString name() const { return host ? QStringLiteral("host") : QStringLiteral("guest"); }

    bool host;
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    NetSession session;
    InternetStartup startup;
    std::array<HarnessTap*, 2> taps{}; // main, side
    std::unique_ptr<GameEngine> engine;
    InternetPlay* play = nullptr;
    SeededPrompter* person = nullptr;
    RecordingRandom* dice = nullptr;
    bool startupDone = false;
    std::vector<SessionEnd> ended;
    QStringList violations; // invariants broken after a settled play or at a sheet put in force
    QStringList narrative; // the play-by-play as told
    long throwsByThisCopy = 0;
};

class NetGameHarness {
public:
    explicit NetGameHarness(NetGameVariant variant);
    ~NetGameHarness();

    // The host's scheduled game loaded as the lineup window loads it, then hosting for a guest
    // who manages `variant.guestSide`; the start-up is armed.
    void hostGame();
    // The guest joins: both channels joined to the host's, the guest's start-up armed, its hello
    // sent.
    bool join();
    // Runs the start-up until both copies have passed "Done," (or the session ended).
    void runStartup();
    // Both copies choose the saved lineup 1 (3 with the designated hitter) of both sides through
    // the lineup logic; the guest passes Play first. False, with the refusal, when one refuses.
    bool chooseLineups(QString* refusal = nullptr);
    // Each copy loads its game screen's data and starts its engine.
    void startGame();
    // Plays until both copies report the game over, the session ended or neither copy can move;
    // after every move both copies must hold the same game (a failure is reported through gtest).
    void playToTheEnd();
    // The host finishes the game and posts it; both sessions end as a finished game ends them.
    GameOverOutcome finishGame();

    // The same game played again by one program alone, with both copies' play results as its
    // throws and their persons' answers: its game record, or none with `problem` told.
    QString replayInOneProgram(QString& problem);

    // Pumps, handles events and runs the timers, moving the clock only when nothing else is left,
    // until nothing is left.
    void settle();
    bool over(const NetGameCopy& copy) const;
    // The game both copies must agree on: the line score, the box score's lines, the score sheet.
    static QString gameRecord(const GameState& game);

    const NetGameVariant& variant() const { return variant_; }
    ManualTimers timers;
    NetGameCopy host;
    NetGameCopy guest;
    QString guestSeasonBefore; // the guest's own season as text, before it joined
    int moves = 0;
    // Every play result either copy sent, and every answer either person gave, in the game's order.
    std::vector<QByteArray> playResults;
    std::vector<SeededPrompter::Asked> answers;
    bool controlGranted = false; // the control request of the variant was granted and handed back

private:
    void buildHostSeason();
    void buildGuestSeason();
    void connectPipes();
    bool connectTcp();
    std::unique_ptr<Transport> tapped(NetGameCopy& copy, NetChannel kind, std::unique_ptr<Transport> transport);
    void armGame(NetGameCopy& copy);
    bool move();
    bool moveCopy(NetGameCopy& copy);
    void requestControl();
    bool pumpOnce();
    QString stuck();
    bool bytesInFlight() const;

    NetGameVariant variant_;
    MemoryPipe mainPipe_;
    MemoryPipe sidePipe_;
    qint32 gameId_ = 0;
    int hostFramesAtStart_ = 0;
    bool broken_ = false;
    int shbRead_ = 0;
    bool withholdNextAck_ = false;
};
