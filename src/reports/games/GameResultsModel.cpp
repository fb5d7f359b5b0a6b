// The played games read from Schedule or TourneySchedule.
#include "reports/games/GameResultsModel.h"

#include "data/ScheduleDates.h"
#include "data/roster/TeamList.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QUrl>

namespace {

// Turns the played games of the chosen source into rows of finished display text, each with its
// two team indexes and two result files. buildGameResults reads the team list once, before the
// loop, and the helpers make a text or a file of each stored value. gamesOfTeam narrows a finished
// model by the indexes kept in its rows, so a change of team needs no new query.
int numberOr0(const Value& value)
{
    return value.isNull() ? 0 : value.toLong();
}

QString teamName(const std::vector<TeamListEntry>& teams, qint32 teamIdx)
{
    const TeamListEntry* team = findTeamByIndex(teams, teamIdx);
    return team ? team->fullName : QString::number(teamIdx);
}

QString teamText(const QString& name, int runs, int otherRuns, int innings)
{
    QString text = name + QLatin1Char(' ') + QString::number(runs);
    // A 5 to 4 win in 11 innings gives the winner "5 (11 inn)" and leaves the loser at "4". The
    // comparison is strict, so with equal runs neither side gets the mark.
    if (innings > 9 && runs > otherRuns)
        text += QStringLiteral(" (%1 inn)").arg(innings);
    return text;
}

ResultFile resultFile(const Value& stored, const QString& folder)
{
    return resultFileNamed(stored.isNull() ? QString() : stored.toText(), folder);
}

} // namespace

ResultFile resultFileNamed(const QString& storedName, const QString& resultsFolder)
{
    if (storedName.trimmed().isEmpty())
        return {};
    // The name is kept for display while the path stays empty, which makes linked() false. Dots
    // are compared with the whole name, so "a..b" still gets a path.
    if (storedName.contains(QLatin1Char('/')) || storedName.contains(QLatin1Char('\\'))
        || storedName == QLatin1String("..") || storedName == QLatin1String("."))
        return {storedName, QString()};
    return {storedName, QDir(resultsFolder).filePath(storedName)};
}

GameResultsModel buildGameResults(Database& db, Source source, const QString& resultsFolder)
{
    const std::vector<TeamListEntry> teams = readAllTeams(db, 0);
    // The date is text with the month first, so sorting the plain column would put 01/05 of one
    // year before 12/30 of the year before. The row id settles equal GameIDs and keeps the order
    // repeatable.
    const QString sql = source == Source::Tournament
        ? QStringLiteral("SELECT * FROM TourneySchedule WHERE Played <> 0 ORDER BY GameID, _rowid_")
        : QStringLiteral("SELECT * FROM Schedule WHERE Played <> 0 ORDER BY %1, GameID, _rowid_")
              .arg(QLatin1String(ScheduleDateOrder));
    GameResultsModel model;
    for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        GameResultRow row;
        row.date = rs["GameDate"].toText();
        row.VisitorTeamIndex = numberOr0(rs["VisitorTeamIndex"]);
        row.HomeTeamIndex = numberOr0(rs["HomeTeamIndex"]);
        const int visitorScore = numberOr0(rs["VisitorScore"]);
        const int homeScore = numberOr0(rs["HomeScore"]);
        const int innings = numberOr0(rs["Innings"]);
        row.visitors = teamText(teamName(teams, row.VisitorTeamIndex), visitorScore, homeScore, innings);
        row.home = teamText(teamName(teams, row.HomeTeamIndex), homeScore, visitorScore, innings);
        row.file1 = resultFile(rs["ResultsFile1"], resultsFolder);
        row.file2 = resultFile(rs["ResultsFile2"], resultsFolder);
        model.games.push_back(std::move(row));
    }
    return model;
}

GameResultsModel gamesOfTeam(const GameResultsModel& model, qint32 teamIdx)
{
    if (teamIdx == 0)
        return model;
    GameResultsModel shown;
    for (const GameResultRow& game : model.games)
        if (game.VisitorTeamIndex == teamIdx || game.HomeTeamIndex == teamIdx)
            shown.games.push_back(game);
    return shown;
}

QString resultFileUrl(const QString& path)
{
    // The encoded form keeps the link in one piece: a blank in a folder name becomes "%20".
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}
