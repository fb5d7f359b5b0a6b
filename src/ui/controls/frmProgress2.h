// The progress window of quick play, play-to runs and chart generation: one centred line.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// What the window's loading looks at of the game and the run that opens it.
struct Progress2Load {
    bool GameIsOver = false;
    bool PlayToActive = false;
    bool QuickPlayActive = false;
};

// Callers show the window, set each step's text with showProgressText, set the caption and
// colours as their task wants, and hide or delete it at the end. The window cannot be closed by
// the user, except when it is loaded hidden at the end of a quick-play game.
class frmProgress2 : public QWidget {
    Q_OBJECT
public:
    // Loading while a game is over hides the window; when moreover quick play runs without a
    // play-to run, the load ends there (the window keeps its close box and is not centred).
    explicit frmProgress2(const Progress2Load& load = {}, QWidget* parent = nullptr);

    // Puts the text in lblProgress and repaints the window and the label at once.
    void showProgressText(const QString& text);

    // The scheduled-games window of a play-to run and the run's two flags, so that the space
    // bar on this window brings a minimised run back: when preSchedGame is minimised and both
    // flags are set, both windows are shown normally and PlayToMinimized is cleared.
    void attachPlayToRun(QWidget* preSchedGame, bool& PlayToActive, bool& PlayToMinimized);

    QLabel* const lblProgress;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> preSchedGame_;
    bool* playToActive_ = nullptr;
    bool* playToMinimized_ = nullptr;
};
