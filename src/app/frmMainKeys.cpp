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

// Whether the keys are the grid's: it has the focus and the person came to it with them. A grid
// that merely holds the focus the window gave it leaves Enter to the exit button.
bool keysAreTheGrids(const GridView& view)
{
    return view.hasFocus() && view.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace

bool frmMain::gridKeyEvent(MenuGrid which, QEvent* event)
{
    GridView* view = grid(which);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            hoverGrid(which, view->row() >= 0 ? view->row() : 0);
        return false;
    }
    case QEvent::ShortcutOverride:
        // Ahead of the exit button's Enter.
        if (runsARow(*static_cast<QKeyEvent*>(event)) && keysAreTheGrids(*view)) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (runsARow(*static_cast<QKeyEvent*>(event)) && keysAreTheGrids(*view)) {
            if (view->row() >= 0)
                runCommand(which, view->row());
            return true;
        }
        return false;
    default:
        return false;
    }
}
