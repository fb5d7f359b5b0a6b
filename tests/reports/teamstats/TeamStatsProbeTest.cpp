// The three forms of one team's report read back to the texts they show: the text file's fields,
// the page's cells and the sheet's values through their number formats must agree row by row,
// and their totals rows with the window's.
#include "reports/teamstats/TeamStatsWriters.h"

#include "TeamStatsFixture.h"
#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/ReportFormat.h"
#include "reports/teamstats/TeamStatsGrids.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Table = QList<QStringList>;

// Trailing empty fields dropped, empty rows left out.
void addRow(Table& table, QStringList fields)
{
    for (QString& field : fields)
        field = field.trimmed();
    while (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    if (!fields.isEmpty())
        table << fields;
}

Table fromText(const ResultLines& lines)
{
    Table table;
    const QStringList all = lines.text().split(QStringLiteral("\r\n"));
    for (const QString& line : all.mid(1)) // the title
        addRow(table, line.split(QLatin1Char('\t')));
    return table;
}

Table fromHtml(const ResultLines& lines)
{
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    Table table;
    for (const QString& line : lines.text().split(QStringLiteral("\r\n"))) {
        if (!line.contains(QStringLiteral("<tr>")))
            continue;
        QStringList fields;
        for (const QRegularExpressionMatch& match : cell.globalMatch(line))
            fields << QString(match.captured(1)).remove(tag);
        addRow(table, fields);
    }
    return table;
}

Mask maskOf(const QString& format)
{
    for (Mask mask : {Mask::Rate, Mask::RateWithZero, Mask::TwoDecimals, Mask::OneDecimal, Mask::ShortDecimal})
        if (maskText(mask) == format)
            return mask;
    return Mask::None;
}

Table fromSheet(const XlsxOutSheet& sheet)
{
    std::map<int, QStringList> rows;
    for (const auto& [at, cell] : sheet.cells()) {
        QStringList& fields = rows[at.first];
        while (fields.size() < at.second)
            fields << QString();
        if (cell.kind == XlsxOutCell::Kind::Text)
            fields[at.second - 1] = cell.text;
        else if (cell.kind == XlsxOutCell::Kind::Number)
            fields[at.second - 1] = maskedText(cell.number, maskOf(cell.style.numberFormat));
    }
    Table table;
    for (auto& [row, fields] : rows) {
        if (!fields.isEmpty() && fields[0] == QLatin1String("Fielding Totals"))
            fields[0] = QStringLiteral("Totals"); // the sheet's name for the fielding totals' heading
        addRow(table, fields);
    }
    return table;
}

TEST(TeamStatsProbe, TextPageAndSheetShowTheSameFigures)
{
    for (Place place : {Place::Window, Place::Export}) {
        SCOPED_TRACE(int(place));
        const TeamStatsModel model = smallTeamStats();
        const TeamStatsOptions options{true, false};
        ResultLines text;
        writeTeamStatsText(model, place, options, text);
        ResultLines page;
        writeTeamStatsHtml(model, place, options, {}, std::nullopt, page);
        XlsxOutSheet sheet("Boston");
        writeTeamStatsXlsx(model, place, options, std::nullopt, sheet);
        const Table fromTextFile = fromText(text);
        ASSERT_GT(fromTextFile.size(), 20);
        EXPECT_EQ(fromHtml(page), fromTextFile);
        if (place == Place::Export)
            EXPECT_EQ(fromSheet(sheet), fromTextFile);
    }
}

// The window's three totals rows, read from the name column on: batting, pitching and the
// fielding totals' values under their heading.
Table gridTotals(const TeamStatsModel& model)
{
    Table table;
    for (TeamStatsView view : {TeamStatsView::Batting, TeamStatsView::Pitching, TeamStatsView::Fielding}) {
        const TeamStatsGrid built = teamStatsGrid(model, view, false, ReportColours{0x003F40, 0xFFFFFF});
        const GridModel& grid = *built.grid;
        int at = grid.rows() - 1;
        if (view == TeamStatsView::Fielding)
            while (at > 0 && grid.text(at - 1, 2) != QLatin1String("Team Totals"))
                --at;
        QStringList fields;
        for (int col = 2; col < grid.cols(); ++col) {
            // No figure for the batters faced: "..." in the window, "---" in the writers.
            const QString text = grid.text(at, col);
            fields << (text == QLatin1String("...") ? QStringLiteral("---") : text);
        }
        addRow(table, fields);
    }
    return table;
}

// A form's totals rows in the same order: every "Totals" row but the fielding totals' heading,
// whose values line below it stands in its place.
Table totalsOf(const Table& table)
{
    Table totals;
    for (int row = 0; row < table.size(); ++row) {
        if (table[row][0] != QLatin1String("Totals"))
            continue;
        const bool heading = table[row].size() > 1 && table[row][1] == QLatin1String("G");
        if (heading && row + 1 < table.size())
            totals << table[row + 1];
        else if (!heading)
            totals << table[row];
    }
    return totals;
}

// Equal texts, or the same number written two ways (the sheet's innings "9" and "9.0").
bool sameValue(const QString& a, const QString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    return a == b || (aNumber && bNumber && x == y);
}

TEST(TeamStatsForms, EveryFormsTotalsRowsShowTheWindowsFigures)
{
    const TeamStatsModel model = smallTeamStats();
    const Table window = gridTotals(model);
    ASSERT_EQ(window.size(), 3);
    struct Form {
        std::string name;
        Table rows;
    };
    std::vector<Form> forms;
    const std::pair<Place, const char*> places[] = {{Place::Window, "window's"}, {Place::Export, "export's"},
        {Place::WebSite, "site's"}, {Place::Guest, "guest's"}};
    for (const auto& [place, whose] : places) {
        ResultLines page;
        writeTeamStatsHtml(model, place, {}, {}, std::nullopt, page);
        forms.push_back({std::string("the ") + whose + " page", fromHtml(page)});
        if (place == Place::WebSite || place == Place::Guest)
            continue;
        ResultLines text;
        writeTeamStatsText(model, place, {}, text);
        forms.push_back({std::string("the ") + whose + " text", fromText(text)});
        XlsxOutSheet sheet("Boston");
        writeTeamStatsXlsx(model, place, {}, std::nullopt, sheet);
        forms.push_back({std::string("the ") + whose + " workbook", fromSheet(sheet)});
    }
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const Table totals = totalsOf(form.rows);
        ASSERT_EQ(totals.size(), window.size());
        for (int row = 0; row < window.size(); ++row) {
            ASSERT_EQ(totals[row].size(), window[row].size()) << row;
            for (int col = 1; col < window[row].size(); ++col)
                EXPECT_TRUE(sameValue(totals[row][col], window[row][col]))
                    << row << "," << col << ": " << totals[row][col].toStdString() << " / "
                    << window[row][col].toStdString();
        }
    }
}

} // namespace
