// The computer manager's settings window.
#include "settings/schedule/windows/frmComputerMgr.h"

#include "charts/manager/ComputerManagerGeneration.h"
#include "data/DataErrors.h"
#include "data/SeasonActivation.h"
#include "data/actual/ActualStats.h"
#include "data/roster/RosterLoading.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Named.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitCursor.h"
#include "platform/forms/WindowPicture.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "settings/schedule/ComputerManagerSettings.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/SaveChangesQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// The generation's notice, with what it could not do (a lineup left short on a trimmed roster),
// which the games would otherwise refuse later without saying why.
QString generatedText(const QStringList& problems)
{
    // The cap keeps the message box short: with 11 problems the first 8 are listed and the text
    // ends in "and 3 more."; with exactly 8 there is no such ending.
    constexpr qsizetype ShownProblems = 8;
    QString text = QStringLiteral("Computer Manager has been Generated.");
    if (problems.isEmpty())
        return text;
    text += QStringLiteral("\n\nNot everything could be generated:\n")
        + problems.mid(0, ShownProblems).join(QLatin1Char('\n'));
    if (problems.size() > ShownProblems)
        text += QStringLiteral("\nand %1 more.").arg(problems.size() - ShownProblems);
    return text;
}

// The depth charts the generation left with nobody in them (no batter left who plays the
// position, or every batter a starter): a computer-managed game refuses the club until one is set.
QStringList emptyDepthCharts(const QString& teamId, const std::vector<LineupRecord>& lineups)
{
    // A chart counts as empty when its first slot holds player 0; the later slots are not looked
    // at. Records of another LineupType, such as the batting lineups in the same list, are passed
    // over.
    QStringList empty;
    for (const LineupRecord& lineup : lineups)
        if (lineup.LineupType == QLatin1String("D") && lineup.playerID[0] == 0)
            empty << QStringLiteral("%1: the %2 depth chart has nobody in it.").arg(teamId, lineup.DepthType.trimmed());
    return empty;
}

// These colours carry red in the lowest byte and blue in the highest: Red is 0x0000FF and Navy
// 0x800000. A colour copied in the web's RRGGBB order would swap the two.
constexpr std::uint32_t DarkGreen = 0x004000;
constexpr std::uint32_t Navy = 0x800000;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t White = 0xFFFFFF;

const QString ManagerTitle = QStringLiteral("Computer Manager");
const QString GenerateTitle = QStringLiteral("Generate Computer Manager");

// The tendencies' rows and the generation boxes' column (twips).
constexpr int TendencyTop = 600;
constexpr int RowHeight = 480;
constexpr int BoxLeft = 5040;
constexpr int BoxTop = 960;
constexpr int BoxRow = 330;

// The label becomes a child of the window, which deletes it; the caller keeps a plain pointer and
// must not delete it.
QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* created = named(new QLabel(text, parent), name);
    setForeColor(*created, White);
    return created;
}

QCheckBox* box(const char* name, const char* text, QWidget* parent)
{
    auto* created = named(new QCheckBox(QLatin1String(text), parent), name);
    setForeColor(*created, White);
    return created;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* created = new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
    created->setColors(Navy, White);
    return created;
}

} // namespace

// Builds and wires the controls first, then loads program.roster's current team into them. The
// loading steps at the end hand results on through program_.roster and tendencies_, so their order
// matters.
frmComputerMgr::frmComputerMgr(Program& program, std::function<void(bool)> returnToTeam, QWidget* parent)
    : QWidget(parent)
    , Label2(label("Label2", QStringLiteral("Apply Computer Manager Settings, then Click Save."), this))
    , cmbBunting(named(new QComboBox(this), "cmbBunting"))
    , cmbStealing(named(new QComboBox(this), "cmbStealing"))
    , cmbRunning(named(new QComboBox(this), "cmbRunning"))
    , cmbPinchHit(named(new QComboBox(this), "cmbPinchHit"))
    , cmbPinchRun(named(new QComboBox(this), "cmbPinchRun"))
    , cmbRelief(named(new QComboBox(this), "cmbRelief"))
    , cmbDefSubs(named(new QComboBox(this), "cmbDefSubs"))
    , lblAnother(label("lblAnother", QStringLiteral("Select another Team"), this))
    , cmbTeams(named(new QComboBox(this), "cmbTeams"))
    , lblGenerate(label("lblGenerate", QStringLiteral("Generate Computer Mgr Options"), this))
    , chkIgnoreInactive(box("chkIgnoreInactive", "Ignore Inactive Players", this))
    , chkGenLineups(box("chkGenLineups", "Generate Lineups", this))
    , chkIncludeDH(box("chkIncludeDH", "DH Lineups", this))
    , chkNoDH(box("chkNoDH", "No DH Lineups", this))
    , chkDHAndNoDH(box("chkDHAndNoDH", "DH and No DH Lineups", this))
    , chkGenDepth(box("chkGenDepth", "Generate Depth Charts", this))
    , chkGenStarters(box("chkGenStarters", "Generate Starting Rotation", this))
    , chkGenRelievers(box("chkGenRelievers", "Generate Relievers", this))
    , chkGenClosers(box("chkGenClosers", "Generate Closers", this))
    , chkGenBasedOnUsage(box("chkGenBasedOnUsage", "Generate Based on Actual Usage", this))
    , chkSave(button("chkSave", "&Save Changes", this))
    , chkGenerateMgr(button("chkGenerateMgr", "&Generate Computer Manager", this))
    , chkCancel(button("chkCancel", "Cancel", this))
    , program_(program)
    , returnToTeam_(std::move(returnToTeam))
{
    setObjectName(QStringLiteral("frmComputerMgr"));
    // CustomizeWindowHint turns off the default title bar buttons and no close button is asked
    // for, so the title bar offers no way round cancelClicked, which puts the opening team back.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(8790, 6450));
    // close() deletes the window, so it has to be created with new, and the opener must not use
    // its pointer after the window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(*this, DarkGreen);
    setAutoFillBackground(true);

    Label2->setGeometry(twipsRect(240, 120, 8300, 300));
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    // The index k ties three things together: the tendency's field, its combo box and its row. Row
    // 3, for instance, starts at 600 + 3 * 480 = 2040 twips, with its caption 30 twips lower to
    // line up with the box's text.
    const auto& fields = tendencyFields();
    for (size_t k = 0; k < fields.size(); ++k) {
        const int top = TendencyTop + int(k) * RowHeight;
        label(fields[k].label, QLatin1String(fields[k].caption), this)
            ->setGeometry(twipsRect(240, top + 30, 2380, 255));
        combos()[k]->setGeometry(twipsRect(2640, top, 2000, 315));
        // activated comes from the user's choice and not from setCurrentIndex, so filling the
        // lists in FillTendencyCombos does not mark the settings as changed.
        connect(combos()[k], &QComboBox::activated, this, [this, k](int index) { tendencyChosen(int(k), index); });
    }
    lblAnother->setGeometry(twipsRect(240, 4080, 4400, 255));
    cmbTeams->setGeometry(twipsRect(240, 4360, 4400, 315));
    lblGenerate->setGeometry(twipsRect(BoxLeft, 600, 3500, 255));
    // The boxes run down one column in the order of this list, 330 twips apart: the first at 960,
    // the tenth at 960 + 9 * 330 = 3930.
    int row = 0;
    for (QCheckBox* option : {chkIgnoreInactive, chkGenLineups, chkIncludeDH, chkNoDH, chkDHAndNoDH, chkGenDepth,
             chkGenStarters, chkGenRelievers, chkGenClosers, chkGenBasedOnUsage})
        option->setGeometry(twipsRect(BoxLeft, BoxTop + row++ * BoxRow, 3600, 300));
    // The three DH boxes are left out on purpose of this list: they exclude one another, and the
    // window opens with none of them ticked.
    for (QCheckBox* ticked : {chkIgnoreInactive, chkGenLineups, chkGenDepth, chkGenStarters, chkGenRelievers,
             chkGenClosers, chkGenBasedOnUsage})
        ticked->setChecked(true);
    chkSave->setGeometry(twipsRect(240, 5400, 2400, 600));
    chkGenerateMgr->setGeometry(twipsRect(3195, 5400, 2400, 600));
    chkCancel->setGeometry(twipsRect(6150, 5400, 2400, 600));
    chkCancel->setColors(Red, White);
    chkCancel->setCancelRole();

    // clicked, unlike toggled, is not sent by setChecked, so the unticking done in
    // lineupKindClicked does not call it again.
    for (QCheckBox* kind : {chkIncludeDH, chkNoDH, chkDHAndNoDH})
        connect(kind, &QCheckBox::clicked, this, [this, kind] { lineupKindClicked(kind); });
    connect(cmbTeams, &QComboBox::activated, this, &frmComputerMgr::teamChosen);
    connect(chkSave, &QPushButton::clicked, this, [this] { SaveComputerManager(); });
    connect(chkGenerateMgr, &QPushButton::clicked, this, &frmComputerMgr::generateClicked);
    connect(chkCancel, &QPushButton::clicked, this, &frmComputerMgr::cancelClicked);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // Taken before LoadCompMgrTeam, which overwrites CurrentTeamID; cancelClicked puts both values
    // back.
    OpenedTeamID = program_.roster.CurrentTeamID;
    openedTeamIdx_ = program_.roster.CurrentTeamIdx;
    // This sets CurrentTeamID from the team's row, and LoadComputerManager and ShowUsageOption
    // look their data up by that ID. FillTendencyCombos in turn shows the tendencies_ just read.
    LoadCompMgrTeam();
    LoadComputerManager();
    FillTendencyCombos();
    LoadCompMgrTeamList();
    ShowUsageOption();
    setWindowTitle(QStringLiteral("Tarquel Baseball - Computer Manager: ") + CompMgrTeamName);
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
    // The window opens with nothing to save, so Save stays disabled until a tendency is chosen.
    setChanged(false);
}

// Must list the boxes in the order of tendencyFields(): the constructor, FillTendencyCombos and
// tendencyChosen pair the two by position, and a box out of place would show and save another
// tendency's value.
std::array<QComboBox*, 7> frmComputerMgr::combos() const
{
    return {cmbBunting, cmbStealing, cmbRunning, cmbPinchHit, cmbPinchRun, cmbRelief, cmbDefSubs};
}

// Turns CurrentTeamIdx into the rest of the team: its name, its CurrentTeamID, its batters and its
// pitchers. Unless exactly one row matches, it warns and returns false before CurrentTeamID or
// CompMgrTeamName is touched, which lets teamChosen go back by restoring the index alone.
bool frmComputerMgr::LoadCompMgrTeam()
{
    Database& season = seasonDatabase(program_);
    Recordset team = season.openRecordset(
        QStringLiteral("SELECT fullName, teamID FROM ZOLTTeams WHERE TeamIdx = ?"), {program_.roster.CurrentTeamIdx});
    if (team.recordCount() != 1) {
        warn(QString::fromLatin1(TeamDataErrorText), ManagerTitle);
        return false;
    }
    CompMgrTeamName = team["fullName"].toText().trimmed();
    program_.roster.CurrentTeamID = team["teamID"].toText().trimmed();
    LoadTeamBatters(program_);
    LoadTeamPitchers(program_);
    // Generating is offered only for a team with at least one batter and one pitcher.
    chkGenerateMgr->setEnabled(!program_.roster.TeamBatters.empty() && !program_.roster.TeamPitchers.empty());
    setChanged(false);
    return true;
}

void frmComputerMgr::LoadComputerManager()
{
    // The leading :: calls the free function; without it the name would mean this method, which
    // takes no arguments.
    if (const auto stored = ::LoadComputerManager(seasonDatabase(program_), program_.roster.CurrentTeamID))
        tendencies_ = *stored;
    else
        showManagerDataError(program_.messages());
}

// Rebuilds each list and selects the stored value. Values count from 1 and list positions from 0,
// so a value of 3 selects position 2; tendencyChosen does the reverse.
void frmComputerMgr::FillTendencyCombos()
{
    const auto& fields = tendencyFields();
    for (size_t k = 0; k < fields.size(); ++k) {
        QComboBox* list = combos()[k];
        list->clear();
        list->addItems(tendencyChoices(fields[k]));
        const int value = tendencies_.*fields[k].value;
        // A value of 0, or one above the number of choices, selects nothing and leaves the box
        // blank instead of showing a wrong choice.
        list->setCurrentIndex(value >= 1 && value <= list->count() ? value - 1 : -1);
    }
}

void frmComputerMgr::LoadCompMgrTeamList()
{
    // While this is set teamChosen returns at once, so filling the list cannot be taken for the
    // choice of another team.
    FillingTeams = true;
    cmbTeams->clear();
    Recordset teams = seasonDatabase(program_).openRecordset(
        QStringLiteral("SELECT fullName, teamID, TeamIdx FROM ZOLTTeams ORDER BY rowid"));
    // TeamIdx travels as the entry's data: teamChosen reads the team from there, and findData
    // finds a team's position by it, so neither depends on the text shown.
    for (; !teams.eof(); teams.moveNext())
        cmbTeams->addItem(teams["fullName"].toText().trimmed() + QStringLiteral(" (")
                + teams["teamID"].toText().trimmed() + QLatin1Char(')'),
            teams["TeamIdx"].toLong());
    cmbTeams->setCurrentIndex(cmbTeams->findData(program_.roster.CurrentTeamIdx));
    FillingTeams = false;
}

// Offers generation by actual usage only when the team has both at-bats and innings pitched on
// record; one without the other is not enough.
void frmComputerMgr::ShowUsageOption()
{
    const ActualStatsSet actual = LoadActualStats(seasonDatabase(program_), program_.roster.CurrentTeamID);
    const bool hasActual = actual.ActualTeamAB > 0 && actual.ActualTeamIPOuts > 0;
    chkGenBasedOnUsage->setVisible(hasActual);
    // Unticked as well as hidden, so a hidden box never holds a tick. It is not ticked again
    // later: after a team without statistics, the next team with them shows the box unticked.
    if (!hasActual)
        chkGenBasedOnUsage->setChecked(false);
}

// Returns true only when the tendencies are stored. Both failures, a refusal by the free function
// and a database error, leave CompMgrChanged set, so Save stays enabled and confirmLeaving keeps
// the user in the window.
bool frmComputerMgr::SaveComputerManager()
{
    try {
        if (!::SaveComputerManager(seasonDatabase(program_), program_.roster.CurrentTeamID, tendencies_)) {
            showManagerDataError(program_.messages());
            return false;
        }
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SaveComputerManager")), error);
        return false;
    }
    setChanged(false);
    return true;
}

bool frmComputerMgr::confirmLeaving(const QString& title)
{
    // Answering No returns true but neither clears the flag nor restores tendencies_. That is left
    // to the callers: teamChosen loads another team over them, and cancelClicked clears the flag
    // and closes.
    if (!CompMgrChanged)
        return true;
    const MsgAnswer answer = askToSaveChanges(
        program_, QStringLiteral("Computer Manager data has changed"), title, DialogScheme::ReportQuestion);
    if (answer == MsgAnswer::Cancel)
        return false;
    // A save that failed keeps the window and its change.
    return answer == MsgAnswer::No || SaveComputerManager();
}

// The one place where the flag is set after construction, so that the Save button and the question
// in confirmLeaving agree on whether there is something to save.
void frmComputerMgr::setChanged(bool changed)
{
    CompMgrChanged = changed;
    chkSave->setEnabled(changed);
}

// Stores the choice in tendencies_ without writing to the database: position 2 becomes the value
// 3. Choosing the entry already shown counts as a change too, since activated is sent for it as
// well.
void frmComputerMgr::tendencyChosen(int field, int index)
{
    if (index < 0)
        return;
    tendencies_.*tendencyFields()[size_t(field)].value = quint8(index + 1);
    setChanged(true);
}

// Keeps at most one of the three kinds ticked. Unlike radio buttons they can all be off: clicking
// the ticked one unticks it and returns here without touching the others.
void frmComputerMgr::lineupKindClicked(QCheckBox* box)
{
    if (!box->isChecked())
        return;
    for (QCheckBox* other : {chkIncludeDH, chkNoDH, chkDHAndNoDH})
        if (other != box)
            other->setChecked(false);
}

// Moves the window to another team, or leaves it on the present one when the user stays or the
// team's row cannot be read.
void frmComputerMgr::teamChosen(int index)
{
    if (FillingTeams || index < 0)
        return;
    // The list already shows the new choice by now, so the old position has to be found again
    // through CurrentTeamIdx, which still names the team on display.
    const int current = cmbTeams->findData(program_.roster.CurrentTeamIdx);
    // Asked before CurrentTeamIdx and CurrentTeamID change: a save made here writes under
    // CurrentTeamID and has to reach the team the tendencies belong to.
    if (!confirmLeaving(ManagerTitle)) {
        cmbTeams->setCurrentIndex(current);
        return;
    }
    const qint32 previous = program_.roster.CurrentTeamIdx;
    // Set ahead of the load, because LoadCompMgrTeam finds the team by this index.
    program_.roster.CurrentTeamIdx = cmbTeams->itemData(index).toInt();
    // A team row that is not there once leaves the window on the team it showed.
    if (!LoadCompMgrTeam()) {
        program_.roster.CurrentTeamIdx = previous;
        cmbTeams->setCurrentIndex(current);
        return;
    }
    LoadComputerManager();
    FillTendencyCombos();
    ShowUsageOption();
    setWindowTitle(QStringLiteral("Tarquel Baseball Computer Manager:  ") + CompMgrTeamName);
    setChanged(false);
}

// Checks the choices, asks for confirmation, generates for the current team and then reads the
// result back into the window. A refusal, a No or an error returns early and leaves tendencies_
// and the Save button as they were.
void frmComputerMgr::generateClicked()
{
    GenerateChoices choices;
    choices.IgnoreInactive = chkIgnoreInactive->isChecked();
    choices.GenLineups = chkGenLineups->isChecked();
    choices.IncludeDH = chkIncludeDH->isChecked();
    choices.NoDH = chkNoDH->isChecked();
    choices.DHAndNoDH = chkDHAndNoDH->isChecked();
    choices.GenDepth = chkGenDepth->isChecked();
    choices.GenStarters = chkGenStarters->isChecked();
    choices.GenRelievers = chkGenRelievers->isChecked();
    choices.GenClosers = chkGenClosers->isChecked();
    // isVisibleTo asks whether the box would show when the window does, so the answer follows
    // ShowUsageOption and not whether the window itself is on screen.
    choices.GenBasedOnUsage = chkGenBasedOnUsage->isVisibleTo(this) && chkGenBasedOnUsage->isChecked();
    if (const auto warning = checkGenerateChoices(choices)) {
        warn(*warning, GenerateTitle);
        chkGenLineups->setFocus();
        return;
    }
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ReportQuestion);
    if (program_.messages().msgBox(generateQuestion(choices), MsgButtons::YesNo, MsgIcon::Question, GenerateTitle)
        != MsgAnswer::Yes)
        return;

    ManagerReport report;
    try {
        // Limited to the try block, so the wait cursor is gone before a message box opens, also
        // when a DbError ends the generation.
        WaitCursor wait;
        report = GenerateComputerManagerFor(
            seasonDatabase(program_), program_.roster.CurrentTeamID, choices, rosterLoadRules(program_));
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("GenerateComputerManager")), error);
        return;
    }
    if (report.failed()) {
        // Nothing was written: the window keeps the tendencies it shows, a change not yet saved
        // included, and Save stays offered for it.
        if (report.outcome == ManagerOutcome::ManagerRowMissing)
            showManagerDataError(program_.messages());
        else
            warn(report.error, ManagerTitle);
        return;
    }
    // Set once and never cleared, so it still holds after the user has moved on to other teams;
    // cancelClicked hands it to returnToTeam_.
    if (program_.roster.CurrentTeamID == OpenedTeamID)
        generatedOpenedTeam_ = true;
    // Read again before emptyDepthCharts looks at TeamLineups below, which would otherwise judge
    // the charts from before the generation.
    LoadTeamLineups(program_);
    // The stored tendencies replace those in the window, a change not yet saved included; that is
    // why the changed flag is cleared just after.
    LoadComputerManager();
    FillTendencyCombos();
    setChanged(false);
    program_.messages().setDialogColors(DialogScheme::Success);
    QStringList problems = report.problems;
    // Empty charts are reported only when depth charts were asked for, so a run for starters alone
    // says nothing about charts that were empty before.
    if (choices.GenDepth)
        problems << emptyDepthCharts(program_.roster.CurrentTeamID, program_.roster.TeamLineups);
    program_.messages().msgBox(generatedText(problems), MsgButtons::OKOnly, MsgIcon::None, ManagerTitle);
}

// Leaves the window unless confirmLeaving says the user stays. No roster list is loaded again
// here: only the opening team's ID and index go back.
void frmComputerMgr::cancelClicked()
{
    if (!confirmLeaving(QStringLiteral("Computer Manager Information")))
        return;
    setChanged(false);
    // Put back before the callback, so that returnToTeam_ already finds the opening team current.
    // close() comes last because it gives the window up for deletion.
    program_.roster.CurrentTeamID = OpenedTeamID;
    program_.roster.CurrentTeamIdx = openedTeamIdx_;
    if (returnToTeam_)
        returnToTeam_(generatedOpenedTeam_);
    close();
}

void frmComputerMgr::warn(const QString& text, const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}
