// The chart editor's choices: the season, the team and the player, each asking first about an
// unsaved chart; and the deletion of the chosen player.
#include "charts/editor/windows/frmChartEditor.h"

#include "charts/editor/DeletePlayerRows.h"
#include "data/SeasonActivation.h"
#include "game/seams/GameFiles.h"
#include "league/seasons/PlayedGames.h"
#include "league/seasons/SeasonContext.h"
#include "league/seasons/SeasonPaths.h"
#include "league/team/SavedClubGame.h"
#include "platform/db/DbError.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitCursor.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/SaveChangesQuestion.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// Moves the editor between seasons, teams and players, each level resetting the ones below it. A
// click first goes through confirmLeavingChart; if the user stays, showChosenEntries puts the
// lists back. A season choice replaces season_ and fills teams_, a team choice sets the Current
// and Chosen team fields and loads roster_, and a player choice looks him up in roster_ and
// displays him. Deletion and redisplay work on that same state, so the lists must be built in that
// order. Database errors are caught in the handlers and logged, while the list builders let them
// through.
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");
// Row 0 of both lists is a heading row, squeezed to this height; entries start at row 1.
constexpr int HiddenRowHeight = 1;

} // namespace

// Only an edited chart raises the question. No returns true but leaves ChartChanged set, so the
// caller must clear it once it moves on. After Cancel, a refused save or a database error, saved
// is still false and the lists are put back.
bool frmChartEditor::confirmLeavingChart()
{
    if (!ChartChanged)
        return true;
    const MsgAnswer answer = askToSaveChanges(
        program_, QStringLiteral("Player Chart has changed"), EditorTitle, DialogScheme::ChartQuestion);
    if (answer == MsgAnswer::No)
        return true;
    bool saved = false;
    // A save that is refused keeps the chart shown, so that nothing is lost.
    if (answer != MsgAnswer::Cancel) {
        try {
            const ActionResult result = saveShownChart();
            showResult(result);
            saved = result.ok();
        } catch (const DbError& error) {
            WriteErrorLog(program_, QStringLiteral("frmChartEditor,SaveChart,"), error);
        }
    }
    if (!saved)
        showChosenEntries();
    return saved;
}

// The season, team and player lists back on those the window shows, after a click on another
// entry that did not take the window there.
void frmChartEditor::showChosenEntries()
{
    // Stays -1, which clears the combo box, when no season is open or its name is not in the list.
    int season = -1;
    if (season_)
        for (int entry = 0; entry < cmbSeason->count() && season < 0; ++entry)
            if (sameSeasonName(cmbSeason->itemText(entry), season_->name()))
                season = entry;
    cmbSeason->setCurrentIndex(season);
    // Row 0 means nothing was found, since it is the heading row, and an invalid index clears the
    // selection. Otherwise the last column is made current, the one with the visible text; the
    // columns before it hold keys.
    const auto showRow = [](GridView* list, int row) {
        const int shownColumn = list->grid().cols() - 1;
        if (row > 0)
            list->setCurrentIndex(list->model()->index(row, shownColumn));
        else
            list->setCurrentIndex({});
    };
    int team = 0;
    for (size_t at = 0; at < teams_.size() && team == 0; ++at)
        if (teams_[at].teamID == CurrentTeamID)
            team = int(at) + 1;
    showRow(grdTeams, team);
    int player = 0;
    const GridModel& players = grdPlayers->grid();
    // Goes by shown_ and not current_, because the list must match the panel. Number and kind must
    // both match: a batter and a pitcher with the same playerID are different entries.
    if (shown_)
        for (int row = 1; row < players.rows() && player == 0; ++row)
            if (players.text(row, 0) == QString::number(shown_->playerID)
                && players.text(row, 1).startsWith(shown_->kind == PlayerKind::Batter ? u'B' : u'P'))
                player = row;
    showRow(grdPlayers, player);
}

void frmChartEditor::cmbSeason_Click(int index)
{
    // An index below 0 is no entry, so it is dropped before the user is asked anything.
    if (index < 0 || !confirmLeavingChart())
        return;
    // Created after the question, so the hourglass does not cover the message; it lasts until the
    // method returns.
    const WaitCursor hourglass;
    ChartChanged = false;
    openChosenSeason(cmbSeason->itemText(index));
}

// Drops the player, the panel and the old season before opening the next one, so nothing shown
// refers to a closed database. If the opening fails, season_ stays empty, and the other methods
// here that need a season return at once.
void frmChartEditor::openChosenSeason(const QString& name)
{
    forgetChosenPlayer();
    ClearPlayerPanel();
    hidePlayerList();
    session_.reset();
    shown_.reset();
    // The old context is closed before the next is opened, so choosing the same season again does
    // not open it twice from here.
    season_.reset();
    teams_.clear();
    grdTeams->grid().setRows(0);
    CurrentTeamID = QStringLiteral("999");
    // The active season is worked on through the program's own connection, which the main menu
    // closed as the editor opened: open it again so that no file has two writers.
    if (sameSeasonName(name, program_.season.ActiveSeasonName) && !program_.season.SeasonDb)
        CheckActiveSeason(program_);
    auto opening = openSeasonContext(program_, name);
    if (!opening.context) {
        // Without a season there are no teams to list or add to, but creating a season stays
        // possible.
        for (QWidget* hidden : std::initializer_list<QWidget*>{lblChooseTeam, grdTeams, chkCreateTeam})
            hidden->hide();
        chkCreateSeason->show();
        warn(opening.error);
        return;
    }
    season_ = std::move(opening.context);
    try {
        // Kept for BuildListOfPlayers, which enables Delete Player only at 0 played games; a
        // single one disables it.
        ChosenSeasonPlayedGames = CountAllPlayedGames(season_->db());
        BuildListOfTeams();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,cmbSeason_Click,"), error);
    }
    loadSeasonActualTotals();
}

void frmChartEditor::BuildListOfTeams()
{
    if (!season_)
        return;
    grdTeams->setRedraw(false);
    grdTeams->hide();
    GridModel& grid = grdTeams->grid();
    grid.clear();
    teams_ = editorTeamRows(season_->db());
    // One row more than the teams, for the heading: 30 teams give 31 rows, and teams_[0] stands in
    // row 1. grdTeams_Click undoes this shift, so the order of teams_ must not change without
    // rebuilding the grid.
    grid.setRows(int(teams_.size()) + 1);
    for (size_t at = 0; at < teams_.size(); ++at) {
        const EditorTeamRow& team = teams_[at];
        const int row = int(at) + 1;
        grid.setText(row, 0, team.teamID);
        grid.setText(row, 1, QString::number(team.lgIdx));
        grid.setText(row, 2, QString::number(team.TeamIdx));
        grid.setText(row, 3, team.YearID);
        grid.setText(row, 4, team.text);
        grid.setCellAlignment(row, 4, GridAlign::LeftTop);
    }
    grid.setRowHeight(0, HiddenRowHeight);
    grdTeams->applySizes();
    grdTeams->endOnWholeRows(twipsToPixels(TeamsListHeight));
    lblChooseTeam->show();
    grdTeams->setRedraw(true);
    grdTeams->show();
    chkCreateSeason->show();
    chkCreateTeam->show();
}

void frmChartEditor::grdTeams_Click(int row)
{
    if (!season_ || !confirmLeavingChart())
        return;
    ChartChanged = false;
    forgetChosenPlayer();
    // Cleared first, so that a click outside the teams leaves no team chosen; BuildListOfPlayers
    // then shows an empty roster.
    CurrentTeamID.clear();
    ImportYearID = 0;
    if (row >= 1 && size_t(row) <= teams_.size()) {
        const EditorTeamRow& team = teams_[size_t(row - 1)];
        CurrentTeamID = team.teamID;
        CurrentTeamIdx = team.TeamIdx;
        ChosenTeamLgIdx = team.lgIdx;
        // A YearID text that is no number converts to 0, the value for a team without a year.
        ImportYearID = qint16(team.YearID.toInt());
        ChosenTeamName = team.text;
    }
    lblChoosePlayer->setText(QStringLiteral("Choose Player ") + teamTextTail(ChosenTeamName));
    ClearPlayerPanel();
    session_.reset();
    shown_.reset();
    try {
        BuildListOfPlayers();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,grdTeams_Click,"), error);
    }
    chkTeam->setEnabled(true);
    chkTeam->show();
    lblChoosePlayer->show();
}

// Reads the roster from the database each time, so calling it again picks up added or deleted
// players. It assigns roster_ anew, so pointers or references into the old one must not be kept
// across the call.
void frmChartEditor::BuildListOfPlayers()
{
    if (!season_)
        return;
    grdPlayers->setRedraw(false);
    grdPlayers->hide();
    GridModel& grid = grdPlayers->grid();
    grid.clear();
    roster_ = {};
    if (!CurrentTeamID.isEmpty())
        roster_
            = loadEditorRoster(season_->db(), CurrentTeamID, editorLoadRules(season_->rules(), program_.app.DataPath));
    const std::vector<EditorPlayerRow> rows = editorPlayerRows(roster_);
    // Two rows beyond the player count: the heading and a spare one at the end. With 14 batters
    // and 11 pitchers that makes 27 rows, numbered 0 to 26. A click on a row with no playerID is
    // turned away in grdPlayers_Click.
    grid.setRows(int(roster_.batters.size() + roster_.pitchers.size()) + 2);
    for (size_t at = 0; at < rows.size(); ++at) {
        const int row = int(at) + 1;
        grid.setText(row, 0, QString::number(rows[at].player.playerID));
        grid.setText(
            row, 1, rows[at].player.kind == PlayerKind::Batter ? QStringLiteral("Batter") : QStringLiteral("Pitcher"));
        grid.setText(row, 2, rows[at].name);
        grid.setCellBackColor(row, 2, std::uint32_t(rows[at].colour));
    }
    const bool hasPlayers = !roster_.empty();
    // Once visible, the label stays so even for a team without players; hidePlayerList takes it
    // away.
    lblChoosePlayer->setVisible(hasPlayers || lblChoosePlayer->isVisible());
    chkCreatePlayer->setVisible(!CurrentTeamID.isEmpty());
    chkDeletePlayer->setVisible(hasPlayers);
    chkTeam->setVisible(hasPlayers);
    chkDeletePlayer->setEnabled(ChosenSeasonPlayedGames < 1);
    const bool makerFunctions = !CurrentTeamID.isEmpty() && program_.app.VQMFunctionsMode;
    chkBaseballReference->setVisible(makerFunctions);
    chkBaseballReference->setEnabled(season_->BBRefTablesExist);
    chkImportBaseballReference->setVisible(makerFunctions);
    grid.setRowHeight(0, HiddenRowHeight);
    grdPlayers->applySizes();
    grdPlayers->endOnWholeRows(twipsToPixels(PlayersListHeight));
    grdPlayers->setRedraw(true);
    grdPlayers->show();
}

void frmChartEditor::grdPlayers_Click(int row)
{
    if (!season_)
        return;
    // A row below the players goes to no one: the player shown stays shown and chosen.
    const QString id = grdPlayers->grid().text(row, 0);
    if (row < 1 || id.isEmpty()) {
        QApplication::beep();
        showChosenEntries();
        return;
    }
    if (!confirmLeavingChart())
        return;
    // Kind comes from the first letter of the hidden second column, so the texts written by
    // BuildListOfPlayers must keep their initials B and P.
    current_
        = {grdPlayers->grid().text(row, 1).startsWith(u'B') ? PlayerKind::Batter : PlayerKind::Pitcher, id.toInt()};
    // Stays hidden while a player is chosen; the next BuildListOfPlayers shows it again in the
    // maker's functions mode.
    chkImportBaseballReference->hide();
    if (current_.kind == PlayerKind::Batter) {
        const auto found = std::find_if(roster_.batters.begin(), roster_.batters.end(),
            [this](const BatterRecord& batter) { return batter.playerID == current_.playerID; });
        if (found == roster_.batters.end())
            return;
        DisplayBatterChart(*found);
    } else {
        const auto found = std::find_if(roster_.pitchers.begin(), roster_.pitchers.end(),
            [this](const PitcherRecord& pitcher) { return pitcher.playerID == current_.playerID; });
        if (found == roster_.pitchers.end())
            return;
        DisplayPitcherChart(*found);
    }
    // Cleared after the display, so the new player starts as unedited even if the last chart was
    // left with No.
    ChartChanged = false;
    chkSave->setEnabled(false);
    chkUndo->show();
    chkUndo->setEnabled(false);
}

// Searches roster_ as it stands, so the caller must have run BuildListOfPlayers first to show
// newer rows. It asks nothing about unsaved edits: the panel is replaced and ChartChanged cleared.
void frmChartEditor::showStoredPlayerAgain()
{
    if (!shown_)
        return;
    // A copy, so the search keeps its target whatever the display methods do to shown_.
    const PlayerRef player = *shown_;
    bool listed = false;
    if (player.kind == PlayerKind::Batter) {
        // The listed flag lets only the first match be displayed, should a playerID occur twice.
        for (const BatterRecord& batter : roster_.batters)
            if (!listed && batter.playerID == player.playerID) {
                DisplayBatterChart(batter);
                listed = true;
            }
    } else {
        for (PitcherRecord& pitcher : roster_.pitchers)
            if (!listed && pitcher.playerID == player.playerID) {
                DisplayPitcherChart(pitcher);
                listed = true;
            }
    }
    if (!listed) {
        ClearPlayerPanel();
        session_.reset();
        shown_.reset();
        forgetChosenPlayer();
    }
    ChartChanged = false;
    chkSave->setEnabled(false);
    chkUndo->setEnabled(false);
    showChosenEntries();
}

void frmChartEditor::chkDeletePlayer_Click()
{
    if (!season_)
        return;
    if (current_.playerID == 0) {
        warn(QStringLiteral("Please select a player to delete"));
        return;
    }
    // Checked before the question, so the user is not asked to confirm a deletion that would be
    // refused.
    if (refusedForSavedGame())
        return;
    QApplication::beep();
    program_.messages().setDialogColors(DialogScheme::ChartQuestion);
    if (program_.messages().msgBox(deletePlayerQuestion(CurrentPlayerName), MsgButtons::YesNo, MsgIcon::Question,
            QStringLiteral("Organize Teams and Leagues"))
        != MsgAnswer::Yes)
        return;
    try {
        // A refusal leaves panel, session and list untouched; they are emptied only after the rows
        // are gone.
        const ActionResult deleted = DeletePlayerRows(season_->db(), CurrentTeamID, current_);
        if (!deleted.ok()) {
            showResult(deleted);
            return;
        }
        program_.messages().setDialogColors(DialogScheme::Success);
        program_.messages().msgBox(
            playerDeletedMessage(CurrentPlayerName), MsgButtons::OKOnly, MsgIcon::None, EditorTitle);
        ClearPlayerPanel();
        session_.reset();
        shown_.reset();
        // His chart is gone with him: nothing is left to save.
        ChartChanged = false;
        chkSave->setEnabled(false);
        BuildListOfPlayers();
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,chkDeletePlayer_Click,"), error);
    }
}

// A club's game saved in progress plays on with the roster it was saved with: a player deleted
// meanwhile would still play it, and his lines would be posted with no season row to take them.
bool frmChartEditor::refusedForSavedGame()
{
    DiskGameFiles files;
    std::optional<SavedClubGame> saved;
    try {
        // The game is looked up by season name and team index, so CurrentTeamIdx must belong to
        // the chosen team.
        saved = SavedGameOfClub(season_->db(), files, program_.app.DataPath, season_->name(), CurrentTeamIdx);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmChartEditor,refusedForSavedGame"), error);
        // If the lookup fails, a saved game cannot be ruled out, so the deletion is refused; the
        // error goes to the log and no message is shown here.
        return true;
    }
    if (!saved)
        return false;
    QApplication::beep();
    warn(QStringLiteral("%1 cannot be deleted while %2 have a saved game in progress (game %3 of %4).\n"
                        "Saved game must be completed first.")
             .arg(CurrentPlayerName, ChosenTeamName)
             .arg(saved->gameID)
             .arg(saved->gameDate));
    return true;
}

// A new season or team shows no player: Delete Player and Save Changes have no one to act on until
// one is chosen.
void frmChartEditor::forgetChosenPlayer()
{
    current_.playerID = 0;
    chkSave->setEnabled(false);
}

// Only hides the controls: roster_ and the grid keep the former team's players until
// BuildListOfPlayers runs again.
void frmChartEditor::hidePlayerList()
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblChoosePlayer, grdPlayers, chkCreatePlayer,
             chkBaseballReference, chkDeletePlayer, chkUndo, chkTeam, chkImportBaseballReference})
        hidden->hide();
}

// Hides the controls without emptying them and leaves session_, shown_ and ChartChanged alone;
// callers reset those themselves.
void frmChartEditor::ClearPlayerPanel()
{
    for (QLabel* line : lblVar)
        line->hide();
    for (size_t slot = 0; slot < 8; ++slot)
        for (QWidget* hidden :
            std::initializer_list<QWidget*>{lblDRPos[slot], cmbPosition[slot], cmbDR[slot], cmbER[slot]})
            hidden->hide();
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblResults, grdResults, lblRollChances, lblRunRating,
             cmbRunRating, lblBuntRating, cmbBuntRating, lblSORating, cmbSORating, lblBBRating, cmbBBRating,
             lblPitcherTired, cmbPitcherTired, lblSecondWind, cmbSecondWind, lblChartEffects, lblChart1, lblChart2,
             grdPlayerChart1, grdPlayerChart2, framCatcher, framPitcherType, chkUndo})
        hidden->hide();
    // The statistics found belonged to the player just removed from view, so the flag must not
    // outlive his panel.
    StatsFound = false;
    showSeasonGenerationControls();
}
