// The program started as a desktop, a file manager or a script may start it: its standard streams
// closed, or its messages sent to a pipe nobody reads any more.
#include "ProgramProcess.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

void closeAllStandardStreams()
{
    close(STDIN_FILENO);
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
}

// Output and error into a pipe whose reading end is closed, with the signal such a write raises
// at its default, as a shell leaves it.
void writeToALostReader()
{
    int ends[2];
    if (pipe(ends) != 0)
        _exit(120);
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    signal(SIGPIPE, SIG_DFL);
}

} // namespace

// A first start shows its windows (the offscreen platform warns on standard error as it does) and
// waits on the person: the program is still there, not ended by what its messages met.
TEST(StandardStreamsRun, TheProgramOutlivesClosedStreamsAndALostReader)
{
    const struct {
        const char* name;
        std::function<void()> streams;
    } cases[] = {
        {"all three closed", closeAllStandardStreams},
        {"a pipe whose reader has gone", writeToALostReader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcess program;
        program.setProcessEnvironment(firstStartEnvironment(home));
        program.setWorkingDirectory(QDir::rootPath());
        program.setChildProcessModifier(c.streams);
        program.start(QStringLiteral(TARQUEL_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted());
        const bool ended = program.waitForFinished(5000);
        EXPECT_FALSE(ended) << "ended with " << (program.exitStatus() == QProcess::CrashExit ? "a signal" : "code")
                            << " " << program.exitCode();
        program.kill();
        program.waitForFinished();
    }
}
