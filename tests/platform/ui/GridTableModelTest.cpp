// A grid replaced whole behind one table model.
#include "platform/ui/GridTableModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(GridTableModel, ShowingAGridBuiltAsideIsOneResetAndLaterEditsPassThrough)
{
    GridTableModel table;
    EXPECT_EQ(table.rowCount(), 0);

    // The grid is filled before the table holds it, so none of these edits can reach the table's
    // views.
    auto built = std::make_unique<GridModel>();
    built->setCols(3);
    built->setRows(2);
    built->setText(1, 2, "Amos");
    built->setCellBackColor(1, 2, 0xFF);
    built->setKeyCol(0);
    // The spies are attached before show(), so they would also catch single cell changes sent
    // alongside the reset.
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&table, &QAbstractItemModel::dataChanged);
    // Ownership passes to the table; from here on the grid is reached through table.grid().
    table.show(std::move(built));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.data(table.index(1, 2), Qt::DisplayRole).toString(), "Amos");
    EXPECT_EQ(table.data(table.index(1, 2), GridModel::BackColorRole).toUInt(), 0xFFu);
    EXPECT_TRUE(table.data(table.index(1, 0), GridModel::KeyColRole).toBool());

    table.grid().setText(0, 1, "Player");
    ASSERT_EQ(changes.count(), 1);
    // Views need indexes of the model they are attached to, so a forwarded change must name the
    // table and not the grid inside it.
    EXPECT_EQ(changes.first().at(0).value<QModelIndex>().model(), &table);
    QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
    table.grid().addItem("\t\tZed");
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(table.rowCount(), 3);

    table.show(nullptr);
    EXPECT_EQ(table.rowCount(), 3) << "nothing to show keeps the grid shown";
}
