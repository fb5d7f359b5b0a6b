// Internet play between two real copies of the program: two processes of build/net_copy, each
// with its own event loop and a new data folder (which builds the 1985 season with its default
// league rules at its first start), on the loopback address with free ports. The host's person
// picks the season's first game and hosts it through the pre-game and host windows; the guest's
// joins through the join window; every question is answered in its real box after a delay. One
// person presses play whenever its copy may throw and takes each question's default answer, the
// other answers from its script; both copies must end with the same box score, play-by-play and
// posted rows, the game posted once.
#include "twoprocess/CopyProcess.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// Generous: a game takes a minute or two, more on a loaded machine.
constexpr double kGameSeconds = 420;

// The posted rows without the lines of the columns `columns` matches.
QString withoutColumns(const QString& posted, const QRegularExpression& columns)
{
    QStringList kept;
    for (const QString& line : posted.split(QLatin1Char('\n')))
        if (!line.contains(columns))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

QString withoutResultFiles(const QString& posted)
{
    // The guest posts into a copy of its season without writing the result files.
    static const QRegularExpression resultFiles(QStringLiteral("\\|ResultsFile"));
    return withoutColumns(posted, resultFiles);
}

// A guest started again has its players from the host's start-up records, which carry a player
// hurt earlier in the game by his days out alone, not the date of the injury that marks it as
// this game's: the guest, which never posts, would not post it.
QString withoutInjuries(const QString& posted)
{
    static const QRegularExpression injury(
        QStringLiteral("\\|(InjuryDate|InjuryNbrDate|InjuredDays|InjuredDaysRemaining)="));
    return withoutColumns(posted, injury);
}

// The sheet in force is put again when play goes on; the rest must be as the game stood.
QString withoutSheet(const QString& record)
{
    QString copy = record;
    copy.replace(QRegularExpression(QStringLiteral(" sheet \\S*\\n")), QStringLiteral("\n"));
    return copy;
}

// Time from the guest's first start-up record to "Done,", and the time between one record and
// the next (the guest's acknowledgement and the host's next record: two messages).
struct StartupTimes {
    double seconds = 0;
    int records = 0;
    double medianMsPerMessage = 0;
};

StartupTimes startupTimes(const CopyProcess& guest)
{
    StartupTimes times;
    std::vector<qint64> arrivals;
    qint64 first = 0;
    for (const QString& text : guest.journalTexts(QStringLiteral("received"))) {
        const QStringList parts = text.split(QLatin1Char(' '));
        if (parts.size() < 3 || parts[1] != QLatin1String("main"))
            continue;
        const qint64 micros = parts[0].toLongLong();
        if (parts[2].startsWith(QLatin1String("S1,")))
            first = micros;
        if (first == 0)
            continue;
        if (parts[2].startsWith(QLatin1String("Done,"))) {
            times.seconds = double(micros - first) / 1e6;
            break;
        }
        arrivals.push_back(micros);
    }
    times.records = int(arrivals.size());
    std::vector<qint64> gaps;
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        gaps.push_back(arrivals[i] - arrivals[i - 1]);
    if (!gaps.empty()) {
        std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 2), gaps.end());
        times.medianMsPerMessage = double(gaps[gaps.size() / 2]) / 2000.0;
    }
    return times;
}

// The posting of one game: both clubs one start more (their Games count the pitchers used), one
// of them a win and the other a loss.
void expectPostedOnce(const QString& posted)
{
    EXPECT_EQ(posted.count(QRegularExpression(QStringLiteral("\\+ ZOLTTeams\\|\\d+\\|GS=1\\n"))), 2) << "posted once";
    EXPECT_EQ(posted.count(QRegularExpression(QStringLiteral("\\+ ZOLTTeams\\|\\d+\\|W=1\\n"))), 1);
    EXPECT_EQ(posted.count(QRegularExpression(QStringLiteral("\\+ ZOLTTeams\\|\\d+\\|L=1\\n"))), 1);
    EXPECT_TRUE(posted.contains(QRegularExpression(QStringLiteral("\\+ Schedule\\|\\d+\\|Played=-1\\n"))));
    EXPECT_FALSE(posted.contains(QRegularExpression(QStringLiteral("\\+ ZOLTTeams\\|\\d+\\|(GS|W|L)=2\\n"))));
}

void expectNoFaults(const CopyProcess& copy)
{
    for (const QString& fault : copy.journalTexts(QStringLiteral("fault")))
        ADD_FAILURE() << fault.toStdString() << "\n" << copy.tail().toStdString();
}

class TwoProcesses : public ::testing::Test {
protected:
    TwoProcesses()
        : port(freePortPair())
        , host(true, folder.path(), port)
        , guest(false, folder.path(), port)
    {
    }

    // A failed run keeps its journals and data folders to read.
    void TearDown() override
    {
        if (HasFailure()) {
            folder.setAutoRemove(false);
            std::printf("kept in %s\n", qPrintable(folder.path()));
        }
    }

    bool bothFinished(double seconds)
    {
        return waitFor(seconds, [this] { return host.finished() && guest.finished(); });
    }
    std::string tails() const { return (host.tail() + QLatin1Char('\n') + guest.tail()).toStdString(); }

    QTemporaryDir folder;
    quint16 port;
    CopyProcess host;
    CopyProcess guest;
};

} // namespace

TEST_F(TwoProcesses, AHostAndAGuestPlayAWholeGameWithTheSameBoxScoreAndOnePosting)
{
    ASSERT_NE(port, 0);
    // Yellow X's that hurt players, so that the game has lineup changes to make and to tell; the
    // guest looks at the host's standings once through the game screen's link.
    host.options << QStringLiteral("--injuries");
    guest.options << QStringLiteral("--injuries") << QStringLiteral("--report-link");
    host.start();
    guest.start();
    ASSERT_TRUE(bothFinished(kGameSeconds)) << tails();
    EXPECT_EQ(host.exitCode(), 0) << tails();
    EXPECT_EQ(guest.exitCode(), 0) << tails();
    ASSERT_TRUE(host.journalHas(QStringLiteral("done")) && guest.journalHas(QStringLiteral("done"))) << tails();
    expectNoFaults(host);
    expectNoFaults(guest);
    EXPECT_TRUE(host.journalTexts(QStringLiteral("lost")).isEmpty()) << tails();
    EXPECT_TRUE(guest.journalTexts(QStringLiteral("lost")).isEmpty()) << tails();

    const QString record = host.result(QStringLiteral("record"));
    ASSERT_FALSE(record.isEmpty()) << tails();
    EXPECT_EQ(guest.result(QStringLiteral("record")), record);
    EXPECT_EQ(guest.result(QStringLiteral("narrative")), host.result(QStringLiteral("narrative")));
    const QString posted = host.result(QStringLiteral("posted"));
    expectPostedOnce(posted);
    EXPECT_EQ(withoutResultFiles(guest.result(QStringLiteral("posted"))), withoutResultFiles(posted));

    // The guest read the host's standings page, not the warning that it is missing.
    EXPECT_EQ(guest.journalTexts(QStringLiteral("window")).filter(QStringLiteral("frmGuestReportPage")).size(), 1)
        << tails();
    EXPECT_TRUE(guest.journalTexts(QStringLiteral("box")).filter(QStringLiteral("Report not available")).isEmpty());
    // The players hurt were replaced at the lineup window, and the other copy was told.
    const QStringList notices
        = host.journalTexts(QStringLiteral("notice")) + guest.journalTexts(QStringLiteral("notice"));
    EXPECT_FALSE(notices.filter(QStringLiteral("Opponent is viewing the Game Play Lineups screen.")).isEmpty())
        << tails();
    EXPECT_FALSE((host.journalTexts(QStringLiteral("press")) + guest.journalTexts(QStringLiteral("press")))
                     .filter(QRegularExpression(QStringLiteral("^frmGameLineups (bench|reliever|position) ")))
                     .isEmpty())
        << tails();

    const StartupTimes times = startupTimes(guest);
    std::printf(
        "start-up: %d records in %.3f s, %.2f ms a message\n", times.records, times.seconds, times.medianMsPerMessage);
    EXPECT_GT(times.records, 100) << "the 1985 season's clubs and their real-life lines travel";
}

TEST_F(TwoProcesses, AGuestKilledMidGameIsStartedAgainAndTheGameGoesOnWhereItStood)
{
    ASSERT_NE(port, 0);
    host.start();
    guest.start();
    // Killed once the game is in its third inning, whatever message is on its way.
    ASSERT_TRUE(waitFor(kGameSeconds, [this] {
        const QStringList states = guest.journalTexts(QStringLiteral("state"));
        return !states.isEmpty() && states.back().section(QLatin1Char(' '), 0, 0).toInt() >= 3;
    })) << tails();
    guest.kill();
    // The host is told once that the guest has gone, keeps the game and hosts it again.
    ASSERT_TRUE(waitFor(60, [this] { return host.journalHas(QStringLiteral("lost")); })) << tails();
    guest.start();
    ASSERT_TRUE(bothFinished(kGameSeconds)) << tails();
    ASSERT_TRUE(host.journalHas(QStringLiteral("done")) && guest.journalHas(QStringLiteral("done"))) << tails();
    expectNoFaults(host);
    expectNoFaults(guest);
    EXPECT_EQ(host.journalTexts(QStringLiteral("lost")).size(), 1) << tails();

    // Nothing of the game before the kill is lost: both copies go on from where the host stood.
    const QString lost = withoutSheet(host.result(QStringLiteral("lost-record")));
    ASSERT_FALSE(lost.isEmpty()) << tails();
    EXPECT_EQ(withoutSheet(host.result(QStringLiteral("resumed-record"))), lost);
    EXPECT_EQ(withoutSheet(guest.result(QStringLiteral("resumed-record"))), lost);

    const QString record = host.result(QStringLiteral("record"));
    EXPECT_EQ(guest.result(QStringLiteral("record")), record);
    EXPECT_EQ(guest.result(QStringLiteral("narrative")), host.result(QStringLiteral("narrative")));
    const QString posted = host.result(QStringLiteral("posted"));
    expectPostedOnce(posted);
    EXPECT_EQ(withoutInjuries(withoutResultFiles(guest.result(QStringLiteral("posted")))),
        withoutInjuries(withoutResultFiles(posted)));
}
