// Names made from data: file name parts, page names, cut season names; the tables of a source.
#include "reports/kit/Names.h"
#include "platform/sys/Paths.h"
#include "reports/kit/ReportSource.h"

#include <gtest/gtest.h>

// Checks the text rules behind file, page and sheet names, and the table names each report source
// reads. File name parts are converted without memory, one character for another. PageNames does
// keep state, so the order of the take calls decides which number a repeated name gets.
TEST(Names, FileNamePartsCannotLeaveTheirFolder)
{
    const struct {
        const char* text;
        const char* part;
    } cases[] = {
        {"BOS", "BOS"},
        {"../x", ".._x"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there", "tab_here"},
        {"St. Louis Cardinals", "St. Louis Cardinals"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNamePart(c.text), c.part) << c.text;
}

TEST(Names, PageNamesAreSafeAndDoNotRepeat)
{
    PageNames names;
    EXPECT_EQ(names.take("Boston Red Sox"), "Boston Red Sox");
    // The spelling given is kept and only the comparison ignores case, so the third take of this
    // name below gets (3), not (2).
    EXPECT_EQ(names.take("boston red sox"), "boston red sox (2)") << "letter case aside";
    EXPECT_EQ(names.take("Boston Red Sox"), "Boston Red Sox (3)");
    EXPECT_EQ(names.take("A/B: <Team>"), "A_B_ _Team_");
    EXPECT_EQ(names.take(".."), "_..");
    EXPECT_EQ(names.take(""), "_");
    // The empty name before this already took "_", so a real "_" has to be numbered.
    EXPECT_EQ(names.take("_"), "_ (2)");
    EXPECT_EQ(names.taken().size(), 7);
}

TEST(Names, SeasonNamesCutForSheetNames)
{
    EXPECT_EQ(cutName("1985 American League", 13), "1985 American");
    EXPECT_EQ(cutName("Short", 17), "Short");
    EXPECT_EQ(cutName("", 14), "");
    // The limit counts characters, not UTF-16 units: the emoji takes two units, so a cut by units
    // would drop the "a".
    EXPECT_EQ(cutName(QString::fromUtf16(u"\U0001F600ab"), 2), QString::fromUtf16(u"\U0001F600a"));
}

TEST(ReportSource, TheTournamentReadsTheTwinTables)
{
    const SourceTables season = sourceTables(Source::Season);
    const SourceTables tourney = sourceTables(Source::Tournament);
    EXPECT_EQ(season.teams, "ZOLTTeams");
    EXPECT_EQ(season.fielding, "FieldingStats");
    EXPECT_EQ(season.schedule, "Schedule");
    EXPECT_EQ(tourney.teams, "TourneyTeams");
    EXPECT_EQ(tourney.batters, "TourneyBatters");
    EXPECT_EQ(tourney.pitchers, "TourneyPitchers");
    EXPECT_EQ(tourney.fielding, "TourneyFieldingStats");
    EXPECT_EQ(tourney.schedule, "TourneySchedule");
}
