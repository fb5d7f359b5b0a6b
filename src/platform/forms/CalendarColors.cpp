// The colours of a calendar's weekend days.
#include "platform/forms/CalendarColors.h"

#include "platform/forms/Colors.h"
#include "platform/sys/ColorContrast.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QTableView>
#include <QTextCharFormat>

#include <vector>

namespace {

// As for the program's other texts on colours it does not choose.
constexpr double ReadableWeekend = 3.0;
constexpr int LighteningSteps = 10;

bool readsOn(std::uint32_t text, const std::vector<std::uint32_t>& backs)
{
    for (std::uint32_t back : backs)
        if (contrastRatio(text, back) < ReadableWeekend)
            return false;
    return true;
}

// Red where it reads on the calendar's cells and heading row, else the first step of the way to
// the text colour that does.
QColor weekendColor(const QPalette& colours)
{
    const std::uint32_t red = winColorNumber(QColor(Qt::red));
    const std::uint32_t text = winColorNumber(colours.color(QPalette::Active, QPalette::Text));
    const std::vector<std::uint32_t> backs{winColorNumber(colours.color(QPalette::Active, QPalette::Base)),
        winColorNumber(colours.color(QPalette::Active, QPalette::AlternateBase))};
    for (int step = 0; step < LighteningSteps; ++step)
        if (const std::uint32_t tried = blendedColor(red, text, double(step) / LighteningSteps); readsOn(tried, backs))
            return winColor(tried);
    return winColor(text);
}

class WeekendColours : public QObject {
public:
    WeekendColours(QCalendarWidget& calendar, QWidget& days)
        : QObject(&calendar)
        , calendar_(calendar)
        , days_(days)
    {
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            if (calendar.weekdayTextFormat(Qt::DayOfWeek(day)).foreground().color() == QColor(Qt::red))
                weekend_.push_back(Qt::DayOfWeek(day));
        apply();
        days.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &days_ && event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QColor colour = weekendColor(days_.palette());
        for (Qt::DayOfWeek day : weekend_) {
            QTextCharFormat format = calendar_.weekdayTextFormat(day);
            format.setForeground(colour);
            calendar_.setWeekdayTextFormat(day, format);
        }
    }

    QCalendarWidget& calendar_;
    QWidget& days_;
    std::vector<Qt::DayOfWeek> weekend_;
};

} // namespace

void keepWeekendsReadable(QCalendarWidget& calendar)
{
    // The days are drawn in the colours of the calendar's view of them.
    QWidget* days = calendar.findChild<QTableView*>();
    new WeekendColours(calendar, days ? *days : static_cast<QWidget&>(calendar));
}
