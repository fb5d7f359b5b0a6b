// The file readers' fuzz target over its seed corpus, in every build.
#include "fuzz/FuzzEntries.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(FileReadersFuzz, EverySeedIsReadWithoutAFault)
{
    const QDir seeds(QStringLiteral(TARQUEL_FILE_READER_SEEDS));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const FuzzOutcome outcome = fuzzFileReaders(file.readAll());
        EXPECT_EQ(outcome.faults, QStringList());
        EXPECT_GT(outcome.accepted + outcome.refused, 0) << "the seed reaches its reader";
    }
}
