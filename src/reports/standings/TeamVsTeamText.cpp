// The head-to-head matrices as text lines.
#include "reports/standings/TeamVsTeamWriters.h"

#include "reports/kit/ReportFormat.h"
#include "reports/kit/TextLine.h"

#include <algorithm>

namespace {

constexpr int TitleWidth = 35;
constexpr int MostTitleBlanks = 29;
constexpr int NameWidth = 29;

QString blanks(qsizetype count)
{
    return QString(std::max<qsizetype>(0, count), QLatin1Char(' '));
}

// Each field followed by a tab.
QString tabbed(const QStringList& fields)
{
    return fields.isEmpty() ? QString() : tabLine(fields, true);
}

} // namespace

void writeTeamVsTeamText(const TvTModel& model, Place place, ResultLines& lines)
{
    // The window's export ends the padded first field with a tab; the full export does not.
    const QString afterFirst = place == Place::Window ? QStringLiteral("\t") : QString();
    for (const TvTMatrix& matrix : model.matrices) {
        const QString title = matrix.exportTitle();
        lines.line(title + blanks(std::min<qsizetype>(MostTitleBlanks, TitleWidth - title.size())) + afterFirst
            + tabbed(matrix.columnIds));
        for (qsizetype row = 0; row < matrix.rowIds.size(); ++row) {
            const QString& name = matrix.rowNames.value(row);
            QStringList counts;
            for (const std::optional<int>& wins : matrix.cells[std::size_t(row)])
                counts << (wins ? countText(*wins) : QString());
            lines.line(name + QStringLiteral(" (") + matrix.rowIds[row] + QLatin1Char(')')
                + blanks(NameWidth - name.size()) + afterFirst + tabbed(counts));
        }
        lines.line(QString());
    }
}
