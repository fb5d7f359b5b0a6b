// Reading Retrosheet files: the item rules, and the real 1985 schedule and game log.
#include "ScheduleRig.h"
#include "platform/sys/TextFiles.h"
#include "settings/schedule/RetroGames.h"
#include "settings/schedule/RetroItemReader.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

// The first cases hold the item rules: blanks around an item are dropped but blanks inside quotes
// stay, a doubled quote inside quotes is one quote, and an empty quoted item reads the same as
// nothing between two commas. A quote left open ends with its line, so it keeps its own comma
// without swallowing the next line.
TEST(RetroItemReader, ItemsQuotesBlanksAndLineEnds)
{
    // The later cases hold the line rules: CR LF, LF and a lone CR each end one line, and a comma
    // right before the line end still opens an empty last item, so "a," gives two items. Blank
    // lines yield no entry, and nothing behind Ctrl-Z is read, even on the same line.
    const struct {
        const char* text;
        std::vector<QStringList> lines;
    } cases[] = {
        {"\"a,b\",c", {{"a,b", "c"}}},
        {"  x  , \" y \" ,z", {{"x", " y ", "z"}}},
        {"\"\",,\"\"", {{"", "", ""}}},
        {"\"say \"\"hi\"\"\",2", {{"say \"hi\"", "2"}}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,\nb", {{"a", ""}, {"b"}}},
        {"\"open,quote\nb", {{"open,quote"}, {"b"}}},
        {"a,b\x1A,c,d", {{"a", "b"}}},
        {"a\r\n  \r\n\nb", {{"a"}, {"b"}}},
    };
    for (const auto& c : cases) {
        RetroItemReader reader(QString::fromLatin1(c.text));
        std::vector<QStringList> lines;
        QStringList items;
        while (reader.readLine(items))
            lines.push_back(items);
        // Comparing the whole list also catches a line too many, such as an empty one made from
        // the LF of a CR LF pair.
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(RetroItemReader, ALineIsAGameAndCtrlZEndsTheFile)
{
    // This record has exactly the 12 items of a schedule line, so adding one makes 13 and cutting
    // it after the team gives 4, the two wrong counts expected below.
    const QString game = QStringLiteral("\"19850409\",\"0\",\"Tue\",\"NYA\",\"AL\",2,\"BOS\",\"AL\",2,\"D\",\"\",\"\"");
    RetroGames read = readRetroGames(
        QStringLiteral("\r\n") + game + QStringLiteral("\r\n\r\n") + game + QStringLiteral("\r\n\x1A\r\n"),
        RetroFileKind::Schedule);
    ASSERT_EQ(read.games.size(), 2u);
    EXPECT_EQ(read.games[0].line, 2) << "lines are counted as the file has them";
    EXPECT_EQ(read.games[1].line, 4);
    EXPECT_EQ(read.games[1].number, "0");
    EXPECT_EQ(read.games[1].home, "BOS");
    // Each of the three is a line number that stays 0 when its problem did not occur, so one sum
    // checks them all.
    EXPECT_EQ(read.shortRecordLine + read.wrongCountLine + read.endMarkLine, 0);

    // A line with too few items: at the end the file is cut short; before it, the line is wrong,
    // and the lines after it are not read as games.
    read = readRetroGames(game + QStringLiteral("\n\"19850409\",\"0\",\"Tue\",\"NYA\"\n"), RetroFileKind::Schedule);
    EXPECT_EQ(read.games.size(), 1u);
    EXPECT_EQ(read.shortRecordLine, 2);
    read = readRetroGames(QStringLiteral("\"19850409\",\"0\",\"Tue\",\"NYA\"\n") + game, RetroFileKind::Schedule);
    EXPECT_TRUE(read.games.empty());
    EXPECT_EQ(read.wrongCountLine, 1);
    EXPECT_EQ(read.wrongCount, 4);
    read = readRetroGames(game + QStringLiteral(",\"extra\"\n") + game, RetroFileKind::Schedule);
    EXPECT_EQ(read.wrongCountLine, 1);
    EXPECT_EQ(read.wrongCount, 13);

    read
        = readRetroGames(game + QStringLiteral("\n") + game + QStringLiteral("\x1A\n") + game, RetroFileKind::Schedule);
    EXPECT_EQ(read.games.size(), 2u);
    EXPECT_EQ(read.endMarkLine, 2) << "a file that goes on after its end";
}

// Letters around a date are dropped, while an item of digits alone comes back unchanged whatever
// its length. The text form is empty for anything that is not a real day, such as month 13 or
// February 30.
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
        // Only eight digits are a date: the characters the date is built from would read these
        // as January 12, April 11 and April 8.
        {"1985012", "1985012", ""},
        {"198504011", "198504011", ""},
        {"198504108", "198504108", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gameLogDateItem(QLatin1String(c.item)), QLatin1String(c.gameLog)) << c.item;
        // This is fed the expected item and not the result of the call above, so a failure in one
        // function does not show up as a failure in the other.
        EXPECT_EQ(retroDateText(QLatin1String(c.gameLog)), QLatin1String(c.date)) << c.item;
    }
}

namespace {

// The home games are included in the total, so road games are the difference of the two.
struct TeamGames {
    int games = 0;
    int home = 0;
};

// Each game adds one to the total of both clubs but one home game only to its host. A club without
// any game gets no entry, which is why the callers also check the size of the map.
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
    // An unreadable file becomes an empty text and then an empty map, which the caller's check for
    // 26 clubs turns into a failure.
    const QStringList lines = readTextFile(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv"))
                                  .value_or(QString())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::map<QString, TeamGames> teams;
    if (lines.isEmpty())
        return teams;
    const QStringList header = lines.first().split(QLatin1Char(','));
    // Columns are looked up by their header name, so their order in the file does not matter.
    const auto column = [&](const char* name) { return header.indexOf(QLatin1String(name)); };
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        // The key has to be the Retrosheet code, because the game log is counted by it: Milwaukee
        // is MIL there but ML4 in Lahman's own team code.
        teams[fields[column("teamIDretro")]] = {fields[column("G")].toInt(), fields[column("Ghome")].toInt()};
    }
    return teams;
}

RetroGames readFile(const char* name, RetroFileKind kind)
{
    const auto text = readTextFile(retrosheetFile(name));
    // An ASSERT macro cannot be used in a function that returns a value. The run goes on with an
    // empty text, and the callers' game counts then fail too.
    EXPECT_TRUE(text.has_value()) << name;
    return readRetroGames(text.value_or(QString()), kind);
}

} // namespace

TEST(RetroFiles1985, ScheduleHas2106GamesAnd162ATeamDespiteTheEndOfFileByte)
{
    const RetroGames read = readFile("1985SKED.TXT", RetroFileKind::Schedule);
    // The total agrees with the counts per club below: 26 clubs with 162 games each make 4212, and
    // halved, as each game has two clubs, 2106.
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
        // Line numbers start at 1 and indexes at 0. The two run in step only while no line has
        // been skipped or split, which the next check confirms.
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
        // Using at() makes a Lahman code that is missing from the log throw and fail the test.
        // Together with the equal sizes, this shows that both sides have the same clubs.
        EXPECT_EQ(teams.at(team).games, count.games) << team.toStdString();
        EXPECT_EQ(teams.at(team).home, count.home) << team.toStdString();
    }
    EXPECT_EQ(read.games[6].home, "MIL");
    EXPECT_EQ(read.games[6].visitor, "CHA");
}
