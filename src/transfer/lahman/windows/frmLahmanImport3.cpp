// The import's options page: its checks and the way to the confirmation page.
#include "transfer/lahman/windows/frmLahmanImport3.h"

#include "league/seasons/SeasonNames.h"
#include "league/seasons/windows/SeasonMessages.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/windows/LahmanWizard.h"
#include "transfer/lahman/windows/frmLahmanImport2.h"
#include "transfer/lahman/windows/frmLahmanImport4.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Takes the season's name, the two filters and the options, checks them and stores them in the
// wizard for the import. The text of the chosen clubs comes in through showSelectedTeams() and
// goes on unchanged to the confirmation page. Next makes its checks in turn, and the first to fail
// keeps the user here with the focus on the field concerned. Previous and Cancel leave without
// storing anything.
const QString pageCaption = QStringLiteral("Tarquel PC Baseball - Create Season from Lahman Database");

} // namespace

frmLahmanImport3::frmLahmanImport3(LahmanWizard& wizard)
    : LahmanPage(QStringLiteral("frmLahmanImport3"), pageCaption, 7440, 7080)
    , Label1(
          label(QStringLiteral("Label1"), QStringLiteral("Choose Season Name, filters and options, then click Next."),
              twipsRect(240, 180, 6960, 375), true))
    , lblSelected(label(QStringLiteral("lblSelected"), QString(), twipsRect(240, 660, 6960, 255), true))
    , lblTeams(listLabel(QStringLiteral("lblTeams"), QString(), twipsRect(240, 960, 6960, 1380)))
    , Label2(label(QStringLiteral("Label2"), QStringLiteral("Season Name"), twipsRect(240, 2580, 2160, 285), true))
    , txtLeagueName(
          entryBox(QStringLiteral("txtLeagueName"), QStringLiteral("League1"), twipsRect(2520, 2550, 3000, 315), 20))
    , Label3(label(QStringLiteral("Label3"), QStringLiteral("Min IP Filter"), twipsRect(240, 3060, 2160, 285), true))
    , txtMinIP(entryBox(QStringLiteral("txtMinIP"), QStringLiteral("30"), twipsRect(2520, 3030, 600, 315), 2))
    , Label4(label(QStringLiteral("Label4"), QStringLiteral("Min AB Filter"), twipsRect(240, 3540, 2160, 285), true))
    , txtMinAB(entryBox(QStringLiteral("txtMinAB"), QStringLiteral("50"), twipsRect(2520, 3510, 600, 315), 3))
    , chkColors(checkBox(
          QStringLiteral("chkColors"), QStringLiteral("Set Team Colors"), twipsRect(2520, 4080, 4440, 285), true))
    , chkIncludeYear(checkBox(QStringLiteral("chkIncludeYear"), QStringLiteral("Include Year with Team Name"),
          twipsRect(2520, 4440, 4440, 285), false))
    , chkFreeAgents(checkBox(QStringLiteral("chkFreeAgents"), QStringLiteral("Make Players Free Agents"),
          twipsRect(2520, 4800, 4440, 285), false))
    , cmdNext(button(QStringLiteral("cmdNext"), QStringLiteral("&Next"), twipsRect(2940, 6000, 1560, 495)))
    , cmdPrev(button(QStringLiteral("cmdPrev"), QStringLiteral("&Previous"), twipsRect(1080, 6000, 1560, 495)))
    , cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), twipsRect(4800, 6000, 1560, 495)))
    , wizard_(wizard)
{
    Label1->setAlignment(Qt::AlignCenter);
    lblTeams->setWordWrap(true);
    lblTeams->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdNext->setDefaultRole();
    cmdCancel->setCancelRole();
    connect(cmdNext, &QPushButton::clicked, this, &frmLahmanImport3::nextClicked);
    connect(cmdPrev, &QPushButton::clicked, this, &frmLahmanImport3::prevClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLahmanImport3::cancelClicked);
    placeOnScreen();
}

void frmLahmanImport3::showSelectedTeams(const QString& teamsText)
{
    lblSelected->setText(QStringLiteral("Selected Teams: "));
    // The label is also where the text is kept: nextClicked() reads it back for the confirmation
    // page.
    lblTeams->setText(teamsText);
}

void frmLahmanImport3::nextClicked()
{
    // The controls are read once, so the checks, the stored options and the summary all work from
    // the same values.
    const ImportOptionsPage page{txtLeagueName->text(), txtMinIP->text(), txtMinAB->text(), chkColors->isChecked(),
        chkIncludeYear->isChecked(), chkFreeAgents->isChecked()};
    // An empty result means the page is in order. Otherwise the problem brings its own message and
    // title, and the field that focusField() is to go to.
    if (const auto problem = checkImportOptionsPage(page)) {
        seasonWarning(wizard_.program(), problem->message, problem->title);
        focusField(problem->field);
        return;
    }
    // The length depends on the data folder as well as on the name, so a name accepted in one
    // installation may be refused in another. An empty text means it fits. This comes before the
    // question about overriding, which would be pointless for a name that cannot be used.
    if (const QString tooLong = seasonPathTooLongText(wizard_.program().app.DataPath, page.txtLeagueName);
        !tooLong.isEmpty()) {
        seasonWarning(wizard_.program(), tooLong, QStringLiteral(" Import Stats from Lahman Database"));
        focusField(QStringLiteral("txtLeagueName"));
        return;
    }
    if (!confirmOverride(page.txtLeagueName))
        return;
    // Written after the last check, so a refused page leaves the wizard's earlier options as they
    // were.
    wizard_.options = importOptionsFromPage(page);
    frmLahmanImport4& confirm = wizard_.confirmPage();
    confirm.showSummary(lblTeams->text(), importOptionsSummary(page));
    wizard_.turnPage(*this, confirm);
}

// A free name passes without a question. For one in use, Yes lets the import go on, and nothing is
// removed at this point; another answer counts as a refusal and leads back to the name.
bool frmLahmanImport3::confirmOverride(const QString& seasonName)
{
    Program& program = wizard_.program();
    if (!CheckSeasonExists(program, seasonName).databaseExists)
        return true;
    QApplication::beep();
    program.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program.messages().msgBox(
            seasonOverrideQuestion(), MsgButtons::YesNo, MsgIcon::Question, QLatin1String(LahmanImportTitle))
        == MsgAnswer::Yes)
        return true;
    focusField(QStringLiteral("txtLeagueName"));
    return false;
}

void frmLahmanImport3::prevClicked()
{
    // The controls are not copied to the wizard here; its options stay as the last accepted Next
    // left them.
    wizard_.turnPage(*this, wizard_.teamsPage());
}

void frmLahmanImport3::cancelClicked()
{
    wizard_.cancel();
}
