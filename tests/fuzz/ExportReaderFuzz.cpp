// The game export files' reader under any input: what it refuses leaves nothing behind, and what
// it accepts writes back and reads back the same.
#include "fuzz/FuzzEntries.h"

#include "transfer/games/GameExportCodec.h"
#include "transfer/games/GameExportFiles.h"

namespace {

// Hands one input to the export reader as up to three files and tests both results: a refusal must
// keep no records, and accepted records must survive being written and read again. Broken rules
// are collected in the outcome's faults.
template <class Record> QByteArray written(const std::vector<Record>& records)
{
    QString text;
    for (const Record& record : records)
        text += exportLine(record);
    return text.toUtf8();
}

// Starts from the records, not the input bytes, so a first read may tidy the input. The second
// read must then give the same number of records and the same text.
template <class Record>
void expectStable(FuzzOutcome& outcome, const char* file, const std::vector<Record>& records,
    ExportFileRead<Record> (*read)(const QByteArray&))
{
    const ExportFileRead<Record> again = read(written(records));
    if (again.fault || again.records.size() != records.size() || written(again.records) != written(records))
        outcome.faults << QStringLiteral("the %1 read do not read back the same").arg(QLatin1String(file));
}

} // namespace

FuzzOutcome fuzzExportReader(const QByteArray& bytes)
{
    FuzzOutcome outcome;
    QByteArray files[3];
    qsizetype start = 0;
    // Splits at the first two form feeds; a later one stays in the third file. "a\fb" gives "a",
    // "b" and an empty third file.
    for (int i = 0; i < 3; ++i) {
        const qsizetype end = i < 2 ? bytes.indexOf('\f', start) : -1;
        files[i] = bytes.mid(start, end < 0 ? -1 : end - start);
        if (end < 0)
            break;
        start = end + 1;
    }
    // An odd input length turns the last argument on, so inputs reach both settings.
    const ImportedGameFiles read = readGameExportFiles(files[0], files[1], files[2], bytes.size() % 2 == 1);
    if (read.fault) {
        ++outcome.refused;
        if (!read.ImportedGames.empty() || !read.ImportedBatterLines.empty() || !read.ImportedPitcherLines.empty())
            outcome.faults << QStringLiteral("refused, yet records kept");
        (void)read.fault->describe();
        return outcome;
    }
    ++outcome.accepted;
    if (read.TourneyGameOutsideTourneyMode && read.ScheduledGameInTourneyMode)
        outcome.faults << QStringLiteral("both tournament and scheduled games flagged");
    expectStable(outcome, "games", read.ImportedGames, readScheduleExportFile);
    expectStable(outcome, "batting lines", read.ImportedBatterLines, readBatterExportFile);
    expectStable(outcome, "pitching lines", read.ImportedPitcherLines, readPitcherExportFile);
    return outcome;
}
