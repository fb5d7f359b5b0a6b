// The duplicate team ID dialog.
#include "transfer/lahman/windows/frmLahmanImportDupeID.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "transfer/lahman/windows/LahmanWizard.h"
#include "transfer/lahman/windows/frmLahmanImport2.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// "1985 New York Yankees": the year without a leading blank.
QString clubCaption(const LahmanTeamEntry& entry)
{
    return QString::number(entry.yearID) + QLatin1Char(' ') + entry.name;
}

} // namespace

frmLahmanImportDupeID::frmLahmanImportDupeID(LahmanWizard& wizard, frmLahmanImport2& teamsPage, DuplicateTeamPair pair)
    : LahmanPage(QStringLiteral("frmLahmanImportDupeID"), QStringLiteral("Tarquel PC Baseball - Duplicate Team ID'S"),
        6600, 3360)
    , lblDupeMsg(label(QStringLiteral("lblDupeMsg"),
          QStringLiteral("All Team ID'S must be unique. Please enter unique Team ID for one of the teams below, then "
                         "click Ok."),
          twipsRect(240, 180, 6120, 600), true))
    , lblDupeID1(label(QStringLiteral("lblDupeID1"), QString(), twipsRect(240, 1050, 4320, 285)))
    , txtTeamID1(entryBox(QStringLiteral("txtTeamID1"), QString(), twipsRect(4680, 1020, 900, 315), 3))
    , lblDupeID2(label(QStringLiteral("lblDupeID2"), QString(), twipsRect(240, 1530, 4320, 285)))
    , txtTeamID2(entryBox(QStringLiteral("txtTeamID2"), QString(), twipsRect(4680, 1500, 900, 315), 3))
    , cmdOkay(button(QStringLiteral("cmdOkay"), QStringLiteral("OK"), twipsRect(2400, 2340, 1800, 495)))
    , wizard_(wizard)
    , teamsPage_(teamsPage)
    , pair_(pair)
{
    // The message is longer than one line of its label, so it has to wrap. The entry boxes that
    // follow are held to one line.
    lblDupeMsg->setWordWrap(true);
    keepOneLine(*txtTeamID1);
    keepOneLine(*txtTeamID2);
    const LahmanTeamList& teams = wizard_.teams();
    // Entry numbers count from 1 and the list from 0, so entry1 = 3 reads teams.at(2). Both
    // entries must already be in the list.
    const LahmanTeamEntry& first = teams.at(size_t(pair.entry1 - 1));
    const LahmanTeamEntry& second = teams.at(size_t(pair.entry2 - 1));
    lblDupeID1->setText(clubCaption(first));
    lblDupeID2->setText(clubCaption(second));
    // The IDs that clash: the Lahman IDs unless the clubs start from their Retrosheet codes or
    // an earlier OK gave them others.
    txtTeamID1->setText(first.SeasonTeamID);
    txtTeamID2->setText(second.SeasonTeamID);
    cmdOkay->setDefaultRole();
    connect(cmdOkay, &QPushButton::clicked, this, &frmLahmanImportDupeID::okayClicked);
    placeOnScreen();
}

// Checks the two texts together and either stays open with the cursor in the box at fault, or
// stores both IDs and hands control back to the teams page. Nothing in the team list changes until
// the check has passed.
void frmLahmanImportDupeID::okayClicked()
{
    if (const auto problem = CheckDupeTeamIDs(txtTeamID1->text(), txtTeamID2->text())) {
        // These two messages keep the system's colours.
        Program& program = wizard_.program();
        program.messages().setDialogColors(DialogColors{});
        program.messages().msgBox(problem->message, MsgButtons::OKOnly, MsgIcon::Exclamation, problem->title);
        // The problem carries the number of its box: 1 is the upper one, anything else the lower.
        focusField(problem->box == 1 ? QStringLiteral("txtTeamID1") : QStringLiteral("txtTeamID2"));
        return;
    }
    ApplyDupeTeamIDs(wizard_.teams(), pair_, txtTeamID1->text(), txtTeamID2->text());
    // Both lines are rewritten without asking which of the two IDs was changed.
    teamsPage_.rewriteDroppedLine(pair_.entry1);
    teamsPage_.rewriteDroppedLine(pair_.entry2);
    hide();
    // This runs inside a click signal of the dialog's own button, so the dialog must outlive the
    // call. deleteLater leaves the deletion to the event loop, and teamsPage_ can still be used
    // below.
    deleteLater();
    // Enabling comes first because a disabled widget does not accept the focus.
    teamsPage_.setEnabled(true);
    teamsPage_.activateWindow();
    teamsPage_.setFocus();
}
