// The team screen's computer-manager archive: the team's tendencies, lineups and players' flags
// written to a ZIP archive, and read back from one.
#include "league/team/windows/frmTeam.h"

#include "data/roster/Lineups.h"
#include "league/seasons/SeasonPaths.h"
#include "league/team/ComputerManagerArchive.h"
#include "league/team/windows/TeamLineupPanel.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitCursor.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// In twips. The buttons start at 2850 and 2850 + 1800 + 120 = 4770, and the second ends at 6570.
// The computer manager's setup button is placed at a literal 6690, one gap further on, so a change
// of these numbers has to be carried over there.
constexpr int ArchiveTop = 7860;
constexpr int ArchiveLeft = 2850;
constexpr int ArchiveWidth = 1800;
constexpr int ArchiveHeight = 495;
constexpr int ArchiveGap = 120;

// Keeps the order of the roster's records, batters and pitchers apart. A nonzero Inactive counts
// as inactive.
TeamPlayerStatus statusOf(const RosterState& roster)
{
    TeamPlayerStatus status;
    for (const BatterRecord& batter : roster.TeamBatters)
        status.batters.push_back({batter.playerID, batter.Inactive != 0});
    for (const PitcherRecord& pitcher : roster.TeamPitchers)
        status.pitchers.push_back({pitcher.playerID, pitcher.Inactive != 0});
    return status;
}

// Matches by position and then checks the ID; it does not search. A record whose ID differs from
// the entry at the same index keeps its flag, and a surplus on either side is ignored. With three
// records and two entries the third record stays as it is. Inactive is stored as -1, active as 0.
template <class Record> void applyStatus(std::vector<Record>& records, const std::vector<PlayerStatus>& status)
{
    for (std::size_t i = 0; i < records.size() && i < status.size(); ++i)
        if (records[i].playerID == status[i].playerID)
            records[i].Inactive = status[i].inactive ? -1 : 0;
}

} // namespace

void frmTeam::createManagerArchiveButtons()
{
    chkExportCompMgr
        = new CommandButton(QStringLiteral("chkExportCompMgr"), QStringLiteral("&Export Computer Manager"), this);
    chkImportCompMgr
        = new CommandButton(QStringLiteral("chkImportCompMgr"), QStringLiteral("Import C&omputer Manager"), this);
    int left = ArchiveLeft;
    for (CommandButton* button : {chkExportCompMgr, chkImportCompMgr}) {
        button->setColors(Palette::DarkBlue, Palette::White);
        button->setGeometry(twipsRect(left, ArchiveTop, ArchiveWidth, ArchiveHeight));
        left += ArchiveWidth + ArchiveGap;
    }
    connect(chkExportCompMgr, &QPushButton::clicked, this, &frmTeam::chkExportCompMgr_Click);
    connect(chkImportCompMgr, &QPushButton::clicked, this, &frmTeam::chkImportCompMgr_Click);
}

// Works in a fixed order: unsaved lineups, file name, overwrite question, write, and only then the
// roster and the editor. Each early return before the write leaves the chosen file alone.
void frmTeam::chkExportCompMgr_Click()
{
    // The archive holds the stored lineups: edits not saved yet are saved or dropped first.
    if (!confirmLeavingLineups())
        return;
    const QString folder = seasonFolderPath(program_.app.DataPath, program_.season.ActiveSeasonName);
    // Only the name part is kept, because the season's folder is put in front of it for the
    // dialog.
    const QString suggested
        = fileNamePart(computerManagerArchiveName(program_.season.ActiveSeasonName, team_.TeamShortName));
    const std::optional<QString> chosen = program_.files().saveFile(QStringLiteral("Specify Export File"),
        QDir(folder).filePath(suggested), QStringLiteral("Tarquel PC Baseball Export Computer Mgr (*.zip)|*.zip"));
    if (!chosen)
        return;
    // Asked before anything is written, so any answer but Yes leaves the existing file as it was.
    if (QFileInfo::exists(*chosen)) {
        QApplication::beep();
        program_.messages().setDialogColors(DialogScheme::ConfirmDelete);
        const MsgAnswer answer = program_.messages().msgBox(
            QStringLiteral("Do you wish to override the existing file?\nClick Yes to Export Computer Manager to an "
                           "existing file, otherwise Click No."),
            MsgButtons::YesNo, MsgIcon::Question, computerManagerExportTitle());
        if (answer != MsgAnswer::Yes)
            return;
    }
    // Declared outside the try block because the result is read after it. The wait cursor lives
    // inside the block, so it is gone before a message opens, also when a DbError is thrown.
    ComputerManagerExport exported;
    try {
        const WaitCursor wait;
        exported = exportComputerManager(seasonDatabase(program_), team_.teamID, statusOf(program_.roster), *chosen);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("WriteComputerManagerExport")), error);
        return;
    }
    // The second way to fail: no exception, but a result that brings its own message and title.
    // The roster's lineups are not replaced in either case.
    if (!exported.result.ok()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(
            exported.result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, exported.result.title);
        return;
    }
    // The export hands back lineups as well. The roster takes them, the editor starts over and the
    // changed mark is cleared, so that the three agree.
    program_.roster.TeamLineups = exported.lineups;
    lineupPanel_->reset();
    setLineupsChanged(false);
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(team_.TeamShortName + QStringLiteral(" Computer Manager has been Exported."),
        MsgButtons::OKOnly, MsgIcon::None, computerManagerExportTitle());
}

// Differs from the export in that it also changes players' flags, so the roster grids have to be
// built again at the end.
void frmTeam::chkImportCompMgr_Click()
{
    // The import rewrites the stored lineups the editor shows.
    if (!confirmLeavingLineups())
        return;
    const QString folder = seasonFolderPath(program_.app.DataPath, program_.season.ActiveSeasonName);
    const std::optional<QString> chosen = program_.files().openFile(QStringLiteral("Select Import File"), folder,
        QStringLiteral("Tarquel PC Baseball Import Computer Mgr (*.zip)|*.zip"));
    if (!chosen)
        return;
    ComputerManagerImport imported;
    try {
        const WaitCursor wait;
        Database& season = seasonDatabase(program_);
        // Gets the players' present flags along with the team's index and ID; the flags to apply
        // come back in imported.players.
        imported = importComputerManager(season, program_.rules.TourneyMode != 0,
            {program_.roster.CurrentTeamIdx, team_.teamID}, statusOf(program_.roster), *chosen);
        // The roster in memory changes only after a good result, so a refused archive leaves it
        // alone. The lineups are read back from the season database, so the editor shows what is
        // stored there.
        if (imported.result.ok()) {
            applyStatus(program_.roster.TeamBatters, imported.players.batters);
            applyStatus(program_.roster.TeamPitchers, imported.players.pitchers);
            program_.roster.TeamLineups = readTeamLineups(season, team_.teamID);
        }
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("ReadComputerManagerExport")), error);
        return;
    }
    if (!imported.result.ok()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(
            imported.result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, imported.result.title);
        return;
    }
    lineupPanel_->reset();
    setLineupsChanged(false);
    // Needed because a view that is already current is not built again by itself, and its rows
    // still show the old flags.
    refreshViews();
    program_.messages().setDialogColors(DialogScheme::Success);
    QString done = team_.TeamShortName + QStringLiteral(" Computer Manager has been Imported.");
    // Players left out do not make the import fail: with a count of 2 the success message just
    // gains a second line.
    if (imported.playersNotWithTeam > 0)
        done += QStringLiteral("\n%1 player(s) its lineups name are no longer with the team and were left out of "
                               "them.")
                    .arg(imported.playersNotWithTeam);
    program_.messages().msgBox(done, MsgButtons::OKOnly, MsgIcon::None, computerManagerImportTitle());
}
