// Reading the saved-game file, version 1, 2 or 3, into a SavedGame apart from the program.
#include "game/save/SavedGame.h"

#include "game/save/SaveFileLines.h"
#include "game/save/SavedExtrasReading.h"
#include "game/save/SavedGameExtras.h"
#include "game/save/SavedGameSeal.h"
#include "game/save/SavedPlayerLines.h"
#include "program/GameSettings.h"
#include "vocabulary/ChartNumbers.h"

namespace {

// The first line of the files written before the end record.
constexpr QLatin1StringView Version2FirstLine{"TPB-SAVE,2"};
// A club may hold hundreds of players and lineups (added by hand, a lineup for each of its games):
// the counts go as far as the game's 16-bit indexes. They keep a damaged count from asking for
// millions of lines.
constexpr int MaxPlayers = SavedGameMaxCount;
constexpr int MaxLines = SavedGameMaxCount;
// Bounds the real-life lines, which are passed over rather than stored. Each batting count stands
// for nine lines, so the largest skip for one side is 32767 * 9 = 294903.
constexpr int MaxActualLines = 32767;
// Limits each dimension of a score-sheet grid and also their product.
constexpr int MaxGridCells = 100000;

// How many lines each section holds for one side. The header gives the numbers, and readFile has
// nothing else to tell it where a section ends.
struct Counts {
    int batters = 0, pitchers = 0, lineups = 0, battingLines = 0, fieldingLines = 0, pitcherLines = 0, resting = 0,
        actualBatting = 0, actualPitching = 0;
};

// What the reading functions share. It holds references, so the reader, the saved game and the
// game must outlive it. The game is a separate reference because ReadGameStateLines reads into its
// caller's game rather than the one inside saved.
struct Reading {
    SaveLineReader& in;
    SavedGame& saved;
    GameState& game;
    std::array<Counts, 2> counts;
    // Filled from the header and used much later, when the cells are read.
    std::array<std::pair<int, int>, 5> gridSizes; // columns, rows
    // Matters to the both-sides-are-one-club test in readHeader; ReadGameStateLines doesn't read a
    // header and leaves the default.
    SavedGameKind kind = SavedGameKind::Scheduled;
};

Counts& countsOf(Reading& r, Side side)
{
    return r.counts[side == Side::Visitor ? 0 : 1];
}

int count(SaveLineReader& in, int max)
{
    return int(in.number(0, max));
}

// Reads one side's items from the header line. The items have no names, so the order of the calls
// is the format: one moved or left out shifts the meaning of all that follow. It neither starts
// nor ends the line, because both sides and the game's own items share it.
void readHeaderSide(Reading& r, Side side)
{
    SaveLineReader& in = r.in;
    GameSide& s = r.game.side(side);
    GameTeamRecord& team = s.Team;
    Counts& c = countsOf(r, side);
    const bool visitors = side == Side::Visitor;
    team.fullName = in.text();
    team.shortName = in.text();
    team.teamID = in.text();
    s.TeamIdx = in.integer<std::int32_t>();
    // Counted from 1: index 2 is the second lineup. Whether that lineup exists can't be tested
    // yet, as the lineups come later; readFile deals with it.
    s.LineupIdx = std::int16_t(in.number(0, MaxPlayers));
    team.divIdx = in.integer<std::uint8_t>();
    (visitors ? team.RdBackClr : team.HmBackClr) = in.integer<std::int32_t>();
    (visitors ? team.RdForeClr : team.HmForeClr) = in.integer<std::int32_t>();
    team.LogoPath = in.text();
    team.ImageFile = in.text();
    c.batters = count(in, MaxPlayers);
    c.pitchers = count(in, MaxPlayers);
    c.lineups = count(in, MaxPlayers);
    c.battingLines = count(in, MaxLines);
    c.fieldingLines = count(in, MaxLines);
    // The wins and losses stand between the counts in the file, so the counts can't be gathered
    // into one run.
    team.W = in.integer<std::int16_t>();
    team.L = in.integer<std::int16_t>();
    c.pitcherLines = count(in, MaxLines);
    c.resting = count(in, MaxLines);
    c.actualBatting = count(in, MaxActualLines);
    c.actualPitching = count(in, MaxActualLines);
    LineupDetails& d = s.LineupDetails;
    // The batter up and the runners are batting slots.
    d.BatterUp = std::uint8_t(in.number(0, 9));
    d.RunnerOnFirst = std::uint8_t(in.number(0, 9));
    d.RunnerOnSecond = std::uint8_t(in.number(0, 9));
    d.RunnerOnThird = std::uint8_t(in.number(0, 9));
    s.Runs = in.integer<std::int16_t>();
    s.Hits = in.integer<std::int16_t>();
    s.Errors = in.integer<std::int16_t>();
    s.LOB = in.integer<std::int16_t>();
}

// Reads the one long line that everything else rests on: the line counts and grid sizes taken here
// steer the rest of readFile.
void readHeader(Reading& r)
{
    SaveLineReader& in = r.in;
    in.nextLine();
    readHeaderSide(r, Side::Visitor);
    readHeaderSide(r, Side::Home);
    const GameTeamRecord& visitors = r.game.Visitor.Team;
    const GameTeamRecord& home = r.game.Home.Team;
    // An exhibition may pair a club with itself; a scheduled game never does.
    if (r.kind == SavedGameKind::Scheduled
        && (r.game.Visitor.TeamIdx == r.game.Home.TeamIdx
            || (!visitors.teamID.trimmed().isEmpty()
                && visitors.teamID.trimmed().compare(home.teamID.trimmed(), Qt::CaseInsensitive) == 0)))
        in.fail(QStringLiteral("both sides are one club (\"%1\", team %2, and \"%3\", team %4)")
                    .arg(visitors.teamID, QString::number(r.game.Visitor.TeamIdx), home.teamID,
                        QString::number(r.game.Home.TeamIdx)));
    // Just an exact "Y" turns the designated hitter on; other text, the empty one included, means
    // off.
    r.game.Home.Team.HomeDH = in.text() == QLatin1String("Y");
    r.saved.UseDH = r.game.Home.Team.HomeDH;
    r.saved.GameParkID = in.integer<std::int16_t>();
    in.text(); // the date: the pre-game window's date stands
    r.saved.GameDayNbr = in.integer<std::int16_t>();
    r.saved.CurrentGameID = in.integer<std::int32_t>();
    r.saved.LeagueCount = in.integer<std::uint8_t>();
    r.saved.SelectedEraID = in.integer<std::int16_t>();
    // Files written before the internet roles were kept hold two empty items here.
    r.saved.InternetHost = in.flag() != 0;
    // Empty, "V" or "H" is accepted; the control item below takes empty, "H" or "G".
    r.saved.GuestTeamSide = in.text();
    if (!r.saved.GuestTeamSide.isEmpty() && r.saved.GuestTeamSide != QLatin1String("V")
        && r.saved.GuestTeamSide != QLatin1String("H"))
        in.fail(QStringLiteral("the internet guest's side is \"%1\"").arg(r.saved.GuestTeamSide));
    r.saved.InternetControl = in.text();
    if (!r.saved.InternetControl.isEmpty() && r.saved.InternetControl != QLatin1String("H")
        && r.saved.InternetControl != QLatin1String("G"))
        in.fail(QStringLiteral("the internet control is \"%1\"").arg(r.saved.InternetControl));
    r.game.ActualTeamAB = in.integer<std::int32_t>();
    r.game.ActualTeamIPOuts = in.integer<std::int32_t>();
    r.game.Inning = std::uint8_t(in.number(1, 255));
    // Three outs are allowed, not just two, so a game kept after the third out can be read.
    r.game.Outs = std::uint8_t(in.number(0, 3));
    r.game.HalfInningRuns = in.integer<std::int16_t>();
    // Kept in a variable because the fault message quotes it when it names no side.
    const QString halfInning = in.text();
    if (const std::optional<Side> batting = sideFromLetter(halfInning))
        r.game.HalfInning = *batting;
    else
        in.fail(QStringLiteral("the half-inning is \"%1\"").arg(halfInning));
    // The name=value lines may name the sheet again; with none named, no sheet is refused below.
    r.game.play.SheetCode = chartSheetOfCode(in.text()).value_or(ChartSheet::None);
    // The file gives columns before rows, though the message states rows first.
    for (auto& [cols, rows] : r.gridSizes) {
        cols = int(in.number(0, MaxGridCells));
        rows = int(in.number(0, MaxGridCells));
        // Each number may be as large as 100000, and 100000 * 100000 doesn't fit in 32 bits, hence
        // the wider product. A grid of 400 by 300 passes both single limits but is refused here
        // for its 120000 cells.
        if (std::int64_t(cols) * rows > MaxGridCells)
            in.fail(QStringLiteral("a score-sheet grid of %1 by %2 cells").arg(rows).arg(cols));
    }
    in.endLine();
}

// Reads one line for the park, a line for each of its chart cells, then the same pair of sections
// for the era. ChartCells fixes the number of lines; the file doesn't state it.
void readBallparkAndEra(Reading& r)
{
    SaveLineReader& in = r.in;
    BallparkData& park = r.saved.Park;
    in.nextLine();
    park.ParkStadium = in.text();
    park.ParkCapacity = in.integer<std::int32_t>();
    park.ParkYearID = in.integer<std::int16_t>();
    // The order of this list is the order of the items in the file, not a matter of style.
    for (std::int16_t* value :
        {&park.ParkLFFence, &park.ParkCFFence, &park.ParkRFFence, &park.ParkAlleyLF, &park.ParkAlleyRF,
            &park.ParkDefAdjustment, &park.ParkPitcherTiredAdjustment, &park.ParkSecondWindAdjustment})
        *value = in.integer<std::int16_t>();
    park.ParkImagePath = in.text();
    park.ParkImageLoc = in.text();
    // Each position gives its top before its left.
    for (std::int32_t* value : {&park.ParkPos1Top, &park.ParkPos1Left, &park.ParkPos2Top, &park.ParkPos2Left,
             &park.ParkPos3Top, &park.ParkPos3Left, &park.ParkPos4Top, &park.ParkPos4Left, &park.ParkPos5Top,
             &park.ParkPos5Left, &park.ParkPos6Top, &park.ParkPos6Left, &park.ParkPos7Top, &park.ParkPos7Left,
             &park.ParkPos8Top, &park.ParkPos8Left, &park.ParkPos9Top, &park.ParkPos9Left, &park.ParkPosBatterLTop,
             &park.ParkPosBatterLLeft, &park.ParkPosBatterRTop, &park.ParkPosBatterRLeft, &park.ParkPosRunner1BTop,
             &park.ParkPosRunner1BLeft, &park.ParkPosRunner2BTop, &park.ParkPosRunner2BLeft, &park.ParkPosRunner3BTop,
             &park.ParkPosRunner3BLeft})
        *value = in.integer<std::int32_t>();
    in.endLine();
    // The chart cells are numbered from 1, so the loop includes ChartCells itself.
    for (int k = 1; k <= ChartCells; ++k) {
        in.nextLine();
        park.ParkRoll[k] = in.text();
        park.ParkRollColor[k] = in.integer<std::int32_t>();
        in.endLine();
    }
    YearEffectData& era = r.saved.Era;
    in.nextLine();
    era.EraId = in.integer<std::int32_t>();
    era.EraName = in.text();
    era.EraYearID = in.integer<std::int16_t>();
    era.EraDefAdjustment = in.integer<std::int16_t>();
    in.endLine();
    for (int k = 1; k <= ChartCells; ++k) {
        in.nextLine();
        era.EraRoll[k] = in.text();
        era.EraRollColor[k] = in.integer<std::int32_t>();
        in.endLine();
    }
}

// Lines the reader passes over: a resumed game reads the real-life lines again.
void skipLines(SaveLineReader& in, std::int64_t lines)
{
    // Moves on line by line without looking at the items; a count of zero passes over nothing.
    for (std::int64_t i = 0; i < lines; ++i)
        in.nextLine();
}

// Row counts of three charts. The fields they bound are called columns, but the fault messages
// speak of rows.
constexpr int MgrDecRows = 6;
constexpr int BuntChartRows = 4;
constexpr int StealChartRows = 18;

// The numbers the game uses as indexes must name what they index, wherever they came from.
void checkIndexes(Reading& r)
{
    // Runs after everything is read, because the extras can replace values the header had already
    // limited. A version 1 file doesn't set the chart rows at all, so the defaults in Play must
    // themselves pass these tests.
    SaveLineReader& in = r.in;
    const Play& play = r.game.play;
    if (play.SheetCode == ChartSheet::None)
        in.fail(QStringLiteral("no sheet is in force"));
    if (play.MgrDecColumn > MgrDecRows || (play.SheetCode == ChartSheet::MgrDecision && play.MgrDecColumn == 0))
        in.fail(QStringLiteral("the manager-decision row is %1").arg(play.MgrDecColumn));
    if (play.BuntChartColumn < 1 || play.BuntChartColumn > BuntChartRows)
        in.fail(QStringLiteral("the bunt chart's row is %1").arg(play.BuntChartColumn));
    if (play.StealChartColumn < 1 || play.StealChartColumn > StealChartRows)
        in.fail(QStringLiteral("the stolen-base chart's row is %1").arg(play.StealChartColumn));
    // Slot 0 passes and 9 is the last one allowed. The injured batter's slot goes through the same
    // test and shares its message.
    for (int slot : {play.StealRunnerFrom1B, play.StealRunnerFrom2B, play.StealRunnerFrom3B, play.InjuredBatterSlot})
        if (slot > 9)
            in.fail(QStringLiteral("a runner stealing from slot %1").arg(slot));
    for (Side side : BothSides) {
        const GameSide& s = r.game.side(side);
        const LineupDetails& d = s.LineupDetails;
        for (int slot : {int(d.BatterUp), int(d.RunnerOnFirst), int(d.RunnerOnSecond), int(d.RunnerOnThird)})
            if (slot > 9)
                in.fail(QStringLiteral("a runner or batter in slot %1").arg(slot));
        for (int slot : d.ScoredOnPlay)
            if (slot > 9)
                in.fail(QStringLiteral("a run scored from slot %1").arg(slot));
        // A side must have at least one pitcher line, so a count of zero in the header ends here.
        if (s.UsedPitchers.empty())
            in.fail(QStringLiteral("a side without a pitcher"));
        // Counted from 1, so an index equal to the size is good: with five pitchers, 5 passes and
        // 6 is refused. Zero passes too.
        for (const UsedPitcherSlot& pitcher : s.UsedPitchers)
            if (pitcher.StarterRecordIdx > s.Pitchers.size())
                in.fail(
                    QStringLiteral("a starter's record %1 of %2").arg(pitcher.StarterRecordIdx).arg(s.Pitchers.size()));
    }
}

// Reads the sections in the order they were written. Nothing in the file marks where one ends, so
// a wrong count or a changed order makes later lines be read as the wrong kind. Most sections
// cover both sides before the next one begins.
void readFile(Reading& r)
{
    SaveLineReader& in = r.in;
    const int version = r.saved.version;
    GameState& game = r.game;
    readHeader(r);
    in.nextLine();
    for (Side side : BothSides) {
        SideRoles& roles = game.Roles.side(side);
        roles.Lineups = in.flag() != 0;
        roles.Subs = in.flag() != 0;
        roles.Game = in.flag() != 0;
    }
    in.endLine();
    readBallparkAndEra(r);
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).batters; ++i)
            game.side(side).Batters.push_back(savedgame::readBatter(in, version));
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).pitchers; ++i)
            game.side(side).Pitchers.push_back(savedgame::readPitcher(in, version));
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).resting; ++i) {
            RestingPitcherEntry entry;
            in.nextLine();
            entry.playerName = in.text();
            entry.playerID = in.integer<std::int32_t>();
            entry.RestDaysLeft = in.integer<std::uint8_t>();
            in.endLine();
            game.side(side).RestingPitchers.push_back(entry);
        }
    // The lineups are read before the index is tested against them. With index 2 and one lineup
    // read, the list grows to two and the second is empty; index 0 adds nothing.
    for (Side side : BothSides) {
        GameSide& s = game.side(side);
        for (int i = 0; i < countsOf(r, side).lineups; ++i)
            s.Lineups.edit().push_back(savedgame::readLineup(in, version));
        // An index past the written lineups (an older writer put 2 for none) names an empty one.
        if (std::size_t(s.LineupIdx) > s.Lineups.size())
            s.Lineups.edit().resize(std::size_t(s.LineupIdx));
        s.StartLineupIdx = s.LineupIdx;
    }
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).battingLines; ++i)
            game.side(side).GameBatters.push_back(savedgame::readBattingLine(in));
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).fieldingLines; ++i)
            game.side(side).GameFielders.push_back(savedgame::readFieldingLine(in, version));
    for (Side side : BothSides) {
        GameSide& s = game.side(side);
        for (int i = 0; i < countsOf(r, side).pitcherLines; ++i)
            s.UsedPitchers.push_back(savedgame::readPitcherLine(in, version, s.LineupDetails));
    }
    // The sizes come from the header, in the same order as the grids.
    for (std::size_t g = 0; g < r.gridSizes.size(); ++g) {
        SavedScoreGrid& grid = r.saved.ScoreSheet[g];
        // A size pair is columns first, and the tie must keep that order.
        std::tie(grid.cols, grid.rows) = r.gridSizes[g];
        // One cell to a line: 3 columns and 2 rows take 6 lines, and a grid with a zero side takes
        // none. The header's limit keeps this product within int.
        for (int cell = 0; cell < grid.rows * grid.cols; ++cell) {
            in.nextLine();
            grid.cells.push_back(in.text());
            in.endLine();
        }
    }
    for (Side side : BothSides) {
        GameSide& s = game.side(side);
        // The file has all thirty lines for each side however short the game was, so the list is
        // sized first and the loop reads one line for each entry.
        s.RunsByInning.assign(RecordedInnings, 0);
        for (std::int16_t& runs : s.RunsByInning) {
            in.nextLine();
            runs = in.integer<std::int16_t>();
            in.endLine();
        }
    }
    // Sized before the loop, since the size decides how many lines are read.
    game.BetweenInningsSoundPlayed.assign(BetweenInningsSoundCount, false);
    for (std::size_t k = 0; k < game.BetweenInningsSoundPlayed.size(); ++k) {
        in.nextLine();
        game.BetweenInningsSoundPlayed[k] = in.flag() != 0;
        in.endLine();
    }
    // A batting count of 4 passes over 36 lines; a pitching count stands for one line each. The
    // lines must be passed over even though they are unused, as the playing time comes after them.
    for (Side side : BothSides)
        skipLines(in, std::int64_t(countsOf(r, side).actualBatting) * 9);
    for (Side side : BothSides)
        skipLines(in, countsOf(r, side).actualPitching);
    in.nextLine();
    // Tested as a double before it is narrowed to float; a negative time or one above 1e9 seconds
    // is a fault.
    const double seconds = in.real();
    if (seconds < 0 || seconds > 1e9)
        in.fail(QStringLiteral("a playing time of %1 seconds").arg(seconds));
    r.saved.GameTimeSeconds = float(seconds);
    in.endLine();
    if (version >= 2) {
        readSavedExtras(r.in, r.game, r.saved);
    } else {
        // In version 1 the playing time is the last line, so anything after it means the counts
        // and the lines don't agree.
        if (!in.atEnd())
            in.fail(QStringLiteral("lines after the playing time"));
        // The original resumes on the pitcher's chart for the batter up.
        game.play.SheetCode = ChartSheet::Pitcher;
    }
    // Must stay last: the sheet of a version 1 file is set just above, and the extras of later
    // versions are in place by now.
    checkIndexes(r);
}

} // namespace

// Reads name=value lines alone, without header or sections, into a game that already exists. On a
// fault in the lines the result carries the message and read is not set.
GameStateLinesRead ReadGameStateLines(const QStringList& lines, GameState& game)
{
    GameStateLinesRead result;
    // Joined into one block of bytes because SaveLineReader works on bytes, as it does for a whole
    // file.
    const QByteArray bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
    try {
        // Read into a scratch game first, so that a fault leaves the game as it was.
        for (GameState* target : {static_cast<GameState*>(nullptr), &game}) {
            // Both passes need a new reader, as the first pass uses its lines up. The null target
            // stands for the scratch game inside saved; the second pass repeats the same reading
            // on the caller's game.
            SaveLineReader in(bytes);
            SavedGame saved;
            Reading reading{in, saved, target ? *target : *saved.game, {}, {}};
            readSavedExtras(reading.in, reading.game, reading.saved);
            // The chart is all that is kept from saved; whatever else the lines put there goes
            // away with the pass.
            result.chart = saved.Chart;
        }
    } catch (const SaveFileFault& fault) {
        // The first pass meets the same lines as the second, so a fault in them ends the loop
        // before the caller's game is touched.
        result.fault = QString::fromStdString(fault.what());
        return result;
    }
    result.read = true;
    return result;
}

// Creates the game at once, because the code here dereferences it right after making a SavedGame.
SavedGame::SavedGame()
    : game(std::make_unique<GameState>())
{
}

// Finds the version from the first line, takes the seal off if there is one, and lets readFile do
// the rest. The result holds either a saved game or a fault text; after a fault the half-read game
// is dropped.
SavedGameParse ParseSavedGame(const QByteArray& bytes, SavedGameKind kind)
{
    SavedGameParse parse;
    auto saved = std::make_unique<SavedGame>();
    try {
        // This reader looks at the first line and no further. The real reading starts again from
        // the top with a second reader, since unsealing may give different bytes.
        SaveLineReader first(bytes);
        if (first.atEnd())
            first.fail(QStringLiteral("the file is empty"));
        first.nextLine();
        // Replaced below for a sealed file; the other versions are read from the bytes as they
        // came.
        QByteArray lines = bytes;
        if (first.lineText() == SavedGameFirstLine) {
            SealedLines sealed = unsealSavedGame(bytes);
            if (!sealed.lines)
                throw SaveFileFault(sealed.fault.toStdString());
            lines = *sealed.lines;
            saved->version = SavedGameVersion;
        } else if (first.lineText() == Version2FirstLine) {
            // Recognised by its first line alone; there is no seal to take off.
            saved->version = 2;
        } else if (first.lineText().startsWith(QLatin1String("TPB-SAVE,"))) {
            // The prefix is nine characters long, so "TPB-SAVE,7" is reported as version 7.
            first.fail(QStringLiteral("a saved game of a later version (%1)").arg(first.lineText().mid(9)));
        } else {
            // Version 1 has no line naming a version, so any other first line lands here and is
            // taken for the header.
            saved->version = 1;
        }
        SaveLineReader in(lines);
        // Passes over the version line. In version 1 the first line is already the header, and
        // skipping it would lose the counts.
        if (saved->version >= 2)
            in.nextLine();
        Reading reading{in, *saved, *saved->game, {}, {}, kind};
        readFile(reading);
    } catch (const SaveFileFault& fault) {
        parse.fault = QString::fromStdString(fault.what());
        return parse;
    }
    // Reached just when the whole file was read and its indexes passed.
    parse.saved = std::move(saved);
    return parse;
}
