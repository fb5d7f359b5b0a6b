// The export files come from outside: valid files changed at random, with a fixed seed so that a
// failure repeats, must each be refused with a fault or read into records that are themselves
// valid, never crash the reader or slip a value past its checks.
#include "ExportMutator.h"
#include "ExportRecordSamples.h"

#include "transfer/games/GameExportFiles.h"

#include <gtest/gtest.h>

namespace export_reader_mutation_tests {
namespace {

using namespace export_samples;

// Records the reader accepted are valid: written again, they read back the same.
template <class Record>
void expectStable(const std::vector<Record>& records, ExportFileRead<Record> (*read)(const QByteArray&), int round)
{
    const ExportFileRead<Record> again = read(fileOf(records));
    ASSERT_FALSE(again.fault) << "round " << round << ": " << again.fault->describe().toStdString();
    ASSERT_EQ(again.records.size(), records.size()) << "round " << round;
    for (std::size_t i = 0; i < records.size(); ++i)
        ASSERT_EQ(differences(records[i], again.records[i]), QStringList()) << "round " << round;
}

TEST(ExportReaderMutation, MutatedFilesAreRefusedOrReadIntoValidRecords)
{
    const QString day = QStringLiteral("06/01/1998");
    std::vector<ScheduleExportRecord> games;
    std::vector<BatterExportRecord> batters;
    std::vector<PitcherExportRecord> pitchers;
    for (int game = 1; game <= 3; ++game) {
        games.push_back(sampleGame(game, day));
        for (int line = 0; line < 3; ++line) {
            batters.push_back(sampleLine<BatterExportRecord>(game, day, QStringLiteral("SEA"), game * 10 + line));
            pitchers.push_back(sampleLine<PitcherExportRecord>(game, day, QStringLiteral("NYA"), game * 20 + line));
        }
    }
    const QByteArray files[] = {fileOf(games), fileOf(batters), fileOf(pitchers)};

    Mutator mutator(20250601);
    int refused = 0;
    constexpr int Rounds = 6000;
    for (int round = 0; round < Rounds; ++round) {
        QByteArray mutated[] = {files[0], files[1], files[2]};
        const int which = round % 3;
        mutated[which] = mutator.mutate(mutated[which]);

        switch (which) {
        case 0:
            if (auto read = readScheduleExportFile(mutated[0]); !read.fault)
                expectStable(read.records, readScheduleExportFile, round);
            break;
        case 1:
            if (auto read = readBatterExportFile(mutated[1]); !read.fault)
                expectStable(read.records, readBatterExportFile, round);
            break;
        default:
            if (auto read = readPitcherExportFile(mutated[2]); !read.fault)
                expectStable(read.records, readPitcherExportFile, round);
        }
        const ImportedGameFiles all = readGameExportFiles(mutated[0], mutated[1], mutated[2], false);
        if (all.fault) {
            ++refused;
            EXPECT_TRUE(
                all.ImportedGames.empty() && all.ImportedBatterLines.empty() && all.ImportedPitcherLines.empty());
        }
        if (HasFatalFailure())
            return;
    }
    // Most changes break a file; a few (a digit for a digit) leave it valid.
    EXPECT_GT(refused, Rounds / 2);
    EXPECT_LT(refused, Rounds);
}

} // namespace
} // namespace export_reader_mutation_tests
