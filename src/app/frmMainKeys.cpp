// The main menu on the keys: Tab to a command grid, the arrows to a row, Enter or Space to run the
// marked row, whether the keys or the mouse marked it.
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

bool byTheKeys(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace

bool frmMain::gridKeyEvent(MenuGrid which, QEvent* event)
{
    GridView* view = grid(which);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Filling the grids again hides the focused one for a moment: no person moved.
        if (!rebuilding_ && byTheKeys(static_cast<QFocusEvent*>(event)->reason())) {
            keyed_ = which;
            hoverGrid(which, view->row() >= 0 ? view->row() : 0);
        }
        return false;
    case QEvent::FocusOut: {
        // Only the person moves the keys' row elsewhere; a window opened from the row takes the
        // focus for a while, and the menu gives it back (returnToMainMenu).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (rebuilding_)
            return false;
        if (keyed_ == which
            && (byTheKeys(reason) || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason))
            keyed_.reset();
        // Tabbed away, to the exit button say, no row of the grid stays marked for Enter.
        if ((byTheKeys(reason) || reason == Qt::ShortcutFocusReason) && marked_ && marked_->grid == which)
            unhoverGrids();
        return false;
    }
    case QEvent::ShortcutOverride:
        // Ahead of the exit button's Enter.
        if (runsARow(*static_cast<QKeyEvent*>(event)) && gridTakesEnter(which)) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (runsARow(*static_cast<QKeyEvent*>(event)) && gridTakesEnter(which)) {
            runMarkedRow();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The grid's marked row takes Enter, and so does the row the keys reached that runs nothing. A
// grid without either, such as one that merely holds the focus the window gave it, leaves Enter
// to the exit button.
bool frmMain::gridTakesEnter(MenuGrid which) const
{
    return grid(which)->hasFocus() && ((marked_ && marked_->grid == which) || keyed_ == which);
}

void frmMain::runMarkedRow()
{
    const MenuCommand* command = marked_;
    if (!command)
        return;
    keysRan_ = command;
    runCommand(command->grid, command->row);
    // Nothing stayed open (a web page, a refusal, a file choice given up): the row is the keys'
    // still.
    if (isEnabled() && keysRan_ == command)
        giveRowBack(std::exchange(keysRan_, nullptr));
}

void frmMain::mouseOverRow(MenuGrid which, int row)
{
    keyed_.reset();
    keysRan_ = nullptr;
    hoverGrid(which, row);
    GridView* view = grid(which);
    if (marked_ && !view->hasFocus())
        view->setFocus(Qt::MouseFocusReason);
}

void frmMain::giveRowBack(const MenuCommand* command)
{
    if (!command)
        return;
    GridView* view = grid(command->grid);
    if (command->row >= view->grid().rows())
        return;
    view->setFocus(Qt::OtherFocusReason);
    view->setRow(command->row);
    keyed_ = command->grid;
    hoverGrid(command->grid, command->row);
}
