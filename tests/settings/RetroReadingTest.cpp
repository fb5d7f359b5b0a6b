// Reading Retrosheet files: the item rules, and the real 1985 schedule and game log.
#include "ScheduleRig.h"
#include "platform/sys/TextFiles.h"
#include "settings/schedule/RetroGames.h"
#include "settings/schedule/RetroItemReader.h"

#include <gtest/gtest.h>

#include <map>

TEST(RetroItemReader, ItemsQuotesBlanksAndLineEnds)
{
    const struct {
        const char* text;
        int n;
        QStringList items;
    } cases[] = {
        {"\"a,b\",c", 2, {"a,b", "c"}},
        {"  x  , \" y \" ,z", 3, {"x", " y ", "z"}},
        {"\"\",,\"\"", 3, {"", "", ""}},
        {"\"say \"\"hi\"\"\",2", 2, {"say \"hi\"", "2"}},
        {"a,b\r\nc,d", 4, {"a", "b", "c", "d"}},
        {"a,b\nc,d", 4, {"a", "b", "c", "d"}},
        {"a,b\rc,d", 4, {"a", "b", "c", "d"}},
        {"a,\nb", 3, {"a", "", "b"}},
        {"\"open,quote\nb", 2, {"open,quote", "b"}},
        {"a,b\x1A,c,d", 4, {"a", "b"}},
    };
    for (const auto& c : cases) {
        RetroItemReader reader(QString::fromLatin1(c.text));
        EXPECT_EQ(reader.readItems(c.n), c.items) << c.text;
    }
}

TEST(RetroItemReader, RecordsRunAcrossLineEndsAndEndAtCtrlZ)
{
    RetroGames read = readRetroGames(QStringLiteral("\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1\r\n"
                                                    "\"BAL\",\"AL\",1,\"D\",\"\",\"\"\r\n\r\n"
                                                    "\"19850409\",\"0\",\"Tue\",\"NYA\",\"AL\",2,\"BOS\",\"AL\",2,"
                                                    "\"D\",\"\",\"\"\r\n\x1A\"19850410\",\"0\""),
        RetroFileKind::Schedule);
    ASSERT_EQ(read.games.size(), 2u);
    EXPECT_EQ(read.games[0].visitor, "TEX");
    EXPECT_EQ(read.games[0].home, "BAL");
    EXPECT_EQ(read.games[1].line, 2);
    EXPECT_EQ(read.games[1].date, "19850409");
    EXPECT_EQ(read.shortRecordLine, 0);

    read
        = readRetroGames(QStringLiteral("\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"BAL\",\"AL\",1,\"D\",\"\",\"\"\n"
                                        "\"19850409\",\"0\",\"Tue\",\"NYA\"\n"),
            RetroFileKind::Schedule);
    EXPECT_EQ(read.games.size(), 1u);
    EXPECT_EQ(read.shortRecordLine, 2);
}

TEST(RetroItemReader, DateItems)
{
    const struct {
        const char* item;
        const char* gameLog;
        const char* date;
    } cases[] = {
        {"19850408", "19850408", "04/08/1985"},
        {"x19850408y", "19850408", "04/08/1985"},
        {"xy19851006z", "19851006", "10/06/1985"},
        {"19851306", "19851306", ""},
        {"19850230", "19850230", ""},
        {"1985048", "1985048", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gameLogDateItem(QLatin1String(c.item)), QLatin1String(c.gameLog)) << c.item;
        EXPECT_EQ(retroDateText(QLatin1String(c.gameLog)), QLatin1String(c.date)) << c.item;
    }
}

namespace {

struct TeamGames {
    int games = 0;
    int home = 0;
};

std::map<QString, TeamGames> perTeam(const RetroGames& read)
{
    std::map<QString, TeamGames> teams;
    for (const RetroGame& game : read.games) {
        ++teams[game.visitor].games;
        ++teams[game.home].games;
        ++teams[game.home].home;
    }
    return teams;
}

// G and Ghome of the 1985 Lahman teams, by their Retrosheet code.
std::map<QString, TeamGames> lahmanGames()
{
    const QStringList lines = readTextFile(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"))
                                  .value_or(QString())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::map<QString, TeamGames> teams;
    if (lines.isEmpty())
        return teams;
    const QStringList header = lines.first().split(QLatin1Char(','));
    const auto column = [&](const char* name) { return header.indexOf(QLatin1String(name)); };
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        teams[fields[column("teamIDretro")]] = {fields[column("G")].toInt(), fields[column("Ghome")].toInt()};
    }
    return teams;
}

RetroGames readFile(const char* name, RetroFileKind kind)
{
    const auto text = readTextFile(retrosheetFile(name));
    EXPECT_TRUE(text.has_value()) << name;
    return readRetroGames(text.value_or(QString()), kind);
}

} // namespace

TEST(RetroFiles1985, ScheduleHas2106GamesAnd162ATeamDespiteTheEndOfFileByte)
{
    const RetroGames read = readFile("1985SKED.TXT", RetroFileKind::Schedule);
    EXPECT_EQ(read.games.size(), 2106u);
    EXPECT_EQ(read.shortRecordLine, 0);
    const auto teams = perTeam(read);
    EXPECT_EQ(teams.size(), 26u);
    for (const auto& [team, count] : teams) {
        EXPECT_EQ(count.games, 162) << team.toStdString();
        EXPECT_EQ(count.home, 81) << team.toStdString();
    }
    EXPECT_EQ(read.games.front().date, "19850408");
    EXPECT_EQ(read.games.back().date, "19851006");
    EXPECT_EQ(read.games[8].home, "MIL");
}

TEST(RetroFiles1985, GameLogKeepsQuotedCommasInTheirField)
{
    const RetroGames read = readFile("GL1985.TXT", RetroFileKind::GameLog);
    EXPECT_EQ(read.games.size(), 2103u);
    EXPECT_EQ(read.shortRecordLine, 0);
    // The records after the three lines whose last but one field holds commas still start at
    // their own line.
    for (int line : {302, 303, 1164, 1165, 1362, 1363}) {
        const RetroGame& game = read.games[size_t(line - 1)];
        EXPECT_EQ(game.line, line);
        EXPECT_TRUE(game.date.startsWith("1985")) << line;
        EXPECT_EQ(game.visitor.size(), 3) << line;
    }
    // Each team's games and home games are its Lahman G and Ghome.
    const auto teams = perTeam(read);
    const auto lahman = lahmanGames();
    ASSERT_EQ(lahman.size(), 26u);
    EXPECT_EQ(teams.size(), 26u);
    for (const auto& [team, count] : lahman) {
        EXPECT_EQ(teams.at(team).games, count.games) << team.toStdString();
        EXPECT_EQ(teams.at(team).home, count.home) << team.toStdString();
    }
    EXPECT_EQ(read.games[6].home, "MIL");
    EXPECT_EQ(read.games[6].visitor, "CHA");
}
