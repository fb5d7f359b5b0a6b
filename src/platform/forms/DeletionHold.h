// A window that deletes itself when closed, held while something of it runs the event loop (a
// click whose box or dialog stands open, where a game's end may close the window).
#pragma once

class QEvent;
class QWidget;

class DeletionHold {
public:
    explicit DeletionHold(QWidget& window)
        : window_(window)
    {
    }
    // Closed while held, the window is deleted once the last hold is released, not under it.
    void hold();
    void release();
    // The window's event() tells each Close event after handling it (and no other event: one may
    // have deleted the window).
    void closeHandled(const QEvent& close);

    // A hold for the life of a scope.
    class Scope {
    public:
        explicit Scope(DeletionHold& hold)
            : hold_(hold)
        {
            hold_.hold();
        }
        ~Scope() { hold_.release(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DeletionHold& hold_;
    };

private:
    QWidget& window_;
    int holds_ = 0;
    bool closed_ = false;
};
