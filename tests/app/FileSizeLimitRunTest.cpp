// The program run under a limit on the size of the files it writes (ulimit -f): a write past the
// limit fails and is told, as on a full disk, where the signal it raises would end the program.
#include "ProgramProcess.h"

#include "support/FileSizeLimit.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Well under the size of the databases a first start writes.
constexpr rlim_t SmallFileLimit = 150 * 1024;

} // namespace

// A first start writes the data folder's databases, each larger than the limit: the program goes
// on (it waits on its message about the folder) instead of being ended by the signal.
TEST(FileSizeLimitRun, AWritePastTheLimitDoesNotEndTheProgram)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    program.setProcessEnvironment(firstStartEnvironment(home));
    limitChildFileSize(program, SmallFileLimit);
    program.start(QStringLiteral(TARQUEL_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    const bool ended = program.waitForFinished(4000);
    if (ended)
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal, code " << program.exitCode();
    program.kill();
    program.waitForFinished();
}
