// The leaders windows.
#include "reports/windows/LeadersWindow.h"

#include "data/SeasonCaption.h"
#include "data/roster/LeaguesAndDivisions.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/LiteralCaption.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWriter.h"
#include "program/Program.h"
#include "reports/leaders/LeaderPage.h"
#include "reports/windows/LeaderBoardGrid.h"
#include "reports/windows/ReportLinkLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace {

// Shows the twelve-inch view of no single board but a set of them, for batting or pitching
// leaders, with exports and printing. The constructor loads the complete lists once into lists_;
// choosing a league tab or a number only changes leagueFilter_ or topCount_ and rebuilds the grids
// from those lists. Exports cut the same lists in the same way, so they hold the leaders on
// screen. Column widths are fitted again after each rebuild and each layout.
constexpr int BoardsPerBand = 4;
// Both the last item of the number list and the text chooseNumber compares with, so the two cannot
// drift apart.
const QString All = QStringLiteral("All");

// Used to build the base class, before the window's own members exist, so it works from its
// arguments alone. Batting and pitching each name their own screen settings.
ReportFrame frameOf(const Program& program, LeaderKind kind)
{
    const bool batting = kind == LeaderKind::Batting;
    return {batting ? ReportKind::BattingLeaders : ReportKind::PitchingLeaders,
        QStringLiteral("Tarquel PC Baseball - ") + leadersName(kind) + QStringLiteral(":  ")
            + withSeasonWord(program.season.ActiveSeasonName) + reportCaptionEnding(program),
        QSize(15075, 10935), batting ? &ScreenSettings::BattingLeadersS : &ScreenSettings::PitchingLeadersS};
}

// The board's columns at their design widths, widened where their texts need more; then, where
// they run past the board (a long name, or the scroll bar of a long board), the club and the
// figure give up the room their texts leave, and last the name down to half its design width: a
// long name is cut rather than the figure, which would lie past the board's edge and off the
// printed page.
void keepFiguresInView(GridView& grid)
{
    const int cols = grid.model()->columnCount();
    // The columns are measured twice: first fitted to their texts alone, to learn the least each
    // one needs, then at their working widths. The second fit must come last, or the design widths
    // would be lost.
    grid.setColumnFit(GridView::ColumnFit::Text);
    std::vector<int> needed;
    for (int col = 0; col < cols; ++col)
        needed.push_back(grid.columnWidth(col));
    grid.setColumnFit(GridView::ColumnFit::AtLeastText);
    // The bar's width counts only when the policy is always on, so the policy has to be set before
    // this runs.
    const int bar
        = grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? grid.verticalScrollBar()->sizeHint().width() : 0;
    // Starts as the room inside the frame, negated, so that adding the columns leaves the excess.
    // With 200 pixels of room and columns of 120, 40 and 60 it goes from -200 to 20; zero or less
    // means they fit.
    int over = -(grid.width() - 2 * grid.frameWidth() - bar);
    for (int col = 0; col < cols; ++col)
        over += grid.columnWidth(col);
    // Runs from the figure back to the club and leaves column 0 out. With an excess of 20, a
    // figure 60 wide that needs 50 gives 10 and a club 40 wide that needs 35 gives 5, so 5 remain
    // for the name. The test for a positive excess also keeps the clamp's bounds in order.
    for (int col = cols - 1; col > 0 && over > 0; --col) {
        const int given = std::clamp(grid.columnWidth(col) - needed[std::size_t(col)], 0, over);
        grid.setColumnWidth(col, grid.columnWidth(col) - given);
        over -= given;
    }
    // The smaller of the present width and half the design width, so that the step below can
    // narrow the name column but never widen it.
    const int least = std::min(grid.columnWidth(0), twipsToPixels(grid.grid().colWidth(0)) / 2);
    if (over > 0)
        grid.setColumnWidth(0, std::max(least, grid.columnWidth(0) - over));
}

} // namespace

LeadersWindow::LeadersWindow(Program& program, ReportWindows& reports, LeaderKind kind)
    : ReportWindow(program, reports, frameOf(program, kind))
    , lblHeader(new QLabel(this))
    , tabLeagues(new QTabBar(this))
    , chkUseGameSettingsReportColors(new QCheckBox(QStringLiteral("Use Report Grid Colors for Export"), this))
    , lblAnother(new QLabel(QStringLiteral("Select Number of Leaders"), this))
    , cmbNbrLeaders(new QComboBox(this))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(new CommandButton(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
    , kind_(kind)
{
    const bool batting = kind == LeaderKind::Batting;
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    place(lblHeader, batting ? 5160 : 4920, 0, 4800, 375);
    tabLeagues->setObjectName(QStringLiteral("tabLeagues"));
    place(tabLeagues, 3300, 360, 7800, 300);

    const LeaderCategories& categories = leaderCategories(kind);
    QFont boardFont = windowsFont(QStringLiteral("Arial"), 8.25);
    boardFont.setPointSizeF(program.settings.ReportsFontSize);
    for (int board = 0; board < LeaderBoardCount; ++board) {
        // Boards fill a band from left to right before the next one starts: board 5 is second in
        // the second band, at left 3900 and top 4020.
        const int left = 600 + 3300 * (board % BoardsPerBand);
        const int top = 1020 + 3000 * (board / BoardsPerBand);
        // A reference to the array's slot, so the assignment below fills the member itself; the
        // grid is handled in the same way.
        QLabel*& title = lblLeaders[std::size_t(board)];
        title = new QLabel(categories[std::size_t(board)].title, this);
        title->setObjectName(QStringLiteral("lblLeaders%1").arg(board));
        title->setFont(windowsFont(QStringLiteral("Arial Narrow"), 9.75, true));
        place(title, left, top, 2895, 255);
        tables[std::size_t(board)] = new GridTableModel(this);
        GridView*& grid = grdLeaders[std::size_t(board)];
        grid = new GridView(this, tables[std::size_t(board)]);
        grid->setObjectName(QStringLiteral("grdLeaders%1").arg(board));
        grid->setColumnFit(GridView::ColumnFit::AtLeastText);
        grid->setFont(boardFont);
        applyGridColours(*grid);
        place(grid, left, top + 300, 3150, 2580);
    }

    chkUseGameSettingsReportColors->setObjectName(QStringLiteral("chkUseGameSettingsReportColors"));
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    place(chkUseGameSettingsReportColors, 120, 9960, 3600, 240);
    lblAnother->setObjectName(QStringLiteral("lblAnother"));
    lblAnother->setFont(windowsFont(QStringLiteral("Calibri"), 9.75));
    place(lblAnother, 120, 10275, 2400, 255);
    cmbNbrLeaders->setObjectName(QStringLiteral("cmbNbrLeaders"));
    cmbNbrLeaders->addItems({"3", "5", "10", "15", "20", "25", "50", All});
    // Picks "10". The signal is not connected yet, so this does not set topCount_, whose starting
    // value has to agree with the item.
    cmbNbrLeaders->setCurrentIndex(2);
    place(cmbNbrLeaders, 120, 10575, 1185, 345);
    place(lblProgress, 3240, 9900, 4215, 255);

    const int buttonX[] = {3000, 4800, 6600, 8400};
    CommandButton* const buttons[] = {chkExportExcel, chkExportHTML, chkExportText, chkPrint};
    for (int at = 0; at < 4; ++at) {
        place(buttons[at], buttonX[at], 10200, 1500, 600);
        addCommand(buttons[at]);
    }
    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    place(cmdCancel, 10200, 10200, 1500, 600);

    // The standings link opens the tournament window in a tournament season.
    const bool tourneyMode = program.rules.TourneyMode != 0;
    lblStandings = addLink(
        QStringLiteral("lblStandings"),
        tourneyMode ? QStringLiteral("Tournament Results") : QStringLiteral("Standings"),
        [this, tourneyMode] {
            // The mode is the one captured when the window was built, so the action always matches
            // the link's caption.
            if (!tourneyMode) {
                reports_.show(program_, ReportKind::Standings);
                return;
            }
            // Cleared before the window opens, so that nothing set by another way of reaching it
            // is still in force.
            program_.flags.OpenedFromLeagues = false;
            program_.flags.OpenedFromPreSchedGame = false;
            program_.flags.PostSeasonSetup = false;
            program_.flags.TourneyFromPreGame = false;
            reports_.openTourneyWindow(program_);
        },
        tourneyMode ? reports.hasTourneyWindow() : reports.has(ReportKind::Standings), 12300, 9960);
    // Each window links to its counterpart: batting to pitching, pitching to batting.
    lblTwinLeaders = batting ? addReportLink(QStringLiteral("lblLeadersPitching"), QStringLiteral("Pitching Leaders"),
                         ReportKind::PitchingLeaders, 12300, 10200)
                             : addReportLink(QStringLiteral("lblLeadersBatting"), QStringLiteral("Batting Leaders"),
                                 ReportKind::BattingLeaders, 12300, 10200);
    lblTeamStats = addLink(
        QStringLiteral("lblTeamStats"), QStringLiteral("Team Stats"),
        [this] {
            // Set before the team statistics open. Outside a tournament the flag is left as it
            // was, not cleared.
            if (program_.rules.TourneyMode != 0)
                program_.flags.ShowPostSeasonStats = true;
            reports_.show(program_, ReportKind::TeamStats);
        },
        reports.has(ReportKind::TeamStats), 12300, 10440);
    lblLeagueStats = addReportLink(QStringLiteral("lblLeagueStats"), QStringLiteral("League Stats"),
        ReportKind::LeagueStats, 12300, batting ? 10640 : 10680);

    Database& db = seasonDatabase(program);
    // Other sources leave the list empty, and with it the tabs stay hidden and the page heading
    // empty.
    if (source() == Source::Season)
        leagues_ = readLeagues(db);
    // Tab 0 stands for the whole season and tab n for leagues_[n - 1]; selectTab, pageHeading and
    // exportAs count on that shift. A single league gets no tabs, as its board would be the
    // season's.
    if (leagues_.size() >= 2) {
        tabLeagues->addTab(literalCaption(seasonName()));
        for (const LeagueEntry& league : leagues_)
            tabLeagues->addTab(literalCaption(league.lgName));
        tabLeagues->setCurrentIndex(0);
    }
    tabLeagues->setVisible(leagues_.size() >= 2);
    // Loaded without regard to league or number, so later choices need no further query.
    lists_ = loadLeaders(db, source(), kind, leaderMinimums(averageTeamGames(db, source()), source(), Place::Window));
    lblHeader->setText(seasonName() + QLatin1Char(' ') + leadersName(kind));
    buildBoards();

    // Connected after the first build: filling the tabs and the number list above would otherwise
    // call the handlers before lists_ is loaded.
    connect(tabLeagues, &QTabBar::currentChanged, this, &LeadersWindow::selectTab);
    connect(cmbNbrLeaders, &QComboBox::currentIndexChanged, this, &LeadersWindow::chooseNumber);
    connectExportAndPrint(
        chkExportExcel, chkExportHTML, chkExportText, chkPrint, [this](ExportKind kind) { exportAs(kind); },
        [this] { print(); });
}

QString LeadersWindow::seasonName() const
{
    return program_.season.ActiveSeasonName;
}

// Cuts a fresh set on each call and leaves lists_ whole, so a wider choice can follow a narrower
// one. A league filter of 0 stands for the whole season.
LeaderLists LeadersWindow::shownBoards() const
{
    return cutBoards(lists_, leagueFilter_, topCount_);
}

// Counted from the uncut lists and not from the chosen league's, so the number of rows does not
// change with the tab.
int LeadersWindow::shownRows() const
{
    return bandRows(lists_, topCount_);
}

// A single league counts as tab 1 although the strip is hidden, so that an export can carry its
// short name. The strip reports -1 when it has no current tab, which is read as 0.
int LeadersWindow::stripTab() const
{
    if (leagues_.size() == 1)
        return 1;
    return leagues_.size() >= 2 ? std::max(0, tabLeagues->currentIndex()) : 0;
}

// Empty without leagues and the league's name when there is just one; otherwise it follows the
// strip, where tab 2 gives the name of leagues_[1].
QString LeadersWindow::pageHeading() const
{
    if (leagues_.size() < 2)
        return leagues_.empty() ? QString() : leagues_.front().lgName;
    const int tab = stripTab();
    return tab == 0 ? seasonName() : leagues_[std::size_t(tab - 1)].lgName;
}

void LeadersWindow::selectTab(int tab)
{
    currentLeagueTab_ = std::max(0, tab);
    // Guards the index used below: tab 0, or one past the last league, falls back to the season's
    // name and no filter.
    const bool league = currentLeagueTab_ > 0 && currentLeagueTab_ <= int(leagues_.size());
    leagueFilter_ = league ? leagues_[std::size_t(currentLeagueTab_ - 1)].lgIdx : 0;
    const QString name = league ? leagues_[std::size_t(currentLeagueTab_ - 1)].lgName : seasonName();
    lblHeader->setText(name + QLatin1Char(' ') + leadersName(kind_));
    buildBoards();
}

// Apart from "All", each item of the list has to be a plain number, because toInt gives 0 for
// other text.
void LeadersWindow::chooseNumber()
{
    const QString text = cmbNbrLeaders->currentText();
    topCount_ = text == All ? AllLeaders : text.toInt();
    buildBoards();
}

void LeadersWindow::buildBoards()
{
    const LeaderLists boards = shownBoards();
    const ReportColours colours = gridColours();
    // A vertical scroll bar for more than ten rows, a font above 8 points, or a board without a
    // leader; none otherwise.
    const bool largeFont = program_.settings.ReportsFontSize > 8;
    for (std::size_t board = 0; board < boards.size(); ++board) {
        // Rows are counted from the uncut list while the entries come from the cut one, so a
        // league with fewer leaders shows blank rows at the end.
        const int rows = boardRows(lists_[board], topCount_);
        tables[board]->show(leaderBoardGrid(boards[board], rows, colours));
        GridView* grid = grdLeaders[board];
        const bool scrolled = rows > 10 || largeFont || boards[board].empty();
        grid->setVerticalScrollBarPolicy(scrolled ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal bar, a column past the edge could not be scrolled into view, which
        // is why the widths are fitted right after.
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Comes last because it reads the new grid's widths, its texts and the scroll bar policy
        // just set.
        keepFiguresInView(*grid);
    }
}

// The fit depends on the width of each view, so it is repeated once the layout has changed it.
// Slots without a grid yet are passed over.
void LeadersWindow::laidOut()
{
    for (GridView* grid : grdLeaders)
        if (grid)
            keepFiguresInView(*grid);
}

void LeadersWindow::exportAs(ExportKind kind)
{
    // The workbook and the page take the tab from the strip; the text keeps the last selection's.
    if (kind != ExportKind::Text)
        currentLeagueTab_ = stripTab();
    const QString name = leadersName(kind_);
    ExportSpec spec;
    spec.command = QStringLiteral("Export ") + name;
    spec.folder = seasonFolderPath(program_.app.DataPath, seasonName());
    QString proposed = seasonName();
    // The season alone names the file for tab 0; tab 2 adds an underscore and the short name of
    // leagues_[1]. The leaders' name follows, its spaces turned into underscores.
    if (currentLeagueTab_ > 0 && currentLeagueTab_ <= int(leagues_.size()))
        proposed += QLatin1Char('_') + leagues_[std::size_t(currentLeagueTab_ - 1)].shortName;
    spec.proposedName = proposed + QLatin1Char('_') + QString(name).replace(QLatin1Char(' '), QLatin1Char('_'));
    // The extension stands in twice, once in the visible label and once in the pattern the dialog
    // filters by.
    spec.filter = QStringLiteral("Tarquel PC Baseball Export %1 (*.%2)|*.%2").arg(name, exportExtension(kind));
    spec.questionLine = QStringLiteral("Click Yes to Export %1 to an existing file, otherwise Click No.").arg(name);
    spec.errorLocation = QStringLiteral("%1,Export,").arg(objectName());
    const bool coloured = chkUseGameSettingsReportColors->isChecked();
    const ReportColours colours = gridColours();
    // The callable holds the locals above by reference, so it must be run before exportAs returns.
    // The boards are cut inside it, when the bytes are made.
    runExport(spec, QStringLiteral("Exporting %1 - Please Wait ...").arg(name), [&]() -> ExportBytes {
        const LeaderLists boards = shownBoards();
        if (kind == ExportKind::Excel) {
            XlsxOutSheet sheet(QStringLiteral("League Leaders"));
            // Unticking the box passes no colours at all, rather than a default pair; the HTML
            // page follows the same rule.
            writeLeadersXlsx(
                boards, kind_, Place::Window, shownRows(), coloured ? std::optional(colours) : std::nullopt, sheet);
            // The writer's error travels back with the bytes, so a failed workbook is reported
            // through the export's result.
            XlsxWriteResult result = xlsxWorkbookBytes({sheet});
            return {result.bytes, result.error};
        }
        ResultLines lines;
        if (kind == ExportKind::Html)
            writeLeadersPage(boards, kind_, pageHeading(), shownRows(),
                coloured ? std::optional(htmlColoursOf(colours.back, colours.fore)) : std::nullopt, lines);
        else
            writeLeadersText(boards, kind_, Place::Window, shownRows(), lines);
        return {lines.bytes(), {}};
    });
}

void LeadersWindow::print()
{
    // Landscape fits the window's design size, 15075 wide by 10935 high. The controls for
    // choosing, exporting and closing are handed over with the page's settings, so a new control
    // of that sort belongs in the list too.
    runPrint(QStringLiteral("Print ") + leadersName(kind_),
        {PageOrientation::Landscape, 1.0,
            {cmbNbrLeaders, lblAnother, chkPrint, chkExportExcel, chkExportHTML, chkExportText, cmdCancel,
                tabLeagues}});
}
