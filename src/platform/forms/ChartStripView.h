// One 30-cell chart on screen: a heading row of the chart numbers over a row of cells, each a
// result code on its colour. Codes are dropped on it by a press elsewhere and the release over it.
#pragma once

#include "platform/forms/GridView.h"

#include <QString>

#include <cstdint>
#include <vector>

struct StripCell {
    QString code;
    std::uint32_t colour = 0; // 0x00BBGGRR
};

class ChartStripView : public GridView {
    Q_OBJECT
public:
    static constexpr int Cells = 30;

    // The heading reads firstNumber .. firstNumber + 29.
    ChartStripView(const QString& name, int firstNumber, QWidget* parent);

    // Shows the cells, element i in column i; a missing cell shows empty.
    void showCells(const std::vector<StripCell>& cells);
    StripCell cell(int column) const;
    // Every column has this width; the heights are the heading's and the cells'.
    void setCellWidth(int twips);
    // The column under a point of the screen, -1 when the point is over no column of the view.
    int columnUnder(const QPoint& globalPos) const;

public slots:
    // A code carried here is let go over the column.
    void dropAt(int column) { emit dropped(column); }

signals:
    void dropped(int column);

private:
    int cellWidth_ = 420;
};
