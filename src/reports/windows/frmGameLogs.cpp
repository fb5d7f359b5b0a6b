// The notable games and game logs window.
#include "reports/windows/frmGameLogs.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/windows/GamesGrids.h"
#include "reports/windows/ReportTeamChoices.h"
#include "ui/controls/ResultFileLink.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace {

// The player grid keeps the player's ID in column 0 and the type and name in these two. teamChosen
// writes all three and playerClicked reads them back, so the two methods must agree on the order.
constexpr int PlayerTypeCol = 1;
constexpr int PlayerNameCol = 2;

QLabel* label(const QString& name, const QString& caption, QWidget* parent)
{
    auto* made = new QLabel(caption, parent);
    made->setObjectName(name);
    made->setFont(windowsFont(QStringLiteral("Calibri"), 9.75, false));
    return made;
}

} // namespace

// The controls are made and placed first, then both lists are filled while no signal is connected,
// and last the first team is chosen through the connected signal. In another order, filling the
// lists would already start searches and roster loads.
frmGameLogs::frmGameLogs(Program& program, ReportWindows& reports)
    : ReportWindow(program, reports,
        {ReportKind::GameLogs, QStringLiteral("Tarquel PC Baseball - Notable Games and Game Logs"), QSize(12210, 6480),
            nullptr, NarrowScreenRule::MaximiseUnlessMinimised, LoneZero::StaysBlack, true})
    , Label2(label(QStringLiteral("Label2"),
          QStringLiteral("Choose Search Criteria for Notable Games OR Choose Team and Player for Game Logs  "), this))
    , lblNotableGames(
          label(QStringLiteral("lblNotableGames"), QStringLiteral("Select Criteria for Notable Games"), this))
    , cmbNotableGames(new QComboBox(this))
    , lblSelectTeam(label(QStringLiteral("lblSelectTeam"), QStringLiteral("Select a Team (Game Logs)"), this))
    , cmbTeams(new QComboBox(this))
    , lblSelectPlayer(label(QStringLiteral("lblSelectPlayer"), QStringLiteral("Select a Player (Game Logs)"), this))
    , players(new GridTableModel(this))
    , grdPlayers(new GridView(this, players))
    , lblPlayerGameLog(label(QStringLiteral("lblPlayerGameLog"), QStringLiteral("Game Log"), this))
    , table(new GridTableModel(this))
    , grdResults(new GridView(this, table))
    , lblClickGameDate(
          label(QStringLiteral("lblClickGameDate"), QStringLiteral("Click on Game Date to view Box Score"), this))
{
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    place(Label2, 720, 240, 9435, 300);
    place(lblNotableGames, 300, 720, 3015, 255);
    cmbNotableGames->setObjectName(QStringLiteral("cmbNotableGames"));
    place(cmbNotableGames, 300, 990, 3000, 345);
    place(lblSelectTeam, 300, 1500, 2535, 255);
    cmbTeams->setObjectName(QStringLiteral("cmbTeams"));
    place(cmbTeams, 300, 1770, 3000, 345);
    place(lblSelectPlayer, 300, 2280, 2535, 255);
    grdPlayers->setObjectName(QStringLiteral("grdPlayers"));
    grdPlayers->setColumnFit(GridView::ColumnFit::AtLeastText);
    place(grdPlayers, 360, 2550, 3000, 2415);
    // Stays hidden until teamChosen fills it, so a season without teams shows no player grid.
    grdPlayers->hide();
    place(lblPlayerGameLog, 4200, 1080, 5415, 255);
    setUpListGrid(*grdResults, QStringLiteral("grdResults"));
    place(grdResults, 4200, 1320, 7800, 3540);
    place(lblClickGameDate, 4200, 4950, 4335, 255);
    place(lblProgress, 360, 5100, 3300, 255);
    place(cmdCancel, 4200, 5550, 1500, 600);
    hideResults();

    // The item data is the number by which criterionChosen finds the criterion again; the position
    // in the list carries no meaning.
    for (const NotableCriterion& criterion : notableCriteria())
        cmbNotableGames->addItem(criterion.text, criterion.itemData);
    // A combo box selects its first item as soon as one is added, so the selection is cleared. The
    // window opens with no criterion chosen.
    cmbNotableGames->setCurrentIndex(-1);
    Database& db = seasonDatabase(program);
    // Each item carries the team's index and its trimmed code, in that order; teamChosen reads
    // them by position.
    for (const ReportTeamChoice& team : reportTeamChoices(db, source()))
        cmbTeams->addItem(team.caption, QVariantList{team.teamIdx, team.teamId.trimmed()});
    cmbTeams->setCurrentIndex(-1);
    // As wide as their longest choices ("Both Teams: 15 or More Innings"), so that a chosen one reads whole.
    widenToContents(cmbNotableGames);
    widenToContents(cmbTeams);

    connect(cmbTeams, &QComboBox::currentIndexChanged, this, &frmGameLogs::teamChosen);
    connect(cmbNotableGames, &QComboBox::currentIndexChanged, this, &frmGameLogs::criterionChosen);
    // The criterion still in the list, chosen again after a team or a player's log took its place,
    // searches again.
    connect(cmbNotableGames, &QComboBox::activated, this, [this](int index) {
        // A newly chosen criterion emits currentIndexChanged before activated, so criterionChosen
        // has usually set the flag by now and this test keeps the search from running twice.
        if (!criterionShown_)
            criterionChosen(index);
    });
    connect(grdPlayers, &GridView::cellClicked, this, &frmGameLogs::playerClicked);
    connect(grdResults, &GridView::cellClicked, this, &frmGameLogs::resultClicked);
    // The index is -1 here, so setting 0 counts as a change and makes teamChosen load the first
    // team's players.
    if (cmbTeams->count() > 0)
        cmbTeams->setCurrentIndex(0);
}

// Pairs the window's source with the active season's results path. It is built anew for each
// search or log, and both kinds of read get the same pair.
GameLogSource frmGameLogs::from() const
{
    return {source(), gameResultsPath(program_.app.DataPath, program_.season.ActiveSeasonName)};
}

// Clears the flag together with the controls: the criterion may still stand selected in its list,
// and only a false flag lets choosing it again run the search.
void frmGameLogs::hideResults()
{
    criterionShown_ = false;
    grdResults->hide();
    lblPlayerGameLog->hide();
    lblClickGameDate->hide();
}

void frmGameLogs::teamChosen(int index)
{
    if (index < 0)
        return;
    // Keeps the caption up to its first bracket: "Lions (East)" gives "Lions ", with the space,
    // and a caption without a bracket is kept whole.
    ChosenTeamName = cmbTeams->itemText(index).section(QLatin1Char('('), 0, 0);
    setWindowTitle(QStringLiteral("Tarquel Baseball - Notable Games and Game Logs: ") + ChosenTeamName
        + seasonKindEnding(source(), program_.rules.TourneyType));
    const QVariantList data = cmbTeams->itemData(index).toList();
    Database& db = seasonDatabase(program_);
    // The team's code in the season's list; the listed code when the season has no such team.
    const std::vector<TeamListEntry> teams = readAllTeams(db, 0);
    const TeamListEntry* team = findTeamByIndex(teams, data.value(0).toInt());
    const QString teamId = team ? team->teamID : data.value(1).toString();

    const RosterLoadRules rules = rosterLoadRules(program_);
    // The new list is built apart from the grid on screen and handed over whole, so no player of
    // the former team can remain in it.
    auto grid = std::make_unique<GridModel>();
    grid->setCols(3);
    grid->setRows(1);
    // The old row count is the index of the new row. Row 0 is the heading, so the first player
    // lands in row 1.
    auto addPlayer = [&grid](qint32 id, const QString& type, const QString& name) {
        const int row = grid->rows();
        grid->setRows(row + 1);
        grid->setText(row, 0, QString::number(id));
        grid->setText(row, PlayerTypeCol, type);
        grid->setText(row, PlayerNameCol, name);
    };
    for (const BatterRecord& batter : readTeamBatters(db, teamId, rules, {}))
        addPlayer(batter.playerID, QStringLiteral("Batter"), batter.playerName);
    for (const PitcherRecord& pitcher : readTeamPitchers(db, teamId, rules))
        addPlayer(pitcher.playerID, QStringLiteral("Pitcher"), pitcher.playerName);
    // Ends the list with a blank row: two batters and a pitcher fill rows 1 to 3 and row 4 stays
    // empty. playerClicked ignores it because its ID text is empty.
    grid->setRows(grid->rows() + 1);
    // The ID and type columns are squeezed to almost nothing rather than left out, since
    // playerClicked needs their texts.
    grid->setColWidth(0, 1);
    grid->setColWidth(PlayerTypeCol, 1);
    grid->setColWidth(PlayerNameCol, 2675);
    players->show(std::move(grid));
    grdPlayers->applySizes();
    grdPlayers->endOnWholeRows(laidOutRect(grdPlayers).height());
    grdPlayers->show();
    // What the results grid held belongs to the earlier choice, so it goes when the team changes.
    hideResults();
}

void frmGameLogs::criterionChosen(int index)
{
    const NotableCriterion* criterion = notableCriterion(cmbNotableGames->itemData(index).toInt());
    if (!criterion)
        return;
    Database& db = seasonDatabase(program_);
    const GameLogSource source = from();
    // The reader may capture these locals by reference because showResults calls it before
    // returning and does not keep it.
    showResults(
        [&] { return findNotable(db, source, *criterion); }, QStringLiteral("Notable Games: ") + criterion->text);
    // showResults has just shown the grid and its hint, so an empty search must undo that
    // afterwards, and its message replaces the caption.
    if (results_.rows.empty()) {
        lblPlayerGameLog->setText(QStringLiteral("None Found for selected criteria"));
        lblPlayerGameLog->show();
        grdResults->hide();
        lblClickGameDate->hide();
    }
    criterionShown_ = true;
}

void frmGameLogs::playerClicked(int row, int col)
{
    Q_UNUSED(col);
    const GridModel& grid = players->grid();
    // Turns away the heading, clicks beyond the list and the blank last row.
    if (row < 1 || row >= grid.rows() || grid.text(row, 0).isEmpty())
        return;
    const qint32 playerId = grid.text(row, 0).toInt();
    if (playerId == 0)
        return;
    // The type text decides which log is read; it must go on starting with "P" for pitchers alone.
    const bool pitcher = grid.text(row, PlayerTypeCol).startsWith(QLatin1Char('P'));
    Database& db = seasonDatabase(program_);
    const GameLogSource source = from();
    showResults([&] { return pitcher ? pitcherGameLog(db, source, playerId) : batterGameLog(db, source, playerId); },
        QStringLiteral("Game Log: ") + grid.text(row, PlayerNameCol));
    // When nothing was read the caption with the player's name stays, and only the grid and its
    // hint are hidden.
    if (!results_.anyRead) {
        grdResults->hide();
        lblClickGameDate->hide();
    }
    // A player's log has replaced the search, so the same criterion must be able to run again.
    criterionShown_ = false;
}

// Runs `read` to its end and shows its rows under `caption`. All result controls are visible on
// return; callers then inspect results_ and hide what an empty result should not show.
void frmGameLogs::showResults(const std::function<GameLogModel()>& read, const QString& caption)
{
    lblProgress->setText(QStringLiteral("Retrieving Data - Please Wait"));
    lblProgress->show();
    // Paints the text at once: the read below blocks the event loop, so an ordinary update would
    // wait until the work was over.
    lblProgress->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    results_ = read();
    table->show(gameLogGrid(results_, gridColours()));
    grdResults->applySizes();
    // The height comes from the laid-out rectangle and not from the grid's present size, so each
    // result is fitted from the same starting height.
    grdResults->endOnWholeRows(laidOutRect(grdResults).height());
    QApplication::restoreOverrideCursor();
    lblProgress->hide();
    lblPlayerGameLog->setText(caption);
    lblPlayerGameLog->show();
    grdResults->show();
    lblClickGameDate->show();
}

void frmGameLogs::resultClicked(int row, int col)
{
    Q_UNUSED(col);
    const GridModel& grid = table->grid();
    if (row < 1 || row >= grid.rows())
        return;
    // Any column of a row opens that game's file, as the link is taken from a fixed column; a row
    // without a link does nothing.
    const QString link = grid.text(row, GameLogLinkCol);
    if (!link.isEmpty())
        openResultFile(program_, link, QStringLiteral("Game Logs"));
}
