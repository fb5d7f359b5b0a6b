// The notices that name what they could not remove or write: a short list whole, a long one its
// first five and how many more, in a box that fits a 1024x768 screen.
#include "app/ScheduleSavedGameFiles.h"
#include "league/seasons/SetAsideLeftovers.h"
#include "platform/forms/QtMessageBoxes.h"
#include "settings/schedule/ScheduleNotices.h"

#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace notice_lists_tests {
namespace {

// Every mark is given the Restore kind of set-aside work, which lets this notice be driven from a
// plain list of paths like the others in the table.
QString restoreMarksText(const QStringList& marks)
{
    std::vector<SetAsideLeftover> leftovers;
    for (const QString& mark : marks)
        leftovers.push_back({SetAsideWork::Restore, mark});
    return leftoversSetAsideText(leftovers);
}

// A notice is its heading, one line for each item and then its ending. An empty ending means the
// text stops at the last item.
struct Notice {
    const char* name;
    std::function<QString(const QStringList&)> text;
    QString heading;
    QString ending;
};

// All three tests run over every row, so a notice added here is checked for its short form, its
// long form and its height. The lambdas fix the flag that picks season or tourney wording, since
// `text` takes the list alone.
const Notice Notices[] = {
    {"restarted season", [](const QStringList& items) { return restartedSavedGamesKeptText(false, items); },
        "These saved season games could not be removed:", "Remove them before playing their games."},
    {"restarted tourney", [](const QStringList& items) { return restartedSavedGamesKeptText(true, items); },
        "These saved tourney games could not be removed:", "Remove them before playing their games."},
    {"removed schedule rows", removedGamesSavedKeptText,
        "The saved games of the removed games could not be removed:", "Remove them before adding or importing games."},
    {"unwritten import log", unwrittenImportLogText,
        "Lineups have been imported but some lineups are not completed or scheduled. The import log could not be "
        "written:",
        QString()},
    {"stopped restores", restoreMarksText,
        "A Restore Season was stopped before it was finished. Its mark beside the season's database is still there:",
        "The season may hold the backup's database with the result files it had before: box scores and workbooks of "
        "games the backup never played, without the backup's own. To have the season as it was backed up, restore it "
        "again from its backup, which takes the mark away; to keep it as it is, remove the mark. Each start tells of "
        "it until then."},
};

// The numbering starts at 1 whatever the count, so items(5) is exactly the first five of
// items(40). The long-list test builds its expected text on that.
QStringList items(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("C:\\Tarquel\\Data08\\1985\\Saved Games\\Game%1.sav").arg(i);
    return list;
}

// Newlines go only between parts: a notice without an ending must not finish with an empty line.
QString expected(const Notice& notice, const QStringList& lines)
{
    QString text = notice.heading + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    if (!notice.ending.isEmpty())
        text += QLatin1Char('\n') + notice.ending;
    return text;
}

TEST(NoticeLists, AShortListIsNamedWhole)
{
    for (const Notice& notice : Notices)
        EXPECT_EQ(notice.text(items(2)).toStdString(), expected(notice, items(2)).toStdString()) << notice.name;
}

TEST(NoticeLists, ALongListNamesItsFirstFiveAndHowManyMore)
{
    // Of 40 items five are named, which leaves 40 - 5 = 35 for the closing line. That line stands
    // before the notice's ending, as one more line of the list.
    for (const Notice& notice : Notices)
        EXPECT_EQ(notice.text(items(40)).toStdString(),
            expected(notice, items(5) << QStringLiteral("and 35 more")).toStdString())
            << notice.name;
}

TEST(NoticeLists, TheBoxOfALongListFitsTheScreen)
{
    for (const Notice& notice : Notices) {
        MessageBoxRequest request;
        request.text = notice.text(items(80)); // a season's import log runs longer
        request.title = QStringLiteral("Reset League Stats");
        request.icon = MsgIcon::Exclamation;
        const auto box = buildMessageBox(request, nullptr);
        box->show();
        box->adjustSize();
        // frameGeometry() counts the window's frame as well as its contents, so the limit is on
        // the whole box.
        EXPECT_LE(box->frameGeometry().height(), 768) << notice.name << " " << box->frameGeometry().height();
        const QPushButton* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
        ASSERT_NE(ok, nullptr) << notice.name;
        // The button's lower edge is measured in the box's own coordinates, since a box of allowed
        // height could still have its OK button laid out below the limit.
        EXPECT_LE(ok->mapTo(box.get(), ok->rect().bottomLeft()).y(), 768) << notice.name;
    }
}

} // namespace
} // namespace notice_lists_tests
