// The box scores of the real 1985 season's first games, replayed with their result files: every
// figure of every batting and pitching line of each HTML box score equals the game's posted log
// rows of that player. With TARQUEL_REPORTS_SEASON="DATA-FOLDER|SEASON" the box scores of a
// season played beforehand with its HTML result files are read instead, by hand.
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Recordset.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/ReportsFixtureSeason.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int GamesPlayed = 120;

// A box score's batting columns after the name, in order, with the log field each equals (the
// position is compared apart).
const char* const BattingFields[] = {"AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "SB", "CS", "HBP", "SH", "SF",
    "PutOuts", "Assists", "DoublePlays", "Errors", "GreatDefensivePlays"};
constexpr int FieldingFrom = 14; // PutOuts: the first figure of the fielding line
constexpr int GreatPlaysColumn = 18;
// The pitching columns: IP H BB SO HR HBP R ER AO.
const char* const PitchingFields[]
    = {"IPOuts", "OppHits", "OppBB", "OppSO", "OppHR", "OppHBP", "OppRuns", "ER", "PitcherAutoOuts"};

using Figures = std::vector<int>;
// Per team's short name, per player's name: the figures summed over his lines.
using TeamFigures = std::map<QString, std::map<QString, Figures>>;

QString cellText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

int outsOf(const QString& innings)
{
    const QStringList parts = innings.split(QLatin1Char('.'));
    return parts[0].toInt() * 3 + (parts.size() > 1 ? parts[1].toInt() : 0);
}

void add(Figures& into, const Figures& more)
{
    into.resize(std::max(into.size(), more.size()));
    for (std::size_t at = 0; at < more.size(); ++at)
        into[at] += more[at];
}

// The batting and pitching tables of a box score page, by the team their heading names.
void readBoxScore(const QString& page, TeamFigures& batting, TeamFigures& pitching)
{
    static const QRegularExpression row(
        QStringLiteral("<tr>(.*?)(?=<tr>|</table>)"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    QString team;
    bool pitchers = false;
    for (auto rows = row.globalMatch(page); rows.hasNext();) {
        QStringList cells;
        for (auto each = cell.globalMatch(rows.next().captured(1)); each.hasNext();)
            cells << each.next().captured(1);
        if (cells.size() < 2)
            continue;
        if (cells[0].contains(QLatin1String("<b>"))) { // a heading: the team and its columns
            const QString first = cellText(cells[1]);
            pitchers = first == QLatin1String("IP");
            team = pitchers || first == QLatin1String("POS") ? cellText(cells[0]) : QString();
            continue;
        }
        if (team.isEmpty())
            continue; // the line score
        // A pitcher's decision follows his name: "W(1-0)", "L (0-1)", "SV(1)".
        static const QRegularExpression decision(QStringLiteral("\\s+(W|L|SV)\\s*\\([^)]*\\)$"));
        const QString name = cellText(cells[0]).remove(decision);
        Figures figures;
        if (pitchers) {
            figures.push_back(outsOf(cellText(cells[1])));
            for (int at = 2; at <= 9; ++at)
                figures.push_back(cellText(cells[at]).toInt());
            add(pitching[team][name], figures);
        } else {
            for (int at = 2; at < 2 + int(std::size(BattingFields)); ++at)
                figures.push_back(at < cells.size() ? cellText(cells[at]).toInt() : 0);
            add(batting[team][name], figures);
        }
    }
}

// The posted log rows of a game, in the same shapes.
void readLogRows(Database& db, qint32 gameId, TeamFigures& batting, TeamFigures& pitching)
{
    const QString team = QStringLiteral("(SELECT shortName FROM ZOLTTeams t WHERE t.teamID = l.TeamID) AS Club");
    for (Recordset rs = db.openRecordset(QStringLiteral("SELECT l.*, b.playerName, ") + team
                 + QStringLiteral(" FROM ZOLTBatterResultsLog l JOIN ZOLTBatters b ON b.playerID = l.PlayerID "
                                  "WHERE l.GameID = ?"),
             {gameId});
         !rs.eof(); rs.moveNext()) {
        Figures figures;
        for (const char* field : BattingFields)
            figures.push_back(int(rs.field(QLatin1String(field)).toLong()));
        add(batting[rs.field(u"Club").toText()][rs.field(u"playerName").toText()], figures);
    }
    for (Recordset rs = db.openRecordset(QStringLiteral("SELECT l.*, p.playerName, ") + team
                 + QStringLiteral(" FROM ZOLTPitcherResultsLog l JOIN ZOLTPitchers p ON p.playerID = l.PlayerID "
                                  "WHERE l.GameID = ?"),
             {gameId});
         !rs.eof(); rs.moveNext()) {
        const QString club = rs.field(u"Club").toText();
        const QString name = rs.field(u"playerName").toText();
        // A pitcher's batting is a row of its own ("B"); his pitching row holds his fielding.
        Figures figures(std::size(BattingFields), 0);
        const bool battingRow = rs.field(u"Position").toText() == QLatin1String("B");
        for (int at = 0; at < int(std::size(BattingFields)); ++at)
            if (battingRow == (at < FieldingFrom))
                figures[std::size_t(at)] = int(rs.field(QLatin1String(BattingFields[at])).toLong());
        add(batting[club][name], figures);
        if (!battingRow) {
            Figures pitched;
            for (const char* field : PitchingFields)
                pitched.push_back(int(rs.field(QLatin1String(field)).toLong()));
            add(pitching[club][name], pitched);
        }
    }
}

std::string figuresText(const Figures& figures)
{
    QStringList texts;
    for (int figure : figures)
        texts << QString::number(figure);
    return texts.join(QLatin1Char(' ')).toStdString();
}

TEST(BoxScoresOfA1985Replay, EveryFigureOfEveryLineEqualsThePostedLogRows)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    std::unique_ptr<ReportsFixtureSeason> opened;
    int played = GamesPlayed;
    if (const QStringList named = qEnvironmentVariable("TARQUEL_REPORTS_SEASON").split(QLatin1Char('|'));
        named.size() == 2) {
        opened = openReportsSeason(named[0], named[1]);
        ASSERT_TRUE(opened) << "TARQUEL_REPORTS_SEASON names no season";
        program = std::move(opened->program);
        played = int(seasonDatabase(*program)
                         .scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE Played <> 0"))
                         .toLong());
    } else {
        const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
        ASSERT_TRUE(built.built) << built.error.toStdString();
        program->settings.ResultsFormat = QStringLiteral("H");
        CheckedRunOptions options;
        options.runSeed = 1985;
        options.resultFiles = true;
        options.gameLimit = GamesPlayed;
        ASSERT_EQ(PlayCheckedSeason(*program, options).posted, GamesPlayed);
    }

    Database& db = seasonDatabase(*program);
    const QDir results(gameResultsPath(program->app.DataPath, program->season.ActiveSeasonName));
    int games = 0, lines = 0, greatPlays = 0;
    for (Recordset played = db.openRecordset(QStringLiteral(
             "SELECT GameID, ResultsFile1, ResultsFile2 FROM Schedule WHERE Played <> 0 ORDER BY GameID"));
         !played.eof(); played.moveNext()) {
        const qint32 gameId = qint32(played.field(u"GameID").toLong());
        QString boxName = played.field(u"ResultsFile1").toText();
        if (!boxName.startsWith(QLatin1String("BoxScore")))
            boxName = played.field(u"ResultsFile2").toText();
        QFile page(results.filePath(boxName));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << boxName.toStdString();
        TeamFigures shownBatting, shownPitching, postedBatting, postedPitching;
        readBoxScore(QString::fromUtf8(page.readAll()), shownBatting, shownPitching);
        readLogRows(db, gameId, postedBatting, postedPitching);
        ++games;
        EXPECT_EQ(shownBatting.size(), 2u) << boxName.toStdString();
        for (const auto& [club, players] : shownBatting)
            for (const auto& [name, figures] : players) {
                ++lines;
                greatPlays += figures[GreatPlaysColumn];
                const Figures& posted = postedBatting[club][name];
                EXPECT_EQ(figuresText(figures), figuresText(posted))
                    << boxName.toStdString() << " " << name.toStdString() << " (" << club.toStdString() << ")";
            }
        for (const auto& [club, players] : shownPitching)
            for (const auto& [name, figures] : players)
                EXPECT_EQ(figuresText(figures), figuresText(postedPitching[club][name]))
                    << boxName.toStdString() << " pitching " << name.toStdString();
    }
    EXPECT_EQ(games, played);
    EXPECT_GT(lines, 20 * played);
    EXPECT_GT(greatPlays, 0) << "the great defensive plays are shown";
}

} // namespace
