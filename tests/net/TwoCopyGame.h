// Two copies of the program joined by the in-memory pipes, each with its own season of the same
// two clubs, its own engine and dice, and its own person answering the questions of the side it
// manages; and the record of a game that both copies must agree on.
#pragma once

#include "ManualTimers.h"

#include "game/data/ChartLoaders.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "net/ingame/InternetPlay.h"
#include "net/session/NetSession.h"
#include "platform/net/MemoryPipe.h"
#include "support/ChartRecipes.h"
#include "support/CheckedGameSeams.h"
#include "support/GameFakes.h"
#include "support/GameInvariants.h"
#include "support/GameReadyTeam.h"
#include "support/GameRecordText.h"
#include "support/SeededGame.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>

namespace twocopy {

// A person who answers every question from a seeded stream, and records each question with the
// side at bat when it was asked.
class SeededPrompter : public Prompter {
public:
    SeededPrompter(std::uint64_t seed, const GameState& game)
        : stream_(seed)
        , game_(game)
    {
    }
    PromptAnswer ask(const Prompt& prompt) override
    {
        asked.push_back({prompt.id, game_.battingSide()});
        if (prompt.buttons == PromptButtons::OK)
            return PromptAnswer::OK;
        if (!scripted.empty()) {
            const PromptAnswer answer = scripted.front();
            scripted.pop_front();
            return answer;
        }
        return std::uniform_int_distribution<int>(0, 1)(stream_) == 0 ? PromptAnswer::Yes : PromptAnswer::No;
    }
    Choice choose(const ChoiceRequest&) override { return Choice::Cancel; }
    std::vector<std::pair<QString, Side>> asked;
    std::deque<PromptAnswer> scripted; // answered before the stream's answers

private:
    std::mt19937_64 stream_;
    const GameState& game_;
};

inline NetTimings noPauses()
{
    NetTimings timings;
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    return timings;
}

// One copy: its data folder and season, its session and its engine.
struct GameCopy {
    GameCopy(Timers& timers, bool host)
        : program(folder.makeProgram())
        , session(*program, timers, noPauses())
        , host(host)
    {
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        Database& db = *program->season.SeasonDb;
        visitors = addGameReadyTeam(db, "VIS", "Visiting Club");
        home = addGameReadyTeam(db, "HOM", "Home Club", {{"ParkID", 3}});
        giveLeagueAverageCharts(db, visitors.teamId);
        giveLeagueAverageCharts(db, home.teamId);
        LoadErrorRatingChart(*program->CommonDb, program->gameData);
        LoadFieldingChart(*program->CommonDb, program->gameData);
        LoadMgrDecChart(*program->CommonDb, program->gameData);
        GameState& game = program->game;
        game.Visitor.TeamIdx = visitors.teamIdx;
        game.Home.TeamIdx = home.teamIdx;
        program->pregame.GameDate = QDate(1985, 5, 10);
        program->pregame.GameDayNbr = std::int16_t(program->pregame.GameDate.dayOfYear());
        game.Roles = ManagerRoles::all(true);
        program->app.DataPath = folder.path();
    }

    // The game of `seed` set up as the other copy sets it up, every role a person's; the guest
    // manages `guestSide`. The dice of this copy come from `diceSeed`.
    void ready(std::uint64_t seed, RunnerChoices choices, const QString& guestSide, std::uint64_t diceSeed)
    {
        ASSERT_TRUE(readySeededGame(*program, seed, choices));
        program->game.Roles = ManagerRoles::all(false);
        const QDateTime stamp(QDate(1998, 4, 1), QTime(19, 5, 0));
        if (host)
            session.startHosting(QStringLiteral("Release 13.4"), stamp);
        else
            session.startJoining(QStringLiteral("Release 13.4"), stamp);
        program->net.GuestTeamSide = guestSide;
        GameSeams seams = FakeGameSeams::make(fakes);
        auto dice = std::make_unique<RecordingRandom>(diceSeed);
        seams.view = std::make_unique<InvariantView>(
            program->game, *dice, violations, host ? QStringLiteral("host") : QStringLiteral("guest"));
        seams.random = std::move(dice);
        auto person = std::make_unique<SeededPrompter>(diceSeed ^ 0x5eed, program->game);
        prompter = person.get();
        seams.prompter = std::move(person);
        auto link = std::make_unique<InternetPlay>(*program, session);
        play = link.get();
        seams.net = std::move(link);
        engine = std::make_unique<GameEngine>(*program, std::move(seams));
        registerPlayResolution(*engine);
        play->attach(*engine);
    }

    GameState& game() { return program->game; }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    NetSession session;
    bool host;
    GameReadyTeam visitors, home;
    FakeGameSeams fakes;
    QStringList violations; // the invariants broken after a settled play or at a sheet put in force
    SeededPrompter* prompter = nullptr;
    InternetPlay* play = nullptr;
    std::unique_ptr<GameEngine> engine;
};

inline QString gameRecord(const GameState& game)
{
    return gameRecordText(game);
}

// A host and a guest joined by the in-memory pipes, on one manual clock.
struct TwoCopies {
    // `chunkSize`: the pipes carry the bytes in pieces of that size (0: each write whole).
    explicit TwoCopies(int chunkSize = 0)
        : host(timers, true)
        , guest(timers, false)
    {
        mainPipe.chunkSize = sidePipe.chunkSize = chunkSize;
    }

    void connect(std::uint64_t seed, RunnerChoices choices, const QString& guestSide)
    {
        host.ready(seed, choices, guestSide, gameSeed(seed, 101));
        guest.ready(seed, choices, guestSide, gameSeed(seed, 202));
        host.session.attach(NetChannel::Main, mainPipe.takeEnd(0));
        guest.session.attach(NetChannel::Main, mainPipe.takeEnd(1));
        host.session.attach(NetChannel::Side, sidePipe.takeEnd(0));
        guest.session.attach(NetChannel::Side, sidePipe.takeEnd(1));
    }

    void start()
    {
        host.engine->start();
        guest.engine->start();
    }

    // Pumps the pipes and runs the timers, moving the clock on only when nothing else is left.
    void settle()
    {
        for (int i = 0; i < 100000; ++i) {
            while (mainPipe.pump() || sidePipe.pump() || timers.runOne()) { }
            const auto next = timers.nextDue();
            if (!next)
                return;
            timers.now = std::max(timers.now, *next);
        }
        ADD_FAILURE() << "the copies never came to rest";
    }

    // One move of whichever copy may move: the holder's throw, a walk-off acknowledged, a lineup
    // window closed. False when neither copy can move.
    bool move()
    {
        for (GameCopy* copy : {&host, &guest}) {
            GameEngine& engine = *copy->engine;
            const NextInput next = engine.nextInput();
            if (next.kind == NextInput::Kind::GameOverPending) {
                engine.playControl(PlayControl::roll());
                return true;
            }
            if (next.kind == NextInput::Kind::LineupChange) {
                if (lineupChange && lineupChange(*copy, next))
                    return true;
                engine.lineupChangeCancelled();
                engine.runPending();
                return true;
            }
        }
        for (GameCopy* copy : {&host, &guest})
            if (copy->engine->nextInput().kind == NextInput::Kind::Throw && copy->play->holdsControl()) {
                ++throwsBy[copy == &host ? 0 : 1];
                copy->engine->playControl(PlayControl::roll());
                return true;
            }
        return false;
    }

    static bool over(GameCopy& copy) { return copy.engine->nextInput().kind == NextInput::Kind::GameOver; }

    QString stuck()
    {
        QString text;
        for (GameCopy* copy : {&host, &guest})
            text += QStringLiteral("%1: waits %2 control %3 holds %4\n")
                        .arg(copy->host ? "host" : "guest")
                        .arg(int(copy->engine->nextInput().kind))
                        .arg(copy->program->net.InternetControl)
                        .arg(copy->play->holdsControl());
        return text + gameRecord(host.game());
    }

    // Plays the game to its end, comparing both copies after every move.
    void playToTheEnd()
    {
        settle();
        int moves = 0;
        while (!(over(host) && over(guest))) {
            ASSERT_LT(++moves, 3000) << "the game never ended";
            ASSERT_TRUE(move()) << "neither copy can move\n" << stuck().toStdString();
            settle();
            ASSERT_EQ(gameRecord(host.game()), gameRecord(guest.game())) << "after move " << moves;
            for (GameCopy* copy : {&host, &guest})
                ASSERT_TRUE(copy->violations.isEmpty()) << copy->violations.join('\n').toStdString();
        }
    }

    // Makes the change a copy's game waits for; false leaves the wait closed unchanged.
    std::function<bool(GameCopy& copy, const NextInput& next)> lineupChange;

    ManualTimers timers;
    MemoryPipe mainPipe, sidePipe;
    GameCopy host, guest;
    int throwsBy[2] = {0, 0};
};

} // namespace twocopy
