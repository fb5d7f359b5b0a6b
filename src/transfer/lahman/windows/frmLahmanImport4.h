// The import's third page: the choices to confirm, and Import, which builds the season.
#pragma once

#include "transfer/lahman/windows/LahmanPage.h"

class LahmanWizard;
struct ImportOptionsSummary;

class frmLahmanImport4 : public LahmanPage {
    Q_OBJECT
public:
    explicit frmLahmanImport4(LahmanWizard& wizard);

    // What the options page's Next writes here.
    void showSummary(const QString& teamsText, const ImportOptionsSummary& summary);
    // The page shown again after a finish that failed, its Import offered for another try.
    void offerImportAgain();

    QLabel* const Label1;
    QLabel* const lblTeams;
    QLabel* const lblLeagueName;
    QLabel* const lblIPFilter;
    QLabel* const lblABFilter;
    QLabel* const lblColors;
    QLabel* const lblIncludeYear;
    QLabel* const lblFreeAgents;
    CommandButton* const cmdImport;
    CommandButton* const cmdPrev;
    CommandButton* const cmdCancel;

private:
    // Shows the progress window, imports the chosen clubs and hands over to the finish page; a
    // failure ends the wizard with its message. The buttons do nothing until it is over.
    void importClicked();
    void prevClicked();
    void cancelClicked();
    void setButtonsEnabled(bool enabled);

    LahmanWizard& wizard_;
    bool importing_ = false;
};
