// The whole start-up transfer between a host and a guest, each with its own season, over the
// in-memory pipes on a manual clock: the guest ends up holding the host's game, its own season
// untouched; a record the guest refuses stops the host at its time-out.
#include "ManualTimers.h"

#include "support/DatabaseDump.h"
#include "support/FixtureGame.h"
#include "support/SeasonBuilder.h"

#include "data/roster/DefenseGrid.h"
#include "game/seams/GameRandom.h"
#include "game/setup/GameSetup.h"
#include "net/session/ErrorBoxes.h"
#include "net/session/InternetLog.h"
#include "net/session/NetSession.h"
#include "net/startup/HostReportPages.h"
#include "net/startup/StartupReceiver.h"
#include "net/startup/StartupSender.h"
#include "net/startup/records/ActualUsageRecord.h"
#include "net/startup/records/BatterRosterRecord.h"
#include "net/startup/records/LeagueRulesRecord.h"
#include "net/startup/records/PitcherRosterRecord.h"
#include "net/startup/records/SavedLineupRecord.h"
#include "platform/net/MemoryPipe.h"
#include "program/Program.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One player's complete copy of the program with a season of its own, so host and guest share
// nothing but the pipes and the clock.
struct TransferCopy {
    explicit TransferCopy(ManualTimers& timers)
        : session(fixture.program(), timers)
    {
        // The hook holds this object's address, so a copy must stay where it was built: it cannot
        // be moved or stored in a container that moves its elements.
        session.hooks.sessionEnded = [this](SessionEnd how) { ended.push_back(how); };
    }
    Program& program() { return fixture.program(); }
    QString logText()
    {
        QFile file(InternetLog::pathIn(program().app.DataPath));
        // A log that cannot be opened reads as empty, so a test looking for a text in it fails
        // instead of reading a file that is not open.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared before the session because the session is built from this fixture's program, and
    // members are built in the order of their declaration.
    FixtureGame fixture;
    NetSession session;
    std::vector<SessionEnd> ended;
    QStringList progress;
};

class StartupTransfer : public ::testing::Test {
protected:
    StartupTransfer()
        : sender(host.program(), host.session)
        , receiver(guest.program(), guest.session)
    {
        Program& h = host.program();
        h.rules.UseErrorRatings = -1;
        SeededGameRandom random(5);
        // EXPECT and not ASSERT, because gtest's ASSERT returns from the function and a
        // constructor does not allow that.
        EXPECT_TRUE(SetupUnattendedLineups(h, random, [] {}).ready);
        h.rules.UseYearEffects = -1;
        h.gameData.EraName = QStringLiteral("1985");
        h.gameData.EraRoll[1] = QStringLiteral("HR");
        h.net.GuestTeamSide = QStringLiteral("H");
        // Differs from what the host sends, so a test can see both that the host's rules replace
        // it and that the end of the session brings it back.
        guest.program().rules.RelieverMaxIPOuts = 11;

        sender.hooks.progress = [this](const QString& text) { host.progress << text; };
        sender.hooks.finished = [this] { ++hostFinished; };
        receiver.hooks.progress = [this](const QString& text) { guest.progress << text; };
        receiver.hooks.finished = [this] { ++guestFinished; };
        // The guest's hello is what starts the transfer. The host sends no start-up record before
        // it.
        host.session.hooks.guestHello = [this] { sender.start(); };
    }

    void connect()
    {
        // Both sessions are started before any pipe is attached. End 0 of each pipe goes to the
        // host and end 1 to the guest. The hello comes last, since it sets the host sending and
        // both channels should be in place by then.
        host.session.startHosting(QStringLiteral("Release 13.4"), QDateTime(QDate(1985, 5, 10), QTime(19, 0)));
        guest.session.startJoining(QStringLiteral("Release 13.4"), QDateTime(QDate(1985, 5, 10), QTime(19, 0)));
        host.session.attach(NetChannel::Main, mainPipe.takeEnd(0));
        guest.session.attach(NetChannel::Main, mainPipe.takeEnd(1));
        host.session.attach(NetChannel::Side, sidePipe.takeEnd(0));
        guest.session.attach(NetChannel::Side, sidePipe.takeEnd(1));
        guest.session.sendHello();
    }

    // Pumps the pipes and runs what is due, without moving the clock.
    void pumpNow()
    {
        // Each pass does one thing: the main pipe if it has something, else the side pipe, else
        // one timer that is due. It returns when none of the three did anything. The high limit
        // turns an endless exchange into a failed test instead of a hang.
        for (int i = 0; i < 1000000; ++i)
            if (!mainPipe.pump() && !sidePipe.pump() && !timers.runOne())
                return;
        ADD_FAILURE() << "the copies never came to rest";
    }

    // Moves the clock from timer to timer until nothing is left.
    void settle()
    {
        for (int i = 0; i < 100000; ++i) {
            pumpNow();
            // Asked only after the pumping, because a delivered message may set a new timer.
            const auto next = timers.nextDue();
            if (!next)
                return;
            // The clock never goes back: a timer whose time has already passed runs at the present
            // time.
            timers.now = std::max(timers.now, *next);
        }
        ADD_FAILURE() << "the copies never came to rest";
    }

    // The order of these members matters. The copies keep a reference to the clock, and the sender
    // and the receiver are built from the copies, so each must come after what it uses.
    ManualTimers timers;
    MemoryPipe mainPipe;
    MemoryPipe sidePipe;
    TransferCopy host{timers};
    TransferCopy guest{timers};
    StartupSender sender;
    StartupReceiver receiver;
    int hostFinished = 0;
    int guestFinished = 0;
};

// The guest's side holds what the host's does: every field that travels, and the defence texts
// the roster loader built (no side of the fixture has actual statistics, so "xyz" travels).
void expectSameSide(const GameSide& got, const GameSide& sent, bool visitor)
{
    EXPECT_EQ(got.TeamIdx, sent.TeamIdx);
    EXPECT_EQ(got.Team.fullName, sent.Team.fullName);
    EXPECT_EQ(got.Team.shortName, sent.Team.shortName);
    EXPECT_EQ(got.Team.teamID, sent.Team.teamID);
    // The visitor is checked by the road colours and the home team by the home colours.
    EXPECT_EQ(visitor ? got.Team.RdBackClr : got.Team.HmBackClr, visitor ? sent.Team.RdBackClr : sent.Team.HmBackClr);
    EXPECT_EQ(visitor ? got.Team.RdForeClr : got.Team.HmForeClr, visitor ? sent.Team.RdForeClr : sent.Team.HmForeClr);
    EXPECT_EQ(got.Team.W, sent.Team.W);
    EXPECT_EQ(got.Team.L, sent.Team.L);
    EXPECT_EQ(got.SeasonGamesPlayed, sent.SeasonGamesPlayed) << "a pitcher's appearance limit counts them";
    EXPECT_EQ(got.Team.LogoPath, sent.Team.LogoPath);
    // The guest starts with no lineup chosen, whatever the host's side says.
    EXPECT_EQ(got.LineupIdx, 0);
    // The loop below indexes both lists by the host's size, so a shorter list on the guest must
    // stop the check here.
    ASSERT_EQ(got.Batters.size(), sent.Batters.size());
    for (std::size_t i = 0; i < sent.Batters.size(); ++i) {
        const BatterRecord& g = got.Batters[i];
        const BatterRecord& s = sent.Batters[i];
        // Comparing the encoded records leaves out whatever does not travel. The code and the
        // index are the same on both sides of the comparison, so SVB serves for home batters as
        // well.
        EXPECT_EQ(encodeBatter(MessageCode::SVB, 1, g, true), encodeBatter(MessageCode::SVB, 1, s, false));
        EXPECT_EQ(g.PositionCount, s.PositionCount);
        EXPECT_EQ(g.ImagePath, s.ImagePath);
    }
    ASSERT_EQ(got.Pitchers.size(), sent.Pitchers.size());
    for (std::size_t i = 0; i < sent.Pitchers.size(); ++i) {
        const PitcherRecord& g = got.Pitchers[i];
        const PitcherRecord& s = sent.Pitchers[i];
        EXPECT_EQ(
            encodePitcher(MessageCode::SVP, 1, g, true, false), encodePitcher(MessageCode::SVP, 1, s, false, false));
    }
    ASSERT_EQ(got.Lineups.size(), sent.Lineups.size());
    for (std::size_t i = 0; i < sent.Lineups.size(); ++i) {
        EXPECT_EQ(encodeSavedLineup(MessageCode::SVL, 1, got.Lineups[i]),
            encodeSavedLineup(MessageCode::SVL, 1, sent.Lineups[i]));
        EXPECT_EQ(got.Lineups[i].DH, sent.Lineups[i].DH);
    }
}

} // namespace

TEST_F(StartupTransfer, TheGuestHoldsTheHostsGameAndItsOwnSeasonIsUntouched)
{
    Program& h = host.program();
    Program& g = guest.program();
    // The database is dumped before anything is sent and again at the very end. Equal texts show
    // that neither the transfer nor the end of the session wrote to the guest's season.
    const QString seasonBefore = dumpDatabase(*g.season.SeasonDb);
    const StartupRecord ownRules = encodeLeagueRules(g.rules, false);
    // These leftovers must be cleared by the transfer, or the new game would start with seven runs
    // and a computer manager.
    g.game.Visitor.Runs = 7; // left from an earlier game of the guest's
    g.game.Home.Team.ComputerManaged = true;
    g.settings.ComputerMgrAutoClick = -1;
    g.settings.HideChartDuringGame = -1;
    // The records are uneven, 3-2 and 4-4, so the games played come to 5 and 8 and cannot be
    // mistaken for each other.
    for (auto [side, won, lost] : {std::tuple{&h.game.Visitor, 3, 2}, std::tuple{&h.game.Home, 4, 4}}) {
        side->Team.W = std::int16_t(won);
        side->Team.L = std::int16_t(lost);
        side->SeasonGamesPlayed = std::int16_t(won + lost);
    }

    connect();
    settle();
    // The internet game may change the guest's play settings; its end puts them back.
    g.settings.ComputerMgrAutoClick = 0;
    g.settings.AuxChartsAutoClick = -1;
    g.settings.HideChartDuringGame = 0;

    // A count and not a flag, so a hook that ran twice would fail as well. Without a finished
    // transfer the checks below would say nothing, hence the ASSERT.
    ASSERT_EQ(guestFinished, 1);
    ASSERT_EQ(hostFinished, 1);
    EXPECT_FALSE(sender.running());
    EXPECT_TRUE(receiver.finished());
    expectSameSide(g.game.Visitor, h.game.Visitor, true);
    expectSameSide(g.game.Home, h.game.Home, false);
    // An empty anthem type comes out as one blank, as the header's decoder reads it.
    EXPECT_EQ(g.game.Home.Team.AnthemType,
        h.game.Home.Team.AnthemType.isEmpty() ? QStringLiteral(" ") : h.game.Home.Team.AnthemType);
    EXPECT_EQ(g.game.Visitor.Runs, 0);
    EXPECT_FALSE(g.game.Home.Team.ComputerManaged);
    EXPECT_EQ(g.pregame.GameDate, h.pregame.GameDate);
    EXPECT_EQ(g.pregame.GameParkID, h.pregame.GameParkID);
    EXPECT_EQ(g.pregame.UseDH, h.pregame.UseDH);
    EXPECT_EQ(g.net.GuestTeamSide, QStringLiteral("H"));
    // While the session lasts the guest plays by the host's rules, so its own value of 11 is gone
    // for now.
    EXPECT_EQ(encodeLeagueRules(g.rules, false), encodeLeagueRules(h.rules, false));
    // The host loads the game's park before it goes.
    EXPECT_FALSE(h.gameData.ParkStadium.isEmpty());
    EXPECT_EQ(g.gameData.ParkStadium, h.gameData.ParkStadium);
    EXPECT_EQ(g.gameData.EraName, QStringLiteral("1985"));
    EXPECT_EQ(g.gameData.EraRoll[1], QStringLiteral("HR"));
    // The host was given no series text, and NADA is what travels in that case.
    EXPECT_EQ(receiver.header()->seriesText, QStringLiteral("NADA"));
    EXPECT_EQ(g.game.Roles, ManagerRoles::all(false));
    // Both copies hold G once the start-up is done. The tests in which it fails find the guest's
    // still empty.
    EXPECT_EQ(g.net.InternetControl, QStringLiteral("G"));
    EXPECT_EQ(h.net.InternetControl, QStringLiteral("G"));

    // The texts stand in the order in which the groups are sent. No text for actual data appears,
    // as the fixture has none.
    const QStringList hostTexts = {
        QStringLiteral("Sending startup data to guest - please wait ..  "),
        QStringLiteral("Sending League Rules to guest - please wait ..  "),
        QStringLiteral("Sending Ballpark data to guest - please wait ..  "),
        QStringLiteral("Sending Year Effect data to guest - please wait ..  "),
        QStringLiteral("Sending Visitor Team batting data to guest - please wait ..  "),
        QStringLiteral("Sending Visitor Team pitching data to guest - please wait ..  "),
        QStringLiteral("Sending Visitor Team lineup data to guest - please wait ..  "),
        QStringLiteral("Sending Home Team batting data to guest - please wait ..  "),
        QStringLiteral("Sending Home Team pitching data to guest - please wait ..  "),
        QStringLiteral("Sending Home Team lineup data to guest - please wait ..  "),
    };
    EXPECT_EQ(host.progress, hostTexts);
    // The guest shows one text for each of the host's ten, so indexes 4 and 9 are its counterparts
    // of the visitor's batting and the home team's lineups.
    ASSERT_EQ(guest.progress.size(), 10);
    EXPECT_EQ(guest.progress[4], QStringLiteral("Receiving Visitor team batting data from host - please wait ..  "));
    EXPECT_EQ(guest.progress[9], QStringLiteral("Receiving Home team lineup data from host - please wait ..  "));

    // Puts back the rules and the three play settings as they stood before the game: the -1 values
    // set at the top, and 0 for AuxChartsAutoClick, which was changed only during the session.
    guest.session.endInternetSession(SessionEnd::GameOver);
    EXPECT_EQ(encodeLeagueRules(g.rules, false), ownRules);
    EXPECT_EQ(g.rules.RelieverMaxIPOuts, 11);
    EXPECT_EQ(g.settings.ComputerMgrAutoClick, -1);
    EXPECT_EQ(g.settings.AuxChartsAutoClick, 0);
    EXPECT_EQ(g.settings.HideChartDuringGame, -1);
    EXPECT_EQ(dumpDatabase(*g.season.SeasonDb), seasonBefore);
}

TEST_F(StartupTransfer, ARefusedRecordIsNotHalfAppliedAndTheHostStopsAtItsTimeOut)
{
    Program& h = host.program();
    Program& g = guest.program();
    // The name leads out of the picture folder, so the record of the third home batter is refused.
    // The records before it are good.
    h.game.Home.Batters[2].ImageFile = QStringLiteral("../Team Images/logo.jpg");

    connect();
    // The clock stands still here, so the host is seen waiting and cannot yet have reached its
    // time-out.
    pumpNow();
    // Everything up to the third home batter has been taken; nothing after it has been sent.
    EXPECT_EQ(g.game.Home.Batters[1].playerID, h.game.Home.Batters[1].playerID);
    // The slot exists, as the header announced it, but nothing of the refused record has gone into
    // it, neither the number nor the name.
    EXPECT_EQ(g.game.Home.Batters[2].playerID, 0);
    EXPECT_TRUE(g.game.Home.Batters[2].playerName.isEmpty());
    EXPECT_EQ(g.game.Home.Pitchers[0].playerID, 0);
    EXPECT_TRUE(sender.running());

    // Nothing has happened at 4.9, and the session is over at 5.1, so these two steps enclose the
    // host's limit.
    timers.advance(4.9);
    pumpNow();
    EXPECT_TRUE(host.ended.empty());
    timers.advance(0.2);
    pumpNow();
    ASSERT_EQ(host.ended, std::vector<SessionEnd>{SessionEnd::StartupTimeout});
    EXPECT_EQ(host.fixture.folder().fakes.messages->last().text, QString::fromLatin1(kStartupTimeoutText));
    EXPECT_TRUE(h.net.StartupAborted);
    EXPECT_FALSE(sender.running());

    // Runs whatever is still waiting, to show that no record arrives late and neither side reports
    // success after the time-out.
    settle();
    EXPECT_EQ(hostFinished, 0);
    EXPECT_EQ(guestFinished, 0);
    EXPECT_EQ(g.game.Home.Batters[3].playerID, 0);
    EXPECT_TRUE(g.net.InternetControl.isEmpty());
}

TEST_F(StartupTransfer, WithoutYearEffectsOrVisitorLineupsNeitherTravels)
{
    Program& h = host.program();
    Program& g = guest.program();
    // Two groups are removed in two ways: the year effect by a rule, the visitor's lineups by an
    // empty list. The guest must finish all the same.
    h.rules.UseYearEffects = 0;
    h.game.Visitor.Lineups.clear();
    g.gameData.EraName = QStringLiteral("the guest's own");

    connect();
    settle();

    ASSERT_EQ(guestFinished, 1);
    EXPECT_TRUE(g.game.Visitor.Lineups.empty());
    EXPECT_EQ(g.game.Home.Lineups.size(), h.game.Home.Lineups.size());
    // As no year effect is received, the guest keeps what it had and the name is not cleared.
    EXPECT_EQ(g.gameData.EraName, QStringLiteral("the guest's own"));
    // The host still shows both groups' texts; the guest never shows what it did not receive.
    EXPECT_TRUE(host.progress.contains(QStringLiteral("Sending Year Effect data to guest - please wait ..  ")));
    EXPECT_TRUE(host.progress.contains(QStringLiteral("Sending Visitor Team lineup data to guest - please wait ..  ")));
    EXPECT_FALSE(guest.progress.contains(QStringLiteral("Receiving Year Effect data from host - please wait ..  ")));
    EXPECT_FALSE(
        guest.progress.contains(QStringLiteral("Receiving Visitor team lineup data from host - please wait ..  ")));
}

TEST_F(StartupTransfer, APlayerTwiceOnOneSideOrDoneBeforeEverythingIsRefused)
{
    Program& h = host.program();
    Program& g = guest.program();
    // The fourth pitcher gets the number of the second. The third is still taken, and the fourth
    // is refused because that number already stands on this side.
    h.game.Visitor.Pitchers[3].playerID = h.game.Visitor.Pitchers[1].playerID;

    connect();
    pumpNow();
    EXPECT_EQ(g.game.Visitor.Pitchers[2].playerID, h.game.Visitor.Pitchers[2].playerID);
    EXPECT_EQ(g.game.Visitor.Pitchers[3].playerID, 0);
    EXPECT_TRUE(sender.running());

    // A peer that says "Done," now is out of step: the guest stays where it is.
    host.session.send(BareMessage{MessageCode::Done});
    // Long enough for the message to go out but short of the host's time-out, so the refusal seen
    // below is the guest's own and not the end of the session.
    timers.advance(1.2); // the pause before "Done,"
    pumpNow();
    EXPECT_TRUE(guest.logText().contains(QStringLiteral("Done,Data Arrival Error")));
    EXPECT_EQ(guestFinished, 0);
    EXPECT_FALSE(receiver.finished());
    EXPECT_TRUE(g.net.InternetControl.isEmpty());
}

TEST_F(StartupTransfer, RealLifeLinesTravelWhenBothSidesHaveThemAndTheGuestsDefenceTextKeepsTheSlotOrder)
{
    Program& h = host.program();
    Program& g = guest.program();
    // Both sides need both kinds of line, since one empty list would keep all of them at home.
    for (GameSide* side : {&h.game.Visitor, &h.game.Home}) {
        for (int i = 0; i < 2; ++i) {
            ActualBattingUsage line;
            line.playerID = QStringLiteral("player%1").arg(i);
            line.AB = qint16(300 + i);
            line.RC = 40.25;
            side->ActualStats.push_back(line);
        }
        ActualPitchingUsage pitched;
        pitched.playerID = QStringLiteral("pitcher");
        pitched.IPOuts = 500;
        pitched.OppAvg = 0.999;
        side->ActualPitchingStats.push_back(pitched);
    }
    // The host's loader ordered this batter's text by his real-life games: catcher first.
    BatterRecord& batter = h.game.Home.Batters[0];
    batter.LahmanPlayerID = QStringLiteral("player1");
    // The second line belongs to player1, the name given to the batter above. That shared name
    // ties his fielding games to him.
    ActualBattingUsage& fielded = h.game.Home.ActualStats[1];
    fielded.FieldingPOS[0] = QStringLiteral("1B");
    fielded.FieldingG[0] = 3;
    fielded.FieldingPOS[1] = QStringLiteral("C ");
    fielded.FieldingG[1] = 120;
    // The same games in the form the grid builder takes: 3 at first base and 120 as catcher.
    const std::vector<ActualFieldingEntry> hostFielding{
        {QStringLiteral("player1"), {QStringLiteral("1B"), QStringLiteral("C ")}, {3, 120}}};
    // The slots hold the opposite order, first base before catcher. The host's text follows the
    // games and the guest's follows the slots, and this difference is what the test looks at.
    batter.Position[0] = QStringLiteral("1B");
    batter.Position[1] = QStringLiteral("C ");
    batter.PositionRating[1] = 2;
    const GridDefense hostText = gridDefenseText(BuildDefenseGrid(batter, hostFielding, h.rules.UseErrorRatings));
    // A guard: if the host's text did not begin with the catcher, the two orders would be the same
    // and the check of the guest's text would prove nothing.
    ASSERT_TRUE(hostText.text.startsWith(QStringLiteral("C"))) << hostText.text.toStdString();
    batter.DefText = hostText.text;
    batter.PositionCount = hostText.count;

    connect();
    settle();

    ASSERT_EQ(guestFinished, 1);
    for (Side side : BothSides) {
        const GameSide& got = g.game.side(side);
        const GameSide& sent = h.game.side(side);
        ASSERT_EQ(got.ActualStats.size(), 2u);
        ASSERT_EQ(got.ActualPitchingStats.size(), 1u);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(encodeActualBatting(MessageCode::VLB, 1, got.ActualStats[i]),
                encodeActualBatting(MessageCode::VLB, 1, sent.ActualStats[i]));
        EXPECT_EQ(encodeActualPitching(MessageCode::VLP, 1, got.ActualPitchingStats[0]),
            encodeActualPitching(MessageCode::VLP, 1, sent.ActualPitchingStats[0]));
        EXPECT_EQ(got.Batters[1].LahmanPlayerID, sent.Batters[1].LahmanPlayerID);
    }
    // The totals run over both sides: 300 + 301 at bats for each gives 1202, and 500 outs for each
    // gives 1000.
    EXPECT_EQ(g.game.ActualTeamAB, 2 * (300 + 301));
    EXPECT_EQ(g.game.ActualTeamIPOuts, 1000);
    // The guest's own form, in the order of the slots.
    const QString guestText = g.game.Home.Batters[0].DefText;
    // First base comes from slot 0. The catcher follows with his rating of 2 written as +2, and
    // the text ends with a separator.
    EXPECT_TRUE(guestText.startsWith(QStringLiteral("1B")) && guestText.contains(QStringLiteral(", C +2"))
        && guestText.endsWith(QStringLiteral(", ")))
        << guestText.toStdString();
    // Only the order differs between the two texts; the number of positions is the same.
    EXPECT_EQ(g.game.Home.Batters[0].PositionCount, hostText.count);
    EXPECT_TRUE(host.progress.contains(QStringLiteral("Sending Home Team actual data to guest - please wait ..  ")));
    EXPECT_TRUE(guest.progress.contains(
        QStringLiteral("Receiving Visitor team actual pitching data from host - please wait ..  ")));
}

TEST_F(StartupTransfer, RealLifeLinesOfOneSideOnlyStayWithTheHost)
{
    Program& h = host.program();
    Program& g = guest.program();
    // Only the visitor has lines. The guest's own leftovers on the home side must go as well, or
    // it would show another game's statistics.
    h.game.Visitor.ActualStats.resize(3);
    h.game.Visitor.ActualPitchingStats.resize(2);
    g.game.Home.ActualStats.resize(4); // left from an earlier game of the guest's

    connect();
    settle();

    ASSERT_EQ(guestFinished, 1);
    // The header still tells the true count of 3. That nothing is due follows from comparing both
    // sides, not from a zero in the header.
    EXPECT_EQ(receiver.header()->visitor.actualBatting, 3);
    for (Side side : BothSides) {
        EXPECT_TRUE(g.game.side(side).ActualStats.empty());
        EXPECT_TRUE(g.game.side(side).ActualPitchingStats.empty());
    }
    // Without real-life lines there is nothing to tie the batter to, and this filler stands in
    // place of his name.
    EXPECT_EQ(g.game.Visitor.Batters[0].LahmanPlayerID, QStringLiteral("xyz"));
}

TEST_F(StartupTransfer, TheHostsPagesArriveWholeInTheGuestsPageFiles)
{
    Program& g = guest.program();
    // No batting leaders are sent this time, so the old name has to be removed, or the guest would
    // open a page from another game.
    g.net.GuestPages[0] = QStringLiteral("BattingLeaders_InternetGuest_01-01-2016-0000.htm"); // an earlier host's
    sender.hooks.reportPages = [] {
        return std::vector<HostReportPage>{
            {GuestReportPage::TeamStats, QStringLiteral("<p>Team</p>\n")},
            {GuestReportPage::Standings, QStringLiteral("<html>\n<td>Boston, MA</td>\n\n</html>")},
        };
    };
    // A fixed clock makes the file names predictable: 19:00:30 on 10 May 1985 gives
    // 05-10-1985-1900, without the seconds.
    receiver.hooks.now = [] { return QDateTime(QDate(1985, 5, 10), QTime(19, 0, 30)); };

    connect();
    settle();

    ASSERT_EQ(guestFinished, 1);
    EXPECT_TRUE(g.net.GuestPages[0].isEmpty());
    EXPECT_EQ(g.net.GuestPages[std::size_t(GuestReportPage::Standings)],
        QStringLiteral("Standings_InternetGuest_05-10-1985-1900.htm"));
    EXPECT_EQ(g.net.GuestPages[std::size_t(GuestReportPage::TeamStats)],
        QStringLiteral("TeamStats_InternetGuest_05-10-1985-1900.htm"));
    QFile standings(*guestPagePath(g.app.DataPath, g.net.GuestPages[std::size_t(GuestReportPage::Standings)]));
    ASSERT_TRUE(standings.open(QIODevice::ReadOnly));
    // The lines go out with LF and are written with CR LF. The blank line is kept, the comma does
    // not split the text, and the last line gets an ending although the host's text had none.
    EXPECT_EQ(standings.readAll(), QByteArray("<html>\r\n<td>Boston, MA</td>\r\n\r\n</html>\r\n"));
    // The order check below needs this one: indexOf gives -1 for a text that was never shown, and
    // that would count as coming first.
    EXPECT_TRUE(
        guest.progress.contains(QStringLiteral("Receiving League Standings data from host - please wait ..  ")));
    // The standings come before the team statistics, whatever order the writers gave them in.
    EXPECT_LT(guest.progress.indexOf(QStringLiteral("Receiving League Standings data from host - please wait ..  ")),
        guest.progress.indexOf(QStringLiteral("Receiving Team Stats data from host - please wait ..  ")));
}

// A page the guest's disk will not take is told as the run-time error it is, naming the file and
// the system's reason, not as a fault in the host's record; nothing more is kept, and the host
// stops at its time-out as for any record the guest does not take.
TEST_F(StartupTransfer, APageTheGuestsDiskRefusesIsToldWithItsFileNotAsTheHostsFault)
{
    Program& g = guest.program();
    sender.hooks.reportPages = [] {
        return std::vector<HostReportPage>{{GuestReportPage::Standings, QStringLiteral("<html>\n</html>")}};
    };
    receiver.hooks.now = [] { return QDateTime(QDate(1985, 5, 10), QTime(19, 0, 30)); };
    const QString folder = guestPagesFolder(g.app.DataPath);
    // The folder has to exist before it can be made unwritable.
    ASSERT_TRUE(QDir().mkpath(folder));
    const Unwritable takesNoFile(folder);
    // Stops here if the folder could not be closed to writing, since the page would then be stored
    // and the test would fail for the wrong reason.
    ASSERT_TRUE(takesNoFile.made());

    connect();
    // The guest does not take the page, so this runs on until the host's time-out, which the
    // checks below expect.
    settle();

    EXPECT_EQ(guestFinished, 0);
    ASSERT_EQ(host.ended, std::vector<SessionEnd>{SessionEnd::StartupTimeout});
    // Found by its opening words, because other boxes may be shown too. If none matches, the text
    // stays empty and the first check on it fails.
    QString told;
    for (const MessageBoxRequest& box : guest.fixture.folder().fakes.messages->shown)
        if (box.text.startsWith(QStringLiteral("Run Time Error Occurred")))
            told = box.text;
    const QString page = QDir(folder).filePath(QStringLiteral("Standings_InternetGuest_05-10-1985-1900.htm"));
    // The system's reason is the immutable mark's as root, the permissions' otherwise.
    EXPECT_TRUE(told.startsWith(QStringLiteral("Run Time Error Occurred - Contact Tarquel\nWinsock Data "
                                               "Arrival,Runtime Error:  75\nThe page \"%1\" could not be written (")
                                    .arg(QDir::toNativeSeparators(page))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("): check the disk, then join the game again\n"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Protocol Error"))) << told.toStdString();
    // The name is not recorded for a page that was not written, so no link leads to a missing
    // file.
    EXPECT_TRUE(g.net.GuestPages[std::size_t(GuestReportPage::Standings)].isEmpty());
}

TEST_F(StartupTransfer, TheGuestReadsTheHostsStandingsAsTheHostsReportWritersMadeThem)
{
    Program& h = host.program();
    Program& g = guest.program();
    const std::vector<HostReportPage> written = writeHostReportPages(h);
    // The fixture's season has no league rows: its leader pages are empty, its standings a frame.
    ASSERT_EQ(written.size(), 5u);
    // The writers return the pages in the order of kGuestReportPages, and so the fixed indexes 2
    // and 4 below mean the standings and the last page of that list.
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i].page, kGuestReportPages[i]);
    ASSERT_TRUE(written[2].text.contains(QStringLiteral("Standings</CENTER>"))) << written[2].text.toStdString();
    EXPECT_TRUE(written[4].text.contains(h.game.Home.Team.fullName));
    // The pages are written again when the transfer asks for them. The comparison below relies on
    // the writers giving the same text both times.
    sender.hooks.reportPages = [&] { return writeHostReportPages(h); };

    connect();
    settle();

    ASSERT_EQ(guestFinished, 1);
    const QString& standingsName = g.net.GuestPages[std::size_t(GuestReportPage::Standings)];
    QFile standings(*guestPagePath(g.app.DataPath, standingsName));
    ASSERT_TRUE(standings.open(QIODevice::ReadOnly)) << standingsName.toStdString();
    const QString received = QString::fromUtf8(standings.readAll());
    // Line by line as the host's writer made it, each line ended by CR LF.
    QString expected = written[2].text;
    // Brings all line endings to LF first. Otherwise the change to CR LF further down would turn
    // an existing CR LF into CR CR LF.
    expected.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!expected.endsWith(QLatin1Char('\n')))
        expected += QLatin1Char('\n');
    EXPECT_EQ(received, expected.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    // A page with no text leaves no file name behind, although the writers did return an entry for
    // it.
    EXPECT_TRUE(g.net.GuestPages[std::size_t(GuestReportPage::BattingLeaders)].isEmpty());
}

TEST_F(StartupTransfer, InATournamentTheGuestReadsTheTournamentsLeadersAndBracketAsTheHostsLinksShowThem)
{
    Program& h = host.program();
    Program& g = guest.program();
    Database& season = *h.season.SeasonDb;
    SeasonBuilder(season).makeTournament({"VIS", "HOM"});
    // The first row of each table gives a player who surely exists, whatever names the fixture
    // has.
    const QString batter = season.scalar("SELECT playerName FROM TourneyBatters ORDER BY rowid").toText();
    const QString pitcher = season.scalar("SELECT playerName FROM TourneyPitchers ORDER BY rowid").toText();
    // These figures give each player something to lead with. Three hits in four at bats and 27
    // outs with nine strikeouts put him on a page that would otherwise have no leader.
    SeasonBuilder(season).update("TourneyBatters", "playerName", batter, {{"AB", 4}, {"H", 3}, {"HR", 2}});
    SeasonBuilder(season).update("TourneyPitchers", "playerName", pitcher, {{"W", 1}, {"IPOuts", 27}, {"SO", 9}});
    // One game that has not been played, between the two clubs of this game, so the bracket has a
    // pair to show and both names can be looked for.
    season.execute("INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, SeriesNbr, "
                   "TourneyRound, NbrOfRounds, GamesNeededToWin, LosersBracket, Played) "
                   "VALUES (1, '10/03/1985', ?, ?, 1, 1, 1, 1, 0, 0)",
        {h.game.Visitor.TeamIdx, h.game.Home.TeamIdx});
    // Set on the host only. The writers read these rules when they choose the tournament's pages
    // over the season's.
    h.rules.TourneyMode = -1;
    h.rules.TourneyType = QStringLiteral("P");
    sender.hooks.reportPages = [&] { return writeHostReportPages(h); };

    connect();
    settle();

    ASSERT_EQ(guestFinished, 1);
    const std::pair<GuestReportPage, QString> leaders[]
        = {{GuestReportPage::BattingLeaders, batter}, {GuestReportPage::PitchingLeaders, pitcher}};
    for (const auto& [page, leader] : leaders) {
        const QString& name = g.net.GuestPages[std::size_t(page)];
        // An empty name means that no page came. Opening a file without a name fails, so the
        // ASSERT reports it and the missing path is not used.
        QFile file(name.isEmpty() ? QString() : *guestPagePath(g.app.DataPath, name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no page " << int(page);
        const QString received = QString::fromUtf8(file.readAll());
        // One page of the tournament's clubs, as the host's window shows them from a tournament game.
        EXPECT_EQ(received.count(QStringLiteral("<HTML>")), 1);
        EXPECT_TRUE(received.contains(QStringLiteral(" (Post Season) "))) << received.left(300).toStdString();
        EXPECT_TRUE(received.contains(leader)) << leader.toStdString();
    }
    // The standings link, which opens the tournament's results on the host, has its bracket.
    const QString& bracketName = g.net.GuestPages[std::size_t(GuestReportPage::Standings)];
    QFile bracket(bracketName.isEmpty() ? QString() : *guestPagePath(g.app.DataPath, bracketName));
    ASSERT_TRUE(bracket.open(QIODevice::ReadOnly)) << "no bracket";
    const QString page = QString::fromUtf8(bracket.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral(" (Post Season) Tourney Bracket</CENTER>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(h.game.Visitor.Team.fullName) && page.contains(h.game.Home.Team.fullName))
        << page.toStdString();
    // The league statistics, as the host's window shows them in a tournament: every club's, under
    // the tournament's kind, and no league's on its own.
    const QString& statsName = g.net.GuestPages[std::size_t(GuestReportPage::LeagueStats)];
    QFile stats(statsName.isEmpty() ? QString() : *guestPagePath(g.app.DataPath, statsName));
    ASSERT_TRUE(stats.open(QIODevice::ReadOnly)) << "no league stats";
    const QString statsPage = QString::fromUtf8(stats.readAll());
    // The heading all the tournament's statistics share: the season's name followed by the kind.
    // The final blank belongs to it and is needed for the count below.
    const QString kind = h.season.ActiveSeasonName + QStringLiteral(" (Post Season) ");
    EXPECT_TRUE(statsPage.contains(kind + QStringLiteral("League Stats</CENTER>"))) << statsPage.toStdString();
    // The two counts are equal only if each Batting heading has the tournament's kind in front of
    // it. A table headed by a league's own name would raise the first count alone.
    EXPECT_EQ(statsPage.count(QStringLiteral(" Batting")), statsPage.count(kind + QStringLiteral("Batting")))
        << statsPage.toStdString();
}
