// The sound grids: their rows, their look, and what a drop, a removal and the preview do to them.
#include "settings/sound/SoundGrids.h"

#include "game/sounds/EngineSounds.h"
#include "platform/db/DbError.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "state/gamedata/GameSounds.h"

#include <algorithm>

namespace {

// Builds and edits the four grids of the sound window and holds the tables that tie each row to
// its settings or event field. The program sounds and the play list carry a full path in a third
// column beside the file name, while the visitor and home event grids hold names only.
// BuildSoundGrids fills all four from memory; drops and removals then change only the grids, which
// SaveSoundSettings later reads back. Row 0 is the header everywhere, so table entry i belongs to
// row i + 1.
constexpr std::uint32_t CellBack = Palette::DarkGrey;
constexpr std::uint32_t CellText = Palette::White;
constexpr int CaptionWidth = 1675;
constexpr int NameWidth = 3500;
// The path column is storage for the save and the preview, so it gets next to no width.
constexpr int PathWidth = 1;

// Decides where a row's file is found: in the path column when there is one, otherwise by joining
// the name to the data path.
bool hasPathColumn(SoundGrid which)
{
    return which == SoundGrid::Sounds || which == SoundGrid::BetweenInnings;
}

// Counts the rows without the header, so the valid rows of a grid run from 1 up to this number.
// The editing functions use it as their upper bound.
int soundRows(SoundGrid which)
{
    switch (which) {
    case SoundGrid::Sounds:
        return int(programSoundRows().size());
    case SoundGrid::BetweenInnings:
        return BetweenInningsSoundCount;
    case SoundGrid::VisitorSounds:
    case SoundGrid::HomeSounds:
        return int(eventSoundRows().size());
    }
    // A value outside the enumeration has no rows, which makes every row check on it fail.
    return 0;
}

// Empties the grid and gives it its header row.
void startGrid(GridModel& grid, SoundGrid which, const char* captionHeader)
{
    // The event grids end at the name column. Code that touches SoundPathCol must therefore ask
    // hasPathColumn first.
    const int cols = hasPathColumn(which) ? 3 : 2;
    grid.clear();
    // One more than the sounds, for the header: the eight program sounds need nine rows.
    grid.setRows(soundRows(which) + 1);
    grid.setCols(cols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setBackColor(CellBack);
    grid.setForeColor(CellText);
    grid.setBackColorFixed(CellBack);
    grid.setForeColorFixed(CellText);
    grid.setText(0, 0, QLatin1String(captionHeader));
    grid.setText(0, SoundNameCol, QStringLiteral("Sound File"));
    grid.setCellAlignment(0, 0, GridAlign::CenterCenter);
    grid.setCellAlignment(0, SoundNameCol, GridAlign::CenterCenter);
    grid.setColWidth(0, CaptionWidth);
    grid.setColWidth(SoundNameCol, NameWidth);
    if (cols == 3)
        grid.setColWidth(SoundPathCol, PathWidth);
}

// A row of the first two grids: the caption, and a held full path as its name and itself.
void fillPathRow(GridModel& grid, int row, const QString& caption, const QString& held)
{
    grid.setText(row, 0, caption);
    grid.setCellAlignment(row, 0, GridAlign::LeftTop);
    // Nothing needs blanking for an empty value, because startGrid has just cleared the grid.
    // Calling this on a grid already filled would leave the old name and path standing.
    if (held.isEmpty())
        return;
    grid.setText(row, SoundNameCol, soundFileName(held));
    grid.setCellAlignment(row, SoundNameCol, GridAlign::LeftTop);
    grid.setText(row, SoundPathCol, held);
}

// The last parameter picks a side of the table: it points to the member of EventSoundRow, visitor
// or home, that itself points to a field of GameSounds. One function can so fill both event grids.
void fillEventGrid(GridModel& grid, const GameSounds& sounds, QString GameSounds::*EventSoundRow::*side)
{
    const auto& rows = eventSoundRows();
    for (int i = 0; i < int(rows.size()); ++i) {
        grid.setText(i + 1, 0, QLatin1String(rows[size_t(i)].caption));
        grid.setCellAlignment(i + 1, 0, GridAlign::LeftTop);
        // Read from the inside out: the row's chosen side gives the field, and that field of
        // sounds gives the file name.
        grid.setText(i + 1, SoundNameCol, sounds.*(rows[size_t(i)].*side));
    }
}

} // namespace

const std::vector<ProgramSoundRow>& programSoundRows()
{
    using G = GameSettings;
    // The order here is the order of the grid rows. Filling and saving both walk this table, so a
    // new entry appears in the window and is stored without further code, provided its second text
    // is a field of the GameSettings table.
    static const std::vector<ProgramSoundRow> rows = {
        {"Program Intro", "IntroSound", &G::IntroSound},
        {"Org Drag and Drop", "LeagueOrgDropSound", &G::LeagueOrgDropSound},
        {"Other Drag and Drop", "LineupDropSound", &G::LineupDropSound},
        {"Lineup Removal", "LineupRemoveSound", &G::LineupRemoveSound},
        {"USA Anthem", "AnthemUSSound", &G::AnthemUSSound},
        {"Canada Anthem", "AnthemCASound", &G::AnthemCASound},
        {"Other Anthem", "AnthemOtherSound", &G::AnthemOtherSound},
        {"7th Inn Stretch", "SeventhInnStretchSound", &G::SeventhInnStretchSound},
    };
    return rows;
}

// Each entry names the same event for both teams, so a given row number means the same event in
// the visitor and the home grid.
const std::vector<EventSoundRow>& eventSoundRows()
{
    using S = GameSounds;
    // The bad-play sound has no row: the window neither shows nor changes it.
    static const std::vector<EventSoundRow> rows = {
        {"Single", &S::SoundVisitorSingle, &S::SoundHomeSingle},
        {"Double", &S::SoundVisitorDouble, &S::SoundHomeDouble},
        {"Triple", &S::SoundVisitorTriple, &S::SoundHomeTriple},
        {"Home Run", &S::SoundVisitorHR, &S::SoundHomeHR},
        {"Runs Scored", &S::SoundVisitorRunsScored, &S::SoundHomeRunsScored},
        {"Mgr Dec Safe", &S::SoundVisitorMDSafe, &S::SoundHomeMDSafe},
        {"Mgr Dec Out", &S::SoundVisitorMDOut, &S::SoundHomeMDOut},
        {"Opponent Error", &S::SoundVisitorError, &S::SoundHomeError},
        {"Bunt Bat Sound", &S::SoundVisitorBunt, &S::SoundHomeBunt},
        {"Strike Out", &S::SoundVisitorSO, &S::SoundHomeSO},
        {"Walk", &S::SoundVisitorBB, &S::SoundHomeBB},
        {"HBP", &S::SoundVisitorHBP, &S::SoundHomeHBP},
        {"Stolen Base", &S::SoundVisitorSB, &S::SoundHomeSB},
        {"Caught Stealing", &S::SoundVisitorCS, &S::SoundHomeCS},
        {"Picked Off", &S::SoundVisitorPK, &S::SoundHomePK},
        {"Fly Out Bat Sound", &S::SoundVisitorFOSF, &S::SoundHomeFOSF},
        {"Fly Out Glove Sound", &S::SoundVisitorFOSFGlove, &S::SoundHomeFOSFGlove},
        {"GO Bat Sound", &S::SoundVisitorGOFC, &S::SoundHomeGOFC},
        {"GO Glove Sound 1", &S::SoundVisitorGOFCGlove1, &S::SoundHomeGOFCGlove1},
        {"GO Glove Sound 2", &S::SoundVisitorGOFCGlove2, &S::SoundHomeGOFCGlove2},
        {"DP Bat Sound", &S::SoundVisitorDP, &S::SoundHomeDP},
        {"DP Glove Sound 1", &S::SoundVisitorDPGlove1, &S::SoundHomeDPGlove1},
        {"DP Glove Sound 2", &S::SoundVisitorDPGlove2, &S::SoundHomeDPGlove2},
        {"DP Glove Sound 3", &S::SoundVisitorDPGlove3, &S::SoundHomeDPGlove3},
        {"WP or PB", &S::SoundVisitorWPOrPB, &S::SoundHomeWPOrPB},
        {"Good Play", &S::SoundVisitorGoodPlay, &S::SoundHomeGoodPlay},
    };
    return rows;
}

GridModel& SoundGrids::grid(SoundGrid which)
{
    // Reuses the const overload so the choice of grid is written once. Casting the const away is
    // permitted because this object is not const here.
    return const_cast<GridModel&>(std::as_const(*this).grid(which));
}

const GridModel& SoundGrids::grid(SoundGrid which) const
{
    switch (which) {
    case SoundGrid::Sounds:
        return sounds;
    case SoundGrid::BetweenInnings:
        return betweenInnings;
    case SoundGrid::VisitorSounds:
        return visitorSounds;
    case SoundGrid::HomeSounds:
        break;
    }
    // HomeSounds leaves the switch to get here, which gives the function a return on every path.
    return homeSounds;
}

QString soundFileName(const QString& value)
{
    // Both kinds of separator are looked for and the later one wins. For "Sound Files\bell.wav" it
    // is at position 11, so the name starts at 12. A bare name has none: both searches give -1 and
    // the text is returned whole from position 0.
    const qsizetype separator = std::max(value.lastIndexOf(QLatin1Char('\\')), value.lastIndexOf(QLatin1Char('/')));
    return value.mid(separator + 1);
}

std::optional<DbError> BuildSoundGrids(Program& program, SoundGrids& grids)
{
    const GameSettings& settings = program.settings;
    startGrid(grids.sounds, SoundGrid::Sounds, "Event");
    const auto& programRows = programSoundRows();
    for (int i = 0; i < int(programRows.size()); ++i)
        fillPathRow(grids.sounds, i + 1, QLatin1String(programRows[size_t(i)].caption),
            settings.*(programRows[size_t(i)].member));
    startGrid(grids.betweenInnings, SoundGrid::BetweenInnings, "Number");
    for (int n = 1; n <= BetweenInningsSoundCount; ++n)
        fillPathRow(grids.betweenInnings, n, QStringLiteral("Play List %1").arg(n), settings.Sound[size_t(n)]);

    // A failed load is remembered instead of ending the build, so the event grids are still set up
    // from what gameData holds and the caller gets four usable grids along with the error.
    std::optional<DbError> failed;
    try {
        // Must come before the event grids are filled, since they are drawn from the gameData it
        // loads into.
        LoadGamePlaySounds(*program.CommonDb, program.gameData);
    } catch (const DbError& error) {
        failed = error;
    }
    startGrid(grids.visitorSounds, SoundGrid::VisitorSounds, "Game Event");
    fillEventGrid(grids.visitorSounds, program.gameData, &EventSoundRow::visitor);
    startGrid(grids.homeSounds, SoundGrid::HomeSounds, "Game Event");
    fillEventGrid(grids.homeSounds, program.gameData, &EventSoundRow::home);
    return failed;
}

bool dropSoundFile(SoundGrids& grids, SoundGrid which, int row, const QString& fileName, const QString& dataPath)
{
    // A drop on the header counts as a drop on the first sound. Negative rows and rows past the
    // last sound are refused: an event grid has 26 sounds, so row 27 returns false and changes
    // nothing.
    if (row == 0)
        row = 1;
    if (row < 1 || row > soundRows(which))
        return false;
    GridModel& grid = grids.grid(which);
    grid.setText(row, SoundNameCol, fileName);
    grid.setCellAlignment(row, SoundNameCol, GridAlign::LeftCenter);
    // Name and path have to change together. The save reads only the path column of these grids,
    // so a new name alone would be shown but not stored.
    if (hasPathColumn(which))
        grid.setText(row, SoundPathCol, soundFilePath(dataPath, fileName));
    return true;
}

bool removeSoundFile(SoundGrids& grids, SoundGrid which, int row)
{
    // Unlike a drop, a removal on the header is refused and not moved to row 1, so it cannot clear
    // a sound the user did not point at.
    if (row < 1 || row > soundRows(which))
        return false;
    GridModel& grid = grids.grid(which);
    grid.setText(row, SoundNameCol, QString());
    // The path is cleared too, or the save would store the removed sound again.
    if (hasPathColumn(which))
        grid.setText(row, SoundPathCol, QString());
    return true;
}

QString soundFileOfRow(const SoundGrids& grids, SoundGrid which, int row, const QString& dataPath)
{
    if (row < 1 || row > soundRows(which))
        return QString();
    const GridModel& grid = grids.grid(which);
    // The held path is returned as it stands, so a file outside the sound folder can still be
    // previewed. It is empty when the row has no sound.
    if (hasPathColumn(which))
        return grid.text(row, SoundPathCol);
    const QString name = grid.text(row, SoundNameCol);
    // An empty name is answered separately, because joining it to the data path would give a path
    // that names no sound file.
    return name.isEmpty() ? QString() : soundFilePath(dataPath, name);
}
