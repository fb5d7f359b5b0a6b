// One division's list of teams in the league organiser: a press carries the current team
// until the button is released over a list.
#pragma once

#include <QListWidget>

class DivisionList : public QListWidget {
    Q_OBJECT
public:
    DivisionList(int divIdx, QWidget* parent);
    int divIdx() const { return divIdx_; }

signals:
    // A button went down; the team under the pointer is already the current item.
    void pressed(int divIdx);
    // A button came up at this point of the screen, over this list or elsewhere.
    void released(QPoint globalPos);
    void doubleClicked(int divIdx);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // While a team is carried the pointer selects nothing else.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int divIdx_;
};
