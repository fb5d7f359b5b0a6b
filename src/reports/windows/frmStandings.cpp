// The standings window.
#include "reports/windows/frmStandings.h"

#include "data/SeasonCaption.h"
#include "data/roster/LeaguesAndDivisions.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/LiteralCaption.h"
#include "platform/forms/Named.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWriter.h"
#include "program/Program.h"
#include "reports/standings/StandingsPage.h"
#include "reports/standings/StandingsWriters.h"
#include "reports/windows/ReportLinkLabel.h"
#include "reports/windows/StandingsGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabBar>

#include <algorithm>
#include <numeric>

namespace {

// Design places of the four blocks: title label, then grid.
constexpr QPoint LabelAt[4] = {{300, 1080}, {7920, 1080}, {300, 5400}, {7920, 5400}};
// Indexes 0 and 1 are the upper blocks, 2 and 3 the lower; odd ones stand on the right.
// arrangeBlocks and cutTitlesToTheirRoom work out a block's neighbour from its index, so this
// order must hold in both arrays.
constexpr QPoint GridAt[4] = {{360, 1440}, {7920, 1440}, {360, 5640}, {7920, 5640}};
// Twips between one block and the next, and between the blocks and the controls below them.
constexpr int BlockGap = 120;

} // namespace

// Creates four title and grid pairs, hidden until refresh finds a block for them, and reads the
// leagues to decide on tabs. The signals are connected last, so setting the first ticks and adding
// the tabs doesn't set off a refresh on a half-built window.
frmStandings::frmStandings(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::Standings,
            QStringLiteral("Tarquel PC Baseball - Standings:  ") + withSeasonWord(program.season.ActiveSeasonName),
            QSize(15510, 10935), &ScreenSettings::StandingsS})
    , lblHeader(new QLabel(program.season.ActiveSeasonName + QStringLiteral(" Standings"), this))
    , tabStandings(new QTabBar(this))
    , chkUseGameSettingsReportColors(named(
          new QCheckBox(QStringLiteral("Use Report Grid Colors for Export"), this), "chkUseGameSettingsReportColors"))
    , chkExpanded(named(new QCheckBox(QStringLiteral("Expanded Standings"), this), "chkExpanded"))
    , chkOneLeague(named(new QCheckBox(QStringLiteral("Show as 1-league Standings"), this), "chkOneLeague"))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(new CommandButton(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
{
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    QFont headerFont(QStringLiteral("Arial"), 12, QFont::Bold);
    lblHeader->setFont(headerFont);
    place(lblHeader, 4680, 0, 4080, 375);
    tabStandings->setObjectName(QStringLiteral("tabStandings"));
    place(tabStandings, 3000, 450, 7800, 375);
    for (int at = 0; at < 4; ++at) {
        lblDivision[at] = new QLabel(this);
        lblDivision[at]->setObjectName(QStringLiteral("lblDivision%1").arg(at));
        lblDivision[at]->setFont(QFont(QStringLiteral("Arial Narrow"), 10, QFont::Bold));
        place(lblDivision[at], LabelAt[at].x(), LabelAt[at].y(), 3600, 255);
        tables[at] = new GridTableModel(this);
        grdStandings[at] = new GridView(this, tables[at]);
        grdStandings[at]->setObjectName(QStringLiteral("grdStandings%1").arg(at));
        grdStandings[at]->setColumnFit(GridView::ColumnFit::Text);
        applyGridColours(*grdStandings[at]);
        place(grdStandings[at], GridAt[at].x(), GridAt[at].y(), 6015, 3615);
        lblDivision[at]->hide();
        grdStandings[at]->hide();
    }
    place(chkUseGameSettingsReportColors, 600, 9900, 3600, 255);
    place(chkExpanded, 600, 10200, 2600, 255);
    place(chkOneLeague, 600, 10500, 3000, 255);
    chkExpanded->setChecked(true);
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    const int buttonX[] = {3300, 5100, 6900, 8700};
    CommandButton* const buttons[] = {chkExportExcel, chkExportHTML, chkExportText, chkPrint};
    for (int at = 0; at < 4; ++at) {
        place(buttons[at], buttonX[at], 10200, 1500, 600);
        addCommand(buttons[at]);
    }
    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    place(cmdCancel, 10500, 10200, 1500, 600);
    place(lblProgress, 3300, 9720, 5000, 255);
    lblLeadersBatting = addReportLink(QStringLiteral("lblLeadersBatting"), QStringLiteral("Batting Leaders"),
        ReportKind::BattingLeaders, 12300, 9720);
    lblLeadersPitching = addReportLink(QStringLiteral("lblLeadersPitching"), QStringLiteral("Pitching Leaders"),
        ReportKind::PitchingLeaders, 12300, 9960);
    lblTeamStats = addReportLink(
        QStringLiteral("lblTeamStats"), QStringLiteral("Team Stats"), ReportKind::TeamStats, 12300, 10200);
    lblLeagueStats = addReportLink(
        QStringLiteral("lblLeagueStats"), QStringLiteral("League Stats"), ReportKind::LeagueStats, 12300, 10440);

    Database& db = seasonDatabase(program);
    leagues_ = readLeagues(db);
    // The numbers of leagues and divisions decide whether each league gets a tab. The answer is
    // kept in tabs_, because the bar may be hidden later for the one-league list while the season
    // still has its tabs.
    tabs_ = standingsLeagueTabs(int(leagues_.size()), int(readDivisions(db).size()));
    if (tabs_) {
        // Tabs are added in the order of leagues_, so a tab's index is also its league's index;
        // exportAs counts on that.
        for (const LeagueEntry& league : leagues_)
            tabStandings->addTab(literalCaption(league.lgName));
        tabStandings->setCurrentIndex(0);
    }
    tabStandings->setVisible(tabs_);

    connect(tabStandings, &QTabBar::currentChanged, this, &frmStandings::refresh);
    connect(chkExpanded, &QCheckBox::toggled, this, &frmStandings::refresh);
    connect(chkOneLeague, &QCheckBox::toggled, this, &frmStandings::refresh);
    connectExportAndPrint(
        chkExportExcel, chkExportHTML, chkExportText, chkPrint, [this](ExportKind kind) { exportAs(kind); },
        [this] { print(); });
}

QString frmStandings::seasonName() const
{
    return program_.season.ActiveSeasonName;
}

// Builds the standings from the database on every call, using the current tab and the one-league
// tick. refresh and exportAs both come here, so a file follows the same choices as the window.
StandingsModel frmStandings::shownModel() const
{
    StandingsOptions options;
    // QTabBar answers -1 when no tab is current; that counts as the first league. Without tabs the
    // option keeps its default.
    if (tabs_)
        options.tabLeague = std::max(0, tabStandings->currentIndex());
    options.oneLeague = chkOneLeague->isChecked();
    return buildStandings(seasonDatabase(program_), options);
}

// Runs on a change of tab or of either standings box. It fills the grids and keeps the full
// titles, then leaves all placing to arrangeBlocks, which needs the visibility and column sizes
// set here.
void frmStandings::refresh()
{
    const StandingsModel model = shownModel();
    const bool expanded = chkExpanded->isChecked();
    const bool numbered = chkOneLeague->isChecked();
    // The one list is every league's: a league tab would choose nothing.
    tabStandings->setVisible(tabs_ && !numbered);
    const ReportColours colours = gridColours();
    // The loop runs over the four grids, not the blocks: with two blocks, grids 2 and 3 are hidden
    // and keep their old contents unseen.
    for (std::size_t at = 0; at < grdStandings.size(); ++at) {
        const bool shown = at < model.blocks.size();
        lblDivision[at]->setVisible(shown);
        grdStandings[at]->setVisible(shown);
        if (!shown)
            continue;
        // The whole title is kept apart from its label, since the label may later hold a shortened
        // one.
        titles_[at] = model.blocks[at].title;
        tables[at]->show(standingsGrid(model.blocks[at], expanded, numbered, colours));
        grdStandings[at]->applySizes();
    }
    arrangeBlocks();
}

// Each block's grid as large as its columns and rows: the blocks on the right stand clear of those
// on the left, the upper blocks end above the lower ones' titles, and every block above the
// controls at the foot of the window; only what does not fit scrolls.
void frmStandings::arrangeBlocks()
{
    const int gap = twipsToPixels(BlockGap);
    const int foot = chkUseGameSettingsReportColors->y() - gap;
    // isVisibleTo asks whether the widget would show if this window did. Plain isVisible would
    // answer false for every block while the window itself isn't on the screen yet.
    const bool lowerShown = grdStandings[2]->isVisibleTo(this) || grdStandings[3]->isVisibleTo(this);
    // Must come before the loop: it sets the column widths by which the grids are then fitted, and
    // tells how far the left blocks give way.
    const int leftShift = shareColumnWidths(gap);
    // Each left block is placed before its neighbour on the right, which reads the left one's
    // final edge.
    for (std::size_t at = 0; at < grdStandings.size(); ++at) {
        GridView* grid = grdStandings[at];
        QLabel* title = lblDivision[at];
        if (!grid->isVisibleTo(this))
            continue;
        // An earlier pass may have cut the title, so the full text goes back before its width is
        // measured.
        title->setText(titles_[at]);
        title->setToolTip(QString());
        // Starts from the laid out places, not the current ones; otherwise the shifts would add up
        // with every refresh.
        QRect gridAt = laidOutRect(grid);
        QRect titleAt = laidOutRect(title);
        const GridView* left = at % 2 == 1 ? grdStandings[at - 1] : nullptr;
        // A right block moves left with the others, but no closer than the gap. With leftShift 20,
        // a gap of 8, a left grid ending at 480 and a design left of 528, the choice is between
        // -20 and -40, so it moves by -20. Had the left grid ended at 530, it would move right by
        // 10.
        const int shift = left && left->isVisibleTo(this)
            ? std::max(-leftShift, left->geometry().right() + gap - gridAt.left())
            : -leftShift;
        gridAt.translate(shift, 0);
        titleAt.translate(shift, 0);
        title->setGeometry(titleAt.left(), titleAt.top(), std::max(titleAt.width(), title->sizeHint().width()),
            std::max(titleAt.height(), title->sizeHint().height()));
        // A title taller than its design pushes the grid down to the pixel row below it.
        grid->move(gridAt.left(), std::max(gridAt.top(), title->geometry().bottom() + 1));
        // An upper block ends a gap above the lower titles when a lower block is shown, and
        // otherwise may use the height down to the controls.
        const int bottom = at < 2 && lowerShown ? laidOutRect(lblDivision[2]).top() - gap : foot;
        grid->fitWithin(QPoint(width() - gap, bottom));
    }
    // Comes after the loop because the room for a title depends on the final place of the one
    // beside it.
    cutTitlesToTheirRoom(gap);
    keepClearOfCommands({chkUseGameSettingsReportColors, chkExpanded, chkOneLeague});
}

// A title longer than the room up to the title beside it (or the window's edge) is cut there, whole
// in its tooltip: the names of a league and a division can each be 50 characters long, and their
// titles ran into each other, neither readable.
void frmStandings::cutTitlesToTheirRoom(int gap)
{
    for (std::size_t at = 0; at < lblDivision.size(); ++at) {
        QLabel* title = lblDivision[at];
        if (!title->isVisibleTo(this))
            continue;
        const QLabel* beside = at % 2 == 0 && lblDivision[at + 1]->isVisibleTo(this) ? lblDivision[at + 1] : nullptr;
        // A left title ends a gap before the one on its right; with none beside it, and for the
        // right titles, the window's edge is the limit.
        const int room = (beside ? beside->x() : width()) - gap - title->x();
        // What the label needs besides its text. With a room of 200 and margins of 4 the text is
        // cut to 196, so that the label as a whole fits.
        const int margins = title->sizeHint().width() - title->fontMetrics().horizontalAdvance(title->text());
        if (title->sizeHint().width() <= room)
            continue;
        title->setText(title->fontMetrics().elidedText(titles_[at], Qt::ElideRight, room - margins));
        title->setToolTip(titles_[at]);
        // arrangeBlocks made the label as wide as its full text; it has to shrink too, or it would
        // still lie over its neighbour.
        title->resize(room, title->height());
    }
}

// One width for a column in every block, so that the blocks read as one table; what room the
// blocks side by side leave is shared among the columns, up to a blank each. Answers how far the
// blocks on the left move left of their design place when two blocks side by side need it.
int frmStandings::shareColumnWidths(int gap)
{
    std::vector<int> widths;
    for (const GridView* grid : grdStandings)
        if (grid->isVisibleTo(this))
            for (int col = 0; col < grid->model()->columnCount(); ++col) {
                // The list grows to the widest block's column count, with new entries starting at
                // 0. Each entry ends as the largest width that column has in a visible block.
                widths.resize(std::max(widths.size(), std::size_t(col + 1)));
                widths[std::size_t(col)] = std::max(widths[std::size_t(col)], grid->columnWidth(col));
            }
    if (widths.empty())
        return 0;
    const GridView& first = *grdStandings[0];
    // One block on the right, upper or lower, is enough to make the window two tables wide.
    const int across = grdStandings[1]->isVisibleTo(this) || grdStandings[3]->isVisibleTo(this) ? 2 : 1;
    const int table = std::accumulate(widths.begin(), widths.end(), 2 * first.frameWidth());
    const int left = laidOutRect(&first).left();
    // What remains of the width, negative when the tables don't fit. In a window of 1000 with a
    // gap of 8, a left of 24 and two tables of 500, spare is 1000 - 8 - 24 - 1000 - 8 = -40.
    int spare = width() - gap - left - across * table - (across - 1) * gap;
    // Blocks too wide even at the window's left edge give up the room of their longest name, down
    // to the names' design width: a name is cut rather than the figures of the blocks on the right,
    // which the printed page would lose.
    const int over = -spare - (left - gap);
    if (over > 0) {
        // The smaller of the two, so that a name column already under its design width gives a cut
        // of 0 and not a negative one.
        const int least = std::min(widths[0], twipsToPixels(first.grid().colWidth(0)));
        // Each table gives up an equal share, rounded up so that no pixel is left over: (24 + 1) /
        // 2 = 12. That takes spare from -40 to -16.
        const int cut = std::min(widths[0] - least, (over + across - 1) / across);
        widths[0] -= cut;
        spare += across * cut;
    }
    const int blank = first.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // Room left over is divided among the columns of all tables side by side: 60 pixels over two
    // tables of 10 columns give 3 each, but no more than one blank's width. A negative spare adds
    // nothing.
    const int extra = std::clamp(spare / (across * int(widths.size())), 0, blank);
    for (GridView* grid : grdStandings)
        if (grid->isVisibleTo(this))
            for (int col = 0; col < grid->model()->columnCount(); ++col)
                grid->setColumnWidth(col, widths[std::size_t(col)] + extra);
    // In the example this answers 16: the left table stands at 8, 488 wide, and the right one runs
    // from 504 to 992, a gap short of the window's edge.
    return spare < 0 ? std::min(left - gap, -spare) : 0;
}

void frmStandings::exportAs(ExportKind kind)
{
    ExportSpec spec;
    spec.command = QStringLiteral("Export Standings");
    spec.folder = seasonFolderPath(program_.app.DataPath, seasonName());
    QString proposed = seasonName();
    // The league's short name joins the file name when a tab really chooses the league. The
    // one-league list covers them all, and the index is checked against leagues_ before it is
    // used.
    if (tabs_ && !chkOneLeague->isChecked() && tabStandings->currentIndex() >= 0
        && tabStandings->currentIndex() < int(leagues_.size()))
        proposed += QLatin1Char('_') + leagues_[std::size_t(tabStandings->currentIndex())].shortName;
    spec.proposedName = proposed + QStringLiteral("_Standings");
    spec.filter = QStringLiteral("Tarquel PC Baseball Export Standings (*.%1)|*.%1").arg(exportExtension(kind));
    spec.questionLine = QStringLiteral("Click Yes to Export Standings to an existing file, otherwise Click No.");
    spec.errorLocation = QStringLiteral("frmStandings,Export,");
    const bool coloured = chkUseGameSettingsReportColors->isChecked();
    const ReportColours colours = gridColours();
    // The callback borrows this call's locals and so must run before exportAs returns.
    runExport(spec, QStringLiteral("Exporting Standings - Please Wait ..."), [&]() -> ExportBytes {
        // Read anew when the export runs, not taken from the grids. The Expanded box changes the
        // grids alone: its tick isn't handed to any of the writers.
        const StandingsModel model = shownModel();
        if (kind == ExportKind::Excel) {
            XlsxOutSheet sheet(QStringLiteral("Standings"));
            writeStandingsXlsx(model, Place::Window, coloured ? std::optional(colours) : std::nullopt, sheet);
            XlsxWriteResult result = xlsxWorkbookBytes({sheet});
            return {result.bytes, result.error};
        }
        ResultLines lines;
        if (kind == ExportKind::Html)
            writeStandingsPage(model, seasonName(),
                coloured ? std::optional(htmlColoursOf(colours.back, colours.fore)) : std::nullopt, lines);
        else
            writeStandingsText(model, lines);
        return {lines.bytes(), {}};
    });
}

// The two boxes that choose the list are named to runPrint with the commands and the tabs; the
// header, titles and grids are not.
void frmStandings::print()
{
    runPrint(QStringLiteral("Print Standings"),
        {PageOrientation::Landscape, 1.0,
            {chkExpanded, chkOneLeague, chkPrint, chkExportExcel, chkExportHTML, chkExportText, cmdCancel,
                tabStandings}});
}
