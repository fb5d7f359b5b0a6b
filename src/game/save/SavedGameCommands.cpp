// Saving, resuming and deleting the saved game of the game the program is set up for.
#include "game/save/SavedGame.h"

#include "game/data/ChartLoaders.h"
#include "game/data/DefensiveEra.h"
#include "game/posting/PostingContext.h"
#include "game/save/SavedPicturesHere.h"
#include "game/seams/GameSeams.h"
#include "game/setup/CmTendencies.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/TeamData.h"
#include "platform/db/Database.h"
#include "program/Program.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace {

// Without a slash lastIndexOf() gives -1, so mid(0) returns the whole path; "a/b.sav" gives
// "b.sav". It looks for forward slashes only, so it must get the path before toNativeSeparators()
// changes it for display.
QString fileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// Each saved grid must hold rows * cols texts, since the cells are read by position without a
// check of the list's length.
void PutSavedScoreSheet(ScoreSheet& sheet, const std::array<SavedScoreGrid, 5>& saved)
{
    // The order of this list must match that of SavedGame::ScoreSheet, because the two are paired
    // by index and the alignment rules below go by the same index.
    sheet.reset();
    GridModel* grids[]
        = {&sheet.Teams, &sheet.VisitorBatters, &sheet.VisitorPitchers, &sheet.HomeBatters, &sheet.HomePitchers};
    for (std::size_t g = 0; g < saved.size(); ++g) {
        GridModel& grid = *grids[g];
        const SavedScoreGrid& cells = saved[g];
        // The size is set before any text is put in, so that each cell written below exists.
        grid.setCols(cells.cols);
        grid.setRows(cells.rows);
        const bool teams = g == 0;
        const bool batters = g == 1 || g == 3;
        for (int row = 0; row < cells.rows; ++row)
            for (int col = 0; col < cells.cols; ++col) {
                // Left-aligned are columns 0 and 1 of the teams grid, column 4 of the batters'
                // grids and column 0 of the pitchers' grids; the other columns are centred.
                const bool left = teams ? col <= 1 : batters ? col == 4 : col == 0;
                // The texts run row by row: with 6 columns, row 2 and column 3 are at 2 * 6 + 3 =
                // 15.
                grid.setText(row, col, cells.cells[std::size_t(row * cells.cols + col)]);
                grid.setCellAlignment(row, col, left ? GridAlign::LeftTop : GridAlign::CenterTop);
            }
    }
    // This overwrites the wrap setting of both batters' looks, so a caller with saved looks to
    // restore must do it after this call, as ResumeSavedGame does.
    sheet.VisitorBattersLook.WordWrap = sheet.HomeBattersLook.WordWrap = true;
}

namespace {

// Copies field by field instead of assigning the whole record, because the file holds only part of
// it and a full assignment would replace the remaining fields with values that were not read. A
// park field added to the file needs a line here too, or it is read and then dropped.
void putPark(BallparkData& park, const BallparkData& saved)
{
    park.ParkStadium = saved.ParkStadium;
    park.ParkCapacity = saved.ParkCapacity;
    park.ParkYearID = saved.ParkYearID;
    park.ParkLFFence = saved.ParkLFFence;
    park.ParkCFFence = saved.ParkCFFence;
    park.ParkRFFence = saved.ParkRFFence;
    park.ParkAlleyLF = saved.ParkAlleyLF;
    park.ParkAlleyRF = saved.ParkAlleyRF;
    park.ParkDefAdjustment = saved.ParkDefAdjustment;
    park.ParkPitcherTiredAdjustment = saved.ParkPitcherTiredAdjustment;
    park.ParkSecondWindAdjustment = saved.ParkSecondWindAdjustment;
    park.ParkImagePath = saved.ParkImagePath;
    park.ParkImageLoc = saved.ParkImageLoc;
    park.ParkRoll = saved.ParkRoll;
    park.ParkRollColor = saved.ParkRollColor;
    // The list works because all these members have one type; a field of another type has to be
    // copied by a line of its own above.
    for (auto member : {&BallparkData::ParkPos1Top, &BallparkData::ParkPos1Left, &BallparkData::ParkPos2Top,
             &BallparkData::ParkPos2Left, &BallparkData::ParkPos3Top, &BallparkData::ParkPos3Left,
             &BallparkData::ParkPos4Top, &BallparkData::ParkPos4Left, &BallparkData::ParkPos5Top,
             &BallparkData::ParkPos5Left, &BallparkData::ParkPos6Top, &BallparkData::ParkPos6Left,
             &BallparkData::ParkPos7Top, &BallparkData::ParkPos7Left, &BallparkData::ParkPos8Top,
             &BallparkData::ParkPos8Left, &BallparkData::ParkPos9Top, &BallparkData::ParkPos9Left,
             &BallparkData::ParkPosBatterLTop, &BallparkData::ParkPosBatterLLeft, &BallparkData::ParkPosBatterRTop,
             &BallparkData::ParkPosBatterRLeft, &BallparkData::ParkPosRunner1BTop, &BallparkData::ParkPosRunner1BLeft,
             &BallparkData::ParkPosRunner2BTop, &BallparkData::ParkPosRunner2BLeft, &BallparkData::ParkPosRunner3BTop,
             &BallparkData::ParkPosRunner3BLeft})
        park.*member = saved.*member;
}

// Like putPark, touches just the fields named here, so a year-effect field newly held by the file
// must be added to the list to reach the program.
void putEra(YearEffectData& era, const YearEffectData& saved)
{
    era.EraId = saved.EraId;
    era.EraName = saved.EraName;
    era.EraYearID = saved.EraYearID;
    era.EraDefAdjustment = saved.EraDefAdjustment;
    era.EraRoll = saved.EraRoll;
    era.EraRollColor = saved.EraRollColor;
}

// The game-wide state of a resumed game: what the file holds, and the rest as at a new game.
void putGame(GameState& game, GameState& saved, int version)
{
    // The whole side is assigned at the end of each pass. What a version-1 game must keep from the
    // set-up is therefore first copied from the target into the source, which is why the saved
    // game is not const; done after the assignment, those values would already be lost.
    for (Side side : BothSides) {
        GameSide& target = game.side(side);
        GameSide& source = saved.side(side);
        if (version < 2) {
            // Kept from the set-up: the team's name as the pre-game window wrote it, the
            // computer manager's tendencies (read again below) and the game counts.
            source.TeamName = target.TeamName;
            source.GamesPlayed = target.GamesPlayed;
            source.SeasonGamesPlayed = target.SeasonGamesPlayed;
            source.TourneyGamesPlayed = target.TourneyGamesPlayed;
            source.SeriesWins = target.SeriesWins;
            source.LineupNbr = target.LineupNbr;
        }
        target = source;
    }
    game.HalfInning = saved.HalfInning;
    game.Inning = saved.Inning;
    game.Outs = saved.Outs;
    game.HalfInningRuns = saved.HalfInningRuns;
    game.HomeNinthNotPlayed = saved.HomeNinthNotPlayed;
    // A resumed game is by definition still being played, so the end flags are cleared here, while
    // GameOverPending is restored because the play in progress may depend on it.
    game.GameIsOver = false;
    game.GameCannotGoOn.clear();
    game.GameOverPending = saved.GameOverPending;
    game.InGameLineupChange = true;
    game.LineupScreenOpen = false;
    // A version-1 file leaves this off whatever the parsed state says.
    game.StaminaCheckDue = version >= 2 && saved.StaminaCheckDue;
    game.ErrorInHalfInning = saved.ErrorInHalfInning;
    game.CompBuntedThisHalf = saved.CompBuntedThisHalf;
    game.ReplacementRequired = saved.ReplacementRequired;
    game.SkipNextBatterAdvance = saved.SkipNextBatterAdvance;
    game.CompMgrSubstitutionMade = saved.CompMgrSubstitutionMade;
    game.SkippedFieldingCredits = saved.SkippedFieldingCredits;
    game.PitcherRestReminderPending = saved.PitcherRestReminderPending;
    game.PitcherBattingReminderPending = saved.PitcherBattingReminderPending;
    game.ReminderText = saved.ReminderText;
    game.UnattendedStopText = saved.UnattendedStopText;
    game.ActualTeamAB = saved.ActualTeamAB;
    game.ActualTeamIPOuts = saved.ActualTeamIPOuts;
    game.BetweenInningsSoundPlayed = saved.BetweenInningsSoundPlayed;
    // These two describe a running engine, not the game. Set from a saved state they would claim
    // work that no engine is doing after a resume.
    game.AutoThrowDue = false;
    game.EngineBusy = false;
    game.Roles = saved.Roles;
    // A version-1 file has no second set of roles, so the roles in force serve for both.
    game.SavedRoles = version < 2 ? saved.Roles : saved.SavedRoles;
    game.Modes = GameModes{};
    // Brings back the throw in progress as a whole, so a game saved in the middle of a play goes
    // on from that point.
    game.play = saved.play;
    // The play-by-play starts afresh; the names a later sentence reads come back, and whether
    // unattended games are narrated stays as it is.
    game.pbp.PlayByPlayText.clear();
    game.pbp.PlayByPlayEvent.clear();
    game.pbp.LineupChangeTeam.clear();
    game.pbp.LineupChangePlayer.clear();
    game.pbp.LineupChangePosition.clear();
    game.pbp.RunnerName = saved.pbp.RunnerName;
    game.pbp.InjuredPlayerName = saved.pbp.InjuredPlayerName;
    game.pbp.InjuredTeamName = saved.pbp.InjuredTeamName;
    game.animationMemory = saved.animationMemory;
    game.scoreSheet.VisitorPitchersLook = saved.scoreSheet.VisitorPitchersLook;
    game.scoreSheet.HomePitchersLook = saved.scoreSheet.HomePitchersLook;
}

} // namespace

// The sheet must be started at the saved size first: the widths and cells that follow are
// addressed within that size, and the current row is set afterwards so that it replaces whatever
// row a fresh sheet begins on.
void PutSavedChart(ActiveChart& chart, const SavedChart& saved)
{
    chart.startSheet(saved.rows, saved.cols);
    ChartCellGrid& grid = chart.grid();
    chart.currentRow = saved.currentRow;
    // Columns without an entry keep the width that the started sheet gave them.
    for (const auto& [col, twips] : saved.widths)
        grid.setColWidth(col, twips);
    // Colours and alignment are applied only where the file held them. Colour 0 is a real value,
    // which is why the colours are optionals and not tested against 0; alignment uses -1 for "not
    // held", so 0 and above are put in.
    for (const auto& [at, cell] : saved.cells) {
        const auto [row, col] = at;
        grid.setText(row, col, cell.text);
        if (cell.back)
            grid.setCellBackColor(row, col, *cell.back);
        if (cell.fore)
            grid.setCellForeColor(row, col, *cell.fore);
        if (cell.align >= 0)
            grid.setCellAlignment(row, col, GridAlign(cell.align));
    }
}

namespace {

// Why the file's clubs cannot be this season's: a team index the season's teams do not hold, or
// one that is another club there (the file of another season). Nothing when both are found.
std::optional<QString> unknownClub(Database& season, const GameState& saved, bool tourneyTeams)
{
    // Tournament teams live in a table of their own, so the same index can mean another club
    // there. The caller decides which table applies.
    const QString table = PostingTables::forMode(tourneyTeams).teams;
    for (Side side : BothSides) {
        const GameSide& s = saved.side(side);
        const QString which = side == Side::Visitor ? QStringLiteral("visiting") : QStringLiteral("home");
        Recordset rs = season.openRecordset(
            QStringLiteral("SELECT teamID FROM %1 WHERE TeamIdx = ?").arg(quoteIdentifier(table)), {s.TeamIdx});
        // No row and more than one row are both refused, since neither names a single club.
        if (rs.recordCount() != 1)
            return QStringLiteral("its %1 club \"%2\" is team %3, which this season does not have")
                .arg(which, s.Team.teamID, QString::number(s.TeamIdx));
        // A null ID becomes an empty text and so counts as a different club unless the file's ID
        // is empty too. Blanks at the ends and letter case do not matter: "bos " matches "BOS".
        const QString stored = rs.field(0).orIfNull(QString()).toText().trimmed();
        if (stored.compare(s.Team.teamID.trimmed(), Qt::CaseInsensitive) != 0)
            return QStringLiteral("its %1 club \"%2\" is team %3, which is \"%4\" in this season")
                .arg(which, s.Team.teamID, QString::number(s.TeamIdx), stored);
    }
    return std::nullopt;
}

// The players of the file's rosters that their club's rows no longer hold (deleted, or moved
// to another club since the game was saved), as "name (player N) of the CLUB". Any of them may
// still play: posted, their lines would reach the game logs and fielding rows with no season row.
// A game's rosters are the club's season rows in a tournament too (its rows only overlay them).
QStringList playersGone(Database& season, const GameState& saved)
{
    const PostingTables tables = PostingTables::forMode(false);
    // Fetches all IDs of one club from one table in a single query, so that each roster is checked
    // against a set instead of asking the database once per player.
    const auto clubsPlayers = [&](const QString& table, const QString& teamID) {
        QSet<std::int32_t> ids;
        for (Recordset rs = season.openRecordset(
                 QStringLiteral("SELECT playerID FROM %1 WHERE TRIM(teamID) = ?").arg(quoteIdentifier(table)),
                 {teamID});
             !rs.eof(); rs.moveNext())
            ids.insert(std::int32_t(rs.field(0).orIfNull(0).toLong()));
        return ids;
    };
    // Gathers every absent player instead of stopping at the first, so that the message can name
    // them all.
    QStringList gone;
    const auto check = [&](const QSet<std::int32_t>& held, const QString& teamID, std::int32_t playerID,
                           const QString& name) {
        if (!held.contains(playerID))
            gone << QStringLiteral("%1 (player %2) of the %3").arg(name.trimmed(), QString::number(playerID), teamID);
    };
    for (Side side : BothSides) {
        const GameSide& s = saved.side(side);
        const QString teamID = s.Team.teamID.trimmed();
        // Batters and pitchers are held against their own tables: a pitcher whose row is only
        // among the batters still counts as gone. Somebody absent from both tables and on both
        // rosters is listed twice.
        const QSet<std::int32_t> batters = clubsPlayers(tables.batters, teamID);
        const QSet<std::int32_t> pitchers = clubsPlayers(tables.pitchers, teamID);
        for (const BatterRecord& batter : s.Batters)
            check(batters, teamID, batter.playerID, batter.playerName);
        for (const PitcherRecord& pitcher : s.Pitchers)
            check(pitchers, teamID, pitcher.playerID, pitcher.playerName);
    }
    return gone;
}

// The clubs the schedule now gives the game the file is named after, when they are not the file's:
// a file left by a removed schedule or tournament whose numbers came back with other clubs. Posted,
// it would charge its clubs with a game the schedule gives to others.
std::optional<QString> otherClubsNow(Database& season, const GameState& saved, bool tourneyMode, std::int32_t gameId)
{
    const PostingTables tables = PostingTables::forMode(tourneyMode);
    // The two inner queries fetch the clubs' IDs for the message only; the decision rests on the
    // team indexes. They give null for an index the teams table lacks, which club() below turns
    // into "team N".
    Recordset rs = season.openRecordset(QStringLiteral("SELECT s.VisitorTeamIndex, s.HomeTeamIndex, "
                                                       "(SELECT teamID FROM %1 WHERE TeamIdx = s.VisitorTeamIndex), "
                                                       "(SELECT teamID FROM %1 WHERE TeamIdx = s.HomeTeamIndex) "
                                                       "FROM %2 s WHERE s.GameID = ? ORDER BY s.rowid")
                                            .arg(quoteIdentifier(tables.teams), quoteIdentifier(tables.schedule)),
        {gameId});
    // A game the schedule does not list raises no objection here.
    if (rs.empty())
        return std::nullopt;
    rs.moveFirst();
    const std::int32_t visitors = rs.field(0).orIfNull(0).toLong();
    const std::int32_t home = rs.field(1).orIfNull(0).toLong();
    // A zero index means the schedule names no club for that side, so there is nothing to compare.
    // Sides count as well as clubs: a file with team 3 at team 7 is refused when the schedule has
    // 7 at 3, and also when it has 3 at 9.
    if (visitors == 0 || home == 0 || (visitors == saved.Visitor.TeamIdx && home == saved.Home.TeamIdx))
        return std::nullopt;
    const auto club = [](const Value& id, std::int32_t teamIdx) {
        const QString text = id.orIfNull(QString()).toText().trimmed();
        return text.isEmpty() ? QStringLiteral("team %1").arg(teamIdx) : QStringLiteral("\"%1\"").arg(text);
    };
    return QStringLiteral("it is \"%1\" at \"%2\", and game %3 is %4 at %5 now")
        .arg(saved.Visitor.Team.teamID.trimmed(), saved.Home.Team.teamID.trimmed(), QString::number(gameId),
            club(rs.field(2), visitors), club(rs.field(3), home));
}

} // namespace

// Saving, resuming and deleting all find the file through this function, so the season name, the
// game ID and the exhibition mark must be the same at each of those calls for them to meet on one
// file.
QString SavedGamePath(const Program& program)
{
    return SavedGameFile(program.app.DataPath, program.season.ActiveSeasonName, program.pregame.CurrentGameID,
        program.pregame.ExhibitionGame);
}

SaveOutcome SaveGame(Program& program, GameSeams& seams)
{
    GameState& game = program.game;
    // A clock that reads less than the start time counts as no time played instead of shortening
    // the game.
    const double played = std::max(0.0, seams.clock->seconds() - game.GameStartClock);
    // Worked out afresh from the start time at each save, so saving twice does not count the same
    // minutes twice. With a start at 100, a clock at 1900.4 and 600 seconds carried from an
    // earlier sitting, the result is 1800 + 600 = 2400.
    game.GameTimeSeconds = std::int32_t(std::lround(played)) + game.CarriedGameSeconds;
    const QString path = SavedGamePath(program);
    const QByteArray bytes = FormatSavedGame(program, seams.random->position(), float(game.GameTimeSeconds));
    // A file its own resume would refuse is no saved game: the person keeps playing instead.
    const SavedGameParse readBack
        = ParseSavedGame(bytes, program.pregame.ExhibitionGame ? SavedGameKind::Exhibition : SavedGameKind::Scheduled);
    if (!readBack.saved)
        return {false,
            QStringLiteral("The game could not be saved to \"%1\": the saved copy could not be read back (%2). The "
                           "game is still open; the saved copy that was there before, if any, is unchanged.")
                .arg(path, readBack.fault)};
    // The write comes last, after the text has been proved readable, so a text that fails the
    // parse does not touch an older copy.
    if (!seams.files->write(path, bytes))
        return {false,
            QStringLiteral("The game could not be saved to \"%1\". The game is still open; the saved copy "
                           "that was there before, if any, is unchanged.")
                .arg(path)};
    return {true, {}};
}

// Reads and parses the file, holds its clubs, schedule entry and players against the open season,
// and then moves the parsed state into the program. The checks stand ahead of the first assignment
// to the program, so a file they refuse leaves the game in memory as it was; a new check of the
// file belongs with them.
ResumeOutcome ResumeSavedGame(Program& program, GameFiles& files)
{
    const QString path = SavedGamePath(program);
    const std::optional<QByteArray> bytes = files.read(path);
    if (!bytes)
        return {false, QStringLiteral("The saved game \"%1\" could not be read.").arg(path), {}};
    SavedGameParse parse
        = ParseSavedGame(*bytes, program.pregame.ExhibitionGame ? SavedGameKind::Exhibition : SavedGameKind::Scheduled);
    // The file is kept as it is; the person needs to know where it is to play the game afresh.
    if (!parse.saved)
        return {false,
            QStringLiteral("The saved game \"%1\" is damaged and cannot be resumed (%2).\n\nThe file is "
                           "kept as it is. To play this game from its start, remove \"%3\".")
                .arg(fileName(path), parse.fault, QDir::toNativeSeparators(path)),
            {}};
    SavedGame& saved = *parse.saved;
    // Without an open season there is nothing to compare the file with, and these checks are
    // passed over.
    if (program.season.SeasonDb) {
        // An exhibition game uses the regular teams even while a tournament is on, so both
        // conditions are needed to pick the tournament's tables.
        const bool tourneyTeams = program.rules.TourneyMode != 0 && !program.pregame.ExhibitionGame;
        if (const auto problem = unknownClub(*program.season.SeasonDb, *saved.game, tourneyTeams))
            return {false, QStringLiteral("The saved game \"%1\" cannot be resumed: %2.").arg(fileName(path), *problem),
                {}};
        // Exhibition games have no schedule entry to agree with.
        if (!program.pregame.ExhibitionGame)
            if (const auto other
                = otherClubsNow(*program.season.SeasonDb, *saved.game, tourneyTeams, program.pregame.CurrentGameID))
                return {false,
                    QStringLiteral("The saved game \"%1\" cannot be resumed: %2.\n\nThe file is kept as it is. To "
                                   "play this game from its start, remove \"%3\".")
                        .arg(fileName(path), *other, QDir::toNativeSeparators(path)),
                    {}};
        // An exhibition game is not posted: its players may play it wherever they are now.
        if (!program.pregame.ExhibitionGame)
            if (const QStringList gone = playersGone(*program.season.SeasonDb, *saved.game); !gone.isEmpty())
                return {false,
                    QStringLiteral("The saved game \"%1\" cannot be resumed: it holds players their clubs no longer "
                                   "have: %2.\n\nThe file is kept as it is. To play this game from its start, "
                                   "remove \"%3\".")
                        .arg(fileName(path), gone.join(QStringLiteral(", ")), QDir::toNativeSeparators(path)),
                    {}};
    }

    // From here on the program is being changed. The set-up values go in first because later steps
    // read them, such as the defensive era, which is loaded for SelectedEraID.
    PreGame& pregame = program.pregame;
    pregame.GameParkID = saved.GameParkID;
    pregame.GameDayNbr = saved.GameDayNbr;
    pregame.CurrentGameID = saved.CurrentGameID;
    pregame.LeagueCount = saved.LeagueCount;
    pregame.SelectedEraID = saved.SelectedEraID;
    pregame.UseDH = saved.UseDH;
    // Any other resume leaves the program's internet roles alone, whatever the file says of them.
    if (pregame.InternetResume) {
        // The host resumes an internet game: the guest manages the side it managed before.
        program.net.GuestTeamSide = saved.GuestTeamSide;
        program.net.InternetControl = saved.InternetControl;
    }
    putPark(program.gameData, saved.Park);
    putEra(program.gameData, saved.Era);
    GameState& game = program.game;
    // Must come before the usage, era scales and lineup details are loaded, since those work on
    // the sides that this call puts in place.
    putGame(game, *saved.game, saved.version);
    PutSavedScoreSheet(game.scoreSheet, saved.ScoreSheet);
    // Done after PutSavedScoreSheet, which turns word wrap on in both looks and would otherwise
    // overwrite the saved setting. A version-1 game keeps the looks from that call.
    if (saved.version >= 2) {
        game.scoreSheet.VisitorBattersLook = saved.game->scoreSheet.VisitorBattersLook;
        game.scoreSheet.HomeBattersLook = saved.game->scoreSheet.HomeBattersLook;
    }
    // SaveGame adds the clock's time to these seconds: a game saved at 1800 and played for 600
    // more is next saved at 2400.
    game.CarriedGameSeconds = std::int32_t(std::lround(saved.GameTimeSeconds));
    game.GameTimeSeconds = game.CarriedGameSeconds;
    findSavedPicturesHere(game, program.gameData, program.app.DataPath);

    Database& common = *program.CommonDb;
    // The cast limits the assignment to the defensive-era part of the game data, so the park and
    // year effect put in above stay. When no era is found, the data in memory is kept.
    if (program.rules.DefChartEraID == 1)
        if (auto era = LoadDefensiveEra(common, pregame.SelectedEraID))
            static_cast<DefensiveEraData&>(program.gameData) = *era;
    LoadPlayCharts(common, program.gameData, program.rules.UseYellowXInjuryChart != 0);
    LoadGamePlaySounds(common, program.gameData);
    // These readers need the restored sides, and the season's database to read from; with no
    // season open both are left out.
    if (program.season.SeasonDb) {
        for (Side side : BothSides) {
            ReloadActualUsage(game, game.side(side), *program.season.SeasonDb);
            ReloadEraScales(program, game.side(side));
        }
    }
    // Only for version 1: with a later file these calls would replace the restored lineup details
    // and manager state with rebuilt ones.
    if (saved.version < 2) {
        // The original keeps neither the lineup details nor the computer manager's state.
        for (Side side : BothSides)
            GetLineupDetails(program, side);
        // A second loop, so that the lineup details of both sides are complete before either
        // side's manager is set up.
        for (Side side : BothSides) {
            // The roles are the ones putGame restored from the file. A side for which neither Game
            // nor Subs is set has no computer manager and needs no tendencies.
            const SideRoles& roles = game.Roles.side(side);
            if (!roles.Game && !roles.Subs)
                continue;
            // Without its row the side would be managed by whatever tendencies were left in memory.
            if (program.season.SeasonDb)
                if (const std::optional<Prompt> refused = GetComputerMgr(game, *program.season.SeasonDb, side))
                    return {false,
                        QStringLiteral("The saved game \"%1\" cannot be resumed: %2.")
                            .arg(fileName(path), refused->text),
                        {}};
            CountAvailableStarters(game, pregame, side);
        }
    }
    // A file without a chart leaves this step out, and the outcome's last value tells the caller,
    // who must then resume without a chart in force.
    if (saved.Chart)
        PutSavedChart(game.activeChart, *saved.Chart);
    // The stream position is only handed back; the caller has to make the engine's random stream
    // from it, or the game goes on with other throws.
    return {true, {}, saved.Random, saved.Chart.has_value()};
}

// No file to remove counts as success, so this can be called after a game that was not saved, or
// twice in a row. The outcome is false only when remove() itself reports a failure.
FileRemoval DeleteSavedGame(const Program& program, GameFiles& files)
{
    const QString path = SavedGamePath(program);
    if (!files.exists(path))
        return {true, {}};
    return files.remove(path);
}
