// The workbook import window.
#include "transfer/excel/windows/frmImportExcel.h"

#include "data/SeasonCaption.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/ColorNumbers.h"
#include "platform/ui/GridTableModel.h"
#include "platform/ui/Palette.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "transfer/excel/ImportSeasonFlow.h"
#include "transfer/excel/SheetPreview.h"
#include "transfer/excel/windows/WorkbookWindowControls.h"
#include "ui/services/RemoveCloseMenu.h"
#include "vocabulary/DiceThrows.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

// Takes one team at a time from a worksheet of an Excel workbook into a season database. Opening
// the workbook fills the sheet list; a click on a sheet shows its preview and proposes row numbers
// in the boxes; the import then reads the boxes, so corrections by hand count, and passes them
// with the sheet to import_. The shared sheet_ tells whether there is anything to import: it is
// null until a sheet has been read and again once the workbook is dropped. BuildImportExcelList
// has to be called after construction, because the constructor opens no workbook.
constexpr std::uint32_t WindowBack = Palette::RoyalBlue;
constexpr std::uint32_t ListBack = rgbNumber(208, 223, 240);
constexpr int TeamsColumnWidth = 2675;
// In twips, used for the first geometry and again for the refit after each sheet. The grid starts
// at 4080, so it ends at 4080 + 4605 = 8685, just inside the window's 8790; a larger value needs a
// taller window.
constexpr int PreviewHeight = 4605;

// The limit holds for setText as well as for typing: a worksheet name of 25 characters leaves its
// first 20 in txtTeamShortName.
QLineEdit* box(const char* name, QRect place, int maxLength, QWidget* parent)
{
    auto* edit = named(new QLineEdit(parent), name, place);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

// teams_ and preview_ get their values inside the initializers of grdTeams and OLEWorkSheet,
// although they are declared after them. This works because neither has an initializer of its own;
// a default such as "= nullptr" in the class would run later and wipe the pointer. The widgets and
// models are children of the window, which deletes them.
frmImportExcel::frmImportExcel(Program& program, std::function<void()> returnToOpener, QWidget* parent)
    : QWidget(parent)
    , lblChooseImportTeam(whiteLabel("lblChooseImportTeam", QStringLiteral("Choose Team from Excel for Import"),
          twipsRect(360, 360, 3300, 255), this))
    , lstImportWorkSheets(named(new QListWidget(this), "lstImportWorkSheets", twipsRect(360, 600, 3300, 1530)))
    , lblBatterStart(whiteLabel(
          "lblBatterStart", QStringLiteral("Input Batter Starting Row"), twipsRect(4200, 360, 1200, 495), this))
    , txtBatterStartingRow(box("txtBatterStartingRow", twipsRect(5400, 480, 615, 285), 3, this))
    , lblBatterEnd(
          whiteLabel("lblBatterEnd", QStringLiteral("Input Batter Ending Row"), twipsRect(6300, 360, 1200, 495), this))
    , txtBatterEndingRow(box("txtBatterEndingRow", twipsRect(7500, 480, 615, 285), 3, this))
    , lblStarterStart(whiteLabel(
          "lblStarterStart", QStringLiteral("Input Starters Starting Row"), twipsRect(4200, 930, 1200, 615), this))
    , txtStarterStartingRow(box("txtStarterStartingRow", twipsRect(5400, 1080, 615, 285), 3, this))
    , lblStarterEnd(whiteLabel(
          "lblStarterEnd", QStringLiteral("Input Starters Ending Row"), twipsRect(6240, 930, 1215, 615), this))
    , txtStarterEndingRow(box("txtStarterEndingRow", twipsRect(7500, 1080, 615, 285), 3, this))
    , lblRelieverStart(whiteLabel(
          "lblRelieverStart", QStringLiteral("Input Reliever Starting Row"), twipsRect(4200, 1560, 1200, 615), this))
    , txtRelieverStartingRow(box("txtRelieverStartingRow", twipsRect(5400, 1680, 615, 285), 3, this))
    , lblRelieverEnd(whiteLabel(
          "lblRelieverEnd", QStringLiteral("Input Reliever Ending Row"), twipsRect(6300, 1560, 1200, 615), this))
    , txtRelieverEndingRow(box("txtRelieverEndingRow", twipsRect(7500, 1680, 615, 285), 3, this))
    , lblTeamID(
          whiteLabel("lblTeamID", QStringLiteral("Team ID       (3 char)"), twipsRect(4200, 2160, 1095, 450), this))
    , txtTeamID(box("txtTeamID", twipsRect(5400, 2280, 615, 285), 3, this))
    , lblTeamShortName(
          whiteLabel("lblTeamShortName", QStringLiteral("Team Short Name"), twipsRect(6300, 2160, 1095, 450), this))
    , txtTeamShortName(box("txtTeamShortName", twipsRect(7500, 2280, 2175, 285), 20, this))
    , lblTeamFullName(
          whiteLabel("lblTeamFullName", QStringLiteral("Team Full Name"), twipsRect(4200, 2760, 1095, 450), this))
    , txtTeamFullName(box("txtTeamFullName", twipsRect(5400, 2880, 3375, 285), 50, this))
    , lblSeasonName(whiteLabel("lblSeasonName", QStringLiteral("Season Name"), twipsRect(4200, 3360, 1095, 450), this))
    , txtSeasonName(box("txtSeasonName", twipsRect(5400, 3480, 2175, 285), 20, this))
    , lblChooseSeason(whiteLabel(
          "lblChooseSeason", QStringLiteral("Import to Existing Season"), twipsRect(8160, 3480, 1680, 450), this))
    , cmbSeason(named(new QComboBox(this), "cmbSeason", twipsRect(9840, 3480, 2535, 345)))
    , lblTeamsInSeason(
          whiteLabel("lblTeamsInSeason", QStringLiteral("Teams in Season"), twipsRect(9990, 360, 3135, 255), this))
    , grdTeams(new GridView(this, teams_ = new GridTableModel(this)))
    , chkImportTeam(new CommandButton(QStringLiteral("chkImportTeam"), QStringLiteral("&Import Team"), this))
    , chkCancel(new CommandButton(QStringLiteral("chkCancel"), QStringLiteral("Cancel"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , lblProgress(named(new QLabel(this), "lblProgress", twipsRect(60, 3720, 4935, 255)))
    , OLEWorkSheet(new GridView(this, preview_ = new GridTableModel(this)))
    , program_(program)
    , returnToOpener_(std::move(returnToOpener))
    , import_(std::make_unique<ExcelSeasonImport>(program))
{
    setObjectName(QStringLiteral("frmImportExcel"));
    // The window deletes itself once closed, so it must be created with new, and its opener must
    // not use the pointer after leave().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Import Season from Excel"));
    // CustomizeWindowHint drops the default title bar buttons and leaves the title alone, so the
    // way out is a Cancel button and with it leave(), which also brings the main menu back.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFixedSize(twipsSize(15240, 8790));
    setBackColor(*this, WindowBack);

    setBackColor(*lstImportWorkSheets, ListBack);
    grdTeams->setObjectName(QStringLiteral("grdTeams"));
    grdTeams->setGeometry(twipsRect(9990, 720, 3000, 2415));
    // The grid and its caption stay hidden until LoadSeasonTeams has a season to show.
    grdTeams->hide();
    lblTeamsInSeason->hide();
    for (CommandButton* button : {chkImportTeam, chkCancel})
        button->setColors(Palette::White, Palette::DarkBlue);
    chkImportTeam->setGeometry(twipsRect(13350, 720, 1500, 600));
    chkCancel->setGeometry(twipsRect(13350, 1800, 1500, 600));
    // Two Cancel buttons share one place. cmdCancel has the cancel role and answers Esc; chkCancel
    // is raised over it and is the one seen and clicked. Both lead to leave(), so move or resize
    // them together.
    cmdCancel->setGeometry(chkCancel->geometry());
    cmdCancel->setCancelRole();
    chkCancel->raise();
    lblProgress->setAlignment(Qt::AlignCenter);
    setForeColor(*lblProgress, Palette::Red);
    QFont progressFont = lblProgress->font();
    progressFont.setBold(true);
    progressFont.setItalic(true);
    lblProgress->setFont(progressFont);
    lblProgress->hide();
    OLEWorkSheet->setObjectName(QStringLiteral("OLEWorkSheet"));
    OLEWorkSheet->setGeometry(twipsRect(360, 4080, 14400, PreviewHeight));
    OLEWorkSheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The preview has none of the sheet's own column widths: a name reads whole in its column.
    OLEWorkSheet->setColumnFit(GridView::ColumnFit::AtLeastText);

    // The window's own eventFilter handles the focus of these boxes; a box added to the window
    // needs an entry here to select its text in the same way.
    for (QLineEdit* edit : {txtBatterStartingRow, txtBatterEndingRow, txtStarterStartingRow, txtStarterEndingRow,
             txtRelieverStartingRow, txtRelieverEndingRow, txtTeamID, txtTeamShortName, txtTeamFullName, txtSeasonName})
        edit->installEventFilter(this);
    for (QLineEdit* edit : {txtTeamID, txtTeamShortName, txtTeamFullName})
        keepOneLine(*edit);
    connect(lstImportWorkSheets, &QListWidget::itemClicked, this, &frmImportExcel::worksheetChosen);
    // activated comes only from a choice by the user. LoadSeasonList clears, fills and resets the
    // combo box, and with currentIndexChanged those steps would call seasonChosen as well.
    connect(cmbSeason, &QComboBox::activated, this, &frmImportExcel::seasonChosen);
    connect(chkImportTeam, &QPushButton::clicked, this, &frmImportExcel::importTeam);
    connect(chkCancel, &QPushButton::clicked, this, &frmImportExcel::leave);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImportExcel::leave);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowPicture(*this, QStringLiteral("Charts_Blue.jpg"));
    OLEWorkSheet->setEnabled(false);
    // A failure to read the seasons is logged and the window still opens, since a team can also be
    // imported under a season name typed into txtSeasonName.
    try {
        LoadSeasonList();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmImportExcel,Form_Load,"), error);
    }
    // Stays off until worksheetChosen has read a sheet.
    chkImportTeam->setEnabled(false);
}

// Defined here and not in the header, where ExcelSeasonImport and XlsxWorkbook are only forward
// declared: unique_ptr needs the complete types to delete them.
frmImportExcel::~frmImportExcel() = default;

void frmImportExcel::BuildImportExcelList()
{
    const QString path = program_.flags.ImportWorkbookPath;
    ImportWorkbookName = QFileInfo(path).fileName();
    // Only the last suffix is removed: "Spring.League.xlsx" proposes "Spring.League".
    import_->SelectedSeasonName = QFileInfo(path).completeBaseName();
    txtSeasonName->setText(import_->SelectedSeasonName);
    lstImportWorkSheets->clear();
    // sheet_ does not own its sheet, which came from workbook_. It is cleared before workbook_ is
    // replaced, so that it cannot point into a workbook that is gone; if the open fails, it stays
    // null and the import button stays off.
    sheet_ = nullptr;
    chkImportTeam->setEnabled(false);
    QString error;
    workbook_ = XlsxWorkbook::open(path, error);
    if (!workbook_) {
        warn(QStringLiteral("The workbook %1 cannot be read: %2").arg(path, error), ExcelImportTitle);
        return;
    }
    const QStringList& names = workbook_->sheetNames();
    for (int index = 0; index < names.size(); ++index) {
        auto* item = new QListWidgetItem(names[index], lstImportWorkSheets);
        item->setData(Qt::UserRole, index + 1);
    }
}

bool frmImportExcel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the selection is added here. The base class result lets the event go on to the box,
    // which still handles its focus as usual. The box is also the timer's context object, so the
    // call is dropped if the box is destroyed first.
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

// Runs at construction and after each successful import, which may have added a season. NOCASE
// sorts "alpha" before "Beta"; a plain binary order would put all capitals first.
void frmImportExcel::LoadSeasonList()
{
    cmbSeason->clear();
    Recordset seasons = program_.CommonDb->openRecordset(
        QStringLiteral("SELECT LeagueName, LeagueID FROM SeasonsDB ORDER BY LeagueName COLLATE NOCASE"));
    for (; !seasons.eof(); seasons.moveNext())
        cmbSeason->addItem(seasons.field(0).toText(), seasons.field(1).toLong());
    // The first item added to an empty combo box becomes current by itself. Resetting to -1 shows
    // that no season has been picked; txtSeasonName keeps its text.
    cmbSeason->setCurrentIndex(-1);
}

// Shows the teams of the season that import_ has open. DbError is left to the callers, which log
// it.
void frmImportExcel::LoadSeasonTeams()
{
    // Hidden first, so that neither a missing season nor a failed query leaves the teams of the
    // season before on view.
    grdTeams->hide();
    lblTeamsInSeason->hide();
    SeasonContext* season = import_->season();
    if (!season)
        return;
    Recordset teams
        = season->db().openRecordset(QStringLiteral("SELECT fullName, teamID FROM ZOLTTeams ORDER BY fullName"));
    auto grid = std::make_unique<GridModel>();
    grid->setCols(1);
    // The row count is fixed before the loop, which fills one row per record from row 0; there is
    // no heading row.
    grid->setRows(teams.recordCount());
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setColWidth(0, TeamsColumnWidth);
    // The names are white; on the grid's default white they could not be seen.
    grid->setBackColor(Palette::DarkGrey);
    for (int row = 0; !teams.eof(); teams.moveNext(), ++row) {
        // A team "Harbor Kings" with the ID "HBK" reads "Harbor Kings (HBK)"; blanks around either
        // stored text are trimmed.
        grid->setText(row, 0,
            teams.field(0).toText().trimmed() + QStringLiteral(" (") + teams.field(1).toText().trimmed()
                + QLatin1Char(')'));
        grid->setCellAlignment(row, 0, GridAlign::LeftTop);
        grid->setCellForeColor(row, 0, Palette::White);
    }
    teams_->show(std::move(grid));
    grdTeams->applySizes();
    lblTeamsInSeason->setText(QStringLiteral("Teams in ") + withSeasonWord(import_->SelectedSeasonName));
    lblTeamsInSeason->show();
    grdTeams->show();
}

// Reads the clicked sheet and resets the team boxes for it. On failure sheet_ is null, so
// importTeam would return at once even if it were called.
void frmImportExcel::worksheetChosen()
{
    QListWidgetItem* item = lstImportWorkSheets->currentItem();
    if (!item || !workbook_)
        return;
    ImportSheetIndex = item->data(Qt::UserRole).toInt();
    QString error;
    sheet_ = workbook_->sheet(item->text(), error);
    if (!sheet_) {
        // The boxes still hold the sheet read before, which Import Team no longer has to import.
        chkImportTeam->setEnabled(false);
        warn(QStringLiteral("The worksheet %1 cannot be read: %2").arg(item->text(), error), ExcelImportTitle);
        return;
    }
    // Both steps below run on the window's own thread, so the label has to be painted before they
    // start; showProgress does that.
    showProgress(QStringLiteral("Reading Excel data - Please Wait ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    preview_->show(sheetPreview(*sheet_));
    OLEWorkSheet->applySizes();
    OLEWorkSheet->endOnWholeRows(twipsToPixels(PreviewHeight));
    // These rows are only a proposal for the boxes. The import takes its rows from the boxes
    // through entries(), not from rows_.
    rows_ = FindRowBlocks(*sheet_);
    // Override cursors stack in Qt, so each set needs exactly one restore, done here before a
    // warning can appear.
    QApplication::restoreOverrideCursor();
    txtBatterStartingRow->setText(QString::number(rows_.BatterStartRow));
    txtBatterEndingRow->setText(QString::number(rows_.BatterEndRow));
    txtStarterStartingRow->setText(QString::number(rows_.StarterStartRow));
    txtStarterEndingRow->setText(QString::number(rows_.StarterEndRow));
    txtRelieverStartingRow->setText(QString::number(rows_.RelieverStartRow));
    txtRelieverEndingRow->setText(QString::number(rows_.RelieverEndRow));
    // The full name and the ID are not taken from the sheet, so those of the previous team must
    // not stay. The short name is proposed from the sheet's name, and the focus goes to the ID as
    // the first box to fill.
    txtTeamFullName->clear();
    txtTeamID->clear();
    chkImportTeam->setEnabled(true);
    lblProgress->hide();
    txtTeamShortName->setText(item->text());
    OLEWorkSheet->setEnabled(true);
    txtTeamID->setFocus();
    // Checked last, when the boxes are filled and the button is on: a problem with the rows found
    // does not block the sheet, because the rows can be corrected by hand.
    if (const QString problem = rowBlocksProblem(*sheet_, rows_); !problem.isEmpty())
        warn(problem, ExcelImportTitle);
}

// Picking a season copies its name to txtSeasonName, the box the import reads; the combo box
// itself is not read by entries().
void frmImportExcel::seasonChosen(int index)
{
    if (index < 0)
        return;
    const QString name = cmbSeason->itemText(index);
    txtSeasonName->setText(name);
    const QString error = import_->chooseSeason(name);
    // A season without its file cannot show teams; the import then makes it afresh.
    if (!error.isEmpty() && error != QLatin1String("Season database file not found."))
        warn(error, ExcelImportTitle);
    try {
        LoadSeasonTeams();
    } catch (const DbError& failure) {
        WriteErrorLog(program_, QStringLiteral("frmImportExcel,cmbSeason_Click,"), failure);
    }
}

// Takes the texts as typed, untrimmed and unconverted; a refusal from ImportTeamSheet names the
// box at fault, which boxOf turns back into a widget.
ImportEntries frmImportExcel::entries() const
{
    ImportEntries typed;
    typed.BatterStartingRow = txtBatterStartingRow->text();
    typed.BatterEndingRow = txtBatterEndingRow->text();
    typed.StarterStartingRow = txtStarterStartingRow->text();
    typed.StarterEndingRow = txtStarterEndingRow->text();
    typed.RelieverStartingRow = txtRelieverStartingRow->text();
    typed.RelieverEndingRow = txtRelieverEndingRow->text();
    typed.TeamID = txtTeamID->text();
    typed.TeamShortName = txtTeamShortName->text();
    typed.TeamFullName = txtTeamFullName->text();
    typed.SeasonName = txtSeasonName->text();
    return typed;
}

// There is no default label, so a compiler can warn when a new ImportBox value is not handled.
// SeasonName breaks to the final return, which means the result is never null.
QLineEdit* frmImportExcel::boxOf(ImportBox box) const
{
    switch (box) {
    case ImportBox::BatterStartingRow:
        return txtBatterStartingRow;
    case ImportBox::BatterEndingRow:
        return txtBatterEndingRow;
    case ImportBox::StarterStartingRow:
        return txtStarterStartingRow;
    case ImportBox::StarterEndingRow:
        return txtStarterEndingRow;
    case ImportBox::RelieverStartingRow:
        return txtRelieverStartingRow;
    case ImportBox::RelieverEndingRow:
        return txtRelieverEndingRow;
    case ImportBox::TeamID:
        return txtTeamID;
    case ImportBox::TeamShortName:
        return txtTeamShortName;
    case ImportBox::TeamFullName:
        return txtTeamFullName;
    case ImportBox::SeasonName:
        break;
    }
    return txtSeasonName;
}

void frmImportExcel::importTeam()
{
    if (!sheet_)
        return;
    const ImportEntries typed = entries();
    showProgress(QStringLiteral("Importing ") + typed.TeamShortName + QStringLiteral(" data - Please Wait ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Dice& dice = program_.dice();
    // The import gets its dice rolls through the lambda, which draws from the program's own dice
    // and converts each roll to int.
    const SheetImportOutcome outcome
        = import_->ImportTeamSheet(*sheet_, typed, [&dice] { return int(RandomRoll216(dice)); });
    QApplication::restoreOverrideCursor();
    lblProgress->hide();
    if (!outcome.ok()) {
        warn(outcome.refusal->message, outcome.refusal->title);
        // Not every refusal belongs to a box; without one the focus is left alone. selectAll is
        // called directly because a box that already has the focus gets no new FocusIn event.
        if (outcome.refusal->box) {
            QLineEdit* edit = boxOf(*outcome.refusal->box);
            edit->setFocus();
            edit->selectAll();
        }
        return;
    }
    // The import is already done at this point, so a failure to refresh the lists is only logged
    // and the success message still appears. The sheet and the boxes stay as they are for the next
    // import.
    try {
        LoadSeasonList();
        LoadSeasonTeams();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmImportExcel,ImportTeamSheet,"), error);
    }
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(outcome.message, MsgButtons::OKOnly, MsgIcon::None, ExcelImportTitle);
}

// repaint draws the label at once; update would wait for the event loop, which does not run during
// the work that follows.
void frmImportExcel::showProgress(const QString& text)
{
    lblProgress->setText(text);
    lblProgress->show();
    lblProgress->repaint();
}

// The colours are set before every message, here and in importTeam, so that a warning does not
// depend on the scheme the last message used.
void frmImportExcel::warn(const QString& message, const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

// After this import_ is null, and seasonChosen and importTeam must not run again. The opener's
// callback comes first and the main menu is only the fallback; close comes last because it also
// triggers the window's deletion.
void frmImportExcel::leave()
{
    import_.reset();
    workbook_.reset();
    sheet_ = nullptr;
    if (returnToOpener_)
        returnToOpener_();
    else if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    close();
}
