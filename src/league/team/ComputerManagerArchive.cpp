// Writing and reading a team's computer-manager archive.
#include "league/team/ComputerManagerArchive.h"

#include "charts/manager/GeneratedLineupsSave.h"
#include "data/ExactlyOne.h"
#include "data/roster/Lineups.h"
#include "league/seasons/ExportItems.h"
#include "platform/db/Database.h"
#include "platform/sys/TextFiles.h"
#include "platform/zip/CGUnzipFiles.h"
#include "platform/zip/ZipWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <optional>
#include <set>

namespace {

// The export names its ZIP entries with these four constants, and the import looks for the same
// names in the unpacked folder. After a change to one of them, an archive made earlier is refused
// for not holding the entry.
const QString ManagerFile = QStringLiteral("ZOLT ComputerManagerExport.txt");
const QString LineupsFile = QStringLiteral("ZOLT SavedLineupsExport.txt");
const QString BatterFile = QStringLiteral("ZOLT SavedBatterStatus.txt");
const QString PitcherFile = QStringLiteral("ZOLT SavedPitcherStatus.txt");

// These are the ComputerManager columns in the order the export writes them. tendencyBytes must
// list its members in the same order, because the archive carries no field names: swapping two
// entries in just one of the lists would load Bunting into BaseStealing without any error.
const std::array<const char*, 7> TendencyFields{
    "Bunting", "BaseStealing", "BaseRunning", "PinchHitting", "PinchRunning", "RelieverUsage", "DefensiveSubs"};

// Seven leading items, nine slots of three items each and two closing items: 7 + 27 + 2 = 36.
// lineupLine writes this many and the import refuses a lineup record of any other length, so the
// two change together.
constexpr int LineupItems = 36;

QString computerManagerDataError()
{
    return QStringLiteral("Computer Manager data error - contact Tarquel");
}

// A fixed-width text cut or padded with blanks to its width.
QString fitted(const QString& text, int width)
{
    // With width 2, "C" becomes "C " and "ABC" becomes "AB"; an empty text becomes two blanks.
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// The pointers lead into the caller's record, so the import can fill it by index; they are valid
// only as long as that record lives.
std::array<quint8*, 7> tendencyBytes(ManagerTendencies& t)
{
    return {&t.CompMgrBunting, &t.CompMgrBaseStealing, &t.CompMgrBaseRunning, &t.CompMgrPinchHitting,
        &t.CompMgrPinchRunning, &t.CompMgrRelieverUsage, &t.CompMgrDefensiveSubs};
}

QString lineupLine(const QString& teamID, const LineupRecord& lineup)
{
    // The order of these calls is the record layout that readArchiveFiles reads back by position:
    // teamID is item 0, lineupID item 1, the first slot starts at item 7, playerIDP is item 34 and
    // GameID item 35.
    ExportRecordWriter out;
    out.text(teamID);
    out.whole(lineup.lineupID);
    out.text(fitted(lineup.DepthType, 2));
    out.text(fitted(lineup.LineupType, 1));
    out.text(lineup.LineupName);
    out.truth(lineup.BattingvsL != 0);
    out.truth(lineup.BattingvsR != 0);
    for (std::size_t k = 0; k < 9; ++k) {
        // A slot without a player is written with blank position and type, whatever the record
        // still holds there, so leftovers of an earlier player do not reach the archive.
        const bool empty = lineup.playerID[k] == 0;
        out.whole(lineup.playerID[k]);
        out.text(empty ? QStringLiteral("  ") : fitted(lineup.Position[k], 2));
        out.text(empty ? QStringLiteral(" ") : fitted(lineup.PlayerType[k], 1));
    }
    out.whole(lineup.playerIDP);
    out.whole(lineup.GameID);
    return out.line();
}

QString statusText(const std::vector<PlayerStatus>& players)
{
    // No players give an empty text, which the import accepts as a status file without records.
    QString text;
    for (const PlayerStatus& player : players) {
        ExportRecordWriter out;
        out.whole(player.playerID);
        out.text(player.inactive ? QStringLiteral("Y") : QStringLiteral("N"));
        text += out.line();
    }
    return text;
}

// ---- reading

struct ArchiveRecordError {
    // One line saying which file or record was refused and why; notValid puts it under the general
    // message.
    QString detail;
};

// The whole archive is gathered here before the season is touched, so a bad last file is found
// before a good first one has been stored. The flags stay as plain number and flag pairs, because
// only appliedFlags matches them to the team's players.
struct ArchiveContent {
    QString managerTeamID;
    bool managerRead = false;
    ManagerTendencies tendencies;
    std::vector<std::pair<QString, LineupRecord>> lineups; // each record's teamID with it
    std::vector<std::pair<qint32, bool>> batterFlags;
    std::vector<std::pair<qint32, bool>> pitcherFlags;
};

// Typed access to one record by item position, counted from 0. It keeps a reference to the items,
// so it must not outlive the loop pass in readRecords that made it. The positions need no check of
// their own here, since readRecords has already compared the record's length.
class RecordItems {
public:
    RecordItems(const std::vector<ExportItem>& items, const QString& where)
        : items_(items)
        , where_(where)
    {
    }
    QString text(std::size_t at) const { return readExportItem(items_.at(at), ItemKind::Text).toText(); }
    qint32 whole(std::size_t at) const { return readExportItem(items_.at(at), ItemKind::Long).toLong(); }
    // The number of a choice of the computer manager's window: 1, 2 or 3.
    quint8 tendency(std::size_t at) const
    {
        const qint32 value = whole(at);
        // The range is checked before the value is narrowed to a byte; otherwise 257 would turn
        // into 1 and pass as a valid choice.
        if (value < 1 || value > 3)
            throw ArchiveRecordError{where_ + QStringLiteral(": %1 is not a tendency from 1 to 3.").arg(value)};
        return quint8(value);
    }
    bool truth(std::size_t at) const
    {
        // Only the bare marks count, in either case: #true# is read as true, while the same
        // characters in quotes are an ordinary text and are refused.
        const ExportItem& item = items_.at(at);
        if (!item.quoted && item.text.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
            return true;
        if (!item.quoted && item.text.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
            return false;
        throw ArchiveRecordError{where_ + QStringLiteral(": \"%1\" is not #TRUE# or #FALSE#.").arg(item.text)};
    }

private:
    const std::vector<ExportItem>& items_;
    QString where_;
};

// Each record of a file, with its place for messages; a record of another length is refused.
template <typename Read> void readRecords(const QString& folder, const QString& file, std::size_t length, Read read)
{
    const std::optional<QString> text = readTextFile(QDir(folder).filePath(file));
    if (!text)
        throw ArchiveRecordError{file + QStringLiteral(" cannot be read.")};
    // An empty file simply yields no records and read is not called. That is fine for lineups and
    // flags; the manager file needs the separate managerRead check for this reason.
    ExportRecordReader reader(*text);
    int number = 0;
    while (auto items = reader.next()) {
        ++number;
        const QString where = QStringLiteral("%1, record %2").arg(file).arg(number);
        if (items->size() != length)
            throw ArchiveRecordError{
                where + QStringLiteral(": %1 items where %2 belong.").arg(items->size()).arg(length)};
        // An item of the wrong kind is reported by the reader without its place, so it is rethrown
        // here with file and record number. An ArchiveRecordError thrown by read already carries
        // its own text and passes through unchanged.
        try {
            read(RecordItems(*items, where), number);
        } catch (const ExportFormatError& error) {
            throw ArchiveRecordError{where + QStringLiteral(": ") + QString::fromUtf8(error.what())};
        }
    }
}

ArchiveContent readArchiveFiles(const QString& folder)
{
    ArchiveContent content;
    // Eight items: the teamID at 0 and the seven tendencies at 1 to 7, hence the i + 1 below.
    readRecords(folder, ManagerFile, 8, [&](const RecordItems& items, int number) {
        if (number > 1)
            throw ArchiveRecordError{ManagerFile + QStringLiteral(" holds more than one record.")};
        content.managerTeamID = items.text(0);
        content.managerRead = true;
        const std::array<quint8*, 7> bytes = tendencyBytes(content.tendencies);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            *bytes[i] = items.tendency(i + 1);
    });
    if (!content.managerRead)
        throw ArchiveRecordError{ManagerFile + QStringLiteral(" holds no record.")};
    readRecords(folder, LineupsFile, LineupItems, [&](const RecordItems& items, int) {
        LineupRecord lineup;
        lineup.lineupID = items.whole(1);
        lineup.DepthType = fitted(items.text(2), 2);
        lineup.LineupType = fitted(items.text(3), 1);
        lineup.LineupName = items.text(4);
        // Truth is held as -1 and falsehood as 0 in the record; the code here that writes such a
        // field tests it against 0 only.
        lineup.BattingvsL = items.truth(5) ? -1 : 0;
        lineup.BattingvsR = items.truth(6) ? -1 : 0;
        // Slot k takes items 7 + 3k, 8 + 3k and 9 + 3k: the first slot reads 7, 8 and 9, the last
        // (k = 8) reads 31, 32 and 33, which leaves 34 and 35 for the two closing items.
        for (std::size_t k = 0; k < 9; ++k) {
            lineup.playerID[k] = items.whole(7 + 3 * k);
            lineup.Position[k] = fitted(items.text(8 + 3 * k), 2);
            lineup.PlayerType[k] = fitted(items.text(9 + 3 * k), 1);
        }
        lineup.playerIDP = items.whole(34);
        lineup.GameID = items.whole(35);
        content.lineups.emplace_back(items.text(0), lineup);
    });
    readRecords(folder, BatterFile, 2, [&](const RecordItems& items, int) {
        // Exactly "Y" means inactive; every other text is taken as active.
        content.batterFlags.emplace_back(items.whole(0), items.text(1) == QLatin1String("Y"));
    });
    readRecords(folder, PitcherFile, 2, [&](const RecordItems& items, int) {
        content.pitcherFlags.emplace_back(items.whole(0), items.text(1) == QLatin1String("Y"));
    });
    return content;
}

ActionResult notValid(const QString& why)
{
    // The reason goes on a second line; when there is none, the general sentence stands alone.
    QString message = QStringLiteral("Import file is not valid.");
    if (!why.isEmpty())
        message += QLatin1Char('\n') + why;
    return ActionResult::refusal(message, computerManagerImportTitle());
}

// A status record sets the first listed player of its number; the players it does not name keep
// their flags.
std::vector<PlayerStatus> appliedFlags(
    std::vector<PlayerStatus> players, const std::vector<std::pair<qint32, bool>>& flags)
{
    // Records are applied in file order, so if a player is named twice the later record wins: (12,
    // Y) followed by (12, N) leaves player 12 active. A number that matches no listed player is
    // ignored, so the result has the same players in the same order as the input.
    for (const auto& [playerID, inactive] : flags)
        for (PlayerStatus& player : players)
            if (player.playerID == playerID) {
                player.inactive = inactive;
                break;
            }
    return players;
}

std::optional<ActionResult> checkPlayerRows(
    Database& season, const QString& teamID, PlayerKind kind, const std::vector<PlayerStatus>& players)
{
    // Takes the full list, including players the archive does not name, because writePlayerFlags
    // later writes every one of them and relies on each having exactly one row.
    for (const PlayerStatus& player : players)
        if (!exactlyOne(
                season, playerTable(kind), QStringLiteral("playerID = ? AND teamID = ?"), {player.playerID, teamID}))
            return ActionResult::refusal(playerDatabaseError(kind), QStringLiteral("Import Computer Manager"));
    return std::nullopt;
}

void writePlayerFlags(
    Database& season, const QString& teamID, PlayerKind kind, const std::vector<PlayerStatus>& players)
{
    for (const PlayerStatus& player : players) {
        // The row is used without a test for absence. That holds only because checkPlayerRows has
        // passed for the same list within the same transaction; call it first wherever this is
        // used.
        auto row = exactlyOneRow(season, playerTable(kind),
            {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {player.playerID, teamID}});
        row->edit();
        row->setField(QStringLiteral("Inactive"), player.inactive);
        row->update();
    }
}

void writeImportedLineup(Recordset& row, const LineupRecord& lineup)
{
    row.edit();
    // Only a named lineup of type L brings its name and its two batting flags. For any other
    // record the stored values of these three columns stay, while the slots, playerIDP and GameID
    // are written for every type.
    if (lineup.LineupType == QLatin1String("L") && !lineup.LineupName.isEmpty()) {
        row.setField(QStringLiteral("LineupName"), lineup.LineupName);
        row.setField(QStringLiteral("BattingvsL"), lineup.BattingvsL != 0);
        row.setField(QStringLiteral("BattingvsR"), lineup.BattingvsR != 0);
    }
    for (std::size_t k = 0; k < 9; ++k) {
        // The columns are numbered from 1, the record's arrays from 0: k = 0 goes to playerID1, k
        // = 8 to playerID9.
        const QString slot = QString::number(k + 1);
        row.setField(QStringLiteral("playerID") + slot, lineup.playerID[k]);
        row.setField(QStringLiteral("PlayerType") + slot, lineup.PlayerType[k]);
        row.setField(QStringLiteral("Position") + slot, lineup.Position[k]);
    }
    row.setField(QStringLiteral("playerIDP"), lineup.playerIDP);
    row.setField(QStringLiteral("GameID"), lineup.GameID);
    row.update();
}

void assignScheduledLineup(Database& season, bool tourneyMode, qint32 teamIdx, const LineupRecord& lineup)
{
    const QString table = tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
    auto game = exactlyOneRow(season, table, {.where = QStringLiteral("GameID = ?"), .params = {lineup.GameID}});
    // The keys checked before the import do not include the games, so a GameID without exactly one
    // row in this schedule is passed over and does not fail the import.
    if (!game)
        return;
    QString side;
    if ((*game)["VisitorTeamIndex"].orIfNull(0).toLong() == teamIdx)
        side = QStringLiteral("VisitorLineupNbr");
    else if ((*game)["HomeTeamIndex"].orIfNull(0).toLong() == teamIdx)
        side = QStringLiteral("HomeLineupNbr");
    else
        return;
    game->edit();
    game->setField(side, lineup.lineupID);
    game->update();
}

bool withTeam(Database& season, const QString& teamID, PlayerKind kind, qint32 playerID)
{
    // A null NoLongerWithTeam counts as still with the team. The count must be exactly 1, so a
    // player with no such row and one with two are both treated as not with the team.
    return season
               .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE playerID = ? AND teamID = ? AND "
                                      "NOT COALESCE(NoLongerWithTeam, 0)")
                           .arg(playerTable(kind)),
                   {playerID, teamID})
               .orIfNull(0)
               .toInt64()
        == 1;
}

// The players the lineups name who are not with the team (traded or released since the archive
// was made, or of another copy of the season) are taken out of its lineups as a move takes them
// out. Returns how many there were.
int removePlayersNotWithTeam(
    Database& season, const QString& teamID, const std::vector<std::pair<QString, LineupRecord>>& lineups)
{
    // A player stands in many lineups: each is looked up once.
    std::map<std::pair<qint32, QString>, bool> checked;
    // A set, so a player missing from five lineups is removed and counted once. The type belongs
    // to the key because batters and pitchers are looked up in different tables.
    std::set<std::pair<qint32, QString>> gone;
    const auto check = [&](qint32 playerID, const QString& type) {
        // Zero marks an empty slot.
        if (playerID == 0)
            return;
        const std::pair key{playerID, type};
        auto found = checked.find(key);
        if (found == checked.end()) {
            const PlayerKind kind = type == QLatin1String("P") ? PlayerKind::Pitcher : PlayerKind::Batter;
            found = checked.emplace(key, withTeam(season, teamID, kind, playerID)).first;
        }
        if (!found->second)
            gone.insert(key);
    };
    for (const auto& [lineupTeam, lineup] : lineups) {
        for (std::size_t k = 0; k < 9; ++k)
            check(lineup.playerID[k], lineup.PlayerType[k].trimmed());
        // playerIDP has no type item of its own and is looked up as a pitcher. With the same
        // number in a slot of type P the key is identical, so there is no second lookup.
        check(lineup.playerIDP, QStringLiteral("P"));
    }
    // Removal waits until every lineup has been examined.
    for (const auto& [playerID, type] : gone)
        RemovePlayerFromLineups(season, teamID, playerID, type);
    return int(gone.size());
}

} // namespace

QStringList computerManagerArchiveEntries()
{
    // The import refuses an archive that lacks any file of this list, so an entry added here must
    // also be added to the export.
    return {ManagerFile, LineupsFile, BatterFile, PitcherFile};
}

QString computerManagerExportTitle()
{
    return QStringLiteral("Tarquel PC Baseball Export Computer Mgr");
}

QString computerManagerImportTitle()
{
    return QStringLiteral("Tarquel PC Baseball Import Computer Mgr");
}

QString computerManagerArchiveName(const QString& seasonName, const QString& shortName)
{
    // Season "1998" and short name "BOS" give ZOLT_1998_BOS_Export_Mgr.zip.
    return QStringLiteral("ZOLT_") + seasonName + QLatin1Char('_') + shortName + QStringLiteral("_Export_Mgr.zip");
}

ComputerManagerExport exportComputerManager(
    Database& season, const QString& teamID, const TeamPlayerStatus& players, const QString& archivePath)
{
    ComputerManagerExport result;
    auto manager = exactlyOneRow(
        season, QStringLiteral("ComputerManager"), {.where = QStringLiteral("teamID = ?"), .params = {teamID}});
    if (!manager) {
        result.result = ActionResult::refusal(computerManagerDataError(), QStringLiteral("Computer Manager"));
        return result;
    }
    // The teamID and seven tendencies make the eight items the import demands of this record.
    ExportRecordWriter managerLine;
    managerLine.text(teamID);
    for (const char* field : TendencyFields)
        managerLine.whole((*manager)[QLatin1String(field)].orIfNull(0).toInt64());

    result.lineups = readTeamLineups(season, teamID);
    QString lineupsText;
    for (const LineupRecord& lineup : result.lineups)
        lineupsText += lineupLine(teamID, lineup);

    // Everything has been read from the season by now, and the path is first used in zip.write, so
    // a missing manager row leaves the disk alone. On success result.result keeps its initial
    // value.
    ZipWriter zip;
    zip.addData(ManagerFile, managerLine.line().toUtf8());
    zip.addData(LineupsFile, lineupsText.toUtf8());
    zip.addData(BatterFile, statusText(players.batters).toUtf8());
    zip.addData(PitcherFile, statusText(players.pitchers).toUtf8());
    if (const std::optional<QString> failure = zip.write(archivePath))
        result.result = ActionResult::refusal(*failure, computerManagerExportTitle());
    return result;
}

ComputerManagerImport importComputerManager(Database& season, bool tourneyMode, const TeamRef& team,
    const TeamPlayerStatus& players, const QString& archivePath)
{
    ComputerManagerImport result;
    // Starts with the caller's flags, so each refusal below hands them back unchanged; they are
    // replaced only after the commit.
    result.players = players;

    // The folder and the unpacked files are deleted when this object goes out of scope, on every
    // return path. Nothing may refer to them afterwards, which is why the content is read fully
    // into memory.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        result.result = notValid(QStringLiteral("No folder could be made to unpack it."));
        return result;
    }
    CGUnzipFiles unzip;
    unzip.HonorDirectories = false;
    if (unzip.Unzip(archivePath, folder.path()) != UnzipResult::Ok) {
        result.result = notValid(unzip.GetLastMessage());
        return result;
    }
    // Checked before reading, so that a missing entry is reported by its name and not as a file
    // that cannot be read.
    for (const QString& entry : computerManagerArchiveEntries())
        if (!QFileInfo(QDir(folder.path()).filePath(entry)).isFile()) {
            result.result = notValid(QStringLiteral("It holds no %1.").arg(entry));
            return result;
        }
    ArchiveContent content;
    try {
        content = readArchiveFiles(folder.path());
    } catch (const ArchiveRecordError& error) {
        result.result = notValid(error.detail);
        return result;
    }

    // The manager record and each lineup record name their team and must all agree with the
    // selected one. The status records carry no teamID, so they cannot be compared here. Without
    // lineups the manager record alone decides.
    bool sameTeam = content.managerTeamID == team.teamID;
    for (const auto& [teamID, lineup] : content.lineups)
        sameTeam = sameTeam && teamID == team.teamID;
    if (!sameTeam) {
        result.result = ActionResult::refusal(
            QStringLiteral("Import file Team ID does not match selected team. Please ensure import file is for the "
                           "correct team and season."),
            computerManagerImportTitle());
        return result;
    }

    // Checks and writes share one transaction, so the rows counted here are the ones edited below.
    // All refusals stand before the first write; a new check belongs above saveComputerManagerRow.
    Transaction transaction(season);
    if (!exactlyOne(season, QStringLiteral("ComputerManager"), QStringLiteral("teamID = ?"), {team.teamID})) {
        result.result = ActionResult::refusal(computerManagerDataError(), computerManagerImportTitle());
        return result;
    }
    const qint64 teamLineups
        = season.scalar(QStringLiteral("SELECT COUNT(*) FROM Lineups WHERE teamID = ?"), {team.teamID})
              .orIfNull(0)
              .toInt64();
    // Fewer records than rows are accepted: with 10 stored lineups, an archive of 8 passes and one
    // of 11 is refused. Each record must also find its own row of this team, since the import
    // edits rows and adds none.
    bool lineupsFit = qint64(content.lineups.size()) <= teamLineups;
    for (const auto& [teamID, lineup] : content.lineups)
        lineupsFit = lineupsFit
            && exactlyOne(season, QStringLiteral("Lineups"), QStringLiteral("LineupID = ? AND teamID = ?"),
                {lineup.lineupID, team.teamID});
    if (!lineupsFit) {
        result.result = ActionResult::refusal(
            QStringLiteral("Saved Lineup data error - contact Tarquel"), computerManagerImportTitle());
        return result;
    }
    // Worked out in memory first, so the same lists serve the checks, the writes and the returned
    // result.
    const TeamPlayerStatus flags{
        appliedFlags(players.batters, content.batterFlags), appliedFlags(players.pitchers, content.pitcherFlags)};
    if (auto refusal = checkPlayerRows(season, team.teamID, PlayerKind::Batter, flags.batters)) {
        result.result = *refusal;
        return result;
    }
    if (auto refusal = checkPlayerRows(season, team.teamID, PlayerKind::Pitcher, flags.pitchers)) {
        result.result = *refusal;
        return result;
    }

    (void)saveComputerManagerRow(season, team.teamID, content.tendencies); // its one row was checked above
    for (const auto& [teamID, lineup] : content.lineups) {
        // Dereferenced without a test, because the lineupsFit check has already found exactly one
        // row for this LineupID and team.
        auto row = exactlyOneRow(season, QStringLiteral("Lineups"),
            {.where = QStringLiteral("LineupID = ? AND teamID = ?"), .params = {lineup.lineupID, team.teamID}});
        writeImportedLineup(*row, lineup);
    }
    for (const auto& [teamID, lineup] : content.lineups)
        if (lineup.GameID != 0)
            assignScheduledLineup(season, tourneyMode, team.TeamIdx, lineup);
    // Must follow the loop that writes the lineups, which would otherwise put the removed players
    // back.
    result.playersNotWithTeam = removePlayersNotWithTeam(season, team.teamID, content.lineups);
    writePlayerFlags(season, team.teamID, PlayerKind::Batter, flags.batters);
    writePlayerFlags(season, team.teamID, PlayerKind::Pitcher, flags.pitchers);
    transaction.commit();
    result.players = flags;
    return result;
}
