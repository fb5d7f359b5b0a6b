// The three export files read together: the checks across files, the tournament flags, and the
// files taken from an unpacked archive's folder.
#include "ExportRecordSamples.h"

#include "transfer/games/GameExportFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace game_export_files_tests {
namespace {

using namespace export_samples;

const QString Day1 = QStringLiteral("04/08/1985");
const QString Day2 = QStringLiteral("04/09/1985");

// A small set of files that agree with one another: two games on two days, a batter line for each
// and a pitcher line for the second. Tests start from a fresh one and change what they need, so a
// fault can be traced to that change.
struct ArchiveFiles {
    std::vector<ScheduleExportRecord> games{sampleGame(1, Day1), sampleGame(2, Day2)};
    std::vector<BatterExportRecord> batters{
        sampleLine<BatterExportRecord>(1, Day1, "BOS", 1), sampleLine<BatterExportRecord>(2, Day2, "BOS", 2)};
    std::vector<PitcherExportRecord> pitchers{sampleLine<PitcherExportRecord>(2, Day2, "CAL", 3)};

    // The records are turned into file bytes and read back, so the checks across files run on what
    // the line reader produced, not on the structs themselves.
    ImportedGameFiles read(bool tourneyMode) const
    {
        return readGameExportFiles(fileOf(games), fileOf(batters), fileOf(pitchers), tourneyMode);
    }
};

TEST(GameExportFiles, LinesMustBelongToAGameOfTheScheduleFileOnItsDate)
{
    ArchiveFiles files;
    ImportedGameFiles read = files.read(false);
    ASSERT_FALSE(read.fault) << read.fault->describe().toStdString();
    EXPECT_EQ(read.ImportedGames.size(), 2u);
    EXPECT_EQ(read.ImportedBatterLines.size(), 2u);
    EXPECT_EQ(read.ImportedPitcherLines.size(), 1u);

    const struct {
        const char* change;
        std::function<void(ArchiveFiles&)> apply;
        const char* file;
        int line;
        const char* why;
    } cases[] = {
        {"a game twice", [](ArchiveFiles& f) { f.games.push_back(f.games[0]); }, "ZOLT Schedule Export.txt", 3,
            "game 1 is in the file twice"},
        {"no game at all",
            [](ArchiveFiles& f) {
                // The batter and pitcher lines go too, so that no line is left whose game is
                // missing and the empty schedule is the one thing wrong.
                f.games.clear();
                f.batters.clear();
                f.pitchers.clear();
            },
            "ZOLT Schedule Export.txt", 0, "the file holds no game"},
        {"a batter of another game", [](ArchiveFiles& f) { f.batters[1].GameID = 9; }, "ZOLT Batter Export.txt", 2,
            "game 9 is not in ZOLT Schedule Export.txt"},
        {"a pitcher on another day", [](ArchiveFiles& f) { f.pitchers[0].GameDate = Day1; }, "ZOLT Pitcher Export.txt",
            1, "04/08/1985 is not the date of game 2 (04/09/1985)"},
    };
    for (const auto& c : cases) {
        ArchiveFiles changed;
        c.apply(changed);
        read = changed.read(false);
        ASSERT_TRUE(read.fault) << c.change;
        EXPECT_EQ(read.fault->file, QLatin1String(c.file)) << c.change;
        EXPECT_EQ(read.fault->line, c.line) << c.change;
        EXPECT_EQ(read.fault->what, QLatin1String(c.why)) << c.change;
        // A fault in any of these files empties the result, even where the schedule file itself
        // was sound, as with the batter of game 9.
        EXPECT_TRUE(read.ImportedGames.empty() && read.ImportedBatterLines.empty());
    }
}

TEST(GameExportFiles, AnyLineOfTheOtherModeRaisesItsFlag)
{
    // The marks become TourneyGame on the lines. Outside tournament mode a single 1 raises
    // `outside`; in it a single 0 raises `scheduled`. With mode true, batters 1 and pitcher 0, the
    // pitcher's line alone is enough.
    const struct {
        bool tourneyMode;
        int batterMark, pitcherMark;
        bool outside, scheduled;
    } cases[] = {
        {false, 0, 0, false, false},
        {true, 1, 1, false, false},
        {false, 0, 1, true, false}, // a pitcher line alone is enough
        {false, 1, 0, true, false},
        {true, 1, 0, false, true},
        {true, 0, 1, false, true},
    };
    for (const auto& c : cases) {
        ArchiveFiles files;
        for (auto& batter : files.batters)
            batter.TourneyGame = std::int16_t(c.batterMark);
        for (auto& pitcher : files.pitchers)
            pitcher.TourneyGame = std::int16_t(c.pitcherMark);
        const ImportedGameFiles read = files.read(c.tourneyMode);
        // A line of the other mode is not a fault: the files still read, and the flags leave the
        // decision to the caller.
        ASSERT_FALSE(read.fault);
        EXPECT_EQ(read.TourneyGameOutsideTourneyMode, c.outside) << c.tourneyMode << c.batterMark << c.pitcherMark;
        EXPECT_EQ(read.ScheduledGameInTourneyMode, c.scheduled) << c.tourneyMode << c.batterMark << c.pitcherMark;
    }
    // Games without lines raise neither, whatever the mode.
    ArchiveFiles noLines;
    // The two games stay in the schedule file, which shows that the flags come from the player
    // lines and not from the games.
    noLines.batters.clear();
    noLines.pitchers.clear();
    for (bool tourneyMode : {false, true}) {
        const ImportedGameFiles read = noLines.read(tourneyMode);
        EXPECT_FALSE(read.TourneyGameOutsideTourneyMode || read.ScheduledGameInTourneyMode);
    }
}

TEST(GameExportFiles, TheFolderGivesTheFilesWhateverTheirLetterCase)
{
    QTemporaryDir folder;
    ArchiveFiles files;
    // The file is closed when the lambda returns, so its bytes are on disk before the folder is
    // read.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("zolt schedule export.TXT"), fileOf(files.games));
    write(QStringLiteral("ZOLT Batter Export.txt"), fileOf(files.batters));
    ImportedGameFiles read = ReadGameExportFiles(folder.path(), false);
    // The schedule file is found under its odd letter case, so the first fault is the pitcher file
    // that has not been written yet, reported under its usual name.
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->describe(), QStringLiteral("ZOLT Pitcher Export.txt: the file is missing"));

    write(QStringLiteral("ZOLT Pitcher Export.txt"), fileOf(files.pitchers));
    // The same call on the same folder succeeds once the third file is there.
    read = ReadGameExportFiles(folder.path(), false);
    ASSERT_FALSE(read.fault) << read.fault->describe().toStdString();
    EXPECT_EQ(read.ImportedGames.size(), 2u);
}

} // namespace
} // namespace game_export_files_tests
