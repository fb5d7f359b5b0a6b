// A calendar's weekend days under the desktop's colours: red where red reads, lightened where a
// dark desktop would leave it unread, and chosen again when the desktop's colours change.
#include "platform/forms/CalendarColors.h"
#include "platform/forms/Colors.h"
#include "platform/sys/ColorContrast.h"
#include "support/ContrastChecks.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The colours the weekend days are drawn in, text on back.
struct Drawn {
    QColor text;
    QColor back;
};

// The weekend days of the heading row and of a week of the month.
std::vector<Drawn> weekendCells(const QCalendarWidget& calendar)
{
    const auto* days = calendar.findChild<QTableView*>();
    const QAbstractItemModel* model = days->model();
    std::vector<Drawn> cells;
    for (int row : {0, 3})
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex cell = model->index(row, col);
            const QString shown = model->index(0, col).data().toString();
            if (shown != calendar.locale().dayName(Qt::Saturday, QLocale::ShortFormat)
                && shown != calendar.locale().dayName(Qt::Sunday, QLocale::ShortFormat))
                continue;
            cells.push_back({cell.data(Qt::ForegroundRole).value<QBrush>().color(),
                cell.data(Qt::BackgroundRole).value<QBrush>().color()});
        }
    return cells;
}

double contrast(const Drawn& cell)
{
    return contrastRatio(winColorNumber(cell.text), winColorNumber(cell.back));
}

} // namespace

TEST(CalendarColors, WeekendsStayRedOnALightDesktopAndReadOnADarkOneAsTheDesktopChanges)
{
    QCalendarWidget calendar;
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar.setSelectedDate(QDate(1985, 4, 10));
    keepWeekendsReadable(calendar);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));

    const auto light = weekendCells(calendar);
    ASSERT_EQ(light.size(), 4u) << "two days in the heading row and in a week";
    for (const Drawn& cell : light)
        EXPECT_EQ(cell.text, QColor(Qt::red)) << "the light look as it was";

    for (const QPalette& desktop : {highContrastDesktopPalette(), darkDesktopPalette()}) {
        // The desktop's theme changed while the calendar was open.
        DesktopPalette changed(desktop);
        QCoreApplication::processEvents(); // the widgets take the new colours from posted events
        const auto cells = weekendCells(calendar);
        ASSERT_EQ(cells.size(), 4u);
        for (const Drawn& cell : cells) {
            EXPECT_GE(contrast(cell), ReadableContrast)
                << cell.text.name().toStdString() << " on " << cell.back.name().toStdString();
            EXPECT_GT(cell.text.redF(), cell.text.blueF()) << "still a red";
        }
        (void)calendar.grab(); // the month and year buttons take their text colour as they paint
        EXPECT_TRUE(faintTexts(calendar).isEmpty()) << faintTexts(calendar).join('\n').toStdString();
    }
    QCoreApplication::processEvents();
    for (const Drawn& cell : weekendCells(calendar))
        EXPECT_EQ(cell.text, QColor(Qt::red)) << "back on the light desktop";
}
