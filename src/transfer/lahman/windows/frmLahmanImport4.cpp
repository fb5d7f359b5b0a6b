// The confirmation page and the import with its progress window.
#include "transfer/lahman/windows/frmLahmanImport4.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Twips.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/windows/LahmanWizard.h"
#include "transfer/lahman/windows/frmLahmanImport3.h"
#include "ui/controls/ProgBar.h"
#include "ui/controls/frmProgress.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <limits>

namespace {

// Shows the accepted choices for confirmation, then runs the import under a progress window. The
// labels are for reading: the import takes its clubs and options from the wizard. importClicked()
// lends the import two callbacks, one to report a step and one to let waiting events run, then
// passes the result to the wizard. Counts are clamped from 64 to 32 bits for the bar, so -5
// becomes 0 and 3000000000 becomes 2147483647.
qint32 barNumber(qint64 count)
{
    return qint32(std::clamp<qint64>(count, 0, std::numeric_limits<qint32>::max()));
}

} // namespace

frmLahmanImport4::frmLahmanImport4(LahmanWizard& wizard)
    : LahmanPage(QStringLiteral("frmLahmanImport4"),
        QStringLiteral("Tarquel PC Baseball - Create Season from Lahman Database"), 7440, 7080)
    , Label1(label(QStringLiteral("Label1"), QStringLiteral("Confirm import options, then click Import."),
          twipsRect(240, 180, 6960, 375), true))
    , lblTeams(listLabel(QStringLiteral("lblTeams"), QString(), twipsRect(240, 660, 6960, 1680)))
    , lblLeagueName(label(QStringLiteral("lblLeagueName"), QString(), twipsRect(240, 2520, 6960, 285), true))
    , lblIPFilter(label(QStringLiteral("lblIPFilter"), QString(), twipsRect(240, 2880, 6960, 285), true))
    , lblABFilter(label(QStringLiteral("lblABFilter"), QString(), twipsRect(240, 3240, 6960, 285), true))
    , lblColors(label(QStringLiteral("lblColors"), QString(), twipsRect(240, 3600, 6960, 285), true))
    , lblIncludeYear(label(QStringLiteral("lblIncludeYear"), QString(), twipsRect(240, 3960, 6960, 285), true))
    , lblFreeAgents(label(QStringLiteral("lblFreeAgents"), QString(), twipsRect(240, 4320, 6960, 285), true))
    , cmdImport(button(QStringLiteral("cmdImport"), QStringLiteral("&Import"), twipsRect(2940, 6000, 1560, 495)))
    , cmdPrev(button(QStringLiteral("cmdPrev"), QStringLiteral("&Previous"), twipsRect(1080, 6000, 1560, 495)))
    , cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), twipsRect(4800, 6000, 1560, 495)))
    , wizard_(wizard)
{
    Label1->setAlignment(Qt::AlignCenter);
    lblTeams->setWordWrap(true);
    lblTeams->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdImport->setDefaultRole();
    cmdCancel->setCancelRole();
    connect(cmdImport, &QPushButton::clicked, this, &frmLahmanImport4::importClicked);
    connect(cmdPrev, &QPushButton::clicked, this, &frmLahmanImport4::prevClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLahmanImport4::cancelClicked);
    placeOnScreen();
}

void frmLahmanImport4::showSummary(const QString& teamsText, const ImportOptionsSummary& summary)
{
    lblTeams->setText(teamsText);
    lblLeagueName->setText(summary.lblLeagueName);
    lblIPFilter->setText(summary.lblIPFilter);
    lblABFilter->setText(summary.lblABFilter);
    lblColors->setText(summary.lblColors);
    lblIncludeYear->setText(summary.lblIncludeYear);
    lblFreeAgents->setText(summary.lblFreeAgents);
}

void frmLahmanImport4::offerImportAgain()
{
    // importClicked() leaves the buttons disabled when it ends, so they have to be enabled here
    // before the page can be used again.
    setButtonsEnabled(true);
    setEnabled(true);
    show();
    activateWindow();
}

void frmLahmanImport4::setButtonsEnabled(bool enabled)
{
    for (CommandButton* button : {cmdImport, cmdPrev, cmdCancel})
        button->setEnabled(enabled);
}

void frmLahmanImport4::importClicked()
{
    // Pending window events run while the import yields: nothing may start it again meanwhile.
    if (importing_)
        return;
    // Set before the progress window appears and before the first yield, since from then on a
    // click could come back into this method.
    importing_ = true;
    setButtonsEnabled(false);

    auto progressWindow = std::make_unique<frmProgress>();
    progressWindow->ProgBar1->setMin(0);
    progressWindow->ProgBar1->setValue(0);
    progressWindow->show();
    LahmanProgress progress;
    // The callback holds a plain pointer, which is good until progressWindow is reset; the import
    // has returned by then.
    progress.show = [window = progressWindow.get()](const ImportProgress& step) {
        // A step without a maximum changes the caption and leaves the bar where it was.
        if (step.maximum > 0) {
            // The maximum goes first, so that the value is set against its own range: after a step
            // out of 10, the value 40 of 50 would otherwise meet the old limit.
            window->ProgBar1->setMax(barNumber(step.maximum));
            window->ProgBar1->setValue(barNumber(step.value));
        }
        window->showProgressText(step.caption);
    };
    // The import holds up the event loop; without this the progress window would not be repainted.
    progress.yieldToEvents = [] { QCoreApplication::processEvents(); };

    LahmanImportOutcome outcome
        = importLahmanSeason(wizard_.program(), wizard_.source().db(), wizard_.teams(), wizard_.options, progress);
    // The window is closed before the result is looked at, so it does not stand beside a failure
    // message or the next page. The flag is cleared for both results, which lets Import work again
    // after offerImportAgain().
    progressWindow.reset();
    importing_ = false;
    if (!outcome.ok()) {
        wizard_.importFailed(outcome.error);
        return;
    }
    // The build is moved out, so outcome.build must not be used after this call.
    wizard_.imported(std::move(outcome.build), lblTeams->text());
}

void frmLahmanImport4::prevClicked()
{
    wizard_.turnPage(*this, wizard_.optionsPage());
}

void frmLahmanImport4::cancelClicked()
{
    wizard_.cancel();
}
