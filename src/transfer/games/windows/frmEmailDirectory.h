// The e-mail directory window: the recipients of exported games, added, changed and deleted.
#pragma once

#include "transfer/games/EmailDirectory.h"

#include <QWidget>

#include <functional>
#include <vector>

class CommandButton;
class GridView;
class QLabel;
class QLineEdit;
struct Program;

// Opened by the export window or the main menu, which disable themselves; Cancel hands back to
// the opener through returnToOpener. Every change is stored at once.
class frmEmailDirectory : public QWidget {
    Q_OBJECT
public:
    frmEmailDirectory(Program& program, std::function<void()> returnToOpener, QWidget* parent = nullptr);

    QLabel* const Label2;
    GridView* const grdDirectory; // row i is recipient i; the hidden column 0 holds the row's key
    QLabel* const lblRecipientName;
    QLineEdit* const txtRecipientName;
    QLabel* const lblRecipientAddress;
    QLineEdit* const txtRecipientAddress;
    QLabel* const lblRecipientTeam;
    QLineEdit* const txtRecipientTeam;
    QLabel* const lblRecipientIM;
    QLineEdit* const txtRecipientIM;
    CommandButton* const chkAddRecipient;
    CommandButton* const chkSaveRecipient;
    CommandButton* const chkDeleteRecipient;
    CommandButton* const cmdCancel;

    // The grid row of the recipient chosen; 0 for none.
    int SelectedRecipient() const { return selectedRecipient_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadEmailDirectory();
    // The directory read again, the boxes keeping what they hold (Save off: no row is theirs).
    void showDirectoryKeepingEntries();
    void gridClicked(int row);
    void gridDoubleClicked(int row);
    EmailRecipientEntry boxes() const;
    bool validated();
    void addClicked();
    void saveClicked();
    void deleteClicked();
    void leave();
    // The key of a grid row's recipient; 0 when the row holds none.
    qint64 rowKey(int row) const;
    void reportError(const char* event, const std::exception& error);

    Program& program_;
    std::function<void()> returnToOpener_;
    std::vector<EmailRecipientEntry> EmailRecipientList;
    int selectedRecipient_ = 0;
    // The recipient a double-click put into the boxes, whom Save changes; 0 while the boxes hold
    // none. A later click chooses whom Delete removes, not whom Save overwrites.
    qint64 editedRecipient_ = 0;
};
