// An active season with the 26 teams of 1985 under their Retrosheet codes, for the schedule tests.
#pragma once

#include "data/ScheduleDates.h"
#include "data/SeasonActivation.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QFile>
#include <QStringList>

#include <map>

// Builds a temporary 1985 season and lets tests fill and read its Schedule table. The constructor
// adds the season folder, makes the program from it and activates the season; the teams come last,
// because db() reaches the database through the program's active season. teamIdx keeps the index
// each code was given: addGame() stores games by those indexes, and games() joins them back to
// codes, so tests compare plain strings.
inline const QStringList Retro1985Teams = {"ATL", "BAL", "BOS", "CAL", "CHA", "CHN", "CIN", "CLE", "DET", "HOU", "KCA",
    "LAN", "MIL", "MIN", "MON", "NYA", "NYN", "OAK", "PHI", "PIT", "SDN", "SEA", "SFN", "SLN", "TEX", "TOR"};

inline QString retrosheetFile(const char* name)
{
    return QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/") + QLatin1String(name);
}

struct ScheduleRig {
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    std::map<QString, qint32> teamIdx; // by teamID

    // The season "1985" with the given team codes, active and open.
    explicit ScheduleRig(const QStringList& teams = Retro1985Teams)
    {
        folder.addSeason(QStringLiteral("1985"), true);
        program = folder.makeProgram();
        program->mainMenu = &menu;
        CheckActiveSeason(*program);
        SeasonBuilder builder(db());
        for (const QString& team : teams)
            teamIdx[team] = builder.addTeam(team, QStringLiteral("Club ") + team);
    }

    Database& db() { return *program->season.SeasonDb; }
    const std::vector<MessageBoxRequest>& messages() const { return folder.fakes.messages->shown; }
    int scheduleRows() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule")).toLong(); }
    qint32 addGame(const QString& date, const QString& visitor, const QString& home, bool played = false)
    {
        // Both codes must be teams of this rig: at() throws for another code, where operator[]
        // would quietly add index 0 and store it.
        db().execute(QStringLiteral("INSERT INTO Schedule (GameDate, VisitorTeamIndex, HomeTeamIndex, Played) "
                                    "VALUES (?, ?, ?, ?)"),
            {date, teamIdx.at(visitor), teamIdx.at(home), played});
        return qint32(db().lastInsertRowId());
    }
    // "date visitor@home" of every row, in the order of the real dates, then GameID.
    QStringList games()
    {
        QStringList rows;
        // Dates are stored month first, so sorting the text would put 01/02/1986 before
        // 12/30/1985; ScheduleDateOrder sorts by the real date. GameID then settles the order
        // within a day.
        auto rs = db().openRecordset(
            QStringLiteral(
                "SELECT GameDate, v.teamID AS v, h.teamID AS h FROM Schedule "
                "JOIN ZOLTTeams v ON v.TeamIdx = VisitorTeamIndex JOIN ZOLTTeams h ON h.TeamIdx = HomeTeamIndex "
                "ORDER BY ")
            + QLatin1String(ScheduleDateOrder) + QStringLiteral(", GameID"));
        for (; !rs.eof(); rs.moveNext())
            rows << rs["GameDate"].toText() + QLatin1Char(' ') + rs["v"].toText() + QLatin1Char('@') + rs["h"].toText();
        return rows;
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads the same as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
