// A signal that asks the program to end (a desktop logging out, a closed terminal, Ctrl+C): at
// rest on the menu the program ends as its close box ends it; with work under way it ends at once,
// and in both cases the data folder's lock is given back.
#include "TwoClubSeason.h"

#include "app/MainMenuCommands.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <csignal>
#include <cstdlib>

namespace main_window_end_signal_tests {
namespace {

struct MainWindowEndSignal : ::testing::Test, MainWindowRig {
    MainWindowEndSignal() { addTwoClubSeason(*this); }
    QString lockFile() const
    {
        const QFileInfo data(folder.path());
        return data.absolutePath() + QStringLiteral("/.") + data.fileName() + QStringLiteral(".lock");
    }
};

void handleEventsFor(int milliseconds)
{
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(MainWindowEndSignal, AtRestOnTheMenuTheProgramEndsAsItsCloseBoxEndsIt)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QFileInfo::exists(lockFile()));
    raise(SIGTERM);
    for (QDeadlineTimer deadline(2000); window->isVisible() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
    // Compacted as at the exit: no log is left beside the databases.
    EXPECT_FALSE(QFileInfo::exists(folder.commonDbPath() + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(folder.seasonDbPath(QStringLiteral("1985")) + QStringLiteral("-wal")));
    EXPECT_TRUE(messages().empty());
}

TEST_F(MainWindowEndSignal, WithAWindowOpenTheProgramEndsAtOnceAndGivesTheLockBack)
{
    ASSERT_TRUE(start());
    window->runCommand(MenuGrid::Settings, 0);
    ASSERT_TRUE(shownTopLevel<QWidget>(QStringLiteral("frmSettingsGame")));
    EXPECT_EXIT(
        {
            raise(SIGHUP);
            handleEventsFor(2000);
            std::exit(0);
        },
        testing::KilledBySignal(SIGHUP), "");
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
    closeOtherWindows();
}

} // namespace
} // namespace main_window_end_signal_tests
