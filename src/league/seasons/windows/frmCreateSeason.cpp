// The create-season window.
#include "league/seasons/windows/frmCreateSeason.h"

#include "league/seasons/ActiveSeasonHold.h"
#include "league/seasons/SeasonCreation.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRecords.h"
#include "league/seasons/SeasonSavedGames.h"
#include "league/seasons/windows/SeasonMessages.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// The label belongs to its parent widget, which deletes it, so callers keep a plain pointer. Its
// white text needs a dark ground, which the constructor supplies.
QLabel* windowLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setObjectName(QLatin1String(name));
    setForeColor(*label, Palette::White);
    return label;
}

} // namespace

// The opener is kept in a guarded pointer and not passed to QDialog as the parent, so it neither
// owns this window nor has to outlive it: the pointer turns null when the opener is destroyed, and
// it is tested before use.
frmCreateSeason::frmCreateSeason(Program& program, QWidget* opener, CreateSeasonHooks hooks)
    : lblHeading(windowLabel("lblHeading", "Enter Season Name, then click Create Season", this))
    , lblLeagueName(windowLabel("lblLeagueName", "Season Name", this))
    , txtLeagueName(new QLineEdit(QStringLiteral("League1"), this))
    , chkCreateSeason(new CommandButton(QStringLiteral("chkCreateSeason"), QStringLiteral("&Create Season"), this))
    , chkCancel(new CommandButton(QStringLiteral("chkCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , opener_(opener)
    , hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("frmCreateSeason"));
    setWindowTitle(QStringLiteral("Tarquel Baseball - Create New Season"));
    // An accepted close deletes the window, so it must be created with new. Qt posts that deletion
    // to the event loop, which is why cancelClicked() may still read opener_ after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    RemoveCloseMenu(this);
    setFixedSize(twipsSize(5400, 2640));
    if (!setWindowPicture(*this, QStringLiteral("Charts_Blue.jpg"))) {
        setBackColor(*this, Palette::DarkBlue);
    }
    const QFont bold = windowsFont(QStringLiteral("Arial"), 9.75, true);
    lblHeading->setGeometry(twipsRect(240, 240, 4920, 375));
    lblHeading->setFont(bold);
    lblHeading->setAlignment(Qt::AlignCenter);
    lblLeagueName->setGeometry(twipsRect(240, 900, 1560, 375));
    lblLeagueName->setFont(bold);
    txtLeagueName->setObjectName(QStringLiteral("txtLeagueName"));
    txtLeagueName->setGeometry(twipsRect(1920, 870, 3240, 375));
    txtLeagueName->setMaxLength(SeasonNameLength);
    // Positions are in twips: the buttons cover 720 to 2520 and 2880 to 4680, which leaves 720
    // free on both sides of the 5400 wide window.
    for (auto [button, left] : {std::pair{chkCreateSeason, 720}, std::pair{chkCancel, 2880}}) {
        button->setGeometry(twipsRect(left, 1680, 1800, 495));
        button->setFont(bold);
        button->setColors(Palette::White, Palette::DarkBlue);
    }
    chkCancel->setCancelRole();
    connect(chkCreateSeason, &QPushButton::clicked, this, &frmCreateSeason::createClicked);
    connect(chkCancel, &QPushButton::clicked, this, &frmCreateSeason::cancelClicked);
    centreOnScreen(*this);
}

// Cancel and a finished creation both end in close(), so the opener is enabled here once for both.
// QDialog's own handler is not called, because it would call reject() and so come back to
// cancelClicked().
void frmCreateSeason::closeEvent(QCloseEvent* event)
{
    if (opener_)
        opener_->setEnabled(true);
    event->accept();
}

// QDialog sends Esc here. Passing it to cancelClicked() gives the opener back its enabled state
// and the focus, as the Cancel button does.
void frmCreateSeason::reject()
{
    cancelClicked();
}

void frmCreateSeason::cancelClicked()
{
    // Closing comes first because closeEvent() enables the opener, and a disabled widget cannot
    // take the focus.
    close();
    if (opener_)
        opener_->setFocus();
}

// Checks run from the cheapest to the most final: the name's form, the path length, the listed
// spelling, then the user's consent. Until nameChosen is called, every return leaves stored data
// and the opener as they were, and the window stays open for another try. After it, a success is
// answered by created and a failure handled here by notCreated.
void frmCreateSeason::createClicked()
{
    const QString typed = txtLeagueName->text();
    if (const SeasonNameProblem problem = checkSeasonName(typed, true); problem != SeasonNameProblem::None) {
        seasonWarning(program_,
            problem == SeasonNameProblem::NotFolderName ? notFolderNameText(typed)
                                                        : QStringLiteral("Please specify a Season Name"),
            QStringLiteral(" Create New Season"));
        txtLeagueName->setFocus();
        return;
    }
    if (const QString tooLong = seasonPathTooLongText(program_.app.DataPath, typed); !tooLong.isEmpty()) {
        seasonWarning(program_, tooLong, QStringLiteral(" Create New Season"));
        txtLeagueName->setFocus();
        return;
    }
    // A season's row is found whatever the case of the typed name, but its folder only under its
    // own spelling: the season typed in another case is the listed one, with its files.
    QString listed;
    try {
        listed = listedSeasonName(*program_.CommonDb, typed);
    } catch (const DbError& error) {
        // The opener has not heard of the name yet, so this failure is logged without calling
        // notCreated.
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmCreateSeason"), QStringLiteral("chkCreateSeason_Click")),
            error.number());
        return;
    }
    // With League1 listed, typing league1 gives League1 here, and the file test, the hold and the
    // creation all use that spelling. A name that is not listed stays as typed.
    const QString name = listed.isEmpty() ? typed : listed;
    // The question depends on the database file and not on the list: a listed season without its
    // file is created without asking, while a file left behind by an unlisted season does bring up
    // the question.
    if (QFileInfo(seasonDbFilePath(program_.app.DataPath, name)).exists()) {
        QApplication::beep();
        program_.messages().setDialogColors(DialogScheme::ChartQuestion);
        const MsgAnswer answer = program_.messages().msgBox(
            QStringLiteral("Data already exists for Season Name specified.\n"
                           "Please confirm that you want to override existing data. All existing data will be lost.\n"
                           "Click Yes to continue. Click No to cancel."),
            MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Create New Season"));
        if (answer != MsgAnswer::Yes) {
            txtLeagueName->setFocus();
            return;
        }
    }
    // Only now may the opener let go of a season of this name, whose data is about to be replaced.
    if (hooks_.nameChosen)
        hooks_.nameChosen(name);
    // Declared outside the try block because the callback below fills it and the created hook
    // reads it after the block has ended.
    qint32 leagueId = 0;
    try {
        ActiveSeasonHold hold(program_, name);
        // The callback adds the season's row and clears its saved games as part of the creation.
        // It captures local variables by reference, so it may run during this call but must not be
        // kept for later.
        const SeasonResult created = createListedSeason(program_.app.DataPath, name, [&] {
            leagueId = AddOrReuseSeasonRecord(*program_.CommonDb, name);
            // The replaced season's games saved part-way must not be resumed in the new one.
            removeSeasonSavedGames(program_.app.DataPath, name);
        });
        if (!created.ok()) {
            // The hold is still in scope on this path, so it is told to reopen before the message
            // appears and before notCreated lets the opener take the season up again.
            hold.reopen();
            seasonFailure(program_, QStringLiteral("Unable to build league database - please close open data files."),
                created.error, QStringLiteral("Chart Editor - Create Season"));
            if (hooks_.notCreated)
                hooks_.notCreated(name);
            return;
        }
    } catch (const DbError& error) {
        // Leaving the try block has already destroyed the hold, so notCreated runs after its
        // cleanup here too.
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmCreateSeason"), QStringLiteral("chkCreateSeason_Click")),
            error.number());
        if (hooks_.notCreated)
            hooks_.notCreated(name);
        return;
    }
    // The opener lists its seasons and switches while it is still disabled; the close that follows
    // enables it.
    if (hooks_.created)
        hooks_.created(leagueId);
    close();
}
