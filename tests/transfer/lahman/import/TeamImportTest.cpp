// Team rows: short names, colours by franchise, the team picture, the caption.
#include "ImportFixture.h"

#include "transfer/lahman/import/TeamImport.h"

#include <QTemporaryDir>

TEST(TeamImport, ShortNamesColoursAndCaptions)
{
    // Multi-word nicknames such as "White Sox" keep both words. The other names give their last
    // word, so "Los Angeles Angels of Anaheim" becomes "Anaheim", and a one-word name stays whole.
    const struct {
        const char* name;
        const char* shortName;
    } names[] = {
        {"Chicago White Sox", "White Sox"},
        {"Toronto Blue Jays", "Blue Jays"},
        {"Boston Red Sox", "Red Sox"},
        {"Kansas City Athletics", "Athletics"},
        {"Philadelphia Athletics", "Athletics"},
        {"Los Angeles Angels of Anaheim", "Anaheim"},
        {"Kansas City Royals", "Royals"},
        {"Superbas", "Superbas"},
    };
    for (const auto& c : names)
        EXPECT_EQ(teamShortName(c.name), c.shortName) << c.name;
    EXPECT_EQ(teamFullName(1959, "Chicago White Sox", true), "1959 Chicago White Sox");
    EXPECT_EQ(teamFullName(1959, "Chicago White Sox", false), "Chicago White Sox");
    // The name's trailing spaces are dropped before " - Please Wait"; the two spaces after
    // "Importing" belong to the caption.
    EXPECT_EQ(teamImportCaption(1927, "New York Yankees  "), "Importing  1927 New York Yankees - Please Wait");

    // Puts the four colours in a vector, home pair first, so one comparison covers them all.
    auto colors = [](const char* franchise) {
        const TeamColors c = teamColorsFor(franchise);
        return std::vector<qint32>{c.HmBackClr, c.HmForeClr, c.RdBackClr, c.RdForeClr};
    };
    EXPECT_EQ(colors("TBA"), colors("TBD"));
    EXPECT_EQ(colors("WSN"), colors("MON"));
    EXPECT_EQ(colors("SEA"), (std::vector<qint32>{0x804000, 0x00FFFF, 0xC0C0C0, 0xA00000}));
    // An unknown franchise gets black on white at home and the reverse on the road.
    EXPECT_EQ(colors("XXX"), (std::vector<qint32>{0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF}));
    EXPECT_EQ(colors("chw"), colors("XXX")); // franchise codes compare with case
}

TEST(TeamImport, PictureIsTheFirstFileInNameOrderHoldingTheKey)
{
    QTemporaryDir dir;
    for (const char* file : {"Red Sox.jpg", "zz redsox.gif", "Boston RedSox 1975.bmp", "redsox.txt", "Yankees.JPG"})
        writeFile(dir.filePath(file), "picture");
    // The key matches although this file name lacks its space, and "Boston" sorts before "Red
    // Sox.jpg" and "zz redsox.gif", whatever order they were written in.
    EXPECT_EQ(findTeamPicture(dir.path(), "Red Sox"), "Boston RedSox 1975.bmp");
    EXPECT_EQ(findTeamPicture(dir.path(), "Yankees"), "Yankees.JPG");
    EXPECT_EQ(findTeamPicture(dir.path(), "Blue Jays"), std::nullopt);
    // A missing folder gives the same empty result as no match.
    EXPECT_EQ(findTeamPicture(dir.filePath("missing"), "Yankees"), std::nullopt);
}
