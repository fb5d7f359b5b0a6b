// Internet play between two real copies of the program: two processes of build/net_copy, each
// with its own event loop and a new data folder (which builds the 1985 season with its default
// league rules at its first start), on the loopback address with free ports. The host's person
// picks the season's first game and hosts it through the pre-game and host windows; the guest's
// joins through the join window; every question is answered in its real box after a delay. One
// person presses play whenever its copy may throw and takes each question's default answer, the
// other answers from its script. Both seatings play at once, each a whole game at the pace of a
// new data folder: the guest on the visiting side (the host throws the game's first play) and
// on the home side (the guest killed in the third inning and started again). Both copies must
// end with the same box score, play-by-play and posted rows, the game posted once.
#include "twoprocess/CopyProcess.h"

#include "support/CheckedSeasonRun.h"

#include "platform/db/Database.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Generous: a game at this pace takes about ten minutes, more on a loaded machine.
constexpr double kGameSeconds = 1500;

// The pace of the game screen as a new data folder ships it (the field animated, the result
// shown for a second, game and dice sounds through SDL's dummy driver, one-click play), but for
// two settings a person changes in Game Play Settings: the fastest animation and a second's wait
// for the opponent's eyes in place of five, so that a game takes minutes, not a quarter hour.
const QStringList kPace{QStringLiteral("--opponent-wait"), QStringLiteral("1"), QStringLiteral("--animation-speed"),
    QStringLiteral("0.33")};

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

// A change the game demanded of a side, from the box of the copy that makes it ("Must be
// replaced", "is injured") until the other copy has its lineup, and the plays the other copy
// sent meanwhile (the GPR, IBB or GSR frames the changing copy received): there must be none.
struct DemandedChange {
    QString box;
    QStringList playsMeanwhile;
};

std::vector<DemandedChange> demandedChanges(const CopyProcess& changer, const CopyProcess& other)
{
    const std::vector<JournalLine> mine = changer.journal();
    const std::vector<JournalLine> theirs = other.journal();
    // A received frame's text: its time in microseconds, the channel and the frame's start.
    const auto frameOf = [](const JournalLine& line) { return line.text.section(QLatin1Char(' '), 2); };
    std::vector<DemandedChange> changes;
    for (const JournalLine& box : mine) {
        if (box.kind != QLatin1String("box")
            || !(
                box.text.contains(QLatin1String("Must be replaced")) || box.text.contains(QLatin1String("is injured"))))
            continue;
        qint64 arrived = std::numeric_limits<qint64>::max();
        for (const JournalLine& line : theirs)
            if (line.kind == QLatin1String("received") && line.ms > box.ms
                && (frameOf(line).startsWith(QLatin1String("LVL,"))
                    || frameOf(line).startsWith(QLatin1String("LHL,")))) {
                arrived = line.ms;
                break;
            }
        DemandedChange change{box.text.section(QStringLiteral(" | "), 0, 1), {}};
        for (const JournalLine& line : mine)
            if (line.kind == QLatin1String("received") && line.ms > box.ms && line.ms < arrived
                && QStringList{"GPR,", "IBB,", "GSR,"}.contains(frameOf(line).left(4)))
                change.playsMeanwhile << frameOf(line);
        changes.push_back(change);
    }
    return changes;
}

// One game between two copies, each with its own data folder under `folder`.
struct CopyPair {
    CopyPair(const QString& root, const char* name)
        : folder(root + QLatin1Char('/') + QLatin1String(name))
        , port(freePortPair())
        , host(true, folder, port)
        , guest(false, folder, port)
    {
    }
    bool finished() const { return host.finished() && guest.finished(); }
    std::string tails() const { return (host.tail() + QLatin1Char('\n') + guest.tail()).toStdString(); }
    // The inning of the guest's last state line; 0 before the game.
    int guestInning() const
    {
        const QStringList states = guest.journalTexts(QStringLiteral("state"));
        return states.isEmpty() ? 0 : states.back().section(QLatin1Char(' '), 0, 0).toInt();
    }

    QString folder;
    quint16 port;
    CopyProcess host;
    CopyProcess guest;
};

class TwoProcesses : public ::testing::Test {
protected:
    // A failed run keeps its journals and data folders to read.
    void TearDown() override
    {
        if (HasFailure()) {
            root.setAutoRemove(false);
            std::printf("kept in %s\n", qPrintable(root.path()));
        }
    }

    QTemporaryDir root;
};

// The logs of every game a copy posted agree with its scores and with each other.
void expectBalancedBooks(const CopyProcess& copy)
{
    int seasons = 0;
    for (QDirIterator files(copy.folder(), {QStringLiteral("ZOLT *.mdb")}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        // A season's file is named after the season's folder.
        const QFileInfo file(path);
        if (file.fileName() != QStringLiteral("ZOLT %1.mdb").arg(file.dir().dirName()))
            continue;
        ++seasons;
        const auto season = Database::open(path);
        EXPECT_EQ(GameLogFaults(*season).join('\n').toStdString(), "") << path.toStdString();
    }
    EXPECT_GT(seasons, 0) << copy.folder().toStdString();
}

// What both copies of a finished game must agree on, and what each left behind.
void expectTheSameGamePostedOnce(const CopyPair& pair, bool guestRestarted)
{
    const CopyProcess& host = pair.host;
    const CopyProcess& guest = pair.guest;
    EXPECT_EQ(host.exitCode(), 0) << pair.tails();
    EXPECT_EQ(guest.exitCode(), 0) << pair.tails();
    ASSERT_TRUE(host.journalHas(QStringLiteral("done")) && guest.journalHas(QStringLiteral("done"))) << pair.tails();
    expectNoFaults(host);
    expectNoFaults(guest);
    expectBalancedBooks(host);
    expectBalancedBooks(guest);
    const QString record = host.result(QStringLiteral("record"));
    ASSERT_FALSE(record.isEmpty()) << pair.tails();
    EXPECT_EQ(guest.result(QStringLiteral("record")), record);
    EXPECT_EQ(guest.result(QStringLiteral("narrative")), host.result(QStringLiteral("narrative")));
    const QString posted = host.result(QStringLiteral("posted"));
    expectPostedOnce(posted);
    const QString guestPosted = withoutResultFiles(guest.result(QStringLiteral("posted")));
    if (guestRestarted)
        EXPECT_EQ(withoutInjuries(guestPosted), withoutInjuries(withoutResultFiles(posted)));
    else
        EXPECT_EQ(guestPosted, withoutResultFiles(posted));

    // Each change the game demanded was made by the copy that manages the side while the other
    // copy threw nothing; the other copy was told and waited.
    int demanded = 0;
    for (const auto& [changer, other] : {std::pair{&host, &guest}, std::pair{&guest, &host}})
        for (const DemandedChange& change : demandedChanges(*changer, *other)) {
            ++demanded;
            EXPECT_TRUE(change.playsMeanwhile.isEmpty())
                << change.box.toStdString() << ": " << change.playsMeanwhile.join(QLatin1Char(' ')).toStdString();
        }
    EXPECT_GT(demanded, 0) << "a pitcher who had to come out or a player hurt";
    const QStringList fatigue = (host.journalTexts(QStringLiteral("box")) + guest.journalTexts(QStringLiteral("box")))
                                    .filter(QStringLiteral("Must be replaced"));
    EXPECT_FALSE(fatigue.isEmpty()) << "the reliever brought in reached his limit";
    const QStringList notices
        = host.journalTexts(QStringLiteral("notice")) + guest.journalTexts(QStringLiteral("notice"));
    EXPECT_FALSE(notices.filter(QStringLiteral("Opponent pending Lineup Change")).isEmpty()) << pair.tails();
    EXPECT_FALSE(notices.filter(QStringLiteral("Opponent is viewing the Game Play Lineups screen.")).isEmpty());
}

} // namespace

TEST_F(TwoProcesses, EitherSeatingPlaysAWholeGameAtTheNewDataFoldersPaceAndBothCopiesAgree)
{
    // The guest on the visiting side: the host throws the first play as the game screen opens.
    // The guest on the home side, killed in the third inning and started again. In each, both
    // copies bring in a reliever from the second inning, who must come out after one out, and
    // every yellow X hurts a player: changes the game demands of either copy.
    CopyPair visiting(root.path(), "guest-visiting");
    CopyPair home(root.path(), "guest-home");
    ASSERT_NE(visiting.port, 0);
    ASSERT_NE(home.port, 0);
    ASSERT_GT(std::abs(int(visiting.port) - int(home.port)), 1) << "each pair has ports of its own";
    const QStringList both = kPace + QStringList{"--injuries", "--relieve-in", "2"};
    visiting.host.options = both + QStringList{"--guest-side", "V", "--reliever-limit", "1"};
    visiting.guest.options = both + QStringList{"--scripted", "--report-link"};
    home.host.options = both + QStringList{"--guest-side", "H", "--reliever-limit", "1", "--scripted"};
    home.guest.options = both;
    for (CopyPair* pair : {&visiting, &home}) {
        pair->host.start();
        pair->guest.start();
    }

    enum class Kill { Waiting, Killed, Restarted } kill = Kill::Waiting;
    QElapsedTimer sinceFaultsRead;
    sinceFaultsRead.start();
    bool faulted = false;
    bool endedEarly = false;
    const bool over = waitFor(kGameSeconds, [&] {
        // A person stuck is told in its journal, and a copy that ended before its game did (one
        // that could not start) is seen: no need to wait out the game's time.
        if (sinceFaultsRead.elapsed() > 5000) {
            sinceFaultsRead.restart();
            for (const CopyProcess* copy : {&visiting.host, &visiting.guest, &home.host, &home.guest}) {
                faulted = faulted || copy->journalHas(QStringLiteral("fault"));
                const bool killedHere = copy == &home.guest && kill == Kill::Killed;
                endedEarly
                    = endedEarly || (copy->finished() && !killedHere && !copy->journalHas(QStringLiteral("done")));
            }
            if (faulted || endedEarly)
                return true;
        }
        if (kill == Kill::Waiting && home.guestInning() >= 3) {
            // Killed once the game is in its third inning, whatever message is on its way.
            home.guest.kill();
            kill = Kill::Killed;
        } else if (kill == Kill::Killed && home.host.journalHas(QStringLiteral("lost"))) {
            // The host is told once that the guest has gone, keeps the game and hosts it again.
            home.guest.start();
            kill = Kill::Restarted;
        }
        return kill == Kill::Restarted && visiting.finished() && home.finished();
    });
    ASSERT_TRUE(over && !faulted && !endedEarly) << visiting.tails() << "\n" << home.tails();

    {
        SCOPED_TRACE("guest on the visiting side");
        expectTheSameGamePostedOnce(visiting, false);
        EXPECT_TRUE(visiting.host.journalTexts(QStringLiteral("lost")).isEmpty()) << visiting.tails();
        EXPECT_TRUE(visiting.guest.journalTexts(QStringLiteral("lost")).isEmpty()) << visiting.tails();
        // The guest read the host's standings page, not the warning that it is missing.
        EXPECT_EQ(
            visiting.guest.journalTexts(QStringLiteral("window")).filter(QStringLiteral("frmGuestReportPage")).size(),
            1);
        EXPECT_TRUE(visiting.guest.journalTexts(QStringLiteral("box"))
                        .filter(QStringLiteral("Report not available"))
                        .isEmpty());
        const StartupTimes times = startupTimes(visiting.guest);
        std::printf("start-up: %d records in %.3f s, %.2f ms a message\n", times.records, times.seconds,
            times.medianMsPerMessage);
        EXPECT_GT(times.records, 100) << "the 1985 season's clubs and their real-life lines travel";
    }
    {
        SCOPED_TRACE("guest on the home side, killed and started again");
        expectTheSameGamePostedOnce(home, true);
        EXPECT_EQ(home.host.journalTexts(QStringLiteral("lost")).size(), 1) << home.tails();
        // Nothing of the game before the kill is lost: both copies go on from where the host stood.
        const QString lost = withoutSheet(home.host.result(QStringLiteral("lost-record")));
        ASSERT_FALSE(lost.isEmpty()) << home.tails();
        EXPECT_EQ(withoutSheet(home.host.result(QStringLiteral("resumed-record"))), lost);
        EXPECT_EQ(withoutSheet(home.guest.result(QStringLiteral("resumed-record"))), lost);
    }
}
