// The progress window of tasks that count their work: a line of text above a progress bar.
#pragma once

#include <QWidget>

class QLabel;
class ProgBar;

// Callers set ProgBar1's Min to 0, then its Max to the number of units, then its Value; give
// the window their task's title as caption (or keep "Database Import Progress"); show it; set the
// text of each unit with showProgressText and advance the bar; and delete the window at the end.
// The window cannot be closed by the user.
class frmProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    // Puts the text in lblProgress and repaints it at once, for work that holds the event loop.
    void showProgressText(const QString& text);

    QLabel* const lblProgress;
    QLabel* const Label1;
    ProgBar* const ProgBar1;
};
