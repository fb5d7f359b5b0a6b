// The scheduled lineups window.
#include "settings/schedule/windows/frmScheduleLineup.h"

#include "data/ScheduleDates.h"
#include "data/SeasonActivation.h"
#include "data/actual/ActualStats.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "league/seasons/SeasonPaths.h"
#include "league/team/LineupEditor.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/HeldControls.h"
#include "platform/forms/Named.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitCursor.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/TextFiles.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "settings/schedule/ScheduleNotices.h"
#include "settings/schedule/ScheduledLineupImport.h"
#include "ui/controls/UrlLabel.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/SoundPlayback.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr std::uint32_t DarkGreen = 0x004000;
constexpr std::uint32_t Navy = 0x800000;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Magenta = 0xFF00FF;

// Height of the games grid in twips, used for its first placement, for each reset of its columns
// and as the limit when it is cut to whole rows.
constexpr int GamesHeight = 3915;
// The first two columns carry numbers for the code and not for the reader: gameClicked and
// deletePressed read the game's ID and its lineup number back from the row's text. Moving a column
// means changing these together with the widths and headers.
constexpr int GameIdCol = 0;
constexpr int LineupNbrCol = 1;
constexpr int DateCol = 2;
constexpr int OpponentCol = 3;
constexpr int ScheduledCol = 4;
// Row 0 holds the headers and rows 1 to 9 the batting order, so the pitcher comes in row 10 and
// the grid needs 11 rows.
constexpr int PitcherRow = 10;
// Twips between the games and the controls on their right.
constexpr int ColumnGap = 210;

const QString ScheduleTitle = QStringLiteral("Team Management - Schedule a Lineup");
const QString ImportTitle = QStringLiteral("Import Scheduled Lineups");
const QString RetrosheetAddress = QStringLiteral("https://www.retrosheet.org/");

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* created = named(new QLabel(text, parent), name);
    setForeColor(*created, White);
    return created;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* created = new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
    created->setColors(Navy, White);
    created->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    return created;
}

// Created hidden: ListTeamGames and ShowChosenLineup show their grid once it is filled, so a
// half-built table is not seen.
GridView* grid(const char* name, QWidget* parent)
{
    auto* created = named(new GridView(parent), name);
    created->setEditTriggers(QAbstractItemView::NoEditTriggers);
    created->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    created->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    created->hide();
    return created;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

int widthOf(const std::initializer_list<int>& widths)
{
    int sum = 0;
    for (int width : widths)
        sum += width;
    return sum;
}

} // namespace

// Expects program.roster to hold the current team's batters, pitchers and lineups already: the
// constructor reads them for the lineup list but loads only the teams and the games. The two radio
// buttons take fraVersus as their parent, so it has to be declared ahead of them in the class.
frmScheduleLineup::frmScheduleLineup(Program& program, std::function<void()> returnToTeam, QWidget* parent)
    : QWidget(parent)
    , Label2(label("Label2",
          QStringLiteral("To manually schedule a lineup choose a saved lineup, click on the date cell for a scheduled "
                         "game, and then click the Schedule Lineup button.  To remove a scheduled lineup, choose a "
                         "game with a scheduled lineup and press the Del key."),
          this))
    , grdSchedLineup(grid("grdSchedLineup", this))
    , grdLineups(grid("grdLineups", this))
    , fraVersus(named(new QGroupBox(QStringLiteral("Batting Lineup Versus"), this), "fraVersus"))
    , optvsLeft(named(new QRadioButton(QStringLiteral("Left"), fraVersus), "optvsLeft"))
    , optvsRight(named(new QRadioButton(QStringLiteral("Right"), fraVersus), "optvsRight"))
    , lblChooseLineup(label("lblChooseLineup", QStringLiteral("Choose Lineup"), this))
    , cmbTeamLineups(named(new QComboBox(this), "cmbTeamLineups"))
    , lblAnother(label("lblAnother", QStringLiteral("Select another Team"), this))
    , cmbTeams(named(new QComboBox(this), "cmbTeams"))
    , txtLineupName(named(new QLineEdit(this), "txtLineupName"))
    , lblProgress(named(new QLabel(QStringLiteral("progress "), this), "lblProgress"))
    , UrlLabel2(new UrlLabel(program, QStringLiteral("UrlLabel2"), this))
    , chkImport(button("chkImport", "&Import Scheduled Lineups", this))
    , chkScheduleLineup(button("chkScheduleLineup", "Schedule &Lineup", this))
    , chkCancel(button("chkCancel", "Cancel", this))
    , program_(program)
    , returnToTeam_(std::move(returnToTeam))
{
    setObjectName(QStringLiteral("frmScheduleLineup"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(10410, 7335));
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(*this, DarkGreen);
    setAutoFillBackground(true);
    // Placed before any data is loaded, because fitToTexts, run at the end of each listing, moves
    // and widens the controls from the positions given here.
    layOut();

    connect(cmbTeams, &QComboBox::activated, this, &frmScheduleLineup::teamChosen);
    connect(cmbTeamLineups, &QComboBox::activated, this, &frmScheduleLineup::lineupChosen);
    connect(grdSchedLineup, &GridView::cellClicked, this, [this](int row, int) { gameClicked(row); });
    connect(chkScheduleLineup, &QPushButton::clicked, this, &frmScheduleLineup::scheduleClicked);
    connect(chkImport, &QPushButton::clicked, this, &frmScheduleLineup::importClicked);
    connect(chkCancel, &QPushButton::clicked, this, &frmScheduleLineup::cancelClicked);
    // Del has to reach this window while the grid has the focus; eventFilter catches it there.
    grdSchedLineup->installEventFilter(this);

    // The load.
    OpenedTeamID = program_.roster.CurrentTeamID;
    // teamChosen makes other teams current, so the opening one is kept for cancelClicked to put
    // back.
    OpenedTeamIdx = program_.roster.CurrentTeamIdx;
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    SetScheduleGridColumns();
    LoadAllTeams(program_);
    SelectTeamByID(program_.roster, program_.roster.CurrentTeamID);
    SelectTeamByIndex(program_.roster, program_.roster.CurrentTeamIdx);
    // The title takes the team's name from SelTeamName, so the team is selected first.
    applyCaption();
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
    BuildTeamLineupsCombo();
    // Fills TeamGames, which ListTeamGames then shows. The lineup list above does not depend on
    // the games.
    LoadTeamGames();
    ListTeamGames();
    LoadTeamList();
    // With any TourneyMode other than 0 the import is not offered; lineups can still be scheduled
    // by hand.
    chkImport->setEnabled(program_.rules.TourneyMode == 0);
}

// Gives the controls their starting places in twips, then makes room for the instructions in
// pixels. Label2 has its font set before it is measured at the end, as the height it needs depends
// on it.
void frmScheduleLineup::layOut()
{
    place(Label2, 480, 0, 9165, 855);
    Label2->setWordWrap(true);
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    place(grdSchedLineup, 600, 960, 5505, GamesHeight);
    place(grdLineups, 6960, 960, 2715, 3300);
    place(fraVersus, 6960, 4500, 2655, 615);
    setForeColor(*fraVersus, White);
    place(optvsLeft, 240, 280, 1000, 255);
    place(optvsRight, 1320, 280, 1000, 255);
    // The two buttons only show which side the chosen lineup bats against, so the user cannot
    // press them. Auto-exclusion is off because Qt refuses to uncheck the checked button of such a
    // group, and ShowChosenLineup sets both states itself.
    for (QRadioButton* side : {optvsLeft, optvsRight}) {
        setForeColor(*side, White);
        side->setEnabled(false);
        side->setAutoExclusive(false);
    }
    place(lblChooseLineup, 6960, 5250, 3300, 255);
    place(cmbTeamLineups, 6960, 5520, 3300, 315);
    place(lblAnother, 6960, 6000, 3300, 255);
    place(cmbTeams, 6960, 6300, 3300, 315);
    // Never shown: it holds the chosen lineup's name, which scheduleClicked checks to refuse a
    // lineup without one.
    txtLineupName->setMaxLength(LineupEditor::MaxNameLength);
    keepOneLine(*txtLineupName);
    txtLineupName->hide();
    place(lblProgress, 750, 5010, 6000, 270);
    lblProgress->setFont(windowsFont(QStringLiteral("Verdana"), 11.25, true));
    QFont italic = lblProgress->font();
    italic.setItalic(true);
    lblProgress->setFont(italic);
    setForeColor(*lblProgress, Red);
    lblProgress->hide();
    place(UrlLabel2, 720, 5400, 1500, 600);
    UrlLabel2->setBackColor(Navy);
    UrlLabel2->setNormTextColor(White);
    UrlLabel2->setHoverTextColor(Magenta);
    UrlLabel2->setCaption(QStringLiteral("    Link to Retrosheet"));
    UrlLabel2->setUrl(RetrosheetAddress);
    place(chkImport, 3150, 5400, 1500, 600);
    place(chkScheduleLineup, 750, 6300, 1500, 600);
    place(chkCancel, 3150, 6300, 1500, 600);
    chkCancel->setCancelRole();
    grdSchedLineup->setColumnFit(GridView::ColumnFit::AtLeastText);
    grdLineups->setColumnFit(GridView::ColumnFit::AtLeastText);
    // Widened to its caption when the font makes that wider than the 1500 twips planned, never
    // narrowed.
    UrlLabel2->resize(std::max(UrlLabel2->width(), UrlLabel2->lblText->sizeHint().width()), UrlLabel2->height());
    // The instructions on as many lines as they need, the rest of the window moved down under them.
    const int below = Label2->heightForWidth(Label2->width()) - Label2->height();
    if (below > 0) {
        // Direct children only: the radio buttons lie inside fraVersus and move with it, so moving
        // them too would shift them twice.
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != Label2)
                control->move(control->x(), control->y() + below);
        Label2->resize(Label2->width(), Label2->height() + below);
        setFixedHeight(height() + below);
    }
}

// The grids as wide as their columns once these have widened to their texts; the controls on the
// right move clear of the games and the window grows to hold them (it never shrinks while open).
void frmScheduleLineup::fitToTexts()
{
    // The games grid may show a vertical scroll bar, which would cover the end of its last column,
    // so its width is added there; the lineup grid gets no such allowance.
    const int bar = grdSchedLineup->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdSchedLineup);
    for (GridView* grid : {grdSchedLineup, grdLineups})
        grid->resize(
            std::max(grid->width(), grid->wholeSize().width() + (grid == grdSchedLineup ? bar : 0)), grid->height());
    // At 96 dots per inch the gap is 14 pixels and the lineup grid starts at 464. A games grid
    // ending at 470 gives 470 + 14 - 464 = 20 pixels of shift; one ending at 420 gives none. After
    // a shift the sum comes to 0, so calling this again does not push the controls further.
    const int shift = std::max(0, grdSchedLineup->geometry().right() + twipsToPixels(ColumnGap) - grdLineups->x());
    int right = 0;
    for (QWidget* control :
        std::initializer_list<QWidget*>{grdLineups, fraVersus, lblChooseLineup, cmbTeamLineups, lblAnother, cmbTeams}) {
        control->move(control->x() + shift, control->y());
        right = std::max(right, control->geometry().right());
    }
    right = std::max(right, grdLineups->geometry().right()) + twipsToPixels(ColumnGap);
    // The window is widened only when the rightmost control and its margin no longer fit.
    if (right > width())
        setFixedWidth(right);
}

void frmScheduleLineup::applyCaption()
{
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Schedule Lineups:  ") + program_.roster.SelTeamName
        + QStringLiteral("  (Season: ") + program_.season.ActiveSeasonName + QLatin1Char(')'));
}

// Sets the columns of both grids and puts the grids back to their basic sizes, undoing an earlier
// widening. ListTeamGames and ShowChosenLineup call it after clearing their grid, and fitToTexts
// then widens both again where the texts need it.
void frmScheduleLineup::SetScheduleGridColumns()
{
    GridModel& games = grdSchedLineup->grid();
    games.setCols(5);
    // Widths in twips. The first two columns are one twip wide, less than a pixel at 96 dots per
    // inch, so their numbers stay out of sight. The sum is 5952, and with the extra 200 the grid
    // starts out 6152 wide.
    const std::initializer_list<int> gameWidths = {1, 1, 1000, 2600, 2350};
    int col = 0;
    for (int width : gameWidths)
        games.setColWidth(col++, width);
    games.setKeyCol(GameIdCol);
    games.setKeyCol(LineupNbrCol);
    grdSchedLineup->resize(twipsSize(widthOf(gameWidths) + 200, GamesHeight));

    GridModel& lineup = grdLineups->grid();
    lineup.setCols(4);
    const std::initializer_list<int> lineupWidths = {1, 250, 1875, 425};
    col = 0;
    for (int width : lineupWidths)
        lineup.setColWidth(col++, width);
    lineup.setKeyCol(0);
    grdLineups->resize(twipsSize(widthOf(lineupWidths), 3300));
}

// Reads the current team's games afresh into TeamGames. importClicked stops on false; the other
// callers go on and list whatever TeamGames holds.
bool frmScheduleLineup::LoadTeamGames()
{
    try {
        TeamGames = ::LoadTeamGames(
            seasonDatabase(program_), program_.roster.CurrentTeamIdx, program_.rules.TourneyMode != 0);
        return true;
    } catch (const DbError& error) {
        // A failed read leaves no games instead of the earlier ones, which might belong to another
        // team.
        TeamGames.clear();
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("LoadTeamGames")), error);
        return false;
    }
}

// Rebuilds the whole table from TeamGames and the lineups in program_.roster, so both have to be
// up to date before the call.
void frmScheduleLineup::ListTeamGames()
{
    grdSchedLineup->hide();
    GridModel& grid = grdSchedLineup->grid();
    grid.clear();
    SetScheduleGridColumns();
    // One row more than there are games, for the headers: game i stands in row i + 1, and a team
    // without games gets the header row alone.
    grid.setRows(int(TeamGames.size()) + 1);
    grid.setFixedRows(1);
    const QString headers[] = {QString(), QString(), QStringLiteral("Game Date"), QStringLiteral("Opponent"),
        QStringLiteral("Scheduled Lineup")};
    for (int col = 0; col < 5; ++col) {
        grid.setText(0, col, headers[col]);
        grid.setCellAlignment(0, col, GridAlign::CenterCenter);
    }
    const qint32 teamIdx = program_.roster.CurrentTeamIdx;
    const std::vector<LineupRecord>& lineups = program_.roster.TeamLineups;
    for (size_t i = 0; i < TeamGames.size(); ++i) {
        const TeamGameEntry& game = TeamGames[i];
        const int row = int(i) + 1;
        grid.setText(row, GameIdCol, QString::number(game.GameID));
        // A game is held once for both clubs, so the lineup number, the opponent and the home or
        // road side are each asked for from this team's point of view.
        const qint32 number = game.lineupNbr(teamIdx);
        grid.setText(row, LineupNbrCol, QString::number(number));
        // A date that could not be understood is shown as the text stored with the game.
        grid.setText(row, DateCol, game.date.isValid() ? scheduleDateText(game.date) : game.GameDate);
        // An opponent missing from the team list leaves the name blank; the game is still listed,
        // with "@ " in front when this team is visiting.
        const TeamListEntry* opponent = findTeamByIndex(program_.roster.TeamList, game.opponent(teamIdx));
        const QString name = opponent ? opponent->fullName : QString();
        grid.setText(row, OpponentCol, game.visiting(teamIdx) ? QStringLiteral("@ ") + name : name);
        QString scheduled = QStringLiteral(" ");
        // A number from 1 up is looked up among the team's lineups and the first match gives the
        // name; if there is none the cell stays empty. A number below 1 means no lineup is
        // scheduled and shows a single blank.
        if (number >= 1) {
            scheduled.clear();
            for (const LineupRecord& lineup : lineups)
                if (lineup.lineupID == number) {
                    scheduled = lineup.LineupName;
                    break;
                }
        }
        grid.setText(row, ScheduledCol, scheduled);
        for (int col = DateCol; col <= ScheduledCol; ++col)
            grid.setCellAlignment(row, col, GridAlign::CenterCenter);
    }
    grdSchedLineup->applySizes();
    grdSchedLineup->show();
    // Measures the filled columns, so it comes after the texts and sizes are set. The height is
    // cut to whole rows last.
    fitToTexts();
    grdSchedLineup->endOnWholeRows(twipsToPixels(GamesHeight));
}

// Lists the teams with TeamIdx as each entry's data, from which teamChosen selects. A database
// error is logged and leaves the entries read up to then, so the window can still open.
void frmScheduleLineup::LoadTeamList()
{
    FillingTeams = true;
    cmbTeams->clear();
    try {
        Recordset teams = seasonDatabase(program_).openRecordset(
            QStringLiteral("SELECT fullName, teamID, TeamIdx FROM ZOLTTeams ORDER BY rowid"));
        for (; !teams.eof(); teams.moveNext())
            cmbTeams->addItem(teams["fullName"].toText().trimmed() + QStringLiteral(" (")
                    + teams["teamID"].toText().trimmed() + QLatin1Char(')'),
                teams["TeamIdx"].toLong());
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("LoadTeamList")), error);
    }
    // With the current team not in the list findData gives -1, and the box shows no team.
    cmbTeams->setCurrentIndex(cmbTeams->findData(program_.roster.CurrentTeamIdx));
    FillingTeams = false;
}

// Lists the team's lineups under their IDs and chooses the first. Call it after TeamLineups,
// TeamBatters and TeamPitchers are loaded, since the choices are made from all three.
void frmScheduleLineup::BuildTeamLineupsCombo()
{
    RosterState& roster = program_.roster;
    const LineupEditor lineups(roster.TeamLineups, roster.TeamBatters, roster.TeamPitchers);
    cmbTeamLineups->clear();
    for (const LineupChoice& choice : lineups.lineupChoices())
        cmbTeamLineups->addItem(choice.text, choice.lineupID);
    if (cmbTeamLineups->count() > 0) {
        // setCurrentIndex does not send activated, so lineupChosen has to be called by hand to
        // take over the ID and show the lineup.
        cmbTeamLineups->setCurrentIndex(0);
        lineupChosen(0);
    }
}

void frmScheduleLineup::lineupChosen(int index)
{
    if (index < 0)
        return;
    ChosenLineupID = cmbTeamLineups->itemData(index).toInt();
    const QString text = cmbTeamLineups->itemText(index);
    // An entry's name follows the first ")" and a blank: in "12) Opener" the mark is at 2 and the
    // name starts at 4. "3) " has nothing after the blank and gives an empty name, as does a text
    // without the mark. A ")" inside the name does no harm, because the first one counts.
    const qsizetype mark = text.indexOf(QLatin1Char(')'));
    txtLineupName->setText(mark < 0 ? QString() : text.mid(mark + 2));
    ShowChosenLineup();
}

// Draws the lineup whose ID is in ChosenLineupID. The row labels are written first, so a slot
// without a player still shows its number.
void frmScheduleLineup::ShowChosenLineup()
{
    grdLineups->hide();
    GridModel& grid = grdLineups->grid();
    grid.clear();
    grid.setRows(11);
    SetScheduleGridColumns();
    grid.setFixedRows(1);
    const QString headers[] = {QString(), QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Pos")};
    for (int col = 0; col < 4; ++col)
        grid.setText(0, col, headers[col]);
    // Rows 1 to 9 get their batting number and row 10 a "P" for the pitcher.
    for (int row = 1; row <= PitcherRow; ++row) {
        grid.setText(row, 1, row == PitcherRow ? QStringLiteral("P") : QString::number(row));
        for (int col = 0; col < 4; ++col)
            grid.setCellAlignment(row, col, GridAlign::LeftTop);
    }
    RosterState& roster = program_.roster;
    const LineupEditor names(roster.TeamLineups, roster.TeamBatters, roster.TeamPitchers);
    for (size_t i = 0; i < roster.TeamLineups.size(); ++i) {
        const LineupRecord& lineup = roster.TeamLineups[i];
        // The list holds other kinds of record beside lineups, so the type has to match as well as
        // the ID.
        if (lineup.LineupType != QLatin1String("L") || lineup.lineupID != ChosenLineupID)
            continue;
        // Slot 0 goes to row 1 and slot 8 to row 9. Player 0 marks an open slot, whose name and
        // position stay blank.
        for (size_t slot = 0; slot < 9; ++slot) {
            if (lineup.playerID[slot] == 0)
                continue;
            const int row = int(slot) + 1;
            grid.setText(row, 0, QString::number(lineup.playerID[slot]));
            grid.setText(row, 2, names.playerName(lineup.playerID[slot], lineup.PlayerType[slot]));
            grid.setText(row, 3, lineup.Position[slot]);
        }
        // A lineup marked for both sides shows as one against left-handers, as that mark is tested
        // first.
        if (lineup.BattingvsL != 0) {
            optvsLeft->setChecked(true);
            optvsRight->setChecked(false);
        } else if (lineup.BattingvsR != 0) {
            optvsLeft->setChecked(false);
            optvsRight->setChecked(true);
        }
        // The pitcher has a field of his own beside the nine slots and is looked up as type "P"; 0
        // leaves his row with the label alone.
        if (lineup.playerIDP != 0) {
            grid.setText(PitcherRow, 0, QString::number(lineup.playerIDP));
            grid.setText(PitcherRow, 2, names.playerName(lineup.playerIDP, QStringLiteral("P")));
        }
        break;
    }
    grdLineups->applySizes();
    grdLineups->show();
    fitToTexts();
}

// Makes the chosen team current and rebuilds the window for it. Nothing is asked first, since
// lineups are written as soon as they are scheduled and no change is left pending.
void frmScheduleLineup::teamChosen(int index)
{
    if (FillingTeams || index < 0)
        return;
    RosterState& roster = program_.roster;
    if (!SelectTeamByIndex(roster, cmbTeams->itemData(index).toInt()))
        return;
    applyCaption();
    roster.CurrentTeamID = roster.SelTeamID;
    try {
        // All three lists have to be the new team's before BuildTeamLineupsCombo names its lineups
        // and ListTeamGames looks the scheduled ones up. An error is logged and the window is
        // still rebuilt.
        LoadTeamBatters(program_);
        LoadTeamPitchers(program_);
        LoadTeamLineups(program_);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("cmbTeams_Click")), error);
    }
    // The game chosen before belonged to the previous team's list; keeping it would let the
    // Schedule button act on a game no longer shown.
    ChosenGameID = 0;
    BuildTeamLineupsCombo();
    LoadTeamGames();
    ListTeamGames();
}

void frmScheduleLineup::gameClicked(int row)
{
    // Cleared first, so a click on the header or on a row without an ID leaves no game chosen, and
    // scheduleClicked then asks for one.
    ChosenGameID = 0;
    if (row < 1 || row >= grdSchedLineup->grid().rows())
        return;
    const QString id = grdSchedLineup->grid().text(row, GameIdCol);
    if (id.isEmpty())
        return;
    ChosenGameID = id.toInt();
    // Also makes this the grid's current row, which is where deletePressed looks; it does not use
    // ChosenGameID.
    grdSchedLineup->setRow(row);
    grdSchedLineup->setCol(DateCol);
}

// Writes the chosen lineup to the chosen game at once, then lists the games again from the
// database. The first missing choice, in the order lineup, name, game, gives the refusal.
void frmScheduleLineup::scheduleClicked()
{
    const QString refusal = ChosenLineupID == 0 ? QStringLiteral("Please select a lineup to schedule.")
        : txtLineupName->text().isEmpty()       ? QStringLiteral("Please select a lineup that has a saved name.")
        : ChosenGameID == 0                     ? QStringLiteral("Please select a game to schedule the lineup.")
                                                : QString();
    if (!refusal.isEmpty()) {
        QApplication::beep();
        warn(refusal, ScheduleTitle);
        return;
    }
    // Refused only when the lineup's or the game's row is gone or doubled: the games read again
    // below show the game as it stands.
    try {
        (void)WriteScheduledLineup(seasonDatabase(program_),
            {ChosenLineupID, ChosenGameID, program_.roster.CurrentTeamIdx, false, program_.rules.TourneyMode != 0});
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("WriteScheduledLineup")), error);
    }
    LoadTeamGames();
    ListTeamGames();
    // Cleared after each try, so the next lineup needs a fresh click on a game.
    ChosenGameID = 0;
}

// Returning true keeps Del from the grid's own handling; other keys and events go on as usual.
bool frmScheduleLineup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdSchedLineup && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deletePressed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Takes the lineup off the game in the grid's current row. It calls the same WriteScheduledLineup
// as scheduleClicked, but with the fourth value true, which makes it a removal.
void frmScheduleLineup::deletePressed()
{
    const GridModel& grid = grdSchedLineup->grid();
    const int row = grdSchedLineup->row();
    if (row < 1 || row >= grid.rows() || grid.text(row, GameIdCol).isEmpty())
        return;
    // The number comes from the narrow second column as text; 0 means that no lineup is scheduled,
    // so there is nothing to remove and no sound.
    const qint32 lineup = grid.text(row, LineupNbrCol).toInt();
    if (lineup == 0)
        return;
    const QString& sound = program_.settings.LineupRemoveSound;
    if (!sound.isEmpty() && program_.settings.MiscSounds != 0)
        PlaySoundFile(program_, sound, 0);
    // Refused only when the lineup's or the game's row is gone or doubled: the games read again
    // below show the game as it stands.
    try {
        (void)WriteScheduledLineup(seasonDatabase(program_),
            {lineup, grid.text(row, GameIdCol).toInt(), program_.roster.CurrentTeamIdx, true,
                program_.rules.TourneyMode != 0});
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("WriteScheduledLineup")), error);
    }
    LoadTeamGames();
    ListTeamGames();
    ChosenGameID = 0;
}

// Runs in a fixed order: fresh games, confirmation, file, import, log, result message, and last
// the window listed again. Up to the choice of the file each way out leaves the saved lineups
// untouched.
void frmScheduleLineup::importClicked()
{
    // The import replaces the team's saved lineups by the games it finds in the schedule: without
    // the games every lineup would be saved unscheduled.
    if (!LoadTeamGames())
        return;
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::SaveChanges);
    if (program_.messages().msgBox(
            QStringLiteral("Importing Scheduled Lineups will replace all saved lineups for the selected team with the "
                           "exception of the first four lineup slots.\nPlease Confirm action.\nClick Yes to Import "
                           "Scheduled Lineups and replace any saved lineups.\nClick No to retain current saved "
                           "lineups."),
            MsgButtons::YesNo, MsgIcon::Question, ImportTitle)
        != MsgAnswer::Yes)
        return;
    const std::optional<QString> chosen = program_.files().openFile(QStringLiteral("Select Import File"),
        program_.app.DataPath, QStringLiteral("RetroSheet Import File (*.txt)|*.txt"));
    if (!chosen)
        return;
    // The import is one piece of work that cannot be stopped: a press or a key made while it runs,
    // Cancel's included, reaches the window only when it is over, so none is taken until then.
    HeldControls held(
        {grdSchedLineup, grdLineups, cmbTeamLineups, cmbTeams, txtLineupName, chkImport, chkScheduleLineup, chkCancel});
    lblProgress->setText(QStringLiteral("Importing Scheduled Lineups - Please Wait ..."));
    lblProgress->show();
    // Paints the notice at once: the import runs without returning to the event loop, so an
    // ordinary update would appear only when it is over.
    repaint();

    RosterState& roster = program_.roster;
    // An empty name leaves logPath empty too. Then no log is removed or written, and a partly
    // successful import is reported through unwrittenImportLogText.
    const QString logName = importLineupLogName(roster.CurrentTeamID);
    const QString logPath = logName.isEmpty()
        ? QString()
        : QDir(seasonFolderPath(program_.app.DataPath, program_.season.ActiveSeasonName)).filePath(logName);
    LineupImportResult result;
    {
        WaitCursor wait;
        // Tested before reading: a file with this problem is refused with its own message, and
        // readTextFile is not called for it.
        const std::optional<QString> wide = wideTextFileProblem(*chosen);
        const std::optional<QString> text = wide ? std::nullopt : readTextFile(*chosen);
        if (wide) {
            result.refusal = *wide;
        } else if (!text) {
            result.refusal = QStringLiteral("Import file could not be read - Import Aborted");
        } else {
            LineupImportRequest request{*text, roster.CurrentTeamID, roster.CurrentTeamIdx, roster.TeamBatters,
                roster.TeamPitchers, TeamGames, &LastMatchedDate};
            try {
                result = ImportScheduledLineups(seasonDatabase(program_), request);
            } catch (const DbError& error) {
                WriteErrorLog(
                    program_, windowErrorLocation(objectName(), QStringLiteral("SaveImportedLineups")), error);
                // Filling in a refusal steers the rest of the method: the old log stays and the
                // user gets this text as a warning.
                result.refusal = QStringLiteral("The lineups could not be written; nothing was imported.");
            }
        }
    }
    // Stays true when there is nothing to log; only a failed write makes it false.
    bool logWritten = true;
    // The log of an earlier import goes once this one has run; a refused file leaves it.
    if (result.refusal.isEmpty() && !logPath.isEmpty()) {
        // Removed even when the new import has no lines to log, so an old log is not taken for
        // this one's.
        QFile::remove(logPath);
        if (!result.logLines.isEmpty())
            logWritten = writeTextFile(logPath, result.logLines.join(QLatin1Char('\n')) + QLatin1Char('\n'), true);
    }
    // Delivers the clicks and keys that piled up during the import while the controls are still
    // held, so they are dropped. Released first, the controls would act on them, and a press on
    // Cancel would close the window.
    QApplication::processEvents();
    held.release();
    // The cases are tried from worst to best known: refused, nothing imported, all scheduled, and
    // otherwise a part, for which the user is pointed to the log or, without one, given its lines.
    if (!result.refusal.isEmpty()) {
        warn(result.refusal, ImportTitle);
    } else if (result.ImportedGameCount == 0) {
        warn(QStringLiteral("Error importing Scheduled Lineups - no lineups imported. Possible cause is Team ID in "
                            "Retrosheet game log does not match Team ID in Season or import process could not "
                            "recognize data format of Retrosheet Game Log."),
            ImportTitle);
    } else if (result.ImportAllScheduled) {
        notify(QStringLiteral("All Lineups have been successfully imported and scheduled."), ImportTitle);
    } else if (logWritten && !logPath.isEmpty()) {
        notify(QStringLiteral("Lineups have been imported but some lineups are not completed or scheduled. See Import "
                              "log file ")
                + QDir::toNativeSeparators(logPath) + QLatin1Char('.'),
            ImportTitle);
    } else {
        notify(unwrittenImportLogText(result.logLines), ImportTitle);
    }
    lblProgress->hide();
    try {
        // The import replaced saved lineups, so TeamLineups is read again before the list is
        // rebuilt and before ListTeamGames looks up the names of the scheduled ones.
        LoadTeamLineups(program_);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("LoadTeamLineups")), error);
    }
    BuildTeamLineupsCombo();
    LoadTeamGames();
    ListTeamGames();
}

// Asks nothing, as scheduling and removing are written at once. The opening team is current again
// before returnToTeam_ runs, and close() comes last because the window is deleted on closing.
void frmScheduleLineup::cancelClicked()
{
    program_.roster.CurrentTeamID = OpenedTeamID;
    program_.roster.CurrentTeamIdx = OpenedTeamIdx;
    // Calling an empty std::function would throw, so an opener may pass none.
    if (returnToTeam_)
        returnToTeam_();
    close();
}

void frmScheduleLineup::warn(const QString& text, const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

// The counterpart of warn for results that are no refusal: success colours and no icon. The
// colours are set before each box, since messages() is shared by the whole program.
void frmScheduleLineup::notify(const QString& text, const QString& title)
{
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::None, title);
}
