// The team-versus-team window.
#include "reports/windows/frmTeamVsTeam.h"

#include "data/SeasonCaption.h"
#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/LiteralCaption.h"
#include "platform/forms/Named.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWriter.h"
#include "program/Program.h"
#include "reports/standings/TeamVsTeamWriters.h"
#include "reports/windows/TeamVsTeamGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QTabBar>

#include <numeric>

namespace {

// Serves both as the window's design width and as the divisor in columnScale(), so the two stay in
// step.
constexpr int DesignWidth = 15375;
// Design places of the four matrices: title label, then grid.
constexpr QPoint LabelAt[4] = {{300, 1080}, {7920, 1080}, {300, 5400}, {7920, 5400}};
// Same order as the labels: 0 and 1 above, 2 and 3 below. The first grid's left edge, 240, also
// becomes the margin on both sides in layOutMatrices().
constexpr QPoint GridAt[4] = {{240, 1440}, {7920, 1440}, {300, 5640}, {7920, 5640}};
// The upper grids end at 1440 + 3615 = 5055, above the lower titles at 5400; the lower ones end at
// 9255, above the progress label at 9420.
constexpr int GridHeight = 3615;
constexpr int MatrixGap = 120; // twips between two matrices, or a row of them and what follows

} // namespace

// Creates the controls for both views and reads the leagues and teams; the matrices and the report
// are built in refresh(). As in any class, members are set up in the order of their declaration,
// and each grid needs its table model first.
frmTeamVsTeam::frmTeamVsTeam(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::TeamVsTeam,
            QStringLiteral("Tarquel PC Baseball - Team vs Team:  ") + withSeasonWord(program.season.ActiveSeasonName),
            QSize(DesignWidth, 10740), &ScreenSettings::TeamvsTeamS})
    , lblHeader(new QLabel(program.season.ActiveSeasonName + QStringLiteral(" Team Vs Team"), this))
    , tabTeamVsTeam(new QTabBar(this))
    , reportTable(new GridTableModel(this))
    , grdReport(new GridView(this, reportTable))
    , lblAnother(new QLabel(QStringLiteral("Select a Team"), this))
    , cmbTeams(new QComboBox(this))
    , chkUseGameSettingsReportColors(named(
          new QCheckBox(QStringLiteral("Use Report Grid Colors for Export"), this), "chkUseGameSettingsReportColors"))
    , chkInterLeague(named(new QCheckBox(QStringLiteral("Show Inter-League"), this), "chkInterLeague"))
    , chkShowReport(named(new QCheckBox(QStringLiteral("Show as Report Format"), this), "chkShowReport"))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(new CommandButton(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
{
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    place(lblHeader, 4680, 120, 4560, 375);
    tabTeamVsTeam->setObjectName(QStringLiteral("tabTeamVsTeam"));
    place(tabTeamVsTeam, 3240, 480, 7800, 375);
    for (int at = 0; at < 4; ++at) {
        lblLeague[at] = new QLabel(this);
        lblLeague[at]->setObjectName(QStringLiteral("lblLeague%1").arg(at));
        lblLeague[at]->setFont(QFont(QStringLiteral("Arial Narrow"), 10, QFont::Bold));
        // Wide enough for a league's name and "(read across for wins, down for losses)".
        place(lblLeague[at], LabelAt[at].x(), LabelAt[at].y(), 7000, 255);
        tables[at] = new GridTableModel(this);
        grdTeamVsTeam[at] = new GridView(this, tables[at]);
        grdTeamVsTeam[at]->setObjectName(QStringLiteral("grdTeamVsTeam%1").arg(at));
        grdTeamVsTeam[at]->setColumnFit(GridView::ColumnFit::AtLeastText);
        applyGridColours(*grdTeamVsTeam[at]);
        place(grdTeamVsTeam[at], GridAt[at].x(), GridAt[at].y(), 6015, GridHeight);
        // Label and grid stay hidden until showView() knows how many matrices there are.
        lblLeague[at]->hide();
        grdTeamVsTeam[at]->hide();
    }
    grdReport->setObjectName(QStringLiteral("grdReport"));
    grdReport->setColumnFit(GridView::ColumnFit::AtLeastText);
    place(grdReport, 5700, 1440, 4500, 5400);
    grdReport->hide();
    lblAnother->setObjectName(QStringLiteral("lblAnother"));
    place(lblAnother, 10500, 1560, 2055, 255);
    lblAnother->hide();
    cmbTeams->setObjectName(QStringLiteral("cmbTeams"));
    place(cmbTeams, 10500, 1800, 2750, 345);
    cmbTeams->hide();

    place(chkUseGameSettingsReportColors, 600, 9600, 3600, 255);
    place(chkInterLeague, 600, 9900, 2400, 255);
    place(chkShowReport, 600, 10230, 2600, 255);
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    const int buttonX[] = {3300, 5100, 6900, 8700};
    CommandButton* const buttons[] = {chkExportExcel, chkExportHTML, chkExportText, chkPrint};
    for (int at = 0; at < 4; ++at) {
        place(buttons[at], buttonX[at], 9900, 1500, 600);
        addCommand(buttons[at]);
    }
    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    place(cmdCancel, 10500, 9900, 1500, 600);
    place(lblProgress, 3300, 9420, 4815, 255);

    Database& db = seasonDatabase(program);
    leagues_ = readLeagues(db);
    // Exactly three leagues get tabs. With any other number the bar is hidden and refresh() asks
    // for league 0 without tabs.
    tabs_ = leagues_.size() == 3;
    if (tabs_) {
        // The tabs follow the order of leagues_, so a tab's index is also the league's index;
        // refresh() and exportAs() rely on that.
        for (const LeagueEntry& league : leagues_)
            tabTeamVsTeam->addTab(literalCaption(league.lgName));
        tabTeamVsTeam->setCurrentIndex(0);
    }
    tabTeamVsTeam->setVisible(tabs_);
    // With a single league there are no inter-league games to show.
    chkInterLeague->setVisible(leagues_.size() > 1);
    // The regular season's teams, whatever mode the season is in.
    for (const TeamListEntry& team : readAllTeams(db, 0))
        cmbTeams->addItem(team.fullName + QStringLiteral(" (") + team.teamID + QLatin1Char(')'), team.teamID);
    // The first item added became current by itself. Clearing it keeps the list from naming a team
    // while no report has been asked for.
    cmbTeams->setCurrentIndex(-1);
    // As wide as its longest team, so that "Tampa Bay Devil Rays (TBA)" reads whole when chosen.
    widenToContents(cmbTeams);

    connect(tabTeamVsTeam, &QTabBar::currentChanged, this, &frmTeamVsTeam::refresh);
    connect(chkInterLeague, &QCheckBox::toggled, this, &frmTeamVsTeam::refresh);
    // Switching the view forgets the team, in the list and in reportTeamId_. Both are cleared
    // before refresh(), which reads the id.
    connect(chkShowReport, &QCheckBox::toggled, this, [this] {
        reportTeamId_.clear();
        cmbTeams->setCurrentIndex(-1);
        refresh();
    });
    // activated is sent for a choice by the user, not for setCurrentIndex(), so clearing the list
    // above does not start a second refresh. It is also sent when the same team is chosen again.
    connect(cmbTeams, &QComboBox::activated, this,
        [this](int index) { showReportFor(cmbTeams->itemData(index).toString()); });
    connectExportAndPrint(
        chkExportExcel, chkExportHTML, chkExportText, chkPrint, [this](ExportKind kind) { exportAs(kind); },
        [this] { print(); });
}

// The cast keeps the fraction: at 15 twips to the pixel the design width is 1025 pixels, so a
// window 1920 wide gives about 1.87, where whole-number division would give 1.
double frmTeamVsTeam::columnScale() const
{
    // Maximised, the columns grow with the window as the layout widens the grids.
    if (!isMaximized())
        return 1.0;
    return double(width()) / twipsToPixels(DesignWidth);
}

// Reads the season again and rebuilds both views, whichever is on show. The order matters: titles
// and grids are filled and sized first, layOutMatrices() then measures them, and showView()
// settles what is visible.
void frmTeamVsTeam::refresh()
{
    TvTOptions options;
    options.leagueTabs = tabs_;
    options.tabLeague = tabs_ ? std::max(0, tabTeamVsTeam->currentIndex()) : 0;
    options.interLeague = chkInterLeague->isChecked();
    options.reportTeamId = reportTeamId_;
    model_ = buildTeamVsTeam(seasonDatabase(program_), options);

    const ReportColours colours = gridColours();
    const double scale = columnScale();
    for (std::size_t at = 0; at < grdTeamVsTeam.size(); ++at) {
        // A block without a matrix gets an empty grid, so nothing remains from an earlier choice
        // that had more matrices.
        if (at >= model_.matrices.size()) {
            tables[at]->show(std::make_unique<GridModel>());
            continue;
        }
        const TvTMatrix& matrix = model_.matrices[at];
        lblLeague[at]->setText(matrix.title);
        tables[at]->show(teamVsTeamGrid(matrix, colours, scale));
        grdTeamVsTeam[at]->applySizes();
    }
    layOutMatrices();
    reportTable->show(teamVsTeamReportGrid(model_.report));
    grdReport->applySizes();
    // The report down to the controls under it; it scrolls only past them.
    const QRect report = laidOutRect(grdReport);
    // Goes back to the laid-out place first, so that a size fitted to an earlier team is not the
    // start for this one.
    grdReport->setGeometry(report);
    grdReport->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The right limit is the team label's left edge. At the design size the report lies above the
    // progress label at 9420, so it may reach down to 9300.
    grdReport->fitWithin(QPoint(laidOutRect(lblAnother).left(), roomBelow(report.left(), report.width())));
    showView();
}

// The matrices whole, each under its title, two to a row as designed (the second one under the
// first when there are two and they do not fit side by side); only what the window cannot hold
// scrolls.
void frmTeamVsTeam::layOutMatrices()
{
    const std::size_t count = std::min(model_.matrices.size(), grdTeamVsTeam.size());
    // Besides having nothing to place, rows would be empty and rows.back() below would be
    // undefined.
    if (count == 0)
        return;
    const int gap = twipsToPixels(MatrixGap);
    const int left = laidOutRect(grdTeamVsTeam[0]).left();
    // The right margin mirrors the left one.
    const int right = width() - left;
    const int top = laidOutRect(lblLeague[0]).top();
    // A cell is as wide as the wider of its grid and its title, so a long title over a small grid
    // does not run into its neighbour.
    const auto cellWidth = [&](std::size_t cell) {
        return std::max(grdTeamVsTeam[cell]->wholeSize().width(), lblLeague[cell]->sizeHint().width());
    };
    // Three matrices give {0, 1} and {2}, four give {0, 1} and {2, 3}. There are never more than
    // two rows, which the sharing of room below depends on.
    std::vector<std::vector<std::size_t>> rows;
    for (std::size_t at = 0; at < count; at += 2)
        rows.push_back(at + 1 < count ? std::vector<std::size_t>{at, at + 1} : std::vector<std::size_t>{at});
    // At the design size 15135 - 240 = 14895 twips are free. Two cells of 7300 need 14720 and stay
    // side by side; two of 7500 need 15120 and are stacked. Three or four matrices keep their
    // pairs.
    if (count == 2 && cellWidth(0) + gap + cellWidth(1) > right - left)
        rows = {{0}, {1}};

    // What the last row may reach down to: the controls under it, the progress of an export too.
    int bottom = height();
    for (std::size_t cell : rows.back())
        bottom = std::min(bottom, roomBelow(left, cellWidth(cell)));
    // The height each row's grids may take: what they need, or their share of the room.
    std::vector<int> titles(rows.size(), 0);
    std::vector<int> need(rows.size(), 0);
    int room = bottom - top;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t cell : rows[row]) {
            titles[row] = std::max(titles[row], lblLeague[cell]->sizeHint().height());
            need[row] = std::max(need[row], grdTeamVsTeam[cell]->wholeSize().height());
        }
        // What remains is room for the grids alone, without the titles and the gap between the
        // rows.
        room -= titles[row] + (row > 0 ? gap : 0);
    }
    std::vector<int> allowed = need;
    const bool roomy = std::accumulate(need.begin(), need.end(), 0) <= room;
    if (!roomy && rows.size() == 1)
        allowed[0] = room;
    else if (!roomy) {
        // With room 600 and needs 200 and 500, the first row keeps 200 and the second gets 400.
        // With 500 and 200 the first gets 400, as the second needs no more than 200. With 500
        // each, both get 300.
        const int half = room / 2;
        allowed[0] = need[0] <= half ? need[0] : std::max(half, room - need[1]);
        allowed[1] = room - allowed[0];
    }

    int y = top;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Where it was designed to stand, when there is room for that.
        if (roomy)
            y = std::max(y, laidOutRect(lblLeague[rows[row].front()]).top());
        const int gridTop = y + titles[row];
        int x = left;
        for (std::size_t cell : rows[row]) {
            const int designed = laidOutRect(grdTeamVsTeam[cell]).left();
            // The designed column is used if it is still free and the cell fits there. At the
            // design size a cell 7000 wide at 7920 ends at 14920, within 15135; one of 7500 would
            // end at 15420 and follows its neighbour directly instead.
            if (designed > x && designed + cellWidth(cell) <= right)
                x = designed;
            QLabel& title = *lblLeague[cell];
            GridView& grid = *grdTeamVsTeam[cell];
            grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            title.setGeometry(x, y, title.sizeHint().width(), titles[row]);
            grid.move(x, gridTop);
            const bool last = row + 1 == rows.size();
            // A grid in the last row may reach down to the controls under its own columns, while
            // one in an upper row stops at its share.
            grid.fitWithin(QPoint(right, last ? roomBelow(x, cellWidth(cell)) : gridTop + allowed[row]));
            // QRect::right() is the last pixel inside the rectangle, so 1 is added before the gap.
            x = std::max(grid.geometry().right(), title.geometry().right()) + 1 + gap;
        }
        y = gridTop + allowed[row] + gap;
    }
}

// Gives the lowest usable y for a span of columns, the gap already taken off. Controls beside the
// span do not count. At the design size a span from 240 to 7240 meets the progress label at 9420
// and gives 9300; one starting at 12500 meets nothing and gives 10740 - 120 = 10620.
int frmTeamVsTeam::roomBelow(int left, int width) const
{
    int limit = height();
    for (const QWidget* under : std::initializer_list<const QWidget*>{lblProgress, chkUseGameSettingsReportColors,
             chkInterLeague, chkShowReport, chkExportExcel, chkExportHTML, chkExportText, chkPrint, cmdCancel}) {
        // Places are compared without asking for visibility, so the grids keep their size when the
        // progress label appears.
        const QRect at = laidOutRect(under);
        if (at.right() >= left && at.left() <= left + width)
            limit = std::min(limit, at.top());
    }
    return limit - twipsToPixels(MatrixGap);
}

// Changes visibility alone. refresh() has filled both views by then, so the matrices and the
// report swap places without further work.
void frmTeamVsTeam::showView()
{
    const bool report = chkShowReport->isChecked();
    for (std::size_t at = 0; at < grdTeamVsTeam.size(); ++at) {
        const bool shown = !report && at < model_.matrices.size();
        lblLeague[at]->setVisible(shown);
        grdTeamVsTeam[at]->setVisible(shown);
    }
    grdReport->setVisible(report);
    lblAnother->setVisible(report);
    cmbTeams->setVisible(report);
}

// The id is kept, so a later change of tab or of the inter-league box builds the report for the
// same team again.
void frmTeamVsTeam::showReportFor(const QString& teamId)
{
    reportTeamId_ = teamId;
    refresh();
}

void frmTeamVsTeam::exportAs(ExportKind kind)
{
    const QString season = program_.season.ActiveSeasonName;
    ExportSpec spec;
    spec.command = QStringLiteral("Export Team Vs Team");
    spec.folder = seasonFolderPath(program_.app.DataPath, season);
    QString proposed = season;
    const int tab = tabTeamVsTeam->currentIndex();
    // With tabs the name is season, league and ending, as in "season_league_TeamVsTeam"; without
    // them the league is left out. The range check covers a tab index of -1.
    if (tabs_ && tab >= 0 && tab < int(leagues_.size()))
        proposed += QLatin1Char('_') + leagues_[std::size_t(tab)].shortName;
    spec.proposedName = proposed + QStringLiteral("_TeamVsTeam");
    spec.filter = QStringLiteral("Tarquel PC Baseball Export Team Vs Team (*.%1)|*.%1").arg(exportExtension(kind));
    spec.questionLine = QStringLiteral("Click Yes to Export Team Vs Team to an existing file, otherwise Click No.");
    spec.errorLocation = QStringLiteral("frmTeamVsTeam,Export,");
    const bool coloured = chkUseGameSettingsReportColors->isChecked();
    const ReportColours colours = gridColours();
    // The matrices as built, in either view; the report itself is never exported.
    const TvTModel model{model_.matrices, {}};
    // The function refers to local values of exportAs(), so runExport() has to call it before
    // returning. It takes no path, as nothing is written beside the exported file.
    runExport(spec, QStringLiteral("Exporting Team Vs Team - Please Wait ..."), [&]() -> ExportBytes {
        if (kind == ExportKind::Excel) {
            XlsxOutSheet sheet(QStringLiteral("Team Vs Team"));
            writeTeamVsTeamXlsx(model, coloured ? std::optional(colours) : std::nullopt, sheet);
            XlsxWriteResult result = xlsxWorkbookBytes({sheet});
            return {result.bytes, result.error};
        }
        ResultLines lines;
        if (kind == ExportKind::Html)
            writeTeamVsTeamPage(model, season,
                coloured ? std::optional(htmlColoursOf(colours.back, colours.fore)) : std::nullopt, lines);
        else
            writeTeamVsTeamText(model, Place::Window, lines);
        return {lines.bytes(), {}};
    });
}

void frmTeamVsTeam::print()
{
    // No model is passed here, unlike in the exports, which write the matrices even while the
    // report is on show.
    runPrint(QStringLiteral("Print Team Vs Team"),
        {PageOrientation::Landscape, 1.0,
            {chkInterLeague, chkShowReport, chkPrint, chkExportExcel, chkExportHTML, chkExportText, cmdCancel,
                tabTeamVsTeam}});
}
