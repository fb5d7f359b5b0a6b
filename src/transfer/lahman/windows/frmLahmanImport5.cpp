// The finish page: its options, the year-effect lists, the checks and the finish sequence.
#include "transfer/lahman/windows/frmLahmanImport5.h"

#include "league/seasons/windows/SeasonMessages.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/KeypadPoint.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"
#include "transfer/lahman/import/FinishSeason.h"
#include "transfer/lahman/import/SeasonBuild.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/import/YearEffectLists.h"
#include "transfer/lahman/windows/LahmanWizard.h"
#include "ui/controls/frmProgress2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Collects the last settings for an imported season and runs the finish on the build it was given.
// The controls are made first, then the year-effect lists are filled from the common database and
// the import's results; choosing an effect notes its id and may suggest a PA factor. Finish takes
// a copy of the options, checks it, and works through the steps while letting events run.
// choices() and showChoices() carry the user's settings over to a page made for a new import,
// matching year effects by name.
const QString unchosenEra = QStringLiteral("Select Year Effect");

// The three columns inside the frame and the size of a box.
constexpr int ColumnA = 480;
// Column A ends at 480 + 3360 = 3840, which leaves 480 twips before this one.
constexpr int ColumnB = 4320;
// Column B ends at 7680, and this one at 11400, just inside the frame's right edge at 240 + 11175
// = 11415.
constexpr int ColumnC = 8040;
constexpr int ColumnWidth = 3360;
constexpr int BoxSide = 255;
constexpr int LineHeight = 270;

} // namespace

// The page keeps a reference to the build and finishes that very object, so the build must outlive
// the page.
frmLahmanImport5::frmLahmanImport5(LahmanWizard& wizard, SeasonBuild& build, const QString& teamsText)
    : LahmanPage(QStringLiteral("frmLahmanImport5"),
        QStringLiteral("Tarquel PC Baseball - Lahman Data is imported - Finalize Season Settings"), 11655, 9135)
    , lblHeading(label(QStringLiteral("lblHeading"),
          QStringLiteral("Final Step. Choose options to complete Lahman import for your season."),
          twipsRect(240, 120, 11175, 375), true))
    , lblTeams(listLabel(QStringLiteral("lblTeams"), teamsText, twipsRect(240, 540, 11175, 1320)))
    , Frame1(new QFrame(this))
    , cmdFinish(button(QStringLiteral("cmdFinish"), QStringLiteral("&Finish"), twipsRect(4927, 8220, 1800, 555)))
    , wizard_(wizard)
    , build_(build)
{
    lblHeading->setAlignment(Qt::AlignCenter);
    lblTeams->setWordWrap(true);
    lblTeams->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(240, 1980, 11175, 6000));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
    setForeColor(*Frame1, LahmanPageWhite);
    // The frame is a sibling of the controls inside it, not their parent. It goes to the bottom of
    // the stack so that it cannot cover them, and their positions count from the page's corner,
    // not the frame's.
    Frame1->lower();
    // Creates the check boxes, lists and number boxes that the lines below use; until it has run,
    // those pointers lead nowhere.
    buildOptions();
    cmdFinish->setDefaultRole();
    connect(cmdFinish, &QPushButton::clicked, this, &frmLahmanImport5::finishClicked);

    // buildOptions() hides this option and its label. They come back, ticked, when the results say
    // that the import is of one year.
    if (build_.results.ImportSameYear) {
        chkAlign->show();
        chkAlign->setChecked(true);
        findChild<QLabel*>(QStringLiteral("lblAlign"))->show();
    }
    LoadYearEffectLists();
    const bool retroShown = wizard_.program().app.VQMFunctionsMode;
    chkRetro->setVisible(retroShown);
    lblRetro->setVisible(retroShown);
    placeOnScreen();
}

// The caption is a label of its own, since a check box does not wrap its text. Its name comes from
// the box's by changing the first three letters, so chkAlign gets lblAlign; the findChild() calls
// for lblAlign and lblRetro depend on that. Hiding an option means hiding both widgets.
QCheckBox* frmLahmanImport5::option(
    const QString& name, const QString& caption, int left, int top, int width, bool ticked)
{
    QCheckBox* box = checkBox(name, QString(), twipsRect(left, top, BoxSide, BoxSide), ticked);
    // A long caption takes a second line.
    QLabel* beside = label(QStringLiteral("lbl") + name.mid(3), caption, twipsRect(left + 300, top, width - 300, 450));
    beside->setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));
    beside->setWordWrap(true);
    beside->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

QLineEdit* frmLahmanImport5::numberBox(
    const QString& name, const QString& caption, int left, int top, const QString& text)
{
    // The caption is named as in option(): txtPAFactor gets lblPAFactor.
    label(QStringLiteral("lbl") + name.mid(3), caption, twipsRect(left, top, ColumnWidth, 255), true);
    QLineEdit* box = entryBox(name, text, twipsRect(left, top + LineHeight, 1200, 315));
    typeKeypadDecimalAsPoint(*box);
    return box;
}

void frmLahmanImport5::buildOptions()
{
    for (int slot = 0; slot < 3; ++slot) {
        // The slots start at 2160, 2880 and 3600. Each list sits 270 below its caption, so the
        // last one ends at 3600 + 270 + 315 = 4185, clear of the option at 4440.
        const int top = 2160 + slot * 720;
        lblEra[size_t(slot)]
            = label(QStringLiteral("lblEra%1").arg(slot), unchosenEra, twipsRect(ColumnA, top, ColumnWidth, 255), true);
        auto* list = new QComboBox(this);
        // The lists are named from 1 but the captions from 0, so cmbEra1 belongs with lblEra0.
        list->setObjectName(QStringLiteral("cmbEra%1").arg(slot + 1));
        list->setGeometry(twipsRect(ColumnA, top + LineHeight, ColumnWidth, 315));
        // An editable list can show the prompt without having it as an item, and NoInsert keeps
        // typed text from becoming one.
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setEditText(unchosenEra);
        // activated is sent for a choice by the user, not for setCurrentIndex(), so filling the
        // lists sets off no choice.
        connect(list, &QComboBox::activated, this, [this, slot](int index) { eraChosen(slot, index); });
        cmbEra[size_t(slot)] = list;
    }
    chkAlign = option(QStringLiteral("chkAlign"), QStringLiteral("Use Original League/Division Alignments"), ColumnA,
        4440, ColumnWidth, false);
    chkAlign->hide();
    findChild<QLabel*>(QStringLiteral("lblAlign"))->hide();
    chkAssignImages = option(
        QStringLiteral("chkAssignImages"), QStringLiteral("Assign Player Images "), ColumnA, 4920, ColumnWidth, true);
    chkGenRatings = option(
        QStringLiteral("chkGenRatings"), QStringLiteral("Generate Player Ratings"), ColumnA, 5280, ColumnWidth, true);

    chkGenLRSplits = option(
        QStringLiteral("chkGenLRSplits"), QStringLiteral("Generate L/R Splits"), ColumnB, 2160, ColumnWidth, true);
    chkRetro = option(QStringLiteral("chkRetro"), QStringLiteral("Retro Splits"), ColumnB, 2520, ColumnWidth, false);
    lblRetro = findChild<QLabel*>(QStringLiteral("lblRetro"));
    chkRandomDoNotSplit = option(QStringLiteral("chkRandomDoNotSplit"),
        QStringLiteral("Randomly Don't Use Conventional Splits"), ColumnB, 2880, ColumnWidth, false);
    txtLHBvsLHP = numberBox(QStringLiteral("txtLHBvsLHP"), QStringLiteral("LH Batter vs Lefty Pitcher Adjustment"),
        ColumnB, 3360, QStringLiteral("-0.125"));
    txtRHBvsLHP = numberBox(QStringLiteral("txtRHBvsLHP"), QStringLiteral("RH Batter vs Lefty Pitcher Adjustment"),
        ColumnB, 4080, QStringLiteral("0.065"));

    chkGenBatterPitcherCells = option(QStringLiteral("chkGenBatterPitcherCells"),
        QStringLiteral("Generate Batter and Pitcher Cells"), ColumnC, 2160, ColumnWidth, true);
    txtPAFactor = numberBox(
        QStringLiteral("txtPAFactor"), QStringLiteral("Percent of PA to use as AB"), ColumnC, 2640, QString());
    txtPitcherOut = numberBox(QStringLiteral("txtPitcherOut"), QStringLiteral("Pitcher Out Normalization"), ColumnC,
        3360, QStringLiteral("1"));

    chkGenComputerMgr = option(QStringLiteral("chkGenComputerMgr"), QStringLiteral("Generate Computer Managers"),
        ColumnA, 6360, ColumnWidth, true);
    chkNoDH = option(QStringLiteral("chkNoDH"), QStringLiteral("No DH Lineups"), ColumnB, 6360, ColumnWidth, false);
    chkIncludeDH
        = option(QStringLiteral("chkIncludeDH"), QStringLiteral("DH Lineups"), ColumnB, 6720, ColumnWidth, false);
    chkDHAndNoDH = option(
        QStringLiteral("chkDHAndNoDH"), QStringLiteral("DH and No DH Lineups"), ColumnB, 7080, ColumnWidth, false);
    chkGenBasedOnUsage = option(QStringLiteral("chkGenBasedOnUsage"), QStringLiteral("Generate Based on Actual Usage"),
        ColumnC, 6360, ColumnWidth, true);
    // clicked is not sent by setChecked(), so unticking the other two does not call the handler
    // again.
    for (QCheckBox* type : {chkNoDH, chkIncludeDH, chkDHAndNoDH})
        connect(type, &QCheckBox::clicked, this, [this, type] { lineupTypeClicked(type); });
}

void frmLahmanImport5::LoadYearEffectLists()
{
    // The leading :: picks the free function; without it the name would mean this method.
    const YearEffectLists lists = ::LoadYearEffectLists(*wizard_.program().CommonDb, build_.results);
    for (int slot = 0; slot < 3; ++slot) {
        QComboBox* list = cmbEra[size_t(slot)];
        if (slot < lists.filledLists)
            for (const YearEffectItem& item : lists.items)
                list->addItem(item.EraName, item.EraId);
        // Adding items to an empty list makes the first one current. The index is set back to -1
        // so that no effect looks chosen, and the prompt is written afterwards because changing
        // the index also changes the text.
        list->setCurrentIndex(-1);
        list->setEditText(unchosenEra);
        lblEra[size_t(slot)]->setText(lists.captions[size_t(slot)]);
        list->setVisible(lists.visible[size_t(slot)]);
        lblEra[size_t(slot)]->setVisible(lists.visible[size_t(slot)]);
    }
}

void frmLahmanImport5::eraChosen(int slot, int index)
{
    const qint32 eraId = cmbEra[size_t(slot)]->itemData(index).toInt();
    // Kept by slot; choices() reads an id of 0 as a slot with nothing chosen.
    LeagueEraID[size_t(slot)] = eraId;
    // A suggestion replaces whatever the box holds, so with several slots the latest choice that
    // has one wins. Without a suggestion the text stays.
    if (const auto suggested = LoadPAFactor(*wizard_.program().CommonDb, SlotPAFactor, slot + 1, eraId))
        txtPAFactor->setText(*suggested);
}

// Ticking one type unticks the other two. Unlike radio buttons, the clicked box can be unticked
// again, which leaves none chosen.
void frmLahmanImport5::lineupTypeClicked(QCheckBox* clicked)
{
    for (QCheckBox* type : {chkNoDH, chkIncludeDH, chkDHAndNoDH})
        if (type != clicked)
            type->setChecked(false);
}

FinishOptions frmLahmanImport5::currentOptions() const
{
    FinishOptions options;
    options.LeagueEraID = LeagueEraID;
    // isHidden() tells whether the list itself was hidden. isVisible() would also be false for a
    // shown list whenever the page is not on the screen.
    for (size_t slot = 0; slot < 3; ++slot)
        options.eraListVisible[slot] = !cmbEra[slot]->isHidden();
    options.chkAlign = chkAlign->isChecked();
    options.chkAssignImages = chkAssignImages->isChecked();
    options.chkGenRatings = chkGenRatings->isChecked();
    options.chkGenLRSplits = chkGenLRSplits->isChecked();
    options.chkRetro = chkRetro->isChecked();
    options.chkRandomDoNotSplit = chkRandomDoNotSplit->isChecked();
    options.txtLHBvsLHP = txtLHBvsLHP->text();
    options.txtRHBvsLHP = txtRHBvsLHP->text();
    options.chkGenBatterPitcherCells = chkGenBatterPitcherCells->isChecked();
    options.txtPAFactor = txtPAFactor->text();
    options.txtPitcherOut = txtPitcherOut->text();
    options.chkGenComputerMgr = chkGenComputerMgr->isChecked();
    options.chkNoDH = chkNoDH->isChecked();
    options.chkIncludeDH = chkIncludeDH->isChecked();
    options.chkDHAndNoDH = chkDHAndNoDH->isChecked();
    options.chkGenBasedOnUsage = chkGenBasedOnUsage->isChecked();
    return options;
}

frmLahmanImport5::Choices frmLahmanImport5::choices() const
{
    Choices chosen{currentOptions(), {}};
    // An unused slot keeps an empty name, so the prompt in its box is never taken for the name of
    // an effect.
    for (size_t slot = 0; slot < 3; ++slot)
        if (LeagueEraID[slot] != 0)
            chosen.eraNames[slot] = cmbEra[slot]->currentText();
    return chosen;
}

void frmLahmanImport5::showChoices(const Choices& chosen)
{
    const FinishOptions& kept = chosen.options;
    for (int slot = 0; slot < 3; ++slot) {
        // The import made the lists again: a year effect is found by its name.
        const int index = chosen.eraNames[size_t(slot)].isEmpty()
            ? -1
            : cmbEra[size_t(slot)]->findText(chosen.eraNames[size_t(slot)]);
        // An effect missing from the new list gives -1, and the slot stays unchosen. eraChosen()
        // is called by hand because setCurrentIndex() does not send activated.
        if (index >= 0) {
            cmbEra[size_t(slot)]->setCurrentIndex(index);
            eraChosen(slot, index);
        }
    }
    const std::pair<QCheckBox*, bool> boxes[] = {{chkAlign, kept.chkAlign}, {chkAssignImages, kept.chkAssignImages},
        {chkGenRatings, kept.chkGenRatings}, {chkGenLRSplits, kept.chkGenLRSplits}, {chkRetro, kept.chkRetro},
        {chkRandomDoNotSplit, kept.chkRandomDoNotSplit}, {chkGenBatterPitcherCells, kept.chkGenBatterPitcherCells},
        {chkGenComputerMgr, kept.chkGenComputerMgr}, {chkNoDH, kept.chkNoDH}, {chkIncludeDH, kept.chkIncludeDH},
        {chkDHAndNoDH, kept.chkDHAndNoDH}, {chkGenBasedOnUsage, kept.chkGenBasedOnUsage}};
    // A hidden box keeps the state this page gave it: an alignment ticked before does not come
    // back when the new import does not offer it.
    for (const auto& [box, ticked] : boxes)
        if (!box->isHidden())
            box->setChecked(ticked);
    // The texts come last on purpose. eraChosen() above may have written a suggested PA factor,
    // and the user's own text has to win over it.
    const std::pair<QLineEdit*, QString> texts[] = {{txtLHBvsLHP, kept.txtLHBvsLHP}, {txtRHBvsLHP, kept.txtRHBvsLHP},
        {txtPAFactor, kept.txtPAFactor}, {txtPitcherOut, kept.txtPitcherOut}};
    for (const auto& [box, text] : texts)
        box->setText(text);
}

void frmLahmanImport5::finishClicked()
{
    // Pending window events run between the steps: nothing may start them again meanwhile.
    if (finishing_)
        return;
    Program& program = wizard_.program();
    // The copy is made before any event can run, so clicks made during the finish do not change
    // what it works with.
    const FinishOptions options = currentOptions();
    if (const auto problem = validateFinishOptions(options, inputs_)) {
        seasonWarning(program, problem->message, QLatin1String(FinishTitle));
        focusField(problem->field);
        return;
    }
    // Set after the checks, so a refused entry leaves Finish ready for another try.
    finishing_ = true;
    cmdFinish->setEnabled(false);

    auto progressWindow = std::make_unique<frmProgress2>();
    progressWindow->show();
    LahmanProgress progress;
    progress.show
        = [window = progressWindow.get()](const ImportProgress& step) { window->showProgressText(step.caption); };
    progress.yieldToEvents = [] { QCoreApplication::processEvents(); };
    const auto generators = wizard_.makeGenerators();
    const FinishOutcome outcome = finishLahmanSeason(program, build_, options, inputs_, *generators, progress);
    // The progress window goes before the wizard shows how the finish ended. finishing_ stays set,
    // as the page has no further use.
    progressWindow.reset();
    // The wizard ends here and unloads this page.
    wizard_.finished(outcome);
}
