// The one-line progress window.
#include "ui/controls/frmProgress2.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QKeyEvent>
#include <QLabel>

// Builds the one-line progress window and, during a play-to run, lets the space bar bring the
// minimised windows back. The load values are read once, in the constructor, and may end it early.
// attachPlayToRun must come before the space bar has any effect.
frmProgress2::frmProgress2(const Progress2Load& load, QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , lblProgress(new QLabel(QStringLiteral("Label1"), this))
{
    setObjectName(QStringLiteral("frmProgress2"));
    setWindowTitle(QStringLiteral("Finalize League Settings"));
    setFixedSize(twipsSize(9675, 1995));
    setBackColor(*this, 0x808080);

    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setGeometry(twipsRect(150, 600, 9390, 900));
    lblProgress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblProgress->setWordWrap(true);
    lblProgress->setFont(windowsFont(QStringLiteral("Verdana"), 9, true));
    setForeColor(*lblProgress, 0x0000C0);

    if (load.GameIsOver) {
        hide();
        if (!load.PlayToActive && load.QuickPlayActive)
            return;
    }
    RemoveCloseMenu(this);
    centreOnScreen(*this);
}

void frmProgress2::showProgressText(const QString& text)
{
    lblProgress->setText(text);
    repaint(); // the label with it: the work that follows may keep the event loop from painting
}

void frmProgress2::attachPlayToRun(QWidget* preSchedGame, bool& PlayToActive, bool& PlayToMinimized)
{
    preSchedGame_ = preSchedGame;
    // Addresses are kept, not values, so that a key press sees the flags as they are then; both
    // flags must outlive this window or the scheduled-games window.
    playToActive_ = &PlayToActive;
    playToMinimized_ = &PlayToMinimized;
}

void frmProgress2::keyPressEvent(QKeyEvent* event)
{
    // preSchedGame_ is tested first: it is null until attachPlayToRun has been called, and so
    // guards the two flag pointers read after it.
    if (event->key() == Qt::Key_Space && preSchedGame_ && preSchedGame_->isMinimized() && *playToActive_
        && *playToMinimized_) {
        preSchedGame_->showNormal();
        showNormal();
        *playToMinimized_ = false;
        return;
    }
    QWidget::keyPressEvent(event);
}
