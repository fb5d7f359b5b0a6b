// Records the seed corpus of the fuzz tests (tests/net/corpus): the frames a host sends in whole
// start-up transfers and in an internet game between two copies, and one example message of every
// in-game code. Not run by ctest:
//   build/net_corpus_recorder tests/net/corpus
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzGameCopy.h"
#include "net/ManualTimers.h"
#include "net/SampleMessages.h"
#include "net/SeededMutator.h"
#include "net/TappedTransport.h"

#include "app/TarquelApplication.h"
#include "game/seams/GameRandom.h"
#include "game/setup/GameSetup.h"
#include "net/protocol/Frame.h"
#include "net/protocol/MessageCodec.h"
#include "net/startup/StartupReceiver.h"
#include "net/startup/StartupSender.h"
#include "platform/db/FileSync.h"
#include "platform/net/MemoryPipe.h"
#include "program/Program.h"
#include "support/FixtureGame.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(bytes.size()));
    return true;
}

void pumpAll(ManualTimers& timers, MemoryPipe& mainPipe, MemoryPipe& sidePipe)
{
    for (int i = 0; i < 100000; ++i) {
        while (mainPipe.pump() || sidePipe.pump() || timers.runOne()) { }
        const auto next = timers.nextDue();
        if (!next)
            return;
        timers.now = std::max(timers.now, *next);
    }
}

// The host's frames of one whole start-up transfer, the host's game set up by `arrange`.
QByteArray recordTransfer(const std::function<void(Program&, StartupSender&)>& arrange)
{
    ManualTimers timers;
    FixtureGame hostGame;
    FixtureGame guestGame;
    Program& h = hostGame.program();
    NetSession hostSession(h, timers);
    NetSession guestSession(guestGame.program(), timers);
    StartupSender sender(h, hostSession);
    StartupReceiver receiver(guestGame.program(), guestSession);
    SeededGameRandom random(5);
    SetupUnattendedLineups(h, random, [] {});
    h.net.GuestTeamSide = QStringLiteral("H");
    arrange(h, sender);
    hostSession.hooks.guestHello = [&] { sender.start(); };

    QByteArray written;
    MemoryPipe mainPipe;
    MemoryPipe sidePipe;
    const QDateTime stamp(QDate(1985, 5, 10), QTime(19, 0));
    hostSession.startHosting(QStringLiteral("Release 13.4"), stamp);
    guestSession.startJoining(QStringLiteral("Release 13.4"), stamp);
    hostSession.attach(NetChannel::Main, std::make_unique<TappedTransport>(mainPipe.takeEnd(0), written));
    guestSession.attach(NetChannel::Main, mainPipe.takeEnd(1));
    hostSession.attach(NetChannel::Side, sidePipe.takeEnd(0));
    guestSession.attach(NetChannel::Side, sidePipe.takeEnd(1));
    guestSession.sendHello();
    pumpAll(timers, mainPipe, sidePipe);
    if (!receiver.finished())
        std::fprintf(stderr, "a start-up transfer did not finish\n");
    return written;
}

// Two copies play the game of `seed` (the guest manages the home team), the host's frames
// recorded. `mark` is asked at rest and right after each move, as the fuzz entry's fixtures are
// reached; the frames the host sent from the first mark on, up to the guest's next move of its
// own, are returned, at most `frames` of them.
QByteArray recordGame(std::uint64_t seed, const std::function<bool(FuzzGameCopy&, int, bool)>& mark, std::size_t frames)
{
    ManualTimers timers;
    FuzzGameCopy host(true);
    FuzzGameCopy guest(false);
    MemoryPipe mainPipe;
    MemoryPipe sidePipe;
    QByteArray written;
    if (!host.begin(timers, seed, QStringLiteral("H"), 101) || !guest.begin(timers, seed, QStringLiteral("H"), 202))
        return {};
    host.session->attach(NetChannel::Main, std::make_unique<TappedTransport>(mainPipe.takeEnd(0), written));
    guest.session->attach(NetChannel::Main, mainPipe.takeEnd(1));
    host.session->attach(NetChannel::Side, std::make_unique<TappedTransport>(sidePipe.takeEnd(0), written));
    guest.session->attach(NetChannel::Side, sidePipe.takeEnd(1));
    host.engine->start();
    guest.engine->start();
    pumpAll(timers, mainPipe, sidePipe);
    std::optional<qsizetype> from;
    for (int moves = 0; moves < 3000 && !(host.over() && guest.over()); ++moves) {
        if (!from && mark(guest, moves, true))
            from = written.size();
        FuzzGameCopy* moved = makeOneMove(host, guest);
        if (!moved)
            break;
        // What the host sends after the guest's own move answers a move the fuzz entry's guest
        // never makes.
        if (from && moved == &guest)
            break;
        // Step by step, marked before the host has heard of the move: what it sends next is
        // its answer.
        for (int i = 0; i < 100000; ++i) {
            if (!from && mark(guest, moves + 1, false))
                from = written.size();
            if (!mainPipe.pump() && !sidePipe.pump() && !timers.runOne())
                break;
        }
        pumpAll(timers, mainPipe, sidePipe);
    }
    if (!from)
        return {};
    std::vector<QByteArray> after = splitFrames(written.mid(*from));
    if (after.size() > frames)
        after.resize(frames);
    return joinFrames(after);
}

} // namespace

int main(int argc, char** argv)
{
    TarquelApplication app(argc, argv);
    setDatabaseFileSync(false);
    if (argc != 2) {
        std::fprintf(stderr, "usage: net_corpus_recorder <corpus folder>\n");
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    QDir(corpus).mkpath(QStringLiteral("startup"));
    QDir(corpus).mkpath(QStringLiteral("ingame"));
    bool ok = true;

    ok &= writeFile(corpus + QStringLiteral("/startup/transfer-year-effects.frames"),
        recordTransfer([](Program& h, StartupSender&) {
            h.rules.UseYearEffects = -1;
            h.gameData.EraName = QStringLiteral("1985");
            h.gameData.ParkStadium = QStringLiteral("Home Field");
        }));
    ok &= writeFile(corpus + QStringLiteral("/startup/transfer-real-life-lines.frames"),
        recordTransfer([](Program& h, StartupSender&) {
            for (GameSide* side : {&h.game.Visitor, &h.game.Home}) {
                ActualBattingUsage line;
                line.playerID = QStringLiteral("player1");
                line.AB = 301;
                line.FieldingPOS[0] = QStringLiteral("C ");
                line.FieldingG[0] = 120;
                side->ActualStats.push_back(line);
                ActualPitchingUsage pitched;
                pitched.playerID = QStringLiteral("pitcher");
                pitched.IPOuts = 500;
                side->ActualPitchingStats.push_back(pitched);
            }
        }));
    ok &= writeFile(corpus + QStringLiteral("/startup/transfer-report-pages.frames"),
        recordTransfer([](Program&, StartupSender& sender) {
            sender.hooks.reportPages = [] {
                return std::vector<HostReportPage>{
                    {GuestReportPage::Standings, QStringLiteral("<html>\n<td>Boston, MA</td>\n</html>")},
                    {GuestReportPage::TeamStats, QStringLiteral("<p>Team 100%</p>")},
                };
            };
        }));

    QByteArray samples;
    for (const Message& message : sampleMessages())
        if (!catalogueEntry(codeOf(message)).startup)
            samples += encodeFrame(encodeMessage(message));
    ok &= writeFile(corpus + QStringLiteral("/ingame/example-messages.frames"), samples);
    // The host's next frames where the guest of each in-game fixture stands: in the middle of an
    // inning, and waiting for the host's decision (what the host had sent when the guest began
    // to wait).
    ok &= writeFile(corpus + QStringLiteral("/ingame/mid-inning.frames"),
        recordGame(
            3, [](FuzzGameCopy& guest, int moves, bool atRest) { return atRest && atMidInning(guest, moves); }, 40));
    ok &= writeFile(
        corpus + QStringLiteral("/ingame/decision-answered.frames"), ingameHeldBack(IngameFixture::DecisionPending));
    return ok ? 0 : 1;
}
