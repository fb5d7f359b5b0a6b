// The import games window: the games of an unpacked game archive that the active season can take,
// merged into it one game at a time.
#pragma once

#include "transfer/games/GameExportFiles.h"
#include "transfer/games/ImportPlan.h"

#include <QString>
#include <QWidget>

class CommandButton;
class LeagueOrganiser;
class QLabel;
class QListWidget;
class QPlainTextEdit;
struct Program;

// Opened by the league organiser once an archive is unpacked into the season's "Temp" folder; the
// organiser stays disabled until this window closes. It closes by Cancel, or by itself once no
// game is left to import, and empties the "Temp" folder whenever it closes.
class frmImportGames : public QWidget {
    Q_OBJECT
public:
    frmImportGames(Program& program, LeagueOrganiser& organiser, QWidget* parent = nullptr);

    // The window over the archive unpacked in "Temp", or nullptr when the archive's files cannot be
    // read (they have been refused as "Import file is not valid." with why, and "Temp" emptied):
    // the organiser then stays as it was, as for an archive that lacks a file.
    static frmImportGames* openOn(Program& program, LeagueOrganiser& organiser);

    QLabel* const Label2;
    QListWidget* const lstGames; // each entry's UserRole data is its GameID
    QLabel* const lblLeftOut; // "Games left out (...): N"; hidden when none
    QPlainTextEdit* const txtLeftOut; // below it, each game left out with why, read-only
    CommandButton* const chkSelectAll;
    CommandButton* const chkUnSelectAll;
    CommandButton* const chkImportGames;
    QLabel* const lblProgress;
    CommandButton* const cmdCancel;

private:
    void loadArchive();
    void BuildImportGameList();
    void showLeftOut();
    void setAllSelected(bool selected);
    void importClicked();
    void ImportSelectedGames(const std::vector<ImportGameEntry>& games);
    void leave();

    Program& program_;
    LeagueOrganiser& organiser_;
    QString tempFolder_;
    ImportedGameFiles files_;
    bool refused_ = false; // the archive does not fit the season: nothing can be imported
    bool notValid_ = false; // its files could not be read
    ImportPlan plan_;
    bool running_ = false;
};
