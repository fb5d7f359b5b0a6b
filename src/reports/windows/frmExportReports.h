// The export window: the reports of the season (or of its tournament) ticked and written at once
// into one workbook, HTML document or text file, or built into a web site.
#pragma once

#include "reports/export/ExportSeason.h"
#include "reports/windows/ReportWindow.h"

class CommandButton;
class QCheckBox;
class QLabel;
class QLineEdit;

class frmExportReports : public ReportWindow {
    Q_OBJECT
public:
    frmExportReports(Program& program, ReportWindows& reports);

    // The season as the commands read it, with the colours and ticks of the moment.
    ExportSeason exportSeason() const;
    ExportChoices choices() const;

    QLabel* Label2;
    QCheckBox* chkStandings;
    QLabel* lblStandings;
    QCheckBox* chkTeamVsTeam;
    QLabel* lblTeamVsTeam;
    QCheckBox* chkInterLeague;
    QLabel* lblInterLeague;
    QCheckBox* chkBattingLeaders;
    QLabel* lblBattingLeaders;
    QCheckBox* chkPitchingLeaders;
    QLabel* lblPitchingLeaders;
    QCheckBox* chkTeamStats;
    QLabel* lblTeamStats;
    QCheckBox* chkShowPitcherBat;
    QLabel* lblShowPitcherBat;
    QCheckBox* chkIncludeTeamLogo;
    QLabel* lblkIncludeTeamLogo;
    QCheckBox* chkLeagueStats;
    QLabel* lblLeagueStats;
    QCheckBox* chkGameResults;
    QLabel* lblGameResults;
    QCheckBox* chkInjuryReport;
    QLabel* lblInjuryReport;
    QCheckBox* chkUseGameSettingsReportColors;
    QLabel* lblUseGameSettingsReportColors;
    QLabel* Label1;
    QLineEdit* txtWebFolderName;
    CommandButton* chkExportExcel;
    CommandButton* chkExportHTML;
    CommandButton* chkExportText;
    CommandButton* chkBuildWebsite;
    // Stops the export or build that runs; shown only then, over Cancel.
    CommandButton* cmdStop;

private:
    class Progress;

    void exportAs(ExportForm form);
    void buildWebsite();
    // Runs a command's work with the commands and the ticks disabled, the progress window shown and
    // Stop offered.
    ExportRun running(const std::function<ExportRun(ExportProgress&)>& work);
    // "Export failed: ", what was being written and why, black on red; a failure of the web
    // folder without anything written (`bareRefusal`) as its own text. Nothing after a stop.
    void showFailure(const QString& title, const ExportRun& run, bool bareRefusal);

    std::vector<TeamListEntry> teams_;
    std::vector<LeagueEntry> leagues_;
    std::optional<BracketModel> bracket_;
    QString bracketUnreadable_;
    bool stopAsked_ = false;
};
