// Saving a game at its input points and resuming it in a later session: the resumed game ends
// as the unbroken game does, throw for throw; a damaged file is refused and changes nothing; an
// original-layout file still resumes; a failed save keeps the older copy.
#include "game/data/GameRosters.h"
#include "game/record/BoxScoreProof.h"
#include "game/save/SavedGameFixture.h"
#include "game/seams/GameSeams.h"

namespace saved_game_test {
namespace {

// Where the header holds each side's team number; its club's teamID is the item before.
constexpr int VisitorTeamIdxItem = 3;
constexpr int HomeTeamIdxItem = 32;

// The file as the version before the end record wrote it.
QByteArray asVersion2(QByteArray bytes)
{
    bytes.replace("TPB-SAVE,3\r\n", "TPB-SAVE,2\r\n");
    bytes.chop(bytes.size() - bytes.lastIndexOf("TPB-END,"));
    return bytes;
}

// The items of a line, split at commas outside quotes, quotes kept.
QList<QByteArray> splitItems(const QByteArray& line)
{
    QList<QByteArray> items;
    QByteArray item;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            items << item;
            item.clear();
        } else {
            item += c;
        }
    }
    items << item;
    return items;
}

struct Snapshot {
    QString label;
    QByteArray bytes;
    std::size_t rollsBefore = 0;
};

class SavedGameResume : public SavedGames {
protected:
    QString path() const { return SavedGamePath(*program); }

    // Plays the game of `seed` to its end, saving at the first input point of each kind the
    // test names and at every 40th; the game's own end is the unbroken game.
    std::vector<Snapshot> playSaving(std::uint64_t seed, QStringList& kindsSeen)
    {
        prepare(seed);
        std::vector<Snapshot> snapshots;
        int inputs = 0;
        auto save = [&](const QString& label) {
            const QString before = gameDump(game());
            const SaveOutcome outcome = SaveGame(*program, engine->seams());
            ASSERT_TRUE(outcome.saved) << outcome.message.toStdString();
            EXPECT_EQ(gameDump(game()), before) << "saving changes nothing";
            snapshots.push_back({label, fakes.files->files.at(path()), rolls.size()});
            if (!kindsSeen.contains(label))
                kindsSeen << label;
        };
        QStringList saved;
        playToEnd(*engine, [&] {
            ++inputs;
            const GameState& g = game();
            const LineupDetails& bases = g.batting().LineupDetails;
            const bool runnerOnError = bases.RunnerOnFirstReachedOnError || bases.RunnerOnSecondReachedOnError
                || bases.RunnerOnThirdReachedOnError;
            const std::pair<bool, QString> kinds[] = {
                {bases.RunnerOnFirst != 0 && bases.RunnerOnThird != 0, "runners on first and third"},
                {g.ErrorInHalfInning, "after an error"},
                {runnerOnError, "a runner who reached on an error"},
                {g.play.SheetCode == ChartSheet::MgrDecision, "on the manager-decision chart"},
                {g.play.SheetCode == ChartSheet::Batter, "on the batter's chart"},
                {g.play.SheetCode == ChartSheet::WalkStrikeout, "on the walk and strikeout chart"},
                {inputs % 40 == 0, QStringLiteral("input %1").arg(inputs)},
            };
            for (const auto& [holds, label] : kinds)
                if (holds && !saved.contains(label)) {
                    saved << label;
                    save(label);
                }
        });
        return snapshots;
    }
};

TEST_F(SavedGameResume, AResumedGameEndsAsTheUnbrokenGameThrowForThrow)
{
    QStringList kindsSeen;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
        rolls.clear();
        ClearGameRosters(game());
        game().ErrorInHalfInning = game().HomeNinthNotPlayed = false;
        for (Side side : BothSides) {
            GameSide& team = game().side(side);
            team.LineupDetails.RunnerOnFirst = team.LineupDetails.RunnerOnSecond = 0;
            team.LineupDetails.RunnerOnThird = 0;
            team.Runs = team.Hits = team.Errors = team.LOB = 0;
            team.RunsByInning.clear();
        }
        const std::vector<Snapshot> snapshots = playSaving(seed, kindsSeen);
        ASSERT_TRUE(game().GameIsOver);
        const QString unbroken = gameDump(game());
        for (const Snapshot& snapshot : snapshots) {
            SCOPED_TRACE(snapshot.label.toStdString());
            auto later = secondProgram();
            MemoryGameFiles files;
            files.files[SavedGamePath(*later)] = snapshot.bytes;
            std::vector<int> resumedRolls(rolls.begin(), rolls.begin() + std::ptrdiff_t(snapshot.rollsBefore));
            resumeAndFinish(*later, files, resumedRolls);
            EXPECT_EQ(resumedRolls, rolls);
            EXPECT_EQ(gameDump(later->game).toStdString(), unbroken.toStdString());
            EXPECT_EQ(FinishedGameFaults(later->game).join('\n').toStdString(), "");
        }
    }
    for (const char* kind : {"runners on first and third", "after an error", "a runner who reached on an error",
             "on the manager-decision chart", "on the batter's chart"})
        EXPECT_TRUE(kindsSeen.contains(QLatin1String(kind))) << kind << " was never saved";
}

TEST_F(SavedGameResume, WhatOnlyTheLaterVersionKeepsComesBack)
{
    prepare(5);
    for (int i = 0; i < 25; ++i)
        engine->playControl(PlayControl::roll());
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
    g.Visitor.Team.fullName = QStringLiteral("The \"Big\" Club, Inc.");
    g.Home.GameBatters.front().PlayerName = QStringLiteral("O'Neil, \"Buck\"");
    g.Visitor.Lineups.edit().front().LineupName = QStringLiteral("vs \"L\", DH");
    g.Home.LineupIdx = 0;
    g.Home.setRunsInInning(33, 2);
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray bytes = fakes.files->files.at(SavedGamePath(*program));

    auto later = secondProgram();
    MemoryGameFiles files;
    files.files[SavedGamePath(*later)] = bytes;
    ASSERT_TRUE(ResumeSavedGame(*later, files).resumed);
    const GameState& r = later->game;
    EXPECT_TRUE(r.CompBuntedThisHalf);
    EXPECT_TRUE(r.ErrorInHalfInning);
    EXPECT_EQ(r.play.BuntPlayCode, QStringLiteral("2K"));
    EXPECT_EQ(r.play.PitcherModifier, QStringLiteral("BB"));
    EXPECT_TRUE(r.Visitor.LineupDetails == g.Visitor.LineupDetails);
    EXPECT_TRUE(r.Home.LineupDetails == g.Home.LineupDetails);
    EXPECT_EQ(r.Home.GameFielders.front().GreatDefensivePlays, 2);
    const UsedPitcherSlot& back = r.Home.UsedPitchers.front();
    EXPECT_EQ(back.PitcherAutoOuts, 3);
    EXPECT_TRUE(back.MustBeReplaced && back.RestReminderShown && back.BattingReminderShown);
    EXPECT_EQ(r.Visitor.PitcherBattedInning, 4);
    EXPECT_TRUE(r.Home.DefenseChanged && r.Home.CloserIn);
    EXPECT_EQ(r.Home.AvailableStarters, 3);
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

TEST_F(SavedGameResume, ADamagedOrShortFileIsRefusedAndChangesNothing)
{
    prepare(2);
    for (int i = 0; i < 30; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    // The checks of each item, on the file as the version before the end record wrote it.
    const QByteArray good = asVersion2(fakes.files->files.at(path()));
    const QList<QByteArray> lines = good.split('\n');

    auto later = secondProgram();
    MemoryGameFiles files;
    const QString laterPath = SavedGamePath(*later);
    files.files[laterPath] = good;
    ASSERT_TRUE(ResumeSavedGame(*later, files).resumed);
    const QString before = gameDump(later->game);
    const QString parkBefore = later->gameData.ParkStadium;

    auto cut = [&](qsizetype keepLines) { return lines.mid(0, keepLines).join('\n') + '\n'; };
    // The playing time is the line before the first name=value line.
    qsizetype timeIndex = 0;
    while (timeIndex < lines.size() && !(lines[timeIndex].contains('=') && !lines[timeIndex].startsWith('"')))
        ++timeIndex;
    --timeIndex;
    QByteArray wrongKind = good;
    wrongKind.replace(lines[1].left(lines[1].indexOf(',')), "12"); // a number where the team's name is
    QByteArray hugeCount = lines.mid(0, 1).join('\n');
    {
        QList<QByteArray> header = lines[1].split(',');
        header[10] = "30000"; // the visitors' batters
        QList<QByteArray> changed = lines;
        changed[1] = header.join(',');
        hugeCount = changed.join('\n');
    }
    // The file with one name=value line given another value.
    auto withExtra = [](const QByteArray& base, const QByteArray& name, const QByteArray& value) {
        QList<QByteArray> changed = base.split('\n');
        for (QByteArray& line : changed)
            if (line.startsWith(name + '='))
                line = name + '=' + value + '\r';
        return changed.join('\n');
    };
    QByteArray laterVersion = good;
    laterVersion.replace("TPB-SAVE,2", "TPB-SAVE,4");
    // The header with the sides' items changed: the visitors' number or club given to the home side.
    auto withHeaderItem = [&](int item, int from) {
        QList<QByteArray> header = splitItems(lines[1].chopped(1));
        header[item] = header[from];
        QList<QByteArray> changed = lines;
        changed[1] = header.join(',') + '\r';
        return changed.join('\n');
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"empty", QByteArray()},
        {"first line only", cut(1)},
        {"header cut in the middle", lines[0] + '\n' + lines[1].left(lines[1].size() / 2) + "\r\n"},
        {"cut in the players", cut(500)},
        {"cut before the playing time", cut(timeIndex)},
        {"cut in the middle of a line", good.left(good.size() / 2)},
        {"a number where a text belongs", wrongKind},
        {"a count the file does not hold", hugeCount},
        {"a name=value of the wrong kind", withExtra(good, "Play.ChartRoll", "x")},
        {"a runner in no batting slot", withExtra(good, "Visitor.LineupDetails.RunnerOnFirst", "12")},
        {"a sheet that does not exist", withExtra(good, "Play.SheetCode", "\"Q\"")},
        {"no sheet in force", withExtra(good, "Play.SheetCode", "\"\"")},
        {"a previous sheet that does not exist", withExtra(good, "Play.PreviousSheetCode", "\"Q\"")},
        {"the manager-decision chart without its row",
            withExtra(withExtra(good, "Play.MgrDecColumn", "0"), "Play.SheetCode", "\"M\"")},
        {"a chart in force too large", withExtra(good, "ActiveChart.Rows", "99")},
        {"a chart cell outside the chart", withExtra(good, "ActiveChart.Width.2", "-5")},
        {"a run scored from no slot", withExtra(good, "Home.LineupDetails.ScoredOnPlay.2", "200")},
        {"a later version", laterVersion},
        {"both sides one team", withHeaderItem(HomeTeamIdxItem, VisitorTeamIdxItem)},
        {"both sides one club", withHeaderItem(HomeTeamIdxItem - 1, VisitorTeamIdxItem - 1)},
    };
    for (const auto& d : damaged) {
        files.files[laterPath] = d.bytes;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        EXPECT_FALSE(outcome.resumed) << d.name;
        EXPECT_TRUE(outcome.message.contains(QLatin1String("cannot be resumed"))) << d.name;
        EXPECT_EQ(gameDump(later->game), before) << d.name;
        EXPECT_EQ(later->gameData.ParkStadium, parkBefore) << d.name;
    }
    files.files.clear();
    const ResumeOutcome missing = ResumeSavedGame(*later, files);
    EXPECT_FALSE(missing.resumed);
    EXPECT_TRUE(missing.message.contains(QLatin1String("could not be read")));
}

TEST_F(SavedGameResume, AFileThatIsNotWholeIsRefusedAndAnOlderVersionStillResumes)
{
    prepare(6);
    for (int i = 0; i < 40; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray good = fakes.files->files.at(path());
    ASSERT_TRUE(good.startsWith("TPB-SAVE,3\r\n"));
    QList<QByteArray> lines = good.split('\n');
    lines.removeLast(); // after the last line end
    qsizetype firstExtra = 0;
    while (!(lines[firstExtra].contains('=') && !lines[firstExtra].startsWith('"')))
        ++firstExtra;
    const qsizetype endRecord = lines.size() - 1;
    ASSERT_TRUE(lines[endRecord].startsWith("TPB-END,"));

    auto later = secondProgram();
    MemoryGameFiles files;
    const QString laterPath = SavedGamePath(*later);
    auto refused = [&](const QByteArray& bytes) {
        files.files[laterPath] = bytes;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        return !outcome.resumed && outcome.message.contains("cannot be resumed");
    };
    auto joined = [](const QList<QByteArray>& kept) { return kept.join('\n') + '\n'; };

    // Cut at any line end, the name=value part included, it is refused.
    for (qsizetype keep = 1; keep < lines.size(); ++keep)
        EXPECT_TRUE(refused(joined(lines.mid(0, keep)))) << "cut after line " << keep;
    const qsizetype mid = (firstExtra + endRecord) / 2;
    QList<QByteArray> dropped = lines;
    dropped.removeAt(mid);
    QList<QByteArray> doubled = lines;
    doubled.insert(mid, lines[mid]);
    QList<QByteArray> swapped = lines;
    swapped.swapItemsAt(mid, mid + 1);
    QList<QByteArray> changed = lines;
    changed[mid].insert(changed[mid].indexOf('=') + 1, '1');
    QList<QByteArray> miscounted = lines;
    miscounted[endRecord] = "TPB-END,3," + lines[endRecord].split(',').value(2);
    QList<QByteArray> noChecksum = lines;
    noChecksum[endRecord] = "TPB-END,x";
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"a name=value line dropped", joined(dropped)},
        {"a line twice", joined(doubled)},
        {"two lines swapped", joined(swapped)},
        {"a value changed", joined(changed)},
        {"an end record miscounting", joined(miscounted)},
        {"an end record without its checksum", joined(noChecksum)},
        {"a player's line dropped",
            [&] {
                QList<QByteArray> early = lines;
                early.removeAt(firstExtra / 2);
                return joined(early);
            }()},
    };
    for (const auto& d : damaged)
        EXPECT_TRUE(refused(d.bytes)) << d.name;

    // Whole, with its line ends changed to LF, it resumes; so does the same game in version 2.
    QByteArray unixLines = good;
    unixLines.replace("\r\n", "\n");
    for (const QByteArray& whole : {good, unixLines, asVersion2(good)}) {
        files.files[laterPath] = whole;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        EXPECT_TRUE(outcome.resumed) << outcome.message.toStdString();
    }
}

TEST_F(SavedGameResume, AFileNamingAClubThisSeasonDoesNotHaveIsRefusedBeforePlay)
{
    prepare(2);
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QList<QByteArray> lines = asVersion2(fakes.files->files.at(path())).split('\n');
    auto withHeaderItem = [&](int item, const QByteArray& value) {
        QList<QByteArray> header = splitItems(lines[1].chopped(1));
        header[item] = value;
        QList<QByteArray> changed = lines;
        changed[1] = header.join(',') + '\r';
        return changed.join('\n');
    };
    auto later = secondProgram();
    const QString before = gameDump(later->game);
    MemoryGameFiles files;
    const QString laterPath = SavedGamePath(*later);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"a team number the season lacks", withHeaderItem(HomeTeamIdxItem, "999"), "which this season does not have"},
        {"another club under the number", withHeaderItem(VisitorTeamIdxItem - 1, "\"XYZ\""), "in this season"},
    };
    for (const auto& c : cases) {
        files.files[laterPath] = c.bytes;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        EXPECT_FALSE(outcome.resumed) << c.name;
        EXPECT_TRUE(outcome.message.contains(laterPath.section('/', -1))) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(c.why)) << outcome.message.toStdString();
        EXPECT_EQ(gameDump(later->game), before) << c.name;
    }
}

// A file left by a removed schedule or tournament whose game numbers came back with other clubs:
// resumed, its clubs' game would be posted as the game the schedule gives to others.
TEST_F(SavedGameResume, AFileOfAGameTheScheduleNowGivesToOtherClubsIsRefused)
{
    const GameReadyTeam third = addGameReadyTeam(db(), "THR", "Third Club", {{"ParkID", 3}});
    db().execute("INSERT INTO TourneyTeams (TeamIdx, teamID, fullName, shortName) SELECT TeamIdx, teamID, fullName, "
                 "shortName FROM ZOLTTeams");
    pregame().CurrentGameID = 7;
    prepare(3);
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray bytes = fakes.files->files.at(path());
    const struct {
        const char* name;
        bool tourney;
        qint32 visitors, home;
        const char* refusal; // empty: the game resumes
    } cases[] = {
        {"the same clubs", false, visitors.teamIdx, home.teamIdx, ""},
        {"another visiting club", false, third.teamIdx, home.teamIdx,
            R"(is "VIS" at "HOM", and game 7 is "THR" at "HOM" now)"},
        {"the sides turned round", false, home.teamIdx, visitors.teamIdx, R"(and game 7 is "HOM" at "VIS" now)"},
        {"a tournament's game of the same clubs", true, visitors.teamIdx, home.teamIdx, ""},
        {"a tournament's game of other clubs", true, third.teamIdx, visitors.teamIdx,
            R"(and game 7 is "THR" at "VIS" now)"},
    };
    for (const auto& c : cases) {
        db().execute("DELETE FROM Schedule");
        db().execute("DELETE FROM TourneySchedule");
        db().execute(QStringLiteral("INSERT INTO %1 (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex) VALUES (7, "
                                    "'05/10/1985', ?, ?)")
                         .arg(c.tourney ? "TourneySchedule" : "Schedule"),
            {c.visitors, c.home});
        auto later = secondProgram();
        later->rules.TourneyMode = c.tourney ? -1 : 0;
        const QString before = gameDump(later->game);
        MemoryGameFiles files;
        files.files[SavedGamePath(*later)] = bytes;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        if (std::string(c.refusal).empty()) {
            EXPECT_TRUE(outcome.resumed) << c.name << ": " << outcome.message.toStdString();
            continue;
        }
        EXPECT_FALSE(outcome.resumed) << c.name;
        EXPECT_TRUE(outcome.message.startsWith(R"(The saved game "SaveGame7.txt" cannot be resumed: it )"))
            << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.refusal))) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains("To play this game from its start, remove")) << c.name;
        EXPECT_EQ(gameDump(later->game), before) << c.name;
        EXPECT_TRUE(files.files.count(SavedGamePath(*later))) << "the file is kept";
    }
}

// A saved game plays on with the rosters it was saved with. A player his club's rows no longer
// hold would have his lines posted to the game logs and fielding rows with no season row.
TEST_F(SavedGameResume, AFileHoldingPlayersTheirClubsNoLongerHaveIsRefused)
{
    prepare(2);
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray bytes = fakes.files->files.at(path());
    const BatterRecord batter = game().Visitor.Batters.front();
    const PitcherRecord pitcher = game().Home.Pitchers.front();
    const struct {
        const char* name;
        QString change;
        std::int32_t playerID;
        bool exhibition;
        QString refusal; // empty: the game resumes
    } cases[] = {
        {"a batter made inactive", "UPDATE ZOLTBatters SET Inactive = -1 WHERE playerID = ?", batter.playerID, false,
            ""},
        {"a pitcher moved to the other club", "UPDATE ZOLTPitchers SET teamID = 'VIS' WHERE playerID = ?",
            pitcher.playerID, false,
            QStringLiteral("it holds players their clubs no longer have: %1 (player %2) of the HOM.\n\n")
                .arg(pitcher.playerName)
                .arg(pitcher.playerID)},
        {"an exhibition game's batter deleted", "DELETE FROM ZOLTBatters WHERE playerID = ?", batter.playerID, true,
            ""},
        {"a batter deleted", "", batter.playerID, false,
            QStringLiteral("it holds players their clubs no longer have: %1 (player %2) of the VIS, %3 (player %4) "
                           "of the HOM.\n\n")
                .arg(batter.playerName)
                .arg(batter.playerID)
                .arg(pitcher.playerName)
                .arg(pitcher.playerID)},
    };
    for (const auto& c : cases) {
        if (!c.change.isEmpty())
            db().execute(c.change, {c.playerID});
        auto later = secondProgram();
        later->pregame.ExhibitionGame = c.exhibition;
        const QString before = gameDump(later->game);
        MemoryGameFiles files;
        files.files[SavedGamePath(*later)] = bytes;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(outcome.resumed) << c.name << ": " << outcome.message.toStdString();
            continue;
        }
        EXPECT_FALSE(outcome.resumed) << c.name;
        EXPECT_TRUE(outcome.message.contains(c.refusal)) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains("To play this game from its start, remove")) << c.name;
        EXPECT_EQ(gameDump(later->game), before) << c.name;
        EXPECT_TRUE(files.files.count(SavedGamePath(*later))) << "the file is kept";
    }
}

TEST_F(SavedGameResume, AFailedSaveKeepsTheOlderCopyAndASecondSaveReplacesTheFirst)
{
    prepare(3);
    fakes.clock->now = 100;
    engine->resume();
    game().CarriedGameSeconds = 600;
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    fakes.clock->now = 160;
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    EXPECT_EQ(game().GameTimeSeconds, 660) << "the time before the last resumption is carried on";
    const QByteArray first = fakes.files->files.at(path());
    EXPECT_TRUE(first.contains("\r\n660\r\n"));

    engine->playControl(PlayControl::roll());
    fakes.files->unwritable << path();
    const SaveOutcome failed = SaveGame(*program, engine->seams());
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.contains(QLatin1String("could not be saved")));
    EXPECT_EQ(fakes.files->files.at(path()), first);

    fakes.files->unwritable.clear();
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    EXPECT_EQ(fakes.files->files.size(), 1u);
    EXPECT_NE(fakes.files->files.at(path()), first);

    EXPECT_TRUE(DeleteSavedGame(*program, *fakes.files));
    EXPECT_TRUE(fakes.files->files.empty());
    EXPECT_TRUE(DeleteSavedGame(*program, *fakes.files)) << "nothing to delete is no failure";
}

// An exhibition may pair a club with itself; its saved game is no damaged file.
TEST_F(SavedGameResume, AnExhibitionOfAClubAgainstItselfResumesWhereAScheduledOneIsRefused)
{
    game().Visitor.TeamIdx = home.teamIdx;
    pregame().ExhibitionGame = true;
    prepare(2);
    for (int i = 0; i < 25; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray bytes = fakes.files->files.at(path());
    const std::size_t rollsBefore = rolls.size();
    playToEnd(*engine);
    ASSERT_TRUE(game().GameIsOver);

    auto later = secondProgram();
    MemoryGameFiles files;
    files.files[SavedGamePath(*later)] = bytes;
    std::vector<int> resumedRolls(rolls.begin(), rolls.begin() + std::ptrdiff_t(rollsBefore));
    resumeAndFinish(*later, files, resumedRolls);
    EXPECT_EQ(resumedRolls, rolls);
    EXPECT_EQ(gameDump(later->game).toStdString(), gameDump(game()).toStdString());

    auto scheduled = secondProgram();
    scheduled->pregame.ExhibitionGame = false;
    files.files[SavedGamePath(*scheduled)] = bytes;
    const ResumeOutcome refused = ResumeSavedGame(*scheduled, files);
    EXPECT_FALSE(refused.resumed);
    EXPECT_TRUE(refused.message.contains(QLatin1String("both sides are one club"))) << refused.message.toStdString();
}

TEST_F(SavedGameResume, TheSavedGamesNamesFollowTheGameAndTheExhibition)
{
    program->app.DataPath = QStringLiteral("/data");
    pregame().CurrentGameID = 7;
    EXPECT_TRUE(SavedGamePath(*program).endsWith(QLatin1String("/DATA08/Replay/SaveGame7.txt")));
    pregame().ExhibitionGame = true;
    EXPECT_TRUE(SavedGamePath(*program).endsWith(QLatin1String("/DATA08/Replay/ExhGame.txt")));
}

// Drops what only the later version writes: the first line, the trailing items and the
// name=value lines.
QByteArray asOriginalLayout(const QByteArray& bytes)
{
    const std::map<int, int> trimmed = {{95, 86}, {94, 82}, {9, 7}, {15, 14}, {27, 23}};
    QList<QByteArray> out;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        line.chop(line.endsWith('\r') ? 1 : 0);
        if (line.isEmpty() || (!line.startsWith('"') && line.contains('=')) || line.startsWith("TPB-END,"))
            continue;
        QList<QByteArray> items = splitItems(line);
        const auto trim = trimmed.find(int(items.size()));
        if (trim != trimmed.end())
            items = items.mid(0, trim->second);
        out << items.join(',') + '\r';
    }
    return out.join('\n') + '\n';
}

TEST_F(SavedGameResume, AFileOfTheOriginalLayoutResumesAndPlaysToItsEnd)
{
    prepare(4);
    for (int i = 0; i < 60; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    QByteArray original = asOriginalLayout(fakes.files->files.at(path()));
    // The original wrote 2 for a side with no lineup in use and no lineup groups beyond its count.
    {
        QList<QByteArray> lines = original.split('\n');
        QList<QByteArray> header = lines[0].split(',');
        header[4] = QByteArray::number(game().Visitor.Lineups.size() + 1);
        lines[0] = header.join(',');
        original = lines.join('\n');
    }
    auto later = secondProgram();
    later->game.Visitor.TeamName = QStringLiteral("Visiting Club (VIS)");
    MemoryGameFiles files;
    files.files[SavedGamePath(*later)] = original;
    const ResumeOutcome outcome = ResumeSavedGame(*later, files);
    ASSERT_TRUE(outcome.resumed) << outcome.message.toStdString();
    EXPECT_FALSE(outcome.random) << "the original keeps no stream";
    EXPECT_EQ(later->game.Visitor.Lineups.size(), game().Visitor.Lineups.size() + 1);
    EXPECT_EQ(later->game.Visitor.TeamName, QStringLiteral("Visiting Club (VIS)"));
    EXPECT_EQ(later->game.Visitor.LineupDetails.BatterUp, game().Visitor.LineupDetails.BatterUp);
    // The line score's auto-out texts are worked out again, with the park's and year's adjustments.
    EXPECT_EQ(gameDump(later->game).section('\n', 4).toStdString(), gameDump(game()).section('\n', 4).toStdString());

    GameSeams seams = FakeGameSeams::make(fakes);
    seams.random = std::make_unique<SeededGameRandom>(99);
    GameEngine resumed(*later, std::move(seams));
    registerPlayResolution(resumed);
    resumed.resume();
    playToEnd(resumed);
    EXPECT_TRUE(later->game.GameIsOver);
    EXPECT_EQ(FinishedGameFaults(later->game).join('\n').toStdString(), "");
}

TEST_F(SavedGameResume, TheGreetingTellsTheInningAndWhoLeads)
{
    program->gameData.ParkStadium = QStringLiteral("Lakeside Park");
    game().Visitor.TeamName = QStringLiteral("Visiting Club (VIS)");
    game().Home.TeamName = QStringLiteral("Home Club");
    game().Visitor.Team.shortName = QStringLiteral("Visitors");
    game().Home.Team.shortName = QStringLiteral("Homers");
    const struct {
        const char* half;
        int inning, visitorRuns, homeRuns;
        const char* tail;
    } cases[] = {
        {"V", 1, 0, 0, "It's the top of the 1st and it's all knotted up at 0-0. "},
        {"H", 12, 4, 5, "It's the bottom of the 12th and the Homers lead by a score of 5 - 4. "},
        {"V", 2, 3, 1, "It's the top of the 2nd and the Visitors lead by a score of 3 - 1. "},
        {"H", 3, 2, 2, "It's the bottom of the 3rd and it's all knotted up at 2-2. "},
        {"V", 22, 0, 0, "It's the top of the 22th and it's all knotted up at 0-0. "},
    };
    for (const auto& c : cases) {
        game().HalfInning = *sideFromLetter(QLatin1String(c.half));
        game().Inning = std::uint8_t(c.inning);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        EXPECT_EQ(ResumeGreeting(*program).toStdString(),
            std::string("Welcome back to Lakeside Park for the resumption of a ballgame between the Visiting Club "
                        "and the Home Club. ")
                + c.tail);
    }
}

TEST_F(SavedGameResume, TheGreetingShowsClubNamesAsTheyAre)
{
    program->gameData.ParkStadium = QStringLiteral("Park %1");
    game().Visitor.TeamName = QStringLiteral("Visiting %2 Club");
    game().Home.TeamName = QStringLiteral("Home Club");
    game().Visitor.Team.shortName = QStringLiteral("%2 Sox");
    game().HalfInning = Side::Visitor;
    game().Inning = 3;
    game().Visitor.Runs = 4;
    game().Home.Runs = 1;
    EXPECT_EQ(ResumeGreeting(*program).toStdString(),
        "Welcome back to Park %1 for the resumption of a ballgame between the Visiting %2 Club and the Home Club. "
        "It's the top of the 3rd and the %2 Sox lead by a score of 4 - 1. ");
}

TEST_F(SavedGameResume, TheHeaderHoldsItsItemsAndAnExhibitionsDateIsABlank)
{
    pregame().ExhibitionGame = true;
    game().Home.Team.fullName = QStringLiteral("Home, \"the\" Club");
    QByteArray header = FormatSavedGame(*program, std::nullopt, 0).split('\n').at(1);
    header.chop(1);
    const QList<QByteArray> items = splitItems(header);
    ASSERT_EQ(items.size(), 85);
    EXPECT_EQ(items[29], QByteArray("\"Home, \"\"the\"\" Club\""));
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
    ASSERT_EQ(header[65], "\"Y\"");
    ASSERT_EQ(header[66], "\"H\"");
    ASSERT_EQ(header[67], "\"G\"");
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
    for (const auto& [side, control] : {std::pair{"\"X\"", "\"G\""}, std::pair{"\"V\"", "\"Guest\""}}) {
        const SavedGameParse refused = ParseSavedGame(withItems("\"Y\"", side, control));
        EXPECT_FALSE(refused.saved) << side << control;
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
    batting.vsLeft.OBP = 0.5;
    batting.vsRight.AB = 300;
    batting.vsRight.OPS = 0.75;
    batting.FieldingPOS[0] = QStringLiteral("SS");
    batting.FieldingG[0] = 100;
    batting.FieldingPOS[1] = QStringLiteral("C ");
    batting.FieldingG[1] = 20;
    batting.FieldingPOS[2] = QStringLiteral("P");
    batting.FieldingG[2] = 1;
    game().Visitor.ActualStats = {batting};
    game().Visitor.ActualPitchingStats = {ActualPitchingUsage{QStringLiteral("jonesbo01")}};
    const QByteArray bytes = FormatSavedGame(*program, std::nullopt, 754.5F);
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    const auto found = std::find_if(
        lines.begin(), lines.end(), [](const QByteArray& line) { return line.startsWith("\"smithjo01\","); });
    ASSERT_NE(found, lines.end());
    const qsizetype first = found - lines.begin();
    const QList<QByteArray> items = splitItems(lines[first]);
    ASSERT_EQ(items.size(), 24);
    EXPECT_EQ(items[7], "100"); // vsLeftAB, and again as item 15
    EXPECT_EQ(items[11], "0.5");
    EXPECT_EQ(items[14], "100");
    EXPECT_EQ(items[21], "0.75");
    EXPECT_EQ(items[23], "120");
    const QList<QByteArray> positions = lines.mid(first + 1, 8);
    const QList<QByteArray> expected
        = {"\"SS\",100", "\"C \",20", "\"P \",1", "\"  \",0", "\"  \",0", "\"  \",0", "\"  \",0", "\"  \",0"};
    EXPECT_EQ(positions, expected);
    EXPECT_TRUE(ParseSavedGame(bytes).saved);

    // As the program wrote these lines before: a shorter first line and eight blank slots.
    QList<QByteArray> earlier = asVersion2(bytes).split('\n');
    earlier[first] = splitItems(lines[first]).mid(0, 7).join(',') + ",100,0,0,0,300,0,0,0,120\r";
    for (qsizetype i = first + 1; i <= first + 8; ++i)
        earlier[i] = "\"  \",0\r";
    const SavedGameParse parse = ParseSavedGame(earlier.join('\n'));
    ASSERT_TRUE(parse.saved) << parse.fault.toStdString();
    EXPECT_EQ(parse.saved->GameTimeSeconds, 754.5F);
}

TEST_F(SavedGameResume, TheGameKeepsItsOwnDHAndAFileWithoutItTakesTheHomeClubsFlag)
{
    prepare(3);
    const struct {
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
        const char* line = c.gameUsesDH ? "\nUseDH=-1\r" : "\nUseDH=0\r";
        ASSERT_EQ(earlier.count("\nUseDH="), 1);
        ASSERT_EQ(earlier.count(line), 1);
        earlier.replace(line, "");
        const SavedGameParse before = ParseSavedGame(earlier);
        ASSERT_TRUE(before.saved) << before.fault.toStdString();
        EXPECT_EQ(before.saved->UseDH, c.homeClubDH);
    }
    QByteArray marked = asVersion2(FormatSavedGame(*program, std::nullopt, 0));
    marked.replace("\nUseDH=0\r", "\nUseDH=2\r");
    EXPECT_FALSE(ParseSavedGame(marked).saved);
}

} // namespace
} // namespace saved_game_test
