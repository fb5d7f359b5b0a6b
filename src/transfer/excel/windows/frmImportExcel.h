// The workbook import window: one team per worksheet of a chart workbook, each imported into a
// new or existing season, with the chosen sheet shown beside its row boxes.
#pragma once

#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/ImportEntryChecks.h"

#include <QWidget>

#include <functional>
#include <memory>

class CommandButton;
class ExcelSeasonImport;
class GridTableModel;
class GridView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class XlsxSheet;
class XlsxWorkbook;
struct Program;

// Opened modeless from the main menu after the workbook is chosen; stays open after each import
// and returns to the main menu on Cancel (or Esc). The seasons it imports into are opened aside;
// the program's active season is never changed.
class frmImportExcel : public QWidget {
    Q_OBJECT
public:
    explicit frmImportExcel(Program& program, std::function<void()> returnToOpener = {}, QWidget* parent = nullptr);
    ~frmImportExcel() override;

    // Opens the workbook at the program's ImportWorkbookPath, proposes its name as the season's
    // and lists its worksheets in workbook order (each item's UserRole data is the sheet's number,
    // 1 for the first). A workbook that cannot be read is named in a warning; the list stays empty.
    void BuildImportExcelList();

    QLabel* const lblChooseImportTeam;
    QListWidget* const lstImportWorkSheets;
    QLabel* const lblBatterStart;
    QLineEdit* const txtBatterStartingRow;
    QLabel* const lblBatterEnd;
    QLineEdit* const txtBatterEndingRow;
    QLabel* const lblStarterStart;
    QLineEdit* const txtStarterStartingRow;
    QLabel* const lblStarterEnd;
    QLineEdit* const txtStarterEndingRow;
    QLabel* const lblRelieverStart;
    QLineEdit* const txtRelieverStartingRow;
    QLabel* const lblRelieverEnd;
    QLineEdit* const txtRelieverEndingRow;
    QLabel* const lblTeamID;
    QLineEdit* const txtTeamID;
    QLabel* const lblTeamShortName;
    QLineEdit* const txtTeamShortName;
    QLabel* const lblTeamFullName;
    QLineEdit* const txtTeamFullName;
    QLabel* const lblSeasonName;
    QLineEdit* const txtSeasonName;
    QLabel* const lblChooseSeason;
    QComboBox* const cmbSeason; // each item's UserRole data is the season's LeagueID
    QLabel* const lblTeamsInSeason;
    GridView* const grdTeams;
    CommandButton* const chkImportTeam;
    CommandButton* const chkCancel;
    CommandButton* const cmdCancel;
    QLabel* const lblProgress;
    GridView* const OLEWorkSheet; // the chosen sheet's A1:AK1050, read only

protected:
    // A box that takes the focus selects its whole text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadSeasonList();
    void LoadSeasonTeams();
    void worksheetChosen();
    void seasonChosen(int index);
    void importTeam();
    ImportEntries entries() const;
    QLineEdit* boxOf(ImportBox box) const;
    void showProgress(const QString& text);
    void warn(const QString& message, const QString& title);
    void leave();

    Program& program_;
    std::function<void()> returnToOpener_;
    std::unique_ptr<ExcelSeasonImport> import_;
    std::unique_ptr<XlsxWorkbook> workbook_;
    const XlsxSheet* sheet_ = nullptr;
    GridTableModel* preview_;
    GridTableModel* teams_;
    QString ImportWorkbookName;
    int ImportSheetIndex = 0;
    RowBlocks rows_;
};
