// Two copies of the program, each with its own data folder and season, host and join, pass the
// whole start-up, choose their lineups and play a whole game against each other; the host posts
// it. Both copies must end with the same game, the guest's season untouched.
#include "support/DatabaseDump.h"
#include "support/GameFakes.h"
#include "support/GameInvariants.h"
#include "support/NetGameHarness.h"

#include "game/save/SavedGame.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/session/ErrorBoxes.h"
#include "net/session/InternetLog.h"
#include "net/startup/records/LeagueRulesRecord.h"
#include "platform/db/Database.h"
#include "program/Program.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Link = NetGameVariant::Link;
using ActualStats = NetGameVariant::ActualStats;
using Resume = NetGameVariant::Resume;

struct Row {
    const char* name;
    NetGameVariant variant;
};

// The frames one copy wrote on a channel are those the other read, in order.
void expectSameFrames(const NetGameHarness& copies)
{
    for (std::size_t channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel == 0 ? "main channel" : "side channel");
        EXPECT_EQ(copies.host.taps[channel]->written, copies.guest.taps[channel]->read);
        EXPECT_EQ(copies.guest.taps[channel]->written, copies.host.taps[channel]->read);
    }
}

// Two tellings of the same play-by-play; the first line that differs is shown.
void expectSameNarrative(const QStringList& one, const QStringList& other, const char* otherName = "guest")
{
    for (qsizetype i = 0; i < std::min(one.size(), other.size()); ++i)
        if (one[i] != other[i]) {
            ADD_FAILURE() << "narrative line " << i << "\nhost:  " << one[i].toStdString() << "\n"
                          << otherName << ": " << other[i].toStdString();
            return;
        }
    EXPECT_EQ(one.size(), other.size());
}

// Two lists of name=value lines: those that differ are shown.
void expectSameState(const QStringList& actual, const QStringList& expected)
{
    QStringList differ;
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString got = i < actual.size() ? actual[i] : QString();
        const QString want = i < expected.size() ? expected[i] : QString();
        if (got != want)
            differ << got + QStringLiteral("  (was ") + want + QLatin1Char(')');
    }
    EXPECT_TRUE(differ.isEmpty()) << differ.join(QLatin1Char('\n')).toStdString();
}

// The state a game goes on from, less what only the game screen shows: a screen opened on a
// resumed game offers no previous play's chart.
QStringList playedState(QStringList lines)
{
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("Play.PreviousPlayAvailable=")); });
    return lines;
}

QStringList logLines(const NetGameCopy& copy)
{
    QFile file(InternetLog::pathIn(copy.program->app.DataPath));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')) : QStringList();
}

qsizetype framesWith(const std::vector<QByteArray>& frames, const char* code)
{
    return std::count_if(frames.begin(), frames.end(), [&](const QByteArray& f) { return f.startsWith(code); });
}

// Each copy's internet log holds a line for each message of the table that its catalogue entry
// logs: on the sending copy as "S:" (or nothing), on the receiving copy as "R:", plain, or
// nothing. Not every message is logged on both copies.
void expectLogLines(const NetGameHarness& copies)
{
    const struct {
        const char* code;
        const char* sent; // the sender's prefix; null: not logged
        const char* received; // the receiver's prefix; null: not logged
        bool receivedChecked;
    } codes[] = {
        {"GPR,", "S:", "R:", true},
        {"GDV,", "S:", "R:", true},
        {"GDH,", "S:", "R:", true},
        {"SVB,", nullptr, "", true},
        {"SHL,", nullptr, "", true},
        {"Done,", nullptr, "", true},
        {"ACK,", nullptr, nullptr, true},
    };
    for (const NetGameCopy* copy : {&copies.host, &copies.guest}) {
        const QStringList lines = logLines(*copy);
        ASSERT_FALSE(lines.isEmpty()) << copy->name().toStdString();
        for (const auto& c : codes) {
            SCOPED_TRACE(std::string(c.code) + " on the " + copy->name().toStdString());
            const auto logged = [&](const char* prefix) {
                return lines
                    .filter(QRegularExpression(
                        QLatin1Char('^') + QRegularExpression::escape(QLatin1String(prefix) + QLatin1String(c.code))))
                    .size();
            };
            const qsizetype sent = framesWith(copy->taps[0]->written, c.code);
            const qsizetype read = framesWith(copy->taps[0]->read, c.code);
            EXPECT_EQ(logged("S:"), c.sent ? sent : 0);
            if (!c.receivedChecked)
                continue;
            EXPECT_EQ(logged("R:"), c.received && *c.received ? read : 0);
            EXPECT_EQ(logged(""), c.received && !*c.received ? read : 0);
        }
    }
}

// The host's season holds the game once: played, with the score both copies kept.
void expectPostedOnce(NetGameHarness& copies)
{
    Database& season = *copies.host.program->season.SeasonDb;
    Recordset rs
        = season.openRecordset(QStringLiteral("SELECT Played, VisitorScore, HomeScore FROM Schedule WHERE GameID = ?"),
            {copies.host.program->pregame.CurrentGameID});
    ASSERT_FALSE(rs.empty());
    EXPECT_TRUE(rs["Played"].toBool());
    EXPECT_EQ(rs["VisitorScore"].toInteger(), copies.host.game().Visitor.Runs);
    EXPECT_EQ(rs["HomeScore"].toInteger(), copies.host.game().Home.Runs);
    EXPECT_EQ(copies.host.program->gameOver.Visitor.PostedGameID, copies.host.program->pregame.CurrentGameID);
}

void expectGuestRestored(NetGameHarness& copies)
{
    Program& guest = *copies.guest.program;
    EXPECT_EQ(dumpDatabase(*guest.season.SeasonDb), copies.guestSeasonBefore) << "the guest's season is untouched";
    EXPECT_EQ(guest.rules.RelieverMaxIPOuts, 11) << "the guest's own rules are back";
    EXPECT_EQ(guest.settings.HideChartDuringGame, -1);
    EXPECT_FALSE(guest.app.InternetGuest);
}

// The real-life lines travel only when both clubs have them; the guest then holds the host's.
void expectRealLifeLines(NetGameHarness& copies, NetGameVariant::ActualStats actual)
{
    using ActualStats = NetGameVariant::ActualStats;
    const GameState& host = copies.host.game();
    const GameState& guest = copies.guest.game();
    EXPECT_EQ(host.Visitor.ActualStats.empty(), actual == ActualStats::None);
    EXPECT_EQ(host.Home.ActualStats.empty(), actual != ActualStats::BothTeams);
    for (Side side : BothSides) {
        SCOPED_TRACE(side == Side::Visitor ? "visitors" : "home");
        const GameSide& sent = host.side(side);
        const GameSide& got = guest.side(side);
        if (actual != ActualStats::BothTeams) {
            EXPECT_TRUE(got.ActualStats.empty());
            EXPECT_TRUE(got.ActualPitchingStats.empty());
            continue;
        }
        ASSERT_EQ(got.ActualStats.size(), sent.ActualStats.size());
        ASSERT_EQ(got.ActualPitchingStats.size(), sent.ActualPitchingStats.size());
        for (std::size_t i = 0; i < sent.ActualStats.size(); ++i) {
            EXPECT_EQ(got.ActualStats[i].playerID, sent.ActualStats[i].playerID);
            EXPECT_EQ(got.ActualStats[i].AB, sent.ActualStats[i].AB);
        }
        for (std::size_t i = 0; i < sent.ActualPitchingStats.size(); ++i)
            EXPECT_EQ(got.ActualPitchingStats[i].IPOuts, sent.ActualPitchingStats[i].IPOuts);
        ASSERT_EQ(got.Batters.size(), sent.Batters.size());
        for (std::size_t i = 0; i < sent.Batters.size(); ++i)
            EXPECT_EQ(got.Batters[i].LahmanPlayerID, sent.Batters[i].LahmanPlayerID) << "the real-life links travel";
    }
}

// Plays the variant's game on `copies` to its end and posts it, with every check of a whole game.
void playWholeGame(NetGameHarness& copies)
{
    const NetGameVariant& variant = copies.variant();
    copies.hostGame();
    ASSERT_TRUE(copies.join());
    copies.runStartup();
    ASSERT_TRUE(copies.host.startupDone && copies.guest.startupDone) << "the start-up passed Done";
    expectRealLifeLines(copies, variant.actualStats);
    QString refusal;
    ASSERT_TRUE(copies.chooseLineups(&refusal)) << refusal.toStdString();
    copies.startGame();
    copies.playToTheEnd();
    if (::testing::Test::HasFatalFailure())
        return;
    if (variant.saveAtInning > 0) {
        ASSERT_TRUE(copies.savedAndLeft) << "the host saved the game";
        ASSERT_FALSE(copies.over(copies.host));
        expectGuestRestored(copies);
        copies.resumeInNewSession();
        if (::testing::Test::HasFatalFailure())
            return;
        if (!variant.saveAfterErrorOnFirstAndThird)
            EXPECT_EQ(copies.host.game().Inning, variant.saveAtInning) << "the game resumed where it was saved";
        if (variant.resume != NetGameVariant::Resume::Direct) {
            // The game screens opened behind the resume faces where the game was saved, the
            // host's dice where they stood.
            EXPECT_EQ(copies.host.diceAtOpen, copies.hostDiceAtSave);
            for (NetGameCopy* copy : {&copies.host, &copies.guest}) {
                SCOPED_TRACE(copy->name().toStdString() + ", behind the resume face");
                EXPECT_EQ(copy->recordAtOpen.toStdString(), copies.savedRecord.toStdString());
                expectSameState(playedState(copy->stateAtOpen), playedState(copies.savedState));
            }
        }
        // Both copies stand where the host saved the game: inning, half, outs, runners, score,
        // box score and score sheet, and all the rest the game goes on from (a pinch hitter sent
        // up in the resume face changed it, the same on both copies).
        const LineupDetails& hostBatting = copies.host.game().batting().LineupDetails;
        const QString pinchHitter = hostBatting.PlayerName[hostBatting.BatterUp];
        for (NetGameCopy* copy : {&copies.host, &copies.guest}) {
            SCOPED_TRACE(copy->name().toStdString());
            if (variant.pinchHitterAtResume) {
                const LineupDetails& batting = copy->game().batting().LineupDetails;
                EXPECT_EQ(batting.Position[batting.BatterUp], "PH");
                EXPECT_EQ(batting.PlayerName[batting.BatterUp], pinchHitter);
                EXPECT_NE(NetGameHarness::gameRecord(copy->game()), copies.savedRecord);
                continue;
            }
            EXPECT_EQ(NetGameHarness::gameRecord(copy->game()).toStdString(), copies.savedRecord.toStdString());
            const QStringList state = NetGameHarness::resumeState(copy->game());
            if (variant.resume == Resume::Direct)
                expectSameState(state, copies.savedState);
            else
                expectSameState(playedState(state), playedState(copies.savedState));
        }
        if (variant.saveAfterErrorOnFirstAndThird)
            for (NetGameCopy* copy : {&copies.host, &copies.guest}) {
                const GameState& game = copy->game();
                const LineupDetails& bases = game.batting().LineupDetails;
                EXPECT_EQ(game.HalfInning, Side::Visitor);
                EXPECT_TRUE(bases.RunnerOnFirst != 0 && bases.RunnerOnSecond == 0 && bases.RunnerOnThird != 0);
                EXPECT_TRUE(game.ErrorInHalfInning) << "the error of the half-inning is remembered";
                if (variant.lineupChangesAtThrow > 0) {
                    EXPECT_GT(game.fielding().UsedPitchers.size(), 1u);
                    EXPECT_EQ(game.fielding().currentPitcher()->RunnersOnBase, 2) << "the reliever answers for both";
                }
            }
        copies.playToTheEnd();
        if (::testing::Test::HasFatalFailure())
            return;
    }
    ASSERT_TRUE(copies.over(copies.host) && copies.over(copies.guest));
    expectSameNarrative(copies.host.narrative, copies.guest.narrative);
    EXPECT_TRUE(EndOfGameFaults(copies.host.game()).isEmpty())
        << EndOfGameFaults(copies.host.game()).join('\n').toStdString();
    EXPECT_GT(copies.host.throwsByThisCopy, 0);
    EXPECT_GT(copies.guest.throwsByThisCopy, 0) << "both copies threw";
    expectSameFrames(copies);
    expectLogLines(copies);
    if (variant.controlRequestAtThrow > 0)
        EXPECT_TRUE(copies.controlGranted);
    if (variant.lineupChangesAtThrow > 0) {
        // The reliever, the pinch hitter and the pinch hitter taking the field.
        EXPECT_EQ(copies.lineupChanges.size(), 3u);
        const qsizetype staminaMessages = framesWith(copies.host.taps[0]->written, "PSV,")
            + framesWith(copies.host.taps[0]->written, "PSH,") + framesWith(copies.guest.taps[0]->written, "PSV,")
            + framesWith(copies.guest.taps[0]->written, "PSH,");
        EXPECT_EQ(staminaMessages > 0, variant.pitcherStamina) << "the stamina message goes with the reliever";
    }

    // The same throws and answers in one program alone make the same game.
    QString problem;
    QStringList toldAlone;
    const QString alone = copies.replayInOneProgram(problem, &toldAlone);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(alone.toStdString(), NetGameHarness::gameRecord(copies.host.game()).toStdString());
    expectSameNarrative(copies.host.narrative, toldAlone, "alone");

    const GameOverOutcome outcome = copies.finishGame();
    EXPECT_TRUE(outcome.posted()) << outcome.reason.text.toStdString();
    expectPostedOnce(copies);
    expectGuestRestored(copies);
}

void playWholeGame(const NetGameVariant& variant)
{
    NetGameHarness copies(variant);
    playWholeGame(copies);
}

TEST(TwoCopyGame, BothCopiesEndWithTheSameGameAndOnlyTheHostPosts)
{
    const Row rows[] = {
        {"guest manages the visitors", {.seed = 1, .guestSide = Side::Visitor}},
        {"guest manages the home team", {.seed = 2, .guestSide = Side::Home}},
        {"designated hitter", {.seed = 3, .guestSide = Side::Visitor, .designatedHitter = true}},
        {"year effects", {.seed = 4, .guestSide = Side::Home, .yearEffects = true}},
        {"every frame in single bytes", {.seed = 5, .guestSide = Side::Visitor, .chunkSize = 1}},
        {"a control request granted", {.seed = 6, .guestSide = Side::Home, .controlRequestAtThrow = 3}},
        {"over TCP on the loopback address", {.link = Link::Tcp, .seed = 7, .guestSide = Side::Home}},
        {"a reliever and a pinch hitter", {.seed = 11, .guestSide = Side::Visitor, .lineupChangesAtThrow = 10}},
        // The reliever comes in fresh on both copies, not with his predecessor's fatigue.
        {"a reliever and a pinch hitter under the stamina rule",
            {.seed = 105,
                .guestSide = Side::Home,
                .designatedHitter = true,
                .lineupChangesAtThrow = 30,
                .pitcherStamina = true}},
        // The pinch hitter takes the field while the stamina check waits: the pitcher who stays
        // keeps his fatigue on both copies.
        {"a pinch hitter placed under the stamina rule",
            {.seed = 101, .guestSide = Side::Home, .lineupChangesAtThrow = 26, .pitcherStamina = true}},
        {"saved at the top of the fifth and resumed in a new session",
            {.seed = 14, .guestSide = Side::Visitor, .saveAtInning = 5}},
        // The save waits for the fielders' error that leaves runners on first and third only.
        {"saved in the fifth with runners on first and third after an error, and resumed",
            {.seed = 147, .guestSide = Side::Visitor, .saveAtInning = 5, .saveAfterErrorOnFirstAndThird = true}},
        // Saved in the seventh with two out: three runs score after the resume, with two out
        // after the error, against the guest's club.
        {"saved in the seventh with runners on first and third after an error, who score after the resume",
            {.seed = 167, .guestSide = Side::Home, .saveAtInning = 5, .saveAfterErrorOnFirstAndThird = true}},
        // The reliever who came in under the stamina rule is charged with both runners.
        {"a reliever's runners on first and third after an error, saved and resumed",
            {.seed = 111,
                .guestSide = Side::Visitor,
                .actualStats = ActualStats::BothTeams,
                .lineupChangesAtThrow = 40,
                .pitcherStamina = true,
                .saveAtInning = 5,
                .saveAfterErrorOnFirstAndThird = true}},
        {"over TCP, saved in the fifth with runners on first and third after an error, and resumed",
            {.link = Link::Tcp,
                .seed = 147,
                .guestSide = Side::Visitor,
                .saveAtInning = 5,
                .saveAfterErrorOnFirstAndThird = true}},
        // Resumed through each copy's lineup window: the guest, holding lineup control, presses
        // Resume Play, which sends its side as a change.
        {"saved in the fifth with runners on first and third after an error, resumed through the windows",
            {.seed = 147,
                .guestSide = Side::Visitor,
                .saveAtInning = 5,
                .saveAfterErrorOnFirstAndThird = true,
                .resume = Resume::Windows}},
        {"saved in the seventh, the guest fielding, resumed through the windows",
            {.seed = 167,
                .guestSide = Side::Home,
                .saveAtInning = 5,
                .saveAfterErrorOnFirstAndThird = true,
                .resume = Resume::Windows}},
        // The host asks for lineup control while the guest's Resume Play is on its way.
        {"resumed through the windows, a request for lineup control crossing Resume Play",
            {.seed = 167,
                .guestSide = Side::Home,
                .saveAtInning = 5,
                .saveAfterErrorOnFirstAndThird = true,
                .resume = Resume::WindowsCrossed}},
        // The guest sends up a pinch hitter in its resume face, and the host's request crosses
        // that lineup: the change stands on both copies.
        {"a pinch hitter sent up in the resume face, a request for lineup control crossing it",
            {.seed = 147,
                .guestSide = Side::Visitor,
                .saveAtInning = 5,
                .saveAfterErrorOnFirstAndThird = true,
                .resume = Resume::WindowsCrossed,
                .pinchHitterAtResume = true}},
        {"over TCP, resumed through the windows",
            {.link = Link::Tcp,
                .seed = 147,
                .guestSide = Side::Visitor,
                .saveAtInning = 5,
                .saveAfterErrorOnFirstAndThird = true,
                .resume = Resume::Windows}},
        {"with the designated hitter, saved and resumed",
            {.seed = 17, .guestSide = Side::Home, .designatedHitter = true, .saveAtInning = 5}},
        {"lineup changes, then saved and resumed, real-life lines and a chat",
            {.seed = 31,
                .guestSide = Side::Visitor,
                .actualStats = ActualStats::BothTeams,
                .lineupChangesAtThrow = 10,
                .pitcherStamina = true,
                .chatAtThrow = 20,
                .saveAtInning = 6}},
        {"lineup changes under the stamina rule over TCP",
            {.link = Link::Tcp,
                .seed = 105,
                .guestSide = Side::Home,
                .designatedHitter = true,
                .lineupChangesAtThrow = 30,
                .pitcherStamina = true}},
        {"saved and resumed in a new session over TCP",
            {.link = Link::Tcp, .seed = 14, .guestSide = Side::Visitor, .saveAtInning = 5}},
        {"real-life lines of both clubs", {.seed = 15, .guestSide = Side::Home, .actualStats = ActualStats::BothTeams}},
        {"real-life lines of one club", {.seed = 16, .guestSide = Side::Visitor, .actualStats = ActualStats::OneTeam}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        playWholeGame(row.variant);
        if (HasFatalFailure())
            return;
    }
}

// Each copy's person now and then asks for control (granted or refused), changes its own side's
// lineup (a reliever, two fielders trading positions, a pinch hitter or runner placed in the field
// when his side takes it, an edit the lineup logic refuses and the person cancels) and chats:
// every check of a whole game holds, and both chat windows hold every line in the order said.
TEST(TwoCopyGame, PersonsActingAtRandomLeaveBothCopiesWithTheSameGame)
{
    const Row rows[] = {
        {"seed 41", {.seed = 41, .guestSide = Side::Visitor, .randomPerson = true}},
        {"seed 42", {.seed = 42, .guestSide = Side::Home, .randomPerson = true}},
        {"seed 43, designated hitter",
            {.seed = 43, .guestSide = Side::Visitor, .designatedHitter = true, .randomPerson = true}},
        {"seed 44, stamina rule", {.seed = 44, .guestSide = Side::Home, .pitcherStamina = true, .randomPerson = true}},
        {"seed 45, designated hitter and stamina rule",
            {.seed = 45,
                .guestSide = Side::Visitor,
                .designatedHitter = true,
                .pitcherStamina = true,
                .randomPerson = true}},
        // A reliever reaches his limit of outs at the top of an inning: his person brings in
        // another, or the lineup window would stay open on both copies and neither take control.
        {"seed 268, stamina rule",
            {.seed = 268, .guestSide = Side::Home, .pitcherStamina = true, .randomPerson = true}},
        {"seed 46 over TCP", {.link = Link::Tcp, .seed = 46, .guestSide = Side::Home, .randomPerson = true}},
    };
    RandomActs acts;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NetGameHarness copies(row.variant);
        playWholeGame(copies);
        if (HasFatalFailure())
            return;
        for (const NetGameCopy* copy : {&copies.host, &copies.guest})
            EXPECT_EQ(copy->chat->chatWindow().lines(), copies.chatLines) << copy->name().toStdString();
        acts.controlGranted += copies.randomActs.controlGranted;
        acts.controlRefused += copies.randomActs.controlRefused;
        acts.lineupChanges += copies.randomActs.lineupChanges;
        acts.editsRefused += copies.randomActs.editsRefused;
        acts.chatLines += copies.randomActs.chatLines;
    }
    // The persons did each thing at least once over the seeds.
    EXPECT_GT(acts.controlGranted, 0);
    EXPECT_GT(acts.controlRefused, 0);
    EXPECT_GT(acts.lineupChanges, 0);
    EXPECT_GT(acts.editsRefused, 0);
    EXPECT_GT(acts.chatLines, 0);
}

// A line each way in the chat window while plays travel: both conversations hold both lines, in
// the order they were said, and the game is the one played without them.
TEST(TwoCopyGame, ChatLinesEachWayLeaveTheGameAsItWas)
{
    NetGameHarness quiet({.seed = 13, .guestSide = Side::Home});
    playWholeGame(quiet);
    NetGameHarness talking({.seed = 13, .guestSide = Side::Home, .chatAtThrow = 15});
    playWholeGame(talking);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(talking.chatLines.size(), 2);
    for (const NetGameCopy* copy : {&talking.host, &talking.guest})
        EXPECT_EQ(copy->chat->chatWindow().lines(), talking.chatLines) << copy->name().toStdString();
    EXPECT_EQ(NetGameHarness::gameRecord(talking.host.game()).toStdString(),
        NetGameHarness::gameRecord(quiet.host.game()).toStdString());
    EXPECT_EQ(talking.host.narrative, quiet.host.narrative);
}

// Control handed back by the copy that asked for it, and the half-inning ends on the holder's next
// throw: the copy that now fields must take control once that play has been replayed there (its
// hand-back mark must not outlive the play), while the other copy gives control up by rule.
TEST(TwoCopyGame, ControlHandedBackJustBeforeTheHalfInningEndsGoesToTheFieldingCopy)
{
    playWholeGame({.seed = 6, .guestSide = Side::Home, .controlRequestAtThrow = 12});
}

// The host sends its park and year effect in the start-up, before its own game screen has loaded
// them: it loads both first, or the guest would play without them.
TEST(TwoCopyGame, TheGuestPlaysInTheHostsParkWithItsYearEffect)
{
    NetGameHarness copies({.seed = 4, .guestSide = Side::Home, .yearEffects = true});
    copies.hostGame();
    ASSERT_TRUE(copies.join());
    copies.runStartup();
    ASSERT_TRUE(copies.chooseLineups());
    copies.startGame();
    const GameDataState& hostData = copies.host.program->gameData;
    const GameDataState& guestData = copies.guest.program->gameData;
    EXPECT_FALSE(hostData.ParkStadium.isEmpty());
    EXPECT_EQ(guestData.ParkStadium, hostData.ParkStadium);
    EXPECT_FALSE(hostData.EraName.isEmpty());
    EXPECT_EQ(guestData.EraName, hostData.EraName);
}

// A guest who resumed a saved game of its own earlier in the session joins a new game: it sets
// its starting lineup as for any new game, and finishing the game leaves its own saved game of
// that number alone.
TEST(TwoCopyGame, AGuestWhoResumedAGameEarlierPlaysANewGameAsNew)
{
    NetGameHarness copies({.seed = 1, .guestSide = Side::Visitor});
    Program& guest = *copies.guest.program;
    guest.pregame.ResumingSavedGame = true; // as a resumed game leaves it once finished
    copies.hostGame();
    ASSERT_TRUE(copies.join());
    copies.runStartup();
    EXPECT_FALSE(guest.pregame.ResumingSavedGame);
    EXPECT_FALSE(guest.game.InGameLineupChange) << "the lineup window opens for a starting lineup";
    ASSERT_TRUE(copies.chooseLineups());
    copies.startGame();
    copies.playToTheEnd();
    ASSERT_TRUE(copies.over(copies.guest));

    MemoryGameFiles files;
    const QString ownSavedGame = SavedGamePath(guest);
    files.write(ownSavedGame, "the guest's own game");
    const GameOverOutcome outcome = GameOverRunner(guest, files, QDate(1985, 5, 10)).finish(GameOverDefaults(guest));
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(files.exists(ownSavedGame)) << "the guest's saved game is not this game's";
    copies.host.session.endInternetSession(SessionEnd::GameOver);
    copies.guest.session.endInternetSession(SessionEnd::GameOver);
}

TEST(TwoCopyGame, AConnectionDroppedInPlayEndsTheSessionAndTheGuestKeepsItsOwnSeasonAndRules)
{
    const Row rows[] = {
        {"guest manages the home team", {.seed = 8, .guestSide = Side::Home, .breakAtHostFrame = 30}},
        {"guest manages the visitors", {.seed = 9, .guestSide = Side::Visitor, .breakAtHostFrame = 45}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NetGameHarness copies(row.variant);
        copies.hostGame();
        ASSERT_TRUE(copies.join());
        copies.runStartup();
        ASSERT_TRUE(copies.chooseLineups());
        copies.startGame();
        copies.playToTheEnd();
        ASSERT_FALSE(copies.over(copies.host)) << "the connection broke in play";

        // The next copy to send finds the connection gone: the connection-error box, then the end.
        NetGameCopy& told = copies.host.ended.empty() ? copies.guest : copies.host;
        ASSERT_EQ(told.ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox}) << told.name().toStdString();
        const MessageBoxRequest& box = told.folder.fakes.messages->last();
        EXPECT_EQ(box.title, QString::fromLatin1(kConnectionTitle));
        EXPECT_TRUE(box.text.startsWith(connectionErrorText(QString(), false).left(20))) << box.text.toStdString();
        EXPECT_FALSE(told.program->app.InternetHost || told.program->app.InternetGuest);
        EXPECT_TRUE(told.program->net.InternetControl.isEmpty());
        // The other copy was told nothing; its person quits.
        NetGameCopy& left = &told == &copies.host ? copies.guest : copies.host;
        EXPECT_TRUE(left.ended.empty());
        left.session.quit();
        copies.settle();
        EXPECT_EQ(left.ended, std::vector<SessionEnd>{SessionEnd::UserLeft});
        EXPECT_FALSE(copies.host.program->app.InternetHost);
        expectGuestRestored(copies);
        Database& season = *copies.host.program->season.SeasonDb;
        EXPECT_FALSE(season
                         .openRecordset(QStringLiteral("SELECT Played FROM Schedule WHERE GameID = ?"),
                             {copies.host.program->pregame.CurrentGameID})["Played"]
                         .toBool())
            << "nothing was posted";
    }
}

TEST(TwoCopyGame, AnAcknowledgementWithheldInTheStartUpEndsTheHostingAtItsTimeOut)
{
    NetGameHarness copies({.seed = 10, .guestSide = Side::Home, .withholdAckAtShb = 10});
    copies.hostGame();
    ASSERT_TRUE(copies.join());
    copies.runStartup();

    ASSERT_EQ(copies.guest.taps[0]->withheld.size(), 1u);
    EXPECT_FALSE(copies.host.startupDone);
    EXPECT_FALSE(copies.guest.startupDone);
    EXPECT_EQ(copies.host.ended, std::vector<SessionEnd>{SessionEnd::StartupTimeout});
    EXPECT_EQ(copies.host.folder.fakes.messages->last().text, QString::fromLatin1(kStartupTimeoutText));
    EXPECT_FALSE(copies.host.program->app.InternetHost);
    EXPECT_TRUE(copies.host.program->net.StartupAborted);
    // Nothing after the tenth home batter went out.
    int homeBatters = 0;
    for (const QByteArray& frame : copies.host.taps[0]->written) {
        EXPECT_FALSE(frame.startsWith("SHP,") || frame == "Done,") << frame.toStdString();
        homeBatters += frame.startsWith("SHB,") ? 1 : 0;
    }
    EXPECT_EQ(homeBatters, 10);
    // The guest leaves with Cancel: its own rules and season are as they were.
    copies.guest.session.endInternetSession(SessionEnd::UserLeft);
    expectGuestRestored(copies);
}

} // namespace
