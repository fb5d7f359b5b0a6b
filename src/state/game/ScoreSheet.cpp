// Laying out the score sheet's five grids and widening them for extra innings.
#include "state/game/ScoreSheet.h"

#include "state/game/GameState.h"
#include "vocabulary/NumberText.h"

namespace {

// Builds the score sheet's grids in fixed column layouts, fills in the headings and starting
// lineups, and adds a column for each inning past the twelfth. BuildScoreSheetGrids empties and
// resizes the grids first, then writes the line score and each side's batting and pitching grids.
// AddScoreSheetInningColumn works on that result and takes its column positions from the inning
// number, so it has to run once for each extra inning, in order. The functions that write to a
// sheet return at once when its kept flag is off.
constexpr int RegularInnings = 12;
// Innings 1 to 12 fill columns 2 to 13, so the four totals take 14 to 17, the last of the 18
// columns reset() gives the grid.
constexpr int TeamsTotalsColumn = 14; // "R" before any extra inning
constexpr int BattersFirstInningColumn = 6;
constexpr int PitcherRowForDH = 11;

void size(GridModel& grid, int rows, int cols)
{
    // No row keeps the height a lineup change or a crowded cell gave it in the game before.
    grid.setRows(0);
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
}

// Writes only the cells that have content and clears none, so the grids must come fresh from
// reset(); otherwise a pitcher row from an earlier DH game would remain.
void buildSide(ScoreSheet& sheet, Side side, const GameState& game, bool useDH, bool catcherORatingRule)
{
    const GameSide& team = game.side(side);
    const LineupDetails& lineup = team.LineupDetails;
    GridModel& batters = sheet.batters(side);
    batters.setAlignedText(0, 2, QStringLiteral("POS"), GridAlign::CenterTop);
    batters.setAlignedText(0, 3, QStringLiteral("DR"), GridAlign::CenterTop);
    batters.setAlignedText(0, 4, QStringLiteral("RR"), GridAlign::CenterTop);
    batters.setAlignedText(0, 5, team.Team.shortName, GridAlign::LeftTop);
    for (int inning = 1; inning <= RegularInnings; ++inning)
        batters.setAlignedText(0, inning + BattersFirstInningColumn - 1, numberText(inning), GridAlign::CenterTop);

    // The slot number is also the grid row, since row 0 holds the headings.
    for (int slot = 1; slot <= 9; ++slot) {
        batters.setText(slot, 0, numberText(lineup.PlayerID[slot]));
        batters.setAlignedText(slot, 1, numberText(slot), GridAlign::CenterCenter);
        batters.setAlignedText(slot, 2, lineup.Position[slot], GridAlign::CenterCenter);
        batters.setAlignedText(slot, 3, scoreSheetRating(lineup, slot, catcherORatingRule), GridAlign::CenterCenter);
        batters.setAlignedText(slot, 4, numberText(lineup.RunRating[slot]), GridAlign::CenterCenter);
        batters.setAlignedText(slot, 5, lineup.PlayerName[slot], GridAlign::LeftTop);
    }

    GridModel& pitchers = sheet.pitchers(side);
    pitchers.setAlignedText(0, 0, team.Team.shortName, GridAlign::LeftTop);
    const char* headings[] = {"IP", "H", "BB", "SO", "R", "ER"};
    for (int col = 1; col <= 6; ++col)
        pitchers.setAlignedText(0, col, QLatin1String(headings[col - 1]), GridAlign::CenterTop);
    pitchers.setAlignedText(1, 0, lineup.PitcherName, GridAlign::LeftTop);

    // Without the DH rule row 11 stays empty.
    if (useDH) {
        batters.setAlignedText(PitcherRowForDH, 2, QStringLiteral("P"), GridAlign::CenterCenter);
        batters.setAlignedText(PitcherRowForDH, 3, numberText(lineup.PitcherPositionRating), GridAlign::CenterCenter);
        batters.setAlignedText(PitcherRowForDH, 4, QStringLiteral("-"), GridAlign::CenterCenter);
        batters.setAlignedText(PitcherRowForDH, 5, lineup.PitcherName, GridAlign::LeftTop);
    }
}

// The grid grows at its right edge, but the heading goes to col, which need not be the new last
// column. Nothing is shifted: the caller must rewrite whatever stood in col and after it.
void addColumn(GridModel& grid, int col, const QString& heading)
{
    grid.setCols(grid.cols() + 1);
    grid.setColWidth(col, grid.colWidth(2));
    grid.setAlignedText(0, col, heading, GridAlign::CenterTop);
}

} // namespace

QString scoreSheetRating(const LineupDetails& lineup, int slot, bool catcherORatingRule)
{
    QString rating = numberText(lineup.PositionRating[slot]);
    // The position is two characters wide, so the trailing space matters: a bare "C" would get no
    // suffix. A catcher rated 7 with both ratings shows "7 I O", or "7 I" when the league rule is
    // off.
    if (lineup.Position[slot] == QLatin1String("C ")) {
        if (lineup.CatcherIRating)
            rating += QStringLiteral(" I");
        if (catcherORatingRule && lineup.CatcherORating)
            rating += QStringLiteral(" O");
    }
    return rating;
}

ScoreSheet::ScoreSheet()
{
    reset();
}

// Leaves kept as it is, so the choice not to keep sheets outlasts a reset.
void ScoreSheet::reset()
{
    size(Teams, 3, 18);
    size(VisitorBatters, 12, 21);
    size(HomeBatters, 12, 21);
    size(VisitorPitchers, 6, 10);
    size(HomePitchers, 6, 10);
    VisitorBattersLook = HomeBattersLook = VisitorPitchersLook = HomePitchersLook = ScoreSheetGridLook{};
}

void AppendScoreSheetAutoOuts(ScoreSheet& sheet, const QString& visitorText, const QString& homeText)
{
    if (!sheet.kept)
        return;
    sheet.Teams.setAlignedText(0, 0, QStringLiteral("Auto Outs"), GridAlign::LeftTop);
    sheet.Teams.setAlignedText(1, 0, visitorText, GridAlign::LeftTop);
    sheet.Teams.setAlignedText(2, 0, homeText, GridAlign::LeftTop);
}

void BuildScoreSheetGrids(ScoreSheet& sheet, const GameState& game, bool useDH, bool catcherORatingRule)
{
    if (!sheet.kept)
        return;
    sheet.reset();
    // Must follow the reset, which would wipe these texts.
    AppendScoreSheetAutoOuts(sheet, game.Visitor.AutoOutsText, game.Home.AutoOutsText);
    sheet.Teams.setAlignedText(0, 1, QStringLiteral("Teams"), GridAlign::LeftTop);
    sheet.Teams.setAlignedText(1, 1, game.Visitor.Team.shortName, GridAlign::LeftTop);
    sheet.Teams.setAlignedText(2, 1, game.Home.Team.shortName, GridAlign::LeftTop);
    for (int inning = 1; inning <= RegularInnings; ++inning)
        sheet.Teams.setAlignedText(0, inning + 1, numberText(inning), GridAlign::CenterTop);
    const char* totals[] = {"R", "H", "E", "LOB"};
    for (int k = 0; k < 4; ++k)
        sheet.Teams.setAlignedText(0, TeamsTotalsColumn + k, QLatin1String(totals[k]), GridAlign::CenterTop);
    for (Side side : BothSides)
        buildSide(sheet, side, game, useDH, catcherORatingRule);
}

void AddScoreSheetInningColumn(ScoreSheet& sheet, const GameState& game)
{
    const int inning = game.Inning;
    if (!sheet.kept || inning <= RegularInnings)
        return;
    const int extra = inning - RegularInnings;

    GridModel& teams = sheet.Teams;
    addColumn(teams, inning + 1, numberText(inning));
    // This column held the runs total until now (column 14 when the 13th begins), so the old
    // figures are blanked before the inning is played.
    teams.setText(1, inning + 1, QString());
    teams.setText(2, inning + 1, QString());
    const struct {
        const char* heading;
        std::int16_t GameSide::*total;
    } totals[] = {{"R", &GameSide::Runs}, {"H", &GameSide::Hits}, {"E", &GameSide::Errors}, {"LOB", &GameSide::LOB}};
    for (int k = 0; k < 4; ++k) {
        // In the 13th extra is 1, so the totals land in columns 15 to 18 and LOB fills the column
        // just added.
        const int col = TeamsTotalsColumn + extra + k;
        teams.setColWidth(col, teams.colWidth(2));
        teams.setAlignedText(0, col, QLatin1String(totals[k].heading), GridAlign::CenterTop);
        // Member access binds tighter than .*, so totals[k].total is picked first and then applied
        // to the side.
        teams.setText(1, col, numberText(game.Visitor.*totals[k].total));
        teams.setText(2, col, numberText(game.Home.*totals[k].total));
    }

    // The 13th goes to column 18, which the 21-column batting grid already has; the added column
    // keeps three spare ones to the right of the last inning.
    for (Side side : BothSides)
        addColumn(sheet.batters(side), inning + BattersFirstInningColumn - 1, numberText(inning));
}
