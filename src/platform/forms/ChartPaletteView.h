// The palette of result codes a chart is edited with: one row of cells, each a code on its
// colour. A press picks a cell's code up; the release, wherever it is, lets it go.
#pragma once

#include "platform/forms/ChartStripView.h"

class ChartPaletteView : public GridView {
    Q_OBJECT
public:
    ChartPaletteView(const QString& name, QWidget* parent);

    // Shows the cells, element i in column i; the columns after the last cell stay empty.
    void showCells(const std::vector<StripCell>& cells);
    StripCell cell(int column) const;
    // Column 0 is kept out of sight (it carries nothing); the others have this width.
    void setCellWidth(int twips);

public slots:
    // A press on the column picks its code up.
    void pick(int column) { emit picked(column); }

signals:
    void picked(int column);
    // The button came up at this point of the screen, over the palette or elsewhere.
    void released(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int cellWidth_ = 420;
};
