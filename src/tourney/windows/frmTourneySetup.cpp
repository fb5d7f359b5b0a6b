// The tournament window: its controls, opening, a stored tournament brought onto it, and its two
// faces.
#include "tourney/windows/frmTourneySetup.h"

#include "data/roster/RosterLoading.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"
#include "tourney/TourneyCandidates.h"
#include "tourney/TourneyMode.h"
#include "tourney/TourneyRoundSettings.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

namespace {

// The window is drawn a little narrower than designed so that it fits a 1024-pixel screen.
constexpr double Narrow = 0.96;
constexpr int DesignWidth = 15810;
constexpr int DesignHeight = 10335;

using Palette::DarkGreen, Palette::White, Palette::Red, Palette::Green, Palette::Yellow;
constexpr std::uint32_t ButtonText = Palette::Black;
// The bracket's own shades.
constexpr std::uint32_t LightGreen = 0x80FF80;
constexpr std::uint32_t Maroon = 0x000080;
constexpr std::uint32_t Orange = 0x0099EA;
constexpr std::uint32_t LightBlue = 0xFF9933;

const QString SetupInstructions = QStringLiteral("Choose:  1) Number of Teams  2)  Number of Games for each Round  3) "
                                                 "Set First Round Pairings  4) Start date for First Round  5) Then "
                                                 "Click Finish  ");

int narrow(int twips)
{
    return int(twips * Narrow);
}

QRect designRect(int left, int top, int width, int height)
{
    return twipsRect(narrow(left), top, narrow(width), height);
}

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

void paintLabel(QLabel* label, std::uint32_t back, std::uint32_t fore)
{
    label->setAutoFillBackground(true);
    setBackColor(*label, back);
    setForeColor(*label, fore);
}

// The design tops of a column's labels.
constexpr std::array<int, 8> Round2Tops{1920, 2400, 3840, 4320, 5760, 6240, 7800, 8280};
constexpr std::array<int, 4> Round2SeriesTops{2160, 4080, 6000, 8040};
constexpr std::array<int, 4> Round3Tops{2760, 3240, 6600, 7080};
constexpr std::array<int, 2> Round3SeriesTops{3000, 6840};
constexpr std::array<int, 4> Round4Tops{4440, 4920, 5760, 6240};
constexpr std::array<int, 2> Round4SeriesTops{4680, 6015};

} // namespace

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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    for (int round = 0; round < 4; ++round) {
        lblNbrGames[std::size_t(round)] = windowLabel(
            QStringLiteral("lblNbrGames%1").arg(round), QStringLiteral("Nbr of Games Rnd %1").arg(round + 1), this);
        cmbNbrGames[std::size_t(round)] = new QComboBox(this);
        cmbNbrGames[std::size_t(round)]->setObjectName(QStringLiteral("cmbNbrGames%1").arg(round));
    }
    createBracketLabels();
    layOut();
    connectControls();
    guarded("Form_Load", [this] { load(); });
}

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

void frmTourneySetup::createBracketLabels()
{
    const QFont font = windowsFont(QStringLiteral("Arial"), 8.25, true);
    const auto make = [&](auto& labels, const char* name, const QString& caption) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i] = windowLabel(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i), caption, this);
            labels[i]->setFont(font);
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
    for (std::size_t i = 0; i < lblTeam.size(); ++i) {
        lblTeam[i]->setText(QStringLiteral("Team %1").arg(i + 1));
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

    const auto horizontal = [this](int y) { lines_.push_back({QLine(0, y, 0, y), false}); };
    const auto vertical = [this](int y1, int y2) { lines_.push_back({QLine(0, y1, 0, y2), false}); };
    for (int y : {1800, 2760, 3720, 4680, 5640, 6600, 7680, 8520})
        horizontal(y);
    vertical(1800, 2780);
    vertical(3720, 4700);
    vertical(5640, 6620);
    vertical(7680, 8520);
    for (int y : {2280, 4200, 6120, 8160})
        horizontal(y);
    vertical(2280, 4200);
    vertical(6120, 8160);
    horizontal(3120);
    horizontal(6960);
    vertical(3120, 6960);
}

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
    lstTeams->setGeometry(designRect(2280, 2400, 3900, 2220));
    lstTeams->setAcceptDrops(true);
    lstTeams->viewport()->setAcceptDrops(true);
    lstTeams->viewport()->installEventFilter(this);
    lblTeamsSorted->setGeometry(designRect(2280, 5040, 3600, 255));
    chkDoubleElimination->setObjectName(QStringLiteral("chkDoubleElimination"));
    chkDoubleElimination->setGeometry(designRect(240, 5310, 240, 255));
    lblDoubleElimination->setGeometry(designRect(480, 5340, 2700, 255));
    lblDoubleElimination->setBuddy(chkDoubleElimination);
    lblFirstRoundDate->setGeometry(designRect(240, 5740, 2655, 255));
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setGeometry(twipsRect(narrow(240), 6000, 4095, 2775));
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Label3->setGeometry(designRect(7200, 720, 1215, 690));
    Label3->setWordWrap(true);
    lblProgress->setGeometry(designRect(5640, 9000, 4455, 255));
    paintLabel(lblProgress, DarkGreen, Red);
    lblProgress->hide();

    const std::pair<CommandButton*, int> buttons[] = {{chkFinish, 1950}, {chkRestart, 4050}, {chkModify, 6150},
        {chkRemoveAll, 8250}, {chkResults, 10350}, {chkCancel, 12450}};
    for (const auto& [button, left] : buttons)
        button->setGeometry(designRect(left, 9360, 1500, 600));
    chkCancel->setCancelRole();
    for (CommandButton* button : {chkRestart, chkModify, chkRemoveAll, chkResults})
        button->setEnabled(false);

    const std::tuple<ReportLinkLabel*, int, int, int> reportLinks[]
        = {{lblLeadersBatting, 240, 9360, 2100}, {lblLeadersPitching, 240, 9600, 2100},
            {lblTeamStats, 2340, 9360, 2100}, {lblLeagueStats, 2340, 9600, 2100}, {lblGameResults, 4440, 9360, 2100},
            {lblInjuryReport, 4440, 9600, 2100}, {lblGameLogs, 6555, 9360, 3000}, {lblExportReports, 6550, 9600, 3000}};
    for (const auto& [link, left, top, width] : reportLinks) {
        link->setGeometry(designRect(left, top, width, 255));
        link->hide();
    }
}

void frmTourneySetup::guarded(const char* procedure, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmTourneySetup"), QLatin1String(procedure)), error);
    }
}

void frmTourneySetup::load()
{
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    ReturnFlags& flags = program_.flags;
    if ((flags.OpenedFromMainMenu && !flags.PostSeasonSetup && !flags.TourneyFromPreGame) || flags.ReportFromGame)
        ResultsView = true;
    if (program_.rules.TourneyType != TourneyKind::PostSeason && !flags.PostSeasonSetup) {
        lblTeamsSorted->hide();
        flags.PostSeasonSetup = false;
    } else {
        lblTeamsSorted->show();
        flags.PostSeasonSetup = true;
        chkDoubleElimination->hide();
        chkDoubleElimination->setEnabled(false);
        lblDoubleElimination->hide();
    }
    ClearTourneyTeamList(list_);
    LoadAllTeams(program_);
    loadCandidates();
    fillTeamCountCombo();
    fillGamesCombos();
    chkFinish->setEnabled(false);
    if (program_.rules.TourneyMode != 0) {
        cmbNbrTeams->setEnabled(false);
        for (QComboBox* games : cmbNbrGames)
            games->setEnabled(false);
        chkDoubleElimination->setEnabled(false);
        FillingControls = true;
        GetTourneyTeams();
        loadCandidates();
        FillingControls = false;
    }
    if (BracketTeams == 0) {
        if (ResultsView)
            ShowResultsScreen();
        else
            ShowSetupScreen();
        ShowBracket();
    }
}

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
    const QSignalBlocker quiet(lstTeams);
    lstTeams->clear();
    for (const CandidateTeam& team : candidates.teams) {
        auto* item = new QListWidgetItem(team.text, lstTeams);
        item->setData(Qt::UserRole, team.TeamIdx);
    }
    if (candidates.byActualWins) {
        lblTeamsSorted->setText(QStringLiteral("Note: Teams sorted by actual Wins"));
        lblTeamsSorted->show();
    }
}

void frmTourneySetup::fillTeamCountCombo()
{
    const QSignalBlocker quiet(cmbNbrTeams);
    cmbNbrTeams->clear();
    for (int teams : {2, 4, 8, 16})
        cmbNbrTeams->addItem(QStringLiteral("%1 Teams").arg(teams), teams);
    cmbNbrTeams->setCurrentIndex(-1);
}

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

void frmTourneySetup::GetTourneyTeams()
{
    setupType_ = program_.rules.TourneyType;
    modifying_ = false;
    Database& season = seasonDatabase(program_);
    LoadTourneyTeams(season, setupType_, list_);
    if (list_.BracketSize == 0)
        return;
    chkModify->setEnabled(true);
    chkRemoveAll->setEnabled(true);
    lstTeams->setEnabled(false);
    BracketTeams = list_.BracketSize;
    const int index = std::array<int, 17>{
        -1, -1, 0, -1, 1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 3}[std::size_t(std::clamp(BracketTeams, 0, 16))];
    if (index >= 0) {
        BracketRounds = roundsOfBracket(BracketTeams, setupType_ == TourneyKind::DoubleElimination, BracketRounds);
        if (cmbNbrTeams->currentIndex() != index) {
            {
                const QSignalBlocker quiet(cmbNbrTeams);
                cmbNbrTeams->setCurrentIndex(index);
            }
            if (!FillingControls)
                cmbNbrTeams_Click();
        }
    }
    const RoundSettings settings = LoadRoundSettings(season, BracketRounds);
    if (settings.playedGames > 0) {
        chkRestart->setEnabled(true);
        chkResults->setEnabled(true);
        chkModify->setEnabled(false);
    }
    for (std::size_t round = 0; round < 4; ++round)
        if (settings.roundGames[round]) {
            const QSignalBlocker quiet(cmbNbrGames[round]);
            cmbNbrGames[round]->setCurrentIndex((*settings.roundGames[round] - 1) / 2);
            RoundGames[round] = *settings.roundGames[round];
        }
    if (settings.firstRoundDate)
        Calendar->setSelectedDate(*settings.firstRoundDate);
    if (ResultsView)
        ShowResultsScreen();
    else
        ShowSetupScreen();
    ShowBracket();
}

void frmTourneySetup::ShowResultsScreen()
{
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));
    for (std::size_t round = 0; round < 4; ++round) {
        cmbNbrGames[round]->hide();
        lblNbrGames[round]->hide();
    }
    setBackColor(*this, White);
    for (QWidget* control : std::initializer_list<QWidget*>{chkFinish, chkModify, chkRestart, chkRemoveAll,
             chkDoubleElimination, lblDoubleElimination, lblTeamsSorted})
        control->hide();
    chkResults->setText(QStringLiteral("&Tourney Setup"));
    for (ReportLinkLabel* link : {lblLeadersBatting, lblLeadersPitching, lblTeamStats, lblLeagueStats, lblGameResults,
             lblInjuryReport, lblGameLogs, lblExportReports})
        link->show();
    if (program_.flags.ReportFromGame)
        for (ReportLinkLabel* link : {lblGameResults, lblInjuryReport, lblGameLogs, lblExportReports})
            link->hide();
    const auto available = [this](ReportKind kind) { return links_.reports && links_.reports->has(kind); };
    lblLeadersBatting->setAvailable(available(ReportKind::BattingLeaders));
    lblLeadersPitching->setAvailable(available(ReportKind::PitchingLeaders));
    lblTeamStats->setAvailable(available(ReportKind::TeamStats));
    lblLeagueStats->setAvailable(available(ReportKind::LeagueStats));
    lblGameResults->setAvailable(available(ReportKind::GameResults));
    lblInjuryReport->setAvailable(available(ReportKind::InjuryReport));
    lblGameLogs->setAvailable(available(ReportKind::GameLogs));
    lblExportReports->setAvailable(available(ReportKind::ExportReports));
    for (QWidget* control : std::initializer_list<QWidget*>{
             lblFirstRoundDate, lblDragDropMsg, Label3, Calendar, lstTeams, Label4, cmbNbrTeams})
        control->hide();
    const bool postSeason = program_.flags.PostSeasonSetup;
    setWindowTitle((postSeason ? QStringLiteral("Tarquel PC Baseball Post Season Results - ")
                               : QStringLiteral("Tarquel PC Baseball Tournament Results - "))
        + program_.season.ActiveSeasonName + QStringLiteral(" Season"));
    Label1->setText(QStringLiteral("Tournament Results,  Click on the links below to see Tourney Stats"));
    paintLabel(Label1, White, ButtonText);
    placeBracket(true);
    lineColour_ = ButtonText;

    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t third = 0;
    std::uint32_t fourthExtra = 0;
    const bool doubleElimination = setupType_ == TourneyKind::DoubleElimination;
    switch (BracketTeams) {
    case 2:
        first = Orange;
        break;
    case 4:
        first = doubleElimination ? LightBlue : Green;
        second = doubleElimination ? Green : Orange;
        third = Orange;
        break;
    case 8:
        first = doubleElimination ? Yellow : LightBlue;
        second = doubleElimination ? LightBlue : Green;
        third = doubleElimination ? Green : Orange;
        fourthExtra = doubleElimination ? Green : 0;
        break;
    case 16:
        first = Yellow;
        second = LightBlue;
        third = Green;
        break;
    }
    const auto colour = [](auto& labels, std::size_t from, std::size_t to, std::uint32_t back) {
        for (std::size_t i = from; i < to; ++i) {
            if (back != 0)
                paintLabel(labels[i], back, ButtonText);
            else
                setForeColor(*labels[i], ButtonText);
        }
    };
    colour(lblTeam, 0, 16, first);
    colour(lblRound2, 0, 8, second);
    colour(lblRound3, 0, 4, third);
    colour(lblRound4, 0, 2, Orange);
    colour(lblRound4, 2, 4, fourthExtra);
    for (auto* series : lblRound1Series)
        paintLabel(series, White, Maroon);
    for (auto* series : lblRound2Series)
        paintLabel(series, White, Maroon);
    for (auto* series : lblRound3Series)
        paintLabel(series, White, Maroon);
    for (auto* series : lblRound4Series)
        paintLabel(series, White, Maroon);
    update();
}

void frmTourneySetup::ShowSetupScreen()
{
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
    for (CommandButton* button : {chkFinish, chkModify, chkRestart, chkRemoveAll})
        button->show();
    const bool offerDouble = setupType_ != TourneyKind::PostSeason && (BracketTeams == 4 || BracketTeams == 8)
        && !program_.flags.PostSeasonSetup;
    chkDoubleElimination->setVisible(offerDouble);
    lblDoubleElimination->setVisible(offerDouble);
    Calendar->show();
    lstTeams->show();
    lblDragDropMsg->show();
    chkResults->setText(QStringLiteral("&Tourney Results"));
    for (ReportLinkLabel* link : {lblLeadersBatting, lblLeadersPitching, lblTeamStats, lblLeagueStats, lblGameResults,
             lblInjuryReport, lblGameLogs, lblExportReports})
        link->hide();
    const bool postSeason = program_.flags.PostSeasonSetup;
    setWindowTitle((postSeason ? QStringLiteral("Tarquel PC Baseball Post Season Setup - ")
                               : QStringLiteral("Tarquel PC Baseball Tournament Setup - "))
        + program_.season.ActiveSeasonName + QStringLiteral(" Season"));
    Label1->setText(SetupInstructions);
    paintLabel(Label1, DarkGreen, White);
    setBackColor(*this, DarkGreen);
    placeBracket(false);
    lineColour_ = White;
    for (auto* team : lblTeam)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* team : lblRound2)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* team : lblRound3)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* team : lblRound4)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* series : lblRound1Series)
        paintLabel(series, DarkGreen, White);
    for (auto* series : lblRound2Series)
        paintLabel(series, DarkGreen, White);
    for (auto* series : lblRound3Series)
        paintLabel(series, DarkGreen, White);
    for (auto* series : lblRound4Series)
        paintLabel(series, DarkGreen, White);
    update();
}

// The columns' places: the results screen's wide columns from the left edge, the set-up screen's
// narrow ones right of the team list. The final column always stands pulled in, as on a 1024 x 768
// screen, so that the window fits one.
void frmTourneySetup::placeBracket(bool results)
{
    const int firstLeft = results ? 480 : 6600;
    const int firstWidth = results ? 3300 : 2100;
    const int width = results ? 3300 : 1860;
    const int connector = 540;
    const int secondLeft = firstLeft + firstWidth + connector + 15;
    const int thirdLeft = secondLeft + width + connector + 15;
    const int fourthLeft = thirdLeft + width + connector + 15 - 210;
    const auto centred = [](QLabel* label) { label->setAlignment(Qt::AlignCenter); };
    for (std::size_t i = 0; i < 16; ++i)
        lblTeam[i]->setGeometry(designRect(firstLeft, 1440 + 480 * int(i), firstWidth, 255));
    for (std::size_t i = 0; i < 8; ++i) {
        lblRound1Series[i]->setGeometry(designRect(firstLeft, 1680 + 960 * int(i), firstWidth, 180));
        centred(lblRound1Series[i]);
        lblRound2[i]->setGeometry(designRect(secondLeft, Round2Tops[i], width, 255));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        lblRound2Series[i]->setGeometry(designRect(secondLeft, Round2SeriesTops[i], width, 180));
        centred(lblRound2Series[i]);
        lblRound3[i]->setGeometry(designRect(thirdLeft, Round3Tops[i], width, 255));
        lblRound4[i]->setGeometry(designRect(fourthLeft, Round4Tops[i], width, 255));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        lblRound3Series[i]->setGeometry(designRect(thirdLeft, Round3SeriesTops[i], width, 180));
        centred(lblRound3Series[i]);
        lblRound4Series[i]->setGeometry(designRect(fourthLeft, Round4SeriesTops[i], width, 180));
        centred(lblRound4Series[i]);
    }
    const auto span = [this](std::size_t from, std::size_t to, int x1, int x2) {
        for (std::size_t i = from; i < to; ++i) {
            QLine& line = lines_[i].twips;
            line.setLine(x1, line.y1(), x2, line.y2());
        }
    };
    const int round2Joint = firstLeft + firstWidth + connector;
    const int round3Joint = secondLeft + width + connector;
    const int round4Joint = thirdLeft + width + connector - 210;
    span(0, 8, firstLeft + firstWidth, round2Joint);
    span(8, 12, round2Joint, round2Joint);
    span(12, 16, secondLeft + width, round3Joint);
    span(16, 18, round3Joint, round3Joint);
    span(18, 20, thirdLeft + width, round4Joint);
    span(20, 21, round4Joint, round4Joint);
}

void frmTourneySetup::ResetReportLinkColors()
{
    for (ReportLinkLabel* link : {lblTeamStats, lblLeadersBatting, lblLeadersPitching, lblLeagueStats, lblGameResults,
             lblInjuryReport, lblGameLogs, lblExportReports})
        link->resetColour();
}

void frmTourneySetup::closeEvent(QCloseEvent* event)
{
    if (!leaving_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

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
