// Reading the games of Retrosheet files.
#include "settings/schedule/RetroGames.h"

#include "data/ScheduleDates.h"
#include "settings/schedule/RetroItemReader.h"

#include <algorithm>

namespace {

// Turns the text of a Retrosheet file into game records and stops at the first line whose item
// count does not fit the layout. readRetroGames takes its lines from a RetroItemReader and checks
// neither dates nor team codes; that is left to the caller. A line that stops the reading is
// reported by its number beside the games read before it, with 0 for no such line.
constexpr int ScheduleItems = 12;
constexpr int GameLogItems = 161;
constexpr int DateItem = 0;
constexpr int NumberItem = 1;
constexpr int VisitorItem = 3;
constexpr int HomeItem = 6;

} // namespace

int retroItemsPerGame(RetroFileKind kind)
{
    return kind == RetroFileKind::Schedule ? ScheduleItems : GameLogItems;
}

RetroGames readRetroGames(const QString& text, RetroFileKind kind)
{
    const int itemsPerGame = retroItemsPerGame(kind);
    RetroGames read;
    RetroItemReader reader(text);
    read.endMarkLine = reader.endMarkLine();
    QStringList items;
    while (reader.readLine(items)) {
        const int line = reader.lineNumber();
        if (items.size() != itemsPerGame) {
            QStringList rest;
            // One more read tells the two cases apart. A short line with no further items after it
            // is a file cut off inside a game; a short line that another follows, or a line with
            // too many items, is a wrong count.
            if (items.size() < itemsPerGame && !reader.readLine(rest)) {
                read.shortRecordLine = line;
            } else {
                read.wrongCountLine = line;
                read.wrongCount = int(items.size());
            }
            break;
        }
        const QString date = kind == RetroFileKind::GameLog ? gameLogDateItem(items[DateItem]) : items[DateItem];
        // The item count was tested above, so these positions exist. For a game log the date may
        // differ from items[DateItem], which stays as read.
        read.games.push_back({line, date, items[NumberItem], items[VisitorItem], items[HomeItem], items});
    }
    return read;
}

QString wrongItemCountText(const RetroGames& read, RetroFileKind kind)
{
    return QStringLiteral("Import file line has %1 %2 where a game has %3")
        .arg(QString::number(read.wrongCount), read.wrongCount == 1 ? QStringLiteral("item") : QStringLiteral("items"),
            QString::number(retroItemsPerGame(kind)));
}

QString gameLogDateItem(const QString& item)
{
    // Drops one character at each end: "x20240401x" gives "20240401".
    if (item.size() == 10)
        return item.mid(1, 8);
    if (item.size() == 11)
        return item.mid(2, 8);
    return item;
}

QString retroDateText(const QString& item)
{
    // Comes before the cutting below, which needs eight characters, and admits only the digits 0
    // to 9.
    if (item.size() != 8 || !std::all_of(item.begin(), item.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QString();
    // "20240401" becomes "04/01/2024"; "20240230" becomes "02/30/2024", which QDate rejects, so
    // the result is empty.
    const QString text = item.mid(4, 2) + QLatin1Char('/') + item.right(2) + QLatin1Char('/') + item.left(4);
    const QDate date = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? text : QString();
}
