// Two copies playing one internet game in one process.
#include "support/NetGameHarness.h"

#include "support/GameRecordText.h"

#include "support/ChartRecipes.h"
#include "support/CheckedGameSeams.h"
#include "support/DatabaseDump.h"
#include "support/GameFakes.h"
#include "support/GameReadyTeam.h"

#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/lineup/LineupWindowState.h"
#include "game/lineup/SavedLineupList.h"
#include "game/play/PlayResolution.h"
#include "game/seams/Pacer.h"
#include "game/setup/GameScreenLoad.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/LineupExchange.h"
#include "net/ingame/PlayMessages.h"
#include "net/ingame/SessionGame.h"
#include "net/protocol/MessageCodec.h"
#include "net/windows/InternetGameStart.h"
#include "platform/net/TcpTransport.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Plays one game between a host copy and a guest copy inside one test process, linked by memory
// pipes or local TCP, and compares the two after a settled move. Time is a manual clock that moves
// on when nothing else is left to do. The steps build on one another: join sets the taps that
// startGame counts frames on, and startGame makes the engines that playToTheEnd drives. On the way
// the answers and the play results are kept, and with the lineup changes they let a single engine
// play the same game again for comparison.
const QDate GameDay(1985, 5, 10);
const QString Release = QStringLiteral("Release 13.4");

// The three pauses become zero and the other timings keep their defaults.
NetTimings noPauses()
{
    NetTimings timings;
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    return timings;
}

// The answers of the lineup logic's messages: the first refusal is kept.
class RefusalPrompter : public Prompter {
public:
    // A plain notice gets OK and a question gets No. Later messages leave the first text in place,
    // so the caller learns what was refused first.
    PromptAnswer ask(const Prompt& prompt) override
    {
        if (said.isEmpty())
            said = prompt.text;
        return prompt.buttons == PromptButtons::OK ? PromptAnswer::OK : PromptAnswer::No;
    }
    Choice choose(const ChoiceRequest&) override { return Choice::Cancel; }
    QString said;
};

// Answers each question with the answer the two copies' persons gave it, in the game's order;
// a question out of that order is noted.
class JournalPrompter : public Prompter {
public:
    // The answers are held by reference, so the list must outlive this prompter.
    explicit JournalPrompter(const std::vector<SeededPrompter::Asked>& answers)
        : answers_(answers)
    {
    }
    PromptAnswer ask(const Prompt& prompt) override
    {
        if (prompt.buttons == PromptButtons::OK)
            return PromptAnswer::OK;
        // A question that does not match leaves next_ where it is. With the answers A, B kept and
        // B asked first, B is noted and gets No, and a later A still finds its answer.
        if (next_ >= answers_.size() || answers_[next_].id != prompt.id) {
            outOfOrder << prompt.id;
            return PromptAnswer::No;
        }
        return answers_[next_++].answer;
    }
    Choice choose(const ChoiceRequest&) override { return Choice::Cancel; }
    bool allAnswered() const { return next_ == answers_.size(); }
    QStringList outOfOrder;

private:
    const std::vector<SeededPrompter::Asked>& answers_;
    std::size_t next_ = 0;
};

// Keeps the play-by-play as it is told.
class NarrativeView : public GameView {
public:
    explicit NarrativeView(QStringList* told)
        : told_(told)
    {
    }
    void narrative(const QString& textAppended) override
    {
        // The list may be null, for a caller that wants no narrative back.
        if (told_ && !textAppended.isEmpty())
            *told_ << textAppended;
    }

private:
    QStringList* told_;
};

// A bound against a hang, never a measure: a whole game takes a small part of it.
constexpr qint64 WatchdogMs = 120000;

// Real-life batting and pitching lines for each player of the club, each linked to his real-life
// id.
void giveRealLifeLines(Database& season, const QString& teamId)
{
    // The prefix keeps a batter and a pitcher with the same playerID apart in the real-life
    // tables. Both updates must run before the inserts below, which copy LahmanPlayerID.
    season.execute(
        QStringLiteral("UPDATE ZOLTBatters SET LahmanPlayerID = 'b' || playerID WHERE teamID = ?"), {teamId});
    season.execute(
        QStringLiteral("UPDATE ZOLTPitchers SET LahmanPlayerID = 'p' || playerID WHERE teamID = ?"), {teamId});
    // The at-bats agree with each other: 120 against left-handers and 280 against right-handers
    // make the 400 in AB.
    season.execute(QStringLiteral("INSERT INTO LahmanBatting (playerID, yearID, stint, ZOLTTeamID, G, AB, H, HR, BB, "
                                  "vsLeftAB, vsRightAB) SELECT LahmanPlayerID, 1985, 1, teamID, 120, 400, 110, 12, 40, "
                                  "120, 280 FROM ZOLTBatters WHERE teamID = ?"),
        {teamId});
    // IPOuts counts outs, so 450 stands for 150 innings.
    season.execute(
        QStringLiteral("INSERT INTO LahmanPitching (playerID, yearID, stint, ZOLTTeamID, G, GS, IPOuts, BFP) "
                       "SELECT LahmanPlayerID, 1985, 1, teamID, 30, 20, 450, 600 FROM ZOLTPitchers "
                       "WHERE teamID = ?"),
        {teamId});
}

// The host's season of two ready teams and their scheduled game, set up as the pre-game windows
// leave it for the lineup window; answers the game's id.
qint32 setUpHostGame(Program& program, TestDataFolder& folder, const NetGameVariant& variant)
{
    program.season.SeasonDb = Database::open(folder.addSeason(QStringLiteral("Replay"), true));
    Database& season = *program.season.SeasonDb;
    SeasonBuilder builder(season);
    builder.addLeague(1, QStringLiteral("Test League"), QStringLiteral("TL"));
    if (variant.yearEffects)
        season.execute("UPDATE Leagues SET EraID = 1 WHERE lgIdx = 1");
    const GameReadyTeam visitors
        = addGameReadyTeam(season, QStringLiteral("VIS"), QStringLiteral("Visiting Club"), {{"lgIdx", 1}});
    const GameReadyTeam home = addGameReadyTeam(season, QStringLiteral("HOM"), QStringLiteral("Home Club"),
        {{"lgIdx", 1}, {"ParkID", 3}, {"HomeDH", variant.designatedHitter}});
    giveLeagueAverageCharts(season, visitors.teamId);
    giveLeagueAverageCharts(season, home.teamId);
    // None gives lines to neither club, BothTeams to both, and any other value to the visitors
    // alone.
    if (variant.actualStats != NetGameVariant::ActualStats::None)
        giveRealLifeLines(season, visitors.teamId);
    if (variant.actualStats == NetGameVariant::ActualStats::BothTeams)
        giveRealLifeLines(season, home.teamId);
    const qint32 gameId
        = builder.addScheduledGame(GameDay.toString(QStringLiteral("MM/dd/yyyy")), visitors.teamIdx, home.teamIdx);

    LeagueRules& rules = program.rules;
    // The rules start again from their defaults, so what is not set below does not depend on what
    // the program held before. The flags are written as -1 for on and 0 for off.
    rules = LeagueRules{};
    rules.HometeamDH = variant.designatedHitter ? -1 : 0;
    rules.UseYearEffects = variant.yearEffects ? -1 : 0;
    rules.RelieverMaxIPOuts = 9;
    rules.PitcherStamina = variant.pitcherStamina ? -1 : 0;

    PreGame& pregame = program.pregame;
    pregame.CurrentGameID = gameId;
    pregame.GameDate = GameDay;
    // The day number counts from 1 January: 10 May 1985 is 31 + 28 + 31 + 30 + 10 = 130.
    pregame.GameDayNbr = std::int16_t(GameDay.dayOfYear());
    pregame.ExhibitionGame = false;
    pregame.GameParkID = 0;
    GameState& game = program.game;
    game.Visitor.TeamIdx = visitors.teamIdx;
    game.Home.TeamIdx = home.teamIdx;
    // As the pre-game windows name the teams.
    game.Visitor.TeamName = QStringLiteral("Visiting Club (VIS)");
    game.Home.TeamName = QStringLiteral("Home Club (HOM)");
    game.Roles = ManagerRoles::all(false);
    game.SavedRoles = game.Roles;
    return gameId;
}

// Both sides' saved lineup 1 (3, the first with the DH, under the DH rule) chosen from the
// lineup window's list, then Play's checks; false with what was said when they refuse.
bool chooseSavedLineups(Program& program, std::uint64_t seed, QString& said)
{
    LineupWindowState state;
    // The DH choice is read from the pre-game data, so it must be settled there before the lineups
    // are chosen.
    const bool useDH = program.pregame.UseDH;
    for (Side side : BothSides) {
        GameSide& team = program.game.side(side);
        state.shown = side;
        const SavedLineupFill fill = FillSavedLineupList(team, side, state, true);
        const std::size_t index = useDH ? 2 : 0;
        // One test covers both cases: an empty list fails for index 0, and a list of two fails for
        // index 2.
        if (fill.entries.size() <= index) {
            said = QStringLiteral("no saved lineup to choose");
            return false;
        }
        ChooseSavedLineup(team, side, state, fill.entries, int(index), false, useDH);
        // The DH lineups leave the pitcher to the person: the first starter of the staff.
        if (useDH)
            for (const PitcherRecord& pitcher : team.Pitchers)
                if (pitcher.pitcherType == QLatin1String("S")) {
                    LineupEdit edit{program.game, state, useDH};
                    (void)DropOnLineup(edit, 10, {pitcher.playerID, QStringLiteral("P"), pitcher.playerName, 0}, false);
                    // One starter is enough. A staff without a pitcher of type "S" gets nobody
                    // dropped here, and the checks below decide about the lineup.
                    break;
                }
    }
    RefusalPrompter prompter;
    // A fresh generator from the given seed: both copies and the later replay pass the same seed,
    // so their checks start from the same draws.
    SeededGameRandom random(seed);
    const LineupPlayCheck check = CheckLineupsForPlay(program, state, random, prompter);
    // The text is handed over even when the checks pass, so the caller must go by the returned
    // value and not by whether something was said.
    said = prompter.said;
    return check.passed;
}

} // namespace

// The program is made from the folder, the session from the program and the startup from both.
// Members are initialised in the order of their declaration, so the class must declare them in
// this order.
NetGameCopy::NetGameCopy(bool host, ManualTimers& timers)
    : host(host)
    , program(folder.makeProgram())
    , session(*program, timers, noPauses())
    , startup(*program, session)
{
    // The hook keeps this, so the copy must stay at the same address for as long as its session
    // can call back.
    session.hooks.sessionEnded = [this](SessionEnd how) { ended.push_back(how); };
}

// The plain pointer is cleared before its owner lets the engine go. The engine works on the
// program and the session, so it goes here, before the members are destroyed.
NetGameCopy::~NetGameCopy()
{
    engine = nullptr;
    ownEngine.reset();
}

GameState& NetGameCopy::game()
{
    return program->game;
}

NetGameHarness::NetGameHarness(NetGameVariant variant)
    : host(true, timers)
    , guest(false, timers)
    , variant_(variant)
{
    buildHostSeason();
    buildGuestSeason();
}

NetGameHarness::~NetGameHarness()
{
    // The engines go before the sessions they send through, and the windows' games with them.
    for (NetGameCopy* copy : {&host, &guest}) {
        closeWindows(*copy);
        copy->engine = nullptr;
        copy->ownEngine.reset();
    }
}

void NetGameHarness::buildHostSeason()
{
    gameId_ = setUpHostGame(*host.program, host.folder, variant_);
}

void NetGameHarness::buildGuestSeason()
{
    // A season of the guest's own, unlike the host's: it must come out of the game untouched.
    Program& program = *guest.program;
    program.season.SeasonDb = Database::open(guest.folder.addSeason(QStringLiteral("Guest League"), true));
    Database& season = *program.season.SeasonDb;
    SeasonBuilder builder(season);
    builder.addLeague(1, QStringLiteral("Guest League"), QStringLiteral("GL"));
    builder.addTeam(QStringLiteral("GST"), QStringLiteral("Guest Town Owls"), {{"lgIdx", 1}});
    builder.addBatter(QStringLiteral("GST"), QStringLiteral("Guest Slugger"), {{"Pos1", "1B"}});
    builder.addPitcher(QStringLiteral("GST"), QStringLiteral("Guest Arm"), {{"pitcherType", "S"}});
    program.rules = LeagueRules{};
    program.rules.RelieverMaxIPOuts = 11;
    // The guest's own rules differ from the host's: 11 against 9 for the relievers, and year
    // effects off where the host has them on. A guest that went on with its own rules would
    // therefore play under different ones.
    program.rules.UseYearEffects = variant_.yearEffects ? 0 : -1;
    // Its own play setting, which the session keeps and puts back; the narrative of a swing
    // follows the automatic-click setting, the same on both copies here.
    program.settings.HideChartDuringGame = -1;
    // The dump comes after the last write to the season. A row added below this line would later
    // look like a change made by the game.
    guestSeasonBefore = dumpDatabase(season);
}

void NetGameHarness::hostGame()
{
    Program& program = *host.program;
    LineupWindowState state;
    RefusalPrompter prompter;
    const LineupWindowLoad load = LoadLineupWindow(program, state, prompter);
    // A failed load returns from this method before hosting starts. The caller is not told by a
    // return value and has to look for the fatal test failure.
    ASSERT_TRUE(load.loaded) << prompter.said.toStdString();
    host.session.startHosting(Release, QDateTime(GameDay, QTime(19, 0)));
    program.net.GuestTeamSide = sideLetter(variant_.guestSide);
    host.startup.host({.progress = {}, .finished = [this] { startupPassed(host); }, .stopped = {}});
}

std::unique_ptr<Transport> NetGameHarness::tapped(
    NetGameCopy& copy, NetChannel kind, std::unique_ptr<Transport> transport)
{
    // Main is index 0 and Side is index 1, in the taps as in the seeds. The host's cuts use
    // streams 10 and 11 and the guest's 20 and 21, so the four taps do not cut alike.
    const int index = kind == NetChannel::Main ? 0 : 1;
    // Pieces of a set size come from the pipes themselves; otherwise the cuts are seeded.
    const std::uint64_t splitSeed = variant_.chunkSize > 0 ? 0 : gameSeed(variant_.seed, (copy.host ? 10 : 20) + index);
    auto tap = std::make_unique<HarnessTap>(std::move(transport), splitSeed);
    // A later session's frames follow those of the earlier ones.
    if (const HarnessTap* earlier = copy.taps[std::size_t(index)]) {
        // The earlier tap is read through a borrowed pointer, so it must still exist here; the new
        // one is attached only after this method has returned.
        tap->written = earlier->written;
        tap->read = earlier->read;
    }
    // Both copies' main taps add to the same list when they write, so playResults holds the throws
    // in the order they were sent, whichever copy made them. The replay relies on that order.
    if (kind == NetChannel::Main)
        tap->frameWritten = [this](const QByteArray& frame) {
            if (frame.startsWith("GPR,"))
                playResults.push_back(frame);
        };
    // This pointer is only borrowed: the tap itself leaves with the return value and is passed on
    // to the session.
    copy.taps[std::size_t(index)] = tap.get();
    return tap;
}

void NetGameHarness::connectPipes()
{
    mainPipe_ = std::make_unique<MemoryPipe>();
    sidePipe_ = std::make_unique<MemoryPipe>();
    mainPipe_->chunkSize = sidePipe_->chunkSize = variant_.chunkSize;
    // On both pipes end 0 belongs to the host and end 1 to the guest.
    host.session.attach(NetChannel::Main, tapped(host, NetChannel::Main, mainPipe_->takeEnd(0)));
    guest.session.attach(NetChannel::Main, tapped(guest, NetChannel::Main, mainPipe_->takeEnd(1)));
    host.session.attach(NetChannel::Side, tapped(host, NetChannel::Side, sidePipe_->takeEnd(0)));
    guest.session.attach(NetChannel::Side, tapped(guest, NetChannel::Side, sidePipe_->takeEnd(1)));
}

bool NetGameHarness::connectTcp()
{
    // The main port is a free one; the side channel listens on the next, tried again when taken.
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto mainListener = std::make_unique<TcpListener>();
        auto sideListener = std::make_unique<TcpListener>();
        // Port 0 asks the system for a free port, which is then read back from the listener.
        if (!mainListener->listen(QHostAddress::LocalHost, 0))
            continue;
        const quint16 port = mainListener->port();
        // Port 65535 has no next one: 65536 in a quint16 wraps to 0, which would listen on some
        // free port that the guest does not know. A failure here drops both listeners and starts
        // again with a new pair.
        if (port == 65535 || !sideListener->listen(QHostAddress::LocalHost, quint16(port + 1)))
            continue;
        host.program->settings.InternetLocalPort = port;
        guest.program->settings.InternetLocalPort = port;
        std::unique_ptr<TcpTransport> accepted[2];
        mainListener->accepted = [&](std::unique_ptr<TcpTransport> t) { accepted[0] = std::move(t); };
        sideListener->accepted = [&](std::unique_ptr<TcpTransport> t) { accepted[1] = std::move(t); };
        guest.session.attach(NetChannel::Main,
            tapped(guest, NetChannel::Main, TcpTransport::connectTo(QStringLiteral("127.0.0.1"), port)));
        guest.session.attach(NetChannel::Side,
            tapped(guest, NetChannel::Side, TcpTransport::connectTo(QStringLiteral("127.0.0.1"), quint16(port + 1))));
        QElapsedTimer guard;
        guard.start();
        // The guest connects first, because the host's ends exist only once the listeners have
        // accepted them. Accepting and connecting both need the event loop, which is run inside
        // this wait until all four ends are there.
        while (!(accepted[0] && accepted[1] && guest.session.channel(NetChannel::Main).connected()
            && guest.session.channel(NetChannel::Side).connected())) {
            // After ten seconds the whole connection is given up. Only a failed listen leads to
            // another attempt, not a slow connection.
            if (guard.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        host.session.attach(NetChannel::Main, tapped(host, NetChannel::Main, std::move(accepted[0])));
        host.session.attach(NetChannel::Side, tapped(host, NetChannel::Side, std::move(accepted[1])));
        return true;
    }
    return false;
}

bool NetGameHarness::join()
{
    // The guest's clock reads 19:00:05 where the host's read 19:00:00, so the two sessions start
    // with different times.
    guest.session.startJoining(Release, QDateTime(GameDay, QTime(19, 0, 5)));
    guest.startup.join({.progress = {}, .finished = [this] { startupPassed(guest); }, .stopped = {}});
    if (variant_.link == NetGameVariant::Link::Tcp) {
        if (!connectTcp())
            return false;
    } else {
        connectPipes();
    }
    if (variant_.withholdAckAtShb > 0) {
        HarnessTap& tap = *guest.taps[0];
        tap.frameRead = [this](const QByteArray& frame) {
            // The count goes up for SHB frames alone, since the prefix is tested first. With
            // withholdAckAtShb at 3, the third one sets the flag, and later ones no longer equal
            // 3, so this happens once.
            if (frame.startsWith("SHB,") && ++shbRead_ == variant_.withholdAckAtShb)
                withholdNextAck_ = true;
        };
        tap.withhold = [this](const QByteArray& frame) {
            if (frame != "ACK," || !withholdNextAck_)
                return false;
            // Clearing the flag limits the loss to a single acknowledgement; the following ones
            // pass.
            withholdNextAck_ = false;
            return true;
        };
    }
    // The hello goes last, when both channels are attached and the withholding hooks are set, so
    // the frames that follow from it already meet those hooks.
    guest.session.sendHello();
    return true;
}

bool NetGameHarness::bytesInFlight() const
{
    for (std::size_t i = 0; i < 2; ++i) {
        // A channel that lacks a tap on either side counts as having nothing under way.
        if (!host.taps[i] || !guest.taps[i])
            continue;
        // What one side wrote must equal what the other has read: with 120 bytes written by the
        // host and 100 read by the guest, 20 are still travelling. Both directions are compared.
        if (host.taps[i]->bytesWritten != guest.taps[i]->bytesRead
            || guest.taps[i]->bytesWritten != host.taps[i]->bytesRead)
            return true;
    }
    return false;
}

bool NetGameHarness::pumpOnce()
{
    bool moved = false;
    if (variant_.link == NetGameVariant::Link::Pipe) {
        moved = mainPipe_ && mainPipe_->pump();
        // The pump stands to the left of the "or" so that it runs even when the main pipe has
        // already moved something. The other way round, a busy main pipe would hold up the side
        // pipe. The timers below follow the same pattern.
        moved = (sidePipe_ && sidePipe_->pump()) || moved;
    } else {
        // The result says nothing about sockets: over TCP, moved reflects the timers alone, which
        // is why settle also asks for bytes in flight.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    moved = timers.runOne() || moved;
    // The limit counts the host's main-channel frames since the game began: with 40 at the start
    // and a limit of 5, the link breaks once 45 are written. The break acts on the pipes, so such
    // a variant needs the Pipe link.
    if (variant_.breakAtHostFrame > 0 && !broken_ && host.engine && host.taps[0]
        && int(host.taps[0]->written.size()) - hostFramesAtStart_ >= variant_.breakAtHostFrame) {
        broken_ = true;
        mainPipe_->breakConnection();
        sidePipe_->breakConnection();
    }
    return moved;
}

void NetGameHarness::settle()
{
    QElapsedTimer guard;
    guard.start();
    for (;;) {
        if (guard.elapsed() > WatchdogMs) {
            ADD_FAILURE() << "the copies never came to rest";
            return;
        }
        if (pumpOnce())
            continue;
        // Bytes on their way through the sockets are waited for before the clock moves. Otherwise
        // a timer could fall due although its answer had already been sent.
        if (variant_.link == NetGameVariant::Link::Tcp && !broken_ && bytesInFlight()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            continue;
        }
        const auto next = timers.nextDue();
        // Nothing moves and no timer is waiting, which is what being at rest means here.
        if (!next)
            return;
        // The clock jumps straight to the next timer and never runs backwards: at 500, a timer due
        // at 800 sets it to 800, while one due at 450 leaves it at 500.
        timers.now = std::max(timers.now, *next);
    }
}

void NetGameHarness::startupPassed(NetGameCopy& copy)
{
    // The flag is set before the callback runs, so the callback already sees this copy as done.
    copy.startupDone = true;
    if (startupDone_)
        startupDone_(copy);
}

void NetGameHarness::runStartup()
{
    settle();
}

bool NetGameHarness::chooseLineups(QString* refusal)
{
    // The guest presses Play first, as the lineup screens of the two copies are used.
    for (NetGameCopy* copy : {&guest, &host}) {
        QString said;
        // A refusal from the guest returns at once, and the host's lineups are then not chosen.
        // The text names the copy that refused, if the caller passed somewhere to put it.
        if (!chooseSavedLineups(*copy->program, variant_.seed, said)) {
            if (refusal)
                *refusal = copy->name() + QStringLiteral(": ") + said;
            return false;
        }
    }
    return true;
}

void NetGameHarness::armGame(NetGameCopy& copy, std::optional<GameRandomPosition> diceAt)
{
    Program& program = *copy.program;
    // What served an earlier engine goes first: each takes its messages from the session.
    copy.chat.reset();
    copy.exchange = nullptr;
    copy.ownExchange.reset();
    copy.engine = nullptr;
    copy.ownEngine.reset();
    GameSeams seams = GameSeams::headless(variant_.seed);
    // The copies roll from different seeds, 101 and 202, unless a position to go on from is given.
    // A copy that rolled for itself instead of taking over the other's throw would therefore part
    // from it.
    auto dice = diceAt ? std::make_unique<RecordingRandom>(*diceAt)
                       : std::make_unique<RecordingRandom>(gameSeed(variant_.seed, copy.host ? 101 : 202));
    // The plain pointers to the dice, the person and the play link are taken before each object is
    // moved into the seams, as the local owner is empty afterwards. The view needs the dice too,
    // so it is made before they are moved.
    copy.dice = dice.get();
    seams.view = std::make_unique<InvariantView>(
        program.game, *dice, copy.violations, copy.name(), [&copy](const QString& text) {
            if (!text.isEmpty())
                copy.narrative << text;
        });
    seams.random = std::move(dice);
    auto person = std::make_unique<SeededPrompter>(gameSeed(variant_.seed, copy.host ? 303 : 404));
    copy.person = person.get();
    // Both persons write into one journal, which puts the answers of the two copies in the order
    // of the game. The replay has a single prompter and reads them in that order.
    person->journal = &answers;
    seams.prompter = std::move(person);
    seams.pacer = std::make_unique<ZeroPacer>();
    auto link = std::make_unique<InternetPlay>(program, copy.session);
    copy.play = link.get();
    seams.net = std::move(link);
    program.game.pbp.NarrateUnattended = true;
    copy.ownEngine = std::make_unique<GameEngine>(program, std::move(seams));
    copy.engine = copy.ownEngine.get();
    registerPlayResolution(*copy.engine);
    // The play link has to exist before the engine, which receives it through the seams, so it can
    // learn of the engine only now. The lineup exchange needs both and is attached after them.
    copy.play->attach(*copy.engine);
    copy.ownExchange = std::make_unique<LineupExchange>(program, copy.session);
    copy.exchange = copy.ownExchange.get();
    copy.exchange->attach(*copy.engine, *copy.play);
    copy.chat = std::make_unique<InternetChat>(program, copy.session);
}

void NetGameHarness::startGame()
{
    for (NetGameCopy* copy : {&host, &guest}) {
        // The second argument is true for the guest and false for the host.
        const GameScreenLoad load = LoadGameScreenData(*copy->program, !copy->host);
        ASSERT_FALSE(load.refusal) << copy->name().toStdString() << ": " << load.refusal->text.toStdString();
        armGame(*copy);
    }
    // Taken before the engines start, so frames from the startup and the lineups do not count
    // towards breakAtHostFrame.
    hostFramesAtStart_ = int(host.taps[0]->written.size());
    host.engine->start();
    guest.engine->start();
}

QString NetGameHarness::stuck()
{
    QString text;
    for (NetGameCopy* copy : {&host, &guest})
        text += QStringLiteral("%1: waits %2 control %3 holds %4 play %5\n")
                    .arg(copy->name())
                    .arg(int(copy->engine->nextInput().kind))
                    .arg(copy->program->net.InternetControl)
                    .arg(copy->play->holdsControl())
                    .arg(copy->play->control().playEnabled);
    return text + gameRecord(host.game());
}

bool NetGameHarness::over(const NetGameCopy& copy) const
{
    // A copy without an engine is not over.
    return copy.engine && copy.engine->nextInput().kind == NextInput::Kind::GameOver;
}

bool NetGameHarness::moveCopy(NetGameCopy& copy)
{
    GameEngine& engine = *copy.engine;
    const NextInput next = engine.nextInput();
    if (next.kind == NextInput::Kind::GameOverPending) {
        engine.playControl(PlayControl::roll());
        return true;
    }
    if (next.kind == NextInput::Kind::LineupChange) {
        // Pinch players are tried first. A pitcher is replaced only when none was placed and the
        // pitcher's limit is the reason for the stop. If neither applies, the change is cancelled
        // below.
        if (placePinchPlayers(copy, next.side)
            || (next.reason == LineupChangeReason::PitcherLimit && replacePitcher(copy, next.side)))
            return true;
        // Otherwise the side's person leaves its lineup as it is.
        engine.lineupChangeCancelled();
        engine.runPending();
        return true;
    }
    return false;
}

bool NetGameHarness::move()
{
    // What either copy has pending goes before a throw, and one call makes one move at most. The
    // caller can then settle, so that the other copy hears of it before the next move.
    for (NetGameCopy* copy : {&host, &guest})
        if (moveCopy(*copy))
            return true;
    for (NetGameCopy* copy : {&host, &guest})
        if (copy->engine->nextInput().kind == NextInput::Kind::Throw && copy->play->holdsControl()) {
            ++copy->throwsByThisCopy;
            copy->engine->playControl(PlayControl::roll());
            return true;
        }
    return false;
}

bool NetGameHarness::requestControl()
{
    NetGameCopy& holder = host.play->holdsControl() ? host : guest;
    NetGameCopy& asker = &holder == &host ? guest : host;
    // False means that control cannot be asked for at this moment. The caller keeps the result in
    // controlAsked_, so the request is tried again at a later throw.
    if (asker.play->holdsControl() || !asker.play->control().requestEnabled)
        return false;
    const bool granted = takeControl(asker);
    EXPECT_TRUE(granted) << "the grant moved control to " << asker.name().toStdString();
    EXPECT_EQ(asker.play->controlButtonCaption(), QStringLiteral("Return Game Con&trol"));
    // The asker's press gives control back, and the messages must settle before the former holder
    // can be checked.
    asker.play->pressControlButton();
    settle();
    EXPECT_TRUE(holder.play->holdsControl()) << "control handed back";
    controlGranted = granted && holder.play->holdsControl();
    return true;
}

void NetGameHarness::playToTheEnd()
{
    QElapsedTimer watchdog;
    watchdog.start();
    settle();
    while (!(over(host) && over(guest))) {
        if (!host.program->app.InternetHost || !guest.program->app.InternetGuest)
            return; // the session ended: the caller looks at how
        ASSERT_LT(watchdog.elapsed(), WatchdogMs) << "the game never ended";
        ASSERT_LT(++moves, 3000) << "the game never ended";
        if (variant_.controlRequestAtThrow > 0 && !controlAsked_
            && host.engine->throwsMade() >= variant_.controlRequestAtThrow
            && host.engine->nextInput().kind == NextInput::Kind::Throw
            && guest.engine->nextInput().kind == NextInput::Kind::Throw) {
            controlAsked_ = requestControl();
        }
        if (variant_.lineupChangesAtThrow > 0 && !variantChangesMade_
            && host.engine->throwsMade() >= variant_.lineupChangesAtThrow && atPitch()) {
            // Set before the changes are made, so they are tried once even if they fail.
            variantChangesMade_ = true;
            makeVariantLineupChanges();
            // A fatal assertion inside the called method ends only that method, so the failure has
            // to be looked for here to stop the game as well.
            if (::testing::Test::HasFatalFailure())
                return;
        }
        if (saveDue()) {
            saveAndLeave();
            return;
        }
        if (variant_.randomPerson) {
            actAtRandom();
            if (::testing::Test::HasFatalFailure())
                return;
        }
        const Side halfBefore = host.game().HalfInning;
        const int errorsBefore = host.game().fielding().Errors;
        if (!move()) {
            if (broken_)
                return; // the copy that waits for the other is told nothing: its person leaves
            FAIL() << "neither copy can move\n" << stuck().toStdString();
        }
        // A line said while the play is on its way.
        if (variant_.chatAtThrow > 0 && chatLinesSent_ < 2 && host.engine->throwsMade() >= variant_.chatAtThrow)
            chat();
        settle();
        // An error counts when the fielding total rises within the same half inning, as from 1 to
        // 2. When the move ended the half the totals are not compared, and the result is false.
        lastMoveErred_ = host.game().HalfInning == halfBefore && host.game().fielding().Errors > errorsBefore;
        // After a break the copies may differ, as one can have played what the other never
        // received, so the comparisons below are skipped. The loop goes on until no copy can move.
        if (broken_)
            continue;
        // Comparing after each move shows a difference at the move that caused it, not at the end
        // of the game.
        ASSERT_EQ(gameRecord(host.game()).toStdString(), gameRecord(guest.game()).toStdString())
            << "after move " << moves;
        for (NetGameCopy* copy : {&host, &guest})
            ASSERT_TRUE(copy->violations.isEmpty()) << copy->violations.join('\n').toStdString();
        // Where both wait for a throw, one copy and only one may make it.
        if (host.engine->nextInput().kind == NextInput::Kind::Throw
            && guest.engine->nextInput().kind == NextInput::Kind::Throw)
            ASSERT_NE(host.play->holdsControl(), guest.play->holdsControl())
                << "after move " << moves << ", one copy holds game control\n"
                << stuck().toStdString();
    }
}

GameOverOutcome NetGameHarness::finishGame()
{
    MemoryGameFiles hostFiles;
    GameOverOptions options = GameOverDefaults(*host.program);
    // Set for the host alone; the guest finishes below with the default options.
    options.SaveStats = true;
    const GameOverOutcome outcome = GameOverRunner(*host.program, hostFiles, GameDay).finishUnattended(options);
    // The guest finishes its copy of the game too, which posts nothing into its own season.
    MemoryGameFiles guestFiles;
    (void)GameOverRunner(*guest.program, guestFiles, GameDay).finishUnattended(GameOverDefaults(*guest.program));
    // The sessions end after both copies have finished their game. The outcome returned is the
    // host's.
    host.session.endInternetSession(SessionEnd::GameOver);
    guest.session.endInternetSession(SessionEnd::GameOver);
    return outcome;
}

QString NetGameHarness::gameRecord(const GameState& game)
{
    return gameRecordText(game);
}

QString NetGameHarness::replayInOneProgram(QString& problem, QStringList* narrative)
{
    // Declared before the program and so destroyed after it, which keeps the folder in place while
    // the program has its season open.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    setUpHostGame(*program, folder, variant_);
    LineupWindowState state;
    RefusalPrompter refusals;
    if (!LoadLineupWindow(*program, state, refusals).loaded) {
        problem = refusals.said;
        return {};
    }
    if (!chooseSavedLineups(*program, variant_.seed, problem))
        return {};
    if (const GameScreenLoad load = LoadGameScreenData(*program, false); load.refusal) {
        problem = load.refusal->text;
        return {};
    }
    GameSeams seams = GameSeams::headless(variant_.seed);
    program->game.pbp.NarrateUnattended = true;
    seams.view = std::make_unique<NarrativeView>(narrative);
    auto script = std::make_unique<ScriptedRandom>();
    // A kept frame becomes one chart roll followed by its play dice, in the order sent, so the
    // single engine rolls what the two copies rolled between them.
    for (const QByteArray& frame : playResults) {
        const auto decoded = decodeMessage(NetChannel::Main, frame);
        const RemoteThrow thrown = remoteThrowOf(std::get<PlayResult>(decoded.value()));
        script->chart(thrown.chartRoll).playDice(thrown.dice);
    }
    // The script and the journal move into the engine with the seams. These references are good as
    // long as the engine lives, which covers the checks at the end.
    const ScriptedRandom& scripted = *script;
    seams.random = std::move(script);
    auto person = std::make_unique<JournalPrompter>(answers);
    const JournalPrompter& journal = *person;
    seams.prompter = std::move(person);
    seams.pacer = std::make_unique<ZeroPacer>();
    GameEngine engine(*program, std::move(seams));
    registerPlayResolution(engine);
    std::size_t changesMade = 0;
    std::size_t thrown = 0;
    // The next of the copies' lineup changes, when it is due now.
    const auto changeDue = [&](bool begun) -> const NetLineupChange* {
        if (changesMade >= lineupChanges.size())
            return nullptr;
        const NetLineupChange& change = lineupChanges[changesMade];
        // A change waits for both its throw count and its kind of moment: one with atThrow 12 and
        // begun true is due after twelve throws, when the engine itself asks for a change.
        return change.atThrow == thrown && change.begun == begun ? &change : nullptr;
    };
    // With one program there is nobody to tell, so the change is applied at once and the list of
    // numbers is ignored.
    const auto applyHere = [](const std::vector<int>&, const std::function<void()>& apply) { apply(); };
    try {
        engine.start();
        for (int moves = 0; engine.nextInput().kind != NextInput::Kind::GameOver; ++moves) {
            const NextInput next = engine.nextInput();
            // No other copy exists to answer a remote decision, so waiting for one would never
            // end. The bound of 5000 moves catches other endless games.
            if (moves > 5000 || next.kind == NextInput::Kind::RemoteDecision) {
                problem = QStringLiteral("the game stopped, waiting for %1").arg(int(next.kind));
                return {};
            }
            const bool asked = next.kind == NextInput::Kind::LineupChange;
            if (const NetLineupChange* change = changeDue(asked);
                change && (asked || next.kind == NextInput::Kind::Throw)) {
                // Counted before it is applied, so a refused first change is reported as number 1.
                ++changesMade;
                if (!applyNetLineupChange(*program, engine, *change, applyHere)) {
                    problem = QStringLiteral("lineup change %1 refused").arg(changesMade);
                    return {};
                }
                // The engine is asked afresh, so several changes at the same throw follow one
                // another before it is made.
                continue;
            }
            if (next.kind == NextInput::Kind::LineupChange) {
                engine.lineupChangeCancelled();
                engine.runPending();
            } else {
                // Other inputs also go through the roll control but leave the count alone, because
                // the lineup changes are placed by throws.
                thrown += next.kind == NextInput::Kind::Throw ? 1 : 0;
                engine.playControl(PlayControl::roll());
            }
        }
    } catch (const ScriptedRandom::Mismatch& mismatch) {
        problem = QString::fromStdString(mismatch.what());
        return {};
    }
    // Answers, throws and lineup changes must all be used up; the first of the three that is not
    // gives the problem. The record is returned even then, so the caller must look at problem as
    // well.
    if (!journal.outOfOrder.isEmpty() || !journal.allAnswered())
        problem = QStringLiteral("questions out of order: ") + journal.outOfOrder.join(' ');
    else if (!scripted.script.empty())
        problem = QStringLiteral("%1 throws left over").arg(scripted.script.size());
    else if (changesMade != lineupChanges.size())
        problem = QStringLiteral("%1 lineup changes not made").arg(lineupChanges.size() - changesMade);
    return gameRecord(program->game);
}

void NetGameHarness::chat()
{
    // A comma, an ampersand and letters beyond ASCII, as people write them.
    static const QString lines[] = {QStringLiteral("Nice pitch, partner & good luck \u00e0 la prochaine"),
        QStringLiteral("Thanks, 1st & 3rd \u2014 you\u2019re in trouble")};
    NetGameCopy& speaker = chatLinesSent_ == 0 ? host : guest;
    // There are two lines, the host's and then the guest's, so this may run twice at most;
    // playToTheEnd keeps to that by testing chatLinesSent_ < 2.
    const QString& line = lines[chatLinesSent_++];
    EXPECT_TRUE(speaker.chat->sendChatWindowLine(line)) << speaker.name().toStdString();
    chatLines << line;
}
