// The export window.
#include "reports/windows/frmExportReports.h"

#include "data/SeasonCaption.h"
#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/HeldControls.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "reports/export/ExportDriver.h"
#include "reports/export/WebSite.h"
#include "tourney/TourneyBracket.h"
#include "tourney/TourneyTeamList.h"
#include "ui/controls/ProgBar.h"
#include "ui/controls/frmProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace {

// Lets the user tick reports and name a web folder, then writes an export file or builds a website
// from the active season. The constructor reads the teams, and the leagues or the bracket, once;
// exportSeason and choices gather these and the ticks into plain values for each job. Both
// exportAs and buildWebsite go through running, which holds the controls and hands a Progress to
// the work. The work runs on the window's own thread, so Stop is heard when the work calls
// stopRequested, which lets the click set stopAsked_. showFailure then tells of a run that neither
// finished nor was stopped.
constexpr int WebFolderNameLength = 25;
constexpr std::uint32_t CommandBack = Palette::DarkBlue;
constexpr std::uint32_t CommandFore = Palette::White;

// The tournament's bracket as its window draws it, or why it cannot be read.
BracketModel tournamentBracket(Database& db, const QString& tourneyType, QString& unreadable)
{
    // A database error ends here as a message in `unreadable` with an empty bracket, so the window
    // can still open and offer its other reports. On success `unreadable` is not touched and must
    // come in empty.
    try {
        TourneyTeamList list;
        LoadTourneyTeams(db, tourneyType, list);
        BracketModel bracket = tourneyBracket(list, list.BracketSize, tourneyType == QLatin1String("D"), true);
        // Works on the finished bracket, so it follows tourneyBracket; an error here also discards
        // the bracket already built.
        showSeriesStatus(db, bracket);
        return bracket;
    } catch (const DbError& error) {
        unreadable = error.message();
        return {};
    }
}

} // namespace

// The progress window of a run, and the window's Stop heard between units of work.
class frmExportReports::Progress : public ExportProgress {
public:
    // Lives only inside running, so the reference to the window outlasts it.
    Progress(frmExportReports& window)
        : window_(window)
    {
    }

    void begin(const QString& caption, int units) override
    {
        // A second begin replaces the previous progress window and starts again from 0.
        progress_ = std::make_unique<frmProgress>();
        progress_->setObjectName(QStringLiteral("frmProgress"));
        progress_->setWindowTitle(caption);
        progress_->ProgBar1->setMin(0);
        progress_->ProgBar1->setMax(units);
        progress_->ProgBar1->setValue(0);
        // Esc stops the run in the progress window too, which may hold the focus meanwhile.
        QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), progress_.get()), &QShortcut::activated,
            window_.cmdStop, &QPushButton::click);
        progress_->show();
    }
    void step(const QString& text) override
    {
        // Before begin there is no progress window, and step and advance then do nothing.
        if (progress_)
            progress_->showProgressText(text);
    }
    void advance() override
    {
        // One call per finished unit: with begin's `units` at 12, the twelfth call fills the bar.
        if (progress_)
            progress_->ProgBar1->setValue(progress_->ProgBar1->value() + 1);
    }
    bool stopRequested() override
    {
        // The run occupies the thread that handles events, so a click on Stop or an Esc waits
        // until this call delivers it. The flag must be read afterwards, or the stop would be
        // noticed one call late. Other clicks are delivered here too, which is why running holds
        // the controls.
        QCoreApplication::processEvents();
        return window_.stopAsked_;
    }
    void teamDataError(const QString& fullName) override
    {
        (void)fullName;
        window_.program_.messages().setDialogColors(DialogScheme::Warning);
        // The text is the same for each team. The run waits here until the message is answered,
        // then goes on from the call.
        window_.program_.messages().msgBox(QString::fromLatin1(TeamDataErrorText), MsgButtons::OKOnly,
            MsgIcon::Exclamation, QStringLiteral("Export Reports"));
    }

private:
    frmExportReports& window_;
    // Null until begin; the progress window goes away with this object at the end of the run.
    std::unique_ptr<frmProgress> progress_;
};

namespace {

// The box carries no caption of its own; its text is a separate label made by boxLabel and placed
// beside it.
QCheckBox* tickBox(const QString& name, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}

QLabel* boxLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(windowsFont(QStringLiteral("Calibri"), 9.75, false));
    return label;
}

CommandButton* command(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new CommandButton(name, caption, parent);
    button->setColors(CommandBack, CommandFore);
    button->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, false));
    return button;
}

} // namespace

// Creates the controls as children of the window, which therefore deletes them, then lays them
// out, fits them to a season or a tournament, takes the starting ticks from the program's
// settings, reads the data and connects the signals last.
frmExportReports::frmExportReports(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::ExportReports, QString(), QSize(10950, 4980), nullptr, NarrowScreenRule::MaximiseUnlessMinimised,
            LoneZero::StaysBlack, true})
    , Label2(new QLabel(QStringLiteral("Choose Reports to Export, then click Export Option. "), this))
    , chkStandings(tickBox(QStringLiteral("chkStandings"), this))
    , lblStandings(boxLabel(QStringLiteral("lblStandings"), QStringLiteral("Standings"), this))
    , chkTeamVsTeam(tickBox(QStringLiteral("chkTeamVsTeam"), this))
    , lblTeamVsTeam(boxLabel(QStringLiteral("lblTeamVsTeam"), QStringLiteral("Team vs Team"), this))
    , chkInterLeague(tickBox(QStringLiteral("chkInterLeague"), this))
    , lblInterLeague(boxLabel(QStringLiteral("lblInterLeague"), QStringLiteral("Include Inter-League"), this))
    , chkBattingLeaders(tickBox(QStringLiteral("chkBattingLeaders"), this))
    , lblBattingLeaders(boxLabel(QStringLiteral("lblBattingLeaders"), QStringLiteral("Batting Leaders"), this))
    , chkPitchingLeaders(tickBox(QStringLiteral("chkPitchingLeaders"), this))
    , lblPitchingLeaders(boxLabel(QStringLiteral("lblPitchingLeaders"), QStringLiteral("Pitching Leaders"), this))
    , chkTeamStats(tickBox(QStringLiteral("chkTeamStats"), this))
    , lblTeamStats(boxLabel(QStringLiteral("lblTeamStats"), QStringLiteral("Team Stats"), this))
    , chkShowPitcherBat(tickBox(QStringLiteral("chkShowPitcherBat"), this))
    , lblShowPitcherBat(boxLabel(QStringLiteral("lblShowPitcherBat"), QStringLiteral("Include Pitcher Batting"), this))
    , chkIncludeTeamLogo(tickBox(QStringLiteral("chkIncludeTeamLogo"), this))
    , lblkIncludeTeamLogo(
          boxLabel(QStringLiteral("lblkIncludeTeamLogo"), QStringLiteral("Include Team Logos in Export"), this))
    , chkLeagueStats(tickBox(QStringLiteral("chkLeagueStats"), this))
    , lblLeagueStats(boxLabel(QStringLiteral("lblLeagueStats"), QStringLiteral("League Stats"), this))
    , chkGameResults(tickBox(QStringLiteral("chkGameResults"), this))
    , lblGameResults(boxLabel(QStringLiteral("lblGameResults"), QStringLiteral("Game Results"), this))
    , chkInjuryReport(tickBox(QStringLiteral("chkInjuryReport"), this))
    , lblInjuryReport(boxLabel(QStringLiteral("lblInjuryReport"), QStringLiteral("Injury Report"), this))
    , chkUseGameSettingsReportColors(tickBox(QStringLiteral("chkUseGameSettingsReportColors"), this))
    , lblUseGameSettingsReportColors(boxLabel(
          QStringLiteral("lblUseGameSettingsReportColors"), QStringLiteral("Use Report Grid Colors for Export"), this))
    , Label1(boxLabel(
          QStringLiteral("Label1"), QStringLiteral("Enter website folder name  (default name is Website)"), this))
    , txtWebFolderName(new QLineEdit(this))
    , chkExportExcel(command(QStringLiteral("chkExportExcel"), QStringLiteral("Export to &Excel"), this))
    , chkExportHTML(command(QStringLiteral("chkExportHTML"), QStringLiteral("Export to &HTML"), this))
    , chkExportText(command(QStringLiteral("chkExportText"), QStringLiteral("Export to &Text"), this))
    , chkBuildWebsite(command(QStringLiteral("chkBuildWebsite"), QStringLiteral("Build &Website"), this))
    , cmdStop(command(QStringLiteral("cmdStop"), QStringLiteral("Stop"), this))
{
    const bool tournament = source() == Source::Tournament;
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Export Reports:  ")
        + withSeasonWord(program.season.ActiveSeasonName) + seasonKindEnding(source(), program.rules.TourneyType));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    place(Label2, 1920, 120, 6960, 330);

    const struct {
        QCheckBox* box;
        QLabel* label;
        int left;
        int top;
        int labelWidth;
    } boxes[] = {
        {chkStandings, lblStandings, 1200, 720, 2400},
        {chkTeamVsTeam, lblTeamVsTeam, 1200, 1080, 2400},
        {chkInterLeague, lblInterLeague, 3900, 1080, 2400},
        {chkBattingLeaders, lblBattingLeaders, 1200, 1440, 2400},
        {chkPitchingLeaders, lblPitchingLeaders, 1200, 1800, 2400},
        {chkTeamStats, lblTeamStats, 1200, 2160, 2400},
        {chkShowPitcherBat, lblShowPitcherBat, 3900, 2160, 2100},
        {chkIncludeTeamLogo, lblkIncludeTeamLogo, 6300, 2160, 3000},
        {chkLeagueStats, lblLeagueStats, 1200, 2520, 2400},
        {chkGameResults, lblGameResults, 1200, 2880, 2400},
        {chkInjuryReport, lblInjuryReport, 1200, 3240, 2400},
        {chkUseGameSettingsReportColors, lblUseGameSettingsReportColors, 1200, 3600, 3600},
    };
    for (const auto& entry : boxes) {
        place(entry.box, entry.left, entry.top, 255, 255);
        // The label starts 300 to the right of its box, which is 255 wide: the Standings box at
        // 1200 has its label at 1500.
        place(entry.label, entry.left + 300, entry.top, entry.labelWidth, 255);
    }
    // The starting ticks; a tournament takes the one for Standings back below.
    for (QCheckBox* ticked : {chkStandings, chkTeamVsTeam, chkBattingLeaders, chkPitchingLeaders})
        ticked->setChecked(true);
    Label1->setWordWrap(true);
    place(Label1, 6600, 2790, 2175, 540); // two lines of the default font
    txtWebFolderName->setObjectName(QStringLiteral("txtWebFolderName"));
    txtWebFolderName->setMaxLength(WebFolderNameLength);
    txtWebFolderName->setFont(windowsFont(QStringLiteral("Calibri"), 9.75, false));
    place(txtWebFolderName, 6600, 3360, 2415, 375);

    CommandButton* const commands[] = {chkExportExcel, chkExportHTML, chkExportText, chkBuildWebsite};
    for (int at = 0; at < 4; ++at) {
        // Steps of 1800 put the four buttons at 1200, 3000, 4800 and 6600, and Cancel follows at
        // 8400.
        place(commands[at], 1200 + 1800 * at, 4050, 1500, 600);
        addCommand(commands[at]);
    }
    place(cmdCancel, 8400, 4050, 1500, 600);
    // Shares Cancel's place, so only one of the two may be shown at a time; running swaps them.
    place(cmdStop, 8400, 4050, 1500, 600);
    cmdStop->hide();

    chkExportExcel->setEnabled(program.app.ExcelAvailable);
    chkExportText->setEnabled(!tournament);
    if (tournament) {
        // Hiding a box does not untick it, and choices reads the tick whether or not the box is
        // visible, so the tick must go as well.
        chkStandings->setChecked(false);
        for (QWidget* hidden :
            std::initializer_list<QWidget*>{chkStandings, lblStandings, chkInterLeague, lblInterLeague})
            hidden->hide();
        // In a tournament the same box, and so the same teamVsTeam choice, stands for the bracket.
        lblTeamVsTeam->setText(QStringLiteral("Tourney Bracket"));
    }
    // Only the starting value: a change of this tick affects the exports of this window and is not
    // written back to the settings.
    chkUseGameSettingsReportColors->setChecked(program.settings.UseReportColors != 0);
    // Set before the toggled signal is connected, so filling in the box does not write the setting
    // back.
    chkIncludeTeamLogo->setChecked(program.screens.IncludeLogosTeamStats == 1);

    Database& db = seasonDatabase(program);
    teams_ = readAllTeams(db, tournament ? -1 : 0);
    // Only one of the two is read: a tournament leaves leagues_ empty, a season leaves bracket_
    // and bracketUnreadable_ empty. The reading is done once, so later runs from this window use
    // the same lists.
    if (tournament)
        bracket_ = tournamentBracket(db, program.rules.TourneyType, bracketUnreadable_);
    else
        leagues_ = readLeagues(db);

    // Unlike the other ticks, this one is stored in the program at once, as 1 or 0.
    connect(chkIncludeTeamLogo, &QCheckBox::toggled, this,
        [this](bool on) { program_.screens.IncludeLogosTeamStats = on ? 1 : 0; });
    connect(chkExportExcel, &QPushButton::clicked, this, [this] { exportAs(ExportForm::Excel); });
    connect(chkExportHTML, &QPushButton::clicked, this, [this] { exportAs(ExportForm::Html); });
    connect(chkExportText, &QPushButton::clicked, this, [this] { exportAs(ExportForm::Text); });
    connect(chkBuildWebsite, &QPushButton::clicked, this, &frmExportReports::buildWebsite);
    // Only raises the flag. The work has to ask stopRequested and end by itself, so what it is
    // doing at the moment is not cut off.
    connect(cmdStop, &QPushButton::clicked, this, [this] { stopAsked_ = true; });
    // Esc belongs to Cancel; while a run hides Cancel it presses Stop in its place.
    for (QShortcut* shortcut : findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Escape))
            connect(shortcut, &QShortcut::activated, this, [this] {
                // Outside a run cmdStop is hidden, so Esc does nothing through this connection.
                if (cmdStop->isVisible() && cmdStop->isEnabled())
                    cmdStop->click();
            });
}

// Gathers what a run needs to know about the season. Teams, leagues and bracket are copies of what
// the constructor read, while db points to the program's own database, which must stay open until
// the run ends.
ExportSeason frmExportReports::exportSeason() const
{
    ExportSeason season;
    season.db = &seasonDatabase(program_);
    season.source = source();
    season.seasonName = program_.season.ActiveSeasonName;
    // Outer blanks are cut, so a stored "P " goes to the run as "P".
    season.tourneyType = program_.rules.TourneyType.trimmed();
    season.rules = rosterLoadRules(program_);
    season.teams = teams_;
    season.leagues = leagues_;
    season.bracket = bracket_;
    // When this is not empty, the bracket beside it is the empty one tournamentBracket returned
    // with the message.
    season.bracketUnreadable = bracketUnreadable_;
    // Uses the seasonName filled in above, so it must come after it.
    season.resultsFolder = gameResultsPath(program_.app.DataPath, season.seasonName);
    // Without the tick the colours stay as ExportSeason starts them.
    if (chkUseGameSettingsReportColors->isChecked())
        season.colours = gridColours();
    return season;
}

// Copies the ticks as they stand, a secondary one such as interLeague even when its report is not
// ticked. Which reports count for the source is left to the callers and the run.
ExportChoices frmExportReports::choices() const
{
    ExportChoices chosen;
    chosen.standings = chkStandings->isChecked();
    chosen.teamVsTeam = chkTeamVsTeam->isChecked();
    chosen.interLeague = chkInterLeague->isChecked();
    chosen.battingLeaders = chkBattingLeaders->isChecked();
    chosen.pitchingLeaders = chkPitchingLeaders->isChecked();
    chosen.teamStats = chkTeamStats->isChecked();
    chosen.showPitcherBatting = chkShowPitcherBat->isChecked();
    chosen.includeLogos = chkIncludeTeamLogo->isChecked();
    chosen.leagueStats = chkLeagueStats->isChecked();
    chosen.gameResults = chkGameResults->isChecked();
    chosen.injuryReport = chkInjuryReport->isChecked();
    return chosen;
}

// Carries out the work between taking the controls away and giving them back, and returns its
// result unjudged; the callers do the telling. The work is called directly, so this returns only
// when the run has finished or stopped.
ExportRun frmExportReports::running(const std::function<ExportRun(ExportProgress&)>& work)
{
    // The run reads its ticks and names at its start: none of them may change while it runs.
    HeldControls held(
        {chkExportExcel, chkExportHTML, chkExportText, chkBuildWebsite, cmdCancel, txtWebFolderName, chkStandings,
            chkTeamVsTeam, chkInterLeague, chkBattingLeaders, chkPitchingLeaders, chkTeamStats, chkShowPitcherBat,
            chkIncludeTeamLogo, chkLeagueStats, chkGameResults, chkInjuryReport, chkUseGameSettingsReportColors});
    // Cleared for each run; a Stop left over from the previous one would otherwise end this one at
    // its first stopRequested.
    stopAsked_ = false;
    cmdCancel->hide();
    cmdStop->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportRun run;
    {
        // The inner block destroys the progress window before the cursor and the buttons return,
        // so it is gone by the time a caller shows its message.
        Progress progress(*this);
        run = work(progress);
    }
    QApplication::restoreOverrideCursor();
    cmdStop->hide();
    cmdCancel->show();
    held.release();
    // The progress window may have been the active one, so the focus is asked back for this
    // window.
    activateWindow();
    return run;
}

// With error "disk full" and failedReport "Standings" the text is "Export failed: Standings: disk
// full". Without a report it is "Export failed: disk full", or just "disk full" when bareRefusal
// is set.
void frmExportReports::showFailure(const QString& title, const ExportRun& run, bool bareRefusal)
{
    // A stop was the user's own wish, so it ends without a message, as a written run does here.
    if (run.written || run.stopped)
        return;
    // A refused web folder is told as it is; a failure names what was being written.
    QString text = run.error;
    // A named report comes before bareRefusal: a failure in the middle of a website build still
    // says which report it was in.
    if (!run.failedReport.isEmpty())
        text = QStringLiteral("Export failed: ") + run.failedReport + QStringLiteral(": ") + run.error;
    else if (!bareRefusal)
        text = QStringLiteral("Export failed: ") + run.error;
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

void frmExportReports::exportAs(ExportForm form)
{
    const ExportChoices chosen = choices();
    // The source takes part in the test, so what counts as a selection can differ between a season
    // and a tournament. Asked first, so that no file is chosen for an empty export.
    if (ticked(chosen, source()).empty()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(QStringLiteral("There were no Reports selected for Export"), MsgButtons::OKOnly,
            MsgIcon::Exclamation, QStringLiteral("Export Reports"));
        return;
    }
    const QString season = program_.season.ActiveSeasonName;
    const QString extension = form == ExportForm::Excel ? QStringLiteral("xls")
        : form == ExportForm::Html                      ? QStringLiteral("htm")
                                                        : QStringLiteral("txt");
    ExportSpec spec;
    spec.command = QStringLiteral("Export Stats");
    spec.folder = seasonFolderPath(program_.app.DataPath, season);
    spec.proposedName = season + QStringLiteral("_Stats");
    // arg fills both places at once: for Excel the filter ends in "(*.xls)|*.xls".
    spec.filter = QStringLiteral("Tarquel Baseball Export Stats (*.%1)|*.%1").arg(extension);
    spec.questionLine = QStringLiteral("Click Yes to Export Stats to an existing file, otherwise Click No.");
    spec.questionScheme = DialogScheme::ConfirmDelete;
    const auto path = chooseExportFile(program_, spec, [] { QApplication::beep(); });
    // No path means no file was settled on; nothing has been read or changed yet.
    if (!path)
        return;
    // Gathered before running starts. The lambda holds these values by reference, which works
    // because running calls it before returning.
    const ExportSeason read = exportSeason();
    const ExportRun run
        = running([&](ExportProgress& progress) { return exportReports(read, chosen, form, *path, progress); });
    if (run.written)
        showExportWritten(program_, spec.command, *path);
    // Can follow unconditionally, since it returns at once for a written run; at most one of the
    // two messages appears.
    showFailure(spec.command, run, false);
}

// Checks the folder name, fixes the two required ticks, asks for confirmation and runs the build.
// Any path past the name check must reach the end, where the two boxes are enabled again.
void frmExportReports::buildWebsite()
{
    const QString name = typedWebFolderName(txtWebFolderName->text());
    // Tested before any tick changes, so a refused name leaves the choices as they were.
    if (!webFolderNameAccepted(name)) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(QStringLiteral("Invalid Character specified for web folder name."),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Export Reports - Build Website"));
        // Selects the refused name, so that typing replaces it.
        txtWebFolderName->selectAll();
        txtWebFolderName->setFocus();
        return;
    }
    // A web site always has its standings and its team pages.
    chkStandings->setChecked(true);
    chkTeamStats->setChecked(true);
    // Held while the question is open and the build runs, so neither required tick can be taken
    // off.
    chkStandings->setEnabled(false);
    chkTeamStats->setEnabled(false);
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ConfirmDelete);
    const MsgAnswer answer = program_.messages().msgBox(
        QStringLiteral("Please confirm - do you wish to build a website for your Active Season?\n"
                       "Click Yes to build a website for your Active Season, otherwise Click No."),
        MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Build Website"));
    if (answer == MsgAnswer::Yes) {
        const QString folder
            = webFolderPath(seasonFolderPath(program_.app.DataPath, program_.season.ActiveSeasonName), name);
        const ExportSeason read = exportSeason();
        // Read after the two ticks are forced, so the choices given to the build contain both.
        const ExportChoices chosen = choices();
        const ExportRun run
            = running([&](ExportProgress& progress) { return buildWebSite(read, chosen, folder, progress); });
        // The bare form is for a refused folder, whose error is a full message in itself.
        showFailure(QStringLiteral("Export Reports - Build Website"), run, true);
        // A finished build may still have something to tell; a failed or stopped one shows no
        // notice.
        if (run.written && !run.notice.isEmpty()) {
            program_.messages().setDialogColors(DialogScheme::Warning);
            program_.messages().msgBox(
                run.notice, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Export Reports - Build Website"));
        }
    }
    // Reached after a No as well as after a build, whatever its outcome.
    chkStandings->setEnabled(true);
    chkTeamStats->setEnabled(true);
}
