// The import's first page: the list of clubs, dragging them for import, and Next.
#include "transfer/lahman/windows/frmLahmanImport2.h"

#include "app/services/SoundPlayback.h"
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

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

frmLahmanImport2::frmLahmanImport2(LahmanWizard& wizard)
    : LahmanPage(QStringLiteral("frmLahmanImport2"),
        QStringLiteral("Tarquel PC Baseball -Create Season from Lahman Database"), 11280, 7200)
    , Label1(label(QStringLiteral("Label1"), QStringLiteral("Select Teams to Import, then click Next."),
          twipsRect(240, 180, 10800, 375), true))
    , Label2(label(QStringLiteral("Label2"), QStringLiteral("Drag and Drop from here to Teams for Import"),
          twipsRect(240, 720, 5280, 255)))
    , Label3(label(QStringLiteral("Label3"), QStringLiteral("Teams for Import"), twipsRect(5760, 720, 5280, 255)))
    , lstTeams(new TeamDragList(QStringLiteral("lstTeams"), this))
    , lstDroppedItems(new TeamDragList(QStringLiteral("lstDroppedItems"), this))
    , lblTeamCount(label(QStringLiteral("lblTeamCount"), QString(), twipsRect(5760, 5580, 5280, 255)))
    , txtItem(new QLineEdit(this))
    , cmdNext(button(QStringLiteral("cmdNext"), QStringLiteral("&Next"), twipsRect(3600, 6240, 1800, 495)))
    , cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), twipsRect(5880, 6240, 1800, 495)))
    , wizard_(wizard)
{
    lstTeams->setGeometry(twipsRect(240, 1020, 5280, 4440));
    lstDroppedItems->setGeometry(twipsRect(5760, 1020, 5280, 4440));
    for (TeamDragList* list : {lstTeams, lstDroppedItems})
        list->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    Label1->setAlignment(Qt::AlignCenter);
    txtItem->setObjectName(QStringLiteral("txtItem"));
    txtItem->hide();
    cmdNext->setDefaultRole();
    cmdCancel->setCancelRole();

    for (TeamDragList* list : {lstTeams, lstDroppedItems}) {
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
    delete dupeDialog_.data();
}

void frmLahmanImport2::LoadLahmanTeams()
{
    lblTeamCount->clear();
    LahmanTeamList& teams = wizard_.teams();
    teams = ::LoadLahmanTeams(wizard_.source());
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
        delete lstDroppedItems->takeItem(row);
        auto* line = new QListWidgetItem(lahmanTeamLine(wizard_.teams()[size_t(entry - 1)]), lstDroppedItems);
        line->setData(Qt::UserRole, entry);
        return;
    }
}

void frmLahmanImport2::listPressed(TeamDragList* list)
{
    txtItem->setText(list->currentItem() ? list->currentItem()->text() : QString());
    if (txtItem->text().isEmpty())
        return;
    dragFrom_ = list;
    dragIndex_ = list->currentRow();
    dragEntry_ = list->currentItem()->data(Qt::UserRole).toInt();
}

void frmLahmanImport2::listReleased(QPoint globalPos)
{
    // The list under the pointer, whichever list the button went down on.
    for (QWidget* under = childAt(mapFromGlobal(globalPos)); under && under != this; under = under->parentWidget())
        if (auto* list = qobject_cast<TeamDragList*>(under)) {
            dropOn(list);
            break;
        }
    txtItem->clear();
    dragFrom_ = nullptr;
}

void frmLahmanImport2::dropOn(TeamDragList* target)
{
    // Only a line carried from the other list is taken; a drop where it came from is a click.
    TeamDragList* other = target == lstTeams ? lstDroppedItems : lstTeams;
    if (dragFrom_ != other || txtItem->text().isEmpty() || !other->currentItem()
        || other->currentItem()->text() != txtItem->text())
        return;
    Program& program = wizard_.program();
    const QString& sound
        = target == lstDroppedItems ? program.settings.LeagueOrgDropSound : program.settings.LineupRemoveSound;
    if (program.settings.MiscSounds != 0 && !sound.isEmpty())
        PlaySoundFile(program, sound, 0);
    auto* line = new QListWidgetItem(txtItem->text(), target);
    line->setData(Qt::UserRole, dragEntry_);
    delete other->takeItem(dragIndex_);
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
    if (const auto pair = CheckDuplicateTeamIDs(wizard_.teams(), chosen)) {
        QApplication::beep();
        setEnabled(false);
        dupeDialog_ = new frmLahmanImportDupeID(wizard_, *this, *pair);
        dupeDialog_->show();
        return;
    }
    frmLahmanImport3& options = wizard_.optionsPage();
    options.showSelectedTeams(MarkSelectedTeams(wizard_.teams(), chosen));
    wizard_.turnPage(*this, options);
}

void frmLahmanImport2::cancelClicked()
{
    wizard_.cancel();
}
