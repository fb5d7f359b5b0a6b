// A list of clubs on the import's first page: lines are selected as in any list (Shift and Ctrl
// with a click, Ctrl+A for all), a press picks up the selected lines, and the release of the
// button says where they were let go.
#pragma once

#include <QListWidget>

class TeamDragList : public QListWidget {
    Q_OBJECT
public:
    TeamDragList(const QString& name, QWidget* parent);

signals:
    // A button went down; the lines to carry are selected, the one under the pointer current.
    void pressed();
    // A button came up at this point of the screen, over this list or elsewhere.
    void released(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // While lines are carried the pointer selects nothing else.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A plain press on a line of a selection of several keeps the selection, to carry it; let go
    // over this list again (a click), it leaves that line alone selected.
    QPersistentModelIndex pressedInSelection_;
};
