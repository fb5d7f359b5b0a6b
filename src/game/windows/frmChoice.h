// The decision window: a choice between two moves (sacrifice or squeeze, steal of second or of
// home) or Cancel, shown over the game screen while the game waits for the answer.
#pragma once

#include "game/seams/Prompter.h"

#include <QDialog>

class CommandButton;
class QLabel;

class frmChoice : public QDialog {
    Q_OBJECT
public:
    frmChoice(const ChoiceRequest& request, QWidget* parent = nullptr);

    // Shows the request over `parent` and answers the button pressed.
    static Choice choose(const ChoiceRequest& request, QWidget* parent);
    Choice answer() const { return answer_; }

    QLabel* const lblBanner;
    CommandButton* const chkBase;
    CommandButton* const chkHome;
    CommandButton* const cmdCancel;

private:
    void answerWith(Choice choice);

    Choice answer_ = Choice::Cancel;
};
