// The dialog that asks for new team IDs when two clubs chosen for import would share one.
#pragma once

#include "transfer/lahman/import/LahmanTeamList.h"
#include "transfer/lahman/windows/LahmanPage.h"

class LahmanWizard;
class frmLahmanImport2;

// Shown modeless while the first page is disabled; left only by a valid OK, which enables the
// page again. The user then presses Next again, and the page checks all IDs anew.
class frmLahmanImportDupeID : public LahmanPage {
    Q_OBJECT
public:
    frmLahmanImportDupeID(LahmanWizard& wizard, frmLahmanImport2& teamsPage, DuplicateTeamPair pair);

    QLabel* const lblDupeMsg;
    QLabel* const lblDupeID1;
    QLineEdit* const txtTeamID1;
    QLabel* const lblDupeID2;
    QLineEdit* const txtTeamID2;
    CommandButton* const cmdOkay;

private:
    void okayClicked();

    LahmanWizard& wizard_;
    frmLahmanImport2& teamsPage_;
    DuplicateTeamPair pair_;
};
