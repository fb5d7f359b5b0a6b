// The shape that tabular reports share: typed cells in rows with a role, under column headings.
// A builder fills it once; the text, HTML and workbook writers and the window grid show it.
#pragma once

#include "reports/kit/ReportFormat.h"

#include <QString>

#include <cstdint>
#include <vector>

struct ReportCell {
    enum class Kind { Empty, Text, Count, Real, Innings };

    Kind kind = Kind::Empty;
    QString text;
    std::int64_t n = 0; // a count, or the outs of an innings cell
    double x = 0; // a real value
    Mask mask = Mask::None; // how a real value is written

    static ReportCell empty() { return {}; }
    static ReportCell textCell(const QString& text) { return {Kind::Text, text}; }
    static ReportCell count(std::int64_t n) { return {Kind::Count, {}, n}; }
    static ReportCell real(double x, Mask mask) { return {Kind::Real, {}, 0, x, mask}; }
    static ReportCell innings(int outs) { return {Kind::Innings, {}, outs}; }

    // What the cell shows: the text, the count, the value through its mask, the innings text.
    QString displayed() const;
};

struct TableRow {
    enum class Role { Header, Player, Totals, GroupHeader, Blank };

    Role role = Role::Player;
    std::vector<ReportCell> cells;
    bool marked = false; // a row the report sets apart (a player who left his team, a leader)
};

struct ColumnSpec {
    QString heading;
};

struct ReportTable {
    QString title;
    std::vector<ColumnSpec> columns;
    std::vector<TableRow> rows;

    // A header row of the column headings, the title in the first column when it is set.
    TableRow headerRow() const;
};
