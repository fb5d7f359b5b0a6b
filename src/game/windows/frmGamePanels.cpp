// The game screen's panels: the line score, the batting order with its tooltip, and the two
// player panels, each redrawn from the game state.
#include "game/windows/frmGame.h"

#include "game/play/BattingReminder.h"
#include "game/windows/BattingOrder.h"
#include "game/windows/ClubColors.h"
#include "game/windows/PlayerPanel.h"
#include "game/windows/ScoreBoard.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/PictureFile.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Draws the line score, batting order and player panels from program_.game, keeping no copy of the
// figures. The line score and batting order fill a GridModel with redraw off, set its column
// widths, apply the sizes and turn redraw on again. Sizes are worked out in design units and
// turned into screen positions by placeScaled. BuildTeamLineup also records in GridShowsVisitor
// which side the grid holds, and the lineup button, the opponent button and the players' tooltip
// read it later. BuildTeamPlayer gathers a side's figures into a PlayerPanel, which showPanel
// draws.
constexpr int PanelHeightThreeRows = 855;
constexpr int PanelHeightFourRows = 945;
// Indexed by grid row. Entry 0 stands for the heading row and is not written, as the label loop in
// showPanel starts at row 1.
const char* const PanelRowLabels[] = {"", "Cmp", "Gm", "Act"};
constexpr int PanelTextGap = 2; // pixels between a panel's figures

void colourLabel(QLabel* label, const GameTeamRecord& team, Side side)
{
    setClubColors(*label, team, side);
}

} // namespace

// Starts with the visitors in the batting order, since the one grid serves both sides. The player
// panels have a grid for each side, so both are built.
void frmGame::buildFieldAndPanels()
{
    PositionFieldMarkers();
    BuildTeamLineup(Side::Visitor);
    SetFielderLabels();
    SetPlayerLabels();
    BuildScoreBoard();
    BuildTeamPlayer(Side::Visitor);
    BuildTeamPlayer(Side::Home);
}

void frmGame::BuildScoreBoard()
{
    const GameState& game = program_.game;
    GridModel& board = grdScoreBoard->grid();
    grdScoreBoard->setRedraw(false);
    fillScoreBoard(board, game);
    board.setColWidth(0, 1800);
    for (int col = 1; col < ScoreBoardCols; ++col)
        board.setColWidth(col, 350);
    grdScoreBoard->applySizes();
    grdScoreBoard->setRedraw(true);

    const ScoreBoardLabels labels = scoreBoardLabels(game, program_.rules, program_.gameData);
    lblOuts->setText(labels.outs);
    lblInning->setText(labels.inning);
    lblDefAdj->setText(labels.defAdj);
    const QRect boardPlace = designRect(grdScoreBoard);
    // The line takes its left edge and width from the score board and keeps its own top and
    // height. It must be placed before fitAutoOutsLine runs, because the text is cut to the
    // label's current contents width.
    QRect autoOuts = designRect(lblAutoOuts);
    autoOuts.moveLeft(boardPlace.left());
    autoOuts.setWidth(boardPlace.width());
    placeScaled(lblAutoOuts, autoOuts);
    fitAutoOutsLine();
}

// Clubs of long short names would push the home side's auto outs past the line's end.
void frmGame::fitAutoOutsLine()
{
    lblAutoOuts->setText(autoOutsLineWithin(program_.game, program_.rules, program_.gameData,
        lblAutoOuts->fontMetrics(), lblAutoOuts->contentsRect().width()));
}

void frmGame::BuildTeamLineup(Side side)
{
    GameState& game = program_.game;
    // Leaving here keeps the grid, the team name and GridShowsVisitor as they were, so the
    // recorded side still matches the rows on screen.
    if (game.GameIsOver || game.Modes.QuickPlayActive)
        return;
    const GameSide& team = game.side(side);
    showPicture(aicTeam, team.Team.LogoPath, QString());
    colourLabel(lblLineupTeamName, team.Team, side);
    lblLineupTeamName->setText(team.TeamName);

    grdPlayers->setRedraw(false);
    GridModel& grid = grdPlayers->grid();
    fillBattingOrder(grid, team.LineupDetails, side, program_.rules.CatcherORating != 0);
    for (int col = 0; col < BattingOrderCols; ++col)
        grid.setColWidth(col, BattingOrderColWidths[col]);
    grdPlayers->applySizes();
    grdPlayers->setRedraw(true);
    // Set after the grid is filled. chkOpp_Click turns it round to pick the other side, and
    // showPlayerTip uses it to choose whose players the rows name.
    GridShowsVisitor = side == Side::Visitor;
    QRect design = designRect(grdPlayers);
    // Takes row 1's height for every row, heading included: 10 rows of 240 would give 2400.
    design.setHeight(grid.rowHeight(1) * grid.rows());
    placeScaled(grdPlayers, design);

    chkLineup->setEnabled(bool(links_.openLineupScreen)
        && lineupButtonEnabled(game, side, program_.settings, standing(), managedHere(side)));
    PrepareBattingReminder(game, side, program_.settings, managedHere(side));
}

void frmGame::BuildTeamPlayer(Side side)
{
    const GameState& game = program_.game;
    // Unlike the batting order, the player panels are still redrawn after the game is over for as
    // long as GameOverPending is set.
    if ((game.GameIsOver && !game.GameOverPending) || game.Modes.QuickPlayActive)
        return;
    const PlayerPanel panel = playerPanel(game, side, program_.pregame.ExhibitionGame);
    showPanel(side, panel);
}

void frmGame::showPanel(Side side, const PlayerPanel& panel)
{
    const GameSide& team = program_.game.side(side);
    const bool visitors = side == Side::Visitor;
    QLabel* teamName = visitors ? lblVisitorTeamName : lblHomeTeamName;
    QLabel* playerName = visitors ? lblVisitorPlayerName : lblHomePlayerName;
    GridView* view = visitors ? grdVisitorPlayer : grdHomePlayer;
    colourLabel(teamName, team.Team, side);
    teamName->setText(team.Team.fullName);
    colourLabel(playerName, team.Team, side);
    playerName->setText(panel.caption);

    GridModel& grid = view->grid();
    // The count includes the heading row. Without an actual row it is 3, so the loops below stop
    // before the "Act" label and never read panel.actual.
    const int rows = panel.actualRow ? 4 : 3;
    grid.setRows(rows);
    grid.setCols(PlayerPanelCols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int col = 0; col < PlayerPanelCols; ++col)
        grid.setColWidth(col, col <= 2 || col >= 8 ? 450 : 360);
    const auto write = [&](int row, int col, const QString& text) {
        grid.setText(row, col, text);
        grid.setCellAlignment(row, col, GridAlign::CenterCenter);
    };
    for (int row = 1; row < rows; ++row)
        write(row, 0, QLatin1String(PanelRowLabels[row]));
    // Lines up with the grid's rows, so the null at index 0 is never dereferenced: the inner loop
    // starts at row 1. A row whose optional is empty gets its label but no figures. Figures are
    // read at col - 1 because column 0 holds the labels, so column 1 shows entry 0.
    const std::optional<PanelRow>* lines[] = {nullptr, &panel.replay, &panel.thisGame, &panel.actual};
    for (int col = 1; col < PlayerPanelCols; ++col) {
        write(0, col, panel.headings[std::size_t(col - 1)]);
        for (int row = 1; row < rows; ++row)
            if (*lines[row])
                write(row, col, (**lines[row])[std::size_t(col - 1)]);
    }
    view->applySizes();
    // A season's figures outgrow the rules' columns ("125.1" innings ran into "106" hits).
    view->shareRoomWithTexts(PanelTextGap);
    QRect design = designRect(view);
    design.setHeight(rows == 4 ? PanelHeightFourRows : PanelHeightThreeRows);
    placeScaled(view, design);

    // When no record was found, the picture already on the panel is left alone.
    if (panel.recordFound) {
        QLabel* picture = visitors ? aicVisitorPlayer : aicHomePlayer;
        const QString fallback = programFolder()
            + (panel.pitcherPicture ? QStringLiteral("/default-pitcher.jpg") : QStringLiteral("/default-batter.jpg"));
        showPicture(picture, panel.picturePath, fallback);
    }
}

// Tries the path, then the fallback, and clears the label when neither loads, so a picture of an
// earlier player or club does not stay up.
void frmGame::showPicture(QLabel* picture, const QString& path, const QString& fallback)
{
    QPixmap pixmap = pictureFromFile(path);
    if (!pixmap.isNull()) {
        picture->setPixmap(pixmap);
        return;
    }
    pixmap = pictureFromFile(fallback);
    if (!pixmap.isNull())
        picture->setPixmap(pixmap);
    else
        picture->clear();
}
