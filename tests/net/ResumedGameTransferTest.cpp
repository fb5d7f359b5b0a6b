// A saved game resumed as an internet game: the host's resumed state travels in its records and
// the guest, whatever it held before, then stands where the host stands and plays on throw for
// throw as the unbroken game did. A record cut short or out of range is refused whole.
#include "ManualTimers.h"

#include "game/save/SavedGameFixture.h"

#include "game/seams/GameSeams.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/NetSession.h"
#include "net/startup/ResumedGameParts.h"
#include "net/startup/StartupReceiver.h"
#include "net/startup/StartupSender.h"
#include "net/startup/records/ResumedGameRecords.h"
#include "platform/net/MemoryPipe.h"

namespace saved_game_test {
namespace {

StartupRecord overTheWire(const StartupRecord& sent)
{
    auto received = decodeMessage(NetChannel::Main, encodeMessage(sent));
    EXPECT_TRUE(received.ok()) << received.error().describe().toStdString();
    return std::get<StartupRecord>(received.value());
}

StartupHeader headerOf(const GameState& game)
{
    StartupHeader header;
    header.visitor.teamIdx = game.Visitor.TeamIdx;
    header.home.teamIdx = game.Home.TeamIdx;
    header.resume = true;
    return header;
}

// What the guest makes of the host's resumed-game records: each decoded from the wire and put
// where the receiver puts it, then the whole applied at the end.
void receiveResumedGame(const std::vector<StartupRecord>& records, const StartupHeader& header, GameState& game)
{
    ResumedGameParts parts;
    for (const StartupRecord& sent : records) {
        const StartupRecord record = overTheWire(sent);
        const auto index = [](Side side) { return side == Side::Visitor ? 0u : 1u; };
        switch (record.code) {
        case MessageCode::RGD: {
            auto m = decodeResumedGame(record, header);
            ASSERT_TRUE(m.ok()) << m.error().describe().toStdString();
            parts.sizeFrom(*m);
            break;
        }
        case MessageCode::RBD: {
            auto m = decodeResumedBatting(record);
            ASSERT_TRUE(m.ok()) << m.error().describe().toStdString();
            parts.batting[index(m->side)].at(std::size_t(m->line - 1)) = m->entry;
            break;
        }
        case MessageCode::RFD: {
            auto m = decodeResumedFielding(record);
            ASSERT_TRUE(m.ok()) << m.error().describe().toStdString();
            parts.fielding[index(m->side)].at(std::size_t(m->line - 1)) = m->entry;
            break;
        }
        case MessageCode::RPD: {
            auto m = decodeResumedPitching(record);
            ASSERT_TRUE(m.ok()) << m.error().describe().toStdString();
            parts.pitching[index(m->side)].at(std::size_t(m->line - 1)) = m->entry;
            break;
        }
        default: {
            auto m = decodeResumedSheet(record);
            ASSERT_TRUE(m.ok()) << m.error().describe().toStdString();
            parts.sheet[std::size_t(m->grid)] = m->cells;
            break;
        }
        }
    }
    applyResumedGame(game, parts);
}

class ResumedGameTransfer : public SavedGames {
protected:
    // Plays the game of `seed`, saving at the given input points; the rest of the game is the
    // unbroken game.
    std::vector<std::pair<QByteArray, std::size_t>> playSavingAt(std::uint64_t seed, std::vector<int> inputs)
    {
        prepare(seed);
        std::vector<std::pair<QByteArray, std::size_t>> saved;
        int input = 0;
        playToEnd(*engine, [&] {
            if (std::find(inputs.begin(), inputs.end(), ++input) == inputs.end())
                return;
            EXPECT_TRUE(SaveGame(*program, engine->seams()).saved);
            saved.emplace_back(fakes.files->files.at(SavedGamePath(*program)), rolls.size());
        });
        return saved;
    }

    std::unique_ptr<Program> resumedCopy(const QByteArray& bytes)
    {
        auto copy = secondProgram();
        MemoryGameFiles files;
        files.files[SavedGamePath(*copy)] = bytes;
        EXPECT_TRUE(ResumeSavedGame(*copy, files).resumed);
        return copy;
    }

    // The host resumes the saved internet game of `bytes` and runs the whole start-up with `guest`
    // over the in-memory pipes until the guest has taken "Done,".
    std::unique_ptr<Program> hostThroughStartup(const QByteArray& bytes, Program& guest)
    {
        auto host = secondProgram();
        host->pregame.InternetResume = true;
        MemoryGameFiles files;
        files.files[SavedGamePath(*host)] = bytes;
        EXPECT_TRUE(ResumeSavedGame(*host, files).resumed);
        host->pregame.ResumingSavedGame = true;
        // An internet game: people manage both sides, the guest the visitors.
        host->game.Roles = ManagerRoles::all(false);
        host->net.GuestTeamSide = QStringLiteral("V");

        ManualTimers timers;
        MemoryPipe mainPipe;
        MemoryPipe sidePipe;
        NetSession hostSession(*host, timers);
        NetSession guestSession(guest, timers);
        StartupSender sender(*host, hostSession);
        StartupReceiver receiver(guest, guestSession);
        int guestDone = 0;
        receiver.hooks.finished = [&] { ++guestDone; };
        hostSession.hooks.guestHello = [&] { sender.start(); };
        hostSession.startHosting(QStringLiteral("Release 13.4"));
        host->net.GuestTeamSide = QStringLiteral("V");
        guestSession.startJoining(QStringLiteral("Release 13.4"));
        hostSession.attach(NetChannel::Main, mainPipe.takeEnd(0));
        guestSession.attach(NetChannel::Main, mainPipe.takeEnd(1));
        hostSession.attach(NetChannel::Side, sidePipe.takeEnd(0));
        guestSession.attach(NetChannel::Side, sidePipe.takeEnd(1));
        guestSession.sendHello();
        for (int i = 0; i < 100000 && !sender.finished(); ++i) {
            while (mainPipe.pump() || sidePipe.pump() || timers.runOne()) { }
            const auto next = timers.nextDue();
            if (!next)
                break;
            timers.now = std::max(timers.now, *next);
        }
        EXPECT_TRUE(sender.finished());
        EXPECT_EQ(guestDone, 1);
        return host;
    }

    // Plays the copy on from the stream position of its saved game; the rolls are added.
    void playOn(Program& copy, const QByteArray& bytes, std::vector<int>& playedRolls)
    {
        const SavedGameParse parse = ParseSavedGame(bytes);
        ASSERT_TRUE(parse.saved && parse.saved->Random);
        FakeGameSeams copyFakes;
        GameSeams seams = FakeGameSeams::make(copyFakes);
        seams.random = std::make_unique<SeededGameRandom>(*parse.saved->Random);
        auto log = std::make_unique<ThrowLog>();
        log->rolls = &playedRolls;
        seams.view = std::move(log);
        GameEngine playing(copy, std::move(seams));
        registerPlayResolution(playing);
        playing.resume(true);
        playToEnd(playing);
    }
};

} // namespace

TEST_F(ResumedGameTransfer, TheGuestStandsWhereTheHostStandsAndBothPlayOnAsTheUnbrokenGame)
{
    const auto saved = playSavingAt(2, {25, 70});
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_TRUE(game().GameIsOver);
    const QString unbroken = gameDump(game());
    const auto& [bytes, rollsBefore] = saved[1];

    auto host = resumedCopy(bytes);
    // A pitcher still resting, whose name holds a comma, travels with the state.
    host->game.Home.RestingPitchers = {{QStringLiteral("Smith, Jr."), host->game.Home.Pitchers.back().playerID, 2}};
    // The guest held another point of the game; the players' records come with the start-up.
    auto guest = resumedCopy(saved[0].first);
    for (Side side : BothSides) {
        guest->game.side(side).Batters = host->game.side(side).Batters;
        guest->game.side(side).Pitchers = host->game.side(side).Pitchers;
        guest->game.side(side).Lineups = host->game.side(side).Lineups;
    }
    ASSERT_NE(gameDump(guest->game), gameDump(host->game));
    const std::vector<StartupRecord> records = resumedGameRecords(host->game, host->pregame.UseDH);
    EXPECT_EQ(records.front().code, MessageCode::RGD);
    EXPECT_EQ(records.back().code, MessageCode::RSD);
    receiveResumedGame(records, headerOf(host->game), guest->game);
    ASSERT_EQ(guest->game.Home.RestingPitchers.size(), 1u);
    EXPECT_EQ(guest->game.Home.RestingPitchers[0].playerName, QStringLiteral("Smith, Jr."));
    EXPECT_EQ(guest->game.Home.RestingPitchers[0].RestDaysLeft, 2);
    EXPECT_TRUE(guest->game.Visitor.RestingPitchers.empty());

    const std::optional<GameRandomPosition> random = ParseSavedGame(bytes).saved->Random;
    EXPECT_EQ(FormatSavedGame(*guest, random, 0), FormatSavedGame(*host, random, 0));
    EXPECT_EQ(gameDump(guest->game), gameDump(host->game));

    for (Program* copy : {host.get(), guest.get()}) {
        std::vector<int> playedRolls(rolls.begin(), rolls.begin() + std::ptrdiff_t(rollsBefore));
        playOn(*copy, bytes, playedRolls);
        EXPECT_EQ(playedRolls, rolls);
        EXPECT_EQ(gameDump(copy->game).toStdString(), unbroken.toStdString());
    }
}

// What the start-up does not carry (the players' league, team and injury date, the real-life link
// that travels as "xyz" when no real-life lines do, the clubs' divisions, the defence text each
// copy writes in its own form) and the copy's own role, taken from the host, so that the two
// saved games can be compared whole.
void takeWhatDoesNotTravel(Program& guest, const Program& host)
{
    for (Side side : BothSides) {
        GameSide& to = guest.game.side(side);
        const GameSide& from = host.game.side(side);
        to.Team.divIdx = from.Team.divIdx;
        const auto take = [](auto& players, const auto& hosts) {
            ASSERT_EQ(players.size(), hosts.size());
            for (std::size_t i = 0; i < players.size(); ++i) {
                players[i].lgIdx = hosts[i].lgIdx;
                players[i].teamID = hosts[i].teamID;
                players[i].InjuryDate = hosts[i].InjuryDate;
                players[i].LahmanPlayerID = hosts[i].LahmanPlayerID;
                players[i].DefText = hosts[i].DefText; // the guest writes its own form
            }
        };
        take(to.Batters, from.Batters);
        take(to.Pitchers, from.Pitchers);
    }
    guest.app.InternetHost = host.app.InternetHost;
}

struct OverTheSession {
    const char* what;
    std::uint64_t seed;
    qint16 leagueDH;
    qint16 leagueDHAtResume; // the host's league rule when it resumes
    int guestSavedAt; // the input point of the game the guest held before
    int hostSavedAt;
};

void PrintTo(const OverTheSession& c, std::ostream* out)
{
    *out << c.what;
}

class ResumedGameOverTheSession : public ResumedGameTransfer, public ::testing::WithParamInterface<OverTheSession> { };

TEST_P(ResumedGameOverTheSession, TheGuestSavesWhatTheHostSavesAndBothPlayOnAsTheUnbrokenGame)
{
    const OverTheSession& c = GetParam();
    SCOPED_TRACE(c.what);
    program->rules.LeagueDH = c.leagueDH;
    const auto saved = playSavingAt(c.seed, {c.guestSavedAt, c.hostSavedAt});
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_TRUE(game().GameIsOver);
    const QString unbroken = gameDump(game());
    const ManagerRoles computerRoles = game().Roles;
    const auto& [bytes, rollsBefore] = saved[1];

    program->rules.LeagueDH = c.leagueDHAtResume;
    auto guest = resumedCopy(saved[0].first);
    guest->pregame.ResumingSavedGame = false;
    guest->pregame.UseDH = c.leagueDH == 0;
    // A guest started afresh holds none of the charts a game plays with until the game comes.
    static_cast<CommonCharts&>(guest->gameData) = CommonCharts{};
    auto host = hostThroughStartup(bytes, *guest);
    EXPECT_EQ(host->pregame.UseDH, c.leagueDH != 0);
    EXPECT_EQ(guest->pregame.UseDH, c.leagueDH != 0);
    EXPECT_EQ(guest->game.Roles, ManagerRoles::all(false));
    EXPECT_TRUE(guest->game.InGameLineupChange);

    takeWhatDoesNotTravel(*guest, *host);
    const std::optional<GameRandomPosition> random = ParseSavedGame(bytes).saved->Random;
    const QStringList hostText = QString::fromUtf8(FormatSavedGame(*host, random, 0)).split(QStringLiteral("\r\n"));
    const QStringList guestText = QString::fromUtf8(FormatSavedGame(*guest, random, 0)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(guestText.size(), hostText.size());
    for (qsizetype i = 0; i < hostText.size(); ++i)
        ASSERT_EQ(guestText[i].toStdString(), hostText[i].toStdString()) << "line " << i + 1;

    // People decide on both copies; here each copy's computer manager decides as in the unbroken game.
    for (Program* copy : {host.get(), guest.get()}) {
        copy->game.Roles = computerRoles;
        std::vector<int> playedRolls(rolls.begin(), rolls.begin() + std::ptrdiff_t(rollsBefore));
        playOn(*copy, bytes, playedRolls);
        EXPECT_EQ(playedRolls, rolls) << (copy == host.get() ? "host" : "guest");
        EXPECT_EQ(gameDump(copy->game).toStdString(), unbroken.toStdString())
            << (copy == host.get() ? "host" : "guest");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResumedGameOverTheSession,
    ::testing::Values(OverTheSession{"no DH", 2, 0, 0, 25, 70},
        // The league's rule gives the game the DH; the home club's own flag is off.
        OverTheSession{"the league's DH", 5, -1, -1, 15, 55},
        OverTheSession{"the league's DH, given up before the game is resumed", 2, -1, 0, 35, 75}),
    [](const ::testing::TestParamInfo<OverTheSession>& info) { return std::to_string(info.index); });

TEST_F(ResumedGameTransfer, ARecordCutShortOrOutOfRangeIsRefusedWhole)
{
    const auto saved = playSavingAt(1, {30});
    ASSERT_EQ(saved.size(), 1u);
    auto host = resumedCopy(saved[0].first);
    const std::vector<StartupRecord> records = resumedGameRecords(host->game, host->pregame.UseDH);
    const StartupHeader header = headerOf(host->game);
    const auto first = [&](MessageCode code) {
        return *std::find_if(records.begin(), records.end(), [&](const StartupRecord& r) { return r.code == code; });
    };
    const auto refusedAt = [&](const StartupRecord& record) {
        switch (record.code) {
        case MessageCode::RGD: {
            auto m = decodeResumedGame(record, header);
            return m.ok() ? 0 : m.error().field;
        }
        case MessageCode::RBD: {
            auto m = decodeResumedBatting(record);
            return m.ok() ? 0 : m.error().field;
        }
        case MessageCode::RFD: {
            auto m = decodeResumedFielding(record);
            return m.ok() ? 0 : m.error().field;
        }
        case MessageCode::RPD: {
            auto m = decodeResumedPitching(record);
            return m.ok() ? 0 : m.error().field;
        }
        default: {
            auto m = decodeResumedSheet(record);
            return m.ok() ? 0 : m.error().field;
        }
        }
    };
    const struct {
        const char* what;
        MessageCode code;
        int field; // from 1; 0 cuts the last field off
        QString value;
        int refusedAt;
    } cases[] = {
        {"another visiting team", MessageCode::RGD, 1, QString::number(host->game.Visitor.TeamIdx + 1), 1},
        {"batter up in slot 0", MessageCode::RGD, 3, QStringLiteral("0"), 3},
        {"four outs", MessageCode::RGD, 28, QStringLiteral("4"), 28},
        {"half-inning of neither side", MessageCode::RGD, 30, QStringLiteral("X"), 30},
        {"an inning of 100 runs", MessageCode::RGD, 40, QStringLiteral("100"), 40},
        {"no pitcher", MessageCode::RGD, 13, QStringLiteral("0"), 13},
        {"a state line without a name", MessageCode::RGD, 92, QStringLiteral("=1"), 92},
        {"a resting pitcher of neither side", MessageCode::RGD, 92, QStringLiteral("RestingPitcher=X,5,1,Ed"), 92},
        {"a resting pitcher without a name", MessageCode::RGD, 92, QStringLiteral("RestingPitcher=V,5,1"), 92},
        {"a resting pitcher of 256 days", MessageCode::RGD, 92, QStringLiteral("RestingPitcher=V,5,256,Ed"), 92},
        {"a resting pitcher of id 0", MessageCode::RGD, 92, QStringLiteral("RestingPitcher=H,0,1,Ed"), 92},
        {"a DH mark of neither kind", MessageCode::RGD, 92, QStringLiteral("UseDH=1"), 92},
        {"a side of neither team", MessageCode::RBD, 1, QStringLiteral("X"), 1},
        {"batting slot 11", MessageCode::RBD, 8, QStringLiteral("11"), 8},
        {"batting line cut short", MessageCode::RBD, 0, {}, 49},
        {"fielding line cut short", MessageCode::RFD, 0, {}, 16},
        {"hit batsmen copies differ", MessageCode::RPD, 18, QStringLiteral("99"), 18},
        {"pitcher type of three letters", MessageCode::RPD, 21, QStringLiteral("SRX"), 21},
        {"a grid of another name", MessageCode::RSD, 1, QStringLiteral("Notes"), 1},
        {"a cell out of its place", MessageCode::RSD, 4, QStringLiteral("1"), 4},
    };
    for (const auto& c : cases) {
        StartupRecord record = first(c.code);
        ASSERT_EQ(refusedAt(record), 0) << c.what;
        if (c.field == 0)
            record.fields.pop_back();
        else
            record.fields[std::size_t(c.field - 1)] = c.value;
        EXPECT_EQ(refusedAt(record), c.refusedAt) << c.what;
    }
    // A score-sheet grid short of a cell is refused, never filled in part.
    StartupRecord sheet = first(MessageCode::RSD);
    sheet.fields.resize(sheet.fields.size() - 3);
    EXPECT_NE(refusedAt(sheet), 0);
}

} // namespace saved_game_test
