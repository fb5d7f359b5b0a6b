// The league statistics window.
#include "reports/windows/frmLeagueStats.h"

#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WrappingCheckBox.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWriter.h"
#include "program/Program.h"
#include "reports/leaguestats/LeagueStatsWriters.h"
#include "reports/windows/LeagueStatsGrid.h"
#include "reports/windows/ReportLinkLabel.h"
#include "reports/windows/TabRows.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// Shows batting, pitching and fielding tables for all teams and for each league in one grid,
// chosen by tabs. The constructor builds the whole model once; a tab number is then split into a
// pass (tab / 3) and a table (tab % 3), and showTable turns that pair into the grid's contents.
// laidOut measures the room the grid may take and fitGrid sizes it within that room, after each
// tab change as well. Sorting touches the shown grid, while exports write the model, so a sort
// order never reaches an exported file.
constexpr int TablesPerPass = 3;
constexpr int TabRowHeight = 300; // twips
constexpr int GridGap = 120; // twips between the table and what stands under it
// The caption of a tab that fills its row but leads nowhere; tabClicked turns such a tab away by
// its number, not by this text.
const QString Placeholder = QStringLiteral(" ");

// Tab 4 gives 4 % 3 = 1, the second table of the second group. The cast needs StatsTable's values
// to run 0, 1, 2 in the order of the caption words in tabCaptions.
StatsTable tableOfTab(int tab)
{
    return StatsTable(tab % TablesPerPass);
}

} // namespace

// The steps depend on each other: the model comes before the captions, which count its passes; the
// captions before the tab rows' height; and the links before any layout, since laidOut reads the
// place of each one.
frmLeagueStats::frmLeagueStats(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::LeagueStats, QStringLiteral("Tarquel PC Baseball - League Stats") + reportCaptionEnding(program),
            QSize(13845, 10365), &ScreenSettings::LeagueStatsS, NarrowScreenRule::MaximiseUnlessMinimised,
            LoneZero::BecomesOne})
    , lblHeader(new QLabel(QStringLiteral("League Stats"), this))
    , tabLeagueStats(new TabRows(this))
    , lblStatsHeader(new QLabel(QStringLiteral("hdr"), this))
    , table(new GridTableModel(this))
    , grdPlayers(new GridView(this, table))
    , chkUseGameSettingsReportColors(new WrappingCheckBox(QStringLiteral("Use Report Grid Colors for Export"), this))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(new CommandButton(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
{
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    place(lblHeader, 4680, 60, 4500, 375);
    model_ = buildLeagueStats(seasonDatabase(program), source(), seasonName());
    tabLeagueStats->setObjectName(QStringLiteral("tabLeagueStats"));
    int perRow = 3;
    const QStringList captions = tabCaptions(perRow);
    tabLeagueStats->setTabs(captions, perRow);
    // The height follows the number of rows: two leagues give nine captions in three rows, 900
    // twips, which end at 1500, clear of the heading at 1800.
    place(tabLeagueStats, 120, 600, 13605, TabRowHeight * tabLeagueStats->rowCount());
    lblStatsHeader->setObjectName(QStringLiteral("lblStatsHeader"));
    lblStatsHeader->setFont(QFont(QStringLiteral("Arial Narrow"), 10, QFont::Bold));
    place(lblStatsHeader, 120, 1800, 9000, 285);
    grdPlayers->setObjectName(QStringLiteral("grdPlayers"));
    grdPlayers->setColumnFit(GridView::ColumnFit::AtLeastText);
    QFont cells = grdPlayers->font();
    // A size of zero or less counts as not set and falls back to 8 points.
    cells.setPointSize(program.settings.ReportsFontSize > 0 ? program.settings.ReportsFontSize : 8);
    grdPlayers->setFont(cells);
    grdPlayers->setTextElideMode(Qt::ElideNone); // "OpSB" in its 550 twips, as designed
    applyGridColours(*grdPlayers);
    place(grdPlayers, 120, 2160, 13605, 6690);

    chkUseGameSettingsReportColors->setObjectName(QStringLiteral("chkUseGameSettingsReportColors"));
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    place(chkUseGameSettingsReportColors, 120, 9540, 2200, 600);
    const int buttonX[] = {2400, 4200, 6000, 7800};
    CommandButton* const buttons[] = {chkExportExcel, chkExportHTML, chkExportText, chkPrint};
    for (int at = 0; at < 4; ++at) {
        place(buttons[at], buttonX[at], 9600, 1500, 600);
        addCommand(buttons[at]);
    }
    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    place(cmdCancel, 9600, 9600, 1500, 600);
    place(lblProgress, 2400, 9150, 6000, 255);

    lblStandings = addStandingsLink(11700, 9340);
    lblLeadersBatting = addReportLink(QStringLiteral("lblLeadersBatting"), QStringLiteral("Batting Leaders"),
        ReportKind::BattingLeaders, 11700, 9600);
    lblLeadersPitching = addReportLink(QStringLiteral("lblLeadersPitching"), QStringLiteral("Pitching Leaders"),
        ReportKind::PitchingLeaders, 11700, 9840);
    // In tournament mode the team statistics show the tournament's rows over the season's.
    const bool tourneyMode = program.rules.TourneyMode != 0;
    // Whether this is a tournament is noted when the window opens, and the click uses that. The
    // flag is raised before the window is asked for, so that it is already set when the statistics
    // are shown.
    lblTeamStats = addLink(
        QStringLiteral("lblTeamStats"), QStringLiteral("Team Stats"),
        [this, tourneyMode] {
            if (tourneyMode)
                program_.flags.ShowPostSeasonStats = true;
            reports_.show(program_, ReportKind::TeamStats);
        },
        reports.has(ReportKind::TeamStats), 11700, 10080);

    // Fills the grid before the tab signal is connected. The room isn't measured yet, so fitGrid
    // leaves at once and the size waits for laidOut.
    showTable(0);

    connect(tabLeagueStats, &TabRows::currentChanged, this, &frmLeagueStats::tabClicked);
    connect(grdPlayers, &GridView::cellClicked, this, &frmLeagueStats::sortClicked);
    connectExportAndPrint(
        chkExportExcel, chkExportHTML, chkExportText, chkPrint, [this](ExportKind kind) { exportAs(kind); },
        [this] { print(); });
}

QString frmLeagueStats::seasonName() const
{
    return program_.season.ActiveSeasonName;
}

// Answers the captions in tab order, the all-teams group first, and sets perRow. It also sets
// leagueTabs_, which tabClicked needs to tell real tabs from blank ones; in a tournament that
// stays 0, leaving tabs 0 to 2 real and 3 to 5 blank.
QStringList frmLeagueStats::tabCaptions(int& perRow)
{
    const QString season = seasonName();
    const QString words[] = {QStringLiteral(" Batting"), QStringLiteral(" Pitching"), QStringLiteral(" Fielding")};
    QStringList captions;
    perRow = TablesPerPass;
    if (source() == Source::Tournament) {
        const QString kind = program_.rules.TourneyType.trimmed() == QLatin1String("P") ? QStringLiteral(" Post Season")
                                                                                        : QStringLiteral(" Tournament");
        for (const QString& word : words)
            captions << season + kind + word;
        for (int blank = 0; blank < TablesPerPass; ++blank)
            captions << Placeholder;
        return captions;
    }
    for (const QString& word : words)
        captions << season + word;
    // The last pass gets no tabs of its own, so the model must hold at least one pass: the
    // subtraction is unsigned. Three passes mean two leagues, leagueTabs_ of 6 and nine captions.
    const std::size_t leagues = model_.passes.size() - 1;
    leagueTabs_ = int(leagues) * TablesPerPass;
    for (std::size_t at = 0; at < leagues; ++at)
        for (const QString& word : words)
            captions << model_.passes[at].label + word;
    // A season without leagues keeps six tabs, the last three blank.
    if (leagues == 0)
        for (int blank = 0; blank < TablesPerPass; ++blank)
            captions << Placeholder;
    // Three leagues make 12 captions. In threes they would take four rows, 1200 twips from 600
    // down to the heading's top at 1800; in fours they take three rows and end at 1500.
    if (leagues >= 3)
        perRow = 4;
    return captions;
}

// Answers the user's clicks and also the signal that showTable's own setCurrentIndex may send.
void frmLeagueStats::tabClicked(int tab)
{
    // showTable stores shownTab_ before it moves the tab bar, so the echo of its own change ends
    // here instead of building the grid a second time.
    if (tab < 0 || tab == shownTab_)
        return;
    // A blank tab leaves the grid and its header as they were.
    if (tab >= TablesPerPass + leagueTabs_) {
        // Putting the old tab back would send the signal once more; it is silenced until the end
        // of this block.
        const QSignalBlocker quiet(tabLeagueStats);
        tabLeagueStats->setCurrentIndex(shownTab_);
        return;
    }
    showTable(tab);
}

// Expects a tab with a table behind it; the blank ones are turned away by tabClicked. The order
// matters: contents first, then column sizes, then fitGrid, which adds up those sizes.
void frmLeagueStats::showTable(int tab)
{
    shownTab_ = tab;
    tabLeagueStats->setCurrentIndex(tab);
    lblStatsHeader->setText(tabLeagueStats->tabText(tab));
    // Slot 0 is all teams and slot n is pass n - 1. Tab 7 gives slot 2, so passes[1], and table 7
    // % 3 = 1: the second league's pitching.
    const int slot = tab / TablesPerPass;
    const LeagueStatsPass& pass = slot == 0 ? model_.allTeams() : model_.passes[std::size_t(slot - 1)];
    table->show(leagueStatsGrid(pass, tableOfTab(tab), gridColours()));
    grdPlayers->applySizes();
    fitGrid();
}

void frmLeagueStats::laidOut()
{
    // Down to what stands under it, the commands and the links, not only its designed height: a
    // league of thirty clubs ends on its totals in view.
    const QRect designed = grdPlayers->geometry();
    // Starts from the window's foot and rises to the highest control below the grid's top;
    // controls above the grid don't count.
    int below = height();
    for (const QWidget* under :
        std::initializer_list<const QWidget*>{chkUseGameSettingsReportColors, chkExportExcel, chkExportHTML,
            chkExportText, chkPrint, cmdCancel, lblStandings, lblLeadersBatting, lblLeadersPitching, lblTeamStats})
        if (under->geometry().top() > designed.top())
            below = std::min(below, under->geometry().top());
    // The room is never less than the designed height. In the design's twips the highest control
    // is the standings link at 9340: 9340 - 120 - 2160 = 7060, more than the designed 6690, so the
    // grid may grow to 7060.
    gridRoom_ = QSize(designed.width(), std::max(designed.height(), below - twipsToPixels(GridGap) - designed.top()));
    // The columns as wide as their texts again: a name cut while the window was narrower reads
    // whole once there is room for it.
    grdPlayers->applySizes();
    fitGrid();
}

// Adds up the full size of the table, narrows the names if that helps, allows for scroll bars and
// then sizes the grid. It relies on fresh column widths from applySizes, for it can narrow the
// names but never widens them again.
void frmLeagueStats::fitGrid()
{
    // Before the first layout there is no room to fit into; the constructor's showTable comes
    // through here.
    if (gridRoom_.isEmpty())
        return;
    const int frame = 2 * grdPlayers->frameWidth();
    int width = frame;
    for (int col = 0; col < table->grid().cols(); ++col)
        width += grdPlayers->columnWidth(col);
    int height = frame;
    for (int row = 0; row < table->grid().rows(); ++row)
        height += grdPlayers->rowHeight(row);
    // A club's long name gives up its room, down to the column's design width, before the figures
    // at the right scroll out of view and off the printed page.
    const int down = height > gridRoom_.height() ? grdPlayers->verticalScrollBar()->sizeHint().width() : 0;
    const int over = width + down - gridRoom_.width();
    int names = 0; // the first column shown: the clubs' names
    // Stops at the last column at the latest, so names is still a valid column when all those
    // before it are hidden.
    while (names < table->grid().cols() - 1 && grdPlayers->isColumnHidden(names))
        ++names;
    const int spareName = grdPlayers->columnWidth(names) - twipsToPixels(table->grid().colWidth(names));
    if (over > 0 && spareName > 0) {
        // With 30 pixels too many and a name column 20 over its design width, 20 are cut and the
        // other 10 are left to the horizontal scroll bar.
        const int cut = std::min(over, spareName);
        grdPlayers->setColumnWidth(names, grdPlayers->columnWidth(names) - cut);
        width -= cut;
    }
    // A scroll bar takes room from the other side.
    const int across = width > gridRoom_.width() ? grdPlayers->horizontalScrollBar()->sizeHint().height() : 0;
    height += across;
    if (height > gridRoom_.height()) {
        width += grdPlayers->verticalScrollBar()->sizeHint().width();
        // Rows that scroll are shown whole: the last one in view is never cut in half.
        height = frame + across;
        // Adds rows while they fit whole. In a room of 100 with a frame of 2 and rows of 20, four
        // rows make 82; a fifth would make 102, so the grid ends at 82.
        for (int row = 0; row < table->grid().rows(); ++row) {
            if (height + grdPlayers->rowHeight(row) > gridRoom_.height())
                break;
            height += grdPlayers->rowHeight(row);
        }
    }
    grdPlayers->resize(std::min(width, gridRoom_.width()), std::min(height, gridRoom_.height()));
    // The progress of an export stands beside the table's heading where the table takes its place.
    const QRect progress = laidOutRect(lblProgress);
    if (grdPlayers->geometry().bottom() < progress.top())
        lblProgress->setGeometry(progress);
    else
        lblProgress->setGeometry(lblStatsHeader->x() + lblStatsHeader->sizeHint().width() + twipsToPixels(GridGap),
            lblStatsHeader->y(), progress.width(), progress.height());
}

void frmLeagueStats::sortClicked(int row, int col)
{
    // A click on a heading or on the first team's row sorts by that column.
    if (row > 1 || col < 2)
        return;
    // The sort works on the grid's contents and leaves model_ alone, so choosing another tab
    // brings the model's own order back. The totals are declared as the last row.
    sort_.sortByColumn(table->grid(), col, TotalsRow::Last, 2);
}

void frmLeagueStats::exportAs(ExportKind kind)
{
    ExportSpec spec;
    spec.command = QStringLiteral("Export League Stats");
    spec.folder = seasonFolderPath(program_.app.DataPath, seasonName());
    spec.proposedName = seasonName() + QStringLiteral("_League_Stats");
    // Both %1 marks are filled by the one argument, so the shown pattern and the one that filters
    // always agree.
    spec.filter = QStringLiteral("Tarquel PC Baseball Export League Stats (*.%1)|*.%1").arg(exportExtension(kind));
    spec.questionLine = QStringLiteral("Click Yes to Export League Stats to an existing file, otherwise Click No.");
    spec.errorLocation = QStringLiteral("frmLeagueStats,Export,");
    const bool coloured = chkUseGameSettingsReportColors->isChecked();
    const ReportColours colours = gridColours();
    // The callback holds references to this call's locals and must be finished before exportAs
    // returns. It writes the whole model, every pass, whatever tab is shown.
    runExport(spec, QStringLiteral("Exporting League Stats - Please Wait ..."), [&]() -> ExportBytes {
        if (kind == ExportKind::Excel) {
            XlsxOutSheet sheet(leagueStatsSheetName(seasonName()));
            writeLeagueStatsXlsx(model_, Place::Window, coloured ? std::optional(colours) : std::nullopt, sheet);
            XlsxWriteResult result = xlsxWorkbookBytes({sheet});
            return {result.bytes, result.error};
        }
        ResultLines lines;
        if (kind == ExportKind::Html)
            writeLeagueStatsHtml(model_, Place::Window,
                coloured ? std::optional(htmlColoursOf(colours.back, colours.fore)) : std::nullopt, lines);
        else
            writeLeagueStatsText(model_, Place::Window, lines);
        return {lines.bytes(), {}};
    });
}

// Here the header is named along with the commands and the tabs; lblStatsHeader, which carries the
// current tab's caption, is not.
void frmLeagueStats::print()
{
    runPrint(QStringLiteral("Print League Stats"),
        {PageOrientation::Landscape, 1.0,
            {chkPrint, chkExportExcel, chkExportHTML, chkExportText, cmdCancel, tabLeagueStats, lblHeader}});
}
