// One 30-cell chart while it is generated: the texts and colours of chart numbers 10..39 in a
// work record's arrays. A cell is free while its colour is 0.
#pragma once

#include <QString>

#include <array>

class WorkChart {
public:
    WorkChart(std::array<QString, 30>& texts, std::array<qint32, 30>& colours)
        : texts_(texts)
        , colours_(colours)
    {
    }

    bool isFree(int chartNumber) const { return colour(chartNumber) == 0; }
    const QString& text(int chartNumber) const { return texts_[index(chartNumber)]; }
    qint32 colour(int chartNumber) const { return colours_[index(chartNumber)]; }
    void put(int chartNumber, const QString& text, qint32 colour)
    {
        texts_[index(chartNumber)] = text;
        colours_[index(chartNumber)] = colour;
    }
    // Every cell from..to becomes " " with colour 0.
    void clear(int from = 10, int to = 39)
    {
        for (int number = from; number <= to; ++number)
            put(number, QStringLiteral(" "), 0);
    }

private:
    static size_t index(int chartNumber) { return size_t(chartNumber - 10); }

    std::array<QString, 30>& texts_;
    std::array<qint32, 30>& colours_;
};
