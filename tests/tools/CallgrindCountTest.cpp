// The instruction counts the benchmarks print, read from a callgrind output file.
#include "CallgrindCount.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// main calls run twice (each run calls step, and one step recurses into itself); names are
// compressed after their first mention, as callgrind writes them.
const char* const Output = R"(# callgrind format
version: 1
positions: line
events: Ir
summary: 1000

fl=(1) main.cpp
fn=(1) main
1 10
cfn=(2) Runner::run(int)
calls=2 20
2 700
fn=(2)
20 30
cfn=(3) Runner::step()
calls=1 30
+1 400
fn=(3)
30 100
cfn=(4) Runner::step()'2
calls=1 30
* 250
fn=(4)
30 250
totals: 1000
)";

} // namespace

TEST(CallgrindCount, FunctionsCountWhatTheyCalledOnceEach)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("callgrind.out"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Output);
    file.close();
    QString error;
    const auto counts = readCallgrindFile(path,
        {QStringLiteral("main"), QStringLiteral("Runner::run"), QStringLiteral("Runner::step"),
            QStringLiteral("Runner::stop")},
        error);
    ASSERT_TRUE(counts) << error.toStdString();
    EXPECT_EQ(counts->total, 1000u);
    EXPECT_EQ(counts->functions.at(QStringLiteral("main")), 710u);
    EXPECT_EQ(counts->functions.at(QStringLiteral("Runner::run")), 430u);
    // The recursion's inner call is counted once, in its own lines.
    EXPECT_EQ(counts->functions.at(QStringLiteral("Runner::step")), 350u);
    EXPECT_EQ(counts->functions.at(QStringLiteral("Runner::stop")), 0u);
}

TEST(CallgrindCount, OtherFilesAreRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("positions: line\n1 2\n");
    file.close();
    QString error;
    EXPECT_FALSE(readCallgrindFile(path, {QStringLiteral("main")}, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(readCallgrindFile(folder.filePath(QStringLiteral("missing")), {}, error));
}

TEST(CallgrindCount, InstructionTextAndFlag)
{
    EXPECT_EQ(instructionText(5.64e6), QStringLiteral("5.64 M"));
    EXPECT_EQ(instructionText(11.27e9), QStringLiteral("11.27 G"));
    bool found = false;
    EXPECT_EQ(argumentsWithout({QStringLiteral("a"), QStringLiteral("--instructions"), QStringLiteral("b")},
                  QStringLiteral("--instructions"), found),
        (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(found);
}
