// Reading the export files of an unpacked archive.
#include "transfer/games/GameExportFiles.h"

#include "platform/sys/Paths.h"

#include <QFile>

#include <unordered_map>

namespace {

// Turns the contents of the export files into one result, or into a result that holds nothing but
// a fault. The folder version finds and loads the files, then hands their bytes to the version
// that parses each one, indexes the games by ID and checks the other lines against that index. The
// first failure ends the work, so the lists are filled only after every check has passed. Faults
// count lines and items from 1; a 0 for both means the file as a whole.
ImportedGameFiles faulty(ExportFileFault fault)
{
    ImportedGameFiles files;
    files.fault = std::move(fault);
    return files;
}

// The lines' games and dates against the schedule file; the fault of the first line that fails.
template <class Line>
std::optional<ExportFileFault> checkLines(const std::vector<Line>& lines, const char* fileName,
    const std::unordered_map<std::int32_t, const ScheduleExportRecord*>& games)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const auto game = games.find(line.GameID);
        if (game == games.end())
            return ExportFileFault{QString::fromLatin1(fileName), int(i + 1), 1, QStringLiteral("GameID"),
                QStringLiteral("game %1 is not in %2").arg(line.GameID).arg(QLatin1String(ScheduleExportFileName))};
        // The dates are compared as text, so both files must spell a date the same way.
        if (game->second->GameDate != line.GameDate)
            return ExportFileFault{QString::fromLatin1(fileName), int(i + 1), 2, QStringLiteral("GameDate"),
                QStringLiteral("%1 is not the date of game %2 (%3)")
                    .arg(line.GameDate)
                    .arg(line.GameID)
                    .arg(game->second->GameDate)};
    }
    return std::nullopt;
}

// Sets flags and never clears them, so the calls for batters and pitchers add up. Both calls get
// the same mode, so only one of the two branches can ever be taken. A line with TourneyGame 1
// outside tournament mode sets the first flag; it is no fault, and the lists are still returned.
template <class Line> void setModeFlags(const std::vector<Line>& lines, bool tourneyMode, ImportedGameFiles& files)
{
    for (const Line& line : lines) {
        if (line.TourneyGame == 1 && !tourneyMode)
            files.TourneyGameOutsideTourneyMode = true;
        else if (line.TourneyGame == 0 && tourneyMode)
            files.ScheduledGameInTourneyMode = true;
    }
}

} // namespace

ImportedGameFiles readGameExportFiles(const QByteArray& schedule, const QByteArray& batters, const QByteArray& pitchers,
    bool tourneyMode, const std::optional<QByteArray>& playerStates)
{
    // Each file is parsed on its own first, so a fault within any file is reported ahead of a
    // mismatch between files.
    auto games = readScheduleExportFile(schedule);
    if (games.fault)
        return faulty(*games.fault);
    auto batterLines = readBatterExportFile(batters);
    if (batterLines.fault)
        return faulty(*batterLines.fault);
    auto pitcherLines = readPitcherExportFile(pitchers);
    if (pitcherLines.fault)
        return faulty(*pitcherLines.fault);
    // Stays empty when there is no player state file; the later checks then loop over nothing.
    ExportFileRead<PlayerStateExportRecord> states;
    if (playerStates) {
        states = readPlayerStateExportFile(*playerStates);
        if (states.fault)
            return faulty(*states.fault);
    }

    // No export writes an archive without games: an emptied file would open an empty list.
    if (games.records.empty())
        return faulty(
            {QString::fromLatin1(ScheduleExportFileName), 0, 0, QString(), QStringLiteral("the file holds no game")});
    // Points into games.records, which must not grow or be reordered while the lookups last.
    std::unordered_map<std::int32_t, const ScheduleExportRecord*> byId;
    for (std::size_t i = 0; i < games.records.size(); ++i) {
        const ScheduleExportRecord& game = games.records[i];
        if (!byId.emplace(game.GameID, &game).second)
            return faulty({QString::fromLatin1(ScheduleExportFileName), int(i + 1), 1, QStringLiteral("GameID"),
                QStringLiteral("game %1 is in the file twice").arg(game.GameID)});
    }
    if (auto fault = checkLines(batterLines.records, BatterExportFileName, byId))
        return faulty(*fault);
    if (auto fault = checkLines(pitcherLines.records, PitcherExportFileName, byId))
        return faulty(*fault);
    if (auto fault = checkLines(states.records, PlayerStateExportFileName, byId))
        return faulty(*fault);
    for (std::size_t i = 0; i < states.records.size(); ++i) {
        const QString& type = states.records[i].PlayerType;
        // The comparison is case-sensitive, and an empty type is refused too.
        if (type != QLatin1String("B") && type != QLatin1String("P"))
            return faulty({QString::fromLatin1(PlayerStateExportFileName), int(i + 1), 4, QStringLiteral("PlayerType"),
                QStringLiteral("\"B\" or \"P\" was expected, found \"%1\"").arg(type)});
    }

    ImportedGameFiles files;
    // The flags are worked out before the moves below empty the line lists.
    setModeFlags(batterLines.records, tourneyMode, files);
    setModeFlags(pitcherLines.records, tourneyMode, files);
    files.ImportedGames = std::move(games.records);
    files.ImportedBatterLines = std::move(batterLines.records);
    files.ImportedPitcherLines = std::move(pitcherLines.records);
    files.ImportedPlayerStates = std::move(states.records);
    return files;
}

ImportedGameFiles ReadGameExportFiles(const QString& folder, bool tourneyMode)
{
    std::optional<QByteArray> contents[4];
    const char* const names[]
        = {ScheduleExportFileName, BatterExportFileName, PitcherExportFileName, PlayerStateExportFileName};
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        const auto path = findFileIgnoringCase(folder, name);
        if (!path) {
            // Only the last name, the player states, may be absent; its slot then stays empty.
            if (i == 3)
                break;
            return faulty({name, 0, 0, QString(), QStringLiteral("the file is missing")});
        }
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            return faulty({name, 0, 0, QString(), QStringLiteral("the file cannot be read: ") + file.errorString()});
        contents[i] = file.readAll();
        // readAll returns what it got before a failure, so only this check tells a cut-off read
        // from a whole one.
        if (file.error() != QFileDevice::NoError)
            return faulty({name, 0, 0, QString(), QStringLiteral("the file cannot be read: ") + file.errorString()});
    }
    // The first three can be dereferenced because the loop returns early if one of them was not
    // loaded.
    return readGameExportFiles(*contents[0], *contents[1], *contents[2], tourneyMode, contents[3]);
}
