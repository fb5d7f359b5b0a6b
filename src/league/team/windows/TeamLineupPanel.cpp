// The team screen's lineup editor on screen.
#include "league/team/windows/TeamLineupPanel.h"

#include "data/SeasonActivation.h"
#include "game/lineup/LineupGrid.h"
#include "game/windows/frmViewLineup.h"
#include "league/team/SaveTeamLineups.h"
#include "league/team/TeamLineupDetails.h"
#include "league/team/windows/frmTeam.h"
#include "platform/db/DbError.h"
#include "platform/forms/BaseballPicture.h"
#include "platform/forms/BoxCaptionRoom.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Named.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/SoundPlayback.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>

namespace {

// The grid's columns. IdCol holds the playerID as text and serves as the key column; at width 1 it
// is there for the program, not for the reader.
constexpr int IdCol = 0;
constexpr int LabelCol = 1;
constexpr int NameCol = 2;
constexpr int PosCol = 3;

// The lineup grid and the drop label over it are 225 twips wider than the other controls of the
// left side, so that a 20-letter name ("Jermaine Allensworth") reads whole in a batting order; the
// roster views beside them start past them.
constexpr int LineupGridWidth = 2865;
// With the two narrow columns, 1 + 300 + 2050 + 425 = 2776, which stays inside LineupGridWidth.
// Widening a column means checking this sum, as the grid has no horizontal scroll bar.
constexpr int NameColWidth = 2050;
constexpr int PosColWidth = 425;

// Kind codes as the editor gives and takes them; they must equal the letters in the
// connectControls table, or the comparisons with kind() fail silently.
const QString Batting = QStringLiteral("L");
const QString Depth = QStringLiteral("D");
const QString CopyTitle = QStringLiteral("Team Management - Copy Lineup");

// The parent given to this and the next three helpers owns the new widget, so nothing here is
// deleted by hand.
QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* created = named(new QLabel(text, parent), name);
    setForeColor(*created, Palette::White);
    return created;
}

QRadioButton* option(const char* name, const QString& text, QWidget* parent)
{
    auto* created = named(new QRadioButton(text, parent), name);
    setForeColor(*created, Palette::White);
    return created;
}

QGroupBox* frame(const char* name, const QString& title, QWidget* parent)
{
    auto* created = named(new QGroupBox(title, parent), name);
    setForeColor(*created, Palette::White);
    return created;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* created = new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
    created->setColors(Palette::DarkBlue, Palette::White);
    return created;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void playIfOn(Program& program, const QString& sound)
{
    // An empty sound name means no sound is set, and MiscSounds at 0 silences them all.
    if (!sound.isEmpty() && program.settings.MiscSounds != 0)
        PlaySoundFile(program, sound, 0);
}

// Unchecks every button of an exclusive group.
void clearChoice(QButtonGroup* group)
{
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
    // lifted for the loop and then restored.
    group->setExclusive(false);
    for (QAbstractButton* choice : group->buttons())
        choice->setChecked(false);
    group->setExclusive(true);
}

} // namespace

// The panel and its top-level controls are children of the window and go with it. The frames must
// be declared before their radio buttons, because members are built in declaration order and each
// button takes its frame as parent. The window's roster grids, tabs and chkSave must exist
// already, since connectControls uses them; reset comes last because it works on the finished
// controls.
TeamLineupPanel::TeamLineupPanel(Program& program, frmTeam& team)
    : QObject(&team)
    , fraLineupType(frame("fraLineupType", QStringLiteral("Select Option "), &team))
    , optLineups(option("optLineups", QStringLiteral("Lineups"), fraLineupType))
    , optDepth(option("optDepth", QStringLiteral("Depth"), fraLineupType))
    , optStarters(option("optStarters", QStringLiteral("Starters"), fraLineupType))
    , optRelievers(option("optRelievers", QStringLiteral("Relievers"), fraLineupType))
    , optCloser(option("optCloser", QStringLiteral("Closers"), fraLineupType))
    , lblDrop(label("lblDrop", QStringLiteral("Drop Player Name Here"), &team))
    , Image2(label("Image2", QString(), &team))
    , grdLineups(named(new GridView(&team), "grdLineups"))
    , lblPos(label("lblPos", QStringLiteral("Select Position"), &team))
    , cmbPos(named(new QComboBox(&team), "cmbPos"))
    , fraVersus(frame("fraVersus", QStringLiteral("Batting Lineup Versus"), &team))
    , optvsLeft(option("optvsLeft", QStringLiteral("Left"), fraVersus))
    , optvsRight(option("optvsRight", QStringLiteral("Right"), fraVersus))
    , lblLineupName(label("lblLineupName", QStringLiteral(" Lineup Name"), &team))
    , txtLineupName(named(new QLineEdit(&team), "txtLineupName"))
    , chkSaveLineupName(button("chkSaveLineupName", "Save Lineup &Name", &team))
    , lblModifyLineup(label("lblModifyLineup", QStringLiteral("Choose Lineup"), &team))
    , cmbTeamLineups(named(new QComboBox(&team), "cmbTeamLineups"))
    , chkViewDetails(button("chkViewDetails", "&View Lineup Details", &team))
    , chkCopyLineup(button("chkCopyLineup", "&Copy Lineup", &team))
    , chkScheduleLineup(button("chkScheduleLineup", "Schedule &Lineups", &team))
    , program_(program)
    , team_(team)
    , kinds_(new QButtonGroup(this))
    , versus_(new QButtonGroup(this))
    , editor_(program.roster.TeamLineups, program.roster.TeamBatters, program.roster.TeamPitchers)
{
    setObjectName(QStringLiteral("lineupEditor"));
    layOut();
    connectControls();
    reset();
}

// All measures are twips and count from the parent's corner, so the radio buttons are placed
// within their frames and the rest within the window.
void TeamLineupPanel::layOut()
{
    // The left of the screen, under the team list.
    place(fraLineupType, 120, 780, 2640, 1140);
    place(optLineups, 120, 240, 1200, 255);
    place(optDepth, 1380, 240, 1200, 255);
    place(optStarters, 120, 520, 1200, 255);
    place(optRelievers, 1380, 520, 1200, 255);
    place(optCloser, 120, 800, 1200, 255);
    place(lblDrop, 120, 2000, LineupGridWidth, 255);
    // The ball covers the last 255 twips of the drop label: it starts at 120 + 2865 - 255 = 2730
    // and ends where the label and the grid end.
    place(Image2, 120 + LineupGridWidth - 255, 2000, 255, 255);
    Image2->setPixmap(baseballPicture(48));
    Image2->setScaledContents(true);
    place(grdLineups, 120, 2280, LineupGridWidth, 2790);
    place(lblPos, 120, 5160, 1380, 255);
    place(cmbPos, 1500, 5130, 1260, 315);
    place(fraVersus, 120, 5520, 2640, 600);
    place(optvsLeft, 120, 260, 1100, 255);
    place(optvsRight, 1380, 260, 1100, 255);
    place(lblLineupName, 120, 6180, 2640, 255);
    place(txtLineupName, 120, 6440, 2640, 315);
    place(chkSaveLineupName, 120, 6810, 2640, 375);
    place(lblModifyLineup, 120, 7260, 2640, 255);
    place(cmbTeamLineups, 120, 7520, 2640, 315);
    place(chkViewDetails, 120, 7900, 2640, 375);
    place(chkCopyLineup, 120, 8340, 2640, 375);
    place(chkScheduleLineup, 120, 8760, 2640, 375);
    widenBoxesToCaptions(*fraLineupType);
    widenBoxesToCaptions(*fraVersus);

    txtLineupName->setMaxLength(LineupEditor::MaxNameLength);
    keepOneLine(*txtLineupName);
    // Cells are never typed into; changes go through editor_ and come back by showGrid, so the
    // grid cannot drift from the lineups.
    grdLineups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLineups->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdLineups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The group lets clearChoice take away the last check mark, so the panel can start with no
    // kind chosen.
    for (QRadioButton* kind : {optLineups, optDepth, optStarters, optRelievers, optCloser})
        kinds_->addButton(kind);
    versus_->addButton(optvsLeft);
    versus_->addButton(optvsRight);
}

// The handlers hang on clicked and activated, which Qt sends for the user's actions and not for
// setChecked or setCurrentIndex. The panel can therefore set its own controls without starting an
// edit.
void TeamLineupPanel::connectControls()
{
    const std::pair<QRadioButton*, const char*> kinds[]
        = {{optLineups, "L"}, {optDepth, "D"}, {optStarters, "S"}, {optRelievers, "R"}, {optCloser, "C"}};
    // The lambda copies the pointer out of the local table. It stays valid after the table is gone
    // because it points at a string literal.
    for (const auto& [choice, kind] : kinds)
        connect(choice, &QRadioButton::clicked, this, [this, kind = kind] { chooseKind(QLatin1String(kind)); });
    connect(optvsLeft, &QRadioButton::clicked, this, [this] { editor_.setVersus(true); });
    connect(optvsRight, &QRadioButton::clicked, this, [this] { editor_.setVersus(false); });
    connect(cmbTeamLineups, &QComboBox::activated, this, &TeamLineupPanel::cmbTeamLineups_Click);
    connect(cmbPos, &QComboBox::activated, this, &TeamLineupPanel::cmbPos_Click);
    connect(chkSaveLineupName, &QPushButton::clicked, this, &TeamLineupPanel::chkSaveLineupName_Click);
    connect(chkCopyLineup, &QPushButton::clicked, this, &TeamLineupPanel::chkCopyLineup_Click);
    connect(chkViewDetails, &QPushButton::clicked, this, &TeamLineupPanel::chkViewDetails_Click);
    connect(team_.chkSave, &QPushButton::clicked, this, [this] { save(); });
    connect(grdLineups, &GridView::cellPressed, this,
        [this](int row, int col, Qt::MouseButton) { lineupGridPressed(row, col); });
    // Key presses reach the grid itself but mouse events reach its viewport, so both are watched.
    grdLineups->installEventFilter(this);
    grdLineups->viewport()->installEventFilter(this);
    // During a drag Qt keeps sending mouse events to the widget where the button went down, so a
    // player carried from a roster is followed through that roster's viewport, even over the
    // lineup grid.
    for (GridView* roster : {team_.grdPlayers, team_.grdProb, team_.grdResults})
        roster->viewport()->installEventFilter(this);
}

// The editor's state

void TeamLineupPanel::reset()
{
    editor_.reset();
    clearChoice(kinds_);
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblDrop, Image2, grdLineups, lblPos, cmbPos, fraVersus,
             lblLineupName, txtLineupName, chkSaveLineupName, lblModifyLineup, cmbTeamLineups, chkViewDetails})
        hidden->hide();
    fraLineupType->show();
    chkCopyLineup->show();
    chkScheduleLineup->show();
    const RosterState& roster = program_.roster;
    // Copying and scheduling need a full roster: a team with batters but no pitchers, or the
    // reverse, has both buttons disabled.
    const bool players = !roster.TeamBatters.empty() && !roster.TeamPitchers.empty();
    chkCopyLineup->setEnabled(players);
    chkScheduleLineup->setEnabled(players);
    drag_.reset();
    rosterPressed_ = false;
    // Row 0 is the heading, so 0 serves as no highlighted row.
    highlightedRow_ = 0;
}

// Sorts the controls into those for batting lineups alone and those for batting lineups and depth
// charts; the starter, reliever and closer lists use neither set.
void TeamLineupPanel::showControls(const QString& kind)
{
    const bool batting = kind == Batting;
    const bool positions = batting || kind == Depth;
    for (QWidget* lineupOnly : std::initializer_list<QWidget*>{lblLineupName, txtLineupName, lblModifyLineup,
             cmbTeamLineups, chkSaveLineupName, chkViewDetails, fraVersus})
        lineupOnly->setVisible(batting);
    lblPos->setVisible(positions);
    cmbPos->setVisible(positions);
    // The roster's position filter goes with the batter tabs of the two kinds that use it.
    const bool batterTab = team_.tabRoster->currentIndex() >= 0 && team_.tabRoster->currentIndex() < 3;
    team_.cmbShowByPos->setVisible(positions && batterTab);
    team_.lblShowByPos->setVisible(positions && batterTab);
}

// Order matters here. The editor gets the DH flag and the kind first, since the lists below are
// asked of it; the roster's position box is built before filterRosterByDepth searches it; the grid
// is drawn last from the settled state.
void TeamLineupPanel::chooseKind(const QString& kind)
{
    editor_.setUseDH(program_.flags.UseDH);
    editor_.showKind(kind);
    if (kind == Batting || kind == Depth) {
        team_.BuildShowByPosComboBox();
        BuildPosComboBox();
    }
    if (kind == Batting)
        BuildTeamLineupsCombo();
    if (kind == Depth)
        filterRosterByDepth();
    showControls(kind);
    showGrid();
}

void TeamLineupPanel::BuildPosComboBox()
{
    const QSignalBlocker filling(cmbPos);
    cmbPos->clear();
    cmbPos->addItems(editor_.positionChoices());
    cmbPos->setCurrentIndex(0);
}

// Each entry carries its lineupID as item data, which cmbTeamLineups_Click hands back to the
// editor. No entry is selected afterwards, so a caller that wants to keep the choice must restore
// it, as save does.
void TeamLineupPanel::BuildTeamLineupsCombo()
{
    const QSignalBlocker filling(cmbTeamLineups);
    cmbTeamLineups->clear();
    for (const LineupChoice& choice : editor_.lineupChoices())
        cmbTeamLineups->addItem(choice.text, choice.lineupID);
    cmbTeamLineups->setCurrentIndex(-1);
}

// The roster's position filter follows the depth chart shown: its position, or all for "DH"
// and "PH".
void TeamLineupPanel::filterRosterByDepth()
{
    const int entry = team_.cmbShowByPos->findText(editor_.depthPosition());
    // findText gives -1 for a text that is not in the list, which would leave the box without a
    // selection; entry 0 is taken instead.
    team_.cmbShowByPos->setCurrentIndex(entry > 0 ? entry : 0);
}

// Redraws the whole grid from the editor's rows and makes it visible. It is called after each edit
// instead of patching single cells, so callers that need the current cell afterwards set it again
// themselves.
void TeamLineupPanel::showGrid()
{
    const bool batting = editor_.kind() == Batting;
    const int rows = editor_.rowCount();
    GridModel& grid = grdLineups->grid();
    // One more than the editor's rows, for the heading; grid row 1 is thus the editor's row 1 and
    // no shift is needed between them.
    grid.setRows(rows + 1);
    grid.setCols(4);
    grid.clear();
    grid.setFixedRows(1);
    grid.setKeyCol(IdCol);
    // A pitcher list has no position column: its names take that room too.
    const int widths[] = {1, 300, batting ? NameColWidth : NameColWidth + PosColWidth - 1, batting ? PosColWidth : 1};
    // Both layouts fill the same room: 1 + 300 + 2050 + 425 and 1 + 300 + 2474 + 1 each make 2776.
    for (int col = 0; col < 4; ++col)
        grid.setColWidth(col, widths[col]);
    grid.setText(0, LabelCol, QStringLiteral("#"));
    grid.setText(0, NameCol, QStringLiteral("Player"));
    if (batting)
        grid.setText(0, PosCol, QStringLiteral("Pos"));
    for (int row = 1; row <= rows; ++row) {
        grid.setText(row, LabelCol, row == LineupEditor::PitcherRow ? QStringLiteral("P") : QString::number(row));
        const LineupGridRow& shown = editor_.row(row);
        // An empty slot keeps a blank key rather than the text "0".
        if (shown.playerID != 0)
            grid.setText(row, IdCol, QString::number(shown.playerID));
        grid.setText(row, NameCol, shown.name);
        grid.setText(row, PosCol, shown.position);
        for (int col = 0; col < 4; ++col)
            grid.setCellAlignment(row, col, GridAlign::LeftTop);
    }
    grdLineups->applySizes();
    highlightedRow_ = 0;
    lblDrop->show();
    Image2->show();
    grdLineups->show();
}

// Tells the window that there are unsaved lineups. It belongs after an edit that came back Done;
// save takes the mark away again.
void TeamLineupPanel::edited()
{
    team_.setLineupsChanged(true);
}

void TeamLineupPanel::warn(const QString& text, const QString& title)
{
    // The colours are set before each message, because the copy question uses another scheme on
    // the same messages object.
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

// The lineup list, the position list, naming and copying

void TeamLineupPanel::cmbTeamLineups_Click(int index)
{
    // Qt uses -1 for no entry, and there is no text or lineupID to read then.
    if (index < 0)
        return;
    const QString entry = cmbTeamLineups->itemText(index);
    // The name starts two characters after the first closing bracket: in an entry such as "3)
    // Lefties" the bracket is at 1, so the text from 3 on, "Lefties", goes into the box. Later
    // brackets in a name do no harm. An entry text in another form would break this.
    txtLineupName->setText(entry.mid(entry.indexOf(QLatin1Char(')')) + 2));
    editor_.chooseLineup(cmbTeamLineups->itemData(index).toInt());
    if (editor_.versusLeft() || editor_.versusRight()) {
        // Setting the buttons sends no clicked signal, so showing the lineup's side does not call
        // setVersus and write it back.
        optvsLeft->setChecked(editor_.versusLeft());
        optvsRight->setChecked(editor_.versusRight());
    }
    // Counted from 1, so that 0 can mean no lineup chosen in chkViewDetails_Click.
    ChosenLineupNumber = index + 1;
    showGrid();
}

void TeamLineupPanel::cmbPos_Click(int index)
{
    if (index < 0)
        return;
    const QString kind = editor_.kind();
    const LineupEditOutcome edit = editor_.choosePosition(grdLineups->row(), cmbPos->itemText(index));
    // For a depth chart the choice selects which chart is shown; the roster filter follows it and
    // nothing is marked as edited.
    if (kind == Depth) {
        filterRosterByDepth();
        showGrid();
        return;
    }
    // The row is read before the grid is rebuilt and set again after, so the user can go on with
    // the same slot.
    const int row = grdLineups->row();
    showGrid();
    // Restored whether or not the edit succeeded; only a successful one marks the lineups as
    // changed.
    grdLineups->setRow(row);
    if (edit == LineupEditOutcome::Done)
        edited();
}

void TeamLineupPanel::chkSaveLineupName_Click()
{
    const LineupEditOutcome edit = editor_.nameLineup(txtLineupName->text());
    // This is the one failure explained to the user; other outcomes short of Done end without a
    // message or a change mark.
    if (edit == LineupEditOutcome::ChooseVersusFirst) {
        warn(QStringLiteral("Please specify versus left or versus right to save lineup name."),
            QStringLiteral("Save Lineup Name"));
        txtLineupName->setFocus();
        return;
    }
    if (edit != LineupEditOutcome::Done)
        return;
    // The list texts contain the names, so they are built anew after a naming.
    BuildTeamLineupsCombo();
    edited();
}

void TeamLineupPanel::chkCopyLineup_Click()
{
    const auto refuse = [this](LineupEditOutcome edit) {
        QApplication::beep();
        warn(edit == LineupEditOutcome::NoNamedLineupToCopy
                ? QStringLiteral("Please select a lineup that has a saved name.")
                : QStringLiteral("Please select a lineup to copy."),
            CopyTitle);
    };
    // Asked before the confirmation, so the user is not made to confirm a copy that would be
    // refused at once. It takes the text in the name box, not a stored name.
    if (const LineupEditOutcome check = editor_.checkCopy(txtLineupName->text()); check != LineupEditOutcome::Done) {
        refuse(check);
        return;
    }
    program_.messages().setDialogColors(DialogScheme::ConfirmDelete);
    const MsgAnswer answer = program_.messages().msgBox(
        QStringLiteral("Please confirm. Do you want to copy the selected lineup to the next available unnamed "
                       "lineup slot?\nClick Yes to copy the lineup, otherwise Click No."),
        MsgButtons::YesNo, MsgIcon::Question, CopyTitle);
    if (answer != MsgAnswer::Yes)
        return;
    // The copy reports its own outcome, so it is checked again after the confirmation and refused
    // with the same messages.
    if (const LineupEditOutcome copy = editor_.copyLineup(); copy != LineupEditOutcome::Done) {
        refuse(copy);
        return;
    }
    // Only batting lineups appear in the list; copies of the other kinds need no rebuild.
    if (editor_.kind() == Batting)
        BuildTeamLineupsCombo();
    edited();
}

void TeamLineupPanel::chkViewDetails_Click()
{
    const auto shown = editor_.shownRecord();
    // A chosen list entry, a record on show and the batting kind are all needed. A depth chart can
    // have a record on show, so the record alone is not enough.
    if (ChosenLineupNumber == 0 || !shown || editor_.kind() != Batting) {
        warn(QStringLiteral("There are no lineups selected to display details."),
            QStringLiteral("Team Management - View Lineup Details"));
        return;
    }
    const RosterState& roster = program_.roster;
    const bool useDH = program_.flags.UseDH;
    // The record on show is an index into the roster's TeamLineups, so the details include edits
    // that are not saved yet. The same DH flag goes to the calculation and to the window, which
    // keeps the two in agreement.
    const TeamLineupDetails details = teamLineupDetails(
        roster.TeamLineups.at(*shown), roster.TeamBatters, roster.TeamPitchers, program_.rules, useDH);
    const ViewLineupRequest request{details.lineup, team_.team().TeamFullName, details.autoOutsText, useDH};
    // QPointer turns null when the team window is destroyed, so the callback does nothing instead
    // of touching a deleted window.
    QPointer<frmTeam> opener(&team_);
    auto* window = new frmViewLineup(program_, request, [opener] {
        if (!opener)
            return;
        opener->setEnabled(true);
        opener->show();
        opener->activateWindow();
    });
    // The team window stays disabled while the details are open, which keeps the lineup from being
    // changed under them; the callback given above enables it again.
    team_.setEnabled(false);
    window->show();
}

// Saving

bool TeamLineupPanel::save()
{
    bool saved = false;
    try {
        // Two kinds of failure are kept apart: a database exception goes to the error log, while a
        // false result brings up a warning.
        saved = SaveTeamLineups(seasonDatabase(program_), program_.roster.CurrentTeamID, program_.roster.TeamLineups);
    } catch (const DbError& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmTeam"), QStringLiteral("SaveTeamLineups")), error);
        return false;
    }
    if (!saved) {
        warn(savedLineupDataError(), QStringLiteral("Team Management"));
        return false;
    }
    // Copies now carry the keys of their new rows.
    if (editor_.kind() == Batting) {
        // Rebuilding clears the selection, so the position is noted first and set again after;
        // with nothing chosen it is -1 and stays so.
        const int chosen = cmbTeamLineups->currentIndex();
        BuildTeamLineupsCombo();
        cmbTeamLineups->setCurrentIndex(chosen);
    }
    editor_.clearChanged();
    team_.setLineupsChanged(false);
    return true;
}

// Drops, Del and the drag highlight

void TeamLineupPanel::dropOn(int row, const LineupDrop& player)
{
    editor_.setUseDH(program_.flags.UseDH);
    if (editor_.kind().isEmpty())
        return;
    if (!editor_.shownRecord()) {
        warn(QStringLiteral("Please use Choose Lineup function before dropping player into a lineup\n"
                            "(it can be an existing or blank lineup)"),
            QStringLiteral("Team Management"));
        return;
    }
    // The sound marks the drop itself and is heard even when the editor then turns the player
    // down.
    playIfOn(program_, program_.settings.LineupDropSound);
    const LineupEditOutcome edit = editor_.drop(row, player);
    // Cleared after the drop whatever the outcome, so the row of this drag is not taken for that
    // of a later one.
    team_.DragSourceRow = 0;
    showGrid();
    if (edit == LineupEditOutcome::Done) {
        // The dropped player becomes the current one only when the lineup took him.
        program_.roster.CurrentPlayerID = player.playerID;
        edited();
    }
}

void TeamLineupPanel::deletePressed()
{
    // Del acts on the name column alone, and only while a lineup is on show to remove from.
    if (grdLineups->col() != NameCol || !editor_.shownRecord())
        return;
    editor_.setUseDH(program_.flags.UseDH);
    playIfOn(program_, program_.settings.LineupRemoveSound);
    const int row = grdLineups->row();
    if (editor_.removePlayer(row) != LineupEditOutcome::Done)
        return;
    showGrid();
    // The redraw is followed by a return to the same name cell; in another column the check at the
    // top would make the next Del do nothing.
    grdLineups->setRow(row);
    grdLineups->setCol(NameCol);
    edited();
}

// Starts a move within the batting order. A press anywhere in the lineup grid first ends what was
// pending; only the number cell of rows 1 to 9 then picks up a player, and an empty slot gives
// nothing to carry.
void TeamLineupPanel::lineupGridPressed(int row, int col)
{
    drag_.reset();
    rosterPressed_ = false;
    if (editor_.kind() != Batting || col != LabelCol || row < 1 || row > 9)
        return;
    team_.DragSourceRow = row;
    const LineupGridRow& picked = editor_.row(row);
    if (picked.playerID == 0 || picked.name.isEmpty())
        return;
    // The source row lets dragReleased notice a drop on the same slot; the last value marks the
    // player as a batter.
    drag_ = LineupDrop{picked.playerID, picked.name, row, true};
}

// Turns a screen point into a lineup row, with 0 for a hidden grid or a point outside it.
int TeamLineupPanel::lineupRowAt(const QPoint& global) const
{
    if (!grdLineups->isVisible())
        return 0;
    const QPoint at = grdLineups->viewport()->mapFromGlobal(global);
    if (!grdLineups->viewport()->rect().contains(at))
        return 0;
    const int row = grdLineups->rowAt(at.y());
    const int last = editor_.rowCount();
    // Near misses count: the heading, row 0, becomes row 1, and the empty space below the rows,
    // where rowAt gives -1, becomes the last row. std::clamp needs last to be at least 1.
    return row < 0 ? last : std::clamp(row, 1, last);
}

void TeamLineupPanel::clearHighlight()
{
    // The row is compared with the grid's present size before its colours are touched.
    if (highlightedRow_ != 0 && highlightedRow_ < grdLineups->grid().rows())
        ResetLineupGridColours(grdLineups->grid(), highlightedRow_);
    highlightedRow_ = 0;
}

void TeamLineupPanel::dragMoved(const QPoint& global)
{
    // The old row is restored before the new one is coloured, so at most one row is highlighted;
    // outside the grid none is.
    clearHighlight();
    highlightedRow_ = lineupRowAt(global);
    if (highlightedRow_ != 0)
        HighlightLineupRow(grdLineups->grid(), highlightedRow_);
}

void TeamLineupPanel::dragReleased(const QPoint& global)
{
    // The drag is copied and its state cleared before dropOn runs, because dropOn can open a
    // message box and mouse events may arrive while that is up.
    std::optional<LineupDrop> player = drag_;
    drag_.reset();
    // With no slot picked up, the player comes from the roster where the button went down, and the
    // view on show tells batter from pitcher. His source row is 0, as he has no slot yet.
    if (!player && rosterPressed_)
        if (const auto& picked = team_.draggedPlayer()) {
            const auto view = team_.shownView();
            player = LineupDrop{picked->playerID, picked->playerName, 0, view && isBatterView(*view)};
        }
    rosterPressed_ = false;
    clearHighlight();
    // Plain clicks come through here as well. A click on a roster ends outside the lineup grid,
    // gets row 0 and changes nothing.
    const int row = lineupRowAt(global);
    // Let go where it was picked up, a row stays as it was.
    if (!player || row == 0 || (player->sourceRow != 0 && row == player->sourceRow))
        return;
    dropOn(row, *player);
}

// Follows a drag through its three stages: a press records where it began, moves colour the row
// under the mouse, and the release hands over to dragReleased. Mouse events are only observed and
// still reach the views, so selection there works as usual.
bool TeamLineupPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdLineups && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deletePressed();
        // Del is consumed, so the grid does not handle it a second time.
        return true;
    }
    // Asked only of the mouse's events: the others include those of the grids' parts as the window
    // deletes them, when the lineup grid may be half gone.
    const auto fromRoster = [&] { return watched != grdLineups->viewport() && watched != grdLineups; };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (fromRoster()) {
            // The filter sees the press before the roster handles it, so only the fact is recorded
            // here and draggedPlayer is asked later, on a move or release.
            drag_.reset();
            rosterPressed_ = true;
        }
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is relative to the widget that was pressed, often a roster, so it is made
        // global before lineupRowAt maps it to the lineup grid.
        const QPoint global = static_cast<QWidget*>(watched)->mapToGlobal(mouse->position().toPoint());
        // Either a slot was picked up in the lineup grid or a roster press has produced a player
        // to drag; a press on an empty part of a roster is neither.
        const bool carrying = drag_ || (rosterPressed_ && team_.draggedPlayer());
        if (event->type() == QEvent::MouseButtonRelease)
            dragReleased(global);
        else if (carrying && (mouse->buttons() & Qt::LeftButton))
            dragMoved(global);
        else if (fromRoster())
            clearHighlight();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
