// The export reader's fuzz target property over its seed corpus, in every build.
#include "fuzz/FuzzEntries.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Runs the fuzz entry on each file of the seed folder in name order, expecting no faults and
// exactly one accepted input; an empty folder fails the test, so it can't pass with nothing
// checked.
TEST(ExportReaderFuzz, EverySeedIsReadAndReadsBackTheSame)
{
    const QDir seeds(QStringLiteral(TARQUEL_EXPORT_READER_SEEDS));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const FuzzOutcome outcome = fuzzExportReader(file.readAll());
        EXPECT_EQ(outcome.faults, QStringList());
        EXPECT_EQ(outcome.accepted, 1) << "a seed is a valid export";
    }
}
