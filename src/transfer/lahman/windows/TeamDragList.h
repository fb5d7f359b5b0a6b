// A list of clubs on the import's first page: a press picks up the selected line, and the
// release of the button says where it was let go.
#pragma once

#include <QListWidget>

class TeamDragList : public QListWidget {
    Q_OBJECT
public:
    TeamDragList(const QString& name, QWidget* parent);

signals:
    // A button went down; the line under the pointer is already selected.
    void pressed();
    // A button came up at this point of the screen, over this list or elsewhere.
    void released(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // While a line is carried the pointer selects nothing else.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
