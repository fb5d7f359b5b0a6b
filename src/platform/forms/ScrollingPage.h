// The page of a window whose controls stand at fixed places: it scrolls inside a window that the
// screen leaves smaller than the controls need.
#pragma once

#include <QScrollArea>
#include <QSize>

// Holds a window's controls on a page. While the window is at least the page's least size the page
// fills it exactly and nothing scrolls; a window shorter or narrower shows the page at that size
// with a scroll bar at its right or foot, so that every control stays whole and can be reached. The
// controls keep the places they had in the window, now on the page; the window's picture and
// colour show through the page and scroll area, which draw no background of their own.
class ScrollingPage : public QScrollArea {
public:
    // Moves the window's child widgets onto the page, in their order and each shown or hidden as it
    // was, and fills the window from then on, following its size.
    explicit ScrollingPage(QWidget& window);

    QWidget* page() const { return widget(); }
    // The page is never smaller than `size` (pixels): the window scrolls to what lies beyond it.
    void setLeastSize(QSize size);
    QSize leastSize() const { return least_; }
    // The page's size for the window's size now: the room inside the window, beside any scroll bar
    // it needs, or the least size where that is larger.
    QSize pageSize() const;
    // Whether the window is smaller than the page: a scroll bar shows.
    bool scrolls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The keys and the wheel scroll only a page that needs it; else they go on to the window.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitWindow();

    QWidget& window_;
    QSize least_;
};
