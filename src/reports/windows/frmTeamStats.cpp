// The team statistics window.
#include "reports/windows/frmTeamStats.h"

#include "data/roster/RosterLoading.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Named.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWriter.h"
#include "program/Program.h"
#include "reports/teamstats/LogoCopy.h"
#include "reports/teamstats/TeamStatsWriters.h"
#include "reports/windows/ReportLinkLabel.h"
#include "reports/windows/ReportTeamChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>

namespace {

constexpr int GridGap = 120; // twips between the grid and what stands under it

QLabel* label(const QString& name, const QString& caption, QWidget* parent)
{
    auto* text = new QLabel(caption, parent);
    text->setObjectName(name);
    return text;
}

// The list item already holds the team's number in Qt::UserRole, where addItem() puts its data, so
// the text id goes one role higher. selectTeam() reads both from the same item.
constexpr int TeamIdRole = Qt::UserRole + 1;

// The order is a rule: view() casts the tab's index to TeamStatsView and showView() uses that
// value as an index here, so captions, tabs and enum values must stay in step.
const char* const ViewCaptions[] = {"Batting", "Batting vs Left", "Batting vs Right", "Pitching", "Fielding"};

} // namespace

// Places are given in twips. The tabs, the stored choices and the team list are filled in before
// any signal is connected, so filling them loads nothing. The first team is then selected by a
// direct call.
frmTeamStats::frmTeamStats(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::TeamStats, QStringLiteral("Tarquel PC Baseball - Team Stats:  "), QSize(14445, 10845),
            &ScreenSettings::TeamStatsS, NarrowScreenRule::MaximiseUnlessMinimised, LoneZero::BecomesOne})
    , lblHeader(label(QStringLiteral("lblHeader"), QStringLiteral("Team Stats"), this))
    , tabTeamStats(new QTabBar(this))
    , lblStatsHeader(label(QStringLiteral("lblStatsHeader"), QStringLiteral("hdr"), this))
    , table(new GridTableModel(this))
    , grdPlayers(new GridView(this, table))
    , lblNoLongerWithTeam(label(QStringLiteral("lblNoLongerWithTeam"), QStringLiteral("* - No Longer with Team"), this))
    , chkShowPitcherBat(named(new QCheckBox(QStringLiteral("Show Pitcher Batting"), this), "chkShowPitcherBat"))
    , chkUseGameSettingsReportColors(named(
          new QCheckBox(QStringLiteral("Use Report Grid Colors for Export"), this), "chkUseGameSettingsReportColors"))
    , chkIncludeTeamLogo(
          named(new QCheckBox(QStringLiteral("Include Team Logo in Export"), this), "chkIncludeTeamLogo"))
    , lblAnother(label(QStringLiteral("lblAnother"), QStringLiteral("Select another Team"), this))
    , cmbTeams(new QComboBox(this))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(new CommandButton(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
{
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    place(lblHeader, 4200, 120, 6720, 375);
    tabTeamStats->setObjectName(QStringLiteral("tabTeamStats"));
    for (const char* caption : ViewCaptions)
        tabTeamStats->addTab(QString::fromLatin1(caption));
    place(tabTeamStats, 120, 600, 7800, 600);
    QFont bold = lblStatsHeader->font();
    bold.setBold(true);
    lblStatsHeader->setFont(bold);
    place(lblStatsHeader, 120, 1560, 3000, 255);
    grdPlayers->setObjectName(QStringLiteral("grdPlayers"));
    grdPlayers->setColumnFit(GridView::ColumnFit::AtLeastText);
    // A stored size of zero or less falls back to 8 points.
    grdPlayers->setFont(
        QFont(QStringLiteral("Arial"), program.settings.ReportsFontSize > 0 ? program.settings.ReportsFontSize : 8));
    applyGridColours(*grdPlayers);
    // As wide as the batting view's columns and 200 twips more, the widest view.
    place(grdPlayers, 120, 1920, 14200, 6690);
    place(lblNoLongerWithTeam, 120, 8670, 3000, 255);
    place(chkShowPitcherBat, 120, 9000, 3000, 255);
    place(chkUseGameSettingsReportColors, 120, 9300, 3900, 255);
    place(chkIncludeTeamLogo, 120, 9600, 3900, 255);
    place(lblAnother, 120, 9900, 2750, 255);
    cmbTeams->setObjectName(QStringLiteral("cmbTeams"));
    place(cmbTeams, 120, 10200, 2750, 345);
    place(lblProgress, 4200, 9360, 5400, 255);
    const int buttonX[] = {3300, 5100, 6900, 8700};
    CommandButton* const buttons[] = {chkExportExcel, chkExportHTML, chkExportText, chkPrint};
    for (int at = 0; at < 4; ++at) {
        place(buttons[at], buttonX[at], 9900, 1500, 600);
        addCommand(buttons[at]);
    }
    place(cmdCancel, 10500, 9900, 1500, 600);
    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    chkIncludeTeamLogo->setChecked(program.screens.IncludeLogosTeamStats == 1);

    lblStandings = addStandingsLink(12300, 9660);
    lblLeadersBatting = addReportLink(QStringLiteral("lblLeadersBatting"), QStringLiteral("Batting Leaders"),
        ReportKind::BattingLeaders, 12300, 9900);
    lblLeadersPitching = addReportLink(QStringLiteral("lblLeadersPitching"), QStringLiteral("Pitching Leaders"),
        ReportKind::PitchingLeaders, 12300, 10140);
    lblLeagueStats = addReportLink(
        QStringLiteral("lblLeagueStats"), QStringLiteral("League Stats"), ReportKind::LeagueStats, 12300, 10380);

    // The combo box makes its first item current by itself as soon as it is added. Nothing is
    // connected yet, so that change goes unheard.
    for (const ReportTeamChoice& team : reportTeamChoices(seasonDatabase(program), source())) {
        cmbTeams->addItem(team.caption, team.teamIdx);
        cmbTeams->setItemData(cmbTeams->count() - 1, team.teamId, TeamIdRole);
    }
    // As wide as its longest team, so that "Tampa Bay Devil Rays (TBA)" reads whole when chosen.
    widenToContents(cmbTeams);

    connect(cmbTeams, &QComboBox::currentIndexChanged, this, &frmTeamStats::selectTeam);
    connect(tabTeamStats, &QTabBar::currentChanged, this, &frmTeamStats::showView);
    // The box is shown in the batting view, and a toggle in another view has no grid to rebuild.
    connect(chkShowPitcherBat, &QCheckBox::toggled, this, [this] {
        if (view() == TeamStatsView::Batting)
            showView();
    });
    // The choice is stored at once as 1 or 0. The connection comes after the stored value was put
    // into the box, so restoring it does not write it back.
    connect(chkIncludeTeamLogo, &QCheckBox::toggled, this,
        [this](bool on) { program_.screens.IncludeLogosTeamStats = on ? 1 : 0; });
    connect(grdPlayers, &GridView::cellClicked, this, &frmTeamStats::sortByColumn);
    connectExportAndPrint(
        chkExportExcel, chkExportHTML, chkExportText, chkPrint, [this](ExportKind kind) { exportAs(kind); },
        [this] { print(); });

    lblNoLongerWithTeam->hide();
    // Index 0 is already current, so setting it again would send no signal; hence the direct call.
    // Without teams the empty model is still shown, which gives the grid, its heading and the
    // check box their proper state.
    if (cmbTeams->count() > 0)
        selectTeam(0);
    else
        showView();
}

// A tab bar without a current tab reports -1, which is read here as the first view.
TeamStatsView frmTeamStats::view() const
{
    return TeamStatsView(std::max(0, tabTeamStats->currentIndex()));
}

void frmTeamStats::laidOut()
{
    fitGridToRoom();
    // A real club's longest name ("Los Angeles Angels of Anaheim (ANA)") has no room beside the
    // exports at the window's edge; the caption over the grid names the chosen club whole.
    endListBeforeCommands(*cmbTeams);
}

// Loads the chosen team into model_ and returns to the batting tab. The other views are later
// built from that model without another read. An index outside the list, such as -1 for no choice,
// leaves the present team on show.
void frmTeamStats::selectTeam(int index)
{
    if (index < 0 || index >= cmbTeams->count())
        return;
    const QString item = cmbTeams->itemText(index);
    // In "Tampa Bay Devil Rays (TBA)" the bracket is at index 21, so the first 21 characters are
    // kept, the blank at index 20 included. The caption, the header, the model and the proposed
    // export name all use this text. An item without a bracket is taken whole.
    const qsizetype bracket = item.indexOf(QLatin1Char('('));
    reportTeamName_ = bracket < 0 ? item : item.left(bracket);
    setWindowTitle(
        QStringLiteral("Tarquel PC Baseball - Team Stats:  ") + reportTeamName_ + reportCaptionEnding(program_));
    lblHeader->setText(QStringLiteral("Team Stats ") + reportTeamName_);

    const qint32 teamIdx = cmbTeams->itemData(index).toInt();
    const QString teamId = cmbTeams->itemData(index, TeamIdRole).toString();
    // The players' lines are the tournament's exactly when the clubs and their totals are: the
    // leaders' and league statistics' links ask for the tournament's lines in any tournament season.
    RosterLoadRules rules = rosterLoadRules(program_);
    rules.ShowPostSeasonStats = source() == Source::Tournament;
    LoadedTeamStats loaded = loadTeamStats(seasonDatabase(program_), source(), rules, {teamIdx, teamId});
    // The warning does not end the load: what was read still replaces the former team, so the grid
    // agrees with the name already in the caption.
    if (!loaded.totalsFound) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(QString::fromLatin1(TeamDataErrorText), MsgButtons::OKOnly, MsgIcon::Exclamation,
            QString::fromLatin1(TeamStatsTitle));
    }
    model_ = std::move(loaded.model);
    // This has to follow the move, which replaces the whole model, its name included.
    model_.teamName = reportTeamName_;
    // The tab bar signals a change of tab and nothing else. From another tab the signal runs
    // showView(); on the first tab there is no signal, so it is called directly. Either way the
    // grid is built once.
    if (tabTeamStats->currentIndex() != 0)
        tabTeamStats->setCurrentIndex(0); // shows the batting view
    else
        showView();
}

// Builds the grid for the current tab from model_ and keeps what sortByColumn() must know about
// it. totalsRow_ and sortable_ describe the grid on show, so they have to change together with it.
void frmTeamStats::showView()
{
    const TeamStatsView shown = view();
    TeamStatsGrid built = teamStatsGrid(model_, shown, chkShowPitcherBat->isChecked(), gridColours());
    totalsRow_ = built.totals;
    sortable_ = built.sortable;
    table->show(std::move(built.grid));
    grdPlayers->applySizes();
    chkShowPitcherBat->setVisible(shown == TeamStatsView::Batting);
    lblNoLongerWithTeam->setVisible(built.markedRow);
    lblStatsHeader->setText(QString::fromLatin1(ViewCaptions[int(shown)]));
    // Comes after the visibility changes above, since a hidden control gives its room to the grid.
    fitGridToRoom();
}

// At the design size, in twips, the grid starts at 1920 and is 6690 high. With the "No Longer with
// Team" label at 8670 the room is 8670 - 120 - 1920 = 6630, so the designed 6690 stays. With it
// hidden, the batting view reaches to the check box at 9000 and gets 6960; the other views reach
// to 9300 and get 7260.
void frmTeamStats::fitGridToRoom()
{
    // The laid-out place is the start, not the present geometry, so repeated calls do not add up.
    const QRect designed = laidOutRect(grdPlayers);
    int below = height();
    // The progress of an export keeps its place, shown or not.
    for (const QWidget* under : std::initializer_list<const QWidget*>{
             lblNoLongerWithTeam, chkShowPitcherBat, chkUseGameSettingsReportColors, lblProgress})
        if (under == lblProgress || under->isVisibleTo(this))
            below = std::min(below, laidOutRect(under).top());
    const int room = below - twipsToPixels(GridGap) - designed.top();
    const int height = std::max(designed.height(), room);
    grdPlayers->setGeometry(designed.left(), designed.top(), designed.width(), height);
    grdPlayers->endOnWholeRows(height);
}

// Sorts the grid on show in place. showView() builds a new grid and does not sort it again, so a
// change of tab or team brings back the built order.
void frmTeamStats::sortByColumn(int row, int col)
{
    // A click on a heading or on the first row sorts; the fielding view's groups stay as they are.
    if (row > 1 || !sortable_)
        return;
    // The rows change inside the grid itself, so the viewport is asked to repaint when the sort
    // reports a change.
    if (sort_.sortByColumn(table->grid(), col, totalsRow_, 2))
        grdPlayers->viewport()->update();
}

TeamStatsOptions frmTeamStats::options() const
{
    return {chkShowPitcherBat->isChecked(), chkIncludeTeamLogo->isChecked()};
}

// No value means an export without the report colours; otherwise the file gets the same colours as
// the grid.
std::optional<ReportColours> frmTeamStats::exportColours() const
{
    if (!chkUseGameSettingsReportColors->isChecked())
        return std::nullopt;
    return gridColours();
}

void frmTeamStats::exportAs(ExportKind kind)
{
    ExportSpec spec;
    spec.command = QStringLiteral("Export Team Stats");
    spec.folder = seasonFolderPath(program_.app.DataPath, program_.season.ActiveSeasonName);
    spec.proposedName = reportTeamName_ + QStringLiteral("_Team_Stats");
    spec.filter = QStringLiteral("Tarquel PC Baseball Export Team Stats (*.%1)|*.%1").arg(exportExtension(kind));
    spec.questionLine = QStringLiteral("Click Yes to Export Team Stats to an existing file, otherwise Click No.");
    spec.errorLocation = QStringLiteral("frmTeamStats,Export,");
    // The choices are read before the export starts. The function below holds references to them
    // and to kind, so runExport() has to call it before exportAs() returns.
    const TeamStatsOptions chosen = options();
    const std::optional<ReportColours> colours = exportColours();
    runExport(spec, QStringLiteral("Exporting Team Stats - Please Wait ..."), [&](const QString& path) -> ExportBytes {
        const QString folder = QFileInfo(path).absolutePath();
        if (kind == ExportKind::Excel) {
            // Works on a copy because the logo path is changed for this one file; model_ keeps the
            // path of the source logo for the next export.
            TeamStatsModel model = model_;
            if (chosen.includeLogo) {
                const QString logo = placeLogoBeside(model_.logoPath, folder);
                // The workbook writer gets a full path, while the page below gets the bare file
                // name, as the logo stands in the page's own folder. An empty answer stays empty,
                // so that the folder alone is not passed as a logo.
                model.logoPath = logo.isEmpty() ? QString() : folder + QLatin1Char('/') + logo;
            }
            XlsxOutSheet sheet(reportTeamName_);
            writeTeamStatsXlsx(model, Place::Window, chosen, colours, sheet);
            XlsxWriteResult result = xlsxWorkbookBytes({sheet});
            return {result.bytes, result.error};
        }
        ResultLines lines;
        if (kind == ExportKind::Html) {
            TeamStatsPageTitle title;
            if (chosen.includeLogo)
                title.logoFileName = placeLogoBeside(model_.logoPath, folder);
            writeTeamStatsHtml(model_, Place::Window, chosen, title,
                colours ? std::optional(htmlColoursOf(colours->back, colours->fore)) : std::nullopt, lines);
        } else {
            writeTeamStatsText(model_, Place::Window, chosen, lines);
        }
        return {lines.bytes(), {}};
    });
}

void frmTeamStats::print()
{
    std::vector<QWidget*> hidden{
        cmbTeams, lblAnother, chkPrint, chkExportExcel, chkExportHTML, chkExportText, cmdCancel, tabTeamStats};
    // In the other views showView() has already hidden this box.
    if (view() == TeamStatsView::Batting)
        hidden.push_back(chkShowPitcherBat);
    runPrint(QStringLiteral("Print Team Stats"), {PageOrientation::Landscape, 1.0, hidden});
}
