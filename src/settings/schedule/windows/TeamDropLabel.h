// A label that takes a team dragged from a team list.
#pragma once

#include <QLabel>

// Accepts a drop of items dragged from a list box and reports it; what was dragged is the
// dragging window's to know.
class TeamDropLabel : public QLabel {
    Q_OBJECT
public:
    TeamDropLabel(const QString& name, const QString& caption, QWidget* parent);

signals:
    void dropped();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The form of the data a list box drags.
inline constexpr char ListItemsMimeType[] = "application/x-qabstractitemmodeldatalist";
