// Every report of a small played season, checked against the games that were played and against
// each other: the standings, team versus team and the game results count the same wins; the
// league totals are the sums of the clubs; the leader boards hold qualifiers only; and every form
// the export writes keeps names escaped, pages pure ASCII and links leading to written files.
#include "reports/export/ExportDriver.h"
#include "reports/export/WebSite.h"
#include "reports/games/GameResultsModel.h"
#include "reports/kit/Rates.h"
#include "reports/kit/ReportFormat.h"
#include "reports/leaders/LeaderBoards.h"
#include "reports/leaders/LeaderMinimums.h"
#include "reports/leaguestats/LeagueStatsModel.h"
#include "reports/standings/StandingsModel.h"
#include "reports/standings/TeamVsTeamModel.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "platform/db/Database.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "program/Program.h"
#include "support/ReportsFixtureSeason.h"

#include "PageChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// Plays one small season, or opens a named one, and compares the report models and the written
// exports with figures counted separately from the tables. The tests share season(), which makes
// the fixture at its first call, and each begins by asserting that every scheduled game was
// posted, since the later counts rest on that. The first two tests compare models with the
// Schedule and club tables; the third writes every export form and reads it back through the page
// checks and the workbook reader.
constexpr int Rounds = 14; // every pairing twice: 56 games, 14 a club

// The fixture season; or, when TARQUEL_REPORTS_SEASON names "DATA-FOLDER|SEASON", a season played
// beforehand, checked by hand (a whole season in well under a minute).
ReportsFixtureSeason& season()
{
    // The lambda runs once, at the first call, so the tests share one played season. If it throws,
    // the static stays unset and the next call tries again.
    static const std::unique_ptr<ReportsFixtureSeason> played = [] {
        // An unset variable splits into one empty part, so the size is 1 and the fixture is
        // played. Exactly one "|" is needed to open a named season.
        const QStringList named = qEnvironmentVariable("TARQUEL_REPORTS_SEASON").split('|');
        if (named.size() != 2)
            return playReportsFixtureSeason(Rounds, 19);
        auto opened = openReportsSeason(named[0], named[1]);
        // Thrown because a fatal googletest assertion needs a function that returns void, and this
        // lambda returns a value.
        if (!opened)
            throw std::runtime_error("TARQUEL_REPORTS_SEASON names no season");
        return opened;
    }();
    return *played;
}

// Counted from the table instead of written as a constant, so the expectations also hold for a
// season opened by name.
int clubCount(Database& db)
{
    return int(db.scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong());
}

// W and L cover all of a club's games and the home counts are part of them: 8-6 with 5-2 at home
// leaves 3-4 on the road.
struct Record {
    int W = 0;
    int L = 0;
    int homeW = 0;
    int homeL = 0;
};

// Each club's record by its full name, from the scores of the schedule's played games.
std::map<QString, Record> scheduleRecords(Database& db)
{
    std::map<QString, Record> records;
    for (auto rs = db.openRecordset("SELECT v.fullName AS Visitor, h.fullName AS Home, s.VisitorScore, s.HomeScore "
                                    "FROM Schedule s JOIN ZOLTTeams v ON v.TeamIdx = s.VisitorTeamIndex "
                                    "JOIN ZOLTTeams h ON h.TeamIdx = s.HomeTeamIndex WHERE s.Played <> 0");
         !rs.eof(); rs.moveNext()) {
        // A level score would count for the visitor here; the game results loop asserts that no
        // listed game is level.
        const bool homeWon = rs["HomeScore"].toLong() > rs["VisitorScore"].toLong();
        // Indexing adds a club at its first game. Adding the home club does not disturb the
        // reference to the visitor, since a std::map keeps its elements in place.
        Record& visitor = records[rs["Visitor"].toText()];
        Record& home = records[rs["Home"].toText()];
        (homeWon ? visitor.L : visitor.W) += 1;
        (homeWon ? home.W : home.L) += 1;
        (homeWon ? home.homeW : home.homeL) += 1;
    }
    return records;
}

// A game result's team text: the name, a blank, the runs and the extra-innings mark.
std::pair<QString, int> nameAndRuns(const QString& text)
{
    // The first group is greedy, so a number within the name stays there: "Team 9 4 (11 inn)"
    // gives "Team 9" and 4. Text that does not match gives an empty name and 0 runs.
    static const QRegularExpression pattern(QStringLiteral("^(.*) (\\d+)( \\(\\d+ inn\\))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    return {match.captured(1), match.captured(2).toInt()};
}

TEST(SeasonReports, StandingsTeamVsTeamAndGameResultsCountThePlayedGames)
{
    ReportsFixtureSeason& fixture = season();
    // Fatal, because the totals below are compared with the number of posted games and would all
    // fail after a run that ended early.
    ASSERT_EQ(fixture.run.posted, fixture.scheduledGames) << fixture.run.endMessage.toStdString();
    // At most five violations are joined, to keep the message short; comparing text makes a
    // failure print them.
    EXPECT_EQ(fixture.run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(fixture.run.bookFaults.join('\n').toStdString(), "");
    Database& db = fixture.db();
    const std::map<QString, Record> played = scheduleRecords(db);
    // A club gets an entry only through a played game, so equal sizes show that every club has
    // played.
    ASSERT_EQ(int(played.size()), clubCount(db));

    // Game results: one row a game, and the wins its scores give.
    const GameResultsModel results = buildGameResults(db, Source::Season, fixture.exportSeason().resultsFolder);
    ASSERT_EQ(int(results.games.size()), fixture.run.posted);
    std::map<QString, Record> listed;
    for (const GameResultRow& game : results.games) {
        const auto [visitor, visitorRuns] = nameAndRuns(game.visitors);
        const auto [home, homeRuns] = nameAndRuns(game.home);
        // Also catches team texts the pattern cannot read, since both would then give 0 runs.
        ASSERT_NE(visitorRuns, homeRuns) << game.visitors.toStdString() << " at " << game.home.toStdString();
        (visitorRuns > homeRuns ? listed[visitor].W : listed[visitor].L) += 1;
        (homeRuns > visitorRuns ? listed[home].W : listed[home].L) += 1;
        // A game may lack a result file; only a file marked as linked has to exist.
        for (const ResultFile* file : {&game.file1, &game.file2})
            if (file->linked())
                EXPECT_TRUE(QFileInfo::exists(file->path)) << file->path.toStdString();
    }

    // Standings: a block a division, every club once with the record of its games.
    const StandingsModel standings = buildStandings(db);
    ASSERT_EQ(standings.blocks.size(), std::size_t(db.scalar("SELECT COUNT(*) FROM Divisions").toLong()));
    int clubs = 0;
    int wins = 0;
    int losses = 0;
    for (const StandingsBlock& block : standings.blocks) {
        ASSERT_FALSE(block.teams.empty()) << block.title.toStdString();
        // The club in first place has no games-behind figure, so the value must be absent there
        // and not zero.
        EXPECT_FALSE(block.gamesBehindAt(0));
        for (std::size_t place = 0; place < block.teams.size(); ++place) {
            const StandingsTeam& team = block.teams[place];
            SCOPED_TRACE(team.fullName.toStdString());
            ++clubs;
            wins += team.W;
            losses += team.L;
            // Fatal, since at() below would throw for a name the schedule does not know.
            ASSERT_TRUE(played.count(team.fullName));
            const Record& record = played.at(team.fullName);
            EXPECT_EQ(team.W, record.W);
            EXPECT_EQ(team.L, record.L);
            EXPECT_EQ(listed[team.fullName].W, record.W);
            EXPECT_EQ(listed[team.fullName].L, record.L);
            EXPECT_EQ(team.HomeRecord, QStringLiteral("%1-%2").arg(record.homeW).arg(record.homeL));
            // The counts stored in the club's own row are a further source, beside the schedule's
            // scores and the game results list.
            const auto posted = db.openRecordset("SELECT W, L FROM ZOLTTeams WHERE fullName = ?", {team.fullName});
            EXPECT_EQ(posted["W"].toLong(), record.W);
            EXPECT_EQ(posted["L"].toLong(), record.L);
            if (place > 0) {
                EXPECT_GE(*block.gamesBehindAt(place), 0.0);
                const StandingsTeam& above = block.teams[place - 1];
                // Equal percentages put the club with fewer losses first: 6-6 stands above 7-7,
                // both at .500.
                EXPECT_TRUE(above.Pct > team.Pct || (above.Pct == team.Pct && above.L <= team.L));
            }
        }
    }
    // Together with the lookup of each name, the count shows up a club left out of every block or
    // listed twice.
    EXPECT_EQ(clubs, clubCount(db));
    // Each game gives one win and one loss, so both sums equal the number of games, not twice that
    // number.
    EXPECT_EQ(wins, fixture.run.posted);
    EXPECT_EQ(losses, fixture.run.posted);

    // Team versus team: each pair's wins make the games they played; a league's row sums to the
    // club's wins within the league.
    const TvTModel tvt = buildAllTeamVsTeam(db, true);
    const std::size_t leagues = readLeagues(db).size();
    // Two leagues give four matrices: one for each league within itself, and one for each
    // direction between them.
    ASSERT_EQ(tvt.matrices.size(), leagues * leagues); // each league, then each against each other
    // The key is ordered: the first club's wins over the second. The reverse pair holds the other
    // club's wins.
    std::map<std::pair<QString, QString>, int> beat;
    for (const TvTMatrix& matrix : tvt.matrices)
        for (int row = 0; row < matrix.rowIds.size(); ++row)
            for (int column = 0; column < matrix.columnIds.size(); ++column)
                if (const auto cell = matrix.cells[size_t(row)][size_t(column)])
                    beat[{matrix.rowIds[row], matrix.columnIds[column]}] = *cell;
    std::map<std::pair<QString, QString>, int> meetings;
    std::map<QString, int> winsInLeague;
    for (auto rs = db.openRecordset("SELECT v.teamID AS V, h.teamID AS H, v.lgIdx = h.lgIdx AS SameLeague, "
                                    "s.VisitorScore, s.HomeScore FROM Schedule s "
                                    "JOIN ZOLTTeams v ON v.TeamIdx = s.VisitorTeamIndex "
                                    "JOIN ZOLTTeams h ON h.TeamIdx = s.HomeTeamIndex WHERE s.Played <> 0");
         !rs.eof(); rs.moveNext()) {
        const QString v = rs["V"].toText();
        const QString h = rs["H"].toText();
        // The smaller id comes first, so games at either club's park are counted under one key.
        ++meetings[{std::min(v, h), std::max(v, h)}];
        // The query's comparison of the two league numbers comes back as 1 or 0. Only games within
        // a league count towards a row of that league's own matrix.
        if (rs["SameLeague"].toLong() != 0)
            ++winsInLeague[rs["HomeScore"].toLong() > rs["VisitorScore"].toLong() ? h : v];
    }
    int sumOfCells = 0;
    for (const auto& [pair, games] : meetings) {
        // Looking up a missing pair adds it with 0, which leaves the later sum over all pairs
        // unchanged.
        const int between = beat[pair] + beat[std::pair(pair.second, pair.first)];
        EXPECT_EQ(between, games) << pair.first.toStdString() << " " << pair.second.toStdString();
        sumOfCells += between;
    }
    EXPECT_EQ(sumOfCells, fixture.run.posted);
    for (const TvTMatrix& matrix : tvt.matrices) {
        // Within a league the same clubs stand on both sides. Other matrices are skipped because
        // winsInLeague holds no wins between leagues.
        if (matrix.rowIds != matrix.columnIds)
            continue; // an inter-league matrix
        for (int row = 0; row < matrix.rowIds.size(); ++row) {
            int inLeague = 0;
            // A cell without a value counts as 0, so every cell of the row can be added.
            for (const auto& cell : matrix.cells[size_t(row)])
                inLeague += cell.value_or(0);
            EXPECT_EQ(inLeague, winsInLeague[matrix.rowIds[row]]) << matrix.rowIds[row].toStdString();
        }
    }
    int matrixWins = 0;
    for (const auto& [pair, won] : beat)
        matrixWins += won;
    // The earlier sum covers only pairs that met. This one takes every cell, so a win entered for
    // two clubs with no game between them shows here.
    EXPECT_EQ(matrixWins, fixture.run.posted);
}

// A stored value as its board shows it.
QString shownValue(const LeaderCategory& category, const Value& value)
{
    // The stored number goes through the formatting functions of the report kit, so it can be
    // compared with a board entry as text, with the same rounding.
    switch (category.value) {
    case LeaderValue::Count:
        return countText(value.toInt64());
    case LeaderValue::Rate:
        return maskedText(value.toDouble(), Mask::Rate);
    case LeaderValue::TwoDecimals:
        return maskedText(value.toDouble(), Mask::TwoDecimals);
    case LeaderValue::Innings:
        return inningsText(int(value.toInt64()));
    }
    return {};
}

TEST(SeasonReports, LeagueTotalsAreTheClubsSumsAndTheBoardsHoldQualifiersOnly)
{
    ReportsFixtureSeason& fixture = season();
    ASSERT_EQ(fixture.run.posted, fixture.scheduledGames) << fixture.run.endMessage.toStdString();
    Database& db = fixture.db();

    const LeagueStatsModel model = buildLeagueStats(db, Source::Season, fixture.exportSeason().seasonName);
    // One pass for each league and one more for all clubs together.
    ASSERT_EQ(model.passes.size(), readLeagues(db).size() + 1);
    // Takes a pointer to a member, so one lambda can add up any counter of the table below.
    const auto sum = [](const std::vector<LeagueTeam>& teams, std::int64_t LeagueTeam::*count) {
        std::int64_t total = 0;
        for (const LeagueTeam& team : teams)
            total += team.*count;
        return total;
    };
    const std::pair<const char*, std::int64_t LeagueTeam::*> counts[]
        = {{"W", &LeagueTeam::W}, {"L", &LeagueTeam::L}, {"RF", &LeagueTeam::RF}, {"AB", &LeagueTeam::AB},
            {"H", &LeagueTeam::H}, {"HR", &LeagueTeam::HR}, {"BB", &LeagueTeam::BB}, {"SO", &LeagueTeam::SO},
            {"RA", &LeagueTeam::RA}, {"IPOuts", &LeagueTeam::IPOuts}, {"oppH", &LeagueTeam::oppH},
            {"ER", &LeagueTeam::ER}, {"PutOuts", &LeagueTeam::PutOuts}, {"Errors", &LeagueTeam::Errors}};
    for (const LeagueStatsPass& pass : model.passes) {
        SCOPED_TRACE(pass.label.toStdString());
        // A league number of 0 marks the pass over all clubs, which has to list every club; the
        // others list the clubs of their league.
        EXPECT_EQ(int(pass.batting.size()),
            pass.lgIdx == 0 ? clubCount(db)
                            : db.scalar("SELECT COUNT(*) FROM ZOLTTeams WHERE lgIdx = ?", {pass.lgIdx}).toLong());
        for (const auto& [name, count] : counts) {
            // Each of the three lists holds entries of the same type with all the counters, so
            // each must add up to the same totals.
            EXPECT_EQ(pass.totals.*count, sum(pass.batting, count)) << name;
            EXPECT_EQ(pass.totals.*count, sum(pass.pitching, count)) << name;
            EXPECT_EQ(pass.totals.*count, sum(pass.fielding, count)) << name;
        }
        // The rates come from the summed counts and are not a mean of the clubs' rates: 1 for 2
        // and 0 for 8 make .100, while the mean of .500 and .000 would be .250.
        const BattingRates rates = battingRates(int(pass.totals.AB), int(pass.totals.H), int(pass.totals.Doubles),
            int(pass.totals.Triples), int(pass.totals.HR), int(pass.totals.BB), int(pass.totals.HBP));
        EXPECT_DOUBLE_EQ(pass.totals.Avg, rates.Avg);
        EXPECT_DOUBLE_EQ(pass.totals.OPS, rates.OPS);
        EXPECT_DOUBLE_EQ(pass.totals.ERA, earnedRunAverage(int(pass.totals.ER), int(pass.totals.IPOuts)));
    }
    const LeagueTeam& all = model.allTeams().totals;
    for (const auto& [name, count] : counts) {
        std::int64_t leaguesSum = 0;
        // Stops before the last pass, the one for all clubs. Adding 1 on the left avoids an
        // unsigned subtraction, which would wrap round for an empty list.
        for (std::size_t league = 0; league + 1 < model.passes.size(); ++league)
            leaguesSum += model.passes[league].totals.*count;
        EXPECT_EQ(all.*count, leaguesSum) << name;
    }
    // Every game is between two clubs of the table, so runs scored by one are runs allowed by
    // another, and the same goes for hits.
    EXPECT_EQ(all.RF, all.RA);
    EXPECT_EQ(all.H, all.oppH);
    EXPECT_EQ(all.W, fixture.run.posted);

    // The boards under the export's minimums: every entry qualifies, stands in its board's order
    // and shows the rate its counts give.
    const LeaderMinimums minimums = leaderMinimums(averageTeamGames(db, Source::Season), Source::Season, Place::Export);
    // Guards the test itself: with minimums close to zero, nearly every player would qualify and
    // the checks below would show little.
    EXPECT_GT(minimums.plateAppearances, 30);
    const ExportSeason exportSeason = fixture.exportSeason();
    for (const LeaderKind kind : {LeaderKind::Batting, LeaderKind::Pitching}) {
        const QString table = kind == LeaderKind::Batting ? "ZOLTBatters" : "ZOLTPitchers";
        const LeaderLists lists = loadExportLeaders(exportSeason, kind);
        for (int board = 0; board < LeaderBoardCount; ++board) {
            // Categories and lists are matched by position, so both must keep the same order of
            // boards.
            const LeaderCategory& category = leaderCategories(kind)[size_t(board)];
            const LeaderList& list = lists[size_t(board)];
            SCOPED_TRACE(category.title.toStdString());
            EXPECT_FALSE(list.empty());
            // Empty at the start of each board, so the first entry has nothing to be compared
            // with.
            std::optional<double> previous;
            for (const LeaderEntry& entry : list) {
                SCOPED_TRACE(entry.playerName.toStdString());
                // The player's row that stands on the board: his team's, or a traded player's
                // combined row ("998") naming it, still with the team and showing that value.
                auto row = db.openRecordset("SELECT * FROM " + table
                        + " WHERE playerName = ?1 AND (teamID = ?2 OR (teamID = '998' AND ActualTeamID = ?2)) "
                          "AND NoLongerWithTeam = 0 ORDER BY rowid",
                    {entry.playerName, entry.teamID});
                // The query can return several rows for a player. The search stops at the row
                // whose value reads as the entry does, and the end is tested before a field is
                // read.
                while (!row.eof() && shownValue(category, row[category.field]) != entry.statText)
                    row.moveNext();
                ASSERT_FALSE(row.eof()) << entry.teamID.toStdString() << " " << entry.statText.toStdString();
                // Each board names its own kind of minimum, and the row found above is held to
                // that one only.
                switch (category.test) {
                case LeaderTest::Positive:
                    EXPECT_GT(row[category.field].toDouble(), 0);
                    break;
                case LeaderTest::PlateAppearances:
                    // Plate appearances are counted here as at bats, walks and hit batsmen: 40, 5
                    // and 1 make 46.
                    EXPECT_GE(row["AB"].toLong() + row["BB"].toLong() + row["HBP"].toLong(), minimums.plateAppearances);
                    break;
                case LeaderTest::Decisions:
                    EXPECT_GE(row["W"].toLong() + row["L"].toLong(), minimums.decisions);
                    break;
                case LeaderTest::Outs:
                    EXPECT_GE(row["IPOuts"].toLong(), minimums.outs);
                    break;
                }
                // The order is checked on the numbers as shown. Two different rates can round to
                // the same text, so equal neighbours are accepted.
                const std::optional<double> value = numberFromText(entry.statText);
                ASSERT_TRUE(value) << entry.statText.toStdString();
                if (previous)
                    EXPECT_TRUE(category.ascending ? *previous <= *value : *previous >= *value);
                previous = value;
                if (category.field == "Avg" || category.field == "OPS") {
                    const BattingRates rates
                        = battingRates(row["AB"].toLong(), row["H"].toLong(), row["Doubles"].toLong(),
                            row["Triples"].toLong(), row["HR"].toLong(), row["BB"].toLong(), row["HBP"].toLong());
                    // Worked out again from the row's counts, so a stored rate that no longer fits
                    // its counts is found even when the board shows it faithfully.
                    EXPECT_EQ(entry.statText, maskedText(category.field == "Avg" ? rates.Avg : rates.OPS, Mask::Rate));
                } else if (category.field == "ERA") {
                    EXPECT_EQ(entry.statText,
                        maskedText(earnedRunAverage(row["ER"].toLong(), row["IPOuts"].toLong()), Mask::TwoDecimals));
                }
            }
        }
        // A league's boards hold that league's players only.
        for (const LeagueEntry& league : exportSeason.leagues)
            for (const LeaderList& list : cutBoards(lists, league.lgIdx, ExportLeaderCount))
                for (const LeaderEntry& entry : list)
                    EXPECT_EQ(entry.lgIdx, league.lgIdx) << entry.playerName.toStdString();
    }
}

ExportChoices everyReport()
{
    ExportChoices choices;
    // One chain sets all of these to true. Logos are not among them, so no image files are needed.
    choices.interLeague = choices.teamStats = choices.showPitcherBatting = choices.leagueStats = choices.gameResults
        = choices.injuryReport = true;
    return choices;
}

// What is wrong with a page: its markup faults, a name written as markup, or a name it should show
// but does not.
QStringList pageFaults(const QByteArray& page, const QStringList& shownNames)
{
    // An empty list of names leaves only the markup checks, which is how single pages of the site
    // are examined.
    QStringList faults = markupFaults(page);
    // Openings of names written as markup. Escaped properly the first begins "&lt;b&gt;X", so the
    // raw form must not occur in the page's bytes.
    for (const char* markup : {"<b>X", "<i>Quinn"})
        if (page.contains(markup))
            faults << QStringLiteral("raw markup %1").arg(QLatin1String(markup));
    // Names are looked for after references are resolved, so an escaped name matches its plain
    // spelling.
    const QString text = shownText(page);
    for (const QString& name : shownNames)
        if (!text.contains(name))
            faults << QStringLiteral("%1 not shown").arg(name);
    return faults;
}

TEST(SeasonReports, EveryFormKeepsNamesAsTextAndItsLinksLeadToWrittenFiles)
{
    ReportsFixtureSeason& fixture = season();
    ASSERT_EQ(fixture.run.posted, fixture.scheduledGames) << fixture.run.endMessage.toStdString();
    const ExportSeason exportSeason = fixture.exportSeason();
    const QStringList& everyName = fixture.names;
    ExportProgress progress;

    // The document comes back as bytes in memory, so the path is left empty; only the workbook and
    // the site below are written to disk.
    const ExportDocument html = exportDocument(exportSeason, everyReport(), ExportForm::Html, QString(), progress);
    ASSERT_TRUE(html.run.written) << html.run.failedReport.toStdString() << html.run.error.toStdString();
    EXPECT_EQ(pageFaults(html.bytes, everyName), QStringList());
    EXPECT_EQ(brokenFileLinks(html.bytes), QStringList());
    EXPECT_EQ(documentFaults(html.bytes).join('\n').toStdString(), "") << "the HTML export is one document";

    const ExportDocument text = exportDocument(exportSeason, everyReport(), ExportForm::Text, QString(), progress);
    ASSERT_TRUE(text.run.written);
    const QString decoded = QString::fromUtf8(text.bytes);
    // Decoding replaces invalid bytes with U+FFFD, so the bytes come back unchanged only if they
    // were valid UTF-8.
    EXPECT_EQ(decoded.toUtf8(), text.bytes) << "UTF-8 throughout";
    for (const QString& name : everyName)
        EXPECT_TRUE(decoded.contains(name)) << name.toStdString();

    // The workbook holds the names as they are, and its links lead to the result files.
    const GameResultsModel results = buildGameResults(*exportSeason.db, Source::Season, exportSeason.resultsFolder);
    // Each game counts 0, 1 or 2 linked files; the workbook must hold exactly as many links.
    int linkedFiles = 0;
    for (const GameResultRow& game : results.games)
        linkedFiles += int(game.file1.linked()) + int(game.file2.linked());
    const QDir out(fixture.folder.path());
    const QString workbookPath = out.filePath("Every Report.xlsx");
    const ExportRun workbook = exportReports(exportSeason, everyReport(), ExportForm::Excel, workbookPath, progress);
    ASSERT_TRUE(workbook.written) << workbook.failedReport.toStdString() << workbook.error.toStdString();
    QString error;
    auto book = XlsxWorkbook::open(workbookPath, error);
    ASSERT_TRUE(book) << error.toStdString();
    // Starts with every name and loses each one found in a cell; what remains at the end was never
    // shown.
    QStringList unseen = everyName;
    int links = 0;
    for (const QString& name : book->sheetNames()) {
        const XlsxSheet* sheet = book->sheet(name, error);
        ASSERT_TRUE(sheet) << error.toStdString();
        for (int row = 0; row <= sheet->lastRow(); ++row)
            for (int column = 0; column <= sheet->lastColumn(); ++column) {
                // The whole cell must equal the name once outer blanks are trimmed. A name inside
                // a longer text does not count.
                unseen.removeAll(sheet->cell(row, column).text().trimmed());
                const QString link = sheet->hyperlink(row, column);
                if (link.isEmpty())
                    continue;
                ++links;
                EXPECT_TRUE(QFileInfo(QUrl(link).toLocalFile()).isFile()) << link.toStdString();
            }
    }
    EXPECT_EQ(unseen, QStringList());
    // Without this, a season with no linked files would pass the next comparison as 0 against 0.
    EXPECT_GT(linkedFiles, 0);
    EXPECT_EQ(links, linkedFiles);

    // The web site: pure ASCII pages that show the names and link to their own files only.
    const QString folder = webFolderPath(out.filePath("Fixture Season"), QString());
    // The season's folder has to exist before the build, which makes only the site folder inside
    // it.
    ASSERT_TRUE(QDir().mkpath(out.filePath("Fixture Season"))) << "a site is built in its season's folder";
    const ExportRun site = buildWebSite(exportSeason, everyReport(), folder, progress);
    ASSERT_TRUE(site.written) << site.failedReport.toStdString() << site.error.toStdString();
    EXPECT_EQ(brokenSiteLinks(folder), QStringList());
    QByteArray everyPage;
    for (const QString& name : site.files) {
        if (!name.endsWith(".htm"))
            continue;
        QFile page(QDir(folder).filePath(name));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = page.readAll();
        // No names are asked for here, since a single page need not show every name; the joined
        // pages are checked for them after the loop.
        EXPECT_EQ(pageFaults(bytes, {}), QStringList()) << name.toStdString();
        EXPECT_EQ(documentFaults(bytes).join('\n').toStdString(), "") << name.toStdString();
        everyPage += bytes;
    }
    EXPECT_EQ(pageFaults(everyPage, everyName), QStringList());
    // Takes as many names from the front of the list as there are clubs, so the fixture must list
    // its club names first.
    for (const QString& club : QStringList(everyName.mid(0, clubCount(*exportSeason.db)))) {
        QFile summary(QDir(folder).filePath(summaryPageName(exportSeason.seasonName)));
        ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
        EXPECT_TRUE(shownText(summary.readAll()).contains(club)) << club.toStdString();
    }
}

} // namespace
