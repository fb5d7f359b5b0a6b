// The create-season window the chart editor opens: a new season from the template under a
// typed name, replacing the database of a season of that name once the user agrees.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class CommandButton;
class QLabel;
class QLineEdit;
struct Program;

// What the opener (the chart editor) learns from the window.
struct CreateSeasonHooks {
    // The typed name, once it passed the checks and the replacement of a season of that name was
    // agreed: the season the opener works with from now on.
    std::function<void(const QString& name)> nameChosen;
    // The season was created with this LeagueID: the opener lists its seasons again and switches
    // to it.
    std::function<void(qint32 leagueId)> created;
    // The create failed after nameChosen: a season of that name was put back as it was, and the
    // opener may take it up again.
    std::function<void(const QString& name)> notCreated;
};

// Shown modeless after the opener disabled itself; both ways out enable the opener again (Cancel
// also gives it the focus). The window's close box does nothing.
class frmCreateSeason : public QDialog {
    Q_OBJECT
public:
    frmCreateSeason(Program& program, QWidget* opener, CreateSeasonHooks hooks = {});

    QLabel* const lblHeading;
    QLabel* const lblLeagueName;
    QLineEdit* const txtLeagueName;
    CommandButton* const chkCreateSeason;
    CommandButton* const chkCancel;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void createClicked();
    void cancelClicked();

    Program& program_;
    QPointer<QWidget> opener_;
    CreateSeasonHooks hooks_;
};
