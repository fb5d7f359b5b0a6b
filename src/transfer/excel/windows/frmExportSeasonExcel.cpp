// The chart export window.
#include "transfer/excel/windows/frmExportSeasonExcel.h"

#include "data/SeasonActivation.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonContext.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "transfer/excel/windows/ChartWorkbookExport.h"
#include "transfer/excel/windows/WorkbookWindowControls.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace {

constexpr std::uint32_t WindowBack = Palette::RoyalBlue;
const QString WarningTitle = QStringLiteral("Export Teams to Excel");

} // namespace

// Builds the controls as children of the window, which therefore owns them, then connects them and
// fills the season list. Teams are listed later, when a season is clicked.
frmExportSeasonExcel::frmExportSeasonExcel(Program& program, std::function<void()> returnToOpener, QWidget* parent)
    : QWidget(parent)
    , Label2(whiteLabel("Label2",
          QStringLiteral("Choose Season, then click teams for Export (double-click to select all teams). Then click "
                         "Export Teams. "),
          twipsRect(240, 120, 7200, 600), this))
    , lstOrgs(named(new QListWidget(this), "lstOrgs", twipsRect(240, 840, 3360, 4920)))
    , Label1(whiteLabel("Label1", QStringLiteral("Team Selection"), twipsRect(3840, 840, 3600, 285), this))
    , lstTeams(named(new QListWidget(this), "lstTeams", twipsRect(3840, 1140, 3600, 4620)))
    , chkExcludeInactive(named(new QCheckBox(this), "chkExcludeInactive", twipsRect(240, 5940, 255, 255)))
    , lblExcludeInactive(whiteLabel(
          "lblExcludeInactive", QStringLiteral("Exclude Inactive Players"), twipsRect(540, 5940, 3000, 285), this))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("&Export Teams"), this))
    , chkCancel(new CommandButton(QStringLiteral("chkCancel"), QStringLiteral("Cancel"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , returnToOpener_(std::move(returnToOpener))
{
    setObjectName(QStringLiteral("frmExportSeasonExcel"));
    // Closing destroys the window, so it must be created with new and the opener must not use its
    // pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Export Teams to Excel"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFixedSize(twipsSize(7680, 7200));
    setBackColor(*this, WindowBack);
    lstOrgs->setSortingEnabled(true);
    // Each click switches one team on or off and leaves the others as they are, with no modifier
    // key needed.
    lstTeams->setSelectionMode(QAbstractItemView::MultiSelection);
    chkExportExcel->setGeometry(twipsRect(3840, 6300, 1800, 495));
    chkCancel->setGeometry(twipsRect(5640, 6300, 1800, 495));
    // Both cancel buttons share one place. chkCancel is raised and takes the mouse clicks, while
    // cmdCancel beneath it holds the cancel role; both end in leave.
    cmdCancel->setGeometry(chkCancel->geometry());
    cmdCancel->setCancelRole();
    chkCancel->raise();

    connect(lstOrgs, &QListWidget::itemClicked, this, &frmExportSeasonExcel::seasonChosen);
    connect(lstTeams, &QListWidget::itemDoubleClicked, this, &frmExportSeasonExcel::selectAllTeams);
    connect(chkExportExcel, &QPushButton::clicked, this, &frmExportSeasonExcel::exportTeams);
    connect(chkCancel, &QPushButton::clicked, this, &frmExportSeasonExcel::leave);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExportSeasonExcel::leave);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowPicture(*this, QStringLiteral("Charts_Blue.jpg"));
    // A database failure is logged and does not leave the constructor, so the window still opens,
    // with whatever seasons were listed before the error.
    try {
        LoadSeasonList();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmExportSeasonExcel,Form_Load,"), error);
    }
}

frmExportSeasonExcel::~frmExportSeasonExcel() = default;

// Does not catch DbError; the caller must. The query names no order, because the list sorts its
// items by text itself.
void frmExportSeasonExcel::LoadSeasonList()
{
    lstOrgs->clear();
    Recordset seasons = program_.CommonDb->openRecordset(QStringLiteral("SELECT LeagueName, LeagueID FROM SeasonsDB"));
    for (; !seasons.eof(); seasons.moveNext()) {
        // Giving the list as parent inserts the item at once and hands it over. Sorting may place
        // it at any row, so the ID is stored on the item and not derived from its row.
        auto* item = new QListWidgetItem(seasons.field(0).toText(), lstOrgs);
        item->setData(Qt::UserRole, seasons.field(1).toLong());
    }
}

// Keeps ExportSeasonID, ExportSeasonName, season_ and the team list in step. The ID and name are
// set before the season opens, so after a failed opening the ID is set while season_ is null and
// the list empty; exportTeams tests for both.
void frmExportSeasonExcel::seasonChosen()
{
    QListWidgetItem* item = lstOrgs->currentItem();
    if (!item)
        return;
    ExportSeasonID = qint16(item->data(Qt::UserRole).toInt());
    ExportSeasonName = item->text();
    lstTeams->clear();
    // Lets go of the previous season before the next is opened, so the window holds at most one at
    // a time.
    season_.reset();
    auto opening = openSeasonContext(program_, ExportSeasonName);
    if (!opening.context) {
        warn(opening.error);
        return;
    }
    season_ = std::move(opening.context);
    try {
        std::vector<TeamListEntry> teams = readAllTeams(season_->db(), 0);
        // Orders the teams by teamID; equal IDs stay in the order they were read. lstTeams does
        // not sort, so this is also the order shown and exported.
        std::stable_sort(teams.begin(), teams.end(),
            [](const TeamListEntry& a, const TeamListEntry& b) { return a.teamID < b.teamID; });
        for (const TeamListEntry& team : teams) {
            auto* entry = new QListWidgetItem(team.fullName, lstTeams);
            // Stores TeamIdx, not the teamID used for sorting, because exportTeams finds the team
            // again by this index.
            entry->setData(Qt::UserRole, team.TeamIdx);
        }
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmExportSeasonExcel,lstOrgs_Click,"), error);
    }
}

// Hiding the list keeps it from repainting for each row. The double-click has already changed the
// selection of the row under it, but since each row is set to selected, that makes no difference.
void frmExportSeasonExcel::selectAllTeams()
{
    lstTeams->hide();
    for (int row = 0; row < lstTeams->count(); ++row)
        lstTeams->item(row)->setSelected(true);
    lstTeams->show();
}

// Gathers the chosen teams into a request and hands it to exportChartWorkbook. Nothing is written
// before that call, so the returns above it leave no file behind.
void frmExportSeasonExcel::exportTeams()
{
    if (ExportSeasonID == 0) {
        warn(QStringLiteral("Please select a Season."));
        return;
    }
    // Walks the rows from top to bottom, so the teams are exported in list order, whatever order
    // they were clicked in.
    std::vector<qint32> chosen;
    for (int row = 0; row < lstTeams->count(); ++row)
        if (lstTeams->item(row)->isSelected())
            chosen.push_back(lstTeams->item(row)->data(Qt::UserRole).toInt());
    // Also covers a season that failed to open, where the ID is set but there is neither a context
    // nor a team.
    if (chosen.empty() || !season_) {
        warn(QStringLiteral("There are no teams selected for Export to Excel"));
        return;
    }
    ChartExportRequest request;
    request.title = QStringLiteral("Export Charts to Excel");
    request.folder = season_->folder();
    request.proposedName = QStringLiteral("ZOLT_") + ExportSeasonName + QStringLiteral(".xlsx");
    request.excludeInactive = chkExcludeInactive->isChecked();
    request.progressMaximum = int(chosen.size());
    try {
        // The teams are read afresh, and a chosen index that is no longer found is passed over.
        // With five chosen and one gone, four are exported while the progress maximum stays 5.
        const std::vector<TeamListEntry> teams = readAllTeams(season_->db(), 0);
        for (const qint32 teamIdx : chosen)
            if (const TeamListEntry* team = findTeamByIndex(teams, teamIdx))
                request.teams.push_back(chartTeamOf(*team));
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmExportSeasonExcel,chkExportExcel_Click,"), error);
        return;
    }
    const RosterLoadRules rules = chartLoadRules(
        season_->rules(), season_->BBRefTablesExist, program_.flags.SinglePlayerMode, program_.app.DataPath);
    // The result is not used: after success, failure or cancelling, the window stays open with its
    // selection and comes back to the front for another export.
    exportChartWorkbook(program_, season_->db(), rules, request, this);
    activateWindow();
}

// The colours are set on the shared message service just before the box, so the warning does not
// appear in a scheme set by an earlier dialog.
void frmExportSeasonExcel::warn(const QString& message)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, WarningTitle);
}

// Releases this window's season first, then has the active season checked if none is open, and
// only then returns control. An opener's callback takes precedence over the main menu; with
// neither, the window just closes. close() comes last because it leads to the window's deletion.
void frmExportSeasonExcel::leave()
{
    season_.reset();
    // The main menu closes the active season as it opens this window.
    if (!program_.season.SeasonDb)
        CheckActiveSeason(program_);
    if (returnToOpener_)
        returnToOpener_();
    else if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    close();
}
