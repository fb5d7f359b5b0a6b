// The import's first page: the clubs of the Lahman database, chosen by dragging them (one or a
// selection of several) to "Teams for Import".
#pragma once

#include "transfer/lahman/windows/LahmanPage.h"

#include <QPointer>

#include <vector>

class LahmanWizard;
class TeamDragList;
class frmLahmanImportDupeID;

class frmLahmanImport2 : public LahmanPage {
    Q_OBJECT
public:
    explicit frmLahmanImport2(LahmanWizard& wizard);
    ~frmLahmanImport2() override;

    // The entry numbers of the lines of "Teams for Import", in list order.
    std::vector<int> droppedEntries() const;
    // Writes the line of that entry in "Teams for Import" again, after its season ID changed.
    void rewriteDroppedLine(int entry);

    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    TeamDragList* const lstTeams;
    TeamDragList* const lstDroppedItems;
    QLabel* const lblTeamCount;
    QLineEdit* const txtItem;
    CommandButton* const cmdNext;
    CommandButton* const cmdCancel;

private:
    void LoadLahmanTeams();
    void listPressed(TeamDragList* list);
    void listReleased(QPoint globalPos);
    void dropOn(TeamDragList* target);
    void nextClicked();
    void cancelClicked();

    LahmanWizard& wizard_;
    // The lines carried: the list they left and their entry numbers, in list order.
    TeamDragList* dragFrom_ = nullptr;
    std::vector<int> dragEntries_;
    QPointer<frmLahmanImportDupeID> dupeDialog_;
};
