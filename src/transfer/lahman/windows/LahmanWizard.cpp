// The Lahman import's wizard: its way in from the main menu, its pages and its ways out.
#include "transfer/lahman/windows/LahmanWizard.h"

#include "data/SeasonActivation.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/windows/SeasonMessages.h"
#include "platform/forms/WaitCursor.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/DataSources.h"
#include "transfer/lahman/import/FinishSeason.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/SeasonBuild.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/windows/frmLahmanImport2.h"
#include "transfer/lahman/windows/frmLahmanImport3.h"
#include "transfer/lahman/windows/frmLahmanImport4.h"
#include "transfer/lahman/windows/frmLahmanImport5.h"

#include <QCoreApplication>
#include <QDir>

QWidget* startLahmanImport(Program& program, SeasonGeneratorsFactory generators, const QString& accessReader)
{
    LahmanOpenOptions options;
    options.converterProgram = accessReader;
    // An Access file is converted by a child process: the windows stay drawn meanwhile.
    options.whileWaiting = [] { QCoreApplication::processEvents(); };
    LahmanOpenResult opened;
    {
        // The block ends the wait cursor before a message can appear.
        WaitCursor wait;
        opened = openLahmanSource(program.flags.LahmanDbPath, options);
    }
    if (opened.status != LahmanOpenStatus::Loaded) {
        // An unreadable file gets the standard text with the reason on a second line; any other
        // refusal that has a message shows that message alone.
        QString text = QString::fromLatin1(lahmanNoTeamsMessage);
        if (opened.status == LahmanOpenStatus::CannotRead)
            text += QLatin1Char('\n') + opened.message;
        else if (!opened.message.isEmpty())
            text = opened.message; // a refusal, or no teams with where a folder's Teams.csv is
        seasonWarning(program, text, QLatin1String(NoTeamsTitle));
        // The flag is cleared before the active season is looked at and the menu returns, the same
        // order as in end().
        program.flags.LahmanImportActive = false;
        CheckActiveSeason(program);
        if (program.mainMenu)
            program.mainMenu->returnToMainMenu();
        return nullptr;
    }
    if (!opened.source->warnings().isEmpty())
        seasonWarning(program, opened.source->warnings().join(QLatin1Char('\n')), QLatin1String(NoTeamsTitle));
    // The wizard has no parent; end() deletes it. The source moves into it here, so the warnings
    // had to be read before.
    auto* wizard = new LahmanWizard(program, std::move(opened.source), std::move(generators));
    try {
        // The page is built by this call and may throw. cancel() then cleans up and brings the
        // menu back, and the caller gets no page to show.
        return &wizard->teamsPage();
    } catch (const std::exception& error) {
        WriteErrorLog(
            program, windowErrorLocation(QStringLiteral("frmLahmanImport2"), QStringLiteral("Form_Load")), error);
        wizard->cancel();
        return nullptr;
    }
}

LahmanWizard::LahmanWizard(Program& program, std::unique_ptr<LahmanSource> source, SeasonGeneratorsFactory generators)
    : program_(program)
    , source_(std::move(source))
    , generators_(std::move(generators))
{
}

// Defined here because the header only declares LahmanSource and SeasonBuild, and their unique
// pointers need the full types to delete them.
LahmanWizard::~LahmanWizard() = default;

frmLahmanImport2& LahmanWizard::teamsPage()
{
    // The QPointer is null before the first request and again once the page is deleted, so a page
    // is made only when none exists. The other two pages work alike.
    if (!teamsPage_)
        teamsPage_ = new frmLahmanImport2(*this);
    return *teamsPage_;
}

frmLahmanImport3& LahmanWizard::optionsPage()
{
    if (!optionsPage_)
        optionsPage_ = new frmLahmanImport3(*this);
    return *optionsPage_;
}

frmLahmanImport4& LahmanWizard::confirmPage()
{
    if (!confirmPage_)
        confirmPage_ = new frmLahmanImport4(*this);
    return *confirmPage_;
}

std::unique_ptr<SeasonGenerators> LahmanWizard::makeGenerators()
{
    return generators_();
}

void LahmanWizard::turnPage(QWidget& from, QWidget& to)
{
    from.setEnabled(false);
    from.hide();
    // An earlier turn may have left this page disabled, so it is enabled before it is shown and
    // activated.
    to.setEnabled(true);
    to.show();
    to.activateWindow();
}

void LahmanWizard::cancel()
{
    end();
}

void LahmanWizard::importFailed(const QString& error)
{
    // The menu is back before the message shows. end() only schedules the wizard's deletion, so
    // program_ can still be used afterwards.
    end();
    seasonWarning(program_, error, QLatin1String(LahmanImportTitle));
}

void LahmanWizard::imported(std::unique_ptr<SeasonBuild> build, const QString& teamsText)
{
    build_ = std::move(build);
    build_->sources.lahmanSource = lahmanSourceName(source_->chosenFile());
    // Kept hidden until the wizard ends, for a finish that fails to come back to.
    for (QWidget* page :
        {static_cast<QWidget*>(confirmPage_), static_cast<QWidget*>(optionsPage_), static_cast<QWidget*>(teamsPage_)})
        if (page) {
            page->setEnabled(false);
            page->hide();
        }
    // The page is handed a reference to the build, so build_ must not be released while the page
    // is in use.
    finishPage_ = new frmLahmanImport5(*this, *build_, teamsText);
    // Present only after a finish that failed; the new page then starts from the choices made on
    // the old one.
    if (failedFinish_)
        finishPage_->showChoices(*failedFinish_);
    finishPage_->show();
    finishPage_->activateWindow();
}

void LahmanWizard::finished(const FinishOutcome& outcome)
{
    // Going back needs both pages. If either is gone, a failure goes on below, where the wizard
    // ends and the error is shown.
    if (!outcome.ok() && confirmPage_ && finishPage_) {
        // Read before the page is given up, for imported() to put into the next finish page.
        failedFinish_ = finishPage_->choices();
        finishPage_->hide();
        finishPage_->deleteLater();
        // The finish left nothing of the build: the next Import makes another.
        build_.reset();
        confirmPage_->offerImportAgain();
        seasonFailure(program_, QLatin1String(BuildFailedMessage), outcome.error, QLatin1String(LahmanImportTitle));
        return;
    }
    // Name and notes are copied now because end() releases the build. Without a build both are
    // empty.
    const QString seasonName = build_ ? build_->seasonName() : QString();
    QStringList notes = build_ ? build_->summary.lines() : QStringList();
    notes << outcome.problems;
    end();
    if (!outcome.ok()) {
        seasonFailure(program_, QLatin1String(BuildFailedMessage), outcome.error, QLatin1String(LahmanImportTitle));
        return;
    }
    // Where the season is, and what the import and the finish could not do as the data has it.
    QString text = QStringLiteral("The season \"%1\" was created in %2.")
                       .arg(seasonName, QDir::toNativeSeparators(seasonFolderPath(program_.app.DataPath, seasonName)));
    if (!notes.isEmpty())
        text += QLatin1Char('\n') + notes.join(QLatin1Char('\n'));
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, QLatin1String(FinishTitle));
}

void LahmanWizard::end()
{
    if (ended_)
        return;
    // Set before anything is torn down, so a second call, even one caused by the steps below, does
    // nothing.
    ended_ = true;
    // The Lahman database and the build are let go before the active season is taken up again
    // below.
    source_.reset();
    build_.reset();
    // Pages that were never opened, or are already deleted, are null and skipped.
    for (QWidget* page : {static_cast<QWidget*>(finishPage_), static_cast<QWidget*>(confirmPage_),
             static_cast<QWidget*>(optionsPage_), static_cast<QWidget*>(teamsPage_)})
        if (page) {
            page->hide();
            page->deleteLater();
        }
    program_.flags.LahmanImportActive = false;
    CheckActiveSeason(program_);
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    // Deferred, because finished(), importFailed() and the page that called them are still running
    // on this object.
    deleteLater();
}
