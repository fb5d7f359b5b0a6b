// The three forms of one team's report read back to the texts they show: the text file's fields,
// the page's cells and the sheet's values through their number formats must agree row by row.
#include "reports/teamstats/TeamStatsWriters.h"

#include "TeamStatsFixture.h"
#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/ReportFormat.h"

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

} // namespace
