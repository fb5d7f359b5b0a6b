// Time to read a full Lahman CSV set (about 110,000 batting rows) into staging. The set is made
// from the 1985 files of tests/data, repeated for 110 seasons with the years and player IDs changed;
// People is repeated 21 times, about the 20,000 players of a full set.
// Built with the tests, not run by ctest: ./build/lahman_benchmark
#include "transfer/lahman/LahmanSource.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Seasons = 110;
constexpr int PeopleCopies = 21;

// Repeats the rows of a 1985 file for each season: yearID (the column named so) becomes the
// season's year, and with `renamePlayers` every playerID gets the season's number, as a database
// of that many seasons would hold that many different players.
bool writeRepeated(const QString& from, const QString& to, bool renamePlayers, int copies)
{
    QFile input(from);
    QFile output(to);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return false;
    const QList<QByteArray> lines = input.readAll().split('\n');
    const QList<QByteArray> header = lines.first().trimmed().split(',');
    const auto yearColumn = header.indexOf("yearID");
    const auto playerColumn = header.indexOf("playerID");
    output.write(lines.first() + '\n');
    for (int season = 0; season < copies; ++season) {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i].trimmed().isEmpty())
                continue;
            QList<QByteArray> fields = lines[i].trimmed().split(',');
            if (yearColumn >= 0)
                fields[yearColumn] = QByteArray::number(1900 + season);
            if (renamePlayers && playerColumn >= 0)
                fields[playerColumn] += QByteArray::number(season);
            output.write(fields.join(',') + '\n');
        }
    }
    return true;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString fixture = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/");
    for (const char* table : {"Teams", "Batting", "Pitching", "Fielding", "FieldingOF", "FieldingOFsplit", "People"}) {
        const QString file = QString::fromLatin1(table) + QStringLiteral(".csv");
        const QLatin1String name(table);
        const bool teams = name == QLatin1String("Teams");
        const int copies = name == QLatin1String("People") ? PeopleCopies : Seasons;
        if (!writeRepeated(fixture + file, dir.filePath(file), !teams, copies)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    double best = 1e9;
    qint64 battingRows = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto result = openLahmanSource(dir.filePath(QStringLiteral("Teams.csv")));
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (result.status != LahmanOpenStatus::Loaded) {
            std::fprintf(stderr, "%s\n", qPrintable(result.message));
            return 1;
        }
        battingRows = result.source->db().scalar(QStringLiteral("SELECT count(*) FROM Batting")).toInt64();
        best = std::min(best, seconds);
    }
    std::printf("Lahman CSV set of %lld batting rows staged in %.3f s (best of 3)\n", battingRows, best);
    return 0;
}
