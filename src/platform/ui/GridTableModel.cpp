// The table model over a grid that is replaced whole.
#include "platform/ui/GridTableModel.h"

// Stands between a view and a GridModel so that the grid can be exchanged while the view keeps one
// model. Reads are handed to the current grid with the index translated, and the grid's change
// signals are passed on as this model's own. follow() makes those connections and must run once
// for each new grid, as the constructor and show() do. grid_ is never null, which the reading
// methods rely on.
GridTableModel::GridTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , grid_(std::make_unique<GridModel>())
{
    follow();
}

GridTableModel::~GridTableModel() = default;

void GridTableModel::show(std::unique_ptr<GridModel> grid)
{
    if (!grid)
        return;
    // The reset must begin while the old grid is still in place and end once the new one is
    // connected, so that views never read a half-made exchange.
    beginResetModel();
    grid_->disconnect(this);
    // This deletes the old grid, so references taken from grid() earlier are no longer valid.
    grid_ = std::move(grid);
    follow();
    endResetModel();
}

// Passes on what the grid reports of its own changes, with this model's indices.
void GridTableModel::follow()
{
    GridModel* grid = grid_.get();
    connect(grid, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            // An index belongs to the model that made it. Views of this model need its own
            // indices, so they are rebuilt from row and column.
            emit dataChanged(index(from.row(), from.column()), index(to.row(), to.column()), roles);
        });
    connect(grid, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(grid, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(grid, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(grid, &QAbstractItemModel::rowsAboutToBeInserted, this,
        [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(grid, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(grid, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(grid, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(grid, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { emit layoutAboutToBeChanged(); });
    connect(grid, &QAbstractItemModel::layoutChanged, this, [this] { emit layoutChanged(); });
}

int GridTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_->rows();
}

int GridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_->cols();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    return grid_->data(grid_->index(index.row(), index.column()), role);
}
