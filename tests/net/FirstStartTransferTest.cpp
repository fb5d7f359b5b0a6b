// The start-up of games of the season a new data folder builds, with the league rules that season
// keeps (its out-of-position penalties below zero among them): every club of it reaches a guest
// whole, and the guest's game ends up holding what the host's does.
#include "ManualTimers.h"

#include "support/TestDataFolder.h"

#include "game/lineup/LineupWindowStart.h"
#include "game/lineup/LineupWindowState.h"
#include "game/seams/Prompter.h"
#include "net/session/NetSession.h"
#include "net/startup/StartupReceiver.h"
#include "net/startup/StartupSender.h"
#include "net/startup/records/BatterRosterRecord.h"
#include "net/startup/records/LeagueRulesRecord.h"
#include "net/startup/records/PitcherRosterRecord.h"
#include "platform/db/Database.h"
#include "platform/net/MemoryPipe.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/FirstStartSeason.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Answers No or Cancel to whatever the lineup loading asks, so no question can hold up the test,
// and gathers the texts of the prompts to explain a load that failed.
class Refusals : public Prompter {
public:
    PromptAnswer ask(const Prompt& prompt) override
    {
        said += prompt.text;
        return PromptAnswer::No;
    }
    Choice choose(const ChoiceRequest&) override { return Choice::Cancel; }
    QString said;
};

struct ScheduledGame {
    qint32 gameId = 0;
    QDate date;
    qint32 visitorIdx = 0;
    qint32 homeIdx = 0;
};

// The first scheduled games in date order until every club has played in one.
std::vector<ScheduledGame> gamesOfEveryClub(Database& season)
{
    std::vector<ScheduledGame> games;
    QSet<qint32> clubs;
    // GameDate is text with the month first, so sorting it as it stands would mix the years. The
    // pieces are put together as year, month, day: "04/09/1998" sorts as "19980409". GameID
    // settles the order within a day.
    Recordset rows = season.openRecordset(QStringLiteral(
        "SELECT GameID, GameDate, VisitorTeamIndex, HomeTeamIndex FROM Schedule ORDER BY substr(GameDate, 7, 4) || "
        "substr(GameDate, 1, 2) || substr(GameDate, 4, 2), GameID"));
    const qint64 teams = season.scalar(QStringLiteral("SELECT COUNT(*) FROM ZOLTTeams")).toLong();
    // Stops as soon as the set holds as many clubs as the season has teams, or when the schedule
    // runs out.
    for (int r = 0; r < rows.recordCount() && clubs.size() < teams; ++r) {
        rows.moveTo(r);
        ScheduledGame game{qint32(rows.field(0).toLong()),
            QDate::fromString(rows.field(1).toText(), QStringLiteral("MM/dd/yyyy")), qint32(rows.field(2).toLong()),
            qint32(rows.field(3).toLong())};
        // A game is passed over only when both clubs have been seen. One with a single new club is
        // kept, so a club may play in several of the chosen games.
        if (clubs.contains(game.visitorIdx) && clubs.contains(game.homeIdx))
            continue;
        clubs << game.visitorIdx << game.homeIdx;
        games.push_back(game);
    }
    return games;
}

} // namespace

// One host program serves all the games, while the guest is made anew for each. Per game the
// host's lineups are loaded, the start-up is run to its end over memory pipes, and the two games
// are compared record by record.
TEST(FirstStartTransfer, EveryClubOfTheFirstStartSeasonReachesTheGuestWhole)
{
    TestDataFolder hostFolder;
    auto host = hostFolder.makeProgram();
    const FirstStartSeasonOutcome built = buildFirstStartSeason(*host, programFolder(), *standardSeasonGenerators());
    ASSERT_TRUE(built.built) << built.error.toStdString();
    // The rules a new season keeps: penalties for fielders out of position.
    ASSERT_LT(host->rules.OFOutOfPos, 0);
    ASSERT_LT(host->rules.COutOfPos, 0);
    // Kept aside because the host is used again: each game starts from the season's rules,
    // whatever the game before left in the program.
    const LeagueRules hostRules = host->rules;

    const std::vector<ScheduledGame> games = gamesOfEveryClub(*host->season.SeasonDb);
    // Guards against a short schedule, with which the loop below would pass after checking little
    // or nothing.
    ASSERT_GE(games.size(), 13u);
    for (const ScheduledGame& scheduled : games) {
        SCOPED_TRACE(scheduled.gameId);
        host->rules = hostRules;
        GameState& game = host->game;
        game.Visitor.TeamIdx = scheduled.visitorIdx;
        game.Home.TeamIdx = scheduled.homeIdx;
        game.Roles = ManagerRoles::all(false);
        game.SavedRoles = game.Roles;
        PreGame& pregame = host->pregame;
        pregame.CurrentGameID = scheduled.gameId;
        pregame.GameDate = scheduled.date;
        pregame.GameDayNbr = std::int16_t(scheduled.date.dayOfYear());
        pregame.ExhibitionGame = false;
        pregame.ResumingSavedGame = false;
        LineupWindowState state;
        Refusals refusals;
        // The loading fills the sides that are sent and compared later, so it has to succeed
        // before the sessions are made.
        ASSERT_TRUE(LoadLineupWindow(*host, state, refusals).loaded) << refusals.said.toStdString();

        ManualTimers timers;
        // With a new folder and program per game, the guest cannot pass by still holding rows from
        // an earlier transfer.
        TestDataFolder guestFolder;
        auto guest = guestFolder.makeProgram();
        NetSession hostSession(*host, timers);
        NetSession guestSession(*guest, timers);
        StartupSender sender(*host, hostSession);
        StartupReceiver receiver(*guest, guestSession);
        // The guest's hello is what starts the sender, so the hook must be in place before
        // sendHello is called below.
        hostSession.hooks.guestHello = [&] { sender.start(QStringLiteral("NADA")); };
        hostSession.startHosting(QStringLiteral("Release"));
        guestSession.startJoining(QStringLiteral("Release"));
        host->net.GuestTeamSide = QStringLiteral("H");
        MemoryPipe mainPipe;
        MemoryPipe sidePipe;
        // End 0 of each pipe goes to the host and end 1 to the guest, and all four are attached
        // before the hello, since the start-up may use either channel at once.
        hostSession.attach(NetChannel::Main, mainPipe.takeEnd(0));
        guestSession.attach(NetChannel::Main, mainPipe.takeEnd(1));
        hostSession.attach(NetChannel::Side, sidePipe.takeEnd(0));
        guestSession.attach(NetChannel::Side, sidePipe.takeEnd(1));
        guestSession.sendHello();
        for (int turn = 0; turn < 100000 && !(receiver.finished() && sender.finished()); ++turn) {
            // The || works in order: the side pipe is pumped when the main one is idle, and a
            // timer runs when both are. The inner loop ends when nothing can move at the present
            // time.
            while (mainPipe.pump() || sidePipe.pump() || timers.runOne()) { }
            // No bytes and no timer left means that nothing more can happen, so a stalled start-up
            // leaves the loop here and fails the check below without using up all the turns.
            const auto next = timers.nextDue();
            if (!next)
                break;
            // Jumps straight to the next timer, so the pauses cost no real time; the max keeps the
            // clock from going back.
            timers.now = std::max(timers.now, *next);
        }
        ASSERT_TRUE(receiver.finished()) << "the guest refused a record of this game";
        EXPECT_TRUE(sender.finished());

        // Comparing the encoded records covers the fields they carry in one step, and a mismatch
        // prints both texts.
        EXPECT_EQ(encodeLeagueRules(guest->rules, false), encodeLeagueRules(host->rules, false));
        // The host's records are encoded as the received header says they travelled, the guest's
        // with the flag set, so anything the guest holds beyond what was sent shows up as a
        // difference.
        const bool links = receiver.header()->actualRowsTravel();
        for (Side side : BothSides) {
            const GameSide& sent = host->game.side(side);
            const GameSide& got = guest->game.side(side);
            // The sizes must agree before the loop, which indexes the guest's list by the host's
            // length.
            ASSERT_EQ(got.Batters.size(), sent.Batters.size());
            for (std::size_t i = 0; i < sent.Batters.size(); ++i)
                EXPECT_EQ(encodeBatter(MessageCode::SVB, 1, got.Batters[i], true),
                    encodeBatter(MessageCode::SVB, 1, sent.Batters[i], links));
            ASSERT_EQ(got.Pitchers.size(), sent.Pitchers.size());
            // The number 1 is the same on both sides, so a difference can come only from the
            // pitcher's own data.
            for (std::size_t i = 0; i < sent.Pitchers.size(); ++i)
                EXPECT_EQ(encodePitcher(MessageCode::SVP, 1, got.Pitchers[i], true, false),
                    encodePitcher(MessageCode::SVP, 1, sent.Pitchers[i], links, false));
        }
    }
}
