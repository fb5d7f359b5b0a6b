// The reminder window: a pitcher near his rest limit or due to bat, or the walk-off win, shown
// over the game screen until OK. The screen keeps one and shows it again for each reminder.
#pragma once

#include <QWidget>

#include <functional>

class CommandButton;
class QLabel;

class frmReminder : public QWidget {
    Q_OBJECT
public:
    // `acknowledged` runs when OK hides the window (the game screen enables itself again).
    explicit frmReminder(std::function<void()> acknowledged);

    // A reminder replaces the title and text of the one shown, if any.
    void showReminder(const QString& title, const QString& text);

    QLabel* const lblReminder;
    CommandButton* const cmdOK;

private:
    void cmdOK_Click();

    std::function<void()> acknowledged_;
};
