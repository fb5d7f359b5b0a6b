// The import's second page: the season's name, the filters and the options.
#pragma once

#include "transfer/lahman/windows/LahmanPage.h"

class LahmanWizard;

class frmLahmanImport3 : public LahmanPage {
    Q_OBJECT
public:
    explicit frmLahmanImport3(LahmanWizard& wizard);

    // The clubs chosen on the first page, as its Next wrote them.
    void showSelectedTeams(const QString& teamsText);

    QLabel* const Label1;
    QLabel* const lblSelected;
    QLabel* const lblTeams;
    QLabel* const Label2;
    QLineEdit* const txtLeagueName;
    QLabel* const Label3;
    QLineEdit* const txtMinIP;
    QLabel* const Label4;
    QLineEdit* const txtMinAB;
    QCheckBox* const chkColors;
    QCheckBox* const chkIncludeYear;
    QCheckBox* const chkFreeAgents;
    CommandButton* const cmdNext;
    CommandButton* const cmdPrev;
    CommandButton* const cmdCancel;

private:
    void nextClicked();
    void prevClicked();
    void cancelClicked();
    // CheckSeasonExists: true to go on (no season of the name, or the user agreed to override it).
    bool confirmOverride(const QString& seasonName);

    LahmanWizard& wizard_;
};
