// The game results window.
#include "reports/windows/frmGameResults.h"

#include "data/SeasonCaption.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWriter.h"
#include "program/Program.h"
#include "reports/games/GameResultsWriters.h"
#include "reports/windows/GamesGrids.h"
#include "reports/windows/ReportTeamChoices.h"
#include "ui/controls/ResultFileLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace {

constexpr int GridGap = 60; // twips between the games and the progress line under them
constexpr std::uint32_t OpenedFileColour = 0x000040C0; // dark orange

// The title before a team is chosen; teamChosen replaces it entirely.
QString captionOf(const Program& program, Source source)
{
    return QStringLiteral("Tarquel PC Baseball - Game Results:  ") + withSeasonWord(program.season.ActiveSeasonName)
        + seasonKindEnding(source, program.rules.TourneyType);
}

} // namespace

// The games are read before buildGrid, which filters and shows them, and the signals are connected
// only after the team list is filled, so opening the window builds the grid once.
frmGameResults::frmGameResults(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::GameResults, QString(), QSize(13890, 9030), &ScreenSettings::GameResultsS,
            NarrowScreenRule::MaximiseAlways, LoneZero::StaysBlack, true})
    , lblHeader(new QLabel(program.season.ActiveSeasonName + QStringLiteral(" Game Results"), this))
    , Label2(new QLabel(QStringLiteral("Click on Results File to view Box Score and/or Score Sheet. "), this))
    , table(new GridTableModel(this))
    , grdResults(new GridView(this, table))
    , chkUseGameSettingsReportColors(new QCheckBox(this))
    , lblUseGameSettingsReportColors(new QLabel(QStringLiteral("Use Report Grid Colors for Export"), this))
    , lblAnother(new QLabel(QStringLiteral("Select a Team"), this))
    , cmbTeams(new QComboBox(this))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(new CommandButton(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
{
    setWindowTitle(captionOf(program, source()));
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    place(lblHeader, 4680, 120, 4560, 330);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 9.75, false));
    place(Label2, 2640, 600, 6960, 255);
    setUpListGrid(*grdResults, QStringLiteral("grdResults"));
    place(grdResults, 600, 960, 12410, 6330);
    place(lblProgress, 3750, 7650, 6000, 255);
    chkUseGameSettingsReportColors->setObjectName(QStringLiteral("chkUseGameSettingsReportColors"));
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    place(chkUseGameSettingsReportColors, 600, 7800, 255, 255);
    lblUseGameSettingsReportColors->setObjectName(QStringLiteral("lblUseGameSettingsReportColors"));
    lblUseGameSettingsReportColors->setWordWrap(true);
    place(lblUseGameSettingsReportColors, 900, 7800, 3600, 255);
    lblAnother->setObjectName(QStringLiteral("lblAnother"));
    place(lblAnother, 600, 8100, 2000, 255);
    cmbTeams->setObjectName(QStringLiteral("cmbTeams"));
    cmbTeams->setFont(windowsFont(QStringLiteral("Calibri"), 9.75, false));
    place(cmbTeams, 600, 8400, 2750, 345);
    CommandButton* const buttons[] = {chkExportExcel, chkExportHTML, chkExportText, chkPrint};
    // The buttons start at 3750, 5550, 7350 and 9150, each 1500 wide with 300 between them. The
    // last ends at 10650, which leaves the same gap before Cancel at 10950.
    for (int at = 0; at < 4; ++at) {
        place(buttons[at], 3750 + 1800 * at, 8100, 1500, 600);
        addCommand(buttons[at]);
    }
    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    place(cmdCancel, 10950, 8100, 1500, 600);

    Database& db = seasonDatabase(program);
    // Holds the games of all teams. Choosing a team filters this model and does not read the
    // database again, so it must not be narrowed itself.
    games_ = buildGameResults(db, source(), gameResultsPath(program.app.DataPath, program.season.ActiveSeasonName));
    buildGrid();
    for (const ReportTeamChoice& team : reportTeamChoices(db, source()))
        cmbTeams->addItem(team.caption, team.teamIdx);
    // Adding the first item selected it; clearing that leaves the whole season shown with no team
    // marked as chosen. teamChosen is not connected yet and so does not run.
    cmbTeams->setCurrentIndex(-1);

    connect(cmbTeams, &QComboBox::currentIndexChanged, this, &frmGameResults::teamChosen);
    connect(grdResults, &GridView::cellClicked, this, &frmGameResults::cellClicked);
    connectExportAndPrint(
        chkExportExcel, chkExportHTML, chkExportText, chkPrint, [this](ExportKind kind) { exportAs(kind); },
        [this] { print(); });
}

// The one place where the team filter is applied. The grid and the exports both take their games
// from here, so a file holds the same games as the window.
GameResultsModel frmGameResults::shownGames() const
{
    return gamesOfTeam(games_, FilterTeamIdx);
}

// The columns are sized after the new model is shown, because their widths depend on its texts,
// and the rows are fitted last.
void frmGameResults::buildGrid()
{
    table->show(gameResultsGrid(shownGames(), gridColours()));
    sizeColumns();
    fitGridToRoom();
}

// The columns take at least their texts' widths. A post season's file names are longer than the
// file columns: before the grid scrolls across, the club and date columns give up the room their
// texts leave spare.
void frmGameResults::sizeColumns()
{
    // Remembers the width these columns were made for; laidOut compares it to skip the work when
    // the width is unchanged.
    sizedWidth_ = grdResults->width();
    grdResults->setColumnFit(GridView::ColumnFit::AtLeastText);
    const int cols = table->grid().cols();
    // Hidden columns take no room on screen, so they count as 0.
    const auto total = [&] {
        int sum = 0;
        for (int col = 0; col < cols; ++col)
            sum += grdResults->isColumnHidden(col) ? 0 : grdResults->columnWidth(col);
        return sum;
    };
    // Room is always kept for the vertical scroll bar, whether or not it is showing. A grid 800
    // pixels wide with a frame of 1 and a scroll bar of 17 leaves 781 for the columns.
    const int room = grdResults->width() - 2 * grdResults->frameWidth()
        - grdResults->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdResults);
    int excess = total() - room;
    // Everything fits, so the widths just set stay as they are.
    if (excess <= 0)
        return;
    // The present widths must be saved before the fit changes: from then on columnWidth tells what
    // the texts alone need, and the difference is the spare room.
    std::vector<int> widths;
    for (int col = 0; col < cols; ++col)
        widths.push_back(grdResults->columnWidth(col));
    grdResults->setColumnFit(GridView::ColumnFit::Text);
    // Columns give in this order until the excess is gone. With an excess of 50 and spares of 30,
    // 40 and 20, the home column gives 30, the visitors 20 and the date nothing. If the spares
    // together are too small, the rest of the excess remains and the grid scrolls across.
    for (const int col : {GameResultsHomeCol, GameResultsVisitorsCol, GameResultsDateCol}) {
        // A column with no more than its text needs counts as 0 and never grows here.
        const int spare = std::max(0, widths[std::size_t(col)] - grdResults->columnWidth(col));
        const int given = std::min(spare, excess);
        widths[std::size_t(col)] -= given;
        excess -= given;
    }
    // The text fit above changed the other columns too, so each visible one gets its saved width
    // back, less what it gave.
    for (int col = 0; col < cols; ++col)
        if (!grdResults->isColumnHidden(col))
            grdResults->setColumnWidth(col, widths[std::size_t(col)]);
}

void frmGameResults::laidOut()
{
    // The grid grows with a maximised window, which gives the columns more room.
    if (grdResults->width() != sizedWidth_)
        sizeColumns();
    // Runs even when the width is unchanged, since the height available may have changed alone.
    fitGridToRoom();
    // A club's longest name reads whole in the team list, which moves left with what stands over
    // it rather than run under the export buttons.
    keepClearOfCommands({chkUseGameSettingsReportColors, lblUseGameSettingsReportColors, lblAnother, cmbTeams});
    // Moved to the window's edge, a name of wide letters can still be too long for the room.
    endListBeforeCommands(*cmbTeams);
}

// The games end on a whole row, as far down as the progress line under them allows.
void frmGameResults::fitGridToRoom()
{
    const int top = laidOutRect(grdResults).top();
    // The rectangles are in pixels, so the gap is converted first. With the constructor's places,
    // 7650 less 60 less 960 leaves 6630 twips for the games.
    grdResults->endOnWholeRows(laidOutRect(lblProgress).top() - twipsToPixels(GridGap) - top);
}

void frmGameResults::teamChosen(int index)
{
    if (index < 0)
        return;
    // Takes the caption up to its first bracket, including a space before it. The name serves the
    // title, the heading and the proposed export name.
    FilterTeamName = cmbTeams->itemText(index).section(QLatin1Char('('), 0, 0);
    setWindowTitle(QStringLiteral("Tarquel Baseball - Game Results: ") + FilterTeamName);
    lblHeader->setText(FilterTeamName + QStringLiteral(" Game Results"));
    // Must be set before buildGrid, which filters by it through shownGames.
    FilterTeamIdx = cmbTeams->itemData(index).toInt();
    buildGrid();
}

void frmGameResults::cellClicked(int row, int col)
{
    // Row 0 is the heading, and only the two file columns react to a click.
    if (row < 1 || (col != GameResultsFile1Col && col != GameResultsFile2Col))
        return;
    GridModel& grid = table->grid();
    // The colour is set in the shown model, so it marks opened files only until buildGrid replaces
    // that model, as choosing another team does.
    grid.setCellForeColor(row, col, OpenedFileColour);
    // The link of each file column stands in the column directly to its left.
    const QString link = grid.text(row, col - 1);
    if (!link.isEmpty())
        openResultFile(program_, link, QStringLiteral("Game Results"));
}

// Describes the dialogs and the file in `spec` and leaves the writing to a callback that returns
// the bytes, so the three formats share one path through runExport.
void frmGameResults::exportAs(ExportKind kind)
{
    const QString season = program_.season.ActiveSeasonName;
    ExportSpec spec;
    spec.command = QStringLiteral("Export Game Results");
    spec.folder = seasonFolderPath(program_.app.DataPath, season);
    // An index of 0 means no team is chosen. The season "1998" then proposes "1998_Game_Results";
    // with a team chosen its name takes the season's place.
    spec.proposedName = (FilterTeamIdx != 0 ? FilterTeamName : season) + QStringLiteral("_Game_Results");
    spec.filter = QStringLiteral("Tarquel Baseball Export Game Results (*.%1)|*.%1").arg(exportExtension(kind));
    spec.questionLine = QStringLiteral("Click Yes to Export Game Results to an existing file, otherwise Click No.");
    spec.questionScheme = DialogScheme::ReportQuestion;
    spec.errorLocation = QStringLiteral("frmGameResults,Export,");
    // Read before runExport starts, so the whole file is written with one setting. An unticked box
    // passes no colours to the writers, and the text form takes none either way.
    const bool coloured = chkUseGameSettingsReportColors->isChecked();
    const ReportColours colours = gridColours();
    runExport(spec, QStringLiteral("Exporting Game Results - Please Wait ..."), [&]() -> ExportBytes {
        const GameResultsModel model = shownGames();
        if (kind == ExportKind::Excel) {
            XlsxOutSheet sheet(QStringLiteral("Game Results"));
            writeGameResultsXlsx(model, Place::Window, coloured ? std::optional(colours) : std::nullopt, sheet);
            XlsxWriteResult result = xlsxWorkbookBytes({sheet});
            // The workbook's error travels with its bytes, so runExport receives a failure to
            // build it as well; the other two forms return an empty error.
            return {result.bytes, result.error};
        }
        ResultLines lines;
        if (kind == ExportKind::Html)
            writeGameResultsPage(model, season,
                coloured ? std::optional(htmlColoursOf(colours.back, colours.fore)) : std::nullopt, lines);
        else
            writeGameResultsText(model, lines);
        return {lines.bytes(), {}};
    });
}

void frmGameResults::print()
{
    // Only the date and the two teams go on the page.
    GridModel& grid = table->grid();
    // Looks at the whole season's games and not at the chosen team's. The same answer decides the
    // restoring below, so the file columns are put back exactly when they were squeezed.
    const bool collapse = !games_.games.empty();
    if (collapse) {
        // The width is changed in the model, and applySizes carries it to the grid before
        // printing.
        grid.setColWidth(GameResultsFile1Col, 1);
        grid.setColWidth(GameResultsFile2Col, 1);
        grdResults->applySizes();
    }
    runPrint(QStringLiteral("Print Game Results"),
        {PageOrientation::Portrait, 1.0,
            {Label2, chkPrint, chkExportExcel, chkExportHTML, chkExportText, cmdCancel, lblAnother, cmbTeams}});
    if (collapse) {
        // The standard widths go back into the model first. sizeColumns then repeats the fit to
        // the room, as the widths on screen before printing may have been adjusted ones.
        grid.setColWidth(GameResultsFile1Col, GameResultsFileWidth);
        grid.setColWidth(GameResultsFile2Col, GameResultsFileWidth);
        sizeColumns();
    }
}
