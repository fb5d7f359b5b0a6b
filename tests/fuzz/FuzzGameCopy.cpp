/*
 * Builds one copy of a two-club game that can be started again and again: the constructor lays
 * down season and charts once, begin() resets the game and makes a new session and engine, and
 * resumeHere() renews only the session and engine around the game as it stands. makeOneMove()
 * drives a pair of such copies by asking each engine which input it waits for. The engine owns the
 * link and the link is built on the session, so end() comes before each rebuild.
 */
#include "fuzz/FuzzGameCopy.h"

#include "game/data/ChartLoaders.h"
#include "game/play/PlayResolution.h"
#include "support/ChartRecipes.h"
#include "support/CheckedGameSeams.h"
#include "support/GameReadyTeam.h"
#include "support/SeededGame.h"
#include "support/StrictPrompter.h"

FuzzGameCopy::FuzzGameCopy(bool host)
    : program(folder.makeProgram())
    , host_(host)
{
    program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
    Database& db = *program->season.SeasonDb;
    const GameReadyTeam visitors = addGameReadyTeam(db, "VIS", "Visiting Club");
    const GameReadyTeam home = addGameReadyTeam(db, "HOM", "Home Club", {{"ParkID", 3}});
    giveLeagueAverageCharts(db, visitors.teamId);
    giveLeagueAverageCharts(db, home.teamId);
    LoadErrorRatingChart(*program->CommonDb, program->gameData);
    LoadFieldingChart(*program->CommonDb, program->gameData);
    LoadMgrDecChart(*program->CommonDb, program->gameData);
    program->game.Visitor.TeamIdx = visitors.teamIdx;
    program->game.Home.TeamIdx = home.teamIdx;
    program->pregame.GameDate = QDate(1985, 5, 10);
    program->pregame.GameDayNbr = std::int16_t(program->pregame.GameDate.dayOfYear());
    program->app.DataPath = folder.path();
}

FuzzGameCopy::~FuzzGameCopy()
{
    // The lists handed to the engine's seams are declared after the engine and would be destroyed
    // before it; ending here drops the engine while they still exist.
    end();
}

void FuzzGameCopy::end()
{
    // The engine goes first because it owns the link, which was built on the session; `play` only
    // points at that link and would dangle.
    engine.reset();
    play = nullptr;
    session.reset();
}

void FuzzGameCopy::makeEngine(Timers& timers, std::uint64_t diceSeed)
{
    NetTimings timings;
    // With no pauses, a caller that runs due timers without moving the clock still gets through
    // the session's waits of these three kinds.
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    session = std::make_unique<NetSession>(*program, timers, timings);
    const QDateTime stamp(QDate(1998, 4, 1), QTime(19, 5, 0));
    if (host_)
        session->startHosting(QStringLiteral("Release 13.4"), stamp);
    else
        session->startJoining(QStringLiteral("Release 13.4"), stamp);
    violations.clear();
    asked.clear();
    GameSeams seams = CheckedGameSeams(
        program->game, diceSeed, violations, asked, host_ ? QStringLiteral("host") : QStringLiteral("guest"));
    seams.prompter = std::make_unique<StrictPrompter>(asked);
    auto link = std::make_unique<InternetPlay>(*program, *session);
    // Taken before the move below; from then on the seams, and after them the engine, own the
    // link.
    play = link.get();
    seams.net = std::move(link);
    engine = std::make_unique<GameEngine>(*program, std::move(seams));
    registerPlayResolution(*engine);
    // The link had to exist before the engine that owns it, so it can be given the engine only
    // now.
    play->attach(*engine);
}

bool FuzzGameCopy::begin(Timers& timers, std::uint64_t seed, const QString& guestSide, std::uint64_t diceSeed)
{
    end();
    // Each side afresh, as the start-up lays it out: nothing of the last game (a tired pitcher
    // the other copy reported, say) is carried into this one.
    for (Side side : BothSides) {
        GameSide& s = program->game.side(side);
        // The constructor sets the team index once, so it must survive the reset.
        const std::int32_t teamIdx = s.TeamIdx;
        s = GameSide{};
        s.TeamIdx = teamIdx;
    }
    // The roles are on only while the lineups are made and off for play. If that fails, they stay
    // on and, end() having run, there is no engine.
    program->game.Roles = ManagerRoles::all(true);
    if (!readySeededGame(*program, seed, RunnerChoices::Given))
        return false;
    program->game.Roles = ManagerRoles::all(false);
    // Nothing of the last game's session (who held control, what was asked) is carried over.
    program->net = NetState{};
    program->game.play = Play{};
    makeEngine(timers, diceSeed);
    program->net.GuestTeamSide = guestSide;
    return true;
}

void FuzzGameCopy::resumeHere(Timers& timers, std::uint64_t diceSeed)
{
    // Saved and put back around makeEngine(), so the side survives whatever starting a session
    // does to the net state.
    const QString guestSide = program->net.GuestTeamSide;
    end();
    makeEngine(timers, diceSeed);
    program->net.GuestTeamSide = guestSide;
    program->net.InternetControl = QStringLiteral("G");
    engine->resume(true);
}

FuzzGameCopy* makeOneMove(FuzzGameCopy& host, FuzzGameCopy& guest)
{
    // A finished game or an open lineup window is dealt with first, host before guest, without
    // asking who holds control.
    for (FuzzGameCopy* copy : {&host, &guest}) {
        GameEngine& engine = *copy->engine;
        const NextInput next = engine.nextInput();
        if (next.kind == NextInput::Kind::GameOverPending) {
            engine.playControl(PlayControl::roll());
            return copy;
        }
        if (next.kind == NextInput::Kind::LineupChange) {
            engine.lineupChangeCancelled();
            engine.runPending();
            return copy;
        }
    }
    // A throw needs control as well: a copy waiting for a throw without control is passed over.
    for (FuzzGameCopy* copy : {&host, &guest})
        if (copy->engine->nextInput().kind == NextInput::Kind::Throw && copy->play->holdsControl()) {
            copy->engine->playControl(PlayControl::roll());
            return copy;
        }
    return nullptr;
}

bool atMidInning(FuzzGameCopy& guest, int moves)
{
    // Eight moves with one out will do; seven moves with two outs will not.
    return moves >= 8 && guest.game().Outs >= 1;
}

bool awaitingDecision(FuzzGameCopy& guest)
{
    return guest.engine->nextInput().kind == NextInput::Kind::RemoteDecision;
}
