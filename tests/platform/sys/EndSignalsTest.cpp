// The signals that ask the program to end, taken to its event loop; and the lock given back by a
// process that ends through exit(), as the windowed program does when its display goes away.
#include "platform/sys/EndSignals.h"
#include "platform/sys/SingleInstanceLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

int askedBetweenEvents(int signal)
{
    int asked = 0;
    EndSignals ends([&asked](int number) { asked = number; }, 60);
    raise(signal);
    // Nothing is called from the handler itself.
    EXPECT_EQ(asked, 0);
    for (QDeadlineTimer deadline(2000); asked == 0 && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return asked;
}

} // namespace

TEST(EndSignals, EachAskingSignalReachesTheEventLoopWithItsNumber)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EQ(askedBetweenEvents(signal), signal) << signal;
}

// Started under nohup, or in a script's background with Ctrl+C ignored, the program outlives the
// terminal as it always did.
TEST(EndSignals, ASignalIgnoredFromTheStartStaysIgnored)
{
    for (const int signal : {SIGHUP, SIGINT}) {
        std::signal(signal, SIG_IGN);
        {
            int asked = 0;
            EndSignals ends([&asked](int number) { asked = number; }, 60);
            raise(signal);
            for (QDeadlineTimer deadline(200); !deadline.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_EQ(asked, 0) << signal;
        }
        struct sigaction after = {};
        sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, SIG_IGN) << signal;
        std::signal(signal, SIG_DFL);
    }
}

TEST(EndSignalsDeathTest, ASecondSignalEndsTheProcessAtOnce)
{
    EXPECT_EXIT(
        {
            EndSignals ends([](int) {}, 60);
            raise(SIGINT);
            raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

// A system stopping a desktop session sends SIGHUP right behind its SIGTERM: the program still
// ends in order.
TEST(EndSignalsDeathTest, AnotherSignalRightBehindTheFirstLeavesTheEndInOrder)
{
    EXPECT_EXIT(
        {
            EndSignals ends([](int number) { std::exit(number == SIGTERM ? 0 : 3); }, 60);
            raise(SIGTERM);
            raise(SIGHUP);
            for (QDeadlineTimer deadline(2000); !deadline.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            std::exit(4);
        },
        testing::ExitedWithCode(0), "");
}

TEST(EndSignalsDeathTest, AThreadThatDoesNotComeBackToItsEventsIsEndedAfterTheGrace)
{
    EXPECT_EXIT(
        {
            EndSignals ends([](int) {}, 1);
            raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(10));
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST(EndSignalsDeathTest, AProcessEndedThroughExitGivesItsLockBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Tarquel Baseball Files"));
    EXPECT_EXIT(
        {
            SingleInstanceLock lock(folder);
            std::exit(lock.tryLock() ? 1 : 2);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral(".Tarquel Baseball Files.lock"))));
    SingleInstanceLock next(folder);
    EXPECT_TRUE(next.tryLock());
}

// Ended at once, by the same signal twice or by a thread that did not come back to its events,
// the process gives its lock back all the same.
TEST(EndSignalsDeathTest, AProcessEndedAtOnceGivesItsLockBack)
{
    const struct {
        const char* way;
        int signal;
        int times;
    } ways[] = {{"asked twice", SIGINT, 2}, {"after the grace", SIGTERM, 1}};
    for (const auto& way : ways) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("Tarquel Baseball Files"));
        EXPECT_EXIT(
            {
                SingleInstanceLock lock(folder);
                if (!lock.tryLock())
                    std::exit(2);
                EndSignals ends([](int) {}, 1);
                for (int i = 0; i < way.times; ++i)
                    raise(way.signal);
                std::this_thread::sleep_for(std::chrono::seconds(10));
                std::exit(0);
            },
            testing::KilledBySignal(way.signal), "")
            << way.way;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral(".Tarquel Baseball Files.lock")))) << way.way;
    }
}
