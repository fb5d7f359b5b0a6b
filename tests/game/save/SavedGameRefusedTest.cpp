// Saved-game files a resume refuses before play, changing nothing: a damaged, short or partly
// written file, and a file naming clubs, a game or players the season no longer holds as it did.
#include "game/save/SavedGameResumeFixture.h"

namespace saved_game_test {
namespace {

// Plays some throws, saves, then spoils either the file's bytes or the season's tables before a
// second program tries to resume. The altered bytes go under the path SavedGamePath gives for that
// second program, since that is where the resume looks. A refusal must say why and leave the
// target's gameDump as it was. Tests of single items first turn the file into version 2, because
// the end record of version 3 refuses a changed line by itself and would hide whether the item's
// own check works. Some cases must resume, which shows that the refusals come from the thing
// changed.
TEST_F(SavedGameResume, ADamagedOrShortFileIsRefusedAndChangesNothing)
{
    prepare(2);
    for (int i = 0; i < 30; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    // The checks of each item, on the file as the version before the end record wrote it.
    const QByteArray good = asVersion2(fakes.files->files.at(path()));
    // Splitting at '\n' leaves the '\r' on the end of the lines, and the last entry is empty
    // because the file ends with a line end. lines[0] is the version line and lines[1] the header.
    const QList<QByteArray> lines = good.split('\n');

    auto later = secondProgram();
    MemoryGameFiles files;
    const QString laterPath = SavedGamePath(*later);
    files.files[laterPath] = good;
    // The undamaged version 2 file has to resume first. That proves a later refusal comes from the
    // damage, and it gives the target a game in progress, so "changes nothing" is measured against
    // real state and not an empty game.
    ASSERT_TRUE(ResumeSavedGame(*later, files).resumed);
    const QString before = gameDump(later->game);
    const QString parkBefore = later->gameData.ParkStadium;

    // join puts line ends only between lines, so the last one is added back. cut(1) gives the
    // version line alone, complete with its line end.
    auto cut = [&](qsizetype keepLines) { return lines.mid(0, keepLines).join('\n') + '\n'; };
    // The playing time is the line before the first name=value line.
    qsizetype timeIndex = 0;
    // A line that starts with a quote is a text item and may hold '=' itself, so it does not count
    // as a name=value line.
    while (timeIndex < lines.size() && !(lines[timeIndex].contains('=') && !lines[timeIndex].startsWith('"')))
        ++timeIndex;
    --timeIndex;
    QByteArray wrongKind = good;
    // The bytes up to the header's first comma are the name. replace changes them wherever they
    // occur in the file, not only in the header.
    wrongKind.replace(lines[1].left(lines[1].indexOf(',')), "12"); // a number where the team's name is
    QByteArray hugeCount = lines.mid(0, 1).join('\n');
    {
        // A plain split at commas finds item 10 only while no quoted text before it holds a comma.
        // Joining with commas restores the rest of the line exactly, its '\r' included.
        QList<QByteArray> header = lines[1].split(',');
        header[10] = "30000"; // the visitors' batters
        QList<QByteArray> changed = lines;
        changed[1] = header.join(',');
        hugeCount = changed.join('\n');
    }
    // The file with one name=value line given another value.
    auto withExtra = [](const QByteArray& base, const QByteArray& name, const QByteArray& value) {
        QList<QByteArray> changed = base.split('\n');
        // The '=' in the comparison keeps a name from matching a longer one that starts the same
        // way. If no line matches, the bytes come back unchanged, the file resumes and the case
        // fails, so a misspelt name does not go unnoticed.
        for (QByteArray& line : changed)
            if (line.startsWith(name + '='))
                line = name + '=' + value + '\r';
        return changed.join('\n');
    };
    QByteArray laterVersion = good;
    // Saves write version 3, so 4 is the first number beyond what the program knows.
    laterVersion.replace("TPB-SAVE,2", "TPB-SAVE,4");
    // The header with the sides' items changed: the visitors' number or club given to the home side.
    auto withHeaderItem = [&](int item, int from) {
        // The '\r' is taken off before splitting and put back after joining, or it would stick to
        // the last item. splitItems keeps commas inside quotes, so the item constants count whole
        // items.
        QList<QByteArray> header = splitItems(lines[1].chopped(1));
        // For "both sides one team" item 32 takes the value of item 3, the team number. For "both
        // sides one club" item 31 takes that of item 2, the teamID, while the two team numbers
        // stay different.
        header[item] = header[from];
        QList<QByteArray> changed = lines;
        changed[1] = header.join(',') + '\r';
        return changed.join('\n');
    };
    // Except for the cuts, these files keep their shape and break one rule of content. The
    // manager-decision case needs two changes at once, column 0 and sheet "M". "header cut in the
    // middle" still ends in a line end, so the line looks finished but is short, while "cut in the
    // middle of a line" stops without one.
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
    // One target serves all the rows and is not rebuilt between them, because a refusal has to
    // leave it as it was. A row that did change it would make the rows after it fail as well.
    for (const auto& d : damaged) {
        files.files[laterPath] = d.bytes;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        EXPECT_FALSE(outcome.resumed) << d.name;
        EXPECT_TRUE(outcome.message.contains(QLatin1String("cannot be resumed"))) << d.name;
        EXPECT_EQ(gameDump(later->game), before) << d.name;
        // The park is compared separately because it lives in gameData, and gameDump sees only the
        // GameState.
        EXPECT_EQ(later->gameData.ParkStadium, parkBefore) << d.name;
    }
    // With no file at all the message differs: "could not be read", not "cannot be resumed".
    files.files.clear();
    const ResumeOutcome missing = ResumeSavedGame(*later, files);
    EXPECT_FALSE(missing.resumed);
    EXPECT_TRUE(missing.message.contains(QLatin1String("could not be read")));
}

// Tests the end record of version 3, the last line, which holds a line count and a checksum. The
// damaged files keep the old record while other lines change, or keep the lines and spoil the
// record. The target need not be compared here, only the refusal and its message.
TEST_F(SavedGameResume, AFileThatIsNotWholeIsRefusedAndAnOlderVersionStillResumes)
{
    prepare(6);
    for (int i = 0; i < 40; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray good = fakes.files->files.at(path());
    ASSERT_TRUE(good.startsWith("TPB-SAVE,3\r\n"));
    QList<QByteArray> lines = good.split('\n');
    // Without this the empty entry after the last line end would count as a line, and the last
    // index would not be the end record.
    lines.removeLast(); // after the last line end
    qsizetype firstExtra = 0;
    while (!(lines[firstExtra].contains('=') && !lines[firstExtra].startsWith('"')))
        ++firstExtra;
    const qsizetype endRecord = lines.size() - 1;
    ASSERT_TRUE(lines[endRecord].startsWith("TPB-END,"));

    auto later = secondProgram();
    MemoryGameFiles files;
    const QString laterPath = SavedGamePath(*later);
    // True only when the resume fails with the damaged-file message, so a refusal for an
    // unreadable file does not pass as one.
    auto refused = [&](const QByteArray& bytes) {
        files.files[laterPath] = bytes;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        return !outcome.resumed && outcome.message.contains("cannot be resumed");
    };
    auto joined = [](const QList<QByteArray>& kept) { return kept.join('\n') + '\n'; };

    // Cut at any line end, the name=value part included, it is refused.
    for (qsizetype keep = 1; keep < lines.size(); ++keep)
        EXPECT_TRUE(refused(joined(lines.mid(0, keep)))) << "cut after line " << keep;
    // A line halfway through the name=value part: with the first at 400 and the end record at 500,
    // mid is 450.
    const qsizetype mid = (firstExtra + endRecord) / 2;
    QList<QByteArray> dropped = lines;
    dropped.removeAt(mid);
    QList<QByteArray> doubled = lines;
    doubled.insert(mid, lines[mid]);
    QList<QByteArray> swapped = lines;
    // The count and the bytes in the lines stay the same, so only a check that depends on the
    // order of lines can notice this.
    swapped.swapItemsAt(mid, mid + 1);
    QList<QByteArray> changed = lines;
    // A digit slipped in after the '=' turns 5 into 15. The value may still be a fair one, so the
    // count and the item checks need not catch it.
    changed[mid].insert(changed[mid].indexOf('=') + 1, '1');
    QList<QByteArray> miscounted = lines;
    // Keeps the true checksum, with the '\r' that follows it, so that the wrong count is the only
    // fault.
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
                // Half the index of the first name=value line falls among the lines before that
                // part.
                early.removeAt(firstExtra / 2);
                return joined(early);
            }()},
    };
    for (const auto& d : damaged)
        EXPECT_TRUE(refused(d.bytes)) << d.name;

    // Whole, with its line ends changed to LF, it resumes; so does the same game in version 2.
    QByteArray unixLines = good;
    // This changes bytes throughout the file, yet it must resume, so the end record has to hold
    // for either kind of line end.
    unixLines.replace("\r\n", "\n");
    // The same target resumes three times, so a resume must also work over a game already loaded.
    // The version 2 file passes without an end record because its first line does not promise one.
    for (const QByteArray& whole : {good, unixLines, asVersion2(good)}) {
        files.files[laterPath] = whole;
        const ResumeOutcome outcome = ResumeSavedGame(*later, files);
        EXPECT_TRUE(outcome.resumed) << outcome.message.toStdString();
    }
}

// A side is known by its team number and the teamID before it, and both must fit the season. The
// cases break them one at a time: a number no club has, and a known number with another club's
// teamID.
TEST_F(SavedGameResume, AFileNamingAClubThisSeasonDoesNotHaveIsRefusedBeforePlay)
{
    prepare(2);
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    // Version 2 again, so that the end record is not the reason for the refusal.
    const QList<QByteArray> lines = asVersion2(fakes.files->files.at(path())).split('\n');
    auto withHeaderItem = [&](int item, const QByteArray& value) {
        // The value goes in as raw bytes, so a text must bring its own quotes, as "XYZ" does.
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
        // section with -1 takes what follows the last slash: the message must name the file, not
        // its folder.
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
    // The tournament's clubs get the same TeamIdx as the season's, so the cases can use one set of
    // numbers for both schedules.
    db().execute("INSERT INTO TourneyTeams (TeamIdx, teamID, fullName, shortName) SELECT TeamIdx, teamID, fullName, "
                 "shortName FROM ZOLTTeams");
    // Set before the game is prepared and saved, as the number decides the file's name and the
    // schedule row it is compared with.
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
        // Both tables are emptied, so game 7 stands only in the one the case fills. A resume that
        // looked in the wrong schedule would find no game there.
        db().execute("DELETE FROM Schedule");
        db().execute("DELETE FROM TourneySchedule");
        // A table's name cannot be bound as an SQL parameter, so it is put into the text; the team
        // numbers are bound.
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
        // The player is told to remove the file himself, so the refusal must leave it in place,
        // which the last check confirms.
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
    // Copies, so the names and numbers in the expected messages do not depend on what happens to
    // the game afterwards.
    const BatterRecord batter = game().Visitor.Batters.front();
    const PitcherRecord pitcher = game().Home.Pitchers.front();
    // The order of the cases matters, because they share one database and their changes stay. The
    // pitcher moved in the second case is still away in the last, and the batter was deleted by
    // the exhibition case before it. That is why the last case has no change of its own and
    // expects both players in its message.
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
        // Set before SavedGamePath is asked, since an exhibition's file has another name.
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
        // The expected text runs on to the blank line after the list, so a further player named
        // there would fail the check.
        EXPECT_TRUE(outcome.message.contains(c.refusal)) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains("To play this game from its start, remove")) << c.name;
        EXPECT_EQ(gameDump(later->game), before) << c.name;
        EXPECT_TRUE(files.files.count(SavedGamePath(*later))) << "the file is kept";
    }
}

} // namespace
} // namespace saved_game_test
