// A disabled scroll area cannot be scrolled, as its own scroll bars are disabled with it: what lies
// past its edge is out of reach. While the area is disabled (and its parent is not), enabled
// stand-ins lie over its own scroll bars and move them (the wheel over the area too), so that the
// area can still be looked over though not used.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QScrollBar;

class StandInScrollBars : public QObject {
    Q_OBJECT
public:
    // Watches `area`, which must outlive the watcher: its owner deletes the watcher while the area
    // is still whole, not while the area's children are destroyed.
    explicit StandInScrollBars(QAbstractScrollArea& area);
    ~StandInScrollBars() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The stand-in for the area's scroll bar of that orientation, once one was needed.
    QScrollBar* standIn(Qt::Orientation orientation) const;
    QScrollBar* own(Qt::Orientation orientation) const;
    void watch(QScrollBar& bar);
    void refresh();
    void refresh(Qt::Orientation orientation);

    QAbstractScrollArea& area_;
    QPointer<QScrollBar> horizontal_;
    QPointer<QScrollBar> vertical_;
};
