// The import's first page: the list of clubs, dragging them for import, and Next.
#include "transfer/lahman/windows/frmLahmanImport2.h"

#include "league/seasons/windows/SeasonMessages.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/LahmanTeamList.h"
#include "transfer/lahman/windows/LahmanWizard.h"
#include "transfer/lahman/windows/TeamDragList.h"
#include "transfer/lahman/windows/frmLahmanImport3.h"
#include "transfer/lahman/windows/frmLahmanImportDupeID.h"
#include "ui/services/SoundPlayback.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The lists are wider than the design's 5280 twips, so that a club's line is read whole (a long
// name with its wins and losses, beside the scroll bar); the page grows with them.
constexpr int ListWidth = 6240;
// Margin, first list and gap: 240 + 6240 + 240 = 6720 twips.
constexpr int SecondListLeft = 240 + ListWidth + 240;
// 6720 + 6240 + 240 = 13200 twips, the last 240 being the right margin.
constexpr int PageWidth = SecondListLeft + ListWidth + 240;
// The two buttons are centred as one block: the second starts 2280 after the first and is 1800
// wide, which makes 4080. (13200 - 4080) / 2 puts the first at 4560.
constexpr int ButtonsLeft = (PageWidth - 4080) / 2;

} // namespace

frmLahmanImport2::frmLahmanImport2(LahmanWizard& wizard)
    : LahmanPage(QStringLiteral("frmLahmanImport2"),
        QStringLiteral("Tarquel PC Baseball -Create Season from Lahman Database"), PageWidth, 7200)
    , Label1(label(QStringLiteral("Label1"), QStringLiteral("Select Teams to Import, then click Next."),
          twipsRect(240, 180, PageWidth - 480, 375), true))
    , Label2(label(QStringLiteral("Label2"), QStringLiteral("Drag and Drop from here to Teams for Import"),
          twipsRect(240, 720, ListWidth, 255)))
    , Label3(label(
          QStringLiteral("Label3"), QStringLiteral("Teams for Import"), twipsRect(SecondListLeft, 720, ListWidth, 255)))
    , lstTeams(new TeamDragList(QStringLiteral("lstTeams"), this))
    , lstDroppedItems(new TeamDragList(QStringLiteral("lstDroppedItems"), this))
    , lblTeamCount(label(QStringLiteral("lblTeamCount"), QString(), twipsRect(SecondListLeft, 5580, ListWidth, 255)))
    , txtItem(new QLineEdit(this))
    , cmdNext(button(QStringLiteral("cmdNext"), QStringLiteral("&Next"), twipsRect(ButtonsLeft, 6240, 1800, 495)))
    , cmdCancel(
          button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), twipsRect(ButtonsLeft + 2280, 6240, 1800, 495)))
    , wizard_(wizard)
{
    lstTeams->setGeometry(twipsRect(240, 1020, ListWidth, 4440));
    lstDroppedItems->setGeometry(twipsRect(SecondListLeft, 1020, ListWidth, 4440));
    for (TeamDragList* list : {lstTeams, lstDroppedItems})
        list->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    Label1->setAlignment(Qt::AlignCenter);
    txtItem->setObjectName(QStringLiteral("txtItem"));
    // Never seen by the user: it holds the text of the line being carried, and dropOn() takes an
    // empty text to mean that nothing is.
    txtItem->hide();
    cmdNext->setDefaultRole();
    cmdCancel->setCancelRole();

    for (TeamDragList* list : {lstTeams, lstDroppedItems}) {
        // The signal does not say which list sent it, so the lambda adds it. A release needs no
        // such help, as listReleased() looks for the list under the pointer.
        connect(list, &TeamDragList::pressed, this, [this, list] { listPressed(list); });
        connect(list, &TeamDragList::released, this, &frmLahmanImport2::listReleased);
    }
    connect(cmdNext, &QPushButton::clicked, this, &frmLahmanImport2::nextClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLahmanImport2::cancelClicked);

    LoadLahmanTeams();
    placeOnScreen();
}

frmLahmanImport2::~frmLahmanImport2()
{
    // The QPointer turns null once the dialog is gone, and deleting null does nothing; a dialog
    // still open goes with its page.
    delete dupeDialog_.data();
}

void frmLahmanImport2::LoadLahmanTeams()
{
    lblTeamCount->clear();
    LahmanTeamList& teams = wizard_.teams();
    teams = ::LoadLahmanTeams(wizard_.source());
    // Entry numbers count from 1, so entry 1 is teams[0]. Each line carries its number as data
    // because the lists are sorted and lines move between them: a row says nothing about the
    // club's place in the vector.
    for (int entry = 1; entry <= int(teams.size()); ++entry) {
        auto* line = new QListWidgetItem(lahmanTeamLine(teams[size_t(entry - 1)]), lstTeams);
        line->setData(Qt::UserRole, entry);
    }
}

std::vector<int> frmLahmanImport2::droppedEntries() const
{
    std::vector<int> entries;
    for (int row = 0; row < lstDroppedItems->count(); ++row)
        entries.push_back(lstDroppedItems->item(row)->data(Qt::UserRole).toInt());
    return entries;
}

void frmLahmanImport2::rewriteDroppedLine(int entry)
{
    for (int row = 0; row < lstDroppedItems->count(); ++row) {
        if (lstDroppedItems->item(row)->data(Qt::UserRole).toInt() != entry)
            continue;
        // takeItem() gives up ownership, hence the delete. The new line is put in by its new text,
        // as the list is sorted, so it may land on another row; the loop must not go on after
        // that.
        delete lstDroppedItems->takeItem(row);
        auto* line = new QListWidgetItem(lahmanTeamLine(wizard_.teams()[size_t(entry - 1)]), lstDroppedItems);
        line->setData(Qt::UserRole, entry);
        return;
    }
}

void frmLahmanImport2::listPressed(TeamDragList* list)
{
    // Emptied before anything else, so that a press that picks up nothing leaves no entries from
    // an earlier one.
    dragEntries_.clear();
    // The text stays empty when there is no current line or when the press has just unselected it,
    // as a Ctrl+click does; nothing is carried then.
    txtItem->setText(
        list->currentItem() && list->currentItem()->isSelected() ? list->currentItem()->text() : QString());
    if (txtItem->text().isEmpty())
        return;
    dragFrom_ = list;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            dragEntries_.push_back(list->item(row)->data(Qt::UserRole).toInt());
}

// childAt() gives the innermost widget, which for a list is usually its viewport, so the parents
// are climbed until a TeamDragList turns up. A release over anything else drops nothing.
void frmLahmanImport2::listReleased(QPoint globalPos)
{
    // The list under the pointer, whichever list the button went down on.
    for (QWidget* under = childAt(mapFromGlobal(globalPos)); under && under != this; under = under->parentWidget())
        if (auto* list = qobject_cast<TeamDragList*>(under)) {
            dropOn(list);
            break;
        }
    // Done whether or not a list took the lines, so that a later release without a new press
    // cannot drop them again.
    txtItem->clear();
    dragFrom_ = nullptr;
    dragEntries_.clear();
}

void frmLahmanImport2::dropOn(TeamDragList* target)
{
    // Only lines carried from the other list are taken; a drop where they came from is a click.
    TeamDragList* other = target == lstTeams ? lstDroppedItems : lstTeams;
    if (dragFrom_ != other || txtItem->text().isEmpty() || dragEntries_.empty())
        return;
    // The lines are gathered before the first one moves, because taking a line shifts the rows
    // below it. Taking row 0 during the walk would make the old row 1 the new row 0, and the walk
    // would pass over it.
    std::vector<QListWidgetItem*> carried;
    for (int row = 0; row < other->count(); ++row)
        if (std::find(dragEntries_.begin(), dragEntries_.end(), other->item(row)->data(Qt::UserRole).toInt())
            != dragEntries_.end())
            carried.push_back(other->item(row));
    if (carried.empty())
        return;
    Program& program = wizard_.program();
    const QString& sound
        = target == lstDroppedItems ? program.settings.LeagueOrgDropSound : program.settings.LineupRemoveSound;
    if (program.settings.MiscSounds != 0 && !sound.isEmpty())
        PlaySoundFile(program, sound, 0);
    target->clearSelection();
    for (QListWidgetItem* line : carried) {
        // takeItem() hands the line over and addItem() makes the target its owner, so the same
        // object moves with its entry number. Its row is asked for afresh each time, since earlier
        // moves have shifted it.
        target->addItem(other->takeItem(other->row(line)));
        line->setSelected(false);
    }
    lblTeamCount->setText(teamCountCaption(lstDroppedItems->count()));
}

void frmLahmanImport2::nextClicked()
{
    if (lstDroppedItems->count() == 0) {
        seasonWarning(wizard_.program(), QStringLiteral("There are no teams selected for Import"),
            QLatin1String(LahmanImportTitle));
        return;
    }
    const std::vector<int> chosen = droppedEntries();
    // show() returns at once, so the page is disabled to keep the chosen clubs as they are while
    // the dialog deals with the pair found.
    if (const auto pair = CheckDuplicateTeamIDs(wizard_.teams(), chosen)) {
        QApplication::beep();
        setEnabled(false);
        dupeDialog_ = new frmLahmanImportDupeID(wizard_, *this, *pair);
        dupeDialog_->show();
        return;
    }
    frmLahmanImport3& options = wizard_.optionsPage();
    // Clubs are marked in the wizard's list once no duplicate is left among the chosen ones. The
    // text that comes back is put on the options page before the page is turned.
    options.showSelectedTeams(MarkSelectedTeams(wizard_.teams(), chosen));
    wizard_.turnPage(*this, options);
}

void frmLahmanImport2::cancelClicked()
{
    wizard_.cancel();
}
