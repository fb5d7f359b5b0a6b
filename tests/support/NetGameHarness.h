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

#include <QPointer>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class InternetChat;
class InternetPlay;
class LineupExchange;
class RecordingRandom;
class SessionGame;
class frmGameLineups;
struct LineupEdit;
struct ResumedGameStart;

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
    // At the first pitch from this throw of the game on, the fielding side brings in a reliever
    // and the batting side, granted control, sends up a pinch hitter; when the pinch hitter's side
    // takes the field he takes the position of the man he batted for (0: no change).
    int lineupChangesAtThrow = 0;
    bool pitcherStamina = false;
    // From this throw of the game on, the host's person says a line in the chat window and, at the
    // next move, the guest's person answers (0: nothing is said).
    int chatAtThrow = 0;
    // At the top of this inning the host saves the game and its person leaves; a new session
    // resumes the saved game (0: the game is played through).
    int saveAtInning = 0;
    // With `saveAtInning`: the save waits, in the top of that inning or of a later one, for the
    // first pitch with runners on first and third only, just after a play on which the fielders
    // made an error.
    bool saveAfterErrorOnFirstAndThird = false;
    // Each copy's person, from a stream of the seed, now and then asks for game control (the
    // holder's person grants or refuses it), changes its own side's lineup or says a line in the
    // chat; an edit the lineup logic refuses is cancelled as the window's Cancel cancels it.
    bool randomPerson = false;
    // With `saveAtInning`, how the saved game goes on in the new session: through the harness's
    // own calls, or through each copy's windows as the program resumes it: the lineup window's
    // resume face, whose Resume Play the copy holding lineup control presses (by control name);
    // crossed: the other copy presses Request Lineup Control while that lineup is on its way.
    enum class Resume { Direct, Windows, WindowsCrossed };
    Resume resume = Resume::Direct;
    // With the windows' resume: in its resume face the copy holding lineup control (which must be
    // at bat) sends up a pinch hitter for the batter up before Resume Play.
    bool pinchHitterAtResume = false;
};

// What the persons of `NetGameVariant::randomPerson` did.
struct RandomActs {
    int controlGranted = 0;
    int controlRefused = 0;
    int lineupChanges = 0;
    int editsRefused = 0;
    int chatLines = 0;
};

// A lineup change as one copy's person makes it in the lineup window, kept so that the game can
// be played again with the same changes: made after `atThrow` throws of the game, of `side`, on
// the game's own request when `begun`.
struct NetLineupChange {
    std::size_t atThrow = 0;
    Side side = Side::Visitor;
    bool begun = false;
    std::function<bool(LineupEdit&)> edit;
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
    std::unique_ptr<InternetChat> chat;
    // The game's engine, lineup exchange and link: the harness's own, or, once a game goes on
    // through the windows, those of the copy's game screen and session game.
    std::unique_ptr<LineupExchange> ownExchange;
    std::unique_ptr<GameEngine> ownEngine;
    GameEngine* engine = nullptr;
    LineupExchange* exchange = nullptr;
    InternetPlay* play = nullptr;
    SeededPrompter* person = nullptr;
    RecordingRandom* dice = nullptr;
    bool startupDone = false;
    std::vector<SessionEnd> ended;
    QStringList violations; // invariants broken after a settled play or at a sheet put in force
    QStringList narrative; // the play-by-play as told
    long throwsByThisCopy = 0;
    // The windows' game: the session's game parts and the lineup window over the game screen.
    std::unique_ptr<SessionGame> sessionGame;
    QPointer<frmGameLineups> lineupWindow;
    std::optional<GameRandomPosition> diceAtOpen; // where the dice stood as the game screen opened
    QStringList stateAtOpen; // and the game (resumeState) once its engine had resumed it
    QString recordAtOpen;
};

// Makes `change` in `program`'s game as the lineup window makes it; `send` is handed the changed
// slots and the step that applies the change here, to run once the change has gone. False, with
// nothing sent and the change left open, when the lineup logic refuses the edit or the change.
bool applyNetLineupChange(Program& program, GameEngine& engine, const NetLineupChange& change,
    const std::function<void(const std::vector<int>& changedSlots, std::function<void()> apply)>& send);

// A pitcher of the side's staff who has not pitched in the game, is not pitching, plays no other
// position and is not hurt, under any of his records (0: none), of `pitcherType` ("S", "R") when
// one is given.
std::int32_t restedPitcher(const GameSide& team, const QString& pitcherType = {}, const QStringList& passOver = {});
// A batter of the side who has not played in the game and is not hurt (0: none).
std::int32_t benchBatter(const GameSide& team, const QStringList& passOver = {});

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
    // The host's saved game resumed in a new session: the host reads it back and hosts it, the
    // guest joins, the start-up carries the game where it stood, and both engines resume it.
    void resumeInNewSession();
    // The same through each copy's windows (NetGameVariant::resume): at "Done," each copy opens
    // the resumed game as the program does, behind the lineup window's resume face, and the copy
    // holding lineup control presses Resume Play; both game screens then show and play goes on
    // with their engines.
    void resumeThroughWindows();
    // The host finishes the game and posts it; both sessions end as a finished game ends them.
    GameOverOutcome finishGame();

    // The same game played again by one program alone, with both copies' play results as its
    // throws and their persons' answers: its game record, or none with `problem` told; its
    // play-by-play into `narrative` when given.
    QString replayInOneProgram(QString& problem, QStringList* narrative = nullptr);

    // Pumps, handles events and runs the timers, moving the clock only when nothing else is left,
    // until nothing is left.
    void settle();
    bool over(const NetGameCopy& copy) const;
    // The game both copies must agree on: the line score, the box score's lines, the score sheet.
    static QString gameRecord(const GameState& game);
    // What a resumed game goes on from beyond its record: every name=value line of its state
    // and the runners each pitcher is charged with.
    static QStringList resumeState(GameState& game);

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
    // The lineup changes made in the game, in its order.
    std::vector<NetLineupChange> lineupChanges;
    QStringList chatLines; // said in the chat window, in order
    bool savedAndLeft = false; // the host saved the game, and its person left the session
    RandomActs randomActs;
    QString savedRecord; // the game as it stood when the host saved it
    QStringList savedState; // and the rest of its state (resumeState)
    std::optional<GameRandomPosition> hostDiceAtSave; // where the host's dice stood then

private:
    void hostAgainForResume();
    void buildHostSeason();
    void startupPassed(NetGameCopy& copy);
    void openResumedWindows(NetGameCopy& copy);
    void closeWindows(NetGameCopy& copy);
    void pinchHitInResumeFace(NetGameCopy& copy);
    void buildGuestSeason();
    void connectPipes();
    bool connectTcp();
    std::unique_ptr<Transport> tapped(NetGameCopy& copy, NetChannel kind, std::unique_ptr<Transport> transport);
    // The copy's engine and its parts; its dice thrown from `dice` when given, else afresh.
    void armGame(NetGameCopy& copy, std::optional<GameRandomPosition> dice = std::nullopt);
    bool move();
    bool moveCopy(NetGameCopy& copy);
    // The copy without control asks for it and hands it back once granted; false when it could
    // not ask now.
    bool requestControl();
    // Hands control to the copy without it through the control button, the holder's person
    // granting it; false when it did not move.
    bool takeControl(NetGameCopy& asker);
    NetGameCopy& managing(Side side);
    // The change of `side` made on the copy that manages it, sent through its lineup exchange and
    // applied there once the other copy has it.
    // False when the lineup logic refused it: the change is then cancelled, nothing recorded.
    bool changeLineup(Side side, bool begun, std::function<bool(LineupEdit&)> edit);
    // The lineup window's Cancel of a change the person began.
    void cancelLineupChange(Side side);
    void makeVariantLineupChanges();
    // Both copies wait for a pitch to a batter who is not a pitcher, the fielding copy in control.
    bool atPitch();
    void chat();
    bool saveDue() const;
    void saveAndLeave();
    // The side's pinch hitters and runners take the positions left open when it takes the field.
    bool placePinchPlayers(NetGameCopy& copy, Side side);
    // A pitcher the game says must come out is replaced from the bullpen; false without one.
    bool replacePitcher(NetGameCopy& copy, Side side);
    void closeOtherCopysWait(NetGameCopy& copy);
    // The randomly acting persons, each at its own throws.
    void actAtRandom();
    void actOnce(NetGameCopy& copy, std::mt19937_64& whims);
    void changeFieldingLineup(Side side, std::mt19937_64& whims);
    void changeBattingLineup(NetGameCopy& asker, std::mt19937_64& whims);
    bool pumpOnce();
    QString stuck();
    bool bytesInFlight() const;

    NetGameVariant variant_;
    std::unique_ptr<ResumedGameStart> hostResumed_; // the host's saved game read back for the windows
    // Called as a copy's start-up passes "Done,".
    std::function<void(NetGameCopy& copy)> startupDone_;
    // New for each session.
    std::unique_ptr<MemoryPipe> mainPipe_;
    std::unique_ptr<MemoryPipe> sidePipe_;
    int chatLinesSent_ = 0;
    // Each made once in the game, whatever sessions it takes.
    bool controlAsked_ = false;
    bool variantChangesMade_ = false;
    qint32 gameId_ = 0;
    int hostFramesAtStart_ = 0;
    bool broken_ = false;
    int shbRead_ = 0;
    bool withholdNextAck_ = false;
    struct Whims {
        std::mt19937_64 stream;
        std::size_t atThrow = 0; // the throw of the game the person acts at next
    };
    std::optional<std::array<Whims, 2>> whims_; // host, guest
    bool lastMoveErred_ = false; // the fielders made an error on the last move's play
};
