// The main menu on the keys alone: Tab to a command grid, the arrows to a row, Enter or Space to
// run it.
#include "app/frmMain.h"

#include "platform/forms/GridView.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

bool runsARow(const QKeyEvent& key)
{
    const bool runKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
    return runKey && !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
}

} // namespace

bool frmMain::gridKeyEvent(MenuGrid which, QEvent* event)
{
    GridView* view = grid(which);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            keyed_ = which;
            hoverGrid(which, view->row() >= 0 ? view->row() : 0);
        }
        return false;
    }
    case QEvent::FocusOut: {
        // Only the person moves the keys' row elsewhere; a window opened from the row takes the
        // focus for a while, and the menu gives it back (returnToMainMenu).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (keyed_ == which
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
                || reason == Qt::ShortcutFocusReason))
            keyed_.reset();
        return false;
    }
    case QEvent::ShortcutOverride:
        // Ahead of the exit button's Enter. A grid that merely holds the focus the window gave it
        // leaves Enter to that button.
        if (runsARow(*static_cast<QKeyEvent*>(event)) && keyed_ == which && view->hasFocus()) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (runsARow(*static_cast<QKeyEvent*>(event)) && keyed_ == which && view->hasFocus()) {
            if (view->row() >= 0)
                runCommand(which, view->row());
            return true;
        }
        return false;
    default:
        return false;
    }
}

void frmMain::giveKeyedRowBack()
{
    if (!keyed_)
        return;
    GridView* view = grid(*keyed_);
    view->setFocus(Qt::OtherFocusReason);
    hoverGrid(*keyed_, view->row());
}
