// libFuzzer target for the game export files' reader: the input is split into the three files at
// its first two form feeds. Whatever the reader accepts must write back and read back the same.
#include "transfer/games/GameExportCodec.h"
#include "transfer/games/GameExportFiles.h"

#include <cstdint>
#include <cstdlib>

namespace {

template <class Record> QByteArray written(const std::vector<Record>& records)
{
    QString text;
    for (const Record& record : records)
        text += exportLine(record);
    return text.toUtf8();
}

template <class Record>
void expectStable(const std::vector<Record>& records, ExportFileRead<Record> (*read)(const QByteArray&))
{
    const ExportFileRead<Record> again = read(written(records));
    if (again.fault || again.records.size() != records.size() || written(again.records) != written(records))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray files[3];
    qsizetype start = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype end = i < 2 ? input.indexOf('\f', start) : -1;
        files[i] = input.mid(start, end < 0 ? -1 : end - start);
        if (end < 0)
            break;
        start = end + 1;
    }
    const ImportedGameFiles read = readGameExportFiles(files[0], files[1], files[2], size % 2 == 1);
    if (read.fault) {
        if (!read.ImportedGames.empty() || !read.ImportedBatterLines.empty() || !read.ImportedPitcherLines.empty())
            std::abort();
        (void)read.fault->describe();
        return 0;
    }
    if (read.TourneyGameOutsideTourneyMode && read.ScheduledGameInTourneyMode)
        std::abort();
    expectStable(read.ImportedGames, readScheduleExportFile);
    expectStable(read.ImportedBatterLines, readBatterExportFile);
    expectStable(read.ImportedPitcherLines, readPitcherExportFile);
    return 0;
}
