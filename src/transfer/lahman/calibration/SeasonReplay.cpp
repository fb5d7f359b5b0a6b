// Replaying a season on copies, for the calibration.
#include "transfer/lahman/calibration/SeasonReplay.h"

#include "data/ScheduleDates.h"
#include "data/SeasonActivation.h"
#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseCopy.h"
#include "platform/db/DbError.h"
#include "platform/sys/FailureText.h"
#include "platform/sys/Paths.h"
#include "program/HeadlessServices.h"
#include "program/Program.h"
#include "settings/schedule/ScheduleRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>

namespace {

// Games posted in one transaction, as quick play posts them.
constexpr int PostingBatch = 200;
// The games given to a club whose real wins and losses add up to none, so that its league still
// gets a schedule.
constexpr int UnknownSeasonGames = 162;
// The common database's file in DATA08, as the program names it.
constexpr char CommonDbFile[] = "ZOLT Common.mdb";

QString dataFolderFile(const QString& dataPath, const QString& name)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08\\")) + name;
}

// What one copy brings back from its thread. The leagues are filled only by a run that reached the
// end of its schedule; otherwise `error` holds the reason and they stay empty.
struct CopyResult {
    std::vector<LeagueTotals> leagues;
    QString error;
};

// Plays every unplayed game of the copy in the data folder `dataPath`, posting them.
CopyResult playCopy(const QString& dataPath, const QString& seasonName, std::uint64_t seed)
{
    CopyResult result;
    try {
        // Each call builds its own Program and opens its databases on the thread that plays them,
        // since several copies run at once.
        Program program(headlessServices());
        program.app.DataPath = dataPath;
        program.CommonDb = Database::open(dataFolderFile(dataPath, QLatin1String(CommonDbFile)));
        if (!OpenSeasonByName(program, seasonName)) {
            result.error = QStringLiteral("the copy of the season cannot be opened");
            return result;
        }
        Database& season = *program.season.SeasonDb;
        // These two settings save waiting on the disk at each commit. A crash could cost the file
        // its latest games or damage it, which matters little here: the copy is thrown away after
        // the replay.
        season.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        season.execute(QStringLiteral("PRAGMA synchronous = OFF"));
        program.roster.TeamList = readAllTeams(season, 0);
        DiskGameFiles files;
        GetSchedData(program.pregame, season, false, SeasonFolder{program.app.DataPath, seasonName}, files,
            QDate::currentDate());
        SeasonRunOptions run;
        run.runSeed = seed;
        run.finish = GameOverDefaults(program);
        run.finish.SaveScoreSheet = run.finish.SaveBoxScore = false;
        run.finish.SaveStats = true;
        run.endWhenNotPosted = false;
        run.rereadLists = false;
        run.postingBatch = PostingBatch;
        SeasonRunner runner(program, run);
        runner.run();
        // Any other end leaves games unplayed, and the totals of a partial run would distort the
        // mean, so it counts as a failure.
        if (runner.endReason() != RunEnd::EndOfList) {
            result.error = QStringLiteral("the replay stopped before the end of the schedule");
            if (const auto& message = runner.endMessage())
                result.error += QStringLiteral(": ") + message->text;
            return result;
        }
        result.leagues = seasonLeagueTotals(season);
    } catch (const std::exception& failure) {
        // The failure travels as text in the result, so one bad copy does not throw out of the
        // future while the others are still being collected.
        result.error = failureText(failure);
    }
    return result;
}

// The totals of the copies [first, first + count) together.
std::vector<LeagueTotals> sumOf(const std::vector<CopyResult>& results, size_t first, size_t count)
{
    // The first copy sets which leagues are summed; the later ones are looked up by lgID, so their
    // order of leagues does not matter.
    std::vector<LeagueTotals> sum = results[first].leagues;
    for (size_t k = first + 1; k < first + count; ++k)
        for (LeagueTotals& league : sum)
            league += totalsOf(results[k].leagues, {league.lgID});
    return sum;
}

// The mean of the replays, each the sum of its `parts` copies.
std::vector<LeagueTotals> meanOf(const std::vector<CopyResult>& results, size_t parts)
{
    // The results must lie replay by replay, as replaySeason starts them: with two seeds and two
    // parts, copies 0 and 1 make the first replay, 2 and 3 the second, and the sums are divided by
    // 4 / 2 = 2.
    std::vector<LeagueTotals> mean = sumOf(results, 0, parts);
    for (size_t first = parts; first < results.size(); first += parts) {
        const std::vector<LeagueTotals> replay = sumOf(results, first, parts);
        for (LeagueTotals& league : mean)
            league += totalsOf(replay, {league.lgID});
    }
    const double n = double(results.size() / parts);
    for (LeagueTotals& league : mean)
        league.divideBy(n);
    return mean;
}

} // namespace

// Writes a round robin for each league, its clubs meeting only each other, one round a day from
// April 1 of the latest yearID among the clubs, or of the current year where none is given.
void addReplaySchedule(Database& season)
{
    struct Club {
        qint32 teamIdx;
        int games;
    };
    // Clubs are read in TeamIdx order and leagues kept by lgIdx, so the same teams give the same
    // pairings each time.
    std::map<qint64, std::vector<Club>> leagues;
    int year = 0;
    Recordset teams = season.openRecordset(
        QStringLiteral("SELECT TeamIdx, lgIdx, yearID, ActualWins, ActualLosses FROM ZOLTTeams ORDER BY TeamIdx"));
    for (; !teams.eof(); teams.moveNext()) {
        const int games = int(teams.field(3).orIfNull(0).toInt64() + teams.field(4).orIfNull(0).toInt64());
        leagues[teams.field(1).orIfNull(0).toInt64()].push_back(
            {qint32(teams.field(0).toInt64()), games > 0 ? games : UnknownSeasonGames});
        year = std::max(year, int(teams.field(2).orIfNull(0).toInt64()));
    }
    const QDate opening(year > 0 ? year : QDate::currentDate().year(), 4, 1);
    std::vector<NewGame> games;
    for (auto& [lgIdx, clubs] : leagues) {
        if (clubs.size() < 2)
            continue;
        // The longest season of any club sets the days for the whole league. In an even league
        // every club plays each day; among five clubs each sits out one day in five, so 162 days
        // give a club 129 or 130 games.
        int days = 0;
        for (const Club& club : clubs)
            days = std::max(days, club.games);
        // The circle: the first club stays, the others turn one place a day; an odd league has a
        // bye, who sits out that day.
        std::vector<qint32> circle;
        for (const Club& club : clubs)
            circle.push_back(club.teamIdx);
        // Index 0 stands for the bye, and a pair that holds it is skipped below; a club's own
        // TeamIdx must therefore not be 0.
        if (circle.size() % 2 != 0)
            circle.push_back(0);
        const size_t n = circle.size();
        for (int day = 0; day < days; ++day) {
            const QString date = opening.addDays(day).toString(QStringLiteral("MM/dd/yyyy"));
            // The circle is paired from its ends inwards. Clubs 1 2 3 4 play 1-4 and 2-3; the turn
            // makes it 1 4 2 3, so the next day has 1-3 and 4-2, then 1-2 and 3-4. After n - 1
            // days all have met once and the round starts again.
            for (size_t pair = 0; pair < n / 2; ++pair) {
                qint32 first = circle[pair];
                qint32 second = circle[n - 1 - pair];
                if (first == 0 || second == 0)
                    continue;
                // The first club never leaves pair 0, so without this swap it would be named first
                // in every game; now it changes sides daily.
                if ((day + int(pair)) % 2 != 0)
                    std::swap(first, second);
                games.push_back({date, first, second});
            }
            std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
        }
    }
    addScheduledGames(season, games);
}

// Leaves only the unplayed games of one part, counted from 0 to parts - 1, and deletes the other
// unplayed ones. Days are never split between parts.
void keepScheduledPart(Database& season, int part, int parts)
{
    if (parts <= 1)
        return;
    std::vector<std::pair<QString, std::vector<qint64>>> days;
    Recordset games = season.openRecordset(
        QStringLiteral("SELECT GameDate, GameID FROM Schedule WHERE Played = 0 ORDER BY %1, GameID")
            .arg(QLatin1String(ScheduleDateOrder)));
    size_t total = 0;
    for (; !games.eof(); games.moveNext(), ++total) {
        const QString date = games.field(0).orIfNull(QString()).toText();
        // Comparing with the last day alone is enough because the query returns the games in date
        // order.
        if (days.empty() || days.back().first != date)
            days.push_back({date, {}});
        days.back().second.push_back(games.field(1).toInt64());
    }
    Transaction removal(season);
    size_t before = 0;
    for (const auto& [date, ids] : days) {
        // A day goes to the part in which its first game falls. With two parts and days of 4, 4
        // and 2 games, `before` is 0, 4 and 8, which gives parts 0, 0 and 1.
        const int dayPart = std::min(parts - 1, int(before * size_t(parts) / std::max<size_t>(total, 1)));
        before += ids.size();
        if (dayPart == part)
            continue;
        for (qint64 id : ids)
            season.execute(QStringLiteral("DELETE FROM Schedule WHERE GameID = ?"), {id});
    }
    removal.commit();
}

// Copies the season, plays the copies side by side and returns the mean league totals of the
// seeds. The games are played on the copies, and one failed copy fails the whole replay.
SeasonReplayResult replaySeason(Database& season, Database& common, const SeasonReplayRequest& request)
{
    SeasonReplayResult result;
    // Declared before the futures so that it is destroyed after them: a future from std::async
    // waits for its thread when destroyed, so the folder is not removed under a copy still
    // playing, even if whileWaiting throws.
    QTemporaryDir folder;
    if (!folder.isValid() || request.seeds.empty()) {
        result.error = QStringLiteral("no folder for the copies of the season");
        return result;
    }
    const int parts = std::max(request.parts, 1);
    // Zero or less plays all the parts; more than there are is cut to `parts`, so no part is
    // played twice for one seed.
    const int played = request.playedParts > 0 ? std::min(request.playedParts, parts) : parts;
    std::vector<QString> dataPaths;
    // Runs in step with dataPaths. Seed 7 with parts 0 and 2 of 4 gives 7 * 4 + 0 = 28 and 30; as
    // a part is below `parts`, neighbouring seeds do not meet.
    std::vector<std::uint64_t> seeds;
    try {
        // The season and the common database are copied once, the schedule added where the season
        // has none, and each copy made from those files: the same bytes as a copy of its own.
        const QString seasonCopy = folder.filePath(QStringLiteral("season.mdb"));
        const QString commonCopy = folder.filePath(QStringLiteral("common.mdb"));
        copyDatabase(season, seasonCopy, QStringLiteral("the copy of the season"));
        copyDatabase(common, commonCopy, QStringLiteral("the copy of the common database"));
        {
            // This block and those below close the copy before its file is copied or opened by
            // playCopy.
            const auto copy = Database::open(seasonCopy);
            if (copy->scalar(QStringLiteral("SELECT count(*) FROM Schedule WHERE Played = 0")).toInt64() == 0)
                addReplaySchedule(*copy);
        }
        for (size_t k = 0; k < request.seeds.size() * size_t(played); ++k) {
            // Spreads the played parts over the season: two of four parts are 0 and 2, not the
            // first two.
            const int part = int(k % size_t(played)) * parts / played;
            const QString dataPath = folder.filePath(QString::number(k));
            const QString seasonPath = seasonDatabasePath(dataPath, request.seasonName);
            const QString commonPath = dataFolderFile(dataPath, QLatin1String(CommonDbFile));
            // The folder comes first, as QFile::copy does not create one.
            if (!QDir().mkpath(QFileInfo(seasonPath).absolutePath()) || !QFile::copy(seasonCopy, seasonPath)
                || !QFile::copy(commonCopy, commonPath)) {
                result.error = QStringLiteral("the folder of a copy of the season cannot be made");
                return result;
            }
            {
                const auto copy = Database::open(seasonPath);
                keepScheduledPart(*copy, part, parts);
            }
            if (request.prepareCommon) {
                const auto copy = Database::open(commonPath);
                request.prepareCommon(*copy);
            }
            dataPaths.push_back(dataPath);
            // The parts of one replay play on dice of their own.
            seeds.push_back(request.seeds[k / size_t(played)] * std::uint64_t(parts) + std::uint64_t(part));
        }
    } catch (const std::exception& failure) {
        result.error = failureText(failure);
        return result;
    }

    // The async policy starts every copy at once. A deferred future would never report ready to
    // wait_for, and the loop below would not end.
    std::vector<std::future<CopyResult>> replays;
    for (size_t k = 0; k < dataPaths.size(); ++k)
        replays.push_back(std::async(std::launch::async, playCopy, dataPaths[k], request.seasonName, seeds[k]));
    std::vector<CopyResult> results;
    for (auto& replay : replays) {
        // Waiting in short steps lets whileWaiting run on the calling thread about every 50 ms.
        // Collecting in starting order keeps the results grouped by seed for meanOf.
        while (replay.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (request.whileWaiting)
                request.whileWaiting();
        results.push_back(replay.get());
    }
    // Checked once all copies have finished; the first error in starting order is reported and
    // `played` stays false, which calibrateByReplay reads as the end of its passes.
    for (const CopyResult& copy : results)
        if (!copy.error.isEmpty()) {
            result.error = copy.error;
            return result;
        }
    // Grouped by the parts played, not by all parts. When some are left out the totals cover fewer
    // games, so they compare with real ones only as rates.
    result.leagues = meanOf(results, size_t(played));
    result.played = true;
    return result;
}
