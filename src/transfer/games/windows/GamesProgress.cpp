/*
 * Keeps a window in its working state while chosen games are handled. Construction disables it,
 * sets a wait cursor and opens a progress window; finish undoes all three, and the destructor
 * calls it for any path that did not. In between, showGame moves the bar and the list's current
 * row and lets pending events run. Neither showGame nor showText may be called after finish, which
 * destroys the progress window they use.
 */
#include "transfer/games/windows/GamesProgress.h"

#include "ui/controls/ProgBar.h"
#include "ui/controls/frmProgress.h"

#include <QApplication>

GamesProgress::GamesProgress(QWidget& window, QListWidget& list, const QString& title, std::vector<int> gameIds)
    : window_(window)
    , list_(list)
    , gameIds_(std::move(gameIds))
    , progress_(std::make_unique<frmProgress>())
{
    window_.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    progress_->setWindowTitle(title);
    progress_->ProgBar1->setMin(0);
    progress_->ProgBar1->setMax(int(gameIds_.size()));
    progress_->ProgBar1->setValue(0);
    progress_->show();
}

GamesProgress::~GamesProgress()
{
    finish();
}

void GamesProgress::showGame(int done, const QString& text)
{
    progress_->ProgBar1->setValue(done);
    if (done < int(gameIds_.size())) {
        // NoUpdate moves the current row without touching the selection, so the user's chosen
        // games stay selected.
        for (int row = 0; row < list_.count(); ++row)
            if (list_.item(row)->data(Qt::UserRole).toInt() == gameIds_[std::size_t(done)])
                list_.setCurrentRow(row, QItemSelectionModel::NoUpdate);
        progress_->showProgressText(text);
    }
    QCoreApplication::processEvents();
}

void GamesProgress::showText(const QString& text)
{
    progress_->showProgressText(text);
}

void GamesProgress::finish()
{
    // A second call stops here, so the cursor set in the constructor is restored only once.
    if (!progress_)
        return;
    progress_.reset();
    QApplication::restoreOverrideCursor();
    window_.setEnabled(true);
}

void selectAllGames(QListWidget& list, bool selected)
{
    if (selected)
        list.selectAll();
    else
        list.clearSelection();
}
