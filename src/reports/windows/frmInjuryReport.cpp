// The injury report window.
#include "reports/windows/frmInjuryReport.h"

#include "data/SeasonCaption.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWriter.h"
#include "program/Program.h"
#include "reports/games/InjuryWriters.h"
#include "reports/windows/GamesGrids.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabBar>

// Shows the injured batters and pitchers in one grid, switched by two tabs, and exports or prints
// them. The constructor reads both lists into injuries_ a single time; showTab builds the grid
// from one of them, while exportAs hands both to the writers whichever tab is up. A change in the
// database therefore doesn't reach a window that is already open. The lists must be read before
// the first showTab, and laidOut corrects the caption's height once the widgets have their places.
frmInjuryReport::frmInjuryReport(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::InjuryReport, QString(), QSize(13890, 9030), &ScreenSettings::InjuryS,
            NarrowScreenRule::MaximiseUnlessMinimised, LoneZero::StaysBlack, true})
    , lblHeader(new QLabel(program.season.ActiveSeasonName + QStringLiteral(" Injury Report"), this))
    , tabInjuries(new QTabBar(this))
    , lblInjuryHeader(new QLabel(this))
    , table(new GridTableModel(this))
    , grdInjuries(new GridView(this, table))
    , chkUseGameSettingsReportColors(new QCheckBox(this))
    , lblUseGameSettingsReportColors(new QLabel(QStringLiteral("Use Report Grid Colors for Export"), this))
    , chkExportExcel(new CommandButton(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(new CommandButton(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(new CommandButton(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkPrint(new CommandButton(QStringLiteral("chkPrint"), QStringLiteral("&Print"), this))
{
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Injury Report:  ")
        + withSeasonWord(program.season.ActiveSeasonName) + seasonKindEnding(source(), program.rules.TourneyType));
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    place(lblHeader, 4500, 120, 4800, 330);
    tabInjuries->setObjectName(QStringLiteral("tabInjuries"));
    tabInjuries->addTab(QStringLiteral("Batters"));
    tabInjuries->addTab(QStringLiteral("Pitchers"));
    place(tabInjuries, 2520, 600, 4200, 375);
    lblInjuryHeader->setObjectName(QStringLiteral("lblInjuryHeader"));
    lblInjuryHeader->setFont(windowsFont(QStringLiteral("Arial Narrow"), 9.75, true));
    place(lblInjuryHeader, 2400, 1080, 3000, 255);
    setUpListGrid(*grdInjuries, QStringLiteral("grdInjuries"));
    place(grdInjuries, 2400, 1320, 7010, 6330);
    place(lblProgress, 2400, 7770, 6000, 255);
    chkUseGameSettingsReportColors->setObjectName(QStringLiteral("chkUseGameSettingsReportColors"));
    // The setting is a number: anything but zero ticks the box. The tick is read again at export,
    // so changing it here affects this window's exports and not the setting.
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    place(chkUseGameSettingsReportColors, 120, 8100, 255, 255);
    lblUseGameSettingsReportColors->setObjectName(QStringLiteral("lblUseGameSettingsReportColors"));
    lblUseGameSettingsReportColors->setWordWrap(true);
    place(lblUseGameSettingsReportColors, 420, 8100, 1920, 600);
    CommandButton* const buttons[] = {chkExportExcel, chkExportHTML, chkExportText, chkPrint};
    // The lefts come out at 2400, 4200, 6000 and 7800, each button 1500 wide with 300 between;
    // Cancel at 9600 carries on the same row.
    for (int at = 0; at < 4; ++at) {
        place(buttons[at], 2400 + 1800 * at, 8100, 1500, 600);
        addCommand(buttons[at]);
    }
    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    place(cmdCancel, 9600, 8100, 1500, 600);

    injuries_ = buildInjuries(seasonDatabase(program), source());
    // Called by hand because adding the first tab made it current before the signal below was
    // connected. Without this call the grid would stay empty until the user changed tabs.
    showTab(0);
    connect(tabInjuries, &QTabBar::currentChanged, this, &frmInjuryReport::showTab);
    connectExportAndPrint(
        chkExportExcel, chkExportHTML, chkExportText, chkPrint, [this](ExportKind kind) { exportAs(kind); },
        [this] { print(); });
}

// Rebuilds the one shared table from the list already in memory; nothing is read from the database
// here.
void frmInjuryReport::showTab(int tab)
{
    // QTabBar reports -1 when it has no current tab. The grid then keeps what it shows.
    if (tab != 0 && tab != 1)
        return;
    const bool batters = tab == 0;
    // The new contents go in before applySizes, which has to work on the rows and columns of this
    // list and not of the one before.
    table->show(injuryGrid(batters ? injuries_.batters : injuries_.pitchers, gridColours()));
    grdInjuries->applySizes();
    lblInjuryHeader->setText(batters ? QStringLiteral("Injured Batters") : QStringLiteral("Injured Pitchers"));
}

void frmInjuryReport::laidOut()
{
    // The design lays the header 15 twips over the grid's top: a window shorter than it was made
    // for, or a taller font, would put its caption's foot under the grid. It then stands higher.
    const QRect label = lblInjuryHeader->geometry();
    // A text taller than its label is clipped to it, so the label's own height is the most that
    // counts.
    const int textHeight = std::min(lblInjuryHeader->sizeHint().height(), label.height());
    // The text stands in the vertical middle of the label, so its foot is the label's top plus
    // half of both heights. With a label at 72, 17 high, and a text 17 high, the foot is 89; a
    // grid at 88 gives 1 under, and the label moves to 71. With a text 15 high the foot is 88 and
    // nothing moves. After a move the foot equals the grid's top, so running this again changes
    // nothing.
    const int textFoot = label.top() + (label.height() + textHeight) / 2;
    if (const int under = textFoot - grdInjuries->y(); under > 0)
        lblInjuryHeader->move(label.left(), label.top() - under);
}

// Fills in the export's names and questions, then leaves the bytes to a callback that picks the
// writer by kind. Excel and text are written for Place::Window, and the page takes the season's
// name instead.
void frmInjuryReport::exportAs(ExportKind kind)
{
    const QString season = program_.season.ActiveSeasonName;
    ExportSpec spec;
    spec.command = QStringLiteral("Export Injury Report");
    spec.folder = seasonFolderPath(program_.app.DataPath, season);
    spec.proposedName = season + QStringLiteral("_Injury_Report");
    spec.filter = kind == ExportKind::Excel ? QStringLiteral("Tarquel Baseball Injury Report (*.xls)|*.xls")
        : kind == ExportKind::Html          ? QStringLiteral("Tarquel Baseball Injury Report (*.htm)|*.htm")
                                            : QStringLiteral("Tarquel Baseball Export Injury Report (*.txt)|*.txt");
    spec.questionLine = QStringLiteral("Click Yes to Export Injury Report to an existing file, otherwise Click No.");
    spec.questionScheme = DialogScheme::ConfirmDelete;
    spec.errorLocation = QStringLiteral("frmInjuryReport,Export,");
    const bool coloured = chkUseGameSettingsReportColors->isChecked();
    const ReportColours colours = gridColours();
    // The callback borrows kind, season, coloured and colours by reference, so it may run only
    // while exportAs itself is still running.
    runExport(spec, QStringLiteral("Exporting Injury Report - Please Wait ..."), [&]() -> ExportBytes {
        if (kind == ExportKind::Excel) {
            XlsxOutSheet sheet(QStringLiteral("Injury Report"));
            // An empty optional stands for an export without the grid's colours; the writer gets
            // them when the box is ticked.
            writeInjuryXlsx(injuries_, Place::Window, coloured ? std::optional(colours) : std::nullopt, sheet);
            XlsxWriteResult result = xlsxWorkbookBytes({sheet});
            return {result.bytes, result.error};
        }
        ResultLines lines;
        if (kind == ExportKind::Html)
            writeInjuryPage(injuries_, season,
                coloured ? std::optional(htmlColoursOf(colours.back, colours.fore)) : std::nullopt, lines);
        else
            writeInjuryText(injuries_, Place::Window, lines);
        // The page and the text have no error of their own to report, unlike the workbook above,
        // whose error travels with its bytes.
        return {lines.bytes(), {}};
    });
}

// The tab bar and the commands are named to runPrint; the header, the caption and the grid are
// not, and the grid holds the list of the current tab alone.
void frmInjuryReport::print()
{
    runPrint(QStringLiteral("Print Injury Report"),
        {PageOrientation::Portrait, 1.0,
            {tabInjuries, chkPrint, chkExportExcel, chkExportHTML, chkExportText, cmdCancel}});
}
