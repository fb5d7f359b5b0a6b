// A grid shown whole: the table model a view keeps while the grid behind it is replaced by one
// built aside, so that a large grid rebuilt on every choice costs the view one reset.
#pragma once

#include "platform/ui/GridModel.h"

#include <QAbstractTableModel>

#include <memory>

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Starts with an empty grid of its own.
    explicit GridTableModel(QObject* parent = nullptr);
    ~GridTableModel() override;

    // The grid shown. Changes made to it in place reach the view as the grid makes them.
    GridModel& grid() { return *grid_; }
    const GridModel& grid() const { return *grid_; }
    // Shows a grid built aside instead of the one shown, in one reset; the old grid is deleted.
    // A null grid is ignored.
    void show(std::unique_ptr<GridModel> grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void follow();

    std::unique_ptr<GridModel> grid_;
};
