// The command table of the main menu.
#include "app/MainMenuCommands.h"

#include "platform/db/DbError.h"
#include "program/Program.h"

namespace {

const QString GamePlayTitle = QStringLiteral("Tarquel PC Baseball Game Play");
const QString RulesTitle = QStringLiteral("League Rules/Setttings");
const QString ReportsTitle = QStringLiteral("Tarquel PC Baseball Reports");

// Builds a row of the reports grid, where the title and the hiding of the menu are the same for
// each; only row, caption and window differ.
MenuCommand report(int row, const char* caption, const char* window)
{
    return {MenuGrid::Reports, row, QString::fromLatin1(caption), ReportsTitle, QString::fromLatin1(window),
        WhileOpen::Hidden};
}

// In a tournament-mode season the team window starts with the first tournament team.
void selectFirstTourneyTeam(Program& program)
{
    // With no season open, or when the query fails or gives Null, CurrentTeamIdx keeps its value,
    // so the team window can still be opened with the team chosen before.
    if (!program.season.SeasonDb)
        return;
    try {
        // The order by rowid settles which team is first; without it the engine would be free to
        // give any row.
        const Value teamIdx
            = program.season.SeasonDb->scalar(QStringLiteral("SELECT TeamIdx FROM TourneyTeams ORDER BY rowid"));
        if (!teamIdx.isNull())
            program.roster.CurrentTeamIdx = teamIdx.toLong();
    } catch (const DbError&) {
    }
}

} // namespace

// The table is built on the first call and lives until the program ends, so pointers into it stay
// valid. Grid and row together are the key, and row starts at 0 in each grid. prepareMenuCommand
// tests the same row numbers, so renumbering a row here means changing it there as well.
const std::vector<MenuCommand>& mainMenuCommands()
{
    using G = MenuGrid;
    using W = WhileOpen;
    static const std::vector<MenuCommand> commands = {
        {G::GamePlay, 0, QString(), GamePlayTitle, "frmPreSchedGame", W::Hidden},
        {G::GamePlay, 1, "Play Exhibition Game", GamePlayTitle, "frmPreExGame", W::Hidden},
        {G::GamePlay, 2, "Join Internet Game", QString(), "frmInternetGuest", W::Hidden},
        {G::Leagues, 0, "Work with Seasons", QString(), "frmSeasons", W::Disabled},
        {G::Leagues, 1, "Work with League or Teams", RulesTitle, "frmLeagues", W::Disabled},
        {G::Leagues, 2, "Team Management", ReportsTitle, "frmTeam", W::Disabled},
        {G::Leagues, 3, "Team Settings", ReportsTitle, "frmTeamInfo", W::Disabled},
        {G::Charts, 0, "Create Season from Lahman Database", QString(), "frmLahmanImport2", W::Disabled},
        {G::Charts, 1, "Link to Lahman Database", QString(), QString(), W::Disabled},
        {G::Charts, 2, "Export Teams to Excel Charts", QString(), "frmExportSeasonExcel", W::Disabled},
        {G::Charts, 3, "Team Chart Design/Editor", QString(), "frmChartEditor", W::Disabled},
        {G::Charts, 4, "Import Teams from Excel", QString(), "frmImportExcel", W::Hidden},
        {G::Settings, 0, "Game Play Settings", QString(), "frmSettingsGame", W::Disabled},
        {G::Settings, 1, "League Rules and Settings", RulesTitle, "frmSettingsLeague", W::Disabled},
        {G::Settings, 2, "Sound Preferences", QString(), "frmSettingsSound", W::Disabled},
        {G::Settings, 3, "Ballpark Editor", QString(), "frmSettingsPark", W::Disabled},
        {G::Settings, 4, "Year Effect Editor", QString(), "frmYearEffectEditor", W::Disabled},
        {G::Settings, 5, "Email Directory", QString(), "frmEmailDirectory", W::Disabled},
        report(0, "Standings", "frmStandings"),
        report(1, "Team Versus Team", "frmTeamVsTeam"),
        report(2, "Team Stats", "frmTeamStats"),
        report(3, "Batting Leaders", "frmLeadersBatting"),
        report(4, "Pitching Leaders", "frmLeadersPitching"),
        report(5, "League Stats", "frmLeagueStats"),
        report(6, "Game Results", "frmGameResults"),
        report(7, "Injury Report", "frmInjuryReport"),
        report(8, "Notable Games and Game Logs", "frmGameLogs"),
        report(9, "Export Reports/Build Website", "frmExportReports"),
        report(10, "", "frmTourneySetup"),
    };
    return commands;
}

// Matches the row number stored in the entry, not its place in the table: Charts with 4 gives the
// Excel import, Charts with 5 gives null. The caller must test for null.
const MenuCommand* findMenuCommand(MenuGrid grid, int row)
{
    for (const auto& command : mainMenuCommands())
        if (command.grid == grid && command.row == row)
            return &command;
    return nullptr;
}

QString lahmanDatabaseAddress()
{
    return QStringLiteral("https://www.seanlahman.com/baseball-archive/statistics/");
}

// The windows share these flags, and a flag keeps what an earlier route left in it. Each case
// therefore sets the ones its command depends on; a row without a test of its own changes only
// what its whole grid changes.
void prepareMenuCommand(Program& program, const MenuCommand& command)
{
    ReturnFlags& flags = program.flags;
    switch (command.grid) {
    case MenuGrid::GamePlay:
        if (command.row == 0) {
            flags.ExhibitionGame = false;
            flags.OpenedFromMainMenu = true;
            flags.PostSeasonSetup = false;
            flags.TourneyFromPreGame = false;
        }
        // Covers the scheduled and the exhibition game; joining an internet game, row 2, leaves
        // UseDH alone.
        if (command.row <= 1)
            flags.UseDH = false;
        break;
    case MenuGrid::Leagues:
        if (command.row == 2) {
            // Only a season in tournament mode changes the chosen team; otherwise Team Management
            // keeps the current one.
            if (program.rules.TourneyMode != 0)
                selectFirstTourneyTeam(program);
            flags.SinglePlayerMode = false;
            flags.TeamFromChartEditor = false;
        }
        // Team Management and Team Settings share this flag, so it stands outside the block for
        // row 2.
        if (command.row == 2 || command.row == 3)
            flags.OpenedFromMainMenu = true;
        break;
    case MenuGrid::Charts:
        if (command.row == 0) {
            flags.SinglePlayerMode = false;
            flags.TeamFromChartEditor = false;
        }
        // The Excel export and the chart editor start with the program's hold on the season
        // database given up. From here SeasonDb is null until something opens it again, and code
        // that uses it must test it, as selectFirstTourneyTeam does.
        if ((command.row == 2 || command.row == 3) && program.season.SeasonDbOpen)
            program.season.SeasonDb.reset();
        break;
    case MenuGrid::Settings:
        if (command.row == 3)
            flags.ParkEditorFromTeamInfo = false;
        if (command.row == 5)
            flags.EmailDirFromExport = false;
        break;
    case MenuGrid::Reports:
        // Cleared for each report, so that one opened from the menu does not take itself for one
        // opened from a tournament or a game.
        flags.ReportFromTourney = false;
        flags.ReportFromGame = false;
        flags.ShowPostSeasonStats = false;
        // Row 10 opens the tournament setup, which needs more than the report flags: of the flags
        // for where it was opened from, only the main menu's is left true.
        if (command.row == 10) {
            flags.OpenedFromMainMenu = true;
            flags.OpenedFromLeagues = false;
            flags.OpenedFromPreSchedGame = false;
            flags.PostSeasonSetup = false;
            flags.TourneyFromPreGame = false;
        }
        break;
    }
}

void finishMenuCommand(Program& program, const MenuCommand& command)
{
    // Only the game play commands clean up afterwards. The two flags are cleared here because
    // prepareMenuCommand does not reset them for that grid; for the reports grid it clears them
    // beforehand.
    if (command.grid == MenuGrid::GamePlay) {
        program.flags.ReportFromTourney = false;
        program.flags.ShowPostSeasonStats = false;
    }
}
