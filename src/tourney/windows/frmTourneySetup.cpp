// The tournament window: its controls, opening and a stored tournament brought onto it (its two
// faces are in frmTourneySetupFaces.cpp).
#include "tourney/windows/frmTourneySetup.h"

#include "data/roster/RosterLoading.h"
#include "platform/forms/CalendarColors.h"
#include "platform/forms/CalendarDayNames.h"
#include "platform/forms/CalendarDays.h"
#include "platform/forms/CalendarMonthRoom.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FailedLoad.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"
#include "tourney/TourneyCandidates.h"
#include "tourney/TourneyMode.h"
#include "tourney/TourneyRoundSettings.h"
#include "tourney/TourneySchedule.h"
#include "tourney/windows/TourneySetupLook.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

using namespace tourneysetup;

namespace {

// The size in twips before narrowing. 15810 * 0.96 gives 15177, about 1012 pixels at 15 twips to
// the pixel, which is what fits a 1024-pixel screen.
constexpr int DesignWidth = 15810;
constexpr int DesignHeight = 10335;

using Palette::DarkGreen, Palette::White, Palette::Red;

QLabel* windowLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

CommandButton* windowButton(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new CommandButton(QLatin1String(name), QString::fromUtf8(caption), parent);
    button->setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));
    return button;
}

// The list of clubs as designed.
QRect teamListRect()
{
    // Kept as a function because two places need it: layOut places the list with it, and
    // loadCandidates takes the full height from it on each refill. Measuring from the list's
    // current height would let an already shortened list never grow back.
    return designRect(2100, 2400, 4380, 2220);
}

// The list as designed while every club fits; else only as tall as the whole rows that fit, so that
// no row shows cut at its foot.
void endOnWholeRows(QListWidget& list, int room)
{
    // Takes the first row's height for all rows. With a frame of 2, rows of 17 and a room of 148
    // pixels, ten clubs need 172, so (148 - 2) / 17 = 8 rows are shown and the list becomes 138
    // high. An empty list has no row to measure and gets the whole room, and at least one row is
    // kept however small the room.
    const int frame = 2 * list.frameWidth();
    const int row = list.count() > 0 ? list.sizeHintForRow(0) + 2 * list.spacing() : 0;
    if (row <= 0 || frame + list.count() * row <= room)
        list.resize(list.width(), room);
    else
        list.resize(list.width(), frame + std::max(1, (room - frame) / row) * row);
}

} // namespace

// Builds the controls as children of the window, which therefore owns them, then lays them out,
// connects them and loads the season's state. The single labels, boxes and buttons are const
// pointers and have to be made in the initialiser list; the arrays are filled in the body.
frmTourneySetup::frmTourneySetup(Program& program, TourneySetupLinks links, QWidget* parent)
    : QWidget(parent)
    , Label1(windowLabel(QStringLiteral("Label1"), SetupInstructions, this))
    , Label4(windowLabel(QStringLiteral("Label4"), QStringLiteral("Number of Teams"), this))
    , cmbNbrTeams(new QComboBox(this))
    , lblDragDropMsg(windowLabel(
          QStringLiteral("lblDragDropMsg"), QStringLiteral("Drag and Drop Teams to first round pairings  "), this))
    , lstTeams(new QListWidget(this))
    , lblTeamsSorted(
          windowLabel(QStringLiteral("lblTeamsSorted"), QStringLiteral("Note: Teams sorted by W-L Pct"), this))
    , chkDoubleElimination(new QCheckBox(this))
    , lblDoubleElimination(
          windowLabel(QStringLiteral("lblDoubleElimination"), QStringLiteral("Double Elimination Tournament"), this))
    , lblFirstRoundDate(
          windowLabel(QStringLiteral("lblFirstRoundDate"), QStringLiteral("Choose First Round Start Date"), this))
    , Calendar(new QCalendarWidget(this))
    , Label3(windowLabel(QStringLiteral("Label3"), QStringLiteral("Drop 1st Round Team Pairings Here"), this))
    , lblProgress(windowLabel(QStringLiteral("lblProgress"), QString(), this))
    , chkFinish(windowButton("chkFinish", "&Finish", this))
    , chkRestart(windowButton("chkRestart", "&Restart Tourney", this))
    , chkModify(windowButton("chkModify", "&Modify Tourney", this))
    , chkRemoveAll(windowButton("chkRemoveAll", "Remo&ve Tourney", this))
    , chkResults(windowButton("chkResults", "&Tourney Results", this))
    , chkCancel(windowButton("chkCancel", "Cancel", this))
    , lblLeadersBatting(
          new ReportLinkLabel(QStringLiteral("lblLeadersBatting"), QStringLiteral("Batting Leaders"), this))
    , lblLeadersPitching(
          new ReportLinkLabel(QStringLiteral("lblLeadersPitching"), QStringLiteral("Pitching Leaders"), this))
    , lblTeamStats(new ReportLinkLabel(QStringLiteral("lblTeamStats"), QStringLiteral("Team Stats"), this))
    , lblLeagueStats(new ReportLinkLabel(QStringLiteral("lblLeagueStats"), QStringLiteral("League Stats"), this))
    , lblGameResults(new ReportLinkLabel(QStringLiteral("lblGameResults"), QStringLiteral("Game Results"), this))
    , lblInjuryReport(new ReportLinkLabel(QStringLiteral("lblInjuryReport"), QStringLiteral("Injury Report"), this))
    , lblGameLogs(new ReportLinkLabel(QStringLiteral("lblGameLogs"), QStringLiteral("Notable Games/Game Logs"), this))
    , lblExportReports(
          new ReportLinkLabel(QStringLiteral("lblExportReports"), QStringLiteral("Export Reports/Build Website"), this))
    , program_(program)
    , links_(std::move(links))
    , setupType_(program.rules.TourneyType)
{
    setObjectName(QStringLiteral("frmTourneySetup"));
    // The window deletes itself once closed, so it has to be created with new and no pointer to it
    // may be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    for (int round = 0; round < 4; ++round) {
        lblNbrGames[std::size_t(round)] = windowLabel(
            QStringLiteral("lblNbrGames%1").arg(round), QStringLiteral("Nbr of Games Rnd %1").arg(round + 1), this);
        cmbNbrGames[std::size_t(round)] = new QComboBox(this);
        cmbNbrGames[std::size_t(round)]->setObjectName(QStringLiteral("cmbNbrGames%1").arg(round));
    }
    // The order matters: layOut and connectControls need the controls to exist, and load runs last
    // because it fills, hides and disables what they set up. As the signals are connected by then,
    // the filling code blocks them where a change is not the user's.
    createBracketLabels();
    layOut();
    connectControls();
    // An error in load is logged by guarded, and the window then leaves by leave(false). That call
    // is guarded too, so a second error cannot escape from it.
    if (!guarded("Form_Load", [this] { load(); }))
        leaveAfterFailedLoad(*this, [this] { guarded("Form_Load", [this] { leave(false); }); });
}

// Looks through the application's top-level windows instead of keeping a pointer of its own. A
// window that is already leaving is passed over, since it may still be listed until Qt deletes it.
bool frmTourneySetup::showOpenWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmTourneySetup*>(top); window && !window->leaving_) {
            window->setEnabled(true);
            window->show();
            window->raise();
            window->activateWindow();
            return true;
        }
    return false;
}

// Creates the bracket's labels, hidden, and the 21 connecting lines. The lambda is generic because
// the label arrays differ in length and so in type.
void frmTourneySetup::createBracketLabels()
{
    const QFont font = windowsFont(QStringLiteral("Arial"), 8.25, true);
    const auto make = [&](auto& labels, const char* name, const QString& caption) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i] = new ElidingLabel(this);
            labels[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
            labels[i]->setFont(font);
            labels[i]->setWholeText(caption);
            labels[i]->hide();
        }
    };
    make(lblTeam, "lblTeam", QString());
    make(lblRound1Series, "lblRound1Series", QStringLiteral("Series"));
    make(lblRound2, "lblRound2", QStringLiteral("Winner Series"));
    make(lblRound2Series, "lblRound2Series", QStringLiteral("Series"));
    make(lblRound3, "lblRound3", QString());
    make(lblRound3Series, "lblRound3Series", QStringLiteral("Series"));
    make(lblRound4, "lblRound4", QString());
    make(lblRound4Series, "lblRound4Series", QStringLiteral("Series"));
    // Replaces the empty captions given above with "Team 1" to "Team 16". Only these first-round
    // labels take drops, and their mouse and drop events reach the window through eventFilter.
    for (std::size_t i = 0; i < lblTeam.size(); ++i) {
        lblTeam[i]->setWholeText(QStringLiteral("Team %1").arg(i + 1));
        lblTeam[i]->setAcceptDrops(true);
        lblTeam[i]->installEventFilter(this);
    }
    const QFont seriesFont = windowsFont(QStringLiteral("Arial"), 6.75, true);
    for (auto* series : lblRound1Series)
        series->setFont(seriesFont);
    for (auto* series : lblRound2Series)
        series->setFont(seriesFont);
    for (auto* series : lblRound3Series)
        series->setFont(seriesFont);
    for (auto* series : lblRound4Series)
        series->setFont(seriesFont);

    // Only the heights are set here; x stays 0 and the line stays unshown until it is placed. A
    // line carries no name and is known by its index alone, so the order of the calls below must
    // not change: 0-7, 8-11, 12-15, 16-17, 18-19 and 20 are the six groups listed at lines_.
    const auto horizontal = [this](int y) { lines_.push_back({QLine(0, y, 0, y), false}); };
    const auto vertical = [this](int y1, int y2) { lines_.push_back({QLine(0, y1, 0, y2), false}); };
    for (int y : {1800, 2760, 3720, 4680, 5640, 6600, 7680, 8520})
        horizontal(y);
    // Each vertical joins two neighbouring horizontals of the group before it, here those at 1800
    // and 2760.
    vertical(1800, 2780);
    vertical(3720, 4700);
    vertical(5640, 6620);
    vertical(7680, 8520);
    for (int y : {2280, 4200, 6120, 8160})
        horizontal(y);
    // These two join the round 3 lines in pairs, 2280 with 4200 and 6120 with 8160; the last
    // vertical does the same for the round 4 lines.
    vertical(2280, 4200);
    vertical(6120, 8160);
    horizontal(3120);
    horizontal(6960);
    vertical(3120, 6960);
}

// Gives the controls their design places, fonts, colours and starting state. Horizontal measures
// go through narrow and vertical ones do not, so a new control should use designRect to stay in
// line with the others.
void frmTourneySetup::layOut()
{
    setFixedSize(twipsSize(narrow(DesignWidth), DesignHeight));
    setAutoFillBackground(true);
    setBackColor(*this, DarkGreen);
    const QFont labelFont = windowsFont(QStringLiteral("Arial"), 8.25, true);
    for (QLabel* label :
        {Label1, Label4, lblDragDropMsg, lblTeamsSorted, lblDoubleElimination, lblFirstRoundDate, Label3, lblProgress})
        label->setFont(labelFont);
    for (QLabel* label : {Label4, lblDragDropMsg, lblTeamsSorted, lblDoubleElimination, lblFirstRoundDate, Label3})
        setForeColor(*label, White);

    Label1->setGeometry(designRect(240, 120, 15435, 255));
    paintLabel(Label1, DarkGreen, White);
    Label4->setGeometry(designRect(240, 600, 1575, 255));
    cmbNbrTeams->setObjectName(QStringLiteral("cmbNbrTeams"));
    cmbNbrTeams->setGeometry(designRect(240, 960, 1305, 345));
    // The top of each round's label; its combo box sits 240 twips lower, so round 2 has its label
    // at 2280 and its box at 2520.
    constexpr std::array<int, 4> gamesTops{1440, 2280, 3120, 3960};
    for (std::size_t round = 0; round < 4; ++round) {
        lblNbrGames[round]->setGeometry(designRect(240, gamesTops[round], round == 0 ? 1935 : 1815, 255));
        lblNbrGames[round]->setFont(labelFont);
        setForeColor(*lblNbrGames[round], White);
        cmbNbrGames[round]->setGeometry(designRect(240, gamesTops[round] + 240, 1425, 345));
        lblNbrGames[round]->hide();
        cmbNbrGames[round]->hide();
    }
    lblDragDropMsg->setGeometry(designRect(2880, 1680, 2235, 855));
    lblDragDropMsg->setWordWrap(true);
    lstTeams->setObjectName(QStringLiteral("lstTeams"));
    // A post season's line holds the club's league, division and record: in the window's own font,
    // reaching from the rounds' labels to the pairings, the list shows them whole for the longest
    // real clubs beside the scroll bar that a season's every club needs.
    lstTeams->setGeometry(teamListRect());
    lstTeams->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    lstTeams->setAcceptDrops(true);
    // An item view receives its mouse and drop events on the viewport, so the viewport needs both
    // the drop setting and the event filter; a filter on the list itself would miss them.
    lstTeams->viewport()->setAcceptDrops(true);
    lstTeams->viewport()->installEventFilter(this);
    lblTeamsSorted->setGeometry(designRect(2280, 5040, 3600, 255));
    chkDoubleElimination->setObjectName(QStringLiteral("chkDoubleElimination"));
    // The box has no text of its own. Its caption is the separate label beside it, so the two have
    // to be shown and hidden together.
    chkDoubleElimination->setGeometry(designRect(240, 5310, 240, 255));
    lblDoubleElimination->setGeometry(designRect(480, 5340, 2700, 255));
    lblDoubleElimination->setBuddy(chkDoubleElimination);
    lblFirstRoundDate->setGeometry(designRect(240, 5740, 2655, 255));
    Calendar->setObjectName(QStringLiteral("Calendar"));
    // Only the left edge is narrowed; the calendar keeps its full design width.
    Calendar->setGeometry(twipsRect(narrow(240), 6000, 4095, 2775));
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    giveMonthNamesRoom(*Calendar);
    fitDayNamesToColumns(*Calendar);
    keepToGameDays(*Calendar);
    keepWeekendsReadable(*Calendar);
    Label3->setGeometry(designRect(7200, 720, 1215, 690));
    Label3->setWordWrap(true);
    lblProgress->setGeometry(designRect(5640, 9000, 4455, 255));
    paintLabel(lblProgress, DarkGreen, Red);
    lblProgress->hide();

    // Left edges are 2100 twips apart and each button is 1500 wide, leaving gaps of 600 before
    // narrowing.
    const std::pair<CommandButton*, int> buttons[] = {{chkFinish, 1950}, {chkRestart, 4050}, {chkModify, 6150},
        {chkRemoveAll, 8250}, {chkResults, 10350}, {chkCancel, 12450}};
    for (const auto& [button, left] : buttons)
        button->setGeometry(designRect(left, 9360, 1500, 600));
    chkCancel->setCancelRole();
    // These work on a stored tournament, so they stay disabled until GetTourneyTeams has found
    // one.
    for (CommandButton* button : {chkRestart, chkModify, chkRemoveAll, chkResults})
        button->setEnabled(false);

    // The links lie in the same strip at the foot of the window as the buttons and would overlap
    // them, so they start hidden.
    const std::tuple<ReportLinkLabel*, int, int, int> reportLinks[]
        = {{lblLeadersBatting, 240, 9360, 2100}, {lblLeadersPitching, 240, 9600, 2100},
            {lblTeamStats, 2340, 9360, 2100}, {lblLeagueStats, 2340, 9600, 2100}, {lblGameResults, 4440, 9360, 2100},
            {lblInjuryReport, 4440, 9600, 2100}, {lblGameLogs, 6555, 9360, 3000}, {lblExportReports, 6550, 9600, 3000}};
    for (const auto& [link, left, top, width] : reportLinks) {
        link->setGeometry(designRect(left, top, width, 255));
        link->hide();
    }
}

// Runs a handler so that a std::exception ends in the error log and not in Qt's event loop, which
// does not support exceptions passing through it. Work done before the error is not undone; the
// caller learns of the failure only from the false result.
bool frmTourneySetup::guarded(const char* procedure, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmTourneySetup"), QLatin1String(procedure)), error);
        return false;
    }
}

// Brings the window to the state of the season: first the flags and the kind of tournament, then
// the empty choices, and last a stored tournament over them. The combo boxes must be filled before
// GetTourneyTeams, which selects entries in them by index.
void frmTourneySetup::load()
{
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    ReturnFlags& flags = program_.flags;
    // Opening from the main menu gives the results screen unless a post season is being set up or
    // the scheduled-games window made the offer. Opening from a game gives it in every case.
    if ((flags.OpenedFromMainMenu && !flags.PostSeasonSetup && !flags.TourneyFromPreGame) || flags.ReportFromGame)
        ResultsView = true;
    // A post season is recognised by its stored kind or by the flag of an opener that is setting
    // one up. The flag is then brought in line, because loadCandidates reads it and not the stored
    // kind.
    if (program_.rules.TourneyType != TourneyKind::PostSeason && !flags.PostSeasonSetup) {
        lblTeamsSorted->hide();
        flags.PostSeasonSetup = false;
    } else {
        lblTeamsSorted->show();
        flags.PostSeasonSetup = true;
        // A post season is not offered double elimination, so the box and its label both go.
        chkDoubleElimination->hide();
        chkDoubleElimination->setEnabled(false);
        lblDoubleElimination->hide();
        // Opened other than by the scheduled-games window's offer (a stored post season changed
        // with Modify), the season's own last day bounds the first round.
        if (!links_.regularSeasonEnd.isValid()) {
            links_.regularSeasonEnd = lastRegularSeasonDay(seasonDatabase(program_));
            // Proposes a start that leaves one free day: a season ending on the 28th gives the
            // 30th. A start day already given by the opener is kept.
            if (!links_.postSeasonStart.isValid() && links_.regularSeasonEnd.isValid())
                links_.postSeasonStart = links_.regularSeasonEnd.addDays(2);
        }
    }
    // LoadTourneyTeams does not reset the series won and lost, so the list has to be emptied
    // first.
    ClearTourneyTeamList(list_);
    LoadAllTeams(program_);
    loadCandidates();
    fillTeamCountCombo();
    fillGamesCombos();
    chkFinish->setEnabled(false);
    // A stored tournament is shown with its choices locked.
    if (program_.rules.TourneyMode != 0) {
        cmbNbrTeams->setEnabled(false);
        for (QComboBox* games : cmbNbrGames)
            games->setEnabled(false);
        chkDoubleElimination->setEnabled(false);
        // While this is set, GetTourneyTeams selects the team count without running
        // cmbNbrTeams_Click, which is meant for a choice made by the user.
        FillingControls = true;
        GetTourneyTeams();
        // Loaded a second time because the candidates depend on list_, which held no teams at the
        // first call.
        loadCandidates();
        FillingControls = false;
    }
    // Still 0 when no tournament is stored or its team table is empty. Otherwise GetTourneyTeams
    // has already shown the right screen and the bracket.
    if (BracketTeams == 0) {
        if (ResultsView)
            ShowResultsScreen();
        else
            ShowSetupScreen();
        ShowBracket();
    }
}

// Refills the club list from the season, taking into account the teams now in list_. Leagues and
// divisions are loaded only for a post season; otherwise the choices stay without them.
void frmTourneySetup::loadCandidates()
{
    CandidateChoices choices;
    choices.postSeason = program_.flags.PostSeasonSetup;
    // Only the scheduled-games window's offer sets a season without games up as a tournament.
    choices.fromSeason = program_.flags.TourneyFromPreGame;
    if (choices.postSeason) {
        LoadLeaguesAndDivisions(program_);
        choices.leagues = program_.roster.LeagueList;
        choices.divisions = program_.roster.DivisionList;
    }
    const CandidateList candidates = LoadCandidateTeams(seasonDatabase(program_), list_, choices);
    // Clearing and refilling would otherwise send selection signals to the connected handlers.
    const QSignalBlocker quiet(lstTeams);
    lstTeams->clear();
    for (const CandidateTeam& team : candidates.teams) {
        auto* item = new QListWidgetItem(team.text, lstTeams);
        // The club's index travels with its line, so the club can be identified without reading
        // the displayed text.
        item->setData(Qt::UserRole, team.TeamIdx);
    }
    endOnWholeRows(*lstTeams, teamListRect().height());
    // Shows the note even where load has hidden it for an ordinary tournament, which works because
    // load hides it before calling this.
    if (candidates.byActualWins) {
        lblTeamsSorted->setText(QStringLiteral("Note: Teams sorted by actual Wins"));
        lblTeamsSorted->show();
    }
}

// The order of the entries is a rule: GetTourneyTeams turns 2, 4, 8 and 16 teams into the indexes
// 0 to 3.
void frmTourneySetup::fillTeamCountCombo()
{
    const QSignalBlocker quiet(cmbNbrTeams);
    cmbNbrTeams->clear();
    for (int teams : {2, 4, 8, 16})
        cmbNbrTeams->addItem(QStringLiteral("%1 Teams").arg(teams), teams);
    // A combo box selects its first entry by itself when it is filled, so the selection is taken
    // back to show that nothing has been chosen.
    cmbNbrTeams->setCurrentIndex(-1);
}

// Entries 0 to 4 stand for 1, 3, 5, 7 and 9 games, so an entry's index is (games - 1) / 2.
// GetTourneyTeams relies on this when it selects a stored length.
void frmTourneySetup::fillGamesCombos()
{
    for (QComboBox* games : cmbNbrGames) {
        const QSignalBlocker quiet(games);
        games->clear();
        games->addItem(QStringLiteral("1 Game"), 1);
        for (int most : {3, 5, 7, 9})
            games->addItem(QStringLiteral("Best of %1").arg(most), most);
        games->setCurrentIndex(-1);
    }
}

// Reads the stored tournament into list_ and sets the controls from it: team count, games for each
// round, first day and the commands that are allowed. It ends by showing the screen and the
// bracket, or returns early with the controls unchanged when no teams are stored.
void frmTourneySetup::GetTourneyTeams()
{
    setupType_ = program_.rules.TourneyType;
    modifying_ = false;
    storedFirstRound_.reset();
    Database& season = seasonDatabase(program_);
    LoadTourneyTeams(season, setupType_, list_);
    if (list_.BracketSize == 0)
        return;
    chkModify->setEnabled(true);
    chkRemoveAll->setEnabled(true);
    lstTeams->setEnabled(false);
    BracketTeams = list_.BracketSize;
    // A table from team count to combo box index: 2 gives 0, 4 gives 1, 8 gives 2, 16 gives 3, and
    // other counts up to 16 give -1. The clamp keeps the subscript within the 17 entries.
    const int index = std::array<int, 17>{
        -1, -1, 0, -1, 1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 3}[std::size_t(std::clamp(BracketTeams, 0, 16))];
    if (index >= 0) {
        BracketRounds = roundsOfBracket(BracketTeams, setupType_ == TourneyKind::DoubleElimination, BracketRounds);
        if (cmbNbrTeams->currentIndex() != index) {
            {
                // The signal is blocked so that the click handler runs at most once, by the
                // explicit call below, and not at all while load is filling the controls.
                const QSignalBlocker quiet(cmbNbrTeams);
                cmbNbrTeams->setCurrentIndex(index);
            }
            if (!FillingControls)
                cmbNbrTeams_Click();
        }
    }
    const RoundSettings settings = LoadRoundSettings(season, BracketRounds);
    // Once a game has been played there is something to restart and to show, and the bracket may
    // no longer be modified.
    if (settings.playedGames > 0) {
        chkRestart->setEnabled(true);
        chkResults->setEnabled(true);
        chkModify->setEnabled(false);
    }
    for (std::size_t round = 0; round < 4; ++round)
        if (settings.roundGames[round]) {
            const QSignalBlocker quiet(cmbNbrGames[round]);
            // Best of 5 gives (5 - 1) / 2 = 2, the third entry. A round without a stored length
            // keeps its selection and its RoundGames value.
            cmbNbrGames[round]->setCurrentIndex((*settings.roundGames[round] - 1) / 2);
            RoundGames[round] = *settings.roundGames[round];
        }
    storedFirstRound_ = settings.firstRoundDate;
    if (settings.firstRoundDate)
        Calendar->setSelectedDate(*settings.firstRoundDate);
    if (ResultsView)
        ShowResultsScreen();
    else
        ShowSetupScreen();
    ShowBracket();
}

// Refuses each close until leaving_ is set, so a close from the system, such as Alt+F4, cannot
// skip the steps of leaving the window.
void frmTourneySetup::closeEvent(QCloseEvent* event)
{
    if (!leaving_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Draws the shown bracket lines over the background. They are stored in design twips, so x is
// narrowed here in the same way as in designRect; without that the lines would drift away from the
// labels towards the right.
void frmTourneySetup::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(winColor(lineColour_), 1));
    for (const BracketLine& line : lines_)
        if (line.shown)
            painter.drawLine(twipsToPixels(narrow(line.twips.x1())), twipsToPixels(line.twips.y1()),
                twipsToPixels(narrow(line.twips.x2())), twipsToPixels(line.twips.y2()));
}
