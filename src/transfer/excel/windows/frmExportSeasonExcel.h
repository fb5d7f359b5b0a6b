// The chart export window: a season of the seasons list (any, not only the active one), some of
// its teams, and a workbook with one printable sheet of charts per team.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class CommandButton;
class QCheckBox;
class QLabel;
class QListWidget;
class SeasonContext;
struct Program;

// Opened modeless from the main menu; it stays open after each export and returns to the main
// menu on Cancel (or Esc). The chosen season is opened aside, never made active, and closed on
// the next choice or on Cancel.
class frmExportSeasonExcel : public QWidget {
    Q_OBJECT
public:
    explicit frmExportSeasonExcel(
        Program& program, std::function<void()> returnToOpener = {}, QWidget* parent = nullptr);
    ~frmExportSeasonExcel() override;

    QLabel* const Label2;
    QListWidget* const lstOrgs; // each item's UserRole data is the season's LeagueID
    QLabel* const Label1;
    QListWidget* const lstTeams; // each item's UserRole data is the team's TeamIdx
    QCheckBox* const chkExcludeInactive;
    QLabel* const lblExcludeInactive;
    CommandButton* const chkExportExcel;
    CommandButton* const chkCancel;
    CommandButton* const cmdCancel;

    void LoadSeasonList();

private:
    void seasonChosen();
    void selectAllTeams();
    void exportTeams();
    void warn(const QString& message);
    void leave();

    Program& program_;
    std::function<void()> returnToOpener_;
    std::unique_ptr<SeasonContext> season_;
    qint16 ExportSeasonID = 0;
    QString ExportSeasonName;
};
