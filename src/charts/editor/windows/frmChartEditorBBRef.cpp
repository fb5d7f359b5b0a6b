// The chart editor's Baseball Reference import: a CSV file of the chosen team's batting, pitching
// or fielding lines, chosen, recognised by its header, confirmed and imported whole.
#include "charts/editor/windows/frmChartEditor.h"

#include "charts/fromstats/BBRefImport.h"
#include "league/seasons/SeasonContext.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TextFiles.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/controls/ProgBar.h"
#include "ui/controls/frmProgress.h"

#include <QApplication>
#include <QPointer>

// Takes one import from the choice of a file to its result message, and opens the add-player
// window in its Baseball Reference form. The import passes its conditions in order: an open season
// with a team, a chosen file, a recognised kind and a Yes; when one is missing it ends before
// importBBRefFile is called. The import then works on the open season's database while the editor
// is disabled and a progress window reports. Its success decides again whether the button behind
// chkBaseballReference_Click is enabled.
void frmChartEditor::chkImportBaseballReference_Click()
{
    if (!season_ || CurrentTeamID.isEmpty())
        return;
    const std::optional<QString> BBRefImportFile = program_.files().openFile(QStringLiteral("Specify Import CSV File"),
        joinPath(program_.app.DataPath, QStringLiteral("\\Baseball Reference CSV")),
        QStringLiteral("Tarquel PC Baseball Import Baseball Reference (*.csv)|*.csv"));
    if (!BBRefImportFile)
        return;
    const std::optional<QString> wide = wideTextFileProblem(*BBRefImportFile);
    // A file with a wide-text problem is not passed to recogniseBBRefFile. Its kind stays empty,
    // so both failures meet in the branch below, where the wide-text message wins over the general
    // one.
    const std::optional<BBRefKind> kind = wide ? std::nullopt : recogniseBBRefFile(*BBRefImportFile);
    if (!kind) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(
            wide.value_or(bbRefNotRecognisedMessage()), MsgButtons::OKOnly, MsgIcon::Exclamation, BBRefCsvImportTitle);
        return;
    }
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program_.messages().msgBox(
            bbRefConfirmation(*kind, ChosenTeamName), MsgButtons::YesNo, MsgIcon::Question, BBRefImportTitle)
        != MsgAnswer::Yes)
        return;

    // The editor waits while the file is written, so that no other command of it starts meanwhile.
    setEnabled(false);
    // Events run during the import, so the window could be destroyed before it ends. The QPointer
    // is then null: the callback returns early and the delete below does nothing.
    QPointer<frmProgress> progress = new frmProgress(this);
    progress->setWindowFlag(Qt::Window);
    progress->setWindowTitle(BBRefImportTitle);
    progress->ProgBar1->setMin(0);
    progress->show();
    progress->showProgressText(QStringLiteral("Importing Baseball Reference data - please wait ... "));
    const BBRefTeam team{CurrentTeamID, ChosenTeamLgIdx, ImportYearID, ChosenTeamName};
    BBRefImportOutcome outcome;
    bool failed = false;
    try {
        outcome = importBBRefFile(season_->db(), *kind, *BBRefImportFile, team, [&](int done, int total) {
            if (!progress)
                return;
            // A total of 0 would give a bar from 0 to 0; it becomes 0 to 1 instead.
            progress->ProgBar1->setMax(std::max(total, 1));
            progress->ProgBar1->setValue(done);
            // Lets the bar repaint during the import, while clicks and keys are held back.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const DbError& error) {
        failed = true;
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,chkImportBaseballReference_Click,"), error);
    }
    delete progress;
    setEnabled(true);
    if (failed)
        return;
    if (!outcome.result.ok()) {
        showResult(outcome.result);
        return;
    }
    // Asked of the database again, since the import may have changed the answer read earlier.
    season_->BBRefTablesExist = season_->db().tableExists(QStringLiteral("BaseballReferenceBatting"));
    chkBaseballReference->setEnabled(season_->BBRefTablesExist);
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(
        bbRefImportedMessage(*kind, ChosenTeamName), MsgButtons::OKOnly, MsgIcon::None, BBRefImportTitle);
}

void frmChartEditor::chkBaseballReference_Click()
{
    chkImportBaseballReference->hide();
    openAddPlayer(true);
}
