// What each version of the saved-game file holds: what only the later version keeps comes back, a
// file of the original layout still resumes and plays to its end, and files without the later
// items (the internet roles, the positions played, the game's DH, a play's earned-run marks, the
// runners' pitchers) still read.
#include "game/save/SavedGameResumeFixture.h"

#include "game/record/BoxScoreProof.h"

#include <QFileInfo>

namespace saved_game_test {
namespace {

// Each test sets values on the fixture's game, writes it as bytes and, apart from the header test,
// reads those bytes back, either by resuming them into a second program or by parsing alone. Files
// of earlier layouts are made here from freshly written bytes, by cutting, blanking or replacing
// the items in question. The tests therefore lean on item positions and on the exact text of
// name=value lines, and a change to the writer's layout has to be carried into them. Where a test
// reads both forms, the full file goes first, so that a difference in the second reading comes
// from the edit alone.
TEST_F(SavedGameResume, WhatOnlyTheLaterVersionKeepsComesBack)
{
    prepare(5);
    // Rolling first gives the lineups, line score and chart the contents of a game under way, so
    // the comparisons below cover more than a freshly prepared game.
    for (int i = 0; i < 25; ++i)
        engine->playControl(PlayControl::roll());
    // g refers to the live game, not to a copy: what is set here is what SaveGame writes, and the
    // same object supplies the expected values after the resume.
    GameState& g = game();
    g.CompBuntedThisHalf = true;
    g.ErrorInHalfInning = true;
    g.play.BuntPlayCode = QStringLiteral("2K");
    g.play.PitcherModifier = QStringLiteral("BB");
    g.Visitor.LineupDetails.RunnerOnSecondReachedOnError = true;
    g.Home.GameFielders.front().GreatDefensivePlays = 2;
    UsedPitcherSlot& pitcher = g.Home.UsedPitchers.front();
    pitcher.PitcherAutoOuts = 3;
    pitcher.MustBeReplaced = pitcher.RestReminderShown = pitcher.BattingReminderShown = true;
    g.Visitor.PitcherBattedInning = 4;
    g.Home.DefenseChanged = g.Home.CloserIn = true;
    g.Home.AvailableStarters = 3;
    g.Visitor.Batters.front().IBB = 6;
    g.Visitor.Batters.front().CombinedPlayerID = 77;
    g.Home.Pitchers.front().IPOutsToday = 9;
    // A comma separates items and a quote bounds a text, so names holding both show that the
    // writer's quoting and the reader's unquoting match. The player and lineup names below do the
    // same on other kinds of line.
    g.Visitor.Team.fullName = QStringLiteral("The \"Big\" Club, Inc.");
    g.Home.GameBatters.front().PlayerName = QStringLiteral("O'Neil, \"Buck\"");
    g.Visitor.Lineups.edit().front().LineupName = QStringLiteral("vs \"L\", DH");
    g.Home.LineupIdx = 0;
    // Inning 33 lies far beyond a normal game; with the size check below it shows that the runs
    // come back by inning and that the list keeps its length.
    g.Home.setRunsInInning(33, 2);
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    // These bytes are also the expected answer of the last check, which writes the resumed game
    // again using this engine's stream position and game time. Nothing may roll or play between
    // the save and that check, or the two texts would differ.
    const QByteArray bytes = fakes.files->files.at(SavedGamePath(*program));

    auto later = secondProgram();
    MemoryGameFiles files;
    // The file goes under the second program's own path, in a separate store, so the resume can
    // draw only on these bytes and not on the first program's files.
    files.files[SavedGamePath(*later)] = bytes;
    ASSERT_TRUE(ResumeSavedGame(*later, files).resumed);
    const GameState& r = later->game;
    EXPECT_TRUE(r.CompBuntedThisHalf);
    EXPECT_TRUE(r.ErrorInHalfInning);
    EXPECT_EQ(r.play.BuntPlayCode, QStringLiteral("2K"));
    EXPECT_EQ(r.play.PitcherModifier, QStringLiteral("BB"));
    // The whole struct is compared, which takes in the RunnerOnSecondReachedOnError mark set above
    // along with everything the rolls left in it.
    EXPECT_TRUE(r.Visitor.LineupDetails == g.Visitor.LineupDetails);
    EXPECT_TRUE(r.Home.LineupDetails == g.Home.LineupDetails);
    EXPECT_EQ(r.Home.GameFielders.front().GreatDefensivePlays, 2);
    const UsedPitcherSlot& back = r.Home.UsedPitchers.front();
    EXPECT_EQ(back.PitcherAutoOuts, 3);
    EXPECT_TRUE(back.MustBeReplaced && back.RestReminderShown && back.BattingReminderShown);
    EXPECT_EQ(r.Visitor.PitcherBattedInning, 4);
    EXPECT_TRUE(r.Home.DefenseChanged && r.Home.CloserIn);
    EXPECT_EQ(r.Home.AvailableStarters, 3);
    // Nothing above sets the tendencies; they are those the game was prepared with, and this
    // layout carries them in the file itself.
    EXPECT_EQ(r.Home.Tendencies, g.Home.Tendencies);
    EXPECT_EQ(r.Visitor.Batters.front().IBB, 6);
    EXPECT_EQ(r.Visitor.Batters.front().CombinedPlayerID, 77);
    EXPECT_EQ(r.Home.Pitchers.front().IPOutsToday, 9);
    EXPECT_EQ(r.Visitor.Team.fullName, g.Visitor.Team.fullName);
    EXPECT_EQ(r.Home.GameBatters.front().PlayerName, g.Home.GameBatters.front().PlayerName);
    EXPECT_EQ(r.Visitor.Lineups.front().LineupName, g.Visitor.Lineups.front().LineupName);
    EXPECT_EQ(r.Home.LineupIdx, 0) << "an index is kept as it was";
    EXPECT_EQ(r.Home.runsInInning(33), 2);
    EXPECT_EQ(r.Home.RunsByInning.size(), g.Home.RunsByInning.size());
    const ChartCellGrid& chart = r.activeChart.grid();
    // Equal dimensions are asserted first because the loops below run over the resumed chart's
    // rows: a chart that came back empty would otherwise pass without one cell being compared.
    ASSERT_EQ(chart.rows(), g.activeChart.grid().rows());
    ASSERT_EQ(chart.cols(), g.activeChart.grid().cols());
    for (int row = 0; row < chart.rows(); ++row)
        for (int number = 10; number <= 39; ++number) {
            EXPECT_EQ(r.activeChart.cellText(row, number), g.activeChart.cellText(row, number));
            EXPECT_EQ(r.activeChart.cellColor(row, number), g.activeChart.cellColor(row, number));
        }
    // Whatever the reader leaves out, the writer would write differently.
    EXPECT_EQ(FormatSavedGame(*later, engine->seams().random->position(), float(g.GameTimeSeconds)), bytes);
}

// Drops what only the later version writes: the first line, the trailing items and the
// name=value lines.
QByteArray asOriginalLayout(const QByteArray& bytes)
{
    // Maps a line's item count to the count it is cut to, so a line of 9 items keeps its first 7
    // and any count not listed passes unchanged. The count is all that identifies the kind of
    // line, so a writer change that adds an item to one of these lines needs a new key here.
    const std::map<int, int> trimmed = {{95, 86}, {94, 82}, {9, 7}, {15, 14}, {27, 23}};
    QList<QByteArray> out;
    const QList<QByteArray> lines = bytes.split('\n');
    // Starting at 1 is what drops the version line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // The carriage return comes off before the tests and the count, so that an empty line is
        // seen as empty; it is put back when the line is added to the output.
        line.chop(line.endsWith('\r') ? 1 : 0);
        // A line that opens with a quote is kept even if it holds an equals sign, since that sign
        // may be part of a name. The empty test also removes the piece that splitting leaves after
        // the last line feed.
        if (line.isEmpty() || (!line.startsWith('"') && line.contains('=')) || line.startsWith("TPB-END,"))
            continue;
        // splitItems leaves the quotes on each item, so joining with commas gives the line back as
        // it was written, less the items cut.
        QList<QByteArray> items = splitItems(line);
        const auto trim = trimmed.find(int(items.size()));
        if (trim != trimmed.end())
            items = items.mid(0, trim->second);
        out << items.join(',') + '\r';
    }
    // join puts line feeds only between lines, so the last line needs its own.
    return out.join('\n') + '\n';
}

// One second program goes through both outcomes in turn: first a refusal while the club's manager
// row is gone, then a resume once it is back. The success therefore also shows that a refused
// resume leaves the program fit for another try.
TEST_F(SavedGameResume, AFileOfTheOriginalLayoutResumesAndPlaysToItsEndAndOneWithoutItsManagerIsRefused)
{
    prepare(4);
    for (int i = 0; i < 60; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    QByteArray original = asOriginalLayout(fakes.files->files.at(path()));
    // The original wrote 2 for a side with no lineup in use and no lineup groups beyond its count.
    {
        QList<QByteArray> lines = original.split('\n');
        // Splitting at plain commas is enough for this edit: joining restores a comma inside a
        // later text, and only one before item 4 would shift the index.
        QList<QByteArray> header = lines[0].split(',');
        // The lineup in use is set one past the count, so with one lineup the item reads 2. The
        // resume is expected to answer with an extra lineup, which the size check below looks for.
        header[4] = QByteArray::number(game().Visitor.Lineups.size() + 1);
        lines[0] = header.join(',');
        original = lines.join('\n');
    }
    auto later = secondProgram();
    // Set before the resume and checked after it: the name already in the program must survive the
    // reading of the file.
    later->game.Visitor.TeamName = QStringLiteral("Visiting Club (VIS)");
    MemoryGameFiles files;
    files.files[SavedGamePath(*later)] = original;

    // The original keeps no tendencies: they come from the club's row, which must be there.
    Database& season = *later->season.SeasonDb;
    season.execute("CREATE TEMP TABLE kept AS SELECT * FROM ComputerManager WHERE teamID = ?", {home.teamId});
    // The row was copied to a temporary table first, so it can be put back unchanged for the
    // second attempt.
    season.execute("DELETE FROM ComputerManager WHERE teamID = ?", {home.teamId});
    const ResumeOutcome refused = ResumeSavedGame(*later, files);
    EXPECT_FALSE(refused.resumed);
    // The message names the file without its folder, hence fileName() on the path.
    EXPECT_EQ(refused.message,
        "The saved game \"" + QFileInfo(SavedGamePath(*later)).fileName()
            + "\" cannot be resumed: Computer Manager data error - contact Tarquel.");
    season.execute("INSERT INTO ComputerManager SELECT * FROM kept");

    const ResumeOutcome outcome = ResumeSavedGame(*later, files);
    ASSERT_TRUE(outcome.resumed) << outcome.message.toStdString();
    // With no stream to continue from, the engine built below has to be given a generator of its
    // own.
    EXPECT_FALSE(outcome.random) << "the original keeps no stream";
    EXPECT_EQ(later->game.Visitor.Lineups.size(), game().Visitor.Lineups.size() + 1);
    EXPECT_EQ(later->game.Visitor.TeamName, QStringLiteral("Visiting Club (VIS)"));
    EXPECT_EQ(later->game.Visitor.LineupDetails.BatterUp, game().Visitor.LineupDetails.BatterUp);
    // The line score's auto-out texts are worked out again, with the park's and year's adjustments.
    EXPECT_EQ(gameDump(later->game).section('\n', 4).toStdString(), gameDump(game()).section('\n', 4).toStdString());

    GameSeams seams = FakeGameSeams::make(fakes);
    // A fixed seed makes the rest of the game the same on every run, so a failure can be repeated.
    seams.random = std::make_unique<SeededGameRandom>(99);
    GameEngine resumed(*later, std::move(seams));
    // The new engine shares nothing with the fixture's engine, so play resolution is registered on
    // it too, before it resumes and plays.
    registerPlayResolution(resumed);
    resumed.resume();
    playToEnd(resumed);
    EXPECT_TRUE(later->game.GameIsOver);
    // The faults are joined into one text and compared with an empty one, so a failure prints them
    // all instead of a mere count.
    EXPECT_EQ(FinishedGameFaults(later->game).join('\n').toStdString(), "");
}

TEST_F(SavedGameResume, TheHeaderHoldsItsItemsAndAnExhibitionsDateIsABlank)
{
    pregame().ExhibitionGame = true;
    game().Home.Team.fullName = QStringLiteral("Home, \"the\" Club");
    QByteArray header = FormatSavedGame(*program, std::nullopt, 0).split('\n').at(1);
    header.chop(1);
    const QList<QByteArray> items = splitItems(header);
    // The club's name holds a comma, so a split that ignored quotes would give more than 85 items
    // and move every position after the name.
    ASSERT_EQ(items.size(), 85);
    // Inside a quoted text each quote is written twice, while the comma stays as it is.
    EXPECT_EQ(items[29], QByteArray("\"Home, \"\"the\"\" Club\""));
    // The item is one space within quotes, not an empty text.
    EXPECT_EQ(items[60], QByteArray("\" \""));
}

TEST_F(SavedGameResume, TheInternetRolesAreKeptAndAFileWithoutThemStillReads)
{
    prepare(3);
    program->app.InternetHost = true;
    program->net.GuestTeamSide = QStringLiteral("H");
    program->net.InternetControl = QStringLiteral("G");
    const QByteArray withRoles = asVersion2(FormatSavedGame(*program, std::nullopt, 0));
    const SavedGameParse parse = ParseSavedGame(withRoles);
    ASSERT_TRUE(parse.saved) << parse.fault.toStdString();
    EXPECT_TRUE(parse.saved->InternetHost);
    EXPECT_EQ(parse.saved->GuestTeamSide, "H");
    EXPECT_EQ(parse.saved->InternetControl, "G");

    QList<QByteArray> lines = withRoles.split('\n');
    QList<QByteArray> header = splitItems(lines[1]);
    // These three checks pin the positions that withItems overwrites; if the header gains an item
    // before them, the test stops here instead of spoiling some other item.
    ASSERT_EQ(header[65], "\"Y\"");
    ASSERT_EQ(header[66], "\"H\"");
    ASSERT_EQ(header[67], "\"G\"");
    // Each call edits fresh copies of the header and lines, so one case's changes do not carry
    // over to the next.
    const auto withItems = [&](const QByteArray& host, const QByteArray& side, const QByteArray& control) {
        QList<QByteArray> items = header;
        items[65] = host;
        items[66] = side;
        items[67] = control;
        QList<QByteArray> changed = lines;
        changed[1] = items.join(',');
        return changed.join('\n');
    };
    // As the program wrote it before it kept the roles: two empty items.
    const SavedGameParse before = ParseSavedGame(withItems("\"N\"", "\"\"", "\"\""));
    ASSERT_TRUE(before.saved) << before.fault.toStdString();
    EXPECT_FALSE(before.saved->InternetHost);
    EXPECT_TRUE(before.saved->GuestTeamSide.isEmpty());
    EXPECT_TRUE(before.saved->InternetControl.isEmpty());
    // Each pair spoils one value: a side of X beside a control that was accepted above, then a
    // control written as a word where a letter is kept. std::pair deduces plain pointers from the
    // literals, which lets texts of different lengths share one list.
    for (const auto& [side, control] : {std::pair{"\"X\"", "\"G\""}, std::pair{"\"V\"", "\"Guest\""}}) {
        const SavedGameParse refused = ParseSavedGame(withItems("\"Y\"", side, control));
        EXPECT_FALSE(refused.saved) << side << control;
        // The fault must speak of the internet items, so a file refused for some unrelated reason
        // does not pass.
        EXPECT_TRUE(refused.fault.contains(QStringLiteral("internet"))) << refused.fault.toStdString();
    }
}

TEST_F(SavedGameResume, TheRealLifeLinesKeepThePositionsPlayedAndFilesWithBlankSlotsStillRead)
{
    prepare(3);
    ActualBattingUsage batting;
    batting.playerID = QStringLiteral("smithjo01");
    batting.AB = 400;
    batting.G = 120;
    batting.vsLeft.AB = 100;
    // 0.5 and the 0.75 below are exact in binary, so the text checks further down do not depend on
    // rounding.
    batting.vsLeft.OBP = 0.5;
    batting.vsRight.AB = 300;
    batting.vsRight.OPS = 0.75;
    batting.FieldingPOS[0] = QStringLiteral("SS");
    batting.FieldingG[0] = 100;
    batting.FieldingPOS[1] = QStringLiteral("C ");
    batting.FieldingG[1] = 20;
    // A one-letter position is written padded to two characters, as "P ", and a slot left unset as
    // two blanks with 0 games.
    batting.FieldingPOS[2] = QStringLiteral("P");
    batting.FieldingG[2] = 1;
    game().Visitor.ActualStats = {batting};
    game().Visitor.ActualPitchingStats = {ActualPitchingUsage{QStringLiteral("jonesbo01")}};
    const QByteArray bytes = FormatSavedGame(*program, std::nullopt, 754.5F);
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    // The closing quote and comma are part of the search text, so only a line whose whole first
    // item is this player's ID matches.
    const auto found = std::find_if(
        lines.begin(), lines.end(), [](const QByteArray& line) { return line.startsWith("\"smithjo01\","); });
    ASSERT_NE(found, lines.end());
    // This index is used again on the earlier form of the file, so it holds only while asVersion2
    // keeps every line in its place.
    const qsizetype first = found - lines.begin();
    const QList<QByteArray> items = splitItems(lines[first]);
    ASSERT_EQ(items.size(), 24);
    EXPECT_EQ(items[7], "100"); // vsLeftAB, and again as item 15
    EXPECT_EQ(items[11], "0.5");
    EXPECT_EQ(items[14], "100");
    EXPECT_EQ(items[21], "0.75");
    EXPECT_EQ(items[23], "120");
    // The eight slots follow the player's line directly, one to a line: three filled here and five
    // blank.
    const QList<QByteArray> positions = lines.mid(first + 1, 8);
    const QList<QByteArray> expected
        = {"\"SS\",100", "\"C \",20", "\"P \",1", "\"  \",0", "\"  \",0", "\"  \",0", "\"  \",0", "\"  \",0"};
    EXPECT_EQ(positions, expected);
    EXPECT_TRUE(ParseSavedGame(bytes).saved);

    // As the program wrote these lines before: a shorter first line and eight blank slots.
    QList<QByteArray> earlier = asVersion2(bytes).split('\n');
    // Seven items are kept and nine added, 16 in place of 24. The at-bats against each hand, 100
    // and 300, are each followed by three zeros, and the 120 games close the line.
    earlier[first] = splitItems(lines[first]).mid(0, 7).join(',') + ",100,0,0,0,300,0,0,0,120\r";
    for (qsizetype i = first + 1; i <= first + 8; ++i)
        earlier[i] = "\"  \",0\r";
    const SavedGameParse parse = ParseSavedGame(earlier.join('\n'));
    ASSERT_TRUE(parse.saved) << parse.fault.toStdString();
    // Exact equality works for the float because 754.5 has an exact binary form.
    EXPECT_EQ(parse.saved->GameTimeSeconds, 754.5F);
}

TEST_F(SavedGameResume, TheGameKeepsItsOwnDHAndAFileWithoutItTakesTheHomeClubsFlag)
{
    prepare(3);
    const struct {
        // The two cases where the flags differ carry the proof: they show whether the game's own
        // item or the club's flag was used. The order matters as well, since the last case leaves
        // the game's DH off for the check after the loop.
        bool homeClubDH, gameUsesDH;
    } cases[] = {{false, true}, {true, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        game().Home.Team.HomeDH = c.homeClubDH;
        pregame().UseDH = c.gameUsesDH;
        const QByteArray bytes = FormatSavedGame(*program, std::nullopt, 0);
        const SavedGameParse parse = ParseSavedGame(bytes);
        ASSERT_TRUE(parse.saved) << parse.fault.toStdString();
        EXPECT_EQ(parse.saved->UseDH, c.gameUsesDH) << c.homeClubDH;
        EXPECT_EQ(parse.saved->game->Home.Team.HomeDH, c.homeClubDH);

        QByteArray earlier = asVersion2(bytes);
        // True is written as -1 and false as 0. The text begins with the line feed before the item
        // and ends with its carriage return, so replacing it with nothing removes one whole line
        // and leaves its neighbours intact.
        const char* line = c.gameUsesDH ? "\nUseDH=-1\r" : "\nUseDH=0\r";
        // The first count finds a UseDH line of any value, the second the expected value; without
        // them a replace that matched nothing would leave the item in the file.
        ASSERT_EQ(earlier.count("\nUseDH="), 1);
        ASSERT_EQ(earlier.count(line), 1);
        earlier.replace(line, "");
        const SavedGameParse before = ParseSavedGame(earlier);
        ASSERT_TRUE(before.saved) << before.fault.toStdString();
        EXPECT_EQ(before.saved->UseDH, c.homeClubDH);
    }
    QByteArray marked = asVersion2(FormatSavedGame(*program, std::nullopt, 0));
    // The loop ended with UseDH off, so the line to change reads 0. A value of 2 is neither of the
    // two written forms and must be refused, not taken as true.
    marked.replace("\nUseDH=0\r", "\nUseDH=2\r");
    EXPECT_FALSE(ParseSavedGame(marked).saved);
}

// A play under way keeps which of its runs were earned and the runners thrown out that the box
// score has still to take; a file written before the marks takes the play's earned runs as its first.
TEST_F(SavedGameResume, APlayUnderWayKeepsItsEarnedRunMarksAndAFileWithoutThemTakesTheFirstRuns)
{
    prepare(3);
    Play& play = game().play;
    play.RunsOnPlay = 3;
    play.EarnedRunsOnPlay = 2;
    // The lowest bit is the first run: 0b101 marks the first and third of three runs as earned,
    // two bits to agree with EarnedRunsOnPlay.
    play.EarnedRunsMask = 0b101;
    play.RunnersThrownOutOnPlay = 1;
    QByteArray bytes = asVersion2(FormatSavedGame(*program, std::nullopt, 0));
    const SavedGameParse parse = ParseSavedGame(bytes);
    ASSERT_TRUE(parse.saved) << parse.fault.toStdString();
    EXPECT_EQ(parse.saved->game->play.EarnedRunsMask, 0b101);
    EXPECT_EQ(parse.saved->game->play.RunnersThrownOutOnPlay, 1);

    // The mask is written in decimal, so 0b101 appears as 5.
    ASSERT_EQ(bytes.count("\nPlay.EarnedRunsMask=5\r"), 1);
    bytes.replace("\nPlay.EarnedRunsMask=5\r", "");
    const SavedGameParse before = ParseSavedGame(bytes);
    ASSERT_TRUE(before.saved) << before.fault.toStdString();
    // With two earned runs and no mask, the first two bits are set: 0b011, or 3. The mask saved
    // above was 5, so the two ways of reading cannot be confused.
    EXPECT_EQ(before.saved->game->play.EarnedRunsMask, 0b011);
}

// Each runner keeps the pitcher who answers for him; a file written before the marks names none,
// and the runners are then answered for in the order they stand.
TEST_F(SavedGameResume, EachRunnerKeepsHisPitcherAndAFileWithoutThemNamesNone)
{
    prepare(3);
    LineupDetails& batting = game().side(game().battingSide()).LineupDetails;
    // Second base is given no pitcher, and the two pitchers differ, so marks read back onto the
    // wrong base would show.
    batting.RunnerOnFirst = 4;
    batting.RunnerOnFirstPitcher = 1;
    batting.RunnerOnThird = 2;
    batting.RunnerOnThirdPitcher = 2;
    QByteArray bytes = asVersion2(FormatSavedGame(*program, std::nullopt, 0));
    const SavedGameParse parse = ParseSavedGame(bytes);
    ASSERT_TRUE(parse.saved) << parse.fault.toStdString();
    const LineupDetails& read = parse.saved->game->side(game().battingSide()).LineupDetails;
    EXPECT_EQ(read.RunnerOnFirstPitcher, 1);
    EXPECT_EQ(read.RunnerOnSecondPitcher, 0);
    EXPECT_EQ(read.RunnerOnThirdPitcher, 2);

    QList<QByteArray> lines = bytes.split('\n');
    const qsizetype all = lines.size();
    // Both parts of the test are needed: the runners' other lines, such as the reached-on-error
    // marks, must stay in the file.
    lines.removeIf([](const QByteArray& line) { return line.contains("Pitcher=") && line.contains(".RunnerOn"); });
    ASSERT_EQ(all - lines.size(), 6) << "three bases of each side";
    const SavedGameParse before = ParseSavedGame(lines.join('\n'));
    ASSERT_TRUE(before.saved) << before.fault.toStdString();
    const LineupDetails& unmarked = before.saved->game->side(game().battingSide()).LineupDetails;
    // The runner himself is still on first; only the name of his pitcher is gone.
    EXPECT_EQ(unmarked.RunnerOnFirst, 4);
    EXPECT_EQ(unmarked.RunnerOnFirstPitcher, 0);
    EXPECT_EQ(unmarked.RunnerOnThirdPitcher, 0);
}

} // namespace
} // namespace saved_game_test
