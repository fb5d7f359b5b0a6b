// Season activation.
#include "data/SeasonActivation.h"

#include "data/DefensiveErasSeed.h"
#include "data/LeagueRulesLoader.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "data/TourneyMenus.h"
#include "data/UnwrittenJournal.h"
#include "data/UnwrittenJournalBox.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "platform/db/WriteOpenRefusal.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

struct OpenedSeason {
    std::unique_ptr<Database> db;
    bool lowOnDiskSpace = false; // the disk has not the room its log takes
};

// The season played in is kept in write-ahead-log mode: posting a game then waits for the disk
// once. A file that cannot take the mode (read-only media) is used as it is.
OpenedSeason openSeasonDatabase(const QString& path)
{
    OpenedSeason opened{Database::open(path)};
    opened.lowOnDiskSpace = useWriteAheadLog(*opened.db).lowOnDiskSpace;
    return opened;
}

void showSeason(Program& program)
{
    if (program.mainMenu)
        program.mainMenu->showActiveSeason();
}

// No season is open: the previous season's database is closed, and its paths and rules are
// cleared, so that nothing (the exit's compaction included) takes another file for it.
void clearActiveSeason(Program& program)
{
    SeasonState& season = program.season;
    season.SeasonDb.reset();
    season.SeasonDbPath.clear();
    season.SeasonDbTempPath.clear();
    season.SeasonDbOpen = false;
    season.ActiveSeasonExists = false;
    season.ActiveSeasonName.clear();
    season.BBRefTablesExist = false;
    season.ErasNotSetUp.clear();
    season.TourneyGamesPlayed = 0;
    program.rules = LeagueRules{};
    // The lists of the season's teams and players go with it.
    program.roster = RosterState{};
}

void seasonWarning(Program& program, const QString& text)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel Baseball"));
}

void unmarkSeason(Program& program, const Value& leagueId)
{
    program.CommonDb->execute(QStringLiteral("UPDATE SeasonsDB SET Active = 0 WHERE LeagueID = ?"), {leagueId});
}

void reportError(Program& program, const DbError& error)
{
    WriteErrorLog(program, moduleErrorLocation(QStringLiteral("CheckActiveSeason")), error.number());
}

QString withoutFinalStop(const QString& text)
{
    return text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
}

// A season whose file opens but cannot be read as a season (a table or row missing, pages lost):
// the report names the file and what to do.
void reportDamagedSeason(Program& program, const QString& path, const DbError& error)
{
    // These messages name the file and what to do already.
    if (error.namesItsPlace()) {
        WriteErrorLog(program, moduleErrorLocation(QStringLiteral("CheckActiveSeason")), error.number(),
            error.message() + QStringLiteral(", or choose another Active Season."));
        return;
    }
    WriteErrorLog(program, moduleErrorLocation(QStringLiteral("CheckActiveSeason")), error.number(),
        QStringLiteral("The active season's file \"%1\" cannot be read as a season: %2. Restore it from a "
                       "backup, or choose another Active Season.")
            .arg(QDir::toNativeSeparators(path), withoutFinalStop(error.message())));
}

// A season that plays with defensive eras while the eras file cannot fill the eras table: no era
// can be chosen and no game started, with nothing to say why.
QString unreadableErasText(const Program& program, const QString& why)
{
    const QString data08 = QDir::toNativeSeparators(joinPath(program.app.DataPath, QStringLiteral("\\DATA08")));
    const QString shipped = QDir::toNativeSeparators(programFolder() + QStringLiteral("/datafolder/DATA08"));
    return QStringLiteral("The Defensive Eras this season plays with cannot be set up: the eras file could not be read "
                          "(%1)\nRestore \"DefensiveEras.txt\" in \"%2\" from a backup or from the copy that comes "
                          "with the program in \"%3\", then choose the Active Season again.")
        .arg(withoutFinalStop(why), data08, shipped);
}

// Steps that follow the open: the probe for the imported statistics tables, upgrades, the eras
// table, the rules.
void loadSeason(Program& program)
{
    Database& db = *program.season.SeasonDb;
    program.season.BBRefTablesExist = db.tableExists(QStringLiteral("BaseballReferenceBatting"));
    LeagueRules rules;
    rules.TourneyMode = UpgradeSeasonDatabase(db);
    const int fieldCountFound = UpgradeLeagueRulesTable(db);
    const ErasTableResult eras = CreateDefensiveErasTable(program);
    LoadLeagueRules(db, fieldCountFound, rules);
    const QStringList unreadableRest = LoadPitcherRestRows(db, rules);
    program.rules = rules;
    // Kept for the games, which cannot start without the table: a season may take up the eras later.
    program.season.ErasNotSetUp
        = eras.outcome == ErasTableOutcome::NotSeeded ? unreadableErasText(program, eras.error) : QString();
    if (!program.season.ErasNotSetUp.isEmpty() && program.rules.DefChartEraID == 1)
        seasonWarning(program, program.season.ErasNotSetUp);
    if (!unreadableRest.isEmpty())
        seasonWarning(program,
            QStringLiteral("The pitcher rest settings of \"%1\" hold what cannot be read:\n%2.\nThe season plays "
                           "with these values until the League Rules and Settings are saved.")
                .arg(QDir::toNativeSeparators(db.path()), unreadableRest.join(QStringLiteral(";\n"))));
    if (program.rules.TourneyMode != 0) {
        UpgradeSeasonDatabase(db);
        SetTourneyMenus(program);
    } else {
        program.season.TourneyGamesPlayed = 0;
    }
}

} // namespace

bool OpenSeasonByName(Program& program, const QString& seasonName)
{
    if (!isUsableSeasonName(seasonName))
        return false;
    const QString path = seasonDatabasePath(program.app.DataPath, seasonName);
    if (!QFileInfo(path).isFile())
        return false;
    SeasonState& season = program.season;
    season.SeasonDb.reset();
    season.SeasonDb = openSeasonDatabase(path).db;
    season.SeasonDbPath = path;
    season.SeasonDbTempPath = path.chopped(4) + QStringLiteral("Temp.mdb");
    season.SeasonDbOpen = true;
    season.ActiveSeasonExists = true;
    season.ActiveSeasonName = seasonName;
    loadSeason(program);
    return true;
}

QString seasonDatabasePath(const QString& dataPath, const QString& seasonName)
{
    // The name is joined as it stands: it is not a Windows path to convert.
    return joinPath(dataPath, QStringLiteral("\\DATA08")) + QLatin1Char('/') + seasonName + QStringLiteral("/ZOLT ")
        + seasonName + QStringLiteral(".mdb");
}

bool isUsableSeasonName(const QString& seasonName)
{
    const bool controlCharacter
        = std::any_of(seasonName.begin(), seasonName.end(), [](QChar c) { return c.unicode() < 0x20; });
    return !seasonName.isEmpty() && !controlCharacter && !seasonName.contains(QLatin1Char('/'))
        && !seasonName.contains(QLatin1Char('\\')) && seasonName != QLatin1String(".")
        && seasonName != QLatin1String("..");
}

ActivationOutcome CheckActiveSeason(Program& program)
{
    SeasonState& season = program.season;
    program.flags.SetYearFromLeagueRules = false;
    QString name;
    QString path;
    Value leagueId;
    try {
        auto seasons = program.CommonDb->openRecordset(
            QStringLiteral("SELECT * FROM SeasonsDB WHERE SeasonsDB.Active <> 0 ORDER BY LeagueID"));
        program.roster.LeagueCount = 0;
        program.roster.LeagueList.clear();
        if (seasons.empty()) {
            clearActiveSeason(program);
            showSeason(program);
            return ActivationOutcome::NoActiveSeason;
        }
        name = seasons.field(QStringLiteral("LeagueName")).toText();
        leagueId = seasons.field(QStringLiteral("LeagueID"));
        const bool usable = isUsableSeasonName(name);
        path = usable ? seasonDatabasePath(program.app.DataPath, name) : QString();
        if (!usable || !QFileInfo(path).isFile()) {
            // Closed first: when the unmark fails, no season stays open.
            clearActiveSeason(program);
            unmarkSeason(program, leagueId);
            showSeason(program);
            seasonWarning(
                program, QStringLiteral("Active season database file not found. Choose another Active Season."));
            return ActivationOutcome::DatabaseMissing;
        }
    } catch (const DbError& error) {
        clearActiveSeason(program);
        showSeason(program);
        reportError(program, error);
        return ActivationOutcome::Fatal;
    }

    season.SeasonDb.reset();
    bool lowOnDiskSpace = false;
    try {
        OpenedSeason opened = openSeasonDatabase(path);
        season.SeasonDb = std::move(opened.db);
        lowOnDiskSpace = opened.lowOnDiskSpace;
    } catch (const DbError& error) {
        try {
            unmarkSeason(program, leagueId);
        } catch (const DbError&) {
        }
        clearActiveSeason(program);
        showSeason(program);
        seasonWarning(program,
            QStringLiteral("There was an error opening the Active Season database - please choose "
                           "another Active Season.\n\n%1. The file was left as it is.")
                .arg(withoutFinalStop(error.message())));
        return ActivationOutcome::OpenFailed;
    }
    season.SeasonDbPath = path;
    season.SeasonDbTempPath = path.chopped(4) + QStringLiteral("Temp.mdb");
    season.SeasonDbOpen = true;
    season.ActiveSeasonExists = true;
    season.ActiveSeasonName = name;

    try {
        loadSeason(program);
    } catch (const DbError& error) {
        reportDamagedSeason(program, path, error);
        clearActiveSeason(program);
        showSeason(program);
        return ActivationOutcome::LoadFailed;
    }
    showSeason(program);
    // The upgrade wrote what the journal held; what is left is told once, here. The season opens
    // either way: a game's start asks again before anything is played or posted.
    (void)TellUnwrittenJournal(program, *season.SeasonDb, WriteLeftJournalRows(*season.SeasonDb));
    if (const std::optional<QString> refused = writeOpenRefusal(season.SeasonDb->handle()))
        seasonWarning(program,
            QStringLiteral("The file of the season %1 cannot be written (%2): no game played in it can be posted and "
                           "no change to it can be saved. Check the disk, then start the program again, before "
                           "playing.")
                .arg(name, writeOpenRefusalText(path, *refused)));
    else if (season.SeasonDb->isReadOnly())
        seasonWarning(program,
            QStringLiteral("The file of the season %1 cannot be written (\"%2\" or its folder is read-only, as a "
                           "copy from a disc may be): no game played in it can be posted and no change to it can be "
                           "saved. Make it writable, then start the program again, before playing.")
                .arg(name, QDir::toNativeSeparators(path)));
    if (lowOnDiskSpace)
        seasonWarning(program,
            QStringLiteral("There is not enough disk space left on the drive of the season %1: free some space "
                           "before playing, or its next changes may not be saved.")
                .arg(name));
    return ActivationOutcome::Opened;
}
