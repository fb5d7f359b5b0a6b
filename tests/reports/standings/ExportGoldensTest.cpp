// The standings and the head-to-head matrices of a small season as the full export and the web
// site write them, compared with the golden files of tests/data/golden/reports. After a deliberate
// change, rewrite the golden files and read the difference:
//     TARQUEL_UPDATE_GOLDENS=1 build/tests/reports_tests --gtest_filter='ExportGoldens.*'
#include "reports/standings/StandingsModel.h"
#include "reports/standings/StandingsWriters.h"
#include "reports/standings/TeamVsTeamModel.h"
#include "reports/standings/TeamVsTeamWriters.h"

#include "data/roster/TeamVsTeam.h"
#include "platform/xlsx/XlsxCell.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/Names.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file's bytes against its golden file, or, when asked to, the golden file rewritten.
void compareWithGolden(const QString& name, const QByteArray& bytes)
{
    QFile golden(QStringLiteral(TARQUEL_TEST_DATA "/golden/reports/") + name);
    // In this mode nothing is compared: opening for writing empties the old file and the new bytes
    // take its place.
    if (qEnvironmentVariableIsSet("TARQUEL_UPDATE_GOLDENS")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly)) << name.toStdString();
        golden.write(bytes);
        return;
    }
    // ASSERT leaves only this function, not the calling test, so the other forms are still
    // compared after a missing file.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << name.toStdString() << " is missing";
    // Splitting at LF leaves the CR on its line, so a change of line ending counts as a
    // difference.
    const QList<QByteArray> want = golden.readAll().split('\n');
    const QList<QByteArray> got = bytes.split('\n');
    for (qsizetype k = 0; k < std::max(want.size(), got.size()); ++k)
        if (want.value(k) != got.value(k)) {
            // Stops at the first difference, since one added line would shift those after it and
            // bury the cause.
            ADD_FAILURE() << name.toStdString() << " differs at line " << k + 1
                          << "\nwant: " << want.value(k).toStdString() << "\ngot:  " << got.value(k).toStdString();
            return;
        }
}

// The sheet written as a workbook and read back: every cell that holds something, as shown.
QByteArray cellDump(const XlsxOutSheet& sheet)
{
    // An error text is returned as the dump, so it differs from the golden text and appears in the
    // failure message.
    const XlsxWriteResult written = xlsxWorkbookBytes({sheet});
    if (!written.bytes)
        return written.error.toUtf8();
    // Removes its folder on destruction, so it is declared before the workbook, which is then
    // destroyed first.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*written.bytes) != written.bytes->size())
        return "not written";
    // Flushes the bytes to disk before the reader opens the same path.
    file.close();
    QString error;
    auto workbook = XlsxWorkbook::open(path, error);
    if (!workbook)
        return error.toUtf8();
    QString dump;
    for (const QString& name : workbook->sheetNames()) {
        const XlsxSheet* read = workbook->sheet(name, error);
        // A line holds sheet name, cell such as B3, a tab and the text. The text goes in by the
        // last arg(), so a percent sign in it cannot be taken for a placeholder. Fills and fonts
        // are not dumped.
        for (int row = 1; read && row <= read->lastRow(); ++row)
            for (int column = 1; column <= read->lastColumn(); ++column)
                if (const XlsxCell cell = read->cell(row, column); !cell.isEmpty())
                    dump += QStringLiteral("%1!%2%3\t%4\n").arg(name, columnLetters(column)).arg(row).arg(cell.text());
    }
    return dump.toUtf8();
}

// gtest makes a new fixture for each test, so both start from the same season.
class ExportGoldens : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("Replay", true));
        SeasonBuilder builder(*db);
        builder.addLeague(1, "American League", "AL");
        builder.addLeague(2, "National League", "NL");
        builder.addDivision(1, "East", 1);
        builder.addDivision(2, "West", 1);
        builder.addDivision(3, "Central", 2);
        // Boston and New York tie at 6-4 within one division, and Oakland's name needs escaping in
        // HTML. W and L must add up to 10 in each row, because Pct is reckoned as w / 10.0.
        const struct {
            const char* id;
            const char* name;
            int lgIdx;
            int divIdx;
            int w;
            int l;
            const char* streak;
            int streakGames;
        } teams[] = {
            {"BOS", "Boston", 1, 1, 6, 4, "W", 2},
            {"NYA", "New York", 1, 1, 6, 4, "L", 1},
            {"TOR", "Toronto", 1, 2, 7, 3, "W", 4},
            {"OAK", "Oakland A's & Co", 1, 2, 4, 6, "L", 3},
            {"LAN", "Los Angeles", 2, 3, 5, 5, "W", 1},
            {"SFN", "San Francisco", 2, 3, 2, 8, "", 0},
        };
        // The splits use whole-number division: Toronto's 7-3 gives 3-1 at home and 2-1 in the
        // division, with RF 47 and RA 43.
        for (const auto& t : teams)
            idx[t.id] = builder.addTeam(t.id, t.name,
                {{"lgIdx", t.lgIdx}, {"divIdx", t.divIdx}, {"W", t.w}, {"L", t.l}, {"Pct", t.w / 10.0},
                    {"RF", 40 + t.w}, {"RA", 40 + t.l}, {"HomeWins", t.w / 2}, {"HomeLosses", t.l / 2},
                    {"DivWins", t.w / 3}, {"DivLosses", t.l / 3}, {"WinLossStreak", t.streak},
                    {"StreakNumberGames", t.streakGames}, {"Game1WL", "W"}, {"Game2WL", "L"}, {"Game3WL", "W"}});
        // Has to run after the teams are added and before win(), which updates rows but never
        // inserts them.
        RebuildTeamVsTeam(*db);
        win("BOS", "NYA", 3);
        win("NYA", "BOS", 2);
        win("TOR", "OAK", 4);
        win("BOS", "LAN", 1);
        win("LAN", "BOS", 2);
        win("SFN", "TOR", 1);
    }

    // Sets one direction only: Boston's 3 wins over New York and New York's 2 over Boston are
    // separate rows. Both ids must be among the teams above, as idx yields 0 for an unknown one.
    void win(const char* team, const char* opponent, int wins)
    {
        db->execute("UPDATE TeamVsTeam SET vsTeamWins = ? WHERE TeamIndex = ? AND vsTeamIndex = ?",
            {wins, idx[team], idx[opponent]});
    }

    // Declared before db, so the database is destroyed before the folder that holds its file.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::map<QString, qint32> idx;
};

TEST_F(ExportGoldens, StandingsInEveryFormOfTheFullExportAndTheWebSite)
{
    const StandingsModel model = buildStandings(*db);
    const HtmlColours colours = htmlColoursOf(0xFFFFFF, 0x0000FF);

    ResultLines text;
    writeStandingsText(model, text);
    compareWithGolden(QStringLiteral("Standings.export.txt"), text.bytes());

    ResultLines html;
    writeStandingsHtml(model, colours, html);
    compareWithGolden(QStringLiteral("Standings.export.htm"), html.bytes());

    // Captured by reference and shared by the calls for the different teams, so it must outlive
    // the writer's run.
    PageNames pages;
    ResultLines site;
    writeStandingsHtml(model, std::nullopt, site,
        [&pages](const StandingsTeam& t) { return pages.take(t.fullName) + QStringLiteral(".htm"); });
    compareWithGolden(QStringLiteral("Standings.website.htm"), site.bytes());

    XlsxOutSheet sheet(QStringLiteral("Replay Standings"));
    writeStandingsXlsx(model, Place::Export, ReportColours{0xFFFFFF, 0x0000FF}, sheet);
    compareWithGolden(QStringLiteral("Standings.export.cells.txt"), cellDump(sheet));
}

TEST_F(ExportGoldens, EveryLeagueAndEveryOrderedPairOfTheHeadToHeadMatrices)
{
    const TvTModel model = buildAllTeamVsTeam(*db, true);
    // Two leagues make 2 × 2 = 4 matrices: each league against itself, and the pair in both
    // orders.
    ASSERT_EQ(model.matrices.size(), 4u);

    ResultLines text;
    writeTeamVsTeamText(model, Place::Export, text);
    compareWithGolden(QStringLiteral("TeamVsTeam.export.txt"), text.bytes());

    ResultLines html;
    writeTeamVsTeamHtml(model, htmlColoursOf(0xFFFFFF, 0x0000FF), html);
    compareWithGolden(QStringLiteral("TeamVsTeam.export.htm"), html.bytes());

    XlsxOutSheet sheet(QStringLiteral("Replay Team Vs Team"));
    writeTeamVsTeamXlsx(model, ReportColours{0xFFFFFF, 0x0000FF}, sheet);
    compareWithGolden(QStringLiteral("TeamVsTeam.export.cells.txt"), cellDump(sheet));
}

} // namespace
